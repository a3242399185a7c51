// Writes test installers into a folder: "installer.exe", a small program
// image padded to the size asked for and signed by the test publisher;
// "tampered.exe", the same file with one byte of its code changed after
// signing; "root.pem", the root that trusts the publisher. Prints the
// publisher's name.
// Usage: make_signed_installer FOLDER SIZE

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

#include "signature/signing_lab.h"

namespace {

bool WriteFile(const QString& APath, const QByteArray& ABytes) {
  QFile file(APath);
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(ABytes) == ABytes.size();
}

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication application(argc, argv);
  const QStringList args = application.arguments();
  if (args.size() != 3) {
    std::fprintf(stderr, "usage: make_signed_installer FOLDER SIZE\n");
    return 2;
  }
  const QString folder = args[1] + u'/';
  SigningLab lab;
  const std::optional<QByteArray> installer = lab.Sign(MakePaddedPeImage(args[2].toLongLong()), lab.Publisher());
  if (!installer) return 1;
  QByteArray tampered = *installer;
  tampered[qsizetype(kCodeSectionOffset) + 16] = char(tampered[qsizetype(kCodeSectionOffset) + 16] ^ 0x5A);
  QFile root(lab.RootFile());
  if (!root.open(QIODevice::ReadOnly)) return 1;
  if (!WriteFile(folder + "installer.exe", *installer) || !WriteFile(folder + "tampered.exe", tampered) ||
      !WriteFile(folder + "root.pem", root.readAll()))
    return 1;
  std::printf("%s\n", SigningLab::kPublisherName);
  return 0;
}

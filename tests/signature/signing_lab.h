#pragma once

// Test material for the code-signature check: a small PKI written as PEM
// files, a minimal PE image, and signing through the osslsigncode tool.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <ctime>
#include <optional>

#include "support/temp_tree.h"

// A certificate chain and key ready for signing.
struct SigningIdentity {
  QString chainFile;  // the signer certificate followed by its issuer
  QString keyFile;
};

struct SignOptions {
  QString digest = "sha256";
  // A timestamp from a built-in time-stamping authority at this time.
  std::optional<SigningIdentity> timestampAuthority;
  time_t timestampTime = 0;
};

class SigningLab {
 public:
  static constexpr const char* kPublisherName = "Karbin Test Publisher";
  static constexpr const char* kPublisherOrganisation = "Karbin Test Org";

  SigningLab();

  QString RootFile() const { return tree_.Path("root.pem"); }
  QString OtherRootFile() const { return tree_.Path("other_root.pem"); }

  // Code-signing certificate under the trusted root, valid now.
  const SigningIdentity& Publisher() const { return publisher_; }
  // Server-authentication-only certificate under the trusted root.
  const SigningIdentity& ServerOnly() const { return serverOnly_; }
  // Code-signing certificate that was valid from 400 to 200 days ago.
  const SigningIdentity& Expired() const { return expired_; }
  // Time-stamping authorities under the trusted and under the other root.
  const SigningIdentity& TrustedTsa() const { return trustedTsa_; }
  const SigningIdentity& UntrustedTsa() const { return untrustedTsa_; }

  // Writes bytes to a file in the lab folder; returns its path.
  QString Write(const QString& name, const QByteArray& bytes) const {
    return tree_.Write(name, bytes);
  }

  // Signs `image` with osslsigncode; returns the signed bytes. Fails the
  // current test (and returns nothing) when the tool fails.
  std::optional<QByteArray> Sign(const QByteArray& image, const SigningIdentity& signer,
                                 const SignOptions& options = {}) const;

 private:
  TempTree tree_;
  SigningIdentity publisher_, serverOnly_, expired_, trustedTsa_, untrustedTsa_;
};

// A minimal executable image: headers, one code section of 512 bytes; PE32
// or PE32+.
QByteArray MakePeImage(bool pe32Plus);
// A PE32 image padded after its last section to `size` bytes (the padding is
// part of the signed image), for installers of a realistic size.
QByteArray MakePaddedPeImage(qint64 size);

// File offsets inside a signed image made by MakePeImage.
struct SignedImageLayout {
  qint64 checksumOffset = 0;
  qint64 certDirectoryOffset = 0;
  qint64 certTableOffset = 0;
  qint64 certTableSize = 0;
  qint64 signatureEnd = 0;  // end of the PKCS#7 DER inside the entry
};
SignedImageLayout LayoutOf(const QByteArray& signedImage);

inline constexpr qint64 kCodeSectionOffset = 0x200;
inline constexpr qint64 kSectionHeaderOffset(bool pe32Plus) {
  return 0x40 + 24 + (pe32Plus ? 240 : 224);
}

void PutLe32(QByteArray& bytes, qint64 at, quint32 value);

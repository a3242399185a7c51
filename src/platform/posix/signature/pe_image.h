#pragma once

#include <openssl/evp.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace platform::signature {

// Reads bounded byte ranges of one file; every read is checked against the
// size, so hostile offsets never reach past the end.
class ImageFile {
 public:
  bool Open(const QString& path);
  qint64 Size() const { return size_; }
  // Exactly `length` bytes at `offset`, or nothing when the range is not
  // inside the file or the read falls short.
  std::optional<QByteArray> Read(qint64 offset, qint64 length);
  // Feeds the bytes [begin, end) to the digest in bounded chunks.
  bool Digest(EVP_MD_CTX* md, qint64 begin, qint64 end);

 private:
  QFile file_;
  qint64 size_ = 0;
};

// The parts of a signed PE file that the image digest skips: the CheckSum
// field, the certificate-table directory entry, and the table itself, which
// runs to the end of the file.
struct SignatureLayout {
  qint64 checksumOffset = 0;
  qint64 certDirectoryOffset = 0;
  qint64 certTableOffset = 0;
  qint64 certTableSize = 0;
};

// Parses the headers and places the certificate table; returns a
// signature_result code (kValid when the layout is sound).
quint32 LocateSignature(ImageFile& file, SignatureLayout* layout);

// Checks the single WIN_CERTIFICATE entry of the table and returns its
// PKCS#7 bytes through `blob`; returns a signature_result code.
quint32 ReadSignatureBlob(ImageFile& file, const SignatureLayout& layout, QByteArray* blob);

// The Authenticode image digest: every byte before the certificate table
// except the CheckSum field and the certificate-table directory entry.
std::optional<QByteArray> ImageDigest(ImageFile& file, const SignatureLayout& layout,
                                      const EVP_MD* md);

}  // namespace platform::signature

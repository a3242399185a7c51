#include "platform/posix/signature/pe_image.h"

#include <algorithm>

#include "platform/code_signature.h"
#include "platform/no_follow_file.h"
#include "platform/posix/signature/openssl_handles.h"

namespace platform::signature {

namespace {

namespace result = platform::signature_result;

constexpr qint64 kDosHeaderSize = 64;
constexpr qint64 kNtHeadersOffsetField = 0x3C;
constexpr qint64 kPeSignatureAndCoffSize = 4 + 20;
constexpr qint64 kSectionHeaderSize = 40;
constexpr qint64 kChecksumField = 64;
constexpr qint64 kFileAlignmentField = 36;
constexpr qint64 kSizeOfHeadersField = 60;
constexpr int kCertificateDirectory = 4;
constexpr qint64 kDirectoryEntrySize = 8;
constexpr qint64 kWinCertificateHeaderSize = 8;
constexpr quint16 kWinCertRevision2 = 0x0200;
constexpr quint16 kWinCertTypePkcsSignedData = 0x0002;
// Real signatures, even with timestamps and a few chain certificates, stay
// far below this; anything larger is not read into memory.
constexpr qint64 kMaxCertificateTable = 8 * 1024 * 1024;
constexpr qint64 kDigestChunk = 64 * 1024;

quint32 U16(const QByteArray& b, qint64 at) {
  const auto* p = reinterpret_cast<const uchar*>(b.constData()) + at;
  return quint32(p[0]) | quint32(p[1]) << 8;
}

quint32 U32(const QByteArray& b, qint64 at) {
  return U16(b, at) | U16(b, at + 2) << 16;
}

qint64 AlignUp(qint64 value, qint64 alignment) {
  return (value + alignment - 1) / alignment * alignment;
}

// The loader reads raw section data in whole file-alignment units, so a
// section's bytes reach to its size rounded up to that unit.
qint64 FileAlignmentOf(const QByteArray& optionalHeader) {
  const quint32 alignment = U32(optionalHeader, kFileAlignmentField);
  const bool powerOfTwo = alignment != 0 && (alignment & (alignment - 1)) == 0;
  return powerOfTwo && alignment <= 0x10000 ? alignment : 1;
}

// Highest file offset reached by the headers or by any section's raw data.
qint64 EndOfImageData(const QByteArray& optionalHeader, const QByteArray& sections,
                      qint64 sectionTableEnd) {
  const qint64 alignment = FileAlignmentOf(optionalHeader);
  qint64 end = std::max<qint64>(sectionTableEnd, U32(optionalHeader, kSizeOfHeadersField));
  for (qint64 at = 0; at + kSectionHeaderSize <= sections.size(); at += kSectionHeaderSize) {
    const qint64 rawSize = U32(sections, at + 16);
    const qint64 rawPointer = U32(sections, at + 20);
    if (rawSize > 0) end = std::max(end, rawPointer + AlignUp(rawSize, alignment));
  }
  return end;
}

}  // namespace

bool ImageFile::Open(const QString& path) {
  // The file checked is the file named, never what a symlink there points to.
  if (!OpenNoFollow(file_, path, QIODevice::ReadOnly | QIODevice::Unbuffered)) return false;
  size_ = file_.size();
  return true;
}

std::optional<QByteArray> ImageFile::Read(qint64 offset, qint64 length) {
  if (offset < 0 || length < 0 || offset > size_ || length > size_ - offset) return std::nullopt;
  if (!file_.seek(offset)) return std::nullopt;
  QByteArray bytes = file_.read(length);
  if (bytes.size() != length) return std::nullopt;
  return bytes;
}

bool ImageFile::Digest(EVP_MD_CTX* md, qint64 begin, qint64 end) {
  for (qint64 at = begin; at < end;) {
    const qint64 length = std::min(kDigestChunk, end - at);
    const std::optional<QByteArray> chunk = Read(at, length);
    if (!chunk || EVP_DigestUpdate(md, chunk->constData(), size_t(chunk->size())) != 1) {
      return false;
    }
    at += length;
  }
  return true;
}

quint32 LocateSignature(ImageFile& file, SignatureLayout* layout) {
  const std::optional<QByteArray> dos = file.Read(0, kDosHeaderSize);
  if (!dos || U16(*dos, 0) != 0x5A4D) return result::kNotPortableExecutable;  // "MZ"
  const qint64 ntOffset = U32(*dos, kNtHeadersOffsetField);
  const std::optional<QByteArray> nt = file.Read(ntOffset, kPeSignatureAndCoffSize);
  if (!nt || U32(*nt, 0) != 0x00004550) return result::kNotPortableExecutable;  // "PE\0\0"

  const qint64 sectionCount = U16(*nt, 4 + 2);
  const qint64 optionalSize = U16(*nt, 4 + 16);
  const qint64 optionalOffset = ntOffset + kPeSignatureAndCoffSize;
  const std::optional<QByteArray> optional = file.Read(optionalOffset, optionalSize);
  if (!optional) return result::kTruncated;
  if (optionalSize < 2) return result::kNotPortableExecutable;

  qint64 directoryCountField = 0;
  switch (U16(*optional, 0)) {
    case 0x10B:
      directoryCountField = 92;
      break;  // PE32
    case 0x20B:
      directoryCountField = 108;
      break;  // PE32+
    default:
      return result::kNotPortableExecutable;
  }
  const qint64 directories = directoryCountField + 4;
  if (optionalSize < directories) return result::kNotPortableExecutable;
  const qint64 certEntry = directories + kCertificateDirectory * kDirectoryEntrySize;
  if (U32(*optional, directoryCountField) <= quint32(kCertificateDirectory) ||
      optionalSize < certEntry + kDirectoryEntrySize) {
    return result::kNoSignature;
  }
  const qint64 tableOffset = U32(*optional, certEntry);
  const qint64 tableSize = U32(*optional, certEntry + 4);
  if (tableSize == 0) return result::kNoSignature;

  const qint64 sectionTable = optionalOffset + optionalSize;
  const std::optional<QByteArray> sections =
      file.Read(sectionTable, sectionCount * kSectionHeaderSize);
  if (!sections) return result::kTruncated;

  // The table is excluded from the digest, so it must be the last thing in
  // the file and nothing the loader maps may lie inside it.
  if (tableOffset + tableSize > file.Size()) return result::kTruncated;
  if (tableOffset + tableSize < file.Size()) return result::kMalformedSignature;
  if (tableOffset % 8 != 0 ||
      tableOffset < EndOfImageData(*optional, *sections, sectionTable + sections->size())) {
    return result::kMalformedSignature;
  }

  layout->checksumOffset = optionalOffset + kChecksumField;
  layout->certDirectoryOffset = optionalOffset + certEntry;
  layout->certTableOffset = tableOffset;
  layout->certTableSize = tableSize;
  return result::kValid;
}

quint32 ReadSignatureBlob(ImageFile& file, const SignatureLayout& layout, QByteArray* blob) {
  if (layout.certTableSize < kWinCertificateHeaderSize ||
      layout.certTableSize > kMaxCertificateTable) {
    return result::kMalformedSignature;
  }
  const std::optional<QByteArray> table = file.Read(layout.certTableOffset, layout.certTableSize);
  if (!table) return result::kFileUnreadable;
  const qint64 length = U32(*table, 0);
  if (U16(*table, 4) != kWinCertRevision2 || U16(*table, 6) != kWinCertTypePkcsSignedData ||
      length <= kWinCertificateHeaderSize || length > table->size()) {
    return result::kMalformedSignature;
  }
  // One entry, then at most its alignment padding, all zero: anything else
  // would be unsigned data riding along with the signature. (Signers differ
  // on whether the entry's length counts its padding.)
  const qint64 padded = AlignUp(length, 8);
  if (table->size() > padded) return result::kMalformedSignature;
  const QByteArray padding = table->sliced(length);
  if (std::any_of(padding.begin(), padding.end(), [](char c) { return c != 0; })) {
    return result::kMalformedSignature;
  }
  *blob = table->sliced(kWinCertificateHeaderSize, length - kWinCertificateHeaderSize);
  return result::kValid;
}

std::optional<QByteArray> ImageDigest(ImageFile& file, const SignatureLayout& layout,
                                      const EVP_MD* md) {
  MdCtxPtr ctx(EVP_MD_CTX_new());
  if (!ctx || EVP_DigestInit_ex(ctx.get(), md, nullptr) != 1) return std::nullopt;
  const qint64 afterChecksum = layout.checksumOffset + 4;
  const qint64 afterDirectory = layout.certDirectoryOffset + kDirectoryEntrySize;
  if (!file.Digest(ctx.get(), 0, layout.checksumOffset) ||
      !file.Digest(ctx.get(), afterChecksum, layout.certDirectoryOffset) ||
      !file.Digest(ctx.get(), afterDirectory, layout.certTableOffset)) {
    return std::nullopt;
  }
  QByteArray digest(EVP_MD_get_size(md), Qt::Uninitialized);
  unsigned int size = 0;
  if (EVP_DigestFinal_ex(ctx.get(), reinterpret_cast<uchar*>(digest.data()), &size) != 1) {
    return std::nullopt;
  }
  digest.resize(size);
  return digest;
}

}  // namespace platform::signature

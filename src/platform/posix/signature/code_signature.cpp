#include "platform/code_signature.h"

#include <openssl/err.h>
#include <openssl/objects.h>

#include <ctime>
#include <utility>

#include "platform/posix/signature/certificate_chain.h"
#include "platform/posix/signature/indirect_data.h"
#include "platform/posix/signature/openssl_handles.h"
#include "platform/posix/signature/pe_image.h"
#include "platform/posix/signature/signature_objects.h"
#include "platform/posix/signature/signer_check.h"
#include "platform/posix/signature/timestamp_time.h"

namespace platform {

namespace {

namespace result = signature_result;
using namespace platform::signature;

// Leaves the thread's crypto error queue as it was found, so failures here
// never surface in another user of the library on this thread.
class ErrorQueueScope {
 public:
  ErrorQueueScope() { ERR_set_mark(); }
  ~ErrorQueueScope() { ERR_pop_to_mark(); }
  ErrorQueueScope(const ErrorQueueScope&) = delete;
  ErrorQueueScope& operator=(const ErrorQueueScope&) = delete;
};

// The entry holds the DER of the signed data, possibly followed by zero
// padding to the next 8-byte boundary; any other trailing byte would be
// unsigned data riding along.
quint32 DecodeSignedData(const QByteArray& blob, Pkcs7Ptr* signedData) {
  const auto* begin = reinterpret_cast<const unsigned char*>(blob.constData());
  const unsigned char* at = begin;
  Pkcs7Ptr decoded(d2i_PKCS7(nullptr, &at, long(blob.size())));
  if (!decoded) return result::kBadMessage;
  const QByteArray rest = blob.sliced(at - begin);
  if (rest.size() >= 8 || rest.count('\0') != rest.size()) return result::kMalformedSignature;
  *signedData = std::move(decoded);
  return result::kValid;
}

// The image digest must use a strong algorithm and equal the signed one.
quint32 CheckImageDigest(ImageFile& image, const SignatureLayout& layout,
                         const IndirectData& indirect) {
  const EVP_MD* md = StrongDigest(indirect.digestNid);
  if (md == nullptr) return result::kWeakAlgorithm;
  const std::optional<QByteArray> digest = ImageDigest(image, layout, md);
  if (!digest) return result::kFileUnreadable;
  return *digest == indirect.digest ? result::kValid : result::kBadDigest;
}

// The chain as of a verified timestamp, else as of now. An expiry that a
// present but unverifiable timestamp might have covered is reported as a
// timestamp failure.
quint32 CheckSignerTrust(PKCS7* signedData, const Signer& signer, const QString& caFile) {
  const time_t now = std::time(nullptr);
  const TimestampTime timestamp = ReadTimestampTime(signer.info, caFile, now);
  const X509StorePtr roots = LoadTrustedRoots(caFile);
  if (!roots) return result::kSystemError;
  const quint32 chain = VerifyCodeSigningChain(
      roots.get(), signer.certificate, signedData->d.sign->cert, timestamp.time.value_or(now));
  if (chain == result::kExpired && timestamp.present && !timestamp.time) return result::kTimeStamp;
  return chain;
}

}  // namespace

quint32 VerifyCodeSignature(const QString& file, const SignaturePolicy& policy) {
  const ErrorQueueScope errorQueue;
  ImageFile image;
  if (!image.Open(file)) return result::kFileUnreadable;
  if (image.Size() > kMaxSignedFileSize) return result::kFileTooLarge;

  SignatureLayout layout;
  QByteArray blob;
  if (const quint32 code = LocateSignature(image, &layout)) return code;
  if (const quint32 code = ReadSignatureBlob(image, layout, &blob)) return code;
  Pkcs7Ptr signedData;
  if (const quint32 code = DecodeSignedData(blob, &signedData)) return code;

  IndirectData indirect;
  Signer signer;
  if (const quint32 code = ReadIndirectData(signedData.get(), &indirect)) return code;
  if (const quint32 code = CheckImageDigest(image, layout, indirect)) return code;
  if (const quint32 code = VerifySigner(signedData.get(), indirect.signedContent, &signer)) {
    return code;
  }
  if (const quint32 code = CheckSignerTrust(signedData.get(), signer, policy.caFile)) return code;
  return CheckPublisher(signer.certificate, policy.expectedPublisher);
}

}  // namespace platform

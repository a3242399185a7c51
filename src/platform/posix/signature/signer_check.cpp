#include "platform/posix/signature/signer_check.h"

#include <openssl/crypto.h>
#include <openssl/objects.h>

#include <memory>

#include "platform/code_signature.h"
#include "platform/posix/signature/openssl_handles.h"
#include "platform/posix/signature/signature_objects.h"

namespace platform::signature {

namespace {

namespace result = platform::signature_result;

X509* SignerCertificate(PKCS7* signedData) {
  STACK_OF(X509)* signers = PKCS7_get0_signers(signedData, nullptr, 0);
  X509* certificate = sk_X509_num(signers) == 1 ? sk_X509_value(signers, 0) : nullptr;
  sk_X509_free(signers);
  return certificate;
}

bool SignsIndirectData(const PKCS7_SIGNER_INFO* info) {
  const ASN1_TYPE* type = PKCS7_get_signed_attribute(info, NID_pkcs9_contentType);
  return type != nullptr && type->type == V_ASN1_OBJECT &&
         ObjectIs(type->value.object, kOidIndirectData);
}

bool DigestMatches(const EVP_MD* md, const QByteArray& content, const ASN1_OCTET_STRING* expected) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (EVP_Digest(content.constData(), size_t(content.size()), digest, &length, md, nullptr) != 1) {
    return false;
  }
  return ASN1_STRING_length(expected) == int(length) &&
         CRYPTO_memcmp(ASN1_STRING_get0_data(expected), digest, length) == 0;
}

// The signature covers the DER of the signed attributes as a SET, in the
// order the signer wrote them.
bool AttributesSignatureVerifies(PKCS7_SIGNER_INFO* info, X509* certificate, const EVP_MD* md) {
  unsigned char* encoded = nullptr;
  const int length = ASN1_item_i2d(reinterpret_cast<ASN1_VALUE*>(info->auth_attr), &encoded,
                                   ASN1_ITEM_rptr(PKCS7_ATTR_VERIFY));
  const std::unique_ptr<unsigned char, void (*)(unsigned char*)> owned(
      encoded, [](unsigned char* p) { OPENSSL_free(p); });
  EVP_PKEY* key = X509_get0_pubkey(certificate);
  MdCtxPtr ctx(EVP_MD_CTX_new());
  return length > 0 && key != nullptr && ctx != nullptr &&
         EVP_DigestVerifyInit(ctx.get(), nullptr, md, nullptr, key) == 1 &&
         EVP_DigestVerify(ctx.get(), info->enc_digest->data, size_t(info->enc_digest->length),
                          encoded, size_t(length)) == 1;
}

}  // namespace

quint32 VerifySigner(PKCS7* signedData, const QByteArray& signedContent, Signer* signer) {
  STACK_OF(PKCS7_SIGNER_INFO)* infos = PKCS7_get_signer_info(signedData);
  if (sk_PKCS7_SIGNER_INFO_num(infos) != 1) return result::kSignerCount;
  PKCS7_SIGNER_INFO* info = sk_PKCS7_SIGNER_INFO_value(infos, 0);
  const int digestNid = OBJ_obj2nid(info->digest_alg->algorithm);
  const EVP_MD* md = StrongDigest(digestNid);
  if (md == nullptr) return result::kWeakAlgorithm;
  X509* certificate = SignerCertificate(signedData);
  if (certificate == nullptr) return result::kNoSignerCertificate;

  const ASN1_TYPE* messageDigest = PKCS7_get_signed_attribute(info, NID_pkcs9_messageDigest);
  if (!SignsIndirectData(info) || messageDigest == nullptr ||
      messageDigest->type != V_ASN1_OCTET_STRING) {
    return result::kBadMessage;
  }
  if (!DigestMatches(md, signedContent, messageDigest->value.octet_string)) {
    return result::kHashValue;
  }
  if (!AttributesSignatureVerifies(info, certificate, md)) return result::kBadSignature;
  signer->info = info;
  signer->certificate = certificate;
  return result::kValid;
}

}  // namespace platform::signature

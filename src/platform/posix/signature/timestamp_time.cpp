#include "platform/posix/signature/timestamp_time.h"

#include <openssl/objects.h>
#include <openssl/ts.h>
#include <openssl/x509.h>

#include "platform/posix/signature/certificate_chain.h"
#include "platform/posix/signature/openssl_handles.h"
#include "platform/posix/signature/signature_objects.h"

namespace platform::signature {

namespace {

const X509_ATTRIBUTE* UnsignedAttribute(PKCS7_SIGNER_INFO* signer, const ASN1_OBJECT* type) {
  const STACK_OF(X509_ATTRIBUTE)* attributes = PKCS7_get_attributes(signer);
  const int index = X509at_get_attr_by_OBJ(attributes, type, -1);
  return index >= 0 ? X509at_get_attr(attributes, index) : nullptr;
}

Pkcs7Ptr DecodeToken(const X509_ATTRIBUTE* attribute) {
  const ASN1_TYPE* value = X509_ATTRIBUTE_get0_type(const_cast<X509_ATTRIBUTE*>(attribute), 0);
  if (value == nullptr || value->type != V_ASN1_SEQUENCE || value->value.sequence == nullptr) {
    return nullptr;
  }
  const unsigned char* at = value->value.sequence->data;
  return Pkcs7Ptr(d2i_PKCS7(nullptr, &at, value->value.sequence->length));
}

bool UsesStrongDigests(PKCS7* token, TS_TST_INFO* info) {
  const ASN1_OBJECT* imprintAlgorithm = nullptr;
  X509_ALGOR_get0(&imprintAlgorithm, nullptr, nullptr,
                  TS_MSG_IMPRINT_get_algo(TS_TST_INFO_get_msg_imprint(info)));
  STACK_OF(PKCS7_SIGNER_INFO)* signers = PKCS7_get_signer_info(token);
  if (sk_PKCS7_SIGNER_INFO_num(signers) != 1) return false;
  const PKCS7_SIGNER_INFO* tsaSigner = sk_PKCS7_SIGNER_INFO_value(signers, 0);
  return IsStrongDigest(OBJ_obj2nid(imprintAlgorithm)) &&
         IsStrongDigest(OBJ_obj2nid(tsaSigner->digest_alg->algorithm));
}

std::optional<time_t> GenerationTime(TS_TST_INFO* info) {
  struct tm fields {};
  if (ASN1_TIME_to_tm(TS_TST_INFO_get_time(info), &fields) != 1) return std::nullopt;
  return timegm(&fields);
}

// Checks the token's signature and time-stamping chain as of `at`, and that
// its imprint is the digest of the signer's signature value.
bool TokenVerifies(PKCS7* token, const PKCS7_SIGNER_INFO* signer, const QString& caFile,
                   time_t at) {
  X509StorePtr roots = LoadTrustedRoots(caFile);
  TsVerifyCtxPtr ctx(TS_VERIFY_CTX_new());
  BioPtr signature(BIO_new_mem_buf(signer->enc_digest->data, signer->enc_digest->length));
  if (!roots || !ctx || !signature) return false;
  X509_VERIFY_PARAM_set_time(X509_STORE_get0_param(roots.get()), at);
  // The context frees the store and the data it is given.
  TS_VERIFY_CTX_set_store(ctx.get(), roots.release());
  TS_VERIFY_CTX_set_data(ctx.get(), signature.release());
  TS_VERIFY_CTX_set_flags(ctx.get(), TS_VFY_SIGNATURE | TS_VFY_VERSION | TS_VFY_DATA);
  return TS_RESP_verify_token(ctx.get(), token) == 1;
}

std::optional<time_t> VerifiedTime(const X509_ATTRIBUTE* attribute, const PKCS7_SIGNER_INFO* signer,
                                   const QString& caFile, time_t now) {
  const Pkcs7Ptr token = DecodeToken(attribute);
  if (!token) return std::nullopt;
  const TsTstInfoPtr info(PKCS7_to_TS_TST_INFO(token.get()));
  if (!info || !UsesStrongDigests(token.get(), info.get())) return std::nullopt;
  const std::optional<time_t> time = GenerationTime(info.get());
  if (!time || *time > now || !TokenVerifies(token.get(), signer, caFile, *time)) {
    return std::nullopt;
  }
  return time;
}

}  // namespace

TimestampTime ReadTimestampTime(PKCS7_SIGNER_INFO* signer, const QString& caFile, time_t now) {
  const Asn1ObjectPtr rfc3161 = ObjectFromDotted(kOidRfc3161Timestamp);
  const X509_ATTRIBUTE* token = rfc3161 ? UnsignedAttribute(signer, rfc3161.get()) : nullptr;
  TimestampTime result;
  result.present = token != nullptr || PKCS7_get_attribute(signer, NID_pkcs9_countersignature);
  if (token != nullptr) result.time = VerifiedTime(token, signer, caFile, now);
  return result;
}

}  // namespace platform::signature

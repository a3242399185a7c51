#include "platform/posix/signature/certificate_chain.h"

#include <openssl/crypto.h>
#include <openssl/objects.h>
#include <openssl/x509v3.h>

#include <QFile>

#include "platform/code_signature.h"

namespace platform::signature {

namespace {

namespace result = platform::signature_result;

quint32 ChainErrorCode(int error) {
  switch (error) {
    case X509_V_ERR_CERT_HAS_EXPIRED:
    case X509_V_ERR_CERT_NOT_YET_VALID:
      return result::kExpired;
    case X509_V_ERR_DEPTH_ZERO_SELF_SIGNED_CERT:
    case X509_V_ERR_SELF_SIGNED_CERT_IN_CHAIN:
    case X509_V_ERR_CERT_UNTRUSTED:
    case X509_V_ERR_CERT_REJECTED:
      return result::kUntrustedRoot;
    case X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT:
    case X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT_LOCALLY:
    case X509_V_ERR_UNABLE_TO_VERIFY_LEAF_SIGNATURE:
      return result::kChaining;
    case X509_V_ERR_CERT_SIGNATURE_FAILURE:
    case X509_V_ERR_UNABLE_TO_DECRYPT_CERT_SIGNATURE:
    case X509_V_ERR_UNABLE_TO_DECODE_ISSUER_PUBLIC_KEY:
      return result::kCertificateSignature;
    case X509_V_ERR_INVALID_CA:
    case X509_V_ERR_PATH_LENGTH_EXCEEDED:
      return result::kBasicConstraints;
    case X509_V_ERR_UNHANDLED_CRITICAL_EXTENSION:
      return result::kCriticalExtension;
    case X509_V_ERR_INVALID_PURPOSE:
      return result::kWrongUsage;
    case X509_V_ERR_EE_KEY_TOO_SMALL:
    case X509_V_ERR_CA_KEY_TOO_SMALL:
    case X509_V_ERR_CA_MD_TOO_WEAK:
      return result::kWeakAlgorithm;
    case X509_V_OK:  // failed without a reason: an internal error
    case X509_V_ERR_OUT_OF_MEM:
      return result::kSystemError;
    default:
      return result::kChainFailure;
  }
}

// The signer needs the code-signing extended key usage and, when key usage
// is restricted, digitalSignature. A CA above it that restricts extended
// key usage must allow code signing too.
quint32 CheckCodeSigningUsage(STACK_OF(X509) * chain) {
  X509* leaf = sk_X509_value(chain, 0);
  const uint32_t leafFlags = X509_get_extension_flags(leaf);
  if ((leafFlags & EXFLAG_XKUSAGE) == 0 ||
      (X509_get_extended_key_usage(leaf) & XKU_CODE_SIGN) == 0) {
    return result::kWrongUsage;
  }
  if ((leafFlags & EXFLAG_KUSAGE) != 0 && (X509_get_key_usage(leaf) & KU_DIGITAL_SIGNATURE) == 0) {
    return result::kWrongUsage;
  }
  for (int i = 1; i < sk_X509_num(chain); ++i) {
    X509* ca = sk_X509_value(chain, i);
    if ((X509_get_extension_flags(ca) & EXFLAG_XKUSAGE) != 0 &&
        (X509_get_extended_key_usage(ca) & (XKU_CODE_SIGN | XKU_ANYEKU)) == 0) {
      return result::kWrongUsage;
    }
  }
  return result::kValid;
}

bool EntryEquals(const X509_NAME_ENTRY* entry, const QString& text) {
  unsigned char* utf8 = nullptr;
  const int length = ASN1_STRING_to_UTF8(&utf8, X509_NAME_ENTRY_get_data(entry));
  if (length < 0) return false;
  const bool equal = QString::fromUtf8(reinterpret_cast<const char*>(utf8), length) == text;
  OPENSSL_free(utf8);
  return equal;
}

}  // namespace

X509StorePtr LoadTrustedRoots(const QString& caFile) {
  const QByteArray path =
      caFile.isEmpty() ? QByteArray(platform::kSystemCaBundle) : QFile::encodeName(caFile);
  X509StorePtr store(X509_STORE_new());
  if (!store || X509_STORE_load_file(store.get(), path.constData()) != 1) return nullptr;
  X509_VERIFY_PARAM_set_auth_level(X509_STORE_get0_param(store.get()), kChainSecurityLevel);
  return store;
}

quint32 VerifyCodeSigningChain(X509_STORE* roots, X509* signer, STACK_OF(X509) * intermediates,
                               time_t at) {
  X509StoreCtxPtr ctx(X509_STORE_CTX_new());
  if (!ctx || X509_STORE_CTX_init(ctx.get(), roots, signer, intermediates) != 1) {
    return result::kSystemError;
  }
  X509_VERIFY_PARAM_set_time(X509_STORE_CTX_get0_param(ctx.get()), at);
  if (X509_verify_cert(ctx.get()) != 1) return ChainErrorCode(X509_STORE_CTX_get_error(ctx.get()));
  return CheckCodeSigningUsage(X509_STORE_CTX_get0_chain(ctx.get()));
}

quint32 CheckPublisher(X509* signer, const QString& publisher) {
  if (publisher.isEmpty()) return result::kPublisherMismatch;
  const X509_NAME* subject = X509_get_subject_name(signer);
  for (const int nid : {NID_commonName, NID_organizationName}) {
    for (int i = X509_NAME_get_index_by_NID(subject, nid, -1); i >= 0;
         i = X509_NAME_get_index_by_NID(subject, nid, i)) {
      if (EntryEquals(X509_NAME_get_entry(subject, i), publisher)) return result::kValid;
    }
  }
  return result::kPublisherMismatch;
}

}  // namespace platform::signature

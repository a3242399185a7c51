#pragma once

#include <openssl/pkcs7.h>
#include <openssl/x509.h>

#include <QByteArray>
#include <QtGlobal>

namespace platform::signature {

// The one signer of a signature; both belong to the signed data.
struct Signer {
  PKCS7_SIGNER_INFO* info = nullptr;
  X509* certificate = nullptr;
};

// Checks that exactly one signer, whose certificate travels with the
// signature, signed `signedContent` with a strong digest: the contentType
// and messageDigest attributes and the signature over the attributes.
// Returns a signature_result code.
quint32 VerifySigner(PKCS7* signedData, const QByteArray& signedContent, Signer* signer);

}  // namespace platform::signature

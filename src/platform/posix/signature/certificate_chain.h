#pragma once

#include <openssl/x509.h>

#include <QString>
#include <QtGlobal>
#include <ctime>

#include "platform/posix/signature/openssl_handles.h"

namespace platform::signature {

// The trusted roots in a PEM file (the system bundle when `caFile` is
// empty); empty when the file cannot be loaded.
X509StorePtr LoadTrustedRoots(const QString& caFile);

// Chain checks refuse keys and certificate signatures weaker than 112 bits
// of security (RSA below 2048 bits, SHA-1 or MD5 signatures).
inline constexpr int kChainSecurityLevel = 2;

// Verifies the signer's chain to a trusted root as it stood at `at`, with
// the signature's other certificates as intermediates, and that the chain
// allows code signing. Returns a signature_result code.
quint32 VerifyCodeSigningChain(X509_STORE* roots, X509* signer, STACK_OF(X509) * intermediates,
                               time_t at);

// Whether the signer's subject names the publisher in a common name or an
// organisation entry. Returns a signature_result code.
quint32 CheckPublisher(X509* signer, const QString& publisher);

}  // namespace platform::signature

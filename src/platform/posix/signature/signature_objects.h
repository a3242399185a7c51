#pragma once

#include <openssl/asn1.h>
#include <openssl/evp.h>

#include "platform/posix/signature/openssl_handles.h"

namespace platform::signature {

// Object identifiers of the code-signing format that the crypto library has
// no names for.
inline constexpr const char* kOidIndirectData = "1.3.6.1.4.1.311.2.1.4";
inline constexpr const char* kOidPeImageData = "1.3.6.1.4.1.311.2.1.15";
inline constexpr const char* kOidRfc3161Timestamp = "1.3.6.1.4.1.311.3.3.1";

// The object for a dotted identifier.
Asn1ObjectPtr ObjectFromDotted(const char* dotted);

// Whether `object` is the dotted identifier.
bool ObjectIs(const ASN1_OBJECT* object, const char* dotted);

// The digest of an accepted algorithm (SHA-256, SHA-384 or SHA-512) for the
// image, the signer and the timestamp, or null: SHA-1 and older are refused.
const EVP_MD* StrongDigest(int nid);
bool IsStrongDigest(int nid);

}  // namespace platform::signature

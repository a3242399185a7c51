#include "platform/posix/signature/signature_objects.h"

#include <openssl/objects.h>

namespace platform::signature {

Asn1ObjectPtr ObjectFromDotted(const char* dotted) {
  return Asn1ObjectPtr(OBJ_txt2obj(dotted, 1));
}

bool ObjectIs(const ASN1_OBJECT* object, const char* dotted) {
  const Asn1ObjectPtr expected = ObjectFromDotted(dotted);
  return object != nullptr && expected != nullptr && OBJ_cmp(object, expected.get()) == 0;
}

const EVP_MD* StrongDigest(int nid) {
  switch (nid) {
    case NID_sha256:
      return EVP_sha256();
    case NID_sha384:
      return EVP_sha384();
    case NID_sha512:
      return EVP_sha512();
    default:
      return nullptr;
  }
}

bool IsStrongDigest(int nid) { return StrongDigest(nid) != nullptr; }

}  // namespace platform::signature

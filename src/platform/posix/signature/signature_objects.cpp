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

bool IsStrongDigest(int nid) {
  return nid == NID_sha256 || nid == NID_sha384 || nid == NID_sha512;
}

}  // namespace platform::signature

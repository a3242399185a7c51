#include "platform/posix/signature/indirect_data.h"

#include <openssl/objects.h>

#include "platform/code_signature.h"
#include "platform/posix/signature/der_reader.h"
#include "platform/posix/signature/signature_objects.h"

namespace platform::signature {

namespace {

namespace result = platform::signature_result;

Asn1ObjectPtr ElementObject(const DerElement& element) {
  const unsigned char* at = element.encoding;
  return Asn1ObjectPtr(d2i_ASN1_OBJECT(nullptr, &at, long(element.encodingLength)));
}

QByteArray Bytes(const unsigned char* data, size_t length) {
  return QByteArray(reinterpret_cast<const char*>(data), qsizetype(length));
}

// SpcIndirectDataContent ::= SEQUENCE {
//   data SEQUENCE { type OBJECT IDENTIFIER (PE image data), value ANY OPTIONAL },
//   messageDigest SEQUENCE { SEQUENCE { algorithm OBJECT IDENTIFIER, ... },
//                            digest OCTET STRING } }
bool ParseIndirectData(const unsigned char* der, size_t length, IndirectData* data) {
  DerReader outer(der, length);
  DerElement content, typed, type, digestInfo, algorithm, algorithmId, digest;
  if (!outer.Next(kDerSequence, &content) || !outer.AtEnd()) return false;
  DerReader fields(content);
  if (!fields.Next(kDerSequence, &typed) || !fields.Next(kDerSequence, &digestInfo) ||
      !fields.AtEnd()) {
    return false;
  }
  DerReader typedFields(typed);
  if (!typedFields.Next(kDerObjectIdentifier, &type) ||
      !ObjectIs(ElementObject(type).get(), kOidPeImageData)) {
    return false;
  }
  DerReader digestFields(digestInfo);
  if (!digestFields.Next(kDerSequence, &algorithm) ||
      !digestFields.Next(kDerOctetString, &digest) || !digestFields.AtEnd()) {
    return false;
  }
  DerReader algorithmFields(algorithm);
  if (!algorithmFields.Next(kDerObjectIdentifier, &algorithmId)) return false;
  const Asn1ObjectPtr digestAlgorithm = ElementObject(algorithmId);
  data->digestNid = digestAlgorithm ? OBJ_obj2nid(digestAlgorithm.get()) : NID_undef;
  data->digest = Bytes(digest.contents, digest.contentsLength);
  data->signedContent = Bytes(content.contents, content.contentsLength);
  return true;
}

}  // namespace

quint32 ReadIndirectData(PKCS7* signedData, IndirectData* data) {
  if (!PKCS7_type_is_signed(signedData) || signedData->d.sign == nullptr) {
    return result::kBadMessage;
  }
  const PKCS7* inner = signedData->d.sign->contents;
  if (inner == nullptr || !ObjectIs(inner->type, kOidIndirectData)) return result::kBadMessage;
  // The library keeps content of a type it does not know as raw DER.
  const ASN1_TYPE* value = inner->d.other;
  if (value == nullptr || value->type != V_ASN1_SEQUENCE || value->value.sequence == nullptr) {
    return result::kBadMessage;
  }
  const ASN1_STRING* der = value->value.sequence;
  if (!ParseIndirectData(der->data, size_t(der->length), data)) return result::kBadMessage;
  return result::kValid;
}

}  // namespace platform::signature

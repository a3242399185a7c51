#pragma once

#include <openssl/pkcs7.h>

#include <QByteArray>
#include <QtGlobal>

namespace platform::signature {

// What the signature says about the image: the digest algorithm and value,
// and the bytes the signer's messageDigest attribute covers.
struct IndirectData {
  int digestNid = 0;
  QByteArray digest;
  // The contents of the indirect-data SEQUENCE, without its tag and length:
  // the code-signing format hashes only these for messageDigest.
  QByteArray signedContent;
};

// Reads the indirect data of a PE image from signed data; returns a
// signature_result code.
quint32 ReadIndirectData(PKCS7* signedData, IndirectData* data);

}  // namespace platform::signature

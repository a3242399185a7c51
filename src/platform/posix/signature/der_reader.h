#pragma once

#include <cstddef>

namespace platform::signature {

// One DER element: its tag, the whole encoding and the contents.
struct DerElement {
  unsigned char tag = 0;
  const unsigned char* encoding = nullptr;
  size_t encodingLength = 0;
  const unsigned char* contents = nullptr;
  size_t contentsLength = 0;
};

// Walks the elements that follow each other in a bounded buffer. Only the
// definite-length, single-byte-tag forms that DER allows are accepted; every
// length is checked against what is left.
class DerReader {
 public:
  DerReader(const unsigned char* data, size_t length) : at_(data), left_(length) {}
  explicit DerReader(const DerElement& parent)
      : DerReader(parent.contents, parent.contentsLength) {}

  // The next element when it has the given tag; false on anything else.
  bool Next(unsigned char tag, DerElement* element);
  bool AtEnd() const { return left_ == 0; }

 private:
  const unsigned char* at_;
  size_t left_;
};

inline constexpr unsigned char kDerOctetString = 0x04;
inline constexpr unsigned char kDerObjectIdentifier = 0x06;
inline constexpr unsigned char kDerSequence = 0x30;

}  // namespace platform::signature

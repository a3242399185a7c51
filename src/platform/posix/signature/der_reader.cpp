#include "platform/posix/signature/der_reader.h"

namespace platform::signature {

namespace {

// Longer length fields describe more than any signature may hold.
constexpr size_t kMaxLengthBytes = 4;

}  // namespace

bool DerReader::Next(unsigned char tag, DerElement* element) {
  if (left_ < 2 || at_[0] != tag) return false;
  size_t header = 2;
  size_t length = at_[1];
  if (length & 0x80) {
    const size_t lengthBytes = length & 0x7F;
    if (lengthBytes == 0 || lengthBytes > kMaxLengthBytes || left_ - 2 < lengthBytes) return false;
    length = 0;
    for (size_t i = 0; i < lengthBytes; ++i) length = length << 8 | at_[2 + i];
    header += lengthBytes;
  }
  if (length > left_ - header) return false;
  element->tag = tag;
  element->encoding = at_;
  element->encodingLength = header + length;
  element->contents = at_ + header;
  element->contentsLength = length;
  at_ += element->encodingLength;
  left_ -= element->encodingLength;
  return true;
}

}  // namespace platform::signature

#pragma once

#include <openssl/pkcs7.h>

#include <QString>
#include <ctime>
#include <optional>

namespace platform::signature {

// The signer's timestamp countersignature, if any.
struct TimestampTime {
  // The signer carries a timestamp countersignature of either kind.
  bool present = false;
  // Its time, only when it is an RFC 3161 timestamp over this signature,
  // signed with strong digests by a time-stamping certificate that chains to
  // the trusted roots at that time, and not later than `now`. A legacy
  // countersignature is never trusted to move the verification time.
  std::optional<time_t> time;
};

TimestampTime ReadTimestampTime(PKCS7_SIGNER_INFO* signer, const QString& caFile, time_t now);

}  // namespace platform::signature

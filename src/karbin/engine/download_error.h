#pragma once

#include <QtGlobal>

#include <stdexcept>

// The code reported when no more precise one is known.
inline constexpr quint32 kZunUnknownError = 0xFFFFFFFFu;

// A failure of the transfer with the code to report for it.
class TZunDownloadError : public std::runtime_error {
public:
  explicit TZunDownloadError(quint32 ACode) : std::runtime_error("download failed"), FCode(ACode) {}
  quint32 Code() const { return FCode; }

private:
  quint32 FCode;
};

// The code of the system call that just failed, as the numbers users of the
// programs know them from the Windows builds (access denied 5, disk full 112,
// ...); kZunUnknownError when the failure has no such number. Read it right
// after the failing call.
quint32 LastSystemErrorCode();

// Throws TZunDownloadError with LastSystemErrorCode().
[[noreturn]] void ThrowLastSystemError();

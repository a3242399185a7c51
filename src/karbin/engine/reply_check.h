#pragma once

#include <QByteArrayView>
#include <QtGlobal>

#include <optional>

// "Content-Range: bytes first-last/complete" or "bytes */complete"; a "*"
// complete length is unknown.
struct TZunContentRange {
  std::optional<quint64> First;
  std::optional<quint64> Last;
  std::optional<quint64> Complete;
};
std::optional<TZunContentRange> ParseContentRange(QByteArrayView AValue);

// Digits only, no sign, no blanks inside; none for anything else.
std::optional<quint64> ParseContentLength(QByteArrayView AValue);

// The head of the final reply, as far as the download cares.
struct TZunReplyHead {
  long Status = 0;
  std::optional<quint64> ContentLength;
  std::optional<TZunContentRange> ContentRange;
};

// What the transfer knew before it asked.
struct TZunRequestState {
  bool Resuming = false;       // a range from Count was asked for
  quint32 Count = 0;           // bytes already in the local file
  quint32 RecordedTotal = 0;   // total remembered from an earlier attempt, 0 if none
};

enum class TZunReplyVerdict {
  rvAccept,           // write the body after Count bytes
  rvAlreadyComplete,  // the file already holds every byte
  rvFail,             // report ErrorCode, keep the partial download
  rvFailDiscard,      // report ErrorCode, throw the partial download away
};

struct TZunReplyDecision {
  TZunReplyVerdict Verdict = TZunReplyVerdict::rvFail;
  quint32 ErrorCode = 0;
  // Expected size of the complete file for rvAccept and rvAlreadyComplete;
  // 0 when the server gave no length.
  quint32 TotalSize = 0;
  bool TotalKnown = false;
};

// Decides, before any byte of the body reaches the file, whether the reply
// can continue the download:
//  - a fresh request wants 200, a resumed one 206; another status is reported
//    as the error;
//  - 200 to a range request: the server cannot resume, so the partial file is
//    discarded and the next attempt starts afresh;
//  - a 206 must carry exactly the rest of the file from Count, and its total
//    must match the remembered one: otherwise the file changed on the server
//    and the partial file is discarded;
//  - 416 to a range from the remembered total means the file is complete;
//    otherwise the partial file is discarded;
//  - a total of 4 GiB or more cannot be counted in 32 bits and fails.
TZunReplyDecision CheckReply(const TZunReplyHead& AHead, const TZunRequestState& AState);

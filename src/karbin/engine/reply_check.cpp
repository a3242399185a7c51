/*
 * Parses the Content-Length and Content-Range values of a reply and decides whether the reply may
 * continue the download, judged against what the local file and record say. CheckReply sends a
 * fresh request to CheckFresh. A resumed one goes by status to CheckPartial or CheckUnsatisfiable.
 * Lengths are parsed into 64 bits and narrowed to 32 only after comparing them with kMaxTotal.
 */
#include "karbin/engine/reply_check.h"

#include <limits>

namespace {

// 4294967295, the largest total a quint32 can count.
constexpr quint64 kMaxTotal = std::numeric_limits<quint32>::max();
constexpr quint32 kMismatch = 0xFFFFFFFFu;

std::optional<quint64> ParseDigits(QByteArrayView AText) {
  // At most 19 digits: 9999999999999999999 is below 2^64, so the sum never overflows; a longer
  // value is refused even if it would fit.
  if (AText.isEmpty() || AText.size() > 19) return std::nullopt;
  quint64 value = 0;
  for (char c : AText) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + quint64(c - '0');
  }
  return value;
}

TZunReplyDecision Fail(quint32 ACode) { return {TZunReplyVerdict::rvFail, ACode, 0, false}; }
TZunReplyDecision Discard(quint32 ACode) { return {TZunReplyVerdict::rvFailDiscard, ACode, 0, false}; }

TZunReplyDecision CheckFresh(const TZunReplyHead& AHead) {
  if (AHead.Status != 200) return Fail(quint32(AHead.Status));
  const quint64 total = AHead.ContentLength.value_or(0);
  if (total > kMaxTotal) return Fail(kMismatch);
  return {TZunReplyVerdict::rvAccept, 0, quint32(total), AHead.ContentLength.has_value()};
}

TZunReplyDecision CheckUnsatisfiable(const TZunReplyHead& AHead, const TZunRequestState& AState) {
  const auto& range = AHead.ContentRange;
  const bool complete = range && !range->First && range->Complete && *range->Complete == AState.Count &&
                        AState.RecordedTotal != 0 && AState.RecordedTotal == AState.Count;
  if (complete) return {TZunReplyVerdict::rvAlreadyComplete, 0, AState.Count, true};
  return Discard(quint32(AHead.Status));
}

TZunReplyDecision CheckPartial(const TZunReplyHead& AHead, const TZunRequestState& AState) {
  const auto& range = AHead.ContentRange;
  if (!range || !range->First || !range->Last || *range->First != AState.Count || *range->Last < *range->First)
    return Discard(kMismatch);
  // E.g. "bytes 1000-4999/5000" with count 1000: 4000 bytes sent, total 5000.
  const quint64 sent = *range->Last - *range->First + 1;
  if (AHead.ContentLength && *AHead.ContentLength != sent) return Discard(kMismatch);
  // The range must run to the end of the file, or the download would end
  // "complete" but short.
  const quint64 total = range->Complete.value_or(*range->Last + 1);
  // E.g. "bytes 1000-2999/5000" stops short of the end: 3000 is not 5000.
  if (*range->Last + 1 != total) return Discard(kMismatch);
  if (AState.RecordedTotal != 0 && total != AState.RecordedTotal) return Discard(kMismatch);
  // Checked after the consistency tests, so an oversize but consistent reply fails while keeping
  // the partial file.
  if (total > kMaxTotal) return Fail(kMismatch);
  return {TZunReplyVerdict::rvAccept, 0, quint32(total), true};
}

}  // namespace

std::optional<quint64> ParseContentLength(QByteArrayView AValue) { return ParseDigits(AValue.trimmed()); }

std::optional<TZunContentRange> ParseContentRange(QByteArrayView AValue) {
  QByteArrayView text = AValue.trimmed();
  const QByteArrayView unit("bytes ");
  if (!text.startsWith(unit)) return std::nullopt;
  text = text.sliced(unit.size()).trimmed();
  const qsizetype slash = text.indexOf('/');
  if (slash < 0) return std::nullopt;
  const QByteArrayView span = text.first(slash);
  const QByteArrayView complete = text.sliced(slash + 1);

  TZunContentRange result;
  if (complete != "*") {
    result.Complete = ParseDigits(complete);
    if (!result.Complete) return std::nullopt;
  }
  if (span == "*") return result;
  const qsizetype dash = span.indexOf('-');
  if (dash < 0) return std::nullopt;
  // Both sides must hold digits: "500-" or "-500" fails.
  result.First = ParseDigits(span.first(dash));
  result.Last = ParseDigits(span.sliced(dash + 1));
  if (!result.First || !result.Last) return std::nullopt;
  return result;
}

TZunReplyDecision CheckReply(const TZunReplyHead& AHead, const TZunRequestState& AState) {
  if (!AState.Resuming) return CheckFresh(AHead);
  switch (AHead.Status) {
    case 200: return Discard(200);
    case 206: return CheckPartial(AHead, AState);
    case 416: return CheckUnsatisfiable(AHead, AState);
    default: return Fail(quint32(AHead.Status));
  }
}

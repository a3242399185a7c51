#include "engine/ext_suffix_matcher.h"

namespace {

unsigned char FoldAscii(unsigned char c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; }

QByteArray Folded(QByteArrayView text) {
  QByteArray out(text.size(), Qt::Uninitialized);
  for (qsizetype i = 0; i < text.size(); ++i) out[i] = char(FoldAscii(uchar(text[i])));
  return out;
}

}  // namespace

TZKRExtSuffixMatcher::TZKRExtSuffixMatcher(const std::vector<QByteArray>& endings) {
  for (size_t i = 0; i < endings.size(); ++i) {
    if (endings[i].isEmpty()) continue;
    QByteArray folded = Folded(endings[i]);
    const auto last = uchar(folded.back());
    byLastByte_[last].push_back({std::move(folded), int(i)});
  }
}

int TZKRExtSuffixMatcher::FirstMatch(QByteArrayView name) const {
  if (name.isEmpty()) return -1;
  for (const Ending& ending : byLastByte_[FoldAscii(uchar(name.back()))]) {
    const qsizetype size = ending.folded.size();
    if (name.size() < size) continue;
    const char* tail = name.data() + (name.size() - size);
    qsizetype i = 0;
    while (i < size && char(FoldAscii(uchar(tail[i]))) == ending.folded[i]) ++i;
    if (i == size) return ending.index;
  }
  return -1;
}

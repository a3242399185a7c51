#include "widgets/controls/access_keys.h"

#include <QSet>
#include <array>

namespace {

bool IsKeyChar(QChar AChar) {
  return AChar.isDigit() ? AChar.unicode() < 128 : (AChar.unicode() < 128 && AChar.isLetter());
}

// The index of the letter the caption marks itself, or -1.
int OwnMark(const QString& ACaption) {
  for (int i = 0; i + 1 < ACaption.size(); ++i) {
    if (ACaption[i] != u'&') continue;
    if (ACaption[i + 1] != u'&') return i + 1;
    ++i;
  }
  return -1;
}

// The indexes a key may sit on: [0] words' first letters, [1] the others.
// Every "&" of such a caption is half of a literal "&&", so each is skipped.
using TCandidates = std::array<QList<int>, 2>;
TCandidates Candidates(const QString& ACaption) {
  TCandidates result;
  QList<int>& starts = result[0];
  QList<int>& rest = result[1];
  bool inWord = false;
  for (int i = 0; i < ACaption.size(); ++i) {
    const QChar c = ACaption[i];
    if (c == u'&') {
      inWord = false;
      ++i;
      continue;
    }
    if (IsKeyChar(c)) (inWord ? rest : starts).append(i);
    inWord = c.isLetterOrNumber();
  }
  return result;
}

QChar KeyOf(const QString& ACaption, int AIndex) { return ACaption[AIndex].toUpper(); }

// The first of AIndexes whose letter is free, now taken; -1 for none.
int TakeFree(const QString& ACaption, const QList<int>& AIndexes, QSet<QChar>& ATaken) {
  for (int index : AIndexes) {
    const QChar key = KeyOf(ACaption, index);
    if (ATaken.contains(key)) continue;
    ATaken.insert(key);
    return index;
  }
  return -1;
}

}  // namespace

QList<int> ChooseAccessKeys(const QList<TAccessKeyRequest>& ARequests) {
  const int count = int(ARequests.size());
  QList<int> chosen(count, -1);
  QSet<QChar> taken;
  QList<TCandidates> candidates(count);
  for (int i = 0; i < count; ++i) {
    const QString& caption = ARequests[i].Caption;
    chosen[i] = OwnMark(caption);
    if (chosen[i] >= 0)
      taken.insert(KeyOf(caption, chosen[i]));
    else
      candidates[i] = Candidates(caption);
  }
  // The letter a caption had before wins over the free choices of others.
  for (int i = 0; i < count; ++i) {
    if (chosen[i] >= 0 || ARequests[i].Previous.isNull()) continue;
    const QChar previous = ARequests[i].Previous.toUpper();
    if (taken.contains(previous)) continue;
    for (int index : candidates[i][0] + candidates[i][1]) {
      if (KeyOf(ARequests[i].Caption, index) != previous) continue;
      chosen[i] = index;
      taken.insert(previous);
      break;
    }
  }
  // Every caption first tries the first letters of its words, then any.
  for (const int tier : {0, 1})
    for (int i = 0; i < count; ++i)
      if (chosen[i] < 0) chosen[i] = TakeFree(ARequests[i].Caption, candidates[i][tier], taken);
  return chosen;
}

QString MarkAccessKey(const QString& ACaption, int AIndex) {
  if (AIndex < 0 || AIndex >= ACaption.size() || OwnMark(ACaption) >= 0) return ACaption;
  return QString(ACaption).insert(AIndex, u'&');
}

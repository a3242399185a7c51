#include "installer/core/lang_text.h"

#include <QStringView>

namespace {

struct TEscape {
  const char* From;
  char16_t To;
};

constexpr TEscape kEscapes[] = {
    {"##", u'#'},      {"#35", u'#'},      {"#R", u'\r'},      {"#13", u'\r'},     {"#N", u'\n'},  {"#10", u'\n'},
    {"#B", u' '},      {"#32", u' '},      {"#T", u'\t'},      {"#9", u'\t'},      {"#(C)", u'\u00A9'},
    {"#169", u'\u00A9'}, {"#(R)", u'\u00AE'}, {"#174", u'\u00AE'}, {"#(TM)", u'\u2122'}, {"#8482", u'\u2122'},
};

char16_t FoldAscii(char16_t c) { return (c >= u'a' && c <= u'z') ? char16_t(c - 32) : c; }

bool MatchesAt(QStringView AText, qsizetype AAt, QLatin1StringView APattern) {
  if (AText.size() - AAt < APattern.size()) return false;
  for (qsizetype i = 0; i < APattern.size(); ++i)
    if (FoldAscii(AText[AAt + i].unicode()) != FoldAscii(char16_t(APattern[i].unicode()))) return false;
  return true;
}

// Every occurrence, left to right, without overlaps; only ASCII letters fold.
QString ReplaceAllNoCase(const QString& AText, QLatin1StringView AFrom, QChar ATo) {
  if (!AText.contains(QLatin1Char('#'))) return AText;
  QString result;
  result.reserve(AText.size());
  for (qsizetype i = 0; i < AText.size();) {
    if (MatchesAt(AText, i, AFrom)) {
      result += ATo;
      i += AFrom.size();
    } else {
      result += AText[i++];
    }
  }
  return result;
}

}  // namespace

QString DecodeText(const QString& AText) {
  QString text = AText;
  for (const TEscape& escape : kEscapes) text = ReplaceAllNoCase(text, QLatin1StringView(escape.From), QChar(escape.To));
  return text;
}

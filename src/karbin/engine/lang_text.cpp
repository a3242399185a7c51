/*
 * Decodes the "#" escapes of language file text into characters. DecodeText runs one full pass of
 * ReplaceAllNoCase for each table entry, in table order, so a "#" made by an earlier pass can
 * start a later match. For example, "###N" becomes "##N" after the "##" pass and then "#" followed
 * by a line feed after the "#N" pass.
 */
#include "karbin/engine/lang_text.h"

#include <QStringView>

#include "util/text_utils.h"

namespace {

struct TEscape {
  const char16_t* From;
  char16_t To;
};

constexpr TEscape kEscapes[] = {
    {u"##", u'#'},        {u"#35", u'#'},       {u"#R", u'\r'},        {u"#13", u'\r'},
    {u"#N", u'\n'},       {u"#10", u'\n'},      {u"#B", u' '},         {u"#32", u' '},
    {u"#T", u'\t'},       {u"#9", u'\t'},       {u"#(C)", u'\u00A9'},  {u"#169", u'\u00A9'},
    {u"#(R)", u'\u00AE'}, {u"#174", u'\u00AE'}, {u"#(TM)", u'\u2122'}, {u"#8482", u'\u2122'},
};

bool MatchesAt(QStringView AText, qsizetype AAt, QStringView APattern) {
  // The length check comes first, so a pattern never slices past the end of the text.
  return AText.size() - AAt >= APattern.size() &&
         SameTextNoCase(AText.sliced(AAt, APattern.size()), APattern);
}

// Every occurrence, left to right, without overlaps; only ASCII letters fold.
QString ReplaceAllNoCase(const QString& AText, QStringView AFrom, QChar ATo) {
  // Every pattern starts with "#", so text without one is returned unchanged.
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
  for (const TEscape& escape : kEscapes)
    text = ReplaceAllNoCase(text, QStringView(escape.From), QChar(escape.To));
  return text;
}

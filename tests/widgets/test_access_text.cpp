// How a caption is spoken and which key its "&" letter names.
#include <gtest/gtest.h>

#include <QKeySequence>

#include "widgets/access/access_text.h"

namespace {

TEST(AccessText, CaptionsAreSpokenWithoutTheirMarks) {
  // The rows cover "&&" as a literal ampersand, "&&&Tools" spoken as "&Tools" with key T, an "&"
  // at the end or before a space naming no key, and a line break spoken as one space.
  const struct {
    const char* Caption;
    const char* Spoken;
    const char* Key;  // the letter after Alt+, or empty
  } cases[] = {
      {"&Scan", "Scan", "S"},
      {"Sc&an", "Scan", "A"},
      {"Save && Quit", "Save & Quit", ""},
      {"&&&Tools", "&Tools", "T"},
      {"Trailing &", "Trailing", ""},
      {"& Space", "Space", ""},
      {"Two\r\nlines", "Two lines", ""},
      {"", "", ""},
  };
  for (const auto& c : cases) {
    const QString caption = QString::fromUtf8(c.Caption);
    EXPECT_EQ(SpokenCaption(caption), QString::fromUtf8(c.Spoken)) << c.Caption;
    // The expected key goes through QKeySequence's native text so that it matches the platform's
    // spelling of Alt+. An empty Key means no shortcut at all.
    const QString key = *c.Key ? QKeySequence(QStringLiteral("Alt+") + QLatin1String(c.Key)).toString(QKeySequence::NativeText)
                               : QString();
    EXPECT_EQ(CaptionShortcut(caption), key) << c.Caption;
  }
}

}  // namespace

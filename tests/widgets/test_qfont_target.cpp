/*
 * Checks that TQFontTarget applies comma-separated font specs parsed by TZunFontProperty to a
 * QFont, an optional colour, and its own charset and orientation values. For fields that are
 * missing or out of range, the font keeps what it had.
 */
#include <gtest/gtest.h>

#include <QFontInfo>

#include "localisation/app_fonts.h"
#include "localisation/font_property.h"
#include "widgets/text/qfont_target.h"

namespace {

QFont Designed() {
  QFont font(QStringLiteral("Serif"), 20);
  font.setUnderline(true);
  font.setFixedPitch(true);
  return font;
}

}  // namespace

TEST(QFontTarget, AppliesAFullSpec) {
  QFont font = Designed();
  QColor color(Qt::green);
  TQFontTarget target(font, &color);
  TZunFontProperty("WenQuanYi Micro Hei,12,9,16711680,134,900,3,99").ApplyTo(target);
  EXPECT_EQ(font.family(), "WenQuanYi Micro Hei");
  EXPECT_EQ(font.pointSize(), 12);
  EXPECT_TRUE(font.bold());
  EXPECT_TRUE(font.italic());
  // The designed font's underline does not survive a spec that gives a style.
  EXPECT_FALSE(font.underline());  // a style replaces the whole set
  EXPECT_FALSE(font.strikeOut());
  EXPECT_FALSE(font.fixedPitch());
  EXPECT_EQ(color, QColor(255, 0, 0));
  EXPECT_EQ(target.Charset(), 134);
  EXPECT_EQ(target.Orientation(), 900);
  // The font resolves to the installed CJK face.
  EXPECT_EQ(QFontInfo(font).family(), "WenQuanYi Micro Hei");
}

TEST(QFontTarget, LeavesWhatTheSpecDoesNotGive) {
  const struct {
    const char* spec;
    int pointSize;
    bool underline;
    bool fixedPitch;
  } cases[] = {
      {",,", 20, true, true},
      {"Serif,0", 20, true, true},
      {"Serif,-12", 20, true, true},
      {"Serif,2147483647", 20, true, true},
      {"Serif,1000,2", 1000, true, true},
      {"Serif,8,4,0,0,0,2", 8, false, true},
      {"Serif,8,2,0,0,0,1", 8, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.spec);
    QFont font = Designed();
    TQFontTarget target(font);  // no colour slot: colours go nowhere
    TZunFontProperty(QString::fromUtf8(c.spec)).ApplyTo(target);
    EXPECT_EQ(font.pointSize(), c.pointSize);
    EXPECT_EQ(font.underline(), c.underline);
    EXPECT_EQ(font.fixedPitch(), c.fixedPitch);
  }
}

TEST(QFontTarget, ColoursKeepTheirBytes) {
  const struct {
    qint32 rgb;
    QColor color;
  } cases[] = {{255, QColor(0, 0, 255)},
               {16711680, QColor(255, 0, 0)},
               {8421504, QColor(128, 128, 128)},
               {0x123456, QColor(0x12, 0x34, 0x56)},
               {-1, QColor(255, 255, 255)}};
  for (const auto& c : cases) {
    QFont font;
    QColor color;
    TQFontTarget target(font, &color);
    TZunFontProperty(QStringLiteral("A,8,0,%1").arg(c.rgb)).ApplyTo(target);
    EXPECT_EQ(color, c.color) << c.rgb;
  }
}

TEST(QFontTarget, ApplyAppFontLeavesFontsAloneWithoutAPackFontFile) {
  QFont font = Designed();
  TQFontTarget target(font);
  // With no pack font file present, the font stays equal to the designed one.
  ApplyAppFont(target, FONT_About_TitleBar);
  EXPECT_EQ(font, Designed());
}

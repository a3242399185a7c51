#include <gtest/gtest.h>

#include "localisation/font_property.h"
#include "pack_fixture.h"

namespace {

using P = TZunFontProperty;

struct SpecCase {
  const char* spec;
  quint32 flags;
  QString name;
  qint32 size;
  TZunFontStyles style;
  TZunColor color;
  quint8 charset;
  qint32 orientation;
  TZunFontPitch pitch;
  qint32 height;
};

constexpr TZunFontStyles kPlain{};
constexpr TZunFontStyles kBold{true, false, false, false};
constexpr TZunFontStyles kUnderline{false, false, true, false};
constexpr TZunFontStyles kBoldItalic{true, true, false, false};
constexpr TZunFontStyles kUnderlineItalic{false, true, true, false};
constexpr TZunFontStyles kAll{true, true, true, true};
constexpr auto kDefault = TZunFontPitch::fpDefault;
constexpr quint32 kSix =
    P::pfName | P::pfSize | P::pfStyle | P::pfColor | P::pfCharset | P::pfOrientation;

}  // namespace

TEST(FontProperty, ParsesFieldsByPosition) {
  const SpecCase cases[] = {
      {"Tahoma,8,2,255,0,0", kSix, "Tahoma", 8, kUnderline, 0xFF0000, 0, 0, kDefault, 0},
      {"Tahoma,8,0,16711680,0,0", kSix, "Tahoma", 8, kPlain, 0x0000FF, 0, 0, kDefault, 0},
      {"Tahoma,8,2,8421504", P::pfName | P::pfSize | P::pfStyle | P::pfColor, "Tahoma", 8,
       kUnderline, 0x808080, 0, 0, kDefault, 0},
      {"Arial,,10", P::pfName | P::pfSize, "Arial", 10, kPlain, 0, 0, 0, kDefault, 0},
      {"Arial, ,10", P::pfName | P::pfStyle, "Arial", 0, kUnderlineItalic, 0, 0, 0, kDefault, 0},
      {",12", P::pfName, "12", 0, kPlain, 0, 0, 0, kDefault, 0},
      {" \t,12", P::pfSize, "", 12, kPlain, 0, 0, 0, kDefault, 0},
      {"A,1,9", P::pfName | P::pfSize | P::pfStyle, "A", 1, kBoldItalic, 0, 0, 0, kDefault, 0},
      {"A,1,15", P::pfName | P::pfSize | P::pfStyle, "A", 1, kAll, 0, 0, 0, kDefault, 0},
      {"A,1,0,-1", P::pfName | P::pfSize | P::pfStyle | P::pfColor, "A", 1, kPlain, 0xFFFFFF, 0, 0,
       kDefault, 0},
      {"A|$10|0x1|$FF000000", P::pfName | P::pfSize | P::pfStyle | P::pfColor, "A", 16, kBold, 0, 0,
       0, kDefault, 0},
      {"A,1,0,0,390,-900,2,25", 0xFF, "A", 1, kPlain, 0, 134, -900, TZunFontPitch::fpFixed, 25},
      {"A,1,0,0,0,0,3", kSix | P::pfPitch, "A", 1, kPlain, 0, 0, 0, TZunFontPitch::fpVariable, 0},
      {"A,1,0,0,0,0,1", kSix | P::pfPitch, "A", 1, kPlain, 0, 0, 0, kDefault, 0},
      {"A,x,1.5,+7, 2 ,abc,9,1,999",
       P::pfName | P::pfColor | P::pfCharset | P::pfPitch | P::pfHeight, "A", 0, kPlain, 0x070000,
       2, 0, kDefault, 1},
      {"A,99999999999", P::pfName, "A", 0, kPlain, 0, 0, 0, kDefault, 0},
      {",,,|,", 0, "", 0, kPlain, 0, 0, 0, kDefault, 0},
      {"", 0, "", 0, kPlain, 0, 0, 0, kDefault, 0},
  };
  for (const SpecCase& c : cases) {
    SCOPED_TRACE(c.spec);
    const TZunFontProperty spec(QString::fromUtf8(c.spec));
    EXPECT_EQ(spec.FormatString(), QString::fromUtf8(c.spec));
    EXPECT_EQ(spec.Flags(), c.flags);
    EXPECT_EQ(spec.Name(), c.name);
    EXPECT_EQ(spec.Size(), c.size);
    EXPECT_EQ(spec.Style(), c.style);
    EXPECT_EQ(spec.Color(), c.color);
    EXPECT_EQ(spec.Charset(), c.charset);
    EXPECT_EQ(spec.Orientation(), c.orientation);
    EXPECT_EQ(spec.Pitch(), c.pitch);
    EXPECT_EQ(spec.Height(), c.height);
  }
}

TEST(FontProperty, ReloadClearsWhatTheNewSpecLacks) {
  TZunFontProperty spec("Tahoma,8,9,255,134,900,2,20");
  spec.Reload(",14");
  EXPECT_EQ(spec.Flags(), quint32(P::pfName));
  EXPECT_EQ(spec.Name(), "14");
  EXPECT_EQ(spec.Style(), kPlain);
  EXPECT_EQ(spec.Color(), 0u);
  EXPECT_EQ(spec.Charset(), 0);
  EXPECT_EQ(spec.Pitch(), kDefault);
  EXPECT_EQ(spec.Height(), 0);
}

TEST(FontProperty, AppliesFlaggedAttributesInOrderAndNeverTheHeight) {
  const struct {
    const char* spec;
    QStringList calls;
  } cases[] = {
      {"Tahoma,8,2,255,0,0",
       {"name=Tahoma", "size=8", "style=U", "color=ff0000", "charset=0", "orientation=0"}},
      {"Courier,10,9,0,134,900,2,99",
       {"name=Courier", "size=10", "style=BI", "color=000000", "charset=134", "orientation=900",
        "pitch=2"}},
      {"x,,y,4", {"name=x", "style=S"}},  // "y" is no number; 4 takes position 3
      {",,,", {}},
  };
  for (const auto& c : cases) {
    TRecordingFontTarget font;
    TZunFontProperty(QString::fromUtf8(c.spec)).ApplyTo(font);
    EXPECT_EQ(font.calls, c.calls) << c.spec;
  }
  // Two specs that differ only in the height give the same font.
  TRecordingFontTarget a, b;
  TZunFontProperty("A,1,0,0,0,0,0,5").ApplyTo(a);
  TZunFontProperty("A,1,0,0,0,0,0,500").ApplyTo(b);
  EXPECT_EQ(a.calls, b.calls);
}

TEST(FontProperty, ChangeFontReloadsOnlyWithAText) {
  TZunFontProperty spec("A,8");
  TRecordingFontTarget font;
  spec.ChangeFont(font, QString());
  spec.ChangeFont(font, "B");
  EXPECT_EQ(font.calls, (QStringList{"name=A", "size=8", "name=B"}));
  EXPECT_EQ(spec.FormatString(), "B");
}

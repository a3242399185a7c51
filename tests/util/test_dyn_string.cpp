#include <QLocale>
#include <QString>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "util/dyn_string.h"
#include "support/scoped_locale.h"

namespace {

class DynStringTest : public ::testing::Test {
protected:
  // Float directives follow the regional settings; pin them for the test.
  const ScopedDefaultLocale locale_{QLocale(QLocale::English, QLocale::UnitedStates)};
  TZunDynString dyn_;
};

TEST_F(DynStringTest, ReadsTheFormatVariableAtValueTime) {
  QString format = QStringLiteral("%d files");
  dyn_.Reload(&format, {FormatArg::Int(3)});
  EXPECT_EQ(dyn_.ArgsCount(), 1);
  EXPECT_EQ(dyn_.Value(), QStringLiteral("3 files"));
  format = QStringLiteral("%d Dateien");
  EXPECT_EQ(dyn_.Format(), format);
  EXPECT_EQ(dyn_.Value(), QStringLiteral("3 Dateien"));
}

TEST_F(DynStringTest, ValueTable) {
  static const QString kPercentS = QStringLiteral("%s");
  static const QString kPercentD = QStringLiteral("%d");
  static const QString kMixed = QStringLiteral("%d|%f|%.1f|%s|%s");
  const struct {
    const char* name;
    std::function<void(TZunDynString&)> load;
    const char* expected;
  } cases[] = {
      {"hex", [](TZunDynString& d) { d.ReloadHex(255); }, "FF"},
      {"negative hex", [](TZunDynString& d) { d.ReloadHex(-1); }, "FFFFFFFF"},
      {"decimal", [](TZunDynString& d) { d.ReloadDecimal(-7); }, "-7"},
      {"string is not a format", [](TZunDynString& d) { d.ReloadString(QStringLiteral("x%dy")); }, "x%dy"},
      {"empty string", [](TZunDynString& d) { d.ReloadString(QString()); }, ""},
      {"kind mismatch", [](TZunDynString& d) { d.Reload(&kPercentS, {FormatArg::Int(1)}); }, ""},
      {"no arguments: no directive processed", [](TZunDynString& d) { d.Reload(&kPercentD); }, "%d"},
      {"too few arguments", [](TZunDynString& d) { d.Reload(&kMixed, {FormatArg::Int(1)}); }, ""},
      {"owned kinds",
       [](TZunDynString& d) {
         d.Reload(&kMixed, {FormatArg::Int64(1LL << 40), FormatArg::Float(1.5), FormatArg::Currency(25000),
                            FormatArg::Text(QStringLiteral("t")), FormatArg::Text(QString())});
       },
       "1099511627776|1.50|2.5|t|"},
      {"unloaded", [](TZunDynString& d) { d.Reload(); }, ""},
  };
  for (const auto& c : cases) {
    TZunDynString dyn;
    c.load(dyn);
    EXPECT_EQ(dyn.Value().toStdString(), c.expected) << c.name;
  }
}

TEST_F(DynStringTest, ConstructorsLoad) {
  const QString format = QStringLiteral("%s=%d");
  const TZunDynString loaded(&format, {FormatArg::Text(QStringLiteral("a")), FormatArg::Int(1)});
  EXPECT_EQ(loaded.Value(), QStringLiteral("a=1"));
  const TZunDynString formatOnly(&format);
  EXPECT_EQ(formatOnly.ArgsCount(), 0);
  EXPECT_EQ(formatOnly.Value(), format);
  const TZunDynString empty;
  EXPECT_EQ(empty.Format(), QString());
  EXPECT_EQ(empty.Value(), QString());
}

TEST_F(DynStringTest, FormatEmptyAtReloadIsNotRemembered) {
  QString format;
  dyn_.Reload(&format, {FormatArg::Int(3)});
  format = QStringLiteral("%d files");
  EXPECT_EQ(dyn_.Format(), QString());
  EXPECT_EQ(dyn_.Value(), QString());
  QString other;
  dyn_.Reload(&other);
  other = QStringLiteral("late");
  EXPECT_EQ(dyn_.Value(), QString());
}

// A text argument is copied when loaded; a text variable is read when the
// value is asked for.
TEST_F(DynStringTest, TextCopiedButTextVariableReadLate) {
  const QString format = QStringLiteral("%s/%s");
  QString caller = QStringLiteral("abc");
  dyn_.Reload(&format, {FormatArg::Text(caller), FormatArg::TextVariable(&caller)});
  caller[0] = u'x';
  EXPECT_EQ(dyn_.Value(), QStringLiteral("abc/xbc"));
  caller.clear();  // an empty variable is only an address, which %s refuses
  EXPECT_EQ(dyn_.Value(), QString());
  caller = QStringLiteral("back");
  EXPECT_EQ(dyn_.Value(), QStringLiteral("abc/back"));
}

TEST_F(DynStringTest, ReloadReplacesEverything) {
  const QString first = QStringLiteral("%s %f");
  const QString second = QStringLiteral("%d");
  dyn_.Reload(&first, {FormatArg::Text(QStringLiteral("old")), FormatArg::Float(2.0)});
  dyn_.Reload(&second, {FormatArg::Int(9)});
  EXPECT_EQ(dyn_.ArgsCount(), 1);
  EXPECT_EQ(dyn_.Value(), QStringLiteral("9"));
  dyn_.Reload();
  EXPECT_EQ(dyn_.ArgsCount(), 0);
  EXPECT_EQ(dyn_.Format(), QString());
  EXPECT_EQ(dyn_.Value(), QString());
}

TEST_F(DynStringTest, RegionalSettingsApplyAtValueTime) {
  const QString format = QStringLiteral("%n / %f");
  dyn_.Reload(&format, {FormatArg::Float(1234.5), FormatArg::Float(0.25)});
  EXPECT_EQ(dyn_.Value(), QStringLiteral("1,234.50 / 0.25"));
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  EXPECT_EQ(dyn_.Value(), QStringLiteral("1.234,50 / 0,25"));
}

}  // namespace

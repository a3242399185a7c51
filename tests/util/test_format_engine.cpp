#include <QLocale>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "util/format_engine.h"
#include "support/scoped_locale.h"

namespace {

const QString kTextVariable = QStringLiteral("var");
const FormatSettings kEnglish = FormatSettings::FromLocale(QLocale(QLocale::English, QLocale::UnitedStates));
const FormatSettings kGerman = FormatSettings::FromLocale(QLocale(QLocale::German, QLocale::Germany));
const FormatSettings kJapanese = FormatSettings::FromLocale(QLocale(QLocale::Japanese, QLocale::Japan));
const FormatSettings kPlain;

struct EngineCase {
  const char16_t* format;
  std::vector<FormatArg> args;
  const char16_t* expected;  // nullptr: the call fails
  const FormatSettings* settings = &kEnglish;
};

const void* Address(quintptr value) { return reinterpret_cast<const void*>(value); }

FormatArg Int(qint32 v) { return FormatArg::Int(v); }
FormatArg Flt(double v) { return FormatArg::Float(v); }
FormatArg Txt(const char16_t* v) { return FormatArg::Text(QString::fromUtf16(v)); }

const std::vector<EngineCase>& EngineCases() {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  static const std::vector<EngineCase> cases = {
      // Literal text and %%.
      {u"", {}, u""},
      {u"plain", {}, u"plain"},
      {u"100%% %%d", {}, u"100% %d"},
      {u"%d", {Int(1), Int(2)}, u"1"},  // extra arguments are fine
      // d
      {u"%d", {Int(-42)}, u"-42"},
      {u"%D", {Int(42)}, u"42"},
      {u"%d", {FormatArg::Int64(std::numeric_limits<qint64>::min())}, u"-9223372036854775808"},
      {u"[%5d][%-5d][%1d]", {Int(-42), Int(42), Int(12345)}, u"[  -42][42   ][12345]"},
      {u"[%.4d][%6.3d][%.0d]", {Int(-42), Int(7), Int(0)}, u"[-0042][   007][0]"},
      {u"[%*d][%-*.*d]", {Int(4), Int(7), Int(5), Int(3), Int(7)}, u"[   7][007  ]"},
      {u"[%*d]", {Int(-3), Int(7)}, u"[7]"},  // a negative width is no width
      // u
      {u"%u", {Int(-1)}, u"4294967295"},
      {u"%u", {FormatArg::Int64(5000000000LL)}, u"5000000000"},
      // x
      {u"%x %X %.4x", {Int(255), Int(-1), Int(255)}, u"FF FFFFFFFF 00FF"},
      {u"%x", {FormatArg::Int64(-1)}, u"FFFFFFFFFFFFFFFF"},
      {u"[%-6x]", {Int(171)}, u"[AB    ]"},
      // s
      {u"[%s][%5s][%-5s][%.2s]", {Txt(u"a"), Txt(u"ab"), Txt(u"cd"), Txt(u"abcdef")}, u"[a][   ab][cd   ][ab]"},
      {u"%s%s%s", {FormatArg::WideText(QStringLiteral("w")), FormatArg::Char(u'c'),
                   FormatArg::TextVariable(&kTextVariable)}, u"wcvar"},
      {u"%s", {Txt(u"")}, u""},
      // index
      {u"%1:s %0:s %s", {Txt(u"a"), Txt(u"b")}, u"b a b"},
      {u"%0:s-%0:s", {Txt(u"x")}, u"x-x"},
      {u"%*:s", {Int(1), Txt(u"a")}, u"a"},
      {u"[%0:-3d][%0:5.2d]", {Int(1)}, u"[1  ][   01]"},
      // f
      {u"%f|%.3f|%.0f|%f", {Flt(3.14159), Flt(2.0005), Flt(2.5), Flt(0.125)}, u"3.14|2.001|3|0.13"},
      {u"%f|%.2f|%8.1f|", {Flt(-0.001), Flt(9.995), Flt(-3.14159)}, u"0.00|9.99|    -3.1|"},
      {u"%f", {Flt(1e20)}, u"100000000000000000000.00"},
      {u"%.1f", {Flt(1e-300)}, u"0.0"},
      {u"%f|%.4f|%.0f", {FormatArg::Currency(123456), FormatArg::Currency(-5), FormatArg::Currency(-25000)},
       u"12.35|-0.0005|-3"},
      {u"%f %e %5g %n", {Flt(kInf), Flt(-kInf), Flt(std::nan("")), Flt(kInf)}, u"INF -INF   NAN INF"},
      // Rounding follows the exact binary value: 2.675 is 2.67499999999999982..., 1.005 is
      // 1.00499999999999989..., 1.0005 is 1.00049999999999994...; exact halves go away
      // from zero.
      {u"%.2f|%.2f|%.3f|%.2f", {Flt(2.675), Flt(1.005), Flt(1.0005), Flt(-2.675)},
       u"2.67|1.00|1.000|-2.67"},
      {u"%.2f|%.2f|%.1f|%.0f|%.0f", {Flt(0.125), Flt(-0.375), Flt(0.25), Flt(-0.5), Flt(1.5)},
       u"0.13|-0.38|0.3|-1|2"},
      {u"%.2n|%.2e|%.3g", {Flt(1002.675), Flt(2.25), Flt(1.0005)}, u"1,002.67|2.3E+000|1"},
      // Digits past the 17th significant one are the value's own.
      {u"%.20f", {Flt(0.1)}, u"0.10000000000000000555"},
      {u"%.0f", {Flt(1e23)}, u"99999999999999991611392"},
      {u"%.25e", {Flt(1.0 / 3)}, u"3.333333333333333148296163E-001"},
      {u"%.20g", {Flt(0.1)}, u"0.10000000000000000555"},
      {u"%.30f", {Flt(2.675)}, u"2.674999999999999822364316059975"},
      // Subnormal numbers show their real digits.
      {u"%e", {Flt(5e-324)}, u"4.94065645841247E-324"},
      {u"%g", {Flt(-5e-324)}, u"-4.94065645841247E-324"},
      {u"%.3e", {Flt(2.2250738585072009e-308)}, u"2.23E-308"},
      {u"%.0e|%.5e", {Flt(1e-320), Flt(1e-320)}, u"1E-320|9.9999E-321"},
      // e
      {u"%e", {Flt(1000.0)}, u"1.00000000000000E+003"},
      {u"%e", {Flt(0.0)}, u"0.00000000000000E+000"},
      {u"%.3e|%.2e|%.3e|%.0e", {Flt(-0.000123456), Flt(9.99), Flt(1e300), Flt(7.0)},
       u"-1.23E-004|1.0E+001|1.00E+300|7E+000"},
      {u"%.4e", {FormatArg::Currency(15)}, u"1.500E-003"},
      // g
      {u"%g|%g|%g", {Flt(0.1), Flt(1.0 / 3), Flt(-2.0)}, u"0.1|0.333333333333333|-2"},
      {u"%g|%g|%g", {Flt(1e15), Flt(123456789012345.0), Flt(0.0)}, u"1E15|123456789012345|0"},
      {u"%g|%g|%g", {Flt(0.0001), Flt(0.00001), Flt(-1.5e-7)}, u"0.0001|1E-5|-1.5E-7"},
      {u"%.3g|%.2g|%g", {Flt(3.14159), Flt(1234.0), FormatArg::Currency(25000)}, u"3.14|1.2E3|2.5"},
      // n
      {u"%n|%.0n|%n|%n", {Flt(1234567.891), Flt(999.5), Flt(-1234.5), Flt(12.0)},
       u"1,234,567.89|1,000|-1,234.50|12.00"},
      {u"%.1n", {FormatArg::Currency(-12345678900000LL)}, u"-1,234,567,890.0"},
      // m: the number in the currency form of the locale.
      {u"%m|%m|%.0m|%m", {Flt(1234.5), Flt(-1234.5), Flt(2.5), Flt(-0.001)},
       u"$1,234.50|($1,234.50)|$3|$0.00"},
      {u"%m|%m|[%10m]|[%-8.1m]", {FormatArg::Currency(123456), FormatArg::Currency(-5), Flt(1.0),
                                  Flt(2.675)},
       u"$12.35|$0.00|[     $1.00]|[$2.7    ]"},
      {u"%m|%m|%.1m", {Flt(1234.5), Flt(-1234.5), Flt(0.25)},
       u"1.234,50\u00A0\u20AC|-1.234,50\u00A0\u20AC|0,3\u00A0\u20AC", &kGerman},
      {u"%m|%m|%.2m", {Flt(1234.5), Flt(-7.0), Flt(1.005)}, u"\uFFE51,235|(\uFFE57)|\uFFE51.00",
       &kJapanese},
      {u"%m|%m", {Flt(1.5), Flt(-1.5)}, u"$1.50|-$1.50", &kPlain},
      // p
      {u"%p", {FormatArg::Pointer(Address(0xABCDEF))}, u"0000000000ABCDEF"},
      {u"[%18p]", {FormatArg::Pointer(nullptr)}, u"[  0000000000000000]"},
      // Regional separators.
      {u"%n|%f|%e|%g", {Flt(1234567.891), Flt(1.5), Flt(1000.0), Flt(0.5)},
       u"1.234.567,89|1,50|1,00000000000000E+003|0,5", &kGerman},
      // Argument kind does not fit.
      {u"%s", {Int(1)}, nullptr},
      {u"%s", {FormatArg::Bool(true)}, nullptr},
      {u"%s", {FormatArg::Object(&kTextVariable)}, nullptr},
      {u"%s", {FormatArg::TextVariable(nullptr)}, nullptr},
      {u"%d", {Txt(u"1")}, nullptr},
      {u"%d", {FormatArg::Bool(true)}, nullptr},
      {u"%d", {Flt(1.0)}, nullptr},
      {u"%d", {FormatArg::Char(u'1')}, nullptr},
      {u"%u", {FormatArg::Currency(1)}, nullptr},
      {u"%x", {Flt(1.0)}, nullptr},
      {u"%f", {Int(1)}, nullptr},
      {u"%g", {FormatArg::Int64(1)}, nullptr},
      {u"%p", {Int(1)}, nullptr},
      {u"%p", {FormatArg::Object(&kTextVariable)}, nullptr},
      {u"%m", {Int(1)}, nullptr},
      {u"%m", {Txt(u"1")}, nullptr},
      // Missing arguments, bad index, bad "*".
      {u"%d %d", {Int(1)}, nullptr},
      {u"%d", {}, nullptr},
      {u"%2:d", {Int(1), Int(2)}, nullptr},
      {u"%:d", {Int(1)}, nullptr},
      {u"%*:d", {Int(-1), Int(2)}, nullptr},
      {u"%*d", {Txt(u"5"), Int(1)}, nullptr},
      {u"%*d", {FormatArg::Int64(5), Int(1)}, nullptr},
      {u"%*d", {Int(3)}, nullptr},
      // Malformed directives.
      {u"%y", {Int(1)}, nullptr},
      {u"abc%", {}, nullptr},
      {u"%5", {Int(1)}, nullptr},
      {u"%-", {Int(1)}, nullptr},
      {u"%.", {Flt(1.0)}, nullptr},
      // Absurd sizes.
      {u"%999999999d", {Int(1)}, nullptr},
      {u"%.999999999f", {Flt(1.0)}, nullptr},
      {u"%99999999999999999999999d", {Int(1)}, nullptr},
      {u"%*d", {Int(100000000), Int(1)}, nullptr},
      {u"%.*s", {Int(100000000), Txt(u"a")}, nullptr},
  };
  return cases;
}

TEST(FormatEngine, FormatsTheCaseTable) {
  for (const EngineCase& c : EngineCases()) {
    const QString format = QString::fromUtf16(c.format);
    SCOPED_TRACE(format.toStdString());
    const std::optional<QString> result = FormatText(format, c.args, *c.settings);
    if (c.expected) {
      ASSERT_TRUE(result.has_value());
      EXPECT_EQ(result->toStdString(), QString::fromUtf16(c.expected).toStdString());
    } else {
      EXPECT_FALSE(result.has_value()) << result->toStdString();
    }
  }
}

TEST(FormatEngine, SeparatorsComeFromTheLocale) {
  EXPECT_EQ(kEnglish.decimalSeparator, u'.');
  EXPECT_EQ(kEnglish.thousandSeparator, u',');
  EXPECT_EQ(kGerman.decimalSeparator, u',');
  EXPECT_EQ(kGerman.thousandSeparator, u'.');
  const std::optional<QString> german = [] {
    const ScopedDefaultLocale locale(QLocale(QLocale::German, QLocale::Germany));
    return FormatText(u"%.1f", std::vector{Flt(2.5)});
  }();
  EXPECT_EQ(german, QStringLiteral("2,5"));
}

// Directives with explicit indexes, put together in random order and over
// arguments in random order, give the concatenation of their single results.
TEST(FormatEngine, RandomCombinationsOfIndexedDirectives) {
  struct Piece {
    const char16_t* directive;  // after "%n:"
    FormatArg arg;
    const char16_t* expected;
  };
  const std::vector<Piece> pieces = {
      {u"d", Int(-12), u"-12"},           {u"5s", Txt(u"ab"), u"   ab"},
      {u"-4x", Int(255), u"FF  "},        {u".3e", Flt(1500.0), u"1.50E+003"},
      {u"n", Flt(1234.5), u"1,234.50"},   {u"g", FormatArg::Currency(5), u"0.0005"},
      {u".1s", FormatArg::Char(u'z'), u"z"}, {u"u", Int(-2), u"4294967294"},
  };
  std::mt19937 random(20240611);
  for (int round = 0; round < 500; ++round) {
    const int count = 1 + int(random() % 8);
    std::vector<std::size_t> chosen;
    for (int i = 0; i < count; ++i) chosen.push_back(random() % pieces.size());
    // Argument j holds piece chosen[order[j]].
    std::vector<int> order(count);
    for (int i = 0; i < count; ++i) order[i] = i;
    std::shuffle(order.begin(), order.end(), random);
    std::vector<FormatArg> args;
    std::vector<int> slotOf(count);
    for (int j = 0; j < count; ++j) {
      args.push_back(pieces[chosen[order[j]]].arg);
      slotOf[order[j]] = j;
    }
    QString format;
    QString expected;
    for (int i = 0; i < count; ++i) {
      const Piece& piece = pieces[chosen[i]];
      format += QStringLiteral("<%") + QString::number(slotOf[i]) + u':' + QString::fromUtf16(piece.directive) + u'>';
      expected += u'<' + QString::fromUtf16(piece.expected) + u'>';
    }
    SCOPED_TRACE(format.toStdString());
    EXPECT_EQ(FormatText(format, args, kEnglish), expected);
  }
}

// Any format text with any arguments returns (run under AddressSanitizer).
TEST(FormatEngine, RandomFormatsNeverCrash) {
  const QString alphabet = QStringLiteral("%%%%%dDuxXsSfeEgnNp0123456789**.:--.a ");
  const std::vector<FormatArg> pool = {
      Int(3),          Int(-1),         Int(70000),      FormatArg::Int64(-5),
      Flt(-1.5e300),   Flt(0.0),        Flt(std::nan("")), FormatArg::Currency(-123456),
      Txt(u"text"),    Txt(u""),        FormatArg::WideText(QStringLiteral("w")), FormatArg::Char(u'c'),
      FormatArg::Bool(false), FormatArg::Pointer(nullptr), FormatArg::TextVariable(&kTextVariable),
      FormatArg::TextVariable(nullptr), FormatArg::Object(nullptr),
  };
  std::mt19937 random(7);
  int succeeded = 0;
  int failed = 0;
  for (int round = 0; round < 5000; ++round) {
    QString format;
    const int length = int(random() % 16);
    for (int i = 0; i < length; ++i) format += alphabet[random() % alphabet.size()];
    std::vector<FormatArg> args;
    const int argCount = int(random() % 5);
    for (int i = 0; i < argCount; ++i) args.push_back(pool[random() % pool.size()]);
    const std::optional<QString> result = FormatText(format, args, kEnglish);
    ++(result ? succeeded : failed);
    if (!format.contains(u'%')) {
      EXPECT_EQ(result, format);
    }
  }
  // The generator reaches both outcomes, or the loop proves little.
  EXPECT_GT(succeeded, 500);
  EXPECT_GT(failed, 500);
}

}  // namespace

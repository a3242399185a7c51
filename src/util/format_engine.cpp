#include "util/format_engine.h"

#include "util/text_utils.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// A width or precision above this fails the call: a typo such as
// "%999999999d" must not allocate gigabytes.
constexpr int kMaxFieldSize = 65536;
constexpr int kDefaultDecimals = 2;
constexpr int kDefaultSignificantDigits = 15;
constexpr int kMinExponentDigits = 3;
// The general format writes values below 0.0001 in scientific form.
constexpr int kGeneralMinExponent = -3;

// ---------------------------------------------------------------------------
// Decimal digits of a number, rounded on the decimal value.

struct DecimalNumber {
  bool negative = false;
  std::string digits;  // significant digits, no leading or trailing zeros; empty for 0
  int exponent = 0;    // value = 0.<digits> x 10^exponent
};

void Normalise(DecimalNumber& number) {
  const std::size_t first = number.digits.find_first_not_of('0');
  if (first == std::string::npos) {
    number.digits.clear();
    number.exponent = 0;
    return;
  }
  number.digits.erase(0, first);
  number.exponent -= int(first);
  number.digits.erase(number.digits.find_last_not_of('0') + 1);
}

// Every double is a finite binary fraction with at most this many significant
// decimal digits (the smallest subnormal has 751).
constexpr int kMaxExactDigits = 767;

// The exact decimal value of the double, every digit of it: a value that is
// not exactly representable rounds as the binary value it really is (2.675
// is 2.67499999...), and digits far beyond the 17th are the value's own.
DecimalNumber DecimalOfDouble(double value) {
  char buffer[kMaxExactDigits + 16];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                    std::chars_format::scientific, kMaxExactDigits);
  const std::string_view text(buffer, result.ptr);  // "d.ddde+XX"
  const std::size_t e = text.find('e');
  DecimalNumber number;
  number.negative = std::signbit(value);
  number.digits.reserve(e);
  for (std::size_t i = 0; i < e; ++i) {
    if (text[i] != '.') number.digits += text[i];
  }
  number.exponent = std::atoi(buffer + e + 1) + 1;
  Normalise(number);
  return number;
}

DecimalNumber DecimalOfCurrency(qint64 scaled) {
  constexpr int kCurrencyDecimals = 4;
  const quint64 magnitude = scaled < 0 ? 0 - quint64(scaled) : quint64(scaled);
  DecimalNumber number;
  number.negative = scaled < 0;
  number.digits = std::to_string(magnitude);
  number.exponent = int(number.digits.size()) - kCurrencyDecimals;
  Normalise(number);
  return number;
}

// Keeps keep leading digits, rounding half away from zero.
void RoundToDigits(DecimalNumber& number, int keep) {
  if (keep >= int(number.digits.size())) return;
  if (keep < 0) {
    number.digits.clear();
    number.exponent = 0;
    return;
  }
  const bool up = number.digits[keep] >= '5';
  number.digits.resize(keep);
  if (up) {
    int i = keep - 1;
    while (i >= 0 && number.digits[i] == '9') number.digits[i--] = '0';
    if (i >= 0) {
      ++number.digits[i];
    } else {
      number.digits.insert(number.digits.begin(), '1');
      ++number.exponent;
    }
  }
  Normalise(number);
}

// The digit at a position counted from the first significant one; zero
// outside the stored digits.
char DigitAt(const DecimalNumber& number, int position) {
  return position >= 0 && position < int(number.digits.size()) ? number.digits[position] : '0';
}

QString SignOf(const DecimalNumber& number) {
  // A value that rounded to zero shows no sign.
  return number.negative && !number.digits.empty() ? QStringLiteral("-") : QString();
}

QString GroupThousands(const QString& integerPart, QChar separator) {
  if (separator.isNull()) return integerPart;
  QString grouped;
  for (qsizetype i = 0; i < integerPart.size(); ++i) {
    if (i > 0 && (integerPart.size() - i) % 3 == 0) grouped += separator;
    grouped += integerPart[i];
  }
  return grouped;
}

// The digits of a rounded number in fixed notation, without a sign; a null
// thousands separator writes no grouping.
QString FixedDigits(const DecimalNumber& number, int decimals, const FormatSettings& settings,
                    QChar thousands) {
  QString integerPart;
  for (int i = 0; i < number.exponent; ++i) integerPart += QChar::fromLatin1(DigitAt(number, i));
  if (integerPart.isEmpty()) integerPart = QStringLiteral("0");
  QString text = GroupThousands(integerPart, thousands);
  if (decimals > 0) {
    text += settings.decimalSeparator;
    for (int i = 0; i < decimals; ++i) text += QChar::fromLatin1(DigitAt(number, number.exponent + i));
  }
  return text;
}

// Fixed notation with decimals digits after the separator.
QString FixedText(DecimalNumber number, int decimals, const FormatSettings& settings, QChar thousands) {
  RoundToDigits(number, number.exponent + decimals);
  return SignOf(number) + FixedDigits(number, decimals, settings, thousands);
}

// The amount in the currency form of the settings; an amount that rounds to
// zero takes the form of zero and above.
QString CurrencyText(DecimalNumber number, int decimals, const FormatSettings& settings) {
  RoundToDigits(number, number.exponent + decimals);
  const FormatSettings::CurrencyForm& form =
      SignOf(number).isEmpty() ? settings.currency : settings.negativeCurrency;
  return form.prefix + FixedDigits(number, decimals, settings, settings.thousandSeparator) +
         form.suffix;
}

// "d.ddd" with the given number of digits (a single digit has no separator).
QString Mantissa(const DecimalNumber& number, int digits, QChar separator) {
  QString text(QChar::fromLatin1(DigitAt(number, 0)));
  if (digits > 1) text += separator;
  for (int i = 1; i < digits; ++i) text += QChar::fromLatin1(DigitAt(number, i));
  return text;
}

int PowerOfTen(const DecimalNumber& number) { return number.digits.empty() ? 0 : number.exponent - 1; }

QString ScientificText(DecimalNumber number, int significant, const FormatSettings& settings) {
  RoundToDigits(number, significant);
  const int power = PowerOfTen(number);
  const QString exponent = QString::number(std::abs(power)).rightJustified(kMinExponentDigits, u'0');
  return SignOf(number) + Mantissa(number, significant, settings.decimalSeparator) + u'E' +
         (power < 0 ? u'-' : u'+') + exponent;
}

QString GeneralText(DecimalNumber number, int significant, const FormatSettings& settings) {
  RoundToDigits(number, significant);
  if (number.digits.empty()) return QStringLiteral("0");
  const int digits = int(number.digits.size());
  if (number.exponent > significant || number.exponent < kGeneralMinExponent) {
    return SignOf(number) + Mantissa(number, digits, settings.decimalSeparator) + u'E' +
           QString::number(PowerOfTen(number));
  }
  return FixedText(number, std::max(0, digits - number.exponent), settings, QChar());
}

// ---------------------------------------------------------------------------
// Directives

struct Directive {
  bool leftJustify = false;
  int width = 0;
  int precision = -1;  // -1: none given
  char16_t type = 0;   // upper case
};

std::optional<qint64> SignedOf(const FormatArg& arg) {
  switch (arg.Kind()) {
    case FormatArg::EKind::Integer: return arg.IntValue();
    case FormatArg::EKind::Int64: return arg.Int64Value();
    default: return std::nullopt;
  }
}

// The two's complement bits at the argument's own width.
std::optional<quint64> UnsignedOf(const FormatArg& arg) {
  switch (arg.Kind()) {
    case FormatArg::EKind::Integer: return quint32(arg.IntValue());
    case FormatArg::EKind::Int64: return quint64(arg.Int64Value());
    default: return std::nullopt;
  }
}

QString WithMinimumDigits(const QString& digits, int precision) {
  return precision > digits.size() ? digits.rightJustified(precision, u'0') : digits;
}

std::optional<QString> DecimalDirective(const Directive& directive, const FormatArg& arg) {
  const std::optional<qint64> value = SignedOf(arg);
  if (!value) return std::nullopt;
  const quint64 magnitude = *value < 0 ? 0 - quint64(*value) : quint64(*value);
  const QString digits = WithMinimumDigits(QString::number(magnitude), directive.precision);
  return *value < 0 ? u'-' + digits : digits;
}

std::optional<QString> UnsignedDirective(const Directive& directive, const FormatArg& arg, int base) {
  const std::optional<quint64> value = UnsignedOf(arg);
  if (!value) return std::nullopt;
  return WithMinimumDigits(QString::number(*value, base).toUpper(), directive.precision);
}

std::optional<QString> PointerDirective(const FormatArg& arg) {
  if (arg.Kind() != FormatArg::EKind::Pointer) return std::nullopt;
  const auto address = reinterpret_cast<quintptr>(arg.PointerValue());
  return QString::number(address, 16).toUpper().rightJustified(int(sizeof(void*) * 2), u'0');
}

std::optional<QString> TextOf(const FormatArg& arg) {
  switch (arg.Kind()) {
    case FormatArg::EKind::Text:
    case FormatArg::EKind::WideText: return arg.TextValue();
    case FormatArg::EKind::Char: return QString(arg.CharValue());
    case FormatArg::EKind::TextVariable: {
      const QString* variable = arg.TextVariableValue();
      if (!variable) return std::nullopt;
      return *variable;
    }
    default: return std::nullopt;
  }
}

std::optional<QString> TextDirective(const Directive& directive, const FormatArg& arg) {
  const std::optional<QString> text = TextOf(arg);
  if (!text || directive.precision < 0) return text;
  return text->left(directive.precision);
}

std::optional<QString> NonFiniteText(double value) {
  if (std::isnan(value)) return QStringLiteral("NAN");
  if (std::isinf(value)) return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
  return std::nullopt;
}

std::optional<QString> FloatDirective(const Directive& directive, const FormatArg& arg,
                                      const FormatSettings& settings) {
  DecimalNumber number;
  if (arg.Kind() == FormatArg::EKind::Float) {
    if (const std::optional<QString> text = NonFiniteText(arg.FloatValue())) return text;
    number = DecimalOfDouble(arg.FloatValue());
  } else if (arg.Kind() == FormatArg::EKind::Currency) {
    number = DecimalOfCurrency(arg.CurrencyValue());
  } else {
    return std::nullopt;
  }
  if (directive.type == u'M') {
    return CurrencyText(number, directive.precision >= 0 ? directive.precision
                                                         : settings.currencyDecimals, settings);
  }
  const int decimals = directive.precision >= 0 ? directive.precision : kDefaultDecimals;
  const int significant =
      directive.precision >= 0 ? std::max(1, directive.precision) : kDefaultSignificantDigits;
  switch (directive.type) {
    case u'F': return FixedText(number, decimals, settings, QChar());
    case u'N': return FixedText(number, decimals, settings, settings.thousandSeparator);
    case u'E': return ScientificText(number, significant, settings);
    default: return GeneralText(number, significant, settings);
  }
}

std::optional<QString> ConvertArgument(const Directive& directive, const FormatArg& arg,
                                       const FormatSettings& settings) {
  switch (directive.type) {
    case u'D': return DecimalDirective(directive, arg);
    case u'U': return UnsignedDirective(directive, arg, 10);
    case u'X': return UnsignedDirective(directive, arg, 16);
    case u'S': return TextDirective(directive, arg);
    case u'P': return PointerDirective(arg);
    case u'E':
    case u'F':
    case u'G':
    case u'M':
    case u'N': return FloatDirective(directive, arg, settings);
    default: return std::nullopt;
  }
}

QString Justified(const QString& text, const Directive& directive) {
  if (text.size() >= directive.width) return text;
  const QString blanks(directive.width - text.size(), u' ');
  return directive.leftJustify ? text + blanks : blanks + text;
}

// One pass over the format text; each directive takes its arguments from a
// running position that an explicit index moves.
class Formatter {
public:
  Formatter(QStringView format, std::span<const FormatArg> args, const FormatSettings& settings)
      : format_(format), args_(args), settings_(settings) {}

  std::optional<QString> Run() {
    QString result;
    result.reserve(format_.size());
    while (pos_ < format_.size()) {
      const qsizetype percent = format_.indexOf(u'%', pos_);
      if (percent < 0) {
        result += format_.mid(pos_);
        break;
      }
      result += format_.mid(pos_, percent - pos_);
      pos_ = percent + 1;
      const std::optional<QString> piece = NextPiece();
      if (!piece) return std::nullopt;
      result += *piece;
    }
    return result;
  }

private:
  QChar Peek() const { return pos_ < format_.size() ? format_[pos_] : QChar(); }

  const FormatArg* NextArg() { return next_ < args_.size() ? &args_[next_++] : nullptr; }

  // What one "%..." stands for; pos_ is just after the "%".
  std::optional<QString> NextPiece() {
    if (Peek() == u'%') {
      ++pos_;
      return QStringLiteral("%");
    }
    Directive directive;
    if (!ReadDirective(directive)) return std::nullopt;
    const FormatArg* arg = NextArg();
    if (!arg) return std::nullopt;
    const std::optional<QString> text = ConvertArgument(directive, *arg, settings_);
    if (!text) return std::nullopt;
    return Justified(*text, directive);
  }

  // Digits, "*" (the next argument, an Integer) or nothing (field empty).
  bool ReadField(std::optional<int>& field) {
    field.reset();
    if (Peek() == u'*') {
      ++pos_;
      const FormatArg* arg = NextArg();
      if (!arg || arg->Kind() != FormatArg::EKind::Integer) return false;
      field = arg->IntValue();
      return true;
    }
    int value = 0;
    bool any = false;
    while (Peek() >= u'0' && Peek() <= u'9') {
      value = value * 10 + (Peek().unicode() - u'0');
      if (value > kMaxFieldSize) return false;
      any = true;
      ++pos_;
    }
    if (any) field = value;
    return true;
  }

  bool ReadIndex(std::optional<int>& field) {
    if (!field || *field < 0 || std::size_t(*field) >= args_.size()) return false;
    next_ = std::size_t(*field);
    field.reset();
    ++pos_;  // the ":"
    return true;
  }

  bool ReadDirective(Directive& directive) {
    // A leading number is the index when a ":" follows, else the width.
    std::optional<int> field;
    if (!ReadField(field)) return false;
    if (Peek() == u':' && !ReadIndex(field)) return false;
    if (Peek() == u'-') {
      directive.leftJustify = true;
      ++pos_;
    }
    if (!field && !ReadField(field)) return false;
    // A negative width from "*" means no width.
    directive.width = std::max(0, field.value_or(0));
    if (Peek() == u'.') {
      ++pos_;
      if (!ReadField(field)) return false;
      // "." alone is precision 0; a negative one from "*" means none.
      directive.precision = std::max(-1, field.value_or(0));
    }
    if (directive.width > kMaxFieldSize || directive.precision > kMaxFieldSize) return false;
    if (pos_ >= format_.size()) return false;
    directive.type = UpperAscii(format_[pos_++].unicode());
    return true;
  }

  QStringView format_;
  std::span<const FormatArg> args_;
  const FormatSettings& settings_;
  qsizetype pos_ = 0;
  std::size_t next_ = 0;
};

}  // namespace

std::optional<QString> FormatText(QStringView format, std::span<const FormatArg> args,
                                  const FormatSettings& settings) {
  return Formatter(format, args, settings).Run();
}

std::optional<QString> FormatText(QStringView format, std::span<const FormatArg> args) {
  return FormatText(format, args, FormatSettings::Current());
}

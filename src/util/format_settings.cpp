#include "util/format_settings.h"

#include <QString>

namespace {

// The currency form around a whole amount as the locale writes it: the text
// before and after the amount's digits.
FormatSettings::CurrencyForm FormAround(const QLocale& locale, qlonglong amount,
                                        const FormatSettings::CurrencyForm& fallback) {
  const QString text = locale.toCurrencyString(amount);
  const QString digits = locale.toString(amount < 0 ? -amount : amount);
  const qsizetype at = text.indexOf(digits);
  if (at < 0) return fallback;
  return {text.first(at), text.sliced(at + digits.size())};
}

// The decimals the locale writes in a currency amount: the zeros after the
// separator in its form of 1.
int CurrencyDecimals(const QLocale& locale, int fallback) {
  const QString one = locale.toCurrencyString(1.0);
  const QString point = locale.decimalPoint();
  const qsizetype at = point.isEmpty() ? -1 : one.indexOf(point);
  if (at < 0) return one.contains(locale.toString(1)) ? 0 : fallback;
  const QString zero = locale.zeroDigit();
  int decimals = 0;
  for (qsizetype i = at + point.size(); one.sliced(i).startsWith(zero); i += zero.size()) {
    ++decimals;
  }
  return decimals;
}

}  // namespace

FormatSettings FormatSettings::FromLocale(const QLocale& locale) {
  FormatSettings settings;
  // Qt gives the separators as texts; the engine writes single characters,
  // which is what every locale uses for these two.
  const QString decimal = locale.decimalPoint();
  if (!decimal.isEmpty()) settings.decimalSeparator = decimal.front();
  const QString group = locale.groupSeparator();
  settings.thousandSeparator = group.isEmpty() ? QChar() : group.front();
  settings.currency = FormAround(locale, 7, settings.currency);
  settings.negativeCurrency = FormAround(locale, -7, settings.negativeCurrency);
  settings.currencyDecimals = CurrencyDecimals(locale, settings.currencyDecimals);
  return settings;
}

FormatSettings FormatSettings::Current() { return FromLocale(QLocale()); }

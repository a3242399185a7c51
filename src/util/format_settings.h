#pragma once

#include <QChar>
#include <QLocale>

// The separators the format engine writes into numbers.
struct FormatSettings {
  QChar decimalSeparator = u'.';
  // A null character means no grouping.
  QChar thousandSeparator = u',';

  // A currency amount is written between a prefix and a suffix: one pair for
  // zero and above, one for negative amounts, which carries the sign.
  struct CurrencyForm {
    QString prefix;
    QString suffix;
  };
  CurrencyForm currency{QStringLiteral("$"), {}};
  CurrencyForm negativeCurrency{QStringLiteral("-$"), {}};
  int currencyDecimals = 2;

  static FormatSettings FromLocale(const QLocale& locale);
  // The user's regional settings: the default QLocale, which a program or a
  // test may replace with QLocale::setDefault.
  static FormatSettings Current();
};

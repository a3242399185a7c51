#pragma once

#include <QChar>
#include <QLocale>

// The separators the format engine writes into numbers.
struct FormatSettings {
  QChar decimalSeparator = u'.';
  // A null character means no grouping.
  QChar thousandSeparator = u',';

  static FormatSettings FromLocale(const QLocale& locale);
  // The user's regional settings: the default QLocale, which a program or a
  // test may replace with QLocale::setDefault.
  static FormatSettings Current();
};

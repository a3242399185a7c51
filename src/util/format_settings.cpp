#include "util/format_settings.h"

#include <QString>

FormatSettings FormatSettings::FromLocale(const QLocale& locale) {
  FormatSettings settings;
  // Qt gives the separators as texts; the engine writes single characters,
  // which is what every locale uses for these two.
  const QString decimal = locale.decimalPoint();
  if (!decimal.isEmpty()) settings.decimalSeparator = decimal.front();
  const QString group = locale.groupSeparator();
  settings.thousandSeparator = group.isEmpty() ? QChar() : group.front();
  return settings;
}

FormatSettings FormatSettings::Current() { return FromLocale(QLocale()); }

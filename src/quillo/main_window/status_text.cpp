#include <QLocale>
#include <QRegularExpression>

#include "localisation/string_table.h"
#include "quillo/main_window/main_window.h"
#include "util/format_engine.h"

namespace {

// The locale's long time without the time zone, which a clock time of the
// user's own zone does not need.
QString LongTimeFormat(const QLocale& ALocale) {
  static const QRegularExpression zone(QStringLiteral("\\s*\\(?t+\\)?"));
  return ALocale.timeFormat(QLocale::LongFormat).remove(zone).trimmed();
}

}  // namespace

QString LastCleanStatusText(TFileTime ALastCleanTime) {
  if (IsZeroFileTime(ALastCleanTime)) return STR_ZKRForm_Label_Status0;
  const QDateTime local = FileTimeToLocalDateTime(ALastCleanTime);
  const QLocale locale;
  QString text = locale.toString(local.date(), QLocale::ShortFormat);
  if (local.time() != QTime(0, 0)) text += u' ' + locale.toString(local.time(), LongTimeFormat(locale));
  const FormatArg args[] = {FormatArg::Text(text)};
  return FormatText(STR_ZKRForm_Label_Status1, args).value_or(QString());
}

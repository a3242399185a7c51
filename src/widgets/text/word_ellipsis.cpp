#include "widgets/text/word_ellipsis.h"

QString ElideAtWordEnd(const QString& AText, const QFontMetrics& AMetrics, int AWidth) {
  if (AMetrics.horizontalAdvance(AText) <= AWidth) return AText;
  const QString ellipsis(QChar(0x2026));
  for (qsizetype end = AText.lastIndexOf(QLatin1Char(' ')); end > 0;
       end = AText.lastIndexOf(QLatin1Char(' '), end - 1)) {
    const QString candidate = AText.left(end).trimmed() + ellipsis;
    if (AMetrics.horizontalAdvance(candidate) <= AWidth) return candidate;
  }
  return AMetrics.elidedText(AText, Qt::ElideRight, AWidth);
}

#include "widgets/access/access_text.h"

#include <QKeySequence>

namespace {

// The position of the accelerator letter, or -1.
qsizetype AcceleratorIndex(const QString& ACaption) {
  for (qsizetype i = 0; i + 1 < ACaption.size(); ++i) {
    if (ACaption[i] != u'&') continue;
    if (ACaption[i + 1] != u'&') return i + 1;
    ++i;
  }
  return -1;
}

}  // namespace

QString SpokenCaption(const QString& ACaption) {
  QString spoken;
  spoken.reserve(ACaption.size());
  for (qsizetype i = 0; i < ACaption.size(); ++i) {
    const QChar c = ACaption[i];
    if (c == u'&') {
      if (i + 1 < ACaption.size() && ACaption[i + 1] == u'&') spoken += u'&', ++i;
      continue;
    }
    if (c == u'\r') continue;
    spoken += c == u'\n' ? QChar(u' ') : c;
  }
  return spoken.simplified();
}

QString CaptionShortcut(const QString& ACaption) {
  const qsizetype index = AcceleratorIndex(ACaption);
  if (index < 0 || ACaption[index].isSpace()) return {};
  const QString letter = ACaption[index].toUpper();
  return QKeySequence(QStringLiteral("Alt+") + letter).toString(QKeySequence::NativeText);
}

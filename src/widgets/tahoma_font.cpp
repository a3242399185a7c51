/*
 * Makes the Tahoma family available to the process. When the font database does not list it, each
 * listed font file that exists on disk is added as an application font. The function then reports
 * whether the family is now listed. The family name is matched without regard to case.
 */
#include "widgets/tahoma_font.h"

#include <QFile>
#include <QFontDatabase>
#include <QStringList>

namespace {

const char* const kTahomaFiles[] = {
    "/usr/share/wine/fonts/tahoma.ttf",
    "/usr/share/wine/fonts/tahomabd.ttf",
};

bool HasTahoma() {
  return QFontDatabase::families().contains(QStringLiteral("Tahoma"), Qt::CaseInsensitive);
}

}  // namespace

bool EnsureTahomaFont() {
  if (HasTahoma()) return true;
  for (const char* path : kTahomaFiles) {
    const QString file = QString::fromLatin1(path);
    if (QFile::exists(file)) QFontDatabase::addApplicationFont(file);
  }
  return HasTahoma();
}

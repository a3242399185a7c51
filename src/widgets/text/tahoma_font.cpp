#include "widgets/text/tahoma_font.h"

#include <QFile>
#include <QFontDatabase>
#include <QStringList>
#include <thread>

#include "widgets/text/font_config_warm_up.h"

namespace {

// Only the regular face. Wine's bold face draws at 11 to 16 pixels with
// hardly more ink than the regular one, so titles and bold buttons looked
// regular; without it the bold weight is the regular outline emboldened,
// which is clearly bold at every size, for Latin and CJK alike.
const char kTahomaFile[] = "/usr/share/wine/fonts/tahoma.ttf";

bool HasTahoma() {
  return QFontDatabase::families().contains(QStringLiteral("Tahoma"), Qt::CaseInsensitive);
}

// Listing the system's fonts is the slow part of a start; the font database
// may be filled from any thread.
std::thread AheadWorker;

void JoinAhead() {
  if (AheadWorker.joinable()) AheadWorker.join();
}

bool AddTahomaIfMissing() {
  if (HasTahoma()) return true;
  const QString file = QString::fromLatin1(kTahomaFile);
  if (QFile::exists(file)) QFontDatabase::addApplicationFont(file);
  return HasTahoma();
}

}  // namespace

bool EnsureTahomaFont() {
  JoinAhead();
  return AddTahomaIfMissing();
}

TTahomaFontAhead::TTahomaFontAhead(const TFontConfigWarmUp* AWarmUp) {
  JoinAhead();
  AheadWorker = std::thread([AWarmUp] {
    if (AWarmUp) AWarmUp->Wait();
    AddTahomaIfMissing();
  });
}

TTahomaFontAhead::~TTahomaFontAhead() { JoinAhead(); }

TZunFont TahomaFont(int APixelHeight, bool ABold, QColor AColor) {
  QFont font(QStringLiteral("Tahoma"));
  font.setPixelSize(APixelHeight);
  font.setBold(ABold);
  return TZunFont{font, AColor};
}

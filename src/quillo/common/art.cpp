/*
 * Wraps one shared image cache, built on first use, for pictures read from the program folder. A
 * TArtPreload object preloads batches of names when it is built and finishes the preload when it
 * is destroyed. ArtImage and ArtPixmap read single images, while ArtFamily and SetArtPictures give
 * a button its four state pictures from one family name.
 */
#include "quillo/common/art.h"

#include "util/folder_utils.h"
#include "widgets/controls/custom_button.h"
#include "widgets/skin/art_cache.h"

namespace {

TArtCache& Art() {
  // A function-local static is built on the first call and shared by every later call.
  static TArtCache cache;
  return cache;
}

}  // namespace

TArtPreload::TArtPreload(const QList<QStringList>& ABatches) {
  const QString folder = ProgramFolder();
  for (const QStringList& names : ABatches) Art().Preload(folder, names);
}

TArtPreload::~TArtPreload() { Art().FinishPreload(); }

QImage ArtImage(const QString& AName) { return Art().Image(ProgramFolder(), AName); }

QPixmap ArtPixmap(const QString& AName) { return QPixmap::fromImage(ArtImage(AName)); }

QStringList ArtFamily(const QString& AFamily) {
  // The order is normal, hover, pressed, disabled, and SetArtPictures relies on it by index.
  return {AFamily + QStringLiteral("_normal"), AFamily + QStringLiteral("_hover"), AFamily + QStringLiteral("_pressed"),
          AFamily + QStringLiteral("_disabled")};
}

void SetArtPictures(TZunCustomButton* AButton, const QString& AFamily) {
  const QStringList names = ArtFamily(AFamily);
  AButton->SetPictureNormal(ArtImage(names[0]));
  AButton->SetPictureMouseHover(ArtImage(names[1]));
  AButton->SetPictureMouseDown(ArtImage(names[2]));
  AButton->SetPictureDisabled(ArtImage(names[3]));
}

#include "quillo/common/art.h"

#include "util/folder_utils.h"
#include "widgets/controls/custom_button.h"
#include "widgets/skin/skin_art.h"

QImage ArtImage(const QString& AName) { return ArtImage(ProgramFolder(), AName); }

QPixmap ArtPixmap(const QString& AName) { return QPixmap::fromImage(ArtImage(AName)); }

void SetArtPictures(TZunCustomButton* AButton, const QString& AFamily) {
  AButton->SetPictureNormal(ArtImage(AFamily + "_normal"));
  AButton->SetPictureMouseHover(ArtImage(AFamily + "_hover"));
  AButton->SetPictureMouseDown(ArtImage(AFamily + "_pressed"));
  AButton->SetPictureDisabled(ArtImage(AFamily + "_disabled"));
}

#include "ui/art.h"

#include "util/folder_utils.h"
#include "widgets/custom_button.h"

QImage ArtImage(const QString& AName) { return QImage(ProgramFolder() + "art/" + AName + ".png"); }

QPixmap ArtPixmap(const QString& AName) { return QPixmap::fromImage(ArtImage(AName)); }

void SetArtPictures(TZunCustomButton* AButton, const QString& AFamily) {
  AButton->SetPictureNormal(ArtImage(AFamily + "_normal"));
  AButton->SetPictureMouseHover(ArtImage(AFamily + "_hover"));
  AButton->SetPictureMouseDown(ArtImage(AFamily + "_pressed"));
  AButton->SetPictureDisabled(ArtImage(AFamily + "_disabled"));
}

#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>

class TZunCustomButton;

// The program's pictures, copied next to it as art/NAME.png.
QImage ArtImage(const QString& AName);
QPixmap ArtPixmap(const QString& AName);
// The four state pictures of a family (NAME_normal, _hover, _pressed,
// _disabled) on a button.
void SetArtPictures(TZunCustomButton* AButton, const QString& AFamily);

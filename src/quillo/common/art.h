#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>
#include <QStringList>

class TZunCustomButton;

// The program's pictures, copied next to it as art/NAME.png. Each is decoded
// once per run and kept.
QImage ArtImage(const QString& AName);
QPixmap ArtPixmap(const QString& AName);
// Decodes pictures from its creation, one worker thread per batch, so that
// a window built later finds them ready; its end waits for the workers. May
// begin before the application object exists.
class TArtPreload {
 public:
  explicit TArtPreload(const QList<QStringList>& ABatches);
  ~TArtPreload();
  TArtPreload(const TArtPreload&) = delete;
  TArtPreload& operator=(const TArtPreload&) = delete;
};
// The four state pictures of a family: NAME_normal, _hover, _pressed,
// _disabled.
QStringList ArtFamily(const QString& AFamily);
// Those four pictures on a button.
void SetArtPictures(TZunCustomButton* AButton, const QString& AFamily);

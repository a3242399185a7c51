#pragma once

#include <QPixmap>

// The four state pictures of a skin button. Setting one only stores it: it
// reaches the button at the skin's next build.
class TSMPictures {
 public:
  const QPixmap& PicNormal() const { return FNormal; }
  void SetPicNormal(const QPixmap& AValue) { FNormal = AValue; }
  const QPixmap& PicDisabled() const { return FDisabled; }
  void SetPicDisabled(const QPixmap& AValue) { FDisabled = AValue; }
  const QPixmap& PicMouseHover() const { return FHover; }
  void SetPicMouseHover(const QPixmap& AValue) { FHover = AValue; }
  const QPixmap& PicMouseDown() const { return FDown; }
  void SetPicMouseDown(const QPixmap& AValue) { FDown = AValue; }

 private:
  QPixmap FNormal;
  QPixmap FDisabled;
  QPixmap FHover;
  QPixmap FDown;
};

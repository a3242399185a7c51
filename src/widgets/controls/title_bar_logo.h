#pragma once

#include <QPixmap>

class TZunTitleBar;

// The logo picture of a title bar, drawn unscaled at its position. With
// AutoSize its size follows the picture.
class TZunTitleBarLogo {
 public:
  explicit TZunTitleBarLogo(TZunTitleBar& AOwner) : FOwner(AOwner) {}
  TZunTitleBarLogo(const TZunTitleBarLogo&) = delete;
  TZunTitleBarLogo& operator=(const TZunTitleBarLogo&) = delete;

  void Assign(const TZunTitleBarLogo& ASource);

  int Left() const { return FLeft; }
  void SetLeft(int AValue);
  int Top() const { return FTop; }
  void SetTop(int AValue);
  int Width() const { return FWidth; }
  void SetWidth(int AValue);
  int Height() const { return FHeight; }
  void SetHeight(int AValue);
  bool AutoSize() const { return FAutoSize; }
  void SetAutoSize(bool AValue);
  const QPixmap& Logo() const { return FLogo; }
  void SetLogo(const QPixmap& AValue);

  void Loaded();

 private:
  TZunTitleBar& FOwner;
  int FLeft = 0;
  int FTop = 0;
  int FWidth = 48;
  int FHeight = 48;
  bool FAutoSize = true;
  QPixmap FLogo;
};

#pragma once

#include <QPixmap>

#include <array>

// The eight frame pieces, in the order the skin sends them behind the form's
// other controls.
enum class TSMFramePiece { TopLeft, TopRight, Top, BottomLeft, BottomRight, Bottom, Left, Right };
inline constexpr int kSMFramePieceCount = 8;

// The frame pictures. A picture loses its alpha channel on the way in (its
// colours stay): the frame is opaque and its outline is cut by colour key.
class TSMFrame {
 public:
  const QPixmap& Picture(TSMFramePiece APiece) const { return FPictures[int(APiece)]; }
  void SetPicture(TSMFramePiece APiece, const QPixmap& APicture);

  const QPixmap& PicTopLeft() const { return Picture(TSMFramePiece::TopLeft); }
  void SetPicTopLeft(const QPixmap& AValue) { SetPicture(TSMFramePiece::TopLeft, AValue); }
  const QPixmap& PicTop() const { return Picture(TSMFramePiece::Top); }
  void SetPicTop(const QPixmap& AValue) { SetPicture(TSMFramePiece::Top, AValue); }
  const QPixmap& PicTopRight() const { return Picture(TSMFramePiece::TopRight); }
  void SetPicTopRight(const QPixmap& AValue) { SetPicture(TSMFramePiece::TopRight, AValue); }
  const QPixmap& PicLeft() const { return Picture(TSMFramePiece::Left); }
  void SetPicLeft(const QPixmap& AValue) { SetPicture(TSMFramePiece::Left, AValue); }
  const QPixmap& PicRight() const { return Picture(TSMFramePiece::Right); }
  void SetPicRight(const QPixmap& AValue) { SetPicture(TSMFramePiece::Right, AValue); }
  const QPixmap& PicBottomLeft() const { return Picture(TSMFramePiece::BottomLeft); }
  void SetPicBottomLeft(const QPixmap& AValue) { SetPicture(TSMFramePiece::BottomLeft, AValue); }
  const QPixmap& PicBottom() const { return Picture(TSMFramePiece::Bottom); }
  void SetPicBottom(const QPixmap& AValue) { SetPicture(TSMFramePiece::Bottom, AValue); }
  const QPixmap& PicBottomRight() const { return Picture(TSMFramePiece::BottomRight); }
  void SetPicBottomRight(const QPixmap& AValue) { SetPicture(TSMFramePiece::BottomRight, AValue); }

 private:
  std::array<QPixmap, kSMFramePieceCount> FPictures;
};

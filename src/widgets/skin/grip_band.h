#pragma once

#include <QRect>
#include <QWidget>

// The outline that shows the new size while the skin's grip is dragged: a
// band of kWidth pixels along the inside of a rectangle on the screen, drawn
// in a halftone pattern. Only the band is part of the window (its outline is
// cut to it), so the window under it stays visible without a compositor.
class TGripBand : public QWidget {
 public:
  static constexpr int kWidth = 4;

  TGripBand();
  // Shows the band along the inside of ARect (screen coordinates).
  void ShowAt(const QRect& ARect);

 protected:
  void paintEvent(QPaintEvent* AEvent) override;
};

#pragma once

#include <QScrollArea>

// A scroll box that scrolls by mouse wheel while the pointer is over it,
// when EnableMouseWheel is set: one increment per wheel notch, the vertical
// bar when it shows, else the horizontal one. Without it the wheel passes on
// to the box's owner.
class TZunScrollBox : public QScrollArea {
  Q_OBJECT
 public:
  explicit TZunScrollBox(QWidget* AParent = nullptr);

  bool EnableMouseWheel() const { return FEnableMouseWheel; }
  void SetEnableMouseWheel(bool AValue) { FEnableMouseWheel = AValue; }

 protected:
  void wheelEvent(QWheelEvent* AEvent) override;

 private:
  bool FEnableMouseWheel = false;
  int FPendingDelta = 0;  // a smooth wheel's eighths of a degree short of a notch
};

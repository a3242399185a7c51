#pragma once

#include <QString>

class QEvent;
class QWidget;

// The "&" letter of a caption as a shortcut of the control's window: Alt
// with the letter (or the letter alone where the toolkit allows it) reaches
// the control as a shortcut event.
class TAccelerator {
 public:
  // Takes the accelerator of ACaption for AControl, dropping the one it held;
  // AActive false (e.g. prefix processing off) only drops it.
  void Grab(QWidget* AControl, const QString& ACaption, bool AActive = true);
  // Whether AEvent is the shortcut event of this accelerator.
  bool Matches(const QEvent* AEvent) const;

 private:
  int FId = 0;
};

#pragma once

#include "widgets/controls/custom_button.h"

// Quillo's image button: the custom button with a border style, a focus
// frame and its events published.
class TZunImageButton : public TZunCustomButton {
  Q_OBJECT

 public:
  explicit TZunImageButton(QWidget* AParent = nullptr);

  // Changing the style also sets both margins: 4 with border and focus frame,
  // 2 with one of them, else 0.
  TZunImageButtonStyle Style() const { return FStyle; }
  void SetStyle(TZunImageButtonStyle AStyle);

  using TZunPushControl::OnClick;
  using TZunPushControl::OnKeyDown;
  using TZunPushControl::OnKeyPress;
  using TZunPushControl::OnKeyUp;
  using TZunPushControl::OnMouseDown;
  using TZunPushControl::OnMouseMove;
  using TZunPushControl::OnMouseUp;

 protected:
  void PaintBorder(QPainter& APainter) override;
  void PaintFocus(QPainter& APainter) override;

 private:
  TZunImageButtonStyle FStyle = ZunImageButtonStyle_WinFlat;
};

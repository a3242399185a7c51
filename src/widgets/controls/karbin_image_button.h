#pragma once

#include "widgets/controls/karbin_custom_button.h"

namespace karbin {

// The installer's image button: the custom button with its events published.
class TZunImageButton : public TZunCustomButton {
  Q_OBJECT

 public:
  explicit TZunImageButton(QWidget* AParent = nullptr);

  using TZunPushControl::OnClick;
  using TZunPushControl::OnKeyDown;
  using TZunPushControl::OnKeyPress;
  using TZunPushControl::OnKeyUp;
  using TZunPushControl::OnMouseDown;
  using TZunPushControl::OnMouseMove;
  using TZunPushControl::OnMouseUp;
};

}  // namespace karbin

#pragma once

#include "widgets/access/access_control.h"

class TZunPushControl;

// A picture button: a push button (or a page tab, when its window says so)
// named by its caption, or by its tooltip when it shows only a picture.
// A page tab's button is disabled while its page shows: that tab is the
// selected one.
class TAccessPushControl : public TAccessControl {
 public:
  explicit TAccessPushControl(TZunPushControl* AControl);

  QString Name() const override;
  QAccessible::State state() const override;

 protected:
  QString Shortcut() const override;
  bool HasPress() const override { return true; }
  void Press() override;

 private:
  TZunPushControl* Control() const;
};

#pragma once

#include "widgets/access/access_control.h"

class TZunCustomLabel;

// A drawn label: static text (or the status bar, when its window says so)
// named by its caption; a link label is a link that can be pressed.
class TAccessLabel : public TAccessControl {
 public:
  explicit TAccessLabel(TZunCustomLabel* ALabel);

  QString Name() const override;
  QAccessible::State state() const override;
  // A link's "&" letter; a plain label's letter only moves the focus.
  QString Shortcut() const override;

 protected:
  bool HasPress() const override;
  // The same press and release a pointer gives, so the link runs exactly
  // what a click runs.
  void Press() override;

 private:
  TZunCustomLabel* Label() const;
};

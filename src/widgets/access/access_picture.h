#pragma once

#include "widgets/access/access_control.h"

class TZunImage;
class TZunTitleBar;

// A window's drawn title area, named by its title line.
class TAccessTitleBar : public TAccessControl {
 public:
  explicit TAccessTitleBar(TZunTitleBar* ABar);
  QString Name() const override;
};

// A picture: named by its tooltip; a picture that answers a click is a
// link. A picture without a tooltip is decoration (a background, a frame
// piece) and stays out of the reader's way.
class TAccessImage : public TAccessControl {
 public:
  explicit TAccessImage(TZunImage* AImage);
  QString Name() const override;
  QAccessible::Role role() const override;
  QAccessible::State state() const override;

 protected:
  bool HasPress() const override;
  void Press() override;

 private:
  TZunImage* Image() const;
};

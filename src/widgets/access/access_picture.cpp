#include "widgets/access/access_picture.h"

#include "widgets/access/access_text.h"
#include "widgets/controls/title_bar.h"
#include "widgets/controls/zun_image.h"

TAccessTitleBar::TAccessTitleBar(TZunTitleBar* ABar) : TAccessControl(ABar, QAccessible::TitleBar) {}

QString TAccessTitleBar::Name() const {
  auto* bar = static_cast<TZunTitleBar*>(widget());
  const QString title = SpokenCaption(bar->TitleBar().Caption());
  return title.isEmpty() ? bar->window()->windowTitle() : title;
}

TAccessImage::TAccessImage(TZunImage* AImage) : TAccessControl(AImage, QAccessible::Graphic) {}

TZunImage* TAccessImage::Image() const { return static_cast<TZunImage*>(widget()); }

QString TAccessImage::Name() const { return Image()->toolTip().simplified(); }

QAccessible::Role TAccessImage::role() const {
  return HasPress() ? QAccessible::Link : TAccessControl::role();
}

QAccessible::State TAccessImage::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  if (Name().isEmpty() && !HasPress()) state.invisible = true;
  return state;
}

bool TAccessImage::HasPress() const { return bool(Image()->OnClick); }

void TAccessImage::Press() { Image()->OnClick(Image()); }

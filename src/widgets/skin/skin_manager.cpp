/*
 * Makes a form border-less and skins it. Apply creates the frame pieces, size grip, icon, caption
 * buttons and title label as children of the form, fills them from the settings objects and
 * installs one event filter on the form. After that, the settings objects call the *Changed
 * methods, which refresh only the controls they affect. Form resizes shift the caption buttons,
 * re-lay the frame and recompute the colour-key mask, and state changes fire the notify events.
 * Presses on the title band drag the window, a double click toggles maximise, and the grip shows
 * an outline band and resizes on release.
 */
#include "widgets/skin/skin_manager.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QWindow>
#include <QWidget>

#include <algorithm>

#include "widgets/skin/color_key_region.h"
#include "widgets/text/word_ellipsis.h"
#include "widgets/controls/zun_image.h"

namespace {

// kGripSize is the side in pixels of the square resize grip in the bottom-right corner; kMargin is
// the gap between the form's edge and the icon, the buttons and the title.
constexpr int kGripSize = 7;
constexpr int kMargin = 5;
// This is only the build order; PlaceCmdButtons lines the buttons up right to left in its own
// order.
constexpr TSMButtonKind kCmdButtonKinds[] = {TSMButtonKind::Minimize, TSMButtonKind::Maximize,
                                             TSMButtonKind::Close};

// The window area a maximised form fills: the work area of its screen, so
// that task bars and panels stay visible.
QRect WorkArea(const QWidget* AForm) {
  // Falls back to the primary screen when the form has no screen yet. With no screen at all it
  // returns an empty rectangle, which FillWorkArea treats as invalid and skips.
  const QScreen* screen = AForm->screen() ? AForm->screen() : QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect();
}

// Copies the four state pictures of a settings object onto a built button, converting each picture
// to an image.
void SetSkinPictures(karbin::TZunImageButton& AButton, const TSMPictures& APictures) {
  AButton.SetPicNormal(APictures.PicNormal().toImage());
  AButton.SetPicDisabled(APictures.PicDisabled().toImage());
  AButton.SetPicMouseHover(APictures.PicMouseHover().toImage());
  AButton.SetPicMouseDown(APictures.PicMouseDown().toImage());
}

}  // namespace

// The settings objects receive *this before the body runs; they only store the reference here and
// call back into the manager later from their setters.
TZunSkinManager::TZunSkinManager(QWidget* AForm)
    : QObject(AForm),
      FForm(AForm),
      FBounds(std::make_unique<TSMBounds>()),
      FIcon(std::make_unique<TSMIcon>(*this)),
      FTitle(std::make_unique<TSMTitle>(*this)),
      FFrame(std::make_unique<TSMFrame>()),
      FCmdButtons(std::make_unique<TSMCmdButtons>(*this)) {
  // With a null form there is nothing to skin, and Apply and UpdateRegion return at once.
  if (FForm) FForm->setWindowFlag(Qt::FramelessWindowHint, true);
}

TZunSkinManager::~TZunSkinManager() {
  // FForm is a QPointer, so this is skipped when the form has already been destroyed.
  if (FForm) FForm->removeEventFilter(this);
}

// Apply may be called again: controls made by an earlier call are reused, and their pictures,
// sizes and places are read again from the settings.
void TZunSkinManager::Apply() {
  if (!FForm) return;
  ApplyWindowStyle();
  BuildFrame();
  BuildIcon();
  BuildCmdButtons();
  BuildTitle();
  // The handles' mouse events arrive through eventFilter (HandleDragEvent,
  // HandleGripEvent); the form's own events through SkinWndProc, from the
  // first Apply on.
  if (!FApplied) {
    FForm->installEventFilter(this);
    // Seeds the previous state so that the first state change is compared with the state at Apply
    // time.
    FLastState = FForm->windowState();
  }
  FApplied = true;
  // UpdateRegion does nothing until FApplied is set, so it has to come last.
  UpdateRegion();
}

void TZunSkinManager::ApplyWindowStyle() {
  const bool wasVisible = FForm->isVisible();
  Qt::WindowFlags flags = FForm->windowFlags() | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint;
  // A minimise or maximise hint is offered only for a button that is both visible and enabled.
  auto offers = [this](TSMButtonKind AKind) {
    TSMButton& button = FCmdButtons->Button(AKind);
    return button.Visible() && button.Enabled();
  };
  flags.setFlag(Qt::WindowMinimizeButtonHint, offers(TSMButtonKind::Minimize));
  flags.setFlag(Qt::WindowMaximizeButtonHint, offers(TSMButtonKind::Maximize));
  // Flags are written only when they differ, so a repeated Apply on a shown form does not hide and
  // re-show it.
  if (flags != FForm->windowFlags()) {
    FForm->setWindowFlags(flags);
    // Changing the flags of a shown window hides it.
    if (wasVisible) FForm->show();
  }
  // Keeps the form's window title equal to the skin's title text.
  FForm->setWindowTitle(FTitle->Text());
}

void TZunSkinManager::BuildFrame() {
  // Pieces are made once; each one gets the filter so that the top pieces can act as drag handles.
  for (int i = 0; i < kSMFramePieceCount; ++i) {
    if (!FPieces[i]) {
      FPieces[i] = new TZunImage(FForm);
      FPieces[i]->setObjectName(QStringLiteral("SkinFrame%1").arg(i));
      FPieces[i]->installEventFilter(this);
    }
    TZunImage* piece = FPieces[i];
    const auto kind = TSMFramePiece(i);
    piece->SetTransparent(true);
    piece->SetMoveHandler(false);
    // Only the four edge pieces stretch; the corners keep their picture size.
    piece->SetStretch(kind == TSMFramePiece::Top || kind == TSMFramePiece::Bottom || kind == TSMFramePiece::Left ||
                      kind == TSMFramePiece::Right);
    piece->SetPicture(FFrame->Picture(kind));
    piece->show();
    // Lowering in index order leaves each later piece beneath the earlier ones, and all of them
    // beneath the form's other controls.
    piece->lower();
  }
  // The grip gets no picture: it is a transparent hot spot over the corner.
  if (!FSizeGrip) {
    FSizeGrip = new TZunImage(FForm);
    FSizeGrip->setObjectName(QStringLiteral("SizeGrip"));
    FSizeGrip->SetTransparent(true);
    FSizeGrip->SetMoveHandler(false);
    FSizeGrip->installEventFilter(this);
  }
  FSizeGrip->show();
  UpdateGripCursor();
  LayoutFrame();
}

// Corners sit at their picture sizes and the edges fill the gaps. Example: a 400-wide form with a
// 20-wide top-left and a 30-wide top-right piece puts Top at x 20, 350 wide. A missing picture
// counts as size 0.
void TZunSkinManager::LayoutFrame() {
  const int w = FForm->width();
  const int h = FForm->height();
  auto size = [this](TSMFramePiece APiece) { return FFrame->Picture(APiece).size(); };
  auto place = [this](TSMFramePiece APiece, QRect ARect) {
    if (FPieces[int(APiece)]) FPieces[int(APiece)]->setGeometry(ARect);
  };
  const QSize tl = size(TSMFramePiece::TopLeft), tr = size(TSMFramePiece::TopRight), t = size(TSMFramePiece::Top);
  const QSize bl = size(TSMFramePiece::BottomLeft), br = size(TSMFramePiece::BottomRight),
              b = size(TSMFramePiece::Bottom);
  const QSize l = size(TSMFramePiece::Left), r = size(TSMFramePiece::Right);
  place(TSMFramePiece::TopLeft, QRect(QPoint(0, 0), tl));
  place(TSMFramePiece::TopRight, QRect(QPoint(w - tr.width(), 0), tr));
  place(TSMFramePiece::Top, QRect(tl.width(), 0, w - tl.width() - tr.width(), t.height()));
  place(TSMFramePiece::BottomLeft, QRect(QPoint(0, h - bl.height()), bl));
  place(TSMFramePiece::BottomRight, QRect(QPoint(w - br.width(), h - br.height()), br));
  place(TSMFramePiece::Bottom, QRect(bl.width(), h - b.height(), w - bl.width() - br.width(), b.height()));
  place(TSMFramePiece::Left, QRect(0, tl.height(), l.width(), h - tl.height() - bl.height()));
  place(TSMFramePiece::Right, QRect(w - r.width(), tr.height(), r.width(), h - tr.height() - br.height()));
  // On a 400×300 form the grip covers (393,293) to the corner.
  if (FSizeGrip) FSizeGrip->setGeometry(w - kGripSize, h - kGripSize, kGripSize, kGripSize);
}

// The icon and the caption buttons: see-through picture buttons that never
// take the focus from the form's own controls.
karbin::TZunImageButton* TZunSkinManager::NewSkinButton(const QString& AName) {
  // The form is the parent and owns the button; the manager keeps only QPointers.
  auto* button = new karbin::TZunImageButton(FForm);
  button->setObjectName(AName);
  button->SetTransparent(true);
  button->SetTabStop(false);
  return button;
}

void TZunSkinManager::BuildIcon() {
  if (!FIconButton) {
    // Made once; the filter lets the icon act as a drag handle.
    FIconButton = NewSkinButton(QStringLiteral("SkinIcon"));
    FIconButton->installEventFilter(this);
  }
  SetSkinPictures(*FIconButton, *FIcon);
  // Sized from the normal picture; a null picture leaves it 0×0.
  FIconButton->resize(FIcon->PicNormal().size());
  PlaceIcon();
}

void TZunSkinManager::PlaceIcon() {
  if (!FIconButton) return;
  // Automatic placement puts the icon at (5,5).
  FIconButton->move(FIcon->AutoPosition() ? QPoint(kMargin, kMargin) : QPoint(FIcon->PosX(), FIcon->PosY()));
  FIconButton->setVisible(FIcon->Visible());
}

void TZunSkinManager::BuildCmdButtons() {
  for (TSMButtonKind kind : kCmdButtonKinds) {
    QPointer<karbin::TZunImageButton>& button = FButtons[int(kind)];
    if (!button) {
      button = NewSkinButton(kind == TSMButtonKind::Minimize   ? QStringLiteral("SkinBtnMin")
                             : kind == TSMButtonKind::Maximize ? QStringLiteral("SkinBtnMax")
                                                               : QStringLiteral("SkinBtnClose"));
      // The handler is attached only when the button is created, so repeated Apply calls never
      // stack handlers.
      button->OnClick = [this, kind](QObject*) {
        if (kind == TSMButtonKind::Minimize) FForm->showMinimized();
        if (kind == TSMButtonKind::Maximize) ToggleMaximize();
        if (kind == TSMButtonKind::Close) FForm->close();
      };
    }
    const TSMButton& settings = FCmdButtons->Button(kind);
    SetSkinPictures(*button, settings);
    button->SetCaption(settings.Caption());
    button->setEnabled(settings.Enabled());
    // Sized from the normal picture; PlaceCmdButtons packs the buttons by these widths.
    button->resize(settings.PicNormal().size());
  }
  PlaceCmdButtons();
}

void TZunSkinManager::PlaceCmdButtons() {
  for (TSMButtonKind kind : kCmdButtonKinds)
    if (FButtons[int(kind)]) FButtons[int(kind)]->setVisible(FCmdButtons->Button(kind).Visible());
  // Records the width the buttons were placed for; SkinWndProc shifts them by the difference on
  // later resizes.
  FLayoutWidth = FForm->width();
  if (!FCmdButtons->AutoPosition()) {
    for (TSMButtonKind kind : kCmdButtonKinds) {
      const TSMButton& settings = FCmdButtons->Button(kind);
      if (FButtons[int(kind)]) FButtons[int(kind)]->move(settings.PosX(), settings.PosY());
    }
    return;
  }
  // From the right edge leftwards: close, maximise, minimise, each visible
  // one pushing the ones left of it.
  int right = FLayoutWidth;
  // Example: width 400, close and maximise 20 wide, minimise hidden: close goes to x 375, maximise
  // to 350. The hidden minimise is still moved to the next slot, but it does not push anything.
  for (TSMButtonKind kind : {TSMButtonKind::Close, TSMButtonKind::Maximize, TSMButtonKind::Minimize}) {
    karbin::TZunImageButton* button = FButtons[int(kind)];
    if (!button) continue;
    button->move(right - button->width() - kMargin, kMargin);
    if (FCmdButtons->Button(kind).Visible()) right -= button->width() + kMargin;
  }
}

void TZunSkinManager::BuildTitle() {
  if (!FTitleLabel) {
    FTitleLabel = new QLabel(FForm);
    FTitleLabel->setObjectName(QStringLiteral("SkinTitle"));
    FTitleLabel->setAutoFillBackground(false);
    FTitleLabel->setTextFormat(Qt::PlainText);
    FTitleLabel->installEventFilter(this);
  }
  QLabel* label = FTitleLabel;
  // Font and colour are read again on every call, so title setting changes show up here.
  label->setFont(FTitle->Font());
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, FTitle->Color());
  label->setPalette(palette);
  const QFontMetrics metrics(FTitle->Font());
  const int height = metrics.height();
  QPoint pos(FTitle->PosX(), FTitle->PosY());
  // Auto: to the right of a visible icon and vertically centred on it, but never above its top. An
  // icon at (5,5) of 32×32 with a 16-high text gives (42,13); with a 20-high text on a 16-high
  // icon, y stays 5.
  if (FTitle->AutoPosition()) {
    pos = QPoint(kMargin, kMargin);
    if (FIconButton && FIcon->Visible()) {
      const QRect icon = FIconButton->geometry();
      pos = QPoint(icon.x() + icon.width() + kMargin, std::max(icon.y(), icon.y() + (icon.height() - height) / 2));
    }
  }
  // The title ends before the leftmost caption button that is visible; isVisibleTo also works
  // while the form itself is not shown yet.
  int limit = FForm->width();
  for (const auto& button : FButtons)
    if (button && button->isVisibleTo(FForm)) limit = std::min(limit, button->x());
  // Example: a button at x 350 and the title at x 42 give a width of 303; the width never drops
  // below 0.
  const int width = std::max(0, limit - pos.x() - kMargin);
  label->setGeometry(pos.x(), pos.y(), width, height);
  label->setText(ElideAtWordEnd(FTitle->Text(), metrics, width));
  label->setVisible(FTitle->Visible());
}

// The pictures (and the sizes that follow them) stay as the last Apply set
// them.
void TZunSkinManager::RebuildPlacement() {
  // The title goes last because its place depends on the icon and the buttons.
  PlaceIcon();
  PlaceCmdButtons();
  BuildTitle();
}

// The title label, the icon and the three top frame pieces move the window.
bool TZunSkinManager::IsDragHandle(QObject* AObject) const {
  return AObject == FTitleLabel || AObject == FIconButton ||
         AObject == FPieces[int(TSMFramePiece::TopLeft)] || AObject == FPieces[int(TSMFramePiece::Top)] ||
         AObject == FPieces[int(TSMFramePiece::TopRight)];
}

void TZunSkinManager::UpdateGripCursor() {
  // Only a sizable form shows the resize cursor, and HandleGripEvent resizes only that style.
  if (FSizeGrip) FSizeGrip->setCursor(FStyle == TFormStyle::fsSizable ? Qt::SizeFDiagCursor : Qt::ArrowCursor);
}

void TZunSkinManager::StartDrag(QPointF AGlobalPos) {
  // A maximised form is not dragged.
  if (!FForm || FForm->isMaximized()) return;
  FDrag.Begin(FForm, AGlobalPos);
}

void TZunSkinManager::ToggleMaximize() {
  // fsSizable and fsMaximizable forms can toggle; fsFixed ones cannot.
  if (!FForm || FStyle == TFormStyle::fsFixed) return;
  if (FForm->isMaximized()) {
    FForm->showNormal();
  } else {
    // Saved before maximising so that FitToState can put the form back.
    FNormalGeometry = FForm->geometry();
    FForm->showMaximized();
  }
}

void TZunSkinManager::UpdateRegion() {
  if (!FForm || !FApplied) return;
  if (!FTransparentColor) {
    FForm->clearMask();
    return;
  }
  QRegion region;
  for (int i = 0; i < kSMFramePieceCount; ++i) {
    const TZunImage* piece = FPieces[i];
    // Pieces with no picture or an empty size add nothing to the mask.
    if (!piece || piece->Picture().isNull() || piece->width() <= 0 || piece->height() <= 0) continue;
    // The picture is scaled to the piece's shown size, so a stretched edge is keyed on the pixels
    // it actually displays.
    const QImage image = piece->Picture().toImage().scaled(piece->size());
    region += ColorKeyRegion(image, FTransparentColorValue.rgb(), piece->pos());
  }
  auto geometry = [this](TSMFramePiece APiece) { return FPieces[int(APiece)]->geometry(); };
  using P = TSMFramePiece;
  // QRect::right() and bottom() are inclusive, hence the +1. Example: left pieces 10 wide at x 0
  // and right pieces at x 390 give an inner area from x 10 to 389.
  const int left = std::min({geometry(P::TopLeft).right(), geometry(P::Left).right(), geometry(P::BottomLeft).right()}) + 1;
  const int right = std::max({geometry(P::TopRight).left(), geometry(P::Right).left(), geometry(P::BottomRight).left()});
  const int top = std::min({geometry(P::TopLeft).bottom(), geometry(P::Top).bottom(), geometry(P::TopRight).bottom()}) + 1;
  const int bottom = std::max({geometry(P::BottomLeft).top(), geometry(P::Bottom).top(), geometry(P::BottomRight).top()});
  // The inner area is added whole, so only the frame is cut by the colour key.
  if (right > left && bottom > top) region += QRect(left, top, right - left, bottom - top);
  FForm->setMask(region);
  FForm->update();
}

void TZunSkinManager::SetStyle(TFormStyle AValue) {
  // Only the grip cursor follows the style here; window flags are set again only by Apply.
  FStyle = AValue;
  UpdateGripCursor();
}

void TZunSkinManager::SetTransparentColor(bool AValue) {
  // Before Apply this only stores the value; UpdateRegion returns early.
  FTransparentColor = AValue;
  UpdateRegion();
}

void TZunSkinManager::SetTransparentColorValue(const QColor& AValue) {
  FTransparentColorValue = AValue;
  UpdateRegion();
}

void TZunSkinManager::TitleChanged() {
  // The label is rebuilt only once Apply has made it.
  if (FForm) FForm->setWindowTitle(FTitle->Text());
  if (FTitleLabel) BuildTitle();
}

void TZunSkinManager::IconVisibleChanged() {
  // Before Apply there is no button; the settings value is picked up by BuildIcon.
  if (!FIconButton) return;
  FIconButton->setVisible(FIcon->Visible());
  BuildTitle();
}

// Only the enabled state and caption are refreshed; pictures wait for the next Apply.
void TZunSkinManager::CmdButtonChanged(TSMButtonKind AKind) {
  karbin::TZunImageButton* button = FButtons[int(AKind)];
  if (!button) return;
  const TSMButton& settings = FCmdButtons->Button(AKind);
  button->setEnabled(settings.Enabled());
  button->SetCaption(settings.Caption());
}

void TZunSkinManager::CmdButtonPlacementChanged(TSMButtonKind AKind) {
  // Before Apply the button does not exist, so there is nothing to place.
  if (FButtons[int(AKind)]) RebuildPlacement();
}

void TZunSkinManager::CmdButtonsAutoPositionChanged() {
  // Before Apply there is nothing on the form to place yet.
  if (FApplied) RebuildPlacement();
}

bool TZunSkinManager::eventFilter(QObject* AWatched, QEvent* AEvent) {
  // The form's events go to SkinWndProc, which decides whether they are consumed.
  if (AWatched == FForm) return SkinWndProc(AEvent);
  // Only mouse input matters on the handles; other events also come while
  // a handle is being destroyed, when it is no longer of its own type.
  switch (AEvent->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
      break;
    default:
      return false;
  }
  if (AWatched == FSizeGrip) return HandleGripEvent(AEvent);
  if (IsDragHandle(AWatched)) return HandleDragEvent(static_cast<QWidget*>(AWatched), AEvent);
  return false;
}

bool TZunSkinManager::SkinWndProc(QEvent* AEvent) {
  switch (AEvent->type()) {
    case QEvent::Resize: {
      // A maximised form is kept on the work area at every resize, even before Apply.
      if (FForm->isMaximized()) FillWorkArea();
      if (!FApplied) return false;
      // Example: buttons placed at width 400 and a new width of 450 move every built button 50
      // pixels right, manually placed ones too.
      const int dx = FForm->width() - FLayoutWidth;
      FLayoutWidth = FForm->width();
      // Caption buttons keep their distance to the right edge.
      for (const auto& button : FButtons)
        if (button) button->move(button->x() + dx, button->y());
      LayoutFrame();
      UpdateRegion();
      return false;
    }
    case QEvent::WindowTitleChange:
      // Keeps the skin title in step when the form's title is set directly.
      FTitle->SetText(FForm->windowTitle());
      return false;
    case QEvent::WindowStateChange:
      StateChanged();
      return false;
    default:
      return false;
  }
}

void TZunSkinManager::StateChanged() {
  const Qt::WindowStates state = FForm->windowState();
  const Qt::WindowStates was = FLastState;
  FLastState = state;
  // The grip is disabled while the form is maximised.
  if (FSizeGrip) FSizeGrip->setEnabled(!(state & Qt::WindowMaximized));
  FitToState(state, was);
  // At most one event fires per change, checked in the order minimised, maximised, restored; going
  // straight from maximised to minimised fires only OnMinimized.
  if ((state & Qt::WindowMinimized) && !(was & Qt::WindowMinimized)) {
    if (OnMinimized) OnMinimized(this);
  } else if ((state & Qt::WindowMaximized) && !(was & Qt::WindowMaximized)) {
    if (OnMaximized) OnMaximized(this);
  } else if (!(state & (Qt::WindowMinimized | Qt::WindowMaximized)) && (was & (Qt::WindowMinimized | Qt::WindowMaximized))) {
    if (OnRestored) OnRestored(this);
  }
}

// Moves a maximised form over the work area. Through its window: a widget's
// own geometry change would end the maximised state.
void TZunSkinManager::FillWorkArea() {
  const QRect area = WorkArea(FForm);
  // Nothing to do with no screen, or when the form already covers the area.
  if (!area.isValid() || FForm->geometry() == area) return;
  if (QWindow* window = FForm->windowHandle())
    window->setGeometry(area);
  else
    FForm->setGeometry(area);
}

// Without a window manager nobody resizes a window for its state; the form
// then fills the work area, and gets its old place back, by itself.
void TZunSkinManager::FitToState(Qt::WindowStates AState, Qt::WindowStates AWas) {
  // The old place comes back only if the form still exactly covers the work area, so a window
  // manager that has already restored it is left alone.
  const QRect area = WorkArea(FForm);
  if (AState & Qt::WindowMaximized) {
    FillWorkArea();
  } else if (!(AState & (Qt::WindowMaximized | Qt::WindowMinimized)) && (AWas & Qt::WindowMaximized) &&
             FNormalGeometry.isValid() && FForm->geometry() == area) {
    FForm->setGeometry(FNormalGeometry);
  }
}

bool TZunSkinManager::HandleDragEvent(QWidget* AHandle, QEvent* AEvent) {
  switch (AEvent->type()) {
    case QEvent::MouseButtonPress: {
      auto* mouse = static_cast<QMouseEvent*>(AEvent);
      // With an icon-click handler, a press on the icon runs the handler instead of starting a
      // drag.
      if (AHandle == FIconButton && OnIconClick) {
        OnIconClick(this);
        return true;
      }
      StartDrag(mouse->globalPosition());
      return true;
    }
    case QEvent::MouseMove:
      // Moves and releases outside a drag are passed on to the handle.
      if (!FDrag.Active()) return false;
      FDrag.Follow(static_cast<QMouseEvent*>(AEvent)->globalPosition());
      return true;
    case QEvent::MouseButtonRelease:
      if (!FDrag.Active()) return false;
      FDrag.End();
      return true;
    case QEvent::MouseButtonDblClick:
      // A double click on the icon is passed on; on the rest of the title band it toggles
      // maximise.
      if (AHandle == FIconButton) return false;
      ToggleMaximize();
      return true;
    default:
      return false;
  }
}

// Clamps the pointer against the bounds measured from the form's top-left. Example: form at
// (100,100), MinWidth 200, pointer x 250: x becomes 300, a width of 200.
QPoint TZunSkinManager::LimitGripPoint(QPoint AGlobal) const {
  const QPoint origin = FForm->pos();
  int x = AGlobal.x();
  int y = AGlobal.y();
  if (FBounds->MinWidth() > 0) x = std::max(x, origin.x() + FBounds->MinWidth());
  if (FBounds->MaxWidth() > 0) x = std::min(x, origin.x() + FBounds->MaxWidth());
  if (FBounds->MinHeight() > 0) y = std::max(y, origin.y() + FBounds->MinHeight());
  if (FBounds->MaxHeight() > 0) y = std::min(y, origin.y() + FBounds->MaxHeight());
  return {x, y};
}

bool TZunSkinManager::HandleGripEvent(QEvent* AEvent) {
  const QEvent::Type type = AEvent->type();
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease) return false;
  auto* mouse = static_cast<QMouseEvent*>(AEvent);
  if (type == QEvent::MouseButtonPress) {
    // Presses on a form that is not sizable, or with another button, are consumed but start
    // nothing.
    if (FStyle != TFormStyle::fsSizable || mouse->button() != Qt::LeftButton) return true;
    FGripActive = true;
    // The band is made on the first grip press and reused afterwards.
    if (!FGripBand) FGripBand = std::make_unique<TGripBand>();
  }
  if (!FGripActive) return true;
  // The outline shows the new size while the button is held; the form takes
  // it on release.
  const QPoint corner = LimitGripPoint(mouse->globalPosition().toPoint());
  const QRect outline(FForm->pos(), QSize(corner.x() - FForm->x(), corner.y() - FForm->y()));
  if (type != QEvent::MouseButtonRelease) {
    FGripBand->ShowAt(outline);
    return true;
  }
  FGripActive = false;
  FGripBand->hide();
  // The size is at least 1×1, even when the pointer ends left of or above the form and no minimum
  // is set.
  FForm->resize(std::max(1, corner.x() - FForm->x()), std::max(1, corner.y() - FForm->y()));
  return true;
}

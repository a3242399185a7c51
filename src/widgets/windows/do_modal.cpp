#include "widgets/windows/do_modal.h"

#include <QCoreApplication>
#include <QDialog>
#include <QVariant>
#include <QWindow>

#include "widgets/windows/force_foreground.h"
#include "widgets/windows/modal_result.h"

namespace {

// The hosting mark lives on the parent itself, so it dies with the window.
constexpr char kHostingProperty[] = "zunHostingModalChild";

}  // namespace

TDoModal::TDoModal(QWidget* AChild, QWidget* AParent) : FParentForm(AParent), FChildForm(AChild) {}

TDoModal::~TDoModal() {
  if (FChildForm) FChildForm->removeEventFilter(this);
  ReleaseParentInput();
  UnregisterParent();
}

bool TDoModal::IsHostingParent(const QWidget* AParent) {
  return AParent && AParent->property(kHostingProperty).toBool();
}

int TDoModal::ShowModalChild(QWidget* AChild, QWidget* AParent, bool ACenter) {
  if (!AChild || !AParent || !AParent->isVisible() || AParent->isModal()) return 0;
  if (IsHostingParent(AParent)) return 0;
  TDoModal modal(AChild, AParent);
  return modal.Run(ACenter);
}

int TDoModal::Run(bool ACenter) {
  FChildForm->installEventFilter(this);
  FHasAttachParentProc = true;
  // The parent owns the child's window: it stays above the parent.
  FChildForm->winId();
  if (QWindow* child = FChildForm->windowHandle()) child->setTransientParent(FParentForm->windowHandle());
  if (ACenter) {
    const QRect parent = FParentForm->geometry();
    FChildForm->move(parent.x() + (parent.width() - FChildForm->width()) / 2,
                     parent.y() + (parent.height() - FChildForm->height()) / 2);
  }
  // The result starts over with every showing.
  SetWindowModalResult(FChildForm, 0);
  FChildForm->show();
  FChildForm->activateWindow();
  // Input to the parent is filtered out rather than the parent disabled.
  QCoreApplication::instance()->installEventFilter(this);
  FHoldsParentInput = true;
  RegisterParent();
  // Other windows keep painting and timers keep firing meanwhile. The loop
  // ends when the child hides or is destroyed, or the application quits.
  connect(FChildForm, &QObject::destroyed, &FLoop, &QEventLoop::quit);
  connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, &FLoop, &QEventLoop::quit);
  if (FChildForm && FChildForm->isVisible() && !QCoreApplication::closingDown()) FLoop.exec();
  ReleaseParentInput();
  return ModalResult();
}

int TDoModal::ModalResult() const {
  if (!FChildForm) return 0;
  if (const int result = WindowModalResult(FChildForm)) return result;
  // A dialog ended by done() without its buttons.
  const auto* dialog = qobject_cast<const QDialog*>(FChildForm.data());
  return dialog ? dialog->result() : 0;
}

bool TDoModal::IsParentInput(QObject* AReceiver, QEvent* AEvent) const {
  switch (AEvent->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::Enter:
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
    case QEvent::TouchBegin:
    case QEvent::TabletPress:
      break;
    default:
      return false;
  }
  const auto* widget = qobject_cast<const QWidget*>(AReceiver);
  return widget && FParentForm && widget->window() == FParentForm;
}

// Work may run inside the loop (a timer of the child starts it) and keep
// running after the child hid: the parent takes input again only when the
// display returns, so nothing reaches the parent under that work.
bool TDoModal::eventFilter(QObject* AWatched, QEvent* AEvent) {
  if (FHoldsParentInput && IsParentInput(AWatched, AEvent)) return true;
  if (FHoldsParentInput && AWatched == FParentForm && AEvent->type() == QEvent::Close) {
    // The window system's close of the parent (its frame, the task bar)
    // waits for the child like any other input.
    AEvent->ignore();
    if (FHasAttachParentProc) BringChildForward();
    return true;
  }
  if (FHasAttachParentProc && AWatched == FParentForm && AEvent->type() == QEvent::WindowActivate) {
    // The window system let the parent come forward: the child stays on top.
    BringChildForward();
    return false;
  }
  // Minimising the child hides it only spontaneously: it is still shown.
  if (AWatched == FChildForm && AEvent->type() == QEvent::Hide && !FChildForm->isVisible()) {
    // Give the parent the foreground before the window system picks the
    // next active window.
    GiveParentForeground();
    FLoop.quit();
  }
  return false;
}

void TDoModal::BringChildForward() {
  if (!FChildForm) return;
  if (FChildForm->isMinimized()) FChildForm->showNormal();
  FChildForm->raise();
  FChildForm->activateWindow();
}

void TDoModal::GiveParentForeground() {
  if (!FHasAttachParentProc) return;
  FHasAttachParentProc = false;
  if (FParentForm) ForceForegroundWindow(FParentForm);
}

void TDoModal::ReleaseParentInput() {
  GiveParentForeground();
  if (!FHoldsParentInput) return;
  FHoldsParentInput = false;
  QCoreApplication::instance()->removeEventFilter(this);
}

void TDoModal::RegisterParent() {
  if (FParentForm) FParentForm->setProperty(kHostingProperty, true);
}

void TDoModal::UnregisterParent() {
  if (FParentForm) FParentForm->setProperty(kHostingProperty, QVariant());
}

int ShowModalChild(QWidget* AChild, QWidget* AParent, bool ACenter) {
  return TDoModal::ShowModalChild(AChild, AParent, ACenter);
}

#pragma once

#include <QEventLoop>
#include <QObject>
#include <QPointer>
#include <QWidget>

// Shows a child window modally over its parent without the toolkit's modal
// loop: the parent refuses input (and a close) until the display returns,
// which is only after whatever runs inside it has returned. The moment the
// child hides, the parent is brought to the front, so the window system never
// activates some other window in between; while the child is shown,
// activating the parent brings the child forward (restored when minimised). A
// minimised child is still shown: minimising does not end the display. The
// parent is not disabled: its controls keep their look instead of greying out
// for as long as the child is up. One child per parent.
//
// The child's modal result is its window modal result (modal_result.h), or
// for a dialog ended by done() the dialog's result.
class TDoModal : public QObject {
  Q_OBJECT
 public:
  TDoModal(QWidget* AChild, QWidget* AParent);
  ~TDoModal() override;

  // Returns the child's modal result, or 0 without showing anything when the
  // child or parent is missing, the parent is hidden or itself modal, or the
  // parent already hosts a modal child.
  static int ShowModalChild(QWidget* AChild, QWidget* AParent, bool ACenter);

  // Whether AParent is showing a child through ShowModalChild.
  static bool IsHostingParent(const QWidget* AParent);

 protected:
  bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

 private:
  int Run(bool ACenter);
  bool IsParentInput(QObject* AReceiver, QEvent* AEvent) const;
  void BringChildForward();
  void GiveParentForeground();
  void ReleaseParentInput();
  void RegisterParent();
  void UnregisterParent();
  int ModalResult() const;

  QPointer<QWidget> FParentForm;
  QPointer<QWidget> FChildForm;
  // The child is shown: the parent's activation brings it forward.
  bool FHasAttachParentProc = false;
  // The parent refuses input: from the showing until the display returns.
  bool FHoldsParentInput = false;
  QEventLoop FLoop;
};

// The same as TDoModal::ShowModalChild.
int ShowModalChild(QWidget* AChild, QWidget* AParent, bool ACenter);

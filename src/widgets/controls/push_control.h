#pragma once

#include <QImage>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "widgets/controls/accelerator.h"
#include "widgets/controls/store_changed.h"
#include "widgets/controls/widget_events.h"
#include "widgets/text/zun_font.h"

class QAction;
class QKeyEvent;

// What every image button shares: the pointer and key handling of a push
// button, the dialog keys Enter and Escape, the "&" accelerator, focus, and
// the modal result a click leaves on the window.
//
// States: mouse over and pressed (never both set by the handlers), disabled
// from the widget. While the button is held, the pointer leaving keeps the
// pressed look; coming back shows the mouse-over look. A release inside the
// button after a press on it is a click.
class TZunPushControl : public QWidget {
  Q_OBJECT

 public:
  explicit TZunPushControl(QWidget* AParent = nullptr);

  QString Caption() const { return FCaption; }
  void SetCaption(const QString& ACaption);
  // The normal font and its colour (the widget's font and text colour).
  TZunFont Font() const;
  void SetFont(const TZunFont& AFont);
  QColor Color() const { return FColor; }
  void SetColor(const QColor& AColor);

  // Escape presses the button.
  bool Cancel() const { return FCancel; }
  void SetCancel(bool ACancel) { FCancel = ACancel; }
  // Enter presses the button while no other image button has the focus.
  bool Default() const { return FDefault; }
  void SetDefault(bool ADefault) { FDefault = ADefault; }
  // Copied to the window's modal result on every click, 0 included.
  int ModalResult() const { return FModalResult; }
  void SetModalResult(int AModalResult) { FModalResult = AModalResult; }
  // Tab reaches the button, and a press on it takes the focus (unless
  // FocusOnClick is off: then only Tab gives it the focus).
  bool TabStop() const { return FTabStop; }
  void SetTabStop(bool ATabStop);
  bool FocusOnClick() const { return FFocusOnClick; }
  void SetFocusOnClick(bool AValue) { FFocusOnClick = AValue; }

  // The action the button shows and runs: its text, enabled state,
  // visibility and tool tip follow the action; a click runs it unless
  // OnClick is assigned. The action is not owned.
  QAction* Action() const { return FAction; }
  void SetAction(QAction* AAction);

  bool IsMouseHover() const { return FIsMouseHover; }
  bool IsMouseDown() const { return FIsMouseDown; }
  // Whether Enter presses this button: it has the focus, or no image button
  // of its window has it and the button is Default.
  bool IsActive() const;

  // What a click does: look, modal result, then OnClick or the action.
  virtual void Click();

  // The look both picture buttons share.
  // Paint what lies beneath instead of filling with Color.
  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool AValue) { Assign(FTransparent, AValue); }
  // Stretch the state picture over the button.
  bool Stretch() const { return FStretch; }
  void SetStretch(bool AValue) { Assign(FStretch, AValue); }
  bool DrawBorder() const { return FDrawBorder; }
  void SetDrawBorder(bool AValue) { Assign(FDrawBorder, AValue); }
  bool DrawFocused() const { return FDrawFocused; }
  void SetDrawFocused(bool AValue) { Assign(FDrawFocused, AValue); }
  // Caption fonts of the states, used when the state fonts are switched on.
  TZunFont FontMouseHover() const { return FFontMouseHover; }
  void SetFontMouseHover(const TZunFont& AFont) { Replace(FFontMouseHover, AFont); }
  TZunFont FontMouseDown() const { return FFontMouseDown; }
  void SetFontMouseDown(const TZunFont& AFont) { Replace(FFontMouseDown, AFont); }
  TZunFont FontDisabled() const { return FFontDisabled; }
  void SetFontDisabled(const TZunFont& AFont) { Replace(FFontDisabled, AFont); }
  // Picture and caption positions for the custom alignments.
  int PictureX() const { return FPictureX; }
  void SetPictureX(int AValue) { Assign(FPictureX, AValue); }
  int PictureY() const { return FPictureY; }
  void SetPictureY(int AValue) { Assign(FPictureY, AValue); }
  int TextX() const { return FTextX; }
  void SetTextX(int AValue) { AssignText(FTextX, AValue); }
  int TextY() const { return FTextY; }
  void SetTextY(int AValue) { AssignText(FTextY, AValue); }

  TNotifyEvent OnMouseEnter;
  TNotifyEvent OnMouseExit;

 protected:
  TNotifyEvent OnClick;
  TMouseMoveEvent OnMouseMove;
  TMouseEvent OnMouseDown;
  TMouseEvent OnMouseUp;
  TKeyEvent OnKeyDown;
  TKeyEvent OnKeyUp;
  TKeyPressEvent OnKeyPress;

  enum class TLook { Normal, MouseHover, MouseDown, Disabled };
  const QImage& StatePicture(TLook ALook) const { return FPictures[int(ALook)]; }
  void SetStatePicture(TLook ALook, const QImage& APicture) { Replace(FPictures[int(ALook)], APicture); }
  // The picture of the current state; an empty one gives the normal picture.
  const QImage& CurrentStatePicture() const;
  bool UseStateFonts() const { return FUseStateFonts; }
  void SetUseStateFonts(bool AValue) { Assign(FUseStateFonts, AValue); }
  // The caption font of the current state.
  TZunFont CurrentFont() const;

  template <typename T>
  void Assign(T& AField, const T& AValue) {
    if (StoreChanged(AField, AValue)) update();
  }
  // A change that moves the caption.
  template <typename T>
  void AssignText(T& AField, const T& AValue) {
    if (!StoreChanged(AField, AValue)) return;
    update();
    TextChanged();
  }
  // Pictures and fonts are taken as given, changed or not.
  template <typename T>
  void Replace(T& AField, const T& AValue) {
    AField = AValue;
    update();
  }

  // Something the picture depends on changed.
  virtual void StateChanged() { update(); }
  // The caption, its font or its placement changed (after the repaint was
  // asked for).
  virtual void TextChanged() {}
  // Between the modal result and OnClick, for what a click opens.
  virtual void ClickAction() {}

  bool event(QEvent* AEvent) override;
  bool eventFilter(QObject* AWatched, QEvent* AEvent) override;
  void changeEvent(QEvent* AEvent) override;
  void enterEvent(QEnterEvent* AEvent) override;
  void leaveEvent(QEvent* AEvent) override;
  void mouseMoveEvent(QMouseEvent* AEvent) override;
  void mousePressEvent(QMouseEvent* AEvent) override;
  void mouseReleaseEvent(QMouseEvent* AEvent) override;
  void keyPressEvent(QKeyEvent* AEvent) override;
  void keyReleaseEvent(QKeyEvent* AEvent) override;
  void focusInEvent(QFocusEvent* AEvent) override;
  void focusOutEvent(QFocusEvent* AEvent) override;

 private:
  bool CanTakeFocus() const;
  // Enter or Escape as the window's dialog keys; true when consumed.
  bool HandleDialogKey(QKeyEvent* AEvent);
  void PointerEntered();
  void PointerLeft();
  void ReportExit();
  void WatchWindow();
  void FollowAction();

  QString FCaption;
  QColor FColor;
  bool FCancel = false;
  bool FDefault = false;
  int FModalResult = 0;
  bool FTabStop = false;
  bool FFocusOnClick = true;

  bool FIsMouseHover = false;
  bool FIsMouseDown = false;
  bool FPointerInside = false;   // where the pointer is, also while held
  bool FReportedInside = false;  // OnMouseEnter raised, OnMouseExit not yet
  bool FClickArmed = false;
  TAccelerator FAccelerator;
  bool FTransparent = false;
  bool FStretch = false;
  bool FDrawBorder = false;
  bool FDrawFocused = false;
  bool FUseStateFonts = false;
  TZunFont FFontMouseHover;
  TZunFont FFontMouseDown;
  TZunFont FFontDisabled;
  QImage FPictures[4];
  int FPictureX = 0;
  int FPictureY = 0;
  int FTextX = 0;
  int FTextY = 0;
  QPointer<QWidget> FWatchedWindow;
  QPointer<QAction> FAction;

};

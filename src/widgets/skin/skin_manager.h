#pragma once

#include <QColor>
#include <QLabel>
#include <QObject>
#include <QPointer>

#include <array>
#include <functional>
#include <memory>

#include "widgets/skin/grip_band.h"
#include "widgets/skin/skin_bounds.h"
#include "widgets/controls/karbin_image_button.h"
#include "widgets/skin/skin_cmd_buttons.h"
#include "widgets/skin/skin_frame.h"
#include "widgets/skin/skin_icon.h"
#include "widgets/skin/skin_title.h"
#include "widgets/windows/window_drag.h"
#include "widgets/controls/zun_image.h"

class TZunSkinManager;

using TSkinNotifyEvent = std::function<void(TZunSkinManager* Sender)>;

// Turns its form into a border-less window with a frame drawn from eight
// pictures, an icon, a title line and caption buttons. The title band (title
// line, top frame pieces, icon) moves the window; a grip in the bottom-right
// corner resizes a sizable one. The form's own events are watched by
// SkinWndProc, an event filter installed on the form by Apply.
class TZunSkinManager : public QObject {
  Q_OBJECT
 public:
  enum class TFormStyle { fsFixed, fsSizable, fsMaximizable };

  // The form owns the manager. Makes the form border-less at once.
  explicit TZunSkinManager(QWidget* AForm);
  ~TZunSkinManager() override;

  // Builds frame, grip, icon, caption buttons and title on the form.
  void Apply();
  bool Applied() const { return FApplied; }

  TFormStyle Style() const { return FStyle; }
  void SetStyle(TFormStyle AValue);
  TSMBounds& Bounds() { return *FBounds; }
  TSMIcon& Icon() { return *FIcon; }
  TSMTitle& Title() { return *FTitle; }
  TSMFrame& Frame() { return *FFrame; }
  TSMCmdButtons& CmdButtons() { return *FCmdButtons; }
  bool TransparentColor() const { return FTransparentColor; }
  void SetTransparentColor(bool AValue);
  QColor TransparentColorValue() const { return FTransparentColorValue; }
  void SetTransparentColorValue(const QColor& AValue);

  TSkinNotifyEvent OnIconClick;
  TSkinNotifyEvent OnMinimized;
  TSkinNotifyEvent OnMaximized;
  TSkinNotifyEvent OnRestored;

  // Moves the form with the pointer from a press at AGlobalPos; a maximised
  // form stays put.
  void StartDrag(QPointF AGlobalPos);
  // Maximises or restores the form; nothing for a fixed style.
  void ToggleMaximize();
  // Cuts the form's outline by the colour key (or restores the full outline
  // when the key is off).
  void UpdateRegion();

  QWidget* Form() const { return FForm; }
  // The controls built on the form (null before Apply).
  TZunImage* FramePiece(TSMFramePiece APiece) const { return FPieces[int(APiece)]; }
  TZunImage* SizeGrip() const { return FSizeGrip; }
  karbin::TZunImageButton* IconButton() const { return FIconButton; }
  karbin::TZunImageButton* CmdButton(TSMButtonKind AKind) const { return FButtons[int(AKind)]; }
  QLabel* TitleLabel() const { return FTitleLabel; }

  // Called by the settings objects when one of their values changes.
  void TitleChanged();
  void IconVisibleChanged();
  void CmdButtonChanged(TSMButtonKind AKind);
  void CmdButtonPlacementChanged(TSMButtonKind AKind);
  void CmdButtonsAutoPositionChanged();

 protected:
  // The form's events: maximised size, title changes, state changes.
  virtual bool SkinWndProc(QEvent* AEvent);
  bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

 private:
  void ApplyWindowStyle();
  void BuildFrame();
  void LayoutFrame();
  karbin::TZunImageButton* NewSkinButton(const QString& AName);
  // Build hands the settings' pictures to the buttons and sizes them; Place
  // only moves, shows and hides.
  void BuildIcon();
  void PlaceIcon();
  void BuildCmdButtons();
  void PlaceCmdButtons();
  void BuildTitle();
  void RebuildPlacement();
  void UpdateGripCursor();
  bool HandleDragEvent(QWidget* AHandle, QEvent* AEvent);
  bool HandleGripEvent(QEvent* AEvent);
  QPoint LimitGripPoint(QPoint AGlobal) const;
  void StateChanged();
  void FillWorkArea();
  void FitToState(Qt::WindowStates AState, Qt::WindowStates AWas);
  bool IsDragHandle(QObject* AObject) const;

  QPointer<QWidget> FForm;
  TFormStyle FStyle = TFormStyle::fsSizable;
  std::unique_ptr<TSMBounds> FBounds;
  std::unique_ptr<TSMIcon> FIcon;
  std::unique_ptr<TSMTitle> FTitle;
  std::unique_ptr<TSMFrame> FFrame;
  std::unique_ptr<TSMCmdButtons> FCmdButtons;
  bool FTransparentColor = false;
  QColor FTransparentColorValue{255, 0, 255};
  bool FApplied = false;

  std::array<QPointer<TZunImage>, kSMFramePieceCount> FPieces{};
  QPointer<TZunImage> FSizeGrip;
  QPointer<karbin::TZunImageButton> FIconButton;
  std::array<QPointer<karbin::TZunImageButton>, 3> FButtons{};
  QPointer<QLabel> FTitleLabel;
  int FLayoutWidth = 0;

  TWindowDrag FDrag;
  std::unique_ptr<TGripBand> FGripBand;
  bool FGripActive = false;
  Qt::WindowStates FLastState;
  QRect FNormalGeometry;  // where a maximised form goes back to
};

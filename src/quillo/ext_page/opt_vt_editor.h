#pragma once

#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <QRect>
#include <functional>

#include "widgets/controls/zun_edit.h"

class QAbstractItemView;
class QKeyEvent;

// The in-place editor of the options list: an edit box over the rule's text
// and a square "..." button at the cell's right edge that opens the settings
// dialog. The page starts it on a row and reacts to its events; the editor
// only places, shows and hides its two controls, which live on the list.
class TOptVTEditor : public QObject {
 public:
  std::function<void()> OnOpenSettings;  // the button, or a click on a read-only edit box
  // The edit box lost the focus: to another control of its window (the edit
  // ends) or to another window (the edit goes on when the focus comes back).
  std::function<void(bool AEndEdit)> OnCommitEdit;
  std::function<void()> OnEndEdit;       // Enter or Esc in the edit box
  std::function<void(int ADelta)> OnMoveRow;  // Up (-1) or Down (+1) in the edit box

  TOptVTEditor();
  ~TOptVTEditor() override;

  QAbstractItemView* VirtualTree() const { return FVirtualTree; }
  int Node() const { return FNode; }
  int Column() const { return FColumn; }
  bool IsEditing() const { return FIsEditing; }
  bool PreparedEdit() const { return FPreparedEdit; }
  void SetPreparedEdit(bool AValue) { FPreparedEdit = AValue; }
  TZunEdit* Edit() const { return FOptVT_Edit; }
  QPushButton* Button() const { return FOptVT_Button; }

  // The controls are made on the first call, on the list's viewport; the edit
  // box is writable only when AWritable.
  void PrepareEdit(QAbstractItemView* ATree, int ANode, int AColumn, bool AWritable);
  // The cell: the button square at its right edge, the edit box the rest.
  void SetBounds(const QRect& ACell);
  void BeginEdit(const QString& AText, bool AShowButton);
  // Hides both controls.
  void EndEdit();
  // Left and top of the edit box, right and bottom of the button.
  QRect GetBounds() const;

 protected:
  bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

 private:
  void EditClick();
  // The editing keys of the edit box; true when one was taken.
  bool EditKey(const QKeyEvent& AKey);

  QPointer<QPushButton> FOptVT_Button;
  QPointer<TZunEdit> FOptVT_Edit;
  QPointer<QAbstractItemView> FVirtualTree;
  int FNode = -1;
  int FColumn = -1;
  bool FIsEditing = false;
  bool FPreparedEdit = false;
};

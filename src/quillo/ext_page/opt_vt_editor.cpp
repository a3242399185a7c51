#include "quillo/ext_page/opt_vt_editor.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPushButton>

#include "widgets/controls/zun_edit.h"

namespace {

// The button is as wide as a row is high.
constexpr int kDefaultRowHeight = 21;

}  // namespace

TOptVTEditor::TOptVTEditor() = default;

// The controls belong to the list and go with it; when the editor goes first
// it takes them along.
TOptVTEditor::~TOptVTEditor() {
  delete FOptVT_Button.data();
  if (TZunEdit* edit = FOptVT_Edit.data()) {
    edit->removeEventFilter(this);
    edit->OnLostFocus = nullptr;
    delete edit;
  }
}

void TOptVTEditor::PrepareEdit(QAbstractItemView* ATree, int ANode, int AColumn, bool AWritable) {
  FVirtualTree = ATree;
  FNode = ANode;
  FColumn = AColumn;
  if (!FOptVT_Button) {
    FOptVT_Button = new QPushButton(QStringLiteral("..."), ATree->viewport());
    FOptVT_Button->setObjectName(QStringLiteral("btnOptVTEditor"));
    FOptVT_Button->hide();
    QObject::connect(FOptVT_Button, &QPushButton::clicked, this, [this] {
      if (OnOpenSettings) OnOpenSettings();
    });
    FOptVT_Edit = new TZunEdit(ATree->viewport());
    FOptVT_Edit->setObjectName(QStringLiteral("txtOptVTEditor"));
    FOptVT_Edit->hide();
    FOptVT_Edit->installEventFilter(this);
    // A click on the button keeps the focus in the edit box rather than
    // handing it to the list behind.
    FOptVT_Button->setFocusPolicy(Qt::ClickFocus);
    FOptVT_Button->setFocusProxy(FOptVT_Edit);
    // The text counts whenever the focus goes. The focus leaving for another
    // window (the settings dialog, a message box, another program) comes
    // back: the edit goes on.
    FOptVT_Edit->OnLostFocus = [this](TZunEdit* AEdit, QWidget* AFocused) {
      if (FIsEditing && OnCommitEdit) OnCommitEdit(AFocused && AFocused->window() == AEdit->window());
    };
  }
  FOptVT_Edit->setReadOnly(!AWritable);
  FPreparedEdit = true;
}

void TOptVTEditor::SetBounds(const QRect& ACell) {
  if (!FPreparedEdit) return;
  const int side = kDefaultRowHeight;
  FOptVT_Button->setGeometry(ACell.right() + 1 - side, ACell.top(), side, ACell.height());
  FOptVT_Edit->setGeometry(ACell.left(), ACell.top(), ACell.width() - side, ACell.height());
}

void TOptVTEditor::BeginEdit(const QString& AText, bool AShowButton) {
  if (!FPreparedEdit) return;
  FIsEditing = true;
  FOptVT_Edit->setText(AText);
  FOptVT_Edit->show();
  FOptVT_Edit->setFocus(Qt::MouseFocusReason);
  FOptVT_Edit->selectAll();
  FOptVT_Button->setVisible(AShowButton);
  if (!AShowButton) FOptVT_Edit->resize(FOptVT_Button->geometry().right() + 1 - FOptVT_Edit->x(), FOptVT_Edit->height());
}

void TOptVTEditor::EndEdit() {
  FIsEditing = false;
  if (!FPreparedEdit) return;
  FOptVT_Edit->hide();
  FOptVT_Button->hide();
}

QRect TOptVTEditor::GetBounds() const {
  if (!FOptVT_Edit) return {};
  return QRect(FOptVT_Edit->geometry().topLeft(), FOptVT_Button->geometry().bottomRight());
}

bool TOptVTEditor::eventFilter(QObject* AWatched, QEvent* AEvent) {
  if (AWatched == FOptVT_Edit && FIsEditing) {
    if (AEvent->type() == QEvent::MouseButtonRelease) EditClick();
    if (AEvent->type() == QEvent::KeyPress && EditKey(*static_cast<QKeyEvent*>(AEvent))) return true;
  }
  return QObject::eventFilter(AWatched, AEvent);
}

// Enter and Esc end the edit, Up and Down go on to the rule above or below,
// and on a read-only rule Space, F4 or Alt+Down open its settings. Shift+Tab
// ends the edit on the list; Tab goes on from the list, as from the rule.
bool TOptVTEditor::EditKey(const QKeyEvent& AKey) {
  const int key = AKey.key();
  const bool alt = AKey.modifiers() & Qt::AltModifier;
  const bool ends = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape || key == Qt::Key_Backtab;
  if ((ends || key == Qt::Key_Tab) && OnEndEdit) {
    OnEndEdit();
    if (key == Qt::Key_Tab && FVirtualTree) {
      QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
      QCoreApplication::sendEvent(FVirtualTree, &tab);
    }
    return true;
  }
  const bool opens = key == Qt::Key_Space || key == Qt::Key_F4 || (alt && key == Qt::Key_Down);
  if (opens && FOptVT_Edit->isReadOnly() && OnOpenSettings) {
    OnOpenSettings();
    return true;
  }
  if ((key == Qt::Key_Up || key == Qt::Key_Down) && !alt && OnMoveRow) {
    OnMoveRow(key == Qt::Key_Up ? -1 : 1);
    return true;
  }
  return false;
}

// A read-only rule is edited in the settings dialog.
void TOptVTEditor::EditClick() {
  if (FOptVT_Edit->isReadOnly() && FOptVT_Edit->hasFocus() && OnOpenSettings) OnOpenSettings();
}

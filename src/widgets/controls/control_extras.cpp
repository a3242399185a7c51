/*
 * Attaches a filter object as a direct child of a control, created by the first setter call and
 * found again by child lookup. It swallows the control's tool-tip event or answers its
 * context-menu request. The getters report the defaults (no menu, hint shown) while no filter
 * exists.
 */
#include "widgets/controls/control_extras.h"

#include <QContextMenuEvent>
#include <QEvent>
#include <QMenu>
#include <QPointer>
#include <QWidget>

namespace {

// Watches one control for the two events; lives and dies with it.
class TControlExtras : public QObject {
  Q_OBJECT

 public:
  explicit TControlExtras(QWidget* AControl) : QObject(AControl) { AControl->installEventFilter(this); }

  // QPointer clears itself when the menu is destroyed, so a deleted menu simply stops being shown.
  QPointer<QMenu> Menu;
  bool ShowHint = true;

 protected:
  bool eventFilter(QObject* AWatched, QEvent* AEvent) override {
    // Only events of the owning control are handled; everything else passes through.
    if (AWatched != parent()) return false;
    // Returning true swallows the tool-tip event, so no hint appears while ShowHint is false.
    if (AEvent->type() == QEvent::ToolTip) return !ShowHint;
    if (AEvent->type() == QEvent::ContextMenu && Menu) {
      Menu->popup(static_cast<QContextMenuEvent*>(AEvent)->globalPos());
      return true;
    }
    return false;
  }
};

TControlExtras* FindExtras(const QWidget* AControl) {
  return AControl ? AControl->findChild<TControlExtras*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

TControlExtras& ExtrasOf(QWidget* AControl) {
  TControlExtras* extras = FindExtras(AControl);
  return extras ? *extras : *new TControlExtras(AControl);
}

}  // namespace

void SetPopupMenu(QWidget* AControl, QMenu* AMenu) {
  if (AControl) ExtrasOf(AControl).Menu = AMenu;
}

QMenu* PopupMenu(const QWidget* AControl) {
  const TControlExtras* extras = FindExtras(AControl);
  return extras ? extras->Menu.data() : nullptr;
}

void SetShowHint(QWidget* AControl, bool AShowHint) {
  if (AControl) ExtrasOf(AControl).ShowHint = AShowHint;
}

bool ShowHint(const QWidget* AControl) {
  const TControlExtras* extras = FindExtras(AControl);
  return !extras || extras->ShowHint;
}

#include "control_extras.moc"

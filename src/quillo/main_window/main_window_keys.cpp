// The main window's keys beyond the controls' own: the help menu from the
// keyboard and the pages in turn, as tab widgets switch them.

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QStackedWidget>
#include <QTableView>
#include <QTreeView>

#include "quillo/main_window/main_window.h"
#include "widgets/controls/image_button.h"

namespace {

QAction* NewWindowKey(QWidget* AWindow, const QList<QKeySequence>& AKeys) {
  auto* action = new QAction(AWindow);
  action->setShortcuts(AKeys);
  action->setShortcutContext(Qt::WindowShortcut);
  AWindow->addAction(action);
  return action;
}

}  // namespace

void TfrmZKR::BuildKeys() {
  QAction* menuKey = NewWindowKey(this, {QKeySequence(Qt::Key_F10), QKeySequence(Qt::Key_Menu)});
  QObject::connect(menuKey, &QAction::triggered, this, [this] { PopupHelpMenuByKey(); });
  QAction* nextPage = NewWindowKey(this, {QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)});
  QObject::connect(nextPage, &QAction::triggered, this, [this] { TurnPage(); });
  QAction* previousPage =
      NewWindowKey(this, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), QKeySequence(Qt::CTRL | Qt::Key_PageUp)});
  QObject::connect(previousPage, &QAction::triggered, this, [this] { TurnPage(); });
  // The window opens with the focus on the application list.
  lstAppScan->setFocus(Qt::OtherFocusReason);
}

// Opened by a key, the menu shows its first item chosen, so the arrow keys
// and Return go on from there.
void TfrmZKR::PopupHelpMenuByKey() {
  actHelpFileExecute();
  const QList<QAction*> items = pmnHelp->actions();
  if (!items.isEmpty()) pmnHelp->setActiveAction(items.front());
}

// Two pages: the next one either way is the other one. The focus goes to
// the list of the page shown, as a tab widget's content takes it.
void TfrmZKR::TurnPage() {
  const bool toExt = pageMain->currentWidget() == tabApp;
  ChangePage(toExt ? TPage::tabExt : TPage::tabApp);
  QWidget* list = toExt ? static_cast<QWidget*>(lstExtOptions) : static_cast<QWidget*>(lstAppScan);
  // Hiding the page left may have passed the focus on to the list already,
  // which then started its edit: that edit keeps the focus.
  QWidget* focused = focusWidget();
  if (focused != list && !list->isAncestorOf(focused)) list->setFocus(Qt::TabFocusReason);
}

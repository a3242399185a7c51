/*
 * Builds Quillo's standard controls so that every window gets the same fonts, cursors and flags
 * without repeating them. Each factory creates the widget as a child of AParent, sets the object
 * name it is given, applies the shared look and places it. NewCommandButton goes through
 * NewImageButton and then SetKeyboardReach, and NewLink goes through SetLinkFonts. NewList and
 * NewFlatList share the NewView template, which stops the view from editing rows and sets the
 * 11-point Tahoma font.
 */
#include "quillo/common/control_factory.h"

#include <QTreeView>

#include "quillo/common/art.h"
#include "quillo/common/flat_list_view.h"
#include "widgets/controls/image_button.h"
#include "widgets/controls/label.h"
#include "widgets/text/tahoma_font.h"
#include "widgets/controls/url_label.h"

namespace {

// NewLink's normal colour; the hover colour is derived from it with darker(150), so changing this
// moves both.
const QColor kLinkColor(0, 0, 255);
const QColor kLinkDisabledColor(128, 128, 128);

}  // namespace

TZunImageButton* NewImageButton(QWidget* AParent, const QString& AName, const QString& AFamily, QRect AGeometry) {
  auto* button = new TZunImageButton(AParent);
  button->setObjectName(AName);
  SetArtPictures(button, AFamily);
  button->SetTransparent(true);
  button->setGeometry(AGeometry);
  return button;
}

TZunImageButton* NewCommandButton(QWidget* AParent, const QString& AName, QRect AGeometry) {
  TZunImageButton* button = NewImageButton(AParent, AName, QStringLiteral("button"), AGeometry);
  button->SetFont(TahomaFont(11, true));
  button->setCursor(Qt::PointingHandCursor);
  SetKeyboardReach(button);
  return button;
}

// A click leaves the focus where it is: an edit still going on (a rule being
// typed) keeps it while the button uses what is typed.
void SetKeyboardReach(TZunImageButton* AButton) {
  AButton->SetTabStop(true);
  AButton->SetFocusOnClick(false);
  AButton->SetDrawFocused(true);
}

TZunLabel* NewLabel(QWidget* AParent, const QString& AName, QPoint APlace) {
  auto* label = new TZunLabel(AParent);
  label->setObjectName(AName);
  label->SetFont(TahomaFont(11));
  label->SetMoveHandler(false);
  label->move(APlace);
  return label;
}

void SetLinkFonts(TZunURLLabel* ALink, QFont ABase) {
  // ABase is taken by value, so the underline goes on a copy and the caller's font keeps its own
  // setting.
  ABase.setUnderline(true);
  ALink->SetFont(TZunFont{ABase, kLinkColor});
  ALink->SetFontHover(TZunFont{ABase, kLinkColor.darker(150)});
  ALink->SetFontDisabled(TZunFont{ABase, kLinkDisabledColor});
}

TZunURLLabel* NewLink(QWidget* AParent, const QString& AName, QPoint APlace) {
  auto* link = new TZunURLLabel(AParent);
  link->setObjectName(AName);
  // Only the QFont of TahomaFont's result is passed on; SetLinkFonts adds the underline and all
  // three colours itself.
  SetLinkFonts(link, TahomaFont(11).Font);
  link->SetFontsFlags({zmfDisabled});
  link->setCursor(Qt::PointingHandCursor);
  link->move(APlace);
  return link;
}

namespace {

template <class TView>
TView* NewView(QWidget* AParent, const QString& AName, QRect AGeometry) {
  auto* view = new TView(AParent);
  view->setObjectName(AName);
  // With no edit triggers, neither a double-click nor typing opens an editor in the view, so rows
  // change only through the model.
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view->setFont(TahomaFont(11).Font);
  view->setGeometry(AGeometry);
  return view;
}

}  // namespace

QTreeView* NewList(QWidget* AParent, const QString& AName, QRect AGeometry) {
  auto* list = NewView<QTreeView>(AParent, AName, AGeometry);
  list->setHeaderHidden(true);
  // Uniform row heights let the tree size every row from one row instead of asking each row in
  // turn.
  list->setUniformRowHeights(true);
  list->setExpandsOnDoubleClick(true);
  return list;
}

TFlatListView* NewFlatList(QWidget* AParent, const QString& AName, QRect AGeometry) {
  return NewView<TFlatListView>(AParent, AName, AGeometry);
}


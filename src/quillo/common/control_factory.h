#pragma once

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>

class QWidget;
class QTreeView;
class TFlatListView;
class TZunImageButton;
class TZunLabel;
class TZunURLLabel;

// Quillo's controls as its windows place them: the look every window shares
// is set here once.

// A transparent image button with the four pictures of an art family.
TZunImageButton* NewImageButton(QWidget* AParent, const QString& AName, const QString& AFamily, QRect AGeometry);
// A 100 x 26 command button ("button" pictures, bold text, hand cursor).
TZunImageButton* NewCommandButton(QWidget* AParent, const QString& AName, QRect AGeometry);
// Tab reaches the button and its focus shows; a click does not take the focus.
void SetKeyboardReach(TZunImageButton* AButton);
// A label that sizes itself and does not drag the window.
TZunLabel* NewLabel(QWidget* AParent, const QString& AName, QPoint APlace);
// A link's fonts from a base font: blue underlined, darker under the
// pointer, grey while disabled.
void SetLinkFonts(TZunURLLabel* ALink, QFont ABase);
// A blue underlined link, grey while disabled.
TZunURLLabel* NewLink(QWidget* AParent, const QString& AName, QPoint APlace);
// A list of rows of one height (a million rows lay out without asking each
// one for its size), no header, no editing by the view itself.
QTreeView* NewList(QWidget* AParent, const QString& AName, QRect AGeometry);
// A flat list with the same look, whose update cost does not grow with its
// rows: for result lists that grow to a million rows while a scan runs.
TFlatListView* NewFlatList(QWidget* AParent, const QString& AName, QRect AGeometry);

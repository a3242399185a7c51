#include "widgets/controls/zun_edit.h"

#include <QApplication>

TZunEdit::TZunEdit(QWidget* AParent) : QLineEdit(AParent) {
  connect(qApp, &QApplication::focusChanged, this, &TZunEdit::FocusChanged);
}

// The base class gives the focus away while it is destroyed; the events are
// gone by then.
TZunEdit::~TZunEdit() { disconnect(qApp, &QApplication::focusChanged, this, &TZunEdit::FocusChanged); }

void TZunEdit::FocusChanged(QWidget* AOld, QWidget* ANow) {
  if (ANow == this && AOld != this && OnSetFocus) OnSetFocus(this, AOld);
  if (AOld == this && ANow != this && OnLostFocus) OnLostFocus(this, ANow);
}

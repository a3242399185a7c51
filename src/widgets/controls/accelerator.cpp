/*
 * Keeps at most one shortcut id: Grab releases the held id before grabbing the caption's mnemonic,
 * and Matches compares a shortcut event's id with it.
 */
#include "widgets/controls/accelerator.h"

#include <QKeySequence>
#include <QShortcutEvent>
#include <QWidget>

void TAccelerator::Grab(QWidget* AControl, const QString& ACaption, bool AActive) {
  if (FId) AControl->releaseShortcut(FId);
  FId = 0;
  const QKeySequence accelerator = AActive ? QKeySequence::mnemonic(ACaption) : QKeySequence();
  if (!accelerator.isEmpty()) FId = AControl->grabShortcut(accelerator);
}

bool TAccelerator::Matches(const QEvent* AEvent) const {
  return FId && AEvent->type() == QEvent::Shortcut &&
         static_cast<const QShortcutEvent*>(AEvent)->shortcutId() == FId;
}

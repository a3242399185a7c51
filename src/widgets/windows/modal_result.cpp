/*
 * Writes a window's modal result into its dynamic property and reads it back; a null window is
 * ignored on write and reads as 0.
 */
#include "widgets/windows/modal_result.h"

#include <QDialog>
#include <QVariant>

void SetWindowModalResult(QWidget* AWindow, int AResult) {
  if (!AWindow) return;
  AWindow->setProperty(kModalResultProperty, AResult);
  if (auto* dialog = qobject_cast<QDialog*>(AWindow)) {
    if (AResult != 0)
      dialog->done(AResult);
    else
      dialog->setResult(0);
  }
}

// A window whose property was never set also reads as 0.
int WindowModalResult(const QWidget* AWindow) {
  return AWindow ? AWindow->property(kModalResultProperty).toInt() : 0;
}

#pragma once

class QWidget;

// The modal result of a window, as its buttons set it. Every window keeps the
// last result in its dynamic property "ModalResult" (whoever shows a window
// modally can watch it through QDynamicPropertyChangeEvent). A QDialog also
// ends with a result other than 0, as done() does; 0 leaves it open.
inline constexpr const char* kModalResultProperty = "ModalResult";

void SetWindowModalResult(QWidget* AWindow, int AResult);
int WindowModalResult(const QWidget* AWindow);

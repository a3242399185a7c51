#pragma once

#include <QLineEdit>
#include <QPointer>

#include <functional>

class TZunEdit;

// The edit and the widget the focus came from (set) or goes to (lost); null
// when it comes from or goes to another application.
using TZunSetFocusEvent = std::function<void(TZunEdit* Asender, QWidget* AFocusedWnd)>;
using TZunLostFocusEvent = std::function<void(TZunEdit* Asender, QWidget* AFocusedWnd)>;

// An edit box that reports focus changes together with the other widget.
class TZunEdit : public QLineEdit {
  Q_OBJECT
 public:
  explicit TZunEdit(QWidget* AParent = nullptr);
  ~TZunEdit() override;

  TZunSetFocusEvent OnSetFocus;
  TZunLostFocusEvent OnLostFocus;

 private:
  // Raised after the edit has handled the change itself.
  void FocusChanged(QWidget* AOld, QWidget* ANow);
};

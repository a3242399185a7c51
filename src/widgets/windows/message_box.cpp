#include "widgets/windows/message_box.h"

#include <QLibrary>
#include <QMessageBox>
#include <QWidget>

#include "widgets/windows/window_placement.h"

#include <vector>

namespace {

// The library's export: (owner window, text, caption, type flags, language
// id, reserved 0) -> answer. Texts are zero-terminated UTF-16.
using TLibraryMessageBox = int (*)(quintptr AOwner, const char16_t* AText, const char16_t* ACaption, quint32 AType,
                                   quint16 ALanguageId, int AReserved);

// Looked up on first use and kept for the program's life, like a library
// loaded at start-up.
TLibraryMessageBox LibraryMessageBox() {
  static const TLibraryMessageBox function = [] {
    static QLibrary library(QStringLiteral("Tarnell"));
    return library.load() ? reinterpret_cast<TLibraryMessageBox>(library.resolve("MessageBox")) : nullptr;
  }();
  return function;
}

}  // namespace

bool LoadMessageBoxLibrary() { return LibraryMessageBox() != nullptr; }

namespace {

struct TButtonAnswer {
  QMessageBox::StandardButton Button;
  int Answer;
};

std::vector<TButtonAnswer> ButtonsOf(quint32 AType) {
  switch (AType & 0xF) {
    case MB_OKCANCEL: return {{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}};
    case MB_ABORTRETRYIGNORE:
      return {{QMessageBox::Abort, IDABORT}, {QMessageBox::Retry, IDRETRY}, {QMessageBox::Ignore, IDIGNORE}};
    case MB_YESNOCANCEL: return {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}};
    case MB_YESNO: return {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}};
    case MB_RETRYCANCEL: return {{QMessageBox::Retry, IDRETRY}, {QMessageBox::Cancel, IDCANCEL}};
    default: return {{QMessageBox::Ok, IDOK}};
  }
}

QMessageBox::Icon IconOf(quint32 AType) {
  switch (AType & 0xF0) {
    case MB_ICONERROR: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONWARNING: return QMessageBox::Warning;
    case MB_ICONINFORMATION: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

// The button Escape answers with: Cancel, else No, else a lone button.
QMessageBox::StandardButton EscapeButtonOf(const std::vector<TButtonAnswer>& AButtons) {
  for (QMessageBox::StandardButton wanted : {QMessageBox::Cancel, QMessageBox::No})
    for (const TButtonAnswer& b : AButtons)
      if (b.Button == wanted) return wanted;
  return AButtons.size() == 1 ? AButtons.front().Button : QMessageBox::NoButton;
}

// A question or notice of its owner: a dialog with a title and a close
// button but no minimise or maximise, over the middle of its owner once its
// size is known (the box sizes itself while it is being shown).
class TOwnedMessageBox : public QMessageBox {
 public:
  TOwnedMessageBox(Icon AIcon, const QString& ACaption, const QString& AText, QWidget* AOwner)
      : QMessageBox(AIcon, ACaption, AText, QMessageBox::NoButton, AOwner,
                    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                        Qt::MSWindowsFixedSizeDialogHint) {}

 protected:
  void showEvent(QShowEvent* AEvent) override {
    QMessageBox::showEvent(AEvent);
    CentreOverOwner(this, parentWidget());
  }
};

}  // namespace

int ShowToolkitMessageBox(QWidget* AOwner, const QString& AText, const QString& ACaption, quint32 AType) {
  const std::vector<TButtonAnswer> buttons = ButtonsOf(AType);
  TOwnedMessageBox box(IconOf(AType), ACaption, AText, AOwner);
  // The window's icon name carries the text too: window lists and
  // assistive tools read it there.
  box.setWindowIconText(AText);
  for (const TButtonAnswer& b : buttons) box.addButton(b.Button);
  const size_t defaultIndex = (AType >> 8) & 0xF;
  box.setDefaultButton(buttons[defaultIndex < buttons.size() ? defaultIndex : 0].Button);
  const QMessageBox::StandardButton escape = EscapeButtonOf(buttons);
  if (escape != QMessageBox::NoButton) box.setEscapeButton(escape);
  box.exec();
  const auto pressed = box.standardButton(box.clickedButton());
  for (const TButtonAnswer& b : buttons)
    if (b.Button == pressed) return b.Answer;
  // Closed without a button: the answer Escape would give, else Cancel.
  for (const TButtonAnswer& b : buttons)
    if (b.Button == escape) return b.Answer;
  return IDCANCEL;
}

int ShowMessageBox(QWidget* AOwner, const QString& AText, const QString& ACaption, quint16 ALanguageId,
                   quint32 AType) {
  if (const TLibraryMessageBox function = LibraryMessageBox()) {
    const quintptr owner = AOwner ? AOwner->window()->winId() : 0;
    return function(owner, reinterpret_cast<const char16_t*>(AText.utf16()),
                    reinterpret_cast<const char16_t*>(ACaption.utf16()), AType, ALanguageId, 0);
  }
  return ShowToolkitMessageBox(AOwner, AText, ACaption, AType);
}

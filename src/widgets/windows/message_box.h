#pragma once

#include <QString>
#include <QtGlobal>

class QWidget;

// Message-box type flags and answers, with the values the programs use.
enum TZunMessageBoxFlag : quint32 {
  MB_OK = 0x0,
  MB_OKCANCEL = 0x1,
  MB_ABORTRETRYIGNORE = 0x2,
  MB_YESNOCANCEL = 0x3,
  MB_YESNO = 0x4,
  MB_RETRYCANCEL = 0x5,
  MB_ICONERROR = 0x10,
  MB_ICONQUESTION = 0x20,
  MB_ICONWARNING = 0x30,
  MB_ICONINFORMATION = 0x40,
  MB_DEFBUTTON1 = 0x0,
  MB_DEFBUTTON2 = 0x100,
  MB_DEFBUTTON3 = 0x200,
};

enum TZunMessageBoxAnswer : int {
  IDOK = 1,
  IDCANCEL = 2,
  IDABORT = 3,
  IDRETRY = 4,
  IDIGNORE = 5,
  IDYES = 6,
  IDNO = 7,
};

// Asks the user and returns the answer. The optional library "Tarnell"
// (libTarnell.so), looked up once, shows the box through its "MessageBox"
// export when it is there; otherwise the toolkit's message box serves, in
// the toolkit's own language.
int ShowMessageBox(QWidget* AOwner, const QString& AText, const QString& ACaption, quint16 ALanguageId,
                   quint32 AType);

// Looks the optional library up now (programs do so at start-up); true when
// its "MessageBox" export will serve.
bool LoadMessageBoxLibrary();

// The toolkit's message box for the type flags (buttons, icon, default
// button); answers as above, Escape giving Cancel, No or the only button.
int ShowToolkitMessageBox(QWidget* AOwner, const QString& AText, const QString& ACaption, quint32 AType);

#pragma once

#include <QLocale>
#include <QtGlobal>
#include <functional>

// Supplies the user's language as a Windows language id (1033 English (United
// States), 2052 Chinese (PRC), 1031 German (Germany), ...). Injected where the
// user's language decides which pack is chosen.
using TLocalLanguageSource = std::function<qint32()>;

// The Windows language id of a locale; a language known without its country
// gives the id of its main country; the C locale counts as 1033; 0 for a
// language without a Windows id here.
qint32 WindowsLanguageIdOf(const QLocale& ALocale);

// WindowsLanguageIdOf(QLocale::system()).
qint32 SystemLanguageID();

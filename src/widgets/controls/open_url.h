#pragma once

#include <QString>
#include <functional>

// Opens a document or address; returns whether the request was accepted.
// Controls hold one so that callers (and tests) can see or replace what a
// click opens.
using TUrlOpener = std::function<bool(const QString& AUrl)>;

// The shell's "open" in a normal window, with no error message on failure.
TUrlOpener ShellUrlOpener();

// Opens an address trimmed of blanks; an empty one is not opened. There is
// no "open with" fallback here: the desktop's opener already chooses the
// program by the document's type, so when it fails there is none to offer.
bool OpenLinkAddress(const QString& AUrl, const TUrlOpener& AOpener);

#pragma once

#include <QColor>

#include "widgets/text/zun_font.h"

// The windows are laid out in Tahoma pixels. When the system has no Tahoma,
// the copy that Wine's font package ships is added for this process (it is
// not registered with the system's font configuration). Returns whether
// Tahoma is available afterwards. Needs a QGuiApplication.
bool EnsureTahomaFont();

// Tahoma at a pixel height, as the windows are laid out.
TZunFont TahomaFont(int APixelHeight, bool ABold = false, QColor AColor = Qt::black);

#pragma once

#include <QColor>

#include "widgets/zun_font.h"

// Tahoma at a pixel height, as the windows are laid out.
TZunFont TahomaFont(int APixelHeight, bool ABold = false, QColor AColor = Qt::black);
// AFont with the current pack's font of a font id applied on top.
TZunFont WithAppFont(TZunFont AFont, const qint32& AFontId);

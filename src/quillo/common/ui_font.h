#pragma once

#include "widgets/text/tahoma_font.h"
#include "widgets/text/zun_font.h"

// AFont with the current pack's font of a font id applied on top.
TZunFont WithAppFont(TZunFont AFont, const qint32& AFontId);

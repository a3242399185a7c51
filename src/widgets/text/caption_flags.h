#pragma once

#include <QtGlobal>

#include "widgets/text/zun_types.h"

// Text flags of a caption at creation: word break, expand tabs, edit
// control, end ellipsis and word ellipsis. Prefix processing stays on, so an
// "&" in a caption underlines the next letter.
inline constexpr quint32 kDefaultCaptionFlags = 0x4A050;

// Word wrap is on while the single-line flag is clear. Turning it on clears
// single line and sets word break; turning it off sets single line and
// leaves word break alone.
bool IsWordWrap(quint32 AFlags);
quint32 WithWordWrap(quint32 AFlags, bool AWordWrap);

// Flags after the trimming changed to ATrimming: prefix processing goes off;
// the three kinds without ellipsis clear every ellipsis flag, each ellipsis
// kind adds its own and leaves the others. Call only when the value changes.
quint32 WithTextTrimming(quint32 AFlags, TZunTextTrimmingType ATrimming);

#pragma once

#include "widgets/text/zun_types.h"

// Where an alignment puts a thing along one axis: at the start, in the
// middle, at the end, or at the position the control gives for that axis.
enum class TAxisPlace { Start, Middle, End, Custom };

TAxisPlace HorizontalPlace(TZunAlignment AAlignment);
TAxisPlace VerticalPlace(TZunAlignment AAlignment);

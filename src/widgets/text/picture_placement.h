#pragma once

#include <QPoint>
#include <QSize>

#include "widgets/text/zun_types.h"

// Top-left corner of a picture of size APicture placed in an area of size
// AArea by the alignment; ACustom gives the coordinate of a custom axis.
// Middles are halved with truncation toward zero, so a picture larger than
// the area is centred over it.
QPoint PicturePosition(TZunAlignment AAlignment, QSize AArea, QSize APicture, QPoint ACustom);

#pragma once

#include <QColor>
#include <QImage>
#include <QRegion>

// The pixels of AImage whose colour differs from AKey, as a region made of
// one-pixel-wide column runs, placed at AOffset.
QRegion ColorKeyRegion(const QImage& AImage, QRgb AKey, QPoint AOffset = {});

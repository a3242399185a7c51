#pragma once

#include <QImage>
#include <QString>

// Decodes a plain PNG file, 8 bits per channel, in colour, without a palette
// and in the standard colour space, straight into the picture the toolkit's
// own decoder gives for it (RGB32, or ARGB32 with an alpha channel), without
// touching the toolkit's image plugins or making any toolkit object: safe on
// any thread, even before the application object exists. Any other file (or
// none) gives a null picture: the caller decodes it the toolkit's way.
QImage DecodePlainPng(const QString& AFile);

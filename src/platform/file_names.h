#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// Lossless conversion between native file names (bytes) and text. Valid UTF-8
// decodes as usual; each byte of an invalid sequence becomes a lone surrogate
// U+DC80..U+DCFF, which encodes back to the same byte.
namespace platform {

QString NativeToText(QByteArrayView native);

// ok (when given) turns false when the text holds a code unit no native name
// can carry (NUL, or a lone surrogate outside U+DC80..U+DCFF); such a text
// encodes to an empty result so that it can never name another file.
QByteArray TextToNative(QStringView text, bool* ok = nullptr);

}  // namespace platform

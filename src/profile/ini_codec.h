#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// The byte encodings a profile file is read and written in. A file keeps the
// encoding it was read in, so a write never re-encodes the lines it leaves.
enum class TIniEncoding { Utf8, Utf8Bom, Windows1252, Utf16Le };

// UTF-16 LE when the bytes start with its byte-order mark; else UTF-8 (with or
// without its mark) when every byte after the mark is valid UTF-8; else
// Windows-1252, which accepts any byte.
TIniEncoding DetectIniEncoding(QByteArrayView bytes);

// Bytes of the byte-order mark at the start of a file in this encoding.
qsizetype IniBomSize(TIniEncoding encoding);
// Bytes per code unit: 2 for UTF-16, else 1.
qsizetype IniUnitSize(TIniEncoding encoding);

// Lossless for every input the encoding can hold: in Windows-1252 each of the
// 256 bytes has its own character (the five bytes the code page leaves
// undefined become U+0081, U+008D, U+008F, U+0090 and U+009D).
QString DecodeIniText(QByteArrayView bytes, TIniEncoding encoding);
QByteArray EncodeIniText(QStringView text, TIniEncoding encoding);

// Whether EncodeIniText keeps every character of text (UTF-8 cannot carry a
// lone surrogate, Windows-1252 only its 256 characters).
bool CanEncodeIniText(QStringView text, TIniEncoding encoding);

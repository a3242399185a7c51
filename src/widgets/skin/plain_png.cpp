#include "widgets/skin/plain_png.h"

#include <QFile>

#ifdef ZUN_HAVE_PNG
#include <png.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

// Whether a chunk before the pixel data names a colour space (a profile, a
// gamma, primaries): the toolkit keeps such pixels as they are, the library
// would convert them.
bool NamesColourSpace(const QByteArray& AFile) {
  static const char* const kChunks[] = {"iCCP", "gAMA", "cHRM", "sRGB", "cICP"};
  for (qsizetype at = 8; at + 8 <= AFile.size();) {
    const auto* bytes = reinterpret_cast<const uchar*>(AFile.constData() + at);
    const quint32 length = (quint32(bytes[0]) << 24) | (bytes[1] << 16) | (bytes[2] << 8) | bytes[3];
    const QByteArrayView type(AFile.constData() + at + 4, 4);
    if (type == "IDAT") return false;
    for (const char* chunk : kChunks)
      if (type == chunk) return true;
    at += 12 + qsizetype(length);
  }
  return false;
}

bool IsPlain(const png_image& AImage) {
  const png_uint_32 format = AImage.format;
  return (format & PNG_FORMAT_FLAG_COLOR) && !(format & (PNG_FORMAT_FLAG_LINEAR | PNG_FORMAT_FLAG_COLORMAP)) &&
         !(AImage.flags & PNG_IMAGE_FLAG_COLORSPACE_NOT_sRGB);
}

// Read without a QFile: a toolkit object made on a worker thread before the
// application object exists would make that worker the toolkit's main thread.
QByteArray ReadFile(const QString& AFile) {
  std::ifstream input(QFile::encodeName(AFile).toStdString(), std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(input), std::istreambuf_iterator<char>()};
  return input.bad() ? QByteArray() : QByteArray(bytes.data(), qsizetype(bytes.size()));
}

}  // namespace

QImage DecodePlainPng(const QString& AFile) {
  const QByteArray bytes = ReadFile(AFile);
  if (NamesColourSpace(bytes)) return {};
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.constData(), size_t(bytes.size()))) return {};
  if (!IsPlain(image)) {
    png_image_free(&image);
    return {};
  }
  QImage picture(int(image.width), int(image.height),
                 (image.format & PNG_FORMAT_FLAG_ALPHA) ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  // Both formats are 32-bit words 0xAARRGGBB in the machine's byte order.
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
  image.format = PNG_FORMAT_BGRA;
#else
  image.format = PNG_FORMAT_ARGB;
#endif
  if (picture.isNull() ||
      !png_image_finish_read(&image, nullptr, picture.bits(), png_int_32(picture.bytesPerLine()), nullptr)) {
    png_image_free(&image);
    return {};
  }
  return picture;
}

#else

QImage DecodePlainPng(const QString&) { return {}; }

#endif

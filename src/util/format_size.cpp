#include "util/format_size.h"

#include "util/format_engine.h"

namespace {

constexpr qint64 kKilo = 1024;
constexpr qint64 kMega = kKilo * kKilo;
constexpr qint64 kGiga = kMega * kKilo;

const QString* byteUnitMany = nullptr;
const QString* byteUnitOne = nullptr;

// The formats here always fit their argument, so formatting cannot fail.
QString FormatOne(QStringView format, const FormatArg& arg) {
  return FormatText(format, std::span(&arg, 1)).value_or(QString());
}

}  // namespace

QString FormatSize(qint64 size) {
  if (size < kKilo) {
    const QString* unit = size == 1 ? byteUnitOne : byteUnitMany;
    const QString text = unit ? FormatOne(*unit, FormatArg::Int64(size)) : QString();
    // A pack text that does not take the count gives way to the built-in form.
    if (!text.isEmpty()) return text;
    return FormatOne(u"%d bytes", FormatArg::Int64(size));
  }
  const double kilobytes = double(size) / kKilo;
  if (size < kMega) return FormatOne(u"%0.2f KB", FormatArg::Float(kilobytes));
  const double megabytes = kilobytes / kKilo;
  if (size < kGiga) return FormatOne(u"%0.2f MB", FormatArg::Float(megabytes));
  return FormatOne(u"%0.2f GB", FormatArg::Float(megabytes / kKilo));
}

void SetByteUnitFormats(const QString* many, const QString* one) {
  byteUnitMany = many;
  byteUnitOne = one;
}

QString FormatSize32(qint32 size) { return FormatSize(size); }

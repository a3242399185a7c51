#include "util/format_size.h"

#include "util/format_engine.h"

namespace {

constexpr qint64 kKilo = 1024;
constexpr qint64 kMega = kKilo * kKilo;
constexpr qint64 kGiga = kMega * kKilo;

// The formats here always fit their argument, so formatting cannot fail.
QString FormatOne(QStringView format, const FormatArg& arg) {
  return FormatText(format, std::span(&arg, 1)).value_or(QString());
}

}  // namespace

QString FormatSize(qint64 size) {
  if (size < kKilo) return FormatOne(u"%d bytes", FormatArg::Int64(size));
  const double kilobytes = double(size) / kKilo;
  if (size < kMega) return FormatOne(u"%0.2f KB", FormatArg::Float(kilobytes));
  const double megabytes = kilobytes / kKilo;
  if (size < kGiga) return FormatOne(u"%0.2f MB", FormatArg::Float(megabytes));
  return FormatOne(u"%0.2f GB", FormatArg::Float(megabytes / kKilo));
}

QString FormatSize32(qint32 size) { return FormatSize(size); }

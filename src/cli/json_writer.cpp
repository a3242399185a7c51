#include "cli/json_writer.h"

#include "cli/safe_text.h"

namespace {

bool NeedsUnicodeEscape(char16_t c) { return c < 0x20 || c == 0x7F || IsTerminalHazard(c); }

void AppendUnicodeEscape(QByteArray& out, char16_t c) {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "\\u%04x", unsigned(c));
  out += buffer;
}

}  // namespace

JsonWriter::JsonWriter(std::FILE* out) : out_(out) {}
JsonWriter::~JsonWriter() = default;

QByteArray JsonWriter::Quote(QStringView value) {
  QByteArray out;
  out.reserve(value.size() + 2);
  out += '"';
  qsizetype runStart = 0;  // start of the pending run of ordinary characters
  const auto flush = [&](qsizetype end) {
    if (end > runStart) out += value.mid(runStart, end - runStart).toUtf8();
  };
  for (qsizetype i = 0; i < value.size(); ++i) {
    const char16_t c = value[i].unicode();
    const bool pair = QChar::isHighSurrogate(c) && i + 1 < value.size() && value[i + 1].isLowSurrogate();
    if (pair) {
      ++i;
      continue;
    }
    const bool lone = QChar::isSurrogate(c);
    if (c != u'"' && c != u'\\' && !lone && !NeedsUnicodeEscape(c)) continue;
    flush(i);
    runStart = i + 1;
    switch (c) {
      case u'"': out += "\\\""; break;
      case u'\\': out += "\\\\"; break;
      case u'\n': out += "\\n"; break;
      case u'\r': out += "\\r"; break;
      case u'\t': out += "\\t"; break;
      default: AppendUnicodeEscape(out, c);
    }
  }
  flush(value.size());
  out += '"';
  return out;
}

void JsonWriter::Write(const QByteArray& bytes) { std::fwrite(bytes.constData(), 1, size_t(bytes.size()), out_); }

void JsonWriter::BeforeValue() {
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  if (hasMember_.empty()) return;
  if (hasMember_.back()) std::fputc(',', out_);
  hasMember_.back() = true;
}

void JsonWriter::BeginObject() {
  BeforeValue();
  std::fputc('{', out_);
  hasMember_.push_back(false);
}

void JsonWriter::EndObject() {
  hasMember_.pop_back();
  std::fputc('}', out_);
}

void JsonWriter::BeginArray() {
  BeforeValue();
  std::fputc('[', out_);
  hasMember_.push_back(false);
}

void JsonWriter::EndArray() {
  hasMember_.pop_back();
  std::fputc(']', out_);
}

void JsonWriter::Key(QStringView name) {
  BeforeValue();
  Write(Quote(name));
  std::fputc(':', out_);
  afterKey_ = true;
}

void JsonWriter::String(QStringView value) {
  BeforeValue();
  Write(Quote(value));
}

void JsonWriter::Int(qint64 value) {
  BeforeValue();
  std::fprintf(out_, "%lld", static_cast<long long>(value));
}

void JsonWriter::Bool(bool value) {
  BeforeValue();
  std::fputs(value ? "true" : "false", out_);
}

void JsonWriter::Finish() {
  std::fputc('\n', out_);
  std::fflush(out_);
}

#include "cli/safe_text.h"

namespace {

// Lone surrogates in this range carry a byte of a name that is not valid
// UTF-8 (the file-name codec maps byte b to U+DC00 + b).
constexpr char16_t kRawByteFirst = 0xDC80;
constexpr char16_t kRawByteLast = 0xDCFF;

void AppendHexByte(QString& out, unsigned value) {
  out += QStringLiteral("\\x");
  out += QString::number(value, 16).rightJustified(2, u'0');
}

void AppendCodePointEscape(QString& out, char32_t c) {
  out += QStringLiteral("\\u{");
  out += QString::number(c, 16).toUpper().rightJustified(4, u'0');
  out += u'}';
}

void AppendControl(QString& out, char16_t c) {
  switch (c) {
    case u'\n': out += QStringLiteral("\\n"); return;
    case u'\r': out += QStringLiteral("\\r"); return;
    case u'\t': out += QStringLiteral("\\t"); return;
    default: AppendHexByte(out, c);
  }
}

}  // namespace

bool IsTerminalHazard(char32_t c) {
  if (c >= 0x80 && c <= 0x9F) return true;
  if (c == 0x061C || c == 0x200E || c == 0x200F) return true;
  if (c >= 0x202A && c <= 0x202E) return true;
  if (c >= 0x2066 && c <= 0x2069) return true;
  return c == 0x2028 || c == 0x2029;
}

QString SafeText(QStringView text) {
  QString out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t c = text[i].unicode();
    if (c < 0x20 || c == 0x7F) {
      AppendControl(out, c);
    } else if (c == u'\\') {
      out += QStringLiteral("\\\\");
    } else if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
      out += text[i];  // a valid pair: an ordinary character outside the BMP
      out += text[++i];
    } else if (c >= kRawByteFirst && c <= kRawByteLast) {
      AppendHexByte(out, c - 0xDC00);
    } else if (QChar::isSurrogate(c) || IsTerminalHazard(c)) {
      AppendCodePointEscape(out, c);
    } else {
      out += QChar(c);
    }
  }
  return out;
}

#include "platform/file_names.h"

namespace platform {
namespace {

constexpr char16_t kEscapeBase = 0xDC00;  // byte b becomes U+DC00 + b (b >= 0x80)

// Length of the valid UTF-8 sequence at p (1..4) and its code point, or 0
// when the bytes there are not a valid, shortest-form sequence.
int DecodeUtf8(const unsigned char* p, qsizetype left, char32_t* cp) {
  const unsigned char b0 = p[0];
  int len;
  char32_t min;
  if (b0 < 0x80) {
    *cp = b0;
    return 1;
  } else if ((b0 & 0xE0) == 0xC0) {
    len = 2, min = 0x80, *cp = b0 & 0x1F;
  } else if ((b0 & 0xF0) == 0xE0) {
    len = 3, min = 0x800, *cp = b0 & 0x0F;
  } else if ((b0 & 0xF8) == 0xF0) {
    len = 4, min = 0x10000, *cp = b0 & 0x07;
  } else {
    return 0;
  }
  if (left < len) return 0;
  for (int i = 1; i < len; ++i) {
    if ((p[i] & 0xC0) != 0x80) return 0;
    *cp = (*cp << 6) | (p[i] & 0x3F);
  }
  // Overlong forms, UTF-16 surrogates and values past U+10FFFF would not
  // encode back to the same bytes.
  if (*cp < min || *cp > 0x10FFFF || (*cp >= 0xD800 && *cp <= 0xDFFF)) return 0;
  return len;
}

void AppendUtf8(QByteArray& out, char32_t cp) {
  if (cp < 0x80) {
    out.append(char(cp));
  } else if (cp < 0x800) {
    out.append(char(0xC0 | (cp >> 6))).append(char(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.append(char(0xE0 | (cp >> 12))).append(char(0x80 | ((cp >> 6) & 0x3F)));
    out.append(char(0x80 | (cp & 0x3F)));
  } else {
    out.append(char(0xF0 | (cp >> 18))).append(char(0x80 | ((cp >> 12) & 0x3F)));
    out.append(char(0x80 | ((cp >> 6) & 0x3F))).append(char(0x80 | (cp & 0x3F)));
  }
}

}  // namespace

QString NativeToText(QByteArrayView native) {
  QString text;
  text.reserve(native.size());
  const auto* p = reinterpret_cast<const unsigned char*>(native.data());
  const qsizetype n = native.size();
  for (qsizetype i = 0; i < n;) {
    char32_t cp = 0;
    const int len = DecodeUtf8(p + i, n - i, &cp);
    if (len == 0) {
      text.append(QChar(char16_t(kEscapeBase + p[i])));
      ++i;
      continue;
    }
    if (cp >= 0x10000) {
      text.append(QChar(QChar::highSurrogate(cp))).append(QChar(QChar::lowSurrogate(cp)));
    } else {
      text.append(QChar(char16_t(cp)));
    }
    i += len;
  }
  return text;
}

QByteArray TextToNative(QStringView text, bool* ok) {
  QByteArray out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t u = text.at(i).unicode();
    if (QChar::isHighSurrogate(u) && i + 1 < text.size() && QChar::isLowSurrogate(text.at(i + 1).unicode())) {
      AppendUtf8(out, QChar::surrogateToUcs4(u, text.at(i + 1).unicode()));
      ++i;
    } else if (u >= kEscapeBase + 0x80 && u <= kEscapeBase + 0xFF) {
      out.append(char(u - kEscapeBase));
    } else if (u == 0 || QChar::isSurrogate(u)) {
      if (ok) *ok = false;
      return {};
    } else {
      AppendUtf8(out, u);
    }
  }
  if (ok) *ok = true;
  return out;
}

}  // namespace platform

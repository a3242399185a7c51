#include "options/option_values.h"

#include <charconv>
#include <limits>

namespace {

bool IsXmlSpace(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsXmlSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsXmlSpace(text.back())) text.remove_suffix(1);
  return text;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// A leading "+" is allowed, but only in front of a digit ("+-1" is no number).
std::string_view WithoutPlus(std::string_view text) {
  if (text.size() > 1 && text.front() == '+' && IsDigit(text[1])) text.remove_prefix(1);
  return text;
}

std::optional<qint64> ParseInRange(std::string_view text, qint64 low, qint64 high) {
  text = WithoutPlus(Trimmed(text));
  qint64 value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value, 10);
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  if (value < low || value > high) return std::nullopt;
  return value;
}

bool SameWordNoCase(std::string_view text, std::string_view word) {
  if (text.size() != word.size()) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    char w = word[i];
    if (w >= 'a' && w <= 'z') w = char(w - 'a' + 'A');
    if (c != w) return false;
  }
  return true;
}

// Sign, digits, optionally "." and more digits; nullopt when not of that form,
// else whether any digit is not zero.
std::optional<bool> DecimalIsNonZero(std::string_view text) {
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
  const size_t point = text.find('.');
  const std::string_view whole = text.substr(0, point);
  const std::string_view fraction =
      point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
  if (whole.empty() || (point != std::string_view::npos && fraction.empty())) return std::nullopt;
  bool nonZero = false;
  for (std::string_view part : {whole, fraction}) {
    for (char c : part) {
      if (!IsDigit(c)) return std::nullopt;
      nonZero = nonZero || c != '0';
    }
  }
  return nonZero;
}

}  // namespace

std::optional<qint32> ParseInt32(std::string_view text) {
  const auto value =
      ParseInRange(text, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
  if (!value) return std::nullopt;
  return qint32(*value);
}

std::optional<quint32> ParseUInt32(std::string_view text) {
  const auto value =
      ParseInRange(text, std::numeric_limits<qint32>::min(), std::numeric_limits<quint32>::max());
  if (!value) return std::nullopt;
  return quint32(*value);
}

std::optional<qint64> ParseInt64(std::string_view text) {
  return ParseInRange(text, std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max());
}

std::optional<bool> ParseFlag(std::string_view text) {
  text = Trimmed(text);
  if (SameWordNoCase(text, "True")) return true;
  if (SameWordNoCase(text, "False")) return false;
  return DecimalIsNonZero(text);
}

const char* FlagText(bool value) {
  return value ? "-1" : "0";
}

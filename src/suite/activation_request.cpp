/*
 * Builds and reads activation messages: the word "activate", optionally followed by one space and
 * a token. A token that fails IsUsableToken is left out when building and read as empty when
 * parsing.
 */
#include "suite/activation_request.h"

#include <algorithm>

namespace {

const QByteArray kActivate = QByteArrayLiteral("activate");
// Messages travel one line each; the token follows after one space.
constexpr char kSeparator = ' ';
constexpr qsizetype kMaxToken = 512;

bool IsUsableToken(const QByteArray& AToken) {
  if (AToken.isEmpty() || AToken.size() > kMaxToken) return false;
  // Only visible ASCII without spaces is allowed, so a token can never carry the line feed that
  // ends a message.
  return std::all_of(AToken.begin(), AToken.end(), [](char c) { return c > ' ' && c < 0x7f; });
}

}  // namespace

QByteArray ActivationRequest(const QByteArray& AToken) {
  if (!IsUsableToken(AToken)) return kActivate;
  return kActivate + kSeparator + AToken;
}

std::optional<QByteArray> ActivationRequestToken(const QByteArray& AMessage) {
  if (AMessage == kActivate) return QByteArray();
  if (!AMessage.startsWith(kActivate + kSeparator)) return std::nullopt;
  const QByteArray token = AMessage.mid(kActivate.size() + 1);
  // For "activate x y" the token "x y" contains a space, so it is returned as empty.
  return IsUsableToken(token) ? token : QByteArray();
}

// The request a later copy sends the running one: the plain request still
// reads as one, a launcher's token travels with it, and nothing that could
// smuggle another line or an unbounded string into the environment passes.
#include <gtest/gtest.h>

#include "suite/activation_request.h"

namespace {

TEST(ActivationRequest, TheTokenTravelsOnlyWhenItIsASafeLine) {
  const QByteArray longToken(513, 'a');
  const struct {
    QByteArray token;
    QByteArray expectedToken;
  } cases[] = {
      {"", ""},
      {"weston-1234_abc:5", "weston-1234_abc:5"},
      {QByteArray(512, 'z'), QByteArray(512, 'z')},
      {longToken, ""},
      {"two\nlines", ""},
      {"with space", ""},
      {"tab\tin", ""},
      {"caf\xc3\xa9", ""},
  };
  for (const auto& c : cases) {
    const std::optional<QByteArray> token = ActivationRequestToken(ActivationRequest(c.token));
    ASSERT_TRUE(token.has_value()) << c.token.constData();
    EXPECT_EQ(*token, c.expectedToken) << c.token.constData();
  }
}

// What a running copy must not take for a request to come forward, and a
// token made unsafe after it left the later copy.
TEST(ActivationRequest, OtherMessagesAreNoRequestAndBadTokensAreDropped) {
  for (const QByteArray& message : {QByteArray(""), QByteArray("activat"), QByteArray("activatex"),
                                    QByteArray("quit"), QByteArray("activate\tok")})
    EXPECT_FALSE(ActivationRequestToken(message).has_value()) << message.constData();
  EXPECT_EQ(ActivationRequestToken("activate"), QByteArray());
  EXPECT_EQ(ActivationRequestToken("activate "), QByteArray());
  EXPECT_EQ(ActivationRequestToken("activate ok DISPLAY=:9"), QByteArray());
  EXPECT_EQ(ActivationRequestToken("activate ok-1"), QByteArray("ok-1"));
}

}  // namespace

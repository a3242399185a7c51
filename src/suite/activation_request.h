#pragma once

#include <QByteArray>
#include <optional>

// The request a later copy sends the running one to come to the front. It
// carries the later copy's activation token when its launcher gave it one: a
// Wayland compositor focuses another program's window only with a token from
// the launch the user asked for.
QByteArray ActivationRequest(const QByteArray& AToken);

// The token of an activation request (empty when it carries none); nothing
// when AMessage is not an activation request. A token that is not a short
// line of visible ASCII counts as none.
std::optional<QByteArray> ActivationRequestToken(const QByteArray& AMessage);

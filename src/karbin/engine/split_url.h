#pragma once

#include <QString>

// The two halves of a download address: the host to connect to and the path
// to ask it for.
struct TZunUrlParts {
  QString ServerName;
  QString ObjectName;
};

// Drops a leading "http://" (any letter case); the server name is the text
// before the first "/", the object name the rest from that "/". Without a "/"
// the server name is empty and the object name is the whole text, which no
// connection accepts. No other scheme, port or user syntax is recognised.
TZunUrlParts SplitUrl(const QString& AUrl);

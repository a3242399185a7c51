#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

#include "platform/code_signature.h"

class TZunMultiLangs;

// Everything Karbin reaches out to or trusts, in one place. Built-in
// placeholders first; the current language file may give the two addresses
// (its keys "String.URL.Home" and "String.URL.INST"); section "Karbin" of
// Config/Config.ini overrides any of them, and is the only place that may
// change whom the downloaded installer must be signed by and which roots are
// trusted: a translated text must never decide what code runs.
struct TKarbinSettings {
  QString HomeUrl;
  QString InstallerUrl;
  // The signer's common name or organisation, exactly.
  QString Publisher;
  // PEM file of trusted roots; empty: the system's bundle.
  QString TrustRoots;
  // For tests against a server on this machine: the port that loopback
  // addresses are fetched from (0: the normal port).
  quint16 LoopbackPort = 0;
  // Whether the configuration gave the two addresses (a language file then
  // does not replace them).
  bool HomeUrlConfigured = false;
  bool InstallerUrlConfigured = false;

  platform::SignaturePolicy Policy() const { return {Publisher, TrustRoots}; }
};

inline constexpr const char* kKarbinSection = "Karbin";

// The built-in values.
TKarbinSettings DefaultKarbinSettings();
// AConfigFile's section "Karbin" (keys HomeURL, InstallerURL, Publisher,
// TrustRoots, LoopbackPort) over the built-in values; a missing file or key
// keeps the built-in one.
TKarbinSettings ReadKarbinSettings(const QString& AConfigFile);
// The addresses of the language texts, unless the configuration set them.
TKarbinSettings WithLanguageAddresses(TKarbinSettings ASettings, const TZunMultiLangs& ALangs);

// AText as an http or https address with a host, fully encoded; nothing for
// any other text (a path, a program, "file:", "javascript:", ...).
std::optional<QString> WebAddress(const QString& AText);

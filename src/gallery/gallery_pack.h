#pragma once

#include <QFont>
#include <QString>

#include "profile/ini_file.h"

// The texts and fonts of one shipped language pack, for showing the controls
// as the windows show them in that language: Quillo's strings and font set,
// and Karbin's language file. A text or font the pack lacks is the given
// fallback.
class TGalleryPack {
 public:
  // APackFolder: the pack's folder (Langs/<language id>); empty for none.
  explicit TGalleryPack(const QString& APackFolder);

  QString Text(const char* AKey, const QString& AFallback) const;
  // The text formatted with one text argument for its "%s".
  QString Text(const char* AKey, const QString& AFallback, const QString& AArgument) const;
  QString KarbinText(const char* AKey, const QString& AFallback) const;
  // The font set's entry of that number, on top of AFallback.
  QFont Font(int ANumber, const QFont& AFallback) const;
  // Karbin's font bound to that font set key, on top of AFallback.
  QFont KarbinFont(const char* AKey, const QFont& AFallback) const;

 private:
  TZunIniFile FStrings;
  TZunIniFile FFonts;
  TZunIniFile FKarbin;
};

#pragma once

#include <QString>
#include <QtGlobal>

// A colour as the system keeps it: red in the low byte, then green, then blue
// (0x00BBGGRR).
using TZunColor = quint32;

struct TZunFontStyles {
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  bool StrikeOut = false;
  friend bool operator==(const TZunFontStyles&, const TZunFontStyles&) = default;
};

enum class TZunFontPitch { fpDefault, fpVariable, fpFixed };

// A font that parsed font specs are applied to. The core knows fonts only
// through this interface; each toolkit adapts its own font object. Attributes
// arrive in the order name, size, style, colour, character set, orientation,
// pitch, and only those a spec gives.
class TZunFontTarget {
 public:
  virtual ~TZunFontTarget() = default;

  virtual void SetName(const QString& AName) = 0;
  virtual void SetSize(qint32 APoints) = 0;
  virtual void SetStyle(const TZunFontStyles& AStyle) = 0;
  virtual void SetColor(TZunColor AColor) = 0;
  // The Windows character-set number (0 = ANSI, 134 = GB2312, ...).
  virtual void SetCharset(quint8 ACharset) = 0;
  // Tenths of a degree, counter-clockwise.
  virtual void SetOrientation(qint32 AOrientation) = 0;
  virtual void SetPitch(TZunFontPitch APitch) = 0;

  // A target that announces every change can hold the announcements back
  // while a set of attributes is applied; resuming must not announce.
  virtual void SuspendChangeNotification() {}
  virtual void ResumeChangeNotification() {}
};

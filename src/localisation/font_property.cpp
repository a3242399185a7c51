#include "localisation/font_property.h"

#include <QStringList>
#include <optional>

#include "profile/ini_syntax.h"

namespace {

constexpr int kFieldCount = 8;
// A view of a literal: the base set parses specs while globals are still
// being initialised, so this must not wait for dynamic initialisation.
constexpr QStringView kSeparators = u",|";

TZunFontStyles StylesOf(qint32 bits) {
  TZunFontStyles style;
  style.Bold = (bits & 1) != 0;
  style.Underline = (bits & 2) != 0;
  style.StrikeOut = (bits & 4) != 0;
  style.Italic = (bits & 8) != 0;
  return style;
}

// The first non-empty pieces between separators; the scan stops once enough
// are found, so a huge spec costs no more than a short one.
QStringList FirstFields(QStringView text, int count) {
  QStringList fields;
  qsizetype begin = 0;
  for (qsizetype i = 0; i <= text.size() && fields.size() < count; ++i) {
    if (i < text.size() && !kSeparators.contains(text[i])) continue;
    if (i > begin) fields.append(text.mid(begin, i - begin).toString());
    begin = i + 1;
  }
  return fields;
}

// 0xRRGGBB as written in a spec to the system's 0x00BBGGRR; bits above 24 go.
TZunColor ColorOf(qint32 rgb) {
  const quint32 value = static_cast<quint32>(rgb) & 0xFFFFFF;
  return (value >> 16 & 0xFF) | (value & 0xFF00) | (value & 0xFF) << 16;
}

TZunFontPitch PitchOf(qint32 value) {
  if (value == 2) return TZunFontPitch::fpFixed;
  if (value == 3) return TZunFontPitch::fpVariable;
  return TZunFontPitch::fpDefault;
}

}  // namespace

TZunFontProperty::TZunFontProperty(const QString& AFormat) {
  Reload(AFormat);
}

void TZunFontProperty::Clear() {
  FFormat.clear();
  FFlags = 0;
  FName.clear();
  FSize = 0;
  FStyle = TZunFontStyles();
  FColor = 0;
  FHeight = 0;
  FCharset = 0;
  FOrientation = 0;
  FPitch = TZunFontPitch::fpDefault;
}

void TZunFontProperty::Reload(const QString& AFormat) {
  Clear();
  FFormat = AFormat;
  if (AFormat.isEmpty()) return;
  const QStringList fields = FirstFields(AFormat, kFieldCount);
  for (int i = 0; i < fields.size(); ++i) {
    const int position = i + 1;
    const quint32 flag = 1u << i;
    if (TakeField(position, TrimIniBlanks(fields[i]).toString())) FFlags |= flag;
  }
}

bool TZunFontProperty::TakeField(int APosition, const QString& AField) {
  if (APosition == 1) {
    if (AField.isEmpty()) return false;
    FName = AField;
    return true;
  }
  const std::optional<qint32> value = ParseIniInteger(AField);
  return value && TakeNumber(APosition, *value);
}

bool TZunFontProperty::TakeNumber(int APosition, qint32 AValue) {
  switch (APosition) {
    case 2:
      FSize = AValue;
      return true;
    case 3:
      FStyle = StylesOf(AValue);
      return true;
    case 4:
      FColor = ColorOf(AValue);
      return true;
    case 5:
      FCharset = static_cast<quint8>(AValue & 0xFF);
      return true;
    case 6:
      FOrientation = AValue;
      return true;
    case 7:
      FPitch = PitchOf(AValue);
      return true;
    case 8:
      FHeight = AValue;
      return true;
    default:
      return false;
  }
}

void TZunFontProperty::ChangeFont(TZunFontTarget& ioFont, const QString& AFormat) {
  if (!AFormat.isEmpty()) Reload(AFormat);
  ApplyTo(ioFont);
}

void TZunFontProperty::ApplyTo(TZunFontTarget& ioFont) const {
  if (Has(pfName)) ioFont.SetName(FName);
  if (Has(pfSize)) ioFont.SetSize(FSize);
  if (Has(pfStyle)) ioFont.SetStyle(FStyle);
  if (Has(pfColor)) ioFont.SetColor(FColor);
  if (Has(pfCharset)) ioFont.SetCharset(FCharset);
  if (Has(pfOrientation)) ioFont.SetOrientation(FOrientation);
  if (Has(pfPitch)) ioFont.SetPitch(FPitch);
}

/*
 * Turns a language file's font spec into a TZunLangFont and copies such a font onto a font target.
 * FromSpec starts from the default font and overwrites only the parts the spec gives and that
 * parse; the colour and size are read by ParseIniInteger and the styles by ParseStyles.
 */
#include "karbin/engine/lang_font.h"

#include <QStringList>

#include "profile/ini_syntax.h"

namespace {

TZunFontStyles ParseStyles(QString APart) {
  // Brackets are removed wherever they stand, so "[fsBold,fsItalic]" becomes "fsBold,fsItalic"
  // before the split.
  APart.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
  TZunFontStyles style;
  for (const QString& item : APart.split(QLatin1Char(','))) {
    const auto is = [&item](const char* AName) {
      return item.compare(QLatin1StringView(AName), Qt::CaseInsensitive) == 0;
    };
    if (is("fsBold")) style.Bold = true;
    else if (is("fsItalic")) style.Italic = true;
    else if (is("fsUnderline")) style.Underline = true;
    else if (is("fsStrikeOut")) style.StrikeOut = true;
  }
  return style;
}

}  // namespace

TZunLangFont::TZunLangFont()
    : FName(QLatin1StringView(kDefaultName)), FColor(kDefaultColor), FSize(kDefaultSize) {}

TZunLangFont::TZunLangFont(const QString& AName, TZunColor AColor, qint32 ASize, const TZunFontStyles& AStyle)
    : FName(AName), FColor(AColor), FSize(ASize), FStyle(AStyle) {}

TZunLangFont TZunLangFont::FromSpec(const QString& ASpec) {
  const QStringList parts = ASpec.split(QLatin1Char(';'));
  TZunLangFont font;
  // split always yields at least one part, so a spec with no ";" becomes the face as a whole.
  font.FName = parts.value(0);
  if (parts.size() > 1)
    if (const std::optional<qint32> color = ParseIniInteger(QStringLiteral("$") + parts[1])) font.FColor = *color;
  if (parts.size() > 2)
    if (const std::optional<qint32> size = ParseIniInteger(parts[2])) font.FSize = *size;
  if (parts.size() > 3) font.FStyle = ParseStyles(parts[3]);
  return font;
}

void TZunLangFont::ApplyTo(TZunFontTarget& ioTarget) const {
  // All four setters run between suspend and resume, so the target can hold back its change
  // notifications until the whole font is set.
  ioTarget.SuspendChangeNotification();
  ioTarget.SetName(FName);
  ioTarget.SetSize(FSize);
  ioTarget.SetStyle(FStyle);
  ioTarget.SetColor(FColor);
  ioTarget.ResumeChangeNotification();
}

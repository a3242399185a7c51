#include "gallery/gallery_pack.h"

#include "karbin/engine/lang_font.h"
#include "karbin/engine/lang_text.h"
#include "localisation/convert_escapes.h"
#include "localisation/font_property.h"
#include "util/format_engine.h"
#include "widgets/text/qfont_target.h"

namespace {

QString InPack(const QString& AFolder, const char* AName) {
  return AFolder.isEmpty() ? QString() : AFolder + "/" + QString::fromLatin1(AName);
}

}  // namespace

TGalleryPack::TGalleryPack(const QString& APackFolder)
    : FStrings(InPack(APackFolder, "QuilloStrs.ini")),
      FFonts(InPack(APackFolder, "QuilloFonts.ini")),
      FKarbin(InPack(APackFolder, "Karbin.ini")) {}

QString TGalleryPack::Text(const char* AKey, const QString& AFallback) const {
  const QString raw = FStrings.ReadString("StringRes", QString::fromLatin1(AKey), QString());
  return raw.isEmpty() ? AFallback : ConvertEscapes(raw, TEscapeDirection::edDecode);
}

QString TGalleryPack::Text(const char* AKey, const QString& AFallback,
                           const QString& AArgument) const {
  const QString format = Text(AKey, AFallback);
  const FormatArg argument = FormatArg::Text(AArgument);
  return FormatText(format, std::span(&argument, 1)).value_or(format);
}

QString TGalleryPack::KarbinText(const char* AKey, const QString& AFallback) const {
  const QString raw = FKarbin.ReadString("LANG_ITEMS", QString::fromLatin1(AKey), QString());
  return raw.isEmpty() ? AFallback : DecodeText(raw);
}

QFont TGalleryPack::Font(int ANumber, const QFont& AFallback) const {
  QFont font = AFallback;
  const QString spec = FFonts.ReadString("_Fonts_", QString::number(ANumber), QString());
  if (spec.isEmpty()) return font;
  TQFontTarget target(font);
  TZunFontProperty(spec).ApplyTo(target);
  return font;
}

QFont TGalleryPack::KarbinFont(const char* AKey, const QFont& AFallback) const {
  QFont font = AFallback;
  const QString number = FKarbin.ReadString("FONT_SET", QString::fromLatin1(AKey), QString());
  const QString spec = number.isEmpty() ? QString() : FKarbin.ReadString("FONT_RES", number, QString());
  if (spec.isEmpty()) return font;
  TQFontTarget target(font);
  TZunLangFont::FromSpec(spec).ApplyTo(target);
  return font;
}

#include "localisation/app_multi_langs.h"

#include "config/app_configs.h"
#include "localisation/app_fonts.h"
#include "localisation/convert_escapes.h"
#include "localisation/pack_limits.h"
#include "localisation/section_values.h"
#include "localisation/string_table.h"
#include "platform/shell.h"
#include "profile/ini_file.h"
#include "profile/ini_syntax.h"
#include "util/folder_utils.h"

// The vendor's site and mailbox are settings of the build (src/CMakeLists.txt).
#if !defined(QUILLO_VENDOR_SITE) || !defined(QUILLO_SUPPORT_MAILBOX)
#error "QUILLO_VENDOR_SITE and QUILLO_SUPPORT_MAILBOX must be set by the build"
#endif

namespace {

const QString kStringRes = QStringLiteral("StringRes");
const QString kTitleId = QStringLiteral("STR_ApplicationTitle");

QString VendorSite() {
  return QStringLiteral(QUILLO_VENDOR_SITE);
}

// A profile read trims blanks around a value and removes one pair of
// enclosing quotes; a value that would lose either is written inside quotes so
// that it reads back as it was.
QString ProtectedValue(const QString& value) {
  return UnquoteIniValue(value) != value ? u'"' + value + u'"' : value;
}

}  // namespace

TAppMultiLangs::TAppMultiLangs(const QString& AIniFileName, const QString& APath)
    : TAppMultiLangs(AIniFileName, APath, ::ProgramFolder(), AppStringVars, AppFonts) {}

TAppMultiLangs::TAppMultiLangs(const QString& AIniFileName, const QString& APath,
                               const QString& AProgramFolder, TZunMultiLanguageVars& AStringVars,
                               TAppMultiFonts& AFonts)
    : TZunMultiLanguages(AIniFileName, APath, AProgramFolder),
      FStringVars(AStringVars),
      FFonts(AFonts),
      FURLForum(VendorSite() + QStringLiteral("/enforum")),
      FURLHomePage(VendorSite()),
      FURLTechnicalSupportEmail(QStringLiteral("mailto:") + QStringLiteral(QUILLO_SUPPORT_MAILBOX)),
      FURLResourceOnLine(VendorSite()),
      FURLFocusOnProduct(VendorSite() + QStringLiteral("/index.php/news/newslist")),
      FURLOfficialWebsite(VendorSite()),
      FURLLiveUpdate(VendorSite() + QStringLiteral("/software/updates/updates.ini")) {}

bool TAppMultiLangs::DoLoadingStrings(TZunIniFile& AIniFile) {
  TZunMultiLanguages::DoLoadingStrings(AIniFile);
  const TSectionValues strings(AIniFile, kStringRes);
  for (int i = 0; i < FStringVars.Count(); ++i) {
    // A missing key keeps the current text as it is (it is already decoded).
    const std::optional<QString> value = strings.Find(FStringVars.GetName(i));
    if (!value || !FitsPackLimit(*value)) continue;
    FStringVars.SetValue(i, ConvertEscapes(*value, TEscapeDirection::edDecode));
  }
  UpdateApplicationTitle();
  return true;
}

void TAppMultiLangs::UpdateApplicationTitle() {
  if (!FConfigs) return;
  QString title;
  for (int i = 0; i < FStringVars.Count(); ++i) {
    if (FStringVars.GetName(i) == kTitleId) title = FStringVars.GetValue(i);
  }
  FConfigs->SetApplicationTitle(title.isEmpty() ? FConfigs->ApplicationTitleDup() : title);
}

bool TAppMultiLangs::DoSavingStrings(TZunIniFile& AIniFile) {
  TZunMultiLanguages::DoSavingStrings(AIniFile);
  bool written = true;
  for (int i = 0; i < FStringVars.Count(); ++i) {
    const QString value = ConvertEscapes(FStringVars.GetValue(i), TEscapeDirection::edEncode);
    written =
        AIniFile.WriteString(kStringRes, FStringVars.GetName(i), ProtectedValue(value)) && written;
  }
  return written;
}

void TAppMultiLangs::DoLanguageChanged() {
  TZunMultiLanguages::DoLanguageChanged();
  const QString folder = CurrentLanguagePath();
  FHelpFile = folder + platform::HelpDocumentName();
  FHelpFileIntroduction = FHelpFile;
  FHelpFileQuickStart = FHelpFile;
  LoadPackFonts(FFonts, folder);
  if (FConfigs) FConfigs->SetLanguageID(static_cast<quint16>(CurrentLanguageID()));
  FRefreshList.RefreshVisible();
}

TAppMultiLangs AppLanguages(QStringLiteral("QuilloStrs.ini"), QString());

#include "localisation/multi_fonts.h"

#include <QFileInfo>
#include <exception>

#include "profile/ini_file.h"
#include "profile/ini_syntax.h"

namespace {

const QString kFontsSection = QStringLiteral("_Fonts_");

// Holds a target's change notification back for one scope, also when
// applying throws.
class TNotificationPause {
 public:
  explicit TNotificationPause(TZunFontTarget& target) : target_(target) {
    target_.SuspendChangeNotification();
  }
  ~TNotificationPause() { target_.ResumeChangeNotification(); }
  TNotificationPause(const TNotificationPause&) = delete;
  TNotificationPause& operator=(const TNotificationPause&) = delete;

 private:
  TZunFontTarget& target_;
};

}  // namespace

TZunMultiFonts::~TZunMultiFonts() = default;

void TZunMultiFonts::Clear() {
  FMultiFonts.clear();
  FMultiFontsID.clear();
}

void TZunMultiFonts::ReadSpecs(const TZunIniFile& AIniFile) {
  Clear();
  for (const auto& [key, spec] : ReadSectionPairs(AIniFile, kFontsSection)) {
    const std::optional<qint32> number = ParseIniInteger(key);
    if (!number || *number < 0) continue;
    FMultiFonts.push_back(std::make_unique<TZunFontProperty>(spec));
    FMultiFontsID.append(*number);
  }
}

bool TZunMultiFonts::LoadFromIni(const QString& AFullFileName, THandlingIniEvent AOnLoadingFonts) {
  if (!QFileInfo(AFullFileName).isFile()) return false;
  try {
    TZunIniFile ini(AFullFileName);
    ReadSpecs(ini);
    if (AOnLoadingFonts) FOnLoadingFonts = std::move(AOnLoadingFonts);
    return DoLoadingFonts(ini);
  } catch (const std::exception&) {
    return false;
  }
}

bool TZunMultiFonts::SaveToIni(const QString& AFullFileName, THandlingIniEvent AOnSavingFonts) {
  try {
    TZunIniFile ini(AFullFileName);
    bool written = true;
    for (int i = 0; i < Count(); ++i) {
      // Only the first spec of a number is ever found, so only it is kept.
      if (IndexOfID(FMultiFontsID[i]) != i) continue;
      written = ini.WriteString(kFontsSection, QString::number(FMultiFontsID[i]),
                                FMultiFonts[i]->FormatString()) &&
                written;
    }
    if (AOnSavingFonts) FOnSavingFonts = std::move(AOnSavingFonts);
    return DoSavingFonts(ini) && written;
  } catch (const std::exception&) {
    return false;
  }
}

bool TZunMultiFonts::DoLoadingFonts(TZunIniFile& AIniFile) {
  return FOnLoadingFonts ? FOnLoadingFonts(AIniFile) : true;
}

bool TZunMultiFonts::DoSavingFonts(TZunIniFile& AIniFile) {
  return FOnSavingFonts ? FOnSavingFonts(AIniFile) : true;
}

void TZunMultiFonts::ChangeFontOfID(TZunFontTarget& ioFont, qint32 AID,
                                    const TZunFontProperty* ABaseProperty) const {
  const TZunFontProperty* found = FindByID(AID);
  if (!found) return;
  TNotificationPause pause(ioFont);
  if (ABaseProperty) ABaseProperty->ApplyTo(ioFont);
  found->ApplyTo(ioFont);
}

void TZunMultiFonts::ChangeFontOfIndex(TZunFontTarget& ioFont, int AIndex,
                                       const TZunFontProperty* ABaseProperty) const {
  const TZunFontProperty* found = PropertyAt(AIndex);
  if (!found) return;
  if (ABaseProperty) ABaseProperty->ApplyTo(ioFont);
  found->ApplyTo(ioFont);
}

void TZunMultiFonts::SetFontSpec(qint32 AID, const QString& ASpec) {
  const int index = IndexOfID(AID);
  if (index >= 0) {
    FMultiFonts[index]->Reload(ASpec);
    return;
  }
  FMultiFonts.push_back(std::make_unique<TZunFontProperty>(ASpec));
  FMultiFontsID.append(AID);
}

int TZunMultiFonts::IndexOfID(qint32 AID) const {
  return static_cast<int>(FMultiFontsID.indexOf(AID));
}

const TZunFontProperty* TZunMultiFonts::FindByID(qint32 AID) const {
  return PropertyAt(IndexOfID(AID));
}

const TZunFontProperty* TZunMultiFonts::PropertyAt(int AIndex) const {
  return AIndex >= 0 && AIndex < Count() ? FMultiFonts[AIndex].get() : nullptr;
}

qint32 TZunMultiFonts::IDAt(int AIndex) const {
  return FMultiFontsID.value(AIndex, 0);
}

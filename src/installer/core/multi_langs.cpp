#include "installer/core/multi_langs.h"

#include <QFileInfo>

#include "installer/core/lang_text.h"
#include "localisation/pack_limits.h"
#include "profile/ini_file.h"
#include "profile/ini_syntax.h"
#include "util/format_engine.h"

namespace {

const QString kHead = QStringLiteral("HEAD");
const QString kItems = QStringLiteral("LANG_ITEMS");
const QString kFontRes = QStringLiteral("FONT_RES");
const QString kFontSet = QStringLiteral("FONT_SET");
const QString kSelected = QStringLiteral("Selected");

// A hostile file must not hand the window megabytes of caption to lay out.
bool Acceptable(const QString& AValue) { return AValue.size() <= kMaxPackTextLength; }

struct TKeyValue {
  QString Key;
  QString Value;
};

// The keys of a section in file order with their values, read in one pass
// (keys cannot hold "=", so the first one splits).
std::vector<TKeyValue> ReadPairs(const TZunIniFile& AFile, const QString& ASection) {
  std::vector<TKeyValue> pairs;
  for (const QString& line : AFile.ReadSectionValues(ASection)) {
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    pairs.push_back({line.left(equals), line.mid(equals + 1)});
  }
  return pairs;
}

}  // namespace

TZunMultiLangs::TZunMultiLangs(QObject* AOwner) : QObject(AOwner) {}

TZunMultiLangs::~TZunMultiLangs() = default;

void TZunMultiLangs::SetOnMakeDefault(TZunMultiLangsEvent AHandler) {
  FOnMakeDefault = std::move(AHandler);
  if (FOnMakeDefault) FOnMakeDefault(this);
  RaiseLanguageChanged();
}

void TZunMultiLangs::SetOnLanguageChanged(TZunMultiLangsEvent AHandler) {
  FOnLanguageChanged = std::move(AHandler);
  RaiseLanguageChanged();
}

void TZunMultiLangs::RaiseLanguageChanged() {
  if (FOnLanguageChanged) FOnLanguageChanged(this);
}

void TZunMultiLangs::AddString(const QString& AKey, const QString& AText) { FTexts.Add(AKey, DecodeText(AText)); }

void TZunMultiLangs::AddFont(qint32 AId, const QString& AName, TZunColor AColor, qint32 ASize,
                             const TZunFontStyles& AStyle) {
  FFonts.AddObject(QString::number(AId), new TZunLangFont(AName, AColor, ASize, AStyle));
}

void TZunMultiLangs::AssignFont(const QString& AKey, qint32 AId) { FFontSet.Add(AKey, QString::number(AId)); }

QString TZunMultiLangs::GetString(const QString& AKey) const { return FTexts.GetValue(AKey); }

QString TZunMultiLangs::FormatString(const QString& AKey, std::span<const FormatArg> AArgs) const {
  return FormatText(GetString(AKey), AArgs).value_or(QString());
}

const TZunLangFont* TZunMultiLangs::GetFontById(qint32 AId) const {
  return static_cast<const TZunLangFont*>(FFonts.GetObject(QString::number(AId)));
}

const TZunLangFont* TZunMultiLangs::GetFont(const QString& AKey) const {
  const TZunHashItem* binding = FFontSet.Lookup(AKey);
  if (!binding) return nullptr;
  const std::optional<qint32> id = ParseIniInteger(binding->Value);
  return id ? GetFontById(*id) : nullptr;
}

bool TZunMultiLangs::LoadLanguageFile(const QString& AFileName) {
  if (!QFileInfo(AFileName).isFile()) return true;
  LoadLanguages({AFileName});
  return SelectLanguage(0);
}

void TZunMultiLangs::LoadLanguages(const QStringList& AFileList) {
  FLanguages.clear();
  bool anySelected = false;
  for (const QString& fileName : AFileList) {
    auto language = std::make_unique<TZunLanguage>(fileName);
    const TZunIniFile file(fileName);
    language->SetLCID(file.ReadString(kHead, QStringLiteral("LCID"), QString()));
    language->SetCode(file.ReadString(kHead, QStringLiteral("Code"), QString()));
    language->SetName(file.ReadString(kHead, QStringLiteral("Name"), QString()));
    language->SetSelected(file.ReadBool(kHead, kSelected, false));
    const bool selected = language->Selected();
    FLanguages.push_back(std::move(language));
    if (selected) {
      anySelected = true;
      FSelectedIndex = int(FLanguages.size()) - 1;
      ReadFile(fileName);
      RaiseLanguageChanged();
    }
  }
  if (anySelected) return;
  // Nothing to select from an empty list.
  FSelectedIndex = FLanguages.empty() ? -1 : 0;
  if (FLanguages.empty()) return;
  ReadFile(FLanguages.front()->FileName());
  RaiseLanguageChanged();
}

bool TZunMultiLangs::SelectLanguage(int AIndex) {
  if (AIndex < 0 || AIndex >= int(FLanguages.size())) return false;
  bool written = true;
  if (FSelectedIndex >= 0 && FSelectedIndex < int(FLanguages.size())) {
    TZunLanguage& previous = *FLanguages[size_t(FSelectedIndex)];
    previous.SetSelected(false);
    written = TZunIniFile(previous.FileName()).WriteString(kHead, kSelected, QStringLiteral("0"));
  }
  FSelectedIndex = AIndex;
  TZunLanguage& language = *FLanguages[size_t(AIndex)];
  language.SetSelected(true);
  ReadFile(language.FileName());
  written = TZunIniFile(language.FileName()).WriteString(kHead, kSelected, QStringLiteral("1")) && written;
  RaiseLanguageChanged();
  return written;
}

void TZunMultiLangs::ReadFile(const QString& AFileName) {
  // One parse serves the three readers.
  const TZunIniFile file(AFileName);
  ReadFonts(file);
  ReadFontSet(file);
  ReadItems(file);
}

void TZunMultiLangs::ReadFonts(const TZunIniFile& AFile) {
  for (const auto& [key, spec] : ReadPairs(AFile, kFontRes)) {
    if (spec.trimmed().isEmpty() || !Acceptable(spec)) continue;
    // Under the id as written: "01" is never found, since lookups go through
    // a number and back.
    FFonts.AddObject(key, new TZunLangFont(TZunLangFont::FromSpec(spec)));
  }
}

void TZunMultiLangs::ReadFontSet(const TZunIniFile& AFile) {
  if (!QFileInfo(AFile.FileName()).isFile()) return;
  for (const auto& [key, id] : ReadPairs(AFile, kFontSet)) FFontSet.Add(key, id);
}

void TZunMultiLangs::ReadItems(const TZunIniFile& AFile) {
  if (!QFileInfo(AFile.FileName()).isFile()) return;
  for (const auto& [key, text] : ReadPairs(AFile, kItems))
    if (Acceptable(text)) FTexts.Add(key, DecodeText(text));
}

/*
 * Holds three tables keyed by text: decoded texts, fonts by id, and key-to-font-id bindings. The
 * owner's defaults fill them, and so does each language file that is read. LoadLanguages builds
 * the TZunLanguage list from each file's HEAD and reads the tables of the selected file or else
 * the first. SelectLanguage moves the Selected flag between files and reads the chosen one.
 * ReadFile hands one TZunIniFile to the three section readers, and each read of a file is followed
 * by raising OnLanguageChanged.
 */
#include "karbin/engine/multi_langs.h"

#include <QFileInfo>

#include "karbin/engine/lang_text.h"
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

// Defaults go through the same decoding as file texts, so a default written "Line1#NLine2" holds a
// line feed.
void TZunMultiLangs::AddString(const QString& AKey, const QString& AText) { FTexts.Add(AKey, DecodeText(AText)); }

void TZunMultiLangs::AddFont(qint32 AId, const QString& AName, TZunColor AColor, qint32 ASize,
                             const TZunFontStyles& AStyle) {
  // Keyed by the decimal text of the id, the same key GetFontById builds, so AddFont(7, ...) is
  // found by GetFontById(7).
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
  // E.g. FONT_SET "Title=3" with a font stored under "3" resolves; "Title=x" fails to parse and
  // gives null, as does an id no font has.
  const std::optional<qint32> id = ParseIniInteger(binding->Value);
  return id ? GetFontById(*id) : nullptr;
}

bool TZunMultiLangs::LoadLanguageFile(const QString& AFileName) {
  // True because nothing was selected, so no Selected write could have failed.
  if (!QFileInfo(AFileName).isFile()) return true;
  LoadLanguages({AFileName});
  // LoadLanguages has already read this file, as selected or as the fallback; SelectLanguage reads
  // it again and writes its Selected = 1.
  return SelectLanguage(0);
}

void TZunMultiLangs::LoadLanguages(const QStringList& AFileList) {
  // Only the list is cleared: the tables keep what earlier reads put in them.
  FLanguages.clear();
  bool anySelected = false;
  // Kept for the fallback below, so that its file is not parsed again.
  std::unique_ptr<TZunIniFile> first;
  for (const QString& fileName : AFileList) {
    auto language = std::make_unique<TZunLanguage>(fileName);
    auto file = std::make_unique<TZunIniFile>(fileName);
    language->SetLCID(file->ReadString(kHead, QStringLiteral("LCID"), QString()));
    language->SetCode(file->ReadString(kHead, QStringLiteral("Code"), QString()));
    language->SetName(file->ReadString(kHead, QStringLiteral("Name"), QString()));
    language->SetSelected(file->ReadBool(kHead, kSelected, false));
    const bool selected = language->Selected();
    FLanguages.push_back(std::move(language));
    if (selected) {
      anySelected = true;
      // Each selected file is read in list order. With two marked, both are read and the later
      // wins per key. The event is raised twice, and FSelectedIndex ends on the later one.
      FSelectedIndex = int(FLanguages.size()) - 1;
      ReadFile(*file);
      RaiseLanguageChanged();
    }
    // Only the first file's parsed object outlives its iteration; the others are freed at the end
    // of theirs.
    if (!first) first = std::move(file);
  }
  if (anySelected) return;
  // Nothing to select from an empty list.
  FSelectedIndex = FLanguages.empty() ? -1 : 0;
  if (FLanguages.empty()) return;
  ReadFile(*first);
  RaiseLanguageChanged();
}

bool TZunMultiLangs::SelectLanguage(int AIndex) {
  if (AIndex < 0 || AIndex >= int(FLanguages.size())) return false;
  TZunLanguage& language = *FLanguages[size_t(AIndex)];
  // One object serves the read and the writes to the chosen file.
  TZunIniFile file(language.FileName());
  bool written = true;
  // FSelectedIndex is -1 before any selection, and then no file is set to 0.
  if (FSelectedIndex >= 0 && FSelectedIndex < int(FLanguages.size())) {
    TZunLanguage& previous = *FLanguages[size_t(FSelectedIndex)];
    previous.SetSelected(false);
    const QString unselected = QStringLiteral("0");
    written = previous.FileName() == language.FileName()
                  ? file.WriteString(kHead, kSelected, unselected)
                  : TZunIniFile(previous.FileName()).WriteString(kHead, kSelected, unselected);
  }
  FSelectedIndex = AIndex;
  language.SetSelected(true);
  ReadFile(file);
  // The write comes first in the &&, so it runs even when the earlier write failed.
  written = file.WriteString(kHead, kSelected, QStringLiteral("1")) && written;
  RaiseLanguageChanged();
  return written;
}

void TZunMultiLangs::ReadFile(const TZunIniFile& AFile) {
  ReadFonts(AFile);
  ReadFontSet(AFile);
  ReadItems(AFile);
}

void TZunMultiLangs::ReadFonts(const TZunIniFile& AFile) {
  for (const auto& [key, spec] : ReadSectionPairs(AFile, kFontRes)) {
    // Blank specs and ones over the pack limit are skipped, so that id keeps any font it already
    // had.
    if (spec.trimmed().isEmpty() || !FitsPackLimit(spec)) continue;
    // Under the id as written: "01" is never found, since lookups go through
    // a number and back.
    FFonts.AddObject(key, new TZunLangFont(TZunLangFont::FromSpec(spec)));
  }
}

void TZunMultiLangs::ReadFontSet(const TZunIniFile& AFile) {
  for (const auto& [key, id] : ReadSectionPairs(AFile, kFontSet)) FFontSet.Add(key, id);
}

void TZunMultiLangs::ReadItems(const TZunIniFile& AFile) {
  for (const auto& [key, text] : ReadSectionPairs(AFile, kItems))
    if (FitsPackLimit(text)) FTexts.Add(key, DecodeText(text));
}

#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "karbin/engine/hash_table.h"
#include "karbin/engine/lang_font.h"
#include "karbin/engine/language.h"
#include "util/format_arg.h"

class TZunIniFile;
class TZunMultiLangs;
using TZunMultiLangsEvent = std::function<void(TZunMultiLangs* Sender)>;

// The texts and fonts of a window by key: built-in defaults from the owner
// (OnMakeDefault), overridden by a language file. A language file is an INI
// file with the sections
//   HEAD        LCID, Code, Name (stored as text) and Selected (1 or 0)
//   LANG_ITEMS  key = text with "#" escapes (see DecodeText)
//   FONT_RES    font id = "face;colour;size;[styles]" (see TZunLangFont)
//   FONT_SET    key = font id
// Loading only adds entries; a key a file lacks keeps the text or font it had.
class TZunMultiLangs : public QObject {
public:
  explicit TZunMultiLangs(QObject* AOwner = nullptr);
  ~TZunMultiLangs() override;

  QString FileExt() const { return FFileExt; }
  void SetFileExt(const QString& AValue) { FFileExt = AValue; }
  QString FilePrefix() const { return FFilePrefix; }
  void SetFilePrefix(const QString& AValue) { FFilePrefix = AValue; }

  // Assigning stores the handler, runs it at once, then raises
  // OnLanguageChanged, so the defaults are filled and applied.
  const TZunMultiLangsEvent& OnMakeDefault() const { return FOnMakeDefault; }
  void SetOnMakeDefault(TZunMultiLangsEvent AHandler);
  // Assigning stores the handler and runs it at once.
  const TZunMultiLangsEvent& OnLanguageChanged() const { return FOnLanguageChanged; }
  void SetOnLanguageChanged(TZunMultiLangsEvent AHandler);

  const std::vector<std::unique_ptr<TZunLanguage>>& Languages() const { return FLanguages; }
  int SelectedIndex() const { return FSelectedIndex; }
  const TZunHashTable& Texts() const { return FTexts; }
  const TZunHashTable& Fonts() const { return FFonts; }
  const TZunHashTable& FontSet() const { return FFontSet; }

  void AddString(const QString& AKey, const QString& AText);
  void AddFont(qint32 AId, const QString& AName, TZunColor AColor, qint32 ASize, const TZunFontStyles& AStyle);
  void AssignFont(const QString& AKey, qint32 AId);

  QString GetString(const QString& AKey) const;
  // The text of AKey used as a format; empty when it does not fit the
  // arguments.
  QString FormatString(const QString& AKey, std::span<const FormatArg> AArgs) const;
  // The component keeps the fonts; callers copy them (ApplyTo).
  const TZunLangFont* GetFontById(qint32 AId) const;
  const TZunLangFont* GetFont(const QString& AKey) const;

  // Loads and selects the file when it exists; does nothing otherwise. False
  // when its "Selected" could not be written (the texts still apply).
  bool LoadLanguageFile(const QString& AFileName);
  // Lists the files; each marked selected is read (and announced); when none
  // is, the first is. An empty list selects nothing.
  void LoadLanguages(const QStringList& AFileList);
  // Reads the language at AIndex into the tables, moves "Selected" = 1 to its
  // file (and 0 to the one selected before) and raises OnLanguageChanged.
  // False when a "Selected" could not be written, which does not keep the
  // texts from applying (a read-only language folder is normal for an
  // installed program), and for an index out of range, which does nothing.
  bool SelectLanguage(int AIndex);

private:
  // One parse serves the three readers.
  void ReadFile(const TZunIniFile& AFile);
  void ReadFonts(const TZunIniFile& AFile);
  void ReadFontSet(const TZunIniFile& AFile);
  void ReadItems(const TZunIniFile& AFile);
  void RaiseLanguageChanged();

  QString FFileExt = QStringLiteral("lng");
  QString FFilePrefix;
  TZunMultiLangsEvent FOnMakeDefault;
  TZunMultiLangsEvent FOnLanguageChanged;
  std::vector<std::unique_ptr<TZunLanguage>> FLanguages;
  int FSelectedIndex = -1;
  TZunHashTable FTexts{true};
  TZunHashTable FFonts{true};
  TZunHashTable FFontSet{true};
};

#pragma once

#include <QList>
#include <QString>
#include <memory>
#include <vector>

#include "localisation/font_property.h"
#include "localisation/ini_events.h"

// A numbered set of font specs, read from and written to the "_Fonts_"
// section of a font file (key = number, value = spec). Numbers need not be
// consecutive; when one occurs twice, lookups find the first.
class TZunMultiFonts {
 public:
  TZunMultiFonts() = default;
  virtual ~TZunMultiFonts();
  TZunMultiFonts(const TZunMultiFonts&) = delete;
  TZunMultiFonts& operator=(const TZunMultiFonts&) = delete;

  // False, with nothing changed, when the file does not exist; otherwise the
  // set is replaced by the file's specs and DoLoadingFonts decides. A given
  // callback becomes OnLoadingFonts.
  bool LoadFromIni(const QString& AFullFileName, THandlingIniEvent AOnLoadingFonts = {});
  // Writes every spec in order, then DoSavingFonts. False when a write fails.
  bool SaveToIni(const QString& AFullFileName, THandlingIniEvent AOnSavingFonts = {});

  // Nothing at all when the set has no spec of that number; otherwise the
  // base (when given) and then the found spec, with the target's change
  // notification held back meanwhile.
  void ChangeFontOfID(TZunFontTarget& ioFont, qint32 AID,
                      const TZunFontProperty* ABaseProperty) const;
  // The same by list position, without holding notifications back.
  void ChangeFontOfIndex(TZunFontTarget& ioFont, int AIndex,
                         const TZunFontProperty* ABaseProperty) const;

  // Reloads the spec of that number, or appends a new one.
  void SetFontSpec(qint32 AID, const QString& ASpec);
  const TZunFontProperty* FindByID(qint32 AID) const;
  const TZunFontProperty* PropertyAt(int AIndex) const;
  // The number of the spec at a list position; 0 out of range.
  qint32 IDAt(int AIndex) const;
  int Count() const { return static_cast<int>(FMultiFonts.size()); }
  void Clear();

  void SetOnLoadingFonts(THandlingIniEvent AEvent) { FOnLoadingFonts = std::move(AEvent); }
  void SetOnSavingFonts(THandlingIniEvent AEvent) { FOnSavingFonts = std::move(AEvent); }

 protected:
  virtual bool DoLoadingFonts(TZunIniFile& AIniFile);
  virtual bool DoSavingFonts(TZunIniFile& AIniFile);

 private:
  void ReadSpecs(const TZunIniFile& AIniFile);
  int IndexOfID(qint32 AID) const;

  std::vector<std::unique_ptr<TZunFontProperty>> FMultiFonts;
  QList<qint32> FMultiFontsID;
  THandlingIniEvent FOnLoadingFonts;
  THandlingIniEvent FOnSavingFonts;
};

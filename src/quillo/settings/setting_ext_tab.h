#pragma once

#include <QString>

#include "quillo/settings/settings_page.h"

// The extension page of the settings dialog: the options' extension list
// with check boxes, and Add, Replace and Delete over the edit box.
// Extensions compare with ASCII letters folded and are stored as typed; an
// extension added is checked.
class TZKRSettingForm_ExtTab : public TSettingListTab {
 public:
  bool ExtEditabled() const { return Editabled(); }
  void LoadExts() { Load(); }
  void Apply() override;
  void OnExtSelectItem() { OnSelectItem(); }
  void OnExtItemChecked() { OnItemChecked(); }

  // An extension is a non-empty text that can end a file name.
  static bool IsValidExtension(const QString& AText);

 protected:
  TControls Controls() const override;
  bool IsValidText(const QString& AText) const override { return IsValidExtension(AText); }
  bool SameText(const QString& A, const QString& B) const override;
  const QString& InvalidWarning() const override;
  const QString& ExistWarning() const override;
  bool AddsChecked() const override { return true; }
  int EntryCount() const override;
  QString EntryText(int AIndex) const override;
  bool EntryChecked(int AIndex) const override;
};

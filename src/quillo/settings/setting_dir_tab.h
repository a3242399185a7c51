#pragma once

#include <QString>
#include <functional>

#include "quillo/settings/settings_page.h"

class QWidget;

// The folder page of the settings dialog: the options' folder list with
// check boxes, and Add, Replace, Delete and Browse over the edit box. A
// folder is valid when it is an absolute path that its rule text and the
// options file carry unchanged and that names no file; it need not exist.
// Folders compare as the host compares paths. A folder added is unchecked:
// it takes part in scans once checked.
class TZKRSettingForm_DirTab : public TSettingListTab {
 public:
  // The folder picker: the chosen folder, or an empty text when cancelled.
  using TChooseFolder = std::function<QString(QWidget* AOwner, const QString& AStart)>;
  TChooseFolder ChooseFolder;

  TZKRSettingForm_DirTab();

  bool DirEditabled() const { return Editabled(); }
  void LoadDirs() { Load(); }
  void Browse();
  void Apply() override;
  void OnDirSelectItem() { OnSelectItem(); }
  void OnDirItemChecked() { OnItemChecked(); }

  static bool IsValidScanFolder(const QString& AText);

 protected:
  TControls Controls() const override;
  bool IsValidText(const QString& AText) const override { return IsValidScanFolder(AText); }
  bool SameText(const QString& A, const QString& B) const override;
  const QString& InvalidWarning() const override;
  const QString& ExistWarning() const override;
  bool AddsChecked() const override { return false; }
  int EntryCount() const override;
  QString EntryText(int AIndex) const override;
  bool EntryChecked(int AIndex) const override;
  void LoadRowExtras(int ARow, int AIndex) override;
  void SetRowExtras(int ARow) override;
  void ShowRowExtras(const QTreeWidgetItem* AItem) override;

 private:
  void SetRowSubDir(int ARow, bool AIncludeSub);
};

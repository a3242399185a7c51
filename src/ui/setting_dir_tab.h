#pragma once

#include <QString>
#include <functional>

class QWidget;

// The folder page of the settings dialog: the options' folder list with
// check boxes, and Add, Replace, Delete and Browse over the edit box. A
// folder is valid when it is an absolute path to a folder that exists;
// folders compare as the host compares paths.
class TZKRSettingForm_DirTab {
 public:
  // The folder picker: the chosen folder, or an empty text when cancelled.
  using TChooseFolder = std::function<QString(QWidget* AOwner, const QString& AStart)>;
  TChooseFolder ChooseFolder;

  TZKRSettingForm_DirTab();

  // Whether Delete and Replace are enabled.
  bool DirEditabled() const { return FDirEditabled; }
  void SetDirEditabled(bool AValue);

  void LoadDirs();
  void Browse();
  void Add();
  void Replace();
  void Delete();
  void Apply();
  void OnDirSelectItem();
  void OnDirItemChecked();

  // Whether the text names a folder the page accepts.
  static bool IsValidScanFolder(const QString& AText);

 private:
  // The trimmed edit text when it is valid and no other row than ASkip
  // holds it; otherwise a warning and an empty text.
  QString CheckedEditText(int ASkip);
  void SetRowSubDir(int ARow, bool AIncludeSub);

  bool FDirEditabled = false;
  bool FLoadingDirList = false;
};

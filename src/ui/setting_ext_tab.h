#pragma once

#include <QString>

// The extension page of the settings dialog: the options' extension list
// with check boxes, and Add, Replace and Delete over the edit box.
// Extensions compare with ASCII letters folded and are stored as typed.
class TZKRSettingForm_ExtTab {
 public:
  bool ExtEditabled() const { return FExtEditabled; }
  void SetExtEditabled(bool AValue);

  void LoadExts();
  void Add();
  void Replace();
  void Delete();
  void Apply();
  void OnExtSelectItem();
  void OnExtItemChecked();

  // An extension is a non-empty text that can end a file name.
  static bool IsValidExtension(const QString& AText);

 private:
  QString CheckedEditText(int ASkip);

  bool FExtEditabled = false;
  bool FLoadingExtList = false;
};

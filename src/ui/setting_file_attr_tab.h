#pragma once

#include <QtGlobal>

// The attribute page of the settings dialog: six attributes with check boxes
// over the options' attribute mask.
class TZKRSettingForm_FileAttrTab {
 public:
  void LoadFileAttr();
  void Apply();
  void OnDirItemChecked();
  // The rows' texts in the current language.
  void RefreshRowTexts();

 private:
  bool FLoadingFileAttrList = false;
};

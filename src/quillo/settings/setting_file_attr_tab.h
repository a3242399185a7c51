#pragma once

#include "quillo/settings/settings_page.h"

// The attribute page of the settings dialog: six attributes with check boxes
// over the options' attribute mask.
class TZKRSettingForm_FileAttrTab : public TSettingPage {
 public:
  void Load() override;
  void LoadFileAttr() { Load(); }
  void Apply() override;
  void OnDirItemChecked();
  // The rows' texts in the current language.
  void RefreshRowTexts();

 private:
  bool FLoadingFileAttrList = false;
};

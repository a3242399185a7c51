#pragma once

#include <QWidget>

class TZunScrollBox;
class TZunImage;
class TZunImageButton;
class TZunLabel;
class TZunTitleBar;
class TZunURLLabel;

// The About dialog: the program's title, version and legal text, with links
// to the vendor's home page and support address.
class TfrmAbout : public QWidget {
 public:
  // A window of its own, for the same reason as the progress dialog.
  TfrmAbout();
  ~TfrmAbout() override;

  void RefreshMultiLangs();

  TZunImage* imgBackground = nullptr;
  TZunTitleBar* lblTitleBar = nullptr;
  TZunImageButton* btnSysClose = nullptr;
  TZunImage* imgLogo = nullptr;
  TZunLabel* lblApplictionTitle = nullptr;
  TZunLabel* lblVersion = nullptr;
  TZunLabel* lblCopyright = nullptr;
  TZunURLLabel* lblOfficialWebsite = nullptr;
  TZunURLLabel* lblTechnicalSupportEmail = nullptr;
  TZunLabel* lblProductOverview = nullptr;
  TZunScrollBox* lstProductInfo = nullptr;
  TZunLabel* lblWarning = nullptr;
  TZunImageButton* btnClose = nullptr;

 protected:
  void showEvent(QShowEvent* AEvent) override;

 private:
  void BuildControls();
  void BuildProductInfo();
  void ApplyFonts();

  quint64 FRefreshTicket = 0;
};

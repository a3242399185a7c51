#pragma once

#include <QTimer>
#include <QWidget>
#include <functional>

#include "util/dyn_string.h"

class QProgressBar;
class TZKRBaseCleaner;
class TZunImage;
class TZunImageButton;
class TZunLabel;

// The small dialog every scan and clean runs under. It starts the work itself
// from its timer once it is shown, so the work runs on the GUI thread while
// the dialog is already painted; the page's handlers write the status and the
// percentage meanwhile. Its one button stops a scan (through OnCancel) or
// hides the dialog.
class TfrmZKRProgress : public QWidget {
 public:
  using TVarBooleanEvent = std::function<void(QObject* Sender, bool& AllowClose)>;
  using TNotifyEvent = std::function<void(QObject* Sender)>;
  enum : quint32 { kScan = 0, kClean = 1 };

  // A window of its own, not a child widget of the window it shows over:
  // disabling that window for the modal display would disable it too.
  TfrmZKRProgress();
  ~TfrmZKRProgress() override;

  quint32 Command() const { return FCommand; }
  void SetCommand(quint32 AValue);
  int Percentage() const;
  void SetPercentage(int AValue);
  TZunDynString& Status() { return FStatusDynString; }
  // A line added under the status: the files a clean left, and why.
  TZunDynString& LeftFiles() { return FLeftDynString; }
  TZKRBaseCleaner* Quillo() const { return FQuillo; }
  void SetQuillo(TZKRBaseCleaner* AValue) { FQuillo = AValue; }
  TNotifyEvent OnStart;
  TVarBooleanEvent OnCancel;

  void RefreshMultiLangs();
  void RefreshStatus();
  void EndProgress();
  // Closes (hides) the dialog without asking OnCancel: the page's own end.
  void Close();

  // The controls, for the windows' tests and pictures.
  TZunLabel* StatusLabel() const { return lblStatus; }
  TZunImageButton* CancelButton() const { return btnCancel; }
  QProgressBar* ProgressBar() const { return prgProgress; }

 protected:
  void showEvent(QShowEvent* AEvent) override;
  void closeEvent(QCloseEvent* AEvent) override;

 private:
  void BuildControls();
  // The button's caption changes only with the command, the end and the
  // language; its access key is chosen again with it.
  void RefreshButton();
  void TimerTimer();
  void btnCancelClick();
  // Asks OnCancel whether the dialog may close now.
  bool CancelAllowed();
  void DoStart();
  void FitLeftFilesLine();

  TZunImage* imgBackground = nullptr;
  QProgressBar* prgProgress = nullptr;
  TZunLabel* lblStatus = nullptr;
  TZunImageButton* btnCancel = nullptr;
  QTimer Timer;
  TZunDynString FStatusDynString;
  TZunDynString FButtonDynString;
  TZunDynString FLeftDynString;
  quint32 FCommand = 0;
  TZKRBaseCleaner* FQuillo = nullptr;
  bool FCloseAllowed = false;
  // The work runs once per dialog, however often it is shown.
  bool FStarted = false;
};

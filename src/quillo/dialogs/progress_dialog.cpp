#include "quillo/dialogs/progress_dialog.h"

#include <QCloseEvent>
#include <QProgressBar>
#include <utility>

#include "engine/base_cleaner.h"
#include "localisation/app_fonts.h"
#include "localisation/string_table.h"
#include "quillo/common/art.h"
#include "quillo/common/control_factory.h"
#include "quillo/common/ui_font.h"
#include "util/format_size.h"
#include "widgets/controls/image_button.h"
#include "widgets/controls/label.h"
#include "widgets/controls/zun_image.h"
#include "widgets/access/access_roles.h"
#include "widgets/controls/window_access_keys.h"

namespace {

constexpr QSize kClientSize(504, 120);
constexpr QRect kBarRect(16, 8, 472, 31);
constexpr QRect kStatusRect(16, 45, 472, 34);
constexpr QRect kButtonRect(202, 85, 100, 26);
// Room for the line that names the files a clean left.
constexpr int kLeftLineHeight = 15;
constexpr int kStartDelayMs = 300;

}  // namespace

TfrmZKRProgress::TfrmZKRProgress() : QWidget(nullptr, Qt::Dialog | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("frmZKRProgress"));
  setFixedSize(kClientSize);
  BuildControls();
  Timer.setInterval(kStartDelayMs);
  // Never early: a coarse timer may fire 5 % before its interval.
  Timer.setTimerType(Qt::PreciseTimer);
  QObject::connect(&Timer, &QTimer::timeout, this, [this] { TimerTimer(); });
}

TfrmZKRProgress::~TfrmZKRProgress() = default;

void TfrmZKRProgress::BuildControls() {
  imgBackground = new TZunImage(this);
  imgBackground->SetPicture(ArtPixmap(QStringLiteral("quillo_progress_bg")));
  imgBackground->SetStretch(true);
  imgBackground->SetMoveHandler(false);
  imgBackground->setGeometry(rect());

  prgProgress = new QProgressBar(this);
  prgProgress->setRange(0, 100);
  prgProgress->setTextVisible(false);
  prgProgress->setGeometry(kBarRect);

  lblStatus = new TZunLabel(this);
  lblStatus->SetAutoSize(false);
  lblStatus->SetWordWrap(true);
  lblStatus->SetMoveHandler(false);
  lblStatus->setGeometry(kStatusRect);
  lblStatus->SetCaption(QStringLiteral("No Message"));
  SetAccessRole(lblStatus, QAccessible::StatusBar);
  NameAfterLabel(prgProgress, lblStatus);

  btnCancel = NewCommandButton(this, QStringLiteral("btnCancel"), kButtonRect);
  btnCancel->SetStretch(true);
  btnCancel->SetCancel(true);
  // Return and Space answer the one button: Stop, then Finished.
  btnCancel->SetDefault(true);
  btnCancel->SetCaption(QStringLiteral("Stop"));
  btnCancel->OnClick = [this](QObject*) { btnCancelClick(); };
}

void TfrmZKRProgress::SetCommand(quint32 AValue) {
  FCommand = AValue;
  if (AValue != kScan && AValue != kClean) return;
  const bool scan = AValue == kScan;
  FButtonDynString.Reload(&STR_Cancel);
  prgProgress->setVisible(!scan);
  lblStatus->move(kStatusRect.x(), scan ? kBarRect.top() + 12 : kBarRect.bottom() + 1 + 6);
  FStatusDynString.Reload(scan ? &STR_ZKRProgressForm_2 : &STR_ZKRProgressForm_3);
  RefreshButton();
  RefreshStatus();
}

int TfrmZKRProgress::Percentage() const { return prgProgress->value(); }

void TfrmZKRProgress::SetPercentage(int AValue) { prgProgress->setValue(AValue); }

void TfrmZKRProgress::RefreshMultiLangs() {
  btnCancel->SetFont(WithAppFont(TahomaFont(13, true), FONT_ZQMProgressForm_Button_Cancel));
  lblStatus->SetFont(WithAppFont(TahomaFont(11), FONT_ZQMProgressForm_Label_Status));
  RefreshButton();
  RefreshStatus();
}

void TfrmZKRProgress::RefreshStatus() {
  QString status = FStatusDynString.Value();
  const QString left = FLeftDynString.Value();
  if (!left.isEmpty()) status += QStringLiteral("\r\n") + left;
  lblStatus->SetCaption(status);
  // The window's name carries the status too: the window list and
  // assistive tools read it.
  setWindowTitle(QString(status).replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(u'\n', u' '));
}

void TfrmZKRProgress::RefreshButton() {
  btnCancel->SetCaption(FButtonDynString.Value());
  AssignAccessKeys(this);
}

void TfrmZKRProgress::EndProgress() {
  if (FCommand != kScan && FCommand != kClean) return;
  SetPercentage(100);
  FButtonDynString.Reload(&STR_Finished);
  RefreshButton();
  if (FQuillo) {
    const bool scan = FCommand == kScan;
    const qint32 count = scan ? FQuillo->ScanTotalFilesCount() : FQuillo->CleanTotalFilesCount();
    const qint64 size = scan ? FQuillo->ScanTotalFilesSize() : FQuillo->CleanTotalFilesSize();
    FStatusDynString.Reload(scan ? &ForCount(count, STR_ZKRProgressForm_0, STR_ZKRProgressForm_0_One)
                                 : &ForCount(count, STR_ZKRProgressForm_1, STR_ZKRProgressForm_1_One),
                            {FormatArg::Int(count), FormatArg::Text(FormatSize(size))});
  }
  FitLeftFilesLine();
  RefreshStatus();
}

// The left-files line is a third line of text: the dialog grows by one line
// rather than clipping the totals.
void TfrmZKRProgress::FitLeftFilesLine() {
  if (FLeftDynString.Value().isEmpty()) return;
  setFixedSize(kClientSize + QSize(0, kLeftLineHeight));
  imgBackground->setGeometry(rect());
  lblStatus->resize(kStatusRect.width(), kStatusRect.height() + kLeftLineHeight);
  btnCancel->move(kButtonRect.topLeft() + QPoint(0, kLeftLineHeight));
}

void TfrmZKRProgress::showEvent(QShowEvent* AEvent) {
  QWidget::showEvent(AEvent);
  // Shown again (restored after a minimise, brought back over the main
  // window): the work has started already or will from the running timer.
  if (!FStarted) Timer.start();
  RefreshMultiLangs();
  btnCancel->setFocus(Qt::ActiveWindowFocusReason);
}

void TfrmZKRProgress::TimerTimer() {
  if (!isVisible()) return;
  // Off before the work: the work pumps messages, and a second tick must
  // not start it again.
  Timer.stop();
  FStarted = true;
  DoStart();
}

void TfrmZKRProgress::DoStart() {
  if (OnStart) OnStart(this);
}

void TfrmZKRProgress::btnCancelClick() {
  if (CancelAllowed()) Close();
}

bool TfrmZKRProgress::CancelAllowed() {
  bool allow = true;
  if (OnCancel) OnCancel(this, allow);
  return allow;
}

void TfrmZKRProgress::Close() {
  FCloseAllowed = true;
  close();
}

// A close from the window system goes the way of the button. Its answer
// decides this close: a second close from inside this one would be ignored.
void TfrmZKRProgress::closeEvent(QCloseEvent* AEvent) {
  const bool allowed = std::exchange(FCloseAllowed, false) || CancelAllowed();
  AEvent->setAccepted(allowed);
}

// The extension-files page's scan in the real main window (offscreen):
//   gui_ext_scan TREE EXT [clean]
// scans TREE with its subfolders for names ending in EXT through the page,
// its progress dialog and its result list, and prints one line:
//   rows=N page_ms=T work_ms=W cpu_ms=C rss_kb_before=A rss_kb_after=B
// With "clean", it then presses Clean, answers Yes, and adds the time from
// the press to the finished clean and its CPU time, and the rows left:
//   clean_ms=T clean_work_ms=W clean_cpu_ms=C rows_left=N
// (W: T less the progress dialog's start delay, as for the scan)
// (C: the CPU time of every thread of the program during the page's work)
// as gui_scan does for the application-files page; gui_ext_bench.sh compares
// it with find on the same tree.
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

#include <sys/resource.h>

#include "config/app_configs.h"
#include "gui_bench_support.h"
#include "options/app_options.h"
#include "quillo/globals/global_objects.h"
#include "quillo/dialogs/progress_dialog.h"
#include "quillo/app_page/app_tab.h"
#include "quillo/ext_page/ext_tab.h"
#include "quillo/main_window/main_window.h"
#include "widgets/controls/image_button.h"

namespace {

constexpr qint64 kStartDelayMs = 300;

// User and system time of the whole process so far, in milliseconds.
qint64 ProcessCpuMs() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  const auto ms = [](const timeval& t) { return qint64(t.tv_sec) * 1000 + t.tv_usec / 1000; };
  return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// Presses Clean with the question answered Yes; prints the time until the
// progress dialog says the clean finished, then closes the dialog.
void TimeClean(TfrmZKR* AWindow) {
  QTimer yes;
  AnswerQuestions(yes, QMessageBox::Yes);
  QElapsedTimer clock;
  qint64 cleanMs = -1;
  qint64 cleanCpuMs = -1;
  qint64 cpuBefore = 0;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    for (QWidget* window : QApplication::topLevelWidgets()) {
      auto* progress = dynamic_cast<TfrmZKRProgress*>(window);
      if (!progress || !progress->isVisible()) continue;
      if (!progress->windowTitle().contains(QStringLiteral("finished"), Qt::CaseInsensitive)) continue;
      if (cleanMs < 0) {
        cleanMs = clock.elapsed();
        cleanCpuMs = ProcessCpuMs() - cpuBefore;
      }
      progress->CancelButton()->Click();
    }
  });
  watch.start(1);
  cpuBefore = ProcessCpuMs();
  clock.start();
  AWindow->btnExtClean->Click();
  std::printf("clean_ms=%lld clean_work_ms=%lld clean_cpu_ms=%lld rows_left=%d\n", cleanMs, cleanMs - kStartDelayMs,
              cleanCpuMs, ExtTab->ScanModel().rowCount());
}

}  // namespace

int main(int argc, char* argv[]) {
  const bool clean = argc == 4 && qstrcmp(argv[3], "clean") == 0;
  if (argc != 3 && !clean) {
    std::fprintf(stderr, "usage: gui_ext_scan TREE EXT [clean]\n");
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  QTemporaryDir program;
  AppTab = new TZKRForm_AppTab;
  ExtTab = new TZKRForm_ExtTab;
  AppConfigs = new TAppConfigs(program.path());
  AppOptions = new TZKRAppOptions(AppConfigs->DataPath());
  AppOptions->ClearDirs();
  AppOptions->AddDir(QString::fromLocal8Bit(argv[1]), true, true);
  AppOptions->ClearExts();
  AppOptions->AddExt(QString::fromLocal8Bit(argv[2]), true, true);
  AppOptions->SetIgnoreInDays(0);
  auto* window = new TfrmZKR;
  window->show();
  QTimer answerer;
  AnswerQuestions(answerer);
  QApplication::processEvents();
  window->ChangePage(TfrmZKR::TPage::tabExt);

  const qint64 before = ResidentKb();
  const qint64 cpuBefore = ProcessCpuMs();
  QElapsedTimer clock;
  clock.start();
  window->btnExtScan->Click();
  const qint64 pageMs = clock.elapsed();
  const qint64 cpuMs = ProcessCpuMs() - cpuBefore;
  const qint64 after = ResidentKb();
  std::printf("rows=%d page_ms=%lld work_ms=%lld cpu_ms=%lld rss_kb_before=%lld rss_kb_after=%lld\n",
              ExtTab->ScanModel().rowCount(), pageMs, pageMs - kStartDelayMs, cpuMs, before, after);
  if (clean) {
    answerer.stop();
    TimeClean(window);
  }
  delete window;
  delete AppOptions;
  delete AppConfigs;
  delete ExtTab;
  delete AppTab;
  return 0;
}

// The application-files page's scan in the real main window (offscreen):
//   gui_scan TREE
// scans the temporary-files category with TMPDIR set to TREE through the
// page, its progress dialog and its list, and prints one line:
//   rows=N page_ms=T work_ms=W rss_kb_before=A rss_kb_after=B
// page_ms is the whole Scan button (the dialog starts the work 300 ms after it
// shows); work_ms leaves that fixed delay out. Not a Google benchmark: the
// comparison with quillo-cli runs in gui_bench.sh.
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "config/app_configs.h"
#include "gui_bench_support.h"
#include "options/app_options.h"
#include "quillo/globals/global_objects.h"
#include "quillo/app_page/app_tab.h"
#include "quillo/main_window/main_window.h"
#include "widgets/controls/image_button.h"

namespace {

constexpr qint64 kStartDelayMs = 300;

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: gui_scan TREE\n");
    return 2;
  }
  ::setenv("TMPDIR", argv[1], 1);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  QTemporaryDir program;
  AppTab = new TZKRForm_AppTab;
  AppConfigs = new TAppConfigs(program.path());
  // The tree is fresh: the temporary folder's age test would keep it all.
  AppConfigs->SetTempMinAgeHours(0);
  AppOptions = new TZKRAppOptions(AppConfigs->DataPath());
  AppOptions->SetAppScanTypes(1);
  auto* window = new TfrmZKR;
  window->show();
  QTimer answerer;
  AnswerQuestions(answerer);
  QApplication::processEvents();

  const qint64 before = ResidentKb();
  QElapsedTimer clock;
  clock.start();
  window->btnAppScan->Click();
  const qint64 pageMs = clock.elapsed();
  const qint64 after = ResidentKb();
  std::printf("rows=%d page_ms=%lld work_ms=%lld rss_kb_before=%lld rss_kb_after=%lld\n",
              AppTab->Model().FileCount(0), pageMs, pageMs - kStartDelayMs, before, after);
  delete window;
  delete AppOptions;
  delete AppConfigs;
  delete AppTab;
  return 0;
}

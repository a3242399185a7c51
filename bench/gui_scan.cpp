// The application-files page's scan in the real main window (offscreen):
//   gui_scan TREE [--scroll]
// scans the temporary-files category with TMPDIR set to TREE through the
// page, its progress dialog and its list, and prints one line:
//   rows=N page_ms=T work_ms=W cpu_ms=C rss_kb_before=A rss_kb_after=B
// page_ms is the whole Scan button (the dialog starts the work 300 ms after it
// shows); work_ms leaves that fixed delay out; cpu_ms is the process's CPU
// time (all threads) over the Scan button. With --scroll it then opens the
// category and jumps through the whole list, each step painted, and adds
//   expand_ms=E scroll_steps=S scroll_us_median=M scroll_us_max=X rss_kb_open=R Not a Google benchmark: the comparison with
// quillo-cli runs in gui_bench.sh.
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QScrollBar>
#include <QTimer>
#include <QTreeView>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

#include "config/app_configs.h"
#include "gui_bench_support.h"
#include "options/app_options.h"
#include "quillo/globals/global_objects.h"
#include "quillo/app_page/app_tab.h"
#include "quillo/main_window/main_window.h"
#include "widgets/controls/image_button.h"

namespace {

constexpr qint64 kStartDelayMs = 300;
constexpr int kScrollSteps = 200;

qint64 CpuMs() {
  timespec now{};
  ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

// Opens the first category and jumps through its rows from top to bottom,
// painting each position as a user's scrolling would.
void ScrollThrough(QTreeView& AView) {
  QElapsedTimer clock;
  clock.start();
  AView.expand(AppTab->Model().CategoryIndex(0));
  AView.viewport()->repaint();
  const qint64 expandMs = clock.elapsed();
  QScrollBar* bar = AView.verticalScrollBar();
  std::vector<qint64> steps;
  for (int i = 0; i < kScrollSteps; ++i) {
    clock.restart();
    bar->setValue(int(qint64(bar->maximum()) * i / (kScrollSteps - 1)));
    AView.viewport()->repaint();
    steps.push_back(clock.nsecsElapsed() / 1000);
  }
  std::sort(steps.begin(), steps.end());
  std::printf(" expand_ms=%lld scroll_steps=%d scroll_us_median=%lld scroll_us_max=%lld rss_kb_open=%lld", expandMs,
              kScrollSteps, steps[steps.size() / 2], steps.back(), ResidentKb());
}

}  // namespace

int main(int argc, char* argv[]) {
  const bool scroll = argc == 3 && std::strcmp(argv[2], "--scroll") == 0;
  if (argc != 2 && !scroll) {
    std::fprintf(stderr, "usage: gui_scan TREE [--scroll]\n");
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
  window->ChangePage(TfrmZKR::TPage::tabApp);
  QTimer answerer;
  AnswerQuestions(answerer);
  QApplication::processEvents();

  const qint64 before = ResidentKb();
  const qint64 cpuBefore = CpuMs();
  QElapsedTimer clock;
  clock.start();
  window->btnAppScan->Click();
  const qint64 pageMs = clock.elapsed();
  const qint64 cpuMs = CpuMs() - cpuBefore;
  const qint64 after = ResidentKb();
  std::printf("rows=%d page_ms=%lld work_ms=%lld cpu_ms=%lld rss_kb_before=%lld rss_kb_after=%lld",
              AppTab->Model().FileCount(0), pageMs, pageMs - kStartDelayMs, cpuMs, before, after);
  if (scroll) ScrollThrough(*AppTab->ScanVT());
  std::printf("\n");
  delete window;
  delete AppOptions;
  delete AppConfigs;
  delete AppTab;
  return 0;
}

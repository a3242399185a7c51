/*
 * Builds the program's global page, settings, configuration and options objects over a private
 * temporary tree, after pointing the temporary, cache, home, data, config and runtime environment
 * variables into it; the destructor kills helper processes and deletes the globals in the opposite
 * order. TWindowAnswerer checks the top-level windows every 20 ms whenever the event loop runs,
 * including a modal box's own loop, and answers what it finds. The caption helpers read what a
 * window shows so tests can check its access keys.
 */
#include "quillo/quillo_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <gtest/gtest.h>

#include "config/app_configs.h"
#include "options/app_options.h"
#include "quillo/globals/global_objects.h"
#include "quillo/app_page/app_tab.h"
#include "quillo/ext_page/ext_tab.h"
#include "quillo/settings/setting_dir_tab.h"
#include "quillo/settings/setting_ext_tab.h"
#include "quillo/settings/setting_file_attr_tab.h"
#include "quillo/dialogs/progress_dialog.h"
#include "localisation/string_table.h"
#include "widgets/access/access_text.h"
#include "widgets/controls/image_button.h"
#include "widgets/controls/label.h"
#include "widgets/controls/url_label.h"
#include "widgets/windows/message_box.h"

QuilloFixture::QuilloFixture() {
  // The folders exist before any variable names them.
  for (const char* folder : {"prog", "tmp", "cache", "home", "data", "config", "run"}) QDir().mkpath(tree.Path(folder));
  // Owner-only access (0700), as the XDG base directory rules ask of XDG_RUNTIME_DIR.
  QFile::setPermissions(tree.Path("run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  const std::pair<const char*, const char*> env[] = {
      {"TMPDIR", "tmp"},          {"XDG_CACHE_HOME", "cache"},   {"HOME", "home"},
      {"XDG_DATA_HOME", "data"},  {"XDG_CONFIG_HOME", "config"}, {"XDG_RUNTIME_DIR", "run"}};
  // The ScopedEnv holders are members, so they outlive the destructor's body and the variables
  // stay set while the globals are deleted.
  for (const auto& [name, folder] : env)
    FEnv.push_back(std::make_unique<ScopedEnv>(name, tree.Path(folder).toUtf8().constData()));
  // The globals are made only after the variables are set, so whatever they read from the
  // environment while being built points into the tree.
  AppTab = new TZKRForm_AppTab;
  ExtTab = new TZKRForm_ExtTab;
  SettingDirTab = new TZKRSettingForm_DirTab;
  SettingExtTab = new TZKRSettingForm_ExtTab;
  SettingFileAttrTab = new TZKRSettingForm_FileAttrTab;
  AppConfigs = new TAppConfigs(tree.Path("prog"));
  // The tests' files are fresh; the age test of the temporary folder would
  // keep them all.
  AppConfigs->SetTempMinAgeHours(0);
  // Built on the data path of AppConfigs, so AppConfigs must exist first.
  AppOptions = new TZKRAppOptions(AppConfigs->DataPath());
}

QuilloFixture::~QuilloFixture() {
  // Every holder process is stopped and reaped before the globals go, so no file stays open into
  // the next test.
  for (auto& holder : FHolders) {
    holder->kill();
    holder->waitForFinished();
  }
  delete AppOptions;
  AppOptions = nullptr;
  delete AppConfigs;
  AppConfigs = nullptr;
  delete SettingFileAttrTab;
  SettingFileAttrTab = nullptr;
  delete SettingExtTab;
  SettingExtTab = nullptr;
  delete SettingDirTab;
  SettingDirTab = nullptr;
  delete ExtTab;
  ExtTab = nullptr;
  delete AppTab;
  AppTab = nullptr;
}

// The file holds ASize bytes of 'x', so its size is exact: the default gives 100 bytes, 1024 gives
// 1 KB.
QString QuilloFixture::TempFile(const QString& AName, int ASize) const {
  return tree.Write(QStringLiteral("tmp/") + AName, QByteArray(ASize, 'x'));
}

// sleep gets the file as its standard input and so keeps it open for 60 s, or until the destructor
// kills it; waiting for the start means the file is already open when this returns.
void QuilloFixture::HoldOpen(const QString& APath) {
  auto holder = std::make_unique<QProcess>();
  holder->setStandardInputFile(APath);
  holder->start(QStringLiteral("sleep"), {QStringLiteral("60")});
  holder->waitForStarted();
  FHolders.push_back(std::move(holder));
}

TWindowAnswerer::TWindowAnswerer(int AMessageBoxAnswer) : FAnswer(AMessageBoxAnswer) {
  FTimer.setInterval(20);
  QObject::connect(&FTimer, &QTimer::timeout, [this] { Answer(); });
  FTimer.start();
}

TWindowAnswerer::~TWindowAnswerer() = default;

// Acts on at most one window per tick: the first visible message box is answered at once, and a
// progress dialog only once its cancel button reads as finished.
void TWindowAnswerer::Answer() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (!window->isVisible()) continue;
    if (auto* box = qobject_cast<QMessageBox*>(window)) {
      Questions << box->text();
      // Yes for IDYES and No for anything else, with OK for a box that has neither.
      QAbstractButton* button = box->button(FAnswer == IDYES ? QMessageBox::Yes : QMessageBox::No);
      if (!button) button = box->button(QMessageBox::Ok);
      if (button) button->click();
      return;
    }
    auto* progress = dynamic_cast<TfrmZKRProgress*>(window);
    if (progress && SpokenCaption(progress->CancelButton()->Caption()) == STR_Finished) {
      FinishedStatus = progress->StatusLabel()->Caption();
      QTest::keyClick(progress, Qt::Key_Escape);
      return;
    }
  }
}

// Only widgets shown within AWindow itself count; a child that belongs to a nested window is
// skipped. The control types are tried in this order, so a button text is read only when the
// widget is neither of the two caption controls. Empty captions are dropped.
QStringList ShownCaptions(const QWidget* AWindow) {
  QStringList captions;
  for (const QWidget* w : AWindow->findChildren<QWidget*>()) {
    if (!w->isVisibleTo(AWindow) || w->window() != AWindow) continue;
    if (const auto* push = qobject_cast<const TZunPushControl*>(w))
      captions << push->Caption();
    else if (const auto* link = qobject_cast<const TZunURLLabel*>(w))
      captions << link->Caption();
    else if (const auto* button = qobject_cast<const QAbstractButton*>(w))
      captions << button->text();
  }
  captions.removeAll(QString());
  return captions;
}

// A caption with no key is a fault only if it holds a letter or digit; a caption with a key is a
// fault when an earlier caption took that key, so for "&Scan" then "&Select All" only the second
// is listed.
QStringList AccessKeyFaults(const QWidget* AWindow) {
  static const QRegularExpression letter(QStringLiteral("[A-Za-z0-9]"));
  QStringList faults;
  QSet<QString> keys;
  for (const QString& caption : ShownCaptions(AWindow)) {
    const QString key = CaptionShortcut(caption);
    if (key.isEmpty() ? caption.contains(letter) : keys.contains(key)) faults << caption;
    keys.insert(key);
  }
  return faults;
}


// The answerer lives until this returns, so it answers the question asked during the show and the
// 100 ms wait; a failed ASSERT_TRUE returns from here early.
void ShowAnsweringNo(QWidget* AWindow) {
  TWindowAnswerer no(IDNO);
  AWindow->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(AWindow));
  QTest::qWait(100);
}

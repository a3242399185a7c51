// The installer window at rest: its controls, its languages (from the
// configuration and from the suite's broadcast) and its progress texts.

#include <QProgressBar>

#include <array>

#include "karbin/engine/multi_langs.h"
#include "karbin/karbin_fixture.h"
#include "karbin/progress_text.h"
#include "suite/suite_broadcast.h"
#include "widgets/controls/karbin_image_button.h"
#include "widgets/controls/label.h"
#include "widgets/controls/url_label.h"
#include "widgets/controls/zun_image.h"

namespace {

TEST_F(KarbinTest, ControlsSitAtTheirPlacesAndIdleShowsStart) {
  TFormQXMain& form = Form();
  EXPECT_EQ(form.size(), QSize(434, 288));
  EXPECT_TRUE(form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_TRUE(form.windowFlags().testFlag(Qt::FramelessWindowHint));
  const struct {
    QWidget* Control;
    QRect Geometry;
  } cases[] = {{form.imgLogo, {32, 48, 128, 128}},
               {form.pbProcess, {32, 216, 369, 30}},
               {form.btnStart, {152, 216, 130, 30}}};
  for (const auto& c : cases) EXPECT_EQ(c.Control->geometry(), c.Geometry) << c.Control->objectName().toStdString();
  const struct {
    QWidget* Control;
    QPoint Place;
  } labels[] = {{form.lblTitle, {176, 64}}, {form.lblDesc, {176, 92}}, {form.lblCopyright, {176, 136}},
                {form.lblHome, {176, 155}}, {form.lblText, {32, 192}}};
  for (const auto& c : labels) EXPECT_EQ(c.Control->pos(), c.Place) << c.Control->objectName().toStdString();
  // Every text fits inside the window.
  for (QWidget* control : std::initializer_list<QWidget*>{form.lblTitle, form.lblDesc, form.lblCopyright, form.lblHome, form.lblText})
    EXPECT_LE(control->geometry().right(), 434 - 4) << control->objectName().toStdString();
  EXPECT_TRUE(form.btnStart->isVisible());
  EXPECT_FALSE(form.pbProcess->isVisible());
  EXPECT_FALSE(form.lblCancel->isVisible());
  EXPECT_EQ(form.lblText->Caption(), QStringLiteral("Please click \"Start !\" to download and install Corvane Maintra."));
  EXPECT_EQ(form.lblHome->toolTip(), QStringLiteral("https://www.corvane.com/"));
}

TEST_F(KarbinTest, LanguageComesFromTheConfiguration) {
  const struct {
    int Language;  // -1: no language in the configuration
    quint16 Id;
    const char* Title;
  } cases[] = {
      {-1, 0, "Corvane Maintra Online Installer"},  // folder 0 has no file: the built-in texts
      {1031, 1031, "Corvane Maintra Online-Installationsprogramm"},
      {2052, 2052, "Corvane Maintra \u5728\u7ebf\u5b89\u88c5\u7a0b\u5e8f"},
      {4242, 4242, "Corvane Maintra Online Installer"},  // no such language file
  };
  for (const auto& c : cases) {
    WriteConfig({}, c.Language);
    TFormQXMain form({tree.Path("prog/"), tree.Path("prog/Config/Config.ini"), Download()});
    EXPECT_EQ(form.LanguageID(), c.Id);
    EXPECT_EQ(form.windowTitle(), QString::fromUtf8(c.Title)) << c.Language;
    EXPECT_EQ(form.LanguageFile(), tree.Path("prog/Langs/%1/Karbin.ini").arg(c.Id));
  }
}

TEST_F(KarbinTest, BroadcastSwitchesTheLanguageOnlyWhenWellFormed) {
  TFormQXMain& form = Form();
  const QString english = form.lblDesc->Caption();
  const quint32 low = RegisteredMessageId(kLanguageChangedMessage) & 0xFFFF;
  const struct {
    const char* Case;
    TBroadcast Message;
    bool Switches;
  } cases[] = {
      {"flag not set", {kLanguageChangedMessage, 0, (1031u << 16) | low}, false},
      {"wrong check half", {kLanguageChangedMessage, 1, (1031u << 16) | ((low + 1) & 0xFFFF)}, false},
      {"another message", {QStringLiteral("SomeOtherMessage"), 1, (1031u << 16) | low}, false},
      {"language change", LanguageChangedBroadcast(1031), true},
  };
  for (const auto& c : cases) {
    form.WndProc(c.Message);
    EXPECT_EQ(form.lblDesc->Caption() != english, c.Switches) << c.Case;
  }
  EXPECT_EQ(form.LanguageID(), 1031);
  EXPECT_EQ(form.lblDesc->Caption(), QStringLiteral("Pflege f\u00fcr Ihren PC, innen und au\u00dfen."));
  // A language without a file leaves the texts as they are.
  form.WndProc(LanguageChangedBroadcast(4242));
  EXPECT_EQ(form.lblDesc->Caption(), QStringLiteral("Pflege f\u00fcr Ihren PC, innen und au\u00dfen."));
  form.WndProc(LanguageChangedBroadcast(2052));
  EXPECT_EQ(form.btnStart->Caption(), QStringLiteral("\u5f00\u59cb\uff01"));
}

TEST_F(KarbinTest, ProgressTextsFollowTheLocaleAndSurviveNoLength) {
  TZunMultiLangs langs;
  langs.AddString(QStringLiteral("String.Process.Downloading"),
                  QStringLiteral("%d %% has been Downloaded. (%3.0n / %3.0n KB)"));
  langs.AddString(QStringLiteral("String.Process.Received"), QStringLiteral("%3.0n KB has been Downloaded."));
  const QLocale english(QLocale::English, QLocale::UnitedStates);
  const QLocale german(QLocale::German, QLocale::Germany);
  const struct {
    QLocale Locale;
    quint32 Current, Total;
    int Percent;
    const char* Status;
  } cases[] = {
      {english, 1000000, 4000000, 25, "25 % has been Downloaded. (977 / 3,906 KB)"},
      {german, 1000000, 4000000, 25, "25 % has been Downloaded. (977 / 3.906 KB)"},
      {english, 0, 1024, 0, "0 % has been Downloaded. (  0 /   1 KB)"},
      {english, 4294967295u, 4294967295u, 100, "100 % has been Downloaded. (4,194,304 / 4,194,304 KB)"},
      {english, 4294967294u, 4294967295u, 99, "99 % has been Downloaded. (4,194,304 / 4,194,304 KB)"},
      // A server that sends no length: the kilobytes alone, no division.
      {english, 2048000, 0, -1, "2,000 KB has been Downloaded."},
  };
  for (const auto& c : cases) {
    ScopedDefaultLocale locale(c.Locale);
    const TDownloadProgress progress = DownloadProgressOf(langs, c.Current, c.Total);
    EXPECT_EQ(progress.Percent, c.Percent) << c.Status;
    EXPECT_EQ(progress.Status, QString::fromUtf8(c.Status));
  }
  // A translation whose placeholders do not fit gives an empty line.
  langs.AddString(QStringLiteral("String.Process.Downloading"), QStringLiteral("%s of %s"));
  EXPECT_EQ(DownloadProgressOf(langs, 1, 2).Status, QString());
}

}  // namespace

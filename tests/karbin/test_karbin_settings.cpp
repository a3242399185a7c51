// Where Karbin's addresses, publisher and trust roots come from, and where
// its download goes.

#include <QTest>

#include "karbin/engine/multi_langs.h"
#include "karbin/karbin_fixture.h"
#include "karbin/karbin_settings.h"
#include "widgets/controls/url_label.h"

namespace {

TEST(KarbinSettings, ConfigurationOverridesLanguageOverridesBuiltIn) {
  TempTree tree;
  const TKarbinSettings builtIn = DefaultKarbinSettings();
  // nullptr: the built-in value.
  const struct {
    const char* Case;
    QByteArray Config;
    const char* LangInstaller;  // nullptr: the file does not say
    const char* Installer;
    const char* Publisher;
    const char* Roots;
  } cases[] = {
      {"nothing set", "", nullptr, nullptr, nullptr, ""},
      {"the language file", "", "http://lang.invalid/a.exe", "http://lang.invalid/a.exe", nullptr, ""},
      {"the configuration", "[Karbin]\r\nInstallerURL = http://conf.invalid/b.exe \r\nPublisher=Example Ltd\r\n"
                            "TrustRoots=/etc/roots.pem\r\n",
       "http://lang.invalid/a.exe", "http://conf.invalid/b.exe", "Example Ltd", "/etc/roots.pem"},
      {"blank keys keep the defaults", "[Karbin]\r\nInstallerURL=\r\nPublisher=  \r\n", nullptr, nullptr, nullptr, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Case);
    const QString config = tree.Write("Config.ini", c.Config);
    TZunMultiLangs langs;
    langs.AddString(QStringLiteral("String.URL.INST"),
                    c.LangInstaller ? QString::fromLatin1(c.LangInstaller) : builtIn.InstallerUrl);
    const TKarbinSettings settings = WithLanguageAddresses(ReadKarbinSettings(config), langs);
    EXPECT_EQ(settings.InstallerUrl, c.Installer ? QString::fromLatin1(c.Installer) : builtIn.InstallerUrl);
    EXPECT_EQ(settings.Publisher, c.Publisher ? QString::fromLatin1(c.Publisher) : builtIn.Publisher);
    EXPECT_EQ(settings.TrustRoots, QString::fromLatin1(c.Roots));
    EXPECT_EQ(settings.Policy().expectedPublisher, settings.Publisher);
  }
}

TEST(KarbinSettings, LoopbackPortOnlyInRange) {
  TempTree tree;
  const struct {
    const char* Value;
    quint16 Port;
  } cases[] = {{"8080", 8080}, {"0", 0}, {"65536", 0}, {"-1", 0}, {"port", 0}};
  for (const auto& c : cases) {
    const QString config = tree.Write("Config.ini", QByteArray("[Karbin]\r\nLoopbackPort=") + c.Value + "\r\n");
    EXPECT_EQ(ReadKarbinSettings(config).LoopbackPort, c.Port) << c.Value;
  }
}

TEST(KarbinSettings, DownloadStaysBesideAWritableProgramElseGoesToTheCache) {
  TempTree tree;
  ScopedEnv cache("XDG_CACHE_HOME", tree.Path("cache").toUtf8().constData());
  ScopedEnv config("XDG_CONFIG_HOME", tree.Path("config").toUtf8().constData());
  tree.Write("prog/.keep", {});
  const TKarbinPlaces portable = KarbinPlacesOf(tree.Path("prog/"));
  EXPECT_EQ(portable.DownloadFile, tree.Path("prog/CorvaneInst.exe"));
  EXPECT_EQ(portable.ConfigFile, tree.Path("prog/Config/Config.ini"));
  const TKarbinPlaces installed = KarbinPlacesOf(QStringLiteral("/usr/lib/quillo/"));
  EXPECT_EQ(installed.DownloadFile, tree.Path("cache/karbin/CorvaneInst.exe"));
  EXPECT_EQ(installed.ConfigFile, tree.Path("config/quillo/Config/Config.ini"));
}

TEST_F(KarbinTest, HomePageLinkOpensOnlyWebAddresses) {
  // What a language file or the configuration may name, and what a click
  // then opens (nothing: not opened at all).
  const struct {
    const char* Given;
    const char* Opened;
  } cases[] = {
      {"https://home.example.org/", "https://home.example.org/"},
      {"  HTTP://Home.Example.org/a b  ", "http://home.example.org/a%20b"},
      {"/bin/sh", nullptr},
      {"file:///tmp/run.sh", nullptr},
      {"run.sh", nullptr},
      {"~/run.sh", nullptr},
      {"javascript:alert(1)", nullptr},
      {"ftp://files.example.org/", nullptr},
      {"http:///no-host", nullptr},
      {"-x https://home.example.org/", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Given);
    NewForm();
    WriteConfig(QStringLiteral("HomeURL=%1\r\n").arg(QString::fromUtf8(c.Given)));
    QStringList opened;
    Form().lblHome->UrlOpener = [&opened](const QString& AUrl) {
      opened.append(AUrl);
      return true;
    };
    QTest::mouseClick(Form().lblHome, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(opened, c.Opened ? QStringList{QString::fromUtf8(c.Opened)} : QStringList());
  }
}

}  // namespace

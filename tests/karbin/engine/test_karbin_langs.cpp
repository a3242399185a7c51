// The installer's shipped language files: every key of the window, its fonts,
// and texts that work where the window uses them.

#include <QFile>

#include <gtest/gtest.h>

#include "karbin/engine/multi_langs.h"
#include "karbin/engine/split_url.h"
#include "profile/ini_file.h"
#include "support/temp_tree.h"

namespace {

// The exact set of keys that LANG_ITEMS must hold. The test fails if any key is missing, and also
// if the section holds any key not listed here.
const char* const kKeys[] = {
    "String.Copyright", "String.URL.Home", "String.URL.INST", "String.Button.Yes", "String.Button.No",
    "String.Button.Ok", "String.Button.Cancel", "String.Button.Apply", "String.MsgTitle.Information",
    "String.MsgTitle.Question", "String.MsgTitle.Warning", "String.MsgTitle.Failure", "String.MsgTitle.Error",
    "String.MsgTitle.Critical", "String.MsgText.CancelQuery", "String.MsgText.CloseQuery", "String.NA",
    "String.Process.Start", "String.Process.Downloading", "String.Process.Completed", "String.Process.Cancelled",
    "String.Process.Error", "String.Process.Received", "String.Process.NoHandler", "String.Process.Checking",
    "String.Process.Starting",
    "FormQXMain.Caption", "FormQXMain.SkinMgr.Title.Text", "FormQXMain.lblTitle.Caption",
    "FormQXMain.lblDesc.Caption", "FormQXMain.lblHome.Caption", "FormQXMain.lblText.Caption",
    "FormQXMain.lblCancel.Caption", "FormQXMain.btnStart.Caption", "FormQXMain.SkinMgr.BtnMin.Name",
    "FormQXMain.SkinMgr.BtnClose.Name",
};
// Order matters below: index 0 must be white, index 1 bold and index 2 not bold.
const char* const kFontKeys[] = {"FormQXMain.SkinMgr.Title.Font", "FormQXMain.lblTitle.Font",
                                 "FormQXMain.lblDesc.Font", "FormQXMain.btnStart.Font"};

TEST(KarbinLangs, EveryShippedFileHasEveryKeyFontsAndWorkingTexts) {
  struct Pack {
    const char* id;
    const char* face;
  };
  // Each pack pairs a folder name, which must also be the file's HEAD LCID, with the face that
  // every font key must name.
  for (const Pack pack : {Pack{"1033", "Tahoma"}, Pack{"2052", "WenQuanYi Micro Hei"}, Pack{"1031", "Tahoma"}}) {
    SCOPED_TRACE(pack.id);
    // Loading writes "Selected": work on a copy.
    TempTree tree;
    QFile source(QStringLiteral(KARBIN_LANGS_SOURCE_DIR "/%1/Karbin.ini").arg(QLatin1String(pack.id)));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QByteArray bytes = source.readAll();
    // UTF-16 with BOM: the encoding the profile functions read any script from.
    EXPECT_TRUE(bytes.startsWith("\xFF\xFE"));
    const QString path = tree.Write(QStringLiteral("Karbin.ini"), bytes);

    const TZunIniFile file(path);
    EXPECT_EQ(file.ReadString(QStringLiteral("HEAD"), QStringLiteral("LCID"), QString()), QLatin1String(pack.id));
    QStringList fileKeys = file.ReadSection(QStringLiteral("LANG_ITEMS"));
    // removeOne both checks that the key is present and takes it off the list. A key listed twice
    // in the file therefore leaves a copy behind, and the isEmpty check that follows fails.
    for (const char* key : kKeys) EXPECT_TRUE(fileKeys.removeOne(QLatin1String(key))) << key;
    EXPECT_TRUE(fileKeys.isEmpty()) << fileKeys.join(u' ').toStdString();

    TZunMultiLangs langs;
    langs.LoadLanguageFile(path);
    // A text made only of white space counts as missing.
    for (const char* key : kKeys) EXPECT_FALSE(langs.GetString(QLatin1String(key)).trimmed().isEmpty()) << key;
    for (const char* key : kFontKeys) {
      const TZunLangFont* font = langs.GetFont(QLatin1String(key));
      ASSERT_NE(font, nullptr) << key;
      EXPECT_EQ(font->Name(), QLatin1String(pack.face));
    }
    EXPECT_EQ(langs.GetFont(QLatin1String(kFontKeys[0]))->Color(), 0xFFFFFFu);  // white title on the skin
    EXPECT_TRUE(langs.GetFont(QLatin1String(kFontKeys[1]))->Style().Bold);
    EXPECT_FALSE(langs.GetFont(QLatin1String(kFontKeys[2]))->Style().Bold);

    EXPECT_TRUE(langs.GetString(QStringLiteral("String.MsgText.CancelQuery")).contains(u'\n'));
    EXPECT_TRUE(langs.GetString(QStringLiteral("String.MsgText.CloseQuery")).contains(u'\n'));
    EXPECT_TRUE(langs.GetString(QStringLiteral("String.Copyright")).contains(QChar(0xA9)));
    // 1000000 / 1024 is 976.5625. The check for "977" below passes only if the template prints
    // this value rounded to a whole number. 4000000 / 1024 is 3906.25.
    const FormatArg progress[] = {FormatArg::Int(25), FormatArg::Float(1000000 / 1024.0),
                                  FormatArg::Float(4000000 / 1024.0)};
    const QString status = langs.FormatString(QStringLiteral("String.Process.Downloading"), progress);
    EXPECT_TRUE(status.contains(QStringLiteral("25"))) << status.toStdString();
    EXPECT_TRUE(status.contains(QStringLiteral("977"))) << status.toStdString();
    const FormatArg code = FormatArg::Int(404);
    EXPECT_TRUE(langs.FormatString(QStringLiteral("String.Process.Error"), {&code, 1}).contains(QStringLiteral("404")));
    // The size alone (a server without a length) and the installer nothing
    // here can start.
    const FormatArg received = FormatArg::Float(2048000 / 1024.0);
    // 2048000 / 1024 is exactly 2000. The check for "2,000" needs the template to print a
    // thousands separator.
    EXPECT_TRUE(langs.FormatString(QStringLiteral("String.Process.Received"), {&received, 1})
                    .contains(QStringLiteral("2,000")));
    const FormatArg installerFile = FormatArg::Text(QStringLiteral("~/CorvaneInst.exe"));
    EXPECT_TRUE(langs.FormatString(QStringLiteral("String.Process.NoHandler"), {&installerFile, 1})
                    .contains(QStringLiteral("~/CorvaneInst.exe")));
    // The address the downloader can fetch: plain HTTP, the installer's path.
    const QString installer = langs.GetString(QStringLiteral("String.URL.INST"));
    EXPECT_TRUE(installer.startsWith(QStringLiteral("http://")));
    EXPECT_TRUE(installer.endsWith(QStringLiteral("/software/downloads/Corvane.exe")));
    // A non-empty server name means the address has a "/" after its host, so the downloader has a
    // server to connect to.
    EXPECT_FALSE(SplitUrl(installer).ServerName.isEmpty());
  }
}

}  // namespace

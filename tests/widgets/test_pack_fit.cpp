#include <gtest/gtest.h>

#include <QFont>
#include <QRegularExpression>
#include <QString>

#include "karbin/engine/lang_font.h"
#include "karbin/engine/lang_text.h"
#include "localisation/convert_escapes.h"
#include "localisation/font_property.h"
#include "profile/ini_file.h"
#include "widgets/text/qfont_target.h"
#include "widgets/text/text_layout.h"

// Every text of every shipped pack fits the control that shows it, measured
// with the kit's own text layout and the fonts the window uses in that
// language. The sizes are the windows' own: a fixed control's size, or for a
// label that sizes itself, the room to the next control or the window edge.

namespace {

const QString kPacks = QStringLiteral(QUILLO_LANGS_SOURCE_DIR);
const int kPackIds[] = {1033, 2052, 1031};

// Where a control's font comes from.
enum class TFontFrom {
  Window,      // the window's Tahoma at 11 pixels
  WindowBold,  // the same, bold
  Title,       // the main window's title: Tahoma at 16 pixels, bold
  Pack,        // Quillo: the pack's font set entry of that number; Karbin: the font set key
};

struct TFit {
  const char* Key;
  int Width;
  int Height;  // 0: one line
  TFontFrom From = TFontFrom::Window;
  const char* FontKey = nullptr;  // Quillo: base-set number; Karbin: font set key
};

// An image button's caption keeps a few pixels from the picture's edges.
constexpr int kButtonInset = 8;
constexpr int kButton = 100 - kButtonInset;
constexpr int kTab = 130 - kButtonInset;
constexpr int kStart = 130 - kButtonInset;

// Quillo: main window, progress dialog, settings dialog, About dialog.
const TFit kQuilloFits[] = {
    {"STR_ZKRForm_Title", 656, 0, TFontFrom::Title},
    // Wrapped 8 pixels short of the promotional picture.
    {"STR_ZKRForm_Label_TopicSubtitle", 505, 45},
    {"STR_ZKRForm_Button_AppTab", kTab, 0},
    {"STR_ZKRForm_Button_ExtTab", kTab, 0},
    {"STR_ZKRForm_Label_Status0", 762, 0},
    {"STR_ZKRForm_Label_Status1", 762, 0},
    {"STR_ZKRForm_AppTab_Label_ScanListHint", 724, 0},
    {"STR_ZKRForm_AppTab_Button_Scan", kButton, 0, TFontFrom::WindowBold},
    {"STR_ZKRForm_AppTab_Button_Clean", kButton, 0, TFontFrom::WindowBold},
    {"STR_ZKRForm_ExtTab_Label_OptionsHint", 724, 0},
    {"STR_ZKRForm_ExtTab_Label_ScanListHint", 724, 0},
    {"STR_ZKRForm_ExtTab_Button_Scan", kButton, 0, TFontFrom::WindowBold},
    {"STR_ZKRForm_ExtTab_Button_Clean", kButton, 0, TFontFrom::WindowBold},
    // The options list's title column, 188 pixels with its cell padding.
    {"STR_ZKRForm_ExtTab_OptVT_DirTitle", 180, 0},
    {"STR_ZKRForm_ExtTab_OptVT_ExtTitle", 180, 0},
    {"STR_ZKRForm_ExtTab_OptVT_FileAttr", 180, 0},
    {"STR_ZKRForm_ExtTab_OptVT_IgnoreDays", 180, 0},
    {"STR_ZKR_ScanTypes0", 680, 0},
    {"STR_ZKR_ScanTypes10", 680, 0},
    {"STR_ZKRForm_2", 472, 34, TFontFrom::Pack, "1"},
    {"STR_ZKRForm_4", 472, 34, TFontFrom::Pack, "1"},
    {"STR_ZKRForm_5", 472, 34, TFontFrom::Pack, "1"},
    {"STR_ZKRProgressForm_0", 472, 34, TFontFrom::Pack, "1"},
    {"STR_ZKRProgressForm_1", 472, 34, TFontFrom::Pack, "1"},
    {"STR_ZKRProgressForm_2", 472, 34, TFontFrom::Pack, "1"},
    {"STR_ZKRProgressForm_3", 472, 34, TFontFrom::Pack, "1"},
    {"STR_Stop", kButton, 0, TFontFrom::Pack, "3"},
    {"STR_Close", kButton, 0, TFontFrom::Pack, "3"},
    {"STR_ZKRExtSettingForm_Caption", 420, 0, TFontFrom::Pack, "4"},
    {"STR_ZKRExtSettingForm_Button_Apply", kButton, 0, TFontFrom::Pack, "1"},
    {"STR_ZKRExtSettingForm_Button_Cancel", kButton, 0, TFontFrom::Pack, "1"},
    {"STR_ZKRExtSettingForm_Dir_Label_DirListHint", 453, 33, TFontFrom::Pack, "1"},
    {"STR_ZKRExtSettingForm_Ext_Label_ExtListHint", 460, 33, TFontFrom::Pack, "1"},
    {"STR_ZKRExtSettingForm_FileAttr_Label_AttrListHint", 460, 33, TFontFrom::Pack, "1"},
    // The check box sizes itself; its mark takes 19 of the 460 to the edge.
    {"STR_ZKRExtSettingForm_Dir_Check_IncludeSub", 441, 0, TFontFrom::Pack, "1"},
    {"STR_ZKRExtSettingForm_Dir_Button_Replace", kButton, 0, TFontFrom::Pack, "1"},
    {"STR_ZKRExtSettingForm_Dir_Button_Delete", kButton, 0, TFontFrom::Pack, "1"},
    {"STR_ZKRExtSettingForm_Dir_Button_Add", kButton, 0, TFontFrom::Pack, "1"},
    {"STR_ZKRExtSettingForm_Ext_Button_Replace", kButton, 0, TFontFrom::Pack, "1"},
    {"STR_ZKRExtSettingForm_Ext_Button_Delete", kButton, 0, TFontFrom::Pack, "1"},
    {"STR_ZKRExtSettingForm_Ext_Button_Add", kButton, 0, TFontFrom::Pack, "1"},
    // List columns with their header padding.
    {"STR_ZKRExtSettingForm_Dir_DirList_Column0", 292, 0, TFontFrom::Pack, "1"},
    {"STR_ZKRExtSettingForm_Dir_DirList_Column1", 112, 0, TFontFrom::Pack, "1"},
    {"STR_ZKRExtSettingForm_Ext_ExtList_Column0", 292, 0, TFontFrom::Pack, "1"},
    {"STR_ZKRExtSettingForm_FileAttr_FileAttrList_Column0", 292, 0, TFontFrom::Pack, "1"},
    {"STR_About_FormTitle", 457, 0, TFontFrom::Pack, "4"},
    {"STR_ApplicationTitle", 398, 0, TFontFrom::Pack, "3"},
    {"STR_About_Label_Version", 398, 0, TFontFrom::Pack, "1"},
    {"STR_Copyright", 398, 0, TFontFrom::Pack, "1"},
    {"STR_About_Label_HomePage", 398, 0, TFontFrom::Pack, "11"},
    {"STR_About_Label_TechnicalSupportEmail", 398, 0, TFontFrom::Pack, "11"},
    {"STR_About_Label_ProductOverview", 540, 0, TFontFrom::Pack, "1"},
    {"STR_About_Button_Close", kButton, 0, TFontFrom::Pack, "1"},
    {"STR_About_Button_Team", kButton, 0, TFontFrom::Pack, "1"},
    {"STR_About_Button_MoreVersionInfo", kButton, 0, TFontFrom::Pack, "1"},
};

// Links placed one after another, 12 pixels apart, within a width.
struct TLinkRow {
  const char* Keys[3];
  int Width;
  const char* FontKey;  // nullptr: the window's font
};

const TLinkRow kQuilloLinkRows[] = {
    {{"STR_ZKRForm_AppTab_Label_SelectAll", "STR_ZKRForm_AppTab_Label_SelectNone",
      "STR_ZKRForm_AppTab_Label_Default"},
     724, nullptr},
    {{"STR_ZKRForm_ExtTab_Label_SelectAll", "STR_ZKRForm_ExtTab_SelectNone", nullptr}, 724, nullptr},
    {{"STR_ZKRExtSettingForm_Ext_Label_SeleteAll", "STR_ZKRExtSettingForm_Ext_Label_SelectNone",
      nullptr},
     459, "1"},
    {{"STR_ZKRExtSettingForm_FileAttr_Label_SeleteAll",
      "STR_ZKRExtSettingForm_FileAttr_Label_SelectNone", nullptr},
     459, "1"},
};

// Karbin's window, 434 x 288 inside a 4-pixel frame.
const TFit kKarbinFits[] = {
    // From the icon's right edge to the minimise button.
    {"FormQXMain.SkinMgr.Title.Text", 343, 0, TFontFrom::Pack, "FormQXMain.SkinMgr.Title.Font"},
    // Labels at 176 that size themselves, up to the frame.
    {"FormQXMain.lblTitle.Caption", 254, 0, TFontFrom::Pack, "FormQXMain.lblTitle.Font"},
    {"FormQXMain.lblDesc.Caption", 254, 0, TFontFrom::Pack, "FormQXMain.lblDesc.Font"},
    {"String.Copyright", 254, 0},
    {"FormQXMain.lblHome.Caption", 254, 0},
    // The status line, left of the Cancel link while downloading.
    {"FormQXMain.lblText.Caption", 370, 0},
    {"String.Process.Start", 321, 0},
    {"String.Process.Downloading", 321, 0},
    {"String.Process.Completed", 321, 0},
    {"String.Process.Cancelled", 321, 0},
    {"String.Process.Error", 321, 0},
    {"FormQXMain.lblCancel.Caption", 60, 0},
    {"FormQXMain.btnStart.Caption", kStart, 0, TFontFrom::Pack, "FormQXMain.btnStart.Font"},
};

QFont TahomaAt(int APixels, bool ABold) {
  QFont font(QStringLiteral("Tahoma"));
  font.setPixelSize(APixels);
  font.setBold(ABold);
  return font;
}

QFont FixedFont(TFontFrom AFrom) {
  switch (AFrom) {
    case TFontFrom::WindowBold: return TahomaAt(11, true);
    case TFontFrom::Title: return TahomaAt(16, true);
    default: return TahomaAt(11, false);
  }
}

// Sample values for the format directives, as long as real ones get.
QString Filled(QString AText) {
  static const QRegularExpression number(QStringLiteral(R"(%-?\d*(?:\.\d+)?[dn])"));
  AText.replace(number, QStringLiteral("88,888"));
  AText.replace(QStringLiteral("%s"), QStringLiteral("999.99 MB"));
  AText.replace(QStringLiteral("%%"), QStringLiteral("%"));
  return AText;
}

// Why a text does not fit, or empty when it does.
QString Misfit(const QString& AText, const QFont& AFont, int AWidth, int AHeight) {
  const TTextMetrics metrics(AFont);
  const bool multi = AHeight > 0;
  const quint32 flags = multi ? DT_WORDBREAK | DT_EXPANDTABS : DT_SINGLELINE | DT_EXPANDTABS;
  const QRect measured = MeasureText(metrics, AText, QRect(0, 0, AWidth, 10000), flags);
  const int height = multi ? AHeight : metrics.LineHeight();
  if (measured.width() <= AWidth && measured.height() <= height) return {};
  return QStringLiteral("\"%1\" needs %2 x %3, has %4 x %5")
      .arg(AText)
      .arg(measured.width())
      .arg(measured.height())
      .arg(AWidth)
      .arg(height);
}

class TQuilloPack {
 public:
  explicit TQuilloPack(int AId)
      : FStrings(QStringLiteral("%1/%2/QuilloStrs.ini").arg(kPacks).arg(AId)),
        FFonts(QStringLiteral("%1/%2/QuilloFonts.ini").arg(kPacks).arg(AId)) {}
  QString Text(const char* AKey) const {
    const QString raw = FStrings.ReadString("StringRes", QString::fromLatin1(AKey), QString());
    return Filled(ConvertEscapes(raw, TEscapeDirection::edDecode));
  }
  QFont Font(const TFit& AFit) const {
    if (AFit.From != TFontFrom::Pack) return FixedFont(AFit.From);
    return SetFont(AFit.FontKey);
  }
  QFont SetFont(const char* ANumber) const {
    QFont font = TahomaAt(11, false);
    TQFontTarget target(font);
    TZunFontProperty(FFonts.ReadString("_Fonts_", QString::fromLatin1(ANumber), QString()))
        .ApplyTo(target);
    return font;
  }

 private:
  TZunIniFile FStrings;
  TZunIniFile FFonts;
};

class TKarbinPack {
 public:
  explicit TKarbinPack(int AId) : FFile(QStringLiteral("%1/%2/Karbin.ini").arg(kPacks).arg(AId)) {}
  QString Text(const char* AKey) const {
    return Filled(DecodeText(FFile.ReadString("LANG_ITEMS", QString::fromLatin1(AKey), QString())));
  }
  QFont Font(const TFit& AFit) const {
    QFont font = TahomaAt(11, false);
    if (AFit.From != TFontFrom::Pack) return font;
    const QString number = FFile.ReadString("FONT_SET", QString::fromLatin1(AFit.FontKey), QString());
    TQFontTarget target(font);
    TZunLangFont::FromSpec(FFile.ReadString("FONT_RES", number, QString())).ApplyTo(target);
    return font;
  }

 private:
  TZunIniFile FFile;
};

// Every text of a table in every shipped pack of one program.
template <typename TPack, size_t N>
void ExpectAllFit(const TFit (&AFits)[N]) {
  for (int id : kPackIds) {
    const TPack pack(id);
    for (const TFit& fit : AFits) {
      SCOPED_TRACE(testing::Message() << id << " " << fit.Key);
      const QString text = pack.Text(fit.Key);
      EXPECT_FALSE(text.isEmpty());
      const QString misfit = Misfit(text, pack.Font(fit), fit.Width, fit.Height);
      EXPECT_TRUE(misfit.isEmpty()) << misfit.toStdString();
    }
  }
}

}  // namespace

TEST(PackFit, QuilloTextsFitTheirControls) {
  ExpectAllFit<TQuilloPack>(kQuilloFits);
}

TEST(PackFit, QuilloLinkRowsFitTheirPages) {
  for (int id : kPackIds) {
    const TQuilloPack pack(id);
    for (const TLinkRow& row : kQuilloLinkRows) {
      const QFont font = row.FontKey ? pack.SetFont(row.FontKey) : TahomaAt(11, false);
      const TTextMetrics metrics(font);
      int right = -12;
      for (const char* key : row.Keys) {
        if (!key) continue;
        const QRect measured =
            MeasureText(metrics, pack.Text(key), QRect(0, 0, 10000, 100), DT_SINGLELINE);
        right += 12 + measured.width() + 2;
      }
      EXPECT_LE(right, row.Width) << id << " " << row.Keys[0];
    }
  }
}

TEST(PackFit, KarbinTextsFitItsWindow) {
  ExpectAllFit<TKarbinPack>(kKarbinFits);
}

// One copyright line: the years agree between the two programs' packs.
TEST(PackFit, BothProgramsGiveTheSameCopyrightYears) {
  static const QRegularExpression years(QStringLiteral(R"(\d{4}\s*-\s*\d{4})"));
  for (int id : kPackIds) {
    const QString quillo = TQuilloPack(id).Text("STR_Copyright");
    const QString karbin = TKarbinPack(id).Text("String.Copyright");
    const QString quilloYears = years.match(quillo).captured();
    EXPECT_FALSE(quilloYears.isEmpty()) << quillo.toStdString();
    EXPECT_EQ(quilloYears, years.match(karbin).captured()) << id;
  }
}

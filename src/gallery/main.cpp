// zun-gallery: one skinned window showing the widget kit's controls in their
// states with the shipped artwork, for reviewing looks after a change.
// `zun-gallery --lang 2052` shows the captions and fonts of that language
// pack (default 1033); `--grab FILE.png` writes a picture of the window and
// exits.

#include <QApplication>
#include <QCoreApplication>
#include <QEnterEvent>
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>
#include <QStringList>
#include <QThread>
#include <QWidget>
#include <cstdio>

#include "gallery/gallery_pack.h"
#include "widgets/controls/image_button.h"
#include "widgets/controls/karbin_image_button.h"
#include "widgets/skin/skin_art.h"
#include "widgets/controls/label.h"
#include "widgets/controls/plixa_check_box.h"
#include "widgets/controls/push_control.h"
#include "widgets/skin/skin_manager.h"
#include "widgets/text/tahoma_font.h"
#include "widgets/controls/title_bar.h"
#include "widgets/controls/url_label.h"
#include "widgets/controls/zun_edit.h"
#include "widgets/controls/zun_image.h"

namespace {

// The installer's window colour: the skin's frame pieces and the Start
// button's corners are drawn for it.
const QColor kWindowColor(230, 240, 255);
const QColor kBandColor(31, 79, 102);
constexpr int kLeft = 16;
constexpr int kGap = 8;

// The build copies art/png next to the program as art/.
QImage ArtImage(const QString& AName) {
  const QString folder = QCoreApplication::applicationDirPath() + u'/';
  QImage image = ::ArtImage(folder, AName);
  if (image.isNull()) std::fprintf(stderr, "missing picture: %s\n", qPrintable(folder + "art/" + AName));
  return image;
}

QPixmap ArtPixmap(const QString& AName) { return QPixmap::fromImage(ArtImage(AName)); }

QString PackFolder(const QString& ALanguageID) {
  return QCoreApplication::applicationDirPath() + "/Langs/" + ALanguageID;
}

// The four state pictures of one artwork family (NAME_normal, _hover,
// _pressed, _disabled), read once for a whole row of buttons.
struct TFamily {
  QImage Normal;
  QImage Hover;
  QImage Pressed;
  QImage Disabled;
};

TFamily LoadFamily(const QString& AName) {
  return {ArtImage(AName + "_normal"), ArtImage(AName + "_hover"), ArtImage(AName + "_pressed"),
          ArtImage(AName + "_disabled")};
}

// The states a row of image buttons shows, left to right.
enum class TLook { Normal, Hover, Pressed, Disabled };
constexpr TLook kLooks[] = {TLook::Normal, TLook::Hover, TLook::Pressed, TLook::Disabled};

// Hover and pressed have no setter: they follow the pointer, so the events
// a real pointer would send put the button into them.
void ForceLook(TZunPushControl* AButton, TLook ALook) {
  const QPointF inside(AButton->width() / 2.0, AButton->height() / 2.0);
  const QPointF global = AButton->mapToGlobal(inside);
  switch (ALook) {
    case TLook::Normal: break;
    case TLook::Hover: {
      QEnterEvent enter(inside, inside, global);
      QCoreApplication::sendEvent(AButton, &enter);
      break;
    }
    case TLook::Pressed: {
      QMouseEvent press(QEvent::MouseButtonPress, inside, inside, global, Qt::LeftButton,
                        Qt::LeftButton, Qt::NoModifier);
      QCoreApplication::sendEvent(AButton, &press);
      break;
    }
    case TLook::Disabled: AButton->setEnabled(false); break;
  }
}

TZunLabel* AddHeading(QWidget* AParent, const QString& AText, int AY) {
  auto* label = new TZunLabel(AParent);
  label->SetFont(TahomaFont(11, true, kBandColor));
  label->SetCaption(AText);
  label->move(kLeft, AY);
  return label;
}

// The window font of the pack (font set entry 1, or 3 for bold) with a
// colour: what the dialogs draw their captions in.
TZunFont PackFont(const TGalleryPack& APack, bool ABold = false, QColor AColor = Qt::black) {
  return TZunFont{APack.Font(ABold ? 3 : 1, TahomaFont(11, ABold).Font), AColor};
}

// A Quillo image button showing the pictures of AFamily.
TZunImageButton* AddImageButton(QWidget* AParent, const TFamily& AFamily, QRect AGeometry) {
  auto* button = new TZunImageButton(AParent);
  button->SetPictureNormal(AFamily.Normal);
  button->SetPictureMouseHover(AFamily.Hover);
  button->SetPictureMouseDown(AFamily.Pressed);
  button->SetPictureDisabled(AFamily.Disabled);
  button->setGeometry(AGeometry);
  return button;
}

// Four Quillo image buttons built from one picture family, one per look,
// with the given captions.
void AddQuilloRow(QWidget* AParent, const QString& AFamily, QSize ASize, int AY,
                  const TZunFont& AFont, const QStringList& ACaptions,
                  QList<TZunPushControl*>& ioButtons, QList<TLook>& ioLooks) {
  const TFamily family = LoadFamily(AFamily);
  int x = kLeft;
  for (TLook look : kLooks) {
    TZunImageButton* button = AddImageButton(AParent, family, QRect(QPoint(x, AY), ASize));
    button->SetFont(AFont);
    button->SetCaption(ACaptions.value(int(look)));
    ioButtons.append(button);
    ioLooks.append(look);
    x += ASize.width() + kGap;
  }
}

void AddStartRow(QWidget* AParent, const TGalleryPack& APack, int AY,
                 QList<TZunPushControl*>& ioButtons, QList<TLook>& ioLooks) {
  const TFamily family = LoadFamily("karbin_start");
  const QFont font = APack.KarbinFont("FormQXMain.btnStart.Font", TahomaFont(13, true).Font);
  const QString caption = APack.KarbinText("FormQXMain.btnStart.Caption", "Start!");
  int x = kLeft;
  for (TLook look : kLooks) {
    auto* button = new karbin::TZunImageButton(AParent);
    button->SetPicNormal(family.Normal);
    button->SetPicMouseHover(family.Hover);
    button->SetPicMouseDown(family.Pressed);
    button->SetPicDisabled(family.Disabled);
    button->SetFont(TZunFont{font, Qt::black});
    button->SetCaption(caption);
    button->setGeometry(x, AY, 130, 30);
    ioButtons.append(button);
    ioLooks.append(look);
    x += 130 + kGap;
  }
}

// A panel in the title band's colour, as the title-area controls sit on.
QWidget* AddBand(QWidget* AParent, QRect AGeometry) {
  auto* band = new QWidget(AParent);
  band->setAutoFillBackground(true);
  QPalette palette = band->palette();
  palette.setColor(QPalette::Window, kBandColor);
  band->setPalette(palette);
  band->setGeometry(AGeometry);
  return band;
}

// Help, minimise and close of Quillo's title area, each in its four states.
void AddCaptionButtons(QWidget* AParent, int AY, QList<TZunPushControl*>& ioButtons, QList<TLook>& ioLooks) {
  QWidget* band = AddBand(AParent, QRect(kLeft, AY, 3 * 4 * 29 + 3 * 12, 34));
  int x = 6;
  for (const char* name : {"caption_help", "caption_minimize", "caption_close"}) {
    const TFamily family = LoadFamily(QString::fromLatin1(name));
    for (TLook look : kLooks) {
      ioButtons.append(AddImageButton(band, family, QRect(x, 5, 25, 24)));
      ioLooks.append(look);
      x += 29;
    }
    x += 12;
  }
}

// The two border styles in their states, and the focus frame; drawn on a
// plain face so the lines show.
TZunImageButton* AddBorderRow(QWidget* AParent, const TGalleryPack& APack, int AY,
                              QList<TZunPushControl*>& ioButtons, QList<TLook>& ioLooks) {
  const struct {
    QString Caption;
    TZunImageButtonStyle Style;
    TLook Look;
  } kinds[] = {{APack.Text("STR_OK", "OK"), ZunImageButtonStyle_WinFlat, TLook::Hover},
               {APack.Text("STR_Cancel", "Cancel"), ZunImageButtonStyle_WinFlat, TLook::Pressed},
               {APack.Text("STR_Apply", "Apply"), ZunImageButtonStyle_WinNormal, TLook::Normal},
               {APack.Text("STR_Close", "Close"), ZunImageButtonStyle_WinNormal, TLook::Pressed},
               {APack.Text("STR_Stop", "Stop"), ZunImageButtonStyle_WinNormal, TLook::Disabled}};
  int x = kLeft;
  for (const auto& kind : kinds) {
    auto* button = new TZunImageButton(AParent);
    button->SetTransparent(false);
    button->SetColor(QColor(236, 242, 244));
    button->SetDrawBorder(true);
    button->SetStyle(kind.Style);
    button->SetFont(PackFont(APack));
    button->SetCaption(kind.Caption);
    button->setGeometry(x, AY, 92, 26);
    ioButtons.append(button);
    ioLooks.append(kind.Look);
    x += 92 + kGap;
  }
  auto* focused = new TZunImageButton(AParent);
  focused->SetTransparent(false);
  focused->SetColor(QColor(236, 242, 244));
  focused->SetDrawFocused(true);
  focused->SetTabStop(true);
  focused->SetFont(PackFont(APack));
  focused->SetCaption(APack.Text("STR_Yes", "Yes"));
  focused->setGeometry(x, AY, 70, 26);
  return focused;
}

// Plain, disabled, link and visited link, each right of the one before.
void AddLabels(QWidget* AParent, const TGalleryPack& APack, int AY) {
  const QFont font = PackFont(APack).Font;
  auto* plain = new TZunLabel(AParent);
  plain->SetFont(TZunFont{font, Qt::black});
  plain->SetCaption(APack.Text("STR_About_FormTitle", "About %s", "Quillo"));
  plain->move(kLeft, AY);

  auto* disabled = new TZunLabel(AParent);
  disabled->SetFont(TZunFont{font, Qt::black});
  disabled->SetFontDisabled(TZunFont{font, Qt::gray});
  disabled->SetFontsFlags({zmfDisabled});
  disabled->SetCaption(APack.Text("STR_ZKRForm_Label_Status0", "No cleaning yet."));
  disabled->move(plain->geometry().right() + 16, AY);
  disabled->setEnabled(false);

  auto* link = new TZunURLLabel(AParent);
  link->SetFont(TZunFont{font, QColor(0, 102, 204)});
  link->SetCaption(APack.Text("STR_About_Label_HomePage", "Our Homepage"));
  link->SetURL("https://example.invalid/");
  link->move(disabled->geometry().right() + 16, AY);

  auto* visited = new TZunURLLabel(AParent);
  visited->SetFont(TZunFont{font, QColor(0, 102, 204)});
  visited->SetCaption(APack.Text("STR_About_Label_TechnicalSupportEmail", "Contact Us"));
  visited->SetURL("https://example.invalid/");
  visited->SetEnableVisitedColor(true);
  visited->SetVisited(true);
  visited->move(link->geometry().right() + 16, AY);
}

void AddTitleBar(QWidget* AParent, const TGalleryPack& APack, int AY) {
  // The title bar has a clear ground; a band-coloured panel shows it as the
  // windows use it.
  QWidget* band = AddBand(AParent, QRect(kLeft, AY, 400, 40));

  auto* bar = new TZunTitleBar(band);
  bar->setGeometry(0, 0, 400, 40);
  bar->LogoBar().SetLogo(ArtPixmap("quillo_logo_32"));
  bar->LogoBar().SetLeft(4);
  bar->LogoBar().SetTop(4);
  bar->TitleBar().SetFont(TZunFont{APack.Font(4, TahomaFont(16, true).Font), Qt::white});
  bar->TitleBar().SetCaption(APack.Text("STR_About_FormTitle", "About %s", "Quillo"));
  bar->TitleBar().SetLeft(44);
  bar->TitleBar().SetTop(3);
  bar->SubtitleBar().SetFont(TZunFont{PackFont(APack).Font, QColor(233, 242, 245)});
  bar->SubtitleBar().SetCaption(APack.Text("STR_ZKRForm_AppTab_Label_TopicTitle", "Clean temporary files"));
  bar->SubtitleBar().SetLeft(44);
  bar->SubtitleBar().SetTop(22);
  bar->VersionBar().SetFont(TZunFont{PackFont(APack).Font, QColor(233, 242, 245)});
  bar->VersionBar().SetCaption(APack.Text("STR_About_Label_Version", "Version: %s", "1.0"));
  bar->VersionBar().SetLeft(300);
  bar->VersionBar().SetTop(22);
}

void AddInputs(QWidget* AParent, const TGalleryPack& APack, int AY) {
  const QFont font = PackFont(APack).Font;
  auto* checked = new TPlixaCheckBox(AParent);
  checked->setFont(font);
  checked->SetCaption(APack.Text("STR_ZKRExtSettingForm_Dir_Check_IncludeSub", "Include subfolders"));
  checked->setChecked(true);
  checked->move(kLeft, AY);
  checked->AdjustSize();

  auto* unchecked = new TPlixaCheckBox(AParent);
  unchecked->setFont(font);
  unchecked->SetCaption(APack.Text("STR_ZKRForm_AppTab_Label_Default", "Recommended"));
  unchecked->move(checked->geometry().right() + 16, AY);
  unchecked->AdjustSize();

  auto* edit = new TZunEdit(AParent);
  edit->setFont(font);
  edit->setText(APack.Text("STR_ZKRExtSettingForm_Dir_DirList_Column0", "Path"));
  edit->setGeometry(kLeft + 300, AY - 2, 180, 22);
}

void SkinWindow(QWidget* AForm, const TGalleryPack& APack) {
  auto* skin = new TZunSkinManager(AForm);
  skin->SetStyle(TZunSkinManager::TFormStyle::fsFixed);
  SetSkinArt(*skin, ArtPixmap);
  skin->Title().SetFont(APack.KarbinFont("FormQXMain.SkinMgr.Title.Font", TahomaFont(13, true).Font));
  skin->Title().SetColor(Qt::white);
  skin->Title().SetText(APack.KarbinText("FormQXMain.SkinMgr.Title.Text", "Widget gallery"));
  skin->Apply();
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  // The layout is in Tahoma pixels; without it the captions are measured in
  // a substitute, which the picture should not hide.
  if (!EnsureTahomaFont()) std::fprintf(stderr, "Tahoma not found; using a substitute font\n");
  QApplication::setFont(TahomaFont(11).Font);

  const QStringList args = app.arguments();
  QString grabFile;
  QString language = QStringLiteral("1033");
  for (qsizetype i = 1; i < args.size(); ++i) {
    const bool known = args[i] == "--grab" || args[i] == "--lang";
    if (!known || i + 1 >= args.size()) {
      std::fprintf(stderr, "usage: zun-gallery [--lang LANGUAGE_ID] [--grab FILE.png]\n");
      return 2;
    }
    (args[i] == "--grab" ? grabFile : language) = args[i + 1];
    ++i;
  }
  const TGalleryPack pack(PackFolder(language));

  QWidget window;
  window.setWindowTitle("Widget gallery");
  QPalette palette = window.palette();
  palette.setColor(QPalette::Window, kWindowColor);
  window.setPalette(palette);
  window.setAutoFillBackground(true);
  window.resize(600, 640);

  QList<TZunPushControl*> forced;
  QList<TLook> looks;
  int y = 40;
  AddHeading(&window, "Image buttons: normal, hover, pressed, disabled", y);
  AddQuilloRow(&window, "button", QSize(100, 26), y + 20, TZunFont{TahomaFont(11, true).Font, Qt::black},
               {pack.Text("STR_ZKRForm_AppTab_Button_Scan", "Scan"),
                pack.Text("STR_ZKRForm_AppTab_Button_Clean", "Clean"),
                pack.Text("STR_ZKRExtSettingForm_Button_Apply", "Apply"),
                pack.Text("STR_ZKRExtSettingForm_Button_Cancel", "Cancel")},
               forced, looks);
  y += 56;
  AddHeading(&window, "Page tabs (disabled = selected)", y);
  const QString appTab = pack.Text("STR_ZKRForm_Button_AppTab", "Application Files");
  const QString extTab = pack.Text("STR_ZKRForm_Button_ExtTab", "Files by Type");
  AddQuilloRow(&window, "tab", QSize(130, 30), y + 20, TahomaFont(11), {appTab, extTab, appTab, extTab},
               forced, looks);
  y += 60;
  AddHeading(&window, "Installer Start button: normal, hover, pressed, disabled", y);
  AddStartRow(&window, pack, y + 20, forced, looks);
  y += 60;
  AddHeading(&window, "Title-area buttons: help, minimise, close", y);
  AddCaptionButtons(&window, y + 20, forced, looks);
  y += 62;
  AddHeading(&window, "Border styles and focus frame", y);
  TZunImageButton* focused = AddBorderRow(&window, pack, y + 20, forced, looks);
  y += 56;
  AddHeading(&window, "Labels and links", y);
  AddLabels(&window, pack, y + 20);
  y += 46;
  AddHeading(&window, "Title bar", y);
  AddTitleBar(&window, pack, y + 20);
  y += 70;
  AddHeading(&window, "Check boxes and edit", y);
  AddInputs(&window, pack, y + 22);
  y += 52;
  AddHeading(&window, "Image", y);
  auto* image = new TZunImage(&window);
  image->SetAutoSize(true);
  image->SetTransparent(true);
  image->SetPicture(ArtPixmap("quillo_promo"));
  image->move(kLeft, y + 20);

  SkinWindow(&window, pack);
  window.show();
  window.activateWindow();
  // The focus frame shows only in the active window; activation arrives
  // through the event loop.
  for (int i = 0; i < 100 && !window.isActiveWindow(); ++i) {
    QCoreApplication::processEvents();
    QThread::msleep(5);
  }
  for (qsizetype i = 0; i < forced.size(); ++i) ForceLook(forced[i], looks[i]);
  // After the forced presses, which may move the focus.
  focused->setFocus();

  if (grabFile.isEmpty()) return app.exec();

  QCoreApplication::processEvents();
  if (!window.grab().save(grabFile)) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(grabFile));
    return 1;
  }
  return 0;
}

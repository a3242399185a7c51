// zun-gallery: one skinned window showing the widget kit's controls in their
// states with the shipped artwork, for reviewing looks after a change.
// `zun-gallery --grab FILE.png` writes a picture of the window and exits.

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

#include "widgets/image_button.h"
#include "widgets/karbin_image_button.h"
#include "widgets/label.h"
#include "widgets/plixa_check_box.h"
#include "widgets/push_control.h"
#include "widgets/skin_manager.h"
#include "widgets/tahoma_font.h"
#include "widgets/title_bar.h"
#include "widgets/url_label.h"
#include "widgets/zun_edit.h"
#include "widgets/zun_image.h"

namespace {

// The installer's window colour: the skin's frame pieces and the Start
// button's corners are drawn for it.
const QColor kWindowColor(230, 240, 255);
const QColor kBandColor(31, 79, 102);
constexpr int kLeft = 16;
constexpr int kGap = 8;

// The build copies art/png next to the program as art/.
QString ArtPath(const QString& AName) {
  return QCoreApplication::applicationDirPath() + "/art/" + AName + ".png";
}

QImage ArtImage(const QString& AName) {
  QImage image(ArtPath(AName));
  if (image.isNull()) std::fprintf(stderr, "missing picture: %s\n", qPrintable(ArtPath(AName)));
  return image;
}

QPixmap ArtPixmap(const QString& AName) { return QPixmap::fromImage(ArtImage(AName)); }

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

TZunFont TahomaFont(int APixelSize, bool ABold = false, QColor AColor = Qt::black) {
  QFont font("Tahoma");
  font.setPixelSize(APixelSize);
  font.setBold(ABold);
  return TZunFont{font, AColor};
}

// The states a row of image buttons shows, left to right.
enum class TLook { Normal, Hover, Pressed, Disabled };
constexpr TLook kLooks[] = {TLook::Normal, TLook::Hover, TLook::Pressed, TLook::Disabled};

QString LookName(TLook ALook) {
  switch (ALook) {
    case TLook::Normal: return "Normal";
    case TLook::Hover: return "Hover";
    case TLook::Pressed: return "Pressed";
    case TLook::Disabled: return "Disabled";
  }
  return {};
}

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

// Four Quillo image buttons built from one picture family.
void AddQuilloRow(QWidget* AParent, const QString& AFamily, QSize ASize, int AY,
                  QList<TZunPushControl*>& ioButtons, QList<TLook>& ioLooks) {
  const TFamily family = LoadFamily(AFamily);
  int x = kLeft;
  for (TLook look : kLooks) {
    TZunImageButton* button = AddImageButton(AParent, family, QRect(QPoint(x, AY), ASize));
    button->SetFont(TahomaFont(11));
    button->SetCaption(LookName(look));
    ioButtons.append(button);
    ioLooks.append(look);
    x += ASize.width() + kGap;
  }
}

void AddStartRow(QWidget* AParent, int AY, QList<TZunPushControl*>& ioButtons,
                 QList<TLook>& ioLooks) {
  const TFamily family = LoadFamily("karbin_start");
  int x = kLeft;
  for (TLook look : kLooks) {
    auto* button = new karbin::TZunImageButton(AParent);
    button->SetPicNormal(family.Normal);
    button->SetPicMouseHover(family.Hover);
    button->SetPicMouseDown(family.Pressed);
    button->SetPicDisabled(family.Disabled);
    button->SetFont(TahomaFont(11, true));
    button->SetCaption("Start (" + LookName(look) + ")");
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
TZunImageButton* AddBorderRow(QWidget* AParent, int AY, QList<TZunPushControl*>& ioButtons,
                              QList<TLook>& ioLooks) {
  const struct {
    const char* Caption;
    TZunImageButtonStyle Style;
    TLook Look;
  } kinds[] = {{"Flat, hover", ZunImageButtonStyle_WinFlat, TLook::Hover},
               {"Flat, pressed", ZunImageButtonStyle_WinFlat, TLook::Pressed},
               {"Raised", ZunImageButtonStyle_WinNormal, TLook::Normal},
               {"Raised, pressed", ZunImageButtonStyle_WinNormal, TLook::Pressed},
               {"Raised, disabled", ZunImageButtonStyle_WinNormal, TLook::Disabled}};
  int x = kLeft;
  for (const auto& kind : kinds) {
    auto* button = new TZunImageButton(AParent);
    button->SetTransparent(false);
    button->SetColor(QColor(236, 242, 244));
    button->SetDrawBorder(true);
    button->SetStyle(kind.Style);
    button->SetFont(TahomaFont(11));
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
  focused->SetFont(TahomaFont(11));
  focused->SetCaption("Focused");
  focused->setGeometry(x, AY, 70, 26);
  return focused;
}

void AddLabels(QWidget* AParent, int AY) {
  auto* plain = new TZunLabel(AParent);
  plain->SetFont(TahomaFont(11));
  plain->SetCaption("Plain label");
  plain->move(kLeft, AY);

  auto* disabled = new TZunLabel(AParent);
  disabled->SetFont(TahomaFont(11));
  disabled->SetFontDisabled(TahomaFont(11, false, Qt::gray));
  disabled->SetFontsFlags({zmfDisabled});
  disabled->SetCaption("Disabled label");
  disabled->move(kLeft + 110, AY);
  disabled->setEnabled(false);

  auto* link = new TZunURLLabel(AParent);
  link->SetFont(TahomaFont(11, false, QColor(0, 102, 204)));
  link->SetCaption("Link (normal)");
  link->SetURL("https://example.invalid/");
  link->move(kLeft + 230, AY);

  auto* visited = new TZunURLLabel(AParent);
  visited->SetFont(TahomaFont(11, false, QColor(0, 102, 204)));
  visited->SetCaption("Link (visited)");
  visited->SetURL("https://example.invalid/");
  visited->SetEnableVisitedColor(true);
  visited->SetVisited(true);
  visited->move(kLeft + 350, AY);
}

void AddTitleBar(QWidget* AParent, int AY) {
  // The title bar has a clear ground; a band-coloured panel shows it as the
  // windows use it.
  QWidget* band = AddBand(AParent, QRect(kLeft, AY, 400, 40));

  auto* bar = new TZunTitleBar(band);
  bar->setGeometry(0, 0, 400, 40);
  bar->LogoBar().SetLogo(ArtPixmap("quillo_logo_32"));
  bar->LogoBar().SetLeft(4);
  bar->LogoBar().SetTop(4);
  bar->TitleBar().SetFont(TahomaFont(13, true, Qt::white));
  bar->TitleBar().SetCaption("Title line");
  bar->TitleBar().SetLeft(44);
  bar->TitleBar().SetTop(3);
  bar->SubtitleBar().SetFont(TahomaFont(11, false, QColor(233, 242, 245)));
  bar->SubtitleBar().SetCaption("Subtitle line");
  bar->SubtitleBar().SetLeft(44);
  bar->SubtitleBar().SetTop(21);
  bar->VersionBar().SetFont(TahomaFont(11, false, QColor(233, 242, 245)));
  bar->VersionBar().SetCaption("Version 1.0");
  bar->VersionBar().SetLeft(300);
  bar->VersionBar().SetTop(21);
}

void AddInputs(QWidget* AParent, int AY) {
  auto* checked = new TPlixaCheckBox(AParent);
  checked->SetCaption("Checked box");
  checked->setChecked(true);
  checked->move(kLeft, AY);
  checked->AdjustSize();

  auto* unchecked = new TPlixaCheckBox(AParent);
  unchecked->SetCaption("Unchecked box");
  unchecked->move(kLeft + 130, AY);
  unchecked->AdjustSize();

  auto* edit = new TZunEdit(AParent);
  edit->setText("Edit box text");
  edit->setGeometry(kLeft + 270, AY - 2, 180, 22);
}

void SkinWindow(QWidget* AForm) {
  auto* skin = new TZunSkinManager(AForm);
  skin->SetStyle(TZunSkinManager::TFormStyle::fsFixed);
  TSMFrame& frame = skin->Frame();
  frame.SetPicTopLeft(ArtPixmap("skin_frame_top_left"));
  frame.SetPicTop(ArtPixmap("skin_frame_top"));
  frame.SetPicTopRight(ArtPixmap("skin_frame_top_right"));
  frame.SetPicLeft(ArtPixmap("skin_frame_left"));
  frame.SetPicRight(ArtPixmap("skin_frame_right"));
  frame.SetPicBottomLeft(ArtPixmap("skin_frame_bottom_left"));
  frame.SetPicBottom(ArtPixmap("skin_frame_bottom"));
  frame.SetPicBottomRight(ArtPixmap("skin_frame_bottom_right"));
  skin->Icon().SetPicNormal(ArtPixmap("skin_icon"));
  const struct {
    TSMButton& Button;
    const char* Family;
  } buttons[] = {{skin->CmdButtons().BtnMin(), "skin_caption_minimize"},
                 {skin->CmdButtons().BtnMax(), "skin_caption_maximize"},
                 {skin->CmdButtons().BtnClose(), "skin_caption_close"}};
  for (const auto& entry : buttons) {
    const QString family = entry.Family;
    entry.Button.SetPicNormal(ArtPixmap(family + "_normal"));
    entry.Button.SetPicMouseHover(ArtPixmap(family + "_hover"));
    entry.Button.SetPicMouseDown(ArtPixmap(family + "_pressed"));
    entry.Button.SetPicDisabled(ArtPixmap(family + "_disabled"));
  }
  skin->Title().SetFont(TahomaFont(11, true).Font);
  skin->Title().SetColor(Qt::white);
  skin->Title().SetText("Widget gallery");
  skin->Apply();
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  // The layout is in Tahoma pixels; without it the captions are measured in
  // a substitute, which the picture should not hide.
  if (!EnsureTahomaFont()) std::fprintf(stderr, "Tahoma not found; using a substitute font\n");
  QApplication::setFont(TahomaFont(11).Font);

  QString grabFile;
  const QStringList args = app.arguments();
  const qsizetype grabAt = args.indexOf("--grab");
  if (grabAt >= 0) {
    if (grabAt + 1 >= args.size()) {
      std::fprintf(stderr, "usage: zun-gallery [--grab FILE.png]\n");
      return 2;
    }
    grabFile = args.at(grabAt + 1);
  }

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
  AddHeading(&window, "Image buttons", y);
  AddQuilloRow(&window, "button", QSize(100, 26), y + 20, forced, looks);
  y += 56;
  AddHeading(&window, "Page tabs (disabled = selected)", y);
  AddQuilloRow(&window, "tab", QSize(130, 30), y + 20, forced, looks);
  y += 60;
  AddHeading(&window, "Installer Start button", y);
  AddStartRow(&window, y + 20, forced, looks);
  y += 60;
  AddHeading(&window, "Title-area buttons: help, minimise, close", y);
  AddCaptionButtons(&window, y + 20, forced, looks);
  y += 62;
  AddHeading(&window, "Border styles and focus frame", y);
  TZunImageButton* focused = AddBorderRow(&window, y + 20, forced, looks);
  y += 56;
  AddHeading(&window, "Labels and links", y);
  AddLabels(&window, y + 20);
  y += 46;
  AddHeading(&window, "Title bar", y);
  AddTitleBar(&window, y + 20);
  y += 70;
  AddHeading(&window, "Check boxes and edit", y);
  AddInputs(&window, y + 22);
  y += 52;
  AddHeading(&window, "Image", y);
  auto* image = new TZunImage(&window);
  image->SetAutoSize(true);
  image->SetTransparent(true);
  image->SetPicture(ArtPixmap("quillo_promo"));
  image->move(kLeft, y + 20);

  SkinWindow(&window);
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

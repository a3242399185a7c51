#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

#include <memory>

#include "input_events.h"
#include "skin_fixture.h"
#include "widgets/text/text_metrics.h"
#include "widgets/controls/title_bar.h"
#include "widgets/controls/zun_image.h"

namespace {

const QString kLongCaption = QStringLiteral("A caption that is far too long to stand on one line of a hundred pixels");

TEST(TitleBar, LineSizesToItsCaptionWithinItsBounds) {
  TZunTitleBar bar;
  TZunTitleBarLabel& title = bar.TitleBar();
  EXPECT_EQ(title.Rect(), QRect(48, 0, 72, 16)) << "nothing measured before a caption is set";
  title.SetCaption(QStringLiteral("Quillo"));
  const TTextMetrics metrics(title.Font().Font);
  EXPECT_EQ(title.Width(), metrics.Metrics().horizontalAdvance(QStringLiteral("Quillo")) + 2);
  EXPECT_EQ(title.Height(), metrics.LineHeight() + 2);

  title.SetAutoSizeMaxWidth(100);
  title.SetCaption(kLongCaption);
  EXPECT_EQ(title.Width(), 100);
  EXPECT_GE(title.Height(), 2 * metrics.LineHeight() + 2) << "the caption wraps";

  // Single line: one line high, cut to the bound.
  title.SetWordWrap(false);
  EXPECT_FALSE(title.WordWrap());
  EXPECT_EQ(title.Height(), metrics.LineHeight() + 2);
  EXPECT_EQ(title.Width(), 100);

  // Without AutoSize the rectangle stays as set.
  title.SetAutoSize(false);
  title.SetWidth(30);
  title.SetCaption(QStringLiteral("x"));
  EXPECT_EQ(title.Width(), 30);
}

TEST(TitleBar, LogoTakesThePictureSizeOnlyWithAutoSize) {
  TZunTitleBar bar;
  const QPixmap logo = ArtPicture("quillo_logo_24");
  bar.LogoBar().SetAutoSize(false);
  bar.LogoBar().SetLogo(logo);
  EXPECT_EQ(QSize(bar.LogoBar().Width(), bar.LogoBar().Height()), QSize(48, 48));
  bar.LogoBar().SetAutoSize(true);
  EXPECT_EQ(QSize(bar.LogoBar().Width(), bar.LogoBar().Height()), QSize(24, 24));
}

TEST(TitleBar, AssigningAPartCopiesItsValues) {
  TZunTitleBar source, bar;
  source.SubtitleBar().SetLeft(7);
  source.SubtitleBar().SetAutoSize(false);
  source.SubtitleBar().SetCaption(QStringLiteral("Sub"));
  bar.SetSubtitleBar(source.SubtitleBar());
  EXPECT_EQ(bar.SubtitleBar().Left(), 7);
  EXPECT_FALSE(bar.SubtitleBar().AutoSize());
  EXPECT_EQ(bar.SubtitleBar().Caption(), QStringLiteral("Sub"));
}

TEST(TitleBar, PaintsLogoAndLinesOnAClearGround) {
  QWidget form;
  form.resize(300, 60);
  form.setStyleSheet(QStringLiteral("background: rgb(31, 79, 102)"));
  form.setAutoFillBackground(true);
  TZunTitleBar bar(&form);
  bar.setGeometry(0, 0, 300, 60);
  const QPixmap logo = ArtPicture("quillo_logo_24");
  bar.LogoBar().SetLeft(6);
  bar.LogoBar().SetTop(6);
  bar.LogoBar().SetLogo(logo);
  TZunFont font = bar.TitleBar().Font();
  font.Color = Qt::white;
  font.Font.setBold(true);
  bar.TitleBar().SetFont(font);
  bar.TitleBar().SetTop(8);
  bar.TitleBar().SetCaption(QStringLiteral("Quillo Disk Cleaner"));
  bar.VersionBar().SetTop(30);
  bar.VersionBar().SetFont(font);
  bar.VersionBar().SetCaption(QString());  // empty lines are not drawn
  const QImage shot = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
  // The logo's opaque centre pixel lands unscaled at its place.
  const QImage picture = logo.toImage().convertToFormat(QImage::Format_ARGB32);
  ASSERT_EQ(qAlpha(picture.pixel(12, 12)), 255);
  EXPECT_EQ(shot.pixel(6 + 12, 6 + 12), picture.pixel(12, 12) | 0xFF000000u);
  // White text inside the title line, plain ground elsewhere.
  int white = 0;
  for (int y = bar.TitleBar().Top(); y < bar.TitleBar().Top() + bar.TitleBar().Height(); ++y)
    for (int x = 48; x < 48 + bar.TitleBar().Width(); ++x) white += shot.pixel(x, y) == qRgb(255, 255, 255);
  EXPECT_GT(white, 20);
  EXPECT_EQ(shot.pixel(250, 50), qRgb(31, 79, 102));
}

template <class TControl>
void ExpectPressMovesWindow(const char* AName) {
  for (bool moveHandler : {true, false}) {
    SCOPED_TRACE(testing::Message() << AName << " MoveHandler " << moveHandler);
    QWidget form;
    form.setWindowFlag(Qt::FramelessWindowHint);
    form.setGeometry(100, 100, 200, 100);
    auto* control = new TControl(&form);
    control->setGeometry(0, 0, 200, 40);
    control->SetMoveHandler(moveHandler);
    form.show();
    QApplication::processEvents();
    QPoint formAtMouseDown;
    int clicks = 0;
    control->OnMouseDown = [&](QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) { formAtMouseDown = form.pos(); };
    control->OnClick = [&](QObject*) { ++clicks; };
    const QPoint press = control->mapToGlobal(QPoint(10, 10));
    SendMouse(control, QEvent::MouseButtonPress, press);
    SendMouse(control, QEvent::MouseMove, press + QPoint(25, 15));
    SendMouse(control, QEvent::MouseButtonRelease, press + QPoint(25, 15), Qt::NoButton);
    EXPECT_EQ(formAtMouseDown, QPoint(100, 100)) << "the press is reported before the move";
    EXPECT_EQ(form.pos(), moveHandler ? QPoint(125, 115) : QPoint(100, 100));
    // Without the move the press and release make a click.
    EXPECT_EQ(clicks, moveHandler ? 0 : 1);
  }
}

TEST(WindowDragHandles, PressMovesTheWindowWhileMoveHandlerIsSet) {
  ExpectPressMovesWindow<TZunImage>("image");
  ExpectPressMovesWindow<TZunTitleBar>("title bar");
}

TEST(ZunImage, AutoSizeStretchAndCentre) {
  QWidget form;
  form.resize(200, 200);
  TZunImage image(&form);
  const QPixmap picture = ArtPicture("skin_icon");
  image.SetPicture(picture);
  EXPECT_EQ(image.size(), QSize(105, 105));
  image.SetAutoSize(true);
  EXPECT_EQ(image.size(), picture.size());
  image.SetAutoSize(false);
  image.resize(64, 64);
  const QImage source = picture.toImage().convertToFormat(QImage::Format_RGB32);
  image.SetCenter(true);
  QImage shot = image.grab().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(shot.copy(24, 24, 16, 16), source);
  image.SetStretch(true);
  shot = image.grab().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(shot.pixel(63, 63), source.pixel(15, 15));
  EXPECT_EQ(shot.pixel(0, 0), source.pixel(0, 0));
}

}  // namespace

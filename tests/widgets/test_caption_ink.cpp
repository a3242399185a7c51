#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <functional>

#include "widget_fixtures.h"
#include "widgets/controls/image_button.h"
#include "widgets/controls/karbin_image_button.h"
#include "widgets/controls/label.h"
#include "widgets/controls/plixa_check_box.h"
#include "widgets/text/text_layout.h"
#include "widgets/controls/title_bar.h"

// Captions checked from their pixels, in the three shipped languages with the
// fonts the packs give: every glyph is drawn whole (its ink is as tall and
// as heavy as the same text drawn with nothing to clip it), and bold is
// visibly bold.

namespace {

struct TLanguageCase {
  const char* Name;
  const char* Family;
  int Pixels;  // the pack's 8-point (9-point CJK) window font
  QString Caption;
};

const TLanguageCase kLanguages[] = {
    {"English", "Tahoma", 11, QStringLiteral("Apply (gjpqy)")},
    {"German", "Tahoma", 11, QStringLiteral("Übernehmen ÄÖÜ")},
    {"Chinese", "WenQuanYi Micro Hei", 12, QString::fromUtf8("应用程序临时文件")},
};

QFont FontOf(const TLanguageCase& ALanguage, int APlus = 0, bool ABold = false) {
  QFont font(QString::fromLatin1(ALanguage.Family));
  font.setPixelSize(ALanguage.Pixels + APlus);
  font.setBold(ABold);
  return font;
}

// Darkness summed over the pixels: how much ink a picture holds.
qint64 InkOf(const QImage& AImage) {
  const QImage image = AImage.convertToFormat(QImage::Format_RGB32);
  qint64 ink = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) ink += 255 - qGray(image.pixel(x, y));
  return ink;
}

// The caption alone, drawn with nothing to clip it, far from any edge.
QImage Unclipped(const QString& AText, const QFont& AFont, quint32 AFlags = DT_SINGLELINE) {
  QImage image(800, 200, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setFont(AFont);
  painter.setPen(Qt::black);
  QRect rect(50, 50, 700, 100);
  DrawFormattedText(painter, AText, rect, AFlags | DT_NOCLIP);
  return image;
}

// The control's picture holds the whole caption: its ink is as tall as the
// unclipped caption's and no lighter. A caption placed at a control's very
// left edge may lose the one column of a glyph's edge shading that reaches
// past its origin, never a stroke.
void ExpectWhole(const QImage& AControl, const QImage& AReference) {
  const QRect ink = InkBounds(AControl, Qt::white);
  const QRect reference = InkBounds(AReference, Qt::white);
  ASSERT_FALSE(ink.isNull());
  EXPECT_EQ(ink.height(), reference.height()) << "a glyph is cut at the top or bottom";
  EXPECT_LE(reference.width() - ink.width(), 1)
      << "the caption is cut at a side: ink " << ink.left() << ".." << ink.right() << " of "
      << AControl.width() << ", unclipped " << reference.left() - 50 << ".." << reference.right() - 50;
  EXPECT_GE(InkOf(AControl), InkOf(AReference) * 99 / 100);
}

}  // namespace

// Labels and buttons sized as the windows size them (an auto-sized label, a
// 100 x 26 button, a title line) keep every glyph whole.
TEST(CaptionInk, NoGlyphIsCutAtItsLine) {
  for (const TLanguageCase& language : kLanguages) {
    for (bool bold : {false, true}) {
      SCOPED_TRACE(testing::Message() << language.Name << (bold ? " bold" : " regular"));
      const QFont font = FontOf(language, 0, bold);
      TTestWindow window(QSize(400, 200));
      auto* label = new TZunLabel(window.get());
      label->SetFont({font, Qt::black});
      label->SetCaption(language.Caption);
      label->move(10, 10);
      auto* button = new TZunImageButton(window.get());
      button->SetFont({font, Qt::black});
      button->SetCaption(language.Caption);
      button->setGeometry(10, 60, 150, 26);
      TZunTitleBar* bar = new TZunTitleBar(window.get());
      bar->setGeometry(10, 120, 300, 40);
      bar->TitleBar().SetFont({FontOf(language, 5, bold), Qt::black});
      bar->TitleBar().SetCaption(language.Caption);
      bar->TitleBar().SetLeft(0);
      ASSERT_TRUE(window.Show());

      ExpectWhole(label->grab().toImage(), Unclipped(language.Caption, font));
      ExpectWhole(button->grab().toImage(), Unclipped(language.Caption, font));
      ExpectWhole(bar->grab().toImage(), Unclipped(language.Caption, FontOf(language, 5, bold)));
    }
  }
}

// Two lines of a wrapped caption do not touch: a blank row parts them.
TEST(CaptionInk, WrappedLinesKeepApart) {
  for (const TLanguageCase& language : kLanguages) {
    SCOPED_TRACE(language.Name);
    TTestWindow window(QSize(400, 200));
    auto* label = new TZunLabel(window.get());
    label->SetFont({FontOf(language), Qt::black});
    label->SetAutoSizeMaxWidth(TTextMetrics(FontOf(language)).Metrics().horizontalAdvance(language.Caption) * 3 / 4);
    label->SetCaption(language.Caption + " " + language.Caption);
    label->move(10, 10);
    ASSERT_TRUE(window.Show());
    const QImage image = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int lineHeight = TTextMetrics(FontOf(language)).LineHeight();
    ASSERT_GE(image.height(), 2 * lineHeight);
    bool blankRow = false;
    for (int y = lineHeight - 2; y <= lineHeight + 1 && !blankRow; ++y) {
      bool blank = true;
      for (int x = 0; x < image.width() && blank; ++x) blank = image.pixel(x, y) == qRgb(255, 255, 255);
      blankRow = blank;
    }
    EXPECT_TRUE(blankRow);
  }
}

// Bold captions (titles, bold buttons, the installer's Start button) carry
// clearly more ink than the same caption in the regular weight.
TEST(CaptionInk, BoldIsClearlyBolder) {
  for (const TLanguageCase& language : kLanguages) {
    for (int plus : {0, 2, 5}) {
      SCOPED_TRACE(testing::Message() << language.Name << " +" << plus);
      TTestWindow window(QSize(300, 100));
      auto* regular = new karbin::TZunImageButton(window.get());
      auto* bold = new karbin::TZunImageButton(window.get());
      regular->setGeometry(0, 0, 200, 30);
      bold->setGeometry(0, 40, 200, 30);
      regular->SetFont({FontOf(language, plus), Qt::black});
      bold->SetFont({FontOf(language, plus, true), Qt::black});
      regular->SetCaption(language.Caption);
      bold->SetCaption(language.Caption);
      ASSERT_TRUE(window.Show());
      // The caption's ink: the button with it less the button without it.
      auto captionInk = [&](karbin::TZunImageButton* AButton) {
        const qint64 whole = InkOf(AButton->grab().toImage());
        AButton->SetCaption(QString());
        return whole - InkOf(AButton->grab().toImage());
      };
      const qint64 thin = captionInk(regular);
      const qint64 thick = captionInk(bold);
      EXPECT_GT(thick, thin * 5 / 4) << thin << " vs " << thick;
    }
  }
}

// A check box sized to its caption shows all of it, in every language.
TEST(CaptionInk, CheckBoxShowsItsWholeCaption) {
  const QString captions[] = {QStringLiteral("Include subfolders"),
                              QStringLiteral("Unterordner einbeziehen"),
                              QString::fromUtf8("包含子目录")};
  for (std::size_t i = 0; i < std::size(captions); ++i) {
    const TLanguageCase& language = kLanguages[i];
    SCOPED_TRACE(language.Name);
    TTestWindow window(QSize(400, 100));
    auto* box = new TPlixaCheckBox(window.get());
    box->setFont(FontOf(language));
    box->move(10, 10);
    box->SetCaption(captions[i]);
    ASSERT_TRUE(window.Show());
    const QImage image = box->grab().toImage();
    // The caption right of the mark and its spacing.
    const QImage caption = image.copy(TPlixaCheckBox::kMarkWidth, 0,
                                      image.width() - TPlixaCheckBox::kMarkWidth, image.height());
    ExpectWhole(caption, Unclipped(captions[i], FontOf(language)));
  }
}

/*
 * Builds a plain light-blue 434 x 288 form, attaches a TZunSkinManager to it and loads every
 * frame, icon and caption-button picture from the art source folder. The constructor only sets
 * pictures and the title font. Show then applies the skin, places the form and processes events,
 * so a test makes its own skin changes between the two. SendMouse addresses events by screen
 * position for tests that drag the window.
 */
#pragma once

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPixmap>
#include <QWidget>

#include <memory>

#include "widgets/skin/skin_manager.h"

// The shipped artwork.
inline QPixmap ArtPicture(const QString& AName) {
  // A name with no file behind it gives a null QPixmap, not an error.
  const QDir art(QStringLiteral(QUILLO_ART_SOURCE_DIR));
  return QPixmap(art.filePath(AName + QStringLiteral(".png")));
}

// Sends a mouse event with an explicit screen position, so that a test can
// follow a window that moves under the pointer.
inline void SendMouse(QWidget* ATarget, QEvent::Type AType, QPoint AGlobal, Qt::MouseButtons AButtons = Qt::LeftButton) {
  // The local point is recomputed from the screen point on each call, so once the window moves the
  // same screen point lands at a new local point.
  const QPointF local = ATarget->mapFromGlobal(QPointF(AGlobal));
  // The triggering button is the left one, except for moves, which report none.
  const Qt::MouseButton button = AType == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent event(AType, local, QPointF(AGlobal), button, AButtons, Qt::NoModifier);
  QApplication::sendEvent(ATarget, &event);
}

// A 434 x 288 form skinned with the installer's artwork.
struct TSkinnedForm {
  explicit TSkinnedForm(bool AKeyedCorners = false) {
    form = std::make_unique<QWidget>();
    form->resize(434, 288);
    QPalette palette = form->palette();
    palette.setColor(QPalette::Window, QColor(230, 240, 255));
    form->setPalette(palette);
    form->setAutoFillBackground(true);
    // The fixture keeps only a raw pointer to the manager, which is given the form at
    // construction.
    skin = new TZunSkinManager(form.get());
    // Keyed corners swap only the four corner pictures; the four sides are shared.
    const QString corners = AKeyedCorners ? QStringLiteral("skin_frame_keyed_") : QStringLiteral("skin_frame_");
    TSMFrame& frame = skin->Frame();
    frame.SetPicTopLeft(ArtPicture(corners + "top_left"));
    frame.SetPicTopRight(ArtPicture(corners + "top_right"));
    frame.SetPicBottomLeft(ArtPicture(corners + "bottom_left"));
    frame.SetPicBottomRight(ArtPicture(corners + "bottom_right"));
    frame.SetPicTop(ArtPicture("skin_frame_top"));
    frame.SetPicBottom(ArtPicture("skin_frame_bottom"));
    frame.SetPicLeft(ArtPicture("skin_frame_left"));
    frame.SetPicRight(ArtPicture("skin_frame_right"));
    // The icon uses the same picture for all four states.
    SetPictures(skin->Icon(), "skin_icon", "skin_icon", "skin_icon", "skin_icon");
    SetButtonPictures(skin->CmdButtons().BtnMin(), "minimize");
    SetButtonPictures(skin->CmdButtons().BtnMax(), "maximize");
    SetButtonPictures(skin->CmdButtons().BtnClose(), "close");
    QFont font = skin->Title().Font();
    font.setPointSize(10);
    skin->Title().SetFont(font);
    skin->Title().SetColor(Qt::white);
  }

  static void SetPictures(TSMPictures& APictures, const QString& ANormal, const QString& ADisabled,
                          const QString& AHover, const QString& ADown) {
    APictures.SetPicNormal(ArtPicture(ANormal));
    APictures.SetPicDisabled(ArtPicture(ADisabled));
    APictures.SetPicMouseHover(ArtPicture(AHover));
    APictures.SetPicMouseDown(ArtPicture(ADown));
  }

  static void SetButtonPictures(TSMButton& AButton, const QString& AKind) {
    const QString base = QStringLiteral("skin_caption_") + AKind;
    // For example, AKind "close" loads skin_caption_close_normal, _disabled, _hover and _pressed.
    SetPictures(AButton, base + "_normal", base + "_disabled", base + "_hover", base + "_pressed");
  }

  // Applies the skin and shows the form at a known place.
  void Show() {
    skin->Apply();
    form->move(100, 80);
    form->show();
    // Lets the show and the move take effect before a test reads positions or grabs pixels.
    QApplication::processEvents();
  }

  std::unique_ptr<QWidget> form;
  TZunSkinManager* skin = nullptr;
};

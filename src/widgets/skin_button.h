#pragma once

#include <QPixmap>
#include <QWidget>

#include <functional>

// The skin's picture button (icon and caption buttons): four state pictures,
// an optional caption centred on them, a click on a release inside the
// button. It paints nothing but its picture, so the frame shows around it.
class TZunSkinButton : public QWidget {
  Q_OBJECT
 public:
  enum class TState { Normal, Hover, Down, Disabled };

  explicit TZunSkinButton(QWidget* AParent = nullptr);

  void SetPictures(const QPixmap& ANormal, const QPixmap& ADisabled, const QPixmap& AHover, const QPixmap& ADown);
  const QString& Caption() const { return FCaption; }
  void SetCaption(const QString& ACaption);
  TState State() const;
  // The picture of the current state; the normal one stands in for a
  // missing state picture.
  const QPixmap& StatePicture() const;

  std::function<void()> OnClick;

 protected:
  void paintEvent(QPaintEvent* AEvent) override;
  void enterEvent(QEnterEvent* AEvent) override;
  void leaveEvent(QEvent* AEvent) override;
  void mousePressEvent(QMouseEvent* AEvent) override;
  void mouseMoveEvent(QMouseEvent* AEvent) override;
  void mouseReleaseEvent(QMouseEvent* AEvent) override;
  void changeEvent(QEvent* AEvent) override;

 private:
  QPixmap FPictures[4];
  QString FCaption;
  bool FHover = false;
  bool FHeld = false;
};

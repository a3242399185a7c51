#pragma once

#include <QCheckBox>

#include "widgets/text/caption_flags.h"
#include "widgets/text/text_layout.h"

// A check box that sizes itself to its caption (AutoSize, on by default):
// the measured caption within the optional bounds, plus the check mark. It
// draws its caption itself, with the text routine it was measured with, so
// the caption always fits the size it was given, whatever the style's own
// mark and spacing would be.
class TPlixaCheckBox : public QCheckBox {
  Q_OBJECT
 public:
  // A caption's flags at creation, measuring.
  static constexpr quint32 kMeasureFlags = kDefaultCaptionFlags | DT_CALCRECT;
  static constexpr int kMarkWidth = 19;  // 13 for the mark, 6 spacing
  static constexpr int kMinHeight = 17;
  static constexpr int kMarkSize = 13;

  explicit TPlixaCheckBox(QWidget* AParent = nullptr);

  bool AutoSize() const { return FAutoSize; }
  void SetAutoSize(bool AValue);
  int AutoSizeMaxWidth() const { return FAutoSizeMaxWidth; }
  void SetAutoSizeMaxWidth(int AValue);
  int AutoSizeMaxHeight() const { return FAutoSizeMaxHeight; }
  void SetAutoSizeMaxHeight(int AValue);
  void SetCaption(const QString& ACaption);

  // Sizes the box to its caption; nothing without AutoSize.
  void AdjustSize();

 protected:
  void changeEvent(QEvent* AEvent) override;
  void paintEvent(QPaintEvent* AEvent) override;
  bool hitButton(const QPoint& APos) const override;
  QSize sizeHint() const override { return size(); }
  QSize minimumSizeHint() const override { return size(); }

 private:
  // Where the caption is drawn: right of the mark, centred vertically.
  QRect CaptionRect() const;

 private:
  bool FAutoSize = true;
  int FAutoSizeMaxWidth = 0;
  int FAutoSizeMaxHeight = 0;
};

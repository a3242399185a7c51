#pragma once

#include <QCheckBox>

#include "widgets/caption_flags.h"
#include "widgets/text_layout.h"

// A check box that sizes itself to its caption (AutoSize, on by default):
// the measured caption within the optional bounds, plus the check mark.
class TPlixaCheckBox : public QCheckBox {
  Q_OBJECT
 public:
  // A caption's flags at creation, measuring.
  static constexpr quint32 kMeasureFlags = kDefaultCaptionFlags | DT_CALCRECT;
  static constexpr int kMarkWidth = 19;  // 13 for the mark, 6 spacing
  static constexpr int kMinHeight = 17;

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

 private:
  bool FAutoSize = true;
  int FAutoSizeMaxWidth = 0;
  int FAutoSizeMaxHeight = 0;
};

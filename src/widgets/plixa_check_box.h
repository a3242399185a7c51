#pragma once

#include <QCheckBox>

// A check box that sizes itself to its caption (AutoSize, on by default):
// the measured caption within the optional bounds, plus the check mark.
class TPlixaCheckBox : public QCheckBox {
  Q_OBJECT
 public:
  // Word break, expand tabs, edit control, end and word ellipsis, measure.
  static constexpr quint32 kMeasureFlags = 0x4A450;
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
  int Bound(int AMax, int AParentExtent, int AOwnOffset) const;

  bool FAutoSize = true;
  int FAutoSizeMaxWidth = 0;
  int FAutoSizeMaxHeight = 0;
};

#pragma once

#include "widgets/controls/custom_label.h"

// Static see-through text: titles, status lines, hints. By default a press
// on it drags the window, which is how the borderless windows are moved;
// such a press gives no click.
class TZunLabel : public TZunCustomLabel {
  Q_OBJECT

 public:
  explicit TZunLabel(QWidget* AParent = nullptr);

  using TZunCustomLabel::AutoSizeMaxHeight;
  using TZunCustomLabel::AutoSizeMaxWidth;
  using TZunCustomLabel::FontDisabled;
  using TZunCustomLabel::FontsFlags;
  using TZunCustomLabel::MoveHandler;
  using TZunCustomLabel::SetAutoSizeMaxHeight;
  using TZunCustomLabel::SetAutoSizeMaxWidth;
  using TZunCustomLabel::SetFontDisabled;
  using TZunCustomLabel::SetFontsFlags;
  using TZunCustomLabel::SetMoveHandler;
  using TZunCustomLabel::SetTextAlignment;
  using TZunCustomLabel::SetTextTrimming;
  using TZunCustomLabel::SetTextX;
  using TZunCustomLabel::SetTextY;
  using TZunCustomLabel::SetWordWrap;
  using TZunCustomLabel::TextAlignment;
  using TZunCustomLabel::TextTrimming;
  using TZunCustomLabel::TextX;
  using TZunCustomLabel::TextY;
  using TZunCustomLabel::WordWrap;

  using TZunCustomLabel::OnClick;
  using TZunCustomLabel::OnDblClick;
  using TZunCustomLabel::OnMouseEnter;
  using TZunCustomLabel::OnMouseLeave;
  using TZunCustomLabel::OnMouseMove;
  using TZunCustomLabel::OnMouseUp;
};

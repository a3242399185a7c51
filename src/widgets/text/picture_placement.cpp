/*
 * Computes where a picture goes in an area. The alignment is split into a horizontal and a
 * vertical place, and each axis is resolved on its own: start, middle, end, or the custom
 * coordinate.
 */
#include "widgets/text/picture_placement.h"

#include "widgets/text/zun_alignment.h"

namespace {

int AxisPosition(TAxisPlace APlace, int AArea, int APicture, int ACustom) {
  switch (APlace) {
    case TAxisPlace::Start:
      return 0;
    case TAxisPlace::Middle:
      // Example: area 10 and picture 15 give -5/2 = -2, so the picture hangs over both sides.
      return (AArea - APicture) / 2;
    case TAxisPlace::End:
      // Negative when the picture is larger than the area.
      return AArea - APicture;
    case TAxisPlace::Custom:
      return ACustom;
  }
  return 0;
}

}  // namespace

QPoint PicturePosition(TZunAlignment AAlignment, QSize AArea, QSize APicture, QPoint ACustom) {
  return QPoint(
      AxisPosition(HorizontalPlace(AAlignment), AArea.width(), APicture.width(), ACustom.x()),
      AxisPosition(VerticalPlace(AAlignment), AArea.height(), APicture.height(), ACustom.y()));
}

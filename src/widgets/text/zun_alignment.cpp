#include "widgets/text/zun_alignment.h"

TAxisPlace HorizontalPlace(TZunAlignment AAlignment) {
  switch (AAlignment) {
    case zalTopCenter:
    case zalMiddleCenter:
    case zalBottomCenter:
    case zalCenter:
    case zalCustomCenter:
      return TAxisPlace::Middle;
    case zalTopRight:
    case zalMiddleRight:
    case zalBottomRight:
    case zalRight:
    case zalCustomRight:
      return TAxisPlace::End;
    case zalCustom:
    case zalTopCustom:
    case zalMiddleCustom:
    case zalBottomCustom:
      return TAxisPlace::Custom;
    default:
      return TAxisPlace::Start;
  }
}

TAxisPlace VerticalPlace(TZunAlignment AAlignment) {
  switch (AAlignment) {
    case zalMiddleLeft:
    case zalMiddleCenter:
    case zalMiddleRight:
    case zalCenter:
    case zalLeft:
    case zalRight:
    case zalMiddleCustom:
      return TAxisPlace::Middle;
    case zalBottomLeft:
    case zalBottomCenter:
    case zalBottomRight:
    case zalBottomCustom:
      return TAxisPlace::End;
    case zalCustom:
    case zalCustomLeft:
    case zalCustomCenter:
    case zalCustomRight:
      return TAxisPlace::Custom;
    default:
      return TAxisPlace::Start;
  }
}

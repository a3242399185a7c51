#pragma once

#include <QtGlobal>
#include <initializer_list>

// Placement of a picture or caption inside a control. The order is fixed:
// forms store these by name and code compares them by value.
enum TZunAlignment : int {
  zalTopLeft,
  zalTopCenter,
  zalTopRight,
  zalMiddleLeft,
  zalMiddleCenter,
  zalMiddleRight,
  zalBottomLeft,
  zalBottomCenter,
  zalBottomRight,
  zalCenter,
  zalLeft,
  zalRight,
  zalCustom,
  zalTopCustom,
  zalMiddleCustom,
  zalBottomCustom,
  zalCustomLeft,
  zalCustomCenter,
  zalCustomRight,
};

// How a caption that does not fit is shortened.
enum TZunTextTrimmingType : int {
  zttNone,
  zttCharacter,
  zttWord,
  zttEllipsisCharacter,
  zttEllipsisWord,
  zttEllipsisPath,
};

enum TZunImageButtonStyle : int {
  ZunImageButtonStyle_WinFlat,
  ZunImageButtonStyle_WinNormal,
};

// Which state fonts a control uses instead of its normal font.
enum TZunMultiFontsFlag : int {
  zmfMouseHover,
  zmfMouseDown,
  zmfDisabled,
  zmfFocused,
  zmfSelected,
  zmfChecked,
  zmfReadOnly,
};

class TZunMultiFontsFlags {
 public:
  constexpr TZunMultiFontsFlags() = default;
  constexpr TZunMultiFontsFlags(std::initializer_list<TZunMultiFontsFlag> AFlags) {
    for (TZunMultiFontsFlag flag : AFlags) FBits |= Bit(flag);
  }
  constexpr bool Contains(TZunMultiFontsFlag AFlag) const { return (FBits & Bit(AFlag)) != 0; }
  friend constexpr bool operator==(TZunMultiFontsFlags, TZunMultiFontsFlags) = default;

 private:
  static constexpr quint32 Bit(TZunMultiFontsFlag AFlag) { return 1u << int(AFlag); }
  quint32 FBits = 0;
};

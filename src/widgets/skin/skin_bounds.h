/*
 * Holds the width and height limits that the manager's grip resizing clamps to. Each limit
 * defaults to 0, which switches it off, and nothing checks that a minimum stays below its maximum.
 */
#pragma once

// Size limits of grip resizing; 0 means no limit.
class TSMBounds {
 public:
  int MinWidth() const { return FMinWidth; }
  void SetMinWidth(int AValue) { FMinWidth = AValue; }
  int MinHeight() const { return FMinHeight; }
  void SetMinHeight(int AValue) { FMinHeight = AValue; }
  int MaxWidth() const { return FMaxWidth; }
  void SetMaxWidth(int AValue) { FMaxWidth = AValue; }
  int MaxHeight() const { return FMaxHeight; }
  void SetMaxHeight(int AValue) { FMaxHeight = AValue; }

 private:
  int FMinWidth = 0;
  int FMinHeight = 0;
  int FMaxWidth = 0;
  int FMaxHeight = 0;
};

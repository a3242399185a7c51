#pragma once

// Stores AValue in ioField; true when that changed the field, so that a
// setter repaints or re-lays out only for a real change.
template <class T>
bool StoreChanged(T& ioField, const T& AValue) {
  if (ioField == AValue) return false;
  ioField = AValue;
  return true;
}

#pragma once

// The stand-in for the optional message-box library: its "MessageBox" export
// records every argument it is given and answers what the test asked for.
// The test reaches the record through the two Stub* exports below, resolved
// from the same loaded library.

#include <cstdint>
#include <string>

struct TStubMessageBoxCall {
  int Count = 0;  // calls so far
  std::uintptr_t Owner = 0;
  std::u16string Text;
  std::u16string Caption;
  bool TextNull = false;
  bool CaptionNull = false;
  std::uint32_t Type = 0;
  std::uint16_t LanguageId = 0;
  int Reserved = -1;
};

using TStubLastCall = const TStubMessageBoxCall* (*)();
using TStubSetAnswer = void (*)(int AAnswer);

#include "tarnell_stub.h"

namespace {

TStubMessageBoxCall& Record() {
  static TStubMessageBoxCall record;
  return record;
}

int& Answer() {
  static int answer = 0;
  return answer;
}

std::u16string Copy(const char16_t* AText) { return AText ? std::u16string(AText) : std::u16string(); }

}  // namespace

// The signature the widget kit resolves: owner window, text, caption, type
// flags, language id, reserved.
extern "C" __attribute__((visibility("default"))) int MessageBox(std::uintptr_t AOwner, const char16_t* AText,
                                                                 const char16_t* ACaption, std::uint32_t AType,
                                                                 std::uint16_t ALanguageId, int AReserved) {
  TStubMessageBoxCall& r = Record();
  ++r.Count;
  r.Owner = AOwner;
  r.Text = Copy(AText);
  r.Caption = Copy(ACaption);
  r.TextNull = !AText;
  r.CaptionNull = !ACaption;
  r.Type = AType;
  r.LanguageId = ALanguageId;
  r.Reserved = AReserved;
  return Answer();
}

extern "C" __attribute__((visibility("default"))) const TStubMessageBoxCall* StubLastCall() { return &Record(); }

extern "C" __attribute__((visibility("default"))) void StubSetAnswer(int AAnswer) { Answer() = AAnswer; }

#include "widgets/text/font_config_warm_up.h"

#ifdef ZUN_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

TFontConfigWarmUp::TFontConfigWarmUp() {
#ifdef ZUN_HAVE_FONTCONFIG
  // The library makes its configuration once, whichever thread asks first.
  FDone = std::async(std::launch::async, [] { FcInit(); }).share();
#endif
}

TFontConfigWarmUp::~TFontConfigWarmUp() { Wait(); }

void TFontConfigWarmUp::Wait() const {
  if (FDone.valid()) FDone.wait();
}

// The main of every widget test program: a QApplication (fonts, palettes,
// widgets) and the windows' font, Tahoma, as the programs load it.
#include <gtest/gtest.h>

#include <QApplication>

#include "widgets/text/tahoma_font.h"

int main(int argc, char** argv) {
  // Without a platform chosen (a plain ctest run, listing the tests) the
  // tests need no display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  EnsureTahomaFont();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

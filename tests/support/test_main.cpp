// Test entry shared by the module tests: a QCoreApplication exists for the
// whole run, so code that pumps events or reads the locale works as in the
// programs.
#include <QCoreApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

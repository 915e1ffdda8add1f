// The entry point of every test executable.

#include <gtest/gtest.h>

#include "support/headless.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  const support::HeadlessApplication application(argc, argv);
  return RUN_ALL_TESTS();
}

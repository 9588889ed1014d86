#include <gtest/gtest.h>

#include "TApplication.h"

int main(int argc, char** argv) {
    // The tests need no screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

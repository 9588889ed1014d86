#include <gtest/gtest.h>

#include "ApplicationEnvironment.h"
#include "TApplication.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::AddGlobalTestEnvironment(new ApplicationEnvironment<TApplication>(argv[0]));
    return RUN_ALL_TESTS();
}

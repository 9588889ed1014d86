#include <gtest/gtest.h>

#include "app/TApplication.h"
#include "testing/ApplicationEnvironment.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::AddGlobalTestEnvironment(new fake::ApplicationEnvironment<TApplication>(argv[0]));
    return RUN_ALL_TESTS();
}

#include <gtest/gtest.h>

#include "testing/ApplicationEnvironment.h"
#include "testing/RecordingApplication.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::AddGlobalTestEnvironment(new ApplicationEnvironment<RecordingApplication>(argv[0]));
    return RUN_ALL_TESTS();
}

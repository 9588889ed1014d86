#include <gtest/gtest.h>

#include <QStandardPaths>

#include "testing/ApplicationEnvironment.h"
#include "testing/RecordingApplication.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // What a window remembers goes to a folder of the tests' own, not the user's settings.
    QStandardPaths::setTestModeEnabled(true);
    testing::AddGlobalTestEnvironment(
        new fake::ApplicationEnvironment<fake::RecordingApplication>(argv[0]));
    return RUN_ALL_TESTS();
}

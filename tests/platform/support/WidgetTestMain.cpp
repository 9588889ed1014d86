#include <gtest/gtest.h>

#include <memory>

#include "RecordingApplication.h"

namespace {

// The application object lives while the tests run, and only then, so that listing the
// tests needs no display.
class ApplicationEnvironment final : public testing::Environment {
public:
    void SetUp() override { application_ = std::make_unique<RecordingApplication>(argc_, argv_); }
    void TearDown() override { application_.reset(); }

private:
    int argc_ = 1;
    char name_[13] = "widget_tests";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<RecordingApplication> application_;
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::AddGlobalTestEnvironment(new ApplicationEnvironment);
    return RUN_ALL_TESTS();
}

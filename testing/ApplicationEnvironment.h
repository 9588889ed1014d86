#pragma once

#include <gtest/gtest.h>

#include <memory>

namespace fake {

// Makes the application object when the tests start and ends it when they end, and only then,
// so that listing the tests needs no display.
template <class Application>
class ApplicationEnvironment final : public testing::Environment {
public:
    // The application takes its name, and with it its title, from the program's own.
    explicit ApplicationEnvironment(char* programName) : argv_{programName, nullptr} {}

    void SetUp() override { application_ = std::make_unique<Application>(argc_, argv_); }
    void TearDown() override { application_.reset(); }

private:
    int argc_ = 1;
    char* argv_[2];
    std::unique_ptr<Application> application_;
};

}  // namespace fake

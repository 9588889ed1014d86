// The room a thread's stack holds for the recursion is one figure for the thread, whatever the
// depth it is asked at, so that a refusal and every sentence about that thread name the same
// largest n; and that n really runs there. On a thread made with a small stack, as the
// comparison's measuring thread is made.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "core/CallStack.h"
#include "core/Factorial.h"
#include "core/LargestN.h"
#include "core/Opaque.h"
#include "core/RecursionStack.h"
#include "core/ThreadStack.h"
#include "testing/RecursiveRun.h"

namespace {

constexpr std::size_t kPage = 4096;

// A stack of exactly what the recursion at kLargestN takes, in whole pages: too small for it
// once the thread's own frames and what is kept for a run are taken, in every build, whatever
// its frames (a level takes 8 bytes on armhf and 48 under the sanitizers).
std::size_t SmallThreadStack() {
    const std::size_t bytes = core::RecursionBytes(core::kLargestN, core::MeasuredRecursionStack());
    return (bytes + kPage - 1) / kPage * kPage;
}

// `asked` from about `bytes` deeper than here.
[[gnu::noinline]] void FromDeeper(std::size_t bytes, const std::function<void()>& asked) {
    if (bytes < 1024) {
        asked();
        return;
    }
    std::array<unsigned char, 1024> frame{};
    unsigned char* kept = frame.data();
    core::Opaque(kept);
    FromDeeper(bytes - frame.size(), asked);
}

// `task` on a thread with SmallThreadStack() bytes left where it reads its bounds first, as the
// measuring thread's job does. A system may give a thread more than it asked for (Windows
// rounds it up to 64 KiB, wine to at least 1 MiB): the thread goes that much deeper first.
void OnSmallThread(const std::function<void()>& task) {
    const auto run = [](void* argument) {
        const auto& asked = *static_cast<const std::function<void()>*>(argument);
        const std::size_t left = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0)) -
                                 core::ThisThreadsStackEnd();
        FromDeeper(left - std::min(left, SmallThreadStack()), [&asked] {
            core::ReadThisThreadsStack();
            asked();
        });
    };
    core::RunOnThreadOfStack(SmallThreadStack(), run, const_cast<std::function<void()>*>(&task));
}

TEST(RoomForRecursion, IsOneFigureForTheThreadWhateverTheDepthItIsAskedAt) {
    std::size_t atStart = 0;
    std::size_t deeper = 0;
    OnSmallThread([&] {
        atStart = core::RoomForRecursion();
        FromDeeper(16 * 1024, [&] { deeper = core::RoomForRecursion(); });
    });
    EXPECT_GT(atStart, 0u);
    EXPECT_LT(atStart, SmallThreadStack());
    EXPECT_EQ(deeper, atStart);
}

TEST(RoomForRecursion, NamesTheLargestNThatRunsThereFromAnyDepthAndRefusesTheNext) {
    std::int32_t named = 0;
    std::int32_t namedFromDeeper = 0;
    std::string refusal;
    std::string result;
    OnSmallThread([&] {
        const core::RecursionStack stack = core::MeasuredRecursionStack();
        const std::int32_t largest = core::LargestNThatFits(core::RoomForRecursion(), stack);
        try {
            fake::RunRecursiveAt(core::kLargestN);
        } catch (const core::ENTooDeep& error) {
            named = error.LargestThatFits();
            refusal = error.what();
        }
        FromDeeper(16 * 1024, [&] {
            try {
                fake::RunRecursiveAt(largest + 1);
            } catch (const core::ENTooDeep& error) {
                namedFromDeeper = error.LargestThatFits();
            }
            result = fake::RunRecursiveAt(largest);
        });
        EXPECT_EQ(named, largest);
    });
    ASSERT_GT(named, 1);
    ASSERT_LT(named, core::kLargestN);
    EXPECT_EQ(namedFromDeeper, named);
    EXPECT_EQ(result, std::to_string(IterativeFactorial(named)));
    // Whose stack, and the formula for n = 20 000, levels first.
    EXPECT_EQ(
        refusal.rfind("n\u00A0=\u00A020\u00A0000 je príliš veľké pre zásobník vlastného "
                      "vlákna porovnania: rekurzia by potrebovala 19\u00A0999\u00A0úrovní\u00A0×",
                      0),
        0u)
        << refusal;
}

}  // namespace

// The room a thread's stack holds for the recursion is one figure for the thread, whatever the
// depth it is asked at, so that a refusal and every sentence about that thread name the same
// largest n; and that n really runs there. On a thread made with a small stack, as the
// comparison's measuring thread is made.
#include <gtest/gtest.h>
#include <pthread.h>

#include <array>
#include <cstddef>
#include <cstdlib>
#include <functional>
#include <memory>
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

// `task` on a thread of SmallThreadStack() bytes that reads its bounds first, as the measuring
// thread's job does. Its stack is our own, as qemu-user, which runs these tests for other
// architectures, hangs in a thread whose stack the C library maps.
void OnSmallThread(const std::function<void()>& task) {
    struct FreeMemory {
        void operator()(void* memory) const { std::free(memory); }
    };
    const std::size_t size = SmallThreadStack();
    const std::unique_ptr<void, FreeMemory> stack(std::aligned_alloc(kPage, size));
    ASSERT_NE(stack, nullptr);
    pthread_attr_t attributes;
    ASSERT_EQ(pthread_attr_init(&attributes), 0);
    ASSERT_EQ(pthread_attr_setstack(&attributes, stack.get(), size), 0);
    pthread_t thread;
    const auto run = [](void* argument) -> void* {
        core::ReadThisThreadsStack();
        (*static_cast<const std::function<void()>*>(argument))();
        return nullptr;
    };
    ASSERT_EQ(pthread_create(&thread, &attributes, run, const_cast<std::function<void()>*>(&task)),
              0);
    pthread_attr_destroy(&attributes);
    pthread_join(thread, nullptr);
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
            RunRecursiveAt(core::kLargestN);
        } catch (const core::ENTooDeep& error) {
            named = error.LargestThatFits();
            refusal = error.what();
        }
        FromDeeper(16 * 1024, [&] {
            try {
                RunRecursiveAt(largest + 1);
            } catch (const core::ENTooDeep& error) {
                namedFromDeeper = error.LargestThatFits();
            }
            result = RunRecursiveAt(largest);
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

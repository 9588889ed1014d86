// The main thread's stack on Windows is the size written in the .exe (2 MiB as mingw-w64 links
// it), not a limit of the system: what the stack check reads of it must be that size, less
// what Windows and the C runtime take before main().
#include <gtest/gtest.h>
#include <windows.h>

#include <cstddef>

#include "core/ThreadStack.h"

namespace {

// The stack the running .exe asks for, from its own header.
std::size_t StackReservedByTheExe() {
    const auto* image = reinterpret_cast<const unsigned char*>(GetModuleHandleW(nullptr));
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(image);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(image + dos->e_lfanew);
    return static_cast<std::size_t>(nt->OptionalHeader.SizeOfStackReserve);
}

TEST(MainThreadStack, IsTheSizeTheExeAsksFor) {
    ASSERT_TRUE(core::OnMainThread());
    const std::size_t reserved = StackReservedByTheExe();
    EXPECT_EQ(reserved, std::size_t{2 * 1024 * 1024}) << "the size mingw-w64 links";
    const std::size_t left = core::StackLeftAtThreadStart();
    EXPECT_LT(left, reserved);
    // Windows keeps its guard pages at the end, and the process's start takes a few pages more.
    EXPECT_GT(left, reserved - 64 * 1024) << "of " << reserved << " B";
}

}  // namespace

#pragma once

#include <cstdint>
#include <string>

// Plain decimal, "-" first when negative. Never longer than "-2147483648", so the
// string's small-buffer storage holds it without a heap allocation.
std::string IntToStr(std::int32_t value);

#pragma once

#include <cstdint>
#include <string>

namespace report {

// What the result box's 32-bit n! is, in plain Slovak, for its tooltip and for screen readers:
// the true n! (report::TrueFactorialText) and either that the box shows it exactly, or that it
// did not fit into 32 bits and the box shows its remainder modulo 2^32, read as a signed
// number where it is 2^31 or more. For an n below 0 it says that n! is not defined there.
// UTF-8, numbers by core::SlovakNumber.
std::string WrappedResultText(std::int32_t n);

}  // namespace report

// Counts the program's heap allocations, for tests and benchmarks that prove a
// hot path allocates nothing. AllocationCounter.cpp replaces the global
// allocation functions; it is linked into the test programs of the areas
// listed in cmake/TarnwickTests.cmake and into the benchmark program.
//
//   const std::size_t before = allocationCount();
//   hotPath();
//   EXPECT_EQ(allocationCount() - before, 0u);
#pragma once

#include <cstddef>

namespace tarnwick::testing {

// Allocations made through operator new on the main thread since the
// program started; other threads' allocations are not counted.
std::size_t allocationCount();

// Whether the counting functions are the ones in use: a zero count means
// something only when a known allocation is seen. Asked on the main thread.
bool allocationCountingIsLive();

}  // namespace tarnwick::testing

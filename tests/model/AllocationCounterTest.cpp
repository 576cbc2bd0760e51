// The benchmarks' and tests' allocation counter counts the main thread only:
// a writer thread encoding a file while the main thread takes a stroke is no
// part of the stroke's cost.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "common/AllocationCounter.h"

namespace tarnwick {
namespace {

TEST(AllocationCounterTest, CountsTheMainThreadsAllocationsAndNoOtherThreads) {
  ASSERT_TRUE(testing::allocationCountingIsLive());

  std::size_t before = testing::allocationCount();
  auto onMain = std::make_unique<std::vector<int>>(100);
  EXPECT_EQ(testing::allocationCount() - before, 2u);  // the vector and its buffer

  // The thread's own start-up allocates on the main thread, so the worker
  // waits for the count to be read before it allocates a thousand times.
  std::atomic<bool> go{false};
  std::thread worker([&go] {
    while (!go.load()) std::this_thread::yield();
    std::vector<std::unique_ptr<std::string>> strings;
    for (int i = 0; i < 1000; ++i) strings.push_back(std::make_unique<std::string>(64, 'x'));
    EXPECT_FALSE(testing::allocationCountingIsLive());
  });
  before = testing::allocationCount();
  go.store(true);
  worker.join();
  EXPECT_EQ(testing::allocationCount() - before, 0u);
}

}  // namespace
}  // namespace tarnwick

#include "common/AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

namespace {

std::atomic<std::size_t> gAllocationCount{0};

// Only the main thread's allocations count: a hot path is measured on the
// main thread while the writer threads, the worker pool and Qt's own threads
// go on with their own work, which is no part of it. Static storage with a
// constant initializer, so reading it never allocates; set by the thread
// that runs the program's static initialization, the main one.
thread_local bool tCountsAllocations = false;
[[maybe_unused]] const bool gMainThreadMarked = [] {
  tCountsAllocations = true;
  return true;
}();

void count() {
  if (tCountsAllocations) gAllocationCount.fetch_add(1, std::memory_order_relaxed);
}

void* countedAllocation(std::size_t size) {
  count();
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}

void* countedAlignedAllocation(std::size_t size, std::align_val_t alignment) {
  count();
  const auto a = static_cast<std::size_t>(alignment);
  const std::size_t rounded = (size + a - 1) / a * a;
  if (void* p = std::aligned_alloc(a, rounded == 0 ? a : rounded)) return p;
  throw std::bad_alloc();
}

}  // namespace

namespace tarnwick::testing {

std::size_t allocationCount() { return gAllocationCount.load(std::memory_order_relaxed); }

bool allocationCountingIsLive() {
  const std::size_t before = allocationCount();
  auto* probe = new std::vector<int>(64);
  volatile int* data = probe->data();
  (void)data;
  delete probe;
  return allocationCount() > before;
}

}  // namespace tarnwick::testing

void* operator new(std::size_t size) { return countedAllocation(size); }
void* operator new[](std::size_t size) { return countedAllocation(size); }
void* operator new(std::size_t size, std::align_val_t a) { return countedAlignedAllocation(size, a); }
void* operator new[](std::size_t size, std::align_val_t a) { return countedAlignedAllocation(size, a); }
// The nothrow forms too: the standard library's temporary buffers (stable
// sorts) allocate through them and free through the plain delete.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return countedAllocation(size);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void* operator new(std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
  try {
    return countedAlignedAllocation(size, a);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, std::align_val_t a, const std::nothrow_t& tag) noexcept {
  return operator new(size, a, tag);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

// WorkerPool: threads for the work that must leave the main thread.
//
// Disk and network work (HTTP transfers, artwork validation and file writes)
// runs on a pool and reports back through a Promise or Scheduler::post. The
// pool starts threads as work arrives, up to `maxThreads`, and keeps them
// until it is destroyed. A pool of one thread is a strand: its jobs run one at
// a time, in the order they were queued, which makes it a serial executor for
// state that only its jobs touch.
//
//   WorkerPool strand(1);
//   strand.run([&] { pending.erase(key); });
//
// Destroying the pool runs every job already queued, then joins its threads;
// a job must therefore not wait for the thread that destroys its pool.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace tarnwick {

class WorkerPool {
 public:
  explicit WorkerPool(std::size_t maxThreads);
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  // Queues `job`; safe from any thread, including the pool's own.
  void run(std::function<void()> job);

 private:
  void loop();

  const std::size_t maxThreads_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> queue_;
  std::vector<std::thread> threads_;
  std::size_t idle_ = 0;
  bool stopping_ = false;
};

}  // namespace tarnwick

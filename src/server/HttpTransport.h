// HttpTransport: the game's one HTTP client, on libcurl.
//
// Every transfer of the game (the artwork host, the game server, analytics)
// goes through one transport. A request is a method, a URL, the request's own
// headers and body; the answer is the status, the response headers and the
// body, or an HttpError. There is no HTTP cache, no cookie store, no verbose
// output, and nothing is added to a request beyond what libcurl itself needs.
//
//   HttpTransport transport(scheduler);
//   HttpRequest request{.url = "https://art.example/r7/knight.png"};
//   request.inactivityTimeout = 25;        // no byte for 25 s ends it
//   request.maxBodyBytes = 1'000'000;      // more than this ends it too
//   Result<HttpResponse, HttpError> r = co_await transport.send(request);
//
// Safety: peer and host verification are always on; https is spoken to any
// host, plain http only to this machine (localhost, 127.0.0.1, ::1: a local
// game server), and redirects are followed only to https. libcurl drops an
// Authorization header on a redirect to another host, port or scheme. The time-out is one of
// inactivity, not a cap on the whole transfer: a large file on a slow link
// still arrives as long as bytes keep coming.
//
// Threads: `send` is called on the main thread; the transfer runs on the
// transport's worker threads and the coroutine resumes on the main thread.
// `perform` is the same transfer, blocking, for code that already runs on a
// worker thread (the artwork disk cache). The transport must outlive the
// transfers it runs; destroying it ends the running ones with `cancelled`.
#pragma once

#include <atomic>
#include <cstddef>
#include <string>

#include "server/HttpRecords.h"
#include "support/Scheduler.h"
#include "support/Task.h"
#include "support/WorkerPool.h"

namespace tarnwick {

class HttpTransport {
 public:
  struct Options {
    // A PEM file of certificate authorities trusted beside the system's.
    // Only tests set it, for the local test server's own CA.
    std::string extraCaFile;
    std::size_t maxParallelTransfers = 4;
  };

  explicit HttpTransport(Scheduler& scheduler);
  HttpTransport(Scheduler& scheduler, Options options);
  ~HttpTransport();
  HttpTransport(const HttpTransport&) = delete;
  HttpTransport& operator=(const HttpTransport&) = delete;

  // The transfer on a worker thread; resumes the caller on the main thread.
  Async<HttpResult> send(HttpRequest request);
  // The same transfer on the calling thread (never the main one).
  HttpResult perform(const HttpRequest& request) const;

 private:
  Scheduler& scheduler_;
  Options options_;
  std::atomic<bool> stopping_{false};
  WorkerPool workers_;
};

}  // namespace tarnwick

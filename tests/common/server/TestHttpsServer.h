// TestHttpsServer: the tests' one local https server.
//
// Every test that talks HTTP talks to this server: it listens on 127.0.0.1 at
// a free port, with a certificate authority and a certificate for 127.0.0.1
// and localhost made afresh when it starts (nothing secret is committed). A
// transport trusts it through `caFile()`. Routes of later services (the game
// server's v1 API, analytics, the update feed…) are added here, to this one
// server.
//
//   TestHttpsServer server;
//   server.serveFolder("/art", folder);         // GET /art/r7/a.png → folder/r7/a.png
//   server.answerStatus("/art/r7/a.png", 500);
//   HttpTransport transport(clock, {.extraCaFile = server.caFile()});
//   … transport.perform({.url = server.url("/art/r7/a.png")}) …
//   EXPECT_EQ(server.requestCount("/art/r7/a.png"), 1);
//
// Switches act on one exact URL path and stay until cleared:
// - answerStatus: that status, with the file (if any) as the body;
// - redirectTo: a 302 to the given location;
// - announceLength: a Content-Length of n with the file's bytes as they are:
//   cut at n, or the connection closed once the file runs out;
// - appendBytes: the file and then that many filler bytes, chunked, so no
//   length is announced in advance;
// - stallAfter: the first n bytes of the file (its full length announced),
//   then nothing until `resume`, the client hanging up or the server stopping.
// The server runs on its own threads; every method is safe from any thread.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace httplib {
class SSLServer;
struct Request;
struct Response;
}  // namespace httplib

namespace tarnwick::testing {

class TestHttpsServer {
 public:
  TestHttpsServer();
  ~TestHttpsServer();
  TestHttpsServer(const TestHttpsServer&) = delete;
  TestHttpsServer& operator=(const TestHttpsServer&) = delete;

  bool isRunning() const { return port_ > 0; }
  int port() const { return port_; }
  // "https://127.0.0.1:<port>" followed by `path`.
  std::string url(const std::string& path = "") const;
  // The PEM file of the server's certificate authority.
  const std::filesystem::path& caFile() const { return caFile_; }

  // Serves GET <prefix>/<relative> from <folder>/<relative>; 404 when absent.
  void serveFolder(const std::string& prefix, const std::filesystem::path& folder);

  void answerStatus(const std::string& path, int status);
  void redirectTo(const std::string& path, const std::string& location);
  void announceLength(const std::string& path, std::size_t length);
  void appendBytes(const std::string& path, std::size_t extra);
  void stallAfter(const std::string& path, std::size_t bytes);
  void resume(const std::string& path);
  void clearSwitches(const std::string& path);

  // Requests received for `path` so far (counted when they arrive).
  int requestCount(const std::string& path) const;
  // Body bytes the server handed to the connection for `path`, all requests.
  std::size_t bytesSent(const std::string& path) const;
  // Waits (up to `seconds`) until `path` has had at least `count` requests.
  bool waitForRequests(const std::string& path, int count, double seconds = 10) const;

 private:
  struct Switches {
    std::optional<int> status;
    std::optional<std::string> location;
    std::optional<std::size_t> announcedLength;
    std::optional<std::size_t> appended;
    std::optional<std::size_t> stallAfter;
    bool resumed = false;
  };

  void handleFile(const httplib::Request& request, httplib::Response& response);
  std::optional<std::string> readFile(const std::string& path) const;
  Switches switchesFor(const std::string& path) const;
  void countSent(const std::string& path, std::size_t bytes);
  // Blocks a stalled response until resumed, the peer leaves or the server stops.
  bool waitWhileStalled(const std::string& path, const std::function<bool()>& peerStillThere);

  std::filesystem::path scratch_;
  std::filesystem::path caFile_;
  std::unique_ptr<httplib::SSLServer> server_;
  std::thread listener_;
  int port_ = 0;

  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  bool stopping_ = false;
  std::map<std::string, std::filesystem::path> folders_;
  std::map<std::string, Switches> switches_;
  std::map<std::string, int> requests_;
  std::map<std::string, std::size_t> sent_;
};

}  // namespace tarnwick::testing

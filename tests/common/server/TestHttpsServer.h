// TestHttpsServer: the tests' one local https server.
//
// Every test that talks HTTP talks to this server: it listens on 127.0.0.1 at
// a free port, with a certificate for 127.0.0.1 and localhost signed by a
// certificate authority made afresh once per process (nothing secret is
// committed; every server of the process shares the authority, so a redirect
// from one to another is trusted). A transport trusts it through `caFile()`.
// Routes of later services (the game server's v1 API, analytics, the update
// feed…) are added here, to this one server, with `route`; TestGameServer
// installs the game server's.
//
//   TestHttpsServer server;
//   server.serveFolder("/art", folder);         // GET /art/r7/a.png → folder/r7/a.png
//   server.answerStatus("/art/r7/a.png", 500);
//   HttpTransport transport(clock, {.extraCaFile = server.caFile()});
//   … transport.perform({.url = server.url("/art/r7/a.png")}) …
//   EXPECT_EQ(server.requestCount("/art/r7/a.png"), 1);
//
//   server.route("POST", "/v1/players", [](const TestRequest& r) { return TestReply{201, "{}"}; });
//
// Switches act on one exact URL path and stay until cleared; they come
// before routes and files:
// - answerStatus: that status, with the file (if any) as the body;
// - answerBody: that status with that body, in place of the route's answer;
// - delayBy: the answer waits that many seconds first;
// - redirectTo: a 302 to the given location;
// - announceLength: a Content-Length of n with the file's bytes as they are:
//   cut at n, or the connection closed once the file runs out;
// - appendBytes: the file (or the route's answer) and then that many filler
//   bytes, chunked, so no length is announced in advance; SIZE_MAX never
//   ends;
// - stallAfter: the first n bytes of the file (its full length announced),
//   then nothing until `resume`, the client hanging up or the server stopping.
// Every request is logged with its headers and body (`requests`). A gate
// (`gateRequests`) sees each one first and may answer in place of the
// switches and routes: TestGameServer refuses there what the game server's
// rules forbid (common/WireRules.h).
//
// With `plainHttp` the server speaks http instead, for the standalone game
// server the game can be pointed at (tests/common/server/standalone/).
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
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace tarnwick::testing {

// One request as the server received it. Header names are lower-cased.
struct TestRequest {
  std::string method;
  std::string path;
  std::string query;  // as sent, after the "?", without it
  std::map<std::string, std::string> headers;
  std::string body;
  std::string rawPath;  // the path as sent, percent-encoding kept

  std::optional<std::string> header(const std::string& lowerCaseName) const;
  // The value of `name` in a query of plain name=value pairs, as sent; empty when absent.
  std::string queryValue(const std::string& name) const;
};

struct TestReply {
  int status = 200;
  std::string body;
  std::string contentType = "application/json";
  bool hangUp = false;  // the connection is closed before any answer
};

using TestRoute = std::function<TestReply(const TestRequest&)>;

class TestHttpsServer {
 public:
  struct Options {
    bool plainHttp = false;  // http instead of https
    int port = 0;            // 0: any free port
  };

  TestHttpsServer();
  explicit TestHttpsServer(Options options);
  ~TestHttpsServer();
  TestHttpsServer(const TestHttpsServer&) = delete;
  TestHttpsServer& operator=(const TestHttpsServer&) = delete;

  bool isRunning() const { return port_ > 0; }
  int port() const { return port_; }
  // "https://127.0.0.1:<port>" (or "http://…") followed by `path`.
  std::string url(const std::string& path = "") const;
  // The PEM file of the server's certificate authority.
  const std::filesystem::path& caFile() const { return caFile_; }

  // Serves GET <prefix>/<relative> from <folder>/<relative>; 404 when absent.
  void serveFolder(const std::string& prefix, const std::filesystem::path& folder);

  // Answers `method` requests for exactly `path` (GET routes come before
  // served folders). A later route for the same method and path replaces it.
  void route(const std::string& method, const std::string& path, TestRoute handler);
  // Answers `method` requests for `prefix` and every path below it
  // ("<prefix>/…") that no exact route takes.
  void routePrefix(const std::string& method, const std::string& prefix, TestRoute handler);

  // Runs before the switches and routes of every request; an answer it gives
  // is sent in their place. One gate; a later one replaces it.
  void gateRequests(std::function<std::optional<TestReply>(const TestRequest&)> gate);

  void answerStatus(const std::string& path, int status);
  void answerBody(const std::string& path, int status, const std::string& body);
  void delayBy(const std::string& path, double seconds);
  void redirectTo(const std::string& path, const std::string& location);
  void announceLength(const std::string& path, std::size_t length);
  void appendBytes(const std::string& path, std::size_t extra);
  void stallAfter(const std::string& path, std::size_t bytes);
  void resume(const std::string& path);
  void clearSwitches(const std::string& path);

  // Requests received for `path` so far (counted when they arrive).
  int requestCount(const std::string& path) const;
  // The requests received for `path`, in order of arrival.
  std::vector<TestRequest> requests(const std::string& path) const;
  // Body bytes the server handed to the connection for `path`, all requests.
  std::size_t bytesSent(const std::string& path) const;
  // Waits (up to `seconds`) until `path` has had at least `count` requests.
  bool waitForRequests(const std::string& path, int count, double seconds = 10) const;

 private:
  struct Switches {
    std::optional<int> status;
    std::optional<std::string> body;
    double delay = 0;
    std::optional<std::string> location;
    std::optional<std::size_t> announcedLength;
    std::optional<std::size_t> appended;
    std::optional<std::size_t> stallAfter;
    bool resumed = false;
  };

  void handle(const httplib::Request& request, httplib::Response& response);
  void handleFile(const httplib::Request& request, httplib::Response& response, const Switches& switches);
  // `body`, then `extra` filler bytes, chunked.
  void streamWithFiller(httplib::Response& response, const std::string& path, std::shared_ptr<const std::string> body,
                        std::size_t extra, const std::string& contentType);
  std::optional<TestRoute> routeFor(const std::string& method, const std::string& path) const;
  std::optional<std::string> readFile(const std::string& path) const;
  Switches switchesFor(const std::string& path) const;
  void countSent(const std::string& path, std::size_t bytes);
  // Blocks a stalled response until resumed, the peer leaves or the server stops.
  bool waitWhileStalled(const std::string& path, const std::function<bool()>& peerStillThere);

  std::filesystem::path scratch_;
  std::filesystem::path caFile_;
  bool plainHttp_ = false;
  std::unique_ptr<httplib::Server> server_;
  std::thread listener_;
  int port_ = 0;

  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  bool stopping_ = false;
  std::map<std::string, std::filesystem::path> folders_;
  std::map<std::string, Switches> switches_;
  std::map<std::string, int> requests_;
  std::map<std::string, std::vector<TestRequest>> log_;
  std::map<std::pair<std::string, std::string>, TestRoute> routes_;
  std::map<std::pair<std::string, std::string>, TestRoute> prefixRoutes_;
  std::map<std::string, std::size_t> sent_;
  std::function<std::optional<TestReply>(const TestRequest&)> gate_;
};

}  // namespace tarnwick::testing

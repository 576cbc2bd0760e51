#include "server/HttpTransport.h"
#include "server/WebURL.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/RunAsync.h"
#include "common/ScratchFolder.h"
#include "common/server/TestHttpsServer.h"
#include "support/ManualScheduler.h"

namespace tarnwick {
namespace {

using testing::ScratchFolder;
using testing::TestHttpsServer;

class HttpTransportTest : public ::testing::Test {
 protected:
  HttpTransportTest() {
    std::vector<std::uint8_t> bytes(100'000);
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 7);
    file = bytes;
    testing::writeBytes(folder.path() / "r1" / "sheet.png", bytes);
    server.serveFolder("/art", folder.path());
  }

  HttpRequest get(const std::string& path, double timeout = 10) {
    HttpRequest request;
    request.url = server.url(path);
    request.inactivityTimeout = timeout;
    return request;
  }

  static constexpr const char* kPath = "/art/r1/sheet.png";
  ManualScheduler clock;
  ScratchFolder folder;
  TestHttpsServer server;
  std::vector<std::uint8_t> file;
  HttpTransport transport{clock, {.extraCaFile = server.caFile().string()}};
};

TEST_F(HttpTransportTest, SendsOverVerifiedHttpsAndResumesOnTheMainThread) {
  const std::optional<HttpResult> result = testing::runToEnd(clock, transport.send(get(kPath)));
  ASSERT_TRUE(result);
  ASSERT_TRUE(result->ok()) << result->error().message;
  EXPECT_EQ((*result)->status, 200);
  EXPECT_EQ((*result)->body, file);
  EXPECT_EQ((*result)->header("Content-Type"), "image/png");
  EXPECT_EQ(server.requestCount(kPath), 1);
}

TEST_F(HttpTransportTest, StatusesAreAnswersNotErrors) {
  for (const int status : {206, 304, 404, 500}) {
    server.answerStatus(kPath, status);
    const HttpResult result = transport.perform(get(kPath));
    ASSERT_TRUE(result.ok()) << status << ": " << result.error().message;
    EXPECT_EQ(result->status, status);
  }
}

TEST_F(HttpTransportTest, StopsReceivingPastTheByteLimit) {
  // 64 MiB more than the file, with no length announced in advance.
  server.appendBytes(kPath, std::size_t{64} << 20);
  HttpRequest request = get(kPath);
  request.maxBodyBytes = file.size();
  const HttpResult result = transport.perform(request);
  ASSERT_FALSE(result.ok());
  EXPECT_EQ(result.error().kind, HttpError::Kind::bodyTooLarge);
  EXPECT_LT(server.bytesSent(kPath), std::size_t{32} << 20) << "the client kept reading";

  // An announced length over the limit is refused before the body.
  server.clearSwitches(kPath);
  request.maxBodyBytes = file.size() - 1;
  const HttpResult announced = transport.perform(request);
  ASSERT_FALSE(announced.ok());
  EXPECT_EQ(announced.error().kind, HttpError::Kind::bodyTooLarge);

  request.maxBodyBytes = file.size();
  EXPECT_TRUE(transport.perform(request).ok());
}

TEST_F(HttpTransportTest, AStalledTransferEndsByTheInactivityTimeout) {
  server.stallAfter(kPath, 4096);
  const HttpResult result = transport.perform(get(kPath, 1.0));
  ASSERT_FALSE(result.ok());
  EXPECT_EQ(result.error().kind, HttpError::Kind::timedOut);
}

TEST_F(HttpTransportTest, AnAnswerCutShortIsATransferFailure) {
  server.announceLength(kPath, file.size() + 10);
  const HttpResult result = transport.perform(get(kPath));
  ASSERT_FALSE(result.ok());
  EXPECT_EQ(result.error().kind, HttpError::Kind::transferFailed);
}

TEST_F(HttpTransportTest, FollowsRedirectsOnlyToHttps) {
  server.redirectTo("/moved", server.url(kPath));
  const HttpResult followed = transport.perform(get("/moved"));
  ASSERT_TRUE(followed.ok()) << followed.error().message;
  EXPECT_EQ(followed->status, 200);
  EXPECT_EQ(followed->body, file);

  std::string plain = server.url(kPath);
  plain.replace(0, 5, "http");
  server.redirectTo("/downgraded", plain);
  const HttpResult refused = transport.perform(get("/downgraded"));
  ASSERT_FALSE(refused.ok());
  EXPECT_EQ(refused.error().kind, HttpError::Kind::redirectRefused);
}

TEST_F(HttpTransportTest, RefusesUntrustedPeersOtherProtocolsAndUnsafeHeaders) {
  HttpTransport systemTrustOnly(clock);
  const HttpResult untrusted = systemTrustOnly.perform(get(kPath));
  ASSERT_FALSE(untrusted.ok());
  EXPECT_EQ(untrusted.error().kind, HttpError::Kind::insecure);

  HttpRequest ftp = get(kPath);
  ftp.url = "ftp://127.0.0.1/file";
  ASSERT_FALSE(transport.perform(ftp).ok());
  EXPECT_EQ(transport.perform(ftp).error().kind, HttpError::Kind::invalidRequest);

  HttpRequest injected = get(kPath);
  injected.headers = {{"X-Note", "a\r\nAuthorization: Bearer stolen"}};
  ASSERT_FALSE(transport.perform(injected).ok());
  EXPECT_EQ(server.requestCount(kPath), 0);
}

TEST_F(HttpTransportTest, SendsTheBodiesOfPostAndPutAsGiven) {
  for (const char* method : {"POST", "PUT"}) {
    server.route(method, "/echo", [](const testing::TestRequest& r) {
      return testing::TestReply{201, r.method + " " + r.body, "text/plain"};
    });
    HttpRequest request = get("/echo");
    request.method = method;
    request.headers = {{"Content-Type", "application/json"}};
    request.body = R"({"name":"Ash Vale"})";
    const HttpResult result = transport.perform(request);
    ASSERT_TRUE(result.ok()) << result.error().message;
    EXPECT_EQ(result->status, 201);
    EXPECT_EQ(std::string(result->body.begin(), result->body.end()), std::string(method) + R"( {"name":"Ash Vale"})");
    EXPECT_EQ(server.requests("/echo").back().header("content-type"), "application/json");
  }
  // An empty POST or PUT still goes out with its method, with no body and,
  // naming none, with no content type (libcurl would call it a form).
  for (const char* method : {"POST", "PUT"}) {
    HttpRequest empty = get("/echo");
    empty.method = method;
    empty.headers = {{"Authorization", "Bearer tw_token"}};
    const HttpResult result = transport.perform(empty);
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(std::string(result->body.begin(), result->body.end()), std::string(method) + " ");
    const testing::TestRequest seen = server.requests("/echo").back();
    EXPECT_EQ(seen.header("content-type"), std::nullopt) << method;
    EXPECT_EQ(seen.header("authorization"), "Bearer tw_token") << method;
  }
}

TEST_F(HttpTransportTest, SpeaksPlainHttpOnlyToThisMachine) {
  TestHttpsServer plain({.plainHttp = true});
  plain.route("GET", "/v1/ping", [](const testing::TestRequest&) { return testing::TestReply{200, "pong"}; });
  for (const std::string& host : {std::string("127.0.0.1"), std::string("localhost")}) {
    HttpRequest local;
    local.url = "http://" + host + ":" + std::to_string(plain.port()) + "/v1/ping";
    const HttpResult answered = transport.perform(local);
    ASSERT_TRUE(answered.ok()) << host << ": " << answered.error().message;
    EXPECT_EQ(answered->status, 200);
  }
  // Elsewhere it is refused before any connection is tried.
  for (const char* url : {"http://192.0.2.7:1337/v1/ping", "http://localhost.example.org/", "http://127.0.0.1@192.0.2.7/"}) {
    HttpRequest remote;
    remote.url = url;
    const HttpResult refused = transport.perform(remote);
    ASSERT_FALSE(refused.ok()) << url;
    EXPECT_EQ(refused.error().kind, HttpError::Kind::invalidRequest) << url;
  }
}

TEST_F(HttpTransportTest, AClosedPortCannotConnect) {
  std::string url;
  {
    TestHttpsServer gone;
    url = gone.url("/x");
  }
  HttpRequest request;
  request.url = url;
  const HttpResult result = transport.perform(request);
  ASSERT_FALSE(result.ok());
  EXPECT_EQ(result.error().kind, HttpError::Kind::cannotConnect);
}

// A placeholder host under the reserved "invalid" domain fails as an
// unreachable one at once, without a question to the resolver (which would
// wait out its timeout, seconds a request, off this machine).
TEST_F(HttpTransportTest, AHostOfTheReservedInvalidDomainCannotConnectWithoutAskingTheResolver) {
  for (const char* url : {"https://art.tarnwick.invalid/pack/a.png", "https://INVALID/x", "https://game.example.Invalid./x"}) {
    HttpRequest request;
    request.url = url;
    const HttpResult result = transport.perform(request);
    ASSERT_FALSE(result.ok()) << url;
    EXPECT_EQ(result.error().kind, HttpError::Kind::cannotConnect) << url;
  }
  for (const char* host : {"invalid", "a.invalid", "a.b.INVALID", "x.invalid."})
    EXPECT_TRUE(isReservedInvalidHost(host)) << host;
  for (const char* host : {"invalidate.com", "notinvalid", "invalid.example.com", "127.0.0.1", ""})
    EXPECT_FALSE(isReservedInvalidHost(host)) << host;
}

TEST_F(HttpTransportTest, DestroyingTheTransportCancelsItsTransfers) {
  server.stallAfter(kPath, 0);
  auto stalled = std::make_unique<HttpTransport>(clock, HttpTransport::Options{.extraCaFile = server.caFile().string()});
  std::optional<HttpResult> result;
  TaskScope scope(clock);
  testing::spawnInto(scope, stalled->send(get(kPath, 60)), result);
  clock.runUntilIdle();
  ASSERT_TRUE(server.waitForRequests(kPath, 1));
  stalled.reset();
  ASSERT_TRUE(testing::runUntil(clock, [&] { return result.has_value(); }));
  ASSERT_FALSE(result->ok());
  EXPECT_EQ(result->error().kind, HttpError::Kind::cancelled);
}

}  // namespace
}  // namespace tarnwick

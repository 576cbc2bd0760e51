#include <gtest/gtest.h>

#include <atomic>

#include "bugreport/BugReport.h"
#include "server/ClientFixture.h"
#include "server/SystemVersion.h"
#include "support/Base64.h"
#include "support/Text.h"

namespace tarnwick {
namespace {

using Kind = BugReportOutcome::Kind;

// A token store that counts its reads.
struct CountingTokens final : LeaderboardTokenStore {
  std::optional<std::string> load() override {
    ++loads;
    return token;
  }
  bool save(const std::string& t) override {
    token = t;
    return true;
  }
  void remove() override { token.reset(); }
  std::optional<std::string> token;
  std::atomic<int> loads = 0;
};

BugReport validReport() {
  return BugReport{.category = BugReport::Category::crash,
                   .title = "  Frozen boss\n",
                   .message = "\tThe boss froze after the third kill. \n",
                   .attachment = std::nullopt};
}

class ReportUploadTest : public testing::ClientFixture {
 protected:
  void join() { tokens->save(game.addPlayer("Rowan")); }

  BugReportOutcome send(BugReport report, BundleInfo bundle = BundleInfo()) {
    return run(service->sendReport(std::move(report), std::move(bundle)));
  }

  nlohmann::ordered_json sentBody() {
    const auto requests = server.requests("/v1/reports");
    if (requests.empty()) return nullptr;
    return nlohmann::ordered_json::parse(requests.back().body, nullptr, false);
  }
};

TEST_F(ReportUploadTest, AReportThatFailsTheCheckIsRejectedBeforeAnythingIsRead) {
  auto counting = std::make_shared<CountingTokens>();
  counting->token = game.addPlayer("Rowan");
  service = makeService(&prefs, counting);
  struct Case {
    const char* name;
    std::string title;
    std::string message;
  };
  const Case cases[] = {{"a title of two", "ab", "The boss froze after the third kill."},
                        {"two once trimmed", " \n ab \t", "The boss froze after the third kill."},
                        {"a message of nine", "Frozen boss", "  It froze\n"},
                        {"a title of 121", std::string(121, 't'), "The boss froze after the third kill."}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BugReport report = validReport();
    report.title = c.title;
    report.message = c.message;
    EXPECT_EQ(send(report), BugReportOutcome::rejected("Add a short title and a few words about what happened."));
  }
  EXPECT_EQ(counting->loads, 0);
  EXPECT_EQ(server.requestCount("/v1/reports"), 0);
}

TEST_F(ReportUploadTest, WithoutATokenNothingIsSent) {
  EXPECT_EQ(send(validReport()), BugReportOutcome::of(Kind::notRegistered));
  EXPECT_EQ(server.requestCount("/v1/reports"), 0);
}

TEST_F(ReportUploadTest, TheBodyCarriesTheTrimmedReportTheVersionsAndTheBearer) {
  join();
  const BundleInfo bundle({{"CFBundleShortVersionString", "1.4.0"}, {"CFBundleVersion", "42"}});
  EXPECT_EQ(send(validReport(), bundle), BugReportOutcome::of(Kind::sent));

  const auto requests = server.requests("/v1/reports");
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].method, "POST");
  EXPECT_EQ(requests[0].header("content-type"), "application/json");
  EXPECT_EQ(requests[0].header("authorization"), "Bearer " + *tokens->load());
  const nlohmann::ordered_json expected = {
      {"category", "crash"},
      {"title", "Frozen boss"},
      {"message", "The boss froze after the third kill."},
      {"appVersion", "1.4.0 (42)"},
      {"osVersion", std::string(graphemePrefix(systemDescription(), 64))}};
  EXPECT_EQ(sentBody(), expected);  // in this key order, and no "media"
  EXPECT_LE(graphemeCount(sentBody()["osVersion"].get<std::string>()), 64u);
  EXPECT_EQ(timeouts, std::vector<double>{60});
}

TEST_F(ReportUploadTest, TheAppVersionHasDefaultsAndIsCutToThirtyTwoCharacters) {
  join();
  std::string accented;  // 40 characters of two code points each
  for (int i = 0; i < 40; ++i) accented += "e\xCC\x81";
  struct Case {
    const char* name;
    BundleInfo::Values bundle;
    std::string appVersion;
  };
  const Case cases[] = {
      {"neither key", {}, "dev (0)"},
      {"numbers under the text keys", {{"CFBundleShortVersionString", 1.4}, {"CFBundleVersion", 42}}, "dev (0)"},
      {"a short version of 40", {{"CFBundleShortVersionString", std::string(40, '7')}, {"CFBundleVersion", "9"}},
       std::string(32, '7')},
      {"cut by characters, not bytes", {{"CFBundleShortVersionString", accented}},
       accented.substr(0, 32 * 3)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(send(validReport(), BundleInfo(c.bundle)), BugReportOutcome::of(Kind::sent));
    EXPECT_EQ(sentBody()["appVersion"], c.appVersion);
  }
}

TEST_F(ReportUploadTest, AnAttachmentGoesAsBase64AndAVideoWaitsLonger) {
  join();
  std::vector<std::uint8_t> bytes(300);
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 7);
  for (bool video : {false, true}) {
    SCOPED_TRACE(video ? "video" : "image");
    timeouts.clear();
    BugReport report = validReport();
    report.attachment = BugReportMedia{.data = bytes, .isVideo = video, .name = {}, .preview = {}};
    ASSERT_EQ(send(report), BugReportOutcome::of(Kind::sent));
    const std::string media = sentBody()["media"].get<std::string>();
    EXPECT_EQ(media.find('\n'), std::string::npos);
    EXPECT_EQ(base64DecodeStrict(media), bytes);
    EXPECT_EQ(timeouts, std::vector<double>{video ? 180.0 : 60.0});
  }
}

TEST_F(ReportUploadTest, EachReplyHasItsOutcome) {
  join();
  struct Case {
    int status;
    std::optional<std::string> body;
    BugReportOutcome outcome;
  };
  const Case cases[] = {
      {201, "not even JSON", BugReportOutcome::of(Kind::sent)},
      {204, std::nullopt, BugReportOutcome::of(Kind::sent)},
      {401, std::nullopt, BugReportOutcome::of(Kind::notRegistered)},
      {403, std::nullopt, BugReportOutcome::of(Kind::banned)},
      {429, std::nullopt, BugReportOutcome::of(Kind::rateLimited)},
      {422, "", BugReportOutcome::rejected("The attachment was not accepted.")},
      {422, R"({"error":"x"})", BugReportOutcome::rejected("The attachment was not accepted.")},
      {422, R"({"reason":"Videos must be under 10 MB."})", BugReportOutcome::rejected("Videos must be under 10 MB.")},
      {404, std::nullopt, BugReportOutcome::of(Kind::failed)},
      {500, std::nullopt, BugReportOutcome::of(Kind::failed)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    server.clearSwitches("/v1/reports");
    if (c.body) {
      server.answerBody("/v1/reports", c.status, *c.body);
    } else {
      server.answerStatus("/v1/reports", c.status);
    }
    EXPECT_EQ(send(validReport()), c.outcome);
  }
  // The 500 reached analytics as a server failure, and nothing else did.
  EXPECT_EQ(captured(), std::vector<std::string>{"HTTP 500 /v1/reports"});

  // A server that is gone is a failure too.
  std::string gone;
  {
    testing::TestHttpsServer closed;
    gone = closed.url();
  }
  service = noting(&prefs, WebURL::parse(gone));
  EXPECT_EQ(send(validReport()), BugReportOutcome::of(Kind::failed));
}

TEST(BugReportTest, TitleAndMessageAreCountedTrimmedInCharacters) {
  const std::string thumbs = "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD";  // one character of two code points
  struct Case {
    const char* name;
    std::string title;
    std::string message;
    bool valid;
  };
  const Case cases[] = {
      {"three letters wrapped in space", " \nabc\t", "0123456789", true},
      {"a title of 120", std::string(120, 't'), "0123456789", true},
      {"a message of 4000", "abc", std::string(4000, 'm'), true},
      {"a message of 4001", "abc", std::string(4001, 'm'), false},
      {"a message of 9 with spaces", "abc", "  012345678  ", false},
      {"emoji count once", thumbs + thumbs + thumbs, "0123456789", true},
      {"two emoji are two", thumbs + thumbs, "0123456789", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ((BugReport{.title = c.title, .message = c.message, .attachment = std::nullopt}).isValid(), c.valid);
  }
  EXPECT_EQ(rawValue(BugReport::Category::other), "other");
}

}  // namespace
}  // namespace tarnwick

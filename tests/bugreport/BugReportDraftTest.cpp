// The report draft and the form's rules: counters, Send, outcomes, the
// attach gate and what a drop does, in virtual time and against the test
// game server's report route.
#include <gtest/gtest.h>

#include <deque>

#include "bugreport/BugReportDraft.h"
#include "bugreport/BugReportFormRules.h"
#include "bugreport/MediaFixtures.h"
#include "common/TempDir.h"
#include "server/ClientFixture.h"

namespace tarnwick {
namespace {

using Kind = BugReportOutcome::Kind;
using Loaded = BugReportDraft::Loaded;

BugReport validReport() {
  BugReport r;
  r.category = BugReport::Category::crash;
  r.title = "Frozen boss";
  r.message = "The boss froze after the third kill.";
  return r;
}

BugReportMedia media(std::string name, std::size_t bytes = 4, bool video = false) {
  BugReportMedia m;
  m.name = std::move(name);
  m.data.assign(bytes, 7);
  m.isVideo = video;
  return m;
}

TEST(BugReportFormRulesTest, CountersCountTrimmedCharacters) {
  struct Case {
    std::string title, message, titleCounter, messageCounter;
  };
  const Case cases[] = {
      {"ab", "", "2/120", "at least 10 characters"},
      {"  Lost gold \n", "  123456789  ", "9/120", "at least 10 characters"},
      {"\xF0\x9F\x90\x9E bug", "\t0123456789\n", "5/120", "10/4000"},
      {std::string(121, 't'), std::string(4001, 'm'), "121/120", "4001/4000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    BugReport r;
    r.title = c.title;
    r.message = c.message;
    EXPECT_EQ(bugreport::titleCounter(r), c.titleCounter);
    EXPECT_EQ(bugreport::messageCounter(r), c.messageCounter);
  }
}

TEST(BugReportFormRulesTest, SendWantsAValidReportAndNoSendRunning) {
  BugReport r = validReport();
  EXPECT_TRUE(bugreport::canSend(r, false));
  EXPECT_FALSE(bugreport::canSend(r, true));
  r.title = "ab";  // two characters
  EXPECT_FALSE(bugreport::canSend(r, false));
  r.title = "abc";
  r.message = "  123456789 ";  // nine, once trimmed
  EXPECT_FALSE(bugreport::canSend(r, false));
}

TEST(BugReportFormRulesTest, ThePlaceholderGoesWithTheFirstCharacterEvenASpace) {
  BugReport r;
  EXPECT_TRUE(bugreport::showsMessagePlaceholder(r));
  r.message = " ";
  EXPECT_FALSE(bugreport::showsMessagePlaceholder(r));
}

TEST(BugReportFormRulesTest, OnlyTheFirstDroppedItemCountsAndOnlyWhileADropIsTaken) {
  using Item = bugreport::DroppedItem;
  using Drop = bugreport::DropDecision;
  const std::vector<Item> threeFiles{{Item::Kind::fileURL, "/tmp/a.png"},
                                     {Item::Kind::fileURL, "/tmp/b.png"},
                                     {Item::Kind::fileURL, "/tmp/c.png"}};
  const std::vector<Item> linkThenFile{{Item::Kind::otherURL, {}}, {Item::Kind::fileURL, "/tmp/a.png"}};
  const std::vector<Item> textThenFile{{Item::Kind::nothing, {}}, {Item::Kind::fileURL, "/tmp/a.png"}};
  const std::vector<Item> image{{Item::Kind::image, {}}};
  struct Case {
    const char* name;
    bool canAccept;
    std::vector<Item> items;
    Drop decision;
  };
  const Case cases[] = {
      {"three files: the first", true, threeFiles, {true, Drop::Attach::file, "/tmp/a.png"}},
      {"a web link: taken, then nothing", true, linkThenFile, {true, Drop::Attach::none, {}}},
      {"picture data", true, image, {true, Drop::Attach::image, {}}},
      {"text first: refused", true, textThenFile, {}},
      {"no items", true, {}, {}},
      {"while busy or thanking", false, threeFiles, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(bugreport::dropOn(c.canAccept, c.items), c.decision);
  }
  EXPECT_FALSE(bugreport::canAcceptDrop(true, false, false));
  EXPECT_FALSE(bugreport::canAcceptDrop(false, true, false));
  EXPECT_FALSE(bugreport::canAcceptDrop(false, false, true));
  EXPECT_TRUE(bugreport::canAcceptDrop(false, false, false));
}

TEST(BugReportFormRulesTest, TheAttachmentRowHasThreeFormsAndTheOverlayTwoTitles) {
  using Form = bugreport::AttachmentRow::Form;
  const auto loading = bugreport::attachmentRow(true, media("a.png"), "4 B");
  EXPECT_EQ(loading.form, Form::loading);
  EXPECT_EQ(loading.text, "Attaching…");
  const auto empty = bugreport::attachmentRow(false, std::nullopt, "");
  EXPECT_EQ(empty.form, Form::empty);
  EXPECT_EQ(empty.text, "Drop or choose an image or video…");
  const auto shot = bugreport::attachmentRow(false, media("shot.png"), "1.2 MB");
  EXPECT_EQ(shot.form, Form::attached);
  EXPECT_EQ(shot.text, "shot.png");
  EXPECT_EQ(shot.detail, "Screenshot · 1.2 MB");
  const auto clip = bugreport::attachmentRow(false, media("clip.mov", 4, true), "3 MB");
  EXPECT_EQ(clip.detail, "Video · 3 MB");
  EXPECT_TRUE(clip.video);

  EXPECT_EQ(bugreport::dropOverlayTitle(false), "Drop to attach");
  EXPECT_EQ(bugreport::dropOverlayTitle(true), "Drop to replace the attachment");
  EXPECT_FALSE(bugreport::showsDropOverlay(true, false));
  EXPECT_TRUE(bugreport::showsDropOverlay(true, true));
}

// A draft on the virtual clock with a send and a load the test finishes.
class BugReportDraftTest : public testing::ClientFixture {
 protected:
  BugReportDraftTest() { draft.report.set(validReport()); }

  // A sender whose outcomes the test gives in turn; each call records the
  // report it was given.
  BugReportDraft::Sender heldSender() {
    return [this](BugReport r) -> Async<BugReportOutcome> {
      sentReports.push_back(r);
      auto [promise, future] = makePromise<BugReportOutcome>(clock);
      pendingSends.push_back(promise);
      return [](Future<BugReportOutcome> f) -> Async<BugReportOutcome> { co_return co_await f; }(future);
    };
  }
  void answerSend(BugReportOutcome outcome) {
    ASSERT_FALSE(pendingSends.empty());
    pendingSends.front().fulfill(std::move(outcome));
    pendingSends.pop_front();
    clock.runUntilIdle();
  }
  // A loader the test finishes with `finishLoad`.
  Async<Loaded> heldLoader() {
    auto [promise, future] = makePromise<std::optional<Loaded>>(clock);
    pendingLoads.push_back(promise);
    return [](Future<std::optional<Loaded>> f) -> Async<Loaded> { co_return *co_await f; }(future);
  }
  void finishLoad(Loaded loaded) {
    ASSERT_FALSE(pendingLoads.empty());
    pendingLoads.front().fulfill(std::move(loaded));
    pendingLoads.pop_front();
    clock.runUntilIdle();
  }
  static Async<Loaded> ready(Loaded loaded) { co_return loaded; }

  // The real service's send, as the form binds it.
  BugReportDraft::Sender serviceSender() {
    return [this](BugReport r) { return service->sendReport(std::move(r)); };
  }
  void runSend() {
    draft.send(serviceSender());
    ASSERT_TRUE(testing::runUntil(clock, [&] { return !draft.isSending.peek(); }));
  }

  BugReportDraft draft{clock};
  std::vector<BugReport> sentReports;
  std::deque<Promise<BugReportOutcome>> pendingSends;
  std::deque<Promise<std::optional<Loaded>>> pendingLoads;
};

TEST_F(BugReportDraftTest, ASuccessResetsTheReportShowsThanksAndCapturesOnlyWithAnalyticsOn) {
  for (const bool enabled : {true, false}) {
    SCOPED_TRACE(enabled);
    Analytics::setEnabled(enabled);
    analytics->clear();
    draft.didSend.set(false);
    draft.report.modify([](BugReport& r) {
      r = validReport();
      r.attachment = media("shot.png");
    });
    draft.send(heldSender());
    clock.runUntilIdle();
    EXPECT_TRUE(draft.isSending.peek());
    answerSend(BugReportOutcome::of(Kind::sent));
    EXPECT_FALSE(draft.isSending.peek());
    EXPECT_TRUE(draft.didSend.peek());
    EXPECT_EQ(draft.report.peek(), BugReport{});
    EXPECT_EQ(draft.problem.peek(), std::nullopt);
    int captures = 0;
    for (const auto& call : analytics->calls()) {
      if (call.kind == RecordingAnalyticsClient::Call::Kind::capture) {
        EXPECT_EQ(call.name, "bug_report_sent");
        EXPECT_EQ(call.properties, std::nullopt);
        ++captures;
      }
    }
    EXPECT_EQ(captures, enabled ? 1 : 0);
  }
  EXPECT_EQ(sentReports.size(), 2u);
  EXPECT_TRUE(sentReports[0].attachment.has_value());
}

TEST_F(BugReportDraftTest, ARefusalKeepsTheReportAndTheNextSendClearsTheLineFirst) {
  BugReport kept = validReport();
  kept.attachment = media("shot.png");
  draft.report.set(kept);
  draft.send(heldSender());
  clock.runUntilIdle();
  // A second press while the first runs starts nothing.
  draft.send(heldSender());
  clock.runUntilIdle();
  EXPECT_EQ(sentReports.size(), 1u);
  answerSend(BugReportOutcome::of(Kind::rateLimited));
  EXPECT_EQ(draft.problem.peek(), "You have sent a few reports already. Try again in an hour.");
  EXPECT_EQ(draft.report.peek(), kept);
  EXPECT_FALSE(draft.didSend.peek());

  draft.send(heldSender());
  EXPECT_EQ(draft.problem.peek(), std::nullopt);  // before the new attempt answers
  EXPECT_TRUE(draft.isSending.peek());
  clock.runUntilIdle();
  answerSend(BugReportOutcome::rejected("Videos must be under 10 MB."));
  EXPECT_EQ(draft.problem.peek(), "Videos must be under 10 MB.");
  EXPECT_EQ(draft.report.peek(), kept);
}

TEST_F(BugReportDraftTest, EachServerAnswerLeavesItsLine) {
  tokens->save(game.addPlayer("Rowan"));
  struct Case {
    int status;
    std::optional<std::string> body;
    std::optional<std::string> problem;
  };
  const Case cases[] = {
      {201, std::nullopt, std::nullopt},
      {401, std::nullopt, "Join the leaderboard first: reports are sent with your Tarnwick name."},
      {403, std::nullopt, "This install cannot send reports."},
      {429, std::nullopt, "You have sent a few reports already. Try again in an hour."},
      {422, R"({"reason":"<b>Too dark</b> to read."})", "<b>Too dark</b> to read."},
      {422, "", "The attachment was not accepted."},
      {500, std::nullopt, "Could not send the report. Check your connection and try again."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    server.clearSwitches("/v1/reports");
    if (c.status != 201) {
      if (c.body) {
        server.answerBody("/v1/reports", c.status, *c.body);
      } else {
        server.answerStatus("/v1/reports", c.status);
      }
    }
    draft.didSend.set(false);
    draft.report.set(validReport());
    runSend();
    EXPECT_EQ(draft.problem.peek(), c.problem);
    EXPECT_EQ(draft.didSend.peek(), !c.problem.has_value());
    EXPECT_EQ(draft.report.peek() == validReport(), c.problem.has_value());
  }
  // A connection that drops.
  std::string gone;
  {
    testing::TestHttpsServer closed;
    gone = closed.url();
  }
  service = noting(&prefs, WebURL::parse(gone));
  draft.didSend.set(false);
  draft.report.set(validReport());
  runSend();
  EXPECT_EQ(draft.problem.peek(), "Could not send the report. Check your connection and try again.");
  EXPECT_EQ(draft.report.peek(), validReport());
}

TEST_F(BugReportDraftTest, WhileALoadRunsAnotherFileIsIgnoredAndASendGoesWithoutIt) {
  draft.attach(heldLoader());
  clock.runUntilIdle();
  EXPECT_TRUE(draft.isLoadingMedia.peek());
  EXPECT_FALSE(draft.canAcceptDrop());
  draft.attach(ready(media("second.png")));  // ignored, no text
  clock.runUntilIdle();
  EXPECT_EQ(draft.problem.peek(), std::nullopt);

  draft.send(heldSender());
  clock.runUntilIdle();
  answerSend(BugReportOutcome::of(Kind::sent));
  EXPECT_FALSE(sentReports.at(0).attachment.has_value());

  finishLoad(media("first.png"));
  EXPECT_FALSE(draft.isLoadingMedia.peek());
  // The file lands in the next, empty report.
  ASSERT_TRUE(draft.report.peek().attachment.has_value());
  EXPECT_EQ(draft.report.peek().attachment->name, "first.png");
  EXPECT_EQ(draft.report.peek().title, "");
}

TEST_F(BugReportDraftTest, WhileASendRunsAFileIsIgnored) {
  draft.send(heldSender());
  clock.runUntilIdle();
  draft.attach(ready(media("late.png")));
  clock.runUntilIdle();
  EXPECT_FALSE(draft.isLoadingMedia.peek());
  answerSend(BugReportOutcome::of(Kind::failed));
  EXPECT_FALSE(draft.report.peek().attachment.has_value());
}

TEST_F(BugReportDraftTest, ARefusedFileShowsItsTextAndKeepsTheEarlierAttachmentAndASuccessClearsTheLine) {
  testing::TempDir dir;
  WorkerPool reader{1};
  testing::FakeContentTypes types;
  const BugReportIntake intake{.scheduler = &clock, .reader = &reader, .types = &types};
  const auto big = dir.path() / "long.mov";
  testing::writeFile(big, testing::movieBytes("qt  ", 12 * 1000 * 1000));
  const auto small = dir.path() / "clip.mp4";
  testing::writeFile(small, testing::movieBytes("mp42", 2000));

  draft.problem.set("Could not send the report. Check your connection and try again.");
  draft.attach(BugReportMedia::load(small, intake));
  ASSERT_TRUE(testing::runUntil(clock, [&] { return !draft.isLoadingMedia.peek(); }));
  EXPECT_EQ(draft.problem.peek(), std::nullopt);
  ASSERT_TRUE(draft.report.peek().attachment.has_value());
  EXPECT_EQ(draft.report.peek().attachment->name, "clip.mp4");

  draft.attach(BugReportMedia::load(big, intake));
  ASSERT_TRUE(testing::runUntil(clock, [&] { return !draft.isLoadingMedia.peek(); }));
  EXPECT_EQ(draft.problem.peek(), "That video is over 10 MB. Trim it or record a shorter clip.");
  ASSERT_TRUE(draft.report.peek().attachment.has_value());
  EXPECT_EQ(draft.report.peek().attachment->name, "clip.mp4");
}

TEST_F(BugReportDraftTest, ADroppedImageAttachesAsItsJpeg) {
  const BitmapRef image = testing::picture(40, 30, [](int x, int) { return Rgba8{uint8_t(x * 6), 90, 200, 255}; });
  draft.attach(BugReportDraft::droppedImage(image));
  clock.runUntilIdle();
  const auto& attachment = draft.report.peek().attachment;
  ASSERT_TRUE(attachment.has_value());
  EXPECT_EQ(attachment->name, "Dropped image");
  EXPECT_FALSE(attachment->isVideo);
  EXPECT_EQ(attachment->data, BugReportMedia::jpegData(image));
  ASSERT_NE(attachment->preview, nullptr);
  EXPECT_EQ(attachment->preview->width(), 40);

  draft.attach(BugReportDraft::droppedImage(nullptr));
  clock.runUntilIdle();
  EXPECT_EQ(draft.problem.peek(), std::string(BugReportMedia::text(BugReportMedia::Failure::unreadable)));
  EXPECT_EQ(draft.report.peek().attachment->name, "Dropped image");
}

}  // namespace
}  // namespace tarnwick

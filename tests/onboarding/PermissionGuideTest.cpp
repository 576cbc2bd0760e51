// The permission guide over a fake report, a fake panel and virtual time:
// when it shows, what it says, how it closes and where it stands.
#include <gtest/gtest.h>

#include "onboarding/PermissionGuide.h"
#include "support/ManualScheduler.h"

namespace tarnwick::onboarding {
namespace {

using layers::Point;
using layers::Rect;

struct PanelLog {
  int made = 0;
  int shows = 0;
  int hides = 0;
  std::optional<GuideText> text;
  std::optional<Point> origin;
  std::optional<Rect> gameArea = Rect{0, 0, 1920, 1040};
  std::vector<GuideScreen> screens = {{{0, 0, 1920, 1080}, {0, 0, 1920, 1040}}};
};

class FakePanel final : public GuidePanel {
 public:
  explicit FakePanel(PanelLog& log) : log_(log) { ++log_.made; }
  void show(const GuideText& text, Point origin) override {
    ++log_.shows;
    log_.text = text;
    log_.origin = origin;
  }
  void hide() override { ++log_.hides; }
  std::vector<GuideScreen> screens() const override { return log_.screens; }
  std::optional<Rect> gameScreenArea() const override { return log_.gameArea; }

 private:
  PanelLog& log_;
};

InputAccessReport outsider() { return {InputReader::evdev, false, false, false}; }

class PermissionGuideTest : public ::testing::Test {
 protected:
  void SetUp() override {
    guide.setSources([this] { return report; }, "ada");
    guide.setPanelMaker([this] {
      std::unique_ptr<GuidePanel> panel = std::make_unique<FakePanel>(log);
      return panel;
    });
  }
  ManualScheduler clock;
  PanelLog log;
  std::optional<InputAccessReport> report = outsider();
  bool granted = false;
  PermissionGuide guide{clock};
  PermissionGuide::Probe probe() {
    return [this] { return granted; };
  }
};

TEST_F(PermissionGuideTest, NothingShowsWhereKeysCanAlreadyBeRead) {
  for (InputAccessReport r : {InputAccessReport{InputReader::x11, false, false, false},
                              InputAccessReport{InputReader::evdev, true, true, true}}) {
    report = r;
    guide.start(probe());
    clock.advance(1);
    EXPECT_EQ(guide.phase(), PermissionGuide::Phase::idle);
  }
  EXPECT_EQ(log.made, 0);
}

TEST_F(PermissionGuideTest, TheTextFollowsTheReportAndAMissingReportCannotRead) {
  guide.start(probe());
  EXPECT_EQ(guide.phase(), PermissionGuide::Phase::waiting);
  clock.advance(0.12);
  ASSERT_TRUE(log.text);
  EXPECT_EQ(guide.phase(), PermissionGuide::Phase::shown);
  EXPECT_EQ(log.text->line, "Run this in a terminal, then log out and back in:");
  EXPECT_EQ(log.text->command, "sudo usermod -aG input ada");

  report = InputAccessReport{InputReader::evdev, false, true, false};
  clock.advance(0.12);
  EXPECT_EQ(log.text->which, GuideCase::reloginNeeded);
  EXPECT_EQ(log.text->line, "You are in the input group. Log out and back in so Tarnwick can read your keys.");
  EXPECT_TRUE(log.text->command.empty());

  report = std::nullopt;
  clock.advance(0.12);
  EXPECT_EQ(log.text->line, "Tarnwick cannot read the input devices here.");
  // Member and holding the group, yet nothing opens: the same.
  EXPECT_EQ(guideText(InputAccessReport{InputReader::evdev, false, true, true}, "ada")->which, GuideCase::cannotRead);
}

TEST_F(PermissionGuideTest, TheAccountNameIsTakenAsItIs) {
  const auto text = guideText(outsider(), "x; rm -rf ~ $(id)");
  EXPECT_EQ(text->command, "sudo usermod -aG input x; rm -rf ~ $(id)");
}

TEST_F(PermissionGuideTest, AGrantedProbeClosesAtTheNextPoll) {
  guide.start(probe());
  clock.advance(0.12);
  ASSERT_EQ(guide.phase(), PermissionGuide::Phase::shown);
  granted = true;
  clock.advance(0.11);
  EXPECT_EQ(guide.phase(), PermissionGuide::Phase::shown);
  clock.advance(0.01);
  EXPECT_EQ(guide.phase(), PermissionGuide::Phase::idle);
  EXPECT_EQ(guide.panel(), nullptr);
  EXPECT_GE(log.hides, 1);
}

TEST_F(PermissionGuideTest, StartingTwiceLeavesOnePanelAndTheFirstStartsWorkIsInert) {
  guide.start(probe());
  clock.advance(0.06);
  guide.start(probe());
  EXPECT_EQ(log.made, 2);
  // The first start's poll would have been due now.
  clock.advance(0.06);
  EXPECT_EQ(log.shows, 0);
  clock.advance(0.07);
  EXPECT_EQ(log.shows, 1);
  // The first panel is gone: its close control does nothing to the second.
  EXPECT_EQ(guide.phase(), PermissionGuide::Phase::shown);
}

TEST_F(PermissionGuideTest, TheCloseControlCloses) {
  guide.start(probe());
  clock.advance(0.12);
  guide.panel()->onClose();
  EXPECT_EQ(guide.phase(), PermissionGuide::Phase::idle);
  const int shows = log.shows;
  clock.advance(1);
  EXPECT_EQ(log.shows, shows);
}

TEST_F(PermissionGuideTest, WithoutAScreenThePanelWaitsHidden) {
  log.gameArea.reset();
  log.screens.clear();
  guide.start(probe());
  clock.advance(0.12);
  EXPECT_EQ(guide.phase(), PermissionGuide::Phase::waiting);
  EXPECT_EQ(log.shows, 0);
  log.gameArea = Rect{0, 0, 800, 600};
  clock.advance(0.12);
  EXPECT_EQ(guide.phase(), PermissionGuide::Phase::shown);
}

TEST(GuidePanelOriginTest, ThePanelStaysEightPointsInsideTheScreenTheTargetTouches) {
  const std::vector<GuideScreen> two = {{{0, 0, 1920, 1080}, {0, 32, 1920, 1048}},
                                        {{1920, 0, 1280, 1024}, {1920, 0, 1280, 1024}}};
  struct Case {
    const char* what;
    Rect target;
    Point origin;
  };
  const Case cases[] = {
      {"well inside: 16 inside its corner", {100, 100, 800, 600}, {900 - 316, 700 - 124}},
      {"the whole visible area", {0, 32, 1920, 1048}, {1920 - 316, 1080 - 124}},
      {"off the right edge", {1800, 100, 400, 300}, {1920 - 308, 400 - 124}},
      {"off the bottom edge", {100, 900, 800, 400}, {900 - 316, 1080 - 116}},
      {"on the second display", {2200, 100, 600, 500}, {2800 - 316, 600 - 124}},
      {"off the second display's bottom right", {3000, 900, 600, 500}, {3200 - 308, 1024 - 116}},
      {"too small: the right and top bounds win", {0, 32, 100, 50}, {8, 40}},
      {"touching no screen: the first one's area", {5000, 5000, 100, 100}, {1920 - 308, 1080 - 116}},
  };
  for (const Case& c : cases) {
    const Point p = guidePanelOrigin(c.target, two);
    EXPECT_EQ(p, c.origin) << c.what << ": " << p.x << ", " << p.y;
  }
}

}  // namespace
}  // namespace tarnwick::onboarding

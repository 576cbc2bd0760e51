// Front-window changes from the window manager's notices, and the slow poll
// that stands in only where no window manager answers.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/desktop/FrontWindowActivations.h"
#include "support/ManualScheduler.h"

namespace tarnwick::platform {
namespace {

class FrontWindowActivationsTest : public ::testing::Test {
 protected:
  FrontWindowActivations make(double pollSeconds = FrontWindowActivations::kSlowPollSeconds) {
    return FrontWindowActivations(
        clock, [this] { return front; }, [this] { return managerAnswers; }, pollSeconds);
  }
  std::uint64_t listen(FrontWindowActivations& activations) {
    const auto token =
        activations.addActivationObserver([this](const std::optional<std::string>& app) { heard.push_back(app); });
    EXPECT_TRUE(token);
    return token.value_or(0);
  }

  ManualScheduler clock;
  std::optional<FrontWindow> front = FrontWindow{"org.example.Editor", 7};
  bool managerAnswers = true;
  std::vector<std::optional<std::string>> heard;
};

TEST_F(FrontWindowActivationsTest, EachNoticedChangeOfTheFrontWindowIsReported) {
  FrontWindowActivations activations = make();
  const auto token = listen(activations);
  EXPECT_TRUE(heard.empty()) << "the window in front at the start is no switch";

  activations.frontMayHaveChanged();
  EXPECT_TRUE(heard.empty()) << "a notice that changed nothing is no switch";

  // Alt+` between two windows of one application is a switch.
  front = FrontWindow{"org.example.Editor", 9};
  activations.frontMayHaveChanged();
  EXPECT_EQ(heard, (std::vector<std::optional<std::string>>{"org.example.Editor"}));
  front = FrontWindow{"org.example.Browser", 3};
  activations.frontMayHaveChanged();
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[1], "org.example.Browser");

  // Nothing in front (a bare desktop) is no activation; the next window is.
  front = std::nullopt;
  activations.frontMayHaveChanged();
  EXPECT_EQ(heard.size(), 2u);
  front = FrontWindow{"org.example.Browser", 3};
  activations.frontMayHaveChanged();
  EXPECT_EQ(heard.size(), 3u);

  activations.removeObserver(token);
  front = FrontWindow{"org.example.Editor", 7};
  activations.frontMayHaveChanged();
  EXPECT_EQ(heard.size(), 3u);

  FrontWindowActivations blind(clock, nullptr, nullptr);
  EXPECT_FALSE(blind.addActivationObserver([](const std::optional<std::string>&) {}));
}

TEST_F(FrontWindowActivationsTest, NoTimerRunsWhileTheWindowManagerAnnouncesChanges) {
  FrontWindowActivations activations = make();
  listen(activations);
  EXPECT_FALSE(activations.isPolling());
  EXPECT_EQ(clock.armedTimerCount(), 0u);
  front = FrontWindow{"org.example.Browser", 3};
  clock.advance(3600);
  EXPECT_TRUE(heard.empty()) << "without a notice nothing reads the window";
}

TEST_F(FrontWindowActivationsTest, WithoutAWindowManagerASlowPollReadsUntilOneAnswers) {
  managerAnswers = false;
  FrontWindowActivations activations = make(10);
  const auto token = listen(activations);
  EXPECT_TRUE(activations.isPolling());

  front = FrontWindow{"org.example.Browser", 3};
  clock.advance(9.9);
  EXPECT_TRUE(heard.empty());
  clock.advance(0.1);
  EXPECT_EQ(heard.size(), 1u);

  // A manager starts: its notices take over and the poll ends.
  managerAnswers = true;
  clock.advance(10);
  EXPECT_FALSE(activations.isPolling());

  // The last observer gone, nothing polls either.
  managerAnswers = false;
  activations.frontMayHaveChanged();
  activations.removeObserver(token);
  EXPECT_EQ(clock.armedTimerCount(), 0u);
}

}  // namespace
}  // namespace tarnwick::platform

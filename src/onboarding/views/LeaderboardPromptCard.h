// LeaderboardPromptCard: the small card at the bottom of the current tab
// that invites a player past the first bosses, without a leaderboard
// account, to pick a username and join the weekly leaderboard. The username
// panel does the registering; "Not now" snoozes the card until the next
// launch (twice at most, the model decides). Each time the card is shown it
// sends "leaderboard_prompt_shown".
//
//   auto* prompt = new LeaderboardPromptCard(vm, overlay);
//
// Main thread only.
#pragma once

#include "onboarding/views/CardParts.h"

class QShowEvent;

namespace tarnwick {
class GameViewModel;
namespace leaderboard {
class LeaderboardUsernamePanel;
}
}  // namespace tarnwick

namespace tarnwick::onboarding {

inline constexpr std::string_view kPromptStep = "Join the weekly leaderboard";
inline constexpr std::string_view kPromptShownEvent = "leaderboard_prompt_shown";

class LeaderboardPromptCard final : public CardFrame {
 public:
  explicit LeaderboardPromptCard(GameViewModel& vm, QWidget* parent = nullptr);
  leaderboard::LeaderboardUsernamePanel* panel() const { return panel_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  GameViewModel& vm_;
  leaderboard::LeaderboardUsernamePanel* panel_;
};

}  // namespace tarnwick::onboarding

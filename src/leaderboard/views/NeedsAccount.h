// NeedsAccount: the guild forms' account gate. With a leaderboard account it
// shows its content; without one, the username panel ("Pick a username
// first", unframed) in its place. It follows the model's account, so
// registering there turns the gate into its content without reopening the
// panel, and the content keeps what it holds meanwhile.
//
//   auto* gate = new NeedsAccount(vm, form, frame);
//
// Main thread only.
#pragma once

#include <QWidget>

#include <memory>

namespace tarnwick {
class GameViewModel;
namespace layers {
class ModelFeed;
}
}  // namespace tarnwick

namespace tarnwick::leaderboard {

class LeaderboardUsernamePanel;

inline constexpr const char* kNeedsAccountStep = "Pick a username first";

class NeedsAccount final : public QWidget {
 public:
  // Takes `content`.
  NeedsAccount(GameViewModel& vm, QWidget* content, QWidget* parent = nullptr);
  ~NeedsAccount() override;

  QWidget* content() const { return content_; }
  // The username panel while there is no account, else null.
  LeaderboardUsernamePanel* usernamePanel() const { return username_; }

 private:
  void apply();

  GameViewModel& vm_;
  QWidget* content_;
  LeaderboardUsernamePanel* username_ = nullptr;
  std::unique_ptr<layers::ModelFeed> feed_;
};

}  // namespace tarnwick::leaderboard

// The tray item's label: which scene it shows, the small state its picture,
// tooltip and accessible name are made from, and the update cycle that keeps
// that state in step with the game.
//
// The state is recomputed only when something it read changes (a `ModelFeed`
// that also follows artwork) and stored only when it differs from the last
// one, so the tray is asked to show a new picture only when the scene really
// changed.
//
//   MenuBarLabel label(model);
//   label.setStateChanged([&](const LabelState& s) { item.show(s); });
//   label.appear();        // computes at once and hooks the strikes
//   label.disappear();     // nothing is computed until the next appear
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "art/layers/ModelFeed.h"
#include "raid/engine/RoguelikeRun.h"
#include "raid/engine/RunValues.h"

namespace tarnwick {

class GameViewModel;
enum class HeroAttack;

enum class MenuBarScene { campfire, heroCamp, loot, battle };

std::string_view caseName(MenuBarScene scene);

// What the label reads of the game, gathered in one place so the rules below
// are plain functions of it.
struct LabelInputs {
  bool showOnboarding = false;
  bool shouldShowModePicker = false;
  GameMode mode = GameMode::free;
  bool hasRun = false;
  bool isRaidRunActive = false;
  std::optional<RoguelikeRun::Phase> runPhase;
  std::optional<std::string> menuBarPreviewHeroID;
  bool needsModeSelection = false;
  int stageLevel = 1;
  std::string stageName;
  std::string stageHeroID = "knight";
  bool bossSlain = false;
  bool heroHurt = false;
  bool runAwaitsChoice = false;
  bool treasureWaiting = false;
  int bossLevel = 1;
  std::string currentEncounterName;
  std::optional<std::string> nextBossName;
  std::int64_t artworkRevision = 0;
};

struct LabelState {
  MenuBarScene scene = MenuBarScene::campfire;
  std::string name;
  std::string heroID = "knight";
  bool slain = false;
  bool treasure = false;
  bool hurt = false;
  bool won = false;
  bool classic = true;
  int fightLevel = 1;
  int bossLevel = 1;
  std::string bossName;
  std::optional<std::string> nextBossName;
  std::string accessibility = "Tarnwick";
  std::string help = "Open Tarnwick";
  std::int64_t artworkRevision = 0;
  friend bool operator==(const LabelState&, const LabelState&) = default;
};

MenuBarScene chooseMenuBarScene(const LabelInputs& in);
LabelState makeLabelState(const LabelInputs& in);

// Reads the inputs from the model through tracked reads, so a feed running
// this is re-run when any of them changes.
LabelInputs readLabelInputs(const GameViewModel& model, std::int64_t artworkRevision);

// The six strings the art preparation task is keyed by; a new key restarts it.
std::array<std::string, 6> artTaskKey(const LabelState& state);

class MenuBarLabel {
 public:
  using StateChanged = std::function<void(const LabelState&)>;
  using Strike = std::function<void(HeroAttack)>;
  // The art store's current revision; the process's store when not given.
  using Revision = std::function<std::int64_t()>;

  MenuBarLabel(GameViewModel& model, Scheduler* scheduler = nullptr, layers::ArtworkRevisionFeed* artwork = nullptr,
               Revision revision = {});
  ~MenuBarLabel();
  MenuBarLabel(const MenuBarLabel&) = delete;
  MenuBarLabel& operator=(const MenuBarLabel&) = delete;

  // Called with each new state that differs from the last one.
  void setStateChanged(StateChanged onChange) { onChange_ = std::move(onChange); }
  // Where the model's strikes go while the label is shown.
  void setStrike(Strike strike) { strike_ = std::move(strike); }

  void appear();
  void disappear();

  const LabelState& state() const { return state_; }
  // The desktop's reduce-motion setting, as the model reads it.
  bool reduceMotion() const;
  const layers::ModelFeed& feed() const { return feed_; }

 private:
  void update();

  GameViewModel& model_;
  Revision revision_;
  layers::ModelFeed feed_;
  LabelState state_;
  StateChanged onChange_;
  Strike strike_;
};

}  // namespace tarnwick

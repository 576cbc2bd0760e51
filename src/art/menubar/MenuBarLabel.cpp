#include "art/menubar/MenuBarLabel.h"

#include "art/store/ArtworkStore.h"
#include "classic/SwingMix.h"
#include "model/GameViewModel.h"

namespace tarnwick {

std::string_view caseName(MenuBarScene scene) {
  switch (scene) {
    case MenuBarScene::campfire: return "campfire";
    case MenuBarScene::heroCamp: return "heroCamp";
    case MenuBarScene::loot: return "loot";
    case MenuBarScene::battle: return "battle";
  }
  return "campfire";
}

MenuBarScene chooseMenuBarScene(const LabelInputs& in) {
  using Phase = RoguelikeRun::Phase;
  if (in.showOnboarding || in.shouldShowModePicker) return MenuBarScene::campfire;
  if (in.mode == GameMode::roguelike && !in.hasRun)
    return in.menuBarPreviewHeroID ? MenuBarScene::heroCamp : MenuBarScene::campfire;
  if (in.isRaidRunActive && in.runPhase == Phase::looting) return MenuBarScene::loot;
  if (in.isRaidRunActive && in.runPhase != Phase::fighting)
    return in.runPhase == Phase::dead ? MenuBarScene::campfire : MenuBarScene::heroCamp;
  return MenuBarScene::battle;
}

LabelState makeLabelState(const LabelInputs& in) {
  LabelState s;
  s.scene = chooseMenuBarScene(in);
  s.heroID = in.menuBarPreviewHeroID.value_or(in.stageHeroID);
  s.artworkRevision = in.artworkRevision;
  const std::string prepare = in.needsModeSelection ? "Choose your mode" : "Prepare your adventure";
  switch (s.scene) {
    case MenuBarScene::campfire:
      s.accessibility = "Tarnwick — campfire. Prepare your adventure";
      s.help = prepare;
      break;
    case MenuBarScene::heroCamp:
      s.accessibility = "Tarnwick — hero resting beside the campfire";
      s.help = prepare;
      break;
    case MenuBarScene::loot:
      s.accessibility = "Tarnwick — loot chest ready. Choose a magic item";
      s.help = "An enemy fell! Open Tarnwick to choose your loot.";
      break;
    case MenuBarScene::battle:
      s.name = in.stageName;
      s.fightLevel = in.stageLevel;
      s.slain = in.bossSlain;
      s.hurt = in.heroHurt;
      s.won = in.bossSlain || (in.mode == GameMode::roguelike && in.runAwaitsChoice);
      s.classic = !in.isRaidRunActive;
      // Only a raid run holds a magic item to choose. Classic play's treasure
      // is the recap of bosses that fell, whose gold is already paid: its
      // texts must not name a choice that does not exist.
      s.treasure = in.treasureWaiting && !s.classic;
      s.bossLevel = in.bossLevel;
      s.bossName = in.currentEncounterName;
      s.nextBossName = in.nextBossName;
      if (s.treasure) {
        s.accessibility = "Tarnwick — treasure chest ready. Choose a magic item";
        s.help = "An enemy fell! Open Tarnwick to choose a magic item.";
      } else if (s.won) {
        s.accessibility = "Tarnwick — victorious hero. Open battlefield";
        s.help = "Open Tarnwick";
      } else {
        s.accessibility = "Tarnwick — hero versus " + s.name + ". Open battlefield";
        s.help = "Open Tarnwick";
      }
      break;
  }
  return s;
}

LabelInputs readLabelInputs(const GameViewModel& model, std::int64_t artworkRevision) {
  LabelInputs in;
  in.showOnboarding = model.showOnboarding.get();
  in.shouldShowModePicker = model.shouldShowModePicker();
  in.mode = model.mode.get();
  in.hasRun = model.hasRun.get();
  in.isRaidRunActive = model.isRaidRunActive();
  in.runPhase = model.runPhase.get();
  in.menuBarPreviewHeroID = model.menuBarPreviewHeroID.get();
  in.needsModeSelection = model.needsModeSelection.get();
  const FightStage& stage = model.stage.get();
  in.stageLevel = stage.level;
  in.stageName = stage.name;
  in.stageHeroID = stage.heroID;
  in.bossSlain = model.bossSlain.get();
  in.heroHurt = model.heroHurt.get();
  in.runAwaitsChoice = model.runAwaitsChoice.get();
  in.treasureWaiting = model.treasureWaiting();
  in.bossLevel = model.bossLevel.get();
  in.currentEncounterName = model.currentEncounterName();
  in.nextBossName = model.nextBossName();
  in.artworkRevision = artworkRevision;
  return in;
}

std::array<std::string, 6> artTaskKey(const LabelState& state) {
  return {std::string(caseName(state.scene)), std::to_string(state.fightLevel), state.name,
          state.nextBossName.value_or(""), state.heroID, state.classic ? "true" : "false"};
}

MenuBarLabel::MenuBarLabel(GameViewModel& model, Scheduler* scheduler, layers::ArtworkRevisionFeed* artwork,
                           Revision revision)
    : model_(model),
      revision_(revision ? std::move(revision) : Revision([] { return ArtworkStore::shared().revision().peek(); })),
      feed_(/*observesArtwork=*/true, scheduler, artwork) {}

MenuBarLabel::~MenuBarLabel() { disappear(); }

void MenuBarLabel::appear() {
  feed_.set([this] { update(); }, /*deferred=*/false);
  model_.onMenuBarStrike = [this](HeroAttack attack) {
    if (strike_) strike_(attack);
  };
}

void MenuBarLabel::disappear() {
  feed_.set(nullptr, /*deferred=*/false);
  model_.onMenuBarStrike = nullptr;
}

bool MenuBarLabel::reduceMotion() const { return model_.reduceMotion && model_.reduceMotion(); }

void MenuBarLabel::update() {
  LabelState next = makeLabelState(readLabelInputs(model_, revision_()));
  if (next == state_) return;
  state_ = std::move(next);
  if (onChange_) onChange_(state_);
}

}  // namespace tarnwick

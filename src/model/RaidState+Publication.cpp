// How the views learn that the stored run changed, and the pet find.
//
// The run itself is not observable: it changes on every stroke and on every
// idle tick. Two counters stand in for it. `runPulse` moves with every change
// while a window is on screen and feeds the sprite layers and gauges
// (`liveRun`); `runRevision` moves at most once every 2 s of uptime and feeds
// the screens (`activeRun`). Off screen, changes cost no observer work: the
// publication is owed until a window shows.

#include <algorithm>
#include <utility>

#include "heroes/RoguelikeHero.h"
#include "model/GameViewModel.h"
#include "raid/engine/RoguelikeLegacy.h"
#include "raid/engine/RoguelikeRun.h"

namespace tarnwick {

namespace {

// The least uptime between two publications.
constexpr double kRunPublishInterval = 2.0;

std::optional<RaidPet> knownPet(const std::optional<std::string>& id) {
  return id ? raidPetFromRawValue(*id) : std::nullopt;
}

}  // namespace

// ------------------------------------------------------------ the run changed

void RaidState::runChanged() {
  if (runChangeHolds_ > 0 && runStorage && runStorage->isFighting()) {
    runChangeNoted_ = true;
    return;
  }
  runChangeNoted_ = false;
  syncPetFind();
  refreshStage();
  refreshTreasureShimmer();
  if (isOnScreen_) runPulse.set(runPulse.peek() + 1);
  scheduleRunPublish();
}

void RaidState::RunChangeHold::release() {
  if (!state_) return;
  RaidState& state = *std::exchange(state_, nullptr);
  if (--state.runChangeHolds_ == 0 && state.runChangeNoted_) state.runChanged();
}

const RoguelikeRun* RaidState::activeRun() const {
  if (mode.get() != GameMode::roguelike) return nullptr;
  runRevision.get();
  return runStorage ? &*runStorage : nullptr;
}

const RoguelikeRun* RaidState::storedRun() const {
  runRevision.get();
  return runStorage ? &*runStorage : nullptr;
}

const RoguelikeRun* RaidState::liveRun() const {
  runPulse.get();
  if (mode.get() != GameMode::roguelike) return nullptr;
  return runStorage ? &*runStorage : nullptr;
}

bool RaidState::isRaidRunActive() const { return mode.get() == GameMode::roguelike && hasRun.get(); }

// ---------------------------------------------------------------- publication

MainTimer& RaidState::runPublisher() {
  if (!runPublisher_) {
    // The timer dies with the model, so a late firing never reaches it; the
    // token check covers a firing already on its way during teardown.
    std::weak_ptr<void> alive = self().lifetimeToken();
    runPublisher_ = std::make_unique<MainTimer>(self().scheduler(), [this, alive] {
      if (!alive.expired()) publishRun();
    });
  }
  return *runPublisher_;
}

void RaidState::scheduleRunPublish() {
  if (!isOnScreen_) {
    runPublishPending_ = true;
    return;
  }
  const double wait = lastRunPublish_ + kRunPublishInterval - self().scheduler().uptime();
  if (wait > 0) {
    if (runPublishPending_) return;
    runPublishPending_ = true;
    runPublisher().schedule(wait);
    return;
  }
  runPublisher().park();
  publishRun();
}

void RaidState::publishRun() {
  runPublishPending_ = false;
  lastRunPublish_ = self().scheduler().uptime();
  runRevision.set(runRevision.peek() + 1);
}

void RaidState::setOnScreen(bool visible) {
  const bool was = std::exchange(isOnScreen_, visible);
  if (was || !visible) return;
  runPulse.set(runPulse.peek() + 1);
  if (runPublishPending_) {
    runPublisher().park();
    publishRun();
  }
}

// -------------------------------------------------------------------- pet find

void RaidState::syncPetFind() {
  if (!runStorage) return;
  const auto found = knownPet(runStorage->petFoundStored);
  if (!found) return;

  const auto owned = legacy.peek().pets();
  if (std::find(owned.begin(), owned.end(), *found) == owned.end()) {
    // The write runs the legacy's follow-up with the old legacy.
    legacy.modify([&](RoguelikeLegacy& l) { l.adoptPet(*found); });
    persistRaidState();
  }

  const RoguelikeRun& run = *runStorage;
  if (run.petFindAcknowledgedStored.value_or(false)) return;
  if (petFind.peek() && petFind.peek()->pet == *found) return;

  PetFind find;
  find.pet = *found;
  if (run.slainStored && !run.slainStored->empty()) {
    find.guardedBy = run.slainStored->back().name;
    find.realmID = run.slainStored->back().realmID;
  } else {
    find.guardedBy = "The Dungeon Boss";
    const std::string& realm = run.foe ? run.foe->realmID
                               : run.realmIDs.empty() ? std::string()
                                                      : run.realmIDs.back();
    find.realmID = RoguelikeDungeon::named(realm).id;
  }
  find.heroName = run.hero().name;
  find.walksAlong = knownPet(run.petStored) == found;
  find.owned = static_cast<int>(legacy.peek().pets().size());
  petFind.set(std::move(find));
}

void RaidState::acknowledgePetFind() {
  if (runStorage && knownPet(runStorage->petFoundStored)) {
    runStorage->petFindAcknowledgedStored = true;
    runChanged();
  }
  petFind.set(std::nullopt);
  persistRaidState();
}

void RaidState::choosePet(std::optional<RaidPet> pet) {
  // The write runs the legacy's follow-up, which rebuilds the stage only
  // when the chosen pet really changed.
  legacy.modify([&](RoguelikeLegacy& l) { l.choosePet(pet); });
  persistRaidState();
}

}  // namespace tarnwick

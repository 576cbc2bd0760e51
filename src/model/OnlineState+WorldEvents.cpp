// The model's side of world events: when they are available, the check of
// the group's event of the day, the event boss offered to a raid run, the
// join, and the local fight kept in step with the party.

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "heroes/RoguelikeHero.h"
#include "leaderboard/LeaderboardGroups.h"
#include "model/BusyFlag.h"
#include "model/GameViewModel.h"
#include "raid/engine/RoguelikeRun.h"
#include "server/FeatureFlags.h"
#include "social/WorldEventService.h"

namespace tarnwick {

namespace {

// Checks start from the idle tick at most this often, counted from the
// start of the last one.
constexpr double kCheckInterval = 300;
// The event foe never shows less than this share of its health until the
// server reports the kill.
constexpr double kHealthFloor = 0.001;
constexpr double kLeastShare = 0.5;
constexpr double kGreatestShare = 1.5;

constexpr std::string_view kPartyFullText = "The World Event's party is full: three heroes already fight it.";
constexpr std::string_view kEventOverText = "The World Event is over for today.";
constexpr std::string_view kNeedsServerText = "The World Event needs the server. Try again once you're online.";

// A snapshot's numbers come from the server: a contribution that is not a
// finite non-negative number counts as nothing.
double contributionOrZero(double contribution) {
  return std::isfinite(contribution) && contribution >= 0 ? contribution : 0;
}

bool carriesEvent(const FoeOffer& offer) { return offer.worldEvent.has_value(); }

// The rolls of a withdrawal or a victory, from the model's roll source.
std::array<double, kRaidStepRolls> eventRolls(const GameViewModel& m) {
  std::array<double, kRaidStepRolls> rolls{};
  for (double& roll : rolls) roll = m.roguelikeRoll();
  return rolls;
}

}  // namespace

bool OnlineState::worldEventsAvailable() const {
  return self().saveDefaults && featureFlags->isOn(FeatureFlag::workspaces) &&
         featureFlags->isOn(FeatureFlag::worldEvent) && leaderboardAccount.get().has_value();
}

std::optional<std::string> OnlineState::worldEventGroupID() const {
  if (std::optional<LeaderboardGroup> selected = leaderboardGroups->selectedGroup()) return selected->id;
  const std::vector<LeaderboardGroup>& cached = leaderboardGroups->groups.get();
  if (!cached.empty()) return cached.front().id;
  return std::nullopt;
}

// ------------------------------------------------------------- the check

void OnlineState::checkWorldEventIfDue(Date now) {
  if (self().mode.peek() != GameMode::roguelike || !worldEventsAvailable() || worldEventChecking.peek()) return;
  // Also when the difference is not a number (a clock that cannot be read).
  if (const std::optional<Date>& last = worldEventCheckedAt.peek(); last && !(now.secondsSince(*last) >= kCheckInterval))
    return;
  onlineTasks().spawn(checkWorldEvent(now));
}

Async<void> OnlineState::checkWorldEvent(Date now) {
  if (!worldEventsAvailable() || worldEventChecking.peek()) co_return;
  const std::optional<std::string> group = worldEventGroupID();
  if (!group) co_return;
  GameViewModel& m = self();
  BusyFlag checking(worldEventChecking, m.lifetimeToken());
  worldEventCheckedAt.set(now);

  const std::optional<WorldEventSnapshot> answer =
      co_await worldEvents->refreshToday(*group, now, LocalCalendar::system());
  worldEventToday.set(answer);

  // The run may have changed during the wait.
  if (!m.runStorage || m.runStorage->phase != RoguelikeRun::Phase::choosingFoe) co_return;
  if (answer && answer->isLive() && answer->hasRoom() && answer->endsAt > m.missionDate()) {
    RoguelikeRun run = *m.runStorage;
    if (run.offerWorldEventFoe(WorldEventTag{answer->id, answer->endsAt}, answer->bossName()) &&
        run.offers != m.runStorage->offers) {
      m.runStorage = std::move(run);
      m.runChanged();
      m.persistRaidState();
    }
  } else if (std::any_of(m.runStorage->offers.begin(), m.runStorage->offers.end(), carriesEvent)) {
    m.runStorage->dropWorldEventOffers();
    m.runChanged();
    m.persistRaidState();
  }
}

// -------------------------------------------------------------- the join

void OnlineState::joinWorldEvent(WorldEventTag tag) {
  if (worldEventJoining.peek()) return;
  worldEventJoining.set(true);
  worldEventNotice.set(std::nullopt);
  onlineTasks().spawn(joinThenChoose(std::move(tag)));
}

Async<void> OnlineState::joinThenChoose(WorldEventTag tag) {
  GameViewModel& m = self();
  BusyFlag joining(worldEventJoining, m.lifetimeToken(), BusyFlag::Adopt{});
  std::optional<std::string> hero;
  if (m.runStorage) hero = RoguelikeHero::lookup(m.runStorage->heroID).id;

  const WorldEventOutcome outcome = co_await worldEvents->join(tag.id, std::move(hero));

  // The offers may have changed during the wait: the event's offer is found
  // again by its event, wherever it stands now.
  if (!m.runStorage || m.runStorage->phase != RoguelikeRun::Phase::choosingFoe) co_return;
  const std::vector<FoeOffer>& offers = m.runStorage->offers;
  const auto found = std::find_if(offers.begin(), offers.end(), [&](const FoeOffer& offer) {
    return offer.worldEvent && offer.worldEvent->id == tag.id;
  });
  if (found == offers.end()) co_return;
  const std::int64_t index = found - offers.begin();

  const auto refuse = [&](std::string_view notice) {
    worldEventNotice.set(std::string(notice));
    m.runStorage->dropWorldEventOffers();
    m.runChanged();
    m.persistRaidState();
  };
  using Kind = WorldEventOutcome::Kind;
  switch (outcome.kind) {
    case Kind::event:
      worldEventParty.set(outcome.snapshot);
      m.chooseFoe(index);
      break;
    case Kind::full:
      refuse(kPartyFullText);
      break;
    case Kind::none:
    case Kind::over:
      refuse(kEventOverText);
      break;
    case Kind::unreachable:
      // The offer stays, so the player can try again.
      worldEventNotice.set(std::string(kNeedsServerText));
      break;
  }
}

// ------------------------------------------------------------- the fight

void OnlineState::syncWorldEventFight(Date now) {
  GameViewModel& m = self();
  if (!m.runStorage || !m.runStorage->foe || !m.runStorage->foe->worldEvent) return;
  const WorldEventTag tag = *m.runStorage->foe->worldEvent;
  const bool fighting = m.runStorage->isFightingWorldEventFoe();
  if (fighting && now >= tag.endsAt) {
    withdrawWorldEventFoe();
    return;
  }
  const bool fallen = m.runStorage->phase == RoguelikeRun::Phase::dead;
  if (!fighting && !fallen) return;
  const double contribution = m.runStorage->eventContributionStored.value_or(0);
  onlineTasks().spawn(reportWorldEventShare(tag.id, fallen, now, contribution));
}

Async<void> OnlineState::reportWorldEventShare(std::string eventID, bool fallen, Date now, double contribution) {
  std::optional<WorldEventSnapshot> snapshot = co_await worldEvents->report(eventID, fallen, now, contribution);
  if (!snapshot) co_return;
  if (fallen) worldEvents->endFight();
  applyWorldEventParty(std::move(*snapshot));
}

void OnlineState::withdrawWorldEventFoe() {
  GameViewModel& m = self();
  m.runStorage->withdrawWorldEventFoe(eventRolls(m));
  m.runChanged();
  worldEvents->endFight();
  worldEventParty.set(std::nullopt);
  m.persistRaidState();
}

void OnlineState::applyWorldEventParty(WorldEventSnapshot snapshot) {
  GameViewModel& m = self();
  worldEventParty.set(snapshot);
  if (!m.runStorage || !m.runStorage->isFightingWorldEventFoe() || m.runStorage->foe->worldEvent->id != snapshot.id)
    return;
  RoguelikeRun& run = *m.runStorage;
  const WorldEventSnapshot::Member* me = snapshot.me();
  const double serverShare = contributionOrZero(me ? me->contribution : 0);
  const double localShare = contributionOrZero(run.eventContributionStored.value_or(0));

  if (snapshot.killedAt) {
    const double members = snapshot.members.empty() ? 1 : static_cast<double>(snapshot.members.size());
    const double average = snapshot.dealt / members;
    // Not above 0 also when the server's total is not a number.
    const double share =
        average > 0 ? std::clamp(std::max(serverShare, localShare) / average, kLeastShare, kGreatestShare)
                    : kLeastShare;
    run.worldEventVictory(eventRolls(m), share);
    m.runChanged();
    worldEvents->endFight();
    worldEventParty.set(std::nullopt);
    m.showVictoryStances();
    const CombatSound sound =
        chooseCombatSound(CombatSoundEvent::worldEventBossFell, m.combatSoundsEnabled.peek(), m.chimesEnabled.peek());
    playCombatSound(m.combatAudio(), sound, m.scheduler().uptime());
    m.persistRaidState();
    return;
  }
  if (snapshot.expired) {
    withdrawWorldEventFoe();
    return;
  }

  // A total or maximum that is not a sound number would spoil the stored
  // run's health: the foe keeps the health it has.
  const bool sound = std::isfinite(snapshot.maxHealth) && snapshot.maxHealth > 0 && std::isfinite(snapshot.dealt) &&
                     snapshot.dealt >= 0;
  if (sound) {
    const double pending = std::max(0.0, localShare - serverShare);
    const double left = std::max(0.0, 1 - (snapshot.dealt + pending) / snapshot.maxHealth);
    run.enemyHP = std::max(kHealthFloor * run.enemyMaxHP, left * run.enemyMaxHP);
  }
  m.runChanged();
}

}  // namespace tarnwick

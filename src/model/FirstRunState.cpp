// First-run derivation, onboarding milestones, the missions' upkeep at
// construction, and the unread boss-defeat notices.

#include <set>

#include "classic/ClassicLadder.h"
#include "model/GameViewModel.h"
#include "model/SavedGame.h"
#include "progress/MissionBoard.h"
#include "raid/catalogue/Bestiary.h"
#include "support/Analytics.h"
#include "support/Calendar.h"

namespace tarnwick {

FirstRunState::FirstRunState()
    : missionsHeld_(std::make_unique<Observable<MissionBoard>>()), missions(*missionsHeld_) {}

FirstRunState::~FirstRunState() = default;

GameViewModel& FirstRunState::self() { return static_cast<GameViewModel&>(*this); }
const GameViewModel& FirstRunState::self() const { return static_cast<const GameViewModel&>(*this); }

void FirstRunState::installFirstRunHooks() {
  missions.setAfterWrite([this] { refreshMissionsReady(); });
  unreadDefeats.setDidSet([this](const auto&) { self().refreshTreasureShimmer(); });
}

void FirstRunState::deriveFirstRun(bool onboarded) {
  PreferencesStore* store = self().saveDefaults;
  if (!store) return;
  const bool played = store->contains(kSavedGameKey) || onboarded;
  const bool firstRunDone = store->boolValue(kFirstRunCompleteKey).value_or(played);
  if (!store->contains(kFirstRunCompleteKey)) {
    if (onboarded) store->setBool(kLegacyInstallKey, true);
    store->setBool(kFirstRunCompleteKey, firstRunDone);
  }
  leaderboardPromptSnoozes.set(store->intOr(kLeaderboardPromptSnoozesKey, 0));
  isFirstRun.set(!firstRunDone);
  firstKillPending.set(isFirstRun.peek() ? store->boolOr(kFirstKillPendingKey, false) : false);
  if (isFirstRun.peek()) recordOnboardingMilestone(OnboardingMilestone::firstLaunch);
}

void FirstRunState::loadOnboardingMetrics() {
  if (auto bytes = self().storedBytes(kOnboardingMetricsKey))
    if (auto decoded = decodeJsonText<OnboardingMetrics>(*bytes)) onboardingMetrics.set(*decoded);
}

void FirstRunState::recordOnboardingMilestone(OnboardingMilestone milestone) {
  bool recorded = false;
  const Date now = missionDate();
  onboardingMetrics.modify([&](OnboardingMetrics& metrics) { recorded = metrics.record(milestone, now); });
  if (!recorded) return;
  auto encoded = encodeJsonText(onboardingMetrics.peek());
  if (!encoded) return;
  if (PreferencesStore* store = self().saveDefaults)
    store->setData(kOnboardingMetricsKey, PrefValue::Data(encoded->begin(), encoded->end()));
  Analytics::capture("onboarding_" + std::string(onboardingMilestoneName(milestone)));
}

void FirstRunState::acknowledgeFirstKill() {
  if (!firstKillPending.peek()) return;
  GameViewModel& m = self();
  firstKillPending.set(false);
  if (PreferencesStore* store = m.saveDefaults) store->setBool(kFirstKillPendingKey, false);
  if (m.needsModeSelection.peek() && !modePickRequested.peek()) m.selectMode(GameMode::free);
  completeFirstRun();
}

void FirstRunState::completeFirstRun() {
  GameViewModel& m = self();
  m.completeOnboarding();
  PreferencesStore* store = m.saveDefaults;
  firstKillPending.set(false);
  if (store) store->setBool(kFirstKillPendingKey, false);
  isFirstRun.set(false);
  if (store) store->setBool(kFirstRunCompleteKey, true);
  recordOnboardingMilestone(OnboardingMilestone::firstRunCompleted);
}

bool FirstRunState::asksForAccountBeforePlay() const {
  PreferencesStore* store = self().saveDefaults;
  return store && !isFirstRun.peek() && store->boolOr(kLegacyInstallKey, false);
}

// ---------------------------------------------------------------- missions

MissionBoard FirstRunState::freshMissionBoard(int bossLevel, double damage) const {
  const Date now = missionDate();
  const LocalCalendar calendar = LocalCalendar::system();
  MissionBoard board;
  board.balanceVersion = 2;
  board.daily = MissionPeriod::generate(MissionPeriodKind::daily, bossLevel, now, calendar, damage);
  board.weekly = MissionPeriod::generate(MissionPeriodKind::weekly, bossLevel, now, calendar, damage);
  return board;
}

void FirstRunState::refreshMissionsReady() {
  const int count = missions.peek().readyCount();
  if (count != missionsReady.peek()) missionsReady.set(count);
}

bool FirstRunState::bringMissionsUpToDate() {
  const Date now = missionDate();
  const int level = self().bossLevel.peek();
  const double damage = self().currentDamage.peek();
  const LocalCalendar calendar = LocalCalendar::system();
  bool changed = false;
  missions.modify([&](MissionBoard& board) { changed = board.bringUpToDate(now, level, calendar, damage); });
  return changed;
}

// ----------------------------------------------------------------- notices

void FirstRunState::loadUnreadDefeats() {
  auto bytes = self().storedBytes(kUnreadDefeatsKey);
  if (!bytes) return;
  auto decoded = decodeJsonText<std::vector<BossDefeatNotice>>(Bestiary::migrateNames(*bytes));
  if (!decoded) return;
  std::vector<BossDefeatNotice> kept;
  std::set<std::int64_t> levels;
  for (const BossDefeatNotice& notice : *decoded) {
    if (notice.level < kClassicFirstLevel || notice.level > kClassicLastLevel) continue;
    if (notice.gold != classicKillReward(static_cast<int>(notice.level))) continue;
    if (!levels.insert(notice.level).second) continue;
    kept.push_back(notice);
  }
  if (kept.size() > 99) kept.erase(kept.begin(), kept.end() - 99);
  unreadDefeats.set(std::move(kept));
}

}  // namespace tarnwick

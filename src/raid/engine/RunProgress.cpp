// How far a run has come: its nemeses, its progress, the journey map, the
// knight's shaken resolve, and the realm and experience texts.

#include <algorithm>
#include <cmath>

#include "heroes/RoguelikeHero.h"
#include "raid/engine/RoguelikeRun.h"

namespace tarnwick {

bool JourneyRealm::isComplete() const {
  return std::all_of(steps.begin(), steps.end(),
                     [](const JourneyStep& step) { return step.state == JourneyStep::State::won; });
}

std::vector<std::string> RoguelikeRun::openNemeses() const {
  std::vector<std::string> open;
  if (!nemesesStored) return open;
  for (const std::string& name : *nemesesStored) {
    const bool avenged =
        avengedStored && std::find(avengedStored->begin(), avengedStored->end(), name) != avengedStored->end();
    if (!avenged) open.push_back(name);
  }
  return open;
}

double RoguelikeRun::progress() const {
  if (phase == Phase::cleared) return 1;
  const double f = phase == Phase::fighting && enemyMaxHP > 0 ? 1 - enemyHP / enemyMaxHP : 0;
  const double done = static_cast<double>(wins) + f;
  const int64_t rows = realmRows();
  if (rows <= 0) return done == 0 ? 0 : 1;
  return std::clamp(done / (3 * static_cast<double>(rows)), 0.0, 1.0);
}

std::vector<JourneyRealm> RoguelikeRun::journey() const {
  const int64_t rows = realmRows();
  std::vector<JourneyRealm> map;
  if (rows <= 0) return map;

  std::vector<std::string> planned;
  if (difficultyStored) {
    const auto& route = RoguelikeDungeon::routes()[static_cast<std::size_t>(difficultyStored->rank)];
    if (hasPrologue()) planned.emplace_back(route.front());
    for (std::string_view id : route) planned.emplace_back(id);
  }

  const auto projected = [this, rows](int64_t fight, bool isBoss) {
    int64_t foeLevel = baseFoeLevel(fight);
    if (!isBoss) return foeLevel;
    if (difficultyStored) return foeLevel + 2;
    foeLevel += 4;
    const bool lastRow = fight / 3 == rows - 1;
    return lastRow ? std::max<int64_t>(foeLevel, 100) : foeLevel;
  };

  map.reserve(static_cast<std::size_t>(rows));
  for (int64_t m = 0; m < rows; ++m) {
    JourneyRealm row;
    row.number = m + 1;
    if (m < static_cast<int64_t>(realmIDs.size())) {
      row.realmID = realmIDs[static_cast<std::size_t>(m)];
    } else if (!planned.empty()) {
      row.realmID = planned[std::min(static_cast<std::size_t>(m), planned.size() - 1)];
    }
    row.isPrologue = m < (hasPrologue() ? 1 : 0);
    row.isFinal = m == rows - 1;
    row.holdsRelic = !heirloomFoundID && relicWinStored && (*relicWinStored - 1) / 3 == m;

    for (int64_t k = 0; k < 3; ++k) {
      JourneyStep step;
      step.fight = 3 * m + k;
      step.isBoss = k == 2;
      const bool finalBoss = step.isBoss && row.isFinal;
      if (step.fight < wins) {
        step.state = JourneyStep::State::won;
        if (slainStored && step.fight < static_cast<int64_t>(slainStored->size())) {
          const SlainFoe& slain = (*slainStored)[static_cast<std::size_t>(step.fight)];
          step.name = slain.name;
          step.level = slain.level;
        } else {
          step.level = projected(step.fight, step.isBoss);
        }
      } else if (step.fight == wins && !isOver()) {
        step.state = JourneyStep::State::current;
        if (phase == Phase::fighting && foe) {
          step.name = foe->name;
          step.level = foe->level;
        } else {
          step.level = projected(step.fight, step.isBoss);
          if (finalBoss) step.name = dungeonBossStored;
        }
      } else {
        step.state = phase == Phase::cleared ? JourneyStep::State::won : JourneyStep::State::ahead;
        step.level = projected(step.fight, step.isBoss);
        if (finalBoss) step.name = dungeonBossStored;
      }
      row.steps.push_back(std::move(step));
    }
    map.push_back(std::move(row));
  }
  return map;
}

void RoguelikeRun::shakeResolve() {
  // The roster's own kit, not the one the sheet adjusts.
  const RoguelikeHero& hero = RoguelikeHero::lookup(heroID);
  if (!hero.chivalry) return;
  resolveStrokes = hero.chivalry->woundKeep * resolveStrokes.value_or(0);
}

// ------------------------------------------------------------------ texts

namespace {

bool atLevelCap(const RoguelikeRun& run) {
  return run.difficultyStored && run.level >= RaidDifficulty::topLevel;
}

}  // namespace

std::string RoguelikeRun::realmLabel() const {
  if (hasPrologue() && realmIDs.size() < 2) return "Prologue";
  const int64_t entered = std::max<int64_t>(static_cast<int64_t>(realmIDs.size()), 1) - (hasPrologue() ? 1 : 0);
  return "Realm " + std::to_string(entered) + " of " + std::to_string(totalRealms());
}

double RoguelikeRun::experienceFraction() const {
  if (atLevelCap(*this)) return 1;
  return static_cast<double>(xp) / static_cast<double>(experienceNeed(level));
}

std::string RoguelikeRun::experienceShort() const {
  if (atLevelCap(*this)) return "Max level reached";
  return std::to_string(xp) + " / " + std::to_string(experienceNeed(level)) + " XP";
}

std::string RoguelikeRun::experienceLine() const {
  if (atLevelCap(*this)) return "Maximum level reached.";
  return "Experience " + std::to_string(xp) + " of " + std::to_string(experienceNeed(level)) + " toward level " +
         std::to_string(level + 1) + ".";
}

}  // namespace tarnwick

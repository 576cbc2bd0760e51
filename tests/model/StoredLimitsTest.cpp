// Stored runs with values at the ends of their types, as a damaged or edited
// store holds them: each goes through the loader (decode and repair), one
// stroke and one idle tick, and must neither stall, crash, wrap nor leave a
// run that cannot be stored again. The sanitizer build runs the same table.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "RaidRuns.h"
#include "raid/engine/RoguelikeRun.h"
#include "raid/pets/RaidPets.h"

namespace tarnwick::testing_model {
namespace {

constexpr std::string_view kRun = "Mirefold.roguelike.run.v2";
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr std::int64_t kTop = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kBottom = std::numeric_limits<std::int64_t>::min();

RaidPet strikingPet() {
  for (RaidPet pet : allRaidPets())
    if (attack(pet)) return pet;
  return allRaidPets().front();
}

// The wizard's fight with a pet that strikes on its own clock, as stored.
Json storedFight() {
  RoguelikeRun run = fightingRun();
  run.realmsStored = 5;
  run.healthCurve = 3;
  run.fightStartLevel = run.level;
  run.petStored = std::string(rawValue(strikingPet()));
  Json json;
  toJson(json, run);
  return json;
}

struct Case {
  const char* label;
  Json change;                           // laid over the stored fight
  void (*spoil)(RoguelikeRun&) = nullptr;  // a value JSON cannot carry, set after decoding
  bool loads = true;
};

class StoredLimitsTest : public ModelTest {
 protected:
  // The model after loading `c`: through the store, or (for values JSON has
  // no form for) the decoded fight spoiled and repaired as the loader would.
  GameViewModel& load(const Case& c) {
    store = CountingStore();
    store.setString("Mirefold.mode", "roguelike");
    Json stored = storedFight();
    for (auto it = c.change.begin(); it != c.change.end(); ++it) stored[it.key()] = it.value();
    putData(kRun, stored.dump());
    GameViewModel& m = build();
    if (c.spoil && m.runStorage) {
      RoguelikeRun run = *decodeJsonText<RoguelikeRun>(stored.dump());
      c.spoil(run);
      m.runStorage = RoguelikeRun::migrate(std::move(run));
      m.runChanged();
    }
    return m;
  }
};

TEST_F(StoredLimitsTest, LimitValuesNeitherStallNorBreakTheRun) {
  const Case cases[] = {
      {"blow clock of a year", {{"blowClock", 1e8}}},
      {"blow clock of ten days", {{"blowClock", 1e6}}},
      {"blow clock of ages", {{"blowClock", 1e12}}},
      {"blow clock at the double's end", {{"blowClock", 1e308}}},
      {"blow clock of decades against harmless blows", {{"blowClock", 1e9}, {"partyBlowScale", 0}}},
      {"negative blow clock", {{"blowClock", -1e308}}},
      {"pet clock at the double's end", {{"petClock", 1.7e308}}},
      {"blow scale outside an event", {{"partyBlowScale", 1e308}}},
      {"negative blow scale", {{"partyBlowScale", -1}}},
      {"health at the double's end", {{"health", 1e308}}},
      {"barrier at the double's end", {{"barrierStored", 1e308}}},
      {"foe health at the double's end", {{"enemyHP", 1e308}, {"enemyMaxHP", 1e308}}},
      {"idle seconds at the double's end", {{"idleSeconds", 1e308}}},
      {"fight strokes at the top", {{"fightStrokes", kTop}}, nullptr, false},
      {"fight strokes at the bottom", {{"fightStrokes", kBottom}}, nullptr, false},
      {"realms of a billion", {{"realmsStored", 1'000'000'000}}, nullptr, false},
      {"realms at the top", {{"realmsStored", kTop}}, nullptr, false},
      {"relic win at the bottom", {{"relicWinStored", kBottom}}, nullptr, false},
      {"relic win at the top", {{"relicWinStored", kTop}}, nullptr, false},
      {"level at the top", {{"level", kTop}}, nullptr, false},
      {"hits at the bottom", {{"hits", kBottom}}, nullptr, false},
      {"an integer past 64 bits", {{"wins", 9223372036854775808.0}}, nullptr, false},
      {"blow clock not a number", {}, [](RoguelikeRun& r) { r.blowClock = kNaN; }},
      {"pet clock not a number", {}, [](RoguelikeRun& r) { r.petClock = kNaN; }},
      {"blow scale not a number", {}, [](RoguelikeRun& r) { r.partyBlowScale = kNaN; }},
      {"health not a number", {}, [](RoguelikeRun& r) { r.health = kNaN; }},
      {"barrier not a number", {}, [](RoguelikeRun& r) { r.barrierStored = kNaN; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    GameViewModel& m = load(c);
    ASSERT_EQ(m.runStorage.has_value(), c.loads);
    if (!c.loads) continue;

    KeyContext context;
    context.key = "E";
    m.strikeContext.set(context);
    m.raidStrike();
    const Date now = clock.now();
    m.idleTick(now);
    m.idleTick(now.addingSeconds(2.5));

    ASSERT_TRUE(m.runStorage);
    const RoguelikeRun& run = *m.runStorage;
    // One tick is at most one blow of the clock: a stored clock never fells
    // a hero with health to spare at once.
    EXPECT_NE(run.phase, RoguelikeRun::Phase::dead);
    if (run.phase == RoguelikeRun::Phase::fighting) {
      EXPECT_LE(run.blowClock.value_or(0), std::max(run.blowInterval().seconds, 0.1));
    }
    EXPECT_LE(run.petClock.value_or(0), attack(strikingPet())->interval);
    if (run.recapStored) {
      EXPECT_TRUE(std::isfinite(run.recapStored->biggestHit));
      EXPECT_TRUE(std::isfinite(run.recapStored->damageDealt));
    }
    EXPECT_TRUE(encodeJsonText(run).ok());
  }
}

}  // namespace
}  // namespace tarnwick::testing_model

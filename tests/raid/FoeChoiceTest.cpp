// The foe choice screen's rules: title, difficulty line, paging and the fight
// button; one offer's tag, accent, lines, skills and scale; the stats
// columns; the tabs; the world-event party strip.

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "art/layers/Palette.h"
#include "heroes/KeyContext.h"
#include "progress/CreatureBestiary.h"
#include "raid/catalogue/RealmCatalogue.h"
#include "raid/screens/FoeChoice.h"
#include "raid/screens/RaidPalette.h"
#include "support/Calendar.h"
#include "support/NumberFormat.h"
#include "support/Text.h"

namespace tarnwick::screens {
namespace {

using Phase = RoguelikeRun::Phase;
using layers::SystemColor;

constexpr Date kNoon{637070400};

FoeOffer offer(std::string name, int level, FoeThreat threat = FoeThreat::standard,
               std::string realmID = "haunted-moor") {
  FoeOffer o;
  o.name = std::move(name);
  o.level = level;
  o.threat = threat;
  o.realmID = std::move(realmID);
  return o;
}

FoeOffer worldEventOffer(std::string id, int level = 10) {
  FoeOffer o = offer("Wolf", level, FoeThreat::guardian);
  o.worldEvent = WorldEventTag{std::move(id), kNoon.addingSeconds(3600)};
  return o;
}

// A hero of level 10 choosing a foe in the second realm of a five-realm run.
RoguelikeRun choosing(std::vector<FoeOffer> offers) {
  RoguelikeRun run;
  run.heroID = "knight";
  run.level = 10;
  run.realmsStored = 5;
  run.realmIDs = {"forgotten-catacomb", "haunted-moor"};
  run.phase = Phase::choosingFoe;
  run.offers = std::move(offers);
  return run;
}

// The same run in its last realm.
RoguelikeRun inLastRealm(std::vector<FoeOffer> offers) {
  RoguelikeRun run = choosing(std::move(offers));
  while (!run.isInLastRealm()) run.realmIDs.push_back("witchwood-hollow");
  return run;
}

WorldEventSnapshot snapshot(std::string id, std::vector<std::string> names) {
  WorldEventSnapshot s;
  s.id = std::move(id);
  s.maxHealth = 1000;
  s.partySize = 3;
  for (std::string& name : names) s.members.push_back({.name = std::move(name)});
  return s;
}

TEST(FoeChoiceScreen, TitleAndFightButtonFollowTheOffersAndTheJoin) {
  const FoeOffer wolf = offer("Wolf", 10);
  const FoeOffer guardian = offer("Lich", 12, FoeThreat::guardian);
  struct Case {
    const char* what;
    RoguelikeRun run;
    std::int64_t page;
    bool joining;
    std::string title;
    FightButton button;
  };
  const std::vector<Case> cases{
      {"no offers", choosing({}), 0, false, "Choose your enemy", {"Choose an enemy", false}},
      {"one offer", choosing({wolf}), 0, false, "Your next enemy", {"Fight Wolf", true}},
      {"two offers", choosing({wolf, guardian}), 1, false, "Choose your enemy", {"Fight Lich", true}},
      {"a page out of range", choosing({wolf, guardian}), 2, false, "Choose your enemy", {"Choose an enemy", false}},
      {"the dungeon boss", inLastRealm({guardian}), 0, false, "Face the Dungeon Boss", {"Fight Lich", true}},
      {"a guardian before the last realm", choosing({guardian}), 0, false, "Your next enemy", {"Fight Lich", true}},
      {"an ordinary foe during a join", choosing({wolf, worldEventOffer("e1")}), 0, true, "Choose your enemy",
       {"Fight Wolf", false}},
      {"a world event", choosing({wolf, worldEventOffer("e1")}), 1, false, "Choose your enemy",
       {"Join the World Event", true}},
      {"a world event joining", choosing({wolf, worldEventOffer("e1")}), 1, true, "Choose your enemy",
       {"Joining the World Event…", false}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(foeChoiceTitle(c.run), c.title) << c.what;
    EXPECT_EQ(fightButton(c.run, c.page, c.joining), c.button) << c.what;
  }
}

TEST(FoeChoiceScreen, PagesWrapFromTheBasePageAndNeedTwoOffers) {
  FoeChoicePage page{2};
  EXPECT_TRUE(page.step(+1, 3));
  EXPECT_EQ(page.index, 0);
  EXPECT_TRUE(page.step(-1, 3));
  EXPECT_EQ(page.index, 2);
  EXPECT_TRUE(page.step(+4, 3)) << "the wheel's steps";
  EXPECT_EQ(page.index, 0);

  // A list that shrank under the page counts it as the first offer.
  page.index = 5;
  EXPECT_FALSE(page.isValid(2));
  page.step(+1, 2);
  EXPECT_EQ(page.index, 1);
  page.index = 5;
  page.step(-1, 2);
  EXPECT_EQ(page.index, 1);

  // One offer (a lone dungeon boss) and none never step.
  page.index = 0;
  EXPECT_FALSE(page.step(+1, 1));
  EXPECT_FALSE(page.step(-1, 0));
  EXPECT_EQ(page.index, 0);
  EXPECT_FALSE(page.select(3, 3));
  EXPECT_TRUE(page.select(2, 3));

  // The fight button keeps a world event on show while it joins.
  const std::vector<FoeOffer> drawn{offer("Wolf", 10), worldEventOffer("e1")};
  page.index = 1;
  page.afterFight(drawn);
  EXPECT_EQ(page.index, 1);
  page.afterFight({offer("Wolf", 10)});
  EXPECT_EQ(page.index, 0) << "the drawn list no longer holds that page";
}

TEST(FoeChoiceScreen, DifficultyLineCountsRealmsWithoutThePrologueSlot) {
  RoguelikeRun run = choosing({offer("Wolf", 130)});
  EXPECT_FALSE(foeDifficultyLine(run)) << "a run without a difficulty";

  run.difficultyStored = RaidDifficulty(2);
  run.realmsStored = 6;
  run.prologueStored = false;
  run.realmIDs = {"scorched-sands", "serpent-temple", "crystal-caverns"};
  const auto line = foeDifficultyLine(run);
  ASSERT_TRUE(line);
  EXPECT_EQ(line->text, "HELL · 3/5 · " + uppercased(RoguelikeDungeon::named("crystal-caverns").title));
  EXPECT_EQ(line->crownLabel, "LV 180");
  EXPECT_EQ(line->crownHelp,
            "The dungeon boss waits in " + RoguelikeDungeon::named("sunken-depths").title + ", at level 180");

  run.prologueStored = true;
  EXPECT_EQ(foeDifficultyLine(run)->text.rfind("HELL · 3/6 · ", 0), 0u) << "a prologue counts as a realm";
  run.prologueStored = false;
  run.realmIDs.push_back("sunken-depths");
  run.realmIDs.push_back("sunken-depths");
  EXPECT_EQ(foeDifficultyLine(run)->crownHelp, "The dungeon boss waits here, at level 180");
}

TEST(FoeCard, TagAccentAndThreatFollowTheFirstMatchingRow) {
  const layers::Color green = layers::systemColor(SystemColor::green);
  const layers::Color orange = layers::systemColor(SystemColor::orange);
  const layers::Color sky{0.35, 0.78, 0.95, 1};
  const std::string above = "Above your level: its blows land much harder. The safer of the two, still a risk.";
  struct Case {
    const char* what;
    RoguelikeRun run;
    FoeOffer foe;
    std::string chip;  // tag and suffix
    layers::Color accent;
    std::string threat;
    std::string flavour;
  };
  RoguelikeRun nemesisRun = choosing({});
  nemesisRun.nemesesStored = std::vector<std::string>{"Ghoul"};
  const std::string keeper = "Keeper of " + RoguelikeDungeon::named("haunted-moor").title + ". Nothing passes it.";
  const std::vector<Case> cases{
      {"standard 2 above", choosing({}), offer("Wolf", 12), "SAFE · +2", green, summary(FoeThreat::standard),
       "A fair fight, blade to blade."},
      {"standard 3 above", choosing({}), offer("Wolf", 13), "TOUGH · +3", orange, above,
       "A fair fight, blade to blade."},
      {"standard 4 below", choosing({}), offer("Wolf", 6), "SAFE · -4", green, summary(FoeThreat::standard),
       "A fair fight, blade to blade."},
      {"standard level", choosing({}), offer("Wolf", 10), "SAFE", green, summary(FoeThreat::standard),
       "A fair fight, blade to blade."},
      {"the dungeon boss", inLastRealm({}), offer("Lich", 10, FoeThreat::guardian), "DUNGEON BOSS",
       paletteRelic(), "The last fight: defeat it to clear the dungeon.",
       "Master of the dungeon. Fell it and the run is won."},
      {"a realm boss", choosing({}), offer("Lich", 10, FoeThreat::guardian), "REALM BOSS", paletteRelic(),
       summary(FoeThreat::guardian), keeper},
      {"a challenger", choosing({}), offer("Drake", 20, FoeThreat::challenge), "CHALLENGER · +10",
       layers::systemColor(SystemColor::red), summary(FoeThreat::challenge), "Far above you. Glory, if you live."},
      {"an elite open nemesis", nemesisRun, offer("Ghoul", 10, FoeThreat::elite), "ELITE", paletteGold(),
       summary(FoeThreat::elite), "It killed you once. Make it pay."},
      {"a world event in the last realm", inLastRealm({}), worldEventOffer("e1", 11), "WORLD EVENT · +1", sky,
       "Shared with your workspace: up to 3 heroes fight it together, each in their own run. No retreat, and its "
       "blows grow while the whole party is silent.",
       "Today's shared foe. Be the first of your workspace."},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(foeTag(c.run, c.foe) + levelGapSuffix(c.run, c.foe), c.chip) << c.what;
    EXPECT_EQ(foeAccent(c.run, c.foe), c.accent) << c.what;
    EXPECT_EQ(threatLine(c.run, c.foe), c.threat) << c.what;
    EXPECT_EQ(flavourLine(c.run, c.foe, nullptr, "en_US"), c.flavour) << c.what;
  }
  EXPECT_TRUE(isOpenNemesis(nemesisRun, offer("Ghoul", 1)));
  nemesisRun.avengedStored = std::vector<std::string>{"Ghoul"};
  EXPECT_FALSE(isOpenNemesis(nemesisRun, offer("Ghoul", 1))) << "an avenged nemesis";
}

TEST(FoeCard, WorldEventSnapshotMatchesTheOffersEventOnly) {
  const RoguelikeRun run = choosing({});
  const FoeOffer event = worldEventOffer("e1");
  const std::optional<WorldEventSnapshot> today = snapshot("e1", {"Ada", "Bo", "Cy"});
  const std::optional<WorldEventSnapshot> other = snapshot("e0", {"Ada"});
  EXPECT_EQ(foeWorldEventSnapshot(event, today), &*today);
  EXPECT_EQ(foeWorldEventSnapshot(event, other), nullptr) << "yesterday's event";
  EXPECT_EQ(foeWorldEventSnapshot(event, std::nullopt), nullptr);
  EXPECT_EQ(foeWorldEventSnapshot(offer("Wolf", 10), today), nullptr);
  EXPECT_EQ(flavourLine(run, event, &*today, "en_US"), "Fought by Ada, Bo, and Cy.");
  const WorldEventSnapshot nobody = snapshot("e1", {});
  EXPECT_EQ(flavourLine(run, event, &nobody, "en_US"),
            "Today's shared foe. Be the first of your workspace.");
}

TEST(FoeCard, SkillsComeFromTheFightsMemoAndTheWardFollowsTheLevel) {
  const FoeOffer high = offer("Wolf", 81);
  const FoeOffer elite = offer("Ghoul", 1, FoeThreat::elite);
  EXPECT_EQ(foeSkills(high).size(), 3u);
  EXPECT_EQ(foeSkills(elite).size(), 2u);
  EXPECT_EQ(foeSkills(offer("Wolf", 40)).size(), 1u);
  // The very list the fight's trait icons read, not a copy dealt again.
  EXPECT_EQ(&foeSkills(high), &FoeSkill::dealt("Wolf", 3));

  const RoguelikeRun run = choosing({});
  EXPECT_DOUBLE_EQ(foeSkillWard(run, offer("Wolf", 1)), 0.5) << "a level-1 foe's skills at half strength";
  EXPECT_DOUBLE_EQ(foeSkillWard(run, offer("Wolf", 100)), 0);
  EXPECT_DOUBLE_EQ(foeSkillWard(run, offer("Wolf", 400)), -1) << "the scale stops at 2";
}

TEST(FoeCard, FaceOffScaleAndBestiaryMark) {
  EXPECT_EQ(faceOffScale(176, 40), 1) << "(176 - 20) / 96 is above 1";
  EXPECT_DOUBLE_EQ(faceOffScale(176, 200), 156.0 / 200);
  EXPECT_EQ(faceOffScale(118, 400), 0.5);

  CreatureBestiary bestiary;
  EXPECT_TRUE(isNewToBestiary(bestiary, "Wolf"));
  bestiary.discoveries["Wolf"] = CreatureDiscovery{.name = "Wolf"};
  EXPECT_FALSE(isNewToBestiary(bestiary, "Wolf")) << "met, never slain";
  EXPECT_TRUE(isNewToBestiary(bestiary, "Ghoul"));
}

TEST(FoeStats, ExperienceHelpBreaksTheNumberDown) {
  RoguelikeRun run = choosing({});
  run.difficultyStored = RaidDifficulty(0);
  // Above the hero in a run with a difficulty: the gap adds a share.
  const FoeOffer above = offer("Wolf", 30);
  const std::int64_t x = run.foeExperience(above, run.level);
  const std::string help = experienceHelp(run, above, "en_US");
  std::smatch m;
  ASSERT_TRUE(std::regex_match(help, m,
                               std::regex(R"(\+([0-9,]+) XP( \(×[0-9]\.[0-9]{2}\))?, \+[0-9]+% as it stands above you, ([0-9,]+) on the kill)")))
      << help;
  EXPECT_EQ(m[1].str(), formatGroupedInteger(x, "en_US"));
  EXPECT_EQ(m[2].matched, above.skillFactor() != 1);
  EXPECT_EQ(m[3].str(), formatGroupedInteger(roundToInt64(0.6 * double(x)), "en_US"));

  // Far below: the share it keeps.
  RoguelikeRun strong = choosing({});
  strong.level = 60;
  const std::string below = experienceHelp(strong, offer("Wolf", 5), "en_US");
  EXPECT_TRUE(std::regex_search(below, std::regex(R"(, [0-9]+% as it is far below you, )"))) << below;

  // A world event shows five times its experience, compact; the help does not.
  const FoeOffer event = worldEventOffer("e1");
  const std::int64_t plain = run.foeExperience(event, run.level);
  EXPECT_EQ(shownExperience(run, event), 5 * plain);
  EXPECT_EQ(experienceValue(10000, "en_US"), "+10K");
  EXPECT_EQ(experienceHelp(run, event, "en_US").rfind("+" + formatGroupedInteger(plain, "en_US") + " XP", 0), 0u);
}

TEST(FoeStats, PartyTextAndHelp) {
  WorldEventSnapshot s = snapshot("e1", {"Ada", "Bo"});
  s.dealt = 250;
  EXPECT_EQ(partyText(&s), "2/3 · 75%");
  EXPECT_EQ(partyText(nullptr), "—");
  s.dealt = 1500;
  EXPECT_EQ(partyText(&s), "2/3 · 0%") << "more dealt than it had";
  s.maxHealth = 0;
  EXPECT_EQ(partyText(&s), "2/3 · 0%");
  EXPECT_EQ(partyHelp(worldEventOffer("e1"), "en_US", "UTC"),
            "Heroes already in the fight, and the shared health left. It ends at 1:00\u202fPM.");
}

TEST(FoeStats, LootColumnByRevealAndReward) {
  struct Case {
    FoeReward reward;
    bool revealed;
    LootCell cell;
  };
  const std::vector<Case> cases{
      {FoeReward::boon({BoonKind::grit, 1}), false, {"Hidden loot", "questionmark.square.dashed"}},
      {FoeReward::boon({BoonKind::grit, 1}), true, {"Boon", "shield.fill"}},
      {FoeReward::boon({BoonKind::flask, 2}), true, {"Boon", "heart.text.clipboard.fill"}},
      {FoeReward::loot(2), true, {FoeReward::loot(2).summary(), "shippingbox.fill"}},
      {FoeReward::lootAndBoon(1, {BoonKind::might, 1}), true, {"Gear + boon", "shippingbox.fill"}},
      {FoeReward::none(), true, {"XP only", "sparkle"}},
  };
  for (const Case& c : cases) {
    FoeOffer o = offer("Wolf", 10);
    o.reward = c.reward;
    o.revealed = c.revealed;
    EXPECT_EQ(lootCell(o), c.cell) << c.reward.summary() << " revealed " << c.revealed;
  }
}

TEST(FoeStats, TimeFallsBackToTheDesignPaceWithoutAMeasuredOne) {
  EXPECT_EQ(timeValue(0.4), "~24s");
  EXPECT_EQ(timeValue(90), "~1h 30m");

  // A fair foe of the hero's level at the start of a full run's band.
  RoguelikeRun run = choosing({});
  run.level = 1;
  run.difficultyStored = RaidDifficulty(0);
  FoeOffer fair = offer("Wolf", 1);
  fair.difficulty = 0;
  const LocalCalendar calendar = LocalCalendar::system();
  EXPECT_EQ(timeValue(minutesToKill(run, fair, kNoon, calendar)), "~55m");

  // Forty strokes that dealt nothing: the design pace, never "~0m".
  run.pastPace = CombatPace{30, 40, 0, 500};
  EXPECT_EQ(timeValue(minutesToKill(run, fair, kNoon, calendar)), "~55m");
  // A measured pace answers itself.
  run.pastPace = CombatPace{30, 400, 500, 500};
  EXPECT_EQ(minutesToKill(run, fair, kNoon, calendar), *run.minutesToBeat(fair, KeyContext::atTime(kNoon, calendar)));
}

TEST(FoeTabs, NameTheTagExperienceLevelAndNemesis) {
  RoguelikeRun run = choosing({});
  run.nemesesStored = std::vector<std::string>{"Ghoul"};
  const FoeTab tab = foeTab(run, offer("Ghoul", 12, FoeThreat::elite), "en_US");
  EXPECT_EQ(tab.tag, "ELITE");
  EXPECT_EQ(tab.level, "LV 12");
  EXPECT_EQ(tab.accessibleName, "ELITE, Ghoul, level 12, it defeated you once");
  EXPECT_TRUE(std::regex_match(tab.experience, std::regex(R"(\+[0-9.]+K? XP)"))) << tab.experience;
}

TEST(PartyStrip, ShowsSharesDuringAWorldEventFightOnly) {
  WorldEventSnapshot party = snapshot("e1", {"Ada", "Me", "Cy"});
  EXPECT_FALSE(partyStrip(party, Phase::choosingFoe));
  EXPECT_FALSE(partyStrip(std::nullopt, Phase::fighting));
  EXPECT_FALSE(partyStrip(party, std::nullopt));

  // Nothing dealt yet: every share 0 %, never a division by 0.
  party.members[1].isMe = true;
  auto strip = partyStrip(party, Phase::fighting);
  ASSERT_TRUE(strip);
  EXPECT_EQ(strip->members[0].text, "Ada 0%");
  EXPECT_EQ(strip->left, "100% left");

  using Look = PartyStripEntry::Look;
  party.members[0].contribution = 300;
  party.members[1].contribution = 100;
  party.members[1].fallen = true;
  party.members[2].contribution = 100;
  party.dealt = 1200;
  strip = partyStrip(party, Phase::fighting);
  ASSERT_TRUE(strip);
  EXPECT_EQ(strip->members,
            (std::vector<PartyStripEntry>{{"Ada 60%", Look::other}, {"Me 20%", Look::fallen}, {"Cy 20%", Look::other}}))
      << "a fallen player is struck through like anyone";
  EXPECT_EQ(strip->left, "0% left");
  party.members[1].fallen = false;
  EXPECT_EQ(partyStrip(party, Phase::fighting)->members[1].look, Look::me);
  party.maxHealth = 0;
  EXPECT_EQ(partyStrip(party, Phase::fighting)->left, "0% left");
}

}  // namespace
}  // namespace tarnwick::screens

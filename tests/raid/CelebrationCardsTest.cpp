#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "raid/catalogue/RealmCatalogue.h"
#include "raid/screens/CelebrationCards.h"

namespace tarnwick::screens {
namespace {

using Pip = RealmPip;

TEST(CelebrationCards, TheBossCardTellsHowFarTheDungeonGoesOn) {
  struct Case {
    bool prologue;
    int number, count;
    std::string line;
    std::vector<Pip> pips;
  };
  const Pip g = Pip::gold, h = Pip::hairline, c = Pip::crimson;
  const std::vector<Case> cases = {
      {true, 0, 5, "Prologue cleared · 5 realms to go", {h, h, h, h, c}},
      {false, 4, 5, "One realm left: the Dungeon Boss waits in it", {g, g, g, g, c}},
      {false, 2, 5, "2 of 5 realms cleared · 3 to go", {g, g, h, h, c}},
      {false, 1, 3, "1 of 3 realms cleared · 2 to go", {g, h, c}},
      // The dungeon boss's own realm counts as cleared: every pip gold.
      {false, 5, 5, "5 of 5 realms cleared · 0 to go", {g, g, g, g, g}},
      // A run without realms after the prologue still draws one pip.
      {false, 0, 0, "0 of 0 realms cleared · 0 to go", {h}},
      {false, 1, 1, "1 of 1 realms cleared · 0 to go", {g}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.line);
    EXPECT_EQ(bossFallProgressLine(k.prologue, k.number, k.count), k.line);
    EXPECT_EQ(bossFallPips(k.number, k.count), k.pips);
  }
}

TEST(CelebrationCards, TheSubtitleNamesTheClearedRealmAndAnUnknownOneReadsAsTheFirst) {
  EXPECT_EQ(bossFallSubtitle(true, "haunted-moor"), "The prologue is behind you");
  EXPECT_EQ(bossFallSubtitle(false, "haunted-moor"), RoguelikeDungeon::named("haunted-moor").title + " is cleared");
  EXPECT_EQ(bossFallSubtitle(false, "no-such-realm"), RoguelikeDungeon::all().front().title + " is cleared");
}

TEST(CelebrationCards, ThePetCardSaysWhoseThePetIsAndCountsTheCollection) {
  EXPECT_EQ(petOwnershipNote(true, "Knight"),
            "It walks beside the Knight already, and it is yours for good: any hero, any run.");
  EXPECT_EQ(petOwnershipNote(false, "Knight"),
            "It is yours for good: pick it in the pet row when a run begins, with any hero.");
  EXPECT_EQ(petCollectionCount(7), "PETS · 7 OF 19");
  EXPECT_EQ(petGuardLine("Grave Warden"), "Grave Warden was guarding it");
}

}  // namespace
}  // namespace tarnwick::screens

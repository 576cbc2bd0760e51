#include "CreatureFamily.h"

#include <gtest/gtest.h>

#include <map>

#include "art/sprites/BossSpriteAtlas.h"

namespace tarnwick::artgen {
namespace {

TEST(CreatureFamilyTest, NamesDrawAsTheirFamily) {
  const struct {
    const char* name;
    Family family;
  } cases[] = {
      {"Alligator", Family::crocodilian}, {"Mastodon", Family::elephantine}, {"Woolly Rhinoceros", Family::bovine},
      {"Bull", Family::bovine},           {"Giant Bat", Family::bat},           {"Kenku", Family::birdFolk},
      {"Tabaxi", Family::feline},         {"Bullywug", Family::frogFolk},       {"Storm Giant", Family::giant},
      {"Cyclops", Family::giant},         {"Crawling Claw", Family::hand},      {"Cat", Family::feline},
      {"Hedgehog", Family::spined},       {"Giant Elk", Family::deer},          {"Unicorn", Family::equine},
      // Were-creatures and folk are their animal on two legs.
      {"Werewolf", Family::canine},       {"Wererat", Family::rodent},          {"Bearfolk", Family::bear},
      // The first telling word decides.
      {"Saber-Toothed Tiger", Family::feline}, {"Hell Hound", Family::canine},
      // Devils, demons and imps, whatever animal's head they wear.
      {"Imp", Family::fiend},             {"Pit Fiend", Family::fiend},         {"Glabrezu", Family::fiend},
      {"Rakshasa", Family::fiend},        {"Marilith", Family::fiend},        {"Baphomet", Family::fiend},
      {"Goristro", Family::fiend},        {"Three-Crowned Tyrant", Family::fiend},
  };
  for (const auto& c : cases) {
    const auto choice = chooseFamily(c.name);
    ASSERT_TRUE(choice) << c.name;
    EXPECT_EQ(familyName(choice->family), familyName(c.family)) << c.name << " decided by " << choice->decidedBy;
  }
}

TEST(CreatureFamilyTest, APersonsNameGivesTheirRole) {
  const struct {
    const char* name;
    Role role;
  } cases[] = {
      {"Knight", Role::warrior},        {"Scout", Role::archer},       {"Assassin", Role::rogue},
      {"Archmage", Role::caster},       {"Acolyte", Role::priest},     {"Noble", Role::noble},
      {"Barbarian", Role::brute},       {"Night Hag", Role::hag},      {"Zombie", Role::shambler},
      {"Naiad", Role::merfolk},         {"Lamia", Role::serpentine},   {"Commoner", Role::commoner},
      // The first telling word decides.
      {"War Priest", Role::priest},     {"Bandit Captain", Role::rogue}, {"Mummy Lord", Role::shambler},
      {"Vampire Priestess", Role::priest}, {"Vampire Spawn", Role::shambler}, {"Orc War Chief", Role::brute},
      // Words inside other words do not count.
      {"Knightly", Role::commoner},     {"", Role::commoner},
  };
  for (const auto& c : cases) EXPECT_EQ(roleName(roleOf(c.name)), roleName(c.role)) << c.name;
}

TEST(CreatureFamilyTest, NamesNoFamilyClaimsFallBackToTheirPlan) {
  for (const char* name : {"Gelatinous Cube", "Ancient Red Dragon", "Knight", "Purple Worm", "Giant Skeleton",
                           "Ant Lion", "Wolf-Spider Lord", "Swarm of Bats",
                           // A bone devil stays a skeleton and a shadow demon a shade.
                           "Bone Devil", "Shadow Demon", "Blorple", "", "cat"}) {
    EXPECT_FALSE(chooseFamily(name)) << name << " is " << familyName(chooseFamily(name)->family);
  }
}

TEST(CreatureFamilyTest, TheSizeClassSettlesWordsThatDependOnIt) {
  EXPECT_EQ(chooseFamily("Crawling Claw", CreatureSize::tiny)->family, Family::hand);
  EXPECT_FALSE(chooseFamily("Crawling Claw", CreatureSize::huge)) << "a claw that big is no hand";
  EXPECT_EQ(chooseFamily("Hill Giant", CreatureSize::huge)->family, Family::giant);
  EXPECT_FALSE(chooseFamily("Hill Giant", CreatureSize::small));
}

TEST(CreatureFamilyTest, EveryFamilyDrawsSomeCreatureOfTheAtlasAndEveryExplicitEntryIsOne) {
  std::map<Family, int> used;
  for (const auto& atlas : BossSpriteSheet::atlases()) {
    for (const auto& [name, row] : atlas.creatures) {
      if (const auto choice = chooseFamily(name)) ++used[choice->family];
    }
  }
  for (std::size_t i = 0; i < kFamilyCount; ++i) {
    const auto family = static_cast<Family>(i);
    // Hedgehogs are pets only.
    if (family == Family::spined) continue;
    EXPECT_GT(used[family], 0) << familyName(family);
  }
  for (const auto& [name, family] : explicitFamilies()) EXPECT_TRUE(BossSpriteSheet::cellIndex(name)) << name;
}

}  // namespace
}  // namespace tarnwick::artgen

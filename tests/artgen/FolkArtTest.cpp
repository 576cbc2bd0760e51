// The folk and the people drawn by their own kind: every row of their tables
// must reach a creature of the atlas, or a misspelt word or a row hidden
// behind an earlier one would silently leave a creature in its plain shape.
#include "FolkArt.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "CreatureArt.h"
#include "PersonArt.h"
#include "art/sprites/BossSpriteAtlas.h"

namespace tarnwick::artgen {
namespace {

TEST(FolkArtTest, EveryLookRowGivesSomeCreatureOfTheAtlasItsLook) {
  std::set<std::pair<Role, std::string>> reached;
  for (const auto& atlas : BossSpriteSheet::atlases()) {
    for (const auto& [name, row] : atlas.creatures) {
      const auto creature = describeCreature(name);
      ASSERT_TRUE(creature) << name;
      if (const auto word = personLookWord(*creature); word && !word->empty()) {
        reached.emplace(roleOf(name), std::string(*word));
      }
    }
  }
  for (const auto& [role, word] : personLookRows()) {
    EXPECT_TRUE(reached.count({role, std::string(word)})) << roleName(role) << " row " << word << " draws nobody";
  }
  // Fiends keep their own painter, whatever role word their names hold.
  for (const char* fiend : {"Rakshasa", "Mammon", "Succubus"}) {
    EXPECT_FALSE(personLookWord(*describeCreature(fiend))) << fiend;
  }
  // A person no row names takes their role's seeded look.
  EXPECT_EQ(personLookWord(*describeCreature("Husk")), std::string_view());
}

TEST(FolkArtTest, EveryKindDrawnOnTwoLegsIsACreatureOfTheAtlas) {
  for (const std::string_view name : folkNames()) {
    const std::string n(name);
    ASSERT_TRUE(BossSpriteSheet::cellIndex(n)) << n << " is in no atlas";
    const auto creature = describeCreature(n);
    ASSERT_TRUE(creature) << n;
    EXPECT_EQ(planName(creature->plan), planName(BodyPlan::bipedBeast)) << n;
    EXPECT_TRUE(folkAspect(*creature)) << n;
  }
}

}  // namespace
}  // namespace tarnwick::artgen

#include "CreaturePlan.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "ArtPack.h"
#include "CreatureArt.h"
#include "art/sprites/BossSpriteAtlas.h"
#include "raid/catalogue/Bestiary.h"
#include "raid/catalogue/RealmCatalogue.h"

namespace tarnwick::artgen {
namespace {

TEST(CreaturePlanTest, TellingNamesGetTheirPlans) {
  const struct {
    const char* name;
    BodyPlan plan;
  } cases[] = {
      {"Wolf", BodyPlan::quadruped},        {"Giant Spider", BodyPlan::arachnid},
      {"Fire Elemental", BodyPlan::elemental}, {"Ancient Red Dragon", BodyPlan::dragon},
      {"Red Dragon Wyrmling", BodyPlan::dragon}, {"Kraken", BodyPlan::tentacled},
      {"Gelatinous Cube", BodyPlan::blob},  {"Skeleton", BodyPlan::skeletal},
      {"Iron Golem", BodyPlan::construct},  {"Purple Worm", BodyPlan::worm},
      {"Pixie", BodyPlan::flyer},           {"Swarm of Rats", BodyPlan::swarm},
      {"Treant", BodyPlan::plant},          {"Knight", BodyPlan::humanoid},
      // Order decides between two telling words, and explicit entries
      // cover the names no word decides.
      {"Ogre Skeleton", BodyPlan::skeletal}, {"Dragon Eel", BodyPlan::serpent},
      {"Swarm of Poisonous Snakes", BodyPlan::swarm}, {"Giant Ape", BodyPlan::bipedBeast},
      {"Storm Giant", BodyPlan::giant},     {"Tarrasque", BodyPlan::bipedBeast},
      {"Otyugh", BodyPlan::horror},         {"Aboleth", BodyPlan::tentacled},
  };
  for (const auto& c : cases) {
    const auto choice = choosePlan(c.name);
    ASSERT_TRUE(choice) << c.name;
    EXPECT_EQ(planName(choice->plan), planName(c.plan)) << c.name << " decided by " << choice->decidedBy;
  }
  EXPECT_TRUE(choosePlan("Aboleth")->explicitEntry);
  EXPECT_FALSE(choosePlan("Wolf")->explicitEntry);
}

TEST(CreaturePlanTest, EveryAtlasNameHasAPlanAndNoOtherNameFallsBackToOne) {
  std::set<BodyPlan> used;
  for (const auto& atlas : BossSpriteSheet::atlases()) {
    for (const auto& [name, row] : atlas.creatures) {
      const auto choice = choosePlan(name);
      ASSERT_TRUE(choice) << name;
      used.insert(choice->plan);
    }
  }
  EXPECT_EQ(used.size(), kBodyPlanCount) << "every plan draws some creature";
  EXPECT_FALSE(choosePlan("Blorple"));
  EXPECT_FALSE(choosePlan(""));
  EXPECT_FALSE(choosePlan("wolf")) << "words compare exactly";
  for (const auto& [name, plan] : explicitPlans()) {
    EXPECT_TRUE(BossSpriteSheet::cellIndex(name)) << "explicit entry for a creature the atlas lacks: " << name;
  }
}

TEST(CreaturePlanTest, EveryCreatureOfTheCatalogueTheRealmsAndTheLadderHasASprite) {
  for (const std::string_view name : Bestiary::allNames()) EXPECT_TRUE(BossSpriteSheet::cellIndex(name)) << name;
  for (const RoguelikeDungeon& realm : RoguelikeDungeon::all()) {
    for (const std::string& name : realm.monsters) EXPECT_TRUE(BossSpriteSheet::cellIndex(name)) << realm.id << ": " << name;
    for (const std::string& name : realm.bosses) EXPECT_TRUE(BossSpriteSheet::cellIndex(name)) << realm.id << ": " << name;
  }
  for (const std::string_view name : Bestiary::legacyBosses()) EXPECT_TRUE(BossSpriteSheet::cellIndex(name)) << name;
}

TEST(CreaturePlanTest, NamesSplitAtSpacesAndHyphens) {
  EXPECT_EQ(nameWords("Saber-Toothed  Tiger"), (std::vector<std::string>{"Saber", "Toothed", "Tiger"}));
  EXPECT_EQ(nameWords(" - "), std::vector<std::string>{});
}

TEST(CreaturePlanTest, RelatedNamesShareTheBaseCreatureAndGrow) {
  const Traits wyrmling = traitsOf("Red Dragon Wyrmling");
  const Traits ancient = traitsOf("Ancient Red Dragon");
  EXPECT_EQ(wyrmling.baseName, "Red Dragon");
  EXPECT_EQ(ancient.baseName, "Red Dragon");
  EXPECT_LT(wyrmling.age, ancient.age);
  EXPECT_EQ(traitsOf("Giant Rat").baseName, "Rat");
  EXPECT_EQ(traitsOf("Hyena Lord").baseName, "Hyena");
  EXPECT_TRUE(traitsOf("Hyena Lord").has(crown));
  EXPECT_EQ(traitsOf("Queen of Serpents").baseName, "Serpents");
  EXPECT_EQ(traitsOf("Warlord").baseName, "Warlord") << "a lone rank word is the creature itself";
  EXPECT_TRUE(traitsOf("Knight").has(plate));
  EXPECT_TRUE(traitsOf("Archmage").has(robe));
  EXPECT_TRUE(traitsOf("Archmage").has(staff));
  EXPECT_TRUE(traitsOf("Assassin").has(hood));
  EXPECT_TRUE(traitsOf("Assassin").has(blade));

  const auto young = describeCreature("Red Dragon Wyrmling");
  const auto old = describeCreature("Ancient Red Dragon");
  ASSERT_TRUE(young && old);
  EXPECT_EQ(young->seed, old->seed);
  EXPECT_EQ(young->palette.body, old->palette.body);
  EXPECT_EQ(old->palette.source, "word Red");
  const auto& atlases = BossSpriteSheet::atlases();
  const ArtBox youngBox = creatureBox(*young, atlases[BossSpriteSheet::cellIndex(young->name)->sheet]);
  const ArtBox oldBox = creatureBox(*old, atlases[BossSpriteSheet::cellIndex(old->name)->sheet]);
  EXPECT_GT(oldBox.height, youngBox.height);
  EXPECT_GT(oldBox.width, youngBox.width);
}

TEST(CreaturePlanTest, PalettesComeFromColourWordsThenTheRealmThenThePlan) {
  EXPECT_EQ(describeCreature("Frost Giant")->palette.source, "word Frost");
  // "Ghoul" stands first in the catacomb's list.
  EXPECT_EQ(firstRealmOf("Ghoul"), "forgotten-catacomb");
  EXPECT_EQ(describeCreature("Ghoul")->palette.source, "realm forgotten-catacomb");
  for (const auto& atlas : BossSpriteSheet::atlases()) {
    for (const auto& [name, row] : atlas.creatures) {
      const CreaturePalette palette = describeCreature(name)->palette;
      std::set<std::uint32_t> distinct;
      for (const Rgba8& c : palette.all()) {
        distinct.insert(static_cast<std::uint32_t>(c.r) << 16 | static_cast<std::uint32_t>(c.g) << 8 | c.b);
        EXPECT_FALSE(c.r == 0 && c.g == 0 && c.b == 0) << name << " uses pure black";
      }
      EXPECT_LE(distinct.size(), 16u) << name;
    }
  }
  EXPECT_EQ(realmFamilies().size(), RoguelikeDungeon::all().size());
}

}  // namespace
}  // namespace tarnwick::artgen

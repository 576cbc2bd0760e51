#include "progress/CreatureSize.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace tarnwick {
namespace {

using Size = CreatureSize;

TEST(CreatureSize, ClassesAreOrderedByRawValueWithTheirHeights) {
  const auto all = CreatureSizes::allCases();
  ASSERT_EQ(all.size(), 6u);
  const std::vector<double> heights{26, 46, 47.25, 89, 110, 130};
  for (std::size_t i = 0; i < all.size(); ++i) {
    EXPECT_EQ(static_cast<int>(all[i]), static_cast<int>(i));
    EXPECT_EQ(CreatureSizes::fromRawValue(static_cast<int>(i)), all[i]);
    EXPECT_EQ(CreatureSizes::height(all[i]), heights[i]);
  }
  EXPECT_LT(Size::tiny, Size::gargantuan);
  EXPECT_FALSE(CreatureSizes::fromRawValue(6));
  EXPECT_FALSE(CreatureSizes::fromRawValue(-1));
}

TEST(CreatureSize, NamedSizesTakeTheLastTextThatNamesThem) {
  const auto& named = CreatureSizes::namedSizes();
  EXPECT_EQ(named.size(), 374u);
  std::map<Size, int> counts;
  for (const auto& [name, size] : named) ++counts[size];
  // 27 + 52 + 2 + 7 + 231 + 55 + 18 entries, less the 18 entered twice.
  EXPECT_EQ(counts[Size::tiny], 26);
  EXPECT_EQ(counts[Size::small], 54);
  EXPECT_EQ(counts[Size::medium], 7);
  EXPECT_EQ(counts[Size::large], 230);
  EXPECT_EQ(counts[Size::huge], 39);
  EXPECT_EQ(counts[Size::gargantuan], 18);
  EXPECT_EQ(named.at("Lemure"), Size::medium);
  EXPECT_EQ(named.at("Sperm Whale"), Size::gargantuan);
  EXPECT_EQ(named.at("Dawn Pterosaur"), Size::gargantuan);
  EXPECT_EQ(named.at("Brain Drain"), Size::tiny) << "the last name of its text";
  EXPECT_EQ(named.at("Marid"), Size::large);
  EXPECT_EQ(CreatureSizes::keywordSizes().size(), 29u);
  EXPECT_EQ(CreatureSizes::keywordSizes().front().first, "Titan");
  EXPECT_EQ(CreatureSizes::keywordSizes().back().second, Size::tiny);
}

TEST(CreatureSize, ClassifiesByNameDragonAgeSwarmGiantAndKeyword) {
  struct Case {
    const char* name;
    Size size;
  };
  const std::vector<Case> cases{
      // named
      {"Lemure", Size::medium},
      {"Tarrasque", Size::gargantuan},
      {"Giant Fire Beetle", Size::small},
      {"Swarm of Rats", Size::small},
      {"Young Faerie Dragon", Size::tiny},
      {"Imp", Size::tiny},
      {"Giant Eagle", Size::large},
      // dragons
      {"Ancient Red Dragon", Size::gargantuan},
      {"Adult Red Dragon", Size::huge},
      {"Young Red Dragon", Size::large},
      {"Red Dragon Wyrmling", Size::medium},
      {"Adult Blue Dracolich", Size::huge},
      {"Gold Greatwyrm", Size::gargantuan},
      {"Stormscale Dragon", Size::medium},
      {"Dracolich", Size::medium},
      {"Young Dragon-Turtle", Size::large},
      // swarms
      {"Swarm of Bats", Size::medium},
      {"Swarm of Poisonous Snakes", Size::medium},
      // giants, one class above their base
      {"Giant Rat", Size::medium},
      {"Giant Sea Horse", Size::huge},
      {"Giant Ape", Size::huge},
      {"Giant Ant", Size::large},
      {"Giant Wolf Spider", Size::medium},
      {"Giant Hydra", Size::huge},
      // keywords
      {"Frost Giant", Size::huge},
      {"Wolf-Spider Lord", Size::tiny},
      {"Iron Golem", Size::large},
      {"Stone Titan Golem", Size::gargantuan},
      {"Brown Bear", Size::large},
      {"Bearded Devil", Size::medium},
      {"Gnoll", Size::medium},
      {"", Size::medium},
  };
  for (const Case& c : cases) EXPECT_EQ(CreatureSizes::classify(c.name), c.size) << '"' << c.name << '"';
}

TEST(CreatureSize, DisplayHeightsScaleTheClassHeight) {
  EXPECT_EQ(CreatureSizes::displayHeight("Nothing Like It"), 47.25);
  EXPECT_EQ(CreatureSizes::displayHeight("Pixie"), 26);
  EXPECT_EQ(CreatureSizes::displayHeight("Tarrasque"), 130);
  EXPECT_EQ(CreatureSizes::displayHeight("Medusa"), 47.25 * 1.4);
  EXPECT_EQ(CreatureSizes::displayHeight("Voidborn Warlord"), 47.25 * 1.45);
  EXPECT_EQ(CreatureSizes::displayHeight("Gnoll"), 47.25 * 1.3);
  EXPECT_EQ(CreatureSizes::heightFactors().size(), 8u);
}

TEST(CreatureSize, NameWordsSplitAtSpacesAndHyphens) {
  using Words = std::set<std::string, std::less<>>;
  EXPECT_EQ(CreatureSizes::nameWords("Wolf-Spider  Lord"), (Words{"Wolf", "Spider", "Lord"}));
  EXPECT_EQ(CreatureSizes::nameWords("-Star--Spawn- "), (Words{"Star", "Spawn"}));
  EXPECT_TRUE(CreatureSizes::nameWords("").empty());
}

}  // namespace
}  // namespace tarnwick

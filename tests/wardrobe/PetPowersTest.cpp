// The pet power list's lines: which line carries the attack's bolt and which
// the paw print, for every pet of the catalogue.
#include <gtest/gtest.h>

#include <string>

#include "art/layers/Palette.h"
#include "wardrobe/PetPowers.h"

namespace tarnwick {
namespace {

using layers::Palette;

TEST(PetPowersTest, NoPetHasNoLinesAndSaysNothing) {
  EXPECT_TRUE(petPowerLines(std::nullopt).empty());
  EXPECT_EQ(petPowersSpoken({}), "");
}

TEST(PetPowersTest, OnlyTheFirstLineOfAnAttackingPetCarriesTheGoldBolt) {
  int attackers = 0, quiet = 0;
  for (const RaidPet pet : allRaidPets()) {
    SCOPED_TRACE(std::string(rawValue(pet)));
    const auto lines = petPowerLines(pet);
    const auto texts = powerLines(pet);
    ASSERT_EQ(lines.size(), texts.size());
    ASSERT_FALSE(lines.empty());
    const bool attacks = attack(pet).has_value();
    (attacks ? attackers : quiet) += 1;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(lines[i].text, texts[i]);
      if (i == 0 && attacks) {
        EXPECT_EQ(lines[i].symbol, "bolt.fill");
        EXPECT_EQ(lines[i].tint, Palette::gold());
      } else {
        EXPECT_EQ(lines[i].symbol, "pawprint.fill");
        EXPECT_EQ(lines[i].tint, Palette::paleBlue());
      }
    }
  }
  // Both kinds are in the catalogue, so both branches above were walked.
  EXPECT_GT(attackers, 0);
  EXPECT_EQ(quiet, 6);
}

TEST(PetPowersTest, TheWispHasNoAttackSoItsFirstLineIsAPawPrintToo) {
  const auto lines = petPowerLines(RaidPet::wisp);
  ASSERT_FALSE(lines.empty());
  for (const PetPowerLine& line : lines) EXPECT_EQ(line.symbol, "pawprint.fill");
  EXPECT_EQ(petPowersSpoken(lines), [&] {
    std::string joined;
    for (const std::string& text : powerLines(RaidPet::wisp)) joined += (joined.empty() ? "" : ", ") + text;
    return joined;
  }());
}

}  // namespace
}  // namespace tarnwick

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "common/ScopedNumberMarks.h"
#include "heroes/RunTexts.h"
#include "raid/pets/RaidPets.h"
#include "support/Json.h"

namespace tarnwick {
namespace {

using tarnwick::testing::ScopedNumberMarks;

TEST(PetCatalogueTest, IdsAndNamesInCatalogueOrder) {
  const char* ids[] = {"black-cat", "guard-dog", "wolf",   "moss-elk", "pocket-dragon", "wisp",          "fox",
                       "raven",     "moon-owl",  "hedgehog", "turtle", "frog",          "ferret",        "golem",
                       "phoenix",   "faerie-dragon", "winter-sprite", "moth", "griffin"};
  const auto& all = allRaidPets();
  ASSERT_EQ(all.size(), 19u);
  for (std::size_t i = 0; i < all.size(); ++i) {
    EXPECT_EQ(static_cast<std::size_t>(all[i]), i);
    EXPECT_EQ(rawValue(all[i]), ids[i]);
    EXPECT_EQ(raidPetFromRawValue(ids[i]), all[i]);
  }
  EXPECT_EQ(displayName(RaidPet::wolf), "Gray Wolf");
  EXPECT_EQ(displayName(RaidPet::griffin), "Griffin Cub");
  EXPECT_EQ(displayName(RaidPet::wisp), "Will-o\u2019-Wisp");
  EXPECT_EQ(displayName(RaidPet::wisp).size(), 14u);  // 12 characters, the quote is three bytes
  EXPECT_EQ(lore(RaidPet::guardDog),
            "Sits by the hero's boots between fights and growls at anything with too many eyes.");

  EXPECT_EQ(raidPetFromRawValue("Black-Cat"), std::nullopt);
  EXPECT_EQ(raidPetFromRawValue("BLACK-CAT"), std::nullopt);
  EXPECT_EQ(raidPetFromRawValue(""), std::nullopt);
  EXPECT_EQ(raidPetFromRawValue("blackCat"), std::nullopt);

  std::set<std::size_t> hashes;
  for (RaidPet pet : all) hashes.insert(std::hash<RaidPet>{}(pet));
  EXPECT_EQ(hashes.size(), 19u);
}

TEST(PetCatalogueTest, JsonUsesTheIds) {
  EXPECT_EQ(*encodeJsonText(RaidPet::moonOwl), "\"moon-owl\"");
  EXPECT_EQ(*decodeJsonText<RaidPet>("\"faerie-dragon\""), RaidPet::faerieDragon);
  EXPECT_FALSE(decodeJsonText<RaidPet>("\"dragon\""));
}

TEST(PetCatalogueTest, AttacksOfThirteenPets) {
  int withAttack = 0;
  for (RaidPet pet : allRaidPets()) withAttack += attack(pet).has_value();
  EXPECT_EQ(withAttack, 13);
  for (RaidPet pet : {RaidPet::wisp, RaidPet::fox, RaidPet::hedgehog, RaidPet::turtle, RaidPet::frog, RaidPet::moth}) {
    EXPECT_FALSE(attack(pet)) << rawValue(pet);
    EXPECT_FALSE(attackLine(pet)) << rawValue(pet);
  }
  EXPECT_EQ(attack(RaidPet::pocketDragon), (PetAttack{10, 0.07, "breathes fire"}));
  EXPECT_DOUBLE_EQ(attack(RaidPet::phoenix)->strokesPerStrike(), 0.756);
  EXPECT_DOUBLE_EQ(attack(RaidPet::mossElk)->strokesPerStrike(), 5.04);
}

TEST(PetCatalogueTest, EffectsAreTheStoredOnesScaledByFourPointTwo) {
  using E = ItemEffect;
  struct Case {
    RaidPet pet;
    std::vector<ItemEffect> effects;
  };
  const Case cases[] = {
      {RaidPet::blackCat, {E::critical(0.08, 2.0), E::damageMultiplier(0.03 * 4.2)}},
      {RaidPet::guardDog, {E::blowResist(0.42000000000000004)}},
      {RaidPet::wolf, {E::overmatch(0.06 * 4.2)}},
      {RaidPet::mossElk, {E::maxHealth(6 * 4.2)}},
      {RaidPet::wisp, {E::scouting(), E::strokeRegen(24 * 4.2)}},
      {RaidPet::fox, {E::lootLuck(0.2 * 4.2), E::xpBonus(0.03 * 4.2)}},
      {RaidPet::hedgehog, {E::blowResist(0.1 * 4.2), E::skillWard(0.08 * 4.2)}},
      {RaidPet::turtle, {E::maxHealth(42), E::lastStand(21)}},
      {RaidPet::phoenix, {E::lastStand(4 * 4.2)}},
      {RaidPet::faerieDragon, {E::critical(0.05, 2.0), E::damageMultiplier(0.02 * 4.2)}},
      {RaidPet::moth, {E::blowSlow(0.1 * 4.2), E::xpBonus(0.04 * 4.2)}},
      {RaidPet::griffin, {E::blowSlow(0.06 * 4.2)}},
  };
  for (const Case& c : cases) EXPECT_EQ(effects(c.pet), c.effects) << rawValue(c.pet);
  // The exact products, not the rounded table values.
  EXPECT_EQ(effects(RaidPet::guardDog)[0].value(), 0.42000000000000004);
  EXPECT_NE(effects(RaidPet::guardDog)[0].value(), 0.42);
  EXPECT_EQ(effects(RaidPet::blackCat)[1].value(), 0.126);
  EXPECT_EQ(storedEffects(RaidPet::guardDog), std::vector<ItemEffect>{E::blowResist(0.1)});
  for (RaidPet pet : allRaidPets()) {
    const auto list = effects(pet);
    EXPECT_TRUE(list.size() == 1 || list.size() == 2) << rawValue(pet);
  }
}

TEST(PetCatalogueTest, PowerLines) {
  ScopedNumberMarks english(enUSNumberMarks());
  EXPECT_EQ(*attackLine(RaidPet::blackCat), "Scratches every 7 s for 1.2 hits, even while you rest");
  EXPECT_EQ(*attackLine(RaidPet::phoenix), "Burns every 3 s for 0.8 hits, even while you rest");
  EXPECT_EQ(*attackLine(RaidPet::mossElk), "Charges every 20 s for 5 hits, even while you rest");
  EXPECT_EQ(*attackLine(RaidPet::pocketDragon), "Breathes fire every 10 s for 2.9 hits, even while you rest");

  const auto cat = powerLines(RaidPet::blackCat);
  ASSERT_EQ(cat.size(), 3u);
  EXPECT_EQ(cat[0], *attackLine(RaidPet::blackCat));
  EXPECT_EQ(cat[1], effects(RaidPet::blackCat)[0].summary());
  EXPECT_EQ(cat[2], effects(RaidPet::blackCat)[1].summary());
  const auto frog = powerLines(RaidPet::frog);
  ASSERT_EQ(frog.size(), 2u);
  EXPECT_EQ(frog[0], effects(RaidPet::frog)[0].summary());

  ScopedNumberMarks german({",", ".", "-"});
  EXPECT_EQ(*attackLine(RaidPet::blackCat), "Scratches every 7 s for 1,2 hits, even while you rest");
}

TEST(PetCatalogueTest, SpriteHeights) {
  const struct {
    RaidPet pet;
    double height;
  } cases[] = {
      {RaidPet::blackCat, 25.484375}, {RaidPet::pocketDragon, 25.484375}, {RaidPet::guardDog, 36.75},
      {RaidPet::wolf, 39.046875},     {RaidPet::mossElk, 70.875},         {RaidPet::wisp, 23.1875},
      {RaidPet::fox, 24.3359375},     {RaidPet::raven, 24.3359375},       {RaidPet::moonOwl, 27.78125},
      {RaidPet::golem, 27.78125},     {RaidPet::hedgehog, 17.4453125},    {RaidPet::moth, 17.4453125},
      {RaidPet::phoenix, 32.15625},   {RaidPet::griffin, 42.525},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(spriteHeight(c.pet), c.height) << rawValue(c.pet);
}

}  // namespace
}  // namespace tarnwick

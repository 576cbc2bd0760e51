// The pet skin table and its lookups.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "wardrobe/PetWardrobe.h"

namespace tarnwick {
namespace {

const PetWardrobe& wardrobe() { return PetWardrobe::shared(); }

TEST(PetWardrobeTest, EveryPetHasItsDefaultLookThenTwoTableSkins) {
  std::size_t tableSkins = 0;
  for (const RaidPet pet : allRaidPets()) {
    SCOPED_TRACE(std::string(rawValue(pet)));
    const std::string base = "raid-pet-" + std::string(rawValue(pet));
    const auto skins = wardrobe().skins(pet);
    ASSERT_EQ(skins.size(), 3u);
    EXPECT_EQ(skins[0], (PetSkin{"default", "Original", base}));
    std::set<std::string> ids;
    for (const PetSkin& skin : skins) {
      ids.insert(skin.id);
      EXPECT_FALSE(skin.name.empty());
      if (skin.id != "default") {
        EXPECT_EQ(skin.asset, base + "-" + skin.id);
        EXPECT_FALSE(wardrobe().isUnlocked(skin.id, pet));
        ++tableSkins;
      }
    }
    EXPECT_EQ(ids.size(), 3u);  // unique within the pet
    EXPECT_TRUE(wardrobe().isUnlocked("default", pet));
    EXPECT_FALSE(wardrobe().isUnlocked("Default", pet));
  }
  EXPECT_EQ(tableSkins, 38u);
}

TEST(PetWardrobeTest, ASkinIsFoundByIdAndAnyOtherIdGivesTheDefaultLook) {
  struct Case {
    RaidPet pet;
    std::optional<std::string_view> id;
    const char* asset;
    const char* name;
  };
  const Case cases[] = {
      {RaidPet::wolf, std::nullopt, "raid-pet-wolf", "Original"},
      {RaidPet::wolf, "no-such-skin", "raid-pet-wolf", "Original"},
      {RaidPet::wolf, "moonlit", "raid-pet-wolf", "Original"},  // the black cat's, not the wolf's
      {RaidPet::wolf, "cinderfang", "raid-pet-wolf-cinderfang", "Cinderfang"},
      {RaidPet::blackCat, "moonlit", "raid-pet-black-cat-moonlit", "Moonlit"},
      {RaidPet::raven, "gilded-rune", "raid-pet-raven-gilded-rune", "Gilded Rune"},
      // One skin id, two pets.
      {RaidPet::mossElk, "autumn", "raid-pet-moss-elk-autumn", "Autumn"},
      {RaidPet::winterSprite, "autumn", "raid-pet-winter-sprite-autumn", "Autumn"},
      {RaidPet::griffin, "duskmane", "raid-pet-griffin-duskmane", "Duskmane"},
  };
  for (const Case& c : cases) {
    const PetSkin skin = wardrobe().skin(c.pet, c.id);
    EXPECT_EQ(skin.asset, c.asset) << rawValue(c.pet) << " " << c.id.value_or("(none)");
    EXPECT_EQ(skin.name, c.name);
  }
}

}  // namespace
}  // namespace tarnwick

#include "wardrobe/PetWardrobe.h"

#include <algorithm>

namespace tarnwick {

namespace {

// One row per pet, in the pets' catalogue order: its two skins as (id, name).
constexpr std::array<std::array<PetSkinRow, 2>, raidPetCount> kSkinTable{{
    {{{"moonlit", "Moonlit"}, {"ember", "Ember"}}},                  // black-cat
    {{{"silverwatch", "Silverwatch"}, {"bramble", "Bramble"}}},      // guard-dog
    {{{"frostfang", "Frostfang"}, {"cinderfang", "Cinderfang"}}},    // wolf
    {{{"autumn", "Autumn"}, {"winterbloom", "Winterbloom"}}},        // moss-elk
    {{{"sapphire", "Sapphire"}, {"verdant", "Verdant"}}},            // pocket-dragon
    {{{"lantern", "Lantern"}, {"amethyst", "Amethyst"}}},            // wisp
    {{{"snowtail", "Snowtail"}, {"duskveil", "Duskveil"}}},          // fox
    {{{"gilded-rune", "Gilded Rune"}, {"frost-rune", "Frost Rune"}}},  // raven
    {{{"sunrise", "Sunrise"}, {"eclipse", "Eclipse"}}},              // moon-owl
    {{{"copperthorn", "Copperthorn"}, {"frostspike", "Frostspike"}}},  // hedgehog
    {{{"jade", "Jade"}, {"obsidian", "Obsidian"}}},                  // turtle
    {{{"moonstone", "Moonstone"}, {"embercap", "Embercap"}}},        // frog
    {{{"storm", "Storm"}, {"copperflash", "Copperflash"}}},          // ferret
    {{{"geode", "Geode"}, {"cinderstone", "Cinderstone"}}},          // golem
    {{{"frostfire", "Frostfire"}, {"violetflame", "Violetflame"}}},  // phoenix
    {{{"dawnpetal", "Dawnpetal"}, {"nightbloom", "Nightbloom"}}},    // faerie-dragon
    {{{"spring", "Spring"}, {"autumn", "Autumn"}}},                  // winter-sprite
    {{{"luna", "Luna"}, {"emberwing", "Emberwing"}}},                // moth
    {{{"snowcrest", "Snowcrest"}, {"duskmane", "Duskmane"}}},        // griffin
}};

}  // namespace

PetWardrobe& PetWardrobe::shared() {
  static PetWardrobe wardrobe;
  return wardrobe;
}

const std::array<PetSkinRow, 2>& PetWardrobe::skinRow(RaidPet pet) {
  return kSkinTable[static_cast<std::size_t>(pet)];
}

std::string PetWardrobe::defaultAsset(RaidPet pet) { return "raid-pet-" + std::string(rawValue(pet)); }

std::vector<PetSkin> PetWardrobe::skins(RaidPet pet) const {
  const std::string base = defaultAsset(pet);
  std::vector<PetSkin> list{{std::string(kDefaultSkin), "Original", base}};
  for (const PetSkinRow& row : skinRow(pet)) {
    list.push_back({std::string(row.id), std::string(row.name), base + "-" + std::string(row.id)});
  }
  return list;
}

PetSkin PetWardrobe::skin(RaidPet pet, std::optional<std::string_view> skinID) const {
  std::vector<PetSkin> list = skins(pet);
  if (skinID) {
    for (PetSkin& skin : list)
      if (skin.id == *skinID) return std::move(skin);
  }
  return std::move(list.front());
}

bool PetWardrobe::isUnlocked(std::string_view skinID, RaidPet pet) const {
  if (skinID != kDefaultSkin) return false;
  const std::vector<PetSkin> list = skins(pet);
  return std::any_of(list.begin(), list.end(), [&](const PetSkin& skin) { return skin.id == skinID; });
}

}  // namespace tarnwick

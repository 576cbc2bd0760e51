// What the manifest holds: exactly the artwork names the game's catalogues
// use, every file valid, the same bytes when drawn again; and the pictures
// shipped beside the program.
#include "ArtPack.h"

#include <gtest/gtest.h>

#include <set>

#include "IconArt.h"
#include "PackFixture.h"
#include "PalettePng.h"
#include "PetArt.h"
#include "ResourceArt.h"
#include "art/scenery/SceneryTables.h"
#include "art/sprites/BossSpriteAtlas.h"
#include "art/sprites/HeroSpriteCatalog.h"
#include "art/store/ArtworkStore.h"
#include "classic/Weapons.h"
#include "common/ScratchFolder.h"
#include "raid/catalogue/RelicArtwork.h"
#include "raid/catalogue/RelicCatalogue.h"
#include "raid/catalogue/RealmCatalogue.h"
#include "support/Hashing.h"
#include "wardrobe/PetWardrobe.h"

namespace tarnwick::artgen {
namespace {

using namespace packtest;

// Every artwork name the game asks the artwork store for, gathered from the
// catalogues that name them.
std::set<std::string> namesTheGameUses() {
  std::set<std::string> names;
  for (const auto& atlas : BossSpriteSheet::atlases()) names.insert(atlas.asset);
  const auto heroes = loadHeroSpriteCatalog(kBuildResources / "HeroSprites.json");
  EXPECT_TRUE(heroes.ok());
  if (heroes.ok()) {
    for (const auto& [sheet, layout] : heroes->sheets) names.insert(sheet);
  }
  // The pet wardrobe's looks: the default art and every skin of its table.
  for (const RaidPet pet : allRaidPets()) {
    for (const PetSkin& skin : PetWardrobe::shared().skins(pet)) names.insert(skin.asset);
  }
  for (int chapter = 0; chapter < kClassicChapterCount; ++chapter) names.insert(classicChapterPictureName(chapter));
  for (const RoguelikeDungeon& dungeon : RoguelikeDungeon::all()) {
    for (const bool map : {false, true}) {
      if (auto atlas = BiomeBackgroundView::artName(dungeon, map)) names.insert(*atlas);
    }
  }
  for (const RelicItem& item : RelicCatalog::allItems()) {
    if (auto asset = item.artworkName()) names.insert(*asset);
  }
  for (const RelicArtworkRow& row : relicArtworkRows()) names.insert(std::string(row.asset));
  for (const ItemSlot slot : allItemSlots) {
    if (auto asset = relicSlotFallbackAsset(slot)) names.insert(std::string(*asset));
  }
  for (const Weapon& weapon : Weapon::catalog()) {
    if (weapon.artworkName) names.insert(*weapon.artworkName);
  }
  for (const char* tier : {"normal", "nightmare", "hell", "inferno", "abyss"}) {
    names.insert(std::string("raid_difficulty_") + tier);
  }
  return names;
}

TEST(PackContentsTest, TheManifestListsEveryNameTheGameUsesAndNothingElse) {
  const ArtworkManifest manifest = builtManifest();
  std::set<std::string> listed;
  for (const auto& [name, resource] : manifest.assets) listed.insert(name);
  const std::set<std::string> used = namesTheGameUses();
  for (const std::string& name : used) EXPECT_TRUE(listed.contains(name)) << name << " is missing";
  for (const std::string& name : listed) EXPECT_TRUE(used.contains(name)) << name << " is not used";
  // 267 creature sheets, 30 hero sheets, 57 pet looks, 10 chapters, 8
  // atlases, 387 relic pictures, 2 fallbacks, 5 emblems.
  EXPECT_EQ(listed.size(), 766u);
}

TEST(PackContentsTest, EveryFileValidatesAgainstItsManifestEntry) {
  const ArtworkManifest manifest = builtManifest();
  for (const auto& [name, resource] : manifest.assets) {
    const std::vector<std::uint8_t> bytes = ::tarnwick::testing::readBytes(kPackFolder / manifest.release / resource.path);
    EXPECT_TRUE(ArtworkStore::validate(bytes, resource.sha256, resource.byteCount)) << name;
    EXPECT_TRUE(ImageCodec::canDecode(bytes)) << name;
  }
}

TEST(PackContentsTest, DrawingAgainGivesTheSameBytes) {
  // One picture of every kind, and a few of the kinds with most variety.
  const ArtworkManifest manifest = builtManifest();
  const std::set<std::string> sample{"hero-knight", "hero-engineer-soot", "raid-pet-wolf", "raid-pet-moth-luna",
                                     "dungeon_01", "dungeon_10", "biomes_3", "biome_maps_4",
                                     "item_penitents_eraser_arcane", "item_crown_of_thorns_thorns",
                                     "item_glassward_vest_ward", "equipment_ring", "raid_difficulty_abyss"};
  int drawn = 0;
  for (const PackPicture& picture : packPictures()) {
    if (!sample.contains(picture.name)) continue;
    const auto first = picture.draw();
    const auto second = picture.draw();
    ASSERT_TRUE(first.ok() && second.ok()) << picture.name;
    const auto png = encodePalettePng(*first);
    ASSERT_TRUE(png) << picture.name;
    EXPECT_EQ(*png, encodePalettePng(*second)) << picture.name;
    EXPECT_EQ(*sha256Hex(std::span<const std::uint8_t>(*png)), manifest.assets.at(picture.name).sha256)
        << picture.name << " differs from the build's";
    ++drawn;
  }
  EXPECT_EQ(drawn, static_cast<int>(sample.size()));
}

TEST(PackContentsTest, TheWholePackWrittenTwiceIsTheSame) {
  // Everything the generator writes, manifest and resources included, twice
  // into fresh folders.
  ::tarnwick::testing::ScratchFolder a, b;
  for (const auto* folder : {&a, &b}) {
    const PackSettings settings{folder->path() / "pack", folder->path() / "ArtworkManifest.json",
                                folder->path() / "resources", "https://art.invalid/pack", "r1"};
    ASSERT_TRUE(writePack(settings).ok());
  }
  std::size_t files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(a.path())) {
    if (!entry.is_regular_file()) continue;
    const auto relative = std::filesystem::relative(entry.path(), a.path());
    EXPECT_EQ(::tarnwick::testing::readBytes(entry.path()), ::tarnwick::testing::readBytes(b.path() / relative))
        << relative;
    ++files;
  }
  EXPECT_EQ(files, packPictures().size() + resourcePictures().size() + 2);
}

TEST(PackContentsTest, TheShippedPicturesAreInTheResourceFolder) {
  const BitmapRef logo = decodedFile(kBuildResources / "images" / "tarnwick_logo.png");
  ASSERT_TRUE(logo);
  // Made for the 140 × 46 point header: the same shape, drawn at scale 2.
  EXPECT_EQ(logo->width(), 280);
  EXPECT_EQ(logo->height(), 92);
  std::set<std::vector<std::uint8_t>> flames;
  for (int frame = 1; frame <= 4; ++frame) {
    const BitmapRef fire = decodedFile(kBuildResources / "images" / ("campfire_" + std::to_string(frame) + ".png"));
    ASSERT_TRUE(fire) << frame;
    EXPECT_EQ(fire->height(), 52);
    flames.insert({fire->bytes().begin(), fire->bytes().end()});
  }
  EXPECT_EQ(flames.size(), 4u) << "the flames do not move";
  EXPECT_TRUE(decodedFile(kBuildResources / "images" / "loot_chest.png"));
}

}  // namespace
}  // namespace tarnwick::artgen

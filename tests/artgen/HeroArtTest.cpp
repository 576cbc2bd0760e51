// The hero catalogue and sheets this build drew, read the way the game reads
// them: the catalogue's decoder and the hero sheet cutter.
#include "HeroArt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "ArtPack.h"
#include "PackFixture.h"
#include "art/sprites/HeroSpriteCatalog.h"
#include "art/sprites/HeroSpriteSheet.h"
#include "heroes/RoguelikeHero.h"

namespace tarnwick::artgen {
namespace {

using namespace packtest;

HeroSpriteCatalog builtCatalogue() {
  auto catalogue = loadHeroSpriteCatalog(kBuildResources / "HeroSprites.json");
  EXPECT_TRUE(catalogue.ok()) << (catalogue.ok() ? "" : catalogue.error().describe());
  return catalogue.ok() ? *catalogue : HeroSpriteCatalog{};
}

TEST(HeroArtTest, TheCatalogueDressesEveryRosterHeroInThreeSkinsDefaultFirst) {
  const HeroSpriteCatalog catalogue = builtCatalogue();
  EXPECT_EQ(catalogue, heroCatalogue());
  EXPECT_EQ(catalogue.heroes.size(), 10u);
  EXPECT_EQ(catalogue.resolveHero("no-such-hero"), "knight");
  std::set<std::string> sheets;
  for (const RoguelikeHero& hero : RoguelikeHero::roster()) {
    const auto entry = catalogue.heroes.find(hero.id);
    ASSERT_NE(entry, catalogue.heroes.end()) << hero.id;
    ASSERT_EQ(entry->second.skins.size(), 3u) << hero.id;
    EXPECT_EQ(entry->second.skins.front().id, "default") << hero.id;
    EXPECT_EQ(catalogue.skin(hero.id, std::nullopt)->sheet, "hero-" + hero.id);
    for (const auto& skin : entry->second.skins) {
      EXPECT_TRUE(catalogue.sheets.contains(skin.sheet)) << skin.sheet;
      EXPECT_TRUE(sheets.insert(skin.sheet).second) << skin.sheet << " is worn twice";
      EXPECT_NE(skin.id, "studio");
    }
  }
  // The wardrobe's fixed ids: only "default" is special here; the variants
  // are ordinary locked skins.
  EXPECT_EQ(catalogue.skin("knight", "gilded")->sheet, "hero-knight-gilded");
}

TEST(HeroArtTest, TheShippedFallbackCatalogueIsTheGeneratedOne) {
  // The source tree's copy serves a tree that has not drawn the pack; it must
  // not describe other sheets. After changing the heroes, copy
  // build/resources/HeroSprites.json over resources/HeroSprites.json.
  EXPECT_EQ(readText(std::filesystem::path(TARNWICK_RESOURCE_DIR) / "HeroSprites.json"), heroCatalogueText());
  EXPECT_EQ(readText(kBuildResources / "HeroSprites.json"), heroCatalogueText());
}

TEST(HeroArtTest, TheLayoutGivesTheClipsTheGameAsksFor) {
  const HeroSheetLayout& layout = heroSheetLayout();
  // 52.5 points a body, whatever the hero.
  EXPECT_DOUBLE_EQ(HeroSpriteSheet::kBodyPoints / static_cast<double>(layout.bodyHeight), 52.5 / 72.0);
  const struct {
    const char* id;
    std::int64_t frames;
    double duration;
    std::optional<HeroSheetLayout::Motion> motion;
  } expected[] = {
      {"idle", 4, 0.8, std::nullopt},
      {"attack", 4, 0.30, HeroSheetLayout::Motion::lunge},
      {"secondary", 4, 0.36, HeroSheetLayout::Motion::brace},
      {"special", 6, 0.54, std::nullopt},
      {"victory", 4, 0.9, std::nullopt},
  };
  ASSERT_EQ(layout.clips.size(), std::size(expected));
  for (std::size_t i = 0; i < layout.clips.size(); ++i) {
    EXPECT_EQ(layout.clips[i].id, expected[i].id);
    EXPECT_EQ(layout.clips[i].frames, expected[i].frames) << expected[i].id;
    EXPECT_DOUBLE_EQ(layout.clips[i].duration, expected[i].duration) << expected[i].id;
    EXPECT_EQ(layout.clips[i].motion, expected[i].motion) << expected[i].id;
  }
}

// Every sheet through the real cutter: five clips, every frame there, each
// standing on the one floor line with its feet at the same point.
TEST(HeroArtTest, EverySheetCutsIntoFiveClipsStandingOnOneFloor) {
  const ArtworkManifest manifest = builtManifest();
  const HeroSpriteCatalog catalogue = builtCatalogue();
  std::set<std::vector<std::uint8_t>> idles;
  for (const auto& [sheet, layout] : catalogue.sheets) {
    const BitmapRef image = builtPicture(manifest, sheet);
    ASSERT_TRUE(image) << sheet;
    const HeroSpriteSheet::SheetFrames frames = HeroSpriteSheet::cut(*image, layout);
    ASSERT_EQ(frames.size(), 5u) << sheet;
    for (const HeroSheetLayout::Clip& clip : layout.clips) {
      const auto& list = frames.at(clip.id);
      ASSERT_EQ(static_cast<std::int64_t>(list.size()), clip.frames) << sheet << " " << clip.id;
      for (std::size_t f = 0; f < list.size(); ++f) {
        const HeroSpriteSheet::Frame& frame = list[f];
        // The lowest opaque row sits on the floor line: the crop ends there.
        EXPECT_EQ(frame.floorY, static_cast<double>(frame.image->height())) << sheet << " " << clip.id << " " << f;
        EXPECT_GT(frame.anchorX, 0) << sheet << " " << clip.id << " " << f;
        EXPECT_LT(frame.anchorX, static_cast<double>(frame.image->width())) << sheet << " " << clip.id << " " << f;
        EXPECT_DOUBLE_EQ(frame.scale, 52.5 / 72.0);
      }
    }
    const auto& idle = *frames.at("idle").front().image;
    EXPECT_TRUE(idles.insert({idle.bytes().begin(), idle.bytes().end()}).second) << sheet << " repeats an idle";
    // The victory still of the tray, and a swing that differs from the stance.
    EXPECT_GE(frames.at("victory").size(), 3u);
    EXPECT_NE(frames.at("attack")[1].image->width(), idle.width()) << sheet << ": the lunge does not reach out";
  }
  EXPECT_EQ(idles.size(), 30u);
}

TEST(HeroArtTest, HeroesStandTheirBodyHeightTall) {
  // Cell 0 of the idle row, feet to the crown of the head: the body the
  // drawing scale is set by (hats and plumes may rise above it).
  const ArtworkManifest manifest = builtManifest();
  const HeroSheetLayout& layout = heroSheetLayout();
  for (const HeroSkinArt& skin : heroSkins()) {
    if (skin.variant != 0) continue;
    const BitmapRef image = builtPicture(manifest, skin.sheet);
    ASSERT_TRUE(image);
    const auto frames = HeroSpriteSheet::cut(*image, layout);
    const double height = frames.at("idle").front().floorY;
    EXPECT_GE(height, static_cast<double>(layout.bodyHeight) - 4) << skin.heroID;
    EXPECT_LE(height, static_cast<double>(layout.bodyHeight) + 32) << skin.heroID;
  }
}

}  // namespace
}  // namespace tarnwick::artgen

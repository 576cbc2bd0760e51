#include "art/sprites/HeroSpriteCatalog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/ScratchFolder.h"
#include "support/ResourceFolder.h"

namespace tarnwick {
namespace {

using Motion = HeroSheetLayout::Motion;

// Every key of the format, extra keys at each level, and a null "scale".
constexpr const char* kCatalog = R"({
  "version": 3,
  "heroes": {
    "knight": {"portrait": {"scale": 1.25, "centerOffset": -4}, "skins": [
      {"id": "default", "name": "Knight", "sheet": "knight-a", "tint": "red"},
      {"id": "gilded", "name": "Gilded Knight", "sheet": "knight-b"}]},
    "monk": {"portrait": {"scale": null}, "skins": [
      {"id": "default", "name": "Monk", "sheet": "monk-a"}], "note": "x"},
    "ghost": {"skins": []}
  },
  "sheets": {
    "knight-a": {"cellWidth": 64, "cellHeight": 48, "feetX": 32, "feetY": 44, "bodyHeight": 35, "clips": [
      {"id": "idle", "frames": 4, "duration": 0.8, "motion": null},
      {"id": "attack", "frames": 3.0, "duration": 1, "motion": "lunge", "loop": true},
      {"id": "secondary", "frames": 0, "duration": 0.5, "motion": "brace"}], "spare": {}}
  }
})";

HeroSpriteCatalog decoded() {
  auto catalog = decodeHeroSpriteCatalog(kCatalog);
  EXPECT_TRUE(catalog.ok()) << catalog.error().describe();
  return *catalog;
}

TEST(HeroSpriteCatalogTest, DecodesEveryKeyIgnoresExtrasAndReadsNullAsAbsent) {
  const HeroSpriteCatalog catalog = decoded();
  ASSERT_EQ(catalog.heroes.size(), 3u);
  EXPECT_EQ(catalog.heroes.at("knight").portrait,
            (HeroSpriteCatalog::Portrait{1.25, -4.0}));
  EXPECT_EQ(catalog.heroes.at("monk").portrait, HeroSpriteCatalog::Portrait{});
  EXPECT_FALSE(catalog.heroes.at("ghost").portrait);
  EXPECT_EQ(catalog.heroes.at("knight").skins[1], (HeroSpriteCatalog::Skin{"gilded", "Gilded Knight", "knight-b"}));
  const HeroSheetLayout& sheet = catalog.sheets.at("knight-a");
  EXPECT_EQ(sheet, (HeroSheetLayout{64, 48, 32, 44, 35,
                                    {{"idle", 4, 0.8, std::nullopt},
                                     {"attack", 3, 1.0, Motion::lunge},
                                     {"secondary", 0, 0.5, Motion::brace}}}));

  // It encodes to the same keys, absent fields left out, and back.
  const auto text = encodeJsonText(catalog);
  ASSERT_TRUE(text.ok());
  EXPECT_EQ(text->find("null"), std::string::npos);
  EXPECT_EQ(decodeHeroSpriteCatalog(*text).value(), catalog);
}

TEST(HeroSpriteCatalogTest, AnyBrokenRuleMakesTheWholeFileUndecodable) {
  const std::string sheet = R"("cellWidth": 8, "cellHeight": 8, "feetX": 4, "feetY": 7, "bodyHeight": 6)";
  const auto withClip = [&](const std::string& clip) {
    return R"({"heroes": {}, "sheets": {"s": {)" + sheet + R"(, "clips": [)" + clip + "]}}}";
  };
  const std::vector<std::pair<const char*, std::string>> cases{
      {"no heroes", R"({"sheets": {}})"},
      {"null sheets", R"({"heroes": {}, "sheets": null})"},
      {"a hero without skins", R"({"heroes": {"knight": {}}, "sheets": {}})"},
      {"a skin without a sheet", R"({"heroes": {"knight": {"skins": [{"id": "a", "name": "A"}]}}, "sheets": {}})"},
      {"a numeric skin id", R"({"heroes": {"knight": {"skins": [{"id": 1, "name": "A", "sheet": "s"}]}}, "sheets": {}})"},
      {"a string scale", R"({"heroes": {"knight": {"portrait": {"scale": "2"}, "skins": []}}, "sheets": {}})"},
      {"a text cell width", R"({"heroes": {}, "sheets": {"s": {"cellWidth": "8", "cellHeight": 8, "feetX": 4,
         "feetY": 7, "bodyHeight": 6, "clips": []}}})"},
      {"a layout without clips", R"({"heroes": {}, "sheets": {"s": {)" + sheet + "}}}"},
      {"a fractional frame count", withClip(R"({"id": "idle", "frames": 2.5, "duration": 1})")},
      {"a negative frame count", withClip(R"({"id": "idle", "frames": -1, "duration": 1})")},
      {"a clip without a duration", withClip(R"({"id": "idle", "frames": 2})")},
      {"an unknown motion", withClip(R"({"id": "idle", "frames": 2, "duration": 1, "motion": "hop"})")},
      {"a motion in another case", withClip(R"({"id": "idle", "frames": 2, "duration": 1, "motion": "Lunge"})")},
      {"not an object", "[]"},
      {"not JSON", "{"},
  };
  for (const auto& [name, text] : cases) EXPECT_FALSE(decodeHeroSpriteCatalog(text).ok()) << name;
  // The fixture itself, with an allowed motion, decodes.
  EXPECT_TRUE(decodeHeroSpriteCatalog(withClip(R"({"id": "idle", "frames": 2, "duration": 1, "motion": "brace"})")).ok());
}

TEST(HeroSpriteCatalogTest, SkinsFallBackToTheFirstAndNeverToAnotherHero) {
  const HeroSpriteCatalog catalog = decoded();
  struct Case {
    const char* hero;
    std::optional<std::string_view> skinID;
    std::optional<std::string> sheet;
  };
  const std::vector<Case> cases{
      {"knight", "gilded", "knight-b"},   {"knight", "default", "knight-a"}, {"knight", "lost", "knight-a"},
      {"knight", std::nullopt, "knight-a"}, {"ghost", "default", std::nullopt}, {"ghost", std::nullopt, std::nullopt},
      {"bard", std::nullopt, std::nullopt},  // skin() uses the id as given
  };
  for (const Case& c : cases) {
    const auto skin = catalog.skin(c.hero, c.skinID);
    EXPECT_EQ(skin ? std::optional<std::string>(skin->sheet) : std::nullopt, c.sheet)
        << c.hero << " " << c.skinID.value_or("(none)");
  }
}

TEST(HeroSpriteCatalogTest, LookupsResolveUnknownHeroesToTheKnight) {
  HeroSpriteCatalog catalog = decoded();
  EXPECT_EQ(catalog.resolveHero("monk"), "monk");
  EXPECT_EQ(catalog.resolveHero("bard"), "knight");
  EXPECT_EQ(catalog.layout("bard"), (HeroSpriteCatalog::Portrait{1.25, -4.0}));
  EXPECT_EQ(catalog.layout("ghost"), HeroSpriteCatalog::Portrait{});
  catalog.heroes.erase("knight");
  EXPECT_EQ(catalog.layout("bard"), HeroSpriteCatalog::Portrait{});
}

TEST(HeroSpriteCatalogTest, TheShippedCatalogueDressesTheKnight) {
  const auto shipped = loadHeroSpriteCatalog(std::filesystem::path(TARNWICK_RESOURCE_DIR) / "HeroSprites.json");
  ASSERT_TRUE(shipped.ok()) << shipped.error().describe();
  const auto skin = shipped->skin("knight", std::nullopt);
  ASSERT_TRUE(skin);
  EXPECT_TRUE(shipped->sheets.contains(skin->sheet));
}

TEST(HeroSpriteCatalogDeathTest, AnUndecodableCatalogueStopsTheProcessOnFirstUseNamingTheFile) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  testing::ScratchFolder resources;
  const std::string text = R"({"heroes": {}, "sheets": {"s": {"cellWidth": 8, "cellHeight": 8, "feetX": 4,
      "feetY": 7, "bodyHeight": 6, "clips": [{"id": "idle", "frames": 2, "duration": 1, "motion": "hop"}]}}})";
  testing::writeBytes(resources.path() / "HeroSprites.json", std::vector<std::uint8_t>(text.begin(), text.end()));
  setResourceFolderForTesting(resources.path());
  EXPECT_DEATH(HeroSpriteCatalog::shared(), "HeroSprites.json.*motion");
  setResourceFolderForTesting(std::nullopt);
}

}  // namespace
}  // namespace tarnwick

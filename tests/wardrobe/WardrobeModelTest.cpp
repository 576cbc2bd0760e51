// The game model and the process's wardrobe over a real preferences file:
// a chosen skin is worn again after a restart, and a record this release
// cannot read is kept aside, never lost to the next equip.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/ModelFixture.h"
#include "support/SqlitePreferencesStore.h"
#include "wardrobe/HeroWardrobe.h"

namespace tarnwick {
namespace {

class WardrobeModelTest : public testing_model::ModelTest {
 protected:
  // Opens the file as a new launch would and builds the game over it.
  HeroWardrobe& launch() {
    model.reset();
    file.reset();
    auto opened = SqlitePreferencesStore::open(folder.path() / "preferences.sqlite3");
    EXPECT_TRUE(opened.ok());
    file = *opened;
    build(arguments(file.get()));
    return HeroWardrobe::shared();
  }
  void putRecord(std::string_view key, std::string_view text) {
    file->setData(key, PrefValue::Data(text.begin(), text.end()));
  }
  std::optional<std::string> record(std::string_view key) const {
    auto data = file->dataValue(key);
    if (!data) return std::nullopt;
    return std::string(data->begin(), data->end());
  }
  void TearDown() override {
    model.reset();
    file.reset();
    testing_model::ModelTest::TearDown();
  }

  testing::TempDir folder;
  std::shared_ptr<SqlitePreferencesStore> file;
};

TEST_F(WardrobeModelTest, AnEquippedSkinIsWornAgainAfterARestart) {
  launch();
  putRecord(HeroWardrobe::kDefaultsKey, R"({"selected":{},"unlocked":{"knight":["gilded"]}})");
  HeroWardrobe& wardrobe = launch();
  EXPECT_EQ(wardrobe.defaults(), file.get());
  ASSERT_TRUE(wardrobe.isUnlocked("gilded", "knight"));
  wardrobe.select("gilded", "knight");
  wardrobe.save();

  // Another model over the same file: the store is attached, never written.
  const std::string saved = *record(HeroWardrobe::kDefaultsKey);
  HeroWardrobe& again = launch();
  ASSERT_TRUE(again.equippedSkin("knight"));
  EXPECT_EQ(again.equippedSkin("knight")->id, "gilded");
  EXPECT_EQ(again.equippedSkin("knight")->sheet, HeroSpriteCatalog::shared().skin("knight", "gilded")->sheet);
  EXPECT_EQ(record(HeroWardrobe::kDefaultsKey), saved);
}

TEST_F(WardrobeModelTest, ANewerRecordLoadsEmptyAndIsKeptAsideWhenTheNextEquipWrites) {
  launch();
  const std::string newer = R"({"selected":{"knight":"gilded"},"unlocked":{"knight":["gilded"]},"v":2,"extra":)";
  putRecord(HeroWardrobe::kDefaultsKey, newer);
  HeroWardrobe& wardrobe = launch();
  EXPECT_TRUE(wardrobe.selected.peek().empty());
  EXPECT_EQ(wardrobe.equippedSkin("knight")->id, "default");
  EXPECT_EQ(record(HeroWardrobe::kDefaultsKey), newer);  // the launch's first save left it alone

  wardrobe.select("default", "knight");
  wardrobe.save();
  EXPECT_EQ(record("Mirefold.heroWardrobe.unreadable"), newer);
  EXPECT_EQ(record(HeroWardrobe::kDefaultsKey), R"({"selected":{},"unlocked":{}})");

  // Both survive a restart, and the sound record loads.
  launch();
  EXPECT_EQ(record("Mirefold.heroWardrobe.unreadable"), newer);
  EXPECT_TRUE(HeroWardrobe::decode(*record(HeroWardrobe::kDefaultsKey)).has_value());
}

TEST_F(WardrobeModelTest, TheWardrobeLetsGoOfAStoreWhoseModelIsGone) {
  HeroWardrobe& wardrobe = launch();
  wardrobe.select("nightsteel", "knight");
  model.reset();
  EXPECT_EQ(wardrobe.defaults(), nullptr);
  EXPECT_EQ(wardrobe.equippedSkin("knight")->id, "nightsteel");
}

}  // namespace
}  // namespace tarnwick

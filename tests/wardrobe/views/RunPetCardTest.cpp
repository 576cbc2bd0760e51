// The run pet card: walking alone (the walking figure, the muted name, the
// long text, no button, no powers, the count still there), a pet whose art
// arrives late (the paw print first, then the sprite) and one whose art
// never comes (the paw print stays, nothing asked again).
#include <gtest/gtest.h>

#include <QLabel>
#include <QVBoxLayout>

#include <memory>
#include <set>
#include <string>

#include "art/render/ArtTask.h"
#include "art/sprites/RaidPetSheet.h"
#include "mainwindow/views/ScreenTestFixture.h"
#include "raid/screens/RaidPalette.h"
#include "raid/views/PixelControls.h"
#include "wardrobe/WardrobePresenter.h"
#include "wardrobe/views/AppearanceButtons.h"
#include "wardrobe/views/PetPowerList.h"
#include "wardrobe/views/RunPetCard.h"

namespace tarnwick {
namespace {

// A sheet-sized picture with a block of colour in every cell.
BitmapRef petSheetImage() {
  std::vector<std::uint8_t> pixels(std::size_t(RaidPetSheet::kSheetWidth) * RaidPetSheet::kSheetHeight * 4, 0);
  for (int y = 0; y < RaidPetSheet::kSheetHeight; ++y)
    for (int x = 0; x < RaidPetSheet::kSheetWidth; ++x)
      if (x % 128 > 40 && x % 128 < 88 && y % 128 > 50 && y % 128 < 120) {
        auto* p = &pixels[(std::size_t(y) * RaidPetSheet::kSheetWidth + x) * 4];
        p[0] = 200, p[1] = 120, p[2] = 40, p[3] = 255;
      }
  return Bitmap::make(RaidPetSheet::kSheetWidth, RaidPetSheet::kSheetHeight, std::move(pixels));
}

// The pet art the card reaches, held by the test: what is in memory, what
// failed, and whether a load delivers.
struct FakePetArt {
  Observable<std::int64_t> revision{0};
  Observable<int> failureNotices{0};
  std::set<std::string, std::less<>> inMemory;
  std::set<std::string, std::less<>> failed;
  bool delivers = true;
  std::vector<std::string> asked;

  static Async<void> load(FakePetArt* art, std::string asset) {
    art->asked.push_back(asset);
    if (art->delivers) {
      art->inMemory.insert(asset);
      art->revision.set(art->revision.peek() + 1);
    } else {
      art->failed.insert(asset);
      art->failureNotices.set(art->failureNotices.peek() + 1);
    }
    co_return;
  }
  PetPreviewArtwork artwork() {
    PetPreviewArtwork art;
    art.sheet = [this](RaidPet pet, const std::string& skinID) -> std::shared_ptr<const RaidPetSheet> {
      if (!inMemory.contains(RaidPetSheet::artName(pet, skinID))) return nullptr;
      auto sheet = RaidPetSheet::cut(pet, *petSheetImage());
      return sheet ? std::make_shared<const RaidPetSheet>(std::move(*sheet)) : nullptr;
    };
    art.hasFailed = [this](std::string_view asset) { return failed.contains(asset); };
    art.load = [this](std::string asset) { return load(this, std::move(asset)); };
    art.revision = &revision;
    art.failures = &failureNotices;
    return art;
  }
};

class RunPetCardTest : public mainwindow::testing_screens::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    window = std::make_unique<QWidget>();
  }
  void TearDown() override {
    window.reset();
    WardrobePresenter::resetSharedForTesting();
    ScreenTest::TearDown();
  }
  QWidget* screen() const override { return window.get(); }

  RunPetCard* card(std::optional<RaidPet> pet, std::size_t found) {
    auto* made = new RunPetCard(pet, found, window.get(), art.artwork());
    made->resize(360, 160);
    present(*window, {380, 200});
    return made;
  }

  FakePetArt art;
  std::unique_ptr<QWidget> window;
};

TEST_F(RunPetCardTest, WalkingAloneShowsTheFigureTheMutedNameAndTheCountButNoButtonOrPowers) {
  art.delivers = true;
  RunPetCard* alone = card(std::nullopt, 4);
  EXPECT_EQ(alone->portrait(), RunPetCard::Portrait::walking);
  EXPECT_EQ(alone->nameLabel()->text(), "Walking alone");
  EXPECT_EQ(alone->nameLabel()->palette().color(QPalette::WindowText),
            ui::qColor(screens::LootPalette::mutedGrey()));
  EXPECT_EQ(alone->descriptionLabel()->text(),
            "No companion this run. A Dungeon Boss may be guarding one: found, it is yours for good.");
  EXPECT_EQ(alone->countLabel()->text(), "4 / 19 FOUND");
  EXPECT_TRUE(alone->countLabel()->isVisibleTo(window.get()));
  EXPECT_EQ(alone->appearanceButton(), nullptr);
  EXPECT_EQ(window->findChildren<PetAppearanceButton*>().size(), 0);
  EXPECT_FALSE(alone->powerList()->isVisibleTo(window.get()));
  EXPECT_TRUE(art.asked.empty()) << "no pet, no art";
  if (const char* folder = std::getenv("TARNWICK_SHOTS"))
    alone->grab().save(QString::fromStdString((std::filesystem::path(folder) / "90-run-pet-card-alone.png").string()));
}

TEST_F(RunPetCardTest, APetShowsThePawPrintUntilItsArtArrivesThenTheSprite) {
  art.delivers = false;
  RunPetCard* wolf = card(RaidPet::wolf, 2);
  // Not delivered: the paw print stays, and the card asks only once.
  EXPECT_EQ(art.asked, std::vector<std::string>{"raid-pet-wolf"});
  EXPECT_EQ(wolf->portrait(), RunPetCard::Portrait::pawprint);
  EXPECT_EQ(wolf->nameLabel()->text().toStdString(), std::string(displayName(RaidPet::wolf)));
  EXPECT_EQ(wolf->nameLabel()->palette().color(QPalette::WindowText), QColor(Qt::white));
  EXPECT_EQ(wolf->descriptionLabel()->text().toStdString(), std::string(lore(RaidPet::wolf)));
  ASSERT_NE(wolf->appearanceButton(), nullptr);
  EXPECT_TRUE(wolf->appearanceButton()->isCompact());
  EXPECT_EQ(wolf->appearanceButton()->pet(), RaidPet::wolf);
  EXPECT_TRUE(wolf->powerList()->isVisibleTo(window.get()));
  EXPECT_EQ(wolf->powerList()->pet(), RaidPet::wolf);
  settle();
  EXPECT_EQ(art.asked.size(), 1u) << "no retry of its own";

  // The art lands (another view's load, or a later showing): the sprite.
  art.inMemory.insert("raid-pet-wolf");
  art.revision.set(art.revision.peek() + 1);
  settle();
  EXPECT_EQ(wolf->portrait(), RunPetCard::Portrait::sprite);

  // Another pet: the load follows the new key, and its paw print shows
  // until its own art is in memory.
  art.delivers = true;
  wolf->set(RaidPet::wisp, 3);
  EXPECT_EQ(wolf->countLabel()->text(), "3 / 19 FOUND");
  settle();
  EXPECT_EQ(art.asked.back(), "raid-pet-wisp");
  EXPECT_EQ(wolf->portrait(), RunPetCard::Portrait::sprite);
  EXPECT_EQ(wolf->appearanceButton()->pet(), RaidPet::wisp);

  // And walking alone again drops the button and the powers.
  wolf->set(std::nullopt, 3);
  EXPECT_EQ(wolf->portrait(), RunPetCard::Portrait::walking);
  EXPECT_EQ(wolf->appearanceButton(), nullptr);
  EXPECT_FALSE(wolf->powerList()->isVisibleTo(window.get()));
}

TEST_F(RunPetCardTest, TheAppearanceButtonOpensThePetsWardrobe) {
  RunPetCard* fox = card(RaidPet::fox, 1);
  ASSERT_NE(fox->appearanceButton(), nullptr);
  fox->appearanceButton()->click();
  settle();
  const auto target = WardrobePresenter::shared().target.peek();
  ASSERT_TRUE(target);
  EXPECT_EQ(target->pet(), RaidPet::fox);
}

// Long lore and two power lines at the card's usual width: every line shows
// in full, the card growing to hold the wrapped ones.
TEST_F(RunPetCardTest, TheCardIsTallEnoughForItsWrappedTexts) {
  art.inMemory.insert("raid-pet-wolf");
  RunPetCard* wolf = card(RaidPet::wolf, 0);
  auto* column = new QVBoxLayout(window.get());
  column->setContentsMargins(10, 10, 10, 10);
  column->addWidget(wolf);
  column->addStretch(1);
  window->resize(420, 400);
  settle();
  ASSERT_TRUE(wolf->hasHeightForWidth());
  EXPECT_EQ(wolf->height(), wolf->heightForWidth(wolf->width()));
  const QRect powers = wolf->powerList()->geometry();
  EXPECT_GE(powers.height(), wolf->powerList()->heightForWidth(powers.width()));
  EXPECT_LE(powers.bottom(), wolf->height() - 12);
  if (const char* folder = std::getenv("TARNWICK_SHOTS"))
    wolf->grab().save(QString::fromStdString((std::filesystem::path(folder) / "90-run-pet-card.png").string()));
}

}  // namespace
}  // namespace tarnwick

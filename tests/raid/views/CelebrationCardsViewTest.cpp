// The realm boss and pet found cards over a screen: their texts, the scrim
// that takes the screen's clicks, Return pressing the one button, the pet
// card following the model's find, and the pet's paw print giving way to its
// victory clip once the art is in memory. With TARNWICK_SHOTS naming a folder
// it also writes both cards over a plain screen (see RaidScreenFixture.h).
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>

#include <chrono>
#include <memory>
#include <thread>

#include "art/render/ArtTask.h"
#include "art/sprites/RaidPetSheet.h"
#include "common/ScratchArtworkStore.h"
#include "common/TempDir.h"
#include "model/GameViewModel.h"
#include "raid/views/CelebrationCards.h"
#include "raid/views/PixelControls.h"
#include "raid/views/RaidScreenFixture.h"
#include "server/HttpTransport.h"
#include "wardrobe/HeroWardrobe.h"

namespace tarnwick::ui {
namespace {

class CelebrationCardsViewTest : public testing_raid::RaidScreenTest {
 protected:
  void TearDown() override {
    host.reset();
    RaidScreenTest::TearDown();
  }
  QWidget* screen() const override { return host.get(); }

  // The screen the card lies over: a button that counts its clicks.
  QWidget& makeHost() {
    host = std::make_unique<QWidget>();
    beneath = new QPushButton("Beneath", host.get());
    beneath->setObjectName("beneath");
    beneath->setGeometry(0, 0, 452, 600);
    QObject::connect(beneath, &QPushButton::clicked, [this] { ++beneathClicks; });
    return *host;
  }
  void pressReturn() {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(beneath, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(beneath, &release);
    settle();
  }
  // A click at the host's point, delivered as Qt would: to the topmost child.
  void clickAt(QPoint point) {
    QWidget* target = host->childAt(point);
    ASSERT_NE(target, nullptr);
    const QPoint local = target->mapFrom(host.get(), point);
    QMouseEvent press(QEvent::MouseButtonPress, local, target->mapToGlobal(local), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, target->mapToGlobal(local), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
    settle();
  }
  void waitFor(const std::function<bool()>& done) {
    for (int i = 0; i < 100 && !done(); ++i) {
      settle();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  static PetFind find(RaidPet pet, bool walksAlong) {
    PetFind f;
    f.pet = pet;
    f.guardedBy = "Grave Warden";
    f.realmID = "haunted-moor";
    f.heroName = "Knight";
    f.walksAlong = walksAlong;
    f.owned = 7;
    return f;
  }

  std::unique_ptr<QWidget> host;
  QPushButton* beneath = nullptr;
  int beneathClicks = 0;
};

TEST_F(CelebrationCardsViewTest, TheBossCardCoversItsScreenAndItsButtonOrReturnContinuesOnce) {
  build();
  QWidget& screenBeneath = makeHost();
  int continues = 0;
  BossFall fall{"Moor Hag", 9, "haunted-moor", 2, 5, false};
  auto* card = new BossFallCard(fall, [&] { ++continues; }, &screenBeneath);
  present(screenBeneath, {452, 600});
  EXPECT_EQ(card->geometry(), screenBeneath.rect()) << "the scrim fills the screen";
  EXPECT_EQ(text("bossName"), "Moor Hag");
  EXPECT_EQ(text("bossProgress"), "2 of 5 realms cleared · 3 to go");
  EXPECT_EQ(card->findChildren<QWidget*>(QRegularExpression("^pip-")).size(), 5);
  EXPECT_EQ(card->button()->text(), "Open the chest");
  if (std::getenv("TARNWICK_SHOTS")) waitFor([] { return false; });  // the realm's art, read from disk
  shot("boss-fall-card");

  clickAt({10, 10});  // the scrim, over the screen's button
  EXPECT_EQ(beneathClicks, 0) << "the scrim takes the clicks meant for the screen";
  EXPECT_EQ(continues, 0);

  pressReturn();
  EXPECT_EQ(continues, 1) << "Return presses the card's button";
  EXPECT_EQ(beneathClicks, 0);
  card->button()->click();
  EXPECT_EQ(continues, 2);

  card->hide();
  pressReturn();
  EXPECT_EQ(continues, 2) << "a hidden card keeps its hands off Return";
}

TEST_F(CelebrationCardsViewTest, ThePetCardFollowsTheFindAndTakeItHomeAcknowledgesIt) {
  GameViewModel& m = build();
  QWidget& screenBeneath = makeHost();
  auto* card = new PetFoundCard(m, &screenBeneath);
  present(screenBeneath, {452, 600});
  EXPECT_FALSE(card->isVisible()) << "no find, no card";

  m.petFind.set(find(RaidPet::wolf, true));
  settle();
  ASSERT_TRUE(card->isVisible());
  EXPECT_EQ(text("petName"), QString::fromUtf8(displayName(RaidPet::wolf).data()));
  EXPECT_EQ(text("petGuard"), "Grave Warden was guarding it");
  EXPECT_EQ(text("petOwnership"),
            "It walks beside the Knight already, and it is yours for good: any hero, any run.");
  EXPECT_EQ(text("petCount"), "PETS · 7 OF 19");
  EXPECT_EQ(card->button()->text(), "Take it home");

  m.petFind.set(find(RaidPet::wolf, false));
  settle();
  EXPECT_EQ(text("petOwnership"), "It is yours for good: pick it in the pet row when a run begins, with any hero.");

  pressReturn();
  EXPECT_FALSE(m.petFind.peek().has_value()) << "Return took it home";
  EXPECT_FALSE(card->isVisible());
  EXPECT_EQ(beneathClicks, 0);
}

TEST_F(CelebrationCardsViewTest, ThePawPrintGivesWayToThePetOnceItsArtArrives) {
  GameViewModel& m = build();
  QWidget& screenBeneath = makeHost();
  auto* card = new PetFoundCard(m, &screenBeneath);
  present(screenBeneath, {452, 600});
  ASSERT_EQ(RaidPetSheet::load(RaidPet::griffin, std::nullopt), nullptr) << "no other test cut this sheet";
  m.petFind.set(find(RaidPet::griffin, false));
  settle();
  EXPECT_FALSE(card->showsSprite()) << "the paw print while the art loads";
  EXPECT_EQ(card->loader().key(), std::optional<std::string>("raid-pet-griffin"));

  waitFor([&] { return card->showsSprite(); });
  EXPECT_TRUE(card->showsSprite()) << "the store's art replaced the paw print";
  shot("pet-found-card");
}

TEST_F(CelebrationCardsViewTest, APetWhoseArtNeverLoadsKeepsThePawPrintAndTheCardStillWorks) {
  GameViewModel& m = build();
  testing::TempDir scratch;
  HttpTransport transport{clock};
  HeroSpriteCatalog catalog;
  HeroWardrobe wardrobe;
  HeroSpriteSheet::Sheets sheets{clock, catalog, wardrobe, [](std::function<void()> job) { job(); }};
  const std::string home = (scratch.path() / "home").string();
  auto store = testing::scratchArtworkStore(clock, scratch.path(), transport, catalog, sheets, home);
  QWidget& screenBeneath = makeHost();
  auto* card = new PetFoundCard(m, *store, &screenBeneath);
  present(screenBeneath, {452, 600});
  m.petFind.set(find(RaidPet::moth, false));
  waitFor([&] { return store->failures().peek().contains("raid-pet-moth"); });
  EXPECT_TRUE(store->failures().peek().contains("raid-pet-moth"));
  EXPECT_FALSE(card->showsSprite());
  card->button()->click();
  settle();
  EXPECT_FALSE(m.petFind.peek().has_value());
  host.reset();
  settle();
}

}  // namespace
}  // namespace tarnwick::ui

// The pet stage over an offscreen window, driven only through its own
// controls: the chevrons, previews, arrow keys, swipe, wheel and grid write
// the binding; unfound pets stay hidden; the art retry comes and goes with
// the failures; a still turns from its spinner into the picture as the art
// arrives; with TARNWICK_SHOTS set it leaves pictures of the stage.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QWindow>

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "art/store/ArtworkStore.h"
#include "common/SymbolChecks.h"
#include "mainwindow/views/ScreenTestFixture.h"
#include "wardrobe/WardrobePresenter.h"
#include "wardrobe/views/AppearanceButtons.h"
#include "wardrobe/views/PetPowerList.h"
#include "wardrobe/views/PetStage.h"
#include "wardrobe/views/PetStillViews.h"

namespace tarnwick {
namespace {

// A sheet image the pet sheets cut: an opaque block in every cell.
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

// The pet art the stage reaches, held in the test: which assets are in
// memory, which fail, and whether the network answers.
struct FakePetArt {
  Observable<std::int64_t> revision{0};
  Observable<int> failureNotices{0};
  std::set<std::string, std::less<>> failed;
  std::set<std::string, std::less<>> inMemory;
  std::set<std::string> unreachable;  // fail even online
  std::map<RaidPet, std::shared_ptr<const RaidPetSheet>> sheets;
  bool online = false;
  int loads = 0;
  int batchLoads = 0;
  // Where the build's drawn pet art lies; empty: the plain test sheet.
  std::filesystem::path packPets;

  void arrive(const std::string& asset) {
    if (online && !unreachable.contains(asset)) {
      inMemory.insert(asset);
      failed.erase(asset);
      revision.set(revision.peek() + 1);
    } else {
      failed.insert(asset);
    }
  }
  static Async<void> load(FakePetArt* art, std::string asset) {
    ++art->loads;
    art->arrive(asset);
    art->failureNotices.set(art->failureNotices.peek() + 1);
    co_return;
  }
  static Async<void> loadAll(FakePetArt* art, std::vector<std::string> assets) {
    ++art->batchLoads;
    for (const std::string& asset : assets) art->arrive(asset);
    art->failureNotices.set(art->failureNotices.peek() + 1);
    co_return;
  }
  std::shared_ptr<const RaidPetSheet> sheet(RaidPet pet) {
    if (!inMemory.contains(petDefaultArtName(pet))) return nullptr;
    auto& made = sheets[pet];
    if (!made) {
      BitmapRef image = petSheetImage();
      if (!packPets.empty())
        if (BitmapRef drawn = ArtworkStore::decodeFileIfPossible(packPets / (petDefaultArtName(pet) + ".png")))
          image = drawn;
      made = std::make_shared<const RaidPetSheet>(*RaidPetSheet::cut(pet, *image));
    }
    return made;
  }
  PetPreviewArtwork artwork() {
    PetPreviewArtwork art;
    art.sheet = [this](RaidPet pet, const std::string&) { return sheet(pet); };
    art.hasFailed = [this](std::string_view asset) { return failed.contains(asset); };
    art.load = [this](std::string asset) { return load(this, std::move(asset)); };
    art.loadAll = [this](std::vector<std::string> assets) { return loadAll(this, std::move(assets)); };
    art.revision = &revision;
    art.failures = &failureNotices;
    art.reduceMotion = [] { return true; };
    return art;
  }
};

class PetStageViewTest : public mainwindow::testing_screens::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    PetStillCache::resetSharedForTesting([this](RaidPet pet) { return art.sheet(pet); });
  }
  void TearDown() override {
    WardrobePresenter::resetSharedForTesting();
    settle();
    window.reset();
    ScreenTest::TearDown();
    PetStillCache::resetSharedForTesting();
  }
  QWidget* screen() const override { return window.get(); }

  PetStage& open(std::initializer_list<RaidPet> found, PetOption first = std::nullopt) {
    GameViewModel& m = build();
    for (const RaidPet pet : found) m.legacy.modify([pet](RoguelikeLegacy& l) { l.adoptPet(pet); });
    model = &m;
    chosen.set(first);
    window = std::make_unique<QWidget>();
    auto* column = new QVBoxLayout(window.get());
    column->setContentsMargins(16, 16, 16, 16);
    stage = new PetStage(m, {[this] { return chosen.get(); }, [this](PetOption pet) {
                               ++writes;
                               chosen.set(pet);
                             }},
                         window.get(), art.artwork());
    column->addWidget(stage);
    present(*window, {460, 560});
    window->activateWindow();
    for (int i = 0; i < 50 && !window->isActiveWindow(); ++i) QApplication::processEvents();
    settle();
    return *stage;
  }
  void mouse(QWidget* w, QEvent::Type type, QPointF at) {
    QWindow* handle = w->window()->windowHandle();
    ASSERT_NE(handle, nullptr);
    const QPointF in = w->mapTo(w->window(), at);
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, in, in, handle->mapToGlobal(in), Qt::LeftButton, held, Qt::NoModifier);
    QCoreApplication::sendEvent(handle, &e);
  }
  // A horizontal drag across the showcase's middle by `dx`.
  void drag(double dx) {
    QWidget* area = stage->showcase();
    const QPointF from(area->width() / 2.0, 59), to(area->width() / 2.0 + dx, 59);
    mouse(area, QEvent::MouseButtonPress, from);
    mouse(area, QEvent::MouseMove, (from + to) / 2);
    mouse(area, QEvent::MouseMove, to);
    mouse(area, QEvent::MouseButtonRelease, to);
    settle();
  }
  void wheel(QPoint angle) {
    QWidget* area = stage->showcase();
    QWindow* handle = area->window()->windowHandle();
    const QPointF at = area->mapTo(area->window(), QPointF(area->width() / 2.0, area->height() / 2.0));
    QWheelEvent e(at, handle->mapToGlobal(at), {}, angle, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(handle, &e);
    settle();
  }
  void key(int code, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* to = QApplication::focusWidget() ? QApplication::focusWidget() : window.get();
    QKeyEvent e(QEvent::KeyPress, code, modifiers);
    QCoreApplication::sendEvent(to, &e);
    settle();
  }
  QAbstractButton* cell(PetOption option) const {
    return stage->cells()[choiceIndex(option)];
  }
  std::string nameText() const { return stage->nameLabel()->text().toStdString(); }

  FakePetArt art;
  Observable<PetOption> chosen{std::nullopt};
  int writes = 0;
  GameViewModel* model = nullptr;
  std::unique_ptr<QWidget> window;
  PetStage* stage = nullptr;
};

TEST_F(PetStageViewTest, EveryControlStepsTheBindingAndWrapsAtBothEnds) {
  open({RaidPet::guardDog});
  ASSERT_EQ(chosen.peek(), std::nullopt);
  EXPECT_EQ(nameText(), "WALK ALONE");
  ASSERT_NE(stage->centre(), nullptr);
  EXPECT_TRUE(stage->centre()->isVisibleTo(stage)) << "figure.walk";

  // The chevrons wrap: next from walking alone is the black cat, previous the griffin.
  stage->nextButton()->click();
  settle();
  EXPECT_EQ(chosen.peek(), PetOption(RaidPet::blackCat));
  EXPECT_EQ(stage->previousButton()->accessibleName(), "Previous pet");
  EXPECT_EQ(stage->nextButton()->accessibleName(), "Next pet");
  // The black cat's previous preview is walking alone: the symbol, no still.
  ASSERT_NE(stage->centre(), nullptr);
  EXPECT_TRUE(stage->centre()->isVisibleTo(stage)) << "the black cat's silhouette";
  EXPECT_EQ(stage->previousPreview()->accessibleName(), "Previous: Walk alone");
  EXPECT_TRUE(stage->previousPreview()->toolTip().contains("Walk alone"));
  const auto* hidden = stage->previousPreview()->findChild<PetStill*>("PetStill");
  EXPECT_TRUE(!hidden || !hidden->isVisibleTo(stage)) << "the symbol, no still";
  EXPECT_EQ(stage->nextPreview()->accessibleName(), "Next: Guard Dog");
  stage->previousButton()->click();
  settle();
  EXPECT_EQ(chosen.peek(), std::nullopt);
  stage->previousButton()->click();
  settle();
  EXPECT_EQ(chosen.peek(), PetOption(RaidPet::griffin));
  // The previews step too.
  stage->nextPreview()->click();
  settle();
  EXPECT_EQ(chosen.peek(), std::nullopt);

  // The bare arrow keys, not with a modifier, not under an open wardrobe.
  key(Qt::Key_Right);
  EXPECT_EQ(chosen.peek(), PetOption(RaidPet::blackCat));
  key(Qt::Key_Right, Qt::ControlModifier);
  EXPECT_EQ(chosen.peek(), PetOption(RaidPet::blackCat));
  WardrobePresenter::shared().target.set(WardrobeTarget::pet(RaidPet::guardDog));
  key(Qt::Key_Left);
  EXPECT_EQ(chosen.peek(), PetOption(RaidPet::blackCat)) << "the wardrobe's keys meanwhile";
  WardrobePresenter::resetSharedForTesting();
  key(Qt::Key_Left);
  EXPECT_EQ(chosen.peek(), std::nullopt);

  // A swipe: exactly 30 pt does nothing, 31 to the left goes on, 31 to the right back.
  drag(-30);
  drag(30);
  EXPECT_EQ(chosen.peek(), std::nullopt);
  drag(-31);
  EXPECT_EQ(chosen.peek(), PetOption(RaidPet::blackCat));
  drag(31);
  EXPECT_EQ(chosen.peek(), std::nullopt);

  // The wheel over the showcase.
  wheel({0, -120});
  EXPECT_NE(chosen.peek(), std::nullopt);
  const PetOption wheeled = chosen.peek();
  EXPECT_TRUE(wheeled == PetOption(RaidPet::blackCat) || wheeled == PetOption(RaidPet::griffin));

  // A grid cell chooses directly, found or not.
  cell(RaidPet::moth)->click();
  settle();
  EXPECT_EQ(chosen.peek(), PetOption(RaidPet::moth));
  cell(std::nullopt)->click();
  settle();
  EXPECT_EQ(chosen.peek(), std::nullopt);
  EXPECT_EQ(cell(std::nullopt)->accessibleDescription(), "selected");
}

TEST_F(PetStageViewTest, WithNoPetFoundEveryPetIsHiddenYetCanBeChosen) {
  open({});
  EXPECT_EQ(stage->countLabel()->text(), "PETS · 0 OF 19 FOUND · ANY HERO, ANY RUN");
  for (const RaidPet pet : allRaidPets()) {
    SCOPED_TRACE(std::string(rawValue(pet)));
    cell(pet)->click();
    settle();
    EXPECT_EQ(chosen.peek(), PetOption(pet)) << "an unfound pet is still written";
    EXPECT_EQ(nameText(), "???");
    EXPECT_EQ(stage->descriptionLabel()->text(),
              "Not found yet. A Dungeon Boss may be guarding it: beat one to find out.");
    EXPECT_EQ(stage->appearanceButton(), nullptr);
    EXPECT_TRUE(stage->powerList()->lines().empty());
    auto* still = dynamic_cast<PetStill*>(stage->centre());
    ASSERT_NE(still, nullptr);
    EXPECT_EQ(still->shade(), PetStillShade::silhouette);
    EXPECT_EQ(still->pet(), pet);
    EXPECT_TRUE(still->isVisibleTo(stage));
    EXPECT_TRUE(cell(pet)->toolTip().contains("A pet not found yet"));
    EXPECT_EQ(cell(pet)->accessibleName(), "A pet not found yet");
  }
  int dimmed = 0;
  for (QAbstractButton* c : stage->cells()) {
    auto* effect = dynamic_cast<QGraphicsOpacityEffect*>(c->graphicsEffect());
    ASSERT_NE(effect, nullptr);
    dimmed += std::abs(effect->opacity() - 0.7) < 1e-9;
  }
  EXPECT_EQ(dimmed, 18) << "all 19 pets but the selected one";
  EXPECT_EQ(writes, 19);
}

TEST_F(PetStageViewTest, AFoundPetStandsAnimatedWithItsWardrobeAndPowers) {
  art.online = true;
  open({RaidPet::wolf, RaidPet::wisp}, RaidPet::wolf);
  EXPECT_EQ(art.batchLoads, 1) << "the nineteen pets' art, once, on show";
  EXPECT_EQ(nameText(), "GRAY WOLF");
  EXPECT_EQ(stage->descriptionLabel()->text().toStdString(), std::string(lore(RaidPet::wolf)));
  ASSERT_NE(stage->centre(), nullptr);
  EXPECT_EQ(stage->centre()->objectName(), "petSprite");
  EXPECT_TRUE(stage->centre()->isVisibleTo(stage));
  ASSERT_NE(stage->appearanceButton(), nullptr);
  EXPECT_EQ(stage->appearanceButton()->pet(), RaidPet::wolf);
  EXPECT_EQ(stage->powerList()->pet(), PetOption(RaidPet::wolf));
  EXPECT_EQ(stage->countLabel()->text(), "PETS · 2 OF 19 FOUND · ANY HERO, ANY RUN");
  // The neighbours of a found pet are shadows; unfound ones silhouettes.
  auto* previous = stage->previousPreview()->findChild<PetStill*>("PetStill");
  ASSERT_NE(previous, nullptr);
  EXPECT_EQ(previous->pet(), RaidPet::guardDog);
  EXPECT_EQ(previous->shade(), PetStillShade::silhouette);
  EXPECT_TRUE(previous->isMirrored());
  stage->nextButton()->click();  // the moss elk, not found; the wolf behind it is
  settle();
  EXPECT_EQ(previous->pet(), RaidPet::wolf);
  EXPECT_EQ(previous->shade(), PetStillShade::shadow);
  auto* wolfCell = cell(RaidPet::wolf)->findChild<PetStill*>("PetStill");
  ASSERT_NE(wolfCell, nullptr);
  EXPECT_EQ(wolfCell->shade(), PetStillShade::none);
  EXPECT_TRUE(wolfCell->showsPicture());

  // Appearance opens the pet's wardrobe.
  cell(RaidPet::wisp)->click();
  settle();
  ASSERT_NE(stage->appearanceButton(), nullptr);
  stage->appearanceButton()->click();
  settle();
  ASSERT_TRUE(WardrobePresenter::shared().target.peek());
  EXPECT_EQ(WardrobePresenter::shared().target.peek()->pet(), std::optional(RaidPet::wisp));
  for (const PetPowerLine& line : stage->powerList()->lines()) EXPECT_EQ(line.symbol, "pawprint.fill");
  testing::expectSymbolsDrawn({"figure.walk", "wifi.slash", "chevron.left", "chevron.right", "circle.slash"});
}

TEST_F(PetStageViewTest, OneFailedArtOffersTheRetryWhateverIsChosenUntilItLoads) {
  art.online = true;
  art.unreachable = {"raid-pet-moth"};
  open({RaidPet::wolf, RaidPet::moth}, RaidPet::wolf);
  EXPECT_TRUE(stage->retryButton()->isVisibleTo(window.get())) << "the moth failed, the wolf is chosen";
  // The moth's own picture is the no-connection icon, its choice kept.
  cell(RaidPet::moth)->click();
  settle();
  auto* placeholder = dynamic_cast<PetArtworkPlaceholder*>(stage->centre());
  ASSERT_NE(placeholder, nullptr);
  EXPECT_EQ(placeholder->shown(), PetArtworkPlaceholder::Shown::unavailable);
  EXPECT_EQ(placeholder->accessibleName().toStdString(), std::string(displayName(RaidPet::moth)) + " artwork unavailable");
  EXPECT_EQ(chosen.peek(), PetOption(RaidPet::moth));

  // A retry that fails again keeps the button; one that loads removes it.
  const int before = art.batchLoads;
  stage->retryButton()->click();
  settle();
  EXPECT_EQ(art.batchLoads, before + 1);
  EXPECT_TRUE(stage->retryButton()->isVisibleTo(window.get()));
  art.unreachable.clear();
  stage->retryButton()->click();
  settle();
  EXPECT_FALSE(stage->retryButton()->isVisibleTo(window.get()));
  ASSERT_NE(stage->centre(), nullptr);
  EXPECT_EQ(stage->centre()->objectName(), "petSprite") << "the moth's sprite, as soon as its art is in";
  EXPECT_EQ(chosen.peek(), PetOption(RaidPet::moth));
}

TEST_F(PetStageViewTest, AStillShowsTheSpinnerUntilItsArtArrivesThenThePicture) {
  GameViewModel& m = build();
  (void)m;
  window = std::make_unique<QWidget>();
  auto* still = new PetStill(RaidPet::blackCat, PetStillShade::silhouette, window.get(), art.artwork());
  still->setGeometry(10, 10, 60, 60);
  // Offline: shown, it asks for its art, which fails: the icon and its help.
  present(*window, {100, 100});
  EXPECT_EQ(art.loads, 1);
  EXPECT_FALSE(still->showsPicture());
  ASSERT_TRUE(still->placeholder()->isVisibleTo(window.get()));
  EXPECT_EQ(still->placeholder()->shown(), PetArtworkPlaceholder::Shown::unavailable);
  EXPECT_EQ(still->placeholder()->accessibleName(), "Black Cat artwork unavailable");
  EXPECT_TRUE(still->placeholder()->toolTip().contains("Pet artwork could not load. Use Retry pet artwork to try again."));

  // Another pet not in memory, online but not arrived yet: the spinner.
  art.failed.clear();
  art.failureNotices.set(art.failureNotices.peek() + 1);
  settle();
  EXPECT_EQ(still->placeholder()->shown(), PetArtworkPlaceholder::Shown::spinner);
  EXPECT_EQ(still->placeholder()->accessibleName(), "Loading Black Cat artwork");
  // The store delivers it (another view fetched it): the picture, with no other event.
  art.online = true;
  art.arrive("raid-pet-black-cat");
  settle();
  EXPECT_TRUE(still->showsPicture());
  EXPECT_FALSE(still->placeholder()->isVisibleTo(window.get()));

  // Wrapped once for painting, however often it is drawn.
  const int wraps = petStillWrapCount();
  for (int i = 0; i < 5; ++i) still->repaint();
  petStillImage(RaidPet::blackCat, PetStillShade::silhouette);
  EXPECT_EQ(petStillWrapCount(), wraps);
}

TEST_F(PetStageViewTest, Pictures) {
  if (!std::getenv("TARNWICK_SHOTS")) GTEST_SKIP() << "pictures only with TARNWICK_SHOTS";
  // The build's own pet art, the moth's download failing.
  const auto build = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  for (const auto& release : std::filesystem::directory_iterator(build / "artpack"))
    if (std::filesystem::exists(release.path() / "pets")) art.packPets = release.path() / "pets";
  ASSERT_FALSE(art.packPets.empty()) << "the build's art pack";
  art.online = true;
  art.unreachable = {"raid-pet-moth"};
  open({RaidPet::wolf, RaidPet::fox, RaidPet::moth, RaidPet::griffin}, RaidPet::fox);
  shot("pet-stage-retry");
  cell(RaidPet::moth)->click();
  shot("pet-stage-retry-moth");
}

}  // namespace
}  // namespace tarnwick

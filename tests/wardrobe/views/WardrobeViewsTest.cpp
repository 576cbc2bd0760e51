// The wardrobe screens over an offscreen window: the overlay follows the
// presenter (backdrop clicks close, panel clicks do not, another target
// replaces the panel, no target takes no clicks), the hero panel browses by
// its controls, keys, drag and accessibility action and equips, the pet
// panel opens on its default skin and never equips, a pet preview shows its
// art, its spinner or its retry, the buttons' insets and help, and the
// covered screen's shortcuts stay off while a wardrobe is open.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QPushButton>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QShortcut>
#include <QWindow>

#include <memory>
#include <set>
#include <string>

#include "art/store/Bitmap.h"
#include "common/ScopedEnv.h"
#include "common/ScratchFolder.h"
#include "common/SymbolChecks.h"
#include "mainwindow/views/ScreenTestFixture.h"
#include "raid/views/PixelControls.h"
#include "support/ResourceFolder.h"
#include "wardrobe/HeroWardrobe.h"
#include "wardrobe/WardrobePresenter.h"
#include "wardrobe/views/AppearanceButtons.h"
#include "wardrobe/views/AppearanceTrackpadInput.h"
#include "wardrobe/views/AppearanceWardrobeView.h"
#include "wardrobe/views/CoveredShortcuts.h"
#include "wardrobe/views/HeroWardrobeView.h"
#include "wardrobe/views/PetWardrobeViews.h"
#include "wardrobe/views/WardrobeOverlay.h"
#include "wardrobe/views/WardrobeParts.h"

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

// The artwork a pet preview reaches, held in the test: which assets are in
// memory, which fail, and whether the network answers.
struct FakePetArt {
  Observable<std::int64_t> revision{0};
  Observable<int> failureNotices{0};  // every update of the failures is announced
  std::set<std::string, std::less<>> failed;
  std::set<std::string, std::less<>> inMemory;
  bool online = false;
  int loads = 0;

  static Async<void> load(FakePetArt* art, std::string asset) {
    ++art->loads;
    if (art->online) {
      art->inMemory.insert(asset);
      art->failed.erase(asset);
      art->revision.set(art->revision.peek() + 1);
    } else {
      art->failed.insert(asset);
    }
    art->failureNotices.set(art->failureNotices.peek() + 1);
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

// The shipped files of the source tree: the hero catalogue and a manifest
// that lists no artwork, so the process's store never goes to the network
// (a download fails at once) and the views are tested without pictures.
std::filesystem::path sourceResources() {
  return std::filesystem::path(TARNWICK_TEST_FIXTURES).parent_path().parent_path() / "resources";
}

class WardrobeViewsTest : public mainwindow::testing_screens::ScreenTest {
 protected:
  void SetUp() override {
    setResourceFolderForTesting(sourceResources());
    ScreenTest::SetUp();
    window = std::make_unique<QWidget>();
    window->setObjectName("window");
    overlay = new WardrobeOverlay(window.get());
    present(*window, {480, 656});
    window->activateWindow();
    for (int i = 0; i < 50 && !window->isActiveWindow(); ++i) QApplication::processEvents();
  }
  void TearDown() override {
    WardrobePresenter::resetSharedForTesting();
    settle();
    window.reset();
    ScreenTest::TearDown();
    setResourceFolderForTesting(std::nullopt);
  }
  QWidget* screen() const override { return window.get(); }

  WardrobePresenter& presenter() { return WardrobePresenter::shared(); }
  void open(WardrobeTarget target) {
    presenter().target.set(std::move(target));
    settle();
  }
  void key(int code) {
    QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier);
    QApplication::sendEvent(QApplication::focusWidget() ? QApplication::focusWidget() : window.get(), &press);
    QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier);
    QApplication::sendEvent(QApplication::focusWidget() ? QApplication::focusWidget() : window.get(), &release);
    settle();
  }
  // A press and release at `at` in `target`'s coordinates, moved by `by`.
  void press(QWidget* target, QPoint at, QPoint by = {}) {
    const QPoint end = at + by;
    QMouseEvent down(QEvent::MouseButtonPress, at, target->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(target, &down);
    QMouseEvent up(QEvent::MouseButtonRelease, end, target->mapToGlobal(end), Qt::LeftButton, Qt::NoButton,
                   Qt::NoModifier);
    QApplication::sendEvent(target, &up);
    settle();
  }
  // A click where the window system would put it: at `at` in the window,
  // delivered to whatever lies there.
  void clickAt(QPoint at) {
    QWindow* handle = window->windowHandle();
    ASSERT_NE(handle, nullptr);
    QMouseEvent down(QEvent::MouseButtonPress, at, handle->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(handle, &down);
    QMouseEvent up(QEvent::MouseButtonRelease, at, handle->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                   Qt::NoModifier);
    QCoreApplication::sendEvent(handle, &up);
    settle();
  }
  // The views of this folder carry no meta-object of their own, so they are
  // found by name and told apart by their C++ type.
  template <class T>
  T* find(const char* name) const {
    for (QWidget* w : window->findChildren<QWidget*>(name))
      if (auto* typed = dynamic_cast<T*>(w)) return typed;
    return nullptr;
  }
  std::string skinName() const { return text("skinName").toStdString(); }
  // The hero panel's status is a line of text, the pet panel's an icon and a text.
  std::string skinStatus() const {
    if (auto* line = find<wardrobe::SymbolTextLabel>("skinStatus")) return line->text().toStdString();
    return text("skinStatus").toStdString();
  }

  testing::ScratchFolder cache;
  testing::ScopedEnv cacheDir{"MIREFOLD_ARTWORK_CACHE_DIR", cache.path().string()};
  std::unique_ptr<QWidget> window;
  WardrobeOverlay* overlay = nullptr;
};

TEST_F(WardrobeViewsTest, TheOverlayDimsTheWindowAndOnlyABackdropClickClosesIt) {
  auto* below = new QPushButton("below", window.get());
  below->setGeometry(0, 0, 100, 40);
  below->show();
  overlay->raise();
  settle();
  // Closed: nothing of the overlay takes clicks.
  EXPECT_FALSE(overlay->isVisible());
  EXPECT_EQ(window->childAt(20, 20), below);

  open(WardrobeTarget::hero("knight"));
  ASSERT_TRUE(overlay->isVisible());
  EXPECT_EQ(overlay->geometry(), window->rect());
  auto* panel = find<HeroWardrobeView>("HeroWardrobeView");
  ASSERT_EQ(overlay->panel(), panel);
  EXPECT_EQ(panel->size(), QSize(440, 438));
  EXPECT_EQ(panel->geometry().center(), window->rect().center());
  EXPECT_EQ(window->childAt(20, 20), overlay);
  EXPECT_EQ(text("title"), "Knight\u2019s appearance");

  // A click on the panel's own ground stays there.
  clickAt(panel->geometry().topLeft() + QPoint(200, 60));
  EXPECT_TRUE(presenter().isOpen());
  // Another target replaces the panel under the same backdrop.
  open(WardrobeTarget::pet(RaidPet::wolf));
  EXPECT_EQ(find<HeroWardrobeView>("HeroWardrobeView"), nullptr);
  auto* pets = find<PetWardrobeView>("PetWardrobeView");
  ASSERT_NE(pets, nullptr);
  EXPECT_EQ(pets->size(), QSize(440, 620));
  // The dimmed area around it closes.
  clickAt({5, 5});
  EXPECT_FALSE(presenter().isOpen());
  EXPECT_FALSE(overlay->isVisible());
  EXPECT_EQ(overlay->panel(), nullptr);
  EXPECT_EQ(window->childAt(20, 20), below);
  int pressed = 0;
  QObject::connect(below, &QPushButton::clicked, [&pressed] { ++pressed; });
  clickAt({20, 20});
  EXPECT_EQ(pressed, 1);
}

TEST_F(WardrobeViewsTest, TheHeroPanelBrowsesByEveryMeansAndBackOrEscapeCloseIt) {
  open(WardrobeTarget::hero("knight"));
  auto* view = find<HeroAppearanceView>("HeroAppearanceView");
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(skinName(), "Original");
  EXPECT_EQ(skinStatus(), "Currently equipped");
  EXPECT_EQ(button("equip")->text(), "Equipped");
  EXPECT_FALSE(button("equip")->isEnabled());
  EXPECT_EQ(text("counter"), "1 / 3");
  EXPECT_EQ(count("equipPlaceholder"), 0);
  ASSERT_NE(view->trackpad(), nullptr);
  EXPECT_EQ(button("previousSkin")->accessibleName(), "Previous skin: Nightsteel");
  EXPECT_EQ(button("nextSkin")->accessibleName(), "Next skin: Gilded");
  EXPECT_EQ(analytics->eventNames(), (std::vector<std::string>{"skin_wardrobe_opened"}));

  // Next: a skin this player may not wear.
  click("nextSkin");
  EXPECT_EQ(skinName(), "Gilded");
  EXPECT_EQ(skinStatus(), "Not yet unlocked");
  EXPECT_EQ(count("equip"), 0);
  EXPECT_EQ(count("equipPlaceholder"), 1);
  EXPECT_EQ(window->findChild<QWidget*>("equipPlaceholder")->height(), 36);
  EXPECT_EQ(text("counter"), "2 / 3");
  EXPECT_EQ(window->findChild<QLabel*>("counter")->accessibleName(), "Skin 2 of 3");
  EXPECT_TRUE(button("dot:gilded")->isChecked());
  EXPECT_FALSE(button("dot:default")->isChecked());

  // The arrow keys, a dot, a drag and the caption's adjustment.
  key(Qt::Key_Right);
  EXPECT_EQ(skinName(), "Nightsteel");
  key(Qt::Key_Right);
  EXPECT_EQ(skinName(), "Original");
  key(Qt::Key_Left);
  EXPECT_EQ(skinName(), "Nightsteel");
  click("dot:gilded");
  EXPECT_EQ(skinName(), "Gilded");
  QWidget* stage = view->stage();
  press(stage, {stage->width() / 2, 20}, {-41, 5});
  EXPECT_EQ(skinName(), "Nightsteel");
  press(view->stage(), {view->stage()->width() / 2, 20}, {40, 0});  // not wide enough
  press(view->stage(), {view->stage()->width() / 2, 20}, {45, 50});  // taller than wide
  EXPECT_EQ(skinName(), "Nightsteel");
  QAccessibleInterface* caption = QAccessible::queryAccessibleInterface(view->caption());
  ASSERT_NE(caption, nullptr);
  ASSERT_NE(caption->actionInterface(), nullptr);
  EXPECT_EQ(caption->text(QAccessible::Name), "Nightsteel, Not yet unlocked");
  caption->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
  settle();
  EXPECT_EQ(skinName(), "Original");
  caption = QAccessible::queryAccessibleInterface(view->caption());
  caption->actionInterface()->doAction(QAccessibleActionInterface::decreaseAction());
  settle();
  EXPECT_EQ(skinName(), "Nightsteel");
  EXPECT_EQ(analytics->eventNames().size(), 1u + 8u);

  // Escape closes like Back; the next opening starts on the worn skin.
  key(Qt::Key_Escape);
  EXPECT_FALSE(presenter().isOpen());
  EXPECT_FALSE(overlay->isVisible());
  open(WardrobeTarget::hero("knight"));
  EXPECT_EQ(skinName(), "Original");
  click("back");
  EXPECT_FALSE(presenter().isOpen());
}

TEST_F(WardrobeViewsTest, EquipWearsTheSkinAtOnceAndTheViewSaysSo) {
  HeroWardrobe& wardrobe = HeroWardrobe::shared();
  wardrobe.unlocked.set({{"knight", {"gilded"}}});
  open(WardrobeTarget::hero("knight"));
  click("nextSkin");
  ASSERT_EQ(skinStatus(), "Preview");
  ASSERT_EQ(button("equip")->text(), "Equip");
  analytics->clear();
  click("equip");
  EXPECT_EQ(wardrobe.equippedSkin("knight")->id, "gilded");
  EXPECT_EQ(analytics->eventNames(), (std::vector<std::string>{"skin_equipped"}));
  EXPECT_EQ(skinName(), "Gilded");
  EXPECT_EQ(skinStatus(), "Currently equipped");
  EXPECT_EQ(button("equip")->text(), "Equipped");
  EXPECT_FALSE(button("equip")->isEnabled());
  EXPECT_TRUE(presenter().isOpen());  // the hero wardrobe stays open
}

TEST_F(WardrobeViewsTest, OneSkinShowsNoBrowsingAndNoSkinsShowTheMessage) {
  HeroSpriteCatalog catalog;
  catalog.heroes["knight"] = {std::nullopt, {{"default", "Knight", "knight-sheet"}}};
  catalog.heroes["bare"] = {std::nullopt, {}};
  HeroWardrobe own(&catalog);
  auto* one = new HeroAppearanceView("knight", std::nullopt, window.get(), {.wardrobe = &own});
  one->setGeometry(0, 0, 404, 370);
  one->show();
  settle();
  EXPECT_EQ(one->trackpad(), nullptr);
  EXPECT_EQ(one->findChild<QWidget*>("previousSkin"), nullptr);
  EXPECT_EQ(one->findChild<QWidget*>("nextSkin"), nullptr);
  EXPECT_EQ(one->findChild<QWidget*>("counter"), nullptr);
  EXPECT_EQ(one->findChildren<QAbstractButton*>(QRegularExpression("^dot:")).size(), 0u);
  // A drag still lands on the one skin and says so, once.
  analytics->clear();
  press(one->stage(), {100, 20}, {-60, 0});
  press(one->stage(), {100, 20}, {-60, 0});
  EXPECT_EQ(one->browser().previewID.peek(), "default");
  EXPECT_EQ(analytics->eventNames(), (std::vector<std::string>{"skin_previewed"}));

  // Another hero: back to its worn skin, silently.
  analytics->clear();
  one->setHeroID("bare");
  settle();
  EXPECT_EQ(one->browser().previewID.peek(), std::nullopt);
  auto* none = one->findChild<QLabel*>("noAppearances");
  ASSERT_NE(none, nullptr);
  EXPECT_EQ(none->text(), "No appearances available for this hero.");
  EXPECT_TRUE(analytics->eventNames().empty());
  delete one;

  // A hero without skins still reports the opening.
  auto* bare = new HeroAppearanceView("bare", std::nullopt, window.get(), {.wardrobe = &own});
  bare->show();
  settle();
  EXPECT_EQ(analytics->eventNames(), (std::vector<std::string>{"skin_wardrobe_opened"}));
  delete bare;
}

TEST_F(WardrobeViewsTest, APetWardrobeOpensOnItsDefaultAndNeverEquips) {
  FakePetArt art;
  art.inMemory = {"raid-pet-wolf", "raid-pet-wolf-frostfang", "raid-pet-wolf-cinderfang"};
  auto* view = new PetWardrobeView(RaidPet::wolf, "default", window.get(), art.artwork());
  view->move(20, 18);
  view->show();
  settle();
  AppearanceWardrobeView* panel = view->panel();
  EXPECT_EQ(panel->size(), QSize(440, 620));
  EXPECT_EQ(text("title").toStdString(), std::string(displayName(RaidPet::wolf)) + "\u2019s wardrobe");
  EXPECT_EQ(view->wardrobe().previewID.peek(), "default");
  EXPECT_EQ(panel->equipButton()->text(), "Currently equipped");
  EXPECT_EQ(panel->equipButton()->symbol(), "checkmark");
  EXPECT_FALSE(panel->equipButton()->isEnabled());
  EXPECT_FALSE(window->findChild<QWidget*>("lockNote")->isVisibleTo(window.get()));
  ASSERT_EQ(panel->cells().size(), 3u);
  EXPECT_TRUE(panel->cells()[0]->isChecked());
  EXPECT_EQ(panel->cells()[1]->accessibleName(), "Frostfang, locked, preview");
  EXPECT_EQ(analytics->eventNames(), (std::vector<std::string>{"skin_wardrobe_opened"}));
  // The stage animates 144 × 90, each cell a still of 72 × 44; art in memory shows at once.
  auto* stage = dynamic_cast<PetSkinPreview*>(panel->stagePreview());
  ASSERT_NE(stage, nullptr);
  EXPECT_EQ(stage->size(), QSize(144, 90));
  EXPECT_EQ(stage->shown(), PetSkinPreview::Shown::preview);
  for (QWidget* w : panel->findChildren<QWidget*>("PetSkinPreview"))
    if (w != stage) {
      auto* thumb = w;
      EXPECT_EQ(thumb->size(), QSize(72, 44));
    }

  click("cell:frostfang");
  EXPECT_EQ(skinName(), "Frostfang");
  EXPECT_EQ(skinStatus(), "Locked · Preview");
  EXPECT_TRUE(window->findChild<QWidget*>("lockNote")->isVisibleTo(window.get()));
  EXPECT_EQ(panel->equipButton()->text(), "Locked");
  EXPECT_FALSE(panel->equipButton()->isEnabled());
  EXPECT_TRUE(panel->cells()[1]->isChecked());
  EXPECT_EQ(dynamic_cast<PetSkinPreview*>(panel->stagePreview())->asset(), "raid-pet-wolf-frostfang");
  click("cell:frostfang");  // again: one more preview event
  EXPECT_EQ(analytics->eventNames(),
            (std::vector<std::string>{"skin_wardrobe_opened", "skin_previewed", "skin_previewed"}));
  delete view;
}

TEST_F(WardrobeViewsTest, OneSkinShowsTheNoteAndEscapeClosesThePetWardrobe) {
  AppearanceWardrobeSetup setup = petWardrobeSetup(RaidPet::fox);
  setup.skins.resize(1);
  auto wardrobe = std::make_unique<AppearanceWardrobe>(setup, "default");
  auto* panel = new AppearanceWardrobeView(*wardrobe, {}, window.get());
  panel->show();
  settle();
  EXPECT_EQ(panel->cells().size(), 0u);
  auto* note = panel->findChild<QLabel*>("oneAppearance");
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->text(), "This character has one appearance.");
  EXPECT_EQ(panel->findChild<QAbstractButton*>("closeWardrobe")->accessibleName(), "Close wardrobe");
  delete panel;

  open(WardrobeTarget::pet(RaidPet::fox));
  ASSERT_NE(find<PetWardrobeView>("PetWardrobeView"), nullptr);
  key(Qt::Key_Escape);
  EXPECT_FALSE(presenter().isOpen());
  open(WardrobeTarget::pet(RaidPet::fox));
  click("closeWardrobe");
  EXPECT_FALSE(presenter().isOpen());
}

TEST_F(WardrobeViewsTest, APetPreviewGoesFromSpinnerToRetryAndToTheArtOnARetryOnline) {
  FakePetArt art;
  auto* preview = new PetSkinPreview(RaidPet::moth, "luna", {144, 90}, true, window.get(), art.artwork());
  EXPECT_EQ(preview->shown(), PetSkinPreview::Shown::spinner);
  EXPECT_EQ(preview->accessibleName(), "Loading skin preview");
  EXPECT_EQ(preview->asset(), "raid-pet-moth-luna");
  preview->show();
  settle();
  EXPECT_EQ(art.loads, 1);
  ASSERT_EQ(preview->shown(), PetSkinPreview::Shown::retry);
  ASSERT_NE(preview->retryButton(), nullptr);
  EXPECT_EQ(preview->retryButton()->text(), "Retry preview");
  EXPECT_EQ(preview->retryButton()->toolTip(), "Connect to the internet and retry loading this skin");
  // Offline again: the button stays, as often as it is clicked.
  preview->retryButton()->click();
  settle();
  EXPECT_EQ(art.loads, 2);
  EXPECT_EQ(preview->shown(), PetSkinPreview::Shown::retry);
  art.online = true;
  preview->retryButton()->click();
  settle();
  EXPECT_EQ(art.loads, 3);
  EXPECT_EQ(preview->shown(), PetSkinPreview::Shown::preview);
  delete preview;
}

TEST_F(WardrobeViewsTest, TheAppearanceButtonsDifferOnlyInTheirInsetsAndOpenTheirWardrobe) {
  auto* compact = new HeroAppearanceButton("no-such-hero", true, window.get());
  auto* regular = new HeroAppearanceButton("no-such-hero", false, window.get());
  auto* pet = new PetAppearanceButton(RaidPet::fox, false, window.get());
  EXPECT_EQ(compact->insets(), QMargins(0, 2, 0, 2));
  EXPECT_EQ(regular->insets(), QMargins(10, 7, 10, 7));
  EXPECT_EQ(regular->sizeHint() - compact->sizeHint(), QSize(20, 10));
  EXPECT_EQ(compact->text(), "Appearance");
  EXPECT_EQ(compact->font(), regular->font());
  EXPECT_EQ(compact->toolTip(), ui::plainToolTip("Preview and choose Knight skins"));
  EXPECT_EQ(pet->toolTip(), ui::plainToolTip("Preview " + std::string(displayName(RaidPet::fox)) + " skins"));
  compact->click();
  EXPECT_EQ(presenter().target.peek(), WardrobeTarget::hero("no-such-hero"));
  pet->click();
  EXPECT_EQ(presenter().target.peek(), WardrobeTarget::pet(RaidPet::fox));
  settle();
  // A hero the roster lacks: the default hero's name, the catalogue's skins for the id.
  compact->click();
  settle();
  EXPECT_EQ(text("title"), "Knight\u2019s appearance");
  EXPECT_EQ(count("dot:gilded"), 1);

  testing::expectSymbolsDrawn({"tshirt", "xmark", "chevron.left", "chevron.right", "checkmark", "checkmark.circle",
                               "checkmark.circle.fill", "lock.fill", "arrow.clockwise"});
}

TEST_F(WardrobeViewsTest, ACoveredScreensShortcutsAreOffWhileAWardrobeIsOpen) {
  int covered = 0;
  auto* right = new QShortcut(QKeySequence(Qt::Key_Right), window.get());
  right->setContext(Qt::WindowShortcut);
  QObject::connect(right, &QShortcut::activated, [&covered] { ++covered; });
  offWhileWardrobeOpen(right);
  key(Qt::Key_Right);
  EXPECT_EQ(covered, 1);

  open(WardrobeTarget::hero("knight"));
  EXPECT_FALSE(right->isEnabled());
  key(Qt::Key_Right);  // the wardrobe's own key, unambiguous
  EXPECT_EQ(covered, 1);
  EXPECT_EQ(skinName(), "Gilded");
  presenter().close();
  settle();
  EXPECT_TRUE(right->isEnabled());
  key(Qt::Key_Right);
  EXPECT_EQ(covered, 2);
}

}  // namespace
}  // namespace tarnwick

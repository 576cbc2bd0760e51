// Pictures of the tray item under a real X server, over the art pack the
// build draws: the battle against a small, an ordinary and a towering foe,
// the lone campfire, the hero at camp, the loot chest, the victory, and a
// rest and a strike frame of the swing. With a tray host each is taken from
// the screen at the icon's real size and again magnified eight times;
// without one the fallback window is taken. scripts/shots-tray runs it
// under Xvfb with trayer at several panel heights:
//
//   scripts/shots-tray <folder>
#include <gtest/gtest.h>

#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QSystemTrayIcon>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "app/AppTestSupport.h"
#include "art/menubar/MenuBarPictures.h"
#include "art/seeding/ArtworkCacheSeeding.h"
#include "art/store/ArtworkStore.h"
#include "common/RunAsync.h"
#include "common/ScopedEnv.h"
#include "common/ScratchFolder.h"
#include "common/SharedArtworkOnClock.h"
#include "support/ManualScheduler.h"
#include "ui/shell/StatusIcon.h"
#include "ui/shell/StatusItem.h"

namespace tarnwick::shell {
namespace {

QImage imageOf(const BitmapRef& bitmap) {
  if (!bitmap) return {};
  return QImage(bitmap->data(), bitmap->width(), bitmap->height(), static_cast<qsizetype>(bitmap->bytesPerRow()),
                QImage::Format_RGBA8888_Premultiplied)
      .copy();
}

// Runs one preparation of the artwork store to its end.
bool runToEnd(ManualScheduler& clock, Async<void> task) {
  bool done = false;
  TaskScope scope(clock);
  scope.spawn([](Async<void> inner, bool& finished) -> Async<void> {
    co_await std::move(inner);
    finished = true;
  }(std::move(task), done));
  return testing::runUntil(clock, [&] { return done; });
}

class TrayShotsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("TARNWICK_SHOTS")) GTEST_SKIP() << "for screenshots only";
    testing_app::qtApp();
    Scheduler::setMain(&clock);
    testing::bindSharedArtwork(clock);
    bound = true;
  }
  void TearDown() override {
    if (!bound) return;
    testing::releaseSharedArtwork();
    Scheduler::setMain(nullptr);
  }

  void pause(int ms) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < end) {
      QApplication::processEvents();
      clock.runUntilIdle();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  std::string path(const std::string& name) const {
    return (std::filesystem::path(std::getenv("TARNWICK_SHOTS")) / (name + ".png")).string();
  }
  // The picture on the item as the tray scene gives it: the wide scene for
  // the fallback window, composed again for each square icon size.
  void show(StatusItem& item, const BitmapRef& picture) {
    ASSERT_TRUE(picture);
    item.setScene(imageOf(picture), [picture](int side) {
      return imageOf(MenuBarPictures::shared().iconPicture(picture, side));
    });
    pause(400);
  }

  ManualScheduler clock;
  bool bound = false;
  testing::ScratchFolder cache;
  testing::ScopedEnv cacheDir{"MIREFOLD_ARTWORK_CACHE_DIR", cache.path().string()};
};

TEST_F(TrayShotsTest, TheTrayPicturesAsAPlayerSeesThem) {
  const auto pack = locateArtworkPack(std::filesystem::read_symlink("/proc/self/exe").parent_path());
  ASSERT_TRUE(pack);
  ASSERT_TRUE(seedArtworkCache(*pack, cache.path()).failures.empty());
  ArtworkStore& store = ArtworkStore::shared();
  const char* foes[] = {"Grave Grub", "Berserker", "Dragon Queen"};
  ASSERT_TRUE(runToEnd(clock, store.prepareHero("knight", std::nullopt)));
  ASSERT_TRUE(runToEnd(clock, store.prepareCreatures({foes[0], foes[1], foes[2]}, std::nullopt)));
  for (const char* foe : foes) {
    EXPECT_TRUE(store.bossFrames().frame(foe, BossPose::idle, false)) << foe << " has no frames";
  }

  MenuBarPictures& pictures = MenuBarPictures::shared();
  const std::int64_t revision = store.revision().peek();
  struct Scene {
    std::string name;
    BitmapRef picture;
  };
  std::vector<Scene> scenes;
  for (const char* foe : foes) {
    std::string name = foe;
    std::replace(name.begin(), name.end(), ' ', '-');
    scenes.push_back({"battle-" + name, pictures.battle(revision, foe, "knight", false, false, false)});
  }
  scenes.push_back({"rest", pictures.battle(revision, "Berserker", "knight", false, false, false)});
  scenes.push_back({"strike", pictures.attackFrame(revision, "Berserker", "knight", "attack", 1)});
  scenes.push_back({"hurt", pictures.battle(revision, "Berserker", "knight", false, true, false)});
  scenes.push_back({"won", pictures.battle(revision, "Berserker", "knight", true, false, true)});
  scenes.push_back({"campfire", pictures.camp(std::nullopt, 0, false)});
  scenes.push_back({"camp", pictures.camp("knight", 1, false)});
  scenes.push_back({"loot", pictures.camp("knight", 0, true)});

  StatusItem item(campfireIcon());
  item.show();
  pause(1500);
  const char* height = std::getenv("TARNWICK_TRAY_HEIGHT");
  const int panel = height ? std::atoi(height) : 0;
  std::vector<std::pair<std::string, QImage>> shots;
  for (const Scene& scene : scenes) {
    SCOPED_TRACE(scene.name);
    ASSERT_NO_FATAL_FAILURE(show(item, scene.picture));
    QImage shot;
    if (item.usesTray() && panel > 0) {
      // trayer stands at the top right of the screen, 100 pixels wide.
      const QRect screen = QApplication::primaryScreen()->geometry();
      shot = QApplication::primaryScreen()
                 ->grabWindow(0, screen.right() - 99, 0, 100, panel)
                 .toImage();
    } else {
      ASSERT_NE(item.standInWindow(), nullptr);
      shot = item.standInWindow()->grab().toImage();
    }
    ASSERT_FALSE(shot.isNull());
    const std::string prefix = item.usesTray() ? "tray-" + std::to_string(panel) + "-" : "fallback-";
    shot.save(QString::fromStdString(path(prefix + scene.name)));
    shot.scaled(shot.width() * 8, shot.height() * 8, Qt::IgnoreAspectRatio, Qt::FastTransformation)
        .save(QString::fromStdString(path(prefix + scene.name + "-x8")));
    shots.emplace_back(scene.name, shot);
  }
  // One sheet of them all, each at its real size and four times as large.
  constexpr int kLabel = 110, kGap = 8, kZoom = 4;
  const QSize one = shots.front().second.size();
  QImage sheet(kLabel + one.width() * (1 + kZoom) + 3 * kGap,
               static_cast<int>(shots.size()) * (one.height() * kZoom + kGap) + kGap, QImage::Format_RGB32);
  sheet.fill(QColor(60, 60, 66));
  QPainter painter(&sheet);
  painter.setPen(Qt::white);
  int y = kGap;
  for (const auto& [name, shot] : shots) {
    painter.drawText(QRect(kGap, y, kLabel - kGap, one.height() * kZoom), Qt::AlignVCenter,
                     QString::fromStdString(name));
    painter.drawImage(kLabel, y, shot);
    painter.drawImage(kLabel + one.width() + kGap, y,
                      shot.scaled(shot.width() * kZoom, shot.height() * kZoom, Qt::IgnoreAspectRatio,
                                  Qt::FastTransformation));
    y += one.height() * kZoom + kGap;
  }
  painter.end();
  sheet.save(QString::fromStdString(path((item.usesTray() ? "tray-" + std::to_string(panel) : "fallback") + "-sheet")));
}

}  // namespace
}  // namespace tarnwick::shell

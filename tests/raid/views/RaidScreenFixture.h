// What the raid screens' window tests share: the main window's screen
// fixture (a model in virtual time, finders by name, the shot mode) with the
// build's art pack copied into the test's own artwork cache first, so every
// picture is on disk (portraits and the fight draw their art in the
// screenshots) and no download is ever tried.
//
//   TARNWICK_SHOTS=<dir> QT_QPA_PLATFORM=offscreen build/tarnwick_tests_raid_qt
//       --gtest_filter='RaidScreensView*:RaidJourney*'
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>

#include <filesystem>
#include <optional>
#include <string>

#include "art/seeding/ArtworkCacheSeeding.h"
#include "common/ScopedEnv.h"
#include "common/TempDir.h"
#include "mainwindow/views/ScreenTestFixture.h"

namespace tarnwick::ui::testing_raid {

// One cache folder for the whole test program, seeded from the pack the
// build drew (beside the test program) on first use.
inline const std::filesystem::path& seededArtworkCache() {
  static testing::TempDir folder;
  static const bool seeded = [] {
    const auto pack = locateArtworkPack(std::filesystem::read_symlink("/proc/self/exe").parent_path());
    EXPECT_TRUE(pack) << "the build's art pack";
    if (!pack) return false;
    const auto report = seedArtworkCache(*pack, folder.path());
    EXPECT_TRUE(report.failures.empty()) << report.failures.front();
    return true;
  }();
  (void)seeded;
  return folder.path();
}

class RaidScreenTest : public mainwindow::testing_screens::ScreenTest {
 protected:
  void SetUp() override {
    cache_.emplace("MIREFOLD_ARTWORK_CACHE_DIR", seededArtworkCache().string());
    ScreenTest::SetUp();
  }
  void TearDown() override {
    ScreenTest::TearDown();
    cache_.reset();
  }

  // The shown button of that name, if any (a card being replaced is hidden
  // until it goes).
  QAbstractButton* shownButton(const QString& name) const {
    for (QAbstractButton* b : screen()->findChildren<QAbstractButton*>(name))
      if (b->isVisibleTo(screen())) return b;
    return nullptr;
  }
  // Clicks it as the pointer does, which also gives it the keyboard focus.
  bool press(const QString& name) {
    QAbstractButton* b = shownButton(name);
    if (!b) return false;
    b->setFocus(Qt::MouseFocusReason);
    b->click();
    settle();
    return true;
  }
  // A shot named for this branch's screens.
  void shot(const std::string& name) { ScreenTest::shot("90-" + name); }

 private:
  std::optional<testing::ScopedEnv> cache_;
};

}  // namespace tarnwick::ui::testing_raid

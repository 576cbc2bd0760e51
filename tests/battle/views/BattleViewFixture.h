// A model, a Qt application and an artwork store of the test's own (an empty
// manifest, so every download fails at once) for the battle tab's views; the
// process's store, which views made without a store draw from, is bound to
// the test's clock and released before the clock goes.
#pragma once

#include <QApplication>

#include <memory>

#include "app/AppTestSupport.h"
#include "art/layers/MediaClock.h"
#include "art/layers/views/LiveViewWrapper.h"
#include "art/sprites/HeroSpriteCatalog.h"
#include "art/sprites/HeroSpriteSheet.h"
#include "art/sprites/RaidPetSheet.h"
#include "art/store/ArtworkStore.h"
#include "common/ScratchArtworkStore.h"
#include "common/ScratchFolder.h"
#include "common/SharedArtworkOnClock.h"
#include "model/ModelFixture.h"
#include "server/HttpTransport.h"

namespace tarnwick::battle::testing_battle {

struct BattleViewTest : testing_model::ModelTest {
  void SetUp() override {
    testing_model::ModelTest::SetUp();
    testing_app::qtApp();
    Scheduler::setMain(&clock);
    testing::bindSharedArtwork(clock);
    artwork = testing::scratchArtworkStore(clock, scratch.path(), transport, catalog, sheets, home);
  }
  void TearDown() override {
    RaidPetSheetCache::shared().clear();
    testing::releaseSharedArtwork();
    artwork.reset();
    Scheduler::setMain(nullptr);
    testing_model::ModelTest::TearDown();
  }
  // Posted work, the art tasks and Qt's queued events, a few rounds.
  void settle() {
    for (int i = 0; i < 4; ++i) {
      QCoreApplication::processEvents();
      clock.runUntilIdle();
    }
  }
  render::LiveTiming timing() { return {media, clock}; }

  layers::SchedulerMediaClock media{clock};
  testing::ScratchFolder scratch;
  const std::string home = (scratch.path() / "home").string();
  HttpTransport transport{clock};
  HeroSpriteCatalog catalog;
  HeroWardrobe wardrobe;
  HeroSpriteSheet::Sheets sheets{clock, catalog, wardrobe, [](std::function<void()> job) { job(); }};
  std::unique_ptr<ArtworkStore> artwork;
};

}  // namespace tarnwick::battle::testing_battle

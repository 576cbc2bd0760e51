#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <cstdlib>

#include "app/AppTestSupport.h"
#include "art/layers/Presentation.h"
#include "art/layers/views/CombatEffectsHostView.h"
#include "art/render/EffectImages.h"
#include "art/render/LayerRenderer.h"
#include "model/GameViewModel.h"
#include "model/ModelFixture.h"

namespace tarnwick::render {
namespace {

using namespace tarnwick::layers;

struct CombatEffectsViewTest : testing_model::ModelTest {
  void SetUp() override {
    testing_model::ModelTest::SetUp();
    testing_app::qtApp();
  }
  LiveTiming timing() { return {media, clock}; }
  void strike(GameViewModel& m, CombatHitFacts facts) {
    recordCombatHit(m.combatHits, clock.now(), true, facts);
  }
  static std::size_t visible(const CombatEffectsHostView& host, double t) {
    std::size_t n = 0;
    for (const auto& e : host.effects().pool())
      if (presentation(*e.layer, t).opacity > 0) ++n;
    return n;
  }

  SchedulerMediaClock media{clock};
};

TEST_F(CombatEffectsViewTest, TheWrapperFeedsNewHitsOnTheNextTurnAndStopsWhenItGoes) {
  GameViewModel& m = build();
  FightStage stage = m.stage.peek();
  stage.level = 7;
  m.stage.set(stage);
  auto view = std::make_unique<CombatEffectsView>(m, nullptr, timing());
  view->resize(400, 300);
  EXPECT_FALSE(view->view()->feed().isBound()) << "made without a feed";

  view->refresh(std::nullopt);
  strike(m, {.level = 7, .damage = 40, .critical = true, .defeated = true, .reward = 300});
  EXPECT_TRUE(view->view()->effects().pool().empty()) << "the run is deferred";
  clock.runUntilIdle();
  const CombatEffectsHostView& host = *view->view();
  EXPECT_EQ(host.effects().pool().size(), 3u) << "burst, banner, number";
  EXPECT_EQ(host.effects().cachedScale(), 2) << "no window: scale 2";
  EXPECT_EQ(host.effects().labels().count("slain:BOSS SLAIN:300"), 1u);
  EXPECT_EQ(host.effects().labels().count("number:CRIT \u221240:1:true:plain"), 1u);
  EXPECT_EQ(visible(host, media.now()), 3u);

  strike(m, {.level = 7, .damage = 2});
  clock.runUntilIdle();
  EXPECT_EQ(host.effects().started().size(), 2u) << "the model change ran the closure again";

  view.reset();
  strike(m, {.level = 7, .damage = 3});
  clock.runUntilIdle();  // the cleared feed never reaches the gone view
}

TEST_F(CombatEffectsViewTest, ReduceMotionIsReadAtEachRefresh) {
  GameViewModel& m = build();
  bool reduce = true;
  m.reduceMotion = [&] { return reduce; };
  CombatEffectsView view(m, nullptr, timing());
  view.resize(400, 300);
  view.refresh(std::nullopt);
  clock.runUntilIdle();
  strike(m, {.level = m.stage.peek().level, .damage = 5, .defeated = true});
  clock.runUntilIdle();
  EXPECT_EQ(view.view()->effects().pool().size(), 2u) << "banner and number, no burst";
  for (const auto& e : view.view()->effects().pool()) EXPECT_FALSE(e.layer->animation("rise"));
}

TEST_F(CombatEffectsViewTest, NumberImagesKeepTheirMarginsAndIconRoom) {
  EffectImages images;
  const auto plain = images.number(damageNumberLook(1, false, HitKind::plain, 48), 2);
  const auto bolt = images.number(damageNumberLook(1, false, HitKind::exploited, 48), 2);
  ASSERT_TRUE(plain && bolt);
  EXPECT_EQ(bolt->width() - plain->width(), (11 + 5) * 2) << "the icon's room: its size and 5 points";
  EXPECT_EQ(bolt->height(), plain->height());
  EXPECT_EQ(plain->height() % 2, 0);
  // Transparent margins round the text, solid ink inside.
  EXPECT_EQ(plain->pixel(0, 0).a, 0);
  EXPECT_EQ(plain->pixel(plain->width() - 1, plain->height() - 1).a, 0);
  const auto combo = images.number(damageNumberLook(3, true, HitKind::blunted, 1234), 1);
  ASSERT_TRUE(combo);
  const auto banner = images.banner("CHAPTER BOSS SLAIN", "+300 GOLD", 2);
  ASSERT_TRUE(banner);
  EXPECT_GT(banner->pixel(banner->width() / 2, 2).a, 200) << "the black plate reaches the edge";
  EXPECT_EQ(banner->pixel(0, 0).a, 0) << "rounded corners";
  EXPECT_TRUE(images.burst(false, 2));
  EXPECT_TRUE(images.burst(true, 2));
}

// A fight-sized host with a burst, a banner and a combo, drawn offscreen.
// Set TARNWICK_SHOTS to a folder to keep the picture.
TEST_F(CombatEffectsViewTest, AFightRendersOffscreen) {
  GameViewModel& m = build();
  FightStage stage = m.stage.peek();
  stage.isBoss = true;
  m.stage.set(stage);
  CombatEffectsView view(m, nullptr, timing());
  view.resize(480, 300);
  view.show();
  view.refresh(std::nullopt);
  clock.runUntilIdle();
  strike(m, {.level = stage.level, .damage = 1200, .critical = true});
  clock.runUntilIdle();
  clock.advance(0.2);
  strike(m, {.level = stage.level, .damage = 310, .defeated = true, .reward = 300});
  strike(m, {.level = stage.level, .damage = 845, .foeFactor = 1.5});
  clock.runUntilIdle();

  QImage shot(480 * 2, 300 * 2, QImage::Format_ARGB32_Premultiplied);
  shot.setDevicePixelRatio(2);
  shot.fill(QColor(40, 44, 60));
  {
    QPainter p(&shot);
    LayerRenderer renderer;
    renderer.render(p, view.view()->rootLayer(), media.now() + 0.01);
  }
  if (const char* dir = std::getenv("TARNWICK_SHOTS")) shot.save(QString(dir) + "/33-combat-effects.png");
  // The banner covers its centre (240, 76): the anchor of a 300-point host is 136.
  EXPECT_NE(shot.pixelColor(240 * 2, 76 * 2), QColor(40, 44, 60));
}

}  // namespace
}  // namespace tarnwick::render

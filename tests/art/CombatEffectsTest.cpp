#include <gtest/gtest.h>

#include <cmath>

#include "art/layers/CombatEffects.h"
#include "art/layers/Palette.h"
#include "art/layers/Presentation.h"

namespace tarnwick::layers {
namespace {

// Draws plain squares and remembers what it was asked for.
struct FakePainter : EffectPainter {
  BitmapRef square(int side) { return Bitmap::make(side, side, std::vector<std::uint8_t>(side * side * 4, 255)); }
  BitmapRef burst(bool, double scale) override {
    ++bursts;
    return square(static_cast<int>(10 * scale));
  }
  BitmapRef banner(const std::string& title, const std::string& line, double scale) override {
    banners.push_back(title + " / " + line);
    return square(static_cast<int>(20 * scale));
  }
  BitmapRef number(const DamageNumberLook& look, double scale) override {
    numbers.push_back(look);
    if (failNumbers) return nullptr;
    return square(static_cast<int>(8 * scale));
  }
  int bursts = 0;
  std::vector<std::string> banners;
  std::vector<DamageNumberLook> numbers;
  bool failNumbers = false;
};

struct CombatEffectsTest : ::testing::Test {
  CombatEffectsTest() { root->setFrame({0, 0, 300, 200}); }

  CombatHit hit(double age, CombatHitFacts facts = {.level = 13, .damage = 48}) {
    CombatHit h = makeCombatHit(wallNow.addingSeconds(-age), facts);
    return h;
  }
  void run(const std::vector<CombatHit>& hits, CombatEffects::Settings settings = {}, bool reduceMotion = false,
           double scale = 2) {
    effects.apply(stage, hits, settings, 300, 200, std::nullopt, reduceMotion, scale);
  }
  // The layers in use (busy) now.
  std::vector<const CombatEffects::PoolEntry*> busy() const {
    std::vector<const CombatEffects::PoolEntry*> out;
    for (const auto& e : effects.pool())
      if (e.busyUntil > media.now()) out.push_back(&e);
    return out;
  }
  double opacityAt(const Layer& layer, double later) const { return presentation(layer, media.now() + later).opacity; }

  ManualMediaClock media{100};
  Date wallNow{1000};
  FakePainter painter;
  std::shared_ptr<Layer> root = Layer::make();
  CombatEffects effects{*root, painter, media, [this] { return wallNow; }};
  EffectsStage stage{.level = 13, .name = "Goblin"};
};

TEST_F(CombatEffectsTest, AnEmptyListDrawsNothingAndForgetsHandledHits) {
  run({hit(0.1)});
  EXPECT_EQ(effects.started().size(), 1u);
  run({});
  EXPECT_TRUE(effects.started().empty());
  EXPECT_EQ(effects.pool().size(), 2u) << "the pool never shrinks";
}

TEST_F(CombatEffectsTest, AFreshHitBurstsAndFloatsItsNumber) {
  run({hit(0)});
  ASSERT_EQ(effects.pool().size(), 2u);
  const Layer& burst = *effects.pool()[0].layer;
  const Layer& number = *effects.pool()[1].layer;
  EXPECT_EQ(burst.position(), (Point{212, 81}));
  EXPECT_EQ(number.position(), (Point{212, 48}));
  EXPECT_EQ(burst.bounds(), (Rect{0, 0, 10, 10})) << "image pixels over the scale";
  EXPECT_DOUBLE_EQ(opacityAt(burst, 0), 0.75);
  EXPECT_NEAR(opacityAt(burst, 0.08), 0.375, 1e-9);
  EXPECT_EQ(opacityAt(burst, 0.2), 0) << "model opacity once the track is done";
  EXPECT_EQ(effects.pool()[0].busyUntil, media.now() + 0.65);
  EXPECT_EQ(effects.pool()[1].busyUntil, media.now() + 0.8);
  // Fade 1, 1, 0 over 0.8 s; rise 28 points; the pop from 1.45.
  EXPECT_EQ(opacityAt(number, 0.4), 1);
  EXPECT_NEAR(opacityAt(number, 0.8 - 0.35 * 0.5), 0.5, 1e-9);
  EXPECT_NEAR(presentation(number, media.now() + 0.79).position.y, 20, 0.5);
  EXPECT_DOUBLE_EQ(presentation(number, media.now()).scale, 1.45);
  EXPECT_EQ(presentation(number, media.now() + 0.3).scale, 1);
}

TEST_F(CombatEffectsTest, AgeDecidesBurstBannerAndWhetherAHitShowsAtAll) {
  run({hit(0.2, {.level = 13, .damage = 5, .defeated = true, .reward = 300})});
  ASSERT_EQ(effects.pool().size(), 2u) << "a banner and a number, no burst";
  EXPECT_EQ(painter.bursts, 0);
  const auto& banner = effects.pool()[0];
  EXPECT_NEAR(banner.busyUntil, media.now() + 0.45, 1e-9);
  EXPECT_EQ(banner.layer->position(), (Point{150, 6}));
  EXPECT_EQ(opacityAt(*banner.layer, 0), 1);
  EXPECT_EQ(opacityAt(*banner.layer, 0.29), 1);
  EXPECT_NEAR(opacityAt(*banner.layer, 0.375), 0.5, 1e-9);
  EXPECT_EQ(painter.banners, std::vector<std::string>{"BOSS SLAIN / +300 GOLD"});
  EXPECT_EQ(painter.numbers.size(), 1u);

  media.advance(5);
  run({hit(0.55, {.level = 13, .damage = 5, .defeated = true})});
  ASSERT_EQ(busy().size(), 1u) << "a banner only: too old for a number";
  EXPECT_NEAR(opacityAt(*busy()[0]->layer, 0), 0.1 / 0.15, 1e-9);
  EXPECT_NEAR(opacityAt(*busy()[0]->layer, 0.05), 0.05 / 0.15, 1e-9);

  media.advance(5);
  const CombatHit old = hit(0.7, {.level = 13, .damage = 5, .defeated = true});
  const CombatHit otherLevel = hit(0, {.level = 12, .damage = 5, .defeated = true});
  const CombatHit future = hit(-0.1, {.level = 13, .damage = 5});
  run({old, otherLevel, future});
  EXPECT_TRUE(busy().empty());
  EXPECT_EQ(effects.started().size(), 3u) << "handled, never to show";
  wallNow = wallNow.addingSeconds(0.2);
  run({old, otherLevel, future});
  EXPECT_TRUE(busy().empty()) << "a later run shows nothing for them";
}

TEST_F(CombatEffectsTest, HitsSeenAgainShowNothingNew) {
  const std::vector<CombatHit> hits{hit(0), hit(0.05)};
  run(hits);
  const std::size_t layers = effects.pool().size();
  const std::size_t numbers = painter.numbers.size();
  run(hits);  // an artwork revision, say
  EXPECT_EQ(effects.pool().size(), layers);
  EXPECT_EQ(painter.numbers.size(), numbers);
}

TEST_F(CombatEffectsTest, SettingsAndReducedMotionDecideWhatShows) {
  const CombatHitFacts kill{.level = 13, .damage = 9, .defeated = true};
  run({hit(0, kill)}, {.numbers = false, .effects = true});
  EXPECT_EQ(painter.bursts, 1);
  EXPECT_EQ(painter.banners.size(), 1u);
  EXPECT_TRUE(painter.numbers.empty());

  run({hit(0, kill)}, {.numbers = true, .effects = false});
  EXPECT_EQ(painter.bursts, 1);
  EXPECT_EQ(painter.banners.size(), 1u) << "no banner with effects off";
  EXPECT_EQ(painter.numbers.size(), 1u);

  media.advance(5);
  run({hit(0, kill)}, {}, /*reduceMotion=*/true);
  const auto now = busy();
  ASSERT_EQ(now.size(), 2u) << "a banner and a number, no burst";
  const Layer& number = *now[1]->layer;
  EXPECT_EQ(number.animationKeys(), std::vector<std::string>{"fade"}) << "no rise, no pop";
  EXPECT_GT(opacityAt(*now[0]->layer, 0.2), 0) << "the banner still shows";
}

TEST_F(CombatEffectsTest, PlacementFollowsTheStageAndTheClearance) {
  struct Case {
    double width, height;
    std::optional<double> clearance;
    double foeHeight;
    BossRank rank;
    double top, numberX;
  };
  const double nan = std::nan("");
  const Case cases[] = {
      {300, 200, std::nullopt, 0, BossRank::none, 0, 212},
      {1000, 200, std::nullopt, 0, BossRank::none, 0, 626},
      {300, 500, std::nullopt, 0, BossRank::none, 270, 212},
      {300, nan, std::nullopt, 0, BossRank::none, 0, 212},
      // A 100-point foe under a 200-point header: lifted to 168.
      {300, 200, 200.0, 100, BossRank::none, 168, 212},
      {300, 200, 200.0, 100, BossRank::realm, 180, 212},
      // A small foe counts as 60 points; the floor wins when it is lower.
      {300, 200, 100.0, 20, BossRank::none, 28, 212},
      {300, 500, 100.0, 20, BossRank::none, 270, 212},
  };
  for (const Case& c : cases) {
    const EffectsPlacement p = effectsPlacement(c.width, c.height, c.clearance, c.foeHeight, c.rank);
    EXPECT_NEAR(p.top, c.top, 1e-9) << c.width << "x" << c.height;
    EXPECT_EQ(p.anchor, p.top + 66);
    EXPECT_EQ(p.centreX, c.width / 2);
    EXPECT_EQ(p.numberX, c.numberX);
  }
}

TEST_F(CombatEffectsTest, BannerTitlesByModeAndRank) {
  EXPECT_EQ(slainBannerTitle({.isBoss = true}), "CHAPTER BOSS SLAIN");
  EXPECT_EQ(slainBannerTitle({}), "BOSS SLAIN");
  EXPECT_EQ(slainBannerTitle({.inRaid = true, .bossRank = BossRank::realm}), "REALM BOSS SLAIN");
  EXPECT_EQ(slainBannerTitle({.inRaid = true, .bossRank = BossRank::dungeon}), "DUNGEON BOSS SLAIN");
  EXPECT_EQ(slainBannerTitle({.inRaid = true, .bossRank = BossRank::worldEvent}), "WORLD EVENT SLAIN");
  EXPECT_EQ(slainBannerTitle({.inRaid = true, .isBoss = true}), "ENEMY SLAIN");
  EXPECT_EQ(slainBannerRewardLine(0), "TREASURE UNLOCKED");
  EXPECT_EQ(slainBannerRewardLine(-5), "TREASURE UNLOCKED");
  EXPECT_EQ(slainBannerRewardLine(300), "+300 GOLD");

  stage.isBoss = true;
  run({hit(0.1, {.level = 13, .damage = 1, .defeated = true, .reward = 1250})});
  stage = {.level = 13, .name = "Goblin", .inRaid = true, .bossRank = BossRank::dungeon};
  run({hit(0.1, {.level = 13, .damage = 1, .defeated = true})});
  EXPECT_EQ(painter.banners, (std::vector<std::string>{"CHAPTER BOSS SLAIN / +1250 GOLD",
                                                       "DUNGEON BOSS SLAIN / TREASURE UNLOCKED"}));
  EXPECT_EQ(effects.labels().count("slain:CHAPTER BOSS SLAIN:1250"), 1u);
}

TEST_F(CombatEffectsTest, NumberTextsColoursAndKinds) {
  const DamageNumberLook crit = damageNumberLook(1, true, HitKind::plain, 1234.0);
  EXPECT_EQ(crit.text, "CRIT \u22121,234");
  EXPECT_EQ(crit.color, BattlePalette::gold());
  EXPECT_EQ(crit.fontSize, 17);
  EXPECT_EQ(crit.iconPointSize, 13);
  EXPECT_EQ(crit.suffix, "");
  EXPECT_EQ(damageNumberKey(crit), "number:CRIT \u22121,234:1:true:plain");

  const DamageNumberLook pair = damageNumberLook(2, true, HitKind::exploited, 48.3);
  EXPECT_EQ(pair.text, "\u221248.3");
  EXPECT_EQ(pair.suffix, " \u00D72");
  EXPECT_EQ(pair.color, BattlePalette::gold()) << "critical wins over exploited";
  EXPECT_EQ(pair.iconSymbol, "bolt.fill");

  struct Case {
    double factor;
    HitKind kind;
    const Color* color;
    std::string_view icon;
  };
  const Case cases[] = {
      {1.5, HitKind::exploited, &systemColor(SystemColor::orange), "bolt.fill"},
      {0.5, HitKind::blunted, &BattlePalette::steel(), "shield.lefthalf.filled"},
      {1.0005, HitKind::plain, nullptr, ""},
      {0.9995, HitKind::plain, nullptr, ""},
      {std::nan(""), HitKind::plain, nullptr, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(hitKindFor(c.factor), c.kind) << c.factor;
    const DamageNumberLook look = damageNumberLook(1, false, c.kind, 7e6);
    EXPECT_EQ(look.text, "\u22127M");
    EXPECT_EQ(look.color, c.color ? *c.color : Color::white()) << c.factor;
    EXPECT_EQ(look.iconSymbol, c.icon);
    EXPECT_EQ(look.fontSize, 14);
  }
}

TEST_F(CombatEffectsTest, TheLastHitOfABatchDecidesItsKind) {
  run({hit(0.01, {.level = 13, .damage = 2, .foeFactor = 1.5}), hit(0, {.level = 13, .damage = 3, .critical = true, .foeFactor = 0.5})});
  ASSERT_EQ(painter.numbers.size(), 1u);
  const DamageNumberLook& look = painter.numbers[0];
  EXPECT_EQ(look.kind, HitKind::blunted);
  EXPECT_EQ(look.text, "\u22125") << "two hits: no CRIT";
  EXPECT_EQ(look.suffix, " \u00D72");
  EXPECT_TRUE(look.critical);
  EXPECT_DOUBLE_EQ(presentation(*effects.pool().back().layer, media.now()).scale, 1.7);
}

TEST_F(CombatEffectsTest, QuickHitsAtOneLevelMergeIntoACombo) {
  run({hit(0, {.level = 13, .damage = 10, .critical = true})});
  const auto first = effects.pool().back().layer;
  EXPECT_DOUBLE_EQ(presentation(*first, media.now()).scale, 1.7);

  media.advance(0.3);
  run({hit(0, {.level = 13, .damage = 5})});
  EXPECT_EQ(effects.combo()->layer, first) << "the same layer, no new one for the number";
  EXPECT_EQ(effects.pool().size(), 3u) << "only the new burst took a layer";
  EXPECT_EQ(painter.numbers.back().text, "\u221215");
  EXPECT_EQ(painter.numbers.back().count, 2);
  EXPECT_TRUE(painter.numbers.back().critical);
  EXPECT_DOUBLE_EQ(presentation(*first, media.now()).scale, 1.22);
  EXPECT_EQ(presentation(*first, media.now() + 0.4).opacity, 1) << "the fade starts again";
  const auto numberEntry = std::find_if(effects.pool().begin(), effects.pool().end(),
                                        [&](const auto& e) { return e.layer == first; });
  EXPECT_DOUBLE_EQ(numberEntry->busyUntil, media.now() + 0.8);

  media.advance(0.5);
  run({hit(0, {.level = 13, .damage = 7})});
  EXPECT_EQ(painter.numbers.back().count, 1) << "past the window: a new number";
  EXPECT_NE(effects.combo()->layer, first);
  EXPECT_GT(presentation(*first, media.now()).opacity, 0) << "the old one still fading";

  media.advance(0.1);
  stage.level = 14;
  run({hit(0, {.level = 14, .damage = 1})});
  EXPECT_EQ(painter.numbers.back().count, 1) << "a new level starts afresh";
}

TEST_F(CombatEffectsTest, AKillClosesTheCombo) {
  run({hit(0, {.level = 13, .damage = 10}), hit(0, {.level = 13, .damage = 10, .defeated = true})});
  EXPECT_FALSE(effects.combo());
  media.advance(0.1);
  run({hit(0, {.level = 13, .damage = 3})});
  EXPECT_EQ(painter.numbers.back().count, 1);
  EXPECT_DOUBLE_EQ(presentation(*effects.combo()->layer, media.now()).scale, 1.45);
}

TEST_F(CombatEffectsTest, AFailedNumberLeavesTheComboAlone) {
  run({hit(0, {.level = 13, .damage = 10})});
  const auto combo = effects.combo();
  painter.failNumbers = true;
  media.advance(0.1);
  run({hit(0, {.level = 13, .damage = 5})});
  EXPECT_EQ(effects.combo()->total, combo->total);
  EXPECT_EQ(effects.combo()->until, combo->until);
  EXPECT_FALSE(effects.labels().count("number:\u221215:2:false:plain")) << "a failure is not cached";
}

TEST_F(CombatEffectsTest, CachesFollowTheScaleAndStayBounded) {
  run({hit(0, {.level = 13, .damage = 1, .defeated = true})});
  EXPECT_EQ(effects.cachedScale(), 2);
  EXPECT_EQ(effects.burstCount(), 1u);
  EXPECT_EQ(effects.labels().size(), 2u);
  media.advance(1);
  run({hit(0, {.level = 13, .damage = 1})}, {}, false, 1);
  EXPECT_EQ(effects.cachedScale(), 1);
  EXPECT_EQ(effects.burstCount(), 1u) << "made again at the new scale";
  EXPECT_EQ(effects.labels().size(), 1u);
  EXPECT_EQ(effects.pool()[1].layer->contentsScale(), 1);
  EXPECT_EQ(effects.pool()[1].layer->bounds(), (Rect{0, 0, 8, 8}));

  // Distinct totals: 65 images, then the next empties the cache first.
  for (int i = 2; i <= 66; ++i) {
    media.advance(1);
    run({hit(0, {.level = 13, .damage = static_cast<double>(i)})}, {.numbers = true, .effects = false}, false, 1);
  }
  EXPECT_EQ(effects.labels().size(), 1u);
  EXPECT_EQ(effects.labels().count("number:\u221266:1:false:plain"), 1u);

  const int drawn = static_cast<int>(painter.numbers.size());
  media.advance(1);
  run({hit(0, {.level = 13, .damage = 66})}, {.numbers = true, .effects = false}, false, 1);
  EXPECT_EQ(static_cast<int>(painter.numbers.size()), drawn) << "the cached image is reused";
}

TEST_F(CombatEffectsTest, ThePoolReusesFreeLayersAndGrowsToThePeak) {
  std::vector<CombatHit> batch;
  for (int i = 0; i < 4; ++i) batch.push_back(hit(0, {.level = 13, .damage = 1, .defeated = true}));
  run(batch);
  EXPECT_EQ(effects.pool().size(), 9u) << "4 bursts, 4 banners, 1 number";
  media.advance(1);
  run({hit(0)});
  EXPECT_EQ(effects.pool().size(), 9u);
  EXPECT_EQ(effects.pool()[0].layer->animationKeys(), std::vector<std::string>{"fade"});
  for (const auto& e : effects.pool()) EXPECT_EQ(e.layer->opacity(), 0);
  EXPECT_EQ(root->sublayers().size(), 9u);
}

}  // namespace
}  // namespace tarnwick::layers

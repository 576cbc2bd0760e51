// The tray item's pictures: what drawing each kind costs the main thread when
// the scene changes (and, for the swing, every attack frame the first time it
// is needed), what a cache hit costs on every later change, and what drawing
// a picture again at the tray icon's sizes costs each time one is shown.
#include <benchmark/benchmark.h>

#include <QImage>

#include <malloc.h>

#include "art/MenuBarArtFixture.h"
#include "art/menubar/MenuBarPictures.h"
#include "ui/shell/StatusItem.h"

namespace {

using namespace tarnwick;
using testing_menubar::FakeArt;

// Sprites of the sizes the pack's art has: a 32 × 48 hero cell, a 160 × 140
// boss frame, the 72 × 52 campfire and a 64 × 56 chest, each with a clear
// border so the drawing skips as much as it does with real art.
BitmapRef sprite(int w, int h, Rgba8 colour) {
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4, 0);
  for (int y = h / 8; y < h; ++y)
    for (int x = w / 6; x < w - w / 6; ++x) {
      std::uint8_t* p = &bytes[(static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) * 4];
      p[0] = colour.r;
      p[1] = colour.g;
      p[2] = colour.b;
      p[3] = colour.a;
    }
  return Bitmap::make(w, h, std::move(bytes));
}

const FakeArt& packArt() {
  static const FakeArt art = [] {
    FakeArt a;
    const HeroSpriteSheet::Frame hero{sprite(32, 48, {40, 60, 200, 255}), 16, 46, 1, 0};
    a.hero["idle"] = {hero};
    a.hero["victory"] = {hero, hero, hero};
    a.hero["attack"] = {hero, hero, hero, hero};
    const BossSpriteSheet::Frame boss{sprite(160, 140, {30, 180, 40, 255}), 1, {160, 140}, {160, 140}};
    a.boss = boss;
    a.cached = {boss, boss, boss, boss};
    for (int i = 0; i < 4; ++i) a.fires.push_back(sprite(72, 52, {255, 150, 0, 255}));
    a.chest = sprite(64, 56, {140, 90, 40, 255});
    a.duration = 0.3;
    return a;
  }();
  return art;
}

// Each run draws afresh: a new, empty cache every iteration.
template <typename Draw>
void drawFresh(benchmark::State& state, Draw draw) {
  for (auto _ : state) {
    MenuBarPictures pictures(packArt());
    BitmapRef picture = draw(pictures);
    benchmark::DoNotOptimize(picture.get());
  }
}

void BM_MenuBarBattle(benchmark::State& state) {
  drawFresh(state, [](MenuBarPictures& p) { return p.battle(1, "Bog Troll", "knight", false, false, false); });
}
BENCHMARK(BM_MenuBarBattle)->Unit(benchmark::kMicrosecond);

// The hurt picture adds the colour blend through the hero's mask.
void BM_MenuBarBattleHurt(benchmark::State& state) {
  drawFresh(state, [](MenuBarPictures& p) { return p.battle(1, "Bog Troll", "knight", false, true, false); });
}
BENCHMARK(BM_MenuBarBattleHurt)->Unit(benchmark::kMicrosecond);

void BM_MenuBarBattleWon(benchmark::State& state) {
  drawFresh(state, [](MenuBarPictures& p) { return p.battle(1, "Bog Troll", "knight", true, false, true); });
}
BENCHMARK(BM_MenuBarBattleWon)->Unit(benchmark::kMicrosecond);

void BM_MenuBarCampfire(benchmark::State& state) {
  drawFresh(state, [](MenuBarPictures& p) { return p.camp(std::nullopt, 0, false); });
}
BENCHMARK(BM_MenuBarCampfire)->Unit(benchmark::kMicrosecond);

void BM_MenuBarHeroCamp(benchmark::State& state) {
  drawFresh(state, [](MenuBarPictures& p) { return p.camp(std::string("knight"), 0, false); });
}
BENCHMARK(BM_MenuBarHeroCamp)->Unit(benchmark::kMicrosecond);

void BM_MenuBarLoot(benchmark::State& state) {
  drawFresh(state, [](MenuBarPictures& p) { return p.camp(std::string("knight"), 0, true); });
}
BENCHMARK(BM_MenuBarLoot)->Unit(benchmark::kMicrosecond);

void BM_MenuBarAttackStill(benchmark::State& state) {
  drawFresh(state, [](MenuBarPictures& p) { return p.attackStill(1, "Bog Troll", "knight", false); });
}
BENCHMARK(BM_MenuBarAttackStill)->Unit(benchmark::kMicrosecond);

void BM_MenuBarAttackFrame(benchmark::State& state) {
  drawFresh(state, [](MenuBarPictures& p) { return p.attackFrame(1, "Bog Troll", "knight", "attack", 2); });
}
BENCHMARK(BM_MenuBarAttackFrame)->Unit(benchmark::kMicrosecond);

// What every state change that returns to a scene already drawn costs.
void BM_MenuBarCacheHit(benchmark::State& state) {
  MenuBarPictures pictures(packArt());
  BitmapRef first = pictures.battle(1, "Bog Troll", "knight", false, false, false);
  for (auto _ : state) {
    BitmapRef again = pictures.battle(1, "Bog Troll", "knight", false, false, false);
    benchmark::DoNotOptimize(again.get());
  }
}
BENCHMARK(BM_MenuBarCacheHit);

// A picture shown on the tray item: drawn again at the five default icon
// sizes and each centred in its square, as every still picture and every
// swing frame is.
void BM_MenuBarIconSizes(benchmark::State& state) {
  MenuBarPictures pictures(packArt());
  const BitmapRef picture = pictures.battle(1, "Bog Troll", "knight", false, false, false);
  const QList<int> sides = shell::traySceneSizes(0, 1);
  for (auto _ : state) {
    for (int side : sides) {
      const BitmapRef small = pictures.iconPicture(picture, side);
      const QImage drawn(small->data(), small->width(), small->height(),
                         static_cast<qsizetype>(small->bytesPerRow()), QImage::Format_RGBA8888_Premultiplied);
      QImage icon = shell::sceneIconImage(drawn, side);
      benchmark::DoNotOptimize(icon.constBits());
    }
  }
}
BENCHMARK(BM_MenuBarIconSizes)->Unit(benchmark::kMicrosecond);

// One fight's pictures (the still, the hurt still, the swing's still and
// its four attack frames) asked for again after the artwork revision rose
// with the fight's own art unchanged, as it does when the next foe's frames
// arrive mid-fight: kept pictures come back instead of being drawn again.
// BM_MenuBarFightPicturesDrawn is the same pictures drawn afresh, what each
// rise used to cost.
std::vector<BitmapRef> fightPictures(MenuBarPictures& pictures, std::int64_t revision) {
  std::vector<BitmapRef> drawn;
  for (bool hurt : {false, true}) drawn.push_back(pictures.battle(revision, "Bog Troll", "knight", false, hurt, false));
  drawn.push_back(pictures.attackStill(revision, "Bog Troll", "knight", false));
  for (int index = 0; index < 4; ++index)
    drawn.push_back(pictures.attackFrame(revision, "Bog Troll", "knight", "attack", index));
  return drawn;
}

void BM_MenuBarFightPicturesDrawn(benchmark::State& state) {
  for (auto _ : state) {
    MenuBarPictures pictures(packArt());
    benchmark::DoNotOptimize(fightPictures(pictures, 1).data());
  }
}
BENCHMARK(BM_MenuBarFightPicturesDrawn)->Unit(benchmark::kMicrosecond);

void BM_MenuBarFightPicturesAfterTheRevisionRose(benchmark::State& state) {
  MenuBarPictures pictures(packArt());
  std::int64_t revision = 1;
  // Held as the tray and the swing hold them.
  std::vector<BitmapRef> shown = fightPictures(pictures, revision);
  std::int64_t redrawn = 0;
  for (auto _ : state) {
    std::vector<BitmapRef> next = fightPictures(pictures, ++revision);
    for (std::size_t i = 0; i < next.size(); ++i) redrawn += next[i] != shown[i];
    shown = std::move(next);
  }
  state.counters["redrawn_per_rise"] = static_cast<double>(redrawn) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_MenuBarFightPicturesAfterTheRevisionRose)->Unit(benchmark::kMicrosecond);

// What a new foe's pictures cost a tray icon: the fight's pictures, each with
// the 22 px square the icon shows, drawn afresh. Argument 0 draws every wide
// picture as it is asked for; 1 draws them on demand, as the tray does, where
// only a stand-in window of a desktop without a tray would ask.
void BM_MenuBarFightPicturesWithTheirTrayIcons(benchmark::State& state) {
  for (auto _ : state) {
    MenuBarPictures pictures(packArt());
    pictures.setDrawnOnDemand(state.range(0) != 0);
    for (const BitmapRef& picture : fightPictures(pictures, 1))
      benchmark::DoNotOptimize(pictures.iconPicture(picture, 22).get());
  }
}
BENCHMARK(BM_MenuBarFightPicturesWithTheirTrayIcons)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A long day's fights with the window closed: each new foe brings frames of
// its own (the store lets the last foe's go), the artwork revision moves on
// now and then, and the tray draws the foe's stills, its hurt pictures, the
// swing's frames of three moves, the win and a camp, each also as a 22 px
// icon. Reports what the pictures still hold once the day is over: the
// cached pictures and the heap kept, which must not grow with the foes met.
void BM_MenuBarPicturesAcrossManyFoes(benchmark::State& state) {
  const int foes = static_cast<int>(state.range(0));
  std::size_t cached = 0;
  double keptMiB = 0;
  for (auto _ : state) {
    FakeArt art = packArt();
    const std::size_t before = mallinfo2().uordblks;
    {
      MenuBarPictures pictures(art);
      BitmapRef shown;
      for (int foe = 0; foe < foes; ++foe) {
        const BossSpriteSheet::Frame frame{sprite(160, 140, {30, 180, 40, 255}), 1, {160, 140}, {160, 140}};
        art.boss = frame;
        art.cached = {frame, frame, frame, frame};
        const std::int64_t revision = 1 + foe / 3;
        const std::string name = "Foe " + std::to_string(foe);
        const auto icon = [&](const BitmapRef& picture) { benchmark::DoNotOptimize(pictures.iconPicture(picture, 22)); };
        for (bool hurt : {false, true}) {
          shown = pictures.battle(revision, name, "knight", false, hurt, false);
          icon(shown);
          icon(pictures.attackStill(revision, name, "knight", hurt));
        }
        for (const char* clip : {"attack", "slash", "thrust"})
          for (int index = 0; index < 4; ++index) icon(pictures.attackFrame(revision, name, "knight", clip, index));
        icon(pictures.battle(revision, name, "knight", true, false, false));
        icon(pictures.battle(revision, name, "knight", true, false, true));
        icon(pictures.camp(std::string("knight"), foe % 4, foe % 5 == 0));
      }
      art.boss.reset();
      art.cached.clear();
      cached = pictures.cachedCount();
      keptMiB = static_cast<double>(mallinfo2().uordblks - before) / (1024.0 * 1024.0);
    }
  }
  state.counters["cached_pictures"] = static_cast<double>(cached);
  state.counters["kept_MiB"] = keptMiB;
}
BENCHMARK(BM_MenuBarPicturesAcrossManyFoes)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

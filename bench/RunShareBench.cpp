// Building the payload of a full raid share on the main thread: the build
// and foe lists of a run with 200 slain foes and five worn items, the hero's
// victory strip (eight frames) and the atlas of 5 item icons and 200 foe
// stills, each drawn, written as PNG and as base64, then the JSON body.
// And the victory card: drawn into its 1200 × 630 picture with an eight-frame
// hero and a twelve-cell pet sheet, then written as PNG.
// Both run once per share, while the player waits for the link.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BenchGuiApp.h"
#include "art/sprites/RaidPetSheet.h"
#include "raid/catalogue/RelicCatalogue.h"
#include "raid/engine/RoguelikeRun.h"
#include "social/RunSharePayload.h"
#include "social/views/RunShareCardPicture.h"
#include "support/Random.h"

namespace {

using namespace tarnwick;

// Pixel art: 4 × 4 blocks of a few dozen colours, a third of them clear.
BitmapRef pixelArt(int width, int height, std::uint64_t seed) {
  SplitMix64 random(seed);
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  for (int by = 0; by < height; by += 4) {
    for (int bx = 0; bx < width; bx += 4) {
      const std::uint64_t pick = random.nextModulo(48);
      const bool clear = pick % 3 == 0;
      for (int y = by; y < std::min(height, by + 4); ++y) {
        for (int x = bx; x < std::min(width, bx + 4); ++x) {
          std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                     static_cast<std::size_t>(x)) * 4];
          p[0] = clear ? 0 : static_cast<std::uint8_t>(pick * 5);
          p[1] = clear ? 0 : static_cast<std::uint8_t>(pick * 3);
          p[2] = clear ? 0 : static_cast<std::uint8_t>(255 - pick * 4);
          p[3] = clear ? 0 : 255;
        }
      }
    }
  }
  return Bitmap::make(width, height, std::move(pixels));
}

RoguelikeRun fullRun() {
  RoguelikeRun run;
  run.heroID = "knight";
  run.weaponID = RelicCatalog::weapons().back().id;
  run.armorID = RelicCatalog::armor().back().id;
  run.gearID = RelicCatalog::knightGear().back().id;
  run.trinketID = RelicCatalog::trinkets().back().id;
  run.ringID = RelicCatalog::familylessRelics().back().id;
  std::vector<SlainFoe> slain;
  for (int i = 0; i < 200; ++i) {
    slain.push_back({"Foe " + std::to_string(i), 100 + i, i % 3 == 2 ? FoeThreat::guardian : FoeThreat::standard,
                     RoguelikeDungeon::all()[static_cast<std::size_t>(i / 10)].id});
  }
  run.slainStored = slain;
  run.wins = 200;
  return run;
}

void BM_RunShareRaidPayload(benchmark::State& state) {
  const RoguelikeRun run = fullRun();
  std::vector<HeroSpriteSheet::Frame> frames;
  for (int j = 0; j < 8; ++j) {
    frames.push_back({.image = pixelArt(44 + j, 60, 10 + j), .anchorX = 22, .floorY = 56, .scale = 0.9,
                      .offset = j * 0.5});
  }
  std::vector<BitmapRef> items;
  for (int i = 0; i < 5; ++i) items.push_back(pixelArt(32, 32, 100 + i));
  std::vector<BitmapRef> foes;
  for (int i = 0; i < 200; ++i) foes.push_back(pixelArt(128, 112, 1000 + i % 40));  // a realm's worth repeat

  std::size_t bytes = 0;
  for (auto _ : state) {
    RunSharePayload payload{.hero = run.heroID, .heroName = "Knight", .boss = "Ancient Red Dragon", .level = 300,
                            .bosses = 200, .realms = 5, .seconds = 7200};
    payload.build = RunSharePayload::raidBuild(run);
    payload.foes = RunSharePayload::raidFoes(run);
    payload.sprite = HeroVictoryStrip::make(frames);
    payload.art = RunShareAtlas::make(items, foes);
    auto body = encodeJsonText(payload);
    bytes = body ? body->size() : 0;
    benchmark::DoNotOptimize(body);
  }
  state.counters["body_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_RunShareRaidPayload)->Unit(benchmark::kMillisecond);

void BM_RunShareCardPNG(benchmark::State& state) {
  bench::guiApp();
  social::views::CardArt art;
  for (int j = 0; j < 8; ++j)
    art.heroFrames.push_back({.image = pixelArt(44 + j, 60, 10 + j), .anchorX = 22, .floorY = 56, .scale = 0.9});
  auto sheet = std::make_shared<RaidPetSheet>();
  for (int i = 0; i < RaidPetSheet::kCellCount; ++i) sheet->frames.push_back(pixelArt(128, 128, 300 + i));
  sheet->scale = 0.8;
  sheet->halfWidth = 14;
  art.petSheet = sheet;
  const RunShareCard card{.player = "Ann Lee", .heroID = "knight", .heroName = "Knight", .boss = "Ancient Red Dragon",
                          .level = 300, .bosses = 200, .realms = 66, .journey = "2h 0m", .classic = false,
                          .pet = RaidPet::fox};
  std::size_t bytes = 0;
  for (auto _ : state) {
    auto png = social::views::cardPNG(social::views::drawRunShareCard(card, art));
    bytes = png ? png->size() : 0;
    benchmark::DoNotOptimize(png);
  }
  state.counters["png_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_RunShareCardPNG)->Unit(benchmark::kMillisecond);

}  // namespace

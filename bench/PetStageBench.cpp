// One redraw of the pet stage's pictures: the stage's values for a choice and
// the 22 stills it can show at once (the chosen unfound pet, two side
// previews and the 19 grid cells), every tinted frame served from the
// process-wide cache. Nothing is tinted or wrapped while painting; the
// counters say so.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QWidget>

#include <memory>
#include <vector>

#include "BenchGuiApp.h"
#include "support/ManualScheduler.h"
#include "wardrobe/PetStage.h"
#include "wardrobe/views/PetStillViews.h"

namespace {

using namespace tarnwick;

BitmapRef sheetImage() {
  std::vector<std::uint8_t> pixels(std::size_t(RaidPetSheet::kSheetWidth) * RaidPetSheet::kSheetHeight * 4, 0);
  for (int y = 0; y < RaidPetSheet::kSheetHeight; ++y)
    for (int x = 0; x < RaidPetSheet::kSheetWidth; ++x)
      if (x % 128 > 30 && x % 128 < 98 && y % 128 > 40 && y % 128 < 124) {
        auto* p = &pixels[(std::size_t(y) * RaidPetSheet::kSheetWidth + x) * 4];
        p[0] = std::uint8_t(x), p[1] = std::uint8_t(y), p[2] = 90, p[3] = 255;
      }
  return Bitmap::make(RaidPetSheet::kSheetWidth, RaidPetSheet::kSheetHeight, std::move(pixels));
}

void BM_PetStageRedrawOfTwentyTwoStills(benchmark::State& state) {
  bench::guiApp();
  ManualScheduler clock;
  Scheduler::setMain(&clock);
  {
    const BitmapRef image = sheetImage();
    std::vector<std::shared_ptr<const RaidPetSheet>> sheets;
    for (const RaidPet pet : allRaidPets())
      sheets.push_back(std::make_shared<const RaidPetSheet>(*RaidPetSheet::cut(pet, *image)));
    PetStillCache::resetSharedForTesting([&](RaidPet pet) { return sheets[choiceIndex(pet)]; });

    Observable<std::int64_t> revision{0};
    Observable<int> failures{0};
    PetPreviewArtwork art;
    art.sheet = [&](RaidPet pet, const std::string&) { return sheets[choiceIndex(pet)]; };
    art.hasFailed = [](std::string_view) { return false; };
    art.load = [](std::string) -> Async<void> { co_return; };
    art.loadAll = [](std::vector<std::string>) -> Async<void> { co_return; };
    art.revision = &revision;
    art.failures = &failures;

    QWidget stage;
    stage.resize(460, 300);
    new PetStill(RaidPet::moth, PetStillShade::silhouette, &stage, art);
    new PetStill(RaidPet::frog, PetStillShade::shadow, &stage, art);
    new PetStill(RaidPet::griffin, PetStillShade::silhouette, &stage, art);
    int i = 0;
    for (const RaidPet pet : allRaidPets()) {
      auto* still = new PetStill(pet, i % 2 ? PetStillShade::none : PetStillShade::silhouette, &stage, art);
      still->setGeometry(10 + (i % 10) * 43, 200 + (i / 10) * 41, 30, 30);
      ++i;
    }
    const QList<PetStill*> stills = stage.findChildren<PetStill*>();
    for (int k = 0; k < 3; ++k) stills[k]->setGeometry(100 + k * 110, 20, 110, 110);

    RoguelikeLegacy legacy;
    for (const RaidPet pet : {RaidPet::wolf, RaidPet::fox, RaidPet::griffin}) legacy.adoptPet(pet);
    const ArtFailed nothing = [](std::string_view) { return false; };
    QImage canvas(stage.size(), QImage::Format_ARGB32_Premultiplied);
    stage.render(&canvas);  // the first draw wraps each frame once
    const std::size_t cached = PetStillCache::shared().size();
    const int wraps = petStillWrapCount();
    for (auto _ : state) {
      const PetStageScreen shown = petStageScreen(RaidPet::moth, legacy, nothing);
      benchmark::DoNotOptimize(shown.cells.data());
      canvas.fill(Qt::transparent);
      stage.render(&canvas);
    }
    state.counters["tinted"] = double(PetStillCache::shared().size() - cached);
    state.counters["wrapped"] = double(petStillWrapCount() - wraps);
    PetStillCache::resetSharedForTesting();
  }
  clock.runUntilIdle();
  Scheduler::setMain(nullptr);
}
BENCHMARK(BM_PetStageRedrawOfTwentyTwoStills)->Unit(benchmark::kMicrosecond);

}  // namespace

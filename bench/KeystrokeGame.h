// A game model for the keystroke benchmarks: a memory store after the first
// run, nothing written outside it, fixed roll sources, the leaderboard's count on, and one accepted key
// at a time through registerAttack. The wall clock moves with every stroke
// (idle time passes, hits age, the minute of the day turns), while the
// scheduler stays put so the batched save never fires.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>

#include "common/OfflineModelArguments.h"
#include "model/GameViewModel.h"
#include "support/ManualScheduler.h"
#include "support/PreferencesStore.h"
#include "support/Random.h"

namespace tarnwick::bench {

class KeystrokeGame {
 public:
  KeystrokeGame() {
    store_.setBool(kFirstRunCompleteKey, true);
    wallClock_ = clock_.now();
    GameViewModel::Arguments args = testing::offlineModelArguments(store_, clock_);
    args.missionDate = [this] { return wallClock_; };
    model = std::make_unique<GameViewModel>(std::move(args));
    model->roguelikeRoll = [generator = SplitMix64(1)]() mutable { return generator.nextUnit(); };
    model->swingRoll = [generator = SplitMix64(2)]() mutable { return generator.nextUnit(); };
    model->leaderboardRecording = true;
  }

  Date wallClock() const { return wallClock_; }

  // One key 0.07 s after the last: about 14 strokes a second, inside the
  // gate's cap.
  void stroke() {
    static constexpr const char* kLabels[] = {"T", "H", "E", "Space", "Q", "U", "I", "C", "K", "Return"};
    uptime_ += 0.07;
    wallClock_ = wallClock_.addingSeconds(0.07);
    const char* label = kLabels[strokes_++ % std::size(kLabels)];
    context_.key = label;
    model->strikeContext.set(context_);
    model->registerAttack(false, label, false, false, uptime_);
    model->strikeContext.set(KeyContext::neutral());
  }
  std::size_t strokes() const { return strokes_; }

  std::unique_ptr<GameViewModel> model;

 private:
  ManualScheduler clock_;
  MemoryPreferencesStore store_;
  Date wallClock_;
  KeyContext context_;
  double uptime_ = 1000;
  std::size_t strokes_ = 0;
};

}  // namespace tarnwick::bench

// Proof that a stroke through the class kits allocates nothing: this file
// replaces the global allocation functions of the classic test program with
// counting ones.
#include <gtest/gtest.h>

#include "common/AllocationCounter.h"

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "classic/ClassTestSupport.h"
#include "classic/ClassicHero.h"
#include "heroes/ClassMechanics.h"


namespace tarnwick {
namespace {

using namespace classtest;

std::size_t allocations() { return tarnwick::testing::allocationCount(); }

// A stroke mix that walks every class through its rules: typing, Return,
// Delete and the other release keys, the monk's operators, counts, visual
// mode and command line, pointer strokes, pauses, day and night.
std::vector<KeyContext> strokeMix() {
  KeyContext undo = key("Z");
  undo.control = true;
  KeyContext shiftV = key("V");
  shiftV.shift = true;
  std::vector<KeyContext> mix = {key("A"),    key("Return"), key("Delete"),      key("Del \u2192"), undo,
                                 key("Esc"),  key("3"),      key("D"),           key("W"),          key("C"),
                                 key("I"),    key("W"),      key("Esc"),         key("."),          shiftV,
                                 key("J"),    key("\u2190"), key("Y"),           key(":"),          key("W"),
                                 key("Q"),    key("Return"), key("Space"),       click(),           click(1.5),
                                 scroll(0.5), gesture(),     at(key("A"), 1300), at(key("A"), 400)};
  for (KeyContext& stroke : mix) stroke.secondsSincePrevious = 0.3;
  mix.push_back(after(key("A"), 9));
  return mix;
}

TEST(PerStrokeAllocation, CountingIsLive) {
  const std::size_t before = allocations();
  auto* probe = new std::vector<int>(64);
  EXPECT_GT(allocations(), before);
  delete probe;
}

TEST(PerStrokeAllocation, AClassicStrikeAllocatesNothingForAnyHero) {
  const std::vector<KeyContext> mix = strokeMix();
  for (const RoguelikeHero& definition : RoguelikeHero::roster()) {
    ClassicHero hero(definition.id);
    // An evoker switching between windows it has already burst in: a new
    // window joining the doors is the one place that may allocate.
    hero.recentApps = {"mail", "editor"};
    hero.songState = SongState{.encore = 5};
    hero.strike(mix.front(), 5, 0.5);  // first use builds the roster tables

    const std::size_t before = allocations();
    double total = 0;
    for (int round = 0; round < 3; ++round) {
      for (const KeyContext& stroke : mix) {
        if (round == 1) hero.swapApp = "mail";
        hero.idleSeconds = 45;
        total += hero.strike(stroke, 5, 0.5).damage;
      }
    }
    EXPECT_EQ(allocations(), before) << definition.id;
    EXPECT_GT(total, 0) << definition.id;
  }
}

TEST(PerStrokeAllocation, TheSharedMechanicsOnARunLikeConformerAllocateNothing) {
  const std::vector<KeyContext> mix = strokeMix();
  for (const RoguelikeHero& definition : RoguelikeHero::roster()) {
    RunLikeKit run(definition.id);
    run.recentApps = {"mail"};
    applyClassKits(run, mix.front(), 5, 1.2);
    const std::size_t before = allocations();
    for (const KeyContext& stroke : mix) {
      run.swapApp = "mail";
      applyClassKits(run, stroke, 5, 1.2);
    }
    EXPECT_EQ(allocations(), before) << definition.id;
  }
}

}  // namespace
}  // namespace tarnwick

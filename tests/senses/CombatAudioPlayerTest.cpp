#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "model/senses/CombatAudioPlayer.h"

namespace tarnwick {
namespace {

using Cue = CombatAudioPlayer::Cue;
using Chime = CombatAudioPlayer::Chime;

// A library whose sounds write what happens to them into one log.
struct FakeLibrary final : SoundLibrary {
  struct FakeSound final : Sound {
    FakeSound(std::string name, std::vector<std::string>& log) : name(std::move(name)), log(log) {}
    void setVolume(double v) override { log.push_back(name + " volume " + std::to_string(v).substr(0, 4)); }
    void play() override { log.push_back(name + " play"); }
    void stop() override { log.push_back(name + " stop"); }
    std::string name;
    std::vector<std::string>& log;
  };

  std::unique_ptr<Sound> loadResource(std::string_view name, std::string_view type) override {
    const std::string file = std::string(name) + "." + std::string(type);
    loads.push_back(file);
    if (missing.contains(file)) return nullptr;
    return std::make_unique<FakeSound>(std::string(name), log);
  }
  std::unique_ptr<Sound> systemSound(std::string_view name) override {
    loads.push_back(std::string(name));
    if (missing.contains(std::string(name))) return nullptr;
    return std::make_unique<FakeSound>(std::string(name), log);
  }

  std::set<std::string> missing;
  std::vector<std::string> loads;
  std::vector<std::string> log;
};

TEST(CombatAudioPlayerTest, FirstCueAlwaysPlaysAtCueVolumeAndLoadsItsResourceOnce) {
  FakeLibrary library;
  CombatAudioPlayer player(library);
  EXPECT_EQ(player.lastPlayed(), -std::numeric_limits<double>::infinity());

  player.play(Cue::hit, 0.0);  // even at uptime 0
  EXPECT_EQ(library.log, (std::vector<std::string>{"combat_hit volume 0.22", "combat_hit play"}));
  EXPECT_TRUE(player.isPlaying(Cue::hit));
  EXPECT_EQ(player.lastPlayed(), 0.0);

  player.play(Cue::hit, 1.0);
  player.play(Cue::critical, 2.0);
  player.play(Cue::victory, 3.0);
  EXPECT_EQ(library.loads, (std::vector<std::string>{"combat_hit.wav", "combat_critical.wav",
                                                     "combat_victory.wav"}));
}

TEST(CombatAudioPlayerTest, CuesCloserThanTheSpacingAreDroppedWithoutRecordingTheirTime) {
  FakeLibrary library;
  CombatAudioPlayer player(library);
  player.play(Cue::hit, 100.0);
  library.log.clear();

  player.play(Cue::hit, 100.05);
  player.play(Cue::critical, 100.11);
  EXPECT_TRUE(library.log.empty());
  EXPECT_EQ(player.lastPlayed(), 100.0);

  // Measured from the first hit, not from the dropped ones.
  player.play(Cue::hit, 100.13);
  EXPECT_EQ(library.log, (std::vector<std::string>{"combat_hit stop", "combat_hit volume 0.22",
                                                   "combat_hit play"}));
  EXPECT_EQ(player.lastPlayed(), 100.13);

  // Exactly the spacing plays.
  library.log.clear();
  player.play(Cue::critical, 100.25);
  EXPECT_FALSE(library.log.empty());
}

TEST(CombatAudioPlayerTest, TheKillingBlowIsNeverHeldBackAndCutsThePlayingCue) {
  FakeLibrary library;
  CombatAudioPlayer player(library);
  player.play(Cue::hit, 50.0);
  library.log.clear();

  player.play(Cue::victory, 50.01);
  EXPECT_EQ(library.log, (std::vector<std::string>{"combat_hit stop", "combat_victory volume 0.22",
                                                   "combat_victory play"}));
  EXPECT_TRUE(player.isPlaying(Cue::victory));
  EXPECT_FALSE(player.isPlaying(Cue::hit));
  EXPECT_EQ(player.lastPlayed(), 50.01);

  // And it holds the next ordinary cue back in turn.
  library.log.clear();
  player.play(Cue::hit, 50.1);
  EXPECT_TRUE(library.log.empty());
}

TEST(CombatAudioPlayerTest, AMissingCueIsSilentDoesNotDelayOthersAndIsLookedForAgain) {
  FakeLibrary library;
  library.missing = {"combat_critical.wav"};
  CombatAudioPlayer player(library);

  player.play(Cue::critical, 10.0);
  EXPECT_TRUE(library.log.empty());
  EXPECT_FALSE(player.hasPlayingCue());
  EXPECT_EQ(player.lastPlayed(), -std::numeric_limits<double>::infinity());

  player.play(Cue::hit, 10.01);  // not delayed by the silent critical
  EXPECT_TRUE(player.isPlaying(Cue::hit));

  library.missing.clear();
  player.play(Cue::critical, 11.0);
  EXPECT_TRUE(player.isPlaying(Cue::critical));
  EXPECT_EQ(std::count(library.loads.begin(), library.loads.end(), "combat_critical.wav"), 2);
}

TEST(CombatAudioPlayerTest, ChimesHaveNoSpacingSoundOverACueAndLeaveItAlone) {
  FakeLibrary library;
  CombatAudioPlayer player(library);
  player.play(Cue::hit, 5.0);
  library.log.clear();

  player.playChime(Chime::kill);
  player.playChime(Chime::kill);
  EXPECT_EQ(library.log, (std::vector<std::string>{"Glass stop", "Glass volume 0.15", "Glass play",
                                                   "Glass stop", "Glass volume 0.15", "Glass play"}));
  EXPECT_TRUE(player.isPlaying(Cue::hit));
  EXPECT_EQ(player.lastPlayed(), 5.0);

  player.playChime(Chime::death);
  EXPECT_EQ(library.loads.back(), "Submarine");
  EXPECT_EQ(std::count(library.loads.begin(), library.loads.end(), "Glass"), 1);

  FakeLibrary silent;
  silent.missing = {"Submarine"};
  CombatAudioPlayer other(silent);
  other.playChime(Chime::death);
  EXPECT_TRUE(silent.log.empty());
}

TEST(CombatAudioPlayerTest, StopCueStopsAndForgetsThePlayingCue) {
  FakeLibrary library;
  CombatAudioPlayer player(library);
  player.stopCue();  // nothing playing: harmless
  player.play(Cue::critical, 1.0);
  library.log.clear();
  player.stopCue();
  EXPECT_EQ(library.log, (std::vector<std::string>{"combat_critical stop"}));
  EXPECT_FALSE(player.hasPlayingCue());
  library.log.clear();
  player.play(Cue::hit, 2.0);  // nothing left to cut
  EXPECT_EQ(library.log.front(), "combat_hit volume 0.22");
}

TEST(CombatAudioPlayerTest, RawValuesNameTheResourcesAndSystemSounds) {
  EXPECT_EQ(CombatAudioPlayer::rawValue(Cue::hit), "hit");
  EXPECT_EQ(CombatAudioPlayer::rawValue(Cue::critical), "critical");
  EXPECT_EQ(CombatAudioPlayer::rawValue(Cue::victory), "victory");
  EXPECT_EQ(CombatAudioPlayer::rawValue(Chime::kill), "Glass");
  EXPECT_EQ(CombatAudioPlayer::rawValue(Chime::death), "Submarine");
}

TEST(CombatSoundChoiceTest, EachEventMakesItsSoundUnderTheSwitches) {
  using E = CombatSoundEvent;
  struct Row {
    E event;
    bool sounds, chimes, won, critical;
    CombatSound expected;
  };
  const CombatSound none{};
  const std::vector<Row> rows = {
      {E::classicStroke, true, true, false, false, {Cue::hit, {}}},
      {E::classicStroke, true, true, false, true, {Cue::critical, {}}},
      {E::classicStroke, true, true, true, true, {Cue::victory, {}}},
      {E::classicStroke, false, true, true, false, none},  // a classic kill never chimes
      {E::raidStroke, true, true, false, true, {Cue::critical, {}}},
      {E::raidStroke, true, true, true, false, {Cue::victory, {}}},
      {E::raidStroke, false, true, true, false, {{}, Chime::kill}},
      {E::raidStroke, false, true, false, false, none},
      {E::raidStroke, false, false, true, false, none},
      {E::worldEventBossFell, true, true, false, false, {Cue::victory, {}}},
      {E::worldEventBossFell, false, true, false, false, {{}, Chime::kill}},
      {E::worldEventBossFell, false, false, false, false, none},
      {E::raidHeroDied, true, true, false, false, {{}, Chime::death}},
      {E::raidHeroDied, false, true, false, false, {{}, Chime::death}},
      {E::raidHeroDied, true, false, false, false, none},
  };
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Row& r = rows[i];
    EXPECT_EQ(chooseCombatSound(r.event, r.sounds, r.chimes, r.won, r.critical), r.expected) << "row " << i;
  }
}

TEST(CombatSoundChoiceTest, PlayingAChoiceReachesThePlayer) {
  FakeLibrary library;
  CombatAudioPlayer player(library);
  playCombatSound(player, chooseCombatSound(CombatSoundEvent::raidStroke, false, true, true), 1.0);
  EXPECT_EQ(library.log.back(), "Glass play");
  EXPECT_FALSE(player.hasPlayingCue());
  playCombatSound(player, chooseCombatSound(CombatSoundEvent::classicStroke, true, true, false, true), 2.0);
  EXPECT_TRUE(player.isPlaying(Cue::critical));
}

}  // namespace
}  // namespace tarnwick

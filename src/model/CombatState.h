// Classic combat in the model: the strike of one accepted attack, the hero's
// swing, the floating hits and the sound cue, the kill with its gold and
// bookkeeping, the victory sequence and the step to the next boss.
//
// One stroke in classic mode, in order: note the boss in the bestiary, count
// the attack, swing, take the damage through the classic hero's class kit,
// lower the boss's health, record a hit, play a cue, advance the missions,
// run the kill when the boss fell, check the combat achievements, then save
// at once after a kill or schedule a save otherwise. A kill starts the
// victory sequence: 0.085 s later the stances show the victory, 0.45 s after
// that the next boss comes up. A stroke meanwhile ends the sequence at once
// and strikes the next boss.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "classic/SwingMix.h"
#include "model/senses/CombatAudioPlayer.h"
#include "model/senses/CombatHit.h"
#include "support/Observable.h"
#include "support/Task.h"

namespace tarnwick {

class GameViewModel;

// The outcome of one classic stroke's damage.
struct ClassicStrokeDamage {
  bool critical = false;
  double damage = 0;
  friend bool operator==(const ClassicStrokeDamage&, const ClassicStrokeDamage&) = default;
};

class CombatState {
 public:
  CombatState();
  ~CombatState();
  CombatState(const CombatState&) = delete;
  CombatState& operator=(const CombatState&) = delete;

  // --- the hero's swing
  Observable<HeroAttack> heroAttack{HeroAttack::primary};
  Observable<std::int64_t> swings{0};
  // The roll for the next swing, uniform in [0, 1). Replaceable.
  std::function<double()> swingRoll;
  SwingMix swingMix;
  // Installed by the menu-bar label; called with each swing.
  std::function<void(HeroAttack)> onMenuBarStrike;

  // --- what a landed stroke shows and sounds
  Observable<std::vector<CombatHit>> combatHits;
  // The cue player, made on first use over the sound library (silent
  // without one).
  CombatAudioPlayer& combatAudio();
  // Where the cues come from; set once, before the first cue plays.
  void setSoundLibrary(std::shared_ptr<SoundLibrary> library);
  // Stops the cue that is playing, if the player exists.
  void stopCombatCue();

  // --- the victory sequence: its number while it runs, none otherwise
  Observable<std::optional<std::uint64_t>> victoryTask;
  // Cancels the running victory sequence and clears `victoryTask`.
  void cancelVictorySequence();

  // --- operations
  // The effect of one accepted attack; called only by registerAttack.
  void strike(std::optional<std::string_view> keyLabel);
  // One hero swing: the swing's end time, its kind, the count, the menu bar.
  void swingHero();
  // The plain damage of one stroke now: the raid run's in raid mode;
  // otherwise the weapon's, scaled by the classic hero and the guardian phase.
  double strikeDamage() const;
  // One classic stroke's damage through the classic hero's class kit, which
  // it updates. Critical also when the boss shows its weak point or the kit
  // added damage.
  ClassicStrokeDamage classicStrikeDamage();
  // The kill bookkeeping: first-kill flags, "boss_defeated", the notice.
  void recordBossDefeat();
  // The classic kill on the current level: gold, auto-buy, records, the end
  // of the rush on level 99, and the victory sequence.
  void defeatClassicBoss();
  // Brings up the next boss (never past level 99).
  void advanceToNextBoss();
  // The local minute of the day of the model clock for a stroke's context;
  // 12:00 when the calendar gives no hour or minute.
  int strokeMinuteOfDay();

 private:
  GameViewModel& self();
  const GameViewModel& self() const;

  Async<void> victorySequence(std::uint64_t number);

  std::shared_ptr<SoundLibrary> soundLibrary_;
  std::unique_ptr<CombatAudioPlayer> combatAudio_;
  // Made on first use, over the model's scheduler.
  std::unique_ptr<TaskScope> victoryScope_;
  TaskHandle victoryHandle_;
  std::uint64_t nextVictoryNumber_ = 1;
  // The local minute of the day, recomputed when the wall-clock minute moves.
  std::int64_t minuteBucket_ = std::numeric_limits<std::int64_t>::min();
  int minuteOfDay_ = 720;
};

}  // namespace tarnwick

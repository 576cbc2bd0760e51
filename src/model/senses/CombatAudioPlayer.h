// CombatAudioPlayer: the short sounds of landed strokes, and two faint chimes.
//
// The combat code decides when to play (after checking the sound switches);
// the player decides spacing, that only one cue sounds at a time, volumes and
// where its sounds come from:
//   - a cue other than the killing blow within 0.12 s of the last cue started
//     is dropped, and its time is not recorded;
//   - a new cue cuts the one playing, and a repeated cue restarts;
//   - cues load on first use from the resources "combat_<cue>.wav"; a missing
//     or unloadable file stores nothing and is looked for again next time;
//   - chimes ("Glass", "Submarine") have no spacing and may sound over a cue.
//
//   CombatAudioPlayer audio(library);
//   audio.play(CombatAudioPlayer::Cue::hit, scheduler.uptime());
//   audio.playChime(CombatAudioPlayer::Chime::death);
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string_view>

namespace tarnwick {

// A loaded sound, whole in memory. Playing again restarts it.
class Sound {
 public:
  virtual ~Sound() = default;
  virtual void setVolume(double linearVolume) = 0;
  virtual void play() = 0;
  virtual void stop() = 0;
};

// Where sounds come from. Both return null when the sound is missing or does
// not load.
class SoundLibrary {
 public:
  virtual ~SoundLibrary() = default;
  // A resource of the game, e.g. ("combat_hit", "wav"), read whole.
  virtual std::unique_ptr<Sound> loadResource(std::string_view name, std::string_view type) = 0;
  // One of the system's named sounds, e.g. "Glass".
  virtual std::unique_ptr<Sound> systemSound(std::string_view name) = 0;
};

class CombatAudioPlayer {
 public:
  enum class Cue { hit, critical, victory };
  enum class Chime { kill, death };

  static constexpr double kCueSpacing = 0.12;
  static constexpr double kCueVolume = 0.22;
  static constexpr double kChimeVolume = 0.15;

  // The raw value of a cue ("hit", "critical", "victory") names its resource.
  static std::string_view rawValue(Cue cue);
  // The raw value of a chime names its system sound ("Glass", "Submarine").
  static std::string_view rawValue(Chime chime);

  // The library must outlive the player.
  explicit CombatAudioPlayer(SoundLibrary& library);
  CombatAudioPlayer(const CombatAudioPlayer&) = delete;
  CombatAudioPlayer& operator=(const CombatAudioPlayer&) = delete;

  // Plays a cue at `at`, the current system uptime in seconds.
  void play(Cue cue, double at);
  void playChime(Chime chime);
  // Stops the playing cue, if any, and forgets it.
  void stopCue();

  // For the model and tests.
  bool isPlaying(Cue cue) const;
  bool hasPlayingCue() const { return playing_ != nullptr; }
  double lastPlayed() const { return lastPlayed_; }

 private:
  SoundLibrary& library_;
  std::map<Cue, std::unique_ptr<Sound>> sounds_;
  Sound* playing_ = nullptr;  // one of sounds_
  double lastPlayed_;
  std::map<Chime, std::unique_ptr<Sound>> chimes_;
};

// The sound that a combat event makes, given the switches.
enum class CombatSoundEvent {
  classicStroke,        // a stroke on the classic boss
  raidStroke,           // a stroke in a raid fight
  worldEventBossFell,   // the group's world-event boss fell during a raid fight
  raidHeroDied,         // the idle tick left the raid hero dead
};

struct CombatSound {
  std::optional<CombatAudioPlayer::Cue> cue;
  std::optional<CombatAudioPlayer::Chime> chime;

  bool operator==(const CombatSound&) const = default;
};

// `won`: the stroke left the boss at 0 health or won the fight; `critical`:
// it was a critical stroke. A classic kill never chimes.
CombatSound chooseCombatSound(CombatSoundEvent event, bool combatSoundsEnabled,
                              bool chimesEnabled, bool won = false, bool critical = false);

// Plays what chooseCombatSound chose; `at` is the current system uptime.
void playCombatSound(CombatAudioPlayer& player, const CombatSound& sound, double at);

}  // namespace tarnwick

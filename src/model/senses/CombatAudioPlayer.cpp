#include "model/senses/CombatAudioPlayer.h"

#include <limits>
#include <string>

namespace tarnwick {

std::string_view CombatAudioPlayer::rawValue(Cue cue) {
  switch (cue) {
    case Cue::hit: return "hit";
    case Cue::critical: return "critical";
    case Cue::victory: return "victory";
  }
  return "hit";
}

std::string_view CombatAudioPlayer::rawValue(Chime chime) {
  switch (chime) {
    case Chime::kill: return "Glass";
    case Chime::death: return "Submarine";
  }
  return "Glass";
}

CombatAudioPlayer::CombatAudioPlayer(SoundLibrary& library)
    : library_(library), lastPlayed_(-std::numeric_limits<double>::infinity()) {}

void CombatAudioPlayer::play(Cue cue, double at) {
  // The killing blow is never held back; other cues keep their spacing.
  if (cue != Cue::victory && at - lastPlayed_ < kCueSpacing) return;

  auto entry = sounds_.find(cue);
  if (entry == sounds_.end()) {
    std::unique_ptr<Sound> loaded =
        library_.loadResource("combat_" + std::string(rawValue(cue)), "wav");
    if (!loaded) return;  // silent now; looked for again next time
    entry = sounds_.emplace(cue, std::move(loaded)).first;
  }
  Sound& sound = *entry->second;
  if (playing_) playing_->stop();
  sound.setVolume(kCueVolume);
  sound.play();
  playing_ = &sound;
  lastPlayed_ = at;
}

void CombatAudioPlayer::playChime(Chime chime) {
  auto entry = chimes_.find(chime);
  if (entry == chimes_.end()) {
    std::unique_ptr<Sound> found = library_.systemSound(rawValue(chime));
    if (!found) return;
    entry = chimes_.emplace(chime, std::move(found)).first;
  }
  Sound& sound = *entry->second;
  sound.stop();
  sound.setVolume(kChimeVolume);
  sound.play();
}

void CombatAudioPlayer::stopCue() {
  if (playing_) playing_->stop();
  playing_ = nullptr;
}

bool CombatAudioPlayer::isPlaying(Cue cue) const {
  const auto entry = sounds_.find(cue);
  return entry != sounds_.end() && playing_ == entry->second.get();
}

CombatSound chooseCombatSound(CombatSoundEvent event, bool combatSoundsEnabled,
                              bool chimesEnabled, bool won, bool critical) {
  using Cue = CombatAudioPlayer::Cue;
  using Chime = CombatAudioPlayer::Chime;
  const Cue strokeCue = won ? Cue::victory : critical ? Cue::critical : Cue::hit;
  switch (event) {
    case CombatSoundEvent::classicStroke:
      if (combatSoundsEnabled) return {strokeCue, std::nullopt};
      return {};
    case CombatSoundEvent::raidStroke:
      if (combatSoundsEnabled) return {strokeCue, std::nullopt};
      if (won && chimesEnabled) return {std::nullopt, Chime::kill};
      return {};
    case CombatSoundEvent::worldEventBossFell:
      if (combatSoundsEnabled) return {Cue::victory, std::nullopt};
      if (chimesEnabled) return {std::nullopt, Chime::kill};
      return {};
    case CombatSoundEvent::raidHeroDied:
      if (chimesEnabled) return {std::nullopt, Chime::death};
      return {};
  }
  return {};
}

void playCombatSound(CombatAudioPlayer& player, const CombatSound& sound, double at) {
  if (sound.cue) player.play(*sound.cue, at);
  if (sound.chime) player.playChime(*sound.chime);
}

}  // namespace tarnwick

// PulseSoundLibrary: the game's sounds, played through the sound server.
//
// A sound is read whole from the sounds folder of the game's resources
// ("combat_hit.wav", and the chimes "Glass.wav" and "Submarine.wav") and kept
// decoded in memory; each play opens a short playback stream at the sound's
// volume and writes the samples from the start, and stop() cuts it. Without a
// sound server, loading still works and playing is a quiet no-op.
//
//   auto pulse = PulseClient::create("Tarnwick");
//   PulseSoundLibrary library(pulse, soundsFolder());
//   CombatAudioPlayer audio(library);
#pragma once

#include <filesystem>
#include <memory>

#include "model/senses/CombatAudioPlayer.h"
#include "platform/desktop/PulseClient.h"

namespace tarnwick::platform {

// The installed sounds folder: $TARNWICK_RESOURCE_DIR/sounds when that
// variable is set, else the one of the source tree the game was built from.
std::filesystem::path soundsFolder();

class PulseSoundLibrary final : public SoundLibrary {
 public:
  // `client` may be null (no sound server library at all): sounds are silent.
  PulseSoundLibrary(std::shared_ptr<PulseClient> client, std::filesystem::path folder);

  std::unique_ptr<Sound> loadResource(std::string_view name, std::string_view type) override;
  // The system sounds of the chimes are our own files of that name.
  std::unique_ptr<Sound> systemSound(std::string_view name) override;

 private:
  std::unique_ptr<Sound> load(const std::filesystem::path& file);

  std::shared_ptr<PulseClient> client_;
  std::filesystem::path folder_;
};

}  // namespace tarnwick::platform

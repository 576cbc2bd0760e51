// WAV decoding: a RIFF/WAVE file into 16-bit interleaved samples.
//
// Sounds are loaded whole into memory once and played from there. The decoder
// takes integer PCM of 8, 16, 24 or 32 bits and 32-bit float, plain or in the
// extensible format, and refuses anything else with an error value; it never
// reads past the bytes it was given.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "support/Result.h"

namespace tarnwick {

struct PcmSound {
  std::uint32_t sampleRate = 0;
  std::uint16_t channels = 0;
  std::vector<std::int16_t> samples;  // interleaved, `channels` per frame

  std::size_t frameCount() const { return channels ? samples.size() / channels : 0; }
  double durationSeconds() const {
    return sampleRate ? static_cast<double>(frameCount()) / sampleRate : 0.0;
  }
};

enum class WaveError {
  notRiffWave,     // no "RIFF....WAVE" header
  missingFormat,   // no "fmt " chunk before the data
  unsupported,     // a sample format other than the ones above
  missingData,     // no "data" chunk
  truncated,       // a chunk runs past the end of the file
};

std::string describe(WaveError error);

Result<PcmSound, WaveError> decodeWave(std::span<const std::uint8_t> bytes);

}  // namespace tarnwick

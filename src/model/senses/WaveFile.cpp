#include "model/senses/WaveFile.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

namespace tarnwick {

namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

std::uint16_t le16(const std::uint8_t* p) {
  return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}
std::uint32_t le32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
bool tagIs(const std::uint8_t* p, const char* tag) { return std::memcmp(p, tag, 4) == 0; }

struct Format {
  std::uint16_t code = 0;
  std::uint16_t channels = 0;
  std::uint32_t sampleRate = 0;
  std::uint16_t bits = 0;
};

std::int16_t toInt16(const std::uint8_t* p, const Format& f) {
  switch (f.bits) {
    case 8:
      return static_cast<std::int16_t>((static_cast<int>(p[0]) - 128) * 256);
    case 16:
      return static_cast<std::int16_t>(le16(p));
    case 24:
      return static_cast<std::int16_t>(p[1] | (p[2] << 8));
    case 32:
      if (f.code == kFormatFloat) {
        float value;
        const std::uint32_t word = le32(p);
        std::memcpy(&value, &word, sizeof value);
        if (!std::isfinite(value)) return 0;
        const double clamped = std::clamp(static_cast<double>(value), -1.0, 1.0);
        return static_cast<std::int16_t>(std::lround(clamped * 32767.0));
      }
      return static_cast<std::int16_t>(le32(p) >> 16);
    default:
      return 0;
  }
}

}  // namespace

std::string describe(WaveError error) {
  switch (error) {
    case WaveError::notRiffWave: return "not a WAVE file";
    case WaveError::missingFormat: return "no format chunk";
    case WaveError::unsupported: return "unsupported sample format";
    case WaveError::missingData: return "no sample data";
    case WaveError::truncated: return "file is cut short";
  }
  return "unreadable";
}

Result<PcmSound, WaveError> decodeWave(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < 12 || !tagIs(bytes.data(), "RIFF") || !tagIs(bytes.data() + 8, "WAVE"))
    return fail(WaveError::notRiffWave);

  std::optional<Format> format;
  std::size_t at = 12;
  while (at + 8 <= bytes.size()) {
    const std::uint8_t* header = bytes.data() + at;
    const std::uint32_t size = le32(header + 4);
    const std::size_t bodyStart = at + 8;
    const std::size_t available = bytes.size() - bodyStart;

    if (tagIs(header, "fmt ")) {
      if (size < 16 || size > available) return fail(WaveError::truncated);
      const std::uint8_t* body = bytes.data() + bodyStart;
      Format f;
      f.code = le16(body);
      f.channels = le16(body + 2);
      f.sampleRate = le32(body + 4);
      f.bits = le16(body + 14);
      if (f.code == kFormatExtensible) {
        if (size < 40) return fail(WaveError::unsupported);
        // The sub-format GUID starts with the plain format code.
        f.code = le16(body + 24);
      }
      const bool integerPcm =
          f.code == kFormatPcm && (f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32);
      const bool floatPcm = f.code == kFormatFloat && f.bits == 32;
      if (!(integerPcm || floatPcm) || f.channels == 0 || f.channels > 8 || f.sampleRate == 0 ||
          f.sampleRate > 384000)
        return fail(WaveError::unsupported);
      format = f;
    } else if (tagIs(header, "data")) {
      if (!format) return fail(WaveError::missingFormat);
      // Some writers leave the size of a streamed data chunk wrong: take
      // what the file holds.
      const std::size_t length = std::min<std::size_t>(size, available);
      const std::size_t frameBytes = static_cast<std::size_t>(format->bits / 8) * format->channels;
      const std::size_t frames = length / frameBytes;
      PcmSound sound;
      sound.sampleRate = format->sampleRate;
      sound.channels = format->channels;
      sound.samples.reserve(frames * format->channels);
      const std::uint8_t* p = bytes.data() + bodyStart;
      const std::size_t step = format->bits / 8;
      for (std::size_t i = 0; i < frames * format->channels; ++i, p += step) {
        sound.samples.push_back(toInt16(p, *format));
      }
      return sound;
    }
    // Chunks are padded to an even length.
    const std::size_t advance = 8 + static_cast<std::size_t>(size) + (size & 1u);
    if (advance > bytes.size() - at) break;
    at += advance;
  }
  return fail(format ? WaveError::missingData : WaveError::missingFormat);
}

}  // namespace tarnwick

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "model/senses/WaveFile.h"

namespace tarnwick {
namespace {

std::vector<std::uint8_t> readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void tag(std::vector<std::uint8_t>& out, const char* t) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(t[i]));
}

// A WAVE file with one format chunk, an optional odd-sized chunk before the
// data, and the given data bytes (the data size field may lie).
std::vector<std::uint8_t> wave(std::uint16_t code, std::uint16_t channels, std::uint16_t bits,
                               const std::vector<std::uint8_t>& data, bool extraChunk = false,
                               std::uint32_t claimedDataSize = 0xFFFFFFFF) {
  std::vector<std::uint8_t> out;
  tag(out, "RIFF");
  put32(out, 0);
  tag(out, "WAVE");
  tag(out, "fmt ");
  put32(out, 16);
  put16(out, code);
  put16(out, channels);
  put32(out, 8000);
  put32(out, 8000u * channels * bits / 8);
  put16(out, static_cast<std::uint16_t>(channels * bits / 8));
  put16(out, bits);
  if (extraChunk) {
    tag(out, "LIST");
    put32(out, 3);
    for (std::uint8_t b : {1, 2, 3, 0}) out.push_back(b);  // padded to even
  }
  tag(out, "data");
  put32(out, claimedDataSize == 0xFFFFFFFF ? static_cast<std::uint32_t>(data.size()) : claimedDataSize);
  for (std::uint8_t b : data) out.push_back(b);
  return out;
}

TEST(WaveFileTest, OurCuesAndChimesDecodeAsShortMonoSounds) {
  const std::string dir = std::string(TARNWICK_RESOURCE_DIR) + "/sounds/";
  struct Expect {
    const char* file;
    double maxSeconds;
  };
  for (const Expect& e : {Expect{"combat_hit.wav", 0.2}, Expect{"combat_critical.wav", 0.25},
                          Expect{"combat_victory.wav", 0.6}, Expect{"Glass.wav", 1.0},
                          Expect{"Submarine.wav", 1.0}}) {
    const auto bytes = readFile(dir + e.file);
    auto sound = decodeWave(bytes);
    ASSERT_TRUE(sound) << e.file;
    EXPECT_EQ(sound->sampleRate, 44100u) << e.file;
    EXPECT_EQ(sound->channels, 1) << e.file;
    EXPECT_GT(sound->durationSeconds(), 0.05) << e.file;
    EXPECT_LE(sound->durationSeconds(), e.maxSeconds) << e.file;
    // Audible, not clipped, and ends in silence so a cut never clicks.
    int peak = 0;
    for (std::int16_t s : sound->samples) peak = std::max(peak, std::abs(int(s)));
    EXPECT_GT(peak, 8000) << e.file;
    EXPECT_LT(peak, 32000) << e.file;
    EXPECT_LT(std::abs(int(sound->samples.back())), 64) << e.file;
  }
}

TEST(WaveFileTest, SampleFormatsConvertToSixteenBits) {
  auto eight = decodeWave(wave(1, 1, 8, {0, 128, 255}));
  ASSERT_TRUE(eight);
  EXPECT_EQ(eight->samples, (std::vector<std::int16_t>{-32768, 0, 32512}));

  auto stereo = decodeWave(wave(1, 2, 16, {0x01, 0x00, 0xFF, 0xFF, 0x00, 0x80}, true));
  ASSERT_TRUE(stereo);
  EXPECT_EQ(stereo->channels, 2);
  EXPECT_EQ(stereo->frameCount(), 1u);  // the half frame at the end is dropped
  EXPECT_EQ(stereo->samples, (std::vector<std::int16_t>{1, -1}));

  auto deep = decodeWave(wave(1, 1, 24, {0x00, 0x34, 0x12}));
  ASSERT_TRUE(deep);
  EXPECT_EQ(deep->samples, (std::vector<std::int16_t>{0x1234}));

  std::vector<std::uint8_t> floats;
  for (float f : {0.5f, -2.0f}) {
    std::uint32_t w;
    std::memcpy(&w, &f, 4);
    put32(floats, w);
  }
  auto flt = decodeWave(wave(3, 1, 32, floats));
  ASSERT_TRUE(flt);
  EXPECT_EQ(flt->samples, (std::vector<std::int16_t>{16384, -32767}));
}

TEST(WaveFileTest, BrokenFilesAreErrorsNotCrashes) {
  EXPECT_EQ(decodeWave({}).error(), WaveError::notRiffWave);
  const auto text = std::vector<std::uint8_t>{'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!'};
  EXPECT_EQ(decodeWave(text).error(), WaveError::notRiffWave);
  EXPECT_EQ(decodeWave(wave(2, 1, 16, {0, 0})).error(), WaveError::unsupported);  // ADPCM
  EXPECT_EQ(decodeWave(wave(1, 1, 12, {0, 0})).error(), WaveError::unsupported);
  EXPECT_EQ(decodeWave(wave(1, 0, 16, {0, 0})).error(), WaveError::unsupported);

  auto cut = wave(1, 1, 16, {1, 0, 2, 0});
  cut.resize(30);  // inside the format chunk
  EXPECT_EQ(decodeWave(cut).error(), WaveError::truncated);

  auto noData = wave(1, 1, 16, {});
  noData.resize(noData.size() - 8);  // drop the data chunk header
  EXPECT_EQ(decodeWave(noData).error(), WaveError::missingData);

  // A data size that claims more than the file holds reads what is there.
  auto longClaim = decodeWave(wave(1, 1, 16, {1, 0, 2, 0}, false, 1000000));
  ASSERT_TRUE(longClaim);
  EXPECT_EQ(longClaim->samples.size(), 2u);
}

}  // namespace
}  // namespace tarnwick

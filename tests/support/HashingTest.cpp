#include "support/Hashing.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/LoadedLibraries.h"
#include "support/CryptoLibrary.h"

namespace tarnwick {
namespace {

bool cryptoLibraryLoaded() { return testing::isLibraryLoaded(CryptoLibrary::fileName()); }

// What a fresh process does: the code it ends with tells what went wrong.
[[noreturn]] void firstDigestOfAFreshProcess() {
  if (cryptoLibraryLoaded()) std::_Exit(2);
  const auto hex = sha256Hex(std::string("abc"));
  if (!hex.ok() || *hex != "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad") std::_Exit(3);
  if (!cryptoLibraryLoaded()) std::_Exit(4);
  std::_Exit(0);
}

// The game starts without libcrypto: the first digest opens it and is right.
TEST(Sha256, TheFirstDigestOfAFreshProcessLoadsTheCryptoLibrary) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(firstDigestOfAFreshProcess(), ::testing::ExitedWithCode(0), "");
}

TEST(Sha256, HexDigestsOfKnownInputs) {
  struct Case {
    std::string input;
    const char* hex;
  };
  const std::vector<Case> cases{
      {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      // An embedded NUL is data, not the end of the input.
      {std::string("a\0b", 3), "59b271ae1bbcb1d31d41929817f4b16fb439eb4f31520b5ad1d5ce98920a7138"},
  };
  for (const Case& c : cases) {
    const auto hex = sha256Hex(c.input);
    ASSERT_TRUE(hex.ok());
    EXPECT_EQ(*hex, c.hex) << "input of " << c.input.size() << " bytes";
  }
}

TEST(Sha256, RawDigestAndByteSpanAgreeWithTheTextForm) {
  std::vector<std::uint8_t> bytes;
  for (int round = 0; round < 4000; ++round) {
    for (int b = 0; b < 256; ++b) bytes.push_back(static_cast<std::uint8_t>(b));
  }
  const auto hex = sha256Hex(bytes);
  ASSERT_TRUE(hex.ok());
  EXPECT_EQ(*hex, "062af9ccd890ba3d067ca7150278bcc420069bd82f6e41161029303dfd6d661e");

  const auto raw = sha256("abc");
  ASSERT_TRUE(raw.ok());
  EXPECT_EQ(raw->size(), 32u);
  EXPECT_EQ((*raw)[0], 0xba);
  EXPECT_EQ((*raw)[31], 0xad);
  EXPECT_EQ(toLowerHex(*raw), *sha256Hex("abc"));

  const auto empty = sha256(std::span<const std::uint8_t>());
  ASSERT_TRUE(empty.ok());
  EXPECT_EQ(toLowerHex(*empty), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
}

TEST(ToLowerHex, WritesTwoLowercaseDigitsPerByte) {
  const std::vector<std::uint8_t> bytes{0x00, 0x0f, 0xa0, 0xff};
  EXPECT_EQ(toLowerHex(bytes), "000fa0ff");
  EXPECT_EQ(toLowerHex({}), "");
}

}  // namespace
}  // namespace tarnwick

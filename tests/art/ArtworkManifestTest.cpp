#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "art/PngSamples.h"
#include "art/store/ArtworkStore.h"
#include "support/Hashing.h"

namespace tarnwick {
namespace {

constexpr const char* kGoodManifest = R"({
  "baseURL": "https://art.example.org/art",
  "release": "r7",
  "assets": {
    "knight": {"path": "heroes/knight.png", "sha256": "ab", "byteCount": 1234},
    "Knight": {"path": "heroes/knight-2.png", "sha256": "cd", "byteCount": 3.0, "note": "extra keys are ignored"}
  },
  "comment": "so are these"
})";

TEST(ArtworkManifestDecoding, ReadsTheGoodFormAndIgnoresUnknownKeys) {
  const auto manifest = decodeArtworkManifest(kGoodManifest);
  ASSERT_TRUE(manifest.ok()) << manifest.error().describe();
  EXPECT_EQ(manifest->baseURL, "https://art.example.org/art");
  EXPECT_EQ(manifest->release, "r7");
  ASSERT_EQ(manifest->assets.size(), 2u);  // names are case-sensitive
  EXPECT_EQ(manifest->assets.at("knight"), (ArtworkResource{"heroes/knight.png", "ab", 1234}));
  // An integral 3.0 is the integer 3, as for every integer field.
  EXPECT_EQ(manifest->assets.at("Knight").byteCount, 3);

  const auto encoded = encodeJsonText(*manifest);
  ASSERT_TRUE(encoded.ok());
  const auto again = decodeArtworkManifest(*encoded);
  ASSERT_TRUE(again.ok());
  EXPECT_EQ(*again, *manifest);
}

TEST(ArtworkManifestDecoding, RefusesMissingKeysWrongTypesAndBadURLs) {
  const std::string resource = R"({"path": "a.png", "sha256": "ab", "byteCount": 10})";
  const std::vector<std::pair<const char*, std::string>> cases{
      {"byteCount as a string", R"({"baseURL": "https://h/a", "release": "r", "assets": {"a": {"path": "a.png",
          "sha256": "ab", "byteCount": "10"}}})"},
      {"byteCount with a fraction", R"({"baseURL": "https://h/a", "release": "r", "assets": {"a": {"path": "a.png",
          "sha256": "ab", "byteCount": 10.5}}})"},
      {"missing release", R"({"baseURL": "https://h/a", "assets": {"a": )" + resource + "}}"},
      {"missing sha256", R"({"baseURL": "https://h/a", "release": "r", "assets": {"a": {"path": "a.png",
          "byteCount": 10}}})"},
      {"assets as a list", R"({"baseURL": "https://h/a", "release": "r", "assets": []})"},
      {"release as a number", R"({"baseURL": "https://h/a", "release": 7, "assets": {}})"},
      {"baseURL that is no URL", R"({"baseURL": "not a url", "release": "r", "assets": {}})"},
      {"relative baseURL", R"({"baseURL": "/art", "release": "r", "assets": {}})"},
      {"not JSON", "{"},
  };
  for (const auto& [name, text] : cases) {
    EXPECT_FALSE(decodeArtworkManifest(text).ok()) << name;
  }
}

// What the download code would never fetch is refused as the manifest is
// read, with the reason, instead of every picture silently failing later.
TEST(ArtworkManifestDecoding, RefusesAHostTheDownloadCodeRefusesAndPathsThatClimb) {
  struct Case {
    const char* what;
    std::string baseURL;
    std::string release;
    std::string path;
    const char* reason;  // nullptr: decodes
  };
  const std::vector<Case> cases{
      {"https", "https://art.example.org/art", "r7", "heroes/knight.png", nullptr},
      {"http to this machine", "http://127.0.0.1:8080/art", "r7", "a.png", "baseURL: \"http://127.0.0.1:8080"},
      {"a name with dots", "https://h/a", "r7", "heroes/knight..v2.png", nullptr},
      {"plain http", "http://art.example.org/art", "r7", "a.png", "baseURL: \"http://art.example.org/art\" is not"},
      {"capital scheme", "HTTPS://art.example.org/art", "r7", "a.png", "baseURL: \"HTTPS://art"},
      {"a user name", "https://user@art.example.org/art", "r7", "a.png", "baseURL: \"https://user@"},
      {"ftp", "ftp://art.example.org/art", "r7", "a.png", "baseURL: \"ftp://"},
      {"a file", "file:///art", "r7", "a.png", "baseURL: \"file:///art\""},
      {"a path that climbs", "https://h/a", "r7", "../../secret.png",
       "assets.knight: path \"../../secret.png\" leaves the release folder"},
      {"a climb inside the path", "https://h/a", "r7", "heroes/../../r6/knight.png", "assets.knight: path"},
      {"a dot segment", "https://h/a", "r7", "heroes/./knight.png", "assets.knight: path"},
      {"a release that climbs", "https://h/a", "..", "a.png", "release \"..\" leaves the artwork folder"},
  };
  for (const Case& c : cases) {
    const ArtworkManifest manifest{c.baseURL, c.release, {{"knight", {c.path, "ab", 1}}}};
    const auto text = encodeJsonText(manifest);
    ASSERT_TRUE(text.ok());
    const auto decoded = decodeArtworkManifest(*text);
    if (!c.reason) {
      ASSERT_TRUE(decoded.ok()) << c.what << ": " << decoded.error().describe();
      EXPECT_TRUE(ArtworkStore::assetURL(*decoded, decoded->assets.at("knight"))) << c.what;
      continue;
    }
    ASSERT_FALSE(decoded.ok()) << c.what;
    EXPECT_TRUE(decoded.error().describe().starts_with(c.reason)) << c.what << ": " << decoded.error().describe();
    if (std::string_view(c.reason).starts_with("baseURL")) {
      EXPECT_FALSE(ArtworkStore::assetURL(manifest, manifest.assets.at("knight"))) << c.what << ": one rule for both";
    }
  }
}

TEST(ArtworkManifestDecoding, LoadsTheShippedFileOrSaysWhyNot) {
  testing::ScratchFolder folder;
  const auto file = folder.path() / "ArtworkManifest.json";
  EXPECT_FALSE(loadArtworkManifest(file).ok());
  const std::string text = kGoodManifest;
  testing::writeBytes(file, std::vector<std::uint8_t>(text.begin(), text.end()));
  const auto loaded = loadArtworkManifest(file);
  ASSERT_TRUE(loaded.ok());
  EXPECT_EQ(loaded->assets.size(), 2u);
}

TEST(ArtworkManifestDecoding, EmptyAssetsDecodeAndNegativeCountsAreLeftOut) {
  const auto empty = decodeArtworkManifest(R"({"baseURL": "https://h/a", "release": "r", "assets": {}})");
  ASSERT_TRUE(empty.ok());
  EXPECT_TRUE(empty->assets.empty());

  const auto negative = decodeArtworkManifest(R"({"baseURL": "https://h/a", "release": "r", "assets": {
      "bad": {"path": "a.png", "sha256": "ab", "byteCount": -1},
      "good": {"path": "b.png", "sha256": "cd", "byteCount": 0}}})");
  ASSERT_TRUE(negative.ok());
  EXPECT_EQ(negative->assets.count("bad"), 0u);
  EXPECT_EQ(negative->assets.count("good"), 1u);
}

TEST(ArtworkAssetURL, JoinsBaseReleaseAndPathWithOneSlash) {
  struct Case {
    const char* baseURL;
    const char* release;
    const char* path;
    const char* expected;
  };
  const std::vector<Case> cases{
      {"https://art.example.org/art", "r7", "heroes/knight.png", "https://art.example.org/art/r7/heroes/knight.png"},
      {"https://art.example.org/art/", "r7", "heroes/knight.png", "https://art.example.org/art/r7/heroes/knight.png"},
      {"https://art.example.org", "r7", "heroes/knight.png", "https://art.example.org/r7/heroes/knight.png"},
      {"https://127.0.0.1:8443/art", "r7", "a b/c#d?e%f.png", "https://127.0.0.1:8443/art/r7/a%20b/c%23d%3Fe%25f.png"},
      {"https://h/art", "r 7", "ü.png", "https://h/art/r%207/%C3%BC.png"},
  };
  for (const Case& c : cases) {
    const ArtworkManifest manifest{c.baseURL, c.release, {}};
    const auto url = ArtworkStore::assetURL(manifest, {c.path, "ab", 1});
    ASSERT_TRUE(url) << c.baseURL;
    EXPECT_EQ(*url, c.expected) << c.baseURL;
  }
}

TEST(ArtworkAssetURL, RefusesAnythingButPlainHttps) {
  const ArtworkResource knight{"heroes/knight.png", "ab", 1};
  for (const char* base : {"http://art.example.org/art", "HTTPS://art.example.org/art", "Https://art.example.org/art",
                           "https://user@art.example.org/art", "https://user:secret@art.example.org/art",
                           "https://:secret@art.example.org/art", "ftp://art.example.org/art", "art/r7"}) {
    EXPECT_FALSE(ArtworkStore::assetURL({base, "r7", {}}, knight)) << base;
  }
}

TEST(ArtworkValidate, ChecksLengthThenLowerCaseDigestThenDecodability) {
  const std::vector<std::uint8_t> png = testing::coordinatePng(3, 2);
  const std::string digest = *sha256Hex(png);
  std::string upper = digest;
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  std::vector<std::uint8_t> notAnImage(png.size(), 'x');
  const std::string notAnImageDigest = *sha256Hex(notAnImage);

  struct Case {
    const char* name;
    const std::vector<std::uint8_t>& data;
    std::string digest;
    std::int64_t byteCount;
    bool valid;
  };
  const std::vector<Case> cases{
      {"good", png, digest, static_cast<std::int64_t>(png.size()), true},
      {"one byte short of the count", png, digest, static_cast<std::int64_t>(png.size()) + 1, false},
      {"negative count", png, digest, -1, false},
      {"another digest", png, notAnImageDigest, static_cast<std::int64_t>(png.size()), false},
      {"upper-case digest", png, upper, static_cast<std::int64_t>(png.size()), false},
      {"right length and digest, no image", notAnImage, notAnImageDigest, static_cast<std::int64_t>(png.size()),
       false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ArtworkStore::validate(c.data, c.digest, c.byteCount), c.valid) << c.name;
  }
}

}  // namespace
}  // namespace tarnwick

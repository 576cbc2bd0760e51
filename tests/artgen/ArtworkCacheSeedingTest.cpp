#include "art/seeding/ArtworkCacheSeeding.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "art/PngSamples.h"
#include "common/ScratchFolder.h"
#include "support/Hashing.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;
using testing::readBytes;
using testing::ScratchFolder;
using testing::writeBytes;

// Entries of the cache folder, temporary files included; 0 without a folder.
std::ptrdiff_t entriesIn(const fs::path& folder) {
  std::error_code error;
  fs::directory_iterator entries(folder, error);
  return error ? 0 : std::distance(entries, fs::directory_iterator());
}

class ArtworkCacheSeedingTest : public ::testing::Test {
 protected:
  ArtworkResource publish(const std::string& name, const std::string& path, const std::vector<std::uint8_t>& bytes) {
    writeBytes(pack.path() / "r1" / path, bytes);
    const ArtworkResource resource{path, *sha256Hex(bytes), static_cast<std::int64_t>(bytes.size())};
    manifest.assets[name] = resource;
    return resource;
  }
  fs::path cached(const ArtworkResource& resource) const { return cache / (resource.sha256 + ".png"); }
  ArtworkSeedReport seed() { return seedArtworkCache(manifest, pack.path(), cache); }

  ScratchFolder pack;
  ScratchFolder home;
  const fs::path cache = home.path() / "Mirefold" / "Artwork";
  ArtworkManifest manifest{"https://art.example.invalid/pack", "r1", {}};
  const std::vector<std::uint8_t> wolfPng = testing::coordinatePng(30, 20);
  const std::vector<std::uint8_t> orbPng = testing::coordinatePng(12, 12);
  const ArtworkResource wolf = publish("monsters_pixel_2", "creatures/monsters_pixel_2.png", wolfPng);
  const ArtworkResource orb = publish("rift_orb", "creatures/rift_orb.png", orbPng);
};

TEST_F(ArtworkCacheSeedingTest, MissingFilesAreCopiedUnderTheirDigestAndAThirdRunCopiesNothing) {
  const ArtworkSeedReport first = seed();
  EXPECT_EQ(first.copied, 2);
  EXPECT_TRUE(first.failures.empty());
  EXPECT_EQ(readBytes(cached(wolf)), wolfPng);
  EXPECT_EQ(readBytes(cached(orb)), orbPng);
  EXPECT_EQ(entriesIn(cache), 2) << "no temporary file is left";

  const ArtworkSeedReport again = seed();
  EXPECT_EQ(again.copied, 0);
  EXPECT_EQ(again.present, 2);
}

TEST_F(ArtworkCacheSeedingTest, AFileOfTheRightSizeIsNeverReplacedAndAWrongSizedOneIs) {
  std::vector<std::uint8_t> sameSize(wolfPng.size(), 7);
  writeBytes(cached(wolf), sameSize);
  writeBytes(cached(orb), {1, 2, 3});
  const ArtworkSeedReport report = seed();
  EXPECT_EQ(report.present, 1);
  EXPECT_EQ(report.copied, 1);
  EXPECT_EQ(readBytes(cached(wolf)), sameSize) << "the disk cache, not seeding, judges a file of the right size";
  EXPECT_EQ(readBytes(cached(orb)), orbPng);
}

TEST_F(ArtworkCacheSeedingTest, PackFilesThatDoNotMatchTheManifestAreRefusedAndWriteNothing) {
  const struct {
    const char* what;
    std::vector<std::uint8_t> bytes;
  } cases[] = {
      {"other bytes of the same length", std::vector<std::uint8_t>(wolfPng.size(), 9)},
      {"a shorter file", std::vector<std::uint8_t>(wolfPng.begin(), wolfPng.end() - 5)},
  };
  for (const auto& c : cases) {
    writeBytes(pack.path() / "r1" / wolf.path, c.bytes);
    const ArtworkSeedReport report = seed();
    EXPECT_EQ(report.failures.size(), 1u) << c.what;
    EXPECT_FALSE(fs::exists(cached(wolf))) << c.what;
    EXPECT_TRUE(fs::exists(cached(orb))) << "the other entries are still seeded";
  }
  fs::remove(pack.path() / "r1" / wolf.path);
  EXPECT_EQ(seed().failures.size(), 1u) << "a file missing from the pack";
  EXPECT_EQ(entriesIn(cache), 1);
  EXPECT_TRUE(fs::exists(cached(orb)));
}

TEST_F(ArtworkCacheSeedingTest, AManifestThatCannotBeReadSeedsNothing) {
  const fs::path file = pack.path() / "ArtworkManifest.json";
  EXPECT_EQ(seedArtworkCache(ArtworkPack{file, pack.path()}, cache).failures.size(), 1u);
  writeBytes(file, {'{', '}'});
  const ArtworkSeedReport report = seedArtworkCache(ArtworkPack{file, pack.path()}, cache);
  EXPECT_EQ(report.failures.size(), 1u);
  EXPECT_EQ(report.copied, 0);
  EXPECT_EQ(entriesIn(cache), 0);
}

TEST(ArtworkPackLocationTest, AnInstalledGameReadsItsShareFolderAndABuildTreeItsResources) {
  ScratchFolder root;
  const fs::path bin = root.path() / "bin";
  fs::create_directories(bin);
  EXPECT_FALSE(locateArtworkPack(bin));

  writeBytes(bin / "resources" / "ArtworkManifest.json", {'{', '}'});
  const auto built = locateArtworkPack(bin);
  ASSERT_TRUE(built);
  EXPECT_EQ(built->manifestFile, bin / "resources" / "ArtworkManifest.json");
  EXPECT_EQ(built->folder, bin / "artpack");

  writeBytes(root.path() / "share" / "tarnwick" / "ArtworkManifest.json", {'{', '}'});
  const auto installed = locateArtworkPack(bin);
  ASSERT_TRUE(installed);
  EXPECT_EQ(installed->manifestFile, root.path() / "share" / "tarnwick" / "ArtworkManifest.json");
  EXPECT_EQ(installed->folder, root.path() / "share" / "tarnwick" / "artpack");
}

}  // namespace
}  // namespace tarnwick

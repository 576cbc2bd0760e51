#include "art/store/ArtworkDiskCache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "art/PngSamples.h"
#include "art/store/ArtworkStore.h"
#include "common/RunAsync.h"
#include "common/server/TestHttpsServer.h"
#include "server/HttpTransport.h"
#include "support/Hashing.h"
#include "support/ManualScheduler.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;
using testing::readBytes;
using testing::ScratchFolder;
using testing::TestHttpsServer;
using testing::writeBytes;

// The files in a folder, by name; empty when the folder does not exist.
std::vector<std::string> filesIn(const fs::path& folder) {
  std::vector<std::string> names;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder, error)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

class ArtworkDiskCacheTest : public ::testing::Test {
 protected:
  ArtworkDiskCacheTest() { server.serveFolder("/art", host.path()); }

  // Publishes `bytes` on the host at r7/<path>; the resource that names them.
  ArtworkResource publish(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    writeBytes(host.path() / "r7" / path, bytes);
    return {path, *sha256Hex(bytes), static_cast<std::int64_t>(bytes.size())};
  }

  std::string urlFor(const ArtworkResource& resource) {
    return *ArtworkStore::assetURL({server.url("/art"), "r7", {}}, resource);
  }
  static std::string pathOf(const ArtworkResource& resource) { return "/art/r7/" + resource.path; }

  ArtworkFileResult download(const ArtworkResource& resource) {
    return testing::runToEnd(clock, cache->download(resource, urlFor(resource))).value();
  }

  ManualScheduler clock;
  ScratchFolder host;
  ScratchFolder local;
  TestHttpsServer server;
  HttpTransport transport{clock, {.extraCaFile = server.caFile().string()}};
  const fs::path directory = local.path() / "share" / "Mirefold" / "Artwork";
  std::unique_ptr<ArtworkDiskCache> cache = std::make_unique<ArtworkDiskCache>(clock, directory, transport, 1.0);
  const std::vector<std::uint8_t> knightPng = testing::coordinatePng(40, 30);
  const ArtworkResource knight = publish("heroes/knight.png", knightPng);
};

TEST_F(ArtworkDiskCacheTest, AGoodAssetIsVerifiedAndWrittenUnderItsDigestByteForByte) {
  ASSERT_FALSE(fs::exists(local.path() / "share"));
  const ArtworkFileResult result = download(knight);
  ASSERT_TRUE(result.ok());
  EXPECT_EQ(*result, directory / (knight.sha256 + ".png"));
  EXPECT_EQ(readBytes(*result), knightPng);
  EXPECT_EQ(filesIn(directory), std::vector<std::string>{knight.sha256 + ".png"});  // no temporary file left
  const auto decoded = ArtworkStore::decodeFile(*result);
  ASSERT_TRUE(decoded.ok());
  EXPECT_EQ((*decoded)->width(), 40);
  EXPECT_EQ(server.requestCount(pathOf(knight)), 1);
}

TEST_F(ArtworkDiskCacheTest, AnyStatusButOkIsAnInvalidResponseAndWritesNothing) {
  for (const int status : {304, 206, 500, 404}) {
    server.answerStatus(pathOf(knight), status);
    const ArtworkFileResult result = download(knight);
    ASSERT_FALSE(result.ok()) << status;
    EXPECT_EQ(result.error().artworkError(), ArtworkError::invalidResponse) << status;
  }
  EXPECT_TRUE(filesIn(directory).empty());
}

TEST_F(ArtworkDiskCacheTest, BytesThatFailValidationAreAnInvalidImageAndWriteNothing) {
  const std::vector<std::uint8_t> text(500, 'x');
  const ArtworkResource notAnImage = publish("text.png", text);
  ArtworkResource wrongDigest = knight;
  wrongDigest.sha256 = notAnImage.sha256;
  ArtworkResource upperCase = knight;
  std::transform(upperCase.sha256.begin(), upperCase.sha256.end(), upperCase.sha256.begin(), ::toupper);
  ArtworkResource longerThanSent = knight;
  longerThanSent.byteCount += 1;

  struct Case {
    const char* name;
    ArtworkResource resource;
    std::function<void()> setUp;
  };
  const std::vector<Case> cases{
      {"a body shorter than the manifest says", longerThanSent, [] {}},
      {"a body cut by its announced length", knight,
       [&] { server.announceLength(pathOf(knight), knightPng.size() - 10); }},
      {"another digest", wrongDigest, [] {}},
      {"an upper-case digest", upperCase, [] {}},
      {"right length and digest, no image", notAnImage, [] {}},
      // 64 MiB more than announced: the download stops reading at the count.
      {"an oversized body", knight, [&] { server.appendBytes(pathOf(knight), std::size_t{64} << 20); }},
  };
  for (const Case& c : cases) {
    server.clearSwitches(pathOf(knight));
    c.setUp();
    const ArtworkFileResult result = download(c.resource);
    ASSERT_FALSE(result.ok()) << c.name;
    EXPECT_EQ(result.error().artworkError(), ArtworkError::invalidImage) << c.name;
    EXPECT_TRUE(filesIn(directory).empty()) << c.name;
  }
  EXPECT_LT(server.bytesSent(pathOf(knight)), std::size_t{32} << 20) << "the oversized body was read on";
}

TEST_F(ArtworkDiskCacheTest, AStalledTransferEndsByTheInactivityTimeout) {
  server.stallAfter(pathOf(knight), 100);
  const ArtworkFileResult result = download(knight);
  ASSERT_FALSE(result.ok());
  const auto* error = std::get_if<HttpError>(&result.error().cause);
  ASSERT_NE(error, nullptr);
  EXPECT_EQ(error->kind, HttpError::Kind::timedOut);
  EXPECT_TRUE(filesIn(directory).empty());
}

TEST_F(ArtworkDiskCacheTest, ConcurrentDownloadsOfOneDigestMakeOneRequest) {
  server.stallAfter(pathOf(knight), 0);
  // Another name with the same digest joins the same download.
  const ArtworkResource sameDigest = publish("heroes/knight-copy.png", knightPng);
  std::optional<ArtworkFileResult> first, second, third;
  TaskScope scope(clock);
  testing::spawnInto(scope, cache->download(knight, urlFor(knight)), first);
  testing::spawnInto(scope, cache->download(knight, urlFor(knight)), second);
  testing::spawnInto(scope, cache->download(sameDigest, urlFor(sameDigest)), third);
  clock.runUntilIdle();
  ASSERT_TRUE(server.waitForRequests(pathOf(knight), 1));
  EXPECT_EQ(cache->pendingCount(), 1u);
  server.resume(pathOf(knight));
  ASSERT_TRUE(testing::runUntil(clock, [&] { return first && second && third; }));

  for (const auto* result : {&*first, &*second, &*third}) {
    ASSERT_TRUE(result->ok());
    EXPECT_EQ(**result, directory / (knight.sha256 + ".png"));
  }
  EXPECT_EQ(server.requestCount(pathOf(knight)), 1);
  EXPECT_EQ(server.requestCount(pathOf(sameDigest)), 0);
  EXPECT_EQ(filesIn(directory).size(), 1u);
  EXPECT_EQ(cache->pendingCount(), 0u);
}

TEST_F(ArtworkDiskCacheTest, AFailedDownloadLeavesNoTraceAndARetryAsksAgain) {
  server.answerStatus(pathOf(knight), 500);
  ASSERT_FALSE(download(knight).ok());
  EXPECT_EQ(cache->pendingCount(), 0u);
  server.clearSwitches(pathOf(knight));
  ASSERT_TRUE(download(knight).ok());
  EXPECT_EQ(server.requestCount(pathOf(knight)), 2);
}

TEST_F(ArtworkDiskCacheTest, AValidCachedFileIsServedWithoutARequest) {
  writeBytes(directory / (knight.sha256 + ".png"), knightPng);
  const ArtworkFileResult result = download(knight);
  ASSERT_TRUE(result.ok());
  EXPECT_EQ(server.requestCount(pathOf(knight)), 0);
}

TEST_F(ArtworkDiskCacheTest, ADamagedFileOfTheRightSizeIsKeptByFileAndReplacedByDownload) {
  std::vector<std::uint8_t> damaged = knightPng;
  damaged[damaged.size() / 2] ^= 0xff;
  const fs::path cached = directory / (knight.sha256 + ".png");
  writeBytes(cached, damaged);

  ASSERT_TRUE(testing::runToEnd(clock, [](ArtworkDiskCache& c, ArtworkResource r, std::string url) -> Async<bool> {
                co_await c.file(std::move(r), std::move(url));
                co_return true;
              }(*cache, knight, urlFor(knight))));
  EXPECT_EQ(server.requestCount(pathOf(knight)), 0);
  EXPECT_EQ(readBytes(cached), damaged);

  ASSERT_TRUE(download(knight).ok());
  EXPECT_EQ(server.requestCount(pathOf(knight)), 1);
  EXPECT_EQ(readBytes(cached), knightPng);
}

TEST_F(ArtworkDiskCacheTest, FileDownloadsAMissingOrWrongSizedFileAndSwallowsFailures) {
  const auto ensure = [this](const ArtworkResource& resource) {
    return testing::runToEnd(clock, [](ArtworkDiskCache& c, ArtworkResource r, std::string url) -> Async<bool> {
      co_await c.file(std::move(r), std::move(url));
      co_return true;
    }(*cache, resource, urlFor(resource)));
  };
  server.answerStatus(pathOf(knight), 500);
  ASSERT_TRUE(ensure(knight));
  EXPECT_EQ(server.requestCount(pathOf(knight)), 1);
  server.clearSwitches(pathOf(knight));
  ASSERT_TRUE(ensure(knight));
  EXPECT_EQ(readBytes(directory / (knight.sha256 + ".png")), knightPng);
  EXPECT_EQ(server.requestCount(pathOf(knight)), 2);
}

TEST(ArtworkWritePNG, CreatesItsFolderAndNeverReplacesAnExistingFile) {
  ScratchFolder scratch;
  const fs::path folder = scratch.path() / "Artwork" / "Thumbnails";
  const fs::path destination = folder / "still.png";
  const BitmapRef first = testing::coordinateBitmap(3, 2);
  ArtworkDiskCache::writePNG(*first, destination, folder);
  const BitmapRef written = ArtworkStore::decodeFileIfPossible(destination);
  ASSERT_TRUE(written);
  EXPECT_TRUE(std::equal(written->bytes().begin(), written->bytes().end(), first->bytes().begin()));

  const std::vector<std::uint8_t> before = readBytes(destination);
  ArtworkDiskCache::writePNG(*testing::coordinateBitmap(5, 5), destination, folder);
  EXPECT_EQ(readBytes(destination), before);
  EXPECT_EQ(filesIn(folder), std::vector<std::string>{"still.png"});
}

TEST(ArtworkCacheDirectory, FollowsTheOverrideThenTheXdgDataFolder) {
  struct Case {
    std::map<std::string, std::string> environment;
    const char* expected;
  };
  const std::vector<Case> cases{
      {{{"HOME", "/home/ann"}}, "/home/ann/.local/share/Mirefold/Artwork"},
      {{{"HOME", "/home/ann"}, {"XDG_DATA_HOME", "/data"}}, "/data/Mirefold/Artwork"},
      {{{"HOME", "/home/ann"}, {"XDG_DATA_HOME", "relative"}}, "/home/ann/.local/share/Mirefold/Artwork"},
      {{{"HOME", "/home/ann"}, {"XDG_DATA_HOME", "/data"}, {"MIREFOLD_ARTWORK_CACHE_DIR", "/tmp/art"}}, "/tmp/art"},
      {{{"HOME", "/home/ann"}, {"MIREFOLD_ARTWORK_CACHE_DIR", ""}}, "/home/ann/.local/share/Mirefold/Artwork"},
  };
  for (const Case& c : cases) {
    const fs::path directory = ArtworkDiskCache::defaultDirectory([&](const char* name) -> const char* {
      auto found = c.environment.find(name);
      return found == c.environment.end() ? nullptr : found->second.c_str();
    });
    EXPECT_EQ(directory, c.expected);
  }
}

}  // namespace
}  // namespace tarnwick

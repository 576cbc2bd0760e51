#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <webp/encode.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <set>
#include <thread>

#include "art/store/ImageCodec.h"
#include "bugreport/BugReport.h"
#include "bugreport/MediaIntake.h"
#include "bugreport/MediaFixtures.h"
#include "common/RunAsync.h"
#include "common/TempDir.h"
#include "support/ManualScheduler.h"

namespace tarnwick {
namespace {

using testing::FakeContentTypes;
using testing::movieBytes;
using testing::picture;
using testing::writeFile;
using Failure = BugReportMedia::Failure;
using Bytes = std::vector<std::uint8_t>;
using LoadResult = Result<BugReportMedia, BugReportMedia::Failure>;

constexpr std::size_t kLimit = BugReportMedia::kMaxVideoBytes;

class BugReportMediaTest : public ::testing::Test {
 protected:
  LoadResult load(const std::filesystem::path& file, const BugReportImageCodec* codec = nullptr,
                  VideoFrameSource* frames = nullptr) {
    BugReportIntake intake{
        .scheduler = &clock_, .reader = &reader_, .types = &types_, .codec = codec, .frames = frames};
    std::optional<LoadResult> result = testing::runToEnd(clock_, BugReportMedia::load(file, intake));
    EXPECT_TRUE(result.has_value()) << "the load never ended";
    return result ? *result : LoadResult(fail(Failure::unreadable));
  }

  std::filesystem::path file(std::string_view name, const Bytes& bytes) {
    const std::filesystem::path path = dir_.path() / name;
    writeFile(path, bytes);
    return path;
  }

  std::filesystem::path jpegFile(std::string_view name, int width, int height) {
    const BitmapRef image = picture(width, height, [](int x, int y) {
      return Rgba8{static_cast<std::uint8_t>(x % 256), static_cast<std::uint8_t>(y % 256), 90, 255};
    });
    return file(name, *StandardImageCodec::shared().encodeJpeg(*image, 90));
  }

  testing::TempDir dir_;
  ManualScheduler clock_;
  WorkerPool reader_{1};
  FakeContentTypes types_;
};

// ------------------------------------------------------------ types

TEST_F(BugReportMediaTest, FilesWithoutAnImageOrMovieTypeAreUnsupported) {
  const Bytes png = *ImageCodec::encode(*picture(2, 2, [](int, int) { return Rgba8{1, 2, 3, 255}; }));
  for (const char* name : {"screenshot", "notes.txt", "archive.zip"}) {
    const LoadResult result = load(file(name, png));
    ASSERT_FALSE(result.ok()) << name;
    EXPECT_EQ(result.error(), Failure::unsupported) << name;
  }
}

TEST_F(BugReportMediaTest, FailuresHaveThePlayersTexts) {
  EXPECT_EQ(BugReportMedia::text(Failure::unsupported), "Use a PNG or JPEG image, or an MP4 or MOV video.");
  EXPECT_EQ(BugReportMedia::text(Failure::tooLarge), "That video is over 10 MB. Trim it or record a shorter clip.");
  EXPECT_EQ(BugReportMedia::text(Failure::unreadable), "That file could not be read.");
  EXPECT_EQ(BugReportMedia::text(Failure::notAFile),
            "Only a saved file can be attached, not a folder, a device or a pipe.");
  EXPECT_EQ(BugReportMedia::text(Failure::imageTooLarge),
            "That image is over 50 MB or 40 megapixels. Attach a smaller screenshot.");
}

// ------------------------------------------------------------ images

TEST_F(BugReportMediaTest, ATransparentPngBecomesAJpegOnWhiteThatKeepsItsName) {
  // Red, with a clear top-left quarter.
  const BitmapRef image =
      picture(64, 48, [](int x, int y) { return x < 32 && y < 24 ? Rgba8{0, 0, 0, 0} : Rgba8{200, 0, 0, 255}; });
  const LoadResult result = load(file("corner.png", *ImageCodec::encode(*image)));
  ASSERT_TRUE(result.ok());
  const BugReportMedia& media = *result;
  EXPECT_EQ(media.name, "corner.png");
  EXPECT_FALSE(media.isVideo);
  ASSERT_GE(media.data.size(), 3u);
  EXPECT_EQ(media.data[0], 0xff);
  EXPECT_EQ(media.data[1], 0xd8);

  // The preview is the JPEG itself, decoded again.
  ASSERT_NE(media.preview, nullptr);
  const BitmapRef decoded = StandardImageCodec::shared().decode(media.data);
  ASSERT_NE(decoded, nullptr);
  EXPECT_EQ(media.preview->width(), 64);
  EXPECT_EQ(media.preview->height(), 48);
  EXPECT_TRUE(std::equal(media.preview->bytes().begin(), media.preview->bytes().end(), decoded->bytes().begin()));

  const Rgba8 corner = media.preview->pixel(4, 4);
  EXPECT_GE(corner.r, 250);
  EXPECT_GE(corner.g, 250);
  EXPECT_GE(corner.b, 250);
  EXPECT_EQ(corner.a, 255);
  const Rgba8 red = media.preview->pixel(56, 40);
  EXPECT_NEAR(red.r, 200, 8);
  EXPECT_LE(red.g, 10);
}

TEST_F(BugReportMediaTest, LargeImagesShrinkToSixteenHundredAndSmallOnesKeepTheirSize) {
  struct Case {
    int width, height, expectedWidth, expectedHeight;
  };
  for (const Case c : {Case{4000, 3000, 1600, 1200}, Case{800, 600, 800, 600}, Case{1600, 900, 1600, 900}}) {
    const LoadResult result = load(jpegFile("photo.jpg", c.width, c.height));
    ASSERT_TRUE(result.ok()) << c.width;
    ASSERT_NE(result->preview, nullptr);
    EXPECT_EQ(result->preview->width(), c.expectedWidth);
    EXPECT_EQ(result->preview->height(), c.expectedHeight);
    EXPECT_LE(result->data.size(), BugReportMedia::kMaxJpegBytes);
  }
}

TEST_F(BugReportMediaTest, ShrinkingRoundsHalvesAwayFromZeroAndKeepsThinImagesVisible) {
  struct Case {
    int width, height, expectedWidth, expectedHeight;
  };
  const Case cases[] = {
      {3200, 1001, 1600, 501},  // 500.5 rounds up
      {4001, 3, 1600, 1},
      {1, 5000, 1, 1600},  // 0.32 would round to no column at all
      {1, 1, 1, 1},
  };
  for (const Case c : cases) {
    const BitmapRef image = picture(c.width, c.height, [](int, int) { return Rgba8{10, 120, 30, 255}; });
    const std::optional<Bytes> jpeg = BugReportMedia::jpegData(image);
    ASSERT_TRUE(jpeg) << c.width << "x" << c.height;
    const BitmapRef decoded = StandardImageCodec::shared().decode(*jpeg);
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(decoded->width(), c.expectedWidth) << c.width << "x" << c.height;
    EXPECT_EQ(decoded->height(), c.expectedHeight) << c.width << "x" << c.height;
  }
}

TEST_F(BugReportMediaTest, ShrinkingAveragesThePixelsUnderEachNewPixel) {
  // One-pixel black and white checks halve to an even grey; picking single
  // pixels would give all black or all white.
  const BitmapRef checks = picture(3200, 3200, [](int x, int y) {
    const std::uint8_t v = (x + y) % 2 ? 255 : 0;
    return Rgba8{v, v, v, 255};
  });
  const BitmapRef decoded = StandardImageCodec::shared().decode(*BugReportMedia::jpegData(checks));
  ASSERT_NE(decoded, nullptr);
  for (const auto& [x, y] : {std::pair{0, 0}, std::pair{800, 800}, std::pair{1599, 1599}}) {
    EXPECT_NEAR(decoded->pixel(x, y).r, 128, 4) << x << "," << y;
  }
}

TEST_F(BugReportMediaTest, ImagesThatDoNotDecodeAreUnreadable) {
  const Bytes gif = {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0, 0, 0, ';'};
  Bytes truncatedPng = *ImageCodec::encode(*picture(40, 40, [](int x, int) { return Rgba8{1, 2, static_cast<std::uint8_t>(x), 255}; }));
  truncatedPng.resize(truncatedPng.size() / 2);
  Bytes truncatedJpeg = *StandardImageCodec::shared().encodeJpeg(*picture(40, 40, [](int, int) { return Rgba8{9, 9, 9, 255}; }), 80);
  truncatedJpeg.resize(20);
  const std::pair<const char*, Bytes> cases[] = {
      {"words.png", Bytes{'h', 'e', 'l', 'l', 'o'}},
      {"empty.png", Bytes{}},
      {"half.png", truncatedPng},
      {"head.jpg", truncatedJpeg},
      {"animation.gif", gif},  // not a format the game reads
  };
  for (const auto& [name, bytes] : cases) {
    const LoadResult result = load(file(name, bytes));
    ASSERT_FALSE(result.ok()) << name;
    EXPECT_EQ(result.error(), Failure::unreadable) << name;
  }
}

TEST_F(BugReportMediaTest, WebpPicturesAreRead) {
  const BitmapRef image = picture(30, 20, [](int, int) { return Rgba8{0, 0, 255, 255}; });
  std::uint8_t* encoded = nullptr;
  const std::size_t size = WebPEncodeLosslessRGBA(image->data(), 30, 20, 30 * 4, &encoded);
  ASSERT_GT(size, 0u);
  const Bytes webp(encoded, encoded + size);
  WebPFree(encoded);

  const LoadResult result = load(file("browser.webp", webp));
  ASSERT_TRUE(result.ok());
  EXPECT_EQ(result->name, "browser.webp");
  ASSERT_NE(result->preview, nullptr);
  EXPECT_EQ(result->preview->width(), 30);
  EXPECT_GE(result->preview->pixel(15, 10).b, 240);
}

// Answers each quality with bytes of a set size (0: the encoding fails), and
// keeps which qualities it was asked for and the size of what it was given.
class SizedJpegCodec final : public BugReportImageCodec {
 public:
  explicit SizedJpegCodec(std::map<int, std::size_t> sizes) : sizes_(std::move(sizes)) {}
  std::optional<ImageDimensions> dimensions(std::span<const std::uint8_t> bytes) const override {
    return StandardImageCodec::shared().dimensions(bytes);
  }
  BitmapRef decode(std::span<const std::uint8_t> bytes) const override {
    return StandardImageCodec::shared().decode(bytes);
  }
  std::optional<Bytes> encodeJpeg(const Bitmap& bitmap, int quality) const override {
    asked.push_back(quality);
    given = {bitmap.width(), bitmap.height()};
    const std::size_t size = sizes_.count(quality) ? sizes_.at(quality) : 0;
    if (size == 0) return std::nullopt;
    return Bytes(size, static_cast<std::uint8_t>(quality));
  }
  mutable std::vector<int> asked;
  mutable std::pair<int, int> given;

 private:
  std::map<int, std::size_t> sizes_;
};

TEST_F(BugReportMediaTest, JpegQualitiesStepDownUntilTheBytesFit) {
  constexpr std::size_t kMax = BugReportMedia::kMaxJpegBytes;
  struct Case {
    const char* label;
    std::map<int, std::size_t> sizes;
    std::optional<int> chosen;
    std::vector<int> asked;
  };
  const Case cases[] = {
      {"exactly the limit at 80", {{80, kMax}}, 80, {80}},
      {"one byte over at 80", {{80, kMax + 1}, {60, 5000}}, 60, {80, 60}},
      {"failed encodings move on", {{40, 100}}, 40, {80, 60, 40}},
      {"still over at 40", {{80, kMax + 3}, {60, kMax + 2}, {40, kMax + 1}}, std::nullopt, {80, 60, 40}},
  };
  const BitmapRef image = picture(4000, 3000, [](int, int) { return Rgba8{0, 0, 0, 0}; });
  for (const Case& c : cases) {
    SizedJpegCodec codec(c.sizes);
    const std::optional<Bytes> jpeg = BugReportMedia::jpegData(image, codec);
    EXPECT_EQ(codec.asked, c.asked) << c.label;
    EXPECT_EQ(codec.given, (std::pair{1600, 1200})) << c.label;
    if (c.chosen) {
      ASSERT_TRUE(jpeg) << c.label;
      EXPECT_EQ(jpeg->front(), *c.chosen) << c.label;
    } else {
      EXPECT_FALSE(jpeg) << c.label;
    }
  }
}

TEST_F(BugReportMediaTest, AnImageWhoseJpegStaysTooLargeIsUnreadable) {
  SizedJpegCodec codec({{80, 3'000'000}, {60, 2'500'000}, {40, BugReportMedia::kMaxJpegBytes + 1}});
  const LoadResult result = load(jpegFile("noise.jpg", 50, 50), &codec);
  ASSERT_FALSE(result.ok());
  EXPECT_EQ(result.error(), Failure::unreadable);
  EXPECT_EQ(codec.asked, (std::vector<int>{80, 60, 40}));
}

TEST_F(BugReportMediaTest, AnImageWithNoPixelsGivesNoJpeg) {
  EXPECT_FALSE(BugReportMedia::jpegData(nullptr));
  EXPECT_FALSE(BugReportMedia::jpegData(Bitmap::make(0, 0, {})));
}

// ------------------------------------------------------------ movies

TEST_F(BugReportMediaTest, MoviesUpToTenMebibytesAreAcceptedAsTheyAre) {
  const Bytes exact = movieBytes("qt  ", kLimit);
  const LoadResult accepted = load(file("clip.mov", exact));
  ASSERT_TRUE(accepted.ok());
  EXPECT_TRUE(accepted->isVideo);
  EXPECT_EQ(accepted->name, "clip.mov");
  EXPECT_TRUE(accepted->data == exact);
  EXPECT_EQ(accepted->preview, nullptr);  // the game makes no video frames

  const LoadResult over = load(file("long.mov", movieBytes("qt  ", kLimit + 1)));
  ASSERT_FALSE(over.ok());
  EXPECT_EQ(over.error(), Failure::tooLarge);
}

TEST_F(BugReportMediaTest, MoviesNeedAFileTypeHeaderWithAnAcceptedBrand) {
  for (std::string_view brand : BugReportMedia::kAcceptedBrands) {
    const LoadResult result = load(file("clip.mp4", movieBytes(brand, 12)));
    EXPECT_TRUE(result.ok()) << brand;
  }
  const std::pair<const char*, Bytes> refused[] = {
      {"another box", movieBytes("isom", 64, "moov")},
      {"upper-case brand", movieBytes("ISOM", 64)},
      {"audio-only brand", movieBytes("M4A ", 64)},
      {"brand without its spaces", movieBytes(std::string_view("qt\0\0", 4), 64)},
      {"11 bytes", movieBytes("isom", 11)},
      {"empty", Bytes{}},
  };
  for (const auto& [label, bytes] : refused) {
    const LoadResult result = load(file("clip.mp4", bytes));
    ASSERT_FALSE(result.ok()) << label;
    EXPECT_EQ(result.error(), Failure::unsupported) << label;
  }
}

TEST_F(BugReportMediaTest, AFileThatCannotBeReadIsUnreadable) {
  for (const char* name : {"gone.mov", "gone.png"}) {
    const LoadResult missing = load(dir_.path() / name);
    ASSERT_FALSE(missing.ok()) << name;
    EXPECT_EQ(missing.error(), Failure::unreadable) << name;
  }
  const std::filesystem::path dangling = dir_.path() / "dangling.png";
  std::filesystem::create_symlink(dir_.path() / "nowhere.png", dangling);
  const LoadResult result = load(dangling);
  ASSERT_FALSE(result.ok());
  EXPECT_EQ(result.error(), Failure::unreadable);
}

class OneFrame final : public VideoFrameSource {
 public:
  Async<BitmapRef> firstFrame(std::filesystem::path file, int maxSide) override {
    asked = {file, maxSide};
    co_return frame;
  }
  BitmapRef frame = picture(240, 135, [](int, int) { return Rgba8{5, 5, 5, 255}; });
  std::pair<std::filesystem::path, int> asked;
};

TEST_F(BugReportMediaTest, AVideoFrameBecomesThePreview) {
  OneFrame frames;
  const std::filesystem::path clip = file("clip.mov", movieBytes("mp42", 100));
  const LoadResult result = load(clip, nullptr, &frames);
  ASSERT_TRUE(result.ok());
  EXPECT_EQ(result->preview, frames.frame);
  EXPECT_EQ(frames.asked, (std::pair{clip, 240}));
}

// ------------------------------------------------------------ what is read, and where

// Lets go of a reader stuck opening one of the pipes: from `after` on it
// keeps opening each for writing (and closing it again), so a load that
// opened a pipe (the fault looked for) ends instead of hanging the test.
class PipeUnblocker {
 public:
  PipeUnblocker(std::vector<std::filesystem::path> pipes, std::chrono::seconds after)
      : thread_([this, pipes = std::move(pipes), after] {
          std::unique_lock lock(mutex_);
          if (wake_.wait_for(lock, after, [this] { return done_; })) return;
          fired_ = true;
          while (!wake_.wait_for(lock, std::chrono::milliseconds(50), [this] { return done_; })) {
            for (const auto& pipe : pipes) {
              const int fd = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
              if (fd >= 0) ::close(fd);
            }
          }
        }) {}
  ~PipeUnblocker() {
    {
      std::lock_guard lock(mutex_);
      done_ = true;
    }
    wake_.notify_all();
    thread_.join();
  }
  bool fired() {
    std::lock_guard lock(mutex_);
    return fired_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable wake_;
  bool done_ = false;
  bool fired_ = false;
  std::thread thread_;
};

TEST_F(BugReportMediaTest, AnythingButARegularFileIsRefusedWithoutBeingRead) {
  const std::filesystem::path pipePng = dir_.path() / "pipe.png";
  const std::filesystem::path pipeMov = dir_.path() / "pipe.mov";
  ASSERT_EQ(::mkfifo(pipePng.c_str(), 0600), 0);
  ASSERT_EQ(::mkfifo(pipeMov.c_str(), 0600), 0);
  const auto link = [&](const char* name, const std::filesystem::path& target) {
    const std::filesystem::path path = dir_.path() / name;
    std::filesystem::create_symlink(target, path);
    return path;
  };
  std::filesystem::create_directory(dir_.path() / "folder.mov");
  std::filesystem::create_directory(dir_.path() / "folder.png");
  // A listening socket's name.
  const std::filesystem::path socketPath = dir_.path() / "socket.png";
  const int socketFd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(socketFd, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, socketPath.c_str(), sizeof address.sun_path - 1);
  ASSERT_EQ(::bind(socketFd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);

  const std::filesystem::path cases[] = {
      pipePng,
      pipeMov,
      link("zeros.png", "/dev/zero"),  // read to its end, it never ends
      link("zeros.mov", "/dev/zero"),
      link("random.jpg", "/dev/urandom"),
      link("linked-pipe.png", pipePng),
      dir_.path() / "folder.png",
      dir_.path() / "folder.mov",
      socketPath,
  };
  PipeUnblocker unblocker({pipePng, pipeMov}, std::chrono::seconds(10));
  for (const std::filesystem::path& file : cases) {
    const LoadResult result = load(file);
    ASSERT_FALSE(result.ok()) << file;
    EXPECT_EQ(result.error(), Failure::notAFile) << file;
  }
  EXPECT_FALSE(unblocker.fired()) << "a pipe was opened and waited on";
  ::close(socketFd);
}

// The standard codec, counting what it is asked and on which thread; its
// `dimensions` may be told to answer a set size instead.
class WatchedCodec final : public BugReportImageCodec {
 public:
  std::optional<ImageDimensions> dimensions(std::span<const std::uint8_t> bytes) const override {
    note();
    if (claimed) return claimed;
    return StandardImageCodec::shared().dimensions(bytes);
  }
  BitmapRef decode(std::span<const std::uint8_t> bytes) const override {
    note();
    ++decodes;
    if (holdDecode) {
      // Waits to be let go (or ten seconds, so that a load on the main
      // thread cannot hang the test).
      std::unique_lock lock(mutex);
      decoding = true;
      wake.notify_all();
      wake.wait_for(lock, std::chrono::seconds(10), [this] { return !holdDecode; });
    }
    if (claimed) return picture(8, 8, [](int, int) { return Rgba8{1, 2, 3, 255}; });
    return StandardImageCodec::shared().decode(bytes);
  }
  std::optional<Bytes> encodeJpeg(const Bitmap& bitmap, int quality) const override {
    note();
    return StandardImageCodec::shared().encodeJpeg(bitmap, quality);
  }

  bool isDecoding() const {
    std::lock_guard lock(mutex);
    return decoding;
  }
  void letGo() {
    std::lock_guard lock(mutex);
    holdDecode = false;
    wake.notify_all();
  }
  std::set<std::thread::id> threads() const {
    std::lock_guard lock(mutex);
    return threads_;
  }

  std::optional<ImageDimensions> claimed;
  mutable std::atomic<int> decodes = 0;
  bool holdDecode = false;

 private:
  void note() const {
    std::lock_guard lock(mutex);
    threads_.insert(std::this_thread::get_id());
  }
  mutable std::mutex mutex;
  mutable std::condition_variable wake;
  mutable bool decoding = false;
  mutable std::set<std::thread::id> threads_;
};

// The bytes of a PNG signature and header chunk declaring a picture of
// width × height (the pixel data itself is left out).
Bytes pngHeader(std::uint32_t width, std::uint32_t height) {
  Bytes bytes = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
  for (const std::uint32_t number : {width, height})
    for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<std::uint8_t>(number >> shift));
  for (const std::uint8_t b : {8, 6, 0, 0, 0}) bytes.push_back(b);  // 8-bit RGBA, not interlaced
  // The chunk's CRC-32 over its name and data.
  std::uint32_t crc = 0xffffffffu;
  for (std::size_t i = 12; i < bytes.size(); ++i) {
    crc ^= bytes[i];
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
  }
  crc ^= 0xffffffffu;
  for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<std::uint8_t>(crc >> shift));
  return bytes;
}

// A real JPEG whose frame header is rewritten to declare another size.
Bytes jpegClaiming(std::uint16_t width, std::uint16_t height) {
  Bytes jpeg = *StandardImageCodec::shared().encodeJpeg(*picture(16, 16, [](int, int) { return Rgba8{9, 9, 9, 255}; }), 80);
  for (std::size_t i = 0; i + 8 < jpeg.size(); ++i) {
    if (jpeg[i] == 0xff && jpeg[i + 1] == 0xc0) {  // baseline frame: length, precision, height, width
      jpeg[i + 5] = static_cast<std::uint8_t>(height >> 8);
      jpeg[i + 6] = static_cast<std::uint8_t>(height);
      jpeg[i + 7] = static_cast<std::uint8_t>(width >> 8);
      jpeg[i + 8] = static_cast<std::uint8_t>(width);
      break;
    }
  }
  return jpeg;
}

TEST_F(BugReportMediaTest, APictureClaimingTooManyPixelsIsRefusedBeforeItIsDecoded) {
  EXPECT_EQ(StandardImageCodec::shared().dimensions(pngHeader(10000, 10000)), (ImageDimensions{10000, 10000}));
  EXPECT_EQ(StandardImageCodec::shared().dimensions(jpegClaiming(8000, 6000)), (ImageDimensions{8000, 6000}));
  const std::pair<const char*, Bytes> cases[] = {
      {"huge.png", pngHeader(10000, 10000)},       // 100 megapixels, 400 MB once decoded
      {"tall.png", pngHeader(1, 0x7fffffff)},
      {"widest.png", pngHeader(0xffffffff, 0xffffffff)},
      {"photo.jpg", jpegClaiming(8000, 6000)},   // 48 megapixels
  };
  for (const auto& [name, bytes] : cases) {
    WatchedCodec codec;
    const LoadResult result = load(file(name, bytes), &codec);
    ASSERT_FALSE(result.ok()) << name;
    EXPECT_EQ(result.error(), Failure::imageTooLarge) << name;
    EXPECT_EQ(codec.decodes, 0) << name;
  }

  // The limit itself: 40 megapixels decode, one row more does not.
  struct Limit {
    ImageDimensions claimed;
    bool decoded;
  };
  for (const Limit c : {Limit{{8000, 5000}, true}, Limit{{8000, 5001}, false}, Limit{{40'000'000, 1}, true},
                        Limit{{0, 1}, false}}) {
    WatchedCodec codec;
    codec.claimed = c.claimed;
    const LoadResult result = load(jpegFile("shot.jpg", 20, 20), &codec);
    EXPECT_EQ(result.ok(), c.decoded) << c.claimed.width << "x" << c.claimed.height;
    EXPECT_EQ(codec.decodes > 0, c.decoded) << c.claimed.width << "x" << c.claimed.height;
  }
}

TEST_F(BugReportMediaTest, AnImageFileOverItsSizeLimitIsRefusedUnread) {
  constexpr std::size_t kMaxFile = BugReportMedia::kMaxImageFileBytes;
  // Sparse files: all zeros, so one that is read reads as no picture.
  const auto sized = [&](const char* name, std::size_t size) {
    const std::filesystem::path path = dir_.path() / name;
    writeFile(path, {});
    std::filesystem::resize_file(path, size);
    return path;
  };
  WatchedCodec codec;
  const LoadResult over = load(sized("over.png", kMaxFile + 1), &codec);
  ASSERT_FALSE(over.ok());
  EXPECT_EQ(over.error(), Failure::imageTooLarge);
  EXPECT_TRUE(codec.threads().empty()) << "the codec saw bytes of a file refused by its size";

  const LoadResult atLimit = load(sized("limit.png", kMaxFile), &codec);
  ASSERT_FALSE(atLimit.ok());
  EXPECT_EQ(atLimit.error(), Failure::unreadable);  // read, and found to be no picture
  EXPECT_FALSE(codec.threads().empty());
}

TEST_F(BugReportMediaTest, ReadingDecodingAndRecompressingLeaveTheMainThreadFree) {
  const std::filesystem::path shot = jpegFile("shot.jpg", 2400, 1800);
  WatchedCodec codec;
  codec.holdDecode = true;
  BugReportIntake intake{.scheduler = &clock_, .reader = &reader_, .types = &types_, .codec = &codec};
  std::optional<LoadResult> result;
  TaskScope scope(clock_);
  testing::spawnInto(scope, BugReportMedia::load(shot, intake), result);
  ASSERT_TRUE(testing::runUntil(clock_, [&] { return codec.isDecoding(); }, 20));

  // While the picture is decoded, the main thread goes on with its work.
  bool ranMeanwhile = false;
  clock_.post([&] { ranMeanwhile = true; });
  clock_.runUntilIdle();
  EXPECT_TRUE(ranMeanwhile);
  EXPECT_FALSE(result.has_value()) << "the load finished while its decode was held: it ran on the main thread";

  codec.letGo();
  ASSERT_TRUE(testing::runUntil(clock_, [&] { return result.has_value(); }, 20));
  ASSERT_TRUE(result->ok());
  EXPECT_EQ((*result)->preview->width(), 1600);
  // Measuring, decoding, shrinking, the JPEG and the preview: all elsewhere.
  const std::set<std::thread::id> threads = codec.threads();
  ASSERT_FALSE(threads.empty());
  EXPECT_EQ(threads.count(std::this_thread::get_id()), 0u);
}

}  // namespace
}  // namespace tarnwick

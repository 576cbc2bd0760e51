#include <sys/stat.h>
#include <webp/encode.h>

#include <gtest/gtest.h>

#include <cstdlib>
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

// Writes `bytes` into a named pipe once it is opened for reading.
class PipeWriter {
 public:
  PipeWriter(std::filesystem::path pipe, Bytes bytes) {
    EXPECT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    thread_ = std::thread([pipe, bytes = std::move(bytes)] {
      std::ofstream out(pipe, std::ios::binary);
      out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    });
  }
  ~PipeWriter() { thread_.join(); }

 private:
  std::thread thread_;
};

TEST_F(BugReportMediaTest, AMovieThatReportsNoSizeIsMeasuredByReadingNoFurtherThanTheLimit) {
  {
    const std::filesystem::path pipe = dir_.path() / "exact.mov";
    PipeWriter writer(pipe, movieBytes("isom", kLimit));
    const LoadResult result = load(pipe);
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result->data.size(), kLimit);
  }
  {
    const std::filesystem::path pipe = dir_.path() / "over.mov";
    PipeWriter writer(pipe, movieBytes("isom", kLimit + 1));
    const LoadResult result = load(pipe);
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error(), Failure::tooLarge);
  }
  // A device that never ends: the read stops one byte past the limit.
  const std::filesystem::path endless = dir_.path() / "endless.mov";
  std::filesystem::create_symlink("/dev/zero", endless);
  const LoadResult result = load(endless);
  ASSERT_FALSE(result.ok());
  EXPECT_EQ(result.error(), Failure::tooLarge);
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

TEST_F(BugReportMediaTest, AMovieThatCannotBeReadIsUnreadable) {
  std::filesystem::create_directory(dir_.path() / "folder.mov");
  const LoadResult folder = load(dir_.path() / "folder.mov");
  ASSERT_FALSE(folder.ok());
  EXPECT_EQ(folder.error(), Failure::unreadable);

  const LoadResult missing = load(dir_.path() / "gone.mov");
  ASSERT_FALSE(missing.ok());
  EXPECT_EQ(missing.error(), Failure::unreadable);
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

}  // namespace
}  // namespace tarnwick

// A report with an attachment made from a player's file, sent through the
// game server client to the test server's report route.
#include <gtest/gtest.h>

#include "art/store/ImageCodec.h"
#include "bugreport/BugReport.h"
#include "bugreport/MediaFixtures.h"
#include "bugreport/MediaIntake.h"
#include "common/TempDir.h"
#include "server/ClientFixture.h"
#include "support/Base64.h"

namespace tarnwick {
namespace {

using testing::movieBytes;
using testing::picture;
using testing::writeFile;

class ReportUploadEndToEndTest : public testing::ClientFixture {
 protected:
  // The attachment `load` makes of a file with these bytes.
  BugReportMedia attachment(std::string_view name, const std::vector<std::uint8_t>& bytes) {
    const std::filesystem::path file = dir.path() / name;
    writeFile(file, bytes);
    const BugReportIntake intake{.scheduler = &clock, .reader = &reader, .types = &types};
    auto loaded = run(BugReportMedia::load(file, intake));
    if (!loaded) throw std::runtime_error(std::string(BugReportMedia::text(loaded.error())));
    return std::move(loaded).value();
  }

  BugReport report(BugReportMedia media) {
    BugReport r;
    r.category = BugReport::Category::other;
    r.title = "  Blank screen \n";
    r.message = "\tThe window went blank after the third kill.\n";
    r.attachment = std::move(media);
    return r;
  }

  testing::TempDir dir;
  WorkerPool reader{1};
  testing::FakeContentTypes types;
};

TEST_F(ReportUploadEndToEndTest, AReportWithAPictureArrivesWithItsJpegInBase64) {
  tokens->save(game.addPlayer("Rowan"));
  const BitmapRef image = picture(2400, 1800, [](int x, int y) {
    return Rgba8{static_cast<std::uint8_t>(x / 10), static_cast<std::uint8_t>(y / 8), 40,
                 static_cast<std::uint8_t>(x < 100 ? 0 : 255)};
  });
  const BugReportMedia media = attachment("screen.png", *ImageCodec::encode(*image));

  EXPECT_EQ(run(service->sendReport(report(media))), BugReportOutcome::of(BugReportOutcome::Kind::sent));
  const nlohmann::json body = onlyBody("/v1/reports");
  EXPECT_EQ(body["category"], "other");
  EXPECT_EQ(body["title"], "Blank screen");
  EXPECT_EQ(body["message"], "The window went blank after the third kill.");
  ASSERT_TRUE(body["media"].is_string());
  EXPECT_EQ(body["media"], base64Encode(media.data));
  // What arrives is the shrunk JPEG, not the file.
  const auto sent = base64DecodeStrict(body["media"].get<std::string>());
  ASSERT_TRUE(sent);
  const BitmapRef received = StandardImageCodec::shared().decode(*sent);
  ASSERT_NE(received, nullptr);
  EXPECT_EQ(received->width(), 1600);
  EXPECT_EQ(received->height(), 1200);
  EXPECT_EQ(timeouts, (std::vector<double>{60}));
}

TEST_F(ReportUploadEndToEndTest, AReportWithAVideoIsSentWithTheLongerTimeOut) {
  tokens->save(game.addPlayer("Rowan"));
  const std::vector<std::uint8_t> clip = movieBytes("mp42", 300'000);
  const BugReportMedia media = attachment("clip.mp4", clip);

  EXPECT_EQ(run(service->sendReport(report(media))), BugReportOutcome::of(BugReportOutcome::Kind::sent));
  const nlohmann::json body = onlyBody("/v1/reports");
  EXPECT_EQ(body["media"], base64Encode(clip));
  EXPECT_EQ(timeouts, (std::vector<double>{180}));
}

}  // namespace
}  // namespace tarnwick

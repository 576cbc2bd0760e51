// The meters as a player sees them: each drawn at scale 2 on the game's dark
// panel, checked where the colours must be. With TARNWICK_SHOT_DIR set, the
// pictures are also written there as PNG files.
#include <gtest/gtest.h>

#include <QDir>
#include <QPainter>

#include "app/AppTestSupport.h"
#include "art/layers/Palette.h"
#include "art/layers/views/HealthFill.h"
#include "art/layers/views/LiveTextView.h"
#include "art/layers/views/RageMeterHostView.h"
#include "art/layers/views/RunMeter.h"
#include "art/render/LayerRenderer.h"
#include "classic/views/AbilityMeterHostView.h"
#include "support/ManualScheduler.h"

namespace tarnwick::render {
namespace {

using namespace tarnwick::layers;

// The widget at scale 2 over the near-black of the game's panels.
QImage picture(QWidget& widget, const char* name) {
  widget.show();
  QCoreApplication::processEvents();
  QImage image(widget.size() * 2, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(2);
  image.fill(toQColor(Palette::nearBlack()));
  QPainter painter(&image);
  widget.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
  painter.end();
  const QByteArray dir = qgetenv("TARNWICK_SHOT_DIR");
  if (!dir.isEmpty()) image.save(QDir(QString::fromUtf8(dir)).filePath(QString(name) + ".png"));
  return image;
}

// Whether the pixel at (x, y) points is near `color`.
bool near(const QImage& image, double x, double y, const Color& color) {
  const QColor c = image.pixelColor(static_cast<int>(x * 2), static_cast<int>(y * 2));
  const QColor want = toQColor(color);
  return std::abs(c.red() - want.red()) < 24 && std::abs(c.green() - want.green()) < 24 &&
         std::abs(c.blue() - want.blue()) < 24;
}

// Pixels in a band of points that differ from the panel.
int inkIn(const QImage& image, QRectF band) {
  const QRgb panel = toQColor(Palette::nearBlack()).rgb();
  int n = 0;
  for (int y = static_cast<int>(band.top() * 2); y < static_cast<int>(band.bottom() * 2); ++y)
    for (int x = static_cast<int>(band.left() * 2); x < static_cast<int>(band.right() * 2); ++x)
      n += image.pixel(x, y) != panel;
  return n;
}

struct MeterPictures : ::testing::Test {
  MeterPictures() { testing_app::qtApp(); }
  ManualScheduler scheduler;
  SchedulerMediaClock clock{scheduler};
  LiveTiming timing() { return {clock, scheduler}; }
};

TEST_F(MeterPictures, RageMeterStates) {
  struct Case {
    const char* name;
    double rage, capacity;
    SystemColor bar;
  };
  const Case cases[] = {{"30-rage-empty", 0, 40, SystemColor::red},
                        {"30-rage-building", 12.9, 40, SystemColor::red},
                        {"30-rage-full", 40, 40, SystemColor::yellow}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RageMeterHostView view(timing());
    view.resize(110, 38);
    view.render(c.rage, 1, c.capacity, 2);
    const QImage image = picture(view, c.name);
    if (c.rage > 0) EXPECT_TRUE(near(image, 16, 6, systemColor(c.bar))) << "the bar's start";
    EXPECT_TRUE(near(image, 83, 6, c.rage >= c.capacity ? systemColor(c.bar) : Color{0.17, 0.18, 0.19, 1}))
        << "the bar's end: filled when full, else the track";
    EXPECT_GT(inkIn(image, {0, 0, 10, 11}), 20) << "the flame";
    EXPECT_GT(inkIn(image, {0, 13, 110, 12}), 40) << "the caption";
    EXPECT_GT(inkIn(image, {0, 26, 110, 12}), 40) << "the count";
    EXPECT_EQ(inkIn(image, {109, 13, 1, 12}), 0) << "the caption fits the meter";
  }
}

TEST_F(MeterPictures, FillsAndNumberLines) {
  HealthFillView health(timing());
  health.resize(200, 12);
  health.setFraction(0.6);
  QImage image = picture(health, "30-boss-health-60");
  EXPECT_TRUE(near(image, 2, 6, Color{0.79, 0.08, 0.12, 1}));
  EXPECT_FALSE(near(image, 150, 6, Color{1.0, 0.24, 0.18, 1})) << "empty beyond the share";

  MeterFillView shielded(timing());
  shielded.resize(160, 6);
  shielded.setFill(100.0 / 130, 39.0 / 130, healthyGaugeColor());
  image = picture(shielded, "30-run-health-barrier");
  EXPECT_TRUE(near(image, 60, 3, healthyGaugeColor()));
  EXPECT_TRUE(near(image, 150, 3, systemColor(SystemColor::cyan))) << "the barrier after the health";

  LiveTextView text(runHealthStyle(false), timing());
  text.resize(80, 14);
  text.show("80/130", "Health 80 of 130");
  image = picture(text, "30-run-health-text");
  EXPECT_GT(inkIn(image, {40, 0, 40, 14}), 40) << "right-aligned";
  EXPECT_EQ(inkIn(image, {0, 0, 20, 14}), 0);
}

TEST_F(MeterPictures, AbilityMeterWithPipsAndACounter) {
  AbilityMeterReading r;
  r.kind = AbilityMeterKind::evoker;
  r.icon = "square.on.square";
  r.tint = AbilityMeterInk::teal;
  r.fraction = 0.55;
  r.line1 = "SWITCH READY";
  r.ink1 = AbilityMeterInk::yellow;
  r.line2 = "DOORS ●●●○○";
  r.pips = {AbilityMeterInk::teal, AbilityMeterInk::teal, AbilityMeterInk::teal, AbilityMeterInk::gray,
            AbilityMeterInk::gray, AbilityMeterInk::gray};
  r.counter = "x3";
  AbilityMeterHostView view(timing());
  view.resize(static_cast<int>(abilityMeterWidth(r.kind)), 38);
  view.apply(r);
  const QImage image = picture(view, "30-ability-evoker");
  EXPECT_TRUE(near(image, 20, 6, inkColor(AbilityMeterInk::teal)));
  EXPECT_GT(inkIn(image, {0, 0, 10, 11}), 20) << "the icon";
  EXPECT_GT(inkIn(image, {88, 0, 48, 12}), 10) << "the counter";
}

}  // namespace
}  // namespace tarnwick::render

// What any Qt widget program pays on this desktop for the frames the game's
// battle tab shows while a player types: a window of the battle tab's size
// with a backdrop picture, a figure that swings and a picture that rises on
// every key, repainted in frames of 60 a second while something moves, with
// dirty rectangles of the sizes and number the game's tab puts on screen
// (measured over the same relay: about 3 rectangles and 9,500 pixels a frame,
// and once a key a bar, its text and a counter). Keys are heard as the key
// floor hears them (XInput2's raw events on an X connection of its own);
// every picture is made once, at the start, and a paint only lays the kept
// pictures over the exposed rectangle. No game code.
//
// scripts/measure-live runs it with the window shown beside the editor, types
// into the editor as for the game, and prints its CPU a key beside the
// game's battle tab.
//
//   battle-floor [--x 800] [--y 25]
#include <QApplication>
#include <QElapsedTimer>
#include <QLinearGradient>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "MinimalTray.h"

// Xlib's macros (None, Bool, Status ...) clash with Qt's names: last.
#include "RawKeys.h"

namespace {

constexpr QSize kWindow(480, 710);
constexpr QRect kScene(15, 200, 450, 446);
constexpr double kFrame = 1.0 / 60;
constexpr double kNumberLife = 0.8;  // seconds a key's picture rises
constexpr double kSwing = 0.30;      // seconds a key's swing lasts
constexpr int kCels = 4;

QImage picture(QSize size, QColor colour, bool round) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(colour);
  if (round)
    painter.drawEllipse(QRectF(QPointF(1, 1), QSizeF(size) - QSizeF(2, 2)));
  else
    painter.drawRoundedRect(QRectF(QPointF(1, 1), QSizeF(size) - QSizeF(2, 2)), 4, 4);
  return image;
}

// A child that lays one kept picture at a position of its parent's; moving
// it repaints the old and the new place, as a sprite view does.
class Figure : public QWidget {
 public:
  Figure(QWidget* parent, QSize size) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    resize(size);
  }
  void place(const QImage* image, QPoint at) {
    if (image == image_ && at == pos()) return;
    const bool moved = at != pos();
    image_ = image;
    if (moved)
      move(at);  // Qt repaints both places
    else
      update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    if (!image_) return;
    QPainter painter(this);
    painter.drawImage(0, 0, *image_);
  }

 private:
  const QImage* image_ = nullptr;
};

// The scene: the backdrop, kept as a pixmap of the scene's size and painted
// only where exposed, under the figures.
class Scene : public QWidget {
 public:
  explicit Scene(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setGeometry(kScene);
    QImage image(kScene.size(), QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, 0, kScene.height());
    sky.setColorAt(0, QColor(20, 18, 26));
    sky.setColorAt(1, QColor(44, 38, 30));
    painter.fillRect(image.rect(), sky);
    for (int i = 0; i < 40; ++i)
      painter.fillRect(QRect((i * 97) % kScene.width(), (i * 53) % (kScene.height() - 120), 3, 3),
                       QColor(60, 90, 50));
    painter.fillRect(QRect(0, kScene.height() - 110, kScene.width(), 110), QColor(30, 26, 22));
    painter.end();
    backdrop_ = QPixmap::fromImage(image);
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    const QRect exposed = event->rect();
    painter.drawPixmap(exposed, backdrop_, exposed);
  }

 private:
  QPixmap backdrop_;
};

// A bar with its text, and a counter, redrawn once a key.
class Readout : public QWidget {
 public:
  Readout(QWidget* parent, QRect place, bool bar) : QWidget(parent), bar_(bar) {
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(place);
  }
  void set(int value) {
    value_ = value;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(24, 22, 28));
    if (bar_) {
      const int filled = width() * (1000 - value_ % 1000) / 1000;
      painter.fillRect(QRect(0, 2, filled, height() - 4), QColor(160, 40, 30));
    } else {
      painter.setPen(QColor(200, 200, 200));
      painter.drawText(rect(), Qt::AlignCenter, QString::number(value_) + QStringLiteral(" / 8,610"));
    }
  }

 private:
  bool bar_;
  int value_ = 0;
};

class BattleWindow : public QWidget {
 public:
  BattleWindow() {
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
    setAttribute(Qt::WA_ShowWithoutActivating);
    resize(kWindow);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(16, 16, 20));
    setPalette(colours);
    setAutoFillBackground(true);
    scene_ = new Scene(this);
    for (int i = 0; i < kCels; ++i) cels_[static_cast<std::size_t>(i)] = picture(QSize(46, 34), QColor::fromHsv(i * 40, 150, 200), false);
    idle_ = picture(QSize(46, 34), QColor(120, 130, 150), false);
    for (int i = 0; i < kCels; ++i) foeCels_[static_cast<std::size_t>(i)] = picture(QSize(44, 50), QColor::fromHsv(20, 200, 120 + i * 30), true);
    number_ = picture(QSize(84, 58), QColor(240, 200, 60), false);
    hero_ = new Figure(scene_, QSize(46, 34));
    hero_->place(&idle_, QPoint(60, 330));
    foe_ = new Figure(scene_, QSize(44, 50));
    foe_->place(&foeCels_[0], QPoint(320, 316));
    rising_ = new Figure(scene_, QSize(84, 58));
    bar_ = new Readout(this, QRect(31, 76 + kScene.top() - 200, 418, 16), true);
    text_ = new Readout(this, QRect(43, 100 + kScene.top() - 200, 394, 15), false);
    counter_ = new Readout(this, QRect(185, 150, 110, 38), false);
    clock_.start();
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setSingleShot(true);
    QObject::connect(&timer_, &QTimer::timeout, [this] { frame(); });
  }

  void strike() {
    const double t = now();
    struck_ = t;
    if (t >= swingEnd_) swingStart_ = t;
    swingEnd_ = swingStart_ + kSwing;
    ++strokes_;
    if (!timer_.isActive()) arm();
  }

 private:
  double now() const { return static_cast<double>(clock_.nsecsElapsed()) / 1e9; }

  void arm() {
    const double next = (std::floor(now() / kFrame) + 1) * kFrame;
    timer_.start(std::max(0, static_cast<int>(std::lround((next - now()) * 1000))));
  }

  void frame() {
    const double t = now();
    ++frames_;
    // A key's changes show in the frame after it, with the movement.
    if (shownStrokes_ != strokes_) {
      shownStrokes_ = strokes_;
      bar_->set(strokes_ * 7);
      text_->set(8610 - strokes_ * 7);
      counter_->set(strokes_);
    }
    // The figure swings through its cels, the foe flinches at every third
    // frame, the key's picture rises from above the foe.
    if (t < swingEnd_) {
      const int cel = std::min(kCels - 1, static_cast<int>((t - swingStart_) / kSwing * kCels));
      hero_->place(&cels_[static_cast<std::size_t>(cel)], QPoint(60 + cel * 2, 330));
    } else {
      hero_->place(&idle_, QPoint(60, 330));
    }
    // The figure's own small movement between its cels, two frames in three.
    if (frames_ % 3 != 2) hero_->update();
    if (frames_ % 3 == 0) foe_->place(&foeCels_[static_cast<std::size_t>(frames_ / 3 % kCels)], QPoint(320, 316));
    const double age = t - struck_;
    if (age < kNumberLife) {
      if (!rising_->isVisible()) rising_->setVisible(true);
      rising_->place(&number_, QPoint(300 + static_cast<int>(age * 10), 250 - static_cast<int>(age * 120)));
    } else if (rising_->isVisible()) {
      rising_->setVisible(false);
    }
    if (t < swingEnd_ || age < kNumberLife) arm();
  }

  Scene* scene_ = nullptr;
  Figure* hero_ = nullptr;
  Figure* foe_ = nullptr;
  Figure* rising_ = nullptr;
  Readout* bar_ = nullptr;
  Readout* text_ = nullptr;
  Readout* counter_ = nullptr;
  std::array<QImage, kCels> cels_;
  std::array<QImage, kCels> foeCels_;
  QImage idle_;
  QImage number_;
  QElapsedTimer clock_;
  QTimer timer_;
  double struck_ = -10;
  double swingStart_ = -10;
  double swingEnd_ = -10;
  int strokes_ = 0;
  int shownStrokes_ = 0;
  long frames_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  QPoint at(800, 25);
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--x") == 0) at.setX(std::atoi(argv[i + 1]));
    if (std::strcmp(argv[i], "--y") == 0) at.setY(std::atoi(argv[i + 1]));
  }
  QApplication app(argc, argv);
  baseline::MinimalTray tray(app);
  BattleWindow window;
  window.move(at);
  window.show();
  // The keys, as the key floor hears them.
  Display* display = XOpenDisplay(nullptr);
  baseline::RawKeys keys;
  if (!display || !keys.open(display)) {
    std::fputs("battle-floor: no X display with XInput 2.2\n", stderr);
    return 1;
  }
  QSocketNotifier notifier(ConnectionNumber(display), QSocketNotifier::Read);
  QObject::connect(&notifier, &QSocketNotifier::activated, [&] { keys.drain([&] { window.strike(); }); });
  return QApplication::exec();
}

// The tray swing's timing as the game plays it, for the key floors: on a
// press, frame i of n at i ÷ n × d, its own picture back at 0.95 × d, a
// press while a swing shows dropped; the other of the two attacks on a
// coin's toss, or after two in a row. Pictures are numbered as the floors
// keep them: 0 the still picture, then each attack's n frames.
//
//   baseline::Swing swing(baseline::SwingOptions::fromArguments(argc, argv));
//   if (const int picture = swing.strike(now); picture != baseline::Swing::kNone) show(picture);
//   ... at swing.due(): if (const int picture = swing.step(now); ...) show(picture);
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <random>

namespace baseline {

struct SwingOptions {
  int frames = 4;           // frames of each attack
  double primary = 0.30;    // seconds the primary attack lasts
  double secondary = 0.36;  // and the secondary

  //   [--frames 4] [--primary 0.30] [--secondary 0.36]
  static SwingOptions fromArguments(int argc, char** argv) {
    SwingOptions options;
    for (int i = 1; i + 1 < argc; i += 2) {
      if (std::strcmp(argv[i], "--frames") == 0) options.frames = std::max(1, std::atoi(argv[i + 1]));
      if (std::strcmp(argv[i], "--primary") == 0) options.primary = std::atof(argv[i + 1]);
      if (std::strcmp(argv[i], "--secondary") == 0) options.secondary = std::atof(argv[i + 1]);
    }
    return options;
  }
};

class Swing {
 public:
  static constexpr int kNone = -1;

  explicit Swing(const SwingOptions& options) : options_(options) {}

  const SwingOptions& options() const { return options_; }
  std::size_t pictureCount() const { return 1 + 2 * static_cast<std::size_t>(options_.frames); }

  // A press at `t` seconds: the picture to show at once, or kNone while a
  // swing still shows.
  int strike(double t) {
    if (t < visibleUntil_) return kNone;
    if (roll_(random_) < 0.5 || streak_ >= 2) {
      secondary_ = !secondary_;
      streak_ = 1;
    } else {
      ++streak_;
    }
    const double d = secondary_ ? options_.secondary : options_.primary;
    start_ = t;
    duration_ = d;
    visibleUntil_ = t + d;
    next_ = 1;
    arm();
    return firstFrame();
  }

  // When `step` is due next, in seconds; negative when no swing plays.
  double due() const { return due_; }

  // At `t`, once due: the picture to show, or kNone.
  int step(double t) {
    const double end = start_ + 0.95 * duration_;
    if (t >= end) {
      due_ = -1;
      return 0;
    }
    int reached = next_;
    while (reached < options_.frames && start_ + reached * duration_ / options_.frames <= t) ++reached;
    const int picture = reached > next_ ? firstFrame() + reached - 1 : kNone;
    next_ = reached;
    arm();
    return picture;
  }

 private:
  int firstFrame() const { return 1 + (secondary_ ? options_.frames : 0); }

  void arm() {
    const double end = start_ + 0.95 * duration_;
    due_ = next_ < options_.frames ? std::min(start_ + next_ * duration_ / options_.frames, end) : end;
  }

  SwingOptions options_;
  std::mt19937_64 random_{std::random_device{}()};
  std::uniform_real_distribution<double> roll_{0, 1};
  bool secondary_ = true;
  int streak_ = 0;
  double start_ = 0;
  double duration_ = 0;
  double visibleUntil_ = 0;
  double due_ = -1;
  int next_ = 1;
};

}  // namespace baseline

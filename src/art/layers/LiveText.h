// The live number lines of the fight screens: one styled line in a text
// layer, with a spoken label that says in words what the digits mean.
//
// `LiveText` keeps the line it last showed and compares before it builds
// anything, so a stroke that leaves a number alone costs one string
// comparison. The line texts and the styles of the three lines (boss hit
// points, the raid hero's health or barrier, the raid hero's experience) are
// here too.
//
//   LiveText hp(healthPointsStyle());
//   const LiveLine line = healthPointsLine(boss.current, boss.maximum);
//   hp.show(line.text, line.label);
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "art/layers/TextLayer.h"
#include "raid/engine/RoguelikeRun.h"

namespace tarnwick::layers {

// The look of a line: the fixed-width font at a size and weight, a colour,
// extra spacing between characters and the alignment in the view.
struct LiveTextStyle {
  double size = 10;
  FontWeight weight = FontWeight::regular;
  Color color = Color::white();
  double letterSpacing = 0;
  TextAlignment alignment = TextAlignment::left;
};

const LiveTextStyle& healthPointsStyle();
const LiveTextStyle& runHealthStyle(bool barrier);
const LiveTextStyle& runExperienceStyle();

struct LiveLine {
  std::string text;
  std::string label;
  friend bool operator==(const LiveLine&, const LiveLine&) = default;
};

// "12 / 40" and "12 of 40 hit points": both rounded down first, then written
// compactly ("1.2K / 5K", "1.2 thousand of 5 thousand hit points").
LiveLine healthPointsLine(double current, double maximum);
// Health: "80/130", "Health 80 of 130"; barrier: "39", "Barrier 39 of 39".
// Whole numbers, halves away from zero, saturating; not-a-number counts 0.
LiveLine runHealthLine(const RoguelikeRun& run, bool barrier);
// "12 / 72 XP", "Experience 12 of 72 toward level 2." (or the level cap's).
LiveLine runExperienceLine(const RoguelikeRun& run);

class LiveText {
 public:
  explicit LiveText(const LiveTextStyle& style);
  LiveText(const LiveText&) = delete;
  LiveText& operator=(const LiveText&) = delete;

  const std::shared_ptr<TextLayer>& layer() const { return text_; }
  // Shows the text and takes the label as the spoken one; an unchanged text
  // leaves both the line and the label as they were.
  void show(const std::string& text, const std::string& label);

  const std::optional<std::string>& shown() const { return shown_; }
  // Empty until the first text.
  const std::string& label() const { return label_; }

 private:
  LiveTextStyle style_;
  std::shared_ptr<TextLayer> text_;
  std::optional<std::string> shown_;
  std::string label_;
};

}  // namespace tarnwick::layers

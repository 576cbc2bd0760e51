// A layer that shows styled text.
//
// The text is a list of runs, each with its own font and colour, laid out
// left to right; a line break in a run starts a new line. The drawing side
// measures and draws it (the core knows no fonts); lines are aligned within
// the bounds and start at the top.
//
//   auto count = TextLayer::make();
//   count->setRuns({{.text = "RAGE 12/40", .font = FontKind::monospaced,
//                    .size = 9, .weight = FontWeight::heavy, .color = orange}});
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "art/layers/Layer.h"

namespace tarnwick::layers {

enum class FontKind { system, serif, monospaced };
enum class FontWeight { ultraLight, thin, light, regular, medium, semibold, bold, heavy, black };
enum class TextAlignment { left, center, right };

struct TextRun {
  std::string text;  // UTF-8
  FontKind font = FontKind::system;
  double size = 12;  // points
  FontWeight weight = FontWeight::regular;
  Color color = Color::white();
  double letterSpacing = 0;  // extra points between characters
  friend bool operator==(const TextRun&, const TextRun&) = default;
};

class TextLayer final : public Layer {
 public:
  static std::shared_ptr<TextLayer> make() { return std::shared_ptr<TextLayer>(new TextLayer()); }

  const std::vector<TextRun>& runs() const { return runs_; }
  void setRuns(std::vector<TextRun> runs) { assign(runs_, std::move(runs)); }
  TextAlignment alignment() const { return alignment_; }
  void setAlignment(TextAlignment alignment) { assign(alignment_, alignment); }

 private:
  TextLayer() : Layer(Kind::text) {}

  std::vector<TextRun> runs_;
  TextAlignment alignment_ = TextAlignment::left;
};

}  // namespace tarnwick::layers

// A layer that fills its bounds with a colour gradient.
//
// Axial: the colours run along the line from `startPoint` to `endPoint`.
// Radial: an ellipse centred at `startPoint` whose radii reach `endPoint`
// (x radius from the x distance, y radius from the y distance). Points are
// unit coordinates of the bounds, (0, 0) the top left. Without locations the
// colours are spread evenly; beyond the ends the end colours continue.
//
//   auto vignette = GradientLayer::make();
//   vignette->setType(GradientType::radial);
//   vignette->setColors({Color::clear(), Color::clear(), tint.withAlpha(0.42)});
//   vignette->setLocations({0, 0.45, 1});
//   vignette->setStartPoint({0.5, 0.55});
//   vignette->setEndPoint({1.15, 1.15});
#pragma once

#include <memory>
#include <vector>

#include "art/layers/Layer.h"

namespace tarnwick::layers {

enum class GradientType { axial, radial };

class GradientLayer final : public Layer {
 public:
  static std::shared_ptr<GradientLayer> make() { return std::shared_ptr<GradientLayer>(new GradientLayer()); }

  GradientType type() const { return type_; }
  void setType(GradientType type) { assign(type_, type); }
  const std::vector<Color>& colors() const { return colors_; }
  void setColors(std::vector<Color> colors) { assign(colors_, std::move(colors)); }
  // Empty, or one location in 0...1 per colour.
  const std::vector<double>& locations() const { return locations_; }
  void setLocations(std::vector<double> locations) { assign(locations_, std::move(locations)); }
  Point startPoint() const { return startPoint_; }
  void setStartPoint(Point point) { assign(startPoint_, point); }
  Point endPoint() const { return endPoint_; }
  void setEndPoint(Point point) { assign(endPoint_, point); }

  // The colour stops the gradient draws: the locations given, or even spacing.
  struct Stop {
    double location;
    Color color;
  };
  std::vector<Stop> stops() const;

 private:
  GradientLayer() : Layer(Kind::gradient) {}

  GradientType type_ = GradientType::axial;
  std::vector<Color> colors_;
  std::vector<double> locations_;
  Point startPoint_{0.5, 0};
  Point endPoint_{0.5, 1};
};

}  // namespace tarnwick::layers

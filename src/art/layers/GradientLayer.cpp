#include "art/layers/GradientLayer.h"

namespace tarnwick::layers {

std::vector<GradientLayer::Stop> GradientLayer::stops() const {
  std::vector<Stop> out;
  const std::size_t n = colors_.size();
  out.reserve(n);
  const bool given = locations_.size() == n;
  for (std::size_t i = 0; i < n; ++i) {
    const double at = given ? locations_[i] : (n == 1 ? 0.0 : static_cast<double>(i) / static_cast<double>(n - 1));
    out.push_back({at, colors_[i]});
  }
  return out;
}

}  // namespace tarnwick::layers

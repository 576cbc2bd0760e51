#include "art/scenery/WeatherRecipes.h"

#include <array>
#include <numbers>

namespace tarnwick::scenery {

namespace {

using layers::Color;
using P = ParticlePicture;
using W = BossAtmosphere::Weather;

constexpr double pi = std::numbers::pi;

constexpr WeatherRecipe recipe(P picture, Color color, Placement placement, float birthRate, float lifetime,
                               double velocity, double velocityRange, double longitude, double longitudeRange,
                               double yAcceleration, double xAcceleration, double scale, double scaleRange,
                               float alphaSpeed, float alphaRange, double spin, double spinRange, bool blinks) {
  return {{picture, color, birthRate, lifetime, velocity, velocityRange, longitude, longitudeRange, yAcceleration,
           xAcceleration, scale, scaleRange, alphaSpeed, alphaRange, spin, spinRange, blinks},
          placement};
}

// One row per weather, in the order of `BossAtmosphere::Weather`. Columns:
// picture | colour (r, g, b, a) | placement | birth rate | lifetime |
// velocity ± range | emission longitude ± range | y, x acceleration |
// scale ± range | alpha speed | alpha range | spin ± range | blinks.
constexpr std::array<WeatherRecipe, 12> kRecipes{{
    recipe(P::dot, Color::grey(0.9, 0.35), Placement::area, 6, 14, 4, 3, -pi / 2, pi, 0, 0, 0.12, 0.06, 0, 0.25, 0, 0, false),
    recipe(P::glow, {0.75, 1, 0.4, 0.9}, Placement::area, 2.5, 9, 6, 4, -pi / 2, pi, 0, 0, 0.22, 0.08, 0, 0.3, 0, 0, true),
    recipe(P::glow, {1, 0.55, 0.18, 0.9}, Placement::bottomLine, 9, 7, 26, 12, -pi / 2, 0.5, -4, 0, 0.13, 0.07, -0.12, 0.3, 0, 0, false),
    recipe(P::dot, {0.95, 0.8, 0.55, 0.45}, Placement::leftLine, 22, 5, 120, 40, 0, 0.12, 6, 0, 0.08, 0.04, 0, 0.3, 0, 0, false),
    recipe(P::dot, {1, 0.95, 0.7, 0.55}, Placement::leftLine, 5, 12, 14, 6, 0, 0.6, 1.5, 0, 0.1, 0.05, 0, 0.3, 0, 0, false),
    recipe(P::dot, Color::grey(1, 0.8), Placement::topLine, 16, 12, 22, 10, pi / 2, 0.35, 0, -3, 0.14, 0.08, 0, 0.3, 0, 0, false),
    recipe(P::ring, {0.7, 0.9, 1, 0.55}, Placement::bottomLine, 4, 9, 22, 8, -pi / 2, 0.15, 0, 0, 0.16, 0.1, 0, 0.3, 0, 0, false),
    recipe(P::glow, {0.85, 0.75, 1, 0.9}, Placement::area, 5, 4, 3, 0, -pi / 2, pi, 0, 0, 0.16, 0.1, 0, 0.3, 0, 0, true),
    recipe(P::glow, Color::grey(0.85, 0.07), Placement::leftLine, 1.2f, 28, 9, 4, 0, 0.1, 0, 0, 6, 2.5, 0, 0.03, 0, 0, false),
    recipe(P::dot, {1, 0.55, 0.18, 0.9}, Placement::topLine, 6, 1.6f, 60, 30, pi / 2, 0.8, 120, 0, 0.07, 0.03, -0.5, 0.3, 0, 0, false),
    recipe(P::leaf, {0.62, 0.42, 0.2, 0.85}, Placement::topLine, 2.5, 13, 18, 8, pi / 2, 0.5, 0, 4, 0.5, 0.2, 0, 0.3, 1.2, 2, false),
    recipe(P::glow, {0.6, 0.35, 0.95, 0.7}, Placement::area, 4, 12, 7, 4, -pi / 2, 0.6, -1, 0, 0.15, 0.08, -0.04, 0.3, 0, 0, false),
}};

}  // namespace

const WeatherRecipe& weatherRecipe(W weather) { return kRecipes[static_cast<std::size_t>(weather)]; }

}  // namespace tarnwick::scenery

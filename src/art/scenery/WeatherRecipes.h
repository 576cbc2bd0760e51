// The particle recipe of each weather: its picture, colour and motion (a
// `Flake`), and where on the scene its particles are born (a `Placement`).
//
//   const WeatherRecipe& snow = weatherRecipe(BossAtmosphere::Weather::snow);
//   snow.placement == Placement::topLine;
//
// Rates and opacities are single-precision, as the emitter's cell stores
// them; the rest are doubles. Ranges spread a value by plus or minus.
#pragma once

#include "art/layers/Geometry.h"
#include "art/scenery/BossAtmosphere.h"
#include "art/scenery/ParticlePictures.h"

namespace tarnwick::scenery {

struct Flake {
  ParticlePicture picture = ParticlePicture::dot;  // white on transparent
  layers::Color color;                             // tints the picture; alpha is the starting opacity
  float birthRate = 0;                             // particles per second at full density
  float lifetime = 0;                              // seconds
  double velocity = 0;                             // points per second
  double velocityRange = 0;
  double emissionLongitude = 0;  // radians; y grows downward, so -π/2 is up
  double emissionRange = 0;
  double yAcceleration = 0;  // points per second squared, downward
  double xAcceleration = 0;  // points per second squared, rightward
  double scale = 1;          // of the picture's pixel size
  double scaleRange = 0;
  float alphaSpeed = 0;  // opacity per second
  float alphaRange = 0;
  double spin = 0;  // radians per second
  double spinRange = 0;
  bool blinks = false;  // twinkles: fades fast from a widely spread opacity
};

// Where particles are born: a line just above the top edge, a line 90 points
// above the bottom edge, a line just left of the left edge, or the whole area.
enum class Placement { topLine, bottomLine, leftLine, area };

struct WeatherRecipe {
  Flake flake;
  Placement placement;
};

const WeatherRecipe& weatherRecipe(BossAtmosphere::Weather weather);

}  // namespace tarnwick::scenery

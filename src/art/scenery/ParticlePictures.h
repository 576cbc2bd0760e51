// The four particle pictures of the weather emitters: white shapes on
// transparent, which an emitter cell tints with its colour.
//
//   dot   32 × 32  a filled disc, 20 across
//   glow  64 × 64  a soft radial glow, bright at the centre
//   ring  48 × 48  a circle stroked 3 wide, 40 across
//   leaf  24 × 24  a pointed leaf between two quadratic curves
//
// `ParticlePictures::shared()` draws them once per process, on first use (a
// thread-safe one-time initialisation), and every emitter shares them. A
// picture that could not be made is null; a weather that needs it gets no
// emitter.
#pragma once

#include "art/store/Bitmap.h"

namespace tarnwick::scenery {

enum class ParticlePicture { dot, glow, ring, leaf };

struct ParticlePictures {
  BitmapRef dot;
  BitmapRef glow;
  BitmapRef ring;
  BitmapRef leaf;

  const BitmapRef& operator[](ParticlePicture picture) const;

  // Draws all four anew.
  static ParticlePictures draw();
  // The process's pictures.
  static const ParticlePictures& shared();
};

}  // namespace tarnwick::scenery

// AtmosphereLayers: builds one BossAtmosphere as layers under a host's root
// layer — the vignette, the light's layers and the weather's emitter, in
// that order from the bottom — and rebuilds them only when the atmosphere
// or the root's size really changes.
//
//   AtmosphereLayers atmosphere(view.rootLayer(), clock, [&] { return model.reduceMotion(); });
//   atmosphere.show(*BossAtmosphere::forBiome("frozen-wastes", BossRank::dungeon));
//   atmosphere.layout();   // after every resize of the root
//
// How much is drawn follows the rank: a dungeon boss gets the vignette, the
// light and the weather at full density; any other rank only the weather,
// at 0.35 of its birth rates. With reduced motion (read anew at every
// build; nothing watches it) a dungeon boss keeps only the still vignette
// and any other rank shows nothing. Every build starts every animation
// from its beginning. Main thread only; the root outlives this object.
#pragma once

#include <functional>
#include <optional>

#include "art/layers/Layer.h"
#include "art/layers/MediaClock.h"
#include "art/scenery/BossAtmosphere.h"
#include "art/scenery/ParticlePictures.h"

namespace tarnwick::scenery {

class AtmosphereLayers {
 public:
  AtmosphereLayers(layers::Layer& root, const layers::MediaClock& clock, std::function<bool()> reduceMotion,
                   const ParticlePictures& pictures = ParticlePictures::shared());

  // Builds `atmosphere` unless it equals the one shown.
  void show(const BossAtmosphere& atmosphere);
  // Rebuilds when the root's size differs from the size of the last build,
  // or when an atmosphere shown meanwhile is still waiting for a size.
  void layout();
  // Replaces every layer under the root. Does nothing until an atmosphere
  // is shown, nor while the root has no positive width or height: the
  // layers built before stay as they are.
  void rebuild();

  const std::optional<BossAtmosphere>& shown() const { return shown_; }
  // The root's size at the last build; 0 × 0 before the first.
  layers::Size builtFor() const { return builtFor_; }

 private:
  layers::Layer& root_;
  const layers::MediaClock& clock_;
  std::function<bool()> reduceMotion_;
  const ParticlePictures& pictures_;
  std::optional<BossAtmosphere> shown_;
  layers::Size builtFor_;
  // The atmosphere shown could not be built for want of a size.
  bool waiting_ = false;
};

}  // namespace tarnwick::scenery

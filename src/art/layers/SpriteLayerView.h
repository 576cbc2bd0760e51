// SpriteLayerView: what an animated pixel-art figure does, as a plain value.
//
// A base animation of cels (still, looping or played once), optionally a
// swing laid over it that plays once each time its id changes, and a flag for
// a small sideways recoil nudge. `SpriteHost` turns a stream of these values
// into layer animations.
//
//   SpriteLayerView boss{.cels = idle, .frameDuration = 0.18,
//                        .playback = SpriteLayerView::Playback::loop,
//                        .synchronizesLoop = true};
//   boss.swing = SpriteLayerView::Swing{.id = strikeCount, .cels = attack, .frameDuration = 0.1};
//   host.update(boss);
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "art/layers/Geometry.h"
#include "art/store/Bitmap.h"

namespace tarnwick::layers {

struct SpriteLayerView {
  // One picture and where the sprite lies while it shows, in the host's
  // root-layer coordinates. Cels are equal when they hold the same bitmap
  // object (not equal pixels) and equal rects.
  struct Cel {
    BitmapRef image;
    Rect rect;
    friend bool operator==(const Cel&, const Cel&) = default;
  };

  enum class Playback { still, loop, once };

  struct Swing {
    std::int64_t id = 0;               // a new id plays the swing again
    std::vector<Cel> cels;             // empty: no swing (a recoil may still play)
    double frameDuration = 0;          // seconds each cel shows
    bool recoil = false;               // nudge when this swing is taken
    bool finishesBeforeRestart = false;  // dropped while another swing runs
    std::vector<Cel> alternateCels;    // the secondary cels; empty: no alternation
    double alternateFrameDuration = 0;
    bool special = false;              // dropped while a special swing runs
    friend bool operator==(const Swing&, const Swing&) = default;
  };

  std::vector<Cel> cels;
  double frameDuration = 0;
  Playback playback = Playback::still;
  // A looping base keeps step with every other synchronised loop.
  bool synchronizesLoop = false;
  // Nudge when this turns on together with a restart of the base.
  bool recoil = false;
  std::optional<Swing> swing;

  // The same value without its swing.
  SpriteLayerView base() const {
    SpriteLayerView b = *this;
    b.swing.reset();
    return b;
  }

  friend bool operator==(const SpriteLayerView&, const SpriteLayerView&) = default;
};

}  // namespace tarnwick::layers

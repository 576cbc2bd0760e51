// The tray pictures composed again for a square tray icon.
//
// A Linux tray gives a square icon of the panel's height (usually 22 to 32
// pixels) where a wide 40 × 16 unit scene would shrink to specks. The same
// scene (the hero facing the foe, the victorious hero alone, the camp with
// its fire or chest) is laid out for the square instead: the figures stand
// on a one-pixel floor margin and fill most of the icon's height, the hero
// at the left striking towards the foe at the right. Sprites are scaled by
// whole pixels where that still fills the icon, shrunk by area where they
// must get smaller, and the tray's rim is drawn at the icon's own size.
//
// A strike moves both figures: the hero lunges and the foe recoils by
// `strikeShift(side)` pixels, so every keystroke reads even at 22 pixels.
//
//   IconScene scene;
//   scene.hero = IconScene::Hero{frame, idleFrame};
//   scene.foe = IconScene::Foe{bossFrame, "Bog Troll"};
//   BitmapRef icon = drawIconScene(scene, 22);   // 22 × 22, outlined
#pragma once

#include <optional>
#include <string>

#include "art/pixels/UnitCanvas.h"
#include "art/sprites/BossSpriteFrames.h"
#include "art/sprites/HeroSpriteSheet.h"

namespace tarnwick {

struct IconScene {
  struct Hero {
    HeroSpriteSheet::Frame frame;
    // The hero's still idle frame: every pose of one hero is sized and
    // placed by it, so an attack frame's weapon reaches out instead of the
    // whole figure being fitted again.
    HeroSpriteSheet::Frame reference;
    bool hurt = false;     // shifted a pixel back and tinted red
    bool centred = false;  // the victorious hero alone in the middle
  };
  struct Foe {
    // None: the orange block of a foe without frames.
    std::optional<BossSpriteSheet::Frame> frame;
    std::string name;  // its size class decides how tall it stands
    bool hurt = false;
  };
  std::optional<Hero> hero;
  std::optional<Foe> foe;
  // The camp: the fire (when it loaded) or the loot chest in its place.
  bool camp = false;
  BitmapRef fire;
  BitmapRef chest;
  // A strike frame: the hero lunges, the foe recoils.
  bool strike = false;
};

// How far a strike moves the figures at an icon `side` pixels square.
int strikeShift(int side);
// The least height each figure fills, as a share of the icon's side.
inline constexpr double kIconHeroShare = 0.6;
inline constexpr double kIconFoeShare = 0.6;
inline constexpr double kIconTinyFoeShare = 0.4;

// The scene drawn `side` × `side` pixels and outlined; null for a side below
// 1 or when it cannot be drawn.
BitmapRef drawIconScene(const IconScene& scene, int side);

}  // namespace tarnwick

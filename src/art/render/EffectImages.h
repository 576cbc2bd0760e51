// EffectImages: draws the pictures of the combat effects with QPainter: the
// burst symbol, the slain banner and the floating damage number, each into a
// transparent image of the backing scale handed back as a `Bitmap`. The
// numbers' text outlines are put together from outlines kept per font and
// character.
//
//   EffectImages images;
//   BitmapRef banner = images.banner("BOSS SLAIN", "+300 GOLD", 2);
//
// Main thread only (QPainter text on the GUI thread).
#pragma once

#include <QImage>

#include "art/layers/CombatEffects.h"
#include "art/render/TextOutlines.h"

namespace tarnwick::render {

class EffectImages final : public layers::EffectPainter {
 public:
  BitmapRef burst(bool critical, double scale) override;
  BitmapRef banner(const std::string& title, const std::string& rewardLine, double scale) override;
  BitmapRef number(const layers::DamageNumberLook& look, double scale) override;

 private:
  TextOutlines outlines_;
};

// An image's pixels in the shared bitmap layout (a copy); null for a null image.
BitmapRef bitmapFromImage(const QImage& image);

}  // namespace tarnwick::render

// The boss intro's content and its fades, as plain values: what the banner
// says for a fight and how visible it is at a moment of a fade. The overlay
// widget (battle/views/BossIntroOverlay.h) decides when to show it; the
// announcement itself is claimed once per fight through `claimIntro`.
//
//   if (auto content = battle::bossIntroContent(stage)) banner->setContent(*content);
//   IntroFade fade = IntroFade::in(now, current);  // 0.35 s ease-out to 1
//   double v = fade.valueAt(scheduler.uptime());
#pragma once

#include <optional>
#include <string>

#include "art/layers/Geometry.h"
#include "model/ModelRecords.h"

namespace tarnwick::battle {

struct BossIntroContent {
  BossRank rank = BossRank::none;
  std::string rankText;
  std::string name;
  std::string motto;
  std::string levelLine;
  layers::Color tint;
  friend bool operator==(const BossIntroContent&, const BossIntroContent&) = default;
};

// The banner of a raid fight (a stage with a dungeon id and a foe); none for
// any other stage. The realm is the catalogue's for the stage's dungeon id.
std::optional<BossIntroContent> bossIntroContent(const FightStage& stage);

// The one line a screen reader hears for the banner.
std::string bossIntroAccessibleText(const BossIntroContent& content);

// One fade of the banner's visibility (0 hidden, 1 fully shown): from the
// value it had when the fade began to its target, eased over its duration.
// Opacity follows the value; unless motion is reduced the banner's scale
// runs from 0.85 at 0 to 1 at 1 with it.
struct IntroFade {
  double from = 0;
  double to = 0;
  double start = 0;
  double duration = 0;
  bool easeOut = true;  // entering eases out, leaving eases in

  // Fading in over 0.35 s, eased out; fading out over 0.45 s, eased in.
  static IntroFade in(double now, double current);
  static IntroFade out(double now, double current);

  double valueAt(double t) const;
  bool isFinished(double t) const { return !(t < start + duration); }
};

// The banner's scale at visibility `v`.
double introScale(double v, bool reduceMotion);

}  // namespace tarnwick::battle

// What the hero powers button and its card say, for either hero kit (the raid
// run through `RunKitReadings`, or the classic hero): the button's spoken
// label and tooltip, and the card's name, skill lines, the daylight line of
// the moment and the call-detection note.
//
//   const HeroPowers powers = heroPowers(classicHero, now);
//   button->setToolTip(powers.tooltip);   // the class description, no meter text
//
// An id the roster lacks reads as the default hero (`heroDefinition`).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "heroes/HeroClassKit.h"
#include "heroes/RunTexts.h"
#include "support/Date.h"

namespace tarnwick::screens {

struct HeroPowers {
  std::string name;
  std::string accessibilityLabel;  // "<Hero> abilities"
  std::string tooltip;
  std::vector<std::string> skillLines;        // of the effective hero, in order
  std::optional<std::string> daylightLine;    // heroes with a daylight kit
  std::optional<std::string> privacyNote;     // heroes with a song kit
  friend bool operator==(const HeroPowers&, const HeroPowers&) = default;
};

template <HeroClassKit K>
HeroPowers heroPowers(const K& kit, Date now) {
  const RoguelikeHero effective = kit.effectiveHero();
  HeroPowers p;
  p.name = effective.name;
  p.accessibilityLabel = effective.name + " abilities";
  p.tooltip = classDescription(effective, std::nullopt);
  p.skillLines = effective.skillLines();
  p.daylightLine = kit.daylightNowText(now);
  p.privacyNote = kit.hero().privacyNote();
  return p;
}

}  // namespace tarnwick::screens

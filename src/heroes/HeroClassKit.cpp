#include "heroes/HeroClassKit.h"

namespace tarnwick {

const RoguelikeHero& heroDefinition(std::string_view heroID) { return RoguelikeHero::lookup(heroID); }

ClassKitRefs ClassKitRefs::of(const RoguelikeHero& hero) noexcept {
  return ClassKitRefs{.chivalry = kitPointer(hero.chivalry),
                      .marksmanship = kitPointer(hero.marksmanship),
                      .daylight = kitPointer(hero.daylight),
                      .stances = kitPointer(hero.stances),
                      .arcane = kitPointer(hero.arcane),
                      .evocation = kitPointer(hero.evocation),
                      .fury = kitPointer(hero.fury),
                      .ballad = kitPointer(hero.ballad),
                      .flame = kitPointer(hero.flame)};
}

}  // namespace tarnwick

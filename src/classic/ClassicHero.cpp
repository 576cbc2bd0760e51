#include "classic/ClassicHero.h"

#include <algorithm>
#include <utility>

namespace tarnwick {

ClassicHero::ClassicHero(std::string id) : heroID(std::move(id)) {}

const PowerSheet& ClassicHero::powerSheet() const {
  const auto& sheets = RoguelikeHero::innateSheets();
  const auto it = sheets.find(hero().id);
  if (it != sheets.end()) return it->second;
  static const PowerSheet empty;
  return empty;
}

ClassStrokeYield ClassicHero::applyClassKits(const KeyContext& context, double base) {
  return applyClassMechanics(*this, ClassKitRefs::of(hero()), idleSeconds, isFighting(), context, base);
}

StanceStep ClassicHero::applyStances(const KeyContext& context, const Stances& kit) {
  return tarnwick::applyStances(*this, kit, context);
}

double ClassicHero::performKata(const Stances& kit, double worth) { return tarnwick::performKata(*this, kit, worth); }

SongAdvance ClassicHero::advanceSong(Date now, double seconds) {
  return advanceSong(now, seconds, LocalCalendar::system());
}

SongAdvance ClassicHero::advanceSong(Date now, double seconds, const LocalCalendar& calendar) {
  const auto& kit = ballad();
  if (!kit) return {};
  return advanceSongState(songState, *kit, now, seconds, calendar);
}

ClassicStrike ClassicHero::strike(const KeyContext& context, double base, double roll) {
  const RoguelikeHero& definition = hero();
  const PowerSheet& sheet = powerSheet();
  const double chance = std::min(sheet.keyedCriticalChance(context) + currentAim(), 0.75);
  double multiplier = sheet.keyedCriticalMultiplier(context);
  const double floor = definition.marksmanship && context.foePercent > definition.marksmanship->longShotAbove
                           ? definition.marksmanship->longShotMultiplier
                           : 1.0;
  if (floor >= multiplier) multiplier = floor;

  const ClassStrokeYield yield =
      applyClassMechanics(*this, ClassKitRefs::of(definition), idleSeconds, isFighting(), context, base);
  idleSeconds = 0;

  const bool critical = chance > roll;
  ClassicStrike out;
  out.damage = (base * yield.multiplier + yield.extra) * (critical ? multiplier : 1.0) + yield.burst;
  out.classBonus = yield.extra + yield.burst;
  out.critical = critical;
  return out;
}

bool operator==(const ClassicHero& a, const ClassicHero& b) {
  return canonicallyEqual(a.heroID, b.heroID) && a.idleSeconds == b.idleSeconds &&
         static_cast<const HeroClassState&>(a) == static_cast<const HeroClassState&>(b);
}

void toJson(Json& out, const ClassicHero& hero) {
  JsonObjectBuilder builder(out);
  builder.field("heroID", hero.heroID).field("idleSeconds", hero.idleSeconds);
  writeClassStateFields(builder, hero);
}

bool fromJson(const Json& in, ClassicHero& hero, JsonDecoder& d) {
  return d.object(in) && d.required(in, "heroID", hero.heroID) && d.required(in, "idleSeconds", hero.idleSeconds) &&
         readClassStateFields(in, hero, d);
}

}  // namespace tarnwick

// The protocol of a hero's class mechanics, shared by the classic hero and the
// raid run, and the readings every conformer offers.
//
// A conformer is a record that
//   - stores `heroID` (String) and `idleSeconds` (Double, seconds since the
//     hero's last stroke),
//   - answers `isFighting()` (the classic hero always fights; a run only in
//     its fighting phase),
//   - answers the nine kit requirements `arcane()`, `evocation()`,
//     `chivalry()`, `marksmanship()`, `daylight()`, `stances()`, `fury()`,
//     `flame()` and `ballad()` with the kit in force, or none (a reference to
//     a kit it holds, or a kit it computes),
//   - composes one `HeroClassState`, the twenty read-write class-state fields,
//     reached through `classState()`.
// Deriving from `HeroClassKitReadings<Self>` then gives it `hero()`,
// `effectiveHero()` and every reading below as members, defined once here.
// The per-stroke mechanics that change a conformer are in ClassMechanics.h.
#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "heroes/HeroClassKits.h"
#include "heroes/HeroClassState.h"
#include "heroes/RoguelikeHero.h"
#include "heroes/SongRule.h"
#include "heroes/SongState.h"
#include "support/Calendar.h"
#include "support/Date.h"
#include "support/Saturating.h"

namespace tarnwick {

// The roster record of a hero id; the knight's for an id the roster lacks.
const RoguelikeHero& heroDefinition(std::string_view heroID);

// The kits one hero strikes with at one moment: each points at the kit in
// force, or is null for a class the hero does not have. A view: it points into
// a hero record or into kits its maker keeps alive.
struct ClassKitRefs {
  const Chivalry* chivalry = nullptr;
  const Marksmanship* marksmanship = nullptr;
  const Daylight* daylight = nullptr;
  const Stances* stances = nullptr;
  const ArcaneCraft* arcane = nullptr;
  const Evocation* evocation = nullptr;
  const Fury* fury = nullptr;
  const Balladry* ballad = nullptr;
  const Flamecraft* flame = nullptr;

  // The kits of a hero record.
  static ClassKitRefs of(const RoguelikeHero& hero) noexcept;
};

template <class Kit>
const Kit* kitPointer(const std::optional<Kit>& kit) noexcept {
  return kit ? &*kit : nullptr;
}

namespace detail {
template <class Expression, class Kit>
concept KitAnswer = std::same_as<std::remove_cvref_t<Expression>, std::optional<Kit>>;
}  // namespace detail

template <class K>
concept HeroClassKit = requires(const K& k, K& m) {
  { k.heroID } -> std::convertible_to<std::string_view>;
  { k.idleSeconds } -> std::convertible_to<double>;
  { k.isFighting() } -> std::convertible_to<bool>;
  { k.arcane() } -> detail::KitAnswer<ArcaneCraft>;
  { k.evocation() } -> detail::KitAnswer<Evocation>;
  { k.chivalry() } -> detail::KitAnswer<Chivalry>;
  { k.marksmanship() } -> detail::KitAnswer<Marksmanship>;
  { k.daylight() } -> detail::KitAnswer<Daylight>;
  { k.stances() } -> detail::KitAnswer<Stances>;
  { k.fury() } -> detail::KitAnswer<Fury>;
  { k.flame() } -> detail::KitAnswer<Flamecraft>;
  { k.ballad() } -> detail::KitAnswer<Balladry>;
  { k.classState() } -> std::same_as<const HeroClassState&>;
  { m.classState() } -> std::same_as<HeroClassState&>;
};

// The formulas that both the readings and the per-stroke mechanics use.
namespace classformula {

// The knight's damage bonus for a count of resolve strokes, as a share.
inline double resolveBonus(const Chivalry& kit, std::optional<double> resolveStrokes) noexcept {
  return std::min(kit.resolveCap, kit.resolvePerStep * std::floor(resolveStrokes.value_or(0) / kit.resolveStep));
}

// The wizard's charge after a silence, 0...1 (0 for a quotient that is not a
// number).
inline double spellCharge(const ArcaneCraft& kit, double idleSeconds) noexcept {
  const double x = (idleSeconds - kit.chargeDelay) / (kit.fullChargeSeconds - kit.chargeDelay);
  if (!(x > 0)) return 0;
  return x > 1 ? 1 : x;
}

// The evoker's strokes still needed before a switch can burst again.
inline int64_t rearmStrokes(const Evocation& kit, std::optional<int64_t> swapStrokes) noexcept {
  return std::max<int64_t>(0, saturatingSubtract(kit.cooldownStrokes, swapStrokes.value_or(kit.cooldownStrokes)));
}

// The engineer's damage share at a heat.
inline double heatShare(const Flamecraft& kit, double heat) noexcept {
  return kit.coldShare + (kit.hotShare - kit.coldShare) * std::min(std::max(heat, 0.0) / kit.capacity, 1.0);
}

// The local minute of the day of a date, noon when the calendar cannot tell.
inline int localMinuteOfDay(Date date, const LocalCalendar& calendar) {
  return calendar.minuteOfDay(date).value_or(12 * 60);
}

}  // namespace classformula

template <class Self>
class HeroClassKitReadings {
 public:
  // The roster record of the conformer's hero id.
  const RoguelikeHero& hero() const { return heroDefinition(self().heroID); }

  // `hero()` with its nine kits replaced by the conformer's answers: the
  // roster record for a classic hero, the adjusted kits for a raid run.
  RoguelikeHero effectiveHero() const {
    const Self& k = self();
    RoguelikeHero record = hero();
    record.arcane = k.arcane();
    record.evocation = k.evocation();
    record.fury = k.fury();
    record.chivalry = k.chivalry();
    record.marksmanship = k.marksmanship();
    record.daylight = k.daylight();
    record.stances = k.stances();
    record.flame = k.flame();
    record.ballad = k.ballad();
    return record;
  }

  // Knight: the resolve damage bonus now, as a share; 0 without Chivalry.
  double currentResolve() const {
    const auto& kit = self().chivalry();
    return kit ? classformula::resolveBonus(*kit, state().resolveStrokes) : 0;
  }
  double resolveBonus() const { return currentResolve(); }

  // Knight: the strokes the next Return will use; 0 without Chivalry.
  int64_t currentLine() const {
    const auto& kit = self().chivalry();
    return kit ? std::min(state().lineStrokes.value_or(0), kit->blowCap) : 0;
  }
  int64_t lineCount() const { return currentLine(); }

  // Wizard: the charge, 0...1; 0 outside a fight or without ArcaneCraft.
  double spellCharge() const {
    const auto& kit = self().arcane();
    if (!self().isFighting() || !kit) return 0;
    return classformula::spellCharge(*kit, self().idleSeconds);
  }
  bool spellReady() const { return spellCharge() >= 1; }
  bool isFullyCharged() const { return spellReady(); }

  // Evoker: the next stroke bursts (a switch is pending and the kit is armed).
  bool swapReady() const {
    if (!self().isFighting() || !state().swapApp) return false;
    const auto& kit = self().evocation();
    return !kit || classformula::rearmStrokes(*kit, state().swapStrokes) == 0;
  }
  // Evoker: a switch is pending into a window not burst in yet this fight.
  bool isNewDoor() const {
    const HeroClassState& s = state();
    if (!s.swapApp) return false;
    for (const std::string& app : s.recentApps)
      if (app == *s.swapApp) return false;
    return true;
  }
  // Evoker: strokes before a switch can burst again; 0 without Evocation.
  int64_t rearmStrokes() const {
    const auto& kit = self().evocation();
    return kit ? classformula::rearmStrokes(*kit, state().swapStrokes) : 0;
  }
  // Evoker: the distinct windows among the doors.
  int64_t doorCount() const {
    const auto& apps = state().recentApps;
    int64_t count = 0;
    for (std::size_t i = 0; i < apps.size(); ++i) {
      bool seen = false;
      for (std::size_t j = 0; j < i && !seen; ++j) seen = apps[j] == apps[i];
      if (!seen) ++count;
    }
    return count;
  }
  // Evoker: this fight's window switches.
  int64_t switchCount() const { return state().fightSwitches.value_or(0); }

  // Archer: the extra critical chance built this fight; 0 without Marksmanship.
  double currentAim() const {
    const auto& kit = self().marksmanship();
    return kit ? std::min(state().aimStored.value_or(0), kit->aimCap) : 0;
  }

  // Lightbringer: the stored light (not capped here); 0 without Daylight.
  double currentLight() const { return self().daylight() ? state().lightStored.value_or(0) : 0; }
  double storedLight() const { return currentLight(); }

  // Lightbringer: the strength line at a moment ("Now: +80% damage · ..."), in
  // the given calendar or the user's own; none without Daylight.
  std::optional<std::string> daylightNowText(Date date, const LocalCalendar& calendar) const {
    const auto& kit = self().daylight();
    if (!kit) return std::nullopt;
    return kit->statusLine(classformula::localMinuteOfDay(date, calendar), currentLight());
  }
  std::optional<std::string> daylightNowText(Date date) const { return daylightNowText(date, LocalCalendar::system()); }

  // Monk: the stance (insert when none is stored); none without Stances.
  std::optional<Stances::Mode> currentStanceMode() const {
    if (!self().stances()) return std::nullopt;
    return state().vimMode.value_or(Stances::Mode::insert);
  }
  // Monk: the motions of the current visual selection.
  int64_t currentSelection() const { return state().vimSelection.value_or(0); }
  // Monk: the pending command: the count, the operator, then "…" while a text
  // object is pending ("3d…"); empty without Stances.
  std::string pendingCommandText() const {
    if (!self().stances()) return {};
    const HeroClassState& s = state();
    std::string text;
    if (s.vimCount) text += std::to_string(*s.vimCount);
    if (s.vimOperator) text += *s.vimOperator;
    if (s.vimTextObject == true) text += "\u2026";
    return text;
  }
  std::string pendingKata() const { return pendingCommandText(); }
  // Monk: the flow that counts (at most flowCap); 0 without Stances.
  int64_t currentFlow() const {
    const auto& kit = self().stances();
    return kit ? std::min(state().vimFlow.value_or(0), kit->flowCap) : 0;
  }
  int64_t flowCount() const { return currentFlow(); }

  // Engineer: the heat now, after the cooling of the current silence (no
  // cooling outside a fight); 0 without Flamecraft.
  double currentHeat() const {
    const auto& kit = self().flame();
    if (!kit) return 0;
    const double idle = self().isFighting() ? self().idleSeconds : 0;
    return std::max(0.0, std::min(state().heatStored.value_or(0), kit->capacity) -
                             kit->coolPerSecond * std::max(0.0, idle - kit->grace));
  }
  // Engineer: strokes to the next gout, at least 1; none without Flamecraft.
  std::optional<int64_t> goutStrokes() const {
    const auto& kit = self().flame();
    if (!kit) return std::nullopt;
    const double strokes = std::ceil((kit->capacity - currentHeat()) / kit->gain);
    if (!(strokes > 1)) return 1;
    return strokes >= 9.2e18 ? std::numeric_limits<int64_t>::max() : static_cast<int64_t>(strokes);
  }
  // The same count for the ability meter, where no Flamecraft reads 0.
  int64_t strokesToGout() const { return goutStrokes().value_or(0); }

  // Bard: the song (a fresh one when none is stored); none without Balladry.
  std::optional<SongState> currentSong() const {
    if (!self().ballad()) return std::nullopt;
    return state().songState.value_or(SongState{});
  }
  // Bard: minutes sung on calls on the day of the date; 0 when the song's day
  // is another day, or without Balladry.
  double voiceMinutesToday(Date date, const LocalCalendar& calendar) const {
    const auto song = currentSong();
    if (!song || !song->day || *song->day != dayNumber(date, calendar)) return 0;
    return song->daySeconds / 60;
  }
  double voiceMinutesToday(Date date) const { return voiceMinutesToday(date, LocalCalendar::system()); }
  double callMinutesToday(Date date, const LocalCalendar& calendar) const { return voiceMinutesToday(date, calendar); }
  double callMinutesToday(Date date) const { return voiceMinutesToday(date); }

  // Barbarian: the rage held now (at most the capacity); 0 without Fury.
  double currentRage() const {
    const auto& kit = self().fury();
    return kit ? std::min(state().rageStored.value_or(0), kit->capacity) : 0;
  }

 protected:
  HeroClassKitReadings() = default;

 private:
  const Self& self() const { return static_cast<const Self&>(*this); }
  const HeroClassState& state() const { return self().classState(); }
};

}  // namespace tarnwick

// One snapshot of a hero's ability meter: icon, bar, two status lines, an
// optional counter, the tooltip and the spoken sentence. Built from any
// class-kit conformer at a moment, the same way for the classic hero and the
// raid run.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "heroes/HeroClassKit.h"
#include "heroes/HeroClassKits.h"
#include "heroes/RoguelikeHero.h"
#include "support/Calendar.h"
#include "support/Date.h"

namespace tarnwick {

// `hm`: a count truncated to a whole number n, written n / 60, ":", then
// n modulo 60 in two digits: 125 -> "2:05", 59.9 -> "0:59", 3725 -> "62:05".
std::string formatMinutesSeconds(double value);

struct AbilityMeterReading {
  // The meter of each class mechanic (the barbarian's rage has its own).
  enum class Kind { knight, wizard, evoker, archer, cleric, monk, engineer, bard };
  // The colours of icons, bars and lines; the views decide what each looks like.
  enum class Ink { muted, yellow, cyan, purple, teal, green, indigo, gray, orange };

  Kind kind = Kind::knight;
  std::string icon;  // system symbol name
  Ink tint = Ink::muted;
  double fraction = 0;  // bar fill, 0...1
  std::string line1;
  std::string line2;
  Ink ink1 = Ink::muted;
  Ink ink2 = Ink::muted;
  std::string help;  // the tooltip; empty when built without help
  std::string accessibility;
  std::string counter;               // set for the evoker only
  std::vector<Ink> pips;             // left empty by `make`
  bool hidesLine2 = false;           // left false by `make`
  std::optional<double> chargeSpan;  // seconds of a full charge; the wizard only

  // The reading of a conformer at `date`, or none for a hero without a meter
  // (no kit, or only the barbarian's). The kit decides the kind, in the order
  // knight, wizard, evoker, archer, cleric, monk, engineer, bard. Local times
  // and day numbers come from `calendar`; locale numbers from the player's
  // marks (currentNumberMarks). `withHelp` builds the tooltip.
  template <HeroClassKit K>
  static std::optional<AbilityMeterReading> make(const K& conformer, Date date, bool withHelp,
                                                 const LocalCalendar& calendar);
  // The same in the user's own calendar, read only for a kit that tells
  // local time (reading the system's zone costs more than most readings).
  template <HeroClassKit K>
  static std::optional<AbilityMeterReading> make(const K& conformer, Date date, bool withHelp) {
    std::optional<LocalCalendar> system;
    return makeIn(conformer, date, withHelp, [&system]() -> const LocalCalendar& {
      if (!system) system = LocalCalendar::system();
      return *system;
    });
  }

  // The daylight of a minute: whether it is day, and the damage factor as
  // text with 0 to 2 fraction digits in the player's marks. Served from a
  // one-slot cache while the minute, the calendar's time zone and the kit stay
  // the same, so a change of the player's marks shows from the next minute on.
  struct SunReadout {
    bool day = false;
    std::string factor;
    friend bool operator==(const SunReadout&, const SunReadout&) = default;
  };
  static SunReadout sunReadout(const Daylight& kit, Date date, const LocalCalendar& calendar);

  friend bool operator==(const AbilityMeterReading&, const AbilityMeterReading&) = default;

 private:
  // `make` with the calendar asked of `calendarOf` only by the kinds that use it.
  template <HeroClassKit K, class CalendarSource>
  static std::optional<AbilityMeterReading> makeIn(const K& conformer, Date date, bool withHelp,
                                                   CalendarSource&& calendarOf);
};

// "knight", "wizard", "evoker", "archer", "cleric", "monk", "engineer", "bard".
std::string_view rawValue(AbilityMeterReading::Kind kind);
std::optional<AbilityMeterReading::Kind> abilityMeterKindFromRawValue(std::string_view raw);
// The nine inks in declaration order.
const std::array<AbilityMeterReading::Ink, 9>& allAbilityMeterInks();

// The per-kind builders behind `make`, fed with the conformer's readings.
namespace detail::meter {

struct KnightInput {
  const Chivalry& kit;
  double resolve;
  int64_t line;
};
struct WizardInput {
  const ArcaneCraft& kit;
  double charge;
  bool full;
};
struct EvokerInput {
  const Evocation& kit;
  bool swapReady;
  bool newDoor;
  int64_t rearm;
  int64_t doors;
  int64_t switches;
};
struct ArcherInput {
  const Marksmanship& kit;
  double aim;
};
struct ClericInput {
  const Daylight& kit;
  double light;
  std::optional<std::string> nowLine;  // the strength line; only the tooltip shows it
};
struct MonkInput {
  const Stances& kit;
  Stances::Mode mode;
  std::string pending;
  int64_t flow;
  int64_t selection;
};
struct EngineerInput {
  const Flamecraft& kit;
  double heat;
  int64_t toGout;
};
struct BardInput {
  const Balladry& kit;
  SongState song;
  double callMinutes;
};
// `helpHero` is the effective hero whose description makes the tooltip, or
// null for no help.
AbilityMeterReading knight(const KnightInput& in, const RoguelikeHero* helpHero);
AbilityMeterReading wizard(const WizardInput& in, const RoguelikeHero* helpHero);
AbilityMeterReading evoker(const EvokerInput& in, const RoguelikeHero* helpHero);
AbilityMeterReading archer(const ArcherInput& in, const RoguelikeHero* helpHero);
AbilityMeterReading cleric(const ClericInput& in, Date date, const LocalCalendar& calendar,
                           const RoguelikeHero* helpHero);
AbilityMeterReading monk(const MonkInput& in, const RoguelikeHero* helpHero);
AbilityMeterReading engineer(const EngineerInput& in, const RoguelikeHero* helpHero);
AbilityMeterReading bard(const BardInput& in, const RoguelikeHero* helpHero);

}  // namespace detail::meter

template <HeroClassKit K>
std::optional<AbilityMeterReading> AbilityMeterReading::make(const K& k, Date date, bool withHelp,
                                                             const LocalCalendar& calendar) {
  return makeIn(k, date, withHelp, [&calendar]() -> const LocalCalendar& { return calendar; });
}

template <HeroClassKit K, class CalendarSource>
std::optional<AbilityMeterReading> AbilityMeterReading::makeIn(const K& k, Date date, bool withHelp,
                                                               CalendarSource&& calendarOf) {
  std::optional<RoguelikeHero> effective;
  if (withHelp) effective = k.effectiveHero();
  const RoguelikeHero* help = effective ? &*effective : nullptr;

  if (const auto& kit = k.chivalry()) return detail::meter::knight({*kit, k.resolveBonus(), k.lineCount()}, help);
  if (const auto& kit = k.arcane()) return detail::meter::wizard({*kit, k.spellCharge(), k.isFullyCharged()}, help);
  if (const auto& kit = k.evocation()) {
    return detail::meter::evoker({*kit, k.swapReady(), k.isNewDoor(), k.rearmStrokes(), k.doorCount(), k.switchCount()},
                                 help);
  }
  if (const auto& kit = k.marksmanship()) return detail::meter::archer({*kit, k.currentAim()}, help);
  if (const auto& kit = k.daylight()) {
    // The strength line only feeds the tooltip.
    const LocalCalendar& calendar = calendarOf();
    auto nowLine = withHelp ? k.daylightNowText(date, calendar) : std::nullopt;
    return detail::meter::cleric({*kit, k.storedLight(), std::move(nowLine)}, date, calendar, help);
  }
  if (const auto& kit = k.stances()) {
    if (const auto mode = k.currentStanceMode()) {
      return detail::meter::monk({*kit, *mode, k.pendingKata(), k.flowCount(), k.currentSelection()}, help);
    }
  }
  if (const auto& kit = k.flame()) return detail::meter::engineer({*kit, k.currentHeat(), k.strokesToGout()}, help);
  if (const auto& kit = k.ballad()) {
    if (const auto song = k.currentSong())
      return detail::meter::bard({*kit, *song, k.callMinutesToday(date, calendarOf())}, help);
  }
  return std::nullopt;
}

}  // namespace tarnwick

#include "classic/AbilityMeterReading.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

#include "heroes/RunTexts.h"
#include "support/NumberFormat.h"

namespace tarnwick {

namespace {

using Ink = AbilityMeterReading::Ink;
using Kind = AbilityMeterReading::Kind;

constexpr std::array<Ink, 9> kInks{Ink::muted, Ink::yellow, Ink::cyan, Ink::purple, Ink::teal,
                                   Ink::green, Ink::indigo, Ink::gray, Ink::orange};
constexpr std::array<std::string_view, 8> kKindNames{"knight", "wizard", "evoker",   "archer",
                                                     "cleric", "monk",   "engineer", "bard"};

// ------------------------------------------------------- number formats

// x truncated toward zero, plain digits.
std::string whole(double x) { return std::to_string(truncateToInt64(x)); }
// x × 100, halves away from zero, plain digits.
std::string pct(double x) { return std::to_string(roundToInt64(x * 100)); }
// 0 to 1 fraction digits, en_US marks.
std::string one(double x) { return formatOneDecimal(x); }
// 0 to 2 fraction digits, the player's marks.
std::string loc2(double x) { return formatDecimal(x, 2, currentNumberMarks()); }
// Exactly 1 fraction digit, the player's marks.
std::string loc1(double x) {
  const NumberMarks& marks = currentNumberMarks();
  std::string text = formatDecimal(x, 1, marks);
  if (text.find(marks.decimal) == std::string::npos) text += marks.decimal + "0";
  return text;
}
// The default decimal style of the player's locale: up to 3 fraction digits.
std::string plain(double x) { return formatDecimal(x, 3, currentNumberMarks()); }
std::string grouped(int64_t n) { return formatGroupedInteger(n, currentNumberMarks()); }
std::string integer(int64_t n) { return std::to_string(n); }

AbilityMeterReading base(Kind kind, std::string icon, Ink tint, double fraction) {
  AbilityMeterReading reading;
  reading.kind = kind;
  reading.icon = std::move(icon);
  reading.tint = tint;
  reading.fraction = fraction;
  return reading;
}

std::string helpText(const RoguelikeHero* hero, std::string_view meterText) {
  return hero ? classDescription(*hero, meterText) : std::string();
}

std::string_view stanceName(Stances::Mode mode) {
  switch (mode) {
    case Stances::Mode::insert:
      return "INSERT";
    case Stances::Mode::normal:
      return "NORMAL";
    case Stances::Mode::visual:
      return "VISUAL";
    case Stances::Mode::command:
      return "COMMAND";
  }
  return "INSERT";
}

constexpr std::array<std::string_view, 4> kEncoreLines{"MAGNIFICENT, WASN'T I?", "THEY LOVED ME", "BRAVO! BRAVISSIMO!",
                                                       "AN ENCORE? IF I MUST"};

// The one-slot daylight cache: the readout of the last minute asked for.
struct CachedSunReadout {
  int64_t minute = 0;
  std::string zone;
  Daylight rules;
  bool day = false;
  std::string factor;
};

std::optional<CachedSunReadout>& sunReadoutSlot() {
  static std::optional<CachedSunReadout> slot;
  return slot;
}

}  // namespace

std::string formatMinutesSeconds(double value) {
  const int64_t n = truncateToInt64(value);
  char rest[32];
  std::snprintf(rest, sizeof rest, "%02d", static_cast<int>(n % 60));
  return std::to_string(n / 60) + ":" + rest;
}

std::string_view rawValue(AbilityMeterReading::Kind kind) { return kKindNames[static_cast<std::size_t>(kind)]; }

std::optional<AbilityMeterReading::Kind> abilityMeterKindFromRawValue(std::string_view raw) {
  for (std::size_t i = 0; i < kKindNames.size(); ++i)
    if (kKindNames[i] == raw) return static_cast<Kind>(i);
  return std::nullopt;
}

const std::array<AbilityMeterReading::Ink, 9>& allAbilityMeterInks() { return kInks; }

AbilityMeterReading::SunReadout AbilityMeterReading::sunReadout(const Daylight& kit, Date date,
                                                                const LocalCalendar& calendar) {
  const int64_t minute = static_cast<int64_t>(std::floor(date.unixSeconds() / 60));
  const std::string& zone = calendar.timeZoneId();
  auto& slot = sunReadoutSlot();
  if (slot && slot->minute == minute && slot->zone == zone && slot->rules == kit) return {slot->day, slot->factor};

  const int m = classformula::localMinuteOfDay(date, calendar);
  const bool day = kit.dawn <= m && m < kit.dusk;
  std::string factor = loc2(kit.factor(m));
  slot = CachedSunReadout{minute, zone, kit, day, factor};
  return {day, std::move(factor)};
}

namespace detail::meter {

AbilityMeterReading knight(const KnightInput& in, const RoguelikeHero* helpHero) {
  const Chivalry& kit = in.kit;
  const Ink tint = in.resolve >= kit.resolveCap ? Ink::yellow : Ink::cyan;
  AbilityMeterReading r =
      base(Kind::knight, "shield.lefthalf.filled", tint, in.resolve / std::max(kit.resolveCap, 0.001));
  r.line1 = "RESOLVE +" + pct(in.resolve) + "%";
  r.line2 = "LINE " + integer(in.line) + " \u2192 \u23CE";
  r.ink1 = tint;
  r.ink2 = in.line >= kit.blowCap ? Ink::yellow : Ink::muted;
  r.help = helpText(helpHero,
                    "RESOLVE is your damage bonus right now. LINE counts the strokes your next Return will use; it "
                    "turns gold at " +
                        integer(kit.blowCap) + ".");
  r.accessibility =
      "Knight resolve plus " + pct(in.resolve) + " percent. " + integer(in.line) + " strokes since the last Return.";
  return r;
}

AbilityMeterReading wizard(const WizardInput& in, const RoguelikeHero* helpHero) {
  const ArcaneCraft& kit = in.kit;
  AbilityMeterReading r = base(Kind::wizard, "sparkles", in.full ? Ink::yellow : Ink::purple, in.charge);
  r.line1 = in.full ? "MAX CHARGE" : in.charge > 0 ? "CHARGING" : "CLICK = SPELL";
  r.line2 = "CLICK \u00D7" + one(kit.clickStrokes) + " \u00B7 SCROLL \u00D7" + one(kit.scrollStrokes) +
            " \u00B7 SWIPE \u00D7" + one(kit.gestureStrokes);
  r.ink1 = in.full ? Ink::yellow : Ink::muted;
  r.ink2 = Ink::cyan;
  r.chargeSpan = std::max(0.0, kit.fullChargeSeconds - kit.chargeDelay);
  r.help = helpText(helpHero,
                    "the bar fills while you stay silent and turns gold at full charge; your next click, scroll or "
                    "gesture casts it. CLICK, SCROLL and SWIPE show what a rested spell is worth in strokes.");
  // The charge in the sentence is cut down, not rounded.
  r.accessibility = "Wizard charge " + whole(in.charge * 100) + " percent. A click hits " + one(kit.clickStrokes) +
                    " times, a scroll " + one(kit.scrollStrokes) + ", a gesture " + one(kit.gestureStrokes) + " times.";
  return r;
}

AbilityMeterReading evoker(const EvokerInput& in, const RoguelikeHero* helpHero) {
  const Evocation& kit = in.kit;
  const double fraction = in.swapReady ? 1.0
                                       : 1.0 - static_cast<double>(in.rearm) /
                                                   static_cast<double>(std::max<int64_t>(1, kit.cooldownStrokes));
  AbilityMeterReading r = base(Kind::evoker, "square.on.square", in.swapReady ? Ink::yellow : Ink::teal, fraction);
  if (in.swapReady && in.newDoor) {
    r.line1 = "NEW DOOR: TYPE";
  } else if (in.swapReady) {
    r.line1 = "SWAP READY: TYPE";
  } else if (in.rearm == 0) {
    r.line1 = "READY: SWITCH WINDOW";
  } else {
    r.line1 = "RE-ARMING " + integer(in.rearm);
  }
  r.line2 = "DOORS " + integer(in.doors) + " \u00B7 NEW \u00D7" + loc2(kit.newDoorBoost);
  r.ink1 = in.swapReady ? Ink::yellow : Ink::muted;
  r.ink2 = Ink::cyan;
  r.counter = "\u21C4" + integer(in.switches);
  r.help = helpText(helpHero,
                    "RE-ARMING counts the strokes before a switch can burst again; READY: SWITCH WINDOW means it "
                    "can; SWAP READY: TYPE means your next stroke bursts, NEW DOOR: TYPE that it bursts \u00D7" +
                        plain(kit.newDoorBoost) +
                        " in a window you have not burst in yet this fight. DOORS counts those windows. \u21C4 "
                        "counts this fight's switches.");
  r.accessibility = "Evoker " + r.line1 + ". Switches " + integer(in.switches) + ". " + integer(in.doors) +
                    " windows opened this fight.";
  return r;
}

AbilityMeterReading archer(const ArcherInput& in, const RoguelikeHero* helpHero) {
  const Marksmanship& kit = in.kit;
  AbilityMeterReading r = base(Kind::archer, "scope", Ink::green, in.aim / std::max(kit.aimCap, 0.001));
  r.line1 = "AIM +" + pct(in.aim) + "% CRIT";
  r.line2 = "DELETE SHAKES IT";
  r.ink1 = Ink::green;
  r.ink2 = Ink::green;
  r.help = helpText(helpHero, "AIM is the extra crit chance your typing has built this fight; the bar is full at +" +
                                  pct(kit.aimCap) + "%.");
  r.accessibility = r.line1 + ". Delete shakes it.";
  return r;
}

AbilityMeterReading cleric(const ClericInput& in, Date date, const LocalCalendar& calendar,
                           const RoguelikeHero* helpHero) {
  const Daylight& kit = in.kit;
  const AbilityMeterReading::SunReadout sun = AbilityMeterReading::sunReadout(kit, date, calendar);
  const Ink tint = sun.day ? Ink::yellow : Ink::indigo;
  AbilityMeterReading r =
      base(Kind::cleric, sun.day ? "sun.max.fill" : "moon.fill", tint, in.light / std::max(kit.lightCap, 1.0));
  if (sun.day) {
    r.line1 = "SUN \u00D7" + sun.factor;
  } else {
    r.line1 = in.light >= 1 ? "LIGHT \u00D71" : "DUSK \u00D7" + sun.factor;
  }
  r.line2 = "LIGHT " + grouped(truncateToInt64(in.light));
  r.ink1 = tint;
  r.ink2 = tint;
  if (helpHero) {
    std::string meterText = in.nowLine ? *in.nowLine + ". " : std::string();
    meterText += "SUN is the damage multiplier the clock gives right now. After " + formatClockTime(kit.dusk) +
                 ", LIGHT \u00D71 means stored light keeps your strokes in full, and DUSK means it has run out. "
                 "LIGHT below is what you have stored.";
    r.help = helpText(helpHero, meterText);
  }
  r.accessibility = r.line1 + ". Stored light " + whole(in.light) + ".";
  return r;
}

AbilityMeterReading monk(const MonkInput& in, const RoguelikeHero* helpHero) {
  const bool insert = in.mode == Stances::Mode::insert;
  const Ink tint = insert ? Ink::gray : Ink::orange;
  AbilityMeterReading r = base(Kind::monk, "figure.mind.and.body", tint, insert ? 0.0 : 1.0);
  r.line1 = "-- " + std::string(stanceName(in.mode)) + " --";
  if (in.mode == Stances::Mode::visual) r.line1 += " " + integer(in.selection);
  if (!in.pending.empty()) {
    r.line2 = "KATA " + in.pending;
  } else if (!insert) {
    r.line2 = "FLOW +" + pct(in.kit.flowStep * static_cast<double>(in.flow)) + "%";
  } else {
    r.line2 = "ESC TO STRIKE";
  }
  r.ink1 = tint;
  r.ink2 = tint;
  r.help = helpText(helpHero,
                    "the top line is your Vim mode (gray: insert, weak; orange: normal, strong). Below it: KATA and "
                    "the operator waiting for its motion, or FLOW and the bonus of the katas you chained.");
  r.accessibility = "Monk " + r.line1 + ". " + r.line2;
  return r;
}

AbilityMeterReading engineer(const EngineerInput& in, const RoguelikeHero* helpHero) {
  const Flamecraft& kit = in.kit;
  const bool boiling = in.heat >= 0.8 * kit.capacity;
  const Ink tint = boiling ? Ink::orange : in.heat > 0 ? Ink::yellow : Ink::gray;
  AbilityMeterReading r = base(Kind::engineer, "flame.fill", tint, in.heat / std::max(kit.capacity, 1.0));
  const std::string share =
      loc1(kit.coldShare + (kit.hotShare - kit.coldShare) * std::min(1.0, in.heat / kit.capacity));
  const std::string gout = integer(in.toGout);
  if (in.heat == 0) {
    r.line1 = "TYPE TO IGNITE";
  } else if (boiling) {
    r.line1 = "BOILING \u00B7 GOUT IN " + gout;
  } else {
    r.line1 = "GOUT IN " + gout;
  }
  r.line2 = "HEAT " + whole(in.heat) + "/" + whole(kit.capacity) + " \u00B7 \u00D7" + share;
  r.ink1 = boiling ? Ink::orange : Ink::muted;
  r.ink2 = boiling ? Ink::orange : Ink::yellow;
  r.help = helpText(helpHero,
                    "HEAT and the damage multiplier it gives your strokes now. GOUT IN counts the strokes to the "
                    "next gout; BOILING means it is close.");
  r.accessibility = "Engineer heat " + whole(in.heat) + " of " + whole(kit.capacity) + ", damage times " + share +
                    ". Gout in " + gout + " strokes.";
  return r;
}

AbilityMeterReading bard(const BardInput& in, const RoguelikeHero* helpHero) {
  const Balladry& kit = in.kit;
  const SongState& song = in.song;
  const double calls = in.callMinutes;
  const double voice = std::max(0.0, kit.voiceMinutes - calls);
  const bool encore = song.encore >= 1;
  const std::string callsLine = "CALLS " + formatMinutesSeconds(calls) + " \u00B7 VOICE " + formatMinutesSeconds(voice);
  const double fraction = kit.voiceMinutes >= 1 ? std::min(1.0, calls / kit.voiceMinutes) : std::min(1.0, calls);

  AbilityMeterReading r = base(Kind::bard, "music.note", Ink::gray, fraction);
  if (song.singing && voice > 0) {
    r.line1 = "\u266A SINGING \u00B7 " + whole(song.seconds / 60) + " MIN";
    r.line2 = callsLine;
    r.ink1 = Ink::yellow;
    r.tint = Ink::yellow;
  } else if (song.singing) {
    r.line1 = "\u266A HOARSE \u00B7 STILL HEALING";
    r.line2 = callsLine;
    r.ink1 = Ink::muted;
    r.tint = Ink::yellow;
  } else if (song.tuning) {
    r.line1 = "\u266A TUNING UP\u2026";
    r.line2 = callsLine;
    r.ink1 = Ink::muted;
    r.tint = encore ? Ink::orange : Ink::gray;
  } else if (encore) {
    const int64_t minutes = truncateToInt64(song.daySeconds / 60);
    r.line1 = std::string(kEncoreLines[static_cast<std::size_t>(((minutes % 4) + 4) % 4)]);
    r.line2 = "ENCORE \u00D7" + plain(kit.encoreBoost) + " \u00B7 " + whole(song.encore) + " STROKES";
    r.ink1 = Ink::yellow;
    r.tint = Ink::orange;
  } else {
    r.line1 = "LUTE " + pct(kit.strokeShare) + "% \u00B7 CALL TO SING";
    r.line2 = callsLine;
    r.ink1 = Ink::muted;
    r.tint = Ink::gray;
  }
  r.ink2 = encore ? Ink::orange : Ink::muted;
  r.help = helpText(helpHero,
                    "the top line says what the bard is doing: tuning up once a call starts, singing, taking a bow "
                    "with the encore after it. CALLS is today's time on calls, VOICE the song left today; the bar "
                    "fills as the voice is spent, and a hoarse bard still heals.");
  r.accessibility = "Bard. " + r.line1 + ". " + r.line2 + ".";
  return r;
}

}  // namespace detail::meter

}  // namespace tarnwick

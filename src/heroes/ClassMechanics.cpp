#include "heroes/ClassMechanics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>

namespace tarnwick {

namespace {

// ------------------------------------------------------------ stance keys

constexpr std::array<std::string_view, 5> kOperators{"d", "c", "y", ">", "<"};
constexpr std::array<std::string_view, 21> kMotions{"h", "j", "k", "l", "w", "b", "e", "W", "B", "E", "0",
                                                    "$", "^", "G", "{", "}", "%", "←", "→", "↑", "↓"};
constexpr std::array<std::string_view, 9> kInsertKeys{"i", "a", "o", "I", "A", "O", "s", "S", "C"};

template <std::size_t N>
bool isOneOf(std::string_view key, const std::array<std::string_view, N>& keys) noexcept {
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

bool isOperator(std::string_view key) noexcept { return isOneOf(key, kOperators); }
bool isMotion(std::string_view key) noexcept { return isOneOf(key, kMotions); }
bool isInsertKey(std::string_view key) noexcept { return isOneOf(key, kInsertKeys); }

bool isSingleCharacter(std::string_view key) noexcept {
  return !key.empty() && firstCharacterLength(key) == key.size();
}

// The digit a one-character key reads as, or -1.
int digitOf(std::string_view key) noexcept {
  return key.size() == 1 && key[0] >= '0' && key[0] <= '9' ? key[0] - '0' : -1;
}

bool isInsert(const HeroClassState& state) noexcept {
  return !state.vimMode || *state.vimMode == Stances::Mode::insert;
}

// The count after one more digit, at most 99.
int64_t countWithDigit(std::optional<int64_t> count, int digit) noexcept {
  const int64_t before = std::clamp<int64_t>(count.value_or(0), -99, 99);
  return std::min<int64_t>(before * 10 + digit, 99);
}

void enterInsert(HeroClassState& state) {
  state.vimMode = Stances::Mode::insert;
  state.vimFlow = 0;
  state.vimSelection.reset();
}

// A fresh key in normal mode (no operator pending, or one just dropped).
StanceStep normalFreshKey(HeroClassState& state, const Stances& kit, const std::string& key) {
  if (key == "." && state.vimLastKata) {
    state.vimCount.reset();
    return {1, performKata(state, kit, *state.vimLastKata), 0};
  }
  if (key == ":") {
    state.vimMode = Stances::Mode::command;
    state.vimCommandLine.emplace();
    state.vimCount.reset();
    return {};
  }
  if (key == "v" || key == "V") {
    state.vimMode = Stances::Mode::visual;
    state.vimSelection = 0;
    state.vimCount.reset();
    return {};
  }
  if (isOperator(key)) {
    // The count stays: "3dw" and "d3w" are the same kata.
    state.vimOperator = key;
    return {};
  }
  if (isInsertKey(key)) {
    enterInsert(state);
    state.vimCount.reset();
    return {};
  }
  state.vimCount.reset();
  return {};
}

StanceStep normalKey(HeroClassState& state, const Stances& kit, const std::string& key) {
  if (const int digit = digitOf(key); digit >= 0 && (digit > 0 || state.vimCount)) {
    state.vimCount = countWithDigit(state.vimCount, digit);
    return {};
  }
  if (state.vimOperator) {
    const int64_t count = std::min(std::max<int64_t>(state.vimCount.value_or(1), 1), kit.countCap);
    if (state.vimTextObject == true || key == *state.vimOperator || isMotion(key)) {
      const bool change = *state.vimOperator == "c";
      state.vimOperator.reset();
      state.vimTextObject.reset();
      state.vimCount.reset();
      const double hits = performKata(state, kit, static_cast<double>(count) * kit.kataStrokes);
      if (change) enterInsert(state);
      return {1, hits, 0};
    }
    if (key == "i" || key == "a") {
      state.vimTextObject = true;
      return {};
    }
    state.vimOperator.reset();
    state.vimTextObject.reset();
  }
  return normalFreshKey(state, kit, key);
}

StanceStep visualKey(HeroClassState& state, const Stances& kit, const std::string& key) {
  if (isMotion(key)) {
    state.vimSelection = std::min(saturatingAdd(state.vimSelection.value_or(0), 1), kit.selectionCap);
    return {};
  }
  if (isOperator(key) || key == "x") {
    const double selection = static_cast<double>(state.vimSelection.value_or(0));
    const double hits = performKata(state, kit, (selection * kit.selectionStep + 1) * kit.kataStrokes);
    state.vimSelection.reset();
    if (key == "c") {
      state.vimMode = Stances::Mode::insert;
      state.vimFlow = 0;
    } else {
      state.vimMode = Stances::Mode::normal;
    }
    return {1, hits, 0};
  }
  return {};
}

StanceStep commandKey(HeroClassState& state, const Stances& kit, const std::string& key) {
  if (key == "Return") {
    const bool writes = state.vimCommandLine && state.vimCommandLine->starts_with('w');
    state.vimMode = Stances::Mode::normal;
    state.vimCommandLine.reset();
    return {1, 0, writes ? kit.saveHeal : 0};
  }
  // Only the line's first character decides what Return does, and the game
  // never keeps what the player types: the line holds that one character.
  if (isSingleCharacter(key) && (!state.vimCommandLine || state.vimCommandLine->empty())) state.vimCommandLine = key;
  return {};
}

// -------------------------------------------------------- the class steps

void knightStep(HeroClassState& state, const Chivalry& kit, const KeyContext& context, double base,
                ClassStrokeYield& out) {
  if (context.key && *context.key == "Return") {
    const int64_t line = std::min(state.lineStrokes.value_or(0), kit.blowCap);
    out.extra = static_cast<double>(line) * kit.blowShare * base;
    state.lineStrokes = 0;
  } else {
    state.lineStrokes = saturatingAdd(state.lineStrokes.value_or(0), 1);
    out.extra = 0;
  }
  state.resolveStrokes =
      std::min(state.resolveStrokes.value_or(0) + 1, kit.resolveStep * kit.resolveCap / kit.resolvePerStep);
  out.multiplier = 1 + classformula::resolveBonus(kit, state.resolveStrokes);
}

void archerStep(HeroClassState& state, const Marksmanship& kit, const KeyContext& context) {
  const double aim = std::min(state.aimStored.value_or(0), kit.aimCap);
  if (context.key && *context.key == "Delete") {
    state.aimStored = std::max(aim - kit.deleteLoss, 0.0);
  } else {
    state.aimStored = std::min(aim + kit.aimGain, kit.aimCap);
  }
}

void lightbringerStep(HeroClassState& state, const Daylight& kit, const KeyContext& context, ClassStrokeYield& out) {
  const int minute = context.minuteOfDay;
  if (minute < kit.dawn || minute >= kit.dusk) {
    state.lightAfterDusk = true;
    if (state.lightStored.value_or(0) >= 1) {
      *state.lightStored -= 1;
    } else {
      out.multiplier *= kit.factor(minute);
    }
    return;
  }
  if (state.lightAfterDusk == true) state.lightStored = 0;
  state.lightAfterDusk = false;
  state.lightStored = std::min(state.lightStored.value_or(0) + kit.lightPerStroke, kit.lightCap);
  out.multiplier *= kit.factor(minute);
}

void monkStep(HeroClassState& state, const Stances& kit, const KeyContext& context, double base, double kataScale,
              ClassStrokeYield& out) {
  const StanceStep step = applyStances(state, kit, context);
  out.multiplier *= step.factor;
  out.extra = step.kataHits * base * kataScale;
  out.heal = step.heal;
}

void wizardStep(const ArcaneCraft& kit, double idleSeconds, bool isFighting, const KeyContext& context, double base,
                ClassStrokeYield& out) {
  const double charge = isFighting ? classformula::spellCharge(kit, idleSeconds) : 0;
  if (!context.pointer) {
    out.multiplier *= kit.typedShare;
    out.burst = charge * kit.burstStrokes * kit.typedSpill * base;
    out.heal += 0.03;
    return;
  }
  double strokes = kit.clickStrokes;
  double recharge = kit.spellRecharge;
  switch (context.pointer->kind) {
    case PointerStroke::Kind::click:
      break;
    case PointerStroke::Kind::scroll:
      strokes = kit.scrollStrokes;
      recharge = kit.scrollRecharge;
      break;
    case PointerStroke::Kind::gesture:
      strokes = kit.gestureStrokes;
      recharge = kit.gestureRecharge;
      break;
  }
  const double since = context.pointer->sinceSpell.value_or(recharge);
  const double factor = strokes * std::min(std::max(since, 0.0) / recharge, 1.0);
  out.multiplier *= factor;
  out.burst = charge * kit.burstStrokes * base;
  out.heal += (factor - 1) * 0.12;
}

void evokerStep(HeroClassState& state, const Evocation& kit, double base, ClassStrokeYield& out) {
  const int64_t since = state.swapStrokes.value_or(kit.cooldownStrokes);
  const int64_t rearm = classformula::rearmStrokes(kit, since);
  state.swapStrokes = saturatingAdd(since, 1);
  if (!state.swapApp) return;
  std::string app = std::move(*state.swapApp);
  state.swapApp.reset();
  state.fightSwitches = saturatingAdd(state.fightSwitches.value_or(0), 1);
  if (rearm != 0) return;
  out.extra = kit.burstStrokes * base;
  if (std::find(state.recentApps.begin(), state.recentApps.end(), app) == state.recentApps.end()) {
    state.recentApps.push_back(std::move(app));
    out.extra *= kit.newDoorBoost;
  }
  state.swapStrokes = 0;
}

void barbarianStep(HeroClassState& state, const Fury& kit, const KeyContext& context, double base,
                   ClassStrokeYield& out) {
  const double rage = std::min(state.rageStored.value_or(0), kit.capacity);
  const bool release = context.rageReleaseKey().has_value();
  if (release && rage > 0) {
    out.extra = rage * kit.smashStrokes * base;
    state.rageStored = 0;
  } else if (!release) {
    state.rageStored = std::min(rage + kit.gain, kit.capacity);
  }
}

void bardStep(HeroClassState& state, const Balladry& kit, ClassStrokeYield& out) {
  SongState song = state.songState.value_or(SongState{});
  out.multiplier *= kit.strokeShare;
  if (song.encore > 0) {
    out.multiplier *= kit.encoreBoost;
    song.encore = std::max(song.encore - 1, 0.0);
  }
  state.songState = song;
}

void engineerStep(HeroClassState& state, const Flamecraft& kit, double idleSeconds, const KeyContext& context,
                  double base, ClassStrokeYield& out) {
  const double gap = context.secondsSincePrevious.value_or(idleSeconds);
  const double cooled =
      std::min(state.heatStored.value_or(0), kit.capacity) - kit.coolPerSecond * std::max(gap - kit.grace, 0.0);
  const double heat = std::min(std::max(cooled, 0.0) + kit.gain, kit.capacity);
  if (heat >= kit.capacity) {
    state.heatStored = kit.ventTo;
    out.extra = kit.goutStrokes * base;
  } else {
    state.heatStored = heat;
  }
  // The gout stroke itself hits at full heat, before the vent.
  out.multiplier *= classformula::heatShare(kit, heat);
}

}  // namespace

double performKata(HeroClassState& state, const Stances& kit, double worth) {
  const int64_t flow = state.vimFlow.value_or(0);
  const int64_t counted = std::min(flow, kit.flowCap);
  state.vimFlow = saturatingAdd(flow, 1);
  state.vimLastKata = worth;
  return (1 + static_cast<double>(counted) * kit.flowStep) * worth;
}

StanceStep applyStances(HeroClassState& state, const Stances& kit, const KeyContext& context) {
  const std::optional<std::string> key = context.vimKey();
  if (!key) return {isInsert(state) ? kit.insertShare : 1, 0, 0};
  if (*key == "Esc") {
    state.vimMode = Stances::Mode::normal;
    state.vimOperator.reset();
    state.vimTextObject.reset();
    state.vimCount.reset();
    state.vimCommandLine.reset();
    state.vimSelection.reset();
    return {};
  }
  switch (state.vimMode.value_or(Stances::Mode::insert)) {
    case Stances::Mode::insert:
      return {kit.insertShare, 0, 0};
    case Stances::Mode::normal:
      return normalKey(state, kit, *key);
    case Stances::Mode::visual:
      return visualKey(state, kit, *key);
    case Stances::Mode::command:
      return commandKey(state, kit, *key);
  }
  return {};
}

ClassStrokeYield applyClassMechanics(HeroClassState& state, const ClassKitRefs& kits, double idleSeconds,
                                     bool isFighting, const KeyContext& context, double base, double kataScale) {
  ClassStrokeYield out;
  if (kits.chivalry) knightStep(state, *kits.chivalry, context, base, out);
  if (kits.marksmanship) archerStep(state, *kits.marksmanship, context);
  if (kits.daylight) lightbringerStep(state, *kits.daylight, context, out);
  if (kits.stances) monkStep(state, *kits.stances, context, base, kataScale, out);
  if (kits.arcane) wizardStep(*kits.arcane, idleSeconds, isFighting, context, base, out);
  if (kits.evocation) evokerStep(state, *kits.evocation, base, out);
  if (kits.fury) barbarianStep(state, *kits.fury, context, base, out);
  if (kits.ballad) bardStep(state, *kits.ballad, out);
  if (kits.flame) engineerStep(state, *kits.flame, idleSeconds, context, base, out);
  return out;
}

}  // namespace tarnwick

#include "heroes/RoguelikeHero.h"

#include <algorithm>
#include <utility>

#include "heroes/RunTexts.h"

namespace tarnwick {

namespace {

RoguelikeHero makeHero(std::string id, std::string name, std::string gearName, double baseDamage, double blowTaken,
                       std::vector<ItemEffect> innate, std::string blurb) {
  RoguelikeHero hero;
  hero.id = std::move(id);
  hero.name = std::move(name);
  hero.blurb = std::move(blurb);
  hero.baseDamage = baseDamage;
  hero.innate = std::move(innate);
  hero.blowTaken = blowTaken;
  hero.gearName = std::move(gearName);
  return hero;
}

std::vector<RoguelikeHero> buildRoster() {
  std::vector<RoguelikeHero> roster;

  RoguelikeHero knight = makeHero(
      "knight", "Knight", "Shield", 6, 0.75, {},
      "A steady blade and a stubborn heart. Every stroke of the fight hardens its resolve, and every Return lands a "
      "blow worth the line just typed.");
  knight.chivalry = Chivalry{.resolveStep = 1000,
                             .resolvePerStep = 0.03,
                             .resolveCap = 0.3,
                             .woundKeep = 0.5,
                             .blowShare = 0.2,
                             .blowCap = 60};
  roster.push_back(std::move(knight));

  roster.push_back(makeHero(
      "rogue", "Rogue", "Toolkit", 5, 1, {ItemEffect::critical(0.2, 3)},
      "Quick, light and lucky. Raw damage is low, but any keystroke may land a critical hit."));

  RoguelikeHero wizard = makeHero(
      "wizard", "Wizard", "Grimoire", 5, 1, {},
      "Frail, patient and dangerous. Every click and every swipe of the trackpad casts a spell, silence charges the "
      "next one, and typing only scratches.");
  wizard.arcane = ArcaneCraft{.chargeDelay = 2.5,
                              .fullChargeSeconds = 40,
                              .burstStrokes = 20,
                              .clickStrokes = 5,
                              .spellRecharge = 5,
                              .scrollStrokes = 4,
                              .scrollRecharge = 4,
                              .gestureStrokes = 7,
                              .gestureRecharge = 8,
                              .typedShare = 0.75,
                              .typedSpill = 0.5};
  roster.push_back(std::move(wizard));

  RoguelikeHero evoker = makeHero(
      "evoker", "Evoker", "Sigil", 5, 0.86, {},
      "Draws power from every window. Switch window or application, then type: the first stroke bursts, and every "
      "window it has not burst in yet this fight bursts twice as hard.");
  evoker.evocation = Evocation{.burstStrokes = 25, .cooldownStrokes = 60, .newDoorBoost = 2};
  roster.push_back(std::move(evoker));

  RoguelikeHero barbarian = makeHero(
      "barbarian", "Berserker", "Totem", 5, 1, {},
      "Last of a burned clan. Typing feeds the rage; Delete, Ctrl+Z and Esc turn it into ruin.");
  barbarian.fury = Fury{.gain = 1, .capacity = 30, .smashStrokes = 0.5};
  roster.push_back(std::move(barbarian));

  RoguelikeHero bard = makeHero(
      "bard", "Bard", "Lute", 5, 1, {},
      "A lute, a plumed hat and an unshakable opinion of himself. Every meeting is an audience: he sings while the "
      "others talk, then takes a bow.");
  bard.ballad = Balladry{.strokeShare = 0.8,
                         .warmup = 60,
                         .songHits = 50,
                         .beatSeconds = 10,
                         .voiceMinutes = 240,
                         .encorePerMinute = 25,
                         .encoreBoost = 2.5,
                         .callSilence = 0.2};
  roster.push_back(std::move(bard));

  RoguelikeHero archer = makeHero(
      "archer", "Elven Archer", "Quiver", 5, 1, {ItemEffect::critical(0.05, 3)},
      "Patient eyes and a perfect draw. Type clean and every arrow finds its mark; every Delete shakes the aim.");
  archer.marksmanship = Marksmanship{
      .aimGain = 0.004, .aimCap = 0.2, .deleteLoss = 0.06, .longShotAbove = 75, .longShotMultiplier = 4};
  roster.push_back(std::move(archer));

  RoguelikeHero lightbringer = makeHero(
      "lightbringer", "Cleric", "Sunstone", 5, 1, {},
      "A devoted cleric of the high sun. Smites hardest at noon, and stores the daylight to keep striking in full "
      "after it fades.");
  lightbringer.daylight = Daylight{.dawn = 360,
                                   .noon = 720,
                                   .dusk = 900,
                                   .dawnBonus = 0.2,
                                   .peakBonus = 0.8,
                                   .duskBonus = 0.4,
                                   .nightPenalty = 0.5,
                                   .lightPerStroke = 1,
                                   .lightCap = 12000};
  roster.push_back(std::move(lightbringer));

  RoguelikeHero monk = makeHero(
      "monk", "Monk", "Beads", 6, 1, {},
      "Two stances, one discipline. Plain typing (insert mode) is weak; Esc into normal mode, where every key hits in "
      "full and an operator with its motion becomes a kata.");
  monk.stances = Stances{.insertShare = 0.4,
                         .kataStrokes = 10,
                         .countCap = 9,
                         .saveHeal = 3,
                         .flowStep = 0.15,
                         .flowCap = 5,
                         .selectionStep = 0.25,
                         .selectionCap = 8,
                         .meditation = 1.5};
  roster.push_back(std::move(monk));

  RoguelikeHero engineer = makeHero(
      "engineer", "Engineer", "Fuel Tank", 5, 1, {},
      "Red beard, brass goggles and a home-built flamethrower. Steady typing heats it and every hot stroke hits "
      "harder; pauses cool it, and at full heat it spits a gout of fire.");
  engineer.flame = Flamecraft{.gain = 1,
                              .capacity = 100,
                              .grace = 2,
                              .coolPerSecond = 4,
                              .coldShare = 0.6,
                              .hotShare = 1.8,
                              .ventTo = 40,
                              .goutStrokes = 28};
  roster.push_back(std::move(engineer));

  return roster;
}

struct Hint {
  std::string_view id;
  std::string_view text;
};

constexpr Hint kHints[] = {
    {"knight", "Gets stronger the longer a fight lasts. End each line with Return for a bonus blow."},
    {"rogue", "Just keep typing: any key can land a critical hit."},
    {"wizard",
     "Click, scroll or swipe to cast spells; typing only hits softly. Pause first and the next spell carries a "
     "charge."},
    {"evoker", "Switch window or app, then type: the first stroke bursts, hardest in a window new to this fight."},
    {"barbarian", "Type to build rage, then press Delete, Ctrl+Z or Esc to unleash all of it."},
    {"archer", "Type clean to sharpen your aim; Delete shakes it. Crits hit hardest while the enemy is fresh."},
    {"lightbringer", "Strongest around noon, weak in the evening. Daytime typing stores light for after dusk."},
    {"monk",
     "Plays like Vim: plain typing is weak. Press Esc, then strike with operators like dw, ciw or 3dd and chain "
     "them."},
    {"engineer",
     "Type without pausing: the hotter the flamethrower, the harder you hit, and full heat fires a gout of fire."},
    {"bard", "Sing through your calls, then type after them for an encore. Typing alone hits a little softer."},
};

template <class Kit>
void appendLines(std::vector<std::string>& out, const std::optional<Kit>& kit) {
  if (!kit) return;
  for (auto& line : kit->lines()) out.push_back(std::move(line));
}

}  // namespace

std::string RoguelikeHero::howToPlay() const {
  for (const Hint& hint : kHints)
    if (hint.id == id) return std::string(hint.text);
  return blurb;
}

std::optional<std::string> RoguelikeHero::privacyNote() const {
  if (!ballad) return std::nullopt;
  return "Privacy: Tarnwick only checks whether one app is using both the microphone and the speakers. It never "
         "hears, records or stores any audio.";
}

std::vector<std::string> RoguelikeHero::skillLines() const {
  std::vector<std::string> lines;
  for (const ItemEffect& effect : innate) {
    if (effect.kind() == ItemEffect::Kind::critical) {
      lines.push_back("Crit: +" + formatOneDecimal(effect.chance() * 100) + "% chance, crits ×" +
                      formatOneDecimal(effect.multiplier()));
    } else {
      lines.push_back(effect.summary());
    }
  }
  appendLines(lines, chivalry);
  appendLines(lines, marksmanship);
  appendLines(lines, daylight);
  appendLines(lines, stances);
  appendLines(lines, arcane);
  appendLines(lines, evocation);
  appendLines(lines, fury);
  appendLines(lines, flame);
  appendLines(lines, ballad);
  std::erase_if(lines, [](const std::string& line) { return line.empty(); });
  return lines;
}

const std::vector<RoguelikeHero>& RoguelikeHero::roster() {
  static const std::vector<RoguelikeHero> heroes = buildRoster();
  return heroes;
}

const RoguelikeHero& RoguelikeHero::knight() { return roster().front(); }

const std::map<std::string, RoguelikeHero, std::less<>>& RoguelikeHero::byID() {
  static const auto table = [] {
    std::map<std::string, RoguelikeHero, std::less<>> heroes;
    for (const auto& hero : roster()) heroes.emplace(hero.id, hero);
    return heroes;
  }();
  return table;
}

const RoguelikeHero& RoguelikeHero::lookup(std::string_view id) {
  const auto& table = byID();
  const auto it = table.find(id);
  return it == table.end() ? knight() : it->second;
}

const std::set<std::string, std::less<>>& RoguelikeHero::heldBackIDs() {
  static const std::set<std::string, std::less<>> ids{"evoker", "lightbringer"};
  return ids;
}

const std::vector<RoguelikeHero>& RoguelikeHero::selectable() {
  static const auto heroes = [] {
    std::vector<RoguelikeHero> offered;
    for (const auto& hero : roster())
      if (!heldBackIDs().contains(hero.id)) offered.push_back(hero);
    return offered;
  }();
  return heroes;
}

const std::map<std::string, PowerSheet, std::less<>>& RoguelikeHero::innateSheets() {
  static const auto sheets = [] {
    std::map<std::string, PowerSheet, std::less<>> table;
    for (const auto& hero : roster()) table.emplace(hero.id, PowerSheet(hero.innate, 0));
    return table;
  }();
  return sheets;
}

double RoguelikeHero::baseHealth(std::string_view id) {
  if (id == "knight") return 130;
  if (id == "barbarian" || id == "engineer") return 125;
  if (id == "lightbringer" || id == "monk") return 110;
  return 100;
}

}  // namespace tarnwick

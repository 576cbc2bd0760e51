// The hero roster: the ten heroes a player can be, shared by both modes. Saves
// keep only a hero id and look the record up here.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "heroes/HeroClassKits.h"
#include "heroes/ItemEffect.h"
#include "heroes/PowerSheet.h"

namespace tarnwick {

// One roster hero. The id is the record's identity. The roster's records are
// constants; a copy may carry other kits (the raid screens show a hero with
// the kits its run has adjusted) or another `blowTaken`.
struct RoguelikeHero {
  std::string id;     // stable lower-case identifier
  std::string name;   // display name
  std::string blurb;  // the short story of the hero cards
  double baseDamage = 0;           // base damage of one raid stroke
  std::vector<ItemEffect> innate;  // effects the hero always has
  double blowTaken = 1;            // factor on every enemy blow against the hero
  std::string gearName;            // name of the hero's class item
  std::optional<ArcaneCraft> arcane;
  std::optional<Evocation> evocation;
  std::optional<Fury> fury;
  std::optional<Chivalry> chivalry;
  std::optional<Marksmanship> marksmanship;
  std::optional<Daylight> daylight;
  std::optional<Stances> stances;
  std::optional<Flamecraft> flame;
  std::optional<Balladry> ballad;

  // The one-line hint of the setup screen's hero picker; the blurb for an id
  // that has no hint of its own.
  std::string howToPlay() const;
  // The call-detection note of a hero with a `ballad` kit; none for the others.
  std::optional<std::string> privacyNote() const;
  // The innate effects' lines, then each kit's lines (in the order chivalry,
  // marksmanship, daylight, stances, arcane, evocation, fury, flame, ballad),
  // without the empty ones.
  std::vector<std::string> skillLines() const;

  // The ten heroes in roster order.
  static const std::vector<RoguelikeHero>& roster();
  // The knight, also the default hero.
  static const RoguelikeHero& knight();
  // Every roster hero by id.
  static const std::map<std::string, RoguelikeHero, std::less<>>& byID();
  // The hero with this id; the knight for an id not in the roster.
  static const RoguelikeHero& lookup(std::string_view id);
  // The heroes kept in the roster but not offered by the pickers.
  static const std::set<std::string, std::less<>>& heldBackIDs();
  // The heroes the pickers offer, in roster order.
  static const std::vector<RoguelikeHero>& selectable();
  // The power sheet of each hero's innate effects, by id.
  static const std::map<std::string, PowerSheet, std::less<>>& innateSheets();
  // Base health by id: knight 130, barbarian and engineer 125, lightbringer and
  // monk 110, every other id 100.
  static double baseHealth(std::string_view id);
};

}  // namespace tarnwick

#include "PersonArt.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>
#include <vector>

#include "CreatureFamily.h"
#include "FolkBrush.h"

namespace tarnwick::artgen {
namespace {

constexpr double kPi = std::numbers::pi;

enum class Hat : std::uint8_t {
  none, pointed, tallPointed, floppy, witch, hood, hornedHood, mitre, antlers, circlet, skullMask, veil, kerchief,
  wildHair, helm, leafCrown, greatHelm, hornedHelm, wingedHelm, plumedHelm, kettleHelm, spikedHelm, tricorn, tophat,
  qing, nemes, crownTall, feathers, snakes,
};
enum class Held : std::uint8_t {
  none, orb, wand, crystalBall, book, skull, fireball, flask, ward, spindle, sickle, lute, blade, lightning, censer,
  ankh, lantern, claws, chalice, mace, cane, bloodOrb, cards, sack, spear, halberd, greatsword, axe, hammer, lance,
  shovel, dagger, rapier, clawsHigh, head, pumpkin, plantedSword, bow, pipes, pick, club,
};
enum class Staff : std::uint8_t { none, orb, crystal, skull, crescent, gnarled, broom, scythe, crook, ice, pestle };
enum class Lower : std::uint8_t {
  flare, straight, train, tattered, knee, mortar, kilt, legs, stride, crouch, fishTail, goatLegs, snakeTail,
};
// What covers the body: the torso's and sleeves' material.
enum class Garb : std::uint8_t { robe, plate, leather, rags, bare, wraps };
enum class Shield : std::uint8_t { none, kite, round, tower, buckler };
enum class Back : std::uint8_t { none, cape, longHair, mantle, shawl, collar };

enum Extra : std::uint32_t {
  beard = 1 << 0,
  tome = 1 << 1,
  floatingEyes = 1 << 2,
  circle = 1 << 3,
  cauldron = 1 << 4,
  hover = 1 << 5,
  // Both arms held out before them, the far one beside the near.
  reachBoth = 1 << 6,
  spines = 1 << 7,
  belly = 1 << 8,
  headless = 1 << 9,
  longEars = 1 << 10,
  talisman = 1 << 11,
  rock = 1 << 12,
  farBlade = 1 << 13,
  batCape = 1 << 14,
  featherWings = 1 << 15,
  mask = 1 << 16,
  tusks = 1 << 17,
  smallHorns = 1 << 18,
  extraArms = 1 << 19,
  tail = 1 << 20,
};

struct Look {
  Hat hat = Hat::none;
  Held held = Held::none;
  Staff staff = Staff::none;
  Lower lower = Lower::flare;
  Back back = Back::none;
  std::uint32_t extras = 0;
  // Shoulders' width against the plain figure's, and how far the figure
  // stoops forward from its feet, in radians.
  double build = 1.0;
  double stoop = 0.0;
  // Big-headed and short-legged below 1.
  double stature = 1.0;
  Garb garb = Garb::robe;
  Shield shield = Shield::none;
};

// Columns: the role, the name word, and the look it gives. The first row
// of the person's role whose word the name holds decides, so "Silver
// Archmage" and "Blood Hag" are drawn by their first word.
struct LookRow {
  Role role;
  std::string_view word;
  Look look;
};

using H = Hat;
using I = Held;
using S = Staff;
using L = Lower;
using B = Back;

const LookRow kLooks[] = {
    // Casters.
    {Role::caster, "Apprentice", {H::floppy, I::book, S::none, L::knee, B::none, 0, 0.85, 0.0, 0.8}},
    {Role::caster, "Silver", {H::circlet, I::orb, S::crescent, L::straight, B::cape, 0, 1.0, 0.0, 1.0}},
    {Role::caster, "Crimson", {H::none, I::fireball, S::none, L::flare, B::collar, 0, 1.05, -0.05, 1.0}},
    {Role::caster, "Hundred", {H::hood, I::orb, S::none, L::flare, B::none, floatingEyes | hover, 1.0, 0.0, 1.0}},
    {Role::caster, "Blood", {H::hood, I::bloodOrb, S::none, L::flare, B::cape, 0, 1.0, 0.1, 1.0}},
    {Role::caster, "Dead", {H::hornedHood, I::orb, S::none, L::tattered, B::none, hover, 0.9, 0.05, 1.0}},
    {Role::caster, "Hex", {H::witch, I::claws, S::broom, L::tattered, B::none, 0, 0.9, 0.1, 1.0}},
    {Role::caster, "Skull", {H::skullMask, I::none, S::skull, L::kilt, B::mantle, 0, 1.1, 0.0, 1.0}},
    {Role::caster, "Storm", {H::circlet, I::lightning, S::none, L::straight, B::cape, 0, 1.1, 0.0, 1.0}},
    {Role::caster, "Cult", {H::hood, I::book, S::none, L::train, B::collar, 0, 1.0, 0.12, 1.0}},
    {Role::caster, "Fate", {H::veil, I::spindle, S::none, L::flare, B::longHair, 0, 0.9, 0.0, 1.0}},
    {Role::caster, "Archmage", {H::tallPointed, I::orb, S::crystal, L::train, B::none, beard | tome, 1.0, 0.0, 1.0}},
    {Role::caster, "Archdruid", {H::antlers, I::none, S::gnarled, L::flare, B::mantle, beard, 1.1, 0.0, 1.0}},
    {Role::caster, "Druid", {H::leafCrown, I::sickle, S::none, L::knee, B::mantle, 0, 1.0, 0.0, 1.0}},
    {Role::caster, "Abjurer", {H::pointed, I::ward, S::none, L::straight, B::none, 0, 1.0, 0.0, 1.0}},
    {Role::caster, "Diviner", {H::hood, I::crystalBall, S::none, L::flare, B::none, 0, 1.0, 0.1, 1.0}},
    {Role::caster, "Enchanter", {H::circlet, I::wand, S::none, L::straight, B::longHair, 0, 0.9, 0.0, 1.0}},
    {Role::caster, "Illusionist", {H::floppy, I::cards, S::none, L::flare, B::cape, hover, 1.0, 0.0, 1.0}},
    {Role::caster, "Conjurer", {H::pointed, I::orb, S::orb, L::flare, B::none, circle, 1.0, 0.0, 1.0}},
    {Role::caster, "Evoker", {H::pointed, I::fireball, S::none, L::straight, B::none, 0, 1.0, -0.06, 1.0}},
    {Role::caster, "Transmuter", {H::floppy, I::flask, S::none, L::knee, B::mantle, 0, 1.05, 0.0, 1.0}},
    {Role::caster, "Necromancer", {H::hood, I::skull, S::skull, L::tattered, B::none, 0, 0.9, 0.14, 1.0}},
    {Role::caster, "Sorceress", {H::circlet, I::orb, S::none, L::straight, B::longHair, 0, 0.8, 0.0, 1.0}},
    {Role::caster, "Bard", {H::floppy, I::lute, S::none, L::knee, B::cape, 0, 1.0, 0.0, 1.0}},
    {Role::caster, "Spellblade", {H::none, I::blade, S::none, L::knee, B::cape, 0, 1.1, 0.0, 1.0}},
    {Role::caster, "Mage", {H::pointed, I::orb, S::orb, L::flare, B::none, 0, 1.0, 0.0, 1.0}},
    // Priests.
    {Role::priest, "War", {H::helm, I::mace, S::none, L::knee, B::cape, 0, 1.25, 0.0, 1.0}},
    {Role::priest, "Acolyte", {H::none, I::censer, S::none, L::straight, B::none, 0, 0.9, 0.05, 0.9}},
    {Role::priest, "Oracle", {H::veil, I::none, S::none, L::train, B::none, hover, 0.9, 0.0, 1.0}},
    {Role::priest, "Vampire", {H::none, I::chalice, S::none, L::flare, B::collar, 0, 0.9, 0.0, 1.0}},
    {Role::priest, "Ankou", {H::hood, I::lantern, S::scythe, L::tattered, B::none, 0, 0.9, 0.1, 1.0}},
    {Role::priest, "Chemosh", {H::skullMask, I::none, S::crook, L::flare, B::collar, 0, 1.1, 0.0, 1.0}},
    {Role::priest, "Dusk", {H::circlet, I::book, S::crescent, L::straight, B::longHair, 0, 0.85, 0.0, 1.0}},
    {Role::priest, "Priest", {H::mitre, I::book, S::crook, L::flare, B::none, 0, 1.0, 0.0, 1.0}},
    // Hags.
    {Role::hag, "Yaga", {H::kerchief, I::none, S::pestle, L::mortar, B::none, 0, 0.9, 0.1, 1.0}},
    {Role::hag, "Annis", {H::wildHair, I::claws, S::none, L::kilt, B::none, 0, 1.35, 0.32, 1.0}},
    {Role::hag, "Night", {H::wildHair, I::sack, S::none, L::tattered, B::none, 0, 0.9, 0.22, 1.0}},
    {Role::hag, "Blood", {H::hood, I::sickle, S::none, L::tattered, B::shawl, 0, 0.9, 0.26, 1.0}},
    {Role::hag, "Sea", {H::none, I::claws, S::none, L::tattered, B::longHair, 0, 0.95, 0.2, 1.0}},
    {Role::hag, "Green", {H::kerchief, I::none, S::none, L::flare, B::shawl, cauldron, 0.9, 0.18, 1.0}},
    {Role::hag, "Bheur", {H::kerchief, I::none, S::ice, L::flare, B::shawl, 0, 0.95, 0.12, 1.0}},
    {Role::hag, "Kikimora", {H::kerchief, I::spindle, S::none, L::knee, B::none, 0, 0.8, 0.3, 0.75}},
    {Role::hag, "Rangda", {H::wildHair, I::claws, S::none, L::kilt, B::longHair, 0, 1.1, 0.1, 1.0}},
    {Role::hag, "Meazel", {H::none, I::claws, S::none, L::kilt, B::none, 0, 0.8, 0.3, 0.8}},
    // The walking dead.
    {Role::shambler, "Lord", {H::nemes, I::none, S::crook, L::straight, B::none, 0, 1.1, 0.0, 1.0, Garb::wraps}},
    {Role::shambler, "Emperor", {H::crownTall, I::clawsHigh, S::none, L::train, B::collar, longEars, 1.0, 0.12, 1.0}},
    {Role::shambler, "Zombie", {H::none, I::none, S::none, L::legs, B::none, reachBoth, 1.0, 0.14, 1.0, Garb::rags}},
    {Role::shambler, "Grave", {H::none, I::shovel, S::none, L::crouch, B::none, 0, 1.0, 0.3, 1.0, Garb::rags}},
    {Role::shambler, "Bloated", {H::none, I::claws, S::none, L::legs, B::none, belly, 1.5, 0.0, 0.85, Garb::bare}},
    {Role::shambler, "Ghoul", {H::none, I::claws, S::none, L::crouch, B::none, longEars, 0.9, 0.5, 1.0, Garb::bare}},
    {Role::shambler, "Ghast", {H::none, I::clawsHigh, S::none, L::stride, B::none, longEars, 0.8, 0.15, 1.0, Garb::bare}},
    {Role::shambler, "Jiangshi", {H::qing, I::none, S::none, L::straight, B::none, reachBoth | hover | talisman, 1.0, 0.0, 1.0}},
    {Role::shambler, "Mummy", {H::none, I::none, S::none, L::legs, B::none, 0, 1.0, 0.1, 1.0, Garb::wraps}},
    {Role::shambler, "Wight", {H::none, I::blade, S::none, L::legs, B::cape, 0, 1.1, 0.04, 1.0, Garb::plate}},
    {Role::shambler, "Revenant", {H::none, I::axe, S::none, L::stride, B::none, 0, 1.15, 0.0, 1.0, Garb::leather}},
    {Role::shambler, "Spawn", {H::none, I::claws, S::none, L::crouch, B::none, batCape, 1.0, 0.35, 1.0, Garb::leather}},
    {Role::shambler, "Wretch", {H::none, I::claws, S::none, L::crouch, B::none, spines, 0.75, 0.4, 1.0, Garb::bare}},
    // Brutes and archers.
    {Role::brute, "Barbarian", {H::hornedHelm, I::axe, S::none, L::stride, B::mantle, 0, 1.4, 0.0, 1.0, Garb::bare}},
    {Role::brute, "Orog", {H::spikedHelm, I::axe, S::none, L::legs, B::none, tusks, 1.45, 0.0, 1.0, Garb::plate,
                           Shield::round}},
    {Role::brute, "Orc", {H::none, I::club, S::none, L::stride, B::none, tusks | longEars, 1.35, 0.12, 1.0, Garb::leather}},
    {Role::brute, "Thug", {H::none, I::club, S::none, L::legs, B::none, belly, 1.5, 0.0, 1.0, Garb::rags}},
    {Role::brute, "Berserker", {H::wildHair, I::axe, S::none, L::stride, B::none, farBlade, 1.35, 0.1, 1.0, Garb::bare}},
    {Role::brute, "Gladiator", {H::helm, I::spear, S::none, L::stride, B::none, 0, 1.3, 0.0, 1.0, Garb::bare, Shield::round}},
    {Role::brute, "Half", {H::none, I::club, S::none, L::legs, B::none, belly | tusks, 1.6, 0.05, 1.0, Garb::bare}},
    {Role::brute, "Executioner", {H::hood, I::hammer, S::none, L::legs, B::none, belly, 1.45, 0.0, 1.0, Garb::bare}},
    {Role::brute, "Adept", {H::none, I::none, S::none, L::stride, B::none, 0, 1.0, -0.06, 1.0, Garb::leather}},
    {Role::brute, "Tribal", {H::feathers, I::spear, S::none, L::kilt, B::none, 0, 1.2, 0.0, 1.0, Garb::bare}},
    {Role::brute, "Ascetic", {H::hood, I::none, S::gnarled, L::straight, B::none, hover, 1.0, 0.0, 1.0}},
    {Role::archer, "Scout", {H::hood, I::bow, S::none, L::crouch, B::cape, 0, 1.0, 0.1, 1.0, Garb::leather}},
    {Role::archer, "Amazon", {H::none, I::bow, S::none, L::stride, B::longHair, 0, 1.1, 0.0, 1.0, Garb::leather}},
    {Role::archer, "Feathered", {H::feathers, I::bow, S::none, L::crouch, B::cape, 0, 0.95, 0.1, 1.0, Garb::leather}},
    // Warriors by their arms and helms.
    {Role::warrior, "Cinder", {H::hornedHelm, I::greatsword, S::none, L::legs, B::none, 0, 1.3, 0.0, 1.0, Garb::plate}},
    {Role::warrior, "Drakeknight", {H::wingedHelm, I::lance, S::none, L::stride, B::none, 0, 1.25, 0.0, 1.0, Garb::plate,
                                    Shield::round}},
    {Role::warrior, "Stormlance", {H::plumedHelm, I::spear, S::none, L::stride, B::cape, 0, 1.2, -0.04, 1.0, Garb::plate}},
    {Role::warrior, "Void", {H::spikedHelm, I::plantedSword, S::none, L::legs, B::cape, 0, 1.3, 0.0, 1.0, Garb::plate}},
    {Role::warrior, "Knight", {H::greatHelm, I::blade, S::none, L::legs, B::none, 0, 1.3, 0.0, 1.0, Garb::plate, Shield::kite}},
    {Role::warrior, "Duergar", {H::kettleHelm, I::hammer, S::none, L::legs, B::none, beard, 1.35, 0.0, 0.8, Garb::plate,
                                Shield::round}},
    {Role::warrior, "Einherjar", {H::wingedHelm, I::axe, S::none, L::stride, B::none, beard, 1.25, 0.0, 1.0, Garb::leather,
                                  Shield::round}},
    {Role::warrior, "Guard", {H::kettleHelm, I::halberd, S::none, L::legs, B::none, 0, 1.2, 0.0, 1.0, Garb::plate}},
    {Role::warrior, "Veteran", {H::none, I::blade, S::none, L::stride, B::cape, 0, 1.2, 0.0, 1.0, Garb::leather,
                                Shield::buckler}},
    {Role::warrior, "Soldier", {H::kettleHelm, I::spear, S::none, L::legs, B::none, 0, 1.15, 0.0, 1.0, Garb::leather,
                                Shield::tower}},
    {Role::warrior, "Hobgoblin", {H::spikedHelm, I::blade, S::none, L::stride, B::none, longEars, 1.15, 0.05, 1.0,
                                  Garb::leather, Shield::round}},
    {Role::warrior, "Paladin", {H::plumedHelm, I::mace, S::none, L::legs, B::cape, 0, 1.3, 0.0, 1.0, Garb::plate, Shield::kite}},
    {Role::warrior, "Champion", {H::wingedHelm, I::greatsword, S::none, L::stride, B::cape, 0, 1.3, 0.0, 1.0, Garb::plate}},
    {Role::warrior, "Blackguard", {H::spikedHelm, I::hammer, S::none, L::legs, B::cape, 0, 1.3, 0.0, 1.0, Garb::plate,
                                   Shield::tower}},
    {Role::warrior, "Spiked", {H::spikedHelm, I::mace, S::none, L::stride, B::none, spines, 1.35, 0.0, 1.0, Garb::plate,
                               Shield::round}},
    {Role::warrior, "Warlord", {H::hornedHelm, I::plantedSword, S::none, L::legs, B::mantle, 0, 1.4, 0.0, 1.0, Garb::plate}},
    {Role::warrior, "Hellfire", {H::plumedHelm, I::fireball, S::none, L::legs, B::none, featherWings, 1.2, 0.0, 1.0,
                                 Garb::plate}},
    {Role::warrior, "Seraph", {H::none, I::spear, S::none, L::stride, B::longHair, featherWings, 1.2, 0.0, 1.0, Garb::plate}},
    {Role::warrior, "Deva", {H::circlet, I::blade, S::none, L::straight, B::none, featherWings, 1.0, 0.0, 1.0}},
    {Role::warrior, "Solar", {H::crownTall, I::greatsword, S::none, L::legs, B::cape, featherWings, 1.3, 0.0, 1.0,
                              Garb::plate}},
    {Role::warrior, "Planetar", {H::none, I::mace, S::none, L::legs, B::none, featherWings, 1.4, 0.0, 1.0, Garb::plate,
                                 Shield::round}},
    {Role::warrior, "Grove", {H::leafCrown, I::spear, S::none, L::legs, B::mantle, 0, 1.15, 0.0, 1.0, Garb::leather}},
    {Role::warrior, "Rime", {H::hood, I::halberd, S::none, L::legs, B::mantle, 0, 1.2, 0.0, 1.0, Garb::leather}},
    {Role::warrior, "Valkyrie", {H::wingedHelm, I::spear, S::none, L::legs, B::longHair, featherWings, 1.1, 0.0, 1.0,
                                 Garb::plate, Shield::round}},
    {Role::warrior, "Drow", {H::hood, I::dagger, S::none, L::crouch, B::cape, farBlade | longEars, 0.95, 0.2, 1.0,
                             Garb::leather}},
    {Role::warrior, "Captain", {H::plumedHelm, I::rapier, S::none, L::stride, B::cape, 0, 1.1, 0.0, 1.0, Garb::leather}},
    {Role::warrior, "Warrior", {H::hood, I::axe, S::none, L::stride, B::none, farBlade, 1.1, 0.1, 1.0, Garb::leather}},
    // Rogues by what they carry and how they go.
    {Role::rogue, "Pirate", {H::kerchief, I::sickle, S::none, L::legs, B::none, beard | belly, 1.15, 0.0, 1.0, Garb::leather}},
    {Role::rogue, "Captain", {H::tricorn, I::rapier, S::none, L::stride, B::cape, 0, 1.1, 0.0, 1.0, Garb::leather}},
    {Role::rogue, "Bandit", {H::floppy, I::dagger, S::none, L::stride, B::none, mask, 1.05, 0.08, 1.0, Garb::leather}},
    {Role::rogue, "Assassin", {H::hood, I::dagger, S::none, L::crouch, B::cape, farBlade | mask, 0.95, 0.3, 1.0,
                               Garb::leather}},
    {Role::rogue, "Thief", {H::none, I::sack, S::none, L::crouch, B::none, mask, 0.95, 0.25, 1.0, Garb::leather}},
    {Role::rogue, "Dusk", {H::hood, I::blade, S::none, L::stride, B::none, farBlade, 1.0, 0.12, 1.0, Garb::leather}},
    {Role::rogue, "Reaper", {H::hood, I::none, S::scythe, L::tattered, B::none, hover, 1.0, 0.08, 1.0}},
    {Role::rogue, "Fanatic", {H::hood, I::dagger, S::none, L::stride, B::none, 0, 1.0, 0.12, 1.0, Garb::rags}},
    {Role::rogue, "Cultist", {H::hood, I::book, S::none, L::straight, B::none, 0, 0.95, 0.1, 1.0}},
    {Role::rogue, "Darkling", {H::hood, I::dagger, S::none, L::crouch, B::cape, 0, 0.85, 0.2, 0.75, Garb::leather}},
    {Role::rogue, "Quickling", {H::none, I::dagger, S::none, L::stride, B::none, longEars, 0.8, 0.2, 0.7, Garb::leather}},
    {Role::rogue, "Redcap", {H::floppy, I::none, S::scythe, L::legs, B::none, beard, 1.0, 0.05, 0.72, Garb::leather}},
    {Role::rogue, "Doppelganger", {H::none, I::clawsHigh, S::none, L::legs, B::none, 0, 0.85, 0.0, 1.0, Garb::bare}},
    {Role::rogue, "Spy", {H::tophat, I::none, S::none, L::straight, B::collar, 0, 0.95, 0.0, 1.0, Garb::leather}},
    {Role::rogue, "Swashbuckler", {H::tricorn, I::rapier, S::none, L::stride, B::none, 0, 1.0, -0.08, 1.0, Garb::leather,
                                   Shield::buckler}},
    // Nobles by their crowns, capes and what their hands hold.
    {Role::noble, "Count", {H::none, I::chalice, S::none, L::legs, B::none, batCape, 1.0, 0.0, 1.0, Garb::leather}},
    {Role::noble, "Queen", {H::crownTall, I::none, S::ice, L::train, B::collar, 0, 0.9, 0.0, 1.0}},
    {Role::noble, "Koschei", {H::crownTall, I::blade, S::none, L::legs, B::cape, beard, 0.85, 0.06, 1.0, Garb::plate}},
    {Role::noble, "Neonate", {H::none, I::claws, S::none, L::crouch, B::none, longEars, 0.9, 0.3, 1.0, Garb::leather}},
    {Role::noble, "Vampire", {H::none, I::clawsHigh, S::none, L::legs, B::collar, 0, 1.0, 0.0, 1.0, Garb::leather}},
    {Role::noble, "Crypt", {H::crownTall, I::none, S::skull, L::train, B::collar, 0, 1.0, 0.05, 1.0}},
    {Role::noble, "Despot", {H::crownTall, I::hammer, S::none, L::legs, B::cape, beard, 1.3, 0.0, 0.8, Garb::plate}},
    {Role::noble, "Prince", {H::circlet, I::rapier, S::none, L::legs, B::cape, 0, 1.0, 0.0, 1.0, Garb::leather}},
    {Role::noble, "Noble", {H::tophat, I::none, S::crook, L::legs, B::cape, 0, 1.05, -0.04, 1.0, Garb::leather}},
    // Merfolk on their tails.
    {Role::merfolk, "Naiad", {H::none, I::flask, S::none, L::fishTail, B::longHair, 0, 0.9, 0.0, 1.0, Garb::bare}},
    {Role::merfolk, "Nereid", {H::veil, I::orb, S::none, L::fishTail, B::none, hover, 0.9, 0.0, 1.0, Garb::bare}},
    {Role::merfolk, "Siren", {H::none, I::lute, S::none, L::fishTail, B::longHair, featherWings, 0.9, 0.0, 1.0, Garb::bare}},
    {Role::merfolk, "Lorelei", {H::circlet, I::none, S::none, L::fishTail, B::longHair, rock, 0.9, 0.0, 1.0, Garb::bare}},
    // A snake's body for legs.
    {Role::serpentine, "Medusa", {H::snakes, I::bow, S::none, L::snakeTail, B::none, 0, 1.0, 0.0, 1.0, Garb::leather}},
    {Role::serpentine, "Lamia", {H::circlet, I::dagger, S::none, L::snakeTail, B::longHair, 0, 1.0, 0.1, 1.0, Garb::bare}},
    // People with no role word, by what their names are.
    {Role::commoner, "Harpy", {H::wildHair, I::claws, S::none, L::crouch, B::none, featherWings, 0.85, 0.2, 1.0, Garb::bare}},
    {Role::commoner, "Satyr", {H::none, I::pipes, S::none, L::goatLegs, B::none, smallHorns | beard, 1.0, 0.05, 1.0,
                               Garb::bare}},
    {Role::commoner, "Nymph", {H::leafCrown, I::none, S::none, L::straight, B::longHair, 0, 0.8, 0.0, 1.0}},
    {Role::commoner, "Ice", {H::crownTall, I::none, S::none, L::train, B::none, hover, 0.85, 0.0, 1.0}},
    {Role::commoner, "Kobold", {H::none, I::spear, S::none, L::crouch, B::none, tail | smallHorns, 0.8, 0.2, 0.75,
                                Garb::leather}},
    {Role::commoner, "Svirfneblin", {H::none, I::pick, S::none, L::legs, B::none, longEars, 1.1, 0.1, 0.75, Garb::leather}},
    {Role::commoner, "Xill", {H::none, I::blade, S::none, L::stride, B::none, extraArms | farBlade, 1.0, 0.1, 1.0,
                              Garb::bare}},
    {Role::commoner, "Goblin", {H::none, I::dagger, S::none, L::crouch, B::none, longEars, 0.85, 0.15, 0.75, Garb::rags}},
    {Role::commoner, "Derro", {H::wildHair, I::sickle, S::none, L::legs, B::none, 0, 0.85, 0.2, 0.75, Garb::rags}},
    {Role::commoner, "Domovoi", {H::none, I::none, S::broom, L::knee, B::none, beard, 1.0, 0.05, 0.7, Garb::robe}},
    {Role::commoner, "Leprechaun", {H::tophat, I::sack, S::none, L::legs, B::none, beard, 1.0, 0.0, 0.72, Garb::leather}},
    {Role::commoner, "Dullahan", {H::none, I::head, S::none, L::legs, B::cape, headless, 1.2, 0.0, 1.0, Garb::plate}},
    {Role::commoner, "Headless", {H::none, I::pumpkin, S::none, L::stride, B::cape, headless, 1.1, 0.0, 1.0, Garb::leather}},
    {Role::commoner, "Fallen", {H::none, I::greatsword, S::none, L::legs, B::longHair, featherWings, 1.1, 0.1, 1.0,
                                Garb::plate}},
};

// The look of a person no row names: their role's own, with a seeded
// choice among its hats, held things and cuts.
Look defaultLook(Role role, SplitMix64& random) {
  const auto pick = [&](auto... options) {
    using T = std::common_type_t<decltype(options)...>;
    const T all[] = {options...};
    const auto i = static_cast<std::size_t>(uniformDouble(0, 1, random) * sizeof...(options) - 1e-9);
    return all[std::min(i, sizeof...(options) - 1)];
  };
  Look look;
  switch (role) {
    case Role::caster:
      look.hat = pick(H::pointed, H::hood, H::tallPointed);
      look.held = pick(I::orb, I::wand, I::book);
      look.staff = pick(S::orb, S::none, S::crystal);
      look.lower = pick(L::flare, L::straight);
      break;
    case Role::priest:
      look.hat = pick(H::mitre, H::hood, H::none);
      look.held = pick(I::book, I::censer, I::ankh);
      look.staff = pick(S::crook, S::none);
      break;
    case Role::commoner:
      look.hat = pick(H::none, H::kerchief, H::floppy, H::hood, H::tophat);
      look.held = pick(I::none, I::lantern, I::sack, I::dagger, I::cane, I::book);
      look.lower = pick(L::legs, L::knee, L::straight);
      look.garb = pick(Garb::leather, Garb::rags, Garb::robe);
      look.build = pick(0.85, 1.0, 1.2);
      look.stoop = pick(0.0, 0.1);
      break;
    case Role::shambler:
      look.hat = pick(H::none, H::hood);
      look.held = pick(I::claws, I::none, I::clawsHigh);
      look.lower = pick(L::legs, L::crouch, L::tattered);
      look.garb = pick(Garb::rags, Garb::bare);
      look.extras = pick(0u, static_cast<unsigned>(reachBoth), static_cast<unsigned>(longEars));
      look.stoop = pick(0.1, 0.22, 0.35);
      break;
    default:
      look.hat = pick(H::kerchief, H::wildHair, H::hood);
      look.held = pick(I::cane, I::claws);
      look.lower = L::tattered;
      look.back = B::shawl;
      look.stoop = 0.25;
      look.build = 0.9;
      break;
  }
  return look;
}

// The row that gives a person their look; null for their role's seeded
// look. Fiends and the rest of the families keep their own painters.
const LookRow* rowOf(const CreatureSpec& c, Role role) {
  const std::vector<std::string> words = nameWords(c.name);
  for (const LookRow& row : kLooks) {
    if (row.role == role && std::find(words.begin(), words.end(), row.word) != words.end()) return &row;
  }
  return nullptr;
}

bool drawnHere(const CreatureSpec& c, Role role) {
  if (c.plan != BodyPlan::humanoid || c.family) return false;
  if (rowOf(c, role)) return true;
  // The other roles keep their plain figure unless a row names them.
  return role == Role::caster || role == Role::priest || role == Role::hag || role == Role::commoner ||
         role == Role::shambler;
}

std::optional<Look> lookOf(const CreatureSpec& c) {
  const Role role = roleOf(c.name);
  if (!drawnHere(c, role)) return std::nullopt;
  if (const LookRow* row = rowOf(c, role)) return row->look;
  SplitMix64 random(c.seed ^ 0x7e11a9c3ull);
  return defaultLook(role, random);
}

class PersonPainter : public FolkBrush {
 public:
  PersonPainter(ArtRaster& raster, const CreatureSpec& creature, Pose pose, ArtBox box, const Look& look)
      : FolkBrush(raster, creature, pose, box, 0x3c6ef372ull), k(look) {}

  void paint();

 private:
  Material sleeve() const;
  void farArm(double shoulderY, double hipY);
  void torso(double shoulderY, double hipY);
  void head(double hx, double hy, double headR);
  void shield(double x, double y);
  void hat(double hx, double hy, double hr);
  void held(double shoulderX, double shoulderY);
  void staff(double x, double top);
  void lower(double hipY, double shoulderY);
  void back(double hx, double hy, double hr, double shoulderY);
  void extras(double hx, double hy, double hr);
  void ring(double cx, double cy, double rx, double ry, double thick, int steps = 14) {
    for (int i = 0; i < steps; ++i) {
      const double a0 = 2 * kPi * i / steps, a1 = 2 * kPi * (i + 1) / steps;
      r.capsule(cx + rx * std::cos(a0), cy + ry * std::sin(a0), cx + rx * std::cos(a1), cy + ry * std::sin(a1), thick, thick);
    }
  }
  double arm() const { return std::max(1.2, h * 0.035 * std::sqrt(k.build)); }

  const Look& k;
  double torsoW = 0;
  double shoulderY_ = 0, hipY_ = 0;
};

void PersonPainter::paint() {
  const Affine upright = r.transform();
  const double lift = (k.extras & hover) && !down ? h * 0.06 + t * 0.6 : 0;
  const double seat = (k.extras & rock) ? h * 0.16 : 0;
  r.setTransform(upright.after(Affine::translate(0, -lift - seat)).after(Affine::rotate(-k.stoop)));
  torsoW = h * 0.11 * k.build;
  const bool crouched = k.lower == L::crouch;
  const double headR = std::max(2.5, h * 0.08 * (k.stature < 1 ? 1.25 : 1.0));
  const double hipY = py((crouched ? 0.34 : 0.44) * k.stature);
  const double shoulderY = hipY - h * (0.3 * k.stature + (1 - k.stature) * 0.05);
  const double hx = -torsoW * 0.15, hy = shoulderY - headR * 0.85;
  shoulderY_ = shoulderY;
  hipY_ = hipY;
  if (k.extras & rock) {
    // She sits on a rock in the water.
    r.setTransform(upright);
    part(Material::accent);
    r.polygon({{-torsoW * 1.6, -0.5}, {-torsoW * 1.2, -seat * 0.9}, {torsoW * 0.4, -seat * 1.1}, {torsoW * 1.8, -seat * 0.7},
               {torsoW * 2.2, -0.5}});
    r.setTransform(upright.after(Affine::translate(0, -seat)).after(Affine::rotate(-k.stoop)));
  }
  if (k.extras & cauldron) {
    // The pot on its fire, before her.
    const double cx = -torsoW * 2.6, cr = h * 0.12;
    part(Material::eye);
    r.polygon({{cx - cr, -0.5}, {cx - cr * 0.4, -cr * 0.6 - t}, {cx, -0.5}, {cx + cr * 0.4, -cr * 0.7 + t}, {cx + cr, -0.5}});
    part(Material::accent);
    r.ellipse(cx, -cr * 0.9, cr * 1.1, cr * 0.85);
    part(Material::second);
    r.ellipse(cx, -cr * 1.6, cr * 1.0, cr * 0.25);
    part(Material::glint);
    r.ellipse(cx - cr * 0.3, -cr * 2.1 - t, cr * 0.25, cr * 0.25);
    r.ellipse(cx + cr * 0.2, -cr * 2.6 + t, cr * 0.18, cr * 0.18);
  }
  if (k.extras & circle) {
    // A summoning circle glowing on the ground before them, sparks rising.
    part(Material::eye);
    const double cx = -torsoW * 3.0;
    ring(cx, -h * 0.03, torsoW * 1.2, h * 0.03, 0.6, 16);
    for (const double dx : {-0.7, 0.0, 0.7}) {
      r.ellipse(cx + torsoW * dx, -h * (0.12 + 0.06 * std::abs(dx)) - t, 0.8, 0.8);
    }
  }
  if (k.extras & featherWings) {
    part(Material::glint);
    const double lift2 = t > 0 ? 0.85 : 1.0;
    r.polygon({{torsoW * 0.2, shoulderY + h * 0.04}, {torsoW * 1.5, shoulderY - h * 0.3 * lift2},
               {torsoW * 4.0, shoulderY - h * 0.38 * lift2}, {torsoW * 3.4, shoulderY - h * 0.18}, {torsoW * 3.6, shoulderY - h * 0.04},
               {torsoW * 2.8, shoulderY + h * 0.04}, {torsoW * 2.9, shoulderY + h * 0.14}, {torsoW * 1.0, shoulderY + h * 0.2}});
  }
  if (k.extras & batCape) {
    // A cloak spread wide like a bat's wings behind the arms.
    part(Material::accent);
    const double lift2 = t > 0 ? 0.9 : 1.0;
    r.polygon({{torsoW * 0.3, shoulderY - h * 0.02}, {torsoW * 2.2, shoulderY - h * 0.14 * lift2}, {torsoW * 3.4, shoulderY + h * 0.02},
               {torsoW * 2.6, shoulderY + h * 0.12}, {torsoW * 3.0, shoulderY + h * 0.26}, {torsoW * 1.8, shoulderY + h * 0.22},
               {torsoW * 1.6, hipY}, {torsoW * 0.4, hipY}});
  }
  if (k.extras & spines) {
    part(Material::accent);
    for (int i = 0; i < 4; ++i) {
      const double y = shoulderY + (hipY - shoulderY) * i / 4.0;
      r.polygon({{torsoW * 0.7, y}, {torsoW * 1.9, y - h * 0.06}, {torsoW * 0.9, y + h * 0.05}});
    }
  }
  back(hx, hy, headR, shoulderY);
  if (k.extras & tail) {
    part(Material::body);
    curve({torsoW * 0.5, hipY}, {torsoW * 2.2, hipY * 0.6}, {torsoW * 2.8, -h * 0.04 - t}, arm() * 1.2, 0.6);
  }
  if (k.extras & extraArms) {
    // A second pair of arms below the first, reaching out.
    part(Material::body);
    r.capsule(-torsoW * 0.5, shoulderY + h * 0.12, -torsoW * 2.2 - t, shoulderY + h * 0.2, arm(), arm() * 0.8);
    claws(-torsoW * 2.2 - t, shoulderY + h * 0.2, arm() * 1.2);
    part(Material::body);
    r.capsule(torsoW * 0.5, shoulderY + h * 0.12, torsoW * 2.0, shoulderY + h * 0.24, arm(), arm() * 0.8);
  }
  farArm(shoulderY, hipY);
  lower(hipY, shoulderY);
  torso(shoulderY, hipY);
  if (!(k.extras & headless)) {
    head(hx, hy, headR);
    hat(hx, hy, headR);
  } else {
    // Where the head should be, only the neck's stump.
    part(Material::accent);
    r.ellipse(hx, shoulderY - 1, torsoW * 0.6, 1.5);
  }
  extras(hx, hy, headR);
  held(-torsoW * 0.8, shoulderY + arm());
  shield(-torsoW * 1.3, hipY - h * 0.08);
  r.setTransform(upright);
}

Material PersonPainter::sleeve() const {
  switch (k.garb) {
    case Garb::plate: return Material::accent;
    case Garb::bare:
    case Garb::rags:
    case Garb::wraps: return Material::body;
    default: return Material::second;
  }
}

void PersonPainter::farArm(double shoulderY, double hipY) {
  const double a = arm();
  if (k.staff != S::none) {
    // The far arm holds the staff out beside the body.
    part(sleeve());
    r.capsule(torsoW * 0.6, shoulderY + a, torsoW * 1.3, shoulderY + h * 0.12, a, a * 0.9);
    staff(torsoW * 1.35, shoulderY + h * 0.12);
    return;
  }
  part(sleeve());
  if (k.extras & reachBoth) {
    r.capsule(torsoW * 0.5, shoulderY + a, -torsoW * 2.3 - t, shoulderY - h * 0.01, a, a * 0.85);
    part(Material::body);
    r.ellipse(-torsoW * 2.3 - t, shoulderY - h * 0.01, a * 0.9, a * 0.9);
  } else if (k.extras & farBlade) {
    const double fx = torsoW * 1.6, fy = shoulderY + h * 0.14;
    r.capsule(torsoW * 0.6, shoulderY + a, fx, fy, a, a * 0.85);
    part(Material::glint);
    r.capsule(fx, fy, fx + h * 0.1, fy - h * 0.16, std::max(0.8, a * 0.4), 0.5);
  } else {
    r.capsule(torsoW * 0.6, shoulderY + a, torsoW * 1.05, hipY - a, a, a * 0.9);
  }
}

void PersonPainter::torso(double shoulderY, double hipY) {
  const Material m = k.garb == Garb::plate ? Material::accent
                     : k.garb == Garb::bare || k.garb == Garb::wraps ? Material::body
                                                                      : Material::second;
  part(m);
  if (k.extras & belly) {
    r.ellipse(-torsoW * 0.2, (shoulderY + hipY) / 2 + h * 0.03, torsoW * 1.3, (hipY - shoulderY) * 0.62);
  }
  r.polygon({{-torsoW, shoulderY}, {torsoW, shoulderY}, {torsoW * 0.8, hipY + 1}, {-torsoW * 0.8, hipY + 1}});
  switch (k.garb) {
    case Garb::plate:
      // A pauldron on the near shoulder.
      part(Material::accent);
      r.ellipse(-torsoW * 0.85, shoulderY + 1, torsoW * 0.55, h * 0.045);
      break;
    case Garb::rags: {
      // Torn clothes hanging in strips below the waist.
      part(Material::second);
      std::vector<Point> rag{{-torsoW * 0.9, shoulderY + h * 0.05}, {torsoW * 0.9, shoulderY + h * 0.05}, {torsoW * 0.95, hipY + h * 0.06}};
      for (int i = 1; i < 5; ++i) rag.push_back({torsoW * 0.95 - torsoW * 1.9 * i / 5, hipY + (i % 2 ? -h * 0.02 : h * 0.07)});
      rag.push_back({-torsoW * 0.95, hipY + h * 0.05});
      r.polygon(rag);
      break;
    }
    case Garb::bare:
      part(Material::second);
      r.polygon({{-torsoW * 0.8, hipY - 1.5}, {torsoW * 0.8, hipY - 1.5}, {torsoW * 0.5, hipY + h * 0.07}, {-torsoW * 0.6, hipY + h * 0.07}});
      break;
    case Garb::wraps:
      part(Material::glint);
      for (int i = 0; i < 4; ++i) {
        const double y = shoulderY + (i + 0.5) * (hipY - shoulderY) / 4;
        r.capsule(-torsoW * 0.85, y + 1, torsoW * 0.85, y - 1, 0.5, 0.5);
      }
      // A loose strip trailing behind.
      r.capsule(torsoW * 0.6, hipY, torsoW * 1.6, -h * 0.12 - t, 0.6, 0.5);
      break;
    default:
      part(Material::accent);
      r.rect(-torsoW * 0.85, hipY - 1.5, torsoW * 0.85, hipY + 0.5);
      break;
  }
}

void PersonPainter::head(double hx, double hy, double headR) {
  part(Material::body);
  r.ellipse(hx, hy, headR * 0.9, headR);
  const Role role = roleOf(c.name);
  if (k.hat == H::skullMask || (c.traits.has(undead) && role == Role::caster)) {
    part(Material::glint);
    r.ellipse(hx - headR * 0.1, hy, headR * 0.85, headR * 0.9);
    part(Material::accent);
    r.rect(hx - headR * 0.6, hy + headR * 0.4, hx + headR * 0.2, hy + headR * 0.65);
  }
  if (role == Role::hag) {
    part(Material::body);
    r.polygon({{hx - headR * 0.6, hy - headR * 0.2}, {hx - headR * 1.7, hy + headR * 0.5}, {hx - headR * 0.6, hy + headR * 0.4}});
  }
  if (k.extras & longEars) {
    part(Material::body);
    r.polygon({{hx + headR * 0.3, hy - headR * 0.3}, {hx + headR * 2.2, hy - headR * 1.0}, {hx + headR * 0.5, hy + headR * 0.3}});
  }
  if (k.extras & beard) {
    part(Material::glint);
    r.polygon({{hx - headR * 0.9, hy + headR * 0.2}, {hx + headR * 0.3, hy + headR * 0.5}, {hx - headR * 0.3, hy + headR * 2.6 + t},
               {hx - headR * 0.8, hy + headR * 1.8}});
  }
  if (k.extras & tusks) {
    part(Material::glint);
    r.polygon({{hx - headR * 0.75, hy + headR * 0.6}, {hx - headR * 0.95, hy - headR * 0.15}, {hx - headR * 0.45, hy + headR * 0.5}});
  }
  if (k.extras & smallHorns) {
    part(Material::accent);
    curve({hx - headR * 0.3, hy - headR * 0.8}, {hx - headR * 0.6, hy - headR * 1.6}, {hx + headR * 0.1, hy - headR * 1.9}, headR * 0.25, 0.5);
    curve({hx + headR * 0.4, hy - headR * 0.8}, {hx + headR * 0.4, hy - headR * 1.6}, {hx + headR * 1.0, hy - headR * 1.8}, headR * 0.25, 0.5);
  }
  if (k.extras & mask) {
    part(Material::accent);
    r.rect(hx - headR * 0.95, hy + headR * 0.05, hx + headR * 0.5, hy + headR * 0.75);
  }
  if (k.extras & talisman) {
    part(Material::eye);
    r.rect(hx - headR * 0.75, hy - headR * 0.7, hx - headR * 0.35, hy + headR * 0.6);
  }
  eye(hx - headR * 0.5, hy - headR * 0.2);
}

void PersonPainter::back(double hx, double hy, double hr, double shoulderY) {
  switch (k.back) {
    case B::none: break;
    case B::cape:
      part(Material::accent);
      r.polygon({{-torsoW * 0.6, shoulderY - 1}, {torsoW * 0.9, shoulderY - 1}, {torsoW * 2.3 + t, -0.5}, {torsoW * 0.2, -0.5}});
      break;
    case B::longHair:
      part(Material::accent);
      r.polygon({{hx - hr * 0.2, hy - hr * 1.0}, {hx + hr * 1.1, hy - hr * 0.6}, {hx + hr * 1.9 + t, shoulderY + h * 0.26},
                 {hx + hr * 0.6, shoulderY + h * 0.2}});
      break;
    case B::mantle:
      // Furs or feathers heaped on the shoulders.
      part(Material::accent);
      r.ellipse(0, shoulderY + h * 0.02, torsoW * 1.5, h * 0.075);
      for (int i = 0; i < 4; ++i) {
        const double x = -torsoW * 1.3 + i * torsoW * 0.85;
        r.polygon({{x - torsoW * 0.3, shoulderY + h * 0.05}, {x + torsoW * 0.1, shoulderY + h * 0.14}, {x + torsoW * 0.4, shoulderY + h * 0.05}});
      }
      break;
    case B::shawl:
      part(Material::accent);
      r.polygon({{-torsoW * 0.9, shoulderY - 1}, {torsoW * 1.3, shoulderY - 1}, {torsoW * 1.6, shoulderY + h * 0.22},
                 {torsoW * 0.6, shoulderY + h * 0.16}});
      break;
    case B::collar:
      part(Material::accent);
      r.polygon({{torsoW * 0.2, shoulderY + 1}, {hx + hr * 0.6, hy - hr * 1.6}, {hx + hr * 1.8, hy - hr * 1.2},
                 {torsoW * 1.3, shoulderY + 1}});
      r.polygon({{-torsoW * 0.6, shoulderY}, {torsoW * 1.3, shoulderY}, {torsoW * 2.0 + t, -0.5}, {torsoW * 0.3, -0.5}});
      break;
  }
}

void PersonPainter::lower(double hipY, double shoulderY) {
  const double legThick = std::max(1.3, h * 0.04 * std::sqrt(k.build));
  switch (k.lower) {
    case L::flare:
    case L::straight:
    case L::train:
    case L::tattered: {
      const double front = k.lower == L::flare || k.lower == L::tattered ? 1.65 : 1.15;
      const double backW = k.lower == L::train ? 2.8 : front;
      part(Material::second);
      if (k.lower == L::tattered) {
        std::vector<Point> hem{{-torsoW * 0.9, shoulderY + 1}, {torsoW * 0.9, shoulderY + 1}, {torsoW * backW, -0.5}};
        const int teeth = 5;
        for (int i = 1; i < teeth * 2; ++i) {
          const double x = torsoW * backW - (torsoW * (backW + front)) * i / (teeth * 2);
          hem.push_back({x, i % 2 ? -h * 0.09 : -0.5});
        }
        hem.push_back({-torsoW * front, -0.5});
        r.polygon(hem);
      } else {
        r.polygon({{-torsoW * 0.9, shoulderY + 1}, {torsoW * 0.9, shoulderY + 1}, {torsoW * backW, -0.5}, {-torsoW * front, -0.5}});
        part(Material::accent);
        r.rect(-torsoW * front, -2.5, torsoW * std::min(backW, front), -0.5);
      }
      break;
    }
    case L::knee:
    case L::kilt: {
      leg(torsoW * 0.4, hipY, legThick, 1.0, k.lower == L::kilt ? Material::body : Material::accent);
      leg(-torsoW * 0.4, hipY, legThick * 1.05, -1.0, k.lower == L::kilt ? Material::body : Material::accent);
      part(Material::second);
      const double hem = hipY * (k.lower == L::kilt ? 0.55 : 0.4);
      std::vector<Point> skirt{{-torsoW * 0.85, shoulderY + 1}, {torsoW * 0.85, shoulderY + 1}, {torsoW * 1.3, hem}};
      if (k.lower == L::kilt) {
        for (int i = 1; i < 6; ++i) skirt.push_back({torsoW * 1.3 - torsoW * 2.6 * i / 6, hem + (i % 2 ? h * 0.06 : 0)});
      }
      skirt.push_back({-torsoW * 1.3, hem});
      r.polygon(skirt);
      break;
    }
    case L::legs:
    case L::stride:
    case L::crouch: {
      const Material m = k.garb == Garb::plate ? Material::accent
                         : k.garb == Garb::bare || k.garb == Garb::wraps ? Material::body
                                                                          : Material::second;
      const double spread = k.lower == L::stride ? 1.5 : k.lower == L::crouch ? 0.5 : 0.45;
      if (k.lower == L::crouch) {
        // Both knees forward, low on the haunches.
        leg(torsoW * spread, hipY, legThick, -h * 0.12, m);
        leg(-torsoW * spread, hipY, legThick * 1.05, -h * 0.15, m);
      } else if (k.lower == L::stride) {
        // Feet apart, the near one forward: hip to knee to foot.
        for (const double side : {1.0, -1.0}) {
          const double th = side > 0 ? legThick : legThick * 1.05;
          const double hip = side * torsoW * 0.35, foot = side * torsoW * 1.5;
          const double kneeX = (hip + foot) / 2 - h * 0.02, kneeY = hipY * 0.5;
          part(m);
          r.capsule(hip, hipY, kneeX, kneeY, th, th * 0.85);
          r.capsule(kneeX, kneeY, foot, -th * 0.5, th * 0.85, th * 0.7);
          r.ellipse(foot - th * 0.5, -th * 0.45, th * 1.15, th * 0.6);
        }
      } else {
        leg(torsoW * spread, hipY, legThick, 1.0, m);
        leg(-torsoW * spread, hipY, legThick * 1.05, -1.0, m);
      }
      if (k.garb == Garb::wraps) {
        part(Material::glint);
        r.capsule(-torsoW * spread - 1, hipY * 0.5, -torsoW * spread + 1, hipY * 0.45, 0.5, 0.5);
      }
      break;
    }
    case L::fishTail: {
      // A fish's tail curling back along the ground to a wide fin.
      part(Material::accent);
      r.capsule(0, hipY, torsoW * 0.3, -h * 0.14, torsoW * 0.85, torsoW * 0.6);
      r.capsule(torsoW * 0.3, -h * 0.14, torsoW * 2.0, -h * 0.06, torsoW * 0.6, torsoW * 0.3);
      part(Material::second);
      r.polygon({{torsoW * 1.9, -h * 0.06}, {torsoW * 2.9, -h * 0.22 - t}, {torsoW * 2.6, -h * 0.06}, {torsoW * 2.9, -0.5}});
      break;
    }
    case L::snakeTail: {
      // Coiled on the ground from the hips, the tip raised behind.
      part(Material::accent);
      r.capsule(0, hipY, -torsoW * 0.3, -h * 0.1, torsoW * 0.85, torsoW * 0.7);
      r.capsule(-torsoW * 0.3, -h * 0.1, torsoW * 1.9, -h * 0.08, torsoW * 0.7, torsoW * 0.5);
      curve({torsoW * 1.9, -h * 0.08}, {torsoW * 3.2, -h * 0.1}, {torsoW * 2.8, -h * 0.34 + t}, torsoW * 0.5, 0.7);
      break;
    }
    case L::goatLegs:
      hoofLeg(torsoW * 0.4, hipY, legThick * 1.1);
      hoofLeg(-torsoW * 0.4, hipY, legThick * 1.15);
      part(Material::second);
      r.polygon({{-torsoW * 0.9, hipY - 1.5}, {torsoW * 0.9, hipY - 1.5}, {torsoW * 1.0, hipY + h * 0.1}, {-torsoW * 1.0, hipY + h * 0.1}});
      break;
    case L::mortar: {
      // She rides in her mortar, floating off the ground.
      part(Material::second);
      r.polygon({{-torsoW * 0.9, shoulderY + 1}, {torsoW * 0.9, shoulderY + 1}, {torsoW * 1.1, hipY}, {-torsoW * 1.1, hipY}});
      part(Material::accent);
      const double top = hipY + h * 0.02, bottom = -h * 0.1 - t;
      r.polygon({{-torsoW * 1.9, top}, {torsoW * 1.9, top}, {torsoW * 1.3, bottom}, {-torsoW * 1.3, bottom}});
      r.rect(-torsoW * 2.0, top - h * 0.03, torsoW * 2.0, top + h * 0.02);
      part(Material::glint);
      r.polygon({{-torsoW * 1.0, bottom}, {torsoW * 0.9, bottom}, {torsoW * 0.2, -0.5}});
      break;
    }
  }
}

void PersonPainter::hat(double hx, double hy, double hr) {
  switch (k.hat) {
    case H::none: break;
    case H::pointed:
      part(Material::second);
      r.polygon({{hx - hr * 1.6, hy - hr * 0.55}, {hx + hr * 1.4, hy - hr * 0.55}, {hx + hr * 0.8, hy - hr * 0.95},
                 {hx + hr * 0.6 + t, hy - hr * 3.0}, {hx - hr * 0.8, hy - hr * 0.95}});
      break;
    case H::tallPointed:
      part(Material::second);
      r.polygon({{hx - hr * 1.8, hy - hr * 0.55}, {hx + hr * 1.6, hy - hr * 0.55}, {hx + hr * 0.8, hy - hr * 1.0},
                 {hx + hr * 0.5, hy - hr * 3.0}, {hx + hr * 1.6 + t, hy - hr * 4.4}, {hx - hr * 0.2, hy - hr * 2.8},
                 {hx - hr * 0.8, hy - hr * 1.0}});
      part(Material::eye);
      r.ellipse(hx + hr * 0.1, hy - hr * 2.0, hr * 0.22, hr * 0.22);
      break;
    case H::floppy:
      part(Material::second);
      r.polygon({{hx - hr * 1.1, hy - hr * 0.5}, {hx + hr * 1.1, hy - hr * 0.5}, {hx + hr * 0.6, hy - hr * 1.5},
                 {hx + hr * 1.8 + t, hy - hr * 1.1}, {hx + hr * 2.0 + t, hy - hr * 0.4}, {hx + hr * 1.5, hy - hr * 1.9},
                 {hx - hr * 0.2, hy - hr * 1.9}});
      break;
    case H::witch:
      part(Material::second);
      r.polygon({{hx - hr * 2.4, hy - hr * 0.5}, {hx + hr * 2.2, hy - hr * 0.6}, {hx + hr * 0.9, hy - hr * 1.0},
                 {hx + hr * 0.2, hy - hr * 2.2}, {hx + hr * 1.3 + t, hy - hr * 3.2}, {hx - hr * 0.5, hy - hr * 2.3},
                 {hx - hr * 0.9, hy - hr * 1.0}});
      break;
    case H::hood:
    case H::hornedHood:
      part(Material::second);
      r.polygon({{hx - hr * 1.1, hy + hr * 0.7}, {hx - hr * 1.0, hy - hr * 0.8}, {hx + hr * 0.3, hy - hr * 1.5},
                 {hx + hr * 1.6, hy - hr * 0.4}, {hx + hr * 1.4, hy + hr * 1.1}});
      part(Material::body);
      r.ellipse(hx - hr * 0.35, hy + hr * 0.1, hr * 0.55, hr * 0.65);
      eye(hx - hr * 0.5, hy - hr * 0.1);
      if (k.hat == H::hornedHood) {
        part(Material::accent);
        curve({hx - hr * 0.5, hy - hr * 0.9}, {hx - hr * 1.4, hy - hr * 1.6}, {hx - hr * 0.9, hy - hr * 2.6}, hr * 0.3, 0.5);
        curve({hx + hr * 0.5, hy - hr * 1.1}, {hx + hr * 0.9, hy - hr * 2.0}, {hx + hr * 0.3, hy - hr * 2.8}, hr * 0.3, 0.5);
      }
      break;
    case H::mitre:
      part(Material::accent);
      r.polygon({{hx - hr * 0.8, hy - hr * 0.6}, {hx - hr * 0.5, hy - hr * 2.1}, {hx, hy - hr * 2.6},
                 {hx + hr * 0.5, hy - hr * 2.1}, {hx + hr * 0.8, hy - hr * 0.6}});
      break;
    case H::antlers:
      part(Material::accent);
      for (const double side : {-1.0, 1.0}) {
        const Point base{hx + side * hr * 0.4, hy - hr * 0.8};
        const Point tip{hx + side * hr * 2.2, hy - hr * 3.2};
        curve(base, {hx + side * hr * 2.2, hy - hr * 1.2}, tip, hr * 0.28, hr * 0.15);
        r.capsule(hx + side * hr * 1.5, hy - hr * 1.5, hx + side * hr * 2.6, hy - hr * 2.0, hr * 0.15, 0.5);
        r.capsule(hx + side * hr * 1.9, hy - hr * 2.3, hx + side * hr * 1.2, hy - hr * 3.1, hr * 0.15, 0.5);
      }
      break;
    case H::circlet:
      part(Material::accent);
      r.rect(hx - hr * 0.9, hy - hr * 0.75, hx + hr * 0.9, hy - hr * 0.45);
      part(Material::eye);
      r.ellipse(hx - hr * 0.4, hy - hr * 0.75, hr * 0.25, hr * 0.3);
      break;
    case H::skullMask:
    case H::feathers:
      // Feathers or bones standing up from the skull.
      part(Material::accent);
      for (int i = 0; i < 4; ++i) {
        const double x = hx - hr * 0.6 + i * hr * 0.5;
        r.polygon({{x - hr * 0.2, hy - hr * 0.7}, {x + hr * 0.2 * (i - 1.5) + t * 0.3, hy - hr * (2.3 + 0.3 * (i % 2))},
                   {x + hr * 0.25, hy - hr * 0.7}});
      }
      break;
    case H::veil:
      part(Material::glint);
      r.polygon({{hx - hr * 1.1, hy - hr * 0.3}, {hx - hr * 0.3, hy - hr * 1.3}, {hx + hr * 0.9, hy - hr * 1.1},
                 {hx + hr * 2.4 + t, hy + hr * 3.4}, {hx - hr * 1.3, hy + hr * 1.6}});
      break;
    case H::kerchief:
      part(Material::second);
      r.polygon({{hx - hr * 1.0, hy - hr * 0.1}, {hx - hr * 0.6, hy - hr * 1.05}, {hx + hr * 0.7, hy - hr * 1.05},
                 {hx + hr * 1.1, hy - hr * 0.1}, {hx + hr * 1.9 + t, hy + hr * 0.9}, {hx + hr * 0.6, hy + hr * 0.6}});
      break;
    case H::wildHair:
      part(Material::accent);
      for (int i = 0; i < 6; ++i) {
        const double a = kPi * (1.05 + 0.17 * i);
        const double len = hr * (2.2 + 0.5 * (i % 2));
        r.polygon({{hx + std::cos(a - 0.3) * hr * 0.8, hy + std::sin(a - 0.3) * hr * 0.8},
                   {hx + std::cos(a) * len + t * 0.4, hy + std::sin(a) * len},
                   {hx + std::cos(a + 0.3) * hr * 0.8, hy + std::sin(a + 0.3) * hr * 0.8}});
      }
      r.polygon({{hx + hr * 0.3, hy - hr * 0.6}, {hx + hr * 2.2 + t, hy + hr * 2.4}, {hx + hr * 0.8, hy + hr * 1.4}});
      break;
    case H::helm:
      part(Material::accent);
      r.ellipse(hx, hy - hr * 0.3, hr * 1.05, hr * 0.85);
      r.rect(hx - hr * 1.05, hy - hr * 0.3, hx + hr * 1.05, hy + hr * 0.1);
      r.rect(hx - hr * 1.05, hy - hr * 0.3, hx - hr * 0.8, hy + hr * 0.7);
      part(Material::glint);
      r.polygon({{hx - hr * 0.2, hy - hr * 1.1}, {hx + hr * 0.1, hy - hr * 1.8}, {hx + hr * 0.4, hy - hr * 1.1}});
      break;
    case H::greatHelm:
    case H::spikedHelm:
      part(Material::accent);
      r.rect(hx - hr * 1.05, hy - hr * 1.05, hx + hr * 1.0, hy + hr * 0.9);
      part(Material::second);
      r.rect(hx - hr * 1.05, hy - hr * 0.35, hx - hr * 0.2, hy - hr * 0.15);
      if (k.hat == H::spikedHelm) {
        part(Material::accent);
        for (int i = 0; i < 3; ++i) {
          const double x = hx - hr * 0.7 + i * hr * 0.7;
          r.polygon({{x - hr * 0.25, hy - hr}, {x, hy - hr * 2.1}, {x + hr * 0.25, hy - hr}});
        }
      } else {
        // A plume streaming back from the crown.
        part(Material::second);
        r.polygon({{hx - hr * 0.2, hy - hr * 1.0}, {hx + hr * 0.6, hy - hr * 2.0}, {hx + hr * 2.4 + t, hy - hr * 1.2},
                   {hx + hr * 0.9, hy - hr * 0.8}});
      }
      break;
    case H::hornedHelm:
    case H::wingedHelm:
    case H::plumedHelm:
    case H::kettleHelm:
      part(Material::accent);
      r.ellipse(hx, hy - hr * 0.35, hr * 1.05, hr * 0.8);
      if (k.hat == H::kettleHelm) r.rect(hx - hr * 1.7, hy - hr * 0.45, hx + hr * 1.6, hy - hr * 0.2);
      if (k.hat == H::hornedHelm) {
        curve({hx - hr * 0.6, hy - hr * 0.7}, {hx - hr * 1.8, hy - hr * 0.9}, {hx - hr * 1.6, hy - hr * 2.2}, hr * 0.35, 0.5);
        curve({hx + hr * 0.6, hy - hr * 0.7}, {hx + hr * 1.8, hy - hr * 0.9}, {hx + hr * 1.7, hy - hr * 2.2}, hr * 0.35, 0.5);
      }
      if (k.hat == H::wingedHelm) {
        part(Material::glint);
        for (const double side : {-1.0, 1.0}) {
          r.polygon({{hx + side * hr * 0.7, hy - hr * 0.5}, {hx + side * hr * 1.3, hy - hr * 2.2}, {hx + side * hr * 1.8, hy - hr * 1.6},
                     {hx + side * hr * 1.1, hy - hr * 0.3}});
        }
      }
      if (k.hat == H::plumedHelm) {
        part(Material::second);
        r.polygon({{hx - hr * 0.4, hy - hr * 1.0}, {hx, hy - hr * 2.6}, {hx + hr * 0.8, hy - hr * 2.4}, {hx + hr * 0.6, hy - hr * 0.9}});
      }
      break;
    case H::tricorn:
      part(Material::accent);
      r.polygon({{hx - hr * 1.9, hy - hr * 0.4}, {hx - hr * 0.4, hy - hr * 0.8}, {hx - hr * 0.2, hy - hr * 1.8}, {hx + hr * 0.9, hy - hr * 1.6},
                 {hx + hr * 1.8, hy - hr * 0.3}, {hx, hy - hr * 0.45}});
      part(Material::glint);
      r.polygon({{hx + hr * 0.2, hy - hr * 1.6}, {hx + hr * 1.6, hy - hr * 2.6 - t}, {hx + hr * 1.0, hy - hr * 1.4}});
      break;
    case H::tophat:
      part(Material::accent);
      r.rect(hx - hr * 1.5, hy - hr * 0.75, hx + hr * 1.5, hy - hr * 0.45);
      r.rect(hx - hr * 0.85, hy - hr * 2.6, hx + hr * 0.85, hy - hr * 0.6);
      part(Material::eye);
      r.rect(hx - hr * 0.85, hy - hr * 1.1, hx + hr * 0.85, hy - hr * 0.8);
      break;
    case H::qing:
      // A round official's cap with its button on top.
      part(Material::accent);
      r.ellipse(hx, hy - hr * 0.75, hr * 1.3, hr * 0.55);
      r.rect(hx - hr * 1.3, hy - hr * 0.8, hx + hr * 1.3, hy - hr * 0.45);
      part(Material::eye);
      r.ellipse(hx, hy - hr * 1.45, hr * 0.3, hr * 0.3);
      break;
    case H::nemes:
      part(Material::accent);
      r.polygon({{hx - hr * 1.0, hy - hr * 0.7}, {hx + hr * 1.0, hy - hr * 0.9}, {hx + hr * 1.6, hy + hr * 1.8}, {hx + hr * 0.6, hy + hr * 1.6}});
      break;
    case H::crownTall:
      part(Material::glint);
      for (int i = 0; i < 5; ++i) {
        const double x = hx - hr * 0.9 + i * hr * 0.45;
        const double tall = (i == 2 ? 3.0 : i % 2 ? 2.2 : 1.6);
        r.polygon({{x - hr * 0.22, hy - hr * 0.6}, {x, hy - hr * tall}, {x + hr * 0.22, hy - hr * 0.6}});
      }
      break;
    case H::snakes:
      // Snakes for hair, writhing out from the head.
      part(Material::accent);
      for (int i = 0; i < 5; ++i) {
        const double a = kPi * (1.1 + 0.2 * i);
        const Point root{hx + std::cos(a) * hr * 0.7, hy + std::sin(a) * hr * 0.7};
        const Point tip{hx + std::cos(a) * hr * 2.3, hy + std::sin(a) * hr * 2.3 + (i % 2 ? t : -t)};
        curve(root, {hx + std::cos(a + 0.5) * hr * 1.6, hy + std::sin(a + 0.5) * hr * 1.6}, tip, hr * 0.28, hr * 0.2);
      }
      break;
    case H::leafCrown:
      part(Material::accent);
      for (int i = 0; i < 5; ++i) {
        const double x = hx - hr * 0.9 + i * hr * 0.45;
        r.ellipse(x, hy - hr * (0.9 + 0.25 * (i % 2)), hr * 0.28, hr * 0.45);
      }
      break;
  }
}

void PersonPainter::staff(double x, double top) {
  const double pole = std::max(0.9, h * 0.016);
  part(Material::accent);
  switch (k.staff) {
    case S::none: return;
    case S::broom:
      // Slanting behind, its bristles on the ground.
      r.capsule(x - torsoW * 1.2, py(0.86), x + torsoW * 0.9, -h * 0.12, pole, pole);
      part(Material::second);
      r.polygon({{x + torsoW * 0.7, -h * 0.16}, {x + torsoW * 1.3, -h * 0.13}, {x + torsoW * 2.8, -0.5}, {x + torsoW * 0.9, -0.5}});
      return;
    case S::pestle:
      r.capsule(x, top + h * 0.2, x - torsoW * 0.3, py(0.98), pole * 1.3, pole * 2.2);
      return;
    case S::scythe:
      r.capsule(x, -1, x - torsoW * 0.2, py(1.0), pole, pole);
      part(Material::glint);
      curve({x - torsoW * 0.2, py(1.0)}, {x - torsoW * 2.5, py(1.08)}, {x - torsoW * 3.6, py(0.8)}, pole * 1.6, 0.5, 8);
      return;
    default: break;
  }
  const double topY = k.staff == S::crystal ? py(1.0) : py(0.92);
  if (k.staff == S::gnarled) {
    curve({x, -1}, {x + torsoW * 0.6, py(0.5)}, {x - torsoW * 0.1, topY}, pole * 1.3, pole);
  } else {
    r.capsule(x, -1, x - torsoW * 0.1, topY, pole, pole);
  }
  const double tx = x - torsoW * 0.1, ty = topY;
  const double s = std::max(1.5, h * 0.045);
  switch (k.staff) {
    case S::orb:
      part(Material::eye);
      r.ellipse(tx, ty - s * 0.6, s, s);
      break;
    case S::crystal:
      part(Material::eye);
      r.polygon({{tx, ty + s * 0.4}, {tx - s * 0.9, ty - s * 1.0}, {tx, ty - s * 2.8}, {tx + s * 0.9, ty - s * 1.0}});
      break;
    case S::skull:
      part(Material::glint);
      r.ellipse(tx, ty - s * 0.6, s * 1.1, s);
      part(Material::accent);
      r.capsule(tx + s * 0.6, ty - s * 0.2, tx + s * 2.2, ty + s * 1.6 + t, pole * 0.8, 0.5);
      break;
    case S::crescent:
      part(Material::glint);
      curve({tx - s * 1.4, ty - s * 2.0}, {tx, ty + s * 0.6}, {tx + s * 1.4, ty - s * 2.0}, s * 0.45, 0.5);
      break;
    case S::gnarled:
      r.capsule(tx, ty, tx - s * 1.2, ty - s * 1.6, pole, 0.5);
      r.capsule(tx, ty, tx + s * 1.3, ty - s * 1.4, pole, 0.5);
      part(Material::second);
      r.ellipse(tx - s * 1.3, ty - s * 1.7, s * 0.6, s * 0.4);
      r.ellipse(tx + s * 1.4, ty - s * 1.5, s * 0.6, s * 0.4);
      break;
    case S::crook:
      curve({tx, ty}, {tx - s * 0.2, ty - s * 2.4}, {tx - s * 1.6, ty - s * 1.6}, pole, pole);
      r.capsule(tx - s * 1.6, ty - s * 1.6, tx - s * 1.5, ty - s * 0.7, pole, pole * 0.8);
      break;
    case S::ice:
      part(Material::glint);
      r.polygon({{tx - s * 0.7, ty + s * 0.3}, {tx - s * 1.0, ty - s * 1.6}, {tx - s * 0.2, ty - s * 0.8}, {tx + s * 0.1, ty - s * 2.6},
                 {tx + s * 0.5, ty - s * 0.8}, {tx + s * 1.1, ty - s * 1.5}, {tx + s * 0.7, ty + s * 0.3}});
      break;
    default: break;
  }
}

void PersonPainter::shield(double x, double y) {
  const double sw = std::max(2.5, h * 0.085), sh = std::max(3.0, h * 0.13);
  switch (k.shield) {
    case Shield::none: return;
    case Shield::kite:
      part(Material::second);
      r.polygon({{x - sw, y - sh}, {x + sw, y - sh}, {x + sw, y + sh * 0.2}, {x, y + sh}, {x - sw, y + sh * 0.2}});
      part(Material::accent);
      r.capsule(x, y - sh * 0.8, x, y + sh * 0.6, std::max(0.6, sw * 0.2), std::max(0.5, sw * 0.15));
      return;
    case Shield::round:
      part(Material::second);
      r.ellipse(x - sw * 0.3, y - sh * 0.3, sw * 1.2, sh * 0.95);
      part(Material::glint);
      r.ellipse(x - sw * 0.3, y - sh * 0.3, sw * 0.35, sw * 0.35);
      return;
    case Shield::tower:
      part(Material::second);
      r.rect(x - sw * 1.1, y - sh * 1.5, x + sw * 0.9, y + sh * 1.1);
      part(Material::accent);
      r.rect(x - sw * 0.8, y - sh * 0.3, x + sw * 0.6, y);
      return;
    case Shield::buckler:
      part(Material::accent);
      r.ellipse(x - sw * 0.6, y - sh * 0.9, sw * 0.6, sw * 0.6);
      return;
  }
}

void PersonPainter::held(double sx, double sy) {
  const double a = arm();
  const double s = std::max(1.5, h * 0.045);
  double hx = -torsoW * 1.6 - t, hy = sy + h * 0.16;
  switch (k.held) {
    case I::orb: case I::bloodOrb: case I::lightning: case I::flask: case I::cards: case I::ankh:
      hx = -torsoW * 1.5; hy = sy - h * 0.1 - t; break;
    case I::wand: case I::fireball: case I::ward: case I::claws:
      hx = -torsoW * 2.4 - t; hy = sy + h * 0.02; break;
    case I::crystalBall: case I::book: case I::chalice: case I::lute:
      hx = -torsoW * 1.3; hy = sy + h * 0.14; break;
    case I::lantern: case I::censer: case I::skull: case I::sack: case I::cane:
      hx = -torsoW * 1.9 - t; hy = sy + h * 0.12; break;
    case I::mace: case I::blade: case I::sickle:
      hx = -torsoW * 1.5 - t; hy = sy - h * 0.02; break;
    case I::spindle: case I::none:
      break;
    case I::spear: case I::halberd:
      hx = -torsoW * 1.6 - t; hy = sy + h * 0.1; break;
    case I::greatsword: case I::axe: case I::hammer: case I::clawsHigh:
      hx = -torsoW * 1.3; hy = sy - h * 0.16 - t; break;
    case I::lance:
      hx = -torsoW * 1.7; hy = sy + h * 0.08; break;
    case I::shovel: case I::plantedSword:
      hx = -torsoW * 2.0 - t; hy = sy + h * 0.14; break;
    case I::dagger: case I::rapier: case I::pumpkin: case I::head:
      hx = -torsoW * 2.4 - t; hy = sy + h * 0.02; break;
    case I::bow:
      hx = -torsoW * 2.6; hy = sy + h * 0.02; break;
    case I::pipes:
      hx = -torsoW * 1.2; hy = sy - h * 0.02; break;
    case I::pick: case I::club:
      hx = -torsoW * 1.6 - t; hy = sy - h * 0.06; break;
  }
  if (k.held == I::none) {
    // An empty hand held out, palm up.
    hx = -torsoW * 1.8 - t;
    hy = sy + h * 0.06;
  }
  part(sleeve());
  r.capsule(sx, sy, hx, hy, a, a * 0.85);
  part(Material::body);
  r.ellipse(hx, hy, a * 0.9, a * 0.9);
  switch (k.held) {
    case I::none: break;
    case I::spear:
      part(Material::accent);
      r.capsule(hx + s * 0.2, -1, hx - s * 0.3, py(1.02), 0.9, 0.8);
      part(Material::glint);
      r.polygon({{hx - s * 0.3 - s * 0.6, py(0.96)}, {hx - s * 0.3, py(1.14)}, {hx - s * 0.3 + s * 0.6, py(0.96)}});
      break;
    case I::halberd:
      part(Material::accent);
      r.capsule(hx + s * 0.2, -1, hx - s * 0.2, py(1.05), 0.9, 0.8);
      part(Material::glint);
      r.polygon({{hx - s * 0.2, py(0.98)}, {hx - s * 2.2, py(1.0)}, {hx - s * 2.0, py(0.82)}, {hx - s * 0.2, py(0.86)}});
      r.polygon({{hx - s * 0.2, py(1.0)}, {hx, py(1.16)}, {hx + s * 0.3, py(1.0)}});
      break;
    case I::greatsword:
      // Held high in both hands, the blade up and back.
      part(Material::glint);
      r.capsule(hx, hy, hx + s * 2.4, hy - s * 6.0, std::max(0.9, s * 0.45), 0.6);
      part(Material::accent);
      r.capsule(hx - s * 1.0, hy + s * 0.3, hx + s * 1.0, hy - s * 0.4, 0.8, 0.8);
      break;
    case I::axe:
      part(Material::accent);
      r.capsule(hx, hy + s * 0.8, hx - s * 0.2, hy - s * 3.2, 0.9, 0.9);
      part(Material::glint);
      r.polygon({{hx - s * 0.2, hy - s * 3.2}, {hx - s * 2.0, hy - s * 3.9}, {hx - s * 1.9, hy - s * 1.7}, {hx - s * 0.2, hy - s * 2.3}});
      break;
    case I::hammer:
      part(Material::accent);
      r.capsule(hx, hy + s * 0.8, hx - s * 0.2, hy - s * 3.0, 0.9, 0.9);
      part(Material::glint);
      r.rect(hx - s * 1.5, hy - s * 3.8, hx + s * 1.1, hy - s * 2.6);
      break;
    case I::lance:
      part(Material::accent);
      r.polygon({{hx + s * 1.5, hy + s * 0.5}, {hx - s * 7.0, hy - s * 1.6}, {hx + s * 1.5, hy - s * 0.6}});
      part(Material::glint);
      r.ellipse(hx + s * 0.6, hy, s * 0.9, s * 0.9);
      break;
    case I::shovel:
      part(Material::accent);
      r.capsule(hx + s * 1.6, hy - s * 2.0, hx - s * 1.4, -s * 1.2, 0.9, 0.9);
      part(Material::glint);
      r.polygon({{hx - s * 0.9, -s * 1.6}, {hx - s * 2.4, -s * 1.4}, {hx - s * 2.2, -0.5}, {hx - s * 1.0, -0.5}});
      break;
    case I::plantedSword:
      // The point on the ground before him, both hands on the pommel.
      part(Material::glint);
      r.capsule(hx - s * 0.3, hy + s * 0.6, hx - s * 0.4, -0.5, std::max(0.9, s * 0.5), 0.5);
      part(Material::accent);
      r.capsule(hx - s * 1.5, hy + s * 0.7, hx + s * 0.9, hy + s * 0.7, 0.9, 0.9);
      break;
    case I::dagger:
      part(Material::glint);
      r.capsule(hx, hy, hx - s * 2.0, hy + s * 0.4, std::max(0.7, s * 0.3), 0.4);
      break;
    case I::rapier:
      part(Material::glint);
      r.capsule(hx, hy, hx - s * 5.5, hy - s * 1.2, std::max(0.6, s * 0.2), 0.4);
      part(Material::accent);
      r.ellipse(hx - s * 0.3, hy, s * 0.7, s * 0.8);
      break;
    case I::clawsHigh:
      claws(hx, hy - a, a * 1.4);
      break;
    case I::bow: {
      // Bent towards the foe, the string drawn back to the far hand.
      part(Material::accent);
      const double bowH = h * 0.24;
      curve({hx + s * 0.6, hy - bowH}, {hx - s * 2.4, hy}, {hx + s * 0.6, hy + bowH}, 0.9, 0.9, 8);
      part(Material::glint);
      r.capsule(hx + s * 0.6, hy - bowH, torsoW * 0.2, hy, 0.4, 0.4);
      r.capsule(torsoW * 0.2, hy, hx + s * 0.6, hy + bowH, 0.4, 0.4);
      r.capsule(torsoW * 0.2, hy, hx - s * 1.4, hy, 0.5, 0.5);
      break;
    }
    case I::pipes:
      part(Material::accent);
      for (int i = 0; i < 4; ++i) r.rect(hx - s * (1.4 - 0.45 * i), hy - s * 0.6, hx - s * (1.05 - 0.45 * i), hy + s * (0.6 + 0.4 * i));
      break;
    case I::pick:
      part(Material::accent);
      r.capsule(hx, hy + s * 0.8, hx - s * 0.2, hy - s * 3.0, 0.9, 0.9);
      part(Material::glint);
      curve({hx - s * 2.4, hy - s * 2.0}, {hx - s * 0.3, hy - s * 3.8}, {hx + s * 1.8, hy - s * 2.2}, std::max(0.8, s * 0.35), 0.5);
      break;
    case I::club:
      part(Material::accent);
      r.capsule(hx, hy + s * 0.6, hx - s * 1.0, hy - s * 3.4, s * 0.4, s * 1.0);
      break;
    case I::head:
      // Its own head, held out by the hair.
      part(Material::body);
      r.ellipse(hx - s * 0.4, hy + s * 1.2, s * 1.2, s * 1.3);
      eye(hx - s * 0.9, hy + s * 1.0);
      break;
    case I::pumpkin:
      part(Material::eye);
      r.ellipse(hx - s * 0.6, hy - s * 1.6, s * 1.6, s * 1.3);
      part(Material::accent);
      r.rect(hx - s * 0.8, hy - s * 3.2, hx - s * 0.4, hy - s * 2.7);
      break;
    case I::orb:
      part(Material::eye);
      r.ellipse(hx, hy - s * 1.3, s, s);
      for (int i = 0; i < 3; ++i) {
        const double ang = kPi * (0.75 + 0.25 * i);
        r.capsule(hx + std::cos(ang) * s * 1.4, hy - s * 1.3 + std::sin(ang) * s * 1.4, hx + std::cos(ang) * s * 2.4,
                  hy - s * 1.3 + std::sin(ang) * s * 2.4, 0.6, 0.4);
      }
      break;
    case I::bloodOrb:
      part(Material::eye);
      r.ellipse(hx, hy - s * 1.4, s * 1.1, s * 1.1);
      for (const double dx : {-0.6, 0.0, 0.6}) r.capsule(hx + s * dx, hy - s * 0.6, hx + s * dx * 1.2, hy + s * (1.4 + dx), 0.6, 0.5);
      break;
    case I::lightning:
      part(Material::eye);
      r.polygon({{hx, hy}, {hx - s * 1.2, hy - s * 2.2}, {hx - s * 0.2, hy - s * 2.2}, {hx - s * 1.4, hy - s * 4.6},
                 {hx + s * 0.8, hy - s * 1.8}, {hx - s * 0.1, hy - s * 1.8}, {hx + s * 0.6, hy}});
      break;
    case I::flask:
      part(Material::glint);
      r.capsule(hx, hy - s * 0.4, hx, hy - s * 1.6, s * 0.3, s * 0.3);
      part(Material::eye);
      r.ellipse(hx, hy - s * 2.2, s * 0.9, s * 0.8);
      break;
    case I::cards:
      part(Material::glint);
      for (int i = 0; i < 4; ++i) {
        const double ang = -kPi * (0.35 + 0.12 * i);
        const double cx = hx + std::cos(ang) * s * 1.5, cy = hy + std::sin(ang) * s * 1.5;
        r.polygon({{hx, hy}, {cx - s * 0.35, cy}, {cx + std::cos(ang) * s, cy + std::sin(ang) * s}, {cx + s * 0.35, cy}});
      }
      break;
    case I::ankh:
      part(Material::eye);
      r.capsule(hx, hy, hx, hy - s * 2.4, 0.8, 0.8);
      r.capsule(hx - s * 0.8, hy - s * 1.8, hx + s * 0.8, hy - s * 1.8, 0.8, 0.8);
      ring(hx, hy - s * 2.8, s * 0.5, s * 0.6, 0.7, 8);
      break;
    case I::wand:
      part(Material::accent);
      r.capsule(hx, hy, hx - s * 2.0, hy - s * 0.8, 0.8, 0.6);
      part(Material::eye);
      for (const double d : {2.8, 3.6}) r.ellipse(hx - s * d, hy - s * (0.9 + 0.3 * (d - 2.8)) - t, s * 0.35, s * 0.35);
      break;
    case I::fireball: {
      part(Material::eye);
      const double fx = hx - s * 2.0, fy = hy - s * 0.3;
      r.ellipse(fx, fy, s * 1.6, s * 1.5);
      r.polygon({{fx + s * 0.6, fy - s * 1.4}, {fx + s * 3.2, fy - s * 0.4 + t}, {fx + s * 1.2, fy + s * 0.1}});
      r.polygon({{fx + s * 0.8, fy + s * 0.4}, {fx + s * 2.8, fy + s * 1.2 - t}, {fx + s * 0.6, fy + s * 1.4}});
      break;
    }
    case I::ward:
      part(Material::eye);
      ring(hx - s * 1.4, hy - s * 0.4, s * 1.2, s * 3.0, std::max(0.6, s * 0.25));
      break;
    case I::claws:
      claws(hx, hy, a * 1.3);
      break;
    case I::crystalBall:
      part(Material::eye);
      r.ellipse(hx - s * 0.6, hy - s * 1.1, s * 1.4, s * 1.4);
      part(Material::accent);
      r.rect(hx - s * 1.3, hy - s * 0.1, hx + s * 0.1, hy + s * 0.4);
      break;
    case I::book:
      part(Material::accent);
      r.polygon({{hx - s * 2.2, hy - s * 1.4}, {hx - s * 0.9, hy - s * 0.9}, {hx + s * 0.3, hy - s * 1.4}, {hx + s * 0.3, hy + s * 0.2},
                 {hx - s * 0.9, hy + s * 0.6}, {hx - s * 2.2, hy + s * 0.2}});
      part(Material::glint);
      r.polygon({{hx - s * 1.9, hy - s * 1.0}, {hx - s * 1.0, hy - s * 0.6}, {hx - s * 1.0, hy + s * 0.2}, {hx - s * 1.9, hy - s * 0.1}});
      break;
    case I::chalice:
      part(Material::accent);
      r.polygon({{hx - s * 1.0, hy - s * 1.8}, {hx + s * 0.6, hy - s * 1.8}, {hx - s * 0.2, hy - s * 0.6}});
      r.capsule(hx - s * 0.2, hy - s * 0.6, hx - s * 0.2, hy, 0.6, 0.6);
      part(Material::eye);
      r.ellipse(hx - s * 0.2, hy - s * 1.8, s * 0.7, s * 0.2);
      break;
    case I::lute:
      part(Material::accent);
      r.ellipse(hx + s * 0.3, hy + s * 0.3, s * 1.3, s * 1.0);
      r.capsule(hx - s * 0.6, hy - s * 0.2, hx - s * 3.0, hy - s * 1.8, 0.8, 0.7);
      break;
    case I::lantern:
      part(Material::accent);
      r.capsule(hx, hy, hx, hy + s * 0.8, 0.5, 0.5);
      r.rect(hx - s * 0.7, hy + s * 0.8, hx + s * 0.7, hy + s * 2.4);
      part(Material::eye);
      r.rect(hx - s * 0.45, hy + s * 1.1, hx + s * 0.45, hy + s * 2.1);
      break;
    case I::censer:
      part(Material::accent);
      r.capsule(hx, hy, hx - s * 0.5 - t, hy + s * 2.2, 0.5, 0.5);
      r.ellipse(hx - s * 0.5 - t, hy + s * 2.8, s * 0.8, s * 0.7);
      part(Material::glint);
      r.ellipse(hx - s * 1.2 - t, hy + s * 1.6, s * 0.6, s * 0.5);
      r.ellipse(hx - s * 1.6, hy + s * 0.6, s * 0.5, s * 0.45);
      break;
    case I::skull:
      part(Material::glint);
      r.ellipse(hx - s * 0.6, hy - s * 0.9, s * 1.0, s * 0.9);
      part(Material::accent);
      r.ellipse(hx - s * 0.9, hy - s * 1.0, s * 0.3, s * 0.3);
      break;
    case I::sack:
      part(Material::accent);
      r.ellipse(hx - s * 0.2, hy + s * 1.8, s * 1.4, s * 1.6);
      r.capsule(hx, hy, hx - s * 0.2, hy + s * 0.5, 0.7, 0.7);
      break;
    case I::cane:
      part(Material::accent);
      r.capsule(hx, hy - s * 0.6, hx - s * 0.7, -0.5, 0.9, 0.8);
      break;
    case I::mace:
      part(Material::accent);
      r.capsule(hx, hy + s * 0.4, hx - s * 0.4, hy - s * 3.0, 0.9, 0.9);
      part(Material::glint);
      r.ellipse(hx - s * 0.45, hy - s * 3.4, s * 0.9, s * 1.0);
      break;
    case I::blade:
      part(Material::glint);
      r.capsule(hx, hy, hx - s * 0.8, hy - s * 5.0, std::max(0.8, s * 0.3), 0.5);
      part(Material::accent);
      r.rect(hx - s * 0.9, hy - s * 0.3, hx + s * 0.8, hy + s * 0.2);
      break;
    case I::sickle:
      part(Material::glint);
      curve({hx, hy}, {hx - s * 2.6, hy - s * 2.4}, {hx - s * 0.4, hy - s * 3.2}, std::max(0.8, s * 0.35), 0.5);
      break;
    case I::spindle:
      part(Material::accent);
      r.capsule(hx + s * 0.4, hy + s * 1.4, hx - s * 0.4, hy - s * 1.4, 0.7, 0.6);
      r.ellipse(hx + s * 0.1, hy + s * 0.6, s * 0.8, s * 0.35);
      part(Material::glint);
      r.capsule(hx - s * 0.4, hy - s * 1.4, hx - s * 2.4, hy - s * 4.4 - t, 0.4, 0.4);
      r.capsule(hx - s * 0.4, hy - s * 1.4, hx - s * 3.4, hy - s * 2.6 + t, 0.4, 0.4);
      break;
  }
}

void PersonPainter::extras(double hx, double hy, double hr) {
  if (k.extras & tome) {
    part(Material::accent);
    const double bx = hx - hr * 3.2, by = hy - hr * 1.2 - t;
    r.polygon({{bx - hr, by - hr * 0.4}, {bx, by}, {bx + hr, by - hr * 0.4}, {bx + hr, by + hr * 0.7}, {bx, by + hr * 1.0},
               {bx - hr, by + hr * 0.7}});
  }
  if (k.extras & floatingEyes) {
    const double spots[5][2] = {{-3.2, -1.6}, {-3.6, 1.4}, {2.6, -2.2}, {3.0, 0.8}, {-1.0, -3.4}};
    for (const auto& spot : spots) {
      part(Material::glint);
      r.ellipse(hx + hr * spot[0], hy + hr * spot[1] + t, hr * 0.55, hr * 0.45);
      eye(hx + hr * spot[0], hy + hr * spot[1] + t);
    }
  }
}

}  // namespace

bool drawPerson(ArtRaster& raster, const CreatureSpec& creature, Pose pose, ArtBox box) {
  const std::optional<Look> look = lookOf(creature);
  if (!look) return false;
  PersonPainter(raster, creature, pose, box, *look).paint();
  return true;
}

std::optional<double> personAspect(const CreatureSpec& creature) {
  const std::optional<Look> look = lookOf(creature);
  if (!look) return std::nullopt;
  // Things held out to the side or set before them need the room.
  const bool wide = look->held == I::fireball || look->held == I::ward || look->held == I::wand ||
                    look->staff == S::broom || look->staff == S::scythe || (look->extras & (cauldron | circle)) ||
                    look->hat == H::antlers || look->hat == H::witch;
  return wide ? 0.8 : 0.66;
}

std::optional<std::string_view> personLookWord(const CreatureSpec& creature) {
  const Role role = roleOf(creature.name);
  if (!drawnHere(creature, role)) return std::nullopt;
  const LookRow* row = rowOf(creature, role);
  return row ? row->word : std::string_view();
}

std::vector<std::pair<Role, std::string_view>> personLookRows() {
  std::vector<std::pair<Role, std::string_view>> out;
  for (const LookRow& row : kLooks) out.emplace_back(row.role, row.word);
  return out;
}

}  // namespace tarnwick::artgen

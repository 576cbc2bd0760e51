#include "raid/pets/RaidPets.h"

#include <algorithm>
#include <cmath>

#include "heroes/RunTexts.h"

namespace tarnwick {

namespace {

// Stored amounts grow by this factor on every read (negative ones by the
// second), so the table below keeps the pets' numbers on the scale of a
// tier-one item.
constexpr double kGainUp = 4.2;
constexpr double kGainDown = 1.6;

// The hero's stroke rate that an attack's strength is measured against.
constexpr double kStrokesPerSecond = 4.2;

struct PetEntry {
  RaidPet pet;
  std::string_view id;
  std::string_view name;
  std::string_view lore;
  std::optional<PetAttack> attack;
  double spriteSize;
};

using E = ItemEffect;

constexpr std::array<PetEntry, raidPetCount> kPets{{
    {RaidPet::blackCat, "black-cat", "Black Cat",
     "Crosses every path in the dungeon, and only ever brings bad luck to the enemy.", PetAttack{7, 0.04, "scratches"},
     23.625},
    {RaidPet::guardDog, "guard-dog", "Guard Dog",
     "Sits by the hero's boots between fights and growls at anything with too many eyes.",
     PetAttack{8, 0.04, "bites"}, 37.8},
    {RaidPet::wolf, "wolf", "Gray Wolf", "A lone wolf from the northern woods that decided this hero was its pack.",
     PetAttack{6, 0.06, "bites"}, 40.1625},
    {RaidPet::mossElk, "moss-elk", "Moss Elk",
     "Old as the forest it came from. Moss grows on its antlers, and small birds nest there.",
     PetAttack{20, 0.06, "charges"}, 127.575},
    {RaidPet::pocketDragon, "pocket-dragon", "Pocket Dragon",
     "Breathes sparks the size of candle flames and hoards shiny buttons.", PetAttack{10, 0.07, "breathes fire"},
     23.625},
    {RaidPet::wisp, "wisp", "Will-o\u2019-Wisp", "A drifting lantern light. It never leads astray anyone it has chosen.",
     std::nullopt, 18.9},
    {RaidPet::fox, "fox", "Red Fox", "Too clever by half. It has stolen at least one key from every dungeon so far.",
     std::nullopt, 21.2625},
    {RaidPet::raven, "raven", "Rune Raven", "Carved runes glow along its wings. It remembers every name it hears.",
     PetAttack{9, 0.05, "pecks"}, 21.2625},
    {RaidPet::moonOwl, "moon-owl", "Moon Owl",
     "Silver-feathered and sleepless. It watches the dark so the hero does not have to.",
     PetAttack{10, 0.05, "swoops"}, 28.35},
    {RaidPet::hedgehog, "hedgehog", "Iron Hedgehog", "Its quills are tipped with iron, so nobody pets it twice.",
     std::nullopt, 7.0875},
    {RaidPet::turtle, "turtle", "Amber Turtle",
     "Its shell is amber, and something tiny is sealed inside. It is in no hurry.", std::nullopt, 7.0875},
    {RaidPet::frog, "frog", "Swamp Frog", "Croaks once for every enemy slain. Nobody taught it to count.", std::nullopt,
     7.0875},
    {RaidPet::ferret, "ferret", "Spark Ferret", "Crackles with static. Doors, chests and pockets open around it.",
     PetAttack{5, 0.05, "zaps"}, 7.0875},
    {RaidPet::golem, "golem", "Pebble Golem", "A handful of river stones that woke up and followed the hero home.",
     PetAttack{15, 0.04, "slams"}, 28.35},
    {RaidPet::phoenix, "phoenix", "Ember Phoenix", "A chick of living flame. When it sleeps it sheds warm ash.",
     PetAttack{3, 0.06, "burns"}, 33.075},
    {RaidPet::faerieDragon, "faerie-dragon", "Faerie Dragon",
     "Its scales change colour with its mood, mostly mischievous purple.", PetAttack{7, 0.06, "breathes sparkles"},
     23.625},
    {RaidPet::winterSprite, "winter-sprite", "Winter Sprite",
     "Frost blooms where it lands. It hums carols in the middle of summer.", PetAttack{8, 0.05, "throws frost"},
     23.625},
    {RaidPet::moth, "moth", "Silk Moth",
     "Wings of woven silk that catch the torchlight, drawn to every lantern in the dungeon.", std::nullopt, 7.0875},
    {RaidPet::griffin, "griffin", "Griffin Cub",
     "Half eagle, half lion, all appetite. One day it will be big enough to ride.", PetAttack{12, 0.06, "dives"},
     61.425},
}};

constexpr auto makeNames() {
  std::array<EnumName<RaidPet>, raidPetCount> names{};
  for (std::size_t i = 0; i < raidPetCount; ++i) names[i] = {kPets[i].pet, kPets[i].id};
  return names;
}

constexpr auto kNames = makeNames();

constexpr auto makeAll() {
  std::array<RaidPet, raidPetCount> all{};
  for (std::size_t i = 0; i < raidPetCount; ++i) all[i] = kPets[i].pet;
  return all;
}

constexpr auto kAll = makeAll();

const PetEntry& entry(RaidPet pet) {
  const auto index = static_cast<std::size_t>(pet);
  return kPets[index < raidPetCount ? index : 0];
}

}  // namespace

const std::array<RaidPet, raidPetCount>& allRaidPets() { return kAll; }

std::string_view rawValue(RaidPet pet) { return entry(pet).id; }

std::optional<RaidPet> raidPetFromRawValue(std::string_view id) { return enumFromName<RaidPet>(kNames, id); }

std::span<const EnumName<RaidPet>> jsonEnumNames(RaidPet) { return kNames; }

std::string_view displayName(RaidPet pet) { return entry(pet).name; }

std::string_view lore(RaidPet pet) { return entry(pet).lore; }

double PetAttack::strokesPerStrike() const { return strength * kStrokesPerSecond * 60 * interval / 60; }

std::optional<PetAttack> attack(RaidPet pet) { return entry(pet).attack; }

std::vector<ItemEffect> storedEffects(RaidPet pet) {
  switch (pet) {
    case RaidPet::blackCat: return {E::critical(0.08, 2.0), E::damageMultiplier(0.03)};
    case RaidPet::guardDog: return {E::blowResist(0.1)};
    case RaidPet::wolf: return {E::overmatch(0.06)};
    case RaidPet::mossElk: return {E::maxHealth(6)};
    case RaidPet::pocketDragon: return {E::lootLuck(0.07)};
    case RaidPet::wisp: return {E::scouting(), E::strokeRegen(24)};
    case RaidPet::fox: return {E::lootLuck(0.2), E::xpBonus(0.03)};
    case RaidPet::raven: return {E::xpBonus(0.04)};
    case RaidPet::moonOwl: return {E::blowSlow(0.08)};
    case RaidPet::hedgehog: return {E::blowResist(0.1), E::skillWard(0.08)};
    case RaidPet::turtle: return {E::maxHealth(10), E::lastStand(5)};
    case RaidPet::frog: return {E::xpBonus(0.06), E::strokeRegen(10)};
    case RaidPet::ferret: return {E::lootLuck(0.12)};
    case RaidPet::golem: return {E::maxHealth(10)};
    case RaidPet::phoenix: return {E::lastStand(4)};
    case RaidPet::faerieDragon: return {E::critical(0.05, 2.0), E::damageMultiplier(0.02)};
    case RaidPet::winterSprite: return {E::blowSlow(0.08)};
    case RaidPet::moth: return {E::blowSlow(0.1), E::xpBonus(0.04)};
    case RaidPet::griffin: return {E::blowSlow(0.06)};
  }
  return {};
}

std::vector<ItemEffect> effects(RaidPet pet) {
  std::vector<ItemEffect> scaled = storedEffects(pet);
  for (ItemEffect& effect : scaled) effect = effect.scaled(kGainUp, kGainDown);
  return scaled;
}

std::optional<std::string> attackLine(RaidPet pet) {
  const auto strike = attack(pet);
  if (!strike) return std::nullopt;
  // The verbs are plain ASCII words.
  std::string verb(strike->verb);
  if (!verb.empty() && verb.front() >= 'a' && verb.front() <= 'z') verb.front() = static_cast<char>(verb.front() - 'a' + 'A');
  return verb + " every " + std::to_string(truncateToInt64(strike->interval)) + " s for " +
         formatOneDecimalCurrentLocale(strike->strokesPerStrike()) + " hits, even while you rest";
}

std::vector<std::string> powerLines(RaidPet pet) {
  std::vector<std::string> lines;
  if (auto line = attackLine(pet)) lines.push_back(std::move(*line));
  for (const ItemEffect& effect : effects(pet)) lines.push_back(effect.summary());
  return lines;
}

double spriteHeight(RaidPet pet) {
  double s = entry(pet).spriteSize / 1.8;
  if (s < 47.25) s = std::min(42.525, 1.75 * s);
  if (s < 28) s = 0.5 * s + 14;
  return s;
}

}  // namespace tarnwick

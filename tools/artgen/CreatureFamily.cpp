#include "CreatureFamily.h"

#include <algorithm>
#include <vector>

#include "CreaturePlan.h"

namespace tarnwick::artgen {
namespace {

using F = Family;

// Ordered: the first row whose word the name holds decides. Were-creatures
// and folk are their animal's family on two legs.
const std::pair<std::string_view, Family> kKeywords[] = {
    // Hands first: a claw that crawls is a hand whatever else it is.
    {"Claw", F::hand}, {"Hand", F::hand},
    // Fiends before the animals whose heads some of them wear.
    {"Devil", F::fiend}, {"Demon", F::fiend}, {"Imp", F::fiend}, {"Fiend", F::fiend}, {"Balor", F::fiend},
    {"Erinyes", F::fiend}, {"Succubus", F::fiend}, {"Incubus", F::fiend}, {"Cambion", F::fiend},
    {"Abishai", F::fiend}, {"Rakshasa", F::fiend}, {"Marilith", F::fiend}, {"Quasit", F::fiend},
    {"Dretch", F::fiend}, {"Hezrou", F::fiend}, {"Glabrezu", F::fiend}, {"Nalfeshnee", F::fiend},
    {"Manes", F::fiend}, {"Merregon", F::fiend}, {"Narzugon", F::fiend}, {"Babau", F::fiend},
    {"Nabassu", F::fiend}, {"Pazuzu", F::fiend}, {"Bael", F::fiend}, {"Baalzebul", F::fiend},
    {"Mammon", F::fiend}, {"Mephistopheles", F::fiend}, {"Titivilus", F::fiend}, {"Arcanaloth", F::fiend},
    {"Oinoloth", F::fiend}, {"Ultroloth", F::fiend}, {"Archduke", F::fiend}, {"Geryon", F::fiend},
    {"Baphomet", F::fiend}, {"Orcus", F::fiend}, {"Moloch", F::fiend}, {"Barlgura", F::fiend},
    {"Bulezau", F::fiend}, {"Chort", F::fiend}, {"Goristro", F::fiend},
    {"Alligator", F::crocodilian}, {"Crocodile", F::crocodilian},
    {"Elephant", F::elephantine}, {"Mammoth", F::elephantine}, {"Mastodon", F::elephantine},
    {"Oliphaunt", F::elephantine},
    {"Bull", F::bovine}, {"Rhinoceros", F::bovine}, {"Rhino", F::bovine}, {"Titanothere", F::bovine},
    {"Brontotherium", F::bovine}, {"Catoblepas", F::bovine}, {"Gorgon", F::bovine}, {"Aurochs", F::bovine},
    {"Bison", F::bovine},
    {"Elk", F::deer}, {"Deer", F::deer}, {"Stag", F::deer}, {"Peryton", F::deer},
    {"Unicorn", F::equine}, {"Kirin", F::equine}, {"Pegasus", F::equine}, {"Nightmare", F::equine},
    {"Sleipnir", F::equine}, {"Kelpie", F::equine},
    {"Werebat", F::bat}, {"Bat", F::bat}, {"Camazotz", F::bat},
    {"Bearfolk", F::bear}, {"Werebear", F::bear}, {"Bear", F::bear}, {"Polaris", F::bear},
    {"Tabaxi", F::feline}, {"Lionkin", F::feline}, {"Weretiger", F::feline}, {"Cat", F::feline},
    {"Lion", F::feline}, {"Tiger", F::feline}, {"Panther", F::feline}, {"Leopard", F::feline},
    {"Prowler", F::feline},
    {"Werewolf", F::canine}, {"Werehyena", F::canine}, {"Wolfwere", F::canine}, {"Jackalwere", F::canine},
    {"Gnoll", F::canine}, {"Flind", F::canine}, {"Wolf", F::canine}, {"Dog", F::canine}, {"Hound", F::canine},
    {"Hyena", F::canine}, {"Worg", F::canine}, {"Dhole", F::canine}, {"Deathwolf", F::canine},
    {"Cerberus", F::canine}, {"Crocotta", F::canine}, {"Kitsune", F::canine}, {"Fox", F::canine},
    {"Hedgehog", F::spined}, {"Porcupine", F::spined},
    {"Ratfolk", F::rodent}, {"Wererat", F::rodent}, {"Rat", F::rodent}, {"Squirrel", F::rodent},
    {"Ratatosk", F::rodent}, {"Mouse", F::rodent}, {"Jackalope", F::rodent}, {"Wolpertinger", F::rodent},
    {"Ferret", F::rodent},
    {"Kenku", F::birdFolk}, {"Aarakocra", F::birdFolk},
    {"Bullywug", F::frogFolk}, {"Grippli", F::frogFolk}, {"Frog", F::frogFolk}, {"Toad", F::frogFolk},
    {"Riftfrog", F::frogFolk},
    {"Giant", F::giant}, {"Cyclops", F::giant}, {"Biclops", F::giant}, {"Ettin", F::giant},
    {"Titan", F::giant}, {"Fomorian", F::giant}, {"Gigant", F::giant}, {"Hecatoncheires", F::giant},
};

// Names no word decides.
const std::pair<std::string_view, Family> kExplicit[] = {
    {"Blemmyes", F::giant}, {"Xing Tian", F::giant},
    {"Three-Crowned Tyrant", F::fiend},
};

// The body plans a family's drawing builds on: an ant lion is an insect and
// a wolf spider a spider, whatever their names' animal words say.
bool fitsPlan(Family family, BodyPlan plan) {
  switch (family) {
    case F::hand: return plan == BodyPlan::skeletal;
    case F::giant: return plan == BodyPlan::giant;
    case F::birdFolk: return plan == BodyPlan::bipedBeast || plan == BodyPlan::bird;
    // Imps fly; a bone devil stays a skeleton and a shadow demon a shade.
    case F::fiend:
      return plan == BodyPlan::humanoid || plan == BodyPlan::bipedBeast || plan == BodyPlan::flyer;
    default:
      return plan == BodyPlan::quadruped || plan == BodyPlan::bipedBeast || plan == BodyPlan::wingedBeast ||
             plan == BodyPlan::humanoid;
  }
}

bool holds(const std::vector<std::string>& words, std::string_view word) {
  return std::find(words.begin(), words.end(), word) != words.end();
}

using R = Role;

// Ordered as the families are: the first word the name holds decides, so
// "War Priest" is a priest and "Bandit Captain" a rogue.
const std::pair<std::string_view, Role> kRoleWords[] = {
    {"Naiad", R::merfolk}, {"Nereid", R::merfolk}, {"Siren", R::merfolk}, {"Lorelei", R::merfolk},
    {"Lamia", R::serpentine}, {"Medusa", R::serpentine},
    {"Hag", R::hag}, {"Yaga", R::hag}, {"Kikimora", R::hag}, {"Rangda", R::hag}, {"Meazel", R::hag},
    {"Zombie", R::shambler}, {"Ghoul", R::shambler}, {"Ghast", R::shambler}, {"Mummy", R::shambler},
    {"Husk", R::shambler}, {"Jiangshi", R::shambler}, {"Wight", R::shambler}, {"Revenant", R::shambler},
    {"Strigoi", R::shambler}, {"Nosferatu", R::shambler}, {"Wretch", R::shambler},
    {"Scout", R::archer}, {"Archer", R::archer}, {"Ranger", R::archer}, {"Hunter", R::archer},
    {"Amazon", R::archer}, {"Feathered", R::archer},
    {"Priest", R::priest}, {"Priestess", R::priest}, {"Acolyte", R::priest}, {"Oracle", R::priest},
    {"Herald", R::priest}, {"Chemosh", R::priest}, {"Spawn", R::shambler}, {"Vampire", R::noble},
    {"Noble", R::noble}, {"Count", R::noble}, {"Prince", R::noble}, {"Queen", R::noble}, {"Despot", R::noble},
    {"Mammon", R::noble}, {"Emperor", R::noble}, {"King", R::noble}, {"Koschei", R::noble},
    {"Assassin", R::rogue}, {"Thief", R::rogue}, {"Spy", R::rogue}, {"Bandit", R::rogue}, {"Rogue", R::rogue},
    {"Swashbuckler", R::rogue}, {"Pirate", R::rogue}, {"Cultist", R::rogue}, {"Doppelganger", R::rogue},
    {"Darkling", R::rogue}, {"Blade", R::rogue}, {"Redcap", R::rogue}, {"Quickling", R::rogue},
    {"Fanatic", R::rogue}, {"Reaper", R::rogue},
    {"Barbarian", R::brute}, {"Berserker", R::brute}, {"Thug", R::brute}, {"Tribal", R::brute},
    {"Executioner", R::brute}, {"Orc", R::brute}, {"Orog", R::brute}, {"Half", R::brute}, {"Chief", R::brute},
    {"Gladiator", R::brute}, {"Adept", R::brute}, {"Ascetic", R::brute},
    {"Mage", R::caster}, {"Wizard", R::caster}, {"Archmage", R::caster}, {"Sorceress", R::caster},
    {"Conjurer", R::caster}, {"Evoker", R::caster}, {"Illusionist", R::caster}, {"Transmuter", R::caster},
    {"Abjurer", R::caster}, {"Enchanter", R::caster}, {"Diviner", R::caster}, {"Necromancer", R::caster},
    {"Druid", R::caster}, {"Archdruid", R::caster}, {"Warlock", R::caster}, {"Witch", R::caster},
    {"Shaman", R::caster}, {"Weaver", R::caster}, {"Mastermind", R::caster}, {"Bard", R::caster},
    {"Lord", R::caster}, {"Spellblade", R::caster},
    {"Knight", R::warrior}, {"Paladin", R::warrior}, {"Guard", R::warrior}, {"Soldier", R::warrior},
    {"Warrior", R::warrior}, {"Champion", R::warrior}, {"Warlord", R::warrior}, {"Blackguard", R::warrior},
    {"Veteran", R::warrior}, {"Einherjar", R::warrior}, {"Valkyrie", R::warrior}, {"Captain", R::warrior},
    {"Warden", R::warrior}, {"Seraph", R::warrior}, {"Deva", R::warrior}, {"Solar", R::warrior},
    {"Planetar", R::warrior}, {"Hobgoblin", R::warrior}, {"Duergar", R::warrior}, {"Drow", R::warrior},
};

}  // namespace

std::string_view roleName(Role role) {
  static constexpr std::string_view kNames[kRoleCount] = {
      "commoner", "warrior", "brute", "archer", "rogue", "caster", "priest", "noble", "hag", "shambler",
      "merfolk", "serpentine",
  };
  return kNames[static_cast<std::size_t>(role)];
}

Role roleOf(std::string_view name) {
  const std::vector<std::string> words = nameWords(name);
  for (const auto& [keyword, role] : kRoleWords) {
    if (holds(words, keyword)) return role;
  }
  return R::commoner;
}

std::span<const std::pair<std::string_view, Role>> roleKeywords() { return kRoleWords; }

std::string_view familyName(Family family) {
  static constexpr std::string_view kNames[kFamilyCount] = {
      "crocodilian", "elephantine", "bovine", "deer",     "equine",    "canine", "feline", "bear",
      "rodent",      "spined",      "bat",    "bird-folk", "frog-folk", "giant",  "hand",   "fiend",
  };
  return kNames[static_cast<std::size_t>(family)];
}

std::optional<FamilyChoice> chooseFamily(std::string_view name, CreatureSize size) {
  for (const auto& [entry, family] : kExplicit) {
    if (entry == name) return FamilyChoice{family, entry};
  }
  const std::optional<PlanChoice> plan = choosePlan(name);
  if (!plan) return std::nullopt;
  std::vector<std::string> words = nameWords(name);
  // "Giant X" is a larger X, as for the plan.
  if (words.size() > 1 && words.front() == "Giant") words.erase(words.begin());
  for (const auto& [keyword, family] : kKeywords) {
    if (!holds(words, keyword) || !fitsPlan(family, plan->plan)) continue;
    // A claw big enough to be a monster of its own is not a crawling hand.
    if (family == F::hand && size > CreatureSize::small) continue;
    // A giant is a giant by its build: a small "Giant" is a word in a name.
    if (family == F::giant && size < CreatureSize::large) continue;
    return FamilyChoice{family, keyword};
  }
  return std::nullopt;
}

std::optional<FamilyChoice> chooseFamily(std::string_view name) {
  return chooseFamily(name, CreatureSizes::classify(name));
}

std::span<const std::pair<std::string_view, Family>> familyKeywords() { return kKeywords; }
std::span<const std::pair<std::string_view, Family>> explicitFamilies() { return kExplicit; }

}  // namespace tarnwick::artgen

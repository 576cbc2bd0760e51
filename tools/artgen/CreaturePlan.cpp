#include "CreaturePlan.h"

#include <algorithm>

namespace tarnwick::artgen {
namespace {

bool holds(const std::vector<std::string>& words, std::string_view word) {
  return std::find(words.begin(), words.end(), word) != words.end();
}

bool holdsAny(const std::vector<std::string>& words, std::initializer_list<std::string_view> list) {
  return std::any_of(list.begin(), list.end(), [&](std::string_view w) { return holds(words, w); });
}

struct FeatureWords {
  Feature feature;
  std::initializer_list<std::string_view> words;
};

// Name words that put gear or features on a creature.
const FeatureWords kFeatureWords[] = {
    {plate, {"Knight", "Paladin", "Guard", "Soldier", "Warrior", "Champion", "Warlord", "Blackguard", "Veteran",
             "Gladiator", "Einherjar", "Valkyrie", "Executioner", "Drakeknight", "Stormlance", "Spellblade",
             "Armor", "Captain", "Hobgoblin", "Duergar", "Despot", "Narzugon", "Warden", "Seraph"}},
    {robe, {"Mage", "Wizard", "Archmage", "Sorceress", "Conjurer", "Evoker", "Illusionist", "Transmuter", "Abjurer",
            "Enchanter", "Diviner", "Necromancer", "Priest", "Priestess", "Acolyte", "Oracle", "Druid", "Archdruid",
            "Warlock", "Witch", "Hag", "Lich", "Archlich", "Cultist", "Fanatic", "Mastermind", "Shaman", "Herald",
            "Weaver", "Noble", "Count", "Chemosh", "Koschei", "Ascetic", "Yaga", "Oinoloth", "Arcanaloth",
            "Ultroloth", "Rakshasa", "Drow", "Queen"}},
    {hood, {"Cultist", "Assassin", "Thief", "Spy", "Bandit", "Scout", "Rogue", "Hag", "Witch", "Necromancer", "Reaper",
            "Fanatic", "Druid", "Ankou", "Dusk", "Yaga", "Death", "Wraith", "Fate"}},
    {staff, {"Mage", "Wizard", "Archmage", "Sorceress", "Conjurer", "Evoker", "Illusionist", "Transmuter", "Abjurer",
             "Enchanter", "Diviner", "Necromancer", "Priest", "Acolyte", "Oracle", "Druid", "Archdruid", "Warlock",
             "Witch", "Hag", "Lich", "Archlich", "Shaman", "Chemosh", "Weaver", "Herald", "Mastermind", "Yaga"}},
    {blade, {"Knight", "Paladin", "Guard", "Soldier", "Warrior", "Champion", "Blackguard", "Veteran", "Gladiator",
             "Einherjar", "Valkyrie", "Drakeknight", "Stormlance", "Spellblade", "Captain", "Assassin", "Thief",
             "Spy", "Bandit", "Scout", "Rogue", "Swashbuckler", "Pirate", "Blade", "Dusk", "Amazon", "Hobgoblin",
             "Drow", "Goblin", "Kobold", "Prince", "Vampire", "Erinyes", "Marilith", "Balor", "Cambion",
             "Narzugon", "Deva", "Solar", "Planetar", "Seraph", "Lionkin", "Tabaxi", "Ratfolk", "Kenku",
             "Lizardfolk", "Svirfneblin", "Derro", "Redcap", "Xill", "Abishai"}},
    {axe, {"Barbarian", "Berserker", "Executioner", "Orc", "Orog", "Thug", "Tribal", "Duergar", "Gnoll", "Warlord",
           "Bugbear", "Reaper", "Maul", "Minotaur", "Flind", "Einherjar", "Chief", "Giant", "Ogre", "Troll",
           "Cyclops", "Ettin", "Fomorian", "Oni", "Half"}},
    {wings, {"Angel", "Seraph", "Deva", "Solar", "Planetar", "Erinyes", "Succubus", "Incubus", "Harpy", "Pazuzu",
             "Balor", "Horned", "Valkyrie", "Fallen", "Winged", "Abishai", "Baalzebul", "Camazotz", "Vrock",
             "Gargoyle", "Werebat", "Empyrean", "Chasme", "Nycaloth", "Glabrezu", "Titivilus", "Imp", "Quasit",
             "Pixie", "Sprite", "Faerie", "Homunculus", "Dragon", "Wyvern", "Wyrmling", "Greatwyrm", "Dracolich",
             "Pseudodragon", "Jabberwock", "Drake", "Mephit", "Stirge", "Hellwasp", "Mi"}},
    {horns, {"Devil", "Demon", "Fiend", "Cambion", "Satyr", "Succubus", "Incubus", "Balor", "Pit", "Horned",
             "Minotaur", "Baphomet", "Krampus", "Chort", "Baalzebul", "Bael", "Mephistopheles", "Moloch", "Orcus",
             "Abishai", "Archduke", "Bull", "Rhinoceros", "Triceratops", "Tricenatorus", "Unicorn", "Rin", "Kirin",
             "Gorgon", "Elk", "Peryton", "Jackalope", "Wolpertinger", "Dragon", "Greatwyrm", "Dracolich", "Wyrmling",
             "Criosphinx", "Oni", "Ram", "Nian", "Glabrezu", "Goristro", "Bloodfire", "Hellfire", "Cyclops",
             "Chimera", "Rhino", "Titanothere", "Brontotherium", "Stormboar", "Geryon", "Molydeus", "Barbed",
             "Bearded", "Spined", "Chemosh"}},
    {halo, {"Angel", "Seraph", "Deva", "Solar", "Planetar", "Empyrean", "Archon", "Saint", "Couatl", "Ki"}},
    {crown, {"King", "Queen", "Lord", "Emperor", "Crowned", "Despot", "Sovereign", "Count", "Prince", "Tyrant",
             "Archduke", "Noble", "Matriarch", "Baron", "Chief", "Mastermind", "Polaris"}},
    {undead, {"Zombie", "Ghoul", "Ghast", "Mummy", "Wight", "Revenant", "Vampire", "Lich", "Archlich", "Dead",
              "Undead", "Death", "Grave", "Crypt", "Husk", "Strigoi", "Nosferatu", "Jiangshi", "Bodak", "Dullahan",
              "Headless", "Koschei", "Skull", "Bone", "Bones", "Skeleton", "Skeletal", "Dracolich", "Demilich",
              "Cadaver", "Ghost", "Phantom", "Specter", "Wraith", "Banshee", "Allip", "Geist", "Famine", "War",
              "Conquest", "Pale", "Ashen"}},
    {cube, {"Cube"}},
    {shell, {"Turtle", "Tortoise", "Tortle", "Zaratan", "Ankylosaurus"}},
    {mane, {"Lion", "Lionkin", "Manticore", "Chimera", "Gynosphinx", "Androsphinx", "Criosphinx", "Lamassu",
            "Foo", "Nian", "Spotted"}},
    {tusks, {"Boar", "Wereboar", "Mammoth", "Mastodon", "Elephant", "Oliphaunt", "Orc", "Orog", "Stormboar",
             "Half", "Ogre", "Troll", "Gnoll"}},
    {manyHeads, {"Hydra", "Ettin", "Cerberus", "Chimera", "Three", "Chromatic", "Biclops", "Hecatoncheires"}},
    {manyEyes, {"Hundred", "Gibbering", "Horror", "Orb", "Eye", "Stalker", "Hastur", "Starspawn", "Star",
                "Demogorgon", "Froghemoth", "Brood", "Shoggoth"}},
    {flames, {"Fire", "Ember", "Magma", "Hellfire", "Cinder", "Flame", "Bloodfire", "Phoenix", "Efreeti",
              "Salamander", "Lava", "Azer", "Magmin", "Firebird", "Sunbird", "Flameskull", "Hell", "Balor"}},
    {headless, {"Headless", "Dullahan", "Blemmyes", "Tian"}},
    {longNeck, {"Brontosaurus", "Plesiosaurus", "Plesiosaur", "Altisaur", "Hydra"}},
};

// Words that make a name a grown or ranked form of another creature.
struct RankWord {
  std::string_view word;
  int age;
};
const RankWord kRankWords[] = {
    {"Wyrmling", 0}, {"Young", 1}, {"Juvenile", 1}, {"Adult", 2}, {"Greater", 2}, {"Ancient", 3},
    {"Elder", 3},    {"Lord", 2},  {"King", 2},     {"Queen", 2}, {"Emperor", 3}, {"Despot", 2},
    {"Baron", 2},    {"Champion", 1}, {"Chief", 2}, {"Captain", 1}, {"Matriarch", 2}, {"Seer", 1},
    {"Revenant", 2}, {"Slaver", 1}, {"Warlord", 2},
};

}  // namespace

std::string_view planName(BodyPlan plan) {
  static constexpr std::string_view kNames[kBodyPlanCount] = {
      "quadruped", "biped beast", "humanoid", "giant",    "serpent",   "worm",   "dragon",
      "winged beast", "bird",     "flyer",    "floater",  "blob",      "elemental", "skeletal",
      "spectral",  "construct",   "fish",     "shark",    "crab",      "tentacled", "arachnid",
      "insect",    "plant",       "fungus",   "swarm",    "horror",
  };
  return kNames[static_cast<std::size_t>(plan)];
}

std::vector<std::string> nameWords(std::string_view name) {
  std::vector<std::string> words;
  std::string current;
  for (char c : name) {
    if (c == ' ' || c == '-') {
      if (!current.empty()) words.push_back(std::move(current));
      current.clear();
    } else {
      current.push_back(c);
    }
  }
  if (!current.empty()) words.push_back(std::move(current));
  return words;
}

std::optional<PlanChoice> choosePlan(std::string_view name) {
  for (const auto& [entry, plan] : explicitPlans()) {
    if (entry == name) return PlanChoice{plan, entry, true};
  }
  std::vector<std::string> words = nameWords(name);
  // "Giant X" is a larger X: the size word does not make it a giant.
  if (words.size() > 1 && words.front() == "Giant") words.erase(words.begin());
  for (const auto& [keyword, plan] : planKeywords()) {
    if (holds(words, keyword)) return PlanChoice{plan, keyword, false};
  }
  return std::nullopt;
}

Traits traitsOf(std::string_view name) {
  Traits traits;
  const std::vector<std::string> words = nameWords(name);
  for (const FeatureWords& entry : kFeatureWords) {
    if (holdsAny(words, entry.words)) traits.features |= entry.feature;
  }
  std::string base;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    const auto rank = std::find_if(std::begin(kRankWords), std::end(kRankWords),
                                   [&](const RankWord& r) { return r.word == word; });
    const bool leadingGiant = i == 0 && word == "Giant" && words.size() > 1;
    if (rank != std::end(kRankWords) && words.size() > 1) {
      traits.age = std::max(traits.age, rank->age);
      continue;
    }
    if (leadingGiant) {
      traits.age = std::max(traits.age, 1);
      continue;
    }
    if (word == "of" && base.empty()) continue;
    if (!base.empty()) base += ' ';
    base += word;
  }
  traits.baseName = base.empty() ? std::string(name) : base;
  return traits;
}

}  // namespace tarnwick::artgen

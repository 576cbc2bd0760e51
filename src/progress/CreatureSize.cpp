#include "progress/CreatureSize.h"

#include <array>

namespace tarnwick {

namespace {

struct NamedSizeText {
  CreatureSize size;
  std::string_view names;  // separated by ";"
};

struct KeywordSize {
  std::string_view word;
  CreatureSize size;
};

struct HeightFactor {
  std::string_view name;
  double factor;
};

// The seven stored lists of named sizes, in the order they are entered.
constexpr NamedSizeText kNamedSizeTexts[] = {
    {CreatureSize::tiny,
      "Crawling Claw;Homunculus;Flying Snake;Stirge;Pixie;Sprite;Winter Sprite;"
      "Cadaver Sprite;Pseudodragon;Quickling;Flameskull;Will-o-wisp;Ratatosk;Lemure;"
      "Green Slime;Young Faerie Dragon;Adult Faerie Dragon;Lantern Archon;Imp;"
      "Blood Imp;Fire Imp;Jackalope;Wolpertinger;Murder Crow;Hellwasp;Fire Snake;"
      "Brain Drain"},
    {CreatureSize::small,
      "Hyena;Kobold;Goblin;Manes;Grippli;Derro;Dretch;Leprechaun;Flumph;Vegepygmy;"
      "Twig Blight;Darkling;Redcap;Domovoi;Kikimora;Ratfolk;Gibberling;Svirfneblin;"
      "Mud Mephit;Dust Mephit;Magma Mephit;Steam Mephit;Smoke Mephit;Ice Mephit;Quasit;"
      "Magmin;Shrieker;Violet Fungus;Piercer;Darkmantle;Kenku;Choker;Gas Spore;"
      "Vargouille;Grimlock;Pyrolisk;Cockatrice;Nian;Gaki;Hantu Penanggal;Allip;"
      "Living Spellbook;Rug of Smothering;Paper Golem;Bullywug;Jackalwere;Iron Cobra;"
      "Amphisbaena;Kech;Kappa;Kitsune;Leshy"},
    {CreatureSize::small,
      "Giant Fire Beetle;Swarm of Rats"},
    {CreatureSize::medium,
      "Lemure;Treant Sapling;Mimic;Wolf;Panther;Boar;Blink Dog"},
    {CreatureSize::large,
      "Flying Sword;Giant Eagle;Giant Spider;Giant Scorpion;Constrictor Snake;"
      "Sand Spider;Snow Spider;Trapper;Alligator;Crocodile;Bull;Axe Beak;Dimetrodon;"
      "Pteranodon;Ape;Tiger;Lion;Spotted Lion;Saber-Toothed Tiger;Snow Leopard;"
      "Dire Wolf;Worg;Winter Wolf;Deathwolf;Owlbear;Griffon;Hippogriff;Hippocampus;"
      "Pegasus;Peryton;Manticore;Chimera;Centaur;Ankheg;Bulette;Gelatinous Cube;"
      "Black Pudding;Ochre Jelly;Mustard Jelly;Nightmare;Unicorn;Ki-Rin;Kirin;Sleipnir;"
      "Yeti;Abominable Yeti;Wendigo;Rime Warden;Werebear;Wraith Bear;Oni;Gorgon;Lamia;"
      "Drider;Hook Horror;Chuul;Otyugh;Roper;Shambling Mound;Ettin;Minotaur;"
      "Minotaur Skeleton;Warhorse Skeleton;Half-ogre;Ogre;Ogre Zombie;Ogre Skeleton;"
      "Girallon;Quaggoth;Allosaurus;Deinonychus;Terror Bird;Megapede;Grick;"
      "Gibbering Mouther;Cave Fisher;Reef Shark;Hunter Shark;Giant Moray Eel;"
      "Gulper Eel;Plesiosaurus;Rhinoceros;Woolly Rhinoceros;Basilisk;Greater Basilisk;"
      "Catoblepas;Salamander;Frost Salamander;Xorn;Galeb Duhr;Sasquatch;Bugbear Chief;"
      "Ant Lion;Carrion Beetle;Elephant;Barlgura;Hezrou;Glabrezu;Vrock;Chasme;"
      "Nalfeshnee;Bebilith;Orb Stalker;Shield Guardian;Helmed Horror;Retriever;"
      "Steel Predator;Cloaker;Invisible Stalker;Mezzoloth;Yagnoloth;Gray Render;"
      "Dire Troll;Ice Troll;Rot Troll;Web Troll;Troll;Troll Amalgam;Cyclops;Biclops;"
      "Fomorian;Wood Woad;Tree Blight;Mangrove Treant;Assassin Vine;Tendriculos;"
      "Corpse Flower;Mantrap;Awakened Tree;Shantak;Byakhee;Couatl;Lamassu;Gynosphinx;"
      "Criosphinx;Gypsosphinx;Androsphinx;Solar;Planetar;Bone Devil;Horned Devil;"
      "Ice Devil;Erinyes;Narzugon;Rakshasa;Greater Rakshasa;Xill;Hell Hound;Stormboar;"
      "Mastodon;Bone Naga;Spirit Naga;Guardian Naga;Cerberus;Cinder Hulk;Ursa Polaris;"
      "Leucrotta;Serpopard;Chupacabra;Hodag;Lindwurm;Titanothere;Brontotherium;"
      "Firebird;Young Phoenix;Undead Phoenix;Bone Knight Captain;Iron Maul Executioner;"
      "Blackguard;Headless Horseman;Dullahan;Wanyudo;Bloated Ghoul;Draconic Amalgam;"
      "Dragon Eel;Anzu;Simurg;Buraq;Ammit;Ammut;Morkoth;Froghemoth;Remorhaz;"
      "Phase Spider;Death Dog;Giant Skeleton;Frost Giant Zombie;Clockwork Archon;"
      "Sunbird;Phoenix;Ember Roc;Tricenatorus;Cipactli;Night-Gaunt;Nightgaunt;"
      "Dark Young;Flying Polyp;Star-Spawn of Cthulhu;Starspawn;Hound of Tindalos;"
      "Queen of Serpents;Marilith;Goristro;Pit Fiend;Balor;Molydeus;Nabassu;"
      "Hellfire Engine;Bone Golem;Soul Reaper;Death;War;Famine;Conquest;Steel Predator;"
      "Kolyarut;Marut;Ultroloth;Arcanaloth;Oinoloth;Nycaloth;Spine Reaver;Behir;"
      "Jabberwock;Wyvern;War Wyvern;Ginormous Squirrel;Djinni;Efreeti;Dao;Marid"},
    {CreatureSize::huge,
      "Tyrannosaurus Rex;Spinosaurus;Brontosaurus;Triceratops;Stegosaurus;Ankylosaurus;"
      "Quetzalcoatlus;Mammoth;Oliphaunt;Killer Whale;Sperm Whale;Giant Shark;"
      "Juvenile Kraken;Purple Worm;Sandwyrm;Wurm;Graknork;Titanoboa;Ouroboros;Roc;"
      "Treant;Grandfather Oak;Hecatoncheires;Gigant;Bone Colossus;Altisaur;Hundun;"
      "Xing Tian;Typhon;Demogorgon;Elder Tempest;Shoggoth;Mother Hydra;Father Dagon;"
      "Dagon;Hydra;Ancient Sea Serpent;Isonade;Bakunawa;Dragon Tortoise;Dragon Turtle;"
      "Zaratan;Lava Keeper;Sky Leviathan;Leviathan;Kraken;Tarrasque;Dragon Queen;"
      "Empyrean;Camazotz;Geryon;Baphomet;Orcus;Mammon;Ghost Dragon"},
    {CreatureSize::gargantuan,
      "Tarrasque;Kraken;Zaratan;Sky Leviathan;Leviathan;Dragon Queen;Purple Worm;"
      "Dragon Turtle;Dragon Tortoise;Bone Colossus;Elder Tempest;Typhon;"
      "Ancient Sea Serpent;Bakunawa;Ancient Time Dragon;Roc;Sperm Whale;Dawn Pterosaur"},
};

constexpr KeywordSize kKeywordSizes[] = {
    {"Titan", CreatureSize::gargantuan},
    {"Colossus", CreatureSize::gargantuan},
    {"Leviathan", CreatureSize::gargantuan},
    {"Kraken", CreatureSize::gargantuan},
    {"Primal", CreatureSize::gargantuan},
    {"Giant", CreatureSize::huge},
    {"Treant", CreatureSize::huge},
    {"Hydra", CreatureSize::huge},
    {"Wurm", CreatureSize::huge},
    {"Golem", CreatureSize::large},
    {"Elemental", CreatureSize::large},
    {"Troll", CreatureSize::large},
    {"Ogre", CreatureSize::large},
    {"Naga", CreatureSize::large},
    {"Wyvern", CreatureSize::large},
    {"Bear", CreatureSize::large},
    {"Horse", CreatureSize::large},
    {"Rhinoceros", CreatureSize::large},
    {"Sphinx", CreatureSize::large},
    {"Mephit", CreatureSize::small},
    {"Imp", CreatureSize::small},
    {"Sprite", CreatureSize::small},
    {"Goblin", CreatureSize::small},
    {"Kobold", CreatureSize::small},
    {"Rat", CreatureSize::tiny},
    {"Bat", CreatureSize::tiny},
    {"Snake", CreatureSize::tiny},
    {"Spider", CreatureSize::tiny},
    {"Scorpion", CreatureSize::tiny},
};

constexpr HeightFactor kHeightFactors[] = {
    {"Skeleton Warrior", 1.25},
    {"Bard", 1.2},
    {"Knight", 1.1},
    {"Orog", 1.25},
    {"Gnoll", 1.3},
    {"Voidborn Captain", 1.3},
    {"Voidborn Warlord", 1.45},
    {"Medusa", 1.4},
};

constexpr std::array<CreatureSize, 6> kSizes{CreatureSize::tiny,  CreatureSize::small,
                                             CreatureSize::medium, CreatureSize::large,
                                             CreatureSize::huge,  CreatureSize::gargantuan};
constexpr std::array<double, 6> kHeights{26, 46, 47.25, 89, 110, 130};

const std::array<std::pair<std::string_view, CreatureSize>, std::size(kKeywordSizes)>& keywordTable() {
  static const auto table = [] {
    std::array<std::pair<std::string_view, CreatureSize>, std::size(kKeywordSizes)> out{};
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = {kKeywordSizes[i].word, kKeywordSizes[i].size};
    return out;
  }();
  return table;
}

// The pieces of `text` between separators, empty pieces dropped.
template <typename IsSeparator>
std::set<std::string, std::less<>> splitWords(std::string_view text, IsSeparator isSeparator) {
  std::set<std::string, std::less<>> words;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || isSeparator(text[i])) {
      if (i > start) words.emplace(text.substr(start, i - start));
      start = i + 1;
    }
  }
  return words;
}

// The class of the first telling word, in table order, that the words hold.
std::optional<CreatureSize> keywordSize(const std::set<std::string, std::less<>>& words) {
  for (const auto& [word, size] : keywordTable())
    if (words.contains(word)) return size;
  return std::nullopt;
}

std::optional<CreatureSize> namedSize(std::string_view name) {
  const auto& named = CreatureSizes::namedSizes();
  const auto found = named.find(name);
  if (found == named.end()) return std::nullopt;
  return found->second;
}

// A "Giant " creature is one class above its base, and at most huge.
CreatureSize oneClassUp(CreatureSize size) {
  switch (size) {
    case CreatureSize::tiny:
    case CreatureSize::small:
      return CreatureSize::medium;
    case CreatureSize::medium:
      return CreatureSize::large;
    case CreatureSize::large:
    case CreatureSize::huge:
    case CreatureSize::gargantuan:
      return CreatureSize::huge;
  }
  return CreatureSize::huge;
}

}  // namespace

std::span<const CreatureSize> CreatureSizes::allCases() { return kSizes; }

std::optional<CreatureSize> CreatureSizes::fromRawValue(int rawValue) {
  if (rawValue < 0 || rawValue >= static_cast<int>(kSizes.size())) return std::nullopt;
  return kSizes[static_cast<std::size_t>(rawValue)];
}

double CreatureSizes::height(CreatureSize size) { return kHeights[static_cast<std::size_t>(size)]; }

const NameMap<CreatureSize>& CreatureSizes::namedSizes() {
  static const NameMap<CreatureSize> named = [] {
    NameMap<CreatureSize> map;
    for (const NamedSizeText& text : kNamedSizeTexts) {
      for (const std::string& name : splitWords(text.names, [](char c) { return c == ';'; }))
        map.insert_or_assign(name, text.size);
    }
    return map;
  }();
  return named;
}

std::span<const std::pair<std::string_view, CreatureSize>> CreatureSizes::keywordSizes() {
  return keywordTable();
}

const NameMap<double>& CreatureSizes::heightFactors() {
  static const NameMap<double> factors = [] {
    NameMap<double> map;
    for (const HeightFactor& entry : kHeightFactors) map.emplace(entry.name, entry.factor);
    return map;
  }();
  return factors;
}

std::set<std::string, std::less<>> CreatureSizes::nameWords(std::string_view name) {
  return splitWords(name, [](char c) { return c == ' ' || c == '-'; });
}

CreatureSize CreatureSizes::classify(std::string_view name) {
  if (const auto named = namedSize(name)) return *named;
  const auto words = nameWords(name);

  const bool greatwyrm = name.ends_with("Greatwyrm");
  if (words.contains("Dragon") || words.contains("Dracolich") || greatwyrm) {
    if (words.contains("Ancient") || greatwyrm) return CreatureSize::gargantuan;
    if (words.contains("Adult")) return CreatureSize::huge;
    if (words.contains("Young")) return CreatureSize::large;
    if (words.contains("Wyrmling")) return CreatureSize::medium;
  }
  if (words.contains("Swarm")) return CreatureSize::medium;

  constexpr std::string_view giant = "Giant ";
  if (name.starts_with(giant)) {
    const std::string_view base = name.substr(giant.size());
    std::optional<CreatureSize> baseSize = namedSize(base);
    if (!baseSize) baseSize = keywordSize(splitWords(base, [](char c) { return c == ' '; }));
    if (!baseSize) return CreatureSize::large;
    return oneClassUp(*baseSize);
  }
  return keywordSize(words).value_or(CreatureSize::medium);
}

double CreatureSizes::displayHeight(std::string_view name) {
  const auto& factors = heightFactors();
  const auto found = factors.find(name);
  return height(classify(name)) * (found == factors.end() ? 1.0 : found->second);
}

}  // namespace tarnwick

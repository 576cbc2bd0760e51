// Generated from the affinity design tables by a one-off transcription
// script. Tests check the counts and spot entries; do not edit by hand.
#include "raid/rules/FoeSkillAffinityData.h"

namespace tarnwick::affinity_data {

namespace {
using K = FoeSkillAffinity::Kind;
constexpr std::string_view kArmoredWords[] = {
    "android", "ankheg", "ankylosaurus", "armor", "armored", "automaton", "azer", "baron", "beetle",
    "blackguard", "bronze", "bulette", "captain", "carapace", "champion", "chuul", "clockwork",
    "cog", "colossus", "construct", "crab", "crusader", "drone", "duergar", "executioner",
    "gargoyle", "gladiator", "golem", "guard", "guardian", "helmed", "hobgoblin", "hulk", "idol",
    "inquisitor", "iron", "juggernaut", "keeper", "knight", "legion", "lobster", "mimic", "paladin",
    "rust", "scorpion", "sentinel", "shell", "shield", "soldier", "steel", "stegosaurus", "stone",
    "templar", "tortoise", "tricenatorus", "turtle", "ushabti", "veteran", "warforged", "warlord",
    "warrior", "wind-up", "xorn",
};
constexpr std::string_view kBrittleWords[] = {
    "bone", "bones", "clay", "crystal", "flameskull", "frost", "geode", "glass", "husk", "ice",
    "icy", "mephit", "needle", "paper", "porcelain", "salt", "scarecrow", "shard", "skeleton",
    "skull", "snow", "twig", "wood", "wooden",
};
constexpr std::string_view kWardedWords[] = {
    "abishai", "aboleth", "acolyte", "androsphinx", "angel", "arcane", "archduke", "archmage",
    "archon", "baalzebul", "babau", "beholder", "cambion", "cleric", "couatl", "criosphinx", "dao",
    "deva", "devil", "djinni", "drow", "druid", "efreeti", "empyrean", "enchanter", "erinyes",
    "fiend", "genie", "githyanki", "githzerai", "gynosphinx", "lamia", "lich", "lantern", "mage",
    "marid", "mephistopheles", "mi-go", "migo", "mystic", "naga", "naiad", "nalfeshnee", "nymph",
    "oni", "oracle", "orb", "planetar", "priest", "rakshasa", "rift", "seraph", "shaman", "solar",
    "sorcerer", "sorceress", "spectator", "spellblade", "sphinx", "titivilus", "unicorn", "warden",
    "warlock", "wizard",
};
constexpr std::string_view kRegeneratingWords[] = {
    "abomination", "blight", "blob", "count", "cube", "dryad", "firebird", "flameskull", "flower",
    "fungus", "grub", "hamadryad", "hydra", "jelly", "jiangshi", "leech", "lemure", "lizard",
    "lizardfolk", "moss", "mound", "mouther", "myconid", "nosferatu", "ooze", "otyugh", "ouroboros",
    "phoenix", "plant", "pudding", "quickwood", "root", "shoggoth", "shrieker", "shrub", "slime",
    "spore", "strigoi", "thornling", "treant", "tree", "troll", "vampire", "vine", "wendigo",
    "were", "wererat", "werewolf", "wolfwere", "worm",
};
constexpr std::string_view kFrenziedWords[] = {
    "ape", "baboon", "badger", "balor", "barbarian", "barlgura", "bear", "berserker", "boar",
    "bugbear", "chimera", "cinder", "crocodile", "crocotta", "demon", "dog", "dretch", "ember",
    "fire", "flame", "flind", "ghast", "ghoul", "girallon", "glabrezu", "gnoll", "gorilla",
    "goristro", "hezrou", "hound", "hyena", "jabberwock", "jackal", "lava", "leopard", "leucrotta",
    "lion", "magma", "magmin", "manes", "marilith", "minotaur", "ogre", "orc", "orog", "owlbear",
    "panther", "piranha", "pyro", "quaggoth", "quipper", "quippers", "rat", "rats", "reaver",
    "render", "sahuagin", "salamander", "sasquatch", "shark", "spinosaurus", "terror", "tiger",
    "ursa", "vrock", "wendigo", "were", "wolf", "wolverine", "worg", "yeti", "zealot",
};
constexpr std::string_view kVenomousWords[] = {
    "adder", "amphisbaena", "ant", "ants", "asp", "assassin", "bee", "centipede", "chasme", "cobra",
    "coil", "crawler", "drider", "ettercap", "fly", "frog", "hellwasp", "homunculus", "hornet",
    "imp", "jellyfish", "manticore", "medusa", "mosquito", "naga", "poisonous", "pseudodragon",
    "quasit", "riftfrog", "scorpion", "serpent", "serpentfolk", "serpopard", "snake", "snakes",
    "spider", "spine", "spined", "stingray", "stirge", "tick", "toad", "troglodyte", "venom",
    "viper", "wasp", "wyvern", "yuan",
};
constexpr std::string_view kEvasiveWords[] = {
    "aarakocra", "anzu", "ascetic", "bandit", "banshee", "bat", "bats", "blink", "byakhee", "cat",
    "cave", "centaur", "cloaker", "crow", "darkmantle", "deinonychus", "dimetrodon", "displacer",
    "domovoi", "dusk", "eagle", "eel", "faerie", "fey", "flying", "fox", "ghost", "gillfolk",
    "goblin", "griffon", "hare", "harpy", "hawk", "hippocampus", "hippogriff", "invisible", "kappa",
    "kenku", "kitsune", "kobold", "leprechaun", "mephit", "merfolk", "merrow", "mirage", "monk",
    "monkey", "night-gaunt", "ninja", "octopus", "owl", "pegasus", "peryton", "phase", "piercer",
    "pixie", "plesiosaur", "plesiosaurus", "prowler", "pteranodon", "pterosaur", "quetzalcoatlus",
    "quickling", "raven", "ravens", "rogue", "sailback", "satyr", "shadow", "skulk", "sleipnir",
    "specter", "sprite", "stalker", "svirfneblin", "swarm", "sylph", "tabaxi", "thief", "trickster",
    "velociraptor", "vulture", "wisp", "wraith",
};
constexpr std::string_view kHexingWords[] = {
    "aboleth", "annis", "banshee", "basilisk", "beholder", "bodak", "brain", "choker", "cockatrice",
    "coven", "crypt", "cult", "cultist", "curse", "cursed", "dagon", "deep", "derro",
    "doppelganger", "flayer", "gloomgrasp", "gorgon", "grick", "grimlock", "hag", "hastur",
    "horseman", "incubus", "kikimora", "lich", "medusa", "mummy", "murder", "necromancer",
    "night-gaunt", "nightgaunt", "nightmare", "pyrolisk", "rakshasa", "redcap", "roper", "shadow",
    "shaman", "siren", "specter", "starspawn", "succubus", "typhon", "vampire", "warlock", "weaver",
    "wight", "witch", "wraith",
};
constexpr std::string_view kIronhideWords[] = {
    "allosaurus", "ankylosaurus", "behemoth", "brontosaurus", "bulette", "burrower", "dhole",
    "dragon", "drake", "elephant", "galeb", "hippopotamus", "kraken", "leviathan", "mammoth",
    "remorhaz", "rhinoceros", "roc", "sandwyrm", "spinosaurus", "tarrasque", "titan", "triceratops",
    "tyrannosaurus", "ursa", "whale", "wurm", "wyrm", "wyrmling",
};
constexpr std::string_view kRelentlessWords[] = {
    "balor", "behemoth", "brontosaurus", "centaur", "champion", "claw", "colossus", "cyclops",
    "dreadnought", "dullahan", "elephant", "emperor", "engine", "ettin", "executioner", "fomorian",
    "golem", "hecatoncheires", "horror", "horseman", "juggernaut", "king", "kolyarut", "kraken",
    "lurker", "mammoth", "marut", "maw", "minotaur", "mummy", "ogre", "predator", "retriever",
    "revenant", "rug", "sovereign", "tarrasque", "tindalos", "titan", "tyrannosaurus", "tyrant",
    "warlord", "wight", "zombie",
};
}  // namespace

const std::array<std::span<const std::string_view>, 10> kKeywords = {
    std::span<const std::string_view>(kArmoredWords),
    std::span<const std::string_view>(kBrittleWords),
    std::span<const std::string_view>(kWardedWords),
    std::span<const std::string_view>(kRegeneratingWords),
    std::span<const std::string_view>(kFrenziedWords),
    std::span<const std::string_view>(kVenomousWords),
    std::span<const std::string_view>(kEvasiveWords),
    std::span<const std::string_view>(kHexingWords),
    std::span<const std::string_view>(kIronhideWords),
    std::span<const std::string_view>(kRelentlessWords),
};

const std::array<FoeSkillAffinity::Fragment, 22> kFragments = {{
    {"air elemental", K::evasive},
    {"baba yaga", K::hexing},
    {"bloated ghoul", K::regenerating},
    {"cave fisher", K::venomous},
    {"crimson count", K::hexing},
    {"dark young", K::regenerating},
    {"death knight", K::relentless},
    {"earth elemental", K::ironhide},
    {"fire elemental", K::frenzied},
    {"gray render", K::relentless},
    {"lava keeper", K::armored},
    {"mari lwyd", K::hexing},
    {"night hag", K::hexing},
    {"pit fiend", K::relentless},
    {"purple worm", K::ironhide},
    {"rust monster", K::armored},
    {"sea hag", K::hexing},
    {"sea horse", K::evasive},
    {"star-spawn", K::hexing},
    {"storm sailback", K::relentless},
    {"water elemental", K::regenerating},
    {"will-o-wisp", K::evasive},
}};

const std::array<RealmKinds, 20> kRealmKinds = {{
    {"forgotten-catacomb", {K::hexing, K::relentless}},
    {"cursed-tree", {K::regenerating, K::hexing}},
    {"dragons-volcano", {K::ironhide, K::frenzied, K::relentless}},
    {"scorched-sands", {K::venomous, K::armored}},
    {"steaming-jungle", {K::venomous, K::frenzied, K::evasive}},
    {"frozen-wastes", {K::frenzied, K::ironhide}},
    {"sunken-depths", {K::evasive, K::regenerating, K::frenzied}},
    {"goblin-warrens", {K::frenzied, K::evasive}},
    {"crystal-caverns", {K::brittle, K::armored, K::ironhide}},
    {"haunted-moor", {K::hexing, K::evasive}},
    {"nine-hells", {K::warded, K::frenzied, K::hexing}},
    {"clockwork-citadel", {K::armored, K::ironhide}},
    {"giants-peak", {K::relentless, K::ironhide}},
    {"fey-wildwood", {K::evasive, K::warded, K::hexing}},
    {"the-underdark", {K::venomous, K::hexing, K::evasive}},
    {"fallen-cathedral", {K::warded, K::armored}},
    {"serpent-temple", {K::venomous, K::evasive}},
    {"whispering-savanna", {K::frenzied, K::evasive}},
    {"witchwood-hollow", {K::hexing, K::regenerating}},
    {"starless-void", {K::warded, K::hexing, K::regenerating}},
}};

}  // namespace tarnwick::affinity_data

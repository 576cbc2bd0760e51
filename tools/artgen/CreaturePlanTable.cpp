// The body-plan tables: the ordered keyword table (the first row whose word a
// name holds decides) and the explicit entries for names no word decides.
// Columns: name word or creature name, body plan. Order matters in the
// keyword table: a swarm of snakes is a swarm, a dragon eel an eel, an ogre
// skeleton a skeleton.
#include "CreaturePlan.h"

namespace tarnwick::artgen {
namespace {

using P = BodyPlan;

const std::pair<std::string_view, BodyPlan> kKeywords[] = {
    // Many small bodies first, whatever they are.
    {"Swarm", P::swarm},
    // Eyes, orbs and lights float, even when made of bone.
    {"Orb", P::floater}, {"Eye", P::floater}, {"Wisp", P::floater}, {"Mote", P::floater},
    {"Flameskull", P::floater}, {"Lantern", P::floater}, {"Spore", P::floater}, {"Brain", P::floater},
    {"Flumph", P::floater},
    // Shapes named by their body before their kind.
    {"Turtle", P::quadruped}, {"Tortoise", P::quadruped}, {"Eel", P::serpent},
    {"Naga", P::serpent},
    // Dragons and their kin.
    {"Dragon", P::dragon}, {"Wyrmling", P::dragon}, {"Dracolich", P::dragon}, {"Greatwyrm", P::dragon},
    {"Wyvern", P::dragon}, {"Pseudodragon", P::dragon}, {"Jabberwock", P::dragon}, {"Lindwurm", P::dragon},
    {"Drake", P::dragon},
    // The dead.
    {"Skeleton", P::skeletal}, {"Skeletal", P::skeletal}, {"Bone", P::skeletal}, {"Bones", P::skeletal},
    {"Lich", P::skeletal}, {"Archlich", P::skeletal}, {"Demilich", P::skeletal}, {"God", P::skeletal},
    {"Boneclaw", P::skeletal},
    {"Ghost", P::spectral}, {"Specter", P::spectral}, {"Wraith", P::spectral}, {"Phantom", P::spectral},
    {"Banshee", P::spectral}, {"Spirit", P::spectral}, {"Geist", P::spectral}, {"Allip", P::spectral},
    {"Eidolon", P::spectral}, {"Spectral", P::spectral}, {"Shadow", P::spectral},
    // Made things.
    {"Golem", P::construct}, {"Armor", P::construct}, {"Guardian", P::construct}, {"Drone", P::construct},
    {"Android", P::construct}, {"Clockwork", P::construct}, {"Engine", P::construct}, {"Sword", P::construct},
    {"Marut", P::construct}, {"Kolyarut", P::construct}, {"Retriever", P::construct}, {"Helmed", P::construct},
    {"Ushabti", P::construct}, {"Idol", P::construct}, {"Spellbook", P::construct}, {"Predator", P::construct},
    {"Scarecrow", P::construct},
    // Living elements.
    {"Elemental", P::elemental}, {"Mephit", P::elemental}, {"Magmin", P::elemental}, {"Efreeti", P::elemental},
    {"Djinni", P::elemental}, {"Dao", P::elemental}, {"Marid", P::elemental}, {"Tempest", P::elemental},
    {"Hulk", P::elemental}, {"Xorn", P::elemental},
    // The sea.
    {"Kraken", P::tentacled}, {"Octopus", P::tentacled}, {"Squid", P::tentacled}, {"Polyp", P::tentacled},
    {"Tentacle", P::tentacled},
    {"Crab", P::crab}, {"Chuul", P::crab},
    {"Shark", P::shark}, {"Whale", P::shark}, {"Quipper", P::shark},
    {"Fish", P::fish}, {"Horse", P::fish},
    // Crawlers.
    {"Spider", P::arachnid}, {"Scorpion", P::arachnid}, {"Drider", P::arachnid}, {"Aranea", P::arachnid},
    {"Beetle", P::insect}, {"Ant", P::insect}, {"Centipede", P::insect}, {"Megapede", P::insect},
    {"Mantis", P::insect}, {"Hellwasp", P::insect}, {"Ankheg", P::insect}, {"Stirge", P::insect},
    {"Chitin", P::insect}, {"Mi", P::insect},
    {"Worm", P::worm}, {"Wurm", P::worm}, {"Grub", P::worm}, {"Leech", P::worm}, {"Burrower", P::worm},
    {"Tadpole", P::worm}, {"Sandwyrm", P::worm}, {"Maw", P::worm},
    {"Snake", P::serpent}, {"Serpent", P::serpent}, {"Cobra", P::serpent}, {"Coil", P::serpent},
    {"Titanoboa", P::serpent}, {"Ouroboros", P::serpent}, {"Amphisbaena", P::serpent}, {"Behir", P::serpent},
    {"Couatl", P::serpent}, {"Bakunawa", P::serpent}, {"Serpents", P::serpent},
    // Oozes.
    {"Slime", P::blob}, {"Ooze", P::blob}, {"Jelly", P::blob}, {"Pudding", P::blob}, {"Cube", P::blob},
    {"Mimic", P::blob},
    // Growing things.
    {"Fungus", P::fungus}, {"Mold", P::fungus}, {"Sporefolk", P::fungus}, {"Sporeling", P::fungus},
    {"Shrieker", P::fungus}, {"Ascomoid", P::fungus},
    {"Treant", P::plant}, {"Tree", P::plant}, {"Shrub", P::plant}, {"Blight", P::plant}, {"Vine", P::plant},
    {"Mound", P::plant}, {"Flower", P::plant}, {"Oak", P::plant}, {"Mantrap", P::plant}, {"Thornling", P::plant},
    {"Woad", P::plant}, {"Quickwood", P::plant}, {"Tendriculos", P::plant}, {"Vegepygmy", P::plant},
    {"Verdant", P::plant}, {"Moss", P::plant}, {"Willowhaunt", P::plant},
    // Horrors.
    {"Horror", P::horror}, {"Mouther", P::horror}, {"Shoggoth", P::horror}, {"Spawn", P::horror},
    {"Starspawn", P::horror}, {"Abomination", P::horror}, {"Amalgam", P::horror}, {"Otyugh", P::horror},
    {"Roper", P::horror}, {"Grick", P::horror}, {"Froghemoth", P::horror}, {"Lurker", P::horror},
    // Fliers.
    {"Pixie", P::flyer}, {"Sprite", P::flyer}, {"Faerie", P::flyer}, {"Imp", P::flyer}, {"Quasit", P::flyer},
    {"Homunculus", P::flyer},
    {"Hawk", P::bird}, {"Eagle", P::bird}, {"Owl", P::bird}, {"Vulture", P::bird}, {"Crow", P::bird},
    {"Raven", P::bird}, {"Roc", P::bird}, {"Phoenix", P::bird}, {"Firebird", P::bird}, {"Sunbird", P::bird},
    {"Cockatrice", P::bird}, {"Beak", P::bird}, {"Bird", P::bird}, {"Pyrolisk", P::bird}, {"Simurg", P::bird},
    {"Anzu", P::bird}, {"Aarakocra", P::bird}, {"Pterosaur", P::bird}, {"Pteranodon", P::bird},
    {"Quetzalcoatlus", P::bird},
    {"Griffon", P::wingedBeast}, {"Hippogriff", P::wingedBeast}, {"Pegasus", P::wingedBeast},
    {"Manticore", P::wingedBeast}, {"Chimera", P::wingedBeast}, {"Gargoyle", P::wingedBeast},
    {"Bat", P::wingedBeast}, {"Gynosphinx", P::wingedBeast}, {"Criosphinx", P::wingedBeast},
    {"Gypsosphinx", P::wingedBeast}, {"Androsphinx", P::wingedBeast}, {"Lamassu", P::wingedBeast},
    {"Peryton", P::wingedBeast}, {"Byakhee", P::wingedBeast}, {"Shantak", P::wingedBeast},
    {"Buraq", P::wingedBeast}, {"Camazotz", P::wingedBeast},
    // Giants.
    {"Giant", P::giant}, {"Cyclops", P::giant}, {"Ettin", P::giant}, {"Ogre", P::giant}, {"Troll", P::giant},
    {"Titan", P::giant}, {"Fomorian", P::giant}, {"Oni", P::giant}, {"Biclops", P::giant},
    {"Hecatoncheires", P::giant}, {"Gigant", P::giant}, {"Colossus", P::giant},
    // Beasts on two legs.
    {"Ape", P::bipedBeast}, {"Yeti", P::bipedBeast}, {"Sasquatch", P::bipedBeast}, {"Girallon", P::bipedBeast},
    {"Minotaur", P::bipedBeast}, {"Owlbear", P::bipedBeast}, {"Bearfolk", P::bipedBeast},
    {"Werewolf", P::bipedBeast}, {"Wererat", P::bipedBeast}, {"Wereboar", P::bipedBeast},
    {"Weretiger", P::bipedBeast}, {"Werebear", P::bipedBeast}, {"Werebat", P::bipedBeast},
    {"Werehyena", P::bipedBeast}, {"Wolfwere", P::bipedBeast}, {"Jackalwere", P::bipedBeast},
    {"Gnoll", P::bipedBeast}, {"Flind", P::bipedBeast}, {"Quaggoth", P::bipedBeast}, {"Render", P::bipedBeast},
    {"Troglodyte", P::bipedBeast}, {"Bullywug", P::bipedBeast}, {"Grippli", P::bipedBeast},
    {"Gillfolk", P::bipedBeast}, {"Sahuagin", P::bipedBeast}, {"Velociraptor", P::bipedBeast},
    {"Deinonychus", P::bipedBeast}, {"Allosaurus", P::bipedBeast}, {"Tyrannosaurus", P::bipedBeast},
    {"Spinosaurus", P::bipedBeast}, {"Wendigo", P::bipedBeast}, {"Ettercap", P::bipedBeast},
    {"Wolpertinger", P::quadruped}, {"Kenku", P::bipedBeast}, {"Tabaxi", P::bipedBeast},
    {"Ratfolk", P::bipedBeast}, {"Lizardfolk", P::bipedBeast}, {"Lionkin", P::bipedBeast},
    {"Tortle", P::bipedBeast}, {"Bugbear", P::bipedBeast}, {"Grimlock", P::bipedBeast},
    // Beasts on four legs.
    {"Wolf", P::quadruped}, {"Dog", P::quadruped}, {"Hound", P::quadruped}, {"Hyena", P::quadruped},
    {"Lion", P::quadruped}, {"Tiger", P::quadruped}, {"Panther", P::quadruped}, {"Leopard", P::quadruped},
    {"Bear", P::quadruped}, {"Boar", P::quadruped}, {"Bull", P::quadruped}, {"Elk", P::quadruped},
    {"Rat", P::quadruped}, {"Cat", P::quadruped}, {"Elephant", P::quadruped}, {"Mammoth", P::quadruped},
    {"Mastodon", P::quadruped}, {"Rhinoceros", P::quadruped}, {"Oliphaunt", P::quadruped},
    {"Alligator", P::quadruped}, {"Crocodile", P::quadruped}, {"Lizard", P::quadruped}, {"Basilisk", P::quadruped},
    {"Frog", P::quadruped}, {"Toad", P::quadruped}, {"Riftfrog", P::quadruped}, {"Salamander", P::quadruped},
    {"Triceratops", P::quadruped}, {"Ankylosaurus", P::quadruped}, {"Stegosaurus", P::quadruped},
    {"Brontosaurus", P::quadruped}, {"Dimetrodon", P::quadruped}, {"Altisaur", P::quadruped},
    {"Unicorn", P::quadruped}, {"Kirin", P::quadruped}, {"Rin", P::quadruped}, {"Sleipnir", P::quadruped},
    {"Bulette", P::quadruped}, {"Catoblepas", P::quadruped}, {"Gorgon", P::quadruped}, {"Leucrotta", P::quadruped},
    {"Crocotta", P::quadruped}, {"Chupacabra", P::quadruped}, {"Jackalope", P::quadruped},
    {"Squirrel", P::quadruped}, {"Hedgehog", P::quadruped}, {"Serpopard", P::quadruped}, {"Cerberus", P::quadruped}, {"Deathwolf", P::quadruped},
    {"Worg", P::quadruped}, {"Dhole", P::quadruped}, {"Nian", P::quadruped}, {"Hodag", P::quadruped},
    {"Stormboar", P::quadruped}, {"Titanothere", P::quadruped}, {"Brontotherium", P::quadruped},
    {"Rhino", P::quadruped}, {"Behemoth", P::quadruped}, {"Nightmare", P::quadruped}, {"Kitsune", P::quadruped},
    {"Ratatosk", P::quadruped}, {"Plesiosaurus", P::fish}, {"Plesiosaur", P::fish}, {"Sailback", P::quadruped},
    {"Tarrasque", P::bipedBeast}, {"Tricenatorus", P::quadruped}, {"Remorhaz", P::worm},
    // People.
    {"Hag", P::humanoid}, {"Devil", P::humanoid}, {"Demon", P::humanoid}, {"Fiend", P::humanoid},
    {"Angel", P::humanoid}, {"Seraph", P::humanoid}, {"Knight", P::humanoid}, {"Vampire", P::humanoid},
    {"Ghoul", P::humanoid}, {"Archmage", P::humanoid}, {"Priestess", P::humanoid}, {"Warlord", P::humanoid},
    {"Captain", P::humanoid}, {"Warrior", P::humanoid}, {"Abishai", P::humanoid}, {"Rakshasa", P::humanoid},
    {"Barbarian", P::humanoid}, {"Berserker", P::humanoid}, {"Mage", P::humanoid}, {"Adept", P::humanoid},
    {"Cultist", P::humanoid}, {"Bandit", P::humanoid}, {"Assassin", P::humanoid}, {"Thief", P::humanoid},
    {"Spy", P::humanoid}, {"Thug", P::humanoid}, {"Guard", P::humanoid}, {"Soldier", P::humanoid},
    {"Veteran", P::humanoid}, {"Gladiator", P::humanoid}, {"Champion", P::humanoid},
    {"Swashbuckler", P::humanoid}, {"Paladin", P::humanoid}, {"Blackguard", P::humanoid},
    {"Acolyte", P::humanoid}, {"Priest", P::humanoid}, {"Wizard", P::humanoid}, {"Diviner", P::humanoid},
    {"Druid", P::humanoid}, {"Abjurer", P::humanoid}, {"Enchanter", P::humanoid}, {"Evoker", P::humanoid},
    {"Illusionist", P::humanoid}, {"Transmuter", P::humanoid}, {"Archdruid", P::humanoid},
    {"Noble", P::humanoid}, {"Oracle", P::humanoid}, {"Fanatic", P::humanoid}, {"Conjurer", P::humanoid},
    {"Bard", P::humanoid}, {"Necromancer", P::humanoid}, {"Sorceress", P::humanoid},
    {"Mastermind", P::humanoid}, {"Warlock", P::humanoid}, {"Blade", P::humanoid}, {"Witch", P::humanoid},
    {"Nosferatu", P::humanoid}, {"Warden", P::humanoid}, {"Hobgoblin", P::humanoid}, {"Drow", P::humanoid},
    {"Duergar", P::humanoid}, {"Kobold", P::humanoid}, {"Orc", P::humanoid}, {"Orog", P::humanoid},
    {"Goblin", P::humanoid}, {"Ghast", P::humanoid}, {"Zombie", P::humanoid}, {"Count", P::humanoid},
    {"Wight", P::humanoid}, {"Mummy", P::humanoid}, {"Scout", P::humanoid}, {"Spellblade", P::humanoid},
    {"Amazon", P::humanoid}, {"Ascetic", P::humanoid}, {"Executioner", P::humanoid}, {"Dullahan", P::humanoid},
    {"Jiangshi", P::humanoid}, {"Weaver", P::humanoid}, {"Horseman", P::humanoid}, {"Reaper", P::humanoid},
    {"Shaman", P::humanoid}, {"Herald", P::humanoid}, {"Rogue", P::humanoid}, {"Koschei", P::humanoid},
    {"Einherjar", P::humanoid}, {"Valkyrie", P::humanoid}, {"Half", P::humanoid},
    {"Sovereign", P::elemental}, {"Queen", P::humanoid}, {"Lord", P::humanoid}, {"King", P::humanoid},
};

// Names that no word decides, alphabetically.
const std::pair<std::string_view, BodyPlan> kExplicit[] = {
    {"Aboleth", P::tentacled}, {"Abyssal Wretch", P::humanoid}, {"Ammit", P::quadruped},
    {"Ammut", P::quadruped}, {"Anzu", P::bird}, {"Arcanaloth", P::humanoid}, {"Armanite", P::quadruped},
    {"Awakened Shrub", P::plant}, {"Azer", P::elemental}, {"Baalzebul", P::humanoid}, {"Babau", P::humanoid},
    {"Baba Yaga", P::humanoid}, {"Bael", P::humanoid}, {"Balor", P::humanoid}, {"Baphomet", P::bipedBeast},
    {"Barlgura", P::bipedBeast}, {"Bebilith", P::arachnid}, {"Blemmyes", P::giant}, {"Bodak", P::skeletal},
    {"Bulezau", P::bipedBeast}, {"Cambion", P::humanoid}, {"Cave Fisher", P::arachnid},
    {"Centaur", P::quadruped}, {"Chasme", P::insect}, {"Chort", P::bipedBeast}, {"Choker", P::horror},
    {"Cipactli", P::quadruped}, {"Cloaker", P::tentacled}, {"Conquest", P::skeletal},
    {"Crawling Claw", P::skeletal}, {"Dagon", P::tentacled}, {"Dark Young", P::horror},
    {"Darkling", P::humanoid}, {"Darkmantle", P::tentacled}, {"Darkweaver", P::arachnid},
    {"Death", P::skeletal}, {"Deep One", P::bipedBeast}, {"Demogorgon", P::horror}, {"Derro", P::humanoid},
    {"Deva", P::humanoid}, {"Domovoi", P::humanoid}, {"Doppelganger", P::humanoid},
    {"Dream Eater", P::horror}, {"Dretch", P::bipedBeast}, {"Dryad", P::plant}, {"Empyrean", P::giant},
    {"Erinyes", P::humanoid}, {"Famine", P::skeletal}, {"Father Dagon", P::tentacled},
    {"Gaki", P::spectral}, {"Galeb Duhr", P::elemental}, {"Geryon", P::bipedBeast}, {"Gibberling", P::bipedBeast},
    {"Glabrezu", P::bipedBeast}, {"Gloomgrasp", P::horror}, {"Goristro", P::bipedBeast},
    {"Graknork", P::worm}, {"Hamadryad", P::plant}, {"Hantu Penanggal", P::spectral}, {"Harpy", P::humanoid},
    {"Hastur", P::horror}, {"Hezrou", P::bipedBeast}, {"Hundun", P::blob}, {"Husk", P::humanoid},
    {"Hydra", P::dragon}, {"Ice Maiden", P::humanoid}, {"Incubus", P::humanoid},
    {"Invisible Stalker", P::elemental}, {"Isonade", P::shark}, {"Kapre", P::giant}, {"Kappa", P::bipedBeast},
    {"Kech", P::bipedBeast}, {"Kelpie", P::quadruped}, {"Kikimora", P::humanoid}, {"Krampus", P::bipedBeast},
    {"Lamia", P::humanoid}, {"Lava Keeper", P::elemental}, {"Lemure", P::blob}, {"Leprechaun", P::humanoid},
    {"Leshy", P::plant}, {"Leviathan", P::serpent}, {"Living Spellbook", P::construct},
    {"Lorelei", P::humanoid}, {"Manes", P::bipedBeast}, {"Mari Lwyd", P::skeletal}, {"Marilith", P::humanoid},
    {"Meazel", P::humanoid}, {"Medusa", P::humanoid}, {"Mephistopheles", P::humanoid},
    {"Merfolk", P::fish}, {"Merregon", P::humanoid}, {"Merrow", P::giant}, {"Mezzoloth", P::insect},
    {"Mirage Prowler", P::quadruped}, {"Moloch", P::bipedBeast}, {"Molydeus", P::giant},
    {"Monkey King", P::bipedBeast}, {"Morkoth", P::tentacled}, {"Mother Hydra", P::dragon},
    {"Nabassu", P::humanoid}, {"Naiad", P::humanoid}, {"Nalfeshnee", P::bipedBeast}, {"Narzugon", P::humanoid},
    {"Needle Blight", P::plant}, {"Nereid", P::humanoid},
    {"Night-Gaunt", P::wingedBeast}, {"Nightgaunt", P::wingedBeast}, {"Nightwalker", P::spectral},
    {"Nycaloth", P::wingedBeast}, {"Nymph", P::humanoid}, {"Oinoloth", P::humanoid}, {"Orcus", P::bipedBeast},
    {"Pale Tyrant", P::skeletal}, {"Pazuzu", P::humanoid}, {"Piercer", P::insect}, {"Pit Fiend", P::humanoid},
    {"Planetar", P::humanoid}, {"Prism Hydra", P::dragon}, {"Bog Hydra", P::dragon}, {"Quickling", P::humanoid},
    {"Rangda", P::humanoid}, {"Redcap", P::humanoid}, {"Revenant", P::humanoid}, {"Rift Orb", P::floater},
    {"Rug of Smothering", P::construct}, {"Rusalka", P::spectral}, {"Rust Monster", P::insect},
    {"Sandman", P::elemental}, {"Satyr", P::humanoid}, {"Sea Hag", P::humanoid}, {"Shambling Mound", P::plant},
    {"Sibriex", P::horror}, {"Siren", P::humanoid}, {"Skum", P::bipedBeast}, {"Solar", P::humanoid},
    {"Soul Thief", P::spectral}, {"Spine Reaver", P::insect}, {"Steel Predator", P::construct},
    {"Strigoi", P::humanoid}, {"Succubus", P::humanoid}, {"Svirfneblin", P::humanoid},
    {"Three-Crowned Tyrant", P::bipedBeast}, {"Titivilus", P::humanoid}, {"Trapper", P::blob},
    {"Trickster Fiend", P::humanoid}, {"Typhon", P::horror}, {"Ultroloth", P::humanoid},
    {"Ursa Polaris", P::quadruped}, {"Vargouille", P::floater}, {"Void Leviathan", P::serpent},
    {"Vrock", P::bird}, {"War", P::skeletal}, {"Wanyudo", P::floater}, {"Xill", P::humanoid},
    {"Xing Tian", P::giant}, {"Yagnoloth", P::giant}, {"Yochlol", P::blob}, {"Zaratan", P::quadruped},
    {"Gill-man", P::bipedBeast}, {"Kirin", P::quadruped}, {"Sky Leviathan", P::serpent},
    {"Hook Horror", P::bipedBeast}, {"Hippocampus", P::fish}, {"Will-o-wisp", P::floater},
    {"Serpentfolk", P::bipedBeast}, {"Mammon", P::humanoid}, {"Hellfire Archduke", P::humanoid}, {"Chemosh", P::humanoid},
    {"Shadow Prince", P::humanoid}, {"Vampire Spawn", P::humanoid}, {"Cobra Flower", P::plant},
    {"Hundred-Eye Archmage", P::humanoid}, {"Spore Sovereign", P::fungus}, {"Sand Maw", P::worm}, {"Maw Lurker", P::worm}, {"Mire Horror", P::horror},
};

}  // namespace

std::span<const std::pair<std::string_view, BodyPlan>> planKeywords() { return kKeywords; }
std::span<const std::pair<std::string_view, BodyPlan>> explicitPlans() { return kExplicit; }

}  // namespace tarnwick::artgen

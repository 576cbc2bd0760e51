// Generated from the realm design table by a one-off transcription script;
// the order of the realms and of every monster list is content (offers and
// picks go by position). Tests check counts and spot values; do not edit or
// reorder by hand.
#include "raid/catalogue/data/RealmData.h"

namespace tarnwick::realm_data {

const std::array<RealmSource, kRealmCount> kRealms = {{
    {"forgotten-catacomb",
     "Forgotten Catacomb",
     "The dead keep poor company. Skeletons, wraiths and worse waiting below.",
     "Skeleton, Zombie, Ghoul, Ghast, Shadow, Specter, Crawling Claw, Wight, Mummy, Wraith, "
     "Banshee, Flameskull, Ogre Skeleton, Ogre Zombie, Skeleton Warrior, Revenant, Bone Naga, "
     "Vampire Spawn, Ghost, Bloated Ghoul, Boneclaw, Bone Knight Captain, Death Knight, "
     "Vampire, Dead Warlock, Grave Ghoul, Crypt King, Ghoul Emperor, Grave Colossus, "
     "Ashen God-Lich",
     {"Revenant", "Vampire", "Lich"},
     {0.62, 0.5, 1.0}},
    {"cursed-tree",
     "Cursed Tree",
     "Roots drink what the swamp forgets. Something old is watching.",
     "Awakened Shrub, Twig Blight, Needle Blight, Shrieker, Violet Fungus, Gas Spore, "
     "Giant Spider, Dryad, Satyr, Sprite, Blink Dog, Wolf, Dire Wolf, Worg, Boar, Owlbear, "
     "Awakened Tree, Shambling Mound, Assassin Vine, Ettercap, Phase Spider, Treant Sapling, "
     "Hamadryad, Centaur, Wood Woad, Quickwood, Mangrove Treant, Tree Blight, Treant, "
     "Sporefolk, Grove Warden, Spore Sovereign, Sporeling, Moss Colossus, Strangler Vine, "
     "Fungus Queen",
     {"Shambling Mound", "Treant", "Quickwood"},
     {0.55, 0.85, 0.35}},
    {"dragons-volcano",
     "Dragon's Volcano",
     "Ash rains on molten stone. Something vast waits at the summit.",
     "Giant Fire Beetle, Magma Mephit, Magmin, Fire Imp, Pyrolisk, Hell Hound, Fire Elemental, "
     "Azer, Salamander, Flameskull, Red Dragon Wyrmling, Cinder Hulk, Wyvern, Hellwasp, "
     "Firebird, Young Phoenix, Young Red Dragon, Fire Giant, Efreeti, Lava Keeper, Phoenix, "
     "Adult Red Dragon, Ancient Red Dragon, Ember Sovereign, Prism Hydra, Stormscale Dragon",
     {"Salamander", "Efreeti", "Ancient Red Dragon"},
     {1.0, 0.45, 0.15}},
    {"scorched-sands",
     "Scorched Sands",
     "Dunes hide buried kings. The sun is the least of your worries.",
     "Giant Vulture, Hyena, Giant Scorpion, Stygian Fat-Tailed Scorpion, Dust Mephit, Mummy, "
     "Giant Hyena, Lion, Ant Lion, Sand Spider, Sandwyrm, Dune Mimic, Gnoll, Ushabti, "
     "Jackalwere, Basilisk, Cockatrice, Bulette, Medusa, Serpopard, Lamia, Anzu, Dao, Djinni, "
     "Efreeti, Criosphinx, Gynosphinx, Androsphinx, Wight, Ghoul, Mummy Lord, Sand Maw, "
     "Mantis Warrior",
     {"Bulette", "Gynosphinx", "Mummy Lord"},
     {0.93, 0.74, 0.35}},
    {"steaming-jungle",
     "Steaming Jungle",
     "Vines, mist and roars. The old lizards never went extinct here.",
     "Giant Frog, Flying Snake, Velociraptor, Pteranodon, Dimetrodon, Deinonychus, Panther, "
     "Ape, Crocodile, Giant Poisonous Snake, Giant Spider, Terror Bird, Allosaurus, "
     "Quetzalcoatlus, Tiger, Giant Constrictor Snake, Girallon, Assassin Vine, Ankylosaurus, "
     "Stegosaurus, Triceratops, Brontosaurus, Giant Crocodile, Giant Ape, Tyrannosaurus Rex, "
     "Spinosaurus, Tricenatorus, Pale Tyrant, Storm Sailback, Verdant Behemoth, "
     "Giant Dart Frog, Bone Ravager, Three-Crowned Tyrant, Dawn Pterosaur",
     {"Triceratops", "Spinosaurus", "Tricenatorus"},
     {0.25, 0.75, 0.25}},
    {"frozen-wastes",
     "Frozen Wastes",
     "White silence and bitter wind. Everything here is hungry and patient.",
     "Snow Leopard, Winter Sprite, Ice Mephit, Winter Wolf, Polar Bear, Yeti, Snow Spider, "
     "Saber-Toothed Tiger, Mammoth, Woolly Rhinoceros, Ice Elemental, Ice Golem, Ice Maiden, "
     "Frost Giant, Ursa Polaris, White Dragon Wyrmling, Young White Dragon, Remorhaz, "
     "Frost Salamander, Abominable Yeti, Ice Devil, Wendigo, Adult White Dragon, "
     "Ancient White Dragon, Rime Warden, Frostmaw Behemoth",
     {"Ursa Polaris", "Remorhaz", "Ancient White Dragon"},
     {0.6, 0.85, 1.0}},
    {"sunken-depths",
     "Sunken Depths",
     "Wrecks, reefs and the cold dark below. Do not look up at the kraken.",
     "Giant Crab, Giant Sea Horse, Swarm of Quippers, Hippocampus, Merfolk, Reef Shark, "
     "Sahuagin, Giant Moray Eel, Hunter Shark, Giant Octopus, Merrow, Killer Whale, Gulper Eel, "
     "Plesiosaurus, Sea Hag, Sahuagin Champion, Giant Shark, Water Elemental, Sahuagin Baron, "
     "Giant Crocodile, Aboleth, Marid, Sperm Whale, Dragon Turtle, Dagon, Kraken, Leviathan, "
     "Gillfolk, Stonewing Octopus, Tide Plesiosaur, Tide Sovereign, Deep Tentacle Horror",
     {"Sahuagin Baron", "Aboleth", "Kraken"},
     {0.2, 0.6, 0.85}},
    {"goblin-warrens",
     "Goblin Warrens",
     "Cramped tunnels, cruel traps and a great many teeth.",
     "Giant Rat, Swarm of Rats, Kobold, Goblin, Bandit, Wolf, Worg, Hobgoblin, Bugbear, Gnoll, "
     "Orc, Bandit Captain, Orog, Ogre, Gelatinous Cube, Rust Monster, Grick, Dire Wolf, "
     "Hobgoblin Warlord, Ochre Jelly, Minotaur, Troll, Flind, Ettin, Hill Giant, Gray Render, "
     "Troll Amalgam, Grave Grub, Spine Reaver, Chitin Colossus, Thornling",
     {"Hobgoblin Warlord", "Gray Render", "Troll Amalgam"},
     {0.65, 0.7, 0.25}},
    {"crystal-caverns",
     "Crystal Caverns",
     "Gems hum in the walls, and the walls have started to listen.",
     "Piercer, Darkmantle, Rust Monster, Svirfneblin, Duergar, Derro, Grimlock, Troglodyte, "
     "Xorn, Gelatinous Cube, Cave Fisher, Earth Elemental, Gargoyle, Clay Golem, Stone Golem, "
     "Basilisk, Roper, Cloaker, Galeb Duhr, Greater Basilisk, Shield Guardian, Bulette, Dao, "
     "Iron Golem, Purple Worm, Burrow Hound, Grave Grub, Rift Burrower, Stone Sovereign",
     {"Galeb Duhr", "Dao", "Purple Worm"},
     {0.55, 0.8, 0.95}},
    {"haunted-moor",
     "Haunted Moor",
     "Fog, lanterns and a castle on the hill. Never answer a knock after dark.",
     "Giant Bat, Swarm of Ravens, Swarm of Bats, Wolf, Dire Wolf, Death Dog, Scarecrow, "
     "Wererat, Ghoul, Ghast, Zombie, Specter, Will-o-wisp, Bloody Bones, Banshee, Werewolf, "
     "Wight, Ghost, Hell Hound, Vampire Neonate, Strigoi, Mari Lwyd, Nightmare, Night Hag, "
     "Jiangshi, Revenant, Wraith, Vampire Spawn, Headless Horseman, Nosferatu, Dullahan, "
     "Vampire, Dead Warlock, Crimson Count, Gloom Crow",
     {"Night Hag", "Vampire", "Dullahan"},
     {0.55, 0.45, 0.75}},
    {"nine-hells",
     "Nine Hells",
     "Every contract has a clause. Every devil has a rank.",
     "Lemure, Manes, Dretch, Imp, Quasit, Spined Devil, Bearded Devil, Hell Hound, Succubus, "
     "Incubus, Babau, Barbed Devil, Barlgura, Cambion, Nightmare, Vrock, Chasme, Hezrou, "
     "Bone Devil, Glabrezu, Horned Devil, Erinyes, Nalfeshnee, Ice Devil, Marilith, "
     "Blue Abishai, Balor, Red Abishai, Pit Fiend, Titivilus, Baalzebul, Mephistopheles, "
     "Hellfire Seraph, Hellfire Archduke, Trickster Fiend, Shadow Prince, Ooze Lord, "
     "Wolf-Spider Lord, Bloodfire Demon",
     {"Barbed Devil", "Marilith", "Mephistopheles"},
     {0.9, 0.2, 0.2}},
    {"clockwork-citadel",
     "Clockwork Citadel",
     "Gears turn, pistons hiss, and the machines have not stopped working.",
     "Homunculus, Animated Armor, Flying Sword, Paper Golem, Rug of Smothering, Iron Cobra, "
     "Helmed Horror, Wood Golem, Android, Flesh Golem, Shield Guardian, Bronze Golem, "
     "Clay Golem, Stone Golem, Bone Golem, Iron Golem, Retriever, Marut, Kolyarut, "
     "Clockwork Archon, Steel Predator, Hellfire Engine, Forge Guardian, Wind-up Drone, "
     "Cog Eye, Bronze Colossus, Living Idol, Iron Maul Executioner",
     {"Shield Guardian", "Clockwork Archon", "Forge Guardian"},
     {0.85, 0.65, 0.3}},
    {"giants-peak",
     "Giants' Peak",
     "A mountain with a throne on top, and furniture sized for someone else.",
     "Blood Hawk, Giant Eagle, Aarakocra, Harpy, Hippogriff, Griffon, Ogre, Orog, Ettin, Troll, "
     "Wyvern, Hill Giant, Stone Giant, Frost Giant, Cyclops, Oni, Fomorian, Fire Giant, "
     "Fog Giant, Cloud Giant, Storm Giant, Stone Giant Rockspeaker, Roc, Hecatoncheires, "
     "Empyrean, Skull Shaman",
     {"Cyclops", "Storm Giant", "Empyrean"},
     {0.7, 0.7, 0.75}},
    {"fey-wildwood",
     "Fey Wildwood",
     "Pretty lights and prettier promises. Never accept a gift here.",
     "Pixie, Sprite, Quickling, Winter Sprite, Satyr, Dryad, Blink Dog, Will-o-wisp, "
     "Leprechaun, Redcap, Hamadryad, Nymph, Siren, Kappa, Centaur, Pegasus, Domovoi, Kikimora, "
     "Green Hag, Unicorn, Annis Hag, Night Hag, Sleipnir, Treant, Fey Snow Queen, Baba Yaga, "
     "Mirage Prowler, Bog Hydra",
     {"Annis Hag", "Fey Snow Queen", "Baba Yaga"},
     {0.8, 0.5, 0.9}},
    {"the-underdark",
     "The Deep Hollows",
     "No sun, no mercy. Spiders, hidden caverns and whispers from below.",
     "Grimlock, Derro, Drow, Duergar, Quaggoth, Darkmantle, Violet Fungus, Giant Spider, "
     "Ettercap, Choker, Hook Horror, Gibbering Mouther, Roper, Phase Spider, Drider, Cloaker, "
     "Aboleth, Orb Stalker, Brainback Rat, Gillfolk, Sporefolk, Brain Crawler, Cyclops Ghoul, "
     "Gloomgrasp, Rift Burrower, Thought Leech, Orb Warden, Rift Orb, Dusk Blade, "
     "Thought Leech Seer, Bone Orb, Brood Brain, Feathered Rogue, Spider Matriarch, Maw Lurker, "
     "Orb Mote, Spider Eel, Spider Eel Slaver, Dusk Priestess",
     {"Drider", "Orb Stalker", "Aboleth"},
     {0.5, 0.35, 0.8}},
    {"fallen-cathedral",
     "Fallen Cathedral",
     "The choir still sings, but the prayers have turned.",
     "Acolyte, Cultist, Cult Fanatic, Priest, Lantern Archon, Animated Armor, Gargoyle, Imp, "
     "Quasit, Specter, Ghost, Banshee, Succubus, Incubus, Wraith, Paladin, Cambion, Couatl, "
     "Pegasus, Blackguard, Revenant, Vrock, War Priest, Deva, Fallen Angel, Bone Devil, "
     "Death Knight, Planetar, Solar, Cinder Knight, Battle Seraph, Drakeknight Paladin, "
     "Stormlance Knight, Hundred-Eye Archmage, Soul Thief, Silver Archmage, Crimson Archmage, "
     "Spiked Warlord",
     {"Blackguard", "Fallen Angel", "Solar"},
     {0.95, 0.85, 0.5}},
    {"serpent-temple",
     "Serpent Temple",
     "Stone coils, hissing priests and a long, patient hunger.",
     "Flying Snake, Constrictor Snake, Lizardfolk, Troglodyte, Giant Poisonous Snake, "
     "Amphisbaena, Cobra Flower, Cockatrice, Giant Constrictor Snake, "
     "Swarm of Poisonous Snakes, Naiad, Basilisk, Serpentfolk, Lamia, Iron Cobra, Mummy, "
     "Medusa, Gorgon, Guardian Naga, Hydra, Spirit Naga, Couatl, Chimera, Gynosphinx, Wurm, "
     "Ouroboros, Typhon, Queen of Serpents, Titanoboa, Coil Cultist, Coil Zealot, "
     "Coil Abomination, Coil Matriarch, Moon Naga",
     {"Medusa", "Queen of Serpents", "Typhon"},
     {0.4, 0.8, 0.45}},
    {"whispering-savanna",
     "Whispering Savanna",
     "Golden grass, long shadows. Something is already stalking you.",
     "Hyena, Boar, Gnoll, Giant Hyena, Lion, Spotted Lion, Ape, Crocodile, Pteranodon, Tabaxi, "
     "Giant Vulture, Rhinoceros, Elephant, Werehyena, Flind, Leucrotta, Serpopard, Crocotta, "
     "Girallon, Giant Ape, Griffon, Peryton, Manticore, Chimera, Giant Crocodile, Criosphinx, "
     "Roc, Lionkin Warrior, Hyena Lord, Horned Moon Cat",
     {"Chimera", "Criosphinx", "Roc"},
     {0.9, 0.7, 0.3}},
    {"witchwood-hollow",
     "Witchwood Hollow",
     "Crows watch, cauldrons bubble, and the cottage walks on its own.",
     "Swarm of Ravens, Giant Owl, Scarecrow, Cultist, Twig Blight, Needle Blight, Wolf, Worg, "
     "Wererat, Redcap, Jackalwere, Murder Crow, Green Hag, Wolfwere, Will-o-wisp, Werewolf, "
     "Owlbear, Specter, Banshee, Wereboar, Weretiger, Werebear, Shambling Mound, Night Hag, "
     "Bheur Hag, Sea Hag, Annis Hag, Nightmare, Sorceress, Mage, Blood Hag, Jabberwock, "
     "Baba Yaga, Hex Witch, Fate Weaver",
     {"Night Hag", "Blood Hag", "Baba Yaga"},
     {0.55, 0.7, 0.3}},
    {"starless-void",
     "Starless Void",
     "Beyond the last star, the old ones dream and the dream is looking back.",
     "Gibbering Mouther, Deep One, Chuul, Byakhee, Mi-Go, Otyugh, Hound of Tindalos, "
     "Night-Gaunt, Nightgaunt, Orb Stalker, Aboleth, Flying Polyp, Dark Young, Shoggoth, "
     "Star-Spawn of Cthulhu, Starspawn, Father Dagon, Dhole Adult, Hastur, Brainback Rat, "
     "Brain Crawler, Cyclops Ghoul, Gloomgrasp, Rift Orb, Thought Leech, Orb Warden, "
     "Mindmaw Worm, Bone Orb, Brood Brain, Mire Horror, Void Leviathan, Thought Leech Revenant, "
     "Blue Riftfrog, Death Riftfrog, Gray Riftfrog, Green Riftfrog, Red Riftfrog, "
     "Riftfrog Tadpole, Voidborn Spellblade, Voidborn Captain, Voidborn Warlord, "
     "Voidborn Warrior, Voidborn Ascetic, Gale Sovereign",
     {"Hound of Tindalos", "Shoggoth", "Hastur"},
     {0.45, 0.2, 0.7}},
}};

const std::string_view kSeaCreatures =
    "Giant Crab, Merfolk, Giant Sea Horse, Reef Shark, Sahuagin, Giant Octopus, Hippocampus, "
    "Sea Spawn, Swarm of Quippers, Giant Moray Eel, Hunter Shark, Merrow, Nereid, "
    "Plesiosaurus, Gulper Eel, Killer Whale, Sahuagin Champion, Stonewing Octopus, "
    "Giant Shark, Sahuagin Baron, Water Elemental, Sperm Whale, Marid, Morkoth, Dragon Eel, "
    "Ancient Sea Serpent, Juvenile Kraken, Dragon Turtle, Tide Sovereign, Dagon, Leviathan, "
    "Kraken, Deep Tentacle Horror, Tide Plesiosaur, Gillfolk";

}  // namespace tarnwick::realm_data

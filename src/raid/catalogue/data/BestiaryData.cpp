// The built-in monster tables, transcribed mechanically from the design tables.
// Tests check their counts and spot values; do not reorder by hand.
#include "raid/catalogue/data/BestiaryData.h"

namespace tarnwick::bestiary_data {

// One monster a line, "name|rating", lines in name order.
const std::string_view kCatalogueText =
    "Aarakocra|1/4\n"
    "Abjurer|9\n"
    "Aboleth|10\n"
    "Abominable Yeti|9\n"
    "Abyssal Wretch|1/4\n"
    "Acolyte|1/4\n"
    "Adult Black Dragon|14\n"
    "Adult Blue Dracolich|17\n"
    "Adult Blue Dragon|16\n"
    "Adult Bronze Dragon|15\n"
    "Adult Faerie Dragon|2\n"
    "Adult Gold Dragon|17\n"
    "Adult Green Dragon|15\n"
    "Adult Red Dragon|17\n"
    "Adult Silver Dragon|16\n"
    "Adult White Dragon|13\n"
    "Air Elemental|5\n"
    "Alligator|1/4\n"
    "Allip|5\n"
    "Allosaurus|2\n"
    "Altisaur|13\n"
    "Amazon|3\n"
    "Ammit|9\n"
    "Ammut|9\n"
    "Amphisbaena|1/2\n"
    "Ancient Black Dragon|21\n"
    "Ancient Blue Dragon|23\n"
    "Ancient Gold Dragon|24\n"
    "Ancient Green Dragon|22\n"
    "Ancient Red Dragon|24\n"
    "Ancient Sea Serpent|14\n"
    "Ancient Silver Dragon|23\n"
    "Ancient Time Dragon|26\n"
    "Ancient White Dragon|20\n"
    "Android|5\n"
    "Androsphinx|17\n"
    "Animated Armor|1\n"
    "Ankheg|2\n"
    "Ankou Soul Herald|21\n"
    "Ankylosaurus|3\n"
    "Annis Hag|6\n"
    "Ant Lion|4\n"
    "Anzu|9\n"
    "Ape|1/2\n"
    "Apprentice Wizard|1/4\n"
    "Aranea|3\n"
    "Arcanaloth|12\n"
    "Archdruid|12\n"
    "Archlich|30\n"
    "Archmage|12\n"
    "Armanite|7\n"
    "Ascomoid|3\n"
    "Ashen God-Lich|26\n"
    "Assassin|8\n"
    "Assassin Vine|3\n"
    "Awakened Shrub|0\n"
    "Awakened Tree|2\n"
    "Axe Beak|1/4\n"
    "Azer|2\n"
    "Baalzebul|26\n"
    "Baba Yaga|20\n"
    "Babau|4\n"
    "Bael|19\n"
    "Bakunawa|12\n"
    "Balor|19\n"
    "Bandit|1/8\n"
    "Bandit Captain|2\n"
    "Banshee|4\n"
    "Baphomet|23\n"
    "Barbarian|4\n"
    "Barbed Devil|5\n"
    "Bard|2\n"
    "Barlgura|5\n"
    "Basilisk|3\n"
    "Battle Seraph|23\n"
    "Bearded Devil|3\n"
    "Bearfolk|3\n"
    "Bebilith|12\n"
    "Behir|11\n"
    "Berserker|2\n"
    "Bheur Hag|7\n"
    "Biclops|6\n"
    "Black Bear|1/2\n"
    "Black Dragon Wyrmling|2\n"
    "Black Pudding|4\n"
    "Blackguard|8\n"
    "Blemmyes|8\n"
    "Blink Dog|1/4\n"
    "Bloated Ghoul|6\n"
    "Blood Hag|11\n"
    "Blood Hawk|1/8\n"
    "Blood Imp|1/2\n"
    "Blood Mage|7\n"
    "Bloodfire Demon|24\n"
    "Bloody Bones|3\n"
    "Blue Abishai|17\n"
    "Blue Dragon Wyrmling|3\n"
    "Blue Riftfrog|7\n"
    "Boar|1/4\n"
    "Bodak|6\n"
    "Bog Hydra|19\n"
    "Bone Colossus|13\n"
    "Bone Devil|9\n"
    "Bone Golem|9\n"
    "Bone Knight Captain|5\n"
    "Bone Naga|4\n"
    "Bone Orb|14\n"
    "Bone Ravager|30\n"
    "Boneclaw|12\n"
    "Brain Crawler|2\n"
    "Brain Drain|8\n"
    "Brainback Rat|0\n"
    "Brontosaurus|5\n"
    "Brontotherium|6\n"
    "Bronze Colossus|23\n"
    "Bronze Golem|3\n"
    "Brood Brain|14\n"
    "Brown Bear|1\n"
    "Brown Mold|1\n"
    "Bugbear|1\n"
    "Bugbear Chief|3\n"
    "Bulette|5\n"
    "Bulezau|3\n"
    "Bull|1/4\n"
    "Bullywug|1/4\n"
    "Buraq|11\n"
    "Burrow Hound|1\n"
    "Byakhee|4\n"
    "Cadaver Sprite|1/2\n"
    "Camazotz|22\n"
    "Cambion|5\n"
    "Carrion Beetle|4\n"
    "Catoblepas|5\n"
    "Cave Fisher|3\n"
    "Centaur|2\n"
    "Cerberus|8\n"
    "Champion|9\n"
    "Chasme|6\n"
    "Chemosh|19\n"
    "Chimera|6\n"
    "Chitin Colossus|23\n"
    "Choker|1\n"
    "Chort|12\n"
    "Chromatic Greatwyrm|27\n"
    "Chupacabra|3\n"
    "Chuul|4\n"
    "Cinder Hulk|7\n"
    "Cinder Knight|19\n"
    "Cipactli|5\n"
    "Clay Golem|9\n"
    "Cloaker|8\n"
    "Clockwork Archon|13\n"
    "Cloud Giant|9\n"
    "Cobra Flower|2\n"
    "Cockatrice|1/2\n"
    "Cog Eye|1/8\n"
    "Coil Abomination|7\n"
    "Coil Cultist|1\n"
    "Coil Matriarch|12\n"
    "Coil Zealot|3\n"
    "Conjurer|6\n"
    "Conquest|20\n"
    "Constrictor Snake|1/4\n"
    "Corpse Flower|8\n"
    "Couatl|4\n"
    "Crawling Claw|0\n"
    "Crimson Archmage|13\n"
    "Crimson Count|15\n"
    "Criosphinx|13\n"
    "Crocodile|1/2\n"
    "Crocotta|3\n"
    "Crypt King|23\n"
    "Cult Fanatic|2\n"
    "Cult Mastermind|12\n"
    "Cultist|1/8\n"
    "Cyclops|6\n"
    "Cyclops Ghoul|2\n"
    "Dagon|20\n"
    "Dao|11\n"
    "Dark Young|10\n"
    "Darkling|1/2\n"
    "Darkmantle|1/2\n"
    "Darkweaver|10\n"
    "Dawn Pterosaur|30\n"
    "Dead Warlock|4\n"
    "Death|20\n"
    "Death Dog|1\n"
    "Death Knight|17\n"
    "Death Riftfrog|10\n"
    "Deathwolf|15\n"
    "Deep One|2\n"
    "Deep Tentacle Horror|26\n"
    "Deinonychus|1\n"
    "Demilich|18\n"
    "Demogorgon|26\n"
    "Derro|1/4\n"
    "Deva|10\n"
    "Dhole Adult|25\n"
    "Dimetrodon|1/4\n"
    "Dire Troll|13\n"
    "Dire Wolf|1\n"
    "Diviner|8\n"
    "Djinni|11\n"
    "Domovoi|4\n"
    "Doppelganger|3\n"
    "Dracolich|17\n"
    "Draconic Amalgam|12\n"
    "Dragon Eel|12\n"
    "Dragon Queen|30\n"
    "Dragon Tortoise|17\n"
    "Dragon Turtle|17\n"
    "Drakeknight Paladin|8\n"
    "Dream Eater|10\n"
    "Dretch|1/4\n"
    "Drider|6\n"
    "Drow|1/4\n"
    "Druid|2\n"
    "Dryad|1\n"
    "Duergar|1\n"
    "Duergar Despot|12\n"
    "Dullahan|11\n"
    "Dune Mimic|8\n"
    "Dusk Blade|11\n"
    "Dusk Priestess|13\n"
    "Dust Mephit|1/2\n"
    "Earth Elemental|5\n"
    "Efreeti|11\n"
    "Eidolon|12\n"
    "Einherjar|7\n"
    "Elder Tempest|23\n"
    "Elephant|4\n"
    "Ember Roc|14\n"
    "Ember Sovereign|19\n"
    "Empyrean|23\n"
    "Enchanter|5\n"
    "Erinyes|12\n"
    "Ettercap|2\n"
    "Ettin|4\n"
    "Evoker|9\n"
    "Fallen Angel|10\n"
    "Famine|20\n"
    "Fate Weaver|12\n"
    "Father Dagon|24\n"
    "Feathered Rogue|15\n"
    "Fey Snow Queen|16\n"
    "Fire Elemental|5\n"
    "Fire Giant|9\n"
    "Fire Imp|1/2\n"
    "Fire Snake|1\n"
    "Firebird|4\n"
    "Flameskull|4\n"
    "Flesh Golem|5\n"
    "Flind|9\n"
    "Flumph|1/8\n"
    "Flying Polyp|11\n"
    "Flying Snake|1/8\n"
    "Flying Sword|1/4\n"
    "Fog Giant|11\n"
    "Fomorian|8\n"
    "Foo Dog|2\n"
    "Forge Guardian|27\n"
    "Froghemoth|10\n"
    "Frost Giant|8\n"
    "Frost Giant Zombie|9\n"
    "Frost Salamander|9\n"
    "Frostmaw Behemoth|22\n"
    "Fungus Queen|23\n"
    "Gaki|8\n"
    "Gale Sovereign|18\n"
    "Galeb Duhr|6\n"
    "Gargoyle|2\n"
    "Gas Spore|1/2\n"
    "Geist|4\n"
    "Gelatinous Cube|2\n"
    "Gem Greatwyrm|26\n"
    "Geryon|22\n"
    "Ghast|2\n"
    "Ghost|4\n"
    "Ghost Dragon|17\n"
    "Ghoul|1\n"
    "Ghoul Emperor|20\n"
    "Giant Ant|2\n"
    "Giant Ape|7\n"
    "Giant Bat|1/4\n"
    "Giant Boar|2\n"
    "Giant Centipede|1/4\n"
    "Giant Constrictor Snake|2\n"
    "Giant Crab|1/8\n"
    "Giant Crocodile|5\n"
    "Giant Dart Frog|1/4\n"
    "Giant Eagle|1\n"
    "Giant Elk|2\n"
    "Giant Fire Beetle|0\n"
    "Giant Frog|1/4\n"
    "Giant Hyena|1\n"
    "Giant Lizard|1/4\n"
    "Giant Moray Eel|2\n"
    "Giant Octopus|1\n"
    "Giant Owl|1/4\n"
    "Giant Poisonous Snake|1/4\n"
    "Giant Rat|1/8\n"
    "Giant Scorpion|3\n"
    "Giant Sea Horse|1/2\n"
    "Giant Shark|5\n"
    "Giant Skeleton|7\n"
    "Giant Spider|1\n"
    "Giant Toad|1\n"
    "Giant Vulture|1\n"
    "Giant Wolf Spider|1/4\n"
    "Gibbering Mouther|2\n"
    "Gibberling|1/4\n"
    "Gigant|20\n"
    "Gill-man|6\n"
    "Gillfolk|1/4\n"
    "Ginormous Squirrel|16\n"
    "Girallon|4\n"
    "Glabrezu|9\n"
    "Gladiator|5\n"
    "Gloom Crow|9\n"
    "Gloomgrasp|3\n"
    "Gnoll|1/2\n"
    "Goblin|1/4\n"
    "Gold Dragon Wyrmling|3\n"
    "Gorgon|5\n"
    "Goristro|17\n"
    "Graknork|14\n"
    "Grandfather Oak|9\n"
    "Grave Colossus|10\n"
    "Grave Ghoul|3\n"
    "Grave Grub|2\n"
    "Gray Ooze|1/2\n"
    "Gray Render|12\n"
    "Gray Riftfrog|9\n"
    "Greater Basilisk|5\n"
    "Greater Rakshasa|15\n"
    "Green Dragon Wyrmling|2\n"
    "Green Hag|3\n"
    "Green Riftfrog|8\n"
    "Green Slime|0\n"
    "Grick|2\n"
    "Griffon|2\n"
    "Grimlock|1/4\n"
    "Grippli|1/4\n"
    "Grove Warden|13\n"
    "Guard|1/8\n"
    "Guardian Naga|10\n"
    "Gulper Eel|3\n"
    "Gynosphinx|11\n"
    "Gypsosphinx|14\n"
    "Half-ogre|1\n"
    "Hamadryad|2\n"
    "Hantu Penanggal|8\n"
    "Harpy|1\n"
    "Hastur|30\n"
    "Headless Horseman|8\n"
    "Hecatoncheires|20\n"
    "Hell Hound|3\n"
    "Hellfire Archduke|26\n"
    "Hellfire Engine|16\n"
    "Hellfire Seraph|26\n"
    "Hellwasp|5\n"
    "Helmed Horror|4\n"
    "Hex Witch|19\n"
    "Hezrou|8\n"
    "Hill Giant|5\n"
    "Hippocampus|1\n"
    "Hippogriff|1\n"
    "Hobgoblin|1/2\n"
    "Hobgoblin Warlord|6\n"
    "Hodag|3\n"
    "Homunculus|0\n"
    "Hook Horror|3\n"
    "Horned Devil|11\n"
    "Horned Moon Cat|5\n"
    "Hound of Tindalos|8\n"
    "Hundred-Eye Archmage|23\n"
    "Hundun|10\n"
    "Hunter Shark|2\n"
    "Husk|1/2\n"
    "Hydra|8\n"
    "Hyena|0\n"
    "Hyena Lord|24\n"
    "Ice Devil|14\n"
    "Ice Elemental|5\n"
    "Ice Golem|8\n"
    "Ice Maiden|6\n"
    "Ice Mephit|1/2\n"
    "Ice Troll|8\n"
    "Illusionist|3\n"
    "Imp|1\n"
    "Incubus|4\n"
    "Invisible Stalker|6\n"
    "Iron Cobra|4\n"
    "Iron Golem|16\n"
    "Iron Maul Executioner|16\n"
    "Isonade|14\n"
    "Jabberwock|13\n"
    "Jackalope|1/4\n"
    "Jackalwere|1/2\n"
    "Jiangshi|6\n"
    "Juvenile Kraken|14\n"
    "Kappa|2\n"
    "Kapre|5\n"
    "Kech|1/2\n"
    "Kelpie|4\n"
    "Kenku|1/4\n"
    "Ki-Rin|12\n"
    "Kikimora|5\n"
    "Killer Whale|3\n"
    "Kirin|12\n"
    "Kitsune|2\n"
    "Knight|3\n"
    "Kobold|1/8\n"
    "Kolyarut|20\n"
    "Koschei|17\n"
    "Kraken|23\n"
    "Krampus|17\n"
    "Lamassu|10\n"
    "Lamia|4\n"
    "Lantern Archon|2\n"
    "Lava Keeper|18\n"
    "Lemure|0\n"
    "Leprechaun|4\n"
    "Leshy|1\n"
    "Leucrotta|3\n"
    "Leviathan|20\n"
    "Lich|21\n"
    "Lindwurm|5\n"
    "Lion|1\n"
    "Lionkin Warrior|1/4\n"
    "Living Idol|8\n"
    "Living Spellbook|10\n"
    "Lizardfolk|1/2\n"
    "Lizardfolk Render|3\n"
    "Lorelei|5\n"
    "Lurker|5\n"
    "Mage|6\n"
    "Magma Mephit|1/2\n"
    "Magmin|1/2\n"
    "Mammon|25\n"
    "Mammoth|6\n"
    "Manes|1/8\n"
    "Mangrove Treant|7\n"
    "Manticore|3\n"
    "Mantis Warrior|1\n"
    "Mantrap|1\n"
    "Mari Lwyd|4\n"
    "Marid|11\n"
    "Marilith|16\n"
    "Martial Arts Adept|3\n"
    "Marut|25\n"
    "Master Thief|5\n"
    "Mastodon|4\n"
    "Maw Lurker|11\n"
    "Meazel|1\n"
    "Medusa|6\n"
    "Megapede|3\n"
    "Mephistopheles|27\n"
    "Merfolk|1/8\n"
    "Merregon|4\n"
    "Merrow|2\n"
    "Metallic Greatwyrm|28\n"
    "Mezzoloth|5\n"
    "Mi-Go|5\n"
    "Mimic|2\n"
    "Mindmaw Worm|13\n"
    "Minotaur|3\n"
    "Minotaur Skeleton|2\n"
    "Mirage Prowler|3\n"
    "Mire Horror|17\n"
    "Moloch|21\n"
    "Molydeus|21\n"
    "Monkey King|21\n"
    "Moon Naga|6\n"
    "Morkoth|11\n"
    "Moss Colossus|10\n"
    "Mother Hydra|24\n"
    "Mud Mephit|1/4\n"
    "Mummy|3\n"
    "Mummy Lord|15\n"
    "Murder Crow|3\n"
    "Mustard Jelly|5\n"
    "Nabassu|15\n"
    "Naiad|2\n"
    "Nalfeshnee|13\n"
    "Narzugon|13\n"
    "Necromancer|9\n"
    "Needle Blight|1/4\n"
    "Nereid|2\n"
    "Nian|4\n"
    "Night Hag|5\n"
    "Night-Gaunt|9\n"
    "Nightgaunt|10\n"
    "Nightmare|3\n"
    "Nightwalker|20\n"
    "Noble|1/8\n"
    "Nosferatu|8\n"
    "Nycaloth|9\n"
    "Nymph|5\n"
    "Ochre Jelly|2\n"
    "Ogre|2\n"
    "Ogre Skeleton|2\n"
    "Ogre Zombie|2\n"
    "Oinoloth|12\n"
    "Oliphaunt|8\n"
    "Oni|7\n"
    "Ooze Lord|23\n"
    "Oracle|4\n"
    "Orb Mote|1/2\n"
    "Orb Stalker|13\n"
    "Orb Warden|3\n"
    "Orc|1/2\n"
    "Orc War Chief|4\n"
    "Orcus|26\n"
    "Orog|2\n"
    "Otyugh|5\n"
    "Ouroboros|6\n"
    "Owlbear|3\n"
    "Pact Devil|9\n"
    "Paladin|6\n"
    "Pale Tyrant|24\n"
    "Panther|1/4\n"
    "Paper Golem|1/4\n"
    "Pazuzu|25\n"
    "Pegasus|2\n"
    "Peryton|2\n"
    "Phantom|1\n"
    "Phase Spider|3\n"
    "Phoenix|16\n"
    "Piercer|1/2\n"
    "Pirate Captain|2\n"
    "Pit Fiend|20\n"
    "Pixie|1/4\n"
    "Planetar|16\n"
    "Plesiosaurus|2\n"
    "Polar Bear|2\n"
    "Priest|2\n"
    "Prism Hydra|11\n"
    "Pseudodragon|1/4\n"
    "Pteranodon|1/4\n"
    "Purple Slime|3\n"
    "Purple Worm|15\n"
    "Pyrolisk|1/2\n"
    "Quaggoth|2\n"
    "Quasit|1\n"
    "Queen of Serpents|12\n"
    "Quetzalcoatlus|2\n"
    "Quickling|1\n"
    "Quickwood|8\n"
    "Rakshasa|13\n"
    "Rangda|17\n"
    "Ratatosk|4\n"
    "Ratfolk|1/4\n"
    "Red Abishai|19\n"
    "Red Dragon Wyrmling|4\n"
    "Red Riftfrog|5\n"
    "Redcap|3\n"
    "Reef Shark|1/2\n"
    "Remorhaz|11\n"
    "Retriever|14\n"
    "Revenant|5\n"
    "Rhinoceros|2\n"
    "Rift Burrower|5\n"
    "Rift Orb|6\n"
    "Riftfrog Tadpole|1/8\n"
    "Rime Warden|10\n"
    "Roc|11\n"
    "Roper|5\n"
    "Rot Troll|9\n"
    "Rug of Smothering|2\n"
    "Rusalka|4\n"
    "Rust Monster|1/2\n"
    "Saber-Toothed Tiger|2\n"
    "Sahuagin|1/2\n"
    "Sahuagin Baron|5\n"
    "Sahuagin Champion|3\n"
    "Salamander|5\n"
    "Sand Maw|15\n"
    "Sand Spider|7\n"
    "Sandman|5\n"
    "Sandwyrm|6\n"
    "Sasquatch|5\n"
    "Satyr|1/2\n"
    "Scarecrow|1\n"
    "Scout|1/2\n"
    "Sea Hag|2\n"
    "Sea Spawn|1\n"
    "Serpentfolk|3\n"
    "Serpopard|3\n"
    "Shadow|1/2\n"
    "Shadow Demon|4\n"
    "Shadow Prince|24\n"
    "Shambling Mound|5\n"
    "Shantak|5\n"
    "Shield Guardian|7\n"
    "Shoggoth|16\n"
    "Shrieker|0\n"
    "Sibriex|18\n"
    "Silver Archmage|17\n"
    "Silver Dragon Wyrmling|2\n"
    "Simurg|5\n"
    "Siren|3\n"
    "Skeletal Knight|7\n"
    "Skeleton|1/4\n"
    "Skeleton Warrior|1/2\n"
    "Skull Shaman|10\n"
    "Skum|5\n"
    "Sky Leviathan|10\n"
    "Sleipnir|5\n"
    "Slime Mold|8\n"
    "Smoke Mephit|1/4\n"
    "Snow Leopard|1/4\n"
    "Snow Spider|3\n"
    "Solar|21\n"
    "Soldier|1/2\n"
    "Sorceress|6\n"
    "Soul Reaper|16\n"
    "Soul Thief|22\n"
    "Specter|1\n"
    "Spectral Cloud|13\n"
    "Sperm Whale|8\n"
    "Spider Eel|3\n"
    "Spider Eel Slaver|4\n"
    "Spider Matriarch|20\n"
    "Spiked Warlord|15\n"
    "Spine Reaver|5\n"
    "Spined Devil|2\n"
    "Spinosaurus|13\n"
    "Spirit Naga|8\n"
    "Spore Sovereign|2\n"
    "Sporefolk|1/2\n"
    "Sporeling|0\n"
    "Spotted Lion|3\n"
    "Sprite|1/4\n"
    "Spy|1\n"
    "Star-Spawn of Cthulhu|15\n"
    "Starspawn|21\n"
    "Steam Mephit|1/4\n"
    "Steel Predator|16\n"
    "Stegosaurus|4\n"
    "Stirge|1/8\n"
    "Stone Giant|7\n"
    "Stone Giant Rockspeaker|16\n"
    "Stone Golem|10\n"
    "Stone Sovereign|20\n"
    "Stonewing Octopus|5\n"
    "Storm Giant|13\n"
    "Storm Lord|13\n"
    "Storm Sailback|30\n"
    "Storm Spirit|1/2\n"
    "Stormboar|6\n"
    "Stormlance Knight|17\n"
    "Stormscale Dragon|26\n"
    "Strangler Vine|3\n"
    "Strigoi|4\n"
    "Stygian Fat-Tailed Scorpion|3\n"
    "Succubus|4\n"
    "Sunbird|13\n"
    "Svirfneblin|1/2\n"
    "Swarm of Bats|1/4\n"
    "Swarm of Insects|1/2\n"
    "Swarm of Poisonous Snakes|2\n"
    "Swarm of Quippers|1\n"
    "Swarm of Rats|1/4\n"
    "Swarm of Ravens|1/4\n"
    "Swashbuckler|3\n"
    "Tabaxi|1/2\n"
    "Tarrasque|30\n"
    "Tendriculos|4\n"
    "Terror Bird|2\n"
    "Thornling|1/2\n"
    "Thought Leech|7\n"
    "Thought Leech Revenant|22\n"
    "Thought Leech Seer|8\n"
    "Three-Crowned Tyrant|30\n"
    "Thug|1/2\n"
    "Tide Plesiosaur|30\n"
    "Tide Sovereign|18\n"
    "Tiger|1\n"
    "Titanoboa|12\n"
    "Titanothere|5\n"
    "Titivilus|16\n"
    "Tortle|1/4\n"
    "Transmuter|5\n"
    "Trapper|3\n"
    "Treant|9\n"
    "Treant Sapling|2\n"
    "Tree Blight|7\n"
    "Tribal Warrior|1/8\n"
    "Tricenatorus|13\n"
    "Triceratops|5\n"
    "Trickster Fiend|23\n"
    "Troglodyte|1/4\n"
    "Troll|5\n"
    "Troll Amalgam|17\n"
    "Twig Blight|1/8\n"
    "Typhon|15\n"
    "Tyrannosaurus Rex|8\n"
    "Ultroloth|13\n"
    "Undead Phoenix|12\n"
    "Unicorn|5\n"
    "Ursa Polaris|7\n"
    "Ushabti|9\n"
    "Valkyrie|11\n"
    "Vampire|13\n"
    "Vampire Neonate|5\n"
    "Vampire Priestess|8\n"
    "Vampire Spawn|5\n"
    "Vargouille|1\n"
    "Vegepygmy|1/4\n"
    "Velociraptor|1/4\n"
    "Verdant Behemoth|30\n"
    "Veteran|3\n"
    "Violet Fungus|1/4\n"
    "Void Knight|8\n"
    "Void Leviathan|21\n"
    "Voidborn Ascetic|2\n"
    "Voidborn Captain|12\n"
    "Voidborn Spellblade|10\n"
    "Voidborn Warlord|14\n"
    "Voidborn Warrior|3\n"
    "Vrock|6\n"
    "Wanyudo|8\n"
    "War|20\n"
    "War Priest|9\n"
    "War Wyvern|7\n"
    "Warhorse Skeleton|1/2\n"
    "Warlord|12\n"
    "Water Elemental|5\n"
    "Web Troll|3\n"
    "Wendigo|11\n"
    "Werebat|3\n"
    "Werebear|5\n"
    "Wereboar|4\n"
    "Werehyena|3\n"
    "Wererat|2\n"
    "Weretiger|4\n"
    "Werewolf|3\n"
    "White Dragon Wyrmling|2\n"
    "Wight|3\n"
    "Will-o-wisp|2\n"
    "Willowhaunt|5\n"
    "Wind-up Drone|0\n"
    "Winter Sprite|1\n"
    "Winter Wolf|3\n"
    "Wolf|1/4\n"
    "Wolf-Spider Lord|24\n"
    "Wolfwere|3\n"
    "Wolpertinger|1/4\n"
    "Wood Golem|3\n"
    "Wood Woad|5\n"
    "Woolly Rhinoceros|6\n"
    "Worg|1/2\n"
    "Wraith|5\n"
    "Wraith Bear|9\n"
    "Wurm|14\n"
    "Wyvern|6\n"
    "Xill|3\n"
    "Xing Tian|11\n"
    "Xorn|5\n"
    "Yagnoloth|11\n"
    "Yeti|3\n"
    "Yochlol|10\n"
    "Young Black Dragon|7\n"
    "Young Blue Dragon|9\n"
    "Young Faerie Dragon|1\n"
    "Young Gold Dragon|10\n"
    "Young Green Dragon|8\n"
    "Young Phoenix|4\n"
    "Young Red Dragon|10\n"
    "Young Silver Dragon|9\n"
    "Young White Dragon|6\n"
    "Zaratan|22\n"
    "Zombie|1/4";

const std::array<std::string_view, kMonsterCount> kAllNames = {
    "Aarakocra",
    "Abjurer",
    "Aboleth",
    "Abominable Yeti",
    "Abyssal Wretch",
    "Acolyte",
    "Adult Black Dragon",
    "Adult Blue Dracolich",
    "Adult Blue Dragon",
    "Adult Bronze Dragon",
    "Adult Faerie Dragon",
    "Adult Gold Dragon",
    "Adult Green Dragon",
    "Adult Red Dragon",
    "Adult Silver Dragon",
    "Adult White Dragon",
    "Air Elemental",
    "Alligator",
    "Allip",
    "Allosaurus",
    "Altisaur",
    "Amazon",
    "Ammit",
    "Ammut",
    "Amphisbaena",
    "Ancient Black Dragon",
    "Ancient Blue Dragon",
    "Ancient Gold Dragon",
    "Ancient Green Dragon",
    "Ancient Red Dragon",
    "Ancient Sea Serpent",
    "Ancient Silver Dragon",
    "Ancient Time Dragon",
    "Ancient White Dragon",
    "Android",
    "Androsphinx",
    "Animated Armor",
    "Ankheg",
    "Ankou Soul Herald",
    "Ankylosaurus",
    "Annis Hag",
    "Ant Lion",
    "Anzu",
    "Ape",
    "Apprentice Wizard",
    "Aranea",
    "Arcanaloth",
    "Archdruid",
    "Archlich",
    "Archmage",
    "Armanite",
    "Ascomoid",
    "Ashen God-Lich",
    "Assassin",
    "Assassin Vine",
    "Awakened Shrub",
    "Awakened Tree",
    "Axe Beak",
    "Azer",
    "Baalzebul",
    "Baba Yaga",
    "Babau",
    "Bael",
    "Bakunawa",
    "Balor",
    "Bandit",
    "Bandit Captain",
    "Banshee",
    "Baphomet",
    "Barbarian",
    "Barbed Devil",
    "Bard",
    "Barlgura",
    "Basilisk",
    "Battle Seraph",
    "Bearded Devil",
    "Bearfolk",
    "Bebilith",
    "Behir",
    "Berserker",
    "Bheur Hag",
    "Biclops",
    "Black Bear",
    "Black Dragon Wyrmling",
    "Black Pudding",
    "Blackguard",
    "Blemmyes",
    "Blink Dog",
    "Bloated Ghoul",
    "Blood Hag",
    "Blood Hawk",
    "Blood Imp",
    "Blood Mage",
    "Bloodfire Demon",
    "Bloody Bones",
    "Blue Abishai",
    "Blue Dragon Wyrmling",
    "Blue Riftfrog",
    "Boar",
    "Bodak",
    "Bog Hydra",
    "Bone Colossus",
    "Bone Devil",
    "Bone Golem",
    "Bone Knight Captain",
    "Bone Naga",
    "Bone Orb",
    "Bone Ravager",
    "Boneclaw",
    "Brain Crawler",
    "Brain Drain",
    "Brainback Rat",
    "Brontosaurus",
    "Brontotherium",
    "Bronze Colossus",
    "Bronze Golem",
    "Brood Brain",
    "Brown Bear",
    "Brown Mold",
    "Bugbear",
    "Bugbear Chief",
    "Bulette",
    "Bulezau",
    "Bull",
    "Bullywug",
    "Buraq",
    "Burrow Hound",
    "Byakhee",
    "Cadaver Sprite",
    "Camazotz",
    "Cambion",
    "Carrion Beetle",
    "Catoblepas",
    "Cave Fisher",
    "Centaur",
    "Cerberus",
    "Champion",
    "Chasme",
    "Chemosh",
    "Chimera",
    "Chitin Colossus",
    "Choker",
    "Chort",
    "Chromatic Greatwyrm",
    "Chupacabra",
    "Chuul",
    "Cinder Hulk",
    "Cinder Knight",
    "Cipactli",
    "Clay Golem",
    "Cloaker",
    "Clockwork Archon",
    "Cloud Giant",
    "Cobra Flower",
    "Cockatrice",
    "Cog Eye",
    "Coil Abomination",
    "Coil Cultist",
    "Coil Matriarch",
    "Coil Zealot",
    "Conjurer",
    "Conquest",
    "Constrictor Snake",
    "Corpse Flower",
    "Couatl",
    "Crawling Claw",
    "Crimson Archmage",
    "Crimson Count",
    "Criosphinx",
    "Crocodile",
    "Crocotta",
    "Crypt King",
    "Cult Fanatic",
    "Cult Mastermind",
    "Cultist",
    "Cyclops",
    "Cyclops Ghoul",
    "Dagon",
    "Dao",
    "Dark Young",
    "Darkling",
    "Darkmantle",
    "Darkweaver",
    "Dawn Pterosaur",
    "Dead Warlock",
    "Death",
    "Death Dog",
    "Death Knight",
    "Death Riftfrog",
    "Deathwolf",
    "Deep One",
    "Deep Tentacle Horror",
    "Deinonychus",
    "Demilich",
    "Demogorgon",
    "Derro",
    "Deva",
    "Dhole Adult",
    "Dimetrodon",
    "Dire Troll",
    "Dire Wolf",
    "Diviner",
    "Djinni",
    "Domovoi",
    "Doppelganger",
    "Dracolich",
    "Draconic Amalgam",
    "Dragon Eel",
    "Dragon Queen",
    "Dragon Tortoise",
    "Dragon Turtle",
    "Drakeknight Paladin",
    "Dream Eater",
    "Dretch",
    "Drider",
    "Drow",
    "Druid",
    "Dryad",
    "Duergar",
    "Duergar Despot",
    "Dullahan",
    "Dune Mimic",
    "Dusk Blade",
    "Dusk Priestess",
    "Dust Mephit",
    "Earth Elemental",
    "Efreeti",
    "Eidolon",
    "Einherjar",
    "Elder Tempest",
    "Elephant",
    "Ember Roc",
    "Ember Sovereign",
    "Empyrean",
    "Enchanter",
    "Erinyes",
    "Ettercap",
    "Ettin",
    "Evoker",
    "Fallen Angel",
    "Famine",
    "Fate Weaver",
    "Father Dagon",
    "Feathered Rogue",
    "Fey Snow Queen",
    "Fire Elemental",
    "Fire Giant",
    "Fire Imp",
    "Fire Snake",
    "Firebird",
    "Flameskull",
    "Flesh Golem",
    "Flind",
    "Flumph",
    "Flying Polyp",
    "Flying Snake",
    "Flying Sword",
    "Fog Giant",
    "Fomorian",
    "Foo Dog",
    "Forge Guardian",
    "Froghemoth",
    "Frost Giant",
    "Frost Giant Zombie",
    "Frost Salamander",
    "Frostmaw Behemoth",
    "Fungus Queen",
    "Gaki",
    "Gale Sovereign",
    "Galeb Duhr",
    "Gargoyle",
    "Gas Spore",
    "Geist",
    "Gelatinous Cube",
    "Gem Greatwyrm",
    "Geryon",
    "Ghast",
    "Ghost",
    "Ghost Dragon",
    "Ghoul",
    "Ghoul Emperor",
    "Giant Ant",
    "Giant Ape",
    "Giant Bat",
    "Giant Boar",
    "Giant Centipede",
    "Giant Constrictor Snake",
    "Giant Crab",
    "Giant Crocodile",
    "Giant Dart Frog",
    "Giant Eagle",
    "Giant Elk",
    "Giant Fire Beetle",
    "Giant Frog",
    "Giant Hyena",
    "Giant Lizard",
    "Giant Moray Eel",
    "Giant Octopus",
    "Giant Owl",
    "Giant Poisonous Snake",
    "Giant Rat",
    "Giant Scorpion",
    "Giant Sea Horse",
    "Giant Shark",
    "Giant Skeleton",
    "Giant Spider",
    "Giant Toad",
    "Giant Vulture",
    "Giant Wolf Spider",
    "Gibbering Mouther",
    "Gibberling",
    "Gigant",
    "Gill-man",
    "Gillfolk",
    "Ginormous Squirrel",
    "Girallon",
    "Glabrezu",
    "Gladiator",
    "Gloom Crow",
    "Gloomgrasp",
    "Gnoll",
    "Goblin",
    "Gold Dragon Wyrmling",
    "Gorgon",
    "Goristro",
    "Graknork",
    "Grandfather Oak",
    "Grave Colossus",
    "Grave Ghoul",
    "Grave Grub",
    "Gray Ooze",
    "Gray Render",
    "Gray Riftfrog",
    "Greater Basilisk",
    "Greater Rakshasa",
    "Green Dragon Wyrmling",
    "Green Hag",
    "Green Riftfrog",
    "Green Slime",
    "Grick",
    "Griffon",
    "Grimlock",
    "Grippli",
    "Grove Warden",
    "Guard",
    "Guardian Naga",
    "Gulper Eel",
    "Gynosphinx",
    "Gypsosphinx",
    "Half-ogre",
    "Hamadryad",
    "Hantu Penanggal",
    "Harpy",
    "Hastur",
    "Headless Horseman",
    "Hecatoncheires",
    "Hell Hound",
    "Hellfire Archduke",
    "Hellfire Engine",
    "Hellfire Seraph",
    "Hellwasp",
    "Helmed Horror",
    "Hex Witch",
    "Hezrou",
    "Hill Giant",
    "Hippocampus",
    "Hippogriff",
    "Hobgoblin",
    "Hobgoblin Warlord",
    "Hodag",
    "Homunculus",
    "Hook Horror",
    "Horned Devil",
    "Horned Moon Cat",
    "Hound of Tindalos",
    "Hundred-Eye Archmage",
    "Hundun",
    "Hunter Shark",
    "Husk",
    "Hydra",
    "Hyena",
    "Hyena Lord",
    "Ice Devil",
    "Ice Elemental",
    "Ice Golem",
    "Ice Maiden",
    "Ice Mephit",
    "Ice Troll",
    "Illusionist",
    "Imp",
    "Incubus",
    "Invisible Stalker",
    "Iron Cobra",
    "Iron Golem",
    "Iron Maul Executioner",
    "Isonade",
    "Jabberwock",
    "Jackalope",
    "Jackalwere",
    "Jiangshi",
    "Juvenile Kraken",
    "Kappa",
    "Kapre",
    "Kech",
    "Kelpie",
    "Kenku",
    "Ki-Rin",
    "Kikimora",
    "Killer Whale",
    "Kirin",
    "Kitsune",
    "Knight",
    "Kobold",
    "Kolyarut",
    "Koschei",
    "Kraken",
    "Krampus",
    "Lamassu",
    "Lamia",
    "Lantern Archon",
    "Lava Keeper",
    "Lemure",
    "Leprechaun",
    "Leshy",
    "Leucrotta",
    "Leviathan",
    "Lich",
    "Lindwurm",
    "Lion",
    "Lionkin Warrior",
    "Living Idol",
    "Living Spellbook",
    "Lizardfolk",
    "Lizardfolk Render",
    "Lorelei",
    "Lurker",
    "Mage",
    "Magma Mephit",
    "Magmin",
    "Mammon",
    "Mammoth",
    "Manes",
    "Mangrove Treant",
    "Manticore",
    "Mantis Warrior",
    "Mantrap",
    "Mari Lwyd",
    "Marid",
    "Marilith",
    "Martial Arts Adept",
    "Marut",
    "Master Thief",
    "Mastodon",
    "Maw Lurker",
    "Meazel",
    "Medusa",
    "Megapede",
    "Mephistopheles",
    "Merfolk",
    "Merregon",
    "Merrow",
    "Metallic Greatwyrm",
    "Mezzoloth",
    "Mi-Go",
    "Mimic",
    "Mindmaw Worm",
    "Minotaur",
    "Minotaur Skeleton",
    "Mirage Prowler",
    "Mire Horror",
    "Moloch",
    "Molydeus",
    "Monkey King",
    "Moon Naga",
    "Morkoth",
    "Moss Colossus",
    "Mother Hydra",
    "Mud Mephit",
    "Mummy",
    "Mummy Lord",
    "Murder Crow",
    "Mustard Jelly",
    "Nabassu",
    "Naiad",
    "Nalfeshnee",
    "Narzugon",
    "Necromancer",
    "Needle Blight",
    "Nereid",
    "Nian",
    "Night Hag",
    "Night-Gaunt",
    "Nightgaunt",
    "Nightmare",
    "Nightwalker",
    "Noble",
    "Nosferatu",
    "Nycaloth",
    "Nymph",
    "Ochre Jelly",
    "Ogre",
    "Ogre Skeleton",
    "Ogre Zombie",
    "Oinoloth",
    "Oliphaunt",
    "Oni",
    "Ooze Lord",
    "Oracle",
    "Orb Mote",
    "Orb Stalker",
    "Orb Warden",
    "Orc",
    "Orc War Chief",
    "Orcus",
    "Orog",
    "Otyugh",
    "Ouroboros",
    "Owlbear",
    "Pact Devil",
    "Paladin",
    "Pale Tyrant",
    "Panther",
    "Paper Golem",
    "Pazuzu",
    "Pegasus",
    "Peryton",
    "Phantom",
    "Phase Spider",
    "Phoenix",
    "Piercer",
    "Pirate Captain",
    "Pit Fiend",
    "Pixie",
    "Planetar",
    "Plesiosaurus",
    "Polar Bear",
    "Priest",
    "Prism Hydra",
    "Pseudodragon",
    "Pteranodon",
    "Purple Slime",
    "Purple Worm",
    "Pyrolisk",
    "Quaggoth",
    "Quasit",
    "Queen of Serpents",
    "Quetzalcoatlus",
    "Quickling",
    "Quickwood",
    "Rakshasa",
    "Rangda",
    "Ratatosk",
    "Ratfolk",
    "Red Abishai",
    "Red Dragon Wyrmling",
    "Red Riftfrog",
    "Redcap",
    "Reef Shark",
    "Remorhaz",
    "Retriever",
    "Revenant",
    "Rhinoceros",
    "Rift Burrower",
    "Rift Orb",
    "Riftfrog Tadpole",
    "Rime Warden",
    "Roc",
    "Roper",
    "Rot Troll",
    "Rug of Smothering",
    "Rusalka",
    "Rust Monster",
    "Saber-Toothed Tiger",
    "Sahuagin",
    "Sahuagin Baron",
    "Sahuagin Champion",
    "Salamander",
    "Sand Maw",
    "Sand Spider",
    "Sandman",
    "Sandwyrm",
    "Sasquatch",
    "Satyr",
    "Scarecrow",
    "Scout",
    "Sea Hag",
    "Sea Spawn",
    "Serpentfolk",
    "Serpopard",
    "Shadow",
    "Shadow Demon",
    "Shadow Prince",
    "Shambling Mound",
    "Shantak",
    "Shield Guardian",
    "Shoggoth",
    "Shrieker",
    "Sibriex",
    "Silver Archmage",
    "Silver Dragon Wyrmling",
    "Simurg",
    "Siren",
    "Skeletal Knight",
    "Skeleton",
    "Skeleton Warrior",
    "Skull Shaman",
    "Skum",
    "Sky Leviathan",
    "Sleipnir",
    "Slime Mold",
    "Smoke Mephit",
    "Snow Leopard",
    "Snow Spider",
    "Solar",
    "Soldier",
    "Sorceress",
    "Soul Reaper",
    "Soul Thief",
    "Specter",
    "Spectral Cloud",
    "Sperm Whale",
    "Spider Eel",
    "Spider Eel Slaver",
    "Spider Matriarch",
    "Spiked Warlord",
    "Spine Reaver",
    "Spined Devil",
    "Spinosaurus",
    "Spirit Naga",
    "Spore Sovereign",
    "Sporefolk",
    "Sporeling",
    "Spotted Lion",
    "Sprite",
    "Spy",
    "Star-Spawn of Cthulhu",
    "Starspawn",
    "Steam Mephit",
    "Steel Predator",
    "Stegosaurus",
    "Stirge",
    "Stone Giant",
    "Stone Giant Rockspeaker",
    "Stone Golem",
    "Stone Sovereign",
    "Stonewing Octopus",
    "Storm Giant",
    "Storm Lord",
    "Storm Sailback",
    "Storm Spirit",
    "Stormboar",
    "Stormlance Knight",
    "Stormscale Dragon",
    "Strangler Vine",
    "Strigoi",
    "Stygian Fat-Tailed Scorpion",
    "Succubus",
    "Sunbird",
    "Svirfneblin",
    "Swarm of Bats",
    "Swarm of Insects",
    "Swarm of Poisonous Snakes",
    "Swarm of Quippers",
    "Swarm of Rats",
    "Swarm of Ravens",
    "Swashbuckler",
    "Tabaxi",
    "Tarrasque",
    "Tendriculos",
    "Terror Bird",
    "Thornling",
    "Thought Leech",
    "Thought Leech Revenant",
    "Thought Leech Seer",
    "Three-Crowned Tyrant",
    "Thug",
    "Tide Plesiosaur",
    "Tide Sovereign",
    "Tiger",
    "Titanoboa",
    "Titanothere",
    "Titivilus",
    "Tortle",
    "Transmuter",
    "Trapper",
    "Treant",
    "Treant Sapling",
    "Tree Blight",
    "Tribal Warrior",
    "Tricenatorus",
    "Triceratops",
    "Trickster Fiend",
    "Troglodyte",
    "Troll",
    "Troll Amalgam",
    "Twig Blight",
    "Typhon",
    "Tyrannosaurus Rex",
    "Ultroloth",
    "Undead Phoenix",
    "Unicorn",
    "Ursa Polaris",
    "Ushabti",
    "Valkyrie",
    "Vampire",
    "Vampire Neonate",
    "Vampire Priestess",
    "Vampire Spawn",
    "Vargouille",
    "Vegepygmy",
    "Velociraptor",
    "Verdant Behemoth",
    "Veteran",
    "Violet Fungus",
    "Void Knight",
    "Void Leviathan",
    "Voidborn Ascetic",
    "Voidborn Captain",
    "Voidborn Spellblade",
    "Voidborn Warlord",
    "Voidborn Warrior",
    "Vrock",
    "Wanyudo",
    "War",
    "War Priest",
    "War Wyvern",
    "Warhorse Skeleton",
    "Warlord",
    "Water Elemental",
    "Web Troll",
    "Wendigo",
    "Werebat",
    "Werebear",
    "Wereboar",
    "Werehyena",
    "Wererat",
    "Weretiger",
    "Werewolf",
    "White Dragon Wyrmling",
    "Wight",
    "Will-o-wisp",
    "Willowhaunt",
    "Wind-up Drone",
    "Winter Sprite",
    "Winter Wolf",
    "Wolf",
    "Wolf-Spider Lord",
    "Wolfwere",
    "Wolpertinger",
    "Wood Golem",
    "Wood Woad",
    "Woolly Rhinoceros",
    "Worg",
    "Wraith",
    "Wraith Bear",
    "Wurm",
    "Wyvern",
    "Xill",
    "Xing Tian",
    "Xorn",
    "Yagnoloth",
    "Yeti",
    "Yochlol",
    "Young Black Dragon",
    "Young Blue Dragon",
    "Young Faerie Dragon",
    "Young Gold Dragon",
    "Young Green Dragon",
    "Young Phoenix",
    "Young Red Dragon",
    "Young Silver Dragon",
    "Young White Dragon",
    "Zaratan",
    "Zombie",
};

const std::array<std::string_view, kClassicLevelCount> kLegacyBosses = {
    "Awakened Shrub",  // 1
    "Green Slime",  // 2
    "Crawling Claw",  // 3
    "Giant Fire Beetle",  // 4
    "Kobold",  // 5
    "Giant Rat",  // 6
    "Stirge",  // 7
    "Axe Beak",  // 8
    "Dimetrodon",  // 9
    "Giant Lizard",  // 10
    "Grippli",  // 11
    "Panther",  // 12
    "Smoke Mephit",  // 13
    "Troglodyte",  // 14
    "Ape",  // 15
    "Dust Mephit",  // 16
    "Ice Mephit",  // 17
    "Piercer",  // 18
    "Shadow",  // 19
    "Warhorse Skeleton",  // 20
    "Death Dog",  // 21
    "Giant Eagle",  // 22
    "Hippocampus",  // 23
    "Quickling",  // 24
    "Vargouille",  // 25
    "Azer",  // 26
    "Deep One",  // 27
    "Giant Boar",  // 28
    "Griffon",  // 29
    "Minotaur Skeleton",  // 30
    "Ogre Zombie",  // 31
    "Quaggoth",  // 32
    "Terror Bird",  // 33
    "Ascomoid",  // 34
    "Bugbear Chief",  // 35
    "Giant Scorpion",  // 36
    "Illusionist",  // 37
    "Minotaur",  // 38
    "Redcap",  // 39
    "Swashbuckler",  // 40
    "Wight",  // 41
    "Babau",  // 42
    "Ant Lion",  // 43
    "Girallon",  // 44
    "Mastodon",  // 45
    "Rusalka",  // 46
    "Air Elemental",  // 47
    "Cambion",  // 48
    "Allip",  // 49
    "Ice Elemental",  // 50
    "Mi-Go",  // 51
    "Sahuagin Baron",  // 52
    "Titanothere",  // 53
    "Water Elemental",  // 54
    "Bloated Ghoul",  // 55
    "Galeb Duhr",  // 56
    "Medusa",  // 57
    "Vrock",  // 58
    "Cinder Hulk",  // 59
    "Shield Guardian",  // 60
    "Assassin",  // 61
    "Blackguard",  // 62
    "Blemmyes",  // 63
    "Oliphaunt",  // 64
    "Wanyudo",  // 65
    "Champion",  // 66
    "Frost Salamander",  // 67
    "Rot Troll",  // 68
    "Aboleth",  // 69
    "Froghemoth",  // 70
    "Nightgaunt",  // 71
    "Behir",  // 72
    "Efreeti",  // 73
    "Remorhaz",  // 74
    "Archmage",  // 75
    "Eidolon",  // 76
    "Arcanaloth",  // 77
    "Bone Colossus",  // 78
    "Narzugon",  // 79
    "Ultroloth",  // 80
    "Adult Black Dragon",  // 81
    "Adult Bronze Dragon",  // 82
    "Purple Worm",  // 83
    "Fey Snow Queen",  // 84
    "Soul Reaper",  // 85
    "Death Knight",  // 86
    "Krampus",  // 87
    "Sibriex",  // 88
    "Red Abishai",  // 89
    "Famine",  // 90
    "War",  // 91
    "Solar",  // 92
    "Ancient Blue Dragon",  // 93
    "Ancient Silver Dragon",  // 94
    "Father Dagon",  // 95
    "Marut",  // 96
    "Orcus",  // 97
    "Archlich",  // 98
    "Dragon Queen",  // 99
};

const std::array<NameChange, kNameChangeCount> kNameChanges = {{
    {"Acererak", "Crypt King"},
    {"Archduke Zariel", "Hellfire Archduke"},
    {"Astral Dreadnought", "Void Leviathan"},
    {"Aurelia", "Battle Seraph"},
    {"Auril", "Rime Warden"},
    {"Balhannoth", "Maw Lurker"},
    {"Beholder", "Orb Stalker"},
    {"Blue Slaad", "Blue Riftfrog"},
    {"Carrion Crawler", "Grave Grub"},
    {"Colossus of Akros", "Bronze Colossus"},
    {"Cranium Rat", "Brainback Rat"},
    {"Cryonax", "Frostmaw Behemoth"},
    {"Darakhul", "Grave Ghoul"},
    {"Death Slaad", "Death Riftfrog"},
    {"Death Tyrant", "Bone Orb"},
    {"Deathlock", "Dead Warlock"},
    {"Deep Crow", "Gloom Crow"},
    {"Displacer Beast", "Mirage Prowler"},
    {"Dogmole", "Burrow Hound"},
    {"Dracohydra", "Prism Hydra"},
    {"Dragonborn of Bahamut", "Drakeknight Paladin"},
    {"Dragonslayer Ornstein", "Stormlance Knight"},
    {"Drow Matron Mother", "Spider Matriarch"},
    {"Drow Shadowblade", "Dusk Blade"},
    {"Elder Brain", "Brood Brain"},
    {"Emperor Ghoul", "Ghoul Emperor"},
    {"Etali, Primal Storm", "Storm Sailback"},
    {"Executioner Smough", "Iron Maul Executioner"},
    {"Felidar", "Horned Moon Cat"},
    {"Fraz-Urb'luu", "Trickster Fiend"},
    {"Gargoctopus", "Stonewing Octopus"},
    {"Gauth", "Rift Orb"},
    {"Gazer", "Orb Mote"},
    {"Ghalta, Primal Hunger", "Verdant Behemoth"},
    {"Githyanki Gish", "Voidborn Spellblade"},
    {"Githyanki Kith'rak", "Voidborn Captain"},
    {"Githyanki Supreme Commander", "Voidborn Warlord"},
    {"Githyanki Warrior", "Voidborn Warrior"},
    {"Githzerai Monk", "Voidborn Ascetic"},
    {"Grave Titan", "Grave Colossus"},
    {"Gray Slaad", "Gray Riftfrog"},
    {"Graz'zt", "Shadow Prince"},
    {"Green Slaad", "Green Riftfrog"},
    {"Grell", "Gloomgrasp"},
    {"Grung", "Giant Dart Frog"},
    {"Halaster Blackcloak", "Hundred-Eye Archmage"},
    {"Hydralisk", "Spine Reaver"},
    {"Idolic Deity", "Living Idol"},
    {"Imix", "Ember Sovereign"},
    {"Indominus Rex", "Pale Tyrant"},
    {"Intellect Devourer", "Brain Crawler"},
    {"Jaheira", "Grove Warden"},
    {"Jarlaxle Baenre", "Feathered Rogue"},
    {"Jon Irenicus", "Soul Thief"},
    {"Juiblex", "Ooze Lord"},
    {"Kuo-toa", "Gillfolk"},
    {"Laeral Silverhand", "Silver Archmage"},
    {"Leonin", "Lionkin Warrior"},
    {"Lord Soth", "Cinder Knight"},
    {"Manshoon", "Crimson Archmage"},
    {"Mind Flayer", "Thought Leech"},
    {"Mind Flayer Arcanist", "Thought Leech Seer"},
    {"Mind Flayer Lich", "Thought Leech Revenant"},
    {"Miska the Wolf-Spider", "Wolf-Spider Lord"},
    {"Monodrone", "Cog Eye"},
    {"Moonchild Naga", "Moon Naga"},
    {"Myconid Adult", "Sporefolk"},
    {"Myconid Sovereign", "Spore Sovereign"},
    {"Myconid Sprout", "Sporeling"},
    {"Neogi", "Spider Eel"},
    {"Neogi Master", "Spider Eel Slaver"},
    {"Neothelid", "Mindmaw Worm"},
    {"Nezahal, Primal Tide", "Tide Plesiosaur"},
    {"Niv-Mizzet", "Stormscale Dragon"},
    {"Nothic", "Cyclops Ghoul"},
    {"Ogr\xc3\xa9""moch", "Stone Sovereign"},
    {"Olhydra", "Tide Sovereign"},
    {"Phaerimm", "Sand Maw"},
    {"Polukranos", "Bog Hydra"},
    {"Primeval Titan", "Moss Colossus"},
    {"Rakdos", "Bloodfire Demon"},
    {"Red Slaad", "Red Riftfrog"},
    {"Sarevok", "Spiked Warlord"},
    {"Servo", "Wind-up Drone"},
    {"Sire of Stagnation", "Mire Horror"},
    {"Skein Witch", "Fate Weaver"},
    {"Slaad Tadpole", "Riftfrog Tadpole"},
    {"Spectator", "Orb Warden"},
    {"Strahd von Zarovich", "Crimson Count"},
    {"Sunder Shaman", "Skull Shaman"},
    {"Tasha the Witch", "Hex Witch"},
    {"Tetzimoc, Primal Death", "Bone Ravager"},
    {"Thri-Kreen", "Mantis Warrior"},
    {"Tiamat", "Dragon Queen"},
    {"Tromokratis", "Deep Tentacle Horror"},
    {"Ultralisk", "Chitin Colossus"},
    {"Umber Hulk", "Rift Burrower"},
    {"Vecna the Archlich", "Ashen God-Lich"},
    {"Viconia DeVir", "Dusk Priestess"},
    {"Vine Terror", "Strangler Vine"},
    {"Yan-C-Bin", "Gale Sovereign"},
    {"Yeenoghu", "Hyena Lord"},
    {"Yuan-Ti Abomination", "Coil Abomination"},
    {"Yuan-Ti Anathema", "Coil Matriarch"},
    {"Yuan-Ti Malison", "Coil Zealot"},
    {"Yuan-Ti Pureblood", "Coil Cultist"},
    {"Zacama, Primal Calamity", "Three-Crowned Tyrant"},
    {"Zariel", "Hellfire Seraph"},
    {"Zergling", "Thornling"},
    {"Zetalpa, Primal Dawn", "Dawn Pterosaur"},
    {"Zuggtmoy", "Fungus Queen"},
}};

// Former names whose decomposed spelling differs from the stored precomposed
// one, so that saved data written in either form migrates.
const std::array<NameChange, kDecomposedNameChangeCount> kDecomposedNameChanges = {{
    {"Ogre\xcc\x81""moch", "Stone Sovereign"},
}};

}  // namespace tarnwick::bestiary_data

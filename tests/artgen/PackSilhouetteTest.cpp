// Every creature of the pack against every creature of another family, by
// the outline a player sees: the idle frame as its sheet draws it, cut to the
// figure and scaled to 24 × 24 pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ContactSheets.h"
#include "CreatureArt.h"
#include "CreatureFamily.h"
#include "Silhouette.h"
#include "art/sprites/BossSpriteAtlas.h"

namespace tarnwick::artgen {
namespace {

// The share of creatures that may have a near twin in another family (a
// creature no family claims counts its body plan as its family).
constexpr double kMostWithTwin = 0.15;
// The share that may have a near twin among all other creatures but its own
// ages and ranks. The creatures only their body plan draws (the humanoids
// above all) still share outlines inside their plan, so this is held where
// the drawn families have brought it, to keep it from growing back.
constexpr double kMostWithAnyTwin = 0.036;
constexpr double kTwinOverlap = 0.90;

// A family for the comparison: the creature's family, else its plan.
std::string groupOf(const std::string& name) {
  if (const auto family = chooseFamily(name)) return std::string(familyName(family->family));
  return "plan " + std::string(planName(describeCreature(name)->plan));
}

struct Entry {
  std::string name;
  std::string group;
  std::string base;
  Silhouette outline;
  std::set<std::uint32_t> colours;
};

const std::vector<Entry>& entries() {
  static const std::vector<Entry> all = [] {
    std::vector<Entry> out;
    for (const auto& atlas : BossSpriteSheet::atlases()) {
      for (const auto& [name, row] : atlas.creatures) {
        const Drawn drawn = drawIdle(name);
        Entry e{name, groupOf(name), traitsOf(name).baseName, silhouetteOf(drawn.idle, 24), {}};
        for (int y = 0; y < drawn.idle.height(); ++y) {
          for (int x = 0; x < drawn.idle.width(); ++x) {
            const Rgba8 c = drawn.idle.at(x, y);
            if (c.a) e.colours.insert(static_cast<std::uint32_t>(c.r) << 16 | c.g << 8 | c.b);
          }
        }
        out.push_back(std::move(e));
      }
    }
    return out;
  }();
  return all;
}

TEST(PackSilhouetteTest, FewCreaturesHaveANearTwinInAnotherFamily) {
  const auto& all = entries();
  struct Twin {
    double overlap;
    std::string a, b;
  };
  std::vector<Twin> worst;
  int withTwin = 0;
  // The stricter count, for the report: a twin among all other creatures
  // but the same creature's ages and ranks.
  int withAnyTwin = 0;
  std::map<std::string, int> twinsByGroup;
  for (std::size_t i = 0; i < all.size(); ++i) {
    double best = 0;
    std::size_t bestJ = i;
    for (std::size_t j = 0; j < all.size(); ++j) {
      if (all[j].group == all[i].group) continue;
      const double o = overlap(all[i].outline, all[j].outline);
      if (o > best) best = o, bestJ = j;
    }
    for (std::size_t j = 0; j < all.size(); ++j) {
      if (j != i && all[j].base != all[i].base && overlap(all[i].outline, all[j].outline) >= kTwinOverlap) {
        ++withAnyTwin;
        break;
      }
    }
    if (best >= kTwinOverlap) {
      ++withTwin;
      ++twinsByGroup[all[i].group];
      worst.push_back({best, all[i].name, all[bestJ].name});
    }
  }
  std::sort(worst.begin(), worst.end(), [](const Twin& x, const Twin& y) { return x.overlap > y.overlap; });
  std::ostringstream report;
  report << withTwin << " of " << all.size() << " creatures have a twin of another family; worst:";
  for (std::size_t i = 0; i < std::min<std::size_t>(12, worst.size()); ++i) {
    report << "\n  " << worst[i].a << " ~ " << worst[i].b << " " << worst[i].overlap;
  }
  report << "\n" << withAnyTwin << " have a twin of any other creature";
  report << "\nby family:";
  for (const auto& [group, n] : twinsByGroup) report << " " << group << "=" << n;
  const double share = static_cast<double>(withTwin) / static_cast<double>(all.size());
  RecordProperty("twinShare", std::to_string(share));
  std::printf("%s\n", report.str().c_str());
  EXPECT_LE(share, kMostWithTwin) << report.str();
  EXPECT_LE(static_cast<double>(withAnyTwin) / static_cast<double>(all.size()), kMostWithAnyTwin) << report.str();
}

// Kin a player meets side by side and names by their outline alone: the
// mephits by their element, the genies by what they rise from and hold,
// the floating orbs and lights by what they are made of, the birds by how
// they stand or fly, the two-legged beasts by build and stance, the
// dragons by the wings, horns, frills and spines of their colour, the
// fiend lords by their heads, horns and what they hold, the beast-folk by
// their animal's head, coat and gear, people of every role by what they
// wear on their heads, what they hold, their build and the cut of their
// clothes, the horrors each by its own body, the one-eyed orbs by their stalks, the
// great birds and the phoenixes by how they hold their wings and tails,
// the oozes, jellies and slimes by how they heap, flow and split, the
// spirits by what the dead became, the skeletons by what they were and
// what they carry, the dogs, wolves and hyenas by build and stance, the
// insects by their segments, legs, wings and jaws, the worms and
// burrowers by how they come out of the ground, the many-armed by body
// and how they rise from the sea, the serpents by how they coil, rear
// and fly, the spiders by build and stance, the winged beasts by their
// heads and how they hold their wings, the frogs by how they sit, leap and
// call, the cattle and rhinoceroses by horns, humps and coats, the great
// cats by manes, tails, fangs and stance, the sharks and whales by fins,
// jaws and heads, the elementals of one element by build, and the giants
// by their element's mark, build, heads and what they hold, and the
// four-legged beasts of no family by what rises from their backs.
TEST(PackSilhouetteTest, KinOfOneKindAreNoTwinsOfEachOther) {
  const std::vector<std::vector<std::string>> kinds = {
      {"Dust Mephit", "Ice Mephit", "Magma Mephit", "Mud Mephit", "Smoke Mephit", "Steam Mephit"},
      {"Djinni", "Efreeti", "Marid", "Dao"},
      {"Cog Eye", "Will-o-wisp", "Flameskull", "Bone Orb", "Orb Mote", "Rift Orb", "Wanyudo"},
      {"Giant Eagle", "Giant Owl", "Giant Vulture", "Vrock", "Gloom Crow", "Murder Crow", "Phoenix", "Pteranodon",
       "Quetzalcoatlus", "Axe Beak", "Cockatrice"},
      {"Velociraptor", "Allosaurus", "Tyrannosaurus Rex", "Spinosaurus", "Ape", "Yeti", "Girallon", "Wendigo",
       "Tortle", "Kappa", "Monkey King", "Hook Horror", "Deep One", "Skum", "Gillfolk", "Gill-man"},
      {"Adult Red Dragon", "Adult Green Dragon", "Adult Black Dragon", "Adult White Dragon", "Adult Gold Dragon",
       "Adult Silver Dragon", "Adult Bronze Dragon", "Dracolich", "Stormscale Dragon", "Ancient Time Dragon"},
      {"Baphomet", "Orcus", "Moloch", "Barlgura", "Bulezau", "Chort", "Goristro", "Three-Crowned Tyrant"},
      {"Wereboar", "Quaggoth", "Lizardfolk", "Serpentfolk", "Grimlock", "Bearfolk", "Werehyena", "Wolfwere",
       "Grippli", "Bullywug", "Minotaur", "Owlbear", "Ettercap", "Krampus"},
      {"Mage", "Apprentice Wizard", "Archmage", "Silver Archmage", "Crimson Archmage", "Hundred-Eye Archmage",
       "Abjurer", "Diviner", "Enchanter", "Illusionist", "Conjurer", "Evoker", "Transmuter", "Necromancer",
       "Archdruid", "Dead Warlock", "Hex Witch", "Blood Mage", "Sorceress", "Cult Mastermind", "Fate Weaver"},
      {"Priest", "Acolyte", "War Priest", "Oracle", "Vampire Priestess", "Ankou Soul Herald", "Chemosh",
       "Dusk Priestess"},
      {"Night Hag", "Annis Hag", "Baba Yaga", "Blood Hag", "Sea Hag", "Green Hag", "Bheur Hag", "Kikimora", "Rangda"},
      {"Zombie", "Ghoul", "Ghast", "Grave Ghoul", "Bloated Ghoul", "Jiangshi", "Mummy", "Mummy Lord", "Ghoul Emperor",
       "Wight", "Revenant", "Vampire Spawn", "Abyssal Wretch"},
      {"Knight", "Cinder Knight", "Drakeknight Paladin", "Stormlance Knight", "Void Knight", "Duergar", "Einherjar",
       "Guard", "Veteran", "Soldier", "Hobgoblin", "Voidborn Warrior"},
      {"Bandit", "Bandit Captain", "Assassin", "Master Thief", "Dusk Blade", "Soul Reaper", "Doppelganger", "Spy",
       "Swashbuckler"},
      {"Noble", "Crimson Count", "Fey Snow Queen", "Koschei", "Vampire", "Vampire Neonate", "Naiad", "Nereid", "Siren",
       "Lorelei"},
      {"Goblin", "Derro", "Domovoi", "Leprechaun", "Dullahan", "Headless Horseman", "Fallen Angel", "Harpy", "Satyr",
       "Nymph", "Ice Maiden", "Kobold", "Svirfneblin", "Xill"},
      {"Barbarian", "Orog", "Orc", "Thug", "Amazon", "Feathered Rogue", "Bandit Captain", "Pirate Captain", "Berserker",
       "Gladiator", "Half-ogre", "Iron Maul Executioner", "Martial Arts Adept", "Tribal Warrior", "Scout"},
      {"Paladin", "Champion", "Blackguard", "Warlord", "Spiked Warlord", "Deva", "Solar", "Planetar", "Battle Seraph",
       "Hellfire Seraph", "Valkyrie", "Grove Warden", "Rime Warden", "Drow", "Voidborn Captain"},
      {"Cult Fanatic", "Cultist", "Darkling", "Quickling", "Redcap", "Crypt King", "Duergar Despot", "Shadow Prince",
       "Medusa", "Lamia"},
      {"Gibbering Mouther", "Troll Amalgam", "Otyugh", "Roper", "Grick", "Froghemoth", "Shoggoth", "Demogorgon", "Typhon",
       "Hastur", "Lurker", "Dream Eater", "Draconic Amalgam", "Star-Spawn of Cthulhu", "Starspawn", "Mire Horror",
       "Sibriex", "Gloomgrasp", "Sea Spawn"},
      {"Orb Stalker", "Orb Warden", "Gas Spore", "Cog Eye", "Bone Orb", "Orb Mote", "Rift Orb"},
      {"Giant Eagle", "Roc", "Ember Roc", "Blood Hawk", "Anzu", "Simurg", "Phoenix", "Firebird", "Young Phoenix",
       "Undead Phoenix", "Sunbird", "Giant Owl", "Cockatrice", "Pyrolisk"},
      {"Gray Ooze", "Ooze Lord", "Ochre Jelly", "Mustard Jelly", "Black Pudding", "Green Slime", "Purple Slime",
       "Slime Mold", "Gelatinous Cube", "Mimic", "Dune Mimic", "Trapper"},
      {"Ghost", "Banshee", "Gaki", "Hantu Penanggal", "Shadow", "Shadow Demon", "Wraith", "Wraith Bear", "Storm Spirit",
       "Spectral Cloud", "Rusalka", "Nightwalker", "Eidolon", "Allip", "Geist", "Phantom", "Soul Thief", "Specter"},
      {"Skeleton", "Skeletal Knight", "Bone Knight Captain", "Giant Skeleton", "Ogre Skeleton", "Minotaur Skeleton",
       "Bone Devil", "Bone Golem", "Bloody Bones", "Bodak", "Boneclaw", "Demilich", "Conquest", "War", "Famine",
       "Mari Lwyd", "Bone Ravager", "Archlich", "Ashen God-Lich", "Lich"},
      {"Wolf", "Winter Wolf", "Dire Wolf", "Worg", "Hyena", "Hyena Lord", "Giant Hyena", "Blink Dog", "Burrow Hound",
       "Foo Dog", "Kitsune", "Hell Hound", "Hound of Tindalos", "Deathwolf", "Dhole Adult", "Death Dog", "Crocotta"},
      {"Giant Fire Beetle", "Rust Monster", "Stirge", "Hellwasp", "Giant Centipede", "Megapede", "Spine Reaver", "Ankheg",
       "Giant Ant", "Ant Lion", "Carrion Beetle", "Mi-Go", "Chasme", "Mezzoloth", "Chitin Colossus"},
      {"Purple Worm", "Sandwyrm", "Graknork", "Remorhaz", "Wurm", "Mindmaw Worm", "Rift Burrower", "Sand Maw",
       "Maw Lurker", "Grave Grub", "Riftfrog Tadpole", "Thought Leech", "Thought Leech Seer", "Thought Leech Revenant"},
      {"Aboleth", "Stonewing Octopus", "Kraken", "Giant Octopus", "Cloaker", "Flying Polyp", "Morkoth", "Dagon",
       "Father Dagon", "Deep Tentacle Horror"},
      {"Iron Cobra", "Giant Poisonous Snake", "Gulper Eel", "Bone Naga", "Couatl", "Moon Naga", "Ouroboros",
       "Guardian Naga", "Sky Leviathan", "Behir", "Bakunawa", "Void Leviathan"},
      {"Giant Spider", "Phase Spider", "Snow Spider", "Sand Spider", "Bebilith", "Cave Fisher", "Giant Wolf Spider",
       "Darkweaver", "Spider Matriarch", "Wolf-Spider Lord"},
      {"Gynosphinx", "Criosphinx", "Gypsosphinx", "Lamassu", "Manticore", "Griffon", "Buraq", "Shantak", "Night-Gaunt",
       "Nightgaunt"},
      {"Giant Frog", "Giant Dart Frog", "Giant Toad", "Red Riftfrog", "Blue Riftfrog", "Green Riftfrog", "Gray Riftfrog",
       "Death Riftfrog"},
      {"Bull", "Catoblepas", "Gorgon", "Rhinoceros", "Titanothere", "Brontotherium", "Woolly Rhinoceros"},
      {"Tiger", "Lion", "Spotted Lion", "Panther", "Snow Leopard", "Saber-Toothed Tiger", "Mirage Prowler"},
      {"Reef Shark", "Hunter Shark", "Giant Shark", "Killer Whale", "Sperm Whale", "Isonade"},
      {"Earth Elemental", "Cinder Hulk", "Magmin", "Azer", "Air Elemental", "Gale Sovereign", "Invisible Stalker"},
      {"Storm Giant", "Frost Giant", "Fire Giant", "Hill Giant", "Stone Giant", "Cloud Giant", "Fog Giant", "Ettin",
       "Biclops", "Cyclops", "Fomorian", "Hecatoncheires", "Gigant", "Xing Tian"},
      {"Troll", "Ice Troll", "Ogre Zombie", "Cyclops", "Cyclops Ghoul", "Yagnoloth", "Fomorian", "Bronze Colossus"},
      {"Centaur", "Bulette", "Boar", "Stormboar", "Dragon Turtle", "Dragon Tortoise"},
  };
  std::map<std::string, const Entry*> byName;
  for (const Entry& e : entries()) byName[e.name] = &e;
  for (const auto& kind : kinds) {
    for (std::size_t i = 0; i < kind.size(); ++i) {
      ASSERT_TRUE(byName.count(kind[i])) << kind[i] << " is in no atlas";
      for (std::size_t j = i + 1; j < kind.size(); ++j) {
        ASSERT_TRUE(byName.count(kind[j])) << kind[j] << " is in no atlas";
        EXPECT_LT(overlap(byName[kind[i]]->outline, byName[kind[j]]->outline), kTwinOverlap)
            << kind[i] << " ~ " << kind[j];
      }
    }
  }
}

TEST(PackSilhouetteTest, NoTwoNamesShareOutlineAndColours) {
  const auto& all = entries();
  std::map<std::pair<std::vector<bool>, std::set<std::uint32_t>>, std::string> seen;
  for (const Entry& e : all) {
    const auto [it, fresh] = seen.emplace(std::make_pair(e.outline.filled, e.colours), e.name);
    EXPECT_TRUE(fresh) << e.name << " looks exactly like " << it->second;
  }
}

TEST(PackSilhouetteTest, TheOutlineKeepsTheFiguresShapeAndFeet) {
  // A 4 × 2 bar on a wide canvas fills the bottom half of the square, across.
  PixelCanvas frame(40, 30);
  frame.fillRect(10, 20, 8, 4, {200, 10, 10, 255});
  const Silhouette s = silhouetteOf(frame, 4);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) EXPECT_EQ(s.at(x, y), y >= 2) << x << "," << y;
  }
  EXPECT_DOUBLE_EQ(overlap(s, s), 1.0);
  EXPECT_DOUBLE_EQ(overlap(s, silhouetteOf(PixelCanvas(5, 5), 4)), 0.0);
}




}  // namespace
}  // namespace tarnwick::artgen

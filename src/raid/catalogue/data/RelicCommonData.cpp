// Generated from the item design tables by a one-off transcription script;
// the order of every list is content (drops pick by position). Tests check
// the counts, tiers, ids and spot values; do not edit or reorder by hand.
#include "raid/catalogue/data/RelicCatalogueData.h"

namespace tarnwick::relic_data {

namespace {
using E = ItemEffect;
using K = KeyCondition;
}  // namespace

std::vector<RelicItem> weapons() {
  std::vector<RelicItem> list;
  list.reserve(79);
  list.push_back(item(ItemSlot::weapon, "whetstone-blade", "Whetstone Blade", "wand.and.rays", 1, std::nullopt,
                      {E::flatDamage(0.5)},
                      "Still warm from the stone that sharpened it."));
  list.push_back(item(ItemSlot::weapon, "ember-knife", "Ember Knife", "flame", 1, std::nullopt,
                      {E::damageMultiplier(0.1)},
                      "It never quite cools, no matter how long it rests."));
  list.push_back(item(ItemSlot::weapon, "lucky-shiv", "Lucky Shiv", "circle.circle", 1, std::nullopt,
                      {E::critical(0.05, 3)},
                      "Nobody knows why it finds the soft spot so often."));
  list.push_back(item(ItemSlot::weapon, "voidreach-pike", "Voidreach Pike", "space", 1, std::nullopt,
                      {E::keyedDamage(K::keys({"Space"}), 0.65)},
                      "The longest key on the board, and the longest reach."));
  list.push_back(item(ItemSlot::weapon, "sirenscale-viper", "Sirenscale Viper", "leaf", 1, std::nullopt,
                      {E::keyedDamage(K::vowels(), 0.45)},
                      "It bites hardest on the open sounds of a word."));
  list.push_back(item(ItemSlot::weapon, "hearthguard-blade", "Hearthguard Blade", "house", 1, std::nullopt,
                      {E::keyedDamage(K::homeRow(), 0.5)},
                      "Most at home where your fingers already are."));
  list.push_back(item(ItemSlot::weapon, "gutter-dagger", "Gutter Dagger", "arrow.down", 1, std::nullopt,
                      {E::keyedDamage(K::bottomRow(), 1)},
                      "It lives down in the lowest row and likes it there."));
  list.push_back(item(ItemSlot::weapon, "penitents-mace", "Penitent's Mace", "delete.left", 1, std::nullopt,
                      {E::keyedDamage(RelicCatalog::correctionKeys(), 1.5), E::damageMultiplier(0.025)},
                      "Every mistake makes it heavier."));
  list.push_back(item(ItemSlot::weapon, "larkspur-lance", "Larkspur Lance", "sunrise", 1, std::nullopt,
                      {E::keyedDamage(K::clock(360, 750), 0.45), E::keyedDamage(K::clock(855, 1110), -0.05)},
                      "Sings at dawn and sulks by suppertime."));
  list.push_back(item(ItemSlot::weapon, "ambushers-stiletto", "Ambusher's Stiletto", "moon.stars", 1, std::nullopt,
                      {E::keyedDamage(K::afterPause(3), 6)},
                      "Patience, then a single sharp answer."));
  list.push_back(item(ItemSlot::weapon, "stormcaller-spear", "Stormcaller Spear", "arrow.up", 1, std::nullopt,
                      {E::keyedDamage(K::topRow(), 0.33)},
                      "Thunder rolls along the top of the keyboard."));
  list.push_back(item(ItemSlot::weapon, "hardstone-cleaver", "Hardstone Cleaver", "textformat.abc", 1, std::nullopt,
                      {E::keyedDamage(K::consonants(), 0.26)},
                      "Every hard sound lands like a chisel."));
  list.push_back(item(ItemSlot::weapon, "elder-rune-edge", "Elder Rune Edge", "textformat", 1, std::nullopt,
                      {E::keyedDamage(K::keys({"E", "T", "A", "O", "I", "N"}), 0.33)},
                      "Carved with the six letters every language leans on."));
  list.push_back(item(ItemSlot::weapon, "warcry-banner", "Warcry Glaive", "shift", 1, std::nullopt,
                      {E::keyedDamage(K::anyOf({K::holding(KeyModifier::shift), K::punctuation()}), 1.4)},
                      "A shout in capitals, a cut in punctuation."));
  list.push_back(item(ItemSlot::weapon, "pathfinders-bow", "Pathfinder's Bow", "arrow.up.and.down.and.arrow.left.and.right", 1, std::nullopt,
                      {E::keyedDamage(RelicCatalog::navigationKeys(), 1.5), E::damageMultiplier(0.04)},
                      "Every arrow key is a direction to loose one."));
  list.push_back(item(ItemSlot::weapon, "soothsayers-wand", "Soothsayer's Wand", "number", 1, std::nullopt,
                      {E::keyedDamage(K::anyOf({K::digits(), K::punctuation()}), 1.5), E::damageMultiplier(0.02)},
                      "It reads the future in numbers and commas."));
  list.push_back(item(ItemSlot::weapon, "metronome-mace", "Metronome Mace", "metronome", 1, std::nullopt,
                      {E::keyedDamage(K::flowing(0.2), 0.28)},
                      "Keep the beat and it keeps hitting."));
  list.push_back(item(ItemSlot::weapon, "executioners-axe", "Executioner's Axe", "hammer", 1, std::nullopt,
                      {E::damageMultiplier(0.15), E::keyedDamage(K::flowing(0.2), -0.2)},
                      "A heavy blade that hates to be hurried."));
  list.push_back(item(ItemSlot::weapon, "gamblers-dice", "Gambler's Dice", "dice", 1, std::nullopt,
                      {E::critical(0.11, 3), E::damageMultiplier(-0.1)},
                      "Big wins, smaller pockets, every single roll."));
  list.push_back(item(ItemSlot::weapon, "punch-clock-pike", "Punch-Clock Pike", "clock", 1, std::nullopt,
                      {E::keyedDamage(K::clock(600, 1110), 0.11), E::keyedDamage(K::clock(1110, 600), -0.08)},
                      "Strongest between the whistles, dull off the clock."));
  list.push_back(item(ItemSlot::weapon, "glass-stiletto", "Glass Stiletto", "sparkle", 1, std::nullopt,
                      {E::critical(0.065, 3), E::blowResist(-0.06)},
                      "Brilliant at the point and fragile everywhere else."));
  list.push_back(item(ItemSlot::weapon, "sparrow-darts", "Sparrow Darts", "bird", 1, std::nullopt,
                      {E::keyedCritical(K::homeRow(), 0.25, 3)},
                      "Small, quick and always landing on the home row."));
  list.push_back(item(ItemSlot::weapon, "leechfang-knife", "Leechfang Knife", "drop.fill", 1, std::nullopt,
                      {E::critical(0.04, 3), E::critHeal(0.05)},
                      "Every clean strike drinks a little back."));
  list.push_back(item(ItemSlot::weapon, "duelists-rapier", "Duelist's Rapier", "figure.fencing", 1, std::nullopt,
                      {E::keyedCritical(K::afterKey({"Space", "Return", "Tab"}), 0.25, 3)},
                      "A bow, a breath, and then the lunge."));
  list.push_back(item(ItemSlot::weapon, "hooked-falchion", "Hooked Falchion", "moon", 1, std::nullopt,
                      {E::critical(0.03, 3), E::damageMultiplier(0.04)},
                      "The curve catches what the edge would miss."));
  list.push_back(item(ItemSlot::weapon, "wardens-mace", "Warden's Mace", "shield.lefthalf.filled", 1, std::nullopt,
                      {E::damageMultiplier(0.075), E::blowResist(0.04)},
                      "Built to hold a gate as much as to break one."));
  list.push_back(item(ItemSlot::weapon, "oathkeeper", "Oathkeeper", "hand.raised.fill", 1, std::nullopt,
                      {E::damageMultiplier(0.08), E::maxHealth(4)},
                      "It weighs exactly as much as a promise."));
  list.push_back(item(ItemSlot::weapon, "ogrebane-axe", "Ogrebane Axe", "figure.stand", 1, std::nullopt,
                      {E::overmatch(0.19)},
                      "Forged for foes twice your height and half your wit."));
  list.push_back(item(ItemSlot::weapon, "mercy-blade", "Mercy Blade", "heart.slash", 1, std::nullopt,
                      {E::keyedDamage(K::finishing(25), 0.4)},
                      "It only ever offers the last kindness."));
  list.push_back(item(ItemSlot::weapon, "tempered-longsword", "Tempered Longsword", "line.diagonal", 1, std::nullopt,
                      {E::flatDamage(0.25), E::damageMultiplier(0.05)},
                      "Plain steel, honestly folded, quietly better."));
  list.push_back(item(ItemSlot::weapon, "drumbeat-hammer", "Drumbeat Hammer", "metronome.fill", 1, std::nullopt,
                      {E::keyedDamage(K::flowing(0.2), 0.2), E::damageMultiplier(0.03)},
                      "Every blow falls on the beat."));
  list.push_back(item(ItemSlot::weapon, "heron-spear", "Heron Spear", "water.waves", 1, std::nullopt,
                      {E::keyedDamage(K::afterPause(3), 3), E::damageMultiplier(0.05)},
                      "It waits in the shallows, then strikes all at once."));
  list.push_back(item(ItemSlot::weapon, "siesta-sickle", "Siesta Sickle", "sun.max", 1, std::nullopt,
                      {E::keyedDamage(K::clock(360, 750), -0.05), E::keyedDamage(K::clock(855, 1110), 0.3)},
                      "Sleepy all morning, sharp as anything by late afternoon."));
  list.push_back(item(ItemSlot::weapon, "tally-flail", "Tally Flail", "number.circle", 1, std::nullopt,
                      {E::keyedDamage(K::flowing(0.2), 0.16), E::critical(0.02, 3)},
                      "It counts each blow and rewards the steady hand."));
  list.push_back(item(ItemSlot::weapon, "hollow-reaper", "Hollow Reaper", "scissors", 2, std::nullopt,
                      {E::keyedCritical(K::keys({"Space"}), 0.3, 3), E::damageMultiplier(0.065)},
                      "The space between words is where it harvests."));
  list.push_back(item(ItemSlot::weapon, "heralds-horn", "Herald's Halberd", "return", 2, std::nullopt,
                      {E::keyedDamage(K::keys({"Space", "Return"}), 0.58)},
                      "It announces every new line with a cut."));
  list.push_back(item(ItemSlot::weapon, "stalkers-claws", "Stalker's Claws", "arrow.right.to.line", 2, std::nullopt,
                      {E::keyedDamage(K::afterKey({"Space", "Return", "Tab"}), 0.56)},
                      "It follows right behind the pause you just made."));
  list.push_back(item(ItemSlot::weapon, "scythe-of-lost-runes", "Scythe of Lost Runes", "sparkles", 2, std::nullopt,
                      {E::keyedDamage(K::keys({"Q", "Z", "X", "J", "K", "V", "B", "P", "Y", "G"}), 1.5)},
                      "It reaps the letters nobody else bothers to use."));
  list.push_back(item(ItemSlot::weapon, "jailbreakers-blade", "Jailbreaker's Blade", "escape", 2, std::nullopt,
                      {E::keyedDamage(RelicCatalog::escapeKeys(), 1.4)},
                      "Forged from the bars of a cell that did not hold."));
  list.push_back(item(ItemSlot::weapon, "commanders-sabre", "Commander's Sabre", "command", 2, std::nullopt,
                      {E::keyedDamage(K::modified(), 1.5), E::damageMultiplier(0.02)},
                      "It answers only to orders given with a held key."));
  list.push_back(item(ItemSlot::weapon, "sundial-blade", "Sundial Blade", "sun.max", 2, std::nullopt,
                      {E::keyedDamage(K::clock(360, 855), -0.1), E::keyedDamage(K::clock(855, 1110), 0.27)},
                      "Useless at noon, deadly once the shadows stretch."));
  list.push_back(item(ItemSlot::weapon, "moonlit-dirk", "Moonlit Dirk", "moon", 2, std::nullopt,
                      {E::keyedDamage(K::clock(1110, 300), 0.31), E::keyedDamage(K::clock(360, 720), -0.04)},
                      "Daylight dulls it. The dark sharpens it."));
  list.push_back(item(ItemSlot::weapon, "bloodletters-edge", "Bloodletter's Edge", "drop", 2, std::nullopt,
                      {E::critical(0.06, 5), E::blowResist(-0.06)},
                      "It cuts deep both ways."));
  list.push_back(item(ItemSlot::weapon, "desperados-blade", "Desperado's Blade", "bolt.heart", 2, std::nullopt,
                      {E::keyedDamage(K::wounded(30), 0.5), E::damageMultiplier(0.07)},
                      "Brightest when your luck is running out."));
  list.push_back(item(ItemSlot::weapon, "forgemasters-fireblade", "Forgemaster's Fireblade", "function", 2, std::nullopt,
                      {E::keyedDamage(RelicCatalog::upperRowKeys(), 1.5)},
                      "Tempered along the top row, where the sparks fly."));
  list.push_back(item(ItemSlot::weapon, "wardens-whip", "Warden's Whip", "control", 2, std::nullopt,
                      {E::keyedDamage(RelicCatalog::controlKeys(), 1.45)},
                      "It keeps the tab and the control key in line."));
  list.push_back(item(ItemSlot::weapon, "seekers-spyglass", "Seeker's Spyglass", "magnifyingglass", 2, std::nullopt,
                      {E::keyedDamage(K::anyOf({K::chord({KeyModifier::command, KeyModifier::control}, "F"), K::chord({KeyModifier::control}, "G"), K::arrows()}), 1.5), E::damageMultiplier(0.075)},
                      "It finds the weak spot and jumps straight to it."));
  list.push_back(item(ItemSlot::weapon, "mirror-twins", "Mirror Twins", "doc.on.doc", 2, std::nullopt,
                      {E::keyedDamage(RelicCatalog::clipboardChords(), 1.5), E::damageMultiplier(0.085)},
                      "Two blades, one blow, perfectly duplicated."));
  list.push_back(item(ItemSlot::weapon, "crown-of-thorns", "Thornwreath Flail", "crown", 2, std::nullopt,
                      {E::thorns(1)},
                      "A wreath of spikes that gives back every wound."));
  list.push_back(item(ItemSlot::weapon, "hunters-eye", "Hunter's Longbow", "eye", 2, std::nullopt,
                      {E::overmatch(0.19)},
                      "Drawn for the largest quarry in the realm."));
  list.push_back(item(ItemSlot::weapon, "assassins-mark", "Assassin's Mark", "scope", 2, std::nullopt,
                      {E::critical(0.03, 5), E::damageMultiplier(0.05)},
                      "Rarely used, never wasted."));
  list.push_back(item(ItemSlot::weapon, "martyrs-spike", "Martyr's Spike", "bolt.fill", 2, std::nullopt,
                      {E::critical(0.07, 5), E::blowResist(-0.1)},
                      "It asks for blood before it gives any."));
  list.push_back(item(ItemSlot::weapon, "vampires-kiss", "Vampire's Kiss", "heart.text.square", 2, std::nullopt,
                      {E::critical(0.06, 3), E::critHeal(0.12)},
                      "A bite that heals the one who gives it."));
  list.push_back(item(ItemSlot::weapon, "second-wind-sash", "Second Wind Saber", "wind", 2, std::nullopt,
                      {E::keyedDamage(K::wounded(50), 0.5), E::damageMultiplier(0.04)},
                      "Halfway down, it finds its second breath."));
  list.push_back(item(ItemSlot::weapon, "ravens-beak", "Raven's Beak", "bird.fill", 2, std::nullopt,
                      {E::critical(0.05, 3), E::damageMultiplier(0.06)},
                      "Black, sharp and fond of the eyes."));
  list.push_back(item(ItemSlot::weapon, "headsmans-verdict", "Headsman's Verdict", "scope", 2, std::nullopt,
                      {E::critical(0.03, 4), E::keyedDamage(K::finishing(25), 0.3)},
                      "The sentence is passed at the very end."));
  list.push_back(item(ItemSlot::weapon, "wardbreaker-maul", "Wardbreaker Maul", "hammer.fill", 2, std::nullopt,
                      {E::damageMultiplier(0.07), E::skillWard(0.06)},
                      "Spells crack against it like thin ice."));
  list.push_back(item(ItemSlot::weapon, "titans-hammer", "Titan's Hammer", "mountain.2.fill", 2, std::nullopt,
                      {E::overmatch(0.12), E::maxHealth(5)},
                      "Swung once by a titan, and still too heavy for most."));
  list.push_back(item(ItemSlot::weapon, "pendulum-blade", "Pendulum Blade", "metronome", 2, std::nullopt,
                      {E::keyedDamage(K::flowing(0.2), 0.24), E::critical(0.03, 3)},
                      "Back and forth, and never once out of time."));
  list.push_back(item(ItemSlot::weapon, "warlords-glaive", "Warlord's Glaive", "flag.fill", 2, std::nullopt,
                      {E::damageMultiplier(0.06), E::keyedDamage(K::wounded(50), 0.2)},
                      "It fights harder the worse the battle goes."));
  list.push_back(item(ItemSlot::weapon, "dragon-fang", "Dragon Fang", "bolt.fill", 3, std::nullopt,
                      {E::critical(0.06, 4), E::damageMultiplier(0.06)},
                      "Pulled from a jaw that still remembers."));
  list.push_back(item(ItemSlot::weapon, "butlers-bell", "The Butler's Bell", "bell", 3, std::nullopt,
                      {E::keyedDamage(K::anyOf({K::chord({KeyModifier::option, KeyModifier::command}, "Space"), K::keys({"Return"})}), 1.5), E::damageMultiplier(0.07)},
                      "Ring for the launcher, and it answers."));
  list.push_back(item(ItemSlot::weapon, "cinder-crown", "Cinderbrand", "flame.fill", 3, std::nullopt,
                      {E::damageMultiplier(0.06), E::keyedDamage(K::flowing(0.2), 0.12)},
                      "The brand stays lit as long as you keep typing."));
  list.push_back(item(ItemSlot::weapon, "raptor-talon", "Raptor Talon", "bolt", 3, std::nullopt,
                      {E::critical(0.05, 3), E::keyedDamage(K::finishing(25), 0.32)},
                      "It grips tightest when the prey starts to fall."));
  list.push_back(item(ItemSlot::weapon, "infernal-contract", "Infernal Contract", "doc.text", 3, std::nullopt,
                      {E::damageMultiplier(0.11), E::blowSlow(-0.06)},
                      "Power now. The fine print is written in your blood."));
  list.push_back(item(ItemSlot::weapon, "lions-mane", "Lion's Mane Glaive", "pawprint", 3, std::nullopt,
                      {E::overmatch(0.11), E::maxHealth(8)},
                      "A golden blade that makes its bearer stand taller."));
  list.push_back(item(ItemSlot::weapon, "giants-knucklebone", "Giant's Knucklebone", "figure.stand", 3, std::nullopt,
                      {E::flatDamage(0.4), E::maxHealth(5)},
                      "A fist-sized bone that hits like a fist-sized boulder."));
  list.push_back(item(ItemSlot::weapon, "eye-of-the-void", "Eye of the Void", "eye.fill", 3, std::nullopt,
                      {E::keyedCritical(K::flowing(0.2), 0.08, 5), E::damageMultiplier(0.07)},
                      "It watches the flow of your words and never blinks."));
  list.push_back(item(ItemSlot::weapon, "starfall-greatsword", "Starfall Greatsword", "star.fill", 3, std::nullopt,
                      {E::damageMultiplier(0.1)},
                      "Cooled in a crater the night the sky fell."));
  list.push_back(item(ItemSlot::weapon, "kingslayer", "Kingslayer", "crown.fill", 3, std::nullopt,
                      {E::overmatch(0.13), E::keyedDamage(K::finishing(25), 0.12)},
                      "Crowns mean nothing to it."));
  list.push_back(item(ItemSlot::weapon, "sunforged-blade", "Sunforged Blade", "sun.max.fill", 3, std::nullopt,
                      {E::damageMultiplier(0.07), E::maxHealth(4)},
                      "Hammered at noon on an anvil of light."));
  list.push_back(item(ItemSlot::weapon, "nightfall-katana", "Nightfall Katana", "moon.stars.fill", 3, std::nullopt,
                      {E::critical(0.06, 3), E::damageMultiplier(0.07)},
                      "Drawn at dusk and sheathed only at dawn."));
  list.push_back(item(ItemSlot::weapon, "thunderclap-maul", "Thunderclap Maul", "cloud.bolt.fill", 3, std::nullopt,
                      {E::keyedDamage(K::afterPause(3), 2.5), E::damageMultiplier(0.05)},
                      "Silence first, then the sky splits."));
  list.push_back(item(ItemSlot::weapon, "worldsplitter", "Worldsplitter", "bolt.circle.fill", 3, std::nullopt,
                      {E::overmatch(0.1), E::damageMultiplier(0.04)},
                      "Said to have cut the first crack in the world."));
  list.push_back(item(ItemSlot::weapon, "barbguard-mace", "Barbguard Mace", "hammer.fill", 1, std::nullopt,
                      {E::thorns(0.5), E::damageMultiplier(0.05)},
                      "Grab the wrong end and you will regret it."));
  list.push_back(item(ItemSlot::weapon, "manticore-tail-maul", "Manticore Tail Maul", "hammer.fill", 3, std::nullopt,
                      {E::thorns(0.5), E::maxHealth(10)},
                      "The stinger still twitches when the blow lands."));
  list.push_back(item(ItemSlot::weapon, "wardglass-sabre", "Wardglass Sabre", "shield.fill", 1, std::nullopt,
                      {E::barrierRegen(16.7), E::damageMultiplier(0.05)},
                      "A blade with a shield of glass behind every swing."));
  list.push_back(item(ItemSlot::weapon, "crystalward-hammer", "Crystalward Hammer", "shield.fill", 2, std::nullopt,
                      {E::barrierRegen(16.7), E::damageMultiplier(0.05)},
                      "Each blow leaves a shard of crystal guarding you."));
  list.push_back(item(ItemSlot::weapon, "chalice-glaive", "Chalice Glaive", "heart.fill", 3, std::nullopt,
                      {E::overheal(0.14), E::damageMultiplier(0.05)},
                      "Spilled healing pools in its cup and waits."));
  return list;
}

std::vector<RelicItem> armor() {
  std::vector<RelicItem> list;
  list.reserve(74);
  list.push_back(item(ItemSlot::armor, "padded-gambeson", "Padded Gambeson", "tshirt", 1, std::nullopt,
                      {E::blowResist(0.12)},
                      "Layers of cloth that turn a blade into a bruise."));
  list.push_back(item(ItemSlot::armor, "quilted-hood", "Quilted Hood", "hourglass", 1, std::nullopt,
                      {E::blowSlow(0.12)},
                      "Warm enough that foes forget to strike."));
  list.push_back(item(ItemSlot::armor, "iron-will-mail", "Iron Will Mail", "heart", 1, std::nullopt,
                      {E::maxHealth(12)},
                      "Heavy, but so is the will that wears it."));
  list.push_back(item(ItemSlot::armor, "troll-hide-vest", "Troll-Hide Vest", "drop", 1, std::nullopt,
                      {E::strokeRegen(20)},
                      "Cut it and it grows back, and so do you."));
  list.push_back(item(ItemSlot::armor, "alchemists-bandolier", "Alchemist's Bandolier", "heart.text.clipboard.fill", 1, std::nullopt,
                      {E::lastStand(8)},
                      "One vial is always saved for the very worst moment."));
  list.push_back(item(ItemSlot::armor, "tourniquet-bracers", "Tourniquet Bracers", "bandage", 1, std::nullopt,
                      {E::blowResist(0.06), E::maxHealth(6)},
                      "Pulled tight when the bleeding starts."));
  list.push_back(item(ItemSlot::armor, "leather-jerkin", "Leather Jerkin", "hand.raised", 1, std::nullopt,
                      {E::skillWard(0.12)},
                      "Scuffed leather that shrugs off hexes and tricks."));
  list.push_back(item(ItemSlot::armor, "studded-brigandine", "Studded Brigandine", "circle.grid.cross", 1, std::nullopt,
                      {E::maxHealth(6), E::damageMultiplier(0.03)},
                      "Rivets for the blows, weight behind your own."));
  list.push_back(item(ItemSlot::armor, "chainmail-hauberk", "Chainmail Hauberk", "shield", 1, std::nullopt,
                      {E::maxHealth(6), E::skillWard(0.06)},
                      "A thousand rings, every one of them closed."));
  list.push_back(item(ItemSlot::armor, "hourglass-cuirass", "Hourglass Cuirass", "hourglass.bottomhalf.filled", 1, std::nullopt,
                      {E::blowSlow(0.08), E::strokeRegen(7)},
                      "Sand trickles down and the foe slows with it."));
  list.push_back(item(ItemSlot::armor, "verdant-robe", "Verdant Robe", "leaf.fill", 1, std::nullopt,
                      {E::strokeRegen(14), E::maxHealth(4)},
                      "Moss creeps back over every wound it covers."));
  list.push_back(item(ItemSlot::armor, "bottomless-belt", "Bottomless Belt", "bag", 1, std::nullopt,
                      {E::lastStand(4), E::maxHealth(6)},
                      "There is always one more potion in one more pouch."));
  list.push_back(item(ItemSlot::armor, "mirrorplate", "Mirrorplate", "rectangle.on.rectangle", 1, std::nullopt,
                      {E::thorns(0.3), E::skillWard(0.06)},
                      "Polished until hexes see themselves and flinch."));
  list.push_back(item(ItemSlot::armor, "warded-surcoat", "Warded Surcoat", "seal", 1, std::nullopt,
                      {E::skillWard(0.07), E::blowResist(0.05)},
                      "Stitched with sigils that blunt both spells and steel."));
  list.push_back(item(ItemSlot::armor, "scale-armor", "Scale Armor", "square.grid.3x3.fill", 1, std::nullopt,
                      {E::maxHealth(6), E::lastStand(4)},
                      "Overlapping plates that hold when the first one breaks."));
  list.push_back(item(ItemSlot::armor, "berserker-harness", "Berserker Harness", "flame", 1, std::nullopt,
                      {E::damageMultiplier(0.08), E::blowResist(-0.06)},
                      "All straps and no plates, as the berserkers like it."));
  list.push_back(item(ItemSlot::armor, "fencers-doublet", "Fencer's Doublet", "figure.fencing", 1, std::nullopt,
                      {E::critical(0.02, 3), E::maxHealth(4)},
                      "Cut for lunging, padded for the reply."));
  list.push_back(item(ItemSlot::armor, "assassins-leathers", "Assassin's Leathers", "theatermasks", 1, std::nullopt,
                      {E::critical(0.02, 3), E::critHeal(0.1)},
                      "Quiet leather for quick work and quicker recovery."));
  list.push_back(item(ItemSlot::armor, "scribes-robe", "Scribe's Robe", "pencil.line", 1, std::nullopt,
                      {E::keyedDamage(K::homeRow(), 0.15), E::maxHealth(6)},
                      "Ink at the cuffs, calm fingers on the home row."));
  list.push_back(item(ItemSlot::armor, "inkstained-coat", "Inkstained Coat", "paragraphsign", 1, std::nullopt,
                      {E::keyedDamage(K::keys({"Space", "Return"}), 0.17), E::blowResist(0.06)},
                      "The stains gather where every line ends."));
  list.push_back(item(ItemSlot::armor, "rhythm-cuirass", "Rhythm Cuirass", "metronome", 1, std::nullopt,
                      {E::keyedDamage(K::flowing(0.2), 0.08), E::blowSlow(0.06)},
                      "The plates click in time with your typing."));
  list.push_back(item(ItemSlot::armor, "sentinels-plate", "Sentinel's Plate", "eye", 1, std::nullopt,
                      {E::keyedDamage(K::afterPause(3), 1.5), E::maxHealth(6)},
                      "It stands perfectly still until the moment comes."));
  list.push_back(item(ItemSlot::armor, "ironclad-mail", "Ironclad Mail", "shield.fill", 1, std::nullopt,
                      {E::blowResist(0.08), E::skillWard(0.04)},
                      "Plain iron for plain, stubborn survival."));
  list.push_back(item(ItemSlot::armor, "bramble-coat", "Bramble Coat", "leaf", 1, std::nullopt,
                      {E::thorns(0.3), E::strokeRegen(10)},
                      "Thorns outside, sap inside."));
  list.push_back(item(ItemSlot::armor, "initiates-robe", "Initiate's Robe", "graduationcap", 1, std::nullopt,
                      {E::damageMultiplier(0.03), E::strokeRegen(10)},
                      "The first robe of the order, worn thin by practice."));
  list.push_back(item(ItemSlot::armor, "gladiators-harness", "Gladiator's Harness", "figure.boxing", 1, std::nullopt,
                      {E::overmatch(0.06), E::maxHealth(6)},
                      "Made for the arena, where every foe is the champion."));
  list.push_back(item(ItemSlot::armor, "pilgrims-cloak", "Pilgrim's Cloak", "figure.walk", 1, std::nullopt,
                      {E::lastStand(4), E::blowSlow(0.06)},
                      "Dusty from a long road it refuses to end early."));
  list.push_back(item(ItemSlot::armor, "dancers-sash", "Dancer's Sash", "wind", 1, std::nullopt,
                      {E::keyedDamage(K::afterKey({"Space", "Return", "Tab"}), 0.16), E::blowSlow(0.06)},
                      "It twirls every time you start a new word."));
  list.push_back(item(ItemSlot::armor, "dragonhide-cloak", "Dragonhide Cloak", "wind", 2, std::nullopt,
                      {E::blowResist(0.08), E::strokeRegen(7)},
                      "Fire-scarred scales that heal faster than they burn."));
  list.push_back(item(ItemSlot::armor, "stopped-clock-mantle", "Stopped-Clock Mantle", "clock", 2, std::nullopt,
                      {E::blowSlow(0.12)},
                      "Midnight, forever. Nothing bleeds in its shadow."));
  list.push_back(item(ItemSlot::armor, "titans-girdle", "Titan's Girdle", "circle.dotted", 2, std::nullopt,
                      {E::maxHealth(9), E::blowResist(0.03)},
                      "A belt that once held up a mountain."));
  list.push_back(item(ItemSlot::armor, "phoenix-mail", "Phoenix Mail", "flame.fill", 2, std::nullopt,
                      {E::lastStand(5), E::strokeRegen(8)},
                      "It smoulders, falls to ash, and rises with you."));
  list.push_back(item(ItemSlot::armor, "frostbite-mantle", "Frostbite Mantle", "snowflake", 2, std::nullopt,
                      {E::blowResist(0.07), E::blowSlow(0.05)},
                      "Cold enough to numb the blow before it lands."));
  list.push_back(item(ItemSlot::armor, "witchs-apron", "Witch's Apron", "cup.and.saucer", 2, std::nullopt,
                      {E::strokeRegen(10), E::maxHealth(6)},
                      "Pockets full of herbs, hem full of charms."));
  list.push_back(item(ItemSlot::armor, "heartwood-plate", "Heartwood Plate", "tree", 2, std::nullopt,
                      {E::strokeRegen(15), E::maxHealth(3)},
                      "Carved from the living core of an old oak."));
  list.push_back(item(ItemSlot::armor, "duelists-coat", "Duelist's Coat", "figure.fencing", 2, std::nullopt,
                      {E::critical(0.04, 3), E::blowSlow(0.05)},
                      "Tailored for dodging and for the riposte after."));
  list.push_back(item(ItemSlot::armor, "aegis-of-the-stoic", "Aegis of the Stoic", "shield.fill", 2, std::nullopt,
                      {E::blowResist(0.08), E::blowSlow(0.04)},
                      "It does not flinch, so neither do you."));
  list.push_back(item(ItemSlot::armor, "saints-vestments", "Saint's Vestments", "cross", 2, std::nullopt,
                      {E::blowResist(0.06), E::skillWard(0.06)},
                      "Blessed cloth that turns aside curse and cudgel alike."));
  list.push_back(item(ItemSlot::armor, "geode-carapace", "Geode Carapace", "diamond", 2, std::nullopt,
                      {E::maxHealth(8), E::flatDamage(0.1)},
                      "Rough stone outside, sharp crystal within."));
  list.push_back(item(ItemSlot::armor, "cogwork-harness", "Cogwork Harness", "gearshape", 2, std::nullopt,
                      {E::strokeRegen(10), E::damageMultiplier(0.03)},
                      "Tiny gears mend what the fight breaks."));
  list.push_back(item(ItemSlot::armor, "sandglass-mail", "Sandglass Mail", "hourglass", 2, std::nullopt,
                      {E::blowSlow(0.06), E::damageMultiplier(0.03)},
                      "Every link holds a grain of slower time."));
  list.push_back(item(ItemSlot::armor, "krakenscale", "Krakenscale", "water.waves", 2, std::nullopt,
                      {E::strokeRegen(10), E::overmatch(0.05)},
                      "Scales from the deep, still wet and still mending."));
  list.push_back(item(ItemSlot::armor, "lanternbearers-robe", "Lanternbearer's Robe", "lightbulb", 2, std::nullopt,
                      {E::lastStand(4), E::strokeRegen(10)},
                      "The light-keeper's robe, for the long walk home."));
  list.push_back(item(ItemSlot::armor, "nightwatch-cloak", "Nightwatch Cloak", "moon.fill", 2, std::nullopt,
                      {E::blowSlow(0.08), E::skillWard(0.04)},
                      "Dark wool for the hours when nothing should happen."));
  list.push_back(item(ItemSlot::armor, "corsairs-coat", "Corsair's Coat", "sailboat", 2, std::nullopt,
                      {E::critical(0.04, 3), E::blowResist(0.06)},
                      "Salt-stained, gold-buttoned and full of dirty tricks."));
  list.push_back(item(ItemSlot::armor, "drummers-jerkin", "Drummer's Jerkin", "music.note", 2, std::nullopt,
                      {E::keyedDamage(K::flowing(0.2), 0.08), E::strokeRegen(10)},
                      "Keep the rhythm and the wounds close on their own."));
  list.push_back(item(ItemSlot::armor, "lexicon-mail", "Lexicon Mail", "character.book.closed", 2, std::nullopt,
                      {E::keyedDamage(K::vowels(), 0.13), E::maxHealth(6)},
                      "Each link is stamped with a different vowel."));
  list.push_back(item(ItemSlot::armor, "warden-scale", "Warden Scale", "square.grid.3x3.fill", 2, std::nullopt,
                      {E::blowResist(0.07), E::maxHealth(6)},
                      "Plates taken from the gate the wardens never left."));
  list.push_back(item(ItemSlot::armor, "monastery-robe", "Monastery Robe", "mountain.2", 2, std::nullopt,
                      {E::blowSlow(0.06), E::lastStand(4)},
                      "Plain cloth for those who simply refuse to fall."));
  list.push_back(item(ItemSlot::armor, "aegis-of-dawn", "Aegis of Dawn", "sun.max.fill", 3, std::nullopt,
                      {E::maxHealth(7), E::strokeRegen(8)},
                      "It glows faintly every morning, and so do you."));
  list.push_back(item(ItemSlot::armor, "mantle-of-ages", "Mantle of Ages", "infinity", 3, std::nullopt,
                      {E::blowSlow(0.08), E::maxHealth(4)},
                      "Old as the hills and just as patient."));
  list.push_back(item(ItemSlot::armor, "wyrmplate", "Wyrmplate", "shield.lefthalf.filled", 3, std::nullopt,
                      {E::maxHealth(6), E::skillWard(0.06)},
                      "Forged from a wyrm that laughed at spells."));
  list.push_back(item(ItemSlot::armor, "everbloom-raiment", "Everbloom Raiment", "camera.macro", 3, std::nullopt,
                      {E::strokeRegen(15), E::blowSlow(0.03)},
                      "Flowers open on it after every fight."));
  list.push_back(item(ItemSlot::armor, "void-silk", "Void Silk", "circle.dashed", 3, std::nullopt,
                      {E::skillWard(0.06), E::damageMultiplier(0.03)},
                      "Woven from nothing, and spells fall right through it."));
  list.push_back(item(ItemSlot::armor, "bastion-plate", "Bastion Plate", "building.columns", 3, std::nullopt,
                      {E::blowResist(0.065), E::maxHealth(5.5)},
                      "A fortress wall, cut to fit one person."));
  list.push_back(item(ItemSlot::armor, "dreadnought-shell", "Dreadnought Shell", "tortoise.fill", 3, std::nullopt,
                      {E::maxHealth(8), E::blowResist(0.04)},
                      "Thick enough that blows forget what they were for."));
  list.push_back(item(ItemSlot::armor, "starweave-robe", "Starweave Robe", "sparkles", 3, std::nullopt,
                      {E::damageMultiplier(0.04), E::blowSlow(0.04)},
                      "Threads of starlight that bend the moment around you."));
  list.push_back(item(ItemSlot::armor, "nightstalker-garb", "Nightstalker Garb", "moon.stars", 3, std::nullopt,
                      {E::critical(0.05, 3), E::strokeRegen(11)},
                      "Black cloth for the patient hunter."));
  list.push_back(item(ItemSlot::armor, "metronome-plate", "Metronome Plate", "metronome.fill", 3, std::nullopt,
                      {E::keyedDamage(K::flowing(0.2), 0.08), E::blowResist(0.06)},
                      "It ticks along with your keys and keeps you steady."));
  list.push_back(item(ItemSlot::armor, "runeplate", "Runeplate", "character.textbox", 3, std::nullopt,
                      {E::keyedDamage(K::homeRow(), 0.15), E::blowResist(0.06)},
                      "Runes along the chest light up under the home row."));
  list.push_back(item(ItemSlot::armor, "needlehide-vest", "Needlehide Vest", "shield.fill", 1, std::nullopt,
                      {E::thorns(0.3), E::maxHealth(6)},
                      "A vest of needles, points turned outward."));
  list.push_back(item(ItemSlot::armor, "briarheart-cuirass", "Briarheart Cuirass", "shield.fill", 2, std::nullopt,
                      {E::thorns(0.3), E::strokeRegen(10)},
                      "Briars grow through the plates and bite back."));
  list.push_back(item(ItemSlot::armor, "razorquartz-carapace", "Razorquartz Carapace", "shield.fill", 2, std::nullopt,
                      {E::thorns(0.6)},
                      "Crystal edges that cut whoever strikes them."));
  list.push_back(item(ItemSlot::armor, "urchin-scale-mail", "Urchin Scale Mail", "shield.fill", 2, std::nullopt,
                      {E::thorns(0.3), E::blowResist(0.06)},
                      "Every scale ends in a spine."));
  list.push_back(item(ItemSlot::armor, "ironbriar-plate", "Ironbriar Plate", "shield.fill", 3, std::nullopt,
                      {E::thorns(0.3), E::maxHealth(6)},
                      "Iron thorns, hammered to stay sharp."));
  list.push_back(item(ItemSlot::armor, "porcupine-bastion", "Porcupine Bastion", "shield.fill", 3, std::nullopt,
                      {E::thorns(0.2), E::blowResist(0.08)},
                      "Approach it from any side and regret it."));
  list.push_back(item(ItemSlot::armor, "glassward-vest", "Glassward Vest", "shield.fill", 1, std::nullopt,
                      {E::barrierRegen(10), E::maxHealth(6)},
                      "A thin skin of glass that thickens with every stroke."));
  list.push_back(item(ItemSlot::armor, "runespun-jerkin", "Runespun Jerkin", "shield.fill", 1, std::nullopt,
                      {E::barrierRegen(10), E::blowResist(0.06)},
                      "Runes woven into the yarn harden into a ward."));
  list.push_back(item(ItemSlot::armor, "dewthread-robe", "Dewthread Robe", "heart.fill", 1, std::nullopt,
                      {E::overheal(0.08), E::strokeRegen(10)},
                      "Morning dew collects on it and keeps you topped up."));
  list.push_back(item(ItemSlot::armor, "prismweave-mail", "Prismweave Mail", "shield.fill", 2, std::nullopt,
                      {E::barrierRegen(20)},
                      "Light splits across it into a shimmering wall."));
  list.push_back(item(ItemSlot::armor, "springwell-mantle", "Springwell Mantle", "heart.fill", 2, std::nullopt,
                      {E::overheal(0.08), E::strokeRegen(10)},
                      "The spring overflows, and the overflow becomes a shield."));
  list.push_back(item(ItemSlot::armor, "dawnwell-cuirass", "Dawnwell Cuirass", "heart.fill", 2, std::nullopt,
                      {E::barrierRegen(10), E::overheal(0.08)},
                      "Healing that overflows turns into a glow of guard."));
  list.push_back(item(ItemSlot::armor, "aegisglass-plate", "Aegisglass Plate", "shield.fill", 3, std::nullopt,
                      {E::barrierRegen(10), E::blowResist(0.06)},
                      "The glass grows back after every crack."));
  list.push_back(item(ItemSlot::armor, "everbloom-vestment", "Everbloom Vestment", "heart.fill", 3, std::nullopt,
                      {E::overheal(0.08), E::maxHealth(6)},
                      "It keeps blooming after you are already whole."));
  return list;
}

}  // namespace tarnwick::relic_data

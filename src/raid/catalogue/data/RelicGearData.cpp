// Generated from the item design tables by a one-off transcription script;
// the order of every list is content (drops pick by position). Tests check
// the counts, tiers, ids and spot values; do not edit or reorder by hand.
#include "raid/catalogue/data/RelicCatalogueData.h"

namespace tarnwick::relic_data {

namespace {
using E = ItemEffect;
using K = KeyCondition;
}  // namespace

std::vector<RelicItem> knightGear() {
  std::vector<RelicItem> list;
  list.reserve(13);
  list.push_back(item(ItemSlot::gear, "oak-buckler", "Oak Buckler", "shield", 1, "knight",
                      {E::maxHealth(14), E::blowResist(0.06)},
                      "Old oak, bound in iron, hard to split."));
  list.push_back(item(ItemSlot::gear, "squires-oath", "Squire's Oath", "hand.raised.fill", 1, "knight",
                      {E::lastStand(13)},
                      "The first oath a squire swears is not to fall."));
  list.push_back(item(ItemSlot::gear, "kite-shield", "Kite Shield", "shield.fill", 1, "knight",
                      {E::burstPower(0.4), E::blowResist(0.1)},
                      "Tall enough to hide behind, light enough to charge with."));
  list.push_back(item(ItemSlot::gear, "vow-of-vigil", "Vow of Vigil", "eye", 1, "knight",
                      {E::blowSlow(0.1), E::lastStand(7)},
                      "Spoken at night, kept until morning."));
  list.push_back(item(ItemSlot::gear, "tower-shield", "Tower Shield", "rectangle.portrait.fill", 2, "knight",
                      {E::skillWard(0.12), E::maxHealth(8)},
                      "A wall you can carry into any fight."));
  list.push_back(item(ItemSlot::gear, "oath-of-dawn", "Oath of the Dawn", "sunrise.fill", 2, "knight",
                      {E::burstPower(0.85)},
                      "Sworn at first light and kept with every strike."));
  list.push_back(item(ItemSlot::gear, "lionheart-aegis", "Lionheart Aegis", "pawprint.fill", 2, "knight",
                      {E::overmatch(0.12), E::blowResist(0.07)},
                      "It gives courage against the biggest foes."));
  list.push_back(item(ItemSlot::gear, "oath-unbroken", "Oath Unbroken", "link", 2, "knight",
                      {E::lastStand(9), E::maxHealth(7)},
                      "Three links, three vows, none ever broken."));
  list.push_back(item(ItemSlot::gear, "bulwark-of-kings", "Bulwark of Kings", "crown", 3, "knight",
                      {E::burstPower(0.4), E::skillWard(0.1)},
                      "Kings have fallen behind it, but never through it."));
  list.push_back(item(ItemSlot::gear, "last-banner", "The Last Banner", "flag.fill", 3, "knight",
                      {E::burstPower(0.55), E::lastStand(5)},
                      "Still flying when everything else has fallen."));
  list.push_back(item(ItemSlot::gear, "gauntlet-of-valor", "Gauntlet of Valor", "hand.raised.fingers.spread", 1, "knight",
                      {E::burstPower(0.4), E::critical(0.025, 3)},
                      "A mailed fist that never learned to open."));
  list.push_back(item(ItemSlot::gear, "heralds-trumpet", "Herald's Trumpet", "megaphone", 1, "knight",
                      {E::burstPower(0.6), E::damageMultiplier(0.03)},
                      "One blast, and the whole line charges."));
  list.push_back(item(ItemSlot::gear, "crusaders-seal", "Crusader's Seal", "seal.fill", 2, "knight",
                      {E::burstPower(0.45), E::skillWard(0.08)},
                      "Pressed in red wax on every oath of the crusade."));
  return list;
}

std::vector<RelicItem> rogueGear() {
  std::vector<RelicItem> list;
  list.reserve(13);
  list.push_back(item(ItemSlot::gear, "loaded-dice", "Loaded Dice", "dice", 1, "rogue",
                      {E::critical(0.07, 3)},
                      "They always land the way you need them to."));
  list.push_back(item(ItemSlot::gear, "lockpicks", "Lockpicks", "key", 1, "rogue",
                      {E::keyedCritical(K::afterPause(2), 0.5, 5), E::critical(0.04, 3)},
                      "Every pause is a lock waiting to be opened."));
  list.push_back(item(ItemSlot::gear, "smoke-bombs", "Smoke Bombs", "smoke.fill", 1, "rogue",
                      {E::critHeal(0.12), E::critical(0.02, 3)},
                      "A puff of smoke, a stab, and a quick bandage."));
  list.push_back(item(ItemSlot::gear, "poisoned-needles", "Poisoned Needles", "pin", 1, "rogue",
                      {E::keyedCritical(K::consonants(), 0.18, 3)},
                      "One prick per word. It adds up."));
  list.push_back(item(ItemSlot::gear, "shadow-cloak", "Shadow Cloak", "theatermasks", 2, "rogue",
                      {E::critical(0.08, 3), E::blowResist(0.1)},
                      "Wear the dark and the dark keeps you safe."));
  list.push_back(item(ItemSlot::gear, "cutpurse-gloves", "Cutpurse Gloves", "hand.point.up.left", 2, "rogue",
                      {E::keyedCritical(K::homeRow(), 0.18, 5), E::damageMultiplier(0.02)},
                      "Light fingers, heavy blows."));
  list.push_back(item(ItemSlot::gear, "garrote", "Garrote", "lasso", 2, "rogue",
                      {E::critical(0.016, 4), E::overmatch(0.03)},
                      "A quiet wire for the biggest problems."));
  list.push_back(item(ItemSlot::gear, "thieves-cant", "Thieves' Cant", "text.bubble", 2, "rogue",
                      {E::keyedCritical(K::keys({"Space"}), 0.3, 5), E::damageMultiplier(0.03)},
                      "A language spoken entirely in gaps."));
  list.push_back(item(ItemSlot::gear, "nightblade-kit", "Nightblade Kit", "moon.stars.fill", 3, "rogue",
                      {E::critical(0.07, 3), E::critHeal(0.085)},
                      "Everything a night's work requires, neatly rolled."));
  list.push_back(item(ItemSlot::gear, "kingpins-ledger", "Kingpin's Ledger", "book.closed", 3, "rogue",
                      {E::critical(0.03, 5), E::damageMultiplier(0.015)},
                      "Every debt written down, every one collected."));
  list.push_back(item(ItemSlot::gear, "escape-rope", "Escape Rope", "lasso", 1, "rogue",
                      {E::critical(0.04, 3), E::blowSlow(0.08)},
                      "Knotted for a fast exit that leaves foes fumbling."));
  list.push_back(item(ItemSlot::gear, "throwing-knives", "Throwing Knives", "scissors", 1, "rogue",
                      {E::keyedCritical(K::afterKey({"Space", "Return", "Tab"}), 0.35, 3)},
                      "Thrown at the start of every sentence."));
  list.push_back(item(ItemSlot::gear, "poisoners-vial", "Poisoner's Vial", "testtube.2", 2, "rogue",
                      {E::critical(0.05, 3), E::critHeal(0.09)},
                      "A drop for the blade and a drop for yourself."));
  return list;
}

std::vector<RelicItem> wizardGear() {
  std::vector<RelicItem> list;
  list.reserve(13);
  list.push_back(item(ItemSlot::gear, "apprentice-primer", "Apprentice's Primer", "book", 1, "wizard",
                      {E::chargeSpeed(0.25), E::burstPower(0.5)},
                      "The first spell in it is how to read it faster."));
  list.push_back(item(ItemSlot::gear, "tome-of-sparks", "Tome of Sparks", "sparkle", 1, "wizard",
                      {E::burstPower(0.84)},
                      "Every page crackles when it turns."));
  list.push_back(item(ItemSlot::gear, "metronome-codex", "Metronome Codex", "metronome", 1, "wizard",
                      {E::spellPower(0.14), E::damageMultiplier(0.05)},
                      "Spells cast in time land harder."));
  list.push_back(item(ItemSlot::gear, "silent-psalter", "Silent Psalter", "speaker.slash", 1, "wizard",
                      {E::chargeSpeed(0.23), E::burstPower(0.52)},
                      "Its hymns are read, never sung, and charge in silence."));
  list.push_back(item(ItemSlot::gear, "grimoire-of-storms", "Grimoire of Storms", "cloud.bolt", 2, "wizard",
                      {E::burstPower(0.54), E::damageMultiplier(0.03)},
                      "Keep it closed in the rain."));
  list.push_back(item(ItemSlot::gear, "book-of-echoes", "Book of Echoes", "waveform", 2, "wizard",
                      {E::spellPower(0.2), E::chargeSpeed(0.18)},
                      "Every spell you cast is heard twice."));
  list.push_back(item(ItemSlot::gear, "necronomicon", "Necronomicon", "book.closed.fill", 2, "wizard",
                      {E::burstPower(0.95), E::blowResist(-0.05)},
                      "Great power, bound in skin that is not quite leather."));
  list.push_back(item(ItemSlot::gear, "astral-atlas", "Astral Atlas", "globe", 2, "wizard",
                      {E::chargeSpeed(0.16), E::spellPower(0.21)},
                      "A map of the stars, useful for quicker incantations."));
  list.push_back(item(ItemSlot::gear, "archmages-folio", "Archmage's Folio", "wand.and.stars", 3, "wizard",
                      {E::burstPower(0.46), E::spellPower(0.13)},
                      "Notes in the margin by a hand far wiser than yours."));
  list.push_back(item(ItemSlot::gear, "codex-infinitum", "Codex Infinitum", "infinity", 3, "wizard",
                      {E::chargeSpeed(0.15), E::burstPower(0.6)},
                      "The last page always leads back to the first."));
  list.push_back(item(ItemSlot::gear, "star-chart-lens", "Star-Chart Lens", "scope", 1, "wizard",
                      {E::burstPower(0.4), E::critical(0.025, 3)},
                      "Aim the spell by the stars and it rarely misses."));
  list.push_back(item(ItemSlot::gear, "warding-scroll", "Warding Scroll", "scroll", 1, "wizard",
                      {E::burstPower(0.55), E::blowResist(0.08)},
                      "Half of it protects you; the other half explodes."));
  list.push_back(item(ItemSlot::gear, "runebound-quill", "Runebound Quill", "pencil.and.scribble", 2, "wizard",
                      {E::spellPower(0.175), E::burstPower(0.3)},
                      "It writes spells as quickly as you can think them."));
  return list;
}

std::vector<RelicItem> evokerGear() {
  std::vector<RelicItem> list;
  list.reserve(13);
  list.push_back(item(ItemSlot::gear, "sigil-of-doors", "Sigil of Doors", "door.left.hand.open", 1, "evoker",
                      {E::burstPower(0.65)},
                      "Every door opened is a blow struck."));
  list.push_back(item(ItemSlot::gear, "sigil-of-haste", "Sigil of Haste", "hare", 1, "evoker",
                      {E::swapRecovery(0.15), E::burstPower(0.55)},
                      "The second door opens before the first one closes."));
  list.push_back(item(ItemSlot::gear, "sigil-of-many", "Sigil of Many", "square.on.square", 1, "evoker",
                      {E::varietyPower(1), E::damageMultiplier(0.06)},
                      "It grows stronger with every new window it sees."));
  list.push_back(item(ItemSlot::gear, "sigil-of-wandering", "Sigil of Wandering", "map", 1, "evoker",
                      {E::varietyPower(1.8), E::blowSlow(0.04)},
                      "Never the same place twice, never the same spell."));
  list.push_back(item(ItemSlot::gear, "sigil-of-tides", "Sigil of Tides", "water.waves", 2, "evoker",
                      {E::burstPower(0.6), E::varietyPower(0.025)},
                      "It gathers like the tide and crashes the same way."));
  list.push_back(item(ItemSlot::gear, "sigil-of-crowds", "Sigil of Crowds", "person.3", 2, "evoker",
                      {E::varietyPower(1), E::burstPower(0.22)},
                      "The busier your screen, the louder it hums."));
  list.push_back(item(ItemSlot::gear, "sigil-of-storms", "Sigil of Storms", "tornado", 2, "evoker",
                      {E::burstPower(0.41), E::damageMultiplier(0.03)},
                      "Traced in lightning across the sky of a window."));
  list.push_back(item(ItemSlot::gear, "sigil-of-thresholds", "Sigil of Thresholds", "rectangle.portrait.and.arrow.right", 2, "evoker",
                      {E::burstPower(0.39), E::blowResist(0.08)},
                      "It guards you each time you cross from one place to the next."));
  list.push_back(item(ItemSlot::gear, "sigil-of-the-gate", "Sigil of the Gate", "circle.hexagongrid", 3, "evoker",
                      {E::burstPower(0.32), E::varietyPower(0.5)},
                      "A gate between places, and a blow in every passing."));
  list.push_back(item(ItemSlot::gear, "sigil-of-worlds", "Sigil of Worlds", "globe.europe.africa", 3, "evoker",
                      {E::varietyPower(2.4), E::swapRecovery(0.12)},
                      "Each world you visit adds a line to the sigil."));
  list.push_back(item(ItemSlot::gear, "sigil-of-sparks", "Sigil of Sparks", "sparkles", 1, "evoker",
                      {E::burstPower(0.33), E::critical(0.025, 3)},
                      "A flicker at the edge of every change of scene."));
  list.push_back(item(ItemSlot::gear, "sigil-of-warding", "Sigil of Warding", "shield.lefthalf.filled", 1, "evoker",
                      {E::burstPower(0.33), E::blowSlow(0.08)},
                      "Drawn on the doorframe, it makes foes hesitate."));
  list.push_back(item(ItemSlot::gear, "sigil-of-echoes", "Sigil of Echoes", "waveform.path", 2, "evoker",
                      {E::swapRecovery(0.15), E::burstPower(0.55)},
                      "The last place you left still answers when you call."));
  return list;
}

std::vector<RelicItem> barbarianGear() {
  std::vector<RelicItem> list;
  list.reserve(13);
  list.push_back(item(ItemSlot::gear, "bone-totem", "Bone Totem", "flame.fill", 1, "barbarian",
                      {E::burstPower(0.41)},
                      "Carved from the first kill of a long winter."));
  list.push_back(item(ItemSlot::gear, "clan-brand", "Clan Brand", "scribble", 1, "barbarian",
                      {E::rageCapacity(10), E::burstPower(0.25)},
                      "Burned in once, it never stops burning."));
  list.push_back(item(ItemSlot::gear, "ash-stained-horn", "Ash-Stained Horn", "speaker.wave.3.fill", 1, "barbarian",
                      {E::rageCapacity(7), E::burstPower(0.27)},
                      "Blown over the pyres of the fallen clan."));
  list.push_back(item(ItemSlot::gear, "oathbreakers-chain", "Oathbreaker's Chain", "link", 1, "barbarian",
                      {E::burstPower(0.3), E::maxHealth(6)},
                      "He broke every oath but the one to his axe."));
  list.push_back(item(ItemSlot::gear, "widows-pelt", "Widow's Pelt", "pawprint.fill", 2, "barbarian",
                      {E::burstPower(0.3), E::blowResist(0.06)},
                      "Worn by the widow who went hunting for the beast."));
  list.push_back(item(ItemSlot::gear, "skull-of-the-first-foe", "Skull of the First Boss", "eye.trianglebadge.exclamationmark", 2, "barbarian",
                      {E::burstPower(0.3), E::damageMultiplier(0.03)},
                      "The first foe never leaves; it just rides along."));
  list.push_back(item(ItemSlot::gear, "wolfhead-mantle", "Wolfhead Mantle", "moon.fill", 2, "barbarian",
                      {E::rageCapacity(20), E::burstPower(0.25)},
                      "Wear the wolf and the wolf's hunger wears you."));
  list.push_back(item(ItemSlot::gear, "unquiet-ancestors", "Unquiet Ancestors", "person.3.fill", 2, "barbarian",
                      {E::burstPower(0.41), E::blowResist(-0.05)},
                      "They fight beside you, and they do not care if you get hurt."));
  list.push_back(item(ItemSlot::gear, "heart-of-the-lost-clan", "Heart of the Lost Clan", "heart.fill", 3, "barbarian",
                      {E::burstPower(0.3), E::lastStand(4)},
                      "The clan is gone, but its heart still beats."));
  list.push_back(item(ItemSlot::gear, "name-scar", "The Name-Scar", "burst.fill", 3, "barbarian",
                      {E::burstPower(0.3), E::rageCapacity(10)},
                      "The clan's name, carved where everyone can see it."));
  list.push_back(item(ItemSlot::gear, "bloodied-knuckles", "Bloodied Knuckles", "hand.raised.fill", 1, "barbarian",
                      {E::burstPower(0.2), E::critical(0.025, 3)},
                      "They have been through every wall in the village."));
  list.push_back(item(ItemSlot::gear, "hide-shield", "Hide Shield", "shield", 1, "barbarian",
                      {E::burstPower(0.2), E::blowResist(0.08)},
                      "Stretched hide over bone, stubborn as its maker."));
  list.push_back(item(ItemSlot::gear, "war-paint", "War Paint", "paintbrush.pointed.fill", 2, "barbarian",
                      {E::rageCapacity(12), E::burstPower(0.25)},
                      "Three stripes for rage, one for luck."));
  return list;
}

std::vector<RelicItem> archerGear() {
  std::vector<RelicItem> list;
  list.reserve(13);
  list.push_back(item(ItemSlot::gear, "fletching-kit", "Fletching Kit", "scissors", 1, "archer",
                      {E::aimGain(0.4), E::aimCapacity(0.05)},
                      "Each feather trimmed for a truer flight."));
  list.push_back(item(ItemSlot::gear, "bowyers-wax", "Bowyer's Wax", "drop", 1, "archer",
                      {E::steadyHand(0.5)},
                      "A smear on the string and the shake goes out of it."));
  list.push_back(item(ItemSlot::gear, "leafwoven-quiver", "Leafwoven Quiver", "leaf", 1, "archer",
                      {E::aimCapacity(0.07), E::blowSlow(0.04)},
                      "Woven from green leaves that never wilt."));
  list.push_back(item(ItemSlot::gear, "moonsilver-arrowheads", "Moonsilver Arrowheads", "moon.stars", 1, "archer",
                      {E::aimGain(0.35), E::aimCapacity(0.04)},
                      "Cast by moonlight, they find their mark in any light."));
  list.push_back(item(ItemSlot::gear, "far-seers-lens", "Far-Seer's Lens", "scope", 2, "archer",
                      {E::longShotReach(8), E::aimCapacity(0.08)},
                      "It makes a distant foe look closer to the end."));
  list.push_back(item(ItemSlot::gear, "windreader-plume", "Windreader Plume", "wind", 2, "archer",
                      {E::steadyHand(0.3), E::blowResist(0.11)},
                      "It shows which way the wind blows, and the arrow follows."));
  list.push_back(item(ItemSlot::gear, "heartwood-string", "Heartwood String", "tree", 2, "archer",
                      {E::aimCapacity(0.05), E::aimGain(0.25)},
                      "Cut from the heart of the oldest yew."));
  list.push_back(item(ItemSlot::gear, "starfall-quiver", "Starfall Quiver", "sparkles", 2, "archer",
                      {E::longShotReach(8), E::aimCapacity(0.07)},
                      "Each arrow leaves a streak like a falling star."));
  list.push_back(item(ItemSlot::gear, "quiver-of-the-first-forest", "Quiver of the First Forest", "leaf.fill", 3, "archer",
                      {E::aimGain(0.25), E::aimCapacity(0.06)},
                      "The first forest grew the first bow, and this held its arrows."));
  list.push_back(item(ItemSlot::gear, "the-unmissed-arrow", "The Unmissed Arrow", "target", 3, "archer",
                      {E::longShotReach(5), E::aimCapacity(0.08)},
                      "It has never missed, and it does not intend to start."));
  list.push_back(item(ItemSlot::gear, "barbed-broadheads", "Barbed Broadheads", "arrowtriangle.up.fill", 1, "archer",
                      {E::aimCapacity(0.055), E::critical(0.025, 3)},
                      "Wide heads with hooks that do not let go."));
  list.push_back(item(ItemSlot::gear, "hunters-bracer", "Hunter's Bracer", "hand.raised", 1, "archer",
                      {E::steadyHand(0.25), E::blowResist(0.08)},
                      "Worn leather that keeps the bow arm steady."));
  list.push_back(item(ItemSlot::gear, "eagle-feather", "Eagle Feather", "feather", 2, "archer",
                      {E::longShotReach(8), E::aimCapacity(0.075)},
                      "Fletched with the feather of a bird that sees for miles."));
  return list;
}

std::vector<RelicItem> lightbringerGear() {
  std::vector<RelicItem> list;
  list.reserve(13);
  list.push_back(item(ItemSlot::gear, "dawn-pebble", "Dawn Pebble", "sun.horizon", 1, "lightbringer",
                      {E::sunPower(0.35)},
                      "It warms in your palm as the sun comes up."));
  list.push_back(item(ItemSlot::gear, "vesper-lamp", "Vesper Lamp", "lamp.table", 1, "lightbringer",
                      {E::lateDusk(40), E::lightCapacity(3000)},
                      "It holds one more hour of daylight than it should."));
  list.push_back(item(ItemSlot::gear, "sundial-shard", "Sundial Shard", "clock", 1, "lightbringer",
                      {E::lateDusk(40), E::blowSlow(0.04)},
                      "A broken piece of a sundial that keeps telling the hour."));
  list.push_back(item(ItemSlot::gear, "gilded-reliquary", "Gilded Reliquary", "seal", 1, "lightbringer",
                      {E::sunPower(0.25), E::maxHealth(5)},
                      "A golden box with a splinter of sunrise inside."));
  list.push_back(item(ItemSlot::gear, "amber-of-the-long-noon", "Amber of the Long Noon", "drop.fill", 2, "lightbringer",
                      {E::lateDusk(25), E::sunPower(0.18)},
                      "A drop of a summer noon, caught in amber."));
  list.push_back(item(ItemSlot::gear, "candle-of-vigils", "Candle of Vigils", "flame", 2, "lightbringer",
                      {E::nightWard(0.06), E::lateDusk(50)},
                      "Lit at sunset and never allowed to go out."));
  list.push_back(item(ItemSlot::gear, "halo-fragment", "Halo Fragment", "circle.dashed", 2, "lightbringer",
                      {E::sunPower(0.25), E::blowResist(0.05)},
                      "A piece of a saint's halo, still faintly bright."));
  list.push_back(item(ItemSlot::gear, "eclipse-pearl", "Eclipse Pearl", "moon.circle", 2, "lightbringer",
                      {E::nightWard(0.07), E::lateDusk(75)},
                      "Dark in the middle, bright around the edge."));
  list.push_back(item(ItemSlot::gear, "heart-of-the-high-sun", "Heart of the High Sun", "sun.max.fill", 3, "lightbringer",
                      {E::sunPower(0.2), E::lateDusk(20)},
                      "The sun at its height, folded into a single stone."));
  list.push_back(item(ItemSlot::gear, "the-unsetting-sun", "The Unsetting Sun", "sun.haze", 3, "lightbringer",
                      {E::lightCapacity(2500), E::sunPower(0.3)},
                      "It refuses to go down, and so does its bearer."));
  list.push_back(item(ItemSlot::gear, "prism-of-morning", "Prism of Morning", "rainbow", 1, "lightbringer",
                      {E::sunPower(0.18), E::critical(0.025, 3)},
                      "Morning light splits in it into a hundred tiny blades."));
  list.push_back(item(ItemSlot::gear, "sanctuary-charm", "Sanctuary Charm", "house.lodge", 1, "lightbringer",
                      {E::sunPower(0.18), E::skillWard(0.1)},
                      "A little chapel of light to carry on the road."));
  list.push_back(item(ItemSlot::gear, "lantern-of-evensong", "Lantern of Evensong", "lantern", 2, "lightbringer",
                      {E::lateDusk(25), E::sunPower(0.17)},
                      "Its flame is the colour of the evening hymn."));
  return list;
}

std::vector<RelicItem> monkGear() {
  std::vector<RelicItem> list;
  list.reserve(13);
  list.push_back(item(ItemSlot::gear, "wooden-mala", "Wooden Mala", "circle.dotted", 1, "monk",
                      {E::insertPower(0.1), E::burstPower(0.11)},
                      "Worn smooth by a thousand quiet mantras."));
  list.push_back(item(ItemSlot::gear, "bell-bead", "Bell Bead", "bell", 1, "monk",
                      {E::burstPower(0.13)},
                      "A bead with a bell inside that rings on every kata."));
  list.push_back(item(ItemSlot::gear, "river-stone-beads", "River-Stone Beads", "water.waves", 1, "monk",
                      {E::flowPower(0.16), E::blowSlow(0.04)},
                      "Stones smoothed by a river that never stopped flowing."));
  list.push_back(item(ItemSlot::gear, "incense-bead", "Incense Bead", "smoke", 1, "monk",
                      {E::meditationGrace(0.15), E::burstPower(0.09)},
                      "It smells of the temple even after the smoke has gone."));
  list.push_back(item(ItemSlot::gear, "jade-counting-beads", "Jade Counting Beads", "circle.grid.3x3", 2, "monk",
                      {E::burstPower(0.08), E::flowPower(0.07)},
                      "A bead for every breath, a breath for every strike."));
  list.push_back(item(ItemSlot::gear, "scribes-knot", "Scribe's Knot", "square.and.arrow.down", 2, "monk",
                      {E::saveMend(1), E::burstPower(0.05)},
                      "Tied the moment the work was saved, and never before."));
  list.push_back(item(ItemSlot::gear, "iron-mountain-rosary", "Iron Mountain Oathchain", "mountain.2", 2, "monk",
                      {E::burstPower(0.1), E::blowResist(0.04)},
                      "Iron links forged at a temple on the highest peak."));
  list.push_back(item(ItemSlot::gear, "lotus-seed-mala", "Lotus-Seed Mala", "camera.macro", 2, "monk",
                      {E::meditationGrace(0.13), E::saveMend(1)},
                      "Each seed a promise that the work will grow."));
  list.push_back(item(ItemSlot::gear, "beads-of-the-hundred-katas", "Beads of the Hundred Katas", "circle.hexagongrid", 3, "monk",
                      {E::flowPower(0.08), E::burstPower(0.07)},
                      "A hundred beads, one for each form mastered."));
  list.push_back(item(ItemSlot::gear, "the-empty-bead", "The Empty Bead", "circle", 3, "monk",
                      {E::insertPower(0.12), E::burstPower(0.11)},
                      "It holds nothing, and that is its strength."));
  list.push_back(item(ItemSlot::gear, "tiger-claw-wraps", "Tiger Claw Wraps", "pawprint", 1, "monk",
                      {E::burstPower(0.065), E::critical(0.025, 3)},
                      "Linen wraps for hands that strike like claws."));
  list.push_back(item(ItemSlot::gear, "stone-stance-sash", "Stone Stance Sash", "mountain.2", 1, "monk",
                      {E::meditationGrace(0.22), E::blowResist(0.1)},
                      "Tie it tight and no storm will move you."));
  list.push_back(item(ItemSlot::gear, "ink-stone-beads", "Ink-Stone Beads", "circle.grid.2x2", 2, "monk",
                      {E::insertPower(0.14), E::flowPower(0.16)},
                      "Ground from the stone that mixes the monastery's ink."));
  return list;
}

std::vector<RelicItem> engineerGear() {
  std::vector<RelicItem> list;
  list.reserve(13);
  list.push_back(item(ItemSlot::gear, "coal-scuttle", "Coal Scuttle", "cube.fill", 1, "engineer",
                      {E::heatGain(0.24)},
                      "Always full, always heavier than it looks."));
  list.push_back(item(ItemSlot::gear, "riveted-nozzle", "Riveted Nozzle", "flame", 1, "engineer",
                      {E::burstPower(0.9)},
                      "Turns a flicker into a roaring jet."));
  list.push_back(item(ItemSlot::gear, "felted-lagging", "Felted Lagging", "square.stack.3d.up.fill", 1, "engineer",
                      {E::insulation(0.3), E::heatGain(0.13)},
                      "Thick felt that keeps the heat where it belongs."));
  list.push_back(item(ItemSlot::gear, "pilot-light", "Pilot Light", "light.min", 1, "engineer",
                      {E::burnerGrace(6), E::maxHealth(4)},
                      "A small flame that waits for you to come back."));
  list.push_back(item(ItemSlot::gear, "bellows-pump", "Bellows Pump", "wind", 2, "engineer",
                      {E::heatGain(0.12), E::burstPower(0.3)},
                      "A few pumps and the boiler sings."));
  list.push_back(item(ItemSlot::gear, "firebrick-lining", "Firebrick Lining", "square.grid.3x3.fill", 2, "engineer",
                      {E::insulation(0.12), E::heatGain(0.18)},
                      "Bricks baked in dragonfire to hold the heat."));
  list.push_back(item(ItemSlot::gear, "deep-forge-coke", "Deep-Forge Coke", "mountain.2.fill", 2, "engineer",
                      {E::heatGain(0.15), E::burnerGrace(3)},
                      "Dug from the deepest seam, it burns forever."));
  list.push_back(item(ItemSlot::gear, "dragonbreath-jet", "Dragonbreath Jet", "flame.fill", 2, "engineer",
                      {E::burstPower(1.07), E::blowResist(-0.05)},
                      "The flame is magnificent; the backdraft less so."));
  list.push_back(item(ItemSlot::gear, "the-ever-burning-tank", "The Ever-Burning Tank", "fuelpump.fill", 3, "engineer",
                      {E::burnerGrace(1.5), E::burstPower(0.5)},
                      "Fill it once and forget about it."));
  list.push_back(item(ItemSlot::gear, "heart-of-the-mountain-forge", "Heart of the Mountain Forge", "hammer.fill", 3, "engineer",
                      {E::heatGain(0.12), E::burstPower(0.22)},
                      "The forge under the mountain gave up its heart for this."));
  list.push_back(item(ItemSlot::gear, "spark-gap-igniter", "Spark-Gap Igniter", "bolt.fill", 1, "engineer",
                      {E::burstPower(0.45), E::critical(0.025, 3)},
                      "A crackle, a flash, and the fire catches."));
  list.push_back(item(ItemSlot::gear, "asbestos-apron", "Asbestos Apron", "tshirt.fill", 1, "engineer",
                      {E::heatGain(0.12), E::blowResist(0.08)},
                      "Stiff, ugly and entirely fireproof."));
  list.push_back(item(ItemSlot::gear, "pressure-gauge", "Pressure Gauge", "gauge.with.dots.needle.67percent", 2, "engineer",
                      {E::insulation(0.08), E::burstPower(0.72)},
                      "The needle is always in the red, and that is how you like it."));
  return list;
}

std::vector<RelicItem> bardGear() {
  std::vector<RelicItem> list;
  list.reserve(13);
  list.push_back(item(ItemSlot::gear, "silk-lute-strings", "Silk Lute Strings", "music.note", 1, "bard",
                      {E::songPower(0.28)},
                      "They hum the tune before your fingers touch them."));
  list.push_back(item(ItemSlot::gear, "amber-plectrum", "Amber Plectrum", "triangle.fill", 1, "bard",
                      {E::lutePower(0.105)},
                      "A sliver of amber that makes every note ring true."));
  list.push_back(item(ItemSlot::gear, "glacial-tuning-fork", "Glacial Tuning Fork", "tuningfork", 1, "bard",
                      {E::quickTuning(20), E::songPower(0.26)},
                      "Strike it once and the whole band is in tune."));
  list.push_back(item(ItemSlot::gear, "minstrels-plume", "Minstrel’s Plume", "feather.fill", 1, "bard",
                      {E::encoreLength(10.8), E::blowSlow(0.03)},
                      "A feather in the cap that wants one more song."));
  list.push_back(item(ItemSlot::gear, "silver-refrain-bell", "Silver Refrain Bell", "bell.fill", 2, "bard",
                      {E::burstPower(0.37), E::skillWard(0.04)},
                      "It rings at the chorus, every time."));
  list.push_back(item(ItemSlot::gear, "scarlet-songbook", "Scarlet Songbook", "book.closed.fill", 2, "bard",
                      {E::encoreLength(4.8), E::songPower(0.16)},
                      "Every page is a song someone asked for again."));
  list.push_back(item(ItemSlot::gear, "mantle-of-encores", "Mantle of Encores", "theatermasks.fill", 2, "bard",
                      {E::encoreLength(12.8)},
                      "It still smells of rain from your first open-air show."));
  list.push_back(item(ItemSlot::gear, "gilded-pitch-pipe", "Gilded Pitch Pipe", "wind", 2, "bard",
                      {E::songPower(0.27), E::quickTuning(14)},
                      "One breath and you find the key."));
  list.push_back(item(ItemSlot::gear, "moonlit-lute", "Moonlit Lute", "moon.stars.fill", 3, "bard",
                      {E::lutePower(0.05), E::songPower(0.17)},
                      "It plays best after sunset, and the audience agrees."));
  list.push_back(item(ItemSlot::gear, "starfall-baton", "Starfall Baton", "wand.and.stars", 3, "bard",
                      {E::burstPower(0.24), E::songPower(0.135)},
                      "Point it and the whole stage lights up."));
  list.push_back(item(ItemSlot::gear, "brass-castanets", "Brass Castanets", "hands.clap", 1, "bard",
                      {E::lutePower(0.075), E::critical(0.025, 3)},
                      "Clack, clack, and the foe forgets to block."));
  list.push_back(item(ItemSlot::gear, "velvet-cape", "Velvet Cape", "theatermasks", 1, "bard",
                      {E::songPower(0.14), E::blowSlow(0.08)},
                      "A swirl of red velvet that makes the crowd lean in."));
  list.push_back(item(ItemSlot::gear, "duet-sheet", "Duet Sheet", "music.quarternote.3", 2, "bard",
                      {E::lutePower(0.05), E::encoreLength(5)},
                      "Written for two voices, and yours is always the better one."));
  return list;
}

std::vector<RelicItem> trinkets() {
  std::vector<RelicItem> list;
  list.reserve(28);
  list.push_back(item(ItemSlot::trinket, "cracked-monocle", "Cracked Monocle", "eyeglasses", 1, std::nullopt,
                      {E::critical(0.03, 3)},
                      "The crack is exactly where the weak spot is."));
  list.push_back(item(ItemSlot::trinket, "whetstone-charm", "Whetstone Charm", "diamond", 1, std::nullopt,
                      {E::critical(0.02, 3), E::damageMultiplier(0.02)},
                      "A pebble of whetstone that keeps every edge keen."));
  list.push_back(item(ItemSlot::trinket, "blood-ruby", "Blood Ruby", "suit.heart.fill", 1, std::nullopt,
                      {E::critical(0.025, 3), E::critHeal(0.06)},
                      "It glows warmer each time it sees a wound."));
  list.push_back(item(ItemSlot::trinket, "magpie-feather", "Magpie Feather", "bird", 1, std::nullopt,
                      {E::keyedCritical(K::afterKey({"Space", "Return", "Tab"}), 0.15, 3)},
                      "It steals the start of every word."));
  list.push_back(item(ItemSlot::trinket, "worry-stone", "Worry Stone", "circle.fill", 1, std::nullopt,
                      {E::blowResist(0.12)},
                      "Rub it when things go badly and they go a little less badly."));
  list.push_back(item(ItemSlot::trinket, "tin-soldier", "Tin Soldier", "figure.stand", 1, std::nullopt,
                      {E::blowResist(0.06), E::maxHealth(6)},
                      "A toy soldier that stood its ground against a dragon."));
  list.push_back(item(ItemSlot::trinket, "owl-fletching", "Owl Fletching", "leaf", 1, "archer",
                      {E::aimCapacity(0.03), E::aimGain(0.15)},
                      "Silent feathers for silent arrows."));
  list.push_back(item(ItemSlot::trinket, "sun-medallion", "Sun Medallion", "sun.max", 1, "lightbringer",
                      {E::sunPower(0.21)},
                      "A coin of sunlight hung on a leather cord."));
  list.push_back(item(ItemSlot::trinket, "lucky-ribbon", "Lucky Ribbon", "music.note", 1, "bard",
                      {E::songPower(0.17)},
                      "Tied to the lute on the night of the first standing ovation."));
  list.push_back(item(ItemSlot::trinket, "prayer-flag", "Prayer Flag", "flag", 1, "monk",
                      {E::flowPower(0.13)},
                      "Every flutter in the wind is a small prayer for flow."));
  list.push_back(item(ItemSlot::trinket, "hunters-tooth", "Hunter's Tooth", "pawprint.fill", 2, std::nullopt,
                      {E::critical(0.04, 3), E::damageMultiplier(0.03)},
                      "Pulled from the beast that hunted the hunter."));
  list.push_back(item(ItemSlot::trinket, "gamblers-coin", "Gambler's Coin", "centsign.circle.fill", 2, std::nullopt,
                      {E::critical(0.04, 3), E::overmatch(0.06)},
                      "Heads you win, tails the big one loses."));
  list.push_back(item(ItemSlot::trinket, "iron-locket", "Iron Locket", "lock.fill", 2, std::nullopt,
                      {E::blowSlow(0.06), E::maxHealth(6)},
                      "Inside is a portrait of someone worth surviving for."));
  list.push_back(item(ItemSlot::trinket, "coal-heart", "Coal Heart", "flame.fill", 2, "engineer",
                      {E::heatGain(0.14)},
                      "A lump of coal that glows like a living heart."));
  list.push_back(item(ItemSlot::trinket, "doorknocker", "Brass Doorknocker", "door.right.hand.closed", 2, "evoker",
                      {E::varietyPower(1.8)},
                      "Knock on every door and something answers."));
  list.push_back(item(ItemSlot::trinket, "hourglass-pendant", "Hourglass Pendant", "hourglass", 2, "wizard",
                      {E::burstPower(0.33), E::chargeSpeed(0.17)},
                      "The sand runs up when you are charging a spell."));
  list.push_back(item(ItemSlot::trinket, "hookthorn-ring", "Hookthorn Ring", "diamond.fill", 1, std::nullopt,
                      {E::thorns(0.3), E::strokeRegen(10)},
                      "Its thorns hook into whoever strikes the hand that wears it."));
  list.push_back(item(ItemSlot::trinket, "barbed-iron-band", "Barbed Iron Band", "diamond.fill", 1, std::nullopt,
                      {E::thorns(0.3), E::maxHealth(6)},
                      "A plain iron band with barbs on the inside of every grip."));
  list.push_back(item(ItemSlot::trinket, "manticore-quill", "Manticore Quill", "diamond.fill", 2, std::nullopt,
                      {E::thorns(0.3), E::blowResist(0.06)},
                      "A single quill from a manticore's tail, still venomous."));
  list.push_back(item(ItemSlot::trinket, "sanguine-briar-brooch", "Sanguine Briar Brooch", "diamond.fill", 3, std::nullopt,
                      {E::thorns(0.3), E::maxHealth(6)},
                      "A brooch of red briars that drinks from those who strike you."));
  list.push_back(item(ItemSlot::trinket, "hedgehog-locket", "Hedgehog Locket", "diamond.fill", 3, std::nullopt,
                      {E::thorns(0.6)},
                      "Small, round and extremely unpleasant to touch."));
  list.push_back(item(ItemSlot::trinket, "blueglass-seal", "Blueglass Seal", "shield.fill", 1, std::nullopt,
                      {E::barrierRegen(20)},
                      "A blue seal that hardens into a shield as you type."));
  list.push_back(item(ItemSlot::trinket, "jade-cup", "Jade Cup", "heart.fill", 1, std::nullopt,
                      {E::overheal(0.08), E::maxHealth(6)},
                      "A jade cup that fills past the brim and keeps the rest."));
  list.push_back(item(ItemSlot::trinket, "sentinels-knot", "Sentinel's Knot", "shield.fill", 2, std::nullopt,
                      {E::barrierRegen(10), E::blowSlow(0.06)},
                      "A knot the sentinels tie before a long watch."));
  list.push_back(item(ItemSlot::trinket, "amber-vial", "Amber Vial", "heart.fill", 2, std::nullopt,
                      {E::overheal(0.08), E::strokeRegen(10)},
                      "A vial of amber sap that heals beyond the wound."));
  list.push_back(item(ItemSlot::trinket, "verdant-loop", "Verdant Loop", "heart.fill", 2, std::nullopt,
                      {E::overheal(0.08), E::blowResist(0.06)},
                      "A green loop that turns spare healing into guard."));
  list.push_back(item(ItemSlot::trinket, "watchlight-pendant", "Watchlight Pendant", "shield.fill", 3, std::nullopt,
                      {E::barrierRegen(20)},
                      "A little light that keeps watch while you type."));
  list.push_back(item(ItemSlot::trinket, "lifeglass-heart", "Lifeglass Heart", "heart.fill", 3, std::nullopt,
                      {E::barrierRegen(10), E::overheal(0.08)},
                      "A glass heart that never quite runs empty."));
  return list;
}

std::vector<RelicItem> familylessRelics() {
  std::vector<RelicItem> list;
  list.reserve(4);
  list.push_back(item(ItemSlot::relic, "standard-of-reprisal", "Standard of Reprisal", "sparkles", 3, std::nullopt,
                      {E::thorns(0.6), E::maxHealth(12)},
                      "Raised by the ones who answered every wound."));
  list.push_back(item(ItemSlot::relic, "heart-of-the-briar", "Heart of the Briar", "sparkles", 3, std::nullopt,
                      {E::thorns(0.6), E::strokeRegen(20)},
                      "It mends the bearer and remembers the blade."));
  list.push_back(item(ItemSlot::relic, "bastion-lantern", "Bastion Lantern", "shield.fill", 3, std::nullopt,
                      {E::barrierRegen(20), E::maxHealth(12)},
                      "The last light behind the last wall."));
  list.push_back(item(ItemSlot::relic, "chalice-of-the-endless-spring", "Chalice of the Endless Spring", "heart.fill", 3, std::nullopt,
                      {E::overheal(0.16), E::strokeRegen(20)},
                      "A full cup is only the beginning."));
  return list;
}

}  // namespace tarnwick::relic_data

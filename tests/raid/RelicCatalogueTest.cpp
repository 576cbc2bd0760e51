#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/ScopedNumberMarks.h"
#include "heroes/ItemEffect.h"
#include "heroes/KeyCondition.h"
#include "heroes/KeyContext.h"
#include "raid/catalogue/RelicCatalogue.h"
#include "raid/catalogue/RelicItem.h"

namespace tarnwick {
namespace {

using E = ItemEffect;
using K = KeyCondition;
using Ids = std::vector<std::string>;

const std::array<std::string, 10> kGearOrder{"knight", "rogue",        "wizard", "evoker",   "barbarian",
                                             "archer", "lightbringer", "monk",   "engineer", "bard"};

const RelicItem& item(const std::string& id) {
  static const RelicItem missing;
  const auto& byID = RelicCatalog::itemsByID();
  auto it = byID.find(id);
  EXPECT_NE(it, byID.end()) << id;
  return it == byID.end() ? missing : it->second;
}

std::array<int, 3> tierCounts(const std::vector<RelicItem>& items) {
  std::array<int, 3> out{};
  for (const auto& i : items) {
    EXPECT_TRUE(i.tier >= 1 && i.tier <= 3) << i.id;
    if (i.tier >= 1 && i.tier <= 3) ++out[i.tier - 1];
  }
  return out;
}

bool hasMechanic(const RelicItem& i) {
  return std::any_of(i.baseEffects.begin(), i.baseEffects.end(),
                     [](const ItemEffect& e) { return ItemEffect::isClassMechanic(e.kind()); });
}

bool has(const RelicItem& i, ItemEffect::Kind kind) {
  return std::any_of(i.baseEffects.begin(), i.baseEffects.end(), [&](const ItemEffect& e) { return e.kind() == kind; });
}

Ids idsOf(const std::vector<RelicItem>& items) {
  Ids out;
  for (const auto& i : items) out.push_back(i.id);
  return out;
}

KeyContext key(std::string name, bool command = false, bool control = false) {
  KeyContext context;
  context.key = std::move(name);
  context.command = command;
  context.control = control;
  return context;
}

// ------------------------------------------------------------ invariants

TEST(RelicCatalogueTest, TheBuiltInContentHasNoDefects) {
  EXPECT_EQ(RelicCatalog::contentDefects(), Ids{});
}

TEST(RelicCatalogueTest, ListsHaveTheirCountsAndTiers) {
  using T = std::array<int, 3>;
  EXPECT_EQ(RelicCatalog::allItems().size(), 478u);
  EXPECT_EQ(RelicCatalog::itemsByID().size(), 478u);

  EXPECT_EQ(RelicCatalog::weapons().size(), 79u);
  EXPECT_EQ(tierCounts(RelicCatalog::weapons()), (T{36, 27, 16}));
  EXPECT_EQ(RelicCatalog::armor().size(), 74u);
  EXPECT_EQ(tierCounts(RelicCatalog::armor()), (T{32, 27, 15}));
  EXPECT_EQ(RelicCatalog::classGear().size(), 130u);
  EXPECT_EQ(RelicCatalog::trinkets().size(), 28u);
  EXPECT_EQ(tierCounts(RelicCatalog::trinkets()), (T{14, 10, 4}));
  EXPECT_EQ(RelicCatalog::familylessRelics().size(), 4u);
  EXPECT_EQ(tierCounts(RelicCatalog::familylessRelics()), (T{0, 0, 4}));
  EXPECT_EQ(RelicCatalog::familyItems().size(), 163u);
  EXPECT_EQ(RelicCatalog::realmFamilies().size(), 20u);
  EXPECT_EQ(RelicCatalog::families().size(), 20u);
  EXPECT_EQ(RelicCatalog::familiesByID().size(), 20u);

  const std::vector<const std::vector<RelicItem>*> perClass{
      &RelicCatalog::knightGear(),  &RelicCatalog::rogueGear(),        &RelicCatalog::wizardGear(),
      &RelicCatalog::evokerGear(),  &RelicCatalog::barbarianGear(),    &RelicCatalog::archerGear(),
      &RelicCatalog::lightbringerGear(), &RelicCatalog::monkGear(),    &RelicCatalog::engineerGear(),
      &RelicCatalog::bardGear()};
  for (std::size_t c = 0; c < perClass.size(); ++c) {
    std::vector<int> tiers;
    for (const auto& i : *perClass[c]) {
      tiers.push_back(i.tier);
      EXPECT_EQ(i.heroID, kGearOrder[c]) << i.id;
    }
    EXPECT_EQ(tiers, (std::vector<int>{1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 1, 1, 2})) << kGearOrder[c];
  }
}

TEST(RelicCatalogueTest, TheCatalogueJoinsItsListsInOrder) {
  const auto& all = RelicCatalog::allItems();
  EXPECT_EQ(all.front().id, "whetstone-blade");
  EXPECT_EQ(all[79].id, "padded-gambeson");
  EXPECT_EQ(all.back().id, "chalice-of-the-endless-spring");

  Ids expected;
  for (const auto* list : {&RelicCatalog::weapons(), &RelicCatalog::armor(), &RelicCatalog::classGear(),
                           &RelicCatalog::familyItems(), &RelicCatalog::trinkets(), &RelicCatalog::familylessRelics()})
    for (const auto& i : *list) expected.push_back(i.id);
  EXPECT_EQ(idsOf(all), expected);

  // Class gear runs knight ... bard, with the archer after the barbarian.
  std::vector<std::string> heroes;
  for (const auto& i : RelicCatalog::classGear())
    if (heroes.empty() || heroes.back() != *i.heroID) heroes.push_back(*i.heroID);
  EXPECT_EQ(heroes, Ids(kGearOrder.begin(), kGearOrder.end()));

  // The common lists end with entries out of tier order.
  const auto& weapons = RelicCatalog::weapons();
  EXPECT_EQ(weapons[73].id, "worldsplitter");
  EXPECT_EQ(idsOf({weapons.begin() + 74, weapons.end()}),
            (Ids{"barbguard-mace", "manticore-tail-maul", "wardglass-sabre", "crystalward-hammer", "chalice-glaive"}));
  EXPECT_EQ(RelicCatalog::armor()[59].id, "runeplate");
  EXPECT_EQ(RelicCatalog::armor().back().id, "everbloom-vestment");
}

TEST(RelicCatalogueTest, IdsNamesAndStoriesAreUnique) {
  std::set<std::string> ids, names, stories;
  for (const auto& i : RelicCatalog::allItems()) {
    EXPECT_TRUE(ids.insert(i.id).second) << i.id;
    EXPECT_TRUE(names.insert(i.name).second) << i.name;
    EXPECT_FALSE(i.story.empty()) << i.id;
    EXPECT_TRUE(stories.insert(i.story).second) << i.id << ": " << i.story;
    EXPECT_FALSE(i.icon.empty()) << i.id;
    EXPECT_FALSE(i.baseEffects.empty()) << i.id;
    EXPECT_EQ(i.quality, ItemQuality::standard) << i.id;
    EXPECT_EQ(i.rank, 0) << i.id;
    EXPECT_EQ(i.id.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-"), std::string::npos) << i.id;
  }
  std::set<std::string> familyIDs;
  for (const auto& f : RelicCatalog::families()) EXPECT_TRUE(familyIDs.insert(f.id).second) << f.id;
}

TEST(RelicCatalogueTest, ListsHoldTheirSlotsHeroesAndFamilies) {
  for (const auto& i : RelicCatalog::weapons()) {
    EXPECT_EQ(i.slot, ItemSlot::weapon) << i.id;
    EXPECT_FALSE(i.heroID || i.familyID) << i.id;
    EXPECT_EQ(i.family(), nullptr);
  }
  for (const auto& i : RelicCatalog::armor()) {
    EXPECT_EQ(i.slot, ItemSlot::armor) << i.id;
    EXPECT_FALSE(i.heroID || i.familyID) << i.id;
  }
  for (const auto& i : RelicCatalog::classGear()) {
    EXPECT_EQ(i.slot, ItemSlot::gear) << i.id;
    EXPECT_TRUE(i.suitsHero(*i.heroID)) << i.id;
    EXPECT_FALSE(i.familyID) << i.id;
  }
  for (const auto& i : RelicCatalog::rogueGear()) EXPECT_FALSE(hasMechanic(i)) << i.id;
  for (const auto* list : {&RelicCatalog::archerGear(), &RelicCatalog::lightbringerGear()})
    for (const auto& i : *list) EXPECT_FALSE(has(i, ItemEffect::Kind::burstPower)) << i.id;

  std::map<std::string, std::string> classTrinkets;
  for (const auto& i : RelicCatalog::trinkets()) {
    EXPECT_EQ(i.slot, ItemSlot::trinket) << i.id;
    EXPECT_FALSE(i.familyID) << i.id;
    if (i.heroID) {
      EXPECT_TRUE(i.suitsHero(*i.heroID)) << i.id;
      classTrinkets[*i.heroID] = i.id;
    } else {
      EXPECT_FALSE(hasMechanic(i)) << i.id;
    }
  }
  EXPECT_EQ(classTrinkets, (std::map<std::string, std::string>{{"archer", "owl-fletching"},
                                                                {"lightbringer", "sun-medallion"},
                                                                {"bard", "lucky-ribbon"},
                                                                {"monk", "prayer-flag"},
                                                                {"engineer", "coal-heart"},
                                                                {"evoker", "doorknocker"},
                                                                {"wizard", "hourglass-pendant"}}));
  for (const auto& i : RelicCatalog::familylessRelics()) {
    EXPECT_EQ(i.slot, ItemSlot::relic) << i.id;
    EXPECT_FALSE(i.heroID || i.familyID || hasMechanic(i)) << i.id;
    EXPECT_EQ(i.family(), nullptr);
  }
}

// -------------------------------------------------------------- families

TEST(RelicCatalogueTest, RealmFamiliesHaveOneRelicAndTiersByPosition) {
  int relics = 0, trinketSlot = 0;
  for (const auto& draft : RelicCatalog::realmFamilies()) {
    const auto& f = draft.family;
    std::vector<int> nonRelicTiers;
    for (const auto& i : draft.items) {
      EXPECT_EQ(i.familyID, f.id) << i.id;
      EXPECT_FALSE(i.heroID) << i.id;
      if (i.slot == ItemSlot::relic) {
        ++relics;
        EXPECT_EQ(i.tier, 3) << i.id;
      } else {
        EXPECT_EQ(i.slot, ItemSlot::trinket) << i.id;
        ++trinketSlot;
        nonRelicTiers.push_back(i.tier);
      }
    }
    static const std::map<std::size_t, std::vector<int>> kTiers{{6, {1, 1, 2, 2, 3, 3}},
                                                                {7, {1, 1, 1, 2, 2, 3, 3}},
                                                                {8, {1, 1, 1, 2, 2, 2, 3, 3}},
                                                                {9, {1, 1, 1, 2, 2, 2, 3, 3, 3}}};
    ASSERT_TRUE(kTiers.contains(nonRelicTiers.size())) << f.id;
    EXPECT_EQ(nonRelicTiers, kTiers.at(nonRelicTiers.size())) << f.id;

    ASSERT_NE(f.relic(), nullptr) << f.id;
    EXPECT_EQ(f.relic()->familyID, f.id);
    EXPECT_EQ(idsOf(f.items()), idsOf(draft.items)) << f.id;
    EXPECT_EQ(RelicCatalog::familiesByID().at(f.id).realmID, f.realmID);
  }
  EXPECT_EQ(relics, 20);
  EXPECT_EQ(trinketSlot, 143);

  const auto& families = RelicCatalog::families();
  EXPECT_EQ(families.front().id, "quiet-order");
  EXPECT_EQ(families.front().realmID, "forgotten-catacomb");
  EXPECT_EQ(families.front().motto, "Think first. Strike once.");
  EXPECT_EQ(families.back().id, "gatewardens");
  EXPECT_EQ(families.back().realmID, "starless-void");
  EXPECT_EQ(RelicCatalog::familiesByID().at("fugitives").name, "Hollow Fugitives");

  // A line after the relic counts its place among the non-relic lines only.
  const auto& warren = RelicCatalog::familiesByID().at("warren-raiders").items();
  EXPECT_EQ(idsOf(warren), (Ids{"bitten-goblin-coin", "scouts-monocle", "pickpockets-band", "sack-of-shinies",
                                "goblin-kings-ledger", "ring-of-plunder", "key-to-the-hoard", "gold-tooth-ring"}));
  EXPECT_EQ(item("key-to-the-hoard").tier, 3);
  EXPECT_EQ(item("pickpockets-band").tier, 1);
  EXPECT_EQ(item("pickpockets-band").slot, ItemSlot::trinket);
}

TEST(RelicCatalogueTest, FamilyLookups) {
  const auto* family = item("brass-cog").family();
  ASSERT_NE(family, nullptr);
  EXPECT_EQ(family->id, "brass-foundry");
  EXPECT_EQ(family->relic()->id, "forge-guardians-ring");
  EXPECT_EQ(item("ring-of-the-abyss").family()->id, "tidecallers");

  RelicItem stray = item("brass-cog");
  stray.familyID = "no-such-family";
  EXPECT_EQ(stray.family(), nullptr);

  ItemFamily unknown{"no-such-family", "Nobody", "nowhere", "Nothing."};
  EXPECT_TRUE(unknown.items().empty());
  EXPECT_EQ(unknown.relic(), nullptr);
}

TEST(RelicCatalogueTest, MakeFamilyNeedsExactlyOneRelicLine) {
  using L = RelicCatalog::LineKind;
  auto line = [](L kind, std::string id) { return RelicCatalog::Line{kind, id, id, "circle", "A story."}; };
  const std::vector<ItemEffect> t{E::blowSlow(0.1)}, r{E::flatDamage(0.3)}, x{E::flatDamage(0.6)};

  auto none = RelicCatalog::makeFamily("f", "F", "realm", "Motto.", t, r, x, {line(L::trinket, "a")});
  EXPECT_FALSE(none);
  auto two = RelicCatalog::makeFamily("f", "F", "realm", "Motto.", t, r, x,
                                      {line(L::relic, "a"), line(L::trinket, "b"), line(L::relic, "c")});
  EXPECT_FALSE(two);

  auto built = RelicCatalog::makeFamily(
      "f", "F", "realm", "Motto.", t, r, x,
      {line(L::trinket, "a"), line(L::ring, "b"), line(L::relic, "c"), line(L::trinket, "d"), line(L::ring, "e"),
       line(L::trinket, "f"), line(L::trinket, "g"), line(L::ring, "h")});
  ASSERT_TRUE(built);
  EXPECT_EQ(built->family.id, "f");
  EXPECT_EQ(built->family.realmID, "realm");
  ASSERT_EQ(built->items.size(), 8u);
  std::vector<int> tiers;
  for (const auto& i : built->items) tiers.push_back(i.tier);
  EXPECT_EQ(tiers, (std::vector<int>{1, 1, 3, 1, 2, 2, 3, 3}));
  EXPECT_EQ(built->items[1].slot, ItemSlot::trinket);
  EXPECT_EQ(built->items[1].baseEffects, r);
  EXPECT_EQ(built->items[0].baseEffects, t);
  EXPECT_EQ(built->items[2].slot, ItemSlot::relic);
  EXPECT_EQ(built->items[2].baseEffects, x);
  EXPECT_EQ(built->items[7].familyID, "f");
}

// ----------------------------------------------------------- retired ids

TEST(RelicCatalogueTest, RetiredIdsNameFamilyRelics) {
  const auto& renamed = RelicCatalog::renamedIDs();
  EXPECT_EQ(renamed.size(), 37u);
  std::set<std::string> targets;
  for (const auto& [retired, current] : renamed) {
    EXPECT_FALSE(RelicCatalog::itemsByID().contains(retired)) << retired;
    EXPECT_FALSE(renamed.contains(current)) << current;
    const auto& target = item(current);
    EXPECT_EQ(target.slot, ItemSlot::relic) << current;
    ASSERT_NE(target.family(), nullptr) << current;
    EXPECT_EQ(target.family()->relic()->id, current);
    targets.insert(current);
  }
  EXPECT_EQ(targets.size(), 15u);
  EXPECT_EQ(renamed.at("coral-band"), "ring-of-the-abyss");
  EXPECT_EQ(renamed.at("ring-of-many-windows"), "ring-of-the-threshold");
  EXPECT_FALSE(renamed.contains("ring-of-the-abyss"));
}

// ---------------------------------------------------------- spot values

TEST(RelicCatalogueTest, NamesAreNotMadeFromIds) {
  const std::map<std::string, std::string> names{
      {"warcry-banner", "Warcry Glaive"},
      {"heralds-horn", "Herald's Halberd"},
      {"crown-of-thorns", "Thornwreath Flail"},
      {"hunters-eye", "Hunter's Longbow"},
      {"second-wind-sash", "Second Wind Saber"},
      {"butlers-bell", "The Butler's Bell"},
      {"cinder-crown", "Cinderbrand"},
      {"lions-mane", "Lion's Mane Glaive"},
      {"oath-of-dawn", "Oath of the Dawn"},
      {"last-banner", "The Last Banner"},
      {"name-scar", "The Name-Scar"},
      {"doorknocker", "Brass Doorknocker"},
      {"apprentice-primer", "Apprentice's Primer"},
      {"skull-of-the-first-foe", "Skull of the First Boss"},
      {"iron-mountain-rosary", "Iron Mountain Oathchain"},
      {"minstrels-plume", "Minstrel\u2019s Plume"},
      {"ring-of-the-abyss", "Abyssal Staff"},
      {"ring-of-endless-rain", "Raincaller's Warhorn"},
      {"beholders-eyestalk", "Orb Stalker's Eyestalk"},
  };
  for (const auto& [id, name] : names) EXPECT_EQ(item(id).name, name) << id;
  EXPECT_EQ(item("whetstone-blade").story, "Still warm from the stone that sharpened it.");
  EXPECT_EQ(item("mantle-of-encores").story, "It still smells of rain from your first open-air show.");
  EXPECT_EQ(item("seal-of-the-crypt").story, "Pressed into the wax of tombs that should stay shut.");
  EXPECT_EQ(item("bastion-lantern").story, "The last light behind the last wall.");
  EXPECT_EQ(item("butlers-bell").icon, "bell");
}

TEST(RelicCatalogueTest, EffectPayloadsSpotChecks) {
  using V = std::vector<ItemEffect>;
  EXPECT_EQ(item("whetstone-blade").baseEffects, V{E::flatDamage(0.5)});
  EXPECT_EQ(item("larkspur-lance").baseEffects,
            (V{E::keyedDamage(K::clock(360, 750), 0.45), E::keyedDamage(K::clock(855, 1110), -0.05)}));
  EXPECT_EQ(item("siesta-sickle").baseEffects,
            (V{E::keyedDamage(K::clock(360, 750), -0.05), E::keyedDamage(K::clock(855, 1110), 0.3)}));
  EXPECT_EQ(item("moonlit-dirk").baseEffects,
            (V{E::keyedDamage(K::clock(1110, 300), 0.31), E::keyedDamage(K::clock(360, 720), -0.04)}));
  EXPECT_EQ(item("punch-clock-pike").baseEffects[1], E::keyedDamage(K::clock(1110, 600), -0.08));
  EXPECT_EQ(item("gamblers-dice").baseEffects, (V{E::critical(0.11, 3), E::damageMultiplier(-0.1)}));
  EXPECT_EQ(item("executioners-axe").baseEffects[1], E::keyedDamage(K::flowing(0.2), -0.2));
  EXPECT_EQ(item("infernal-contract").baseEffects, (V{E::damageMultiplier(0.11), E::blowSlow(-0.06)}));
  EXPECT_EQ(item("seekers-spyglass").baseEffects[0],
            E::keyedDamage(K::anyOf({K::chord({KeyModifier::command, KeyModifier::control}, "F"),
                                     K::chord({KeyModifier::control}, "G"), K::arrows()}),
                           1.5));
  EXPECT_EQ(item("butlers-bell").baseEffects[0],
            E::keyedDamage(K::anyOf({K::chord({KeyModifier::option, KeyModifier::command}, "Space"),
                                     K::keys({"Return"})}),
                           1.5));
  EXPECT_EQ(item("warcry-banner").baseEffects,
            V{E::keyedDamage(K::anyOf({K::holding(KeyModifier::shift), K::punctuation()}), 1.4)});
  EXPECT_EQ(item("wardglass-sabre").baseEffects, (V{E::barrierRegen(16.7), E::damageMultiplier(0.05)}));
  EXPECT_EQ(item("lockpicks").baseEffects,
            (V{E::keyedCritical(K::afterPause(2), 0.5, 5), E::critical(0.04, 3)}));
  EXPECT_EQ(item("duet-sheet").baseEffects, (V{E::lutePower(0.05), E::encoreLength(5)}));
  EXPECT_EQ(item("the-unsetting-sun").baseEffects, (V{E::lightCapacity(2500), E::sunPower(0.3)}));
  EXPECT_EQ(item("chalice-of-the-endless-spring").baseEffects, (V{E::overheal(0.16), E::strokeRegen(20)}));

  // The named conditions stand in the weapons that share them.
  EXPECT_EQ(*item("penitents-mace").baseEffects[0].condition(), RelicCatalog::correctionKeys());
  EXPECT_EQ(*item("pathfinders-bow").baseEffects[0].condition(), RelicCatalog::navigationKeys());
  EXPECT_EQ(*item("forgemasters-fireblade").baseEffects[0].condition(), RelicCatalog::upperRowKeys());
  EXPECT_EQ(*item("jailbreakers-blade").baseEffects[0].condition(), RelicCatalog::escapeKeys());
  EXPECT_EQ(*item("wardens-whip").baseEffects[0].condition(), RelicCatalog::controlKeys());
  EXPECT_EQ(*item("mirror-twins").baseEffects[0].condition(), RelicCatalog::clipboardChords());
  EXPECT_EQ(*item("ring-of-absolution").baseEffects[0].condition(), RelicCatalog::correctionKeys());
  EXPECT_EQ(*item("cobra-ring").baseEffects[0].condition(), RelicCatalog::commandKeys());

  // Family effect lists, shared by all lines of one kind.
  EXPECT_EQ(item("moth-in-amber").baseEffects, (V{E::blowSlow(0.07), E::keyedDamage(K::clock(1110, 300), 0.15)}));
  EXPECT_EQ(item("will-o-wisp-ring").baseEffects,
            (V{E::blowSlow(0.07), E::keyedDamage(K::clock(1110, 600), 0.15)}));
  EXPECT_EQ(item("ring-of-midnight").baseEffects, (V{E::blowSlow(0.13), E::keyedDamage(K::clock(1110, 600), 0.3)}));
  EXPECT_EQ(item("ring-of-giants").baseEffects, V{E::flatDamage(0.6)});
  EXPECT_EQ(item("empyreans-band").baseEffects, V{E::flatDamage(0.3)});
  EXPECT_EQ(item("crystal-tally").baseEffects,
            (V{E::keyedDamage(K::anyOf({K::digits(), K::punctuation()}), 0.9), E::damageMultiplier(0.0135)}));
  EXPECT_EQ(item("fey-queens-ring").baseEffects,
            (V{E::keyedCritical(K::homeRow(), 0.1, 3), E::damageMultiplier(0.045)}));
  EXPECT_EQ(item("gold-tooth-ring").baseEffects, (V{E::critical(0.015, 2.5), E::lootLuck(0.15)}));
  EXPECT_EQ(item("ring-of-the-abyss").baseEffects, V{E::keyedDamage(K::keys({"Space", "Return"}), 0.66)});
  EXPECT_EQ(item("elder-sign").baseEffects, V{E::keyedDamage(K::afterKey({"Space", "Return", "Tab"}), 0.34)});

  // The catalogue's largest keyed share: the Quiet Order's relic line, 6.9
  // at tier 1, which the relic's tier 3 raises by its power factor of 4.2,
  // for the first key after a pause only.
  {
    testing::ScopedNumberMarks english{enUSNumberMarks()};
    EXPECT_EQ(item("seal-of-the-crypt").baseEffects, V{E::keyedDamage(K::afterPause(3), 6.9)});
    EXPECT_EQ(item("seal-of-the-crypt").tier, 3);
    EXPECT_EQ(E::listSummary(item("seal-of-the-crypt").effects()), "+2,898% damage on the first key after a 3s pause");
  }

  // Exactly three items carry a drawback of −0.05 blow resistance.
  Ids drawbacks;
  for (const auto& i : RelicCatalog::allItems())
    for (const auto& e : i.baseEffects)
      if (e == E::blowResist(-0.05)) drawbacks.push_back(i.id);
  EXPECT_EQ(drawbacks, (Ids{"necronomicon", "unquiet-ancestors", "dragonbreath-jet"}));
}

TEST(RelicCatalogueTest, NamedConditionsMatchTheirKeys) {
  const auto& correction = RelicCatalog::correctionKeys();
  EXPECT_TRUE(correction.matches(key("Delete")));
  EXPECT_TRUE(correction.matches(key("Del \u2192")));
  EXPECT_TRUE(correction.matches(key("Z", false, true)));
  EXPECT_FALSE(correction.matches(key("Z", true)));  // Super+Z is no undo
  EXPECT_FALSE(correction.matches(key("Z")));

  const auto& navigation = RelicCatalog::navigationKeys();
  for (const char* name : {"\u2190", "Tab", "Return", "Home", "End", "Page \u2191", "Page \u2193"})
    EXPECT_TRUE(navigation.matches(key(name))) << name;
  EXPECT_FALSE(navigation.matches(key("A")));

  EXPECT_TRUE(RelicCatalog::upperRowKeys().matches(key("7")));
  EXPECT_TRUE(RelicCatalog::escapeKeys().matches(key("W", false, true)));
  EXPECT_FALSE(RelicCatalog::escapeKeys().matches(key("W")));
  EXPECT_TRUE(RelicCatalog::controlKeys().matches(key("A", false, true)));
  EXPECT_TRUE(RelicCatalog::commandKeys().matches(key("A", true)));
  EXPECT_TRUE(RelicCatalog::commandKeys().matches(key("Return")));
  EXPECT_FALSE(RelicCatalog::commandKeys().matches(key("A")));
  for (const char* letter : {"C", "X", "V"}) {
    EXPECT_TRUE(RelicCatalog::clipboardChords().matches(key(letter, false, true))) << letter;
    EXPECT_FALSE(RelicCatalog::clipboardChords().matches(key(letter, true))) << letter;
  }
  EXPECT_FALSE(RelicCatalog::clipboardChords().matches(key("C")));
}

// ------------------------------------------------------ equivalent items

TEST(RelicCatalogueTest, EquivalentIdsOfTheCatalogue) {
  const std::vector<RelicItem> cog{item("brass-cog")};
  EXPECT_EQ(RelicCatalog::equivalentIDs(cog), (Ids{"frostbitten-tooth", "mammoth-tusk-charm", "steam-whistle"}));

  // At tier 3 the shared list reaches every family that carries it, rings too.
  const std::vector<RelicItem> engine{item("the-perpetual-engine")};
  const auto linked = RelicCatalog::equivalentIDs(engine);
  for (const char* id : {"frostbitten-tooth", "the-winter-crown", "brass-cog", "copper-vein-ring", "hexers-ring",
                         "elder-witchs-ring", "coiling-ring", "ring-of-the-void"})
    EXPECT_NE(std::find(linked.begin(), linked.end(), id), linked.end()) << id;
  EXPECT_EQ(std::find(linked.begin(), linked.end(), "the-perpetual-engine"), linked.end());

  const std::vector<RelicItem> relic{item("forge-guardians-ring")};
  EXPECT_TRUE(RelicCatalog::equivalentIDs(relic).empty());
  EXPECT_TRUE(RelicCatalog::equivalentIDs({}).empty());
}

TEST(RelicCatalogueTest, EquivalentIdsOnAFixture) {
  const std::vector<ItemEffect> fx{E::burstPower(0.1), E::damageMultiplier(0.05)};
  auto make = [&](std::string id, ItemSlot slot, int tier, std::vector<ItemEffect> effects) {
    RelicItem i;
    i.id = std::move(id);
    i.slot = slot;
    i.tier = tier;
    i.baseEffects = std::move(effects);
    return i;
  };
  auto bound = make("bound", ItemSlot::trinket, 1, fx);
  bound.heroID = "wizard";
  const std::vector<RelicItem> catalogue{
      make("lower", ItemSlot::trinket, 1, fx),
      make("given", ItemSlot::trinket, 2, fx),
      make("higher", ItemSlot::trinket, 3, fx),
      bound,
      make("weapon", ItemSlot::weapon, 1, fx),
      make("reordered", ItemSlot::trinket, 1, {fx[1], fx[0]}),
      make("same-tier", ItemSlot::trinket, 2, fx),
      make("relic", ItemSlot::relic, 3, fx),
      make("relic-twin", ItemSlot::relic, 3, fx),
      make("other", ItemSlot::trinket, 1, {E::flatDamage(1)}),
  };
  const std::vector<RelicItem> given{catalogue[1], make("given-copy", ItemSlot::trinket, 2, fx)};
  EXPECT_EQ(RelicCatalog::equivalentIDsIn(catalogue, given), (Ids{"lower", "given", "same-tier"}));
  const std::vector<RelicItem> one{catalogue[1]};
  EXPECT_EQ(RelicCatalog::equivalentIDsIn(catalogue, one), (Ids{"lower", "same-tier"}));
  // A relic has no equivalents, not even a relic of the same kind.
  const std::vector<RelicItem> relicGiven{catalogue[7]};
  EXPECT_TRUE(RelicCatalog::equivalentIDsIn(catalogue, relicGiven).empty());
}

// -------------------------------------------------------- loot candidates

TEST(RelicCatalogueTest, LootCandidatesWalkDownTiersOnAFixture) {
  auto make = [](std::string id, ItemSlot slot, int tier, std::vector<ItemEffect> effects) {
    RelicItem i;
    i.id = std::move(id);
    i.slot = slot;
    i.tier = tier;
    i.baseEffects = std::move(effects);
    return i;
  };
  auto knightOnly = make("knights-charm", ItemSlot::trinket, 3, {E::maxHealth(5)});
  knightOnly.heroID = "knight";
  const std::vector<RelicItem> catalogue{
      make("a", ItemSlot::trinket, 1, {E::maxHealth(5)}),
      make("rage", ItemSlot::trinket, 3, {E::rageCapacity(10)}),
      make("b", ItemSlot::trinket, 1, {E::blowSlow(0.1)}),
      make("c", ItemSlot::trinket, 2, {E::flatDamage(1)}),
      knightOnly,
      make("blade", ItemSlot::weapon, 3, {E::flatDamage(1)}),
      make("burst", ItemSlot::trinket, 1, {E::burstPower(0.1)}),
  };
  auto candidates = [&](int tier, std::string hero, Ids excluded = {}, Ids avoided = {}) {
    return idsOf(RelicCatalog::lootCandidatesIn(catalogue, ItemSlot::trinket, tier, hero, excluded, avoided));
  };
  EXPECT_EQ(candidates(0, "rogue"), (Ids{"a", "b"}));
  EXPECT_EQ(candidates(-4, "knight"), (Ids{"a", "b", "burst"}));
  EXPECT_EQ(candidates(7, "rogue"), (Ids{"c"}));
  EXPECT_EQ(candidates(3, "barbarian"), (Ids{"rage"}));
  EXPECT_EQ(candidates(3, "knight"), (Ids{"knights-charm"}));
  EXPECT_EQ(candidates(2, "archer", {"c"}), (Ids{"a", "b"}));
  EXPECT_EQ(candidates(1, "archer", {}, {"a"}), (Ids{"b"}));
  EXPECT_EQ(candidates(1, "archer", {}, {"a", "b"}), (Ids{"a", "b"}));
  EXPECT_EQ(candidates(2, "archer", {}, {"c"}), (Ids{"c"}));
  EXPECT_EQ(candidates(1, "archer", {"a", "b"}), Ids{});
  EXPECT_EQ(candidates(3, "barbarian", {"rage", "unknown"}, {"unknown"}), (Ids{"c"}));
  EXPECT_EQ(idsOf(RelicCatalog::lootCandidatesIn(catalogue, ItemSlot::weapon, 1, "rogue", {}, {})), Ids{});
  EXPECT_EQ(idsOf(RelicCatalog::lootCandidatesIn(catalogue, ItemSlot::weapon, 3, "rogue", {}, {})), Ids{"blade"});
}

TEST(RelicCatalogueTest, LootCandidatesOfTheCatalogueSuitTheHero) {
  for (int tier : {1, 2}) EXPECT_TRUE(RelicCatalog::lootCandidates(ItemSlot::relic, tier, "knight", {}, {}).empty());
  const auto rogueRelics = RelicCatalog::lootCandidates(ItemSlot::relic, 3, "rogue", {}, {});
  EXPECT_EQ(rogueRelics.size(), 22u);  // all but the brass-foundry and witchwood relics

  for (const auto& hero : kGearOrder) {
    for (auto slot : allItemSlots) {
      for (int tier = 1; tier <= 3; ++tier) {
        for (const auto& i : RelicCatalog::lootCandidates(slot, tier, hero, {}, {})) {
          EXPECT_EQ(i.slot, slot);
          EXPECT_TRUE(i.suitsHero(hero)) << hero << " " << i.id;
          EXPECT_TRUE(hero != "rogue" || !hasMechanic(i)) << i.id;
          EXPECT_TRUE(hero != "archer" || !has(i, ItemEffect::Kind::burstPower)) << i.id;
          EXPECT_TRUE(slot != ItemSlot::gear || i.heroID == hero) << hero << " " << i.id;
          // The knight, the rogue and the barbarian have no class trinket.
          const bool noClassTrinket = hero == "knight" || hero == "rogue" || hero == "barbarian";
          EXPECT_FALSE(noClassTrinket && i.heroID && slot == ItemSlot::trinket) << i.id;
        }
      }
    }
  }
  // The witchwood trinkets carry charge speed and so go to the wizard alone.
  const auto& witchwood = RelicCatalog::familiesByID().at("witchwood-circle").items();
  for (const auto& hero : kGearOrder)
    EXPECT_EQ(witchwood.front().suitsHero(hero), hero == "wizard") << hero;
}

}  // namespace
}  // namespace tarnwick

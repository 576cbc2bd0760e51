// The shop tab's rules over small catalogues: which weapon it opens on and
// which one is "BEST", browsing with its wrap-around, the damage of one
// stroke against the current boss, and the texts, colours and button of
// every state a weapon can be in.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "heroes/RoguelikeHero.h"
#include "progress/Blacksmith.h"
#include "raid/screens/RaidPalette.h"

namespace tarnwick {
namespace {

using screens::ScreenPalette;

Weapon weapon(std::string id, double damage, std::int64_t cost) { return {id, id + " Blade", damage, cost, std::nullopt}; }

// Four weapons: the free starter in hand, then three to buy.
BlacksmithInputs shopWith(std::int64_t gold, std::vector<Weapon> rows = {}) {
  BlacksmithInputs in;
  in.weapons = rows.empty() ? std::vector<Weapon>{weapon("stick", 2, 0), weapon("axe", 5, 50), weapon("mace", 9, 120),
                                                  weapon("spear", 7, 80)}
                            : std::move(rows);
  in.owned = {in.weapons.front().id};
  in.equippedID = in.weapons.front().id;
  in.gold = gold;
  in.currentDamage = 5 + in.weapons.front().damage;
  return in;
}

std::string shownID(const BlacksmithInputs& in, std::optional<std::string> picked = std::nullopt) {
  const Blacksmith shop(in);
  const Weapon* w = shop.shownWeapon(picked);
  return w ? w->id : "<none>";
}

TEST(BlacksmithTest, TheShopOpensOnTheMostUsefulWeapon) {
  struct Case {
    const char* what;
    BlacksmithInputs in;
    std::string shown;
    std::optional<std::string> best;
  };
  BlacksmithInputs strongerInHand = shopWith(90);
  strongerInHand.owned.insert("mace");
  strongerInHand.equippedID = "mace";
  strongerInHand.currentDamage = 14;
  BlacksmithInputs allOwned = shopWith(0);
  allOwned.owned = {"stick", "axe", "mace", "spear"};
  allOwned.equippedID = "spear";
  BlacksmithInputs allOwnedNoneInHand = allOwned;
  allOwnedNoneInHand.equippedID = "lost";
  const Case cases[] = {
      {"gold below every cost: the cheapest unbought", shopWith(30), "axe", std::nullopt},
      {"gold for several: the strongest affordable, not the cheapest", shopWith(100), "spear", "spear"},
      {"gold for everything", shopWith(500), "mace", "mace"},
      {"a stronger weapon in hand: still a default, but no BEST", strongerInHand, "spear", std::nullopt},
      {"equal damage: the earlier row", shopWith(100, {weapon("stick", 2, 0), weapon("left", 6, 90),
                                                       weapon("right", 6, 60)}),
       "left", "left"},
      {"equal cost out of reach: the earlier row", shopWith(10, {weapon("stick", 2, 0), weapon("first", 3, 40),
                                                                 weapon("second", 9, 40)}),
       "first", std::nullopt},
      {"everything owned: the one in hand", allOwned, "spear", std::nullopt},
      {"everything owned, none in hand: the first row", allOwnedNoneInHand, "stick", std::nullopt},
      {"an empty catalogue shows nothing", [] {
         BlacksmithInputs in;
         in.gold = 100;
         return in;
       }(),
       "<none>", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(shownID(c.in), c.shown) << c.what;
    EXPECT_EQ(Blacksmith(c.in).bestWeaponID(), c.best) << c.what;
    const auto screen = blacksmithScreen(c.in, std::nullopt);
    ASSERT_EQ(screen.has_value(), c.shown != "<none>") << c.what;
    if (!screen) continue;
    // "BEST" shows on the weapon it names only.
    EXPECT_EQ(screen->best, c.best == screen->shown.id) << c.what;
  }
}

TEST(BlacksmithTest, AnUnknownEquippedIdBeatsNothingAndDropsItsSideOfTheSwap) {
  BlacksmithInputs in = shopWith(60);
  in.equippedID = "lost";
  in.currentDamage = 5;
  // Any affordable weapon with damage above 0 is best, the owned starter not.
  EXPECT_EQ(Blacksmith(in).bestWeaponID(), "axe");
  const auto s = blacksmithScreen(in, "stick");
  ASSERT_TRUE(s);
  EXPECT_FALSE(s->putsDown);
  EXPECT_EQ(s->takesUp.weapon.id, "stick");
  EXPECT_EQ(s->cardHeader, "IF YOU EQUIP IT");
  EXPECT_EQ(s->badge.text, "OWNED");
  EXPECT_EQ(s->damage.from, "5");  // bare hands
  EXPECT_EQ(s->damage.to, "7");
  EXPECT_EQ(s->swapAccessibility, "TAKES UP, stick Blade, +2 damage");
}

TEST(BlacksmithTest, BrowsingWrapsAndAnUnknownPickShowsTheDefault) {
  const BlacksmithInputs in = shopWith(30);
  const Blacksmith shop(in);
  EXPECT_EQ(shownID(in, "nothing-like-it"), "axe");
  EXPECT_EQ(shop.step(std::nullopt, -1), "stick");  // from the default, axe
  EXPECT_EQ(shop.step("stick", -1), "spear");        // back from the first: the last
  EXPECT_EQ(shop.step("spear", +1), "stick");        // on from the last: the first
  EXPECT_EQ(shop.neighbour("stick", -1)->id, "spear");
  EXPECT_EQ(shop.neighbour("stick", +1)->id, "axe");
  EXPECT_EQ(blacksmithScreen(in, "stick")->weaponLine, "WEAPON 1 OF 4 · +2 DAMAGE");
  EXPECT_EQ(blacksmithScreen(in, "spear")->weaponLine, "WEAPON 4 OF 4 · +7 DAMAGE");

  // One row: both neighbours are the weapon itself; two rows: the other one.
  const BlacksmithInputs one = shopWith(0, {weapon("stick", 2, 0)});
  const auto single = blacksmithScreen(one, std::nullopt);
  EXPECT_EQ(single->previous.id, "stick");
  EXPECT_EQ(single->next.id, "stick");
  EXPECT_EQ(Blacksmith(one).step(std::nullopt, +1), "stick");
  const auto pair = blacksmithScreen(shopWith(0, {weapon("stick", 2, 0), weapon("axe", 5, 50)}), "stick");
  EXPECT_EQ(pair->previous.id, "axe");
  EXPECT_EQ(pair->next.id, "axe");

  BlacksmithInputs empty;
  EXPECT_EQ(Blacksmith(empty).step(std::nullopt, +1), std::nullopt);
  EXPECT_EQ(Blacksmith(empty).step("stick", -1), "stick");
  EXPECT_EQ(Blacksmith(empty).neighbour(std::nullopt, +1), nullptr);
}

TEST(BlacksmithTest, AWeaponOutOfReachSaysHowMuchIsMissingAndCannotBeBought) {
  const auto s = blacksmithScreen(shopWith(30), std::nullopt);  // the axe: 50 gold
  ASSERT_TRUE(s);
  EXPECT_EQ(s->shown.id, "axe");
  EXPECT_EQ(s->badge, (ShopText{"20 MORE GOLD", ScreenPalette::muted(), "lock.fill"}));
  EXPECT_EQ(s->tint, ScreenPalette::muted());
  EXPECT_FALSE(s->best);
  EXPECT_EQ(s->button.label, "20 more gold needed");
  EXPECT_EQ(s->button.symbol, "circle.circle.fill");
  EXPECT_FALSE(s->button.enabled);
  EXPECT_EQ(s->button.accessibility, "Buy axe Blade for 50 gold");
  ASSERT_TRUE(s->gold);
  EXPECT_EQ(s->gold->from, "30");
  EXPECT_EQ(s->gold->to, "-20");
  EXPECT_EQ(s->gold->toColor, layers::Color::white());
  EXPECT_EQ(s->gold->accessibility, "Gold: 30 to -20");
  EXPECT_EQ(s->cardHeader, "IF YOU EQUIP IT");
  ASSERT_TRUE(s->putsDown);
  EXPECT_EQ(s->putsDown->caption, "PUTS DOWN");
  EXPECT_EQ(s->putsDown->weapon.id, "stick");
  EXPECT_EQ(s->damage.accessibility, "Damage / hit: 7 to 10");
  EXPECT_EQ(s->damage.toColor, ScreenPalette::mint());
}

TEST(BlacksmithTest, EachStateOfAWeaponHasItsBadgeAndItsButton) {
  BlacksmithInputs in = shopWith(1234);
  in.owned.insert("axe");
  const auto inHand = blacksmithScreen(in, "stick");
  EXPECT_EQ(inHand->badge, (ShopText{"EQUIPPED", ScreenPalette::mint(), "checkmark.seal.fill"}));
  EXPECT_EQ(inHand->cardHeader, "IN YOUR HAND");
  EXPECT_EQ(inHand->putsDown->caption, "EQUIPPED");
  EXPECT_EQ(inHand->button.label, "In your hand");
  EXPECT_TRUE(inHand->button.symbolLeading);
  EXPECT_FALSE(inHand->button.enabled);
  EXPECT_EQ(inHand->button.action, ShopAction::none);
  EXPECT_FALSE(inHand->gold);
  EXPECT_EQ(inHand->damage.toColor, ScreenPalette::muted());  // the same figure

  const auto owned = blacksmithScreen(in, "axe");
  EXPECT_EQ(owned->badge, (ShopText{"OWNED", ScreenPalette::gold(), "checkmark"}));
  EXPECT_EQ(owned->button.label, "Equip axe Blade");
  EXPECT_TRUE(owned->button.enabled);
  EXPECT_EQ(owned->button.action, ShopAction::equip);
  EXPECT_FALSE(owned->gold);

  const auto affordable = blacksmithScreen(in, "mace");
  EXPECT_EQ(affordable->badge, (ShopText{"120 GOLD", ScreenPalette::gold(), ""}));
  EXPECT_TRUE(affordable->best);
  EXPECT_EQ(affordable->button.label, "Buy and equip · 120");
  EXPECT_EQ(affordable->button.action, ShopAction::buy);
  EXPECT_TRUE(affordable->button.enabled);
  EXPECT_EQ(affordable->gold->from, "1,234");
  EXPECT_EQ(affordable->gold->to, "1,114");
  EXPECT_EQ(affordable->goldText, "1,234");
  EXPECT_EQ(affordable->goldAccessibility, "1234 gold");
  EXPECT_EQ(affordable->nameText, "MACE BLADE");

  // A weaker weapon than the one in hand: the to figure in coral.
  BlacksmithInputs strong = in;
  strong.owned.insert("mace");
  strong.equippedID = "mace";
  strong.currentDamage = 14;
  EXPECT_EQ(blacksmithScreen(strong, "axe")->damage.toColor, ScreenPalette::coral());
}

TEST(BlacksmithTest, TheDamageFiguresFollowTheHerosStrengthAndTheBossPhase) {
  BlacksmithInputs in = shopWith(100);  // stick in hand: 7 a stroke; the spear would make 12
  const auto plain = blacksmithScreen(in, "spear");
  EXPECT_EQ(plain->damage.from, "7");
  EXPECT_EQ(plain->damage.to, "12");
  in.guardianPhase = GuardianPhase::armored;
  auto armored = blacksmithScreen(in, "spear");
  EXPECT_EQ(armored->damage.from, "3.5");
  EXPECT_EQ(armored->damage.to, "6");
  EXPECT_EQ(armored->damage.toColor, plain->damage.toColor);
  in.guardianPhase = GuardianPhase::exposed;
  EXPECT_EQ(blacksmithScreen(in, "spear")->damage.accessibility, "Damage / hit: 14 to 24");
  in.guardianPhase = GuardianPhase::unguarded;
  EXPECT_EQ(blacksmithScreen(in, "spear")->damage.to, "12");

  // The hero's base damage over 5; an unknown hero is the default one.
  in.guardianPhase.reset();
  const double strength = RoguelikeHero::knight().baseDamage / 5;
  for (const char* hero : {"knight", "no-such-hero"}) {
    in.classicHeroID = hero;
    EXPECT_DOUBLE_EQ(Blacksmith(in).damagePerHit(&in.weapons[3]), 12 * strength) << hero;
  }
  // What else the model's figure holds carries over: only the weapon's part is swapped.
  in.classicHeroID.reset();
  in.currentDamage = 10;  // 3 more than 5 + the stick
  EXPECT_DOUBLE_EQ(Blacksmith(in).damagePerHit(&in.weapons[3]), 15);
  EXPECT_DOUBLE_EQ(Blacksmith(in).damagePerHit(nullptr), 8);
}

TEST(BlacksmithTest, TheStripMarksEachWeaponsStanding) {
  BlacksmithInputs in = shopWith(1000, {weapon("stick", 2, 0), weapon("axe", 5, 50), weapon("crown", 90, 1500)});
  const auto s = blacksmithScreen(in, "axe");
  ASSERT_EQ(s->strip.size(), 3u);
  EXPECT_EQ(s->strip[0].label, "stick Blade · owned");
  EXPECT_TRUE(s->strip[0].equipped);
  EXPECT_FALSE(s->strip[0].shaded);
  EXPECT_TRUE(s->strip[1].selected);
  EXPECT_FALSE(s->strip[1].shaded);
  EXPECT_EQ(s->strip[1].label, "axe Blade · 50 gold");
  EXPECT_TRUE(s->strip[2].shaded);
  EXPECT_EQ(s->strip[2].label, "crown Blade · 1,500 gold");
  EXPECT_FALSE(s->strip[2].selected || s->strip[2].equipped);
}

// After a purchase the model owns and holds the weapon; the shop follows.
TEST(BlacksmithTest, BuyingMovesTheDefaultOnUnlessTheWeaponWasBrowsedTo) {
  BlacksmithInputs in = shopWith(100);
  ASSERT_EQ(shownID(in), "spear");
  const auto bought = [](BlacksmithInputs in, const std::string& id) {
    const Weapon& w = *std::find_if(in.weapons.begin(), in.weapons.end(), [&](const Weapon& r) { return r.id == id; });
    in.gold -= w.cost;
    in.owned.insert(id);
    in.equippedID = id;
    in.currentDamage = 5 + w.damage;
    return in;
  };
  const BlacksmithInputs after = bought(in, "spear");
  EXPECT_EQ(shownID(after), "axe");  // 20 gold left: the cheapest unbought
  const auto browsed = blacksmithScreen(after, "spear");
  EXPECT_EQ(browsed->cardHeader, "IN YOUR HAND");
  EXPECT_EQ(browsed->badge.text, "EQUIPPED");
  EXPECT_EQ(browsed->button.label, "In your hand");
  EXPECT_FALSE(browsed->button.enabled);
}

}  // namespace
}  // namespace tarnwick

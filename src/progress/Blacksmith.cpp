#include "progress/Blacksmith.h"

#include "heroes/RoguelikeHero.h"
#include "raid/screens/Paging.h"
#include "raid/screens/RaidPalette.h"
#include "support/NumberFormat.h"
#include "support/Text.h"

namespace tarnwick {

using screens::ScreenPalette;

// ------------------------------------------------------------ derived values

const Weapon* Blacksmith::rowWithID(const std::string& id) const {
  for (const Weapon& w : in_.weapons)
    if (w.id == id) return &w;
  return nullptr;
}

const Weapon* Blacksmith::equipped() const { return rowWithID(in_.equippedID); }

const Weapon* Blacksmith::defaultWeapon() const {
  const Weapon* strongestAffordable = nullptr;
  const Weapon* cheapest = nullptr;
  for (const Weapon& w : in_.weapons) {
    if (isOwned(w)) continue;
    if (isAffordable(w) && (!strongestAffordable || w.damage > strongestAffordable->damage)) strongestAffordable = &w;
    if (!cheapest || w.cost < cheapest->cost) cheapest = &w;
  }
  if (strongestAffordable) return strongestAffordable;
  if (cheapest) return cheapest;
  return equipped();
}

const Weapon* Blacksmith::shownWeapon(const std::optional<std::string>& picked) const {
  if (picked)
    if (const Weapon* w = rowWithID(*picked)) return w;
  if (const Weapon* w = defaultWeapon()) return w;
  return in_.weapons.empty() ? nullptr : &in_.weapons.front();
}

std::size_t Blacksmith::shownIndex(const std::optional<std::string>& picked) const {
  const Weapon* shown = shownWeapon(picked);
  if (!shown) return 0;
  for (std::size_t i = 0; i < in_.weapons.size(); ++i)
    if (in_.weapons[i].id == shown->id) return i;
  return 0;
}

std::optional<std::string> Blacksmith::bestWeaponID() const {
  const Weapon* inHand = equipped();
  const double toBeat = inHand ? inHand->damage : 0;
  const Weapon* best = nullptr;
  for (const Weapon& w : in_.weapons) {
    if (isOwned(w) || !isAffordable(w) || !(w.damage > toBeat)) continue;
    if (!best || w.damage > best->damage) best = &w;
  }
  if (!best) return std::nullopt;
  return best->id;
}

double Blacksmith::damagePerHit(const Weapon* weapon) const {
  const Weapon* inHand = equipped();
  const double base = in_.currentDamage - (inHand ? inHand->damage : 0) + (weapon ? weapon->damage : 0);
  const double strength = in_.classicHeroID ? RoguelikeHero::lookup(*in_.classicHeroID).baseDamage / 5.0 : 1.0;
  return base * strength * guardianDamageFactor(in_.guardianPhase);
}

const layers::Color& Blacksmith::tint(const Weapon& weapon) const {
  return isOwned(weapon) || isAffordable(weapon) ? ScreenPalette::gold() : ScreenPalette::muted();
}

std::optional<std::string> Blacksmith::step(const std::optional<std::string>& picked, int by) const {
  if (in_.weapons.empty()) return picked;
  return in_.weapons[screens::wrappedIndex(shownIndex(picked), by, in_.weapons.size())].id;
}

const Weapon* Blacksmith::neighbour(const std::optional<std::string>& picked, int side) const {
  if (in_.weapons.empty()) return nullptr;
  return &in_.weapons[screens::wrappedIndex(shownIndex(picked), side, in_.weapons.size())];
}

// ------------------------------------------------------------------ texts

namespace {

std::string plainInteger(std::int64_t value) { return std::to_string(value); }

std::string plusDamage(const Weapon& w) { return "+" + formatCompactNumber(w.damage) + " damage"; }

StatRow statRow(std::string label, double from, double to, layers::Color toColor) {
  StatRow row{std::move(label), formatCompactNumber(from), formatCompactNumber(to), toColor, {}};
  row.accessibility = row.label + ": " + row.from + " to " + row.to;
  return row;
}

}  // namespace

std::optional<BlacksmithScreen> blacksmithScreen(const BlacksmithInputs& in, const std::optional<std::string>& picked) {
  const Blacksmith shop(in);
  const Weapon* shown = shop.shownWeapon(picked);
  if (!shown) return std::nullopt;
  const Weapon& w = *shown;
  const bool owned = shop.isOwned(w);
  const bool equipped = shop.isEquipped(w);
  const bool affordable = shop.isAffordable(w);
  const std::int64_t shortfall = w.cost - in.gold;
  const auto grouped = [&](std::int64_t value) { return formatGroupedInteger(value, in.localeId); };

  BlacksmithScreen s;
  s.goldText = grouped(in.gold);
  s.goldAccessibility = plainInteger(in.gold) + " gold";
  s.shown = w;
  s.shownIndex = shop.shownIndex(picked);
  s.previous = *shop.neighbour(picked, -1);
  s.next = *shop.neighbour(picked, +1);
  s.tint = shop.tint(w);

  // Title block.
  s.nameText = uppercased(w.name);
  s.weaponLine = "WEAPON " + plainInteger(std::int64_t(s.shownIndex) + 1) + " OF " +
                 plainInteger(std::int64_t(in.weapons.size())) + " · +" + formatCompactNumber(w.damage) + " DAMAGE";
  if (equipped)
    s.badge = {"EQUIPPED", ScreenPalette::mint(), "checkmark.seal.fill"};
  else if (owned)
    s.badge = {"OWNED", ScreenPalette::gold(), "checkmark"};
  else if (!affordable)
    s.badge = {grouped(shortfall) + " MORE GOLD", ScreenPalette::muted(), "lock.fill"};
  else
    s.badge = {grouped(w.cost) + " GOLD", ScreenPalette::gold(), ""};
  s.best = shop.bestWeaponID() == w.id;
  s.titleAccessibility = s.nameText + ", " + s.weaponLine + ", " + s.badge.text + (s.best ? ", BEST" : "");

  // Comparison card.
  s.cardHeader = equipped ? "IN YOUR HAND" : "IF YOU EQUIP IT";
  const Weapon* inHand = shop.equipped();
  if (inHand)
    s.putsDown = SwapSide{*inHand, equipped ? "EQUIPPED" : "PUTS DOWN", layers::systemColor(layers::SystemColor::orange),
                          plusDamage(*inHand)};
  s.takesUp = SwapSide{w, "TAKES UP", layers::systemColor(layers::SystemColor::green), plusDamage(w)};
  for (const SwapSide* side : {s.putsDown ? &*s.putsDown : nullptr, &s.takesUp}) {
    if (!side) continue;
    if (!s.swapAccessibility.empty()) s.swapAccessibility += ", ";
    s.swapAccessibility += side->caption + ", " + side->weapon.name + ", " + side->damageText;
  }
  const double from = shop.damagePerHit(inHand);
  const double to = shop.damagePerHit(&w);
  s.damage = statRow("Damage / hit", from, to,
                     to > from ? ScreenPalette::mint() : to < from ? ScreenPalette::coral() : ScreenPalette::muted());
  if (!owned) s.gold = statRow("Gold", double(in.gold), double(in.gold - w.cost), layers::Color::white());

  // The one decision.
  if (equipped)
    s.button = {"In your hand", "checkmark.seal.fill", true, false, ShopAction::none, "In your hand"};
  else if (owned)
    s.button = {"Equip " + w.name, "", false, true, ShopAction::equip, "Equip " + w.name};
  else if (!affordable)
    s.button = {grouped(shortfall) + " more gold needed", "circle.circle.fill", false, false, ShopAction::buy, ""};
  else
    s.button = {"Buy and equip · " + grouped(w.cost), "circle.circle.fill", false, true, ShopAction::buy, ""};
  if (!owned) s.button.accessibility = "Buy " + w.name + " for " + plainInteger(w.cost) + " gold";

  // The strip of every weapon.
  for (const Weapon& row : in.weapons) {
    const bool rowOwned = shop.isOwned(row);
    s.strip.push_back({row, !rowOwned && !shop.isAffordable(row), row.id == w.id, rowOwned, shop.isEquipped(row),
                       row.name + (rowOwned ? " · owned" : " · " + grouped(row.cost) + " gold")});
  }
  return s;
}

}  // namespace tarnwick

// Blacksmith: what the shop tab of classic play shows, worked out from the
// model's classic values without any widget. The player browses the weapon
// catalogue one weapon at a time; the shop says what that weapon would do to
// the damage of one stroke against the current boss and to the gold, and
// which one decision (buy, equip, nothing) its button offers.
//
//   BlacksmithInputs in{.weapons = ..., .owned = ..., .equippedID = ..., .gold = 120, ...};
//   Blacksmith shop(in);
//   const Weapon* shown = shop.shownWeapon(picked);      // picked: the id browsed to, if any
//   picked = shop.step(picked, +1);                       // the next weapon, wrapping
//   std::optional<BlacksmithScreen> screen = blacksmithScreen(in, picked);
//
// Every figure follows the classic rules (the classic hero's strength, the
// chapter boss's phase), whatever the game mode. Plain values; weapons are
// told apart by id only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "art/layers/Geometry.h"
#include "classic/ClassicLadder.h"
#include "classic/Weapons.h"

namespace tarnwick {

// What the shop reads of the model.
struct BlacksmithInputs {
  std::vector<Weapon> weapons;  // the catalogue in shop order
  std::set<std::string> owned;
  std::string equippedID;
  std::int64_t gold = 0;
  double currentDamage = 0;  // one classic stroke before the hero and the boss's phase
  std::optional<std::string> classicHeroID;
  std::optional<GuardianPhase> guardianPhase;
  std::string localeId = "en_US";  // of the grouped gold figures
};

class Blacksmith {
 public:
  explicit Blacksmith(BlacksmithInputs in) : in_(std::move(in)) {}

  bool isOwned(const Weapon& w) const { return in_.owned.contains(w.id); }
  bool isEquipped(const Weapon& w) const { return w.id == in_.equippedID; }
  bool isAffordable(const Weapon& w) const { return in_.gold >= w.cost; }
  // The first row with the equipped id; none when no row has it.
  const Weapon* equipped() const;

  // The unbought affordable weapon of the greatest damage; else the cheapest
  // unbought one; else (everything owned) the equipped one. Earlier rows win ties.
  const Weapon* defaultWeapon() const;
  // The picked row, else the default, else the first row; none for an empty catalogue.
  const Weapon* shownWeapon(const std::optional<std::string>& picked) const;
  // The shown weapon's row; 0 without one.
  std::size_t shownIndex(const std::optional<std::string>& picked) const;
  // The unbought, affordable weapon of the greatest damage that beats the one
  // in hand (or 0 when the equipped id is unknown); earlier rows win ties.
  std::optional<std::string> bestWeaponID() const;
  // One stroke against the current boss with `weapon` in hand (none: bare
  // hands): (currentDamage − equipped damage + its damage) × the classic
  // hero's base damage ÷ 5 × the phase factor.
  double damagePerHit(const Weapon* weapon) const;
  // Gold when owned or affordable, else muted.
  const layers::Color& tint(const Weapon& weapon) const;

  // What `picked` becomes after a step through the catalogue (wrapping);
  // unchanged for an empty catalogue.
  std::optional<std::string> step(const std::optional<std::string>& picked, int by) const;
  // The weapons on either side of the shown one (wrapping; with one row,
  // the shown weapon itself). Null for an empty catalogue.
  const Weapon* neighbour(const std::optional<std::string>& picked, int side) const;

 private:
  const Weapon* rowWithID(const std::string& id) const;
  BlacksmithInputs in_;
};

// One line of text in its colour.
struct ShopText {
  std::string text;
  layers::Color color;
  std::string symbol;  // empty for none
  friend bool operator==(const ShopText&, const ShopText&) = default;
};

// One side of the swap row.
struct SwapSide {
  Weapon weapon;
  std::string caption;  // "EQUIPPED", "PUTS DOWN" or "TAKES UP"
  layers::Color captionColor;
  std::string damageText;  // "+3 damage"
};

// The damage and gold rows of the card.
struct StatRow {
  std::string label;  // "Damage / hit", "Gold"
  std::string from, to;
  layers::Color toColor;
  std::string accessibility;  // "Damage / hit: 6 to 8"
};

enum class ShopAction { none, equip, buy };

struct ShopButton {
  std::string label;   // "Buy and equip · 50"
  std::string symbol;  // after the text, or before it for "In your hand"
  bool symbolLeading = false;
  bool enabled = false;
  ShopAction action = ShopAction::none;
  std::string accessibility;  // "Buy Iron Sword for 50 gold"; the label otherwise
};

struct StripTile {
  Weapon weapon;
  bool shaded = false;    // out of reach: not owned and gold below its cost
  bool selected = false;  // the shown weapon
  bool owned = false;
  bool equipped = false;  // carries the mint dot
  std::string label;      // "Iron Sword · owned", "Iron Sword · 1,200 gold"
};

inline constexpr const char* kBlacksmithTitle = "Blacksmith";
inline constexpr const char* kBlacksmithHelp =
    "Buying a weapon equips it at once. Weapons you own can be equipped any time.";
inline constexpr const char* kBestBadgeHelp = "The strongest weapon your gold buys now";
inline constexpr const char* kDamageRowHelp =
    "Damage against the current boss, including your hero's strength and chapter boss armor or weak points.";
inline constexpr const char* kCardSubtitle = "against the current boss";

struct BlacksmithScreen {
  std::string goldText;           // "1,234"
  std::string goldAccessibility;  // "1234 gold"
  Weapon shown;
  std::size_t shownIndex = 0;
  Weapon previous, next;
  layers::Color tint;
  std::string nameText;    // the name in capitals
  std::string weaponLine;  // "WEAPON 1 OF 12 · +3 DAMAGE"
  ShopText badge;          // "EQUIPPED", "OWNED", "20 MORE GOLD", "50 GOLD"
  bool best = false;       // the "BEST" badge
  std::string titleAccessibility;
  std::string cardHeader;  // "IN YOUR HAND" or "IF YOU EQUIP IT"
  std::optional<SwapSide> putsDown;  // none when the equipped id is unknown
  SwapSide takesUp;
  std::string swapAccessibility;
  StatRow damage;
  std::optional<StatRow> gold;  // only for a weapon not owned
  ShopButton button;
  std::vector<StripTile> strip;
};

// The whole screen for `picked`; none for an empty catalogue, which shows nothing.
std::optional<BlacksmithScreen> blacksmithScreen(const BlacksmithInputs& in, const std::optional<std::string>& picked);

}  // namespace tarnwick

// The rules of the first-kill card: which body it shows under its header
// (a pending guild invitation, the first weapon offer, "All set" or the
// keyboard request), the weapon offer's figures and texts, and the card's
// last step, the purchase. The widgets in onboarding/views/FirstKillCard.h
// only lay these out.
//
//   const FirstKillBody body = firstKillBody(FirstKillInputs::of(vm));
//   if (auto offer = weaponOffer(vm)) buyTitle->setText(offer->buyTitle);
//
// `of` and `weaponOffer` read the model through observed reads, so a feed
// that calls them follows every value they depend on. Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "classic/Weapons.h"
#include "onboarding/SetupStepsRules.h"

namespace tarnwick {
class GameViewModel;
}

namespace tarnwick::onboarding {

// The card's four bodies, in the order they are chosen.
enum class FirstKillBody { invitation, weaponOffer, allSet, keyboardRequest };

// What picks the body.
struct FirstKillInputs {
  bool keyboardResolved = false;  // "Continue" or "Not now" was pressed
  bool keyboardReady = false;     // access, a running monitor and a verified key
  bool workspacesOn = false;      // the "workspaces" flag answers the Boolean true
  std::optional<std::string> pendingJoinCode;
  bool inviteDeferred = false;

  static FirstKillInputs of(const GameViewModel& vm);
};

// Access, a running monitor and one verified background key.
bool keyboardReady(const KeyboardSetup& setup);
FirstKillBody firstKillBody(const FirstKillInputs& in);

// The weapon card of the offer: the damage now and with the offered weapon,
// both whole numbers truncated toward zero.
struct WeaponOffer {
  Weapon weapon;
  std::int64_t currentDamage = 0;
  std::int64_t newDamage = 0;
  std::string damageText;    // "7 → 15 damage per hit"
  std::string costText;      // "60"
  std::string costLabel;     // "60 gold"
  std::string buyTitle;      // "Buy Iron Sword"
  std::string goldText;      // "75 to spend"
};

// The figures for `offered`: the equipped damage is the first weapon of
// `available` with the equipped id, 0 when none has it.
WeaponOffer weaponOffer(const Weapon& offered, double currentDamage, const std::vector<Weapon>& available,
                        std::string_view equippedID, std::int64_t gold);
// The model's affordable upgrade as an offer; none when no stronger weapon
// is affordable.
std::optional<WeaponOffer> weaponOffer(const GameViewModel& vm);

// "Buy <name>": buys and equips the weapon (the model refuses one that is no
// longer affordable), then ends the first run all the same.
void buyFirstWeapon(GameViewModel& vm, const Weapon& weapon);

// The texts.
inline constexpr std::string_view kFirstKillTitle = "First boss down!";
// The reward shown in the header: the classic kill reward at boss level 1.
inline constexpr std::int64_t kFirstKillReward = 15;
std::string rewardText();   // "+15"
std::string rewardLabel();  // "Plus 15 gold"
inline constexpr std::string_view kAllSet = "All set: typing in any app now hits the boss.";
inline constexpr std::string_view kContinue = "Continue";
inline constexpr std::string_view kKeyboardRequestTitle = "Now let your typing do the damage.";
inline constexpr std::string_view kKeyboardFact =
    "Every key you press in any app hits the boss. Only totals leave your computer, never which keys you press or "
    "where you click.";
inline constexpr std::string_view kNotNow = "Not now";
inline constexpr std::string_view kStrikeStillWorks = "Strike still works without it.";
inline constexpr std::string_view kWeaponOfferTitle = "Spend your gold on a first weapon.";
inline constexpr std::string_view kShopFact = "Spend gold in the Shop for stronger weapons.";
inline constexpr std::string_view kKeepRaiding = "Keep raiding";

}  // namespace tarnwick::onboarding

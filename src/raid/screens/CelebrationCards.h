// The texts and marks of the two cards that interrupt a raid run at its high
// points: the realm boss slain (over the chest) and the pet found (over the
// run's end). The cards only show what the model's record says; these rules
// turn its fields into what the player reads.
//
//   bossFallProgressLine(false, 2, 5);   // "2 of 5 realms cleared · 3 to go"
//   bossFallPips(4, 5);                  // gold ×4, then the crimson last
//   petOwnershipNote(true, "Knight");    // "It walks beside the Knight already, …"
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "raid/pets/RaidPets.h"

namespace tarnwick::screens {

// ---- the realm boss card

inline constexpr std::string_view kBossFallHeading = "REALM BOSS SLAIN";
inline constexpr std::string_view kBossFallButton = "Open the chest";
inline constexpr double kBossFallArtHeight = 140;

// "The prologue is behind you", else the realm's title + " is cleared" (an
// unknown realm id reads as the first dungeon's title).
std::string bossFallSubtitle(bool isPrologue, const std::string& realmID);

enum class RealmPip { gold, hairline, crimson };
// One pip per realm after the prologue, at least one: gold up to the fallen
// realm, the last (the dungeon boss's realm) crimson unless it is gold, the
// rest hairline.
std::vector<RealmPip> bossFallPips(int realmNumber, int realmCount);

// "Prologue cleared · 5 realms to go", "One realm left: the Dungeon Boss
// waits in it" or "2 of 5 realms cleared · 3 to go".
std::string bossFallProgressLine(bool isPrologue, int realmNumber, int realmCount);

// ---- the pet found card

inline constexpr std::string_view kPetFoundHeading = "A PET JOINS YOU";
inline constexpr std::string_view kPetFoundButton = "Take it home";
inline constexpr double kPetFoundArtHeight = 150;

// "<foe> was guarding it".
std::string petGuardLine(const std::string& guardedBy);
// Which of the two ownership sentences the player reads: the companion the
// hero already walks with, or any other find.
std::string petOwnershipNote(bool walksAlong, const std::string& heroName);
// "PETS · 7 OF 19": every raid pet counts towards the total.
std::string petCollectionCount(int owned);

}  // namespace tarnwick::screens

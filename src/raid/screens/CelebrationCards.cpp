#include "raid/screens/CelebrationCards.h"

#include <algorithm>

#include "raid/catalogue/RealmCatalogue.h"

namespace tarnwick::screens {

std::string bossFallSubtitle(bool isPrologue, const std::string& realmID) {
  if (isPrologue) return "The prologue is behind you";
  return RoguelikeDungeon::named(realmID).title + " is cleared";
}

std::vector<RealmPip> bossFallPips(int realmNumber, int realmCount) {
  const int count = std::max(1, realmCount);
  std::vector<RealmPip> pips;
  pips.reserve(static_cast<std::size_t>(count));
  for (int i = 1; i <= count; ++i) {
    if (i <= realmNumber)
      pips.push_back(RealmPip::gold);
    else if (i == realmCount)
      pips.push_back(RealmPip::crimson);
    else
      pips.push_back(RealmPip::hairline);
  }
  return pips;
}

std::string bossFallProgressLine(bool isPrologue, int realmNumber, int realmCount) {
  if (isPrologue) return "Prologue cleared · " + std::to_string(realmCount) + " realms to go";
  const int left = realmCount - realmNumber;
  if (left == 1) return "One realm left: the Dungeon Boss waits in it";
  return std::to_string(realmNumber) + " of " + std::to_string(realmCount) + " realms cleared · " +
         std::to_string(left) + " to go";
}

std::string petGuardLine(const std::string& guardedBy) { return guardedBy + " was guarding it"; }

std::string petOwnershipNote(bool walksAlong, const std::string& heroName) {
  if (walksAlong) return "It walks beside the " + heroName + " already, and it is yours for good: any hero, any run.";
  return "It is yours for good: pick it in the pet row when a run begins, with any hero.";
}

std::string petCollectionCount(int owned) {
  return "PETS · " + std::to_string(owned) + " OF " + std::to_string(raidPetCount);
}

}  // namespace tarnwick::screens

// The payload makers: a finished raid run or a completed classic rush turned
// into the `RunSharePayload` a share posts.
//
// Each maker makes sure the hero's and the pet's art is in memory, fills a
// `RunShareCard` and renders it, then gathers the numbers, the build, the
// boons, the foes and the icon pictures. None is the answer when the
// victory cannot be shared or the card does not render; missing art never
// fails a maker. The art and the renderer come in as functions, so tests run
// the makers with fakes and the game with the shared artwork store and the
// Qt painter (`social::views::sharedShareArt`).
//
//   std::optional<RunSharePayload> payload = co_await makeRaidSharePayload(run, "Ann", art);
//
// Main thread; the awaits run in this order: hero art, pet art, the item
// pictures, the foe pictures.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "art/store/Bitmap.h"
#include "classic/Weapons.h"
#include "raid/engine/RoguelikeRun.h"
#include "raid/pets/RaidPets.h"
#include "social/RunShareCard.h"
#include "social/RunSharePayload.h"
#include "support/Task.h"

namespace tarnwick {

// What the makers draw with and load from.
struct ShareArt {
  // Loads the hero's sprite art in its default skin.
  std::function<Async<void>(std::string heroID)> prepareHero;
  // Loads the named artworks into memory.
  std::function<Async<void>(std::vector<std::string> names)> load;
  // A square thumbnail of the named artwork, null without one.
  std::function<Async<BitmapRef>(std::string name, int size)> thumbnail;
  // The creature still of each foe, null where there is none.
  std::function<Async<std::vector<BitmapRef>>(std::vector<SharedFoe> foes)> foeStills;
  // The hero's victory frames as one strip.
  std::function<std::optional<HeroVictoryStrip>(std::string heroID)> victoryStrip;
  // The card as PNG bytes; none when it cannot be drawn.
  std::function<std::optional<std::vector<std::uint8_t>>(const RunShareCard&)> renderCard;
};

// What the classic maker reads of the model, taken when the share starts.
struct ClassicShareValues {
  bool isComplete = false;
  bool classicTest = false;
  std::optional<std::string> classicHeroID{};  // none stands for the knight
  std::optional<RaidPet> pet{};                // the legacy's chosen pet
  std::vector<std::string> encounterNames{};   // the ladder's 99 names
  std::vector<Weapon> availableWeapons{};
  std::string equippedWeaponID{};
  double currentDamage = 0;
  std::optional<double> classicElapsed{};
};

// The art name of a pet's sheet the makers load: "raid-pet-<id>".
std::string sharePetArtName(RaidPet pet);

// The worn items' thumbnails at 88 pixels, weapon to relic, one entry per
// worn item (null where it has no artwork or no thumbnail came).
Async<std::vector<BitmapRef>> wornItemThumbnails(RoguelikeRun run, ShareArt art);

// The raid run's payload under `player`'s name.
Async<std::optional<RunSharePayload>> makeRaidSharePayload(RoguelikeRun run, std::string player, ShareArt art);
// The classic rush's payload; none unless the rush is complete and not a test rush.
Async<std::optional<RunSharePayload>> makeClassicSharePayload(ClassicShareValues values, std::string player,
                                                              ShareArt art);

// The card filled for a raid run or a classic rush.
RunShareCard raidShareCard(const RoguelikeRun& run, const std::string& player);
RunShareCard classicShareCard(const ClassicShareValues& values, const std::string& player);

}  // namespace tarnwick

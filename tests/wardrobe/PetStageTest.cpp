// The pet stage's rules: the twenty options and their wrapping steps, what a
// found, a not-found and the walking-alone choice show, the side previews'
// and the grid's shades, the found count and when the art retry is offered.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "wardrobe/PetStage.h"

namespace tarnwick {
namespace {

RoguelikeLegacy owning(std::initializer_list<RaidPet> pets) {
  RoguelikeLegacy legacy;
  for (const RaidPet pet : pets) legacy.adoptPet(pet);
  return legacy;
}

const ArtFailed nothingFailed = [](std::string_view) { return false; };

TEST(PetStageTest, TwentyOptionsThePetsInCatalogueOrderThenWalkingAlone) {
  const auto& options = petStageOptions();
  ASSERT_EQ(options.size(), 20u);
  for (std::size_t i = 0; i < raidPetCount; ++i) EXPECT_EQ(options[i], PetOption(allRaidPets()[i]));
  EXPECT_EQ(options.front(), PetOption(RaidPet::blackCat));
  EXPECT_EQ(options[18], PetOption(RaidPet::griffin));
  EXPECT_EQ(options.back(), std::nullopt);
  EXPECT_EQ(choiceIndex(std::nullopt), 19u);
  EXPECT_EQ(choiceIndex(RaidPet::wolf), 2u);
}

TEST(PetStageTest, StepsWrapAtBothEnds) {
  struct Case {
    PetOption from;
    int offset;
    PetOption to;
  };
  for (const Case& c : {Case{std::nullopt, +1, RaidPet::blackCat}, Case{std::nullopt, -1, RaidPet::griffin},
                        Case{RaidPet::blackCat, -1, std::nullopt}, Case{RaidPet::griffin, +1, std::nullopt},
                        Case{RaidPet::wolf, +1, RaidPet::mossElk}, Case{RaidPet::wolf, -1, RaidPet::guardDog}}) {
    EXPECT_EQ(steppedChoice(c.from, c.offset), c.to) << choiceIndex(c.from) << " by " << c.offset;
  }
}

TEST(PetStageTest, WalkingAloneIsAlwaysAvailableAndAPetOnceFound) {
  const RoguelikeLegacy none;
  const RoguelikeLegacy fox = owning({RaidPet::fox});
  EXPECT_TRUE(isAvailable(std::nullopt, none));
  EXPECT_FALSE(isAvailable(RaidPet::fox, none));
  EXPECT_TRUE(isAvailable(RaidPet::fox, fox));
  EXPECT_FALSE(isAvailable(RaidPet::wolf, fox));
  // An id that names no pet is found nothing, and counts for nothing.
  RoguelikeLegacy odd = fox;
  odd.petIDs->push_back("unicorn");
  odd.petIDs->push_back("fox");
  EXPECT_EQ(petsFoundCount(odd), "PETS · 1 OF 19 FOUND · ANY HERO, ANY RUN");
}

TEST(PetStageTest, WithNoPetFoundEveryPetIsHiddenAndTheGridDimmed) {
  const RoguelikeLegacy none;
  for (const RaidPet pet : allRaidPets()) {
    SCOPED_TRACE(std::string(rawValue(pet)));
    const PetStageScreen s = petStageScreen(pet, none, nothingFailed);
    EXPECT_FALSE(s.available);
    EXPECT_EQ(s.name, "???");
    EXPECT_TRUE(s.nameHidden);
    EXPECT_EQ(s.centre, PetCentre::silhouette);
    EXPECT_EQ(s.description, "Not found yet. A Dungeon Boss may be guarding it: beat one to find out.");
    EXPECT_EQ(s.wardrobePet, std::nullopt);
    EXPECT_EQ(s.powersPet, std::nullopt);
    EXPECT_EQ(s.count, "PETS · 0 OF 19 FOUND · ANY HERO, ANY RUN");
  }
  const PetStageScreen alone = petStageScreen(std::nullopt, none, nothingFailed);
  int dimmed = 0;
  for (const PetGridCell& cell : alone.cells) {
    if (!cell.option) {
      EXPECT_EQ(cell.opacity, 1.0);
      EXPECT_TRUE(cell.selected);
      EXPECT_EQ(cell.shade, std::nullopt);
      EXPECT_EQ(cell.help, "Walk alone");
      continue;
    }
    EXPECT_EQ(cell.shade, PetStillShade::silhouette);
    EXPECT_EQ(cell.help, "A pet not found yet");
    dimmed += cell.opacity == 0.7;
  }
  EXPECT_EQ(dimmed, 19);
  // A selected unfound pet is not dimmed.
  const PetStageScreen wolf = petStageScreen(RaidPet::wolf, none, nothingFailed);
  EXPECT_EQ(wolf.cells[2].opacity, 1.0);
  EXPECT_TRUE(wolf.cells[2].selected);
  EXPECT_FALSE(wolf.cells[19].selected);
}

TEST(PetStageTest, AFoundPetShowsItsNameLoreWardrobeAndPowers) {
  const RoguelikeLegacy legacy = owning({RaidPet::wolf, RaidPet::fox});
  const PetStageScreen s = petStageScreen(RaidPet::wolf, legacy, nothingFailed);
  EXPECT_TRUE(s.available);
  EXPECT_EQ(s.identity, "wolf");
  EXPECT_EQ(s.centre, PetCentre::sprite);
  EXPECT_EQ(s.name, "GRAY WOLF");
  EXPECT_FALSE(s.nameHidden);
  EXPECT_EQ(s.description, std::string(lore(RaidPet::wolf)));
  EXPECT_EQ(s.wardrobePet, RaidPet::wolf);
  EXPECT_EQ(s.powersPet, RaidPet::wolf);
  EXPECT_EQ(s.count, "PETS · 2 OF 19 FOUND · ANY HERO, ANY RUN");
  EXPECT_EQ(s.cells[2].shade, PetStillShade::none);
  EXPECT_EQ(s.cells[6].shade, PetStillShade::none) << "the fox, found";
  EXPECT_EQ(s.cells[6].opacity, 1.0);
  EXPECT_EQ(s.cells[6].help, "Red Fox");
  EXPECT_EQ(s.cells[0].opacity, 0.7);

  EXPECT_EQ(stageName(RaidPet::wisp, true), "WILL-O\u2019-WISP");
  const PetStageScreen alone = petStageScreen(std::nullopt, legacy, nothingFailed);
  EXPECT_EQ(alone.identity, "alone");
  EXPECT_EQ(alone.centre, PetCentre::alone);
  EXPECT_EQ(alone.name, "WALK ALONE");
  EXPECT_EQ(alone.description, "No companion this run. A Dungeon Boss may be guarding one.");
  EXPECT_EQ(alone.wardrobePet, std::nullopt);
  EXPECT_EQ(alone.powersPet, std::nullopt);
}

TEST(PetStageTest, SidePreviewsShadeFoundNeighboursAndHideTheOthers) {
  const RoguelikeLegacy legacy = owning({RaidPet::guardDog});
  const PetStageScreen cat = petStageScreen(RaidPet::blackCat, legacy, nothingFailed);
  EXPECT_EQ(cat.previous, (PetSidePreview{std::nullopt, -1, std::nullopt, true, "Walk alone", "Previous: Walk alone"}));
  EXPECT_EQ(cat.next,
            (PetSidePreview{RaidPet::guardDog, +1, PetStillShade::shadow, false, "Guard Dog", "Next: Guard Dog"}));
  const PetStageScreen dog = petStageScreen(RaidPet::guardDog, legacy, nothingFailed);
  EXPECT_EQ(dog.previous, (PetSidePreview{RaidPet::blackCat, -1, PetStillShade::silhouette, true,
                                          "A pet not found yet", "Previous: A pet not found yet"}));
  EXPECT_EQ(dog.next.shade, PetStillShade::silhouette);
  EXPECT_FALSE(dog.next.mirrored);
}

TEST(PetStageTest, AnyOneFailedDefaultArtOffersTheRetry) {
  EXPECT_FALSE(showsPetArtRetry(nothingFailed));
  EXPECT_TRUE(showsPetArtRetry([](std::string_view n) { return n == "raid-pet-griffin"; }));
  EXPECT_FALSE(showsPetArtRetry([](std::string_view n) { return n == "raid-pet-griffin-ember"; }))
      << "a skin's art is not the stage's";
  // It shows whatever the choice is.
  const auto moth = [](std::string_view n) { return n == "raid-pet-moth"; };
  EXPECT_TRUE(petStageScreen(std::nullopt, RoguelikeLegacy{}, moth).showsRetry);
  EXPECT_TRUE(petStageScreen(RaidPet::wolf, owning({RaidPet::wolf}), moth).showsRetry);

  const std::vector<std::string> names = petStageArtNames();
  ASSERT_EQ(names.size(), 19u);
  EXPECT_EQ(names.front(), "raid-pet-black-cat");
  EXPECT_EQ(names.back(), "raid-pet-griffin");
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 19u);
}

}  // namespace
}  // namespace tarnwick

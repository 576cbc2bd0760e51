// The pet shelf's count, hint, chips and caption, read from the legacy.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "raid/screens/PetShelf.h"

namespace tarnwick::screens {
namespace {

RoguelikeLegacy legacyWith(std::vector<std::string> petIDs, std::optional<std::string> choice) {
  RoguelikeLegacy legacy;
  legacy.petIDs = std::move(petIDs);
  legacy.petChoice = std::move(choice);
  return legacy;
}

TEST(PetShelfTest, BeforeTheFirstPetTheShelfShowsTheCountAndTheHintAlone) {
  const PetShelfScreen shelf = petShelfScreen(RoguelikeLegacy{});
  EXPECT_EQ(shelf.count, "PET · 0 OF 19");
  EXPECT_EQ(shelf.hint, "Some runs hide one: found, it is yours for good.");
  EXPECT_TRUE(shelf.chips.empty());
  EXPECT_EQ(shelf.caption, std::nullopt);
  EXPECT_EQ(shelf.chosenPet, std::nullopt);

  // Ids that name no pet count for nothing.
  EXPECT_EQ(petShelfScreen(legacyWith({"unicorn"}, "unicorn")), shelf);
}

TEST(PetShelfTest, ChipsFollowAdoptionOrderAndTheChoiceSelectsExactlyOne) {
  struct Case {
    const char* what;
    std::optional<std::string> choice;
    std::size_t selectedChip;
    std::string caption;
    std::optional<RaidPet> chosen;
  };
  const std::vector<Case> cases{
      {"no choice walks alone", std::nullopt, 0, "Alone", std::nullopt},
      {"a chosen owned pet", "wolf", 2, "Gray Wolf", RaidPet::wolf},
      {"a choice that names no pet walks alone", "unicorn", 0, "Alone", std::nullopt},
      {"a chosen pet not owned walks alone", "fox", 0, "Alone", std::nullopt},
  };
  for (const Case& c : cases) {
    const PetShelfScreen shelf = petShelfScreen(legacyWith({"moss-elk", "bogus", "wolf"}, c.choice));
    EXPECT_EQ(shelf.count, "PET · 2 OF 19") << c.what;
    EXPECT_EQ(shelf.hint, std::nullopt) << c.what;
    ASSERT_EQ(shelf.chips.size(), 3u) << c.what;
    EXPECT_EQ(shelf.chips[0], (PetShelfChip{std::nullopt, c.selectedChip == 0, "Walk alone", "No pet", "circle.slash"}))
        << c.what;
    EXPECT_EQ(shelf.chips[1].pet, RaidPet::mossElk) << c.what;
    EXPECT_EQ(shelf.chips[2].pet, RaidPet::wolf) << c.what;
    for (std::size_t i = 0; i < shelf.chips.size(); ++i)
      EXPECT_EQ(shelf.chips[i].selected, i == c.selectedChip) << c.what << " chip " << i;
    EXPECT_EQ(shelf.caption, c.caption) << c.what;
    EXPECT_EQ(shelf.chosenPet, c.chosen) << c.what;
  }
  const PetShelfChip elk = petShelfScreen(legacyWith({"moss-elk"}, std::nullopt)).chips[1];
  EXPECT_EQ(elk.help, std::string(displayName(RaidPet::mossElk)));
  EXPECT_EQ(elk.accessibilityLabel, elk.help);
  EXPECT_EQ(elk.symbol, "pawprint.fill");
}

}  // namespace
}  // namespace tarnwick::screens

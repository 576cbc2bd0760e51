// The save-conflict chooser's texts and rules, without widgets: what a card
// says, what the keep button reads, and how clicks, keys and a held-open
// resolve request move its state.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "cloudsave/SaveConflictChooser.h"
#include "common/HeldResolve.h"
#include "heroes/RoguelikeHero.h"
#include "support/ManualScheduler.h"

namespace tarnwick {
namespace {

using Choice = SaveConflictChoice;
constexpr double kHour = 3600;

SaveCopy studioCopy(Date now) {
  SaveCopy copy;
  copy.deviceName = "Studio";
  copy.updatedAt = now.addingSeconds(-kHour);
  copy.summary.classic.bossLevel = 7;
  copy.summary.classic.bossName = "Slime";
  copy.summary.classic.gold = 250;
  return copy;
}

SaveSnapshotSummary::Raid raid(std::optional<std::string> foe, std::int64_t heirlooms) {
  return {.heroClass = "Knight", .realm = "Mirewood", .foeName = std::move(foe), .heirlooms = heirlooms};
}

TEST(SaveConflictCardTexts, TheExampleDescriptionReadsWordForWord) {
  const Date now{800'000'000};
  EXPECT_EQ(accessibilityDescription(studioCopy(now), Choice::keepThisMac, now, "en_US"),
            "This computer, Studio, updated 1 hour ago, Classic level 7, Slime, 250 gold, No Raid run");
  EXPECT_EQ(updatedText(studioCopy(now), now, "en_US"), "updated 1 hour ago");
}

TEST(SaveConflictCardTexts, EachPartOfACopyShowsOnTheCardAndInItsDescription) {
  const Date now{800'000'000};
  struct Case {
    const char* name;
    std::function<void(SaveCopy&)> edit;
    std::vector<std::string> inDescription;
    std::vector<std::string> notInDescription;
  };
  const std::string knight = RoguelikeHero::lookup("knight").name;
  const std::vector<Case> cases{
      {"no device name", [](SaveCopy& c) { c.deviceName.reset(); },
       {"Other computer, Another computer, updated "}, {}},
      {"one heirloom", [](SaveCopy& c) { c.summary.raid = raid("Bog Witch", 1); },
       {", Raid: Knight in the Mirewood, facing Bog Witch, 1 heirloom"}, {"heirlooms", "No Raid run"}},
      {"no heirlooms", [](SaveCopy& c) { c.summary.raid = raid("Bog Witch", 0); }, {", 0 heirlooms"}, {}},
      {"two heirlooms", [](SaveCopy& c) { c.summary.raid = raid("Bog Witch", 2); }, {", 2 heirlooms"}, {}},
      {"a run between fights", [](SaveCopy& c) { c.summary.raid = raid(std::nullopt, 2); },
       {"Raid: Knight in the Mirewood, 2 heirlooms"}, {"facing"}},
      {"a classic hero", [](SaveCopy& c) { c.summary.classic.heroID = "knight"; },
       {"250 gold, " + knight + ", No Raid run"}, {}},
      {"grouped gold", [](SaveCopy& c) { c.summary.classic.gold = 12345; }, {"12,345 gold"}, {}},
      {"further along", [](SaveCopy& c) { c.isFurther = true; }, {"No Raid run, Further along"}, {}},
      {"a copy that does not open here", [](SaveCopy& c) { c.opensHere = false; },
       {std::string(kUnopenableCopyNote)}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SaveCopy copy = studioCopy(now);
    c.edit(copy);
    const std::string description = accessibilityDescription(copy, Choice::keepOtherMac, now, "en_US");
    for (const std::string& part : c.inDescription) EXPECT_NE(description.find(part), std::string::npos) << description;
    for (const std::string& part : c.notInDescription)
      EXPECT_EQ(description.find(part), std::string::npos) << description;
    if (!copy.isFurther) EXPECT_EQ(description.find("Further along"), std::string::npos);
  }

  // The card's own lines.
  SaveCopy copy = studioCopy(now);
  copy.deviceName.reset();
  copy.summary.classic.gold = 12345;
  EXPECT_EQ(deviceText(copy), "Another computer");
  EXPECT_EQ(levelText(copy.summary.classic), "Lv 7");
  EXPECT_EQ(goldText(copy.summary.classic, "en_US"), "12,345 gold");
  EXPECT_EQ(heroText(copy.summary.classic), std::nullopt);
  EXPECT_EQ(pictureName(copy.summary.classic), "Slime") << "without creatureID the boss's name is pictured";
  copy.summary.classic.creatureID = "slime-king";
  EXPECT_EQ(pictureName(copy.summary.classic), "slime-king");
  EXPECT_EQ(cardHeader(Choice::keepThisMac), "THIS COMPUTER");
  EXPECT_EQ(cardHeader(Choice::keepOtherMac), "OTHER COMPUTER");

  EXPECT_EQ(raidLines(copy.summary), std::nullopt);
  for (auto [heirlooms, text] : {std::pair{1, "1 heirloom"}, {0, "0 heirlooms"}, {2, "2 heirlooms"}}) {
    copy.summary.raid = raid(std::nullopt, heirlooms);
    EXPECT_EQ(raidLines(copy.summary), (RaidLines{"Knight in the Mirewood", std::nullopt, text}));
  }
}

TEST(SaveConflictKeepButton, ItsTitleAndLookFollowOnlineSelectionAndWork) {
  struct Case {
    std::optional<Choice> selection;
    bool online;
    bool working;
    const char* title;
    bool enabled;
    bool amber;
  };
  const std::vector<Case> cases{
      {std::nullopt, true, false, "Choose a save to keep", false, false},
      {Choice::keepThisMac, true, false, "Keep this computer\u2019s save", true, true},
      {Choice::keepOtherMac, true, false, "Keep the other computer\u2019s save", true, true},
      {Choice::keepOtherMac, true, true, "Keep the other computer\u2019s save", false, true},
      {Choice::keepOtherMac, false, false, "Reconnect to choose", false, false},
      {std::nullopt, false, false, "Reconnect to choose", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    EXPECT_EQ(keepButtonTitle(c.selection, c.online), c.title);
    EXPECT_EQ(keepButtonEnabled(c.selection, c.online, c.working), c.enabled);
    EXPECT_EQ(keepButtonActiveLook(c.selection, c.online, c.working), c.amber);
  }
}

class SaveConflictChooserTest : public ::testing::Test {
 protected:
  SaveConflictChooserTest() {
    SaveConflict c;
    c.id = "a";
    c.local = studioCopy(clock.now());
    c.remote = studioCopy(clock.now());
    c.remote.deviceName = "Laptop";
    pending.set(c);
  }
  SaveConflictChooser& chooser() {
    if (!chooser_)
      chooser_ = std::make_unique<SaveConflictChooser>(SaveConflictSource{&pending, &online, resolve.function()},
                                                       scope, [this] { ++changes; });
    return *chooser_;
  }

  ManualScheduler clock;
  TaskScope scope{clock};
  Observable<std::optional<SaveConflict>> pending;
  Observable<bool> online{true};
  testing::HeldResolve resolve{clock};
  int changes = 0;
  std::unique_ptr<SaveConflictChooser> chooser_;
};

TEST_F(SaveConflictChooserTest, KeysDoNothingUntilThePlayerClicksInTheChooser) {
  SaveConflictChooser& c = chooser();
  EXPECT_EQ(c.state(), SaveConflictChooserState{}) << "fresh: no selection, no focus";
  for (ChooserKey key : {ChooserKey::right, ChooserKey::left, ChooserKey::returnKey})
    EXPECT_FALSE(c.handleKey(key));
  clock.runUntilIdle();
  EXPECT_FALSE(c.state().selection);
  EXPECT_TRUE(resolve.asked.empty());

  // A click anywhere lets them act; with no selection Return is passed on.
  c.focusByClick();
  EXPECT_FALSE(c.handleKey(ChooserKey::returnKey));
  EXPECT_TRUE(c.handleKey(ChooserKey::right));
  EXPECT_EQ(c.state().selection, Choice::keepOtherMac);

  // Brought forward again by the game: keys wait for the next click, the pick stays.
  c.dropFocus();
  EXPECT_FALSE(c.handleKey(ChooserKey::left));
  EXPECT_FALSE(c.handleKey(ChooserKey::returnKey));
  EXPECT_EQ(c.state().selection, Choice::keepOtherMac);
  clock.runUntilIdle();
  EXPECT_TRUE(resolve.asked.empty());
}

TEST_F(SaveConflictChooserTest, AClickRightAndReturnKeepTheOtherCopyAndAFailureKeepsTheChoiceForRetry) {
  SaveConflictChooser& c = chooser();
  c.choose(Choice::keepThisMac);
  EXPECT_TRUE(c.handleKey(ChooserKey::right));
  EXPECT_TRUE(c.handleKey(ChooserKey::returnKey));
  clock.runUntilIdle();
  EXPECT_EQ(resolve.asked, std::vector{Choice::keepOtherMac});
  EXPECT_TRUE(c.state().working);

  // A second request cannot start while one runs.
  c.keep();
  EXPECT_TRUE(c.handleKey(ChooserKey::returnKey));
  clock.runUntilIdle();
  EXPECT_EQ(resolve.asked.size(), 1u);

  resolve.answer(fail(SaveSyncError::server));
  clock.runUntilIdle();
  EXPECT_FALSE(c.state().working);
  EXPECT_EQ(c.state().failure, std::string(kResolveFailedText));
  EXPECT_EQ(c.state().selection, Choice::keepOtherMac);

  // Retry: the same choice, the failure gone as soon as it starts.
  c.keep();
  EXPECT_FALSE(c.state().failure);
  clock.runUntilIdle();
  EXPECT_EQ(resolve.asked, (std::vector{Choice::keepOtherMac, Choice::keepOtherMac}));
  resolve.answer({});
  clock.runUntilIdle();
  EXPECT_FALSE(c.state().working);
  EXPECT_FALSE(c.state().failure);
}

TEST_F(SaveConflictChooserTest, OfflineNothingIsAskedButTheCardsCanStillBePicked) {
  online.set(false);
  SaveConflictChooser& c = chooser();
  c.choose(Choice::keepThisMac);
  c.keep();
  EXPECT_TRUE(c.handleKey(ChooserKey::returnKey));
  c.choose(Choice::keepOtherMac);
  clock.runUntilIdle();
  EXPECT_TRUE(resolve.asked.empty());
  EXPECT_FALSE(c.state().working);
  EXPECT_EQ(c.state().selection, Choice::keepOtherMac);

  online.set(true);
  c.keep();
  clock.runUntilIdle();
  EXPECT_EQ(resolve.asked, std::vector{Choice::keepOtherMac});
}

TEST_F(SaveConflictChooserTest, ACopyThatDoesNotOpenHereIsNeverOfferedForKeeping) {
  pending.modify([](std::optional<SaveConflict>& c) { c->remote.opensHere = false; });
  SaveConflictChooser& c = chooser();
  c.choose(Choice::keepOtherMac);
  EXPECT_FALSE(c.state().selection);
  EXPECT_TRUE(c.state().focused);
  EXPECT_TRUE(c.handleKey(ChooserKey::right));
  EXPECT_FALSE(c.state().selection);
  EXPECT_FALSE(c.handleKey(ChooserKey::returnKey));
  c.keep();
  clock.runUntilIdle();
  EXPECT_TRUE(resolve.asked.empty());

  // A pick made before the server copy turned unreadable does not keep it either.
  pending.modify([](std::optional<SaveConflict>& c) { c->remote.opensHere = true; });
  c.choose(Choice::keepOtherMac);
  pending.modify([](std::optional<SaveConflict>& c) { c->remote.opensHere = false; });
  EXPECT_EQ(keepableSelection(c.state(), c.conflict()), std::nullopt);
  c.keep();
  clock.runUntilIdle();
  EXPECT_TRUE(resolve.asked.empty());

  // This computer's copy can always be kept.
  EXPECT_TRUE(c.handleKey(ChooserKey::left));
  EXPECT_TRUE(c.handleKey(ChooserKey::returnKey));
  clock.runUntilIdle();
  EXPECT_EQ(resolve.asked, std::vector{Choice::keepThisMac});
}

TEST_F(SaveConflictChooserTest, AnAnswerArrivingAfterTheChooserIsReplacedWritesNothing) {
  chooser().choose(Choice::keepThisMac);
  chooser().keep();
  clock.runUntilIdle();
  chooser_.reset();  // the window got fresh content for another conflict
  const int before = changes;
  resolve.answer(fail(SaveSyncError::offline));
  clock.runUntilIdle();
  EXPECT_EQ(changes, before);
}

}  // namespace
}  // namespace tarnwick

#include "raid/screens/RealmChoice.h"

#include <algorithm>

#include "heroes/HeroClassKit.h"
#include "raid/catalogue/RelicCatalogue.h"
#include "raid/rules/DungeonRule.h"
#include "raid/screens/DurationText.h"
#include "raid/screens/ItemCards.h"

namespace tarnwick::screens {

namespace {

std::string lowered(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) {
    return c < 0x80 ? static_cast<char>(std::tolower(c)) : static_cast<char>(c);
  });
  return text;
}

}  // namespace

// ------------------------------------------------------------ realm cards

RealmCounts RealmCounts::of(const RoguelikeRun& run) {
  RealmCounts c;
  c.entered = static_cast<int64_t>(run.realmIDs.size());
  c.prologue = run.prologueStored.value_or(false) ? 1 : 0;
  c.steps = run.realmsStored.value_or(6);
  c.total = c.steps - 1 + c.prologue;
  c.offers = run.realmOffers.size();
  return c;
}

std::string realmCaption(const RealmCounts& counts) {
  return "REALM " + std::to_string(counts.entered + 1) + " / " + std::to_string(counts.total);
}

std::vector<bool> realmPips(const RealmCounts& counts) {
  std::vector<bool> pips;
  for (int64_t i = 1; i <= counts.total; ++i) pips.push_back(i <= counts.entered + 1);
  return pips;
}

std::string realmFightsText(const RealmCounts& counts, RunLength length) {
  if (counts.choosingLast()) return "The Dungeon Boss clears the dungeon";
  const std::string fights = std::to_string(kFightsPerRealm);
  if (counts.entered == 0 && counts.prologue == 1)
    return "Prologue · " + fights + " short fights, ≈ " + minutesText(prologueMinutes(length));
  return fights + " fights · Realm Boss last";
}

std::string realmHeroLine(const RoguelikeRun& run) {
  return heroDefinition(run.heroID).name + " · Lv " + std::to_string(run.level);
}

std::optional<RoguelikeDungeon> shownRealm(const RoguelikeRun& run, int64_t page) {
  if (page < 0 || page >= static_cast<int64_t>(run.realmOffers.size())) return std::nullopt;
  return RoguelikeDungeon::named(run.realmOffers[static_cast<std::size_t>(page)]);
}

int64_t steppedPage(int64_t page, int by, std::size_t offers) {
  if (offers < 2) return page;
  const auto c = static_cast<int64_t>(offers);
  return ((page + by) % c + c) % c;
}

std::string realmPageText(int64_t page, std::size_t offers) {
  return std::to_string(page + 1) + " of " + std::to_string(offers);
}

RealmEnterButton realmEnterButton(const RoguelikeRun& run, int64_t page) {
  const auto realm = shownRealm(run, page);
  if (!realm) return {"Choose a realm", false};
  return {"Enter " + realm->title, true};
}

RealmRuleRow realmRuleRow(std::string_view realmID) {
  const auto rule = DungeonRule::ofRealm(realmID);
  if (!rule)
    return {"shield", "No realm rule", "No bonus or penalty to your attacks.", "No realm modifier: plain fighting."};
  switch (rule->value()) {
    case DungeonRule::hush:
      return {"moon.fill", "Hush of the Dead", "Pauses boost crits · Rapid strokes hit softer", rule->summary()};
    case DungeonRule::rot:
      return {"drop.fill", "Creeping Rot", "Vowels hit harder · Enemy blows hurt more", rule->summary()};
    case DungeonRule::heat:
      return {"flame.fill", "Fever Pitch", "Rapid strokes hit harder · The enemy strikes more often", rule->summary()};
    case DungeonRule::nightfall:
      return {"moon.stars.fill", "Nightfall", "Nighttime attacks hit harder (20:00–06:00)", rule->summary()};
  }
  return {};
}

std::vector<std::string> realmEnemies(const RoguelikeRun& run, const RoguelikeDungeon& realm) {
  const int64_t tier = std::min<int64_t>(static_cast<int64_t>(run.realmIDs.size()) + 1, 5);
  std::vector<std::string> foes = realm.foesForTier(tier);
  if (foes.size() > kShownEnemies) foes.resize(kShownEnemies);
  return foes;
}

std::optional<std::string> realmRelicHint(const RoguelikeRun& run, std::string_view realmID) {
  const auto family = RelicCatalog::realmFamily(realmID);
  if (!family || run.heirloomFoundID) return std::nullopt;
  const auto entered = static_cast<int64_t>(run.realmIDs.size());
  if (run.relicWinStored && (*run.relicWinStored - 1) / 3 != entered) return std::nullopt;
  const RelicItem* relic = family->relic();
  if (!relic) return std::nullopt;
  if (run.heirloomLedger) {
    const auto& owned = run.heirloomLedger->owned;
    if (std::find(owned.begin(), owned.end(), relic->id) != owned.end()) return std::nullopt;
  }
  return "May hide the " + family->name + "'s " + relic->name;
}

// ------------------------------------------------------------ relic offer

bool showsRelicOffer(const RoguelikeRun& run) { return run.heirloomOffers && !run.heirloomOffers->empty(); }

std::string relicOfferTitle(const RoguelikeRun& run) {
  return run.foe ? run.foe->name + " falls: keep one relic" : "Keep one relic";
}

std::optional<ItemFamily> relicOfferFamily(const RoguelikeRun& run) {
  if (!run.foe) return std::nullopt;
  return RelicCatalog::realmFamily(run.foe->realmID);
}

std::string relicFamilyLine(const ItemFamily& family) { return family.name + ": " + family.motto; }

std::string relicOfferExplanation(const RoguelikeRun& run) {
  if (run.length == RunLength::test) return "Pick one to wear. A test run lends it for this journey only.";
  if (run.isOver()) return "Pick one to keep for the journeys to come. The others stay behind.";
  return "Pick one: it joins your relics for good, and the others stay behind. Wear it now, or keep it and put it "
         "on between any two fights.";
}

std::vector<RelicItem> offeredRelics(const RoguelikeRun& run) {
  std::vector<RelicItem> items;
  if (!run.heirloomOffers) return items;
  const auto& catalogue = RelicCatalog::itemsByID();
  for (const std::string& id : *run.heirloomOffers)
    if (const auto found = catalogue.find(id); found != catalogue.end()) items.push_back(found->second);
  return items;
}

std::string relicOfferCaption(const RoguelikeRun& run, const RelicItem& item) {
  if (run.isOver()) {
    const ItemFamily* family = item.family();
    return "New relic. From the " + (family ? family->name : std::string("old families")) + ".";
  }
  const auto worn = run.wornItem(item.slot);
  if (!worn) return "New relic. Fills your empty " + lowered(slotName(item.slot, heroDefinition(run.heroID))) + " slot.";
  if (worn->id == item.id) return "New relic. You are wearing it: it stays on.";
  return "New relic. Wearing it replaces " + worn->name + ".";
}

std::optional<RelicItem> selectedRelic(const std::optional<std::string>& picked) {
  if (!picked) return std::nullopt;
  const auto& catalogue = RelicCatalog::itemsByID();
  const auto found = catalogue.find(*picked);
  if (found == catalogue.end()) return std::nullopt;
  return found->second;
}

RelicKeepGroup relicKeepGroup(const RoguelikeRun& run, const std::optional<std::string>& picked) {
  const auto selected = selectedRelic(picked);
  if (!selected) return {{{"Pick one above", false, true}}, false};
  if (run.isOver()) return {{{"Keep it", false, true}}, true};
  const auto worn = run.wornItem(selected->slot);
  if (worn && worn->id == selected->id) return {{{"Add a star", true, true}}, true};
  if (run.length == RunLength::test) return {{{"Keep and wear", true, true}}, true};
  return {{{"Keep, don't wear", false, false}, {"Keep and wear", true, true}}, true};
}

// ------------------------------------------------------------ journey header

int64_t dungeonBossLevel(int rank) { return std::min<int64_t>(60 * (static_cast<int64_t>(std::max(rank, 0)) + 1), 300); }

std::string journeyRealmPhrase(const RoguelikeRun& run) {
  const auto counts = RealmCounts::of(run);
  if (counts.entered == 0) return "the dungeon awaits";
  // The last realm reads so even when it is the prologue's.
  if (counts.entered >= counts.total) return "last realm: its boss is the Dungeon Boss";
  if (counts.entered == 1 && counts.prologue == 1) return "prologue realm: short fights, little experience";
  return lowered(run.realmLabel());
}

JourneyHeaderTexts journeyHeader(const RoguelikeRun& run) {
  JourneyHeaderTexts t;
  t.levelText = "Level " + std::to_string(run.level);
  if (run.difficultyStored) t.levelText += " · " + std::string(run.difficultyStored->name());
  if (!run.realmIDs.empty())
    t.realmTitle = run.foe ? RoguelikeDungeon::named(run.foe->realmID).title : run.currentDungeon().title;
  t.experience = std::clamp(run.experienceFraction(), 0.0, 1.0);
  if (run.dungeonBossStored && run.difficultyStored)
    t.bossLine = "A dungeon boss waits in the last realm at level " +
                 std::to_string(dungeonBossLevel(run.difficultyStored->rank));
  t.summary = run.experienceShort() + " · " + std::to_string(run.wins) + " enemies slain · " + journeyRealmPhrase(run);
  t.news = run.news;
  return t;
}

}  // namespace tarnwick::screens

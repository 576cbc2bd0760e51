#include "raid/screens/RunEnd.h"

#include <algorithm>
#include <cmath>

#include "heroes/RoguelikeHero.h"
#include "raid/catalogue/RealmCatalogue.h"
#include "raid/catalogue/RelicCatalogue.h"
#include "raid/screens/DurationText.h"
#include "support/NumberFormat.h"
#include "support/Text.h"

namespace tarnwick::screens {

namespace {

using Phase = RoguelikeRun::Phase;

bool isTest(const RoguelikeRun& run) { return run.length == RunLength::test; }

std::optional<RelicItem> catalogueItem(const std::optional<std::string>& id) {
  if (!id) return std::nullopt;
  const auto& items = RelicCatalog::itemsByID();
  const auto it = items.find(*id);
  if (it == items.end()) return std::nullopt;
  return it->second;
}

// Halves away from zero, saturating.
int64_t rounded(double value) { return roundToInt64(value); }

}  // namespace

RunEndVariant runEndVariant(const RoguelikeRun& run) {
  return run.phase == Phase::cleared ? RunEndVariant::victory : RunEndVariant::death;
}

bool hasHoardOffers(const RoguelikeRun& run) { return run.heirloomOffers && !run.heirloomOffers->empty(); }

bool newJourneyEnabled(const RoguelikeRun& run, bool vaultOffered) { return isTest(run) || !vaultOffered; }

std::string victoryBarMessage(const RoguelikeRun& run) {
  if (isTest(run)) return "A test run lends its relic for this journey only.";
  if (hasHoardOffers(run)) return "Choose one relic to keep for future journeys, or leave them all.";
  return "Your next adventure awaits.";
}

std::vector<std::string> newsAfterFirst(const RoguelikeRun& run) {
  if (run.news.size() < 2) return {};
  return {run.news.begin() + 1, run.news.end()};
}

RunEndPlan runEndPlan(const RoguelikeRun& run, const RunEndInputs& in, const std::optional<std::string>& keptRelic) {
  RunEndPlan plan;
  plan.variant = runEndVariant(run);
  const bool hoard = hasHoardOffers(run);
  if (isTest(run))
    plan.closingNote = ClosingNote::testRun;
  else if (in.vaultOffered)
    plan.closingNote = ClosingNote::relicVault;

  auto& s = plan.sections;
  if (plan.variant == RunEndVariant::victory) {
    s = {RunEndSection::victoryBanner, RunEndSection::recapStrip};
    if (in.hasStore && in.shareRunsOn && !isTest(run)) s.push_back(RunEndSection::shareBlock);
    s.push_back(hoard ? RunEndSection::hoard : RunEndSection::legacy);
    s.push_back(RunEndSection::fullRecap);
    if (!newsAfterFirst(run).empty()) s.push_back(RunEndSection::news);
    plan.bar.message = victoryBarMessage(run);
    plan.bar.hoardButtons = hoard;
  } else {
    s = {RunEndSection::deathHeader, RunEndSection::recapStrip, RunEndSection::wornDown};
    if (relicFateLine(run, keptRelic)) s.push_back(RunEndSection::relicFate);
    s.push_back(RunEndSection::finalInventory);
    if (hoard) s.push_back(RunEndSection::hoard);
    s.push_back(RunEndSection::fullRecap);
    // A fallen hero's stale offers can no longer be kept or left (the model
    // takes them only between realms and after a clear): the way on is the
    // new journey.
    plan.bar.relicOfferButtons = hoard && run.phase != Phase::dead;
  }
  if (plan.closingNote != ClosingNote::none) s.push_back(RunEndSection::closingNote);
  plan.bar.newJourney = !plan.bar.hoardButtons && !plan.bar.relicOfferButtons;
  plan.bar.newJourneyEnabled = newJourneyEnabled(run, in.vaultOffered);
  return plan;
}

// ---- relics

std::optional<RelicFateLine> relicFateLine(const RoguelikeRun& run, const std::optional<std::string>& keptRelic) {
  if (keptRelic) return RelicFateLine{*keptRelic + " is kept for the journeys to come.", true};
  if (!run.heirloomFoundID) return std::nullopt;
  const auto ranks = run.heirloomLedger ? run.heirloomLedger->ranks : std::nullopt;
  const auto item = RelicCatalog::item(*run.heirloomFoundID, ranks);
  if (!item) return std::nullopt;
  if (isTest(run)) return RelicFateLine{item->name + " was only lent to this test run.", false};
  if (run.ringID == run.heirloomFoundID) return RelicFateLine{item->name + " goes home with you: it is yours for good.", true};
  return RelicFateLine{item->name + " was not worn when the run ended: it stays in the dungeon.", false};
}

std::string_view relicFateSymbol(bool kept) { return kept ? "crown.fill" : "xmark.seal"; }

LegacySection legacySection(const std::optional<RelicFateLine>& fate) {
  LegacySection s;
  s.title = fate && fate->kept ? "Your legacy grows" : "Your journey is complete";
  s.text = fate ? fate->text : "The dungeon has fallen. A new adventure awaits.";
  return s;
}

std::vector<HoardRow> hoardRows(const RoguelikeRun& run, const std::optional<std::string>& selected) {
  std::vector<HoardRow> rows;
  if (!run.heirloomOffers) return rows;
  const RelicLedger ledger = run.heirloomLedger.value_or(RelicLedger{});
  for (const std::string& id : *run.heirloomOffers) {
    const auto item = catalogueItem(id);
    if (!item) continue;
    HoardRow row;
    row.id = item->id;
    row.name = item->name;
    row.ownership = std::find(ledger.owned.begin(), ledger.owned.end(), item->id) != ledger.owned.end()
                        ? "Owned"
                        : "New relic";
    for (const ItemEffect& effect : item->effects()) {
      if (!row.effects.empty()) row.effects += " · ";
      row.effects += effect.summary();
    }
    row.story = item->story;
    row.icon = item->icon;
    row.artworkName = item->artworkName();
    row.selected = selected == item->id;
    rows.push_back(std::move(row));
  }
  return rows;
}

std::optional<std::string> keepableRelicName(const std::optional<std::string>& selected) {
  const auto item = catalogueItem(selected);
  if (!item) return std::nullopt;
  return item->name;
}

KeepButton keepButton(const std::optional<std::string>& selected) {
  const auto name = keepableRelicName(selected);
  return {name ? "Keep " + *name : "Choose a relic", selected.has_value()};
}

// ---- recap

std::vector<RecapFigure> recapStrip(const RoguelikeRun& run, std::string_view localeId) {
  return {{formatGroupedInteger(run.wins, localeId), "Enemies slain"},
          {formatGroupedInteger(run.wins / 3, localeId), "Realms cleared"},
          {durationText(run.elapsedSeconds()), "Journey time"}};
}

std::vector<StatRow> recapCardRows(const RoguelikeRun& run, std::string_view localeId) {
  const RunRecap recap = run.recapStored.value_or(RunRecap{});
  const double rate = run.hits > 0 ? double(recap.criticalHits) / double(run.hits) : 0;
  std::vector<StatRow> rows;
  rows.push_back(statRow("star.fill", "Level", std::to_string(run.level)));
  rows.push_back(statRow("flag.fill", "Enemies slain",
                  std::to_string(run.wins) + " · " + std::to_string(run.wins / 3) + " realms cleared"));
  rows.push_back(statRow("keyboard", "Keystrokes", formatGroupedInteger(run.hits, localeId)));
  rows.push_back(statRow("flame.fill", "Damage dealt", formatCompactNumber(recap.damageDealt)));
  if (run.hits >= 1)
    rows.push_back(statRow("scope", "Average per stroke", formatCompactNumber(recap.damageDealt / double(run.hits))));
  rows.push_back(statRow("bolt.fill", "Biggest hit", formatCompactNumber(recap.biggestHit)));
  rows.push_back(statRow("sparkle", "Critical hits",
                  formatGroupedInteger(recap.criticalHits, localeId) + " · " +
                      std::to_string(rounded(rate * 100)) + "%"));
  rows.push_back(statRow("heart.slash.fill", "Health lost", formatGroupedInteger(rounded(recap.healthLost), localeId)));
  rows.push_back(statRow("gift.fill", "Boons · items worn",
                  std::to_string(run.boons.size()) + " · " + std::to_string(run.wornItems().size())));
  if (recap.endedAt)
    rows.push_back(statRow("hourglass", "Journey time", durationText(recap.endedAt->secondsSince(run.startedAt))));
  return rows;
}

// ---- banners

std::string runEndHeadline(const RoguelikeRun& run) { return run.hero().name + " was slain"; }

std::string victoryHeroLine(const RoguelikeRun& run) { return run.hero().name + " returns victorious."; }

std::string victoryFoeLine(const RoguelikeRun& run) {
  return run.foeName() + " defeated · Level " + std::to_string(run.level);
}

std::string deathLine(const RoguelikeRun& run) {
  const RoguelikeDungeon& dungeon = run.foe ? RoguelikeDungeon::named(run.foe->realmID) : run.currentDungeon();
  return "Level " + std::to_string(run.level) + " · " + dungeon.title + " · Realm " +
         std::to_string(run.realmIDs.size());
}

std::optional<RaidPet> runPet(const RoguelikeRun& run) {
  if (!run.petStored) return std::nullopt;
  return raidPetFromRawValue(*run.petStored);
}

std::string fallenSceneLabel(const RoguelikeRun& run) {
  std::string label = run.hero().name;
  if (const auto pet = runPet(run)) label += " and " + std::string(displayName(*pet));
  return label + " lie fallen beside " + run.foeName() + ", who ended the run.";
}

std::string wornDownLine(const RoguelikeRun& run) { return run.foeName() + "'s blows took your last health."; }

HeroArt heroArt(const RoguelikeRun& run, HeroArtPose pose, bool petSheetLoads) {
  HeroArt art;
  if (runPet(run) && petSheetLoads) {
    art.petPair = true;
    art.clip = pose == HeroArtPose::victory ? RaidPetClip::victory : RaidPetClip::defeat;
    return art;
  }
  art.turnDegrees = run.phase == Phase::cleared ? 0 : 80;
  return art;
}

std::optional<std::string> heroArtPetArtwork(const RoguelikeRun& run) {
  const auto pet = runPet(run);
  if (!pet) return std::nullopt;
  return "raid-pet-" + std::string(rawValue(*pet));
}

}  // namespace tarnwick::screens

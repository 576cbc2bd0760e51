#include "raid/screens/RunSetup.h"

#include <algorithm>
#include <cctype>

#include "raid/catalogue/RelicCatalogue.h"
#include "raid/screens/RaidTiers.h"

namespace tarnwick::screens {
namespace {

std::string upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

bool contains(const std::vector<std::string>& ids, const std::string& id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

// ------------------------------------------------------------------ setup

const std::vector<RoguelikeHero>& raidSetupHeroes() { return RoguelikeHero::selectable(); }

const RoguelikeHero& raidSetupHero(const AdventureSetupDraft& draft) { return RoguelikeHero::lookup(draft.raidHeroID); }

RaidStep shownStep(std::optional<RaidStep> preview, const AdventureSetupDraft& draft) {
  return preview.value_or(draft.raidStep);
}

std::string stepCounter(RaidStep step) { return "STEP " + std::to_string(static_cast<int>(step)) + " OF 3"; }

std::optional<RaidPet> selectedPet(const AdventureSetupDraft& draft, const RoguelikeLegacy& legacy) {
  return draft.hasPetSelection ? draft.raidPet : legacy.chosenPet();
}

bool petIsFound(std::optional<RaidPet> pet, const RoguelikeLegacy& legacy) {
  if (!pet) return true;
  const std::vector<RaidPet> owned = legacy.pets();
  return std::find(owned.begin(), owned.end(), *pet) != owned.end();
}

RaidDifficulty highestOpenRank(const HeroRunRecord& record) {
  const std::vector<int> open = record.unlockedDifficulties();
  return RaidDifficulty(open.empty() ? 0 : *std::max_element(open.begin(), open.end()));
}

RaidDifficulty effectiveDifficulty(const AdventureSetupDraft& draft, const HeroRunRecord& record) {
  return draft.difficulty.value_or(highestOpenRank(record));
}

std::string heroContinueTitle(std::string_view heroName) { return "Continue with the " + std::string(heroName); }

PetContinue petContinue(std::optional<RaidPet> pet, bool found) {
  if (!pet) return {"Continue alone", true};
  if (!found) return {"Not found yet", false};
  return {"Continue with the " + std::string(displayName(*pet)), true};
}

std::string paceText(RunLength length) {
  return length == RunLength::test ? "about 20 seconds a fight" : "about an hour a fight";
}

SetupHint setupHint(RunLength length) {
  if (length == RunLength::test) return {"Fast levels; records and relics stay untouched.", "info.circle"};
  // The away detection stops the clock while the screen is locked.
  return {"Silence drains health. Locking your screen pauses the clock.", "moon.zzz"};
}

std::string beginLabel(RunLength length) {
  return length == RunLength::test ? "Begin test run" : "Begin the journey";
}

std::string tierHelp(RaidDifficulty tier, const HeroRunRecord& record, std::string_view heroName) {
  const std::vector<int> open = record.unlockedDifficulties();
  if (std::find(open.begin(), open.end(), tier.rank) != open.end()) return tier.summary();
  const std::optional<std::string> lock = record.requirementText(tier.rank);
  return lock.value_or("Locked") + " with " + std::string(heroName) + " to open it";
}

std::string tierDetail(RaidDifficulty tier) {
  return "Enemies lv " + std::to_string(tier.bandStart()) + " \u2192 " + std::to_string(tier.plainBandEnd()) +
         " \u00b7 beat the Dungeon Boss to clear " + std::string(tier.name());
}

RaidBegin raidBegin(const AdventureSetupDraft& draft, const RoguelikeLegacy& legacy) {
  RaidBegin begin;
  begin.hero = &raidSetupHero(draft);
  begin.length = draft.length;
  if (draft.length == RunLength::full)
    begin.difficulty = effectiveDifficulty(draft, legacy.heroRecord(begin.hero->id));
  return begin;
}

// --------------------------------------------------------- hero raid stage

int heroLevelTier(int64_t level) {
  for (int rank = RaidDifficulty::maxRank; rank > 0; --rank)
    if (level >= RaidDifficulty(rank).bandStart()) return rank;
  return 0;
}

HeroRaidLevel heroRaidLevel(std::string_view heroName, const HeroRunRecord& record) {
  HeroRaidLevel out;
  out.level = record.effectiveLevel();
  out.tier = heroLevelTier(out.level);
  out.tint = raidDifficultyArt(RaidDifficulty(out.tier)).tint;
  out.atCap = record.level && *record.level >= kHeroLevelCap;
  const int64_t level = std::max<int64_t>(out.level, 1);
  out.need = (level - 1) * 6 / 5 + 72;
  if (out.atCap)
    out.shown = out.need;
  else if (record.level && record.xp)
    out.shown = std::clamp<int64_t>(*record.xp, 0, out.need);
  out.lit = static_cast<int>(out.shown * kHeroLevelSegments / out.need);
  out.toLevel = out.atCap ? "LEVEL CAP" : "TO LEVEL " + std::to_string(out.level + 1);
  out.experience =
      out.atCap ? "MAX" : std::to_string(out.shown) + " / " + std::to_string(out.need) + " XP";
  out.badgeTooltip = std::string(heroName) + " keeps this level from run to run, even after falling.";
  return out;
}

std::string heroRaidRosterHelp(std::string_view heroName, const HeroRunRecord& record) {
  return std::string(heroName) + " · level " + std::to_string(record.effectiveLevel());
}

// ------------------------------------------------------------- relic shelf

const std::vector<RelicItem>& catalogueRelics() {
  static const std::vector<RelicItem> relics = [] {
    std::vector<RelicItem> out;
    for (const RelicItem& item : RelicCatalog::allItems())
      if (item.slot == ItemSlot::relic) out.push_back(item);
    return out;
  }();
  return relics;
}

RelicShelfState relicShelf(const RoguelikeLegacy& legacy) {
  RelicShelfState shelf;
  for (const RelicItem& relic : catalogueRelics()) {
    if (!contains(legacy.unlockedIDs, relic.id)) {
      shelf.missing.push_back(relic);
      continue;
    }
    int rank = 0;
    if (legacy.relicRanks)
      if (const auto found = legacy.relicRanks->find(relic.id); found != legacy.relicRanks->end()) rank = found->second;
    shelf.found.push_back(relic.atRank(rank));
  }
  if (legacy.ringID)
    if (std::optional<RelicItem> worn = RelicCatalog::item(*legacy.ringID, legacy.relicRanks);
        worn && worn->slot == ItemSlot::relic)
      shelf.worn = std::move(worn);
  shelf.count = "RELIC \u00b7 " + std::to_string(shelf.found.size()) + " OF " + std::to_string(catalogueRelics().size());
  shelf.hint = shelf.found.empty() ? "every run hides one" : "click one to wear it";
  return shelf;
}

double relicCellOpacity(const RelicShelfState& shelf, const RelicItem& relic) {
  return !shelf.worn || shelf.worn->id == relic.id ? 1.0 : 0.75;
}

WornRelicPanel wornRelicPanel(const RelicShelfState& shelf) {
  WornRelicPanel panel;
  if (!shelf.worn) {
    const bool any = !shelf.found.empty();
    panel.symbol = any ? "circle.slash" : "circle.dashed";
    panel.title = any ? "No relic" : "No relic yet";
    panel.body = any ? "Travel light: the run's own relic can still be found and kept."
                     : "Every run hides one. Wear it in your Relic slot when the run ends, by death or by clearing "
                       "the dungeon, and it is yours for good. Abandoning the run loses it.";
    return panel;
  }
  const RelicItem& worn = *shelf.worn;
  panel.title = worn.name;
  if (const ItemFamily* family = worn.family()) panel.family = upper(family->name);
  for (const ItemEffect& effect : worn.effects()) panel.effects.push_back(effect.summary());
  panel.tooltip = worn.story;
  return panel;
}

// -------------------------------------------------------------- relic vault

std::optional<RelicVaultState> relicVault(const RoguelikeLegacy& legacy) {
  if (legacy.offeredIDs.empty()) return std::nullopt;
  RelicVaultState vault;
  const auto& byID = RelicCatalog::itemsByID();
  for (const std::string& id : legacy.offeredIDs)
    if (const auto found = byID.find(id); found != byID.end()) vault.relics.push_back(found->second);
  const std::size_t waiting = legacy.queuedOffers ? legacy.queuedOffers->size() : 0;
  vault.title = "The vault opens: keep one relic";
  if (waiting > 0) vault.title += " (" + std::to_string(waiting) + " more to come)";
  return vault;
}

VaultKeep vaultKeep(const std::optional<std::string>& selected) {
  if (selected) {
    const auto& byID = RelicCatalog::itemsByID();
    if (const auto found = byID.find(*selected); found != byID.end()) return {"Keep " + found->second.name, true};
  }
  // A selection naming no catalogue relic leaves nothing to keep: the model
  // would ignore it.
  return {"Choose a relic", false};
}

}  // namespace tarnwick::screens

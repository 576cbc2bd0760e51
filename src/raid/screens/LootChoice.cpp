#include "raid/screens/LootChoice.h"

#include <algorithm>
#include <cctype>

#include "heroes/HeroClassKit.h"
#include "heroes/ItemEffect.h"
#include "raid/screens/ItemCards.h"
#include "raid/screens/Paging.h"
#include "support/Text.h"

namespace tarnwick::screens {

namespace {

std::string leaveLabel(std::size_t count) { return count < 2 ? "Leave it" : "Leave all"; }

}  // namespace

LootChoice::LootChoice(const RoguelikeRun& run, const LootChoiceState& state) {
  loot = run.lootItems();
  for (const RelicItem& item : loot) (run.isLootUpgrade(item.id) ? upgradeOffers : newLoot).push_back(item);

  for (std::size_t i = 0; i < newLoot.size() && !picked; ++i)
    if (state.picked && newLoot[i].id == *state.picked) {
      picked = newLoot[i];
      pickedIndex = i;
    }
  if (!picked && !newLoot.empty()) picked = newLoot.front();
  if (!picked && !loot.empty()) {
    picked = loot.front();
    pickedIsUpgrade = true;
  }
  if (picked) pickedPreview = run.previewWearing(picked->id);

  // The preview outside looting, or of an id no longer on offer, is none:
  // such an item gets no verdict.
  const double current = run.strokeDamage();
  for (const RelicItem& item : newLoot) {
    const std::optional<RoguelikeRun> preview =
        picked && item.id == picked->id ? pickedPreview : run.previewWearing(item.id);
    if (!preview) continue;
    const double damage = current > 0 ? preview->strokeDamage() / current - 1 : 0;
    verdicts.push_back({item.id, LootVerdict{.damage = damage}});
  }
  if (auto best = LootChoiceView::bestDamageVerdict(verdicts); best && best->second.damage >= kBestMinimumGain)
    for (auto& entry : verdicts)
      if (entry.first == best->first) entry.second.best = true;

  layout = picked && picked->slot != ItemSlot::relic ? LootLayout::main : LootLayout::relic;
  title = loot.size() < 2 ? "New loot" : "Choose 1 of " + std::to_string(loot.size());
  showsDots = newLoot.size() >= 2;
  footerIsActionRow = !newLoot.empty();
  footerLeaveLabel = leaveLabel(loot.size());
  actionLeaveLabel = leaveLabel(newLoot.size());
  dungeon = run.foe ? RoguelikeDungeon::named(run.foe->realmID) : run.currentDungeon();
}

const LootVerdict* LootChoice::verdict(std::string_view id) const {
  for (const auto& entry : verdicts)
    if (entry.first == id) return &entry.second;
  return nullptr;
}

std::string LootChoice::wearLabel() const {
  if (picked && picked->slot == ItemSlot::relic) return "Wear it now";
  if (newLoot.size() < 2 || !picked) return "Wear it";
  return "Wear " + picked->name;
}

namespace LootChoiceView {

void step(LootChoiceState& state, const LootChoice& choice, int d) {
  if (choice.newLoot.empty()) return;
  state.picked = choice.newLoot[wrappedIndex(choice.pickedIndex, d, choice.newLoot.size())].id;
  state.zoomed = false;
}

void select(LootChoiceState& state, const LootChoice& choice, std::size_t index) {
  if (index >= choice.newLoot.size()) return;
  state.picked = choice.newLoot[index].id;
  state.zoomed = false;
}

const RelicItem& neighbour(const LootChoice& choice, int d) {
  return choice.newLoot[wrappedIndex(choice.pickedIndex, d, choice.newLoot.size())];
}

std::string peekLabel(const LootChoice& choice, int d) {
  return (d < 0 ? "Previous item: " : "Next item: ") + neighbour(choice, d).name;
}

const layers::Color& accentColor(const RelicItem& item) { return tierColor(item.tier); }

ItemTags itemTags(const RelicItem& item, const RoguelikeHero& hero, const LootVerdict* verdict) {
  return {uppercased(slotName(item.slot, hero)), std::clamp(item.tier, 0, 3), verdict && verdict->best};
}

double tierPipOpacity(int number, const RelicItem& item) { return item.tier < number ? 0.15 : 1.0; }

PositionDot positionDot(std::size_t index, std::size_t pickedIndex) {
  return index == pickedIndex ? PositionDot{14, true} : PositionDot{6, false};
}

SwapLine swapLine(const RoguelikeRun& run, const RelicItem& item) {
  SwapLine line;
  line.worn = run.wornItem(item.slot);
  if (line.worn) {
    line.wornCaption = "TAKES OFF";
    line.wornName = line.worn->name;
    line.wornTierLine = tierLine(*line.worn);
  } else {
    line.wornCaption = "EMPTY SLOT";
    line.wornName = "Nothing worn here";
  }
  line.itemName = item.name;
  line.itemTierLine = tierLine(item);
  return line;
}

}  // namespace LootChoiceView

RunInventory runInventory(const RoguelikeRun& run) {
  RunInventory inventory;
  const bool over = run.isOver();
  inventory.title = over ? "FINAL INVENTORY" : "INVENTORY";
  int filled = 0;
  for (ItemSlot slot : allItemSlots) {
    RunInventory::Card card{slot, run.wornItem(slot), std::nullopt};
    if (card.item) ++filled;
    if (slot == ItemSlot::relic && !over) card.mark = run.foundRelicNote(run.ringID);
    inventory.cards.push_back(std::move(card));
  }
  inventory.fillCount = std::to_string(filled) + " / " + std::to_string(allItemSlots.size());
  if (!over) {
    inventory.relicStatus = run.relicStatus();
    std::string gear = run.hero().gearName;
    std::transform(gear.begin(), gear.end(), gear.begin(), [](unsigned char c) { return std::tolower(c); });
    inventory.survivalRule = "Weapon, armor, " + gear + " and trinket last this run. Only the relic survives death.";
  }
  for (const Boon& boon : run.boons) {
    const std::vector<ItemEffect> effects = boon.effects();
    inventory.boons.push_back({boon.title(), ItemEffect::listSummary(effects)});
  }
  return inventory;
}

std::string_view relicStatusSymbol(const RoguelikeRun::RelicStatus& status) {
  return status.found ? "gift.fill" : "gift";
}

RelicRule relicRule(RunLength length) {
  if (length == RunLength::test)
    return {"A relic for this test run", "Test run: the relic is lent for this journey only.",
            "Wear it for this test run. It will not unlock for future runs."};
  return {"Keep it for your next run",
          "Have this relic equipped when the raid ends, in victory or death, to unlock it permanently. You can equip "
          "it again in your next run.",
          "Wear it now and keep it equipped through the end of the raid. Abandoning the raid loses it."};
}

}  // namespace tarnwick::screens

// The share payload's JSON and the builders of its build and foe lists.
#include "social/RunSharePayload.h"

#include <algorithm>
#include <array>

#include "heroes/HeroClassKit.h"
#include "raid/engine/RoguelikeRun.h"
#include "raid/screens/ItemCards.h"
#include "heroes/RoguelikeHero.h"
#include "support/NumberFormat.h"
#include "support/Text.h"

namespace tarnwick {

// ------------------------------------------------------------------ JSON

void toJson(Json& out, const SharedItem& item) {
  JsonObjectBuilder(out)
      .field("slot", item.slot)
      .field("name", item.name)
      .field("summary", item.summary)
      .field("rarity", item.rarity);
}
bool fromJson(const Json& in, SharedItem& item, JsonDecoder& d) {
  return d.object(in) && d.required(in, "slot", item.slot) && d.required(in, "name", item.name) &&
         d.required(in, "summary", item.summary) && d.required(in, "rarity", item.rarity);
}

void toJson(Json& out, const SharedFoe& foe) {
  JsonObjectBuilder(out)
      .field("name", foe.name)
      .optional("level", foe.level)
      .optional("threat", foe.threat)
      .optional("realm", foe.realm);
}
bool fromJson(const Json& in, SharedFoe& foe, JsonDecoder& d) {
  return d.object(in) && d.required(in, "name", foe.name) && d.optional(in, "level", foe.level) &&
         d.optional(in, "threat", foe.threat) && d.optional(in, "realm", foe.realm);
}

void toJson(Json& out, const HeroVictoryStrip& strip) {
  JsonObjectBuilder(out)
      .field("image", strip.image)
      .field("frames", strip.frames)
      .field("bodyHeight", strip.bodyHeight)
      .field("feetY", strip.feetY);
}
bool fromJson(const Json& in, HeroVictoryStrip& strip, JsonDecoder& d) {
  return d.object(in) && d.required(in, "image", strip.image) && d.required(in, "frames", strip.frames) &&
         d.required(in, "bodyHeight", strip.bodyHeight) && d.required(in, "feetY", strip.feetY);
}

void toJson(Json& out, const RunShareAtlas& atlas) {
  JsonObjectBuilder(out)
      .field("image", atlas.image)
      .field("cell", atlas.cell)
      .field("columns", atlas.columns)
      .field("items", atlas.items)
      .field("foes", atlas.foes);
}
bool fromJson(const Json& in, RunShareAtlas& atlas, JsonDecoder& d) {
  return d.object(in) && d.required(in, "image", atlas.image) && d.required(in, "cell", atlas.cell) &&
         d.required(in, "columns", atlas.columns) && d.required(in, "items", atlas.items) &&
         d.required(in, "foes", atlas.foes);
}

void toJson(Json& out, const RunSharePayload& p) {
  JsonObjectBuilder(out)
      .optional("mode", p.mode)
      .field("hero", p.hero)
      .field("heroName", p.heroName)
      .field("boss", p.boss)
      .field("level", p.level)
      .field("bosses", p.bosses)
      .field("realms", p.realms)
      .optional("seconds", p.seconds)
      .field("image", p.image)
      .optional("sprite", p.sprite)
      .field("build", p.build)
      .field("boons", p.boons)
      .field("foes", p.foes)
      .optional("art", p.art);
}
bool fromJson(const Json& in, RunSharePayload& p, JsonDecoder& d) {
  return d.object(in) && d.optional(in, "mode", p.mode) && d.required(in, "hero", p.hero) &&
         d.required(in, "heroName", p.heroName) && d.required(in, "boss", p.boss) &&
         d.required(in, "level", p.level) && d.required(in, "bosses", p.bosses) &&
         d.required(in, "realms", p.realms) && d.optional(in, "seconds", p.seconds) &&
         d.required(in, "image", p.image) && d.optional(in, "sprite", p.sprite) &&
         d.required(in, "build", p.build) && d.required(in, "boons", p.boons) && d.required(in, "foes", p.foes) &&
         d.optional(in, "art", p.art);
}

// -------------------------------------------------------------- builders

namespace {

constexpr std::array<std::string_view, 3> kRarities{"common", "rare", "legendary"};

std::string_view tierRarity(int tier) {
  if (tier <= 1) return kRarities[0];
  if (tier == 2) return kRarities[1];
  return kRarities[2];
}

}  // namespace

SharedItem RunSharePayload::sharedItem(const RelicItem& item, ItemSlot slot, const RoguelikeHero& hero) {
  const std::string summary = ItemEffect::listSummary(item.effects());
  return {.slot = screens::slotName(slot, hero),
          .name = item.name,
          .summary = std::string(graphemePrefix(summary, kSummaryLength)),
          .rarity = std::string(slot == ItemSlot::relic ? "relic" : tierRarity(item.tier))};
}

std::vector<SharedItem> RunSharePayload::raidBuild(const RoguelikeRun& run) {
  const RoguelikeHero& hero = heroDefinition(run.heroID);
  std::vector<SharedItem> build;
  for (const ItemSlot slot : allItemSlots) {
    if (const std::optional<RelicItem> item = run.wornItem(slot)) build.push_back(sharedItem(*item, slot, hero));
  }
  return build;
}

std::vector<SharedFoe> RunSharePayload::raidFoes(const RoguelikeRun& run) {
  std::vector<SharedFoe> foes;
  const std::vector<SlainFoe> noSlain;
  const std::vector<SlainFoe>& slain = run.slainStored ? *run.slainStored : noSlain;
  if (static_cast<int64_t>(slain.size()) == run.wins) {
    for (const SlainFoe& foe : slain) {
      foes.push_back({.name = foe.name,
                      .level = foe.level,
                      .threat = std::string(rawValue(foe.threat)),
                      .realm = RoguelikeDungeon::named(foe.realmID).title});
    }
  } else {
    for (const std::string& name : run.metNames) foes.push_back({.name = name});
  }
  if (foes.size() > kRaidFoeLimit) foes.erase(foes.begin(), foes.end() - static_cast<std::ptrdiff_t>(kRaidFoeLimit));
  return foes;
}

std::vector<SharedItem> RunSharePayload::classicBuild(std::span<const Weapon> availableWeapons,
                                                      std::string_view equippedWeaponID, double currentDamage) {
  const auto equipped = std::find_if(availableWeapons.begin(), availableWeapons.end(),
                                     [&](const Weapon& weapon) { return weapon.id == equippedWeaponID; });
  if (equipped == availableWeapons.end()) return {};
  // The first third of the catalogue is common, the middle third rare, the
  // last third legendary.
  const std::size_t place = static_cast<std::size_t>(equipped - availableWeapons.begin());
  const std::size_t count = std::max<std::size_t>(availableWeapons.size(), 1);
  const std::size_t third = std::min<std::size_t>(3 * place / count, 2);
  return {{.slot = "Weapon",
           .name = equipped->name,
           .summary = formatCompactNumber(currentDamage) + " damage per hit",
           .rarity = std::string(kRarities[third])}};
}

std::string_view RunSharePayload::classicChapter(int level) {
  static constexpr std::array<std::string_view, 10> kChapters{
      "Original Dungeon", "Crystal Cavern",   "Lava Abyss",       "Haunted Swamp", "Frozen Crypt",
      "Cursed Cathedral", "Ancient Forest",   "Infernal Foundry", "Void Realm",    "Overgrown Temple"};
  const int chapter = std::clamp((level - 1) / 10, 0, 9);
  return kChapters[static_cast<std::size_t>(chapter)];
}

std::vector<SharedFoe> RunSharePayload::classicFoes(std::span<const std::string> encounterNames) {
  std::vector<SharedFoe> foes;
  foes.reserve(kClassicLevels);
  for (int level = 1; level <= kClassicLevels; ++level) {
    const std::size_t index = static_cast<std::size_t>(level - 1);
    const bool guardian = level % 10 == 0 || level == kClassicLevels;
    foes.push_back({.name = index < encounterNames.size() ? encounterNames[index] : std::string(),
                    .level = level,
                    .threat = std::string(guardian ? "guardian" : "standard"),
                    .realm = std::string(classicChapter(level))});
  }
  return foes;
}

}  // namespace tarnwick

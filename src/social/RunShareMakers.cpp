#include "social/RunShareMakers.h"

#include <cmath>

#include "heroes/HeroClassKit.h"
#include "raid/screens/DurationText.h"
#include "support/Base64.h"
#include "support/Text.h"

namespace tarnwick {

namespace {

constexpr int kWornThumbnailSize = 88;
constexpr int kWeaponThumbnailSize = 96;
constexpr std::size_t kBossLength = 80;

int64_t wholeSeconds(double seconds) { return std::isfinite(seconds) ? static_cast<int64_t>(std::trunc(seconds)) : 0; }

// The payload's common part from the card and its PNG.
RunSharePayload payloadOf(const RunShareCard& card, const std::vector<std::uint8_t>& png, const ShareArt& art) {
  RunSharePayload p;
  p.hero = card.heroID;
  p.heroName = card.heroName;
  p.boss = std::string(graphemePrefix(card.boss, kBossLength));
  p.level = card.level;
  p.bosses = card.bosses;
  p.realms = card.realms;
  p.image = base64Encode(png);
  if (art.victoryStrip) p.sprite = art.victoryStrip(card.heroID);
  return p;
}

// The artwork of the first listed weapon with the equipped id, if it has one.
std::optional<std::string> equippedArtwork(const ClassicShareValues& values) {
  for (const Weapon& weapon : values.availableWeapons)
    if (weapon.id == values.equippedWeaponID) return weapon.artworkName;
  return std::nullopt;
}

Async<void> loadPetArt(ShareArt art, std::optional<RaidPet> pet) {
  if (!pet || !art.load) co_return;
  std::vector<std::string> names{sharePetArtName(*pet)};
  co_await art.load(std::move(names));
}

}  // namespace

std::string sharePetArtName(RaidPet pet) { return "raid-pet-" + std::string(rawValue(pet)); }

RunShareCard raidShareCard(const RoguelikeRun& run, const std::string& player) {
  const RoguelikeHero& hero = heroDefinition(run.heroID);
  RunShareCard card;
  card.player = player;
  card.heroID = hero.id;
  card.heroName = hero.name;
  card.boss = run.foeName();
  card.level = run.level;
  card.bosses = run.wins;
  card.realms = run.wins / 3;
  card.journey = screens::durationText(run.elapsedSeconds());
  card.classic = false;
  if (run.petStored) card.pet = raidPetFromRawValue(*run.petStored);
  return card;
}

RunShareCard classicShareCard(const ClassicShareValues& values, const std::string& player) {
  const RoguelikeHero& hero = heroDefinition(values.classicHeroID.value_or("knight"));
  RunShareCard card;
  card.player = player;
  card.heroID = hero.id;
  card.heroName = hero.name;
  // A ladder short of its last name (never in a sound save) names no boss.
  card.boss = values.encounterNames.size() >= RunSharePayload::kClassicLevels
                  ? values.encounterNames[RunSharePayload::kClassicLevels - 1]
                  : std::string();
  card.level = RunSharePayload::kClassicLevels;
  card.bosses = RunSharePayload::kClassicLevels;
  card.realms = 10;
  card.journey = values.classicElapsed ? screens::durationText(*values.classicElapsed) : "—";
  card.classic = true;
  card.pet = values.pet;
  return card;
}

Async<std::vector<BitmapRef>> wornItemThumbnails(RoguelikeRun run, ShareArt art) {
  std::vector<BitmapRef> pictures;
  for (ItemSlot slot : allItemSlots) {
    std::optional<RelicItem> item = run.wornItem(slot);
    if (!item) continue;
    std::optional<std::string> name = item->artworkName();
    BitmapRef picture;
    if (name && art.thumbnail) picture = co_await art.thumbnail(*name, kWornThumbnailSize);
    pictures.push_back(std::move(picture));
  }
  co_return pictures;
}

Async<std::optional<RunSharePayload>> makeRaidSharePayload(RoguelikeRun run, std::string player, ShareArt art) {
  RunShareCard card = raidShareCard(run, player);
  if (art.prepareHero) co_await art.prepareHero(card.heroID);
  co_await loadPetArt(art, card.pet);
  std::optional<std::vector<std::uint8_t>> png = art.renderCard ? art.renderCard(card) : std::nullopt;
  if (!png) co_return std::nullopt;

  RunSharePayload p = payloadOf(card, *png, art);
  p.seconds = wholeSeconds(run.elapsedSeconds());
  p.build = RunSharePayload::raidBuild(run);
  for (const Boon& boon : run.boons) p.boons.push_back(boon.title());
  p.foes = RunSharePayload::raidFoes(run);
  std::vector<BitmapRef> items = co_await wornItemThumbnails(run, art);
  std::vector<BitmapRef> foes(p.foes.size());
  if (art.foeStills) foes = co_await art.foeStills(p.foes);
  p.art = RunShareAtlas::make(items, foes);
  co_return p;
}

Async<std::optional<RunSharePayload>> makeClassicSharePayload(ClassicShareValues values, std::string player,
                                                              ShareArt art) {
  if (!values.isComplete || values.classicTest) co_return std::nullopt;
  RunShareCard card = classicShareCard(values, player);
  if (art.prepareHero) co_await art.prepareHero(card.heroID);
  co_await loadPetArt(art, card.pet);
  std::optional<std::vector<std::uint8_t>> png = art.renderCard ? art.renderCard(card) : std::nullopt;
  if (!png) co_return std::nullopt;

  RunSharePayload p = payloadOf(card, *png, art);
  p.mode = "classic";
  if (values.classicElapsed) p.seconds = wholeSeconds(*values.classicElapsed);
  p.build = RunSharePayload::classicBuild(values.availableWeapons, values.equippedWeaponID, values.currentDamage);
  std::vector<BitmapRef> items;
  if (!p.build.empty()) {
    std::optional<std::string> artwork = equippedArtwork(values);
    BitmapRef picture;
    if (artwork && art.thumbnail) picture = co_await art.thumbnail(*artwork, kWeaponThumbnailSize);
    items.push_back(std::move(picture));
  }
  p.foes = RunSharePayload::classicFoes(values.encounterNames);
  std::vector<BitmapRef> foes(p.foes.size());
  if (art.foeStills) foes = co_await art.foeStills(p.foes);
  p.art = RunShareAtlas::make(items, foes);
  co_return p;
}

}  // namespace tarnwick

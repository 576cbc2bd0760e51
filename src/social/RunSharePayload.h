// What a shared victory posts to the game server: the payload and its parts,
// the builders of its build and foe lists, its two pictures (the hero's
// victory frames as one strip, an atlas of item and foe icons), the post's
// outcome and the link of a shared raid run.
//
//   RunSharePayload payload{.hero = run.heroID, ...};
//   payload.build = RunSharePayload::raidBuild(run);
//   payload.foes = RunSharePayload::raidFoes(run);
//   payload.sprite = HeroVictoryStrip::make(run.heroID);
//   payload.art = RunShareAtlas::make(itemPictures, co_await RunShareAtlas::foeStills(payload.foes));
//   RunShareOutcome outcome = co_await leaderboard.share(payload);
//
// Every record is a value coded to JSON with its field names as keys, in
// declared order; an absent optional is left out. The pictures are drawn on
// `Bitmap`s without smoothing (pixel art), written as PNG and then as
// standard base64 without line breaks. A picture that cannot be made is
// simply absent: missing art never fails a share.
//
// Main thread for `foeStills` and the strip of the shared sheets; the rest
// is pure and safe anywhere.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "art/sprites/HeroSpriteSheet.h"
#include "art/store/Bitmap.h"
#include "classic/Weapons.h"
#include "raid/catalogue/RelicItem.h"
#include "social/RunShareOutcome.h"
#include "support/Date.h"
#include "support/Json.h"
#include "support/Task.h"

namespace tarnwick {

class ArtworkStore;
struct RoguelikeHero;
struct RoguelikeRun;

// One worn item; every field always present.
struct SharedItem {
  std::string slot;     // the slot's display word
  std::string name;
  std::string summary;  // the effects in words, at most 300 grapheme clusters
  std::string rarity;   // "common", "rare", "legendary" or "relic"
  friend bool operator==(const SharedItem&, const SharedItem&) = default;
};

// One foe beaten.
struct SharedFoe {
  std::string name;
  std::optional<int64_t> level{};
  std::optional<std::string> threat{};  // "standard", "elite", "challenge" or "guardian"
  std::optional<std::string> realm{};   // the realm's (or classic chapter's) title
  friend bool operator==(const SharedFoe&, const SharedFoe&) = default;
};

// The hero's victory frames side by side, left to right, in playing order,
// each in a cell of the same width (the image's width / `frames`), every
// floor line `feetY` pixels from the top and every centre point in the
// middle of its cell.
struct HeroVictoryStrip {
  std::string image;  // PNG, base64
  int64_t frames = 0;
  int64_t bodyHeight = 0;  // 52.5 / the first frame's scale, rounded
  int64_t feetY = 0;

  // The strip of the hero's "victory" frames in the default skin, from the
  // process's sheets; none without frames, with cells past 512 pixels or
  // when the picture cannot be written.
  static std::optional<HeroVictoryStrip> make(std::string_view heroID);
  // The same from the frames themselves.
  static std::optional<HeroVictoryStrip> make(std::span<const HeroSpriteSheet::Frame> frames);

  // The largest cell side.
  static constexpr int kMaxSide = 512;

  friend bool operator==(const HeroVictoryStrip&, const HeroVictoryStrip&) = default;
};

// The icons of the build and the foes in one picture: cell k lies in row
// k / 10 and column k % 10 from the top left; a missing picture leaves its
// cell transparent but still counts.
struct RunShareAtlas {
  std::string image;  // PNG, base64
  int64_t cell = kCell;
  int64_t columns = kColumns;
  int64_t items = 0;  // leading cells of the build, one per build entry
  int64_t foes = 0;   // cells after them, one per foe

  static constexpr int kCell = 64;
  static constexpr int kColumns = 10;

  // None when no entry holds a picture, or the picture cannot be written.
  // A null entry is a missing picture.
  static std::optional<RunShareAtlas> make(std::span<const BitmapRef> items, std::span<const BitmapRef> foes);

  // The creature still of each foe's name from `store` (the process's store
  // when none is given), null where there is no art; one entry per foe.
  static Async<std::vector<BitmapRef>> foeStills(std::vector<SharedFoe> foes, ArtworkStore* store = nullptr);

  friend bool operator==(const RunShareAtlas&, const RunShareAtlas&) = default;
};

struct RunSharePayload {
  using SharedItem = tarnwick::SharedItem;
  using SharedFoe = tarnwick::SharedFoe;

  std::optional<std::string> mode{};  // "classic" for a classic rush; absent for a raid run
  std::string hero{};
  std::string heroName{};
  std::string boss{};  // at most 80 grapheme clusters
  int64_t level = 0;
  int64_t bosses = 0;
  int64_t realms = 0;
  std::optional<int64_t> seconds{};
  std::string image{};  // the victory card, PNG in base64
  std::optional<HeroVictoryStrip> sprite{};
  std::vector<SharedItem> build{};
  std::vector<std::string> boons{};
  std::vector<SharedFoe> foes{};
  std::optional<RunShareAtlas> art{};

  static constexpr std::size_t kSummaryLength = 300;
  static constexpr std::size_t kRaidFoeLimit = 200;
  static constexpr int kClassicLevels = 99;

  // The run's worn items, weapon, armor, gear, trinket, relic; empty slots
  // left out.
  static std::vector<SharedItem> raidBuild(const RoguelikeRun& run);
  // One worn item of the build: the slot's word (the hero's own for the
  // gear slot), the effects cut to 300, the rarity by tier ("relic" for the
  // relic slot).
  static SharedItem sharedItem(const RelicItem& item, ItemSlot slot, const RoguelikeHero& hero);
  // The slain foes with level, threat and realm when the record holds one
  // per win, else the met names alone; the last 200.
  static std::vector<SharedFoe> raidFoes(const RoguelikeRun& run);
  // The equipped weapon, if the list holds it: its damage per hit, and its
  // rarity by its third of the list.
  static std::vector<SharedItem> classicBuild(std::span<const Weapon> availableWeapons,
                                              std::string_view equippedWeaponID, double currentDamage);
  // The 99 bosses of the ladder by level; a name missing from
  // `encounterNames` is empty.
  static std::vector<SharedFoe> classicFoes(std::span<const std::string> encounterNames);

  // The chapter title of a classic level (1 ... 99).
  static std::string_view classicChapter(int level);

  friend bool operator==(const RunSharePayload&, const RunSharePayload&) = default;
};

// Optional fields absent from the JSON; read back as the server received them.
void toJson(Json& out, const HeroVictoryStrip& strip);
bool fromJson(const Json& in, HeroVictoryStrip& strip, JsonDecoder& d);
void toJson(Json& out, const RunShareAtlas& atlas);
bool fromJson(const Json& in, RunShareAtlas& atlas, JsonDecoder& d);
void toJson(Json& out, const SharedItem& item);
bool fromJson(const Json& in, SharedItem& item, JsonDecoder& d);
void toJson(Json& out, const SharedFoe& foe);
bool fromJson(const Json& in, SharedFoe& foe, JsonDecoder& d);
void toJson(Json& out, const RunSharePayload& payload);
bool fromJson(const Json& in, RunSharePayload& payload, JsonDecoder& d);

}  // namespace tarnwick

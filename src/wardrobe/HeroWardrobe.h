// HeroWardrobe: which skin each hero wears, and which skins the player may
// wear, the same in both modes.
//
// The game model attaches its preference store while it is built; the hero
// sprite sheets ask `equippedSkin` for every hero drawn without a named skin
// (a tracked read of `selected`, so every figure follows a change); the
// appearance screens test `isUnlocked`, then `select` and `save`.
//
//   HeroWardrobe& wardrobe = HeroWardrobe::shared();
//   wardrobe.attach(&store, artwork);                  // reloads both maps, writes nothing
//   if (wardrobe.isUnlocked("gilded", "knight")) {
//     wardrobe.select("gilded", "knight");             // worn at once; its art is prepared
//     wardrobe.save();
//   }
//   auto worn = wardrobe.equippedSkin("knight");       // the gilded skin
//
// Skins come from the hero sprite catalogue; the wardrobe keeps skin ids
// only. "default" is always wearable where the catalogue lists it, and
// choosing it removes the hero's entry; "studio" is never wearable. Nothing
// in the game adds to `unlocked`: its sets come from the stored record and
// go back unchanged.
//
// The record is compact JSON under "Mirefold.heroWardrobe", a data value:
// {"selected":{hero:skin},"unlocked":{hero:[skin]}}, both members required.
// Bytes that do not decode (damaged, or a newer release's record) load as an
// empty wardrobe and are copied aside ("Mirefold.heroWardrobe.unreadable",
// support/UnreadableCopy.h) in the same batch as the first save over them.
// Only `save` writes.
//
// The shared instance lives for the process; every instance is confined to
// the main thread. The store and the artwork hook are not owned: the model
// that attached them lets go of them as it goes (`letGo`).
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "art/sprites/HeroSpriteCatalog.h"
#include "support/Json.h"
#include "support/Observable.h"
#include "support/PreferencesStore.h"
#include "support/Scheduler.h"
#include "support/Task.h"

namespace tarnwick {

// What the wardrobe's `select` reaches of the artwork store, so that this
// folder does not include it: the model passes one over the process's store,
// tests a fake.
struct HeroWardrobeArtwork {
  Scheduler* scheduler = nullptr;  // where the refresh task runs; none: no refresh
  // Loads and cuts the sheets of the skin the hero now wears.
  std::function<Async<void>(std::string heroID)> prepareHero;
  // Raises the store's revision by one, so every view of artwork redraws.
  std::function<void()> raiseRevision;
};

class HeroWardrobe {
 public:
  using Selection = std::map<std::string, std::string, std::less<>>;
  using SkinIDs = std::set<std::string, std::less<>>;
  using Unlocks = std::map<std::string, SkinIDs, std::less<>>;

  static constexpr std::string_view kDefaultsKey = "Mirefold.heroWardrobe";
  static constexpr std::string_view kDefaultSkin = "default";
  static constexpr std::string_view kStudioSkin = "studio";

  using Artwork = HeroWardrobeArtwork;

  // The stored record.
  struct Saved {
    std::map<std::string, std::string> selected;
    std::map<std::string, std::vector<std::string>> unlocked;
    friend bool operator==(const Saved&, const Saved&) = default;
  };

  // `catalog` null: the shipped catalogue, read when first needed.
  explicit HeroWardrobe(const HeroSpriteCatalog* catalog = nullptr);
  ~HeroWardrobe();
  HeroWardrobe(const HeroWardrobe&) = delete;
  HeroWardrobe& operator=(const HeroWardrobe&) = delete;

  // The process's wardrobe, made on first use with no store and both maps
  // empty.
  static HeroWardrobe& shared();
  // Puts the process's wardrobe back as it was made: no store, no artwork
  // hook, empty maps (the same object, so references to it stay good).
  static void resetSharedForTesting();

  // The skin each hero wears; a hero without an entry wears its first
  // catalogue skin.
  Observable<Selection> selected;
  // The skins other than "default" the player may wear, by hero.
  Observable<Unlocks> unlocked;

  // Replaces the store (none: the wardrobe lives in memory) and the artwork
  // hook, and reloads both maps from the store. Writes nothing.
  void attach(PreferencesStore* defaults, Artwork artwork = {});
  PreferencesStore* defaults() const { return defaults_; }
  // When the wardrobe is still attached to `defaults`, forgets that store and
  // the artwork hook (cancelling a refresh under way) and keeps its maps in
  // memory. The model calls it as it goes.
  void letGo(const PreferencesStore* defaults);

  // The skin the hero wears, by the selection stored under `heroID` in the
  // hero's catalogue entry (the default hero's when the catalogue lacks
  // it): the selected skin, else the first; none when there are no skins.
  std::optional<HeroSpriteCatalog::Skin> equippedSkin(std::string_view heroID, const HeroSpriteCatalog& catalog) const;
  std::optional<HeroSpriteCatalog::Skin> equippedSkin(std::string_view heroID) const;
  // Whether the player may wear the skin on the hero: never "studio"; only a
  // skin of the hero's catalogue skins; "default" always; any other when
  // `unlocked` lists it under `heroID` as passed.
  bool isUnlocked(std::string_view skinID, std::string_view heroID) const;
  // Makes the hero wear the skin ("default" removes its entry), then starts
  // a task that prepares the hero's art and raises the artwork revision once.
  // Returns at once; tests no availability and saves nothing.
  void select(std::string_view skinID, std::string_view heroID);
  // Writes the record: the wearable entries of `selected` (the others stay
  // in memory) and the whole of `unlocked`. Nothing without a store.
  void save();
  // The hero's catalogue skins in order, the default hero's when the
  // catalogue lacks the hero; empty when neither is there.
  std::vector<HeroSpriteCatalog::Skin> catalogueSkins(std::string_view heroID) const;

  // The record as stored, and read back: none when the bytes do not make
  // one (not JSON, a member missing or of another type).
  static std::optional<std::string> encode(const Saved& saved);
  static std::optional<Saved> decode(std::string_view bytes);

 private:
  const HeroSpriteCatalog& catalog() const;
  bool isUnlocked(std::string_view skinID, std::string_view heroID, const Unlocks& unlocks) const;
  void dropArtwork();
  Async<void> refreshArtwork(std::string heroID);

  const HeroSpriteCatalog* catalog_;
  PreferencesStore* defaults_ = nullptr;
  Artwork artwork_;
  // The bytes under the key that did not decode when last attached, until a
  // save has written over them (and kept them aside).
  std::optional<std::string> unreadable_;
  std::unique_ptr<TaskScope> tasks_;
};

void toJson(Json& out, const HeroWardrobe::Saved& saved);
bool fromJson(const Json& in, HeroWardrobe::Saved& saved, JsonDecoder& decoder);

}  // namespace tarnwick

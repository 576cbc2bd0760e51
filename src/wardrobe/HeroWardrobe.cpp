#include "wardrobe/HeroWardrobe.h"

#include <algorithm>

#include "support/UnreadableCopy.h"

namespace tarnwick {

void toJson(Json& out, const HeroWardrobe::Saved& saved) {
  JsonObjectBuilder(out).field("selected", saved.selected).field("unlocked", saved.unlocked);
}

bool fromJson(const Json& in, HeroWardrobe::Saved& saved, JsonDecoder& decoder) {
  return decoder.object(in) && decoder.required(in, "selected", saved.selected) &&
         decoder.required(in, "unlocked", saved.unlocked);
}

HeroWardrobe::HeroWardrobe(const HeroSpriteCatalog* catalog) : catalog_(catalog) {}

HeroWardrobe::~HeroWardrobe() = default;

HeroWardrobe& HeroWardrobe::shared() {
  static HeroWardrobe wardrobe;
  return wardrobe;
}

void HeroWardrobe::resetSharedForTesting() {
  HeroWardrobe& wardrobe = shared();
  wardrobe.dropArtwork();
  wardrobe.defaults_ = nullptr;
  wardrobe.unreadable_.reset();
  wardrobe.selected.set({});
  wardrobe.unlocked.set({});
}

const HeroSpriteCatalog& HeroWardrobe::catalog() const {
  return catalog_ ? *catalog_ : HeroSpriteCatalog::shared();
}

std::optional<std::string> HeroWardrobe::encode(const Saved& saved) {
  auto encoded = encodeJsonText(saved);
  if (!encoded) return std::nullopt;
  return std::move(*encoded);
}

std::optional<HeroWardrobe::Saved> HeroWardrobe::decode(std::string_view bytes) {
  auto decoded = decodeJsonText<Saved>(bytes);
  if (!decoded) return std::nullopt;
  return std::move(*decoded);
}

// ------------------------------------------------------------ loading

void HeroWardrobe::dropArtwork() {
  // The scope goes first: a refresh under way never calls a hook that is gone.
  tasks_.reset();
  artwork_ = {};
}

void HeroWardrobe::attach(PreferencesStore* defaults, Artwork artwork) {
  dropArtwork();
  artwork_ = std::move(artwork);
  if (artwork_.scheduler) tasks_ = std::make_unique<TaskScope>(*artwork_.scheduler);
  defaults_ = defaults;
  unreadable_.reset();

  Saved saved;
  if (defaults_) {
    if (const auto data = defaults_->dataValue(kDefaultsKey)) {
      std::string bytes(data->begin(), data->end());
      if (auto decoded = decode(bytes)) {
        saved = std::move(*decoded);
      } else {
        // Loaded as empty, without a report; kept for the first save.
        unreadable_ = std::move(bytes);
      }
    }
  }

  Unlocks unlocks;
  for (auto& [hero, skins] : saved.unlocked) unlocks.emplace(hero, SkinIDs(skins.begin(), skins.end()));
  unlocked.set(unlocks);

  Selection chosen;
  for (auto& [hero, skin] : saved.selected) {
    if (isUnlocked(skin, hero, unlocks)) chosen.emplace(hero, skin);
  }
  selected.set(std::move(chosen));
}

void HeroWardrobe::letGo(const PreferencesStore* defaults) {
  if (defaults_ != defaults) return;
  dropArtwork();
  defaults_ = nullptr;
  unreadable_.reset();
}

// -------------------------------------------------------------- reading

std::vector<HeroSpriteCatalog::Skin> HeroWardrobe::catalogueSkins(std::string_view heroID) const {
  const HeroSpriteCatalog& skins = catalog();
  const auto entry = skins.heroes.find(skins.resolveHero(heroID));
  if (entry == skins.heroes.end()) return {};
  return entry->second.skins;
}

bool HeroWardrobe::isUnlocked(std::string_view skinID, std::string_view heroID) const {
  return isUnlocked(skinID, heroID, unlocked.peek());
}

bool HeroWardrobe::isUnlocked(std::string_view skinID, std::string_view heroID, const Unlocks& unlocks) const {
  if (skinID == kStudioSkin) return false;
  const std::vector<HeroSpriteCatalog::Skin> skins = catalogueSkins(heroID);
  if (std::none_of(skins.begin(), skins.end(), [&](const auto& skin) { return skin.id == skinID; })) return false;
  if (skinID == kDefaultSkin) return true;
  // The hero id as passed, also when its skins are the default hero's.
  const auto entry = unlocks.find(heroID);
  return entry != unlocks.end() && entry->second.contains(skinID);
}

std::optional<HeroSpriteCatalog::Skin> HeroWardrobe::equippedSkin(std::string_view heroID,
                                                                  const HeroSpriteCatalog& catalog) const {
  const Selection& chosen = selected.get();
  std::optional<std::string_view> skinID;
  if (auto found = chosen.find(heroID); found != chosen.end()) skinID = found->second;
  return catalog.skin(catalog.resolveHero(heroID), skinID);
}

std::optional<HeroSpriteCatalog::Skin> HeroWardrobe::equippedSkin(std::string_view heroID) const {
  return equippedSkin(heroID, catalog());
}

// ------------------------------------------------------------- choosing

void HeroWardrobe::select(std::string_view skinID, std::string_view heroID) {
  selected.mutate([&](Selection& chosen) {
    if (skinID == kDefaultSkin) {
      const auto entry = chosen.find(heroID);
      if (entry == chosen.end()) return false;
      chosen.erase(entry);
      return true;
    }
    const auto entry = chosen.find(heroID);
    if (entry != chosen.end()) {
      if (entry->second == skinID) return false;
      entry->second = std::string(skinID);
      return true;
    }
    chosen.emplace(std::string(heroID), std::string(skinID));
    return true;
  });
  if (tasks_ && artwork_.prepareHero) tasks_->spawn(refreshArtwork(std::string(heroID)));
}

Async<void> HeroWardrobe::refreshArtwork(std::string heroID) {
  co_await artwork_.prepareHero(std::move(heroID));
  if (artwork_.raiseRevision) artwork_.raiseRevision();
}

void HeroWardrobe::save() {
  Saved saved;
  for (const auto& [hero, skin] : selected.peek()) {
    // Entries no longer wearable stay in memory and out of the record.
    if (isUnlocked(skin, hero)) saved.selected.emplace(hero, skin);
  }
  for (const auto& [hero, skins] : unlocked.peek()) {
    saved.unlocked.emplace(hero, std::vector<std::string>(skins.begin(), skins.end()));
  }
  const std::optional<std::string> bytes = encode(saved);
  if (!bytes || !defaults_) return;

  std::vector<PreferenceChange> changes;
  if (unreadable_) {
    if (auto aside = unreadableAsideCopy(*defaults_, kDefaultsKey, *unreadable_)) changes.push_back(std::move(*aside));
  }
  changes.push_back({std::string(kDefaultsKey), PrefValue(PrefValue::Data(bytes->begin(), bytes->end()))});
  // A failed write keeps the unreadable bytes noted, so the next save keeps
  // them aside as it writes.
  if (defaults_->tryApply(std::move(changes))) unreadable_.reset();
}

}  // namespace tarnwick

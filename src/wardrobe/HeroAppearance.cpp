#include "wardrobe/HeroAppearance.h"

#include <cmath>
#include <cstdint>

#include "wardrobe/HeroWardrobe.h"
#include "wardrobe/WardrobeEvents.h"

namespace tarnwick {

HeroAppearance HeroAppearance::make(const HeroWardrobe& wardrobe, std::string_view heroID,
                                    std::optional<std::string> previewID) {
  HeroAppearance out;
  out.heroID = std::string(heroID);
  for (HeroSpriteCatalog::Skin& skin : wardrobe.catalogueSkins(heroID))
    if (skin.id != HeroWardrobe::kStudioSkin) out.skins.push_back(std::move(skin));
  const auto worn = wardrobe.equippedSkin(heroID);
  out.equippedID = worn ? worn->id : std::string(HeroWardrobe::kDefaultSkin);
  out.previewID = std::move(previewID);
  if (const Skin* shown = out.previewSkin()) out.previewUnlocked = wardrobe.isUnlocked(shown->id, heroID);
  return out;
}

const HeroAppearance::Skin* HeroAppearance::previewSkin() const {
  if (skins.empty()) return nullptr;
  const std::string& wanted = previewID ? *previewID : equippedID;
  for (const Skin& skin : skins)
    if (skin.id == wanted) return &skin;
  return &skins.front();
}

std::size_t HeroAppearance::previewIndex() const {
  const Skin* shown = previewSkin();
  return shown ? static_cast<std::size_t>(shown - skins.data()) : 0;
}

const HeroAppearance::Skin* HeroAppearance::neighbour(int steps) const {
  if (skins.empty()) return nullptr;
  return &skins[appearanceStep(previewIndex(), steps, skins.size())];
}

HeroAppearance::Status HeroAppearance::status() const {
  const Skin* shown = previewSkin();
  if (shown && shown->id == equippedID) return Status::equipped;
  return previewUnlocked ? Status::preview : Status::locked;
}

HeroAppearance::Action HeroAppearance::action() const {
  const Skin* shown = previewSkin();
  const bool equipped = shown && shown->id == equippedID;
  if (equipped) return Action::equipped;
  return previewUnlocked ? Action::equip : Action::placeholder;
}

std::string HeroAppearance::counterText() const {
  return std::to_string(previewIndex() + 1) + " / " + std::to_string(skins.size());
}

std::string HeroAppearance::counterLabel() const {
  return "Skin " + std::to_string(previewIndex() + 1) + " of " + std::to_string(skins.size());
}

std::string appearanceDisplayName(const HeroSpriteCatalog::Skin& skin) {
  return skin.id == HeroWardrobe::kDefaultSkin ? std::string("Original") : skin.name;
}

std::string_view appearanceStatusText(HeroAppearance::Status status) {
  switch (status) {
    case HeroAppearance::Status::equipped: return "Currently equipped";
    case HeroAppearance::Status::preview: return "Preview";
    case HeroAppearance::Status::locked: return "Not yet unlocked";
  }
  return "";
}

std::size_t appearanceStep(std::size_t index, int steps, std::size_t count) {
  if (count == 0) return 0;
  const auto n = static_cast<std::int64_t>(count);
  const std::int64_t moved = (static_cast<std::int64_t>(index) + steps) % n;  // keeps the dividend's sign
  return static_cast<std::size_t>((moved + n) % n);
}

std::optional<int> appearanceDragStep(double width, double height) {
  if (!(std::abs(width) > HeroAppearance::kDragThreshold) || !(std::abs(width) > std::abs(height)))
    return std::nullopt;
  return width < 0 ? 1 : -1;
}

std::string appearanceDotLabel(const HeroSpriteCatalog::Skin& skin) { return "Preview " + appearanceDisplayName(skin); }

std::string appearanceNeighbourLabel(int steps, const HeroSpriteCatalog::Skin& skin) {
  return (steps < 0 ? "Previous skin: " : "Next skin: ") + appearanceDisplayName(skin);
}

// ---------------------------------------------------------------- browser

HeroAppearanceBrowser::HeroAppearanceBrowser(HeroWardrobe& wardrobe, std::string heroID,
                                             std::optional<std::string> previewID)
    : previewID(std::move(previewID)), wardrobe_(wardrobe), heroID_(std::move(heroID)) {}

HeroAppearance HeroAppearanceBrowser::appearance() const {
  return HeroAppearance::make(wardrobe_, heroID_, previewID.get());
}

void HeroAppearanceBrowser::appear() { sendWardrobeOpened("hero", heroID_); }

void HeroAppearanceBrowser::setHero(std::string heroID) {
  if (heroID == heroID_) return;
  heroID_ = std::move(heroID);
  previewID.set(std::nullopt);
}

void HeroAppearanceBrowser::preview(std::string skinID) {
  if (previewID.peek() == skinID) return;
  previewID.set(skinID);
  sendSkinPreviewed("hero", heroID_, skinID, wardrobe_.isUnlocked(skinID, heroID_));
}

void HeroAppearanceBrowser::step(int steps) {
  const HeroAppearance shown = HeroAppearance::make(wardrobe_, heroID_, previewID.peek());
  if (const HeroAppearance::Skin* next = shown.neighbour(steps)) preview(next->id);
}

void HeroAppearanceBrowser::drag(double width, double height) {
  if (const auto steps = appearanceDragStep(width, height)) step(*steps);
}

bool HeroAppearanceBrowser::equip(const std::string& skinID) {
  if (!wardrobe_.isUnlocked(skinID, heroID_)) return false;
  wardrobe_.select(skinID, heroID_);
  wardrobe_.save();
  sendSkinEquipped("hero", heroID_, skinID);
  return true;
}

}  // namespace tarnwick

#include "wardrobe/AppearanceWardrobe.h"

#include "wardrobe/PetWardrobe.h"
#include "wardrobe/WardrobeEvents.h"
#include "wardrobe/WardrobePresenter.h"

namespace tarnwick {

AppearanceWardrobe::AppearanceWardrobe(AppearanceWardrobeSetup setup, std::string previewID,
                                       WardrobePresenter* presenter)
    : previewID(std::move(previewID)), setup_(std::move(setup)), presenter_(presenter) {}

WardrobePresenter& AppearanceWardrobe::presenter() const {
  return presenter_ ? *presenter_ : WardrobePresenter::shared();
}

const AppearanceSkin* AppearanceWardrobe::previewed() const {
  const std::string& id = previewID.get();
  for (const AppearanceSkin& skin : setup_.skins)
    if (skin.id == id) return &skin;
  return nullptr;
}

AppearanceSkinStatus AppearanceWardrobe::status(std::string_view skinID) const {
  if (skinID == setup_.equippedID) return AppearanceSkinStatus::equipped;
  return isUnlocked(skinID) ? AppearanceSkinStatus::unlocked : AppearanceSkinStatus::locked;
}

AppearanceLabel AppearanceWardrobe::previewStatusLabel() const {
  switch (status(previewID.get())) {
    case AppearanceSkinStatus::equipped: return {"Equipped", "checkmark.circle.fill", true};
    case AppearanceSkinStatus::unlocked: return {"Unlocked", "checkmark.circle", false};
    case AppearanceSkinStatus::locked: break;
  }
  return {"Locked · Preview", "lock.fill", false};
}

AppearanceLabel AppearanceWardrobe::cellStatusLabel(AppearanceSkinStatus status) {
  switch (status) {
    case AppearanceSkinStatus::equipped: return {"Equipped", "checkmark.circle.fill", true};
    case AppearanceSkinStatus::unlocked: return {"Unlocked", "checkmark.circle", false};
    case AppearanceSkinStatus::locked: break;
  }
  return {"Locked", "lock.fill", false};
}

AppearanceEquipButton AppearanceWardrobe::equipButton() const {
  const std::string& id = previewID.get();
  if (!isUnlocked(id)) return {{"Locked", "lock.fill", false}, false};
  if (id == setup_.equippedID) return {{"Currently equipped", "checkmark", false}, false};
  return {{"Wear this skin", "tshirt", false}, true};
}

std::string AppearanceWardrobe::stageLabel() const {
  const AppearanceSkin* skin = previewed();
  return (skin ? skin->name : std::string("Skin")) + " idle preview";
}

std::string AppearanceWardrobe::cellLabel(const AppearanceSkin& skin) const {
  std::string_view word = "locked";
  switch (status(skin.id)) {
    case AppearanceSkinStatus::equipped: word = "equipped"; break;
    case AppearanceSkinStatus::unlocked: word = "unlocked"; break;
    case AppearanceSkinStatus::locked: break;
  }
  return skin.name + ", " + std::string(word) + ", preview";
}

std::string AppearanceWardrobe::cellHelp(const AppearanceSkin& skin) {
  return "Preview " + skin.name + " without changing your equipped skin";
}

void AppearanceWardrobe::opened() { sendWardrobeOpened(setup_.kind, setup_.subject); }

void AppearanceWardrobe::preview(const std::string& skinID) {
  previewID.set(skinID);
  sendSkinPreviewed(setup_.kind, setup_.subject, skinID, isUnlocked(skinID));
}

bool AppearanceWardrobe::equipPreviewed() {
  const std::string id = previewID.peek();
  // Only what the button offers: never a locked skin, nor the one worn.
  if (!isUnlocked(id) || id == setup_.equippedID) return false;
  if (!setup_.equip || !setup_.equip(id)) return false;
  sendSkinEquipped(setup_.kind, setup_.subject, id);
  presenter().close();
  return true;
}

void AppearanceWardrobe::close() { presenter().close(); }

AppearanceWardrobeSetup petWardrobeSetup(RaidPet pet) {
  AppearanceWardrobeSetup setup;
  setup.title = std::string(displayName(pet)) + "\u2019s wardrobe";
  setup.kind = "pet";
  setup.subject = std::string(rawValue(pet));
  for (const PetSkin& skin : PetWardrobe::shared().skins(pet)) setup.skins.push_back({skin.id, skin.name});
  setup.equippedID = std::string(PetWardrobe::kDefaultSkin);
  setup.isUnlocked = [pet](std::string_view id) { return PetWardrobe::shared().isUnlocked(id, pet); };
  setup.equip = setup.isUnlocked;
  setup.previewStageHeight = 110;
  return setup;
}

}  // namespace tarnwick

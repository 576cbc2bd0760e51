// AppearanceWardrobe: the generic skin browser panel's rules. It is handed a
// title, a list of skins, the worn skin's id and two functions of a skin id
// (may it be worn, wear it), and knows nothing of heroes or pets: `kind` and
// `subject` only label its analytics events. The pet wardrobe builds it
// (`petWardrobeSetup`).
//
//   AppearanceWardrobe panel(petWardrobeSetup(RaidPet::wolf), "default");
//   panel.opened();                              // "skin_wardrobe_opened"
//   panel.preview("frostfang");                  // "skin_previewed", every click
//   auto button = panel.equipButton();           // "Locked", disabled
//   panel.equipPreviewed();                      // false: nothing happens
//
// A successful equip sends "skin_equipped" and closes the wardrobe
// (WardrobePresenter). Main thread only.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "raid/pets/RaidPets.h"
#include "support/Observable.h"

namespace tarnwick {

class WardrobePresenter;

// One skin as the panel sees it.
struct AppearanceSkin {
  std::string id;  // unique within the list
  std::string name;
  friend bool operator==(const AppearanceSkin&, const AppearanceSkin&) = default;
};

// What the panel is handed.
struct AppearanceWardrobeSetup {
  std::string title;    // shown as written
  std::string kind;     // the analytics "kind"
  std::string subject;  // the analytics "subject"
  std::vector<AppearanceSkin> skins;
  std::string equippedID;
  std::function<bool(std::string_view skinID)> isUnlocked;
  // Tries to make the skin the worn one; whether it did.
  std::function<bool(std::string_view skinID)> equip;
  double previewStageHeight = 110;
};

// The first that holds: worn, may be worn, neither.
enum class AppearanceSkinStatus { equipped, unlocked, locked };

// A label of an icon and a text.
struct AppearanceLabel {
  std::string_view text;
  std::string_view symbol;
  bool gold = false;  // else muted grey
  friend bool operator==(const AppearanceLabel&, const AppearanceLabel&) = default;
};

struct AppearanceEquipButton {
  AppearanceLabel label;
  bool enabled = false;
  friend bool operator==(const AppearanceEquipButton&, const AppearanceEquipButton&) = default;
};

// Sizes of the panel, in points.
namespace AppearanceWardrobeLayout {
inline constexpr double kWidth = 440;
inline constexpr double kHeight = 620;
inline constexpr double kStageWidth = 144;
inline constexpr double kStageHeight = 90;
inline constexpr double kThumbWidth = 72;
inline constexpr double kThumbHeight = 44;
inline constexpr double kThumbFrameHeight = 48;
}  // namespace AppearanceWardrobeLayout

inline constexpr std::string_view kOneAppearanceNote = "This character has one appearance.";
inline constexpr std::string_view kLockNote = "This skin is locked. Unlock details will appear here when available.";
inline constexpr std::string_view kWardrobeFootnote = "Appearance only · Shared across Classic and Raid";
inline constexpr std::string_view kCloseWardrobeLabel = "Close wardrobe";

class AppearanceWardrobe {
 public:
  // `presenter` null: the process's presenter.
  AppearanceWardrobe(AppearanceWardrobeSetup setup, std::string previewID, WardrobePresenter* presenter = nullptr);

  const AppearanceWardrobeSetup& setup() const { return setup_; }
  // The previewed skin's id; the panel writes it when a skin is clicked.
  Observable<std::string> previewID;

  // The entry whose id is the preview id; null when none is.
  const AppearanceSkin* previewed() const;
  AppearanceSkinStatus status(std::string_view skinID) const;
  bool isUnlocked(std::string_view skinID) const { return setup_.isUnlocked && setup_.isUnlocked(skinID); }

  // Under the previewed skin's name: "Equipped", "Unlocked", "Locked · Preview".
  AppearanceLabel previewStatusLabel() const;
  // Under a cell's name: "Equipped", "Unlocked", "Locked".
  static AppearanceLabel cellStatusLabel(AppearanceSkinStatus status);
  // "Currently equipped" / "Wear this skin" (enabled) / "Locked": by whether
  // the previewed id may be worn, then whether it is worn.
  AppearanceEquipButton equipButton() const;
  // The lock note shows while the previewed id may not be worn.
  bool showsLockNote() const { return !isUnlocked(previewID.get()); }
  // With fewer than two skins the note takes the grid's place.
  bool showsOneAppearanceNote() const { return setup_.skins.size() < 2; }

  // "<name> idle preview"; "Skin idle preview" for an id not in the list.
  std::string stageLabel() const;
  // "<name>, equipped, preview" (or "unlocked", "locked").
  std::string cellLabel(const AppearanceSkin& skin) const;
  // "Preview <name> without changing your equipped skin".
  static std::string cellHelp(const AppearanceSkin& skin);

  // The panel came on screen: "skin_wardrobe_opened".
  void opened();
  // A cell was clicked: previews it and sends "skin_previewed", also when it
  // was already previewed.
  void preview(const std::string& skinID);
  // The equip button: on success "skin_equipped" and the wardrobe closes;
  // false (nothing sent, nothing closed) when the button is disabled (a
  // locked or the worn skin) or the skin could not be worn.
  bool equipPreviewed();
  // The close button and Escape.
  void close();

 private:
  WardrobePresenter& presenter() const;

  AppearanceWardrobeSetup setup_;
  WardrobePresenter* presenter_;
};

// The pet wardrobe's panel: "<Pet>’s wardrobe", kind "pet", the pet's id,
// its skins with "default" always worn, and equip the same test as may be
// worn, changing nothing: so only "default" shows "Currently equipped", every
// other skin "Locked", and the button is never enabled.
AppearanceWardrobeSetup petWardrobeSetup(RaidPet pet);

}  // namespace tarnwick

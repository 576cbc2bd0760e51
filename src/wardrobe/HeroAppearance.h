// HeroAppearance: what the hero appearance view shows of one hero's skins
// and the player's browsing of them, as plain values; and
// `HeroAppearanceBrowser`, the view's small state (the previewed skin) with
// the steps that change it and the events it sends.
//
//   HeroAppearanceBrowser browser(HeroWardrobe::shared(), "knight", std::nullopt);
//   browser.appear();                         // "skin_wardrobe_opened"
//   browser.step(+1);                         // previews the next skin, "skin_previewed"
//   HeroAppearance shown = browser.appearance();
//   if (shown.action() == HeroAppearance::Action::equip) browser.equip(shown.previewSkin()->id);
//
// Browsing changes only what is previewed; the hero changes its look only
// when a skin is equipped, and then everywhere (HeroWardrobe). "default" is
// shown as "Original"; "studio" is never listed. Main thread only.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "art/sprites/HeroSpriteCatalog.h"
#include "support/Observable.h"

namespace tarnwick {

class HeroWardrobe;

struct HeroAppearance {
  using Skin = HeroSpriteCatalog::Skin;

  // The status line under the skin's name.
  enum class Status { equipped, preview, locked };
  // What the action area holds: an empty 36-point placeholder, a disabled
  // "Equipped", or "Equip".
  enum class Action { placeholder, equipped, equip };

  static constexpr double kPlaceholderHeight = 36;
  // A drag on the stage browses once it is wider than this and than it is tall.
  static constexpr double kDragThreshold = 40;

  std::string heroID;
  std::vector<Skin> skins;          // the catalogue's skins without "studio", in order
  std::string equippedID;           // the worn skin's id; "default" when the wardrobe gives none
  std::optional<std::string> previewID;
  bool previewUnlocked = false;     // whether the preview skin may be worn

  // Reads the wardrobe (a tracked read of its maps).
  static HeroAppearance make(const HeroWardrobe& wardrobe, std::string_view heroID,
                             std::optional<std::string> previewID);

  // The skin whose id is the preview id (the equipped id while none), else
  // the first; null when there are no skins.
  const Skin* previewSkin() const;
  // Its position from 0; 0 when not found.
  std::size_t previewIndex() const;
  // The skin `steps` away from the preview, wrapping at both ends; null when
  // there are no skins.
  const Skin* neighbour(int steps) const;
  // Controls, dots, counter and touchpad browsing show with two skins or more.
  bool browses() const { return skins.size() >= 2; }

  Status status() const;
  Action action() const;
  // "2 / 5" and its spoken form "Skin 2 of 5".
  std::string counterText() const;
  std::string counterLabel() const;
};

// "Original" for "default", else the skin's catalogue name.
std::string appearanceDisplayName(const HeroSpriteCatalog::Skin& skin);
// "Currently equipped", "Preview", "Not yet unlocked".
std::string_view appearanceStatusText(HeroAppearance::Status status);
// ((i + d) mod n + n) mod n: the position `steps` from `index` among `count`.
std::size_t appearanceStep(std::size_t index, int steps, std::size_t count);
// The step a drag on the stage makes when it ends: +1 for a drag to the left
// wider than 40 points and than it is tall, −1 for one to the right; none
// for every other.
std::optional<int> appearanceDragStep(double width, double height);
// "Preview <name>": a dot's label.
std::string appearanceDotLabel(const HeroSpriteCatalog::Skin& skin);
// "Previous skin: <name>" (steps < 0) or "Next skin: <name>".
std::string appearanceNeighbourLabel(int steps, const HeroSpriteCatalog::Skin& skin);
inline constexpr std::string_view kNoAppearances = "No appearances available for this hero.";

// The hero appearance view's state: the hero shown and the skin previewed.
class HeroAppearanceBrowser {
 public:
  HeroAppearanceBrowser(HeroWardrobe& wardrobe, std::string heroID, std::optional<std::string> previewID);

  const std::string& heroID() const { return heroID_; }
  // None: the skin the hero wears. Observed, so the view redraws.
  Observable<std::optional<std::string>> previewID;

  // What to show now (a tracked read of the wardrobe and the preview).
  HeroAppearance appearance() const;

  // The view came on screen: "skin_wardrobe_opened".
  void appear();
  // Another hero: back to the skin it wears, with no event.
  void setHero(std::string heroID);
  // A dot, a step or a drag chose a skin: "skin_previewed" when the id changed.
  void preview(std::string skinID);
  // Nothing without skins.
  void step(int steps);
  void drag(double width, double height);
  // Wears the skin the button was drawn for, when it may be worn, saves and
  // sends "skin_equipped"; false when it may not.
  bool equip(const std::string& skinID);

 private:
  HeroWardrobe& wardrobe_;
  std::string heroID_;
};

}  // namespace tarnwick

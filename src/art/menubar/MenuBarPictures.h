// The tray item's pictures: small outlined pixel-art scenes of the game,
// each drawn once and kept under a key made of everything that went into it.
//
// Every picture is a 120 × 48 pixel bitmap drawn on a 40 × 16 unit canvas
// (3 pixels a unit, origin bottom left): the battle picture (the hero facing
// the foe, or the victorious hero alone), the camp picture (the campfire,
// the hero at camp or the hero beside the loot chest), and the swing's attack
// frames. A picture that could not be drawn is null and is not kept, so the
// next request tries again.
//
// A tray icon shows only the square icons composed from each picture's scene,
// never the wide picture itself, which costs far more to draw: drawn on
// demand, the pictures stand for their scenes and `pixels` draws one only
// when something asks to show it.
//
//   auto& pictures = MenuBarPictures::shared();
//   BitmapRef still = pictures.battle(revision, "Bog Troll", "knight", false, false, false);
//   BitmapRef camp = pictures.camp("knight", 0, /*chest=*/true);
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "art/menubar/TrayIconScene.h"
#include "art/pixels/UnitCanvas.h"
#include "art/sprites/BossPose.h"
#include "art/sprites/BossSpriteFrames.h"
#include "art/sprites/HeroSpriteSheet.h"

namespace tarnwick {

// Where the pictures take their art from; the process's stores by default,
// a fixture in tests.
class MenuBarArt {
 public:
  virtual ~MenuBarArt() = default;
  // The frames of the hero's clip for `pose` (attack standing in for any
  // clip but idle and victory that the hero lacks); empty when not cut.
  virtual std::vector<HeroSpriteSheet::Frame> heroFrames(const HeroPose& pose, std::string_view heroID) const = 0;
  virtual std::optional<double> clipDuration(const HeroPose& pose, std::string_view heroID) const = 0;
  virtual std::optional<BossSpriteSheet::Frame> bossFrame(std::string_view name, BossPose pose) const = 0;
  virtual std::vector<BossSpriteSheet::Frame> bossCachedFrames(std::string_view name) const = 0;
  // The campfire's frames in order; those that did not load are left out.
  virtual const std::vector<BitmapRef>& campfireFrames() const = 0;
  virtual BitmapRef lootChest() const = 0;
  virtual std::int64_t revision() const = 0;
};

// The process's art: hero sheets, the boss frame store, the bundle's
// "campfire_1" … "campfire_4" and "loot_chest" pictures.
MenuBarArt& processMenuBarArt();

// Picture sizes, in pixels and canvas units.
inline constexpr int kMenuBarPixelWidth = 120;
inline constexpr int kMenuBarPixelHeight = 48;
inline constexpr double kMenuBarUnit = 3;
inline constexpr UnitRect kMenuBarCanvasRect{0, 0, 40, 16};
// Where a foe without frames stands, as a block of orange.
inline constexpr UnitRect kMissingFoeRect{24, 3, 11, 10};
inline constexpr UnitColour kMissingFoeColour{1.0, 149.0 / 255.0, 0.0, 1};
inline constexpr UnitColour kHurtTint{1, 0.15, 0.1, 1};
inline constexpr UnitColour kOutlineColour{1, 1, 1, 0.7};
// How much of an icon pixel must be drawn for it to be solid.
inline constexpr double kIconSolidShare = 0.4;

// Where a hero frame stands: its anchor at x 10 (plus its own offset), its
// floor line at y 1.
UnitRect heroRect(const HeroSpriteSheet::Frame& frame);
// The rectangle of a boss frame, centred on x 30 on the floor; none for a
// frame whose sizes are empty (it counts as no frame).
std::optional<UnitRect> bossRect(const BossSpriteSheet::Frame& frame, std::string_view name);

class MenuBarPictures {
 public:
  static constexpr std::size_t kCacheLimit = 512;

  explicit MenuBarPictures(const MenuBarArt& art) : art_(art) {}

  // The process's pictures over the process's art.
  static MenuBarPictures& shared();

  BitmapRef battle(std::int64_t revision, std::string_view name, std::string_view heroID, bool slain, bool hurt,
                   bool won);
  // `heroID` none: the campfire alone.
  BitmapRef camp(const std::optional<std::string>& heroID, int campfireFrame, bool chest);
  // The swing's still (frame −1) and its attack frames for the clip `clip`.
  BitmapRef attackStill(std::int64_t revision, std::string_view name, std::string_view heroID, bool hurt);
  BitmapRef attackFrame(std::int64_t revision, std::string_view name, std::string_view heroID, std::string_view clip,
                        int index);

  // A picture again for a square tray icon `side` pixels wide: its scene
  // composed for the square (see TrayIconScene.h), drawn once per picture and
  // side and kept beside it under its key and the side. A picture this cache
  // no longer holds is shrunk as it is, `side` wide.
  BitmapRef iconPicture(const BitmapRef& picture, int side);

  // Whether each picture is drawn when it is asked for (the default) or
  // stands for its scene until `pixels` draws it. Applies to pictures asked
  // for from now on.
  void setDrawnOnDemand(bool onDemand) { onDemand_ = onDemand; }
  // The wide picture's pixels: the picture itself once drawn; one made on
  // demand is drawn at the first call from the art it was asked for with,
  // whatever this cache has let go since, and kept with it. Null only where
  // drawing failed (the next call tries again).
  static BitmapRef pixels(const BitmapRef& picture);

  const MenuBarArt& art() const { return art_; }
  std::size_t cachedCount() const { return cache_.size(); }

 private:
  // Which scene a picture belongs to: a fight (its artwork revision, foe and
  // hero) or a camp (its revision). Once a picture of another scene of the
  // same kind is drawn, the earlier scene's pictures are never asked for
  // again (the revision only moves on), and they alone would hold the frames
  // of foes long gone.
  struct Group {
    std::string name;
    bool camp = false;
  };
  struct Entry {
    BitmapRef picture;
    Group group;
    // The key without the artwork revision; empty for a square icon.
    std::string stem;
  };

  using Drawing = std::function<void(UnitCanvas&)>;

  BitmapRef lookup(const std::string& key) const;
  // Draws a picture, outlines it and keeps it with its scene. `stem` is
  // `key` without the artwork revision: the picture drawn last under the
  // same stem from the very same art is kept under the new key instead of
  // being drawn again, since new art for one foe raises the revision of
  // every scene.
  BitmapRef drawn(const std::string& key, const std::string& stem, const Group& group, const IconScene& scene,
                  Drawing draw);
  BitmapRef takenOver(const std::string& key, const std::string& stem, const Group& group, const IconScene& scene);
  void keep(const std::string& key, const BitmapRef& picture, const Group& group, const std::string& stem = {});
  void forget(std::unordered_map<std::string, Entry>::iterator entry);
  // Lets go of the pictures of every other scene of `group`'s kind, except
  // those still held outside the cache (a picture on show, a swing's frames),
  // whose square icons may yet be asked for.
  void enter(const Group& group);
  std::optional<IconScene::Hero> iconHero(const std::optional<HeroSpriteSheet::Frame>& frame,
                                          std::string_view heroID) const;
  // The still frame of a clip: frame 2 of victory, frame 0 of any other.
  std::optional<HeroSpriteSheet::Frame> heroStill(const HeroPose& pose, std::string_view heroID) const;
  std::optional<BossSpriteSheet::Frame> damagedFrame(std::string_view name) const;

  const MenuBarArt& art_;
  bool onDemand_ = false;
  std::unordered_map<std::string, Entry> cache_;
  std::deque<std::string> order_;  // oldest first, for eviction past the limit
  std::string fight_, camp_;       // the scenes whose pictures were drawn last
  // Each cached picture's key and scene, for its square icons.
  struct Composed {
    std::string key;
    Group group;
    IconScene scene;
  };
  std::unordered_map<const Bitmap*, Composed> scenes_;
  // The key each stem was last kept under, while the cache holds it.
  std::unordered_map<std::string, std::string> latest_;
};

}  // namespace tarnwick

// Art for the tray picture and swing tests: solid sprites and an art source
// whose hero clips, boss frames, campfire and chest a test sets directly.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "art/menubar/MenuBarPictures.h"

namespace tarnwick::testing_menubar {

inline BitmapRef solid(int w, int h, Rgba8 colour) {
  std::vector<std::uint8_t> bytes;
  for (int i = 0; i < w * h; ++i) bytes.insert(bytes.end(), {colour.r, colour.g, colour.b, colour.a});
  return Bitmap::make(w, h, std::move(bytes));
}

inline constexpr Rgba8 kBlue{40, 60, 200, 255};
inline constexpr Rgba8 kGreen{30, 180, 40, 255};
inline constexpr Rgba8 kClear{0, 0, 0, 0};

// A 6 × 6 unit hero standing with its anchor at x 10 and its floor at y 1.
inline HeroSpriteSheet::Frame heroFrame(Rgba8 colour) { return {solid(6, 6, colour), 3, 6, 6, 0}; }

class FakeArt final : public MenuBarArt {
 public:
  std::vector<HeroSpriteSheet::Frame> heroFrames(const HeroPose& pose, std::string_view) const override {
    auto it = hero.find(pose.rawValue);
    // Like the hero sheets: any clip but idle and victory falls back to attack.
    if (it == hero.end() && pose != HeroPose::idle() && pose != HeroPose::victory()) it = hero.find("attack");
    return it == hero.end() ? std::vector<HeroSpriteSheet::Frame>{} : it->second;
  }
  std::optional<double> clipDuration(const HeroPose&, std::string_view) const override { return duration; }
  std::optional<BossSpriteSheet::Frame> bossFrame(std::string_view, BossPose) const override { return boss; }
  std::vector<BossSpriteSheet::Frame> bossCachedFrames(std::string_view) const override { return cached; }
  const std::vector<BitmapRef>& campfireFrames() const override { return fires; }
  BitmapRef lootChest() const override { return chest; }
  std::int64_t revision() const override { return 3; }

  std::map<std::string, std::vector<HeroSpriteSheet::Frame>> hero;
  std::optional<BossSpriteSheet::Frame> boss;
  std::vector<BitmapRef> fires;
  std::vector<BossSpriteSheet::Frame> cached;
  std::optional<double> duration;
  BitmapRef chest;
};

}  // namespace tarnwick::testing_menubar

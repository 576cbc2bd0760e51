// The pose a hero is shown in: a clip id of the hero sprite catalogue
// ("idle", "attack", "secondary", "special", "victory"). The model's stance
// on the battle stage and the sprite sheets' frames both name it.
#pragma once

#include <compare>
#include <string>

namespace tarnwick {

struct HeroPose {
  std::string rawValue = "idle";

  static HeroPose idle() { return {"idle"}; }
  static HeroPose attack() { return {"attack"}; }
  static HeroPose secondary() { return {"secondary"}; }
  static HeroPose special() { return {"special"}; }
  static HeroPose victory() { return {"victory"}; }
  friend bool operator==(const HeroPose&, const HeroPose&) = default;
  friend auto operator<=>(const HeroPose&, const HeroPose&) = default;
};

}  // namespace tarnwick

#include "HeroArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "ArtRaster.h"
#include "FigurePalette.h"
#include "heroes/RoguelikeHero.h"

namespace tarnwick::artgen {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double deg(double degrees) { return degrees * kPi / 180.0; }

// The cell in art pixels, and the feet within it.
constexpr int kCellArtWidth = 88;
constexpr int kCellArtHeight = 64;
constexpr int kFeetArtX = 30;
constexpr int kFeetArtY = 60;
// Feet to the top of the head, in art pixels.
constexpr double kBodyArt = 36;

enum class Weapon { sword, daggers, staff, sigil, axe, lute, bow, mace, fists, nozzle };
enum class Headgear { helmet, hood, wizardHat, circlet, wildHair, featherCap, elfHood, halo, bald, goggles };

struct HeroLook {
  std::string_view id;
  Weapon weapon;
  Headgear head;
  bool robe;       // a long garment in place of visible legs
  bool bareArms;   // skin from the shoulder
  double girth;    // torso half-width
  // Default colours: garment, trim (leather, wood), accent, metal, hair, glow.
  Hsv cloth, trim, accent, metal, hair, glow;
  // The two variants: the garment and accent hues they move to.
  std::array<std::pair<std::string_view, std::string_view>, 2> variantNames;
  std::array<Hsv, 2> variantCloth, variantAccent;
};

// One row per roster hero, in roster order.
const std::array<HeroLook, 10>& looks() {
  static const std::array<HeroLook, 10> table{{
      {"knight", Weapon::sword, Headgear::helmet, false, false, 5.0,
       {216, 0.55, 0.62}, {28, 0.5, 0.5}, {354, 0.72, 0.76}, {210, 0.12, 0.78}, {30, 0.5, 0.4}, {48, 0.6, 0.98},
       {{{"gilded", "Gilded"}, {"nightsteel", "Nightsteel"}}},
       {{{44, 0.6, 0.7}, {250, 0.3, 0.34}}}, {{{210, 0.6, 0.8}, {150, 0.6, 0.7}}}},
      {"rogue", Weapon::daggers, Headgear::hood, false, false, 4.2,
       {262, 0.3, 0.34}, {26, 0.46, 0.42}, {150, 0.6, 0.66}, {205, 0.1, 0.8}, {20, 0.3, 0.22}, {120, 0.6, 0.9},
       {{{"crimson", "Crimson"}, {"ashen", "Ashen"}}},
       {{{352, 0.6, 0.46}, {220, 0.06, 0.56}}}, {{{40, 0.7, 0.8}, {190, 0.5, 0.8}}}},
      {"wizard", Weapon::staff, Headgear::wizardHat, true, false, 4.6,
       {236, 0.62, 0.6}, {30, 0.5, 0.48}, {48, 0.76, 0.9}, {210, 0.1, 0.8}, {0, 0.0, 0.9}, {190, 0.6, 0.98},
       {{{"ember", "Ember"}, {"frost", "Frost"}}},
       {{{8, 0.7, 0.6}, {196, 0.36, 0.82}}}, {{{44, 0.8, 0.94}, {230, 0.5, 0.9}}}},
      {"evoker", Weapon::sigil, Headgear::circlet, true, false, 4.4,
       {170, 0.5, 0.5}, {40, 0.4, 0.5}, {44, 0.7, 0.9}, {44, 0.5, 0.8}, {10, 0.6, 0.32}, {160, 0.7, 0.98},
       {{{"verdant", "Verdant"}, {"void", "Void"}}},
       {{{110, 0.56, 0.5}, {278, 0.5, 0.38}}}, {{{60, 0.7, 0.9}, {300, 0.5, 0.9}}}},
      {"barbarian", Weapon::axe, Headgear::wildHair, false, true, 5.6,
       {30, 0.46, 0.46}, {24, 0.4, 0.68}, {2, 0.7, 0.66}, {206, 0.12, 0.7}, {18, 0.7, 0.52}, {14, 0.8, 0.96},
       {{{"frost", "Frost"}, {"ember", "Ember"}}},
       {{{200, 0.2, 0.7}, {10, 0.6, 0.5}}}, {{{200, 0.5, 0.86}, {30, 0.8, 0.9}}}},
      {"bard", Weapon::lute, Headgear::featherCap, false, false, 4.4,
       {330, 0.5, 0.62}, {30, 0.56, 0.56}, {48, 0.7, 0.9}, {44, 0.5, 0.82}, {36, 0.6, 0.4}, {300, 0.5, 0.98},
       {{{"sapphire", "Sapphire"}, {"meadow", "Meadow"}}},
       {{{220, 0.6, 0.62}, {100, 0.5, 0.56}}}, {{{190, 0.5, 0.9}, {48, 0.7, 0.9}}}},
      {"archer", Weapon::bow, Headgear::elfHood, false, false, 4.2,
       {112, 0.5, 0.46}, {30, 0.5, 0.46}, {40, 0.6, 0.8}, {205, 0.1, 0.76}, {44, 0.5, 0.8}, {90, 0.7, 0.96},
       {{{"autumn", "Autumn"}, {"moonlit", "Moonlit"}}},
       {{{24, 0.66, 0.56}, {226, 0.3, 0.5}}}, {{{48, 0.7, 0.9}, {200, 0.2, 0.9}}}},
      {"lightbringer", Weapon::mace, Headgear::halo, true, false, 4.8,
       {48, 0.1, 0.92}, {40, 0.56, 0.66}, {44, 0.78, 0.94}, {44, 0.62, 0.86}, {40, 0.5, 0.7}, {50, 0.8, 1.0},
       {{{"dusk", "Dusk"}, {"dawn", "Dawn"}}},
       {{{262, 0.3, 0.46}, {16, 0.4, 0.9}}}, {{{300, 0.5, 0.9}, {30, 0.8, 0.96}}}},
      {"monk", Weapon::fists, Headgear::bald, true, true, 4.6,
       {30, 0.8, 0.86}, {10, 0.6, 0.5}, {4, 0.7, 0.6}, {40, 0.4, 0.6}, {20, 0.4, 0.3}, {190, 0.5, 0.98},
       {{{"jade", "Jade"}, {"crimson", "Crimson"}}},
       {{{150, 0.5, 0.6}, {356, 0.66, 0.62}}}, {{{44, 0.7, 0.86}, {40, 0.6, 0.8}}}},
      {"engineer", Weapon::nozzle, Headgear::goggles, false, false, 4.8,
       {28, 0.46, 0.5}, {206, 0.2, 0.44}, {20, 0.8, 0.84}, {40, 0.46, 0.74}, {14, 0.5, 0.34}, {30, 0.9, 1.0},
       {{{"copper", "Copper"}, {"soot", "Soot"}}},
       {{{20, 0.66, 0.62}, {230, 0.08, 0.36}}}, {{{190, 0.6, 0.86}, {50, 0.8, 0.9}}}},
  }};
  return table;
}

const HeroLook& lookOf(std::string_view id) {
  for (const HeroLook& look : looks()) {
    if (look.id == id) return look;
  }
  return looks().front();
}

FigurePalette heroPalette(const HeroLook& look, int variant) {
  FigurePalette p;
  const bool shifted = variant > 0;
  const std::size_t v = shifted ? static_cast<std::size_t>(variant - 1) : 0;
  p.set(Material::body, shifted ? look.variantCloth[v] : look.cloth);
  p.set(Material::second, look.trim);
  p.set(Material::accent, shifted ? look.variantAccent[v] : look.accent);
  p.set(Material::metal, look.metal);
  p.set(Material::hair, look.hair);
  p.set(Material::skin, {24, 0.36, 0.86});
  p.set(Material::glow, look.glow);
  p.set(Material::eye, {230, 0.3, 0.3});
  p.set(Material::glint, {60, 0.05, 0.95});
  return p;
}

// Where the body parts are in one frame. Angles are measured from straight
// down, turning towards the facing side: 90° points forward, 180° up.
struct Stance {
  double bob = 0;       // art pixels the upper body sinks
  double lean = 0;      // forward lean of the upper body, radians
  double frontArm = deg(20), backArm = deg(-10);
  double weapon = deg(150);  // the held item's direction
  double stride = 0;    // feet apart, art pixels
  double effect = 0;    // 0 none ... 1 the full class effect
  int sparkle = 0;      // victory sparkles
};

// The clips: id, frames, duration, motion.
struct ClipPlan {
  std::string_view id;
  int frames;
  double duration;
  std::optional<HeroSheetLayout::Motion> motion;
};
constexpr std::array<ClipPlan, 5> kClips{{
    {"idle", 4, 0.8, std::nullopt},
    {"attack", 4, 0.30, HeroSheetLayout::Motion::lunge},
    {"secondary", 4, 0.36, HeroSheetLayout::Motion::brace},
    {"special", 6, 0.54, std::nullopt},
    {"victory", 4, 0.9, std::nullopt},
}};
constexpr int kMostFrames = 6;

Stance stanceFor(std::string_view clip, int frame, Weapon weapon) {
  Stance s;
  const bool ranged = weapon == Weapon::bow || weapon == Weapon::sigil || weapon == Weapon::nozzle;
  if (clip == "idle") {
    constexpr double bob[4] = {0, 0, 1, 1};
    constexpr double sway[4] = {0, 4, 8, 4};
    s.bob = bob[frame];
    s.frontArm = deg(24 + sway[frame]);
    s.backArm = deg(-12 - sway[frame] / 2);
    s.weapon = deg(148 + sway[frame]);
  } else if (clip == "attack") {
    // Wind up, strike, follow through, recover.
    constexpr double arm[4] = {-30, 92, 118, 40};
    constexpr double tool[4] = {200, 96, 120, 150};
    constexpr double lean[4] = {-6, 12, 14, 4};
    constexpr double stride[4] = {2, 7, 7, 3};
    s.frontArm = deg(ranged ? std::clamp(arm[frame], 60.0, 96.0) : arm[frame]);
    s.weapon = deg(ranged ? 92 : tool[frame]);
    s.lean = deg(lean[frame]);
    s.stride = stride[frame];
    s.backArm = deg(ranged ? 80 : -20);
    s.effect = frame == 1 ? 0.4 : 0;
  } else if (clip == "secondary") {
    // Braced low: the guard comes up, a low sweep, back to guard.
    constexpr double arm[4] = {60, 80, 40, 64};
    constexpr double tool[4] = {110, 70, 60, 100};
    s.bob = 2;
    s.stride = 6;
    s.lean = deg(-4);
    s.frontArm = deg(arm[frame]);
    s.weapon = deg(tool[frame]);
    s.backArm = deg(50);
  } else if (clip == "special") {
    // Gather (two frames), release (three), settle.
    constexpr double arm[6] = {-10, 150, 96, 96, 96, 50};
    constexpr double tool[6] = {200, 176, 96, 96, 100, 140};
    constexpr double power[6] = {0.1, 0.3, 0.7, 1.0, 0.8, 0.2};
    s.frontArm = deg(arm[frame]);
    s.weapon = deg(tool[frame]);
    s.effect = power[frame];
    s.stride = frame >= 2 && frame <= 4 ? 6 : 2;
    s.lean = deg(frame >= 2 && frame <= 4 ? 8 : 0);
    s.backArm = deg(frame >= 2 && frame <= 4 ? 60 : 10);
  } else {
    // Victory: the weapon goes up and stays; the third frame is the still.
    constexpr double arm[4] = {100, 168, 172, 166};
    constexpr double back[4] = {10, 40, 150, 40};
    s.frontArm = deg(arm[frame]);
    s.backArm = deg(back[frame]);
    s.weapon = deg(frame == 0 ? 150 : 178);
    s.sparkle = frame;
  }
  return s;
}

Point along(Point from, double angle, double length) {
  return {from.x + std::sin(angle) * length, from.y + std::cos(angle) * length};
}

class HeroPainter {
 public:
  HeroPainter(ArtRaster& raster, const HeroLook& look, const Stance& stance) : r(raster), look(look), s(stance) {}

  void paint() {
    const double hipY = -14;
    const double shoulderY = -25 + s.bob;
    // The upper body leans about the hips.
    hip = {0, hipY};
    shoulder = rotate({0, shoulderY});
    neck = rotate({0.6, -27 + s.bob});
    head = rotate({1.0, -31.5 + s.bob});
    const double half = s.stride / 2;

    if (look.weapon == Weapon::nozzle) fuelTank();
    // Legs: the back leg first.
    const Material legs = look.robe ? Material::body : look.head == Headgear::helmet ? Material::metal : Material::second;
    r.beginPart(legs);
    r.capsule(-1, hipY, -1 - half, -1.8, 2.0, 1.8);
    r.beginPart(Material::second);
    r.rect(-3.2 - half, -2.2, 0.6 - half, 0);  // back boot
    backArm();
    r.beginPart(legs);
    r.capsule(1, hipY, 1 + half, -1.8, 2.1, 1.9);
    r.beginPart(Material::second);
    r.rect(-0.8 + half, -2.4, 3.6 + half, 0);  // front boot
    torso();
    headAndGear();
    if (look.weapon == Weapon::sword) shield();
    frontArmAndWeapon();
    if (s.effect > 0) classEffect();
    if (s.sparkle > 0) sparkles();
  }

 private:
  Point rotate(Point p) const {
    // About the hip, the upper body leaning forward by `lean`.
    const double dx = p.x - hip.x, dy = p.y - hip.y;
    const double c = std::cos(s.lean), sn = std::sin(s.lean);
    return {hip.x + dx * c - dy * sn, hip.y + dx * sn + dy * c};
  }

  void torso() {
    r.beginPart(Material::body);
    const double g = look.girth;
    const Point top = shoulder;
    if (look.robe) {
      // A robe widening to the ground.
      r.polygon({{top.x - g, top.y - 1}, {top.x + g, top.y - 1}, {g + 2.6 + s.stride / 2, -0.6},
                 {-g - 2.6 - s.stride / 2, -0.6}});
      r.beginPart(Material::accent);
      r.rect(-g - 2.0 - s.stride / 2, -2.6, g + 2.0 + s.stride / 2, -1.2);  // hem
    } else {
      r.polygon({{top.x - g, top.y - 1}, {top.x + g, top.y - 1}, {hip.x + g - 0.6, hip.y + 1.5},
                 {hip.x - g + 0.6, hip.y + 1.5}});
    }
    r.beginPart(Material::second);
    const Point belt = rotate({0, -14.5});
    r.rect(belt.x - g, belt.y - 0.8, belt.x + g, belt.y + 0.8);
    if (look.weapon == Weapon::fists) {
      // Prayer beads across the chest.
      r.beginPart(Material::accent);
      for (int i = 0; i < 6; ++i) {
        const Point bead = rotate({-2.5 + i * 1.1, -24.5 + s.bob + i * 1.4});
        r.ellipse(bead.x, bead.y, 0.7, 0.7);
      }
    }
    if (look.weapon == Weapon::axe) {
      // Furs over the shoulders.
      r.beginPart(Material::hair);
      r.ellipse(shoulder.x - 1.5, shoulder.y, g + 1.2, 2.4);
    }
    if (look.head == Headgear::helmet) {
      // A tabard stripe over the mail.
      r.beginPart(Material::accent);
      r.rect(shoulder.x - 1.2, shoulder.y + 1, shoulder.x + 1.6, belt.y - 1);
    }
  }

  void headAndGear() {
    const Point h = head;
    if (look.head == Headgear::wildHair) {
      r.beginPart(Material::hair);
      r.ellipse(h.x - 2.2, h.y + 1.5, 4.2, 5.2);  // the mane behind
    }
    r.beginPart(Material::skin);
    r.ellipse(h.x, h.y, 4.0, 4.3);
    r.ellipse(h.x + 3.6, h.y + 0.8, 1.0, 1.0);  // the nose
    switch (look.head) {
      case Headgear::helmet:
        r.beginPart(Material::metal);
        r.polygon({{h.x - 4.6, h.y + 0.5}, {h.x - 4.2, h.y - 3.6}, {h.x, h.y - 5.0}, {h.x + 4.4, h.y - 3.2},
                   {h.x + 4.6, h.y - 0.8}, {h.x - 1.0, h.y - 0.6}, {h.x - 1.2, h.y + 3.8}, {h.x - 4.6, h.y + 3.6}});
        r.beginPart(Material::accent);
        r.capsule(h.x - 1.0, h.y - 5.0, h.x - 5.0, h.y - 7.0, 1.2, 0.8);  // the plume
        break;
      case Headgear::hood:
      case Headgear::elfHood:
        r.beginPart(look.head == Headgear::hood ? Material::body : Material::second);
        r.polygon({{h.x - 5.0, h.y + 4.2}, {h.x - 5.2, h.y - 2.0}, {h.x - 1.0, h.y - 5.2}, {h.x + 3.6, h.y - 3.6},
                   {h.x + 4.4, h.y - 1.6}, {h.x + 0.6, h.y - 1.8}, {h.x - 1.4, h.y + 4.6}});
        if (look.head == Headgear::hood) {
          r.beginPart(Material::body);
          r.rect(h.x + 0.4, h.y + 1.8, h.x + 4.2, h.y + 3.6);  // the mask over the mouth
        } else {
          // Elven ears, long and pointed back.
          r.beginPart(Material::skin);
          r.polygon({{h.x - 1.2, h.y - 0.4}, {h.x - 5.6, h.y - 4.6}, {h.x - 0.4, h.y + 1.4}});
        }
        break;
      case Headgear::wizardHat:
        r.beginPart(Material::body);
        r.capsule(h.x - 6.0, h.y - 3.0, h.x + 6.0, h.y - 3.0, 1.0, 1.0);  // the brim
        r.polygon({{h.x - 3.8, h.y - 3.4}, {h.x + 3.8, h.y - 3.4}, {h.x - 2.0, h.y - 11.0}, {h.x - 5.6, h.y - 12.6}});
        r.beginPart(Material::accent);
        r.rect(h.x - 3.8, h.y - 5.0, h.x + 3.6, h.y - 3.8);  // the band
        r.beginPart(Material::hair);
        r.polygon({{h.x + 1.0, h.y + 2.0}, {h.x + 4.4, h.y + 2.0}, {h.x + 2.0, h.y + 7.4}});  // the beard
        break;
      case Headgear::circlet:
        r.beginPart(Material::hair);
        r.polygon({{h.x - 4.6, h.y + 3.6}, {h.x - 4.4, h.y - 3.0}, {h.x + 1.0, h.y - 4.8}, {h.x + 4.0, h.y - 2.4},
                   {h.x - 1.2, h.y - 1.8}, {h.x - 2.0, h.y + 5.4}});
        r.beginPart(Material::metal);
        r.rect(h.x - 4.2, h.y - 3.2, h.x + 3.6, h.y - 2.2);
        r.beginPart(Material::glow);
        r.ellipse(h.x + 2.4, h.y - 2.8, 0.8, 0.8);
        break;
      case Headgear::wildHair:
        r.beginPart(Material::hair);
        r.polygon({{h.x - 4.4, h.y}, {h.x - 3.6, h.y - 4.4}, {h.x + 1.0, h.y - 5.0}, {h.x + 4.2, h.y - 2.6},
                   {h.x + 1.4, h.y - 2.4}, {h.x - 1.0, h.y}});
        r.polygon({{h.x + 1.0, h.y + 2.2}, {h.x + 4.6, h.y + 2.0}, {h.x + 2.4, h.y + 6.0}});  // the beard
        break;
      case Headgear::featherCap:
        r.beginPart(Material::hair);
        r.ellipse(h.x - 2.2, h.y + 0.6, 2.4, 3.2);
        r.beginPart(Material::body);
        r.polygon({{h.x - 5.0, h.y - 2.4}, {h.x + 4.8, h.y - 2.8}, {h.x + 1.0, h.y - 6.4}, {h.x - 3.2, h.y - 5.6}});
        r.beginPart(Material::accent);
        r.capsule(h.x - 2.6, h.y - 4.8, h.x - 7.8, h.y - 9.4, 1.1, 0.5);  // the feather
        break;
      case Headgear::halo:
        r.beginPart(Material::hair);
        r.polygon({{h.x - 4.4, h.y + 2.0}, {h.x - 4.0, h.y - 3.6}, {h.x + 2.0, h.y - 4.6}, {h.x + 4.0, h.y - 2.2},
                   {h.x - 1.2, h.y - 2.0}, {h.x - 1.8, h.y + 3.4}});
        r.beginPart(Material::glow);
        r.capsule(h.x - 3.6, h.y - 6.6, h.x + 3.2, h.y - 6.6, 0.7, 0.7);
        break;
      case Headgear::bald:
        r.beginPart(Material::accent);
        r.rect(h.x - 4.0, h.y - 2.2, h.x + 3.8, h.y - 1.2);  // the headband
        r.capsule(h.x - 4.0, h.y - 1.6, h.x - 6.6, h.y + 1.8, 0.7, 0.5);
        break;
      case Headgear::goggles:
        r.beginPart(Material::hair);
        r.polygon({{h.x - 4.6, h.y + 1.6}, {h.x - 4.0, h.y - 4.0}, {h.x + 2.0, h.y - 4.8}, {h.x + 4.2, h.y - 2.8},
                   {h.x - 1.4, h.y - 2.4}});
        r.beginPart(Material::metal);
        r.rect(h.x - 4.2, h.y - 3.0, h.x + 4.2, h.y - 1.8);
        r.beginPart(Material::glow);
        r.ellipse(h.x + 2.6, h.y - 2.6, 1.2, 1.2);
        break;
    }
    if (look.head != Headgear::goggles) r.eye(h.x + 2.0, h.y - 0.8, 1, ArtRaster::EyeState::open);
  }

  void backArm() {
    const Point from = rotate({-1.2, -24.5 + s.bob});
    backHand = along(from, s.backArm, 8.5);
    r.beginPart(look.bareArms ? Material::skin : Material::body);
    r.capsule(from.x, from.y, backHand.x, backHand.y, 1.7, 1.4);
    r.beginPart(Material::skin);
    r.ellipse(backHand.x, backHand.y, 1.4, 1.4);
    if (look.weapon == Weapon::daggers) dagger(backHand, s.backArm + deg(80), 6.0);
  }

  void shield() {
    // Held at the chest on the far arm; pushed out in the bash.
    const double push = s.effect > 0.5 ? 7.0 : s.effect > 0 ? 3.0 : 0.0;
    const Point c = rotate({5.6 + push, -19 + s.bob});
    r.beginPart(Material::metal);
    r.polygon({{c.x - 2.6, c.y - 5.6}, {c.x + 2.6, c.y - 5.6}, {c.x + 2.8, c.y + 1.0}, {c.x, c.y + 5.4},
               {c.x - 2.8, c.y + 1.0}});
    r.beginPart(Material::accent);
    r.polygon({{c.x - 1.6, c.y - 4.4}, {c.x + 1.6, c.y - 4.4}, {c.x + 1.7, c.y + 0.8}, {c.x, c.y + 3.8},
               {c.x - 1.7, c.y + 0.8}});
    r.beginPart(Material::metal);
    r.rect(c.x - 0.5, c.y - 3.6, c.x + 0.5, c.y + 2.6);  // the cross on the face
  }

  void frontArmAndWeapon() {
    const Point from = rotate({1.4, -24.5 + s.bob});
    hand = along(from, s.frontArm, 9.0);
    if (look.weapon == Weapon::lute) lute();
    if (look.weapon == Weapon::bow) bow();
    r.beginPart(look.bareArms ? Material::skin : Material::body);
    r.capsule(from.x, from.y, hand.x, hand.y, 1.8, 1.5);
    r.beginPart(look.weapon == Weapon::fists ? Material::second : Material::skin);
    const double fist = look.weapon == Weapon::fists ? 2.0 : 1.5;
    r.ellipse(hand.x, hand.y, fist, fist);
    switch (look.weapon) {
      case Weapon::sword: sword(); break;
      case Weapon::daggers: dagger(hand, s.weapon, 7.0); break;
      case Weapon::staff: staff(); break;
      case Weapon::sigil: sigil(); break;
      case Weapon::axe: axe(); break;
      case Weapon::mace: mace(); break;
      case Weapon::nozzle: nozzle(); break;
      case Weapon::lute:
      case Weapon::bow:
      case Weapon::fists: break;
    }
  }

  void sword() {
    const Point guard = along(hand, s.weapon, 1.8);
    const Point tip = along(hand, s.weapon, 15.0);
    r.beginPart(Material::metal);
    r.capsule(guard.x, guard.y, tip.x, tip.y, 1.1, 0.6);
    r.beginPart(Material::accent);
    const Point g0 = along(guard, s.weapon + kPi / 2, 2.4), g1 = along(guard, s.weapon - kPi / 2, 2.4);
    r.capsule(g0.x, g0.y, g1.x, g1.y, 0.7, 0.7);
    const Point pommel = along(hand, s.weapon + kPi, 2.0);
    r.ellipse(pommel.x, pommel.y, 0.8, 0.8);
  }

  void dagger(Point at, double angle, double length) {
    const Point guard = along(at, angle, 1.4);
    const Point tip = along(at, angle, length);
    r.beginPart(Material::metal);
    r.capsule(guard.x, guard.y, tip.x, tip.y, 0.9, 0.5);
    r.beginPart(Material::second);
    const Point g0 = along(guard, angle + kPi / 2, 1.5), g1 = along(guard, angle - kPi / 2, 1.5);
    r.capsule(g0.x, g0.y, g1.x, g1.y, 0.6, 0.6);
  }

  void staff() {
    const Point foot = along(hand, s.weapon + kPi, 10.0);
    tipPoint = along(hand, s.weapon, 11.0);
    r.beginPart(Material::second);
    r.capsule(foot.x, foot.y, tipPoint.x, tipPoint.y, 0.9, 0.9);
    r.beginPart(Material::glow);
    r.ellipse(tipPoint.x, tipPoint.y, 2.2 + s.effect, 2.2 + s.effect);
  }

  void sigil() {
    // A rune ring floating before the open hand.
    tipPoint = along(hand, s.frontArm, 4.0);
    const double radius = 3.0 + 1.5 * s.effect;
    r.beginPart(Material::glow);
    for (int i = 0; i < 8; ++i) {
      const double a = i * kPi / 4;
      r.ellipse(tipPoint.x + std::cos(a) * radius, tipPoint.y + std::sin(a) * radius, 0.8, 0.8);
    }
    r.beginPart(Material::accent);
    r.rect(tipPoint.x - 0.6, tipPoint.y - 1.6, tipPoint.x + 0.6, tipPoint.y + 1.6);
    r.rect(tipPoint.x - 1.6, tipPoint.y - 0.6, tipPoint.x + 1.6, tipPoint.y + 0.6);
  }

  void axe() {
    const Point foot = along(hand, s.weapon + kPi, 2.0);
    const Point top = along(hand, s.weapon, 13.0);
    r.beginPart(Material::second);
    r.capsule(foot.x, foot.y, top.x, top.y, 0.9, 0.9);
    // A broad bearded head: the edge sweeps past both ends of its socket.
    r.beginPart(Material::metal);
    const Point b0 = along(top, s.weapon + kPi, 6.0);
    const Point e0 = along(along(b0, s.weapon + kPi, 1.5), s.weapon + kPi / 2, 7.0);
    const Point e1 = along(along(top, s.weapon, 1.5), s.weapon + kPi / 2, 7.5);
    const Point back = along(along(top, s.weapon + kPi, 3.0), s.weapon - kPi / 2, 2.6);
    r.polygon({along(top, s.weapon, 0.5), e1, e0, b0, back});
  }

  void mace() {
    const Point foot = along(hand, s.weapon + kPi, 2.0);
    tipPoint = along(hand, s.weapon, 10.0);
    r.beginPart(Material::metal);
    r.capsule(foot.x, foot.y, tipPoint.x, tipPoint.y, 0.8, 0.8);
    for (int i = 0; i < 4; ++i) {
      const Point spike = along(tipPoint, s.weapon + i * kPi / 2 + kPi / 4, 3.4);
      r.capsule(tipPoint.x, tipPoint.y, spike.x, spike.y, 0.8, 0.5);
    }
    r.beginPart(Material::glow);
    r.ellipse(tipPoint.x, tipPoint.y, 2.4, 2.4);  // the sunstone
  }

  void lute() {
    // Held across the body; the neck points up and forward.
    const Point body = rotate({3.6, -16.5 + s.bob});
    const double neckAngle = s.frontArm > deg(140) ? deg(170) : deg(135);
    const Point end = along(body, neckAngle, 11.0);
    r.beginPart(Material::second);
    r.capsule(body.x, body.y, end.x, end.y, 0.8, 0.7);
    r.beginPart(Material::accent);
    r.ellipse(body.x, body.y, 3.6, 3.0);
    r.beginPart(Material::second);
    r.ellipse(body.x + 0.4, body.y - 0.4, 0.9, 0.9);  // the sound hole
    r.beginPart(Material::metal);
    r.rect(end.x - 1.0, end.y - 1.2, end.x + 1.0, end.y + 0.6);  // the pegs
    tipPoint = body;
  }

  void bow() {
    // Held out at arm's length, string drawn towards the chest when shooting.
    const Point grip = along(rotate({1.4, -24.5 + s.bob}), s.frontArm, 9.0);
    r.beginPart(Material::second);
    const double up = -8.0, down = 7.0;
    r.capsule(grip.x, grip.y, grip.x - 2.0, grip.y + up, 0.8, 0.6);
    r.capsule(grip.x, grip.y, grip.x - 2.0, grip.y + down, 0.8, 0.6);
    const double pull = s.effect > 0 ? 5.0 : 1.0;
    r.beginPart(Material::metal);
    r.capsule(grip.x - 2.0, grip.y + up, grip.x - 2.0 - pull, grip.y, 0.5, 0.5);
    r.capsule(grip.x - 2.0 - pull, grip.y, grip.x - 2.0, grip.y + down, 0.5, 0.5);
    tipPoint = grip;
  }

  void fuelTank() {
    const Point back = rotate({-5.4, -19 + s.bob});
    r.beginPart(Material::metal);
    r.ellipse(back.x, back.y - 3.0, 2.8, 2.0);
    r.rect(back.x - 2.8, back.y - 3.0, back.x + 2.8, back.y + 4.0);
    r.ellipse(back.x, back.y + 4.0, 2.8, 1.6);
    r.beginPart(Material::accent);
    r.rect(back.x - 2.8, back.y, back.x + 2.8, back.y + 1.0);
  }

  void nozzle() {
    tipPoint = along(hand, s.weapon, 7.0);
    const Point tank = rotate({-4.0, -14 + s.bob});
    r.beginPart(Material::second);
    r.capsule(tank.x, tank.y, hand.x - 0.4, hand.y + 0.8, 0.6, 0.6);  // the hose
    r.beginPart(Material::metal);
    r.capsule(hand.x, hand.y, tipPoint.x, tipPoint.y, 1.0, 0.8);
    r.beginPart(Material::accent);
    const Point ring = along(hand, s.weapon, 4.0);
    r.ellipse(ring.x, ring.y, 1.1, 1.1);
  }

  void classEffect() {
    const double e = s.effect;
    switch (look.weapon) {
      case Weapon::sword: {
        // The shield bash: an impact star before the shield.
        r.beginPart(Material::glow);
        const Point c = rotate({14.0, -19 + s.bob});
        for (int i = 0; i < 6; ++i) {
          const Point ray = along(c, deg(30 + 60 * i), 2.0 + 4.0 * e);
          r.capsule(c.x, c.y, ray.x, ray.y, 0.8, 0.5);
        }
        break;
      }
      case Weapon::daggers: {
        // Twin slashes.
        r.beginPart(Material::glow);
        for (int k = 0; k < 2; ++k) {
          for (int i = 0; i < 5; ++i) {
            const double a = deg(40 + 25 * i);
            const Point p = along({hand.x + 2 + 4 * k, hand.y - 2 + 4 * k}, a, 6 + 3 * e);
            r.ellipse(p.x, p.y, 0.9, 0.9);
          }
        }
        break;
      }
      case Weapon::staff: {
        // The burst: a ring of sparks round the orb.
        r.beginPart(Material::glow);
        const double radius = 3 + 8 * e;
        for (int i = 0; i < 10; ++i) {
          const double a = i * kPi / 5;
          r.ellipse(tipPoint.x + 6 * e + std::cos(a) * radius, tipPoint.y + std::sin(a) * radius, 1.0, 1.0);
        }
        r.ellipse(tipPoint.x + 6 * e, tipPoint.y, 2 + 2 * e, 2 + 2 * e);
        break;
      }
      case Weapon::sigil: {
        // A beam from the sigil.
        r.beginPart(Material::glow);
        r.capsule(tipPoint.x + 4, tipPoint.y, tipPoint.x + 6 + 28 * e, tipPoint.y, 1.4 + e, 0.8 + 2 * e);
        break;
      }
      case Weapon::axe: {
        // The ground splits where the axe lands.
        r.beginPart(Material::glow);
        for (int i = 0; i < 4; ++i) {
          const double x = 10 + i * 5 * e;
          r.polygon({{x, -0.4}, {x + 2.0, -0.4}, {x + 1.0, -3.0 - 5.0 * e * (i % 2 ? 0.6 : 1.0)}});
        }
        break;
      }
      case Weapon::lute: {
        // Notes drift away.
        r.beginPart(Material::glow);
        for (int i = 0; i < 3; ++i) {
          const double x = tipPoint.x + 6 + i * 7 * e + 4 * e, y = tipPoint.y - 6 - i * 3 - 4 * e;
          r.ellipse(x, y, 1.4, 1.1);
          r.capsule(x + 1.1, y, x + 1.1, y - 4.0, 0.5, 0.5);
        }
        break;
      }
      case Weapon::bow: {
        // The arrow on the string, then in flight.
        r.beginPart(Material::metal);
        const double x0 = tipPoint.x - 6 + 30 * std::max(0.0, e - 0.3), x1 = x0 + 11;
        r.capsule(x0, tipPoint.y, x1, tipPoint.y, 0.5, 0.5);
        r.beginPart(Material::accent);
        r.polygon({{x1, tipPoint.y - 1.4}, {x1 + 2.6, tipPoint.y}, {x1, tipPoint.y + 1.4}});
        if (e > 0.5) {
          r.beginPart(Material::glow);
          r.capsule(x0 - 10, tipPoint.y, x0 - 1, tipPoint.y, 0.3, 0.6);
        }
        break;
      }
      case Weapon::mace: {
        // Sun rays round the raised sunstone.
        r.beginPart(Material::glow);
        for (int i = 0; i < 8; ++i) {
          const Point ray0 = along(tipPoint, i * kPi / 4, 3.6);
          const Point ray = along(tipPoint, i * kPi / 4, 4.0 + 6.0 * e);
          r.capsule(ray0.x, ray0.y, ray.x, ray.y, 0.6, 0.6);
        }
        break;
      }
      case Weapon::fists: {
        // The palm strike's ring of force.
        r.beginPart(Material::glow);
        const double radius = 2 + 5 * e;
        for (int i = 0; i < 10; ++i) {
          const double a = i * kPi / 5;
          r.ellipse(hand.x + 5 + 6 * e + std::cos(a) * radius * 0.6, hand.y + std::sin(a) * radius, 0.8, 0.8);
        }
        r.ellipse(hand.x + 5 + 6 * e, hand.y, 1.2 + e, 1.2 + e);
        break;
      }
      case Weapon::nozzle: {
        // The flame jet: a widening cone with a hot core.
        r.beginPart(Material::accent);
        const double reach = 6 + 28 * e;
        const double widen = 2 + 6 * e;
        r.polygon({{tipPoint.x, tipPoint.y - 1}, {tipPoint.x + reach, tipPoint.y - widen},
                   {tipPoint.x + reach + 3, tipPoint.y}, {tipPoint.x + reach, tipPoint.y + widen},
                   {tipPoint.x, tipPoint.y + 1}});
        r.beginPart(Material::glow);
        r.polygon({{tipPoint.x, tipPoint.y - 0.6}, {tipPoint.x + reach * 0.7, tipPoint.y - widen * 0.45},
                   {tipPoint.x + reach * 0.8, tipPoint.y}, {tipPoint.x + reach * 0.7, tipPoint.y + widen * 0.45},
                   {tipPoint.x, tipPoint.y + 0.6}});
        break;
      }
    }
  }

  void sparkles() {
    r.beginPart(Material::glow);
    const Point top = along(hand, s.weapon, 14.0);
    for (int i = 0; i < 3; ++i) {
      const double a = deg(60 + 120 * i + 30 * s.sparkle);
      const Point p = along(top, a, 3.0 + s.sparkle);
      r.rect(p.x - 0.5, p.y - 1.5, p.x + 0.5, p.y + 1.5);
      r.rect(p.x - 1.5, p.y - 0.5, p.x + 1.5, p.y + 0.5);
    }
  }

  ArtRaster& r;
  const HeroLook& look;
  const Stance& s;
  Point hip, shoulder, neck, head, hand, backHand, tipPoint;
};

}  // namespace

const HeroSheetLayout& heroSheetLayout() {
  static const HeroSheetLayout layout = [] {
    HeroSheetLayout l;
    l.cellWidth = kCellArtWidth * kHeroArtPixel;
    l.cellHeight = kCellArtHeight * kHeroArtPixel;
    l.feetX = kFeetArtX * kHeroArtPixel;
    l.feetY = kFeetArtY * kHeroArtPixel;
    l.bodyHeight = static_cast<std::int64_t>(kBodyArt) * kHeroArtPixel;
    for (const ClipPlan& clip : kClips) l.clips.push_back({std::string(clip.id), clip.frames, clip.duration, clip.motion});
    return l;
  }();
  return layout;
}

const std::vector<HeroSkinArt>& heroSkins() {
  static const std::vector<HeroSkinArt> skins = [] {
    std::vector<HeroSkinArt> out;
    for (const HeroLook& look : looks()) {
      const std::string hero(look.id);
      out.push_back({hero, "default", RoguelikeHero::lookup(hero).name, "hero-" + hero, 0});
      for (int v = 0; v < 2; ++v) {
        const auto& [id, name] = look.variantNames[static_cast<std::size_t>(v)];
        out.push_back({hero, std::string(id), std::string(name), "hero-" + hero + "-" + std::string(id), v + 1});
      }
    }
    return out;
  }();
  return skins;
}

Result<PixelCanvas, std::string> drawHeroSheet(const HeroSkinArt& skin) {
  const HeroLook& look = lookOf(skin.heroID);
  const FigurePalette colours = heroPalette(look, skin.variant);
  const int k = kHeroArtPixel;
  PixelCanvas sheet(kCellArtWidth * k * kMostFrames, kCellArtHeight * k * static_cast<int>(kClips.size()));
  for (std::size_t row = 0; row < kClips.size(); ++row) {
    for (int frame = 0; frame < kClips[row].frames; ++frame) {
      // Drawn with room all round, then placed so that the lowest opaque row
      // is the floor line of the cell: every frame stands on one floor.
      const int margin = 16;
      ArtRaster raster(kCellArtWidth + 2 * margin, kCellArtHeight + 2 * margin);
      raster.setTransform(Affine::translate(kFeetArtX + margin, kFeetArtY + margin));
      const Stance stance = stanceFor(kClips[row].id, frame, look.weapon);
      HeroPainter(raster, look, stance).paint();
      raster.finish();
      const PixelBounds b = rasterBounds(raster);
      const int dx = -margin;
      const int dy = (kFeetArtY - 1) - b.bottom;
      if (b.empty() || b.left + dx < 0 || b.right + dx >= kCellArtWidth || b.top + dy < 0) {
        return fail(skin.sheet + ": frame " + std::to_string(frame) + " of \"" + std::string(kClips[row].id) +
                    "\" leaves its cell");
      }
      const int cellX = frame * kCellArtWidth * k, cellY = static_cast<int>(row) * kCellArtHeight * k;
      paintRaster(sheet, raster, colours, cellX + dx * k, cellY + dy * k, k);
    }
  }
  return sheet;
}

HeroSpriteCatalog heroCatalogue() {
  HeroSpriteCatalog catalogue;
  for (const HeroSkinArt& skin : heroSkins()) {
    HeroSpriteCatalog::Hero& hero = catalogue.heroes[skin.heroID];
    hero.skins.push_back({skin.skinID, skin.name, skin.sheet});
    catalogue.sheets[skin.sheet] = heroSheetLayout();
  }
  // Portraits frame the body; tall hats and long reaches need a nudge.
  catalogue.heroes["knight"].portrait = HeroSpriteCatalog::Portrait{1.0, std::nullopt};
  catalogue.heroes["wizard"].portrait = HeroSpriteCatalog::Portrait{0.9, std::nullopt};
  catalogue.heroes["archer"].portrait = HeroSpriteCatalog::Portrait{std::nullopt, 2.0};
  catalogue.heroes["engineer"].portrait = HeroSpriteCatalog::Portrait{0.95, -2.0};
  return catalogue;
}

}  // namespace tarnwick::artgen

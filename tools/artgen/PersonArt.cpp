#include "PersonArt.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>
#include <vector>

#include "CreatureFamily.h"
#include "FolkBrush.h"

namespace tarnwick::artgen {
namespace {

constexpr double kPi = std::numbers::pi;

enum class Hat : std::uint8_t {
  none, pointed, tallPointed, floppy, witch, hood, hornedHood, mitre, antlers, circlet, skullMask, veil, kerchief,
  wildHair, helm, leafCrown,
};
enum class Held : std::uint8_t {
  none, orb, wand, crystalBall, book, skull, fireball, flask, ward, spindle, sickle, lute, blade, lightning, censer,
  ankh, lantern, claws, chalice, mace, cane, bloodOrb, cards, sack,
};
enum class Staff : std::uint8_t { none, orb, crystal, skull, crescent, gnarled, broom, scythe, crook, ice, pestle };
enum class Lower : std::uint8_t { flare, straight, train, tattered, knee, mortar, kilt };
enum class Back : std::uint8_t { none, cape, longHair, mantle, shawl, collar };

enum Extra : std::uint8_t {
  beard = 1 << 0,
  tome = 1 << 1,
  floatingEyes = 1 << 2,
  circle = 1 << 3,
  cauldron = 1 << 4,
  hover = 1 << 5,
};

struct Look {
  Hat hat = Hat::none;
  Held held = Held::none;
  Staff staff = Staff::none;
  Lower lower = Lower::flare;
  Back back = Back::none;
  std::uint8_t extras = 0;
  // Shoulders' width against the plain figure's, and how far the figure
  // stoops forward from its feet, in radians.
  double build = 1.0;
  double stoop = 0.0;
  // Big-headed and short-legged below 1.
  double stature = 1.0;
};

// Columns: the role, the name word, and the look it gives. The first row
// of the person's role whose word the name holds decides, so "Silver
// Archmage" and "Blood Hag" are drawn by their first word.
struct LookRow {
  Role role;
  std::string_view word;
  Look look;
};

using H = Hat;
using I = Held;
using S = Staff;
using L = Lower;
using B = Back;

const LookRow kLooks[] = {
    // Casters.
    {Role::caster, "Apprentice", {H::floppy, I::book, S::none, L::knee, B::none, 0, 0.85, 0.0, 0.8}},
    {Role::caster, "Silver", {H::circlet, I::orb, S::crescent, L::straight, B::cape, 0, 1.0, 0.0, 1.0}},
    {Role::caster, "Crimson", {H::none, I::fireball, S::none, L::flare, B::collar, 0, 1.05, -0.05, 1.0}},
    {Role::caster, "Hundred", {H::hood, I::orb, S::none, L::flare, B::none, floatingEyes | hover, 1.0, 0.0, 1.0}},
    {Role::caster, "Blood", {H::hood, I::bloodOrb, S::none, L::flare, B::cape, 0, 1.0, 0.1, 1.0}},
    {Role::caster, "Dead", {H::hornedHood, I::orb, S::none, L::tattered, B::none, hover, 0.9, 0.05, 1.0}},
    {Role::caster, "Hex", {H::witch, I::claws, S::broom, L::tattered, B::none, 0, 0.9, 0.1, 1.0}},
    {Role::caster, "Skull", {H::skullMask, I::none, S::skull, L::kilt, B::mantle, 0, 1.1, 0.0, 1.0}},
    {Role::caster, "Storm", {H::circlet, I::lightning, S::none, L::straight, B::cape, 0, 1.1, 0.0, 1.0}},
    {Role::caster, "Cult", {H::hood, I::book, S::none, L::train, B::collar, 0, 1.0, 0.12, 1.0}},
    {Role::caster, "Fate", {H::veil, I::spindle, S::none, L::flare, B::longHair, 0, 0.9, 0.0, 1.0}},
    {Role::caster, "Archmage", {H::tallPointed, I::orb, S::crystal, L::train, B::none, beard | tome, 1.0, 0.0, 1.0}},
    {Role::caster, "Archdruid", {H::antlers, I::none, S::gnarled, L::flare, B::mantle, beard, 1.1, 0.0, 1.0}},
    {Role::caster, "Druid", {H::leafCrown, I::sickle, S::none, L::knee, B::mantle, 0, 1.0, 0.0, 1.0}},
    {Role::caster, "Abjurer", {H::pointed, I::ward, S::none, L::straight, B::none, 0, 1.0, 0.0, 1.0}},
    {Role::caster, "Diviner", {H::hood, I::crystalBall, S::none, L::flare, B::none, 0, 1.0, 0.1, 1.0}},
    {Role::caster, "Enchanter", {H::circlet, I::wand, S::none, L::straight, B::longHair, 0, 0.9, 0.0, 1.0}},
    {Role::caster, "Illusionist", {H::floppy, I::cards, S::none, L::flare, B::cape, hover, 1.0, 0.0, 1.0}},
    {Role::caster, "Conjurer", {H::pointed, I::orb, S::orb, L::flare, B::none, circle, 1.0, 0.0, 1.0}},
    {Role::caster, "Evoker", {H::pointed, I::fireball, S::none, L::straight, B::none, 0, 1.0, -0.06, 1.0}},
    {Role::caster, "Transmuter", {H::floppy, I::flask, S::none, L::knee, B::mantle, 0, 1.05, 0.0, 1.0}},
    {Role::caster, "Necromancer", {H::hood, I::skull, S::skull, L::tattered, B::none, 0, 0.9, 0.14, 1.0}},
    {Role::caster, "Warlock", {H::hornedHood, I::orb, S::none, L::flare, B::cape, 0, 1.0, 0.0, 1.0}},
    {Role::caster, "Witch", {H::witch, I::none, S::broom, L::tattered, B::none, 0, 0.9, 0.1, 1.0}},
    {Role::caster, "Sorceress", {H::circlet, I::orb, S::none, L::straight, B::longHair, 0, 0.8, 0.0, 1.0}},
    {Role::caster, "Mastermind", {H::hood, I::book, S::none, L::train, B::collar, 0, 1.0, 0.12, 1.0}},
    {Role::caster, "Weaver", {H::veil, I::spindle, S::none, L::flare, B::longHair, 0, 0.9, 0.0, 1.0}},
    {Role::caster, "Bard", {H::floppy, I::lute, S::none, L::knee, B::cape, 0, 1.0, 0.0, 1.0}},
    {Role::caster, "Spellblade", {H::none, I::blade, S::none, L::knee, B::cape, 0, 1.1, 0.0, 1.0}},
    {Role::caster, "Shaman", {H::skullMask, I::none, S::skull, L::kilt, B::mantle, 0, 1.1, 0.0, 1.0}},
    {Role::caster, "Mage", {H::pointed, I::orb, S::orb, L::flare, B::none, 0, 1.0, 0.0, 1.0}},
    {Role::caster, "Wizard", {H::pointed, I::orb, S::orb, L::flare, B::none, beard, 1.0, 0.0, 1.0}},
    // Priests.
    {Role::priest, "War", {H::helm, I::mace, S::none, L::knee, B::cape, 0, 1.25, 0.0, 1.0}},
    {Role::priest, "Acolyte", {H::none, I::censer, S::none, L::straight, B::none, 0, 0.9, 0.05, 0.9}},
    {Role::priest, "Oracle", {H::veil, I::none, S::none, L::train, B::none, hover, 0.9, 0.0, 1.0}},
    {Role::priest, "Vampire", {H::none, I::chalice, S::none, L::flare, B::collar, 0, 0.9, 0.0, 1.0}},
    {Role::priest, "Ankou", {H::hood, I::lantern, S::scythe, L::tattered, B::none, 0, 0.9, 0.1, 1.0}},
    {Role::priest, "Chemosh", {H::skullMask, I::none, S::crook, L::flare, B::collar, 0, 1.1, 0.0, 1.0}},
    {Role::priest, "Dusk", {H::circlet, I::book, S::crescent, L::straight, B::longHair, 0, 0.85, 0.0, 1.0}},
    {Role::priest, "Priestess", {H::circlet, I::ankh, S::none, L::flare, B::longHair, 0, 0.85, 0.0, 1.0}},
    {Role::priest, "Priest", {H::mitre, I::book, S::crook, L::flare, B::none, 0, 1.0, 0.0, 1.0}},
    {Role::priest, "Herald", {H::hood, I::lantern, S::scythe, L::tattered, B::none, 0, 0.9, 0.1, 1.0}},
    // Hags.
    {Role::hag, "Yaga", {H::kerchief, I::none, S::pestle, L::mortar, B::none, 0, 0.9, 0.1, 1.0}},
    {Role::hag, "Annis", {H::wildHair, I::claws, S::none, L::kilt, B::none, 0, 1.35, 0.32, 1.0}},
    {Role::hag, "Night", {H::wildHair, I::sack, S::none, L::tattered, B::none, 0, 0.9, 0.22, 1.0}},
    {Role::hag, "Blood", {H::hood, I::sickle, S::none, L::tattered, B::shawl, 0, 0.9, 0.26, 1.0}},
    {Role::hag, "Sea", {H::none, I::claws, S::none, L::tattered, B::longHair, 0, 0.95, 0.2, 1.0}},
    {Role::hag, "Green", {H::kerchief, I::none, S::none, L::flare, B::shawl, cauldron, 0.9, 0.18, 1.0}},
    {Role::hag, "Bheur", {H::kerchief, I::none, S::ice, L::flare, B::shawl, 0, 0.95, 0.12, 1.0}},
    {Role::hag, "Kikimora", {H::kerchief, I::spindle, S::none, L::knee, B::none, 0, 0.8, 0.3, 0.75}},
    {Role::hag, "Rangda", {H::wildHair, I::claws, S::none, L::kilt, B::longHair, 0, 1.1, 0.1, 1.0}},
    {Role::hag, "Meazel", {H::none, I::claws, S::none, L::kilt, B::none, 0, 0.8, 0.3, 0.8}},
};

// The look of a person no row names: their role's own, with a seeded
// choice among its hats, held things and cuts.
Look defaultLook(Role role, SplitMix64& random) {
  const auto pick = [&](auto... options) {
    using T = std::common_type_t<decltype(options)...>;
    const T all[] = {options...};
    const auto i = static_cast<std::size_t>(uniformDouble(0, 1, random) * sizeof...(options) - 1e-9);
    return all[std::min(i, sizeof...(options) - 1)];
  };
  Look look;
  switch (role) {
    case Role::caster:
      look.hat = pick(H::pointed, H::hood, H::tallPointed);
      look.held = pick(I::orb, I::wand, I::book);
      look.staff = pick(S::orb, S::none, S::crystal);
      look.lower = pick(L::flare, L::straight);
      break;
    case Role::priest:
      look.hat = pick(H::mitre, H::hood, H::none);
      look.held = pick(I::book, I::censer, I::ankh);
      look.staff = pick(S::crook, S::none);
      break;
    default:
      look.hat = pick(H::kerchief, H::wildHair, H::hood);
      look.held = pick(I::cane, I::claws);
      look.lower = L::tattered;
      look.back = B::shawl;
      look.stoop = 0.25;
      look.build = 0.9;
      break;
  }
  return look;
}

std::optional<Look> lookOf(const CreatureSpec& c) {
  if (c.plan != BodyPlan::humanoid || c.family) return std::nullopt;
  const Role role = roleOf(c.name);
  if (role != Role::caster && role != Role::priest && role != Role::hag) return std::nullopt;
  const std::vector<std::string> words = nameWords(c.name);
  for (const LookRow& row : kLooks) {
    if (row.role == role && std::find(words.begin(), words.end(), row.word) != words.end()) return row.look;
  }
  SplitMix64 random(c.seed ^ 0x7e11a9c3ull);
  return defaultLook(role, random);
}

class PersonPainter : public FolkBrush {
 public:
  PersonPainter(ArtRaster& raster, const CreatureSpec& creature, Pose pose, ArtBox box, const Look& look)
      : FolkBrush(raster, creature, pose, box, 0x3c6ef372ull), k(look) {}

  void paint();

 private:
  void hat(double hx, double hy, double hr);
  void held(double shoulderX, double shoulderY);
  void staff(double x, double top);
  void lower(double hipY, double shoulderY);
  void back(double hx, double hy, double hr, double shoulderY);
  void extras(double hx, double hy, double hr);
  void ring(double cx, double cy, double rx, double ry, double thick, int steps = 14) {
    for (int i = 0; i < steps; ++i) {
      const double a0 = 2 * kPi * i / steps, a1 = 2 * kPi * (i + 1) / steps;
      r.capsule(cx + rx * std::cos(a0), cy + ry * std::sin(a0), cx + rx * std::cos(a1), cy + ry * std::sin(a1), thick, thick);
    }
  }
  double arm() const { return std::max(1.2, h * 0.035 * std::sqrt(k.build)); }

  const Look& k;
  double torsoW = 0;
};

void PersonPainter::paint() {
  const Affine upright = r.transform();
  const double lift = (k.extras & hover) && !down ? h * 0.06 + t * 0.6 : 0;
  r.setTransform(upright.after(Affine::translate(0, -lift)).after(Affine::rotate(-k.stoop)));
  torsoW = h * 0.11 * k.build;
  const double headR = std::max(2.5, h * 0.08 * (k.stature < 1 ? 1.25 : 1.0));
  const double hipY = py(0.44 * k.stature);
  const double shoulderY = hipY - h * (0.3 * k.stature + (1 - k.stature) * 0.05);
  const double hx = -torsoW * 0.15, hy = shoulderY - headR * 0.85;
  if (k.extras & cauldron) {
    // The pot on its fire, before her.
    const double cx = -torsoW * 2.6, cr = h * 0.12;
    part(Material::eye);
    r.polygon({{cx - cr, -0.5}, {cx - cr * 0.4, -cr * 0.6 - t}, {cx, -0.5}, {cx + cr * 0.4, -cr * 0.7 + t}, {cx + cr, -0.5}});
    part(Material::accent);
    r.ellipse(cx, -cr * 0.9, cr * 1.1, cr * 0.85);
    part(Material::second);
    r.ellipse(cx, -cr * 1.6, cr * 1.0, cr * 0.25);
    part(Material::glint);
    r.ellipse(cx - cr * 0.3, -cr * 2.1 - t, cr * 0.25, cr * 0.25);
    r.ellipse(cx + cr * 0.2, -cr * 2.6 + t, cr * 0.18, cr * 0.18);
  }
  if (k.extras & circle) {
    part(Material::eye);
    ring(-torsoW * 2.2, -h * 0.02, h * 0.16, h * 0.035, std::max(0.6, h * 0.012));
    for (const double dx : {-0.12, 0.0, 0.12}) {
      r.capsule(-torsoW * 2.2 + h * dx, -h * 0.05, -torsoW * 2.2 + h * dx * 1.2, -h * (0.16 + std::abs(dx)) - t, 0.6, 0.4);
    }
  }
  back(hx, hy, headR, shoulderY);
  if (k.staff != S::none) {
    // The far arm holds the staff out beside the body.
    part(Material::second);
    r.capsule(torsoW * 0.6, shoulderY + arm(), torsoW * 1.3, shoulderY + h * 0.12, arm(), arm() * 0.9);
    staff(torsoW * 1.35, shoulderY + h * 0.12);
  } else {
    part(Material::second);
    r.capsule(torsoW * 0.6, shoulderY + arm(), torsoW * 1.05, hipY - arm(), arm(), arm() * 0.9);
  }
  lower(hipY, shoulderY);
  // The body of the robe to the waist, a belt.
  part(Material::second);
  r.polygon({{-torsoW, shoulderY}, {torsoW, shoulderY}, {torsoW * 0.8, hipY + 1}, {-torsoW * 0.8, hipY + 1}});
  part(Material::accent);
  r.rect(-torsoW * 0.85, hipY - 1.5, torsoW * 0.85, hipY + 0.5);
  // The head.
  part(Material::body);
  r.ellipse(hx, hy, headR * 0.9, headR);
  if (c.traits.has(undead) || k.hat == H::skullMask) {
    part(Material::glint);
    r.ellipse(hx - headR * 0.1, hy, headR * 0.85, headR * 0.9);
    part(Material::accent);
    r.rect(hx - headR * 0.6, hy + headR * 0.4, hx + headR * 0.2, hy + headR * 0.65);
  }
  if (roleOf(c.name) == Role::hag) {
    part(Material::body);
    r.polygon({{hx - headR * 0.6, hy - headR * 0.2}, {hx - headR * 1.7, hy + headR * 0.5}, {hx - headR * 0.6, hy + headR * 0.4}});
  }
  if (k.extras & beard) {
    part(Material::glint);
    r.polygon({{hx - headR * 0.9, hy + headR * 0.2}, {hx + headR * 0.3, hy + headR * 0.5}, {hx - headR * 0.3, hy + headR * 2.6 + t},
               {hx - headR * 0.8, hy + headR * 1.8}});
  }
  eye(hx - headR * 0.5, hy - headR * 0.2);
  hat(hx, hy, headR);
  extras(hx, hy, headR);
  held(-torsoW * 0.8, shoulderY + arm());
  r.setTransform(upright);
}

void PersonPainter::back(double hx, double hy, double hr, double shoulderY) {
  switch (k.back) {
    case B::none: break;
    case B::cape:
      part(Material::accent);
      r.polygon({{-torsoW * 0.6, shoulderY - 1}, {torsoW * 0.9, shoulderY - 1}, {torsoW * 2.3 + t, -0.5}, {torsoW * 0.2, -0.5}});
      break;
    case B::longHair:
      part(Material::accent);
      r.polygon({{hx - hr * 0.2, hy - hr * 1.0}, {hx + hr * 1.1, hy - hr * 0.6}, {hx + hr * 1.9 + t, shoulderY + h * 0.26},
                 {hx + hr * 0.6, shoulderY + h * 0.2}});
      break;
    case B::mantle:
      // Furs or feathers heaped on the shoulders.
      part(Material::accent);
      r.ellipse(0, shoulderY + h * 0.02, torsoW * 1.5, h * 0.075);
      for (int i = 0; i < 4; ++i) {
        const double x = -torsoW * 1.3 + i * torsoW * 0.85;
        r.polygon({{x - torsoW * 0.3, shoulderY + h * 0.05}, {x + torsoW * 0.1, shoulderY + h * 0.14}, {x + torsoW * 0.4, shoulderY + h * 0.05}});
      }
      break;
    case B::shawl:
      part(Material::accent);
      r.polygon({{-torsoW * 0.9, shoulderY - 1}, {torsoW * 1.3, shoulderY - 1}, {torsoW * 1.6, shoulderY + h * 0.22},
                 {torsoW * 0.6, shoulderY + h * 0.16}});
      break;
    case B::collar:
      part(Material::accent);
      r.polygon({{torsoW * 0.2, shoulderY + 1}, {hx + hr * 0.6, hy - hr * 1.6}, {hx + hr * 1.8, hy - hr * 1.2},
                 {torsoW * 1.3, shoulderY + 1}});
      r.polygon({{-torsoW * 0.6, shoulderY}, {torsoW * 1.3, shoulderY}, {torsoW * 2.0 + t, -0.5}, {torsoW * 0.3, -0.5}});
      break;
  }
}

void PersonPainter::lower(double hipY, double shoulderY) {
  const double legThick = std::max(1.3, h * 0.04 * std::sqrt(k.build));
  switch (k.lower) {
    case L::flare:
    case L::straight:
    case L::train:
    case L::tattered: {
      const double front = k.lower == L::flare || k.lower == L::tattered ? 1.65 : 1.15;
      const double backW = k.lower == L::train ? 2.8 : front;
      part(Material::second);
      if (k.lower == L::tattered) {
        std::vector<Point> hem{{-torsoW * 0.9, shoulderY + 1}, {torsoW * 0.9, shoulderY + 1}, {torsoW * backW, -0.5}};
        const int teeth = 5;
        for (int i = 1; i < teeth * 2; ++i) {
          const double x = torsoW * backW - (torsoW * (backW + front)) * i / (teeth * 2);
          hem.push_back({x, i % 2 ? -h * 0.09 : -0.5});
        }
        hem.push_back({-torsoW * front, -0.5});
        r.polygon(hem);
      } else {
        r.polygon({{-torsoW * 0.9, shoulderY + 1}, {torsoW * 0.9, shoulderY + 1}, {torsoW * backW, -0.5}, {-torsoW * front, -0.5}});
        part(Material::accent);
        r.rect(-torsoW * front, -2.5, torsoW * std::min(backW, front), -0.5);
      }
      break;
    }
    case L::knee:
    case L::kilt: {
      leg(torsoW * 0.4, hipY, legThick, 1.0, k.lower == L::kilt ? Material::body : Material::accent);
      leg(-torsoW * 0.4, hipY, legThick * 1.05, -1.0, k.lower == L::kilt ? Material::body : Material::accent);
      part(Material::second);
      const double hem = hipY * (k.lower == L::kilt ? 0.55 : 0.4);
      std::vector<Point> skirt{{-torsoW * 0.85, shoulderY + 1}, {torsoW * 0.85, shoulderY + 1}, {torsoW * 1.3, hem}};
      if (k.lower == L::kilt) {
        for (int i = 1; i < 6; ++i) skirt.push_back({torsoW * 1.3 - torsoW * 2.6 * i / 6, hem + (i % 2 ? h * 0.06 : 0)});
      }
      skirt.push_back({-torsoW * 1.3, hem});
      r.polygon(skirt);
      break;
    }
    case L::mortar: {
      // She rides in her mortar, floating off the ground.
      part(Material::second);
      r.polygon({{-torsoW * 0.9, shoulderY + 1}, {torsoW * 0.9, shoulderY + 1}, {torsoW * 1.1, hipY}, {-torsoW * 1.1, hipY}});
      part(Material::accent);
      const double top = hipY + h * 0.02, bottom = -h * 0.1 - t;
      r.polygon({{-torsoW * 1.9, top}, {torsoW * 1.9, top}, {torsoW * 1.3, bottom}, {-torsoW * 1.3, bottom}});
      r.rect(-torsoW * 2.0, top - h * 0.03, torsoW * 2.0, top + h * 0.02);
      part(Material::glint);
      r.polygon({{-torsoW * 1.0, bottom}, {torsoW * 0.9, bottom}, {torsoW * 0.2, -0.5}});
      break;
    }
  }
}

void PersonPainter::hat(double hx, double hy, double hr) {
  switch (k.hat) {
    case H::none: break;
    case H::pointed:
      part(Material::second);
      r.polygon({{hx - hr * 1.6, hy - hr * 0.55}, {hx + hr * 1.4, hy - hr * 0.55}, {hx + hr * 0.8, hy - hr * 0.95},
                 {hx + hr * 0.6 + t, hy - hr * 3.0}, {hx - hr * 0.8, hy - hr * 0.95}});
      break;
    case H::tallPointed:
      part(Material::second);
      r.polygon({{hx - hr * 1.8, hy - hr * 0.55}, {hx + hr * 1.6, hy - hr * 0.55}, {hx + hr * 0.8, hy - hr * 1.0},
                 {hx + hr * 0.5, hy - hr * 3.0}, {hx + hr * 1.6 + t, hy - hr * 4.4}, {hx - hr * 0.2, hy - hr * 2.8},
                 {hx - hr * 0.8, hy - hr * 1.0}});
      part(Material::eye);
      r.ellipse(hx + hr * 0.1, hy - hr * 2.0, hr * 0.22, hr * 0.22);
      break;
    case H::floppy:
      part(Material::second);
      r.polygon({{hx - hr * 1.1, hy - hr * 0.5}, {hx + hr * 1.1, hy - hr * 0.5}, {hx + hr * 0.6, hy - hr * 1.5},
                 {hx + hr * 1.8 + t, hy - hr * 1.1}, {hx + hr * 2.0 + t, hy - hr * 0.4}, {hx + hr * 1.5, hy - hr * 1.9},
                 {hx - hr * 0.2, hy - hr * 1.9}});
      break;
    case H::witch:
      part(Material::second);
      r.polygon({{hx - hr * 2.4, hy - hr * 0.5}, {hx + hr * 2.2, hy - hr * 0.6}, {hx + hr * 0.9, hy - hr * 1.0},
                 {hx + hr * 0.2, hy - hr * 2.2}, {hx + hr * 1.3 + t, hy - hr * 3.2}, {hx - hr * 0.5, hy - hr * 2.3},
                 {hx - hr * 0.9, hy - hr * 1.0}});
      break;
    case H::hood:
    case H::hornedHood:
      part(Material::second);
      r.polygon({{hx - hr * 1.1, hy + hr * 0.7}, {hx - hr * 1.0, hy - hr * 0.8}, {hx + hr * 0.3, hy - hr * 1.5},
                 {hx + hr * 1.6, hy - hr * 0.4}, {hx + hr * 1.4, hy + hr * 1.1}});
      part(Material::body);
      r.ellipse(hx - hr * 0.35, hy + hr * 0.1, hr * 0.55, hr * 0.65);
      eye(hx - hr * 0.5, hy - hr * 0.1);
      if (k.hat == H::hornedHood) {
        part(Material::accent);
        curve({hx - hr * 0.5, hy - hr * 0.9}, {hx - hr * 1.4, hy - hr * 1.6}, {hx - hr * 0.9, hy - hr * 2.6}, hr * 0.3, 0.5);
        curve({hx + hr * 0.5, hy - hr * 1.1}, {hx + hr * 0.9, hy - hr * 2.0}, {hx + hr * 0.3, hy - hr * 2.8}, hr * 0.3, 0.5);
      }
      break;
    case H::mitre:
      part(Material::accent);
      r.polygon({{hx - hr * 0.8, hy - hr * 0.6}, {hx - hr * 0.5, hy - hr * 2.1}, {hx, hy - hr * 2.6},
                 {hx + hr * 0.5, hy - hr * 2.1}, {hx + hr * 0.8, hy - hr * 0.6}});
      break;
    case H::antlers:
      part(Material::accent);
      for (const double side : {-1.0, 1.0}) {
        const Point base{hx + side * hr * 0.4, hy - hr * 0.8};
        const Point tip{hx + side * hr * 2.2, hy - hr * 3.2};
        curve(base, {hx + side * hr * 2.2, hy - hr * 1.2}, tip, hr * 0.28, hr * 0.15);
        r.capsule(hx + side * hr * 1.5, hy - hr * 1.5, hx + side * hr * 2.6, hy - hr * 2.0, hr * 0.15, 0.5);
        r.capsule(hx + side * hr * 1.9, hy - hr * 2.3, hx + side * hr * 1.2, hy - hr * 3.1, hr * 0.15, 0.5);
      }
      break;
    case H::circlet:
      part(Material::accent);
      r.rect(hx - hr * 0.9, hy - hr * 0.75, hx + hr * 0.9, hy - hr * 0.45);
      part(Material::eye);
      r.ellipse(hx - hr * 0.4, hy - hr * 0.75, hr * 0.25, hr * 0.3);
      break;
    case H::skullMask:
      // Feathers or bones standing up from the skull.
      part(Material::accent);
      for (int i = 0; i < 4; ++i) {
        const double x = hx - hr * 0.6 + i * hr * 0.5;
        r.polygon({{x - hr * 0.2, hy - hr * 0.7}, {x + hr * 0.2 * (i - 1.5) + t * 0.3, hy - hr * (2.3 + 0.3 * (i % 2))},
                   {x + hr * 0.25, hy - hr * 0.7}});
      }
      break;
    case H::veil:
      part(Material::glint);
      r.polygon({{hx - hr * 1.1, hy - hr * 0.3}, {hx - hr * 0.3, hy - hr * 1.3}, {hx + hr * 0.9, hy - hr * 1.1},
                 {hx + hr * 2.4 + t, hy + hr * 3.4}, {hx - hr * 1.3, hy + hr * 1.6}});
      break;
    case H::kerchief:
      part(Material::accent);
      r.polygon({{hx - hr * 1.0, hy - hr * 0.1}, {hx - hr * 0.6, hy - hr * 1.05}, {hx + hr * 0.7, hy - hr * 1.05},
                 {hx + hr * 1.1, hy - hr * 0.1}, {hx + hr * 1.9 + t, hy + hr * 0.9}, {hx + hr * 0.6, hy + hr * 0.6}});
      break;
    case H::wildHair:
      part(Material::accent);
      for (int i = 0; i < 6; ++i) {
        const double a = kPi * (1.05 + 0.17 * i);
        const double len = hr * (2.2 + 0.5 * (i % 2));
        r.polygon({{hx + std::cos(a - 0.3) * hr * 0.8, hy + std::sin(a - 0.3) * hr * 0.8},
                   {hx + std::cos(a) * len + t * 0.4, hy + std::sin(a) * len},
                   {hx + std::cos(a + 0.3) * hr * 0.8, hy + std::sin(a + 0.3) * hr * 0.8}});
      }
      r.polygon({{hx + hr * 0.3, hy - hr * 0.6}, {hx + hr * 2.2 + t, hy + hr * 2.4}, {hx + hr * 0.8, hy + hr * 1.4}});
      break;
    case H::helm:
      part(Material::accent);
      r.ellipse(hx, hy - hr * 0.3, hr * 1.05, hr * 0.85);
      r.rect(hx - hr * 1.05, hy - hr * 0.3, hx + hr * 1.05, hy + hr * 0.1);
      r.rect(hx - hr * 1.05, hy - hr * 0.3, hx - hr * 0.8, hy + hr * 0.7);
      part(Material::glint);
      r.polygon({{hx - hr * 0.2, hy - hr * 1.1}, {hx + hr * 0.1, hy - hr * 1.8}, {hx + hr * 0.4, hy - hr * 1.1}});
      break;
    case H::leafCrown:
      part(Material::accent);
      for (int i = 0; i < 5; ++i) {
        const double x = hx - hr * 0.9 + i * hr * 0.45;
        r.ellipse(x, hy - hr * (0.9 + 0.25 * (i % 2)), hr * 0.28, hr * 0.45);
      }
      break;
  }
}

void PersonPainter::staff(double x, double top) {
  const double pole = std::max(0.9, h * 0.016);
  part(Material::accent);
  switch (k.staff) {
    case S::none: return;
    case S::broom:
      // Slanting behind, its bristles on the ground.
      r.capsule(x - torsoW * 1.2, py(0.86), x + torsoW * 0.9, -h * 0.12, pole, pole);
      part(Material::second);
      r.polygon({{x + torsoW * 0.6, -h * 0.14}, {x + torsoW * 1.2, -h * 0.1}, {x + torsoW * 2.0, -0.5}, {x + torsoW * 0.6, -0.5}});
      return;
    case S::pestle:
      r.capsule(x, top + h * 0.2, x - torsoW * 0.3, py(0.98), pole * 1.3, pole * 2.2);
      return;
    case S::scythe:
      r.capsule(x, -1, x - torsoW * 0.2, py(1.0), pole, pole);
      part(Material::glint);
      curve({x - torsoW * 0.2, py(1.0)}, {x - torsoW * 2.5, py(1.08)}, {x - torsoW * 3.6, py(0.8)}, pole * 1.6, 0.5, 8);
      return;
    default: break;
  }
  const double topY = k.staff == S::crystal ? py(1.0) : py(0.92);
  if (k.staff == S::gnarled) {
    curve({x, -1}, {x + torsoW * 0.6, py(0.5)}, {x - torsoW * 0.1, topY}, pole * 1.3, pole);
  } else {
    r.capsule(x, -1, x - torsoW * 0.1, topY, pole, pole);
  }
  const double tx = x - torsoW * 0.1, ty = topY;
  const double s = std::max(1.5, h * 0.045);
  switch (k.staff) {
    case S::orb:
      part(Material::eye);
      r.ellipse(tx, ty - s * 0.6, s, s);
      break;
    case S::crystal:
      part(Material::eye);
      r.polygon({{tx, ty + s * 0.4}, {tx - s * 0.9, ty - s * 1.0}, {tx, ty - s * 2.8}, {tx + s * 0.9, ty - s * 1.0}});
      break;
    case S::skull:
      part(Material::glint);
      r.ellipse(tx, ty - s * 0.6, s * 1.1, s);
      part(Material::accent);
      r.capsule(tx + s * 0.6, ty - s * 0.2, tx + s * 2.2, ty + s * 1.6 + t, pole * 0.8, 0.5);
      break;
    case S::crescent:
      part(Material::glint);
      curve({tx - s * 1.4, ty - s * 2.0}, {tx, ty + s * 0.6}, {tx + s * 1.4, ty - s * 2.0}, s * 0.45, 0.5);
      break;
    case S::gnarled:
      r.capsule(tx, ty, tx - s * 1.2, ty - s * 1.6, pole, 0.5);
      r.capsule(tx, ty, tx + s * 1.3, ty - s * 1.4, pole, 0.5);
      part(Material::second);
      r.ellipse(tx - s * 1.3, ty - s * 1.7, s * 0.6, s * 0.4);
      r.ellipse(tx + s * 1.4, ty - s * 1.5, s * 0.6, s * 0.4);
      break;
    case S::crook:
      curve({tx, ty}, {tx - s * 0.2, ty - s * 2.4}, {tx - s * 1.6, ty - s * 1.6}, pole, pole);
      r.capsule(tx - s * 1.6, ty - s * 1.6, tx - s * 1.5, ty - s * 0.7, pole, pole * 0.8);
      break;
    case S::ice:
      part(Material::glint);
      r.polygon({{tx - s * 0.7, ty + s * 0.3}, {tx - s * 1.0, ty - s * 1.6}, {tx - s * 0.2, ty - s * 0.8}, {tx + s * 0.1, ty - s * 2.6},
                 {tx + s * 0.5, ty - s * 0.8}, {tx + s * 1.1, ty - s * 1.5}, {tx + s * 0.7, ty + s * 0.3}});
      break;
    default: break;
  }
}

void PersonPainter::held(double sx, double sy) {
  const double a = arm();
  const double s = std::max(1.5, h * 0.045);
  double hx = -torsoW * 1.6 - t, hy = sy + h * 0.16;
  switch (k.held) {
    case I::orb: case I::bloodOrb: case I::lightning: case I::flask: case I::cards: case I::ankh:
      hx = -torsoW * 1.5; hy = sy - h * 0.1 - t; break;
    case I::wand: case I::fireball: case I::ward: case I::claws:
      hx = -torsoW * 2.4 - t; hy = sy + h * 0.02; break;
    case I::crystalBall: case I::book: case I::chalice: case I::lute:
      hx = -torsoW * 1.3; hy = sy + h * 0.14; break;
    case I::lantern: case I::censer: case I::skull: case I::sack: case I::cane:
      hx = -torsoW * 1.9 - t; hy = sy + h * 0.12; break;
    case I::mace: case I::blade: case I::sickle:
      hx = -torsoW * 1.5 - t; hy = sy - h * 0.02; break;
    case I::spindle: case I::none:
      break;
  }
  if (k.held == I::none) {
    // An empty hand held out, palm up.
    hx = -torsoW * 1.8 - t;
    hy = sy + h * 0.06;
  }
  part(Material::second);
  r.capsule(sx, sy, hx, hy, a, a * 0.85);
  part(Material::body);
  r.ellipse(hx, hy, a * 0.9, a * 0.9);
  switch (k.held) {
    case I::none: break;
    case I::orb:
      part(Material::eye);
      r.ellipse(hx, hy - s * 1.3, s, s);
      for (int i = 0; i < 3; ++i) {
        const double ang = kPi * (0.75 + 0.25 * i);
        r.capsule(hx + std::cos(ang) * s * 1.4, hy - s * 1.3 + std::sin(ang) * s * 1.4, hx + std::cos(ang) * s * 2.4,
                  hy - s * 1.3 + std::sin(ang) * s * 2.4, 0.6, 0.4);
      }
      break;
    case I::bloodOrb:
      part(Material::eye);
      r.ellipse(hx, hy - s * 1.4, s * 1.1, s * 1.1);
      for (const double dx : {-0.6, 0.0, 0.6}) r.capsule(hx + s * dx, hy - s * 0.6, hx + s * dx * 1.2, hy + s * (1.4 + dx), 0.6, 0.5);
      break;
    case I::lightning:
      part(Material::eye);
      r.polygon({{hx, hy}, {hx - s * 1.2, hy - s * 2.2}, {hx - s * 0.2, hy - s * 2.2}, {hx - s * 1.4, hy - s * 4.6},
                 {hx + s * 0.8, hy - s * 1.8}, {hx - s * 0.1, hy - s * 1.8}, {hx + s * 0.6, hy}});
      break;
    case I::flask:
      part(Material::glint);
      r.capsule(hx, hy - s * 0.4, hx, hy - s * 1.6, s * 0.3, s * 0.3);
      part(Material::eye);
      r.ellipse(hx, hy - s * 2.2, s * 0.9, s * 0.8);
      break;
    case I::cards:
      part(Material::glint);
      for (int i = 0; i < 4; ++i) {
        const double ang = -kPi * (0.35 + 0.12 * i);
        const double cx = hx + std::cos(ang) * s * 1.5, cy = hy + std::sin(ang) * s * 1.5;
        r.polygon({{hx, hy}, {cx - s * 0.35, cy}, {cx + std::cos(ang) * s, cy + std::sin(ang) * s}, {cx + s * 0.35, cy}});
      }
      break;
    case I::ankh:
      part(Material::eye);
      r.capsule(hx, hy, hx, hy - s * 2.4, 0.8, 0.8);
      r.capsule(hx - s * 0.8, hy - s * 1.8, hx + s * 0.8, hy - s * 1.8, 0.8, 0.8);
      ring(hx, hy - s * 2.8, s * 0.5, s * 0.6, 0.7, 8);
      break;
    case I::wand:
      part(Material::accent);
      r.capsule(hx, hy, hx - s * 2.0, hy - s * 0.8, 0.8, 0.6);
      part(Material::eye);
      for (const double d : {2.8, 3.6}) r.ellipse(hx - s * d, hy - s * (0.9 + 0.3 * (d - 2.8)) - t, s * 0.35, s * 0.35);
      break;
    case I::fireball: {
      part(Material::eye);
      const double fx = hx - s * 2.0, fy = hy - s * 0.3;
      r.ellipse(fx, fy, s * 1.6, s * 1.5);
      r.polygon({{fx + s * 0.6, fy - s * 1.4}, {fx + s * 3.2, fy - s * 0.4 + t}, {fx + s * 1.2, fy + s * 0.1}});
      r.polygon({{fx + s * 0.8, fy + s * 0.4}, {fx + s * 2.8, fy + s * 1.2 - t}, {fx + s * 0.6, fy + s * 1.4}});
      break;
    }
    case I::ward:
      part(Material::eye);
      ring(hx - s * 1.4, hy - s * 0.4, s * 1.2, s * 3.0, std::max(0.6, s * 0.25));
      break;
    case I::claws:
      claws(hx, hy, a * 1.3);
      break;
    case I::crystalBall:
      part(Material::eye);
      r.ellipse(hx - s * 0.6, hy - s * 1.1, s * 1.4, s * 1.4);
      part(Material::accent);
      r.rect(hx - s * 1.3, hy - s * 0.1, hx + s * 0.1, hy + s * 0.4);
      break;
    case I::book:
      part(Material::accent);
      r.polygon({{hx - s * 2.2, hy - s * 1.4}, {hx - s * 0.9, hy - s * 0.9}, {hx + s * 0.3, hy - s * 1.4}, {hx + s * 0.3, hy + s * 0.2},
                 {hx - s * 0.9, hy + s * 0.6}, {hx - s * 2.2, hy + s * 0.2}});
      part(Material::glint);
      r.polygon({{hx - s * 1.9, hy - s * 1.0}, {hx - s * 1.0, hy - s * 0.6}, {hx - s * 1.0, hy + s * 0.2}, {hx - s * 1.9, hy - s * 0.1}});
      break;
    case I::chalice:
      part(Material::accent);
      r.polygon({{hx - s * 1.0, hy - s * 1.8}, {hx + s * 0.6, hy - s * 1.8}, {hx - s * 0.2, hy - s * 0.6}});
      r.capsule(hx - s * 0.2, hy - s * 0.6, hx - s * 0.2, hy, 0.6, 0.6);
      part(Material::eye);
      r.ellipse(hx - s * 0.2, hy - s * 1.8, s * 0.7, s * 0.2);
      break;
    case I::lute:
      part(Material::accent);
      r.ellipse(hx + s * 0.3, hy + s * 0.3, s * 1.3, s * 1.0);
      r.capsule(hx - s * 0.6, hy - s * 0.2, hx - s * 3.0, hy - s * 1.8, 0.8, 0.7);
      break;
    case I::lantern:
      part(Material::accent);
      r.capsule(hx, hy, hx, hy + s * 0.8, 0.5, 0.5);
      r.rect(hx - s * 0.7, hy + s * 0.8, hx + s * 0.7, hy + s * 2.4);
      part(Material::eye);
      r.rect(hx - s * 0.45, hy + s * 1.1, hx + s * 0.45, hy + s * 2.1);
      break;
    case I::censer:
      part(Material::accent);
      r.capsule(hx, hy, hx - s * 0.5 - t, hy + s * 2.2, 0.5, 0.5);
      r.ellipse(hx - s * 0.5 - t, hy + s * 2.8, s * 0.8, s * 0.7);
      part(Material::glint);
      r.ellipse(hx - s * 1.2 - t, hy + s * 1.6, s * 0.6, s * 0.5);
      r.ellipse(hx - s * 1.6, hy + s * 0.6, s * 0.5, s * 0.45);
      break;
    case I::skull:
      part(Material::glint);
      r.ellipse(hx - s * 0.6, hy - s * 0.9, s * 1.0, s * 0.9);
      part(Material::accent);
      r.ellipse(hx - s * 0.9, hy - s * 1.0, s * 0.3, s * 0.3);
      break;
    case I::sack:
      part(Material::accent);
      r.ellipse(hx - s * 0.2, hy + s * 1.8, s * 1.4, s * 1.6);
      r.capsule(hx, hy, hx - s * 0.2, hy + s * 0.5, 0.7, 0.7);
      break;
    case I::cane:
      part(Material::accent);
      r.capsule(hx, hy - s * 0.6, hx - s * 0.7, -0.5, 0.9, 0.8);
      break;
    case I::mace:
      part(Material::accent);
      r.capsule(hx, hy + s * 0.4, hx - s * 0.4, hy - s * 3.0, 0.9, 0.9);
      part(Material::glint);
      r.ellipse(hx - s * 0.45, hy - s * 3.4, s * 0.9, s * 1.0);
      break;
    case I::blade:
      part(Material::glint);
      r.capsule(hx, hy, hx - s * 0.8, hy - s * 5.0, std::max(0.8, s * 0.3), 0.5);
      part(Material::accent);
      r.rect(hx - s * 0.9, hy - s * 0.3, hx + s * 0.8, hy + s * 0.2);
      break;
    case I::sickle:
      part(Material::glint);
      curve({hx, hy}, {hx - s * 2.6, hy - s * 2.4}, {hx - s * 0.4, hy - s * 3.2}, std::max(0.8, s * 0.35), 0.5);
      break;
    case I::spindle:
      part(Material::accent);
      r.capsule(hx + s * 0.4, hy + s * 1.4, hx - s * 0.4, hy - s * 1.4, 0.7, 0.6);
      r.ellipse(hx + s * 0.1, hy + s * 0.6, s * 0.8, s * 0.35);
      part(Material::glint);
      r.capsule(hx - s * 0.4, hy - s * 1.4, hx - s * 2.4, hy - s * 4.4 - t, 0.4, 0.4);
      r.capsule(hx - s * 0.4, hy - s * 1.4, hx - s * 3.4, hy - s * 2.6 + t, 0.4, 0.4);
      break;
  }
}

void PersonPainter::extras(double hx, double hy, double hr) {
  if (k.extras & tome) {
    part(Material::accent);
    const double bx = hx - hr * 3.2, by = hy - hr * 1.2 - t;
    r.polygon({{bx - hr, by - hr * 0.4}, {bx, by}, {bx + hr, by - hr * 0.4}, {bx + hr, by + hr * 0.7}, {bx, by + hr * 1.0},
               {bx - hr, by + hr * 0.7}});
  }
  if (k.extras & floatingEyes) {
    const double spots[5][2] = {{-3.2, -1.6}, {-3.6, 1.4}, {2.6, -2.2}, {3.0, 0.8}, {-1.0, -3.4}};
    for (const auto& spot : spots) {
      part(Material::glint);
      r.ellipse(hx + hr * spot[0], hy + hr * spot[1] + t, hr * 0.55, hr * 0.45);
      eye(hx + hr * spot[0], hy + hr * spot[1] + t);
    }
  }
}

}  // namespace

bool drawPerson(ArtRaster& raster, const CreatureSpec& creature, Pose pose, ArtBox box) {
  const std::optional<Look> look = lookOf(creature);
  if (!look) return false;
  PersonPainter(raster, creature, pose, box, *look).paint();
  return true;
}

std::optional<double> personAspect(const CreatureSpec& creature) {
  const std::optional<Look> look = lookOf(creature);
  if (!look) return std::nullopt;
  // Things held out to the side or set before them need the room.
  const bool wide = look->held == I::fireball || look->held == I::ward || look->held == I::wand ||
                    look->staff == S::broom || look->staff == S::scythe || (look->extras & (cauldron | circle)) ||
                    look->hat == H::antlers || look->hat == H::witch;
  return wide ? 0.8 : 0.66;
}

}  // namespace tarnwick::artgen

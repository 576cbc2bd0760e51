#include "KinArt.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "CreatureFamily.h"
#include "CreaturePlan.h"

namespace tarnwick::artgen {
namespace {

// The drawing state of one creature in one pose.
class Kin {
 public:
  Kin(ArtRaster& raster, const CreatureSpec& creature, Pose pose, ArtBox box)
      : r(raster), w(box.width), h(box.height), words(nameWords(creature.name)) {
    t = pose == Pose::idleAlt ? 1.0 : 0.0;
    down = pose == Pose::defeated;
    eyes = pose == Pose::damaged ? ArtRaster::EyeState::shut : down ? ArtRaster::EyeState::crossed : ArtRaster::EyeState::open;
    eyeSize = std::clamp(static_cast<int>(std::lround(h / 20.0)), 1, 4);
  }

  bool is(std::string_view word) const { return std::find(words.begin(), words.end(), word) != words.end(); }
  void part(Material m) { r.beginPart(m); }
  void eye(double x, double y, int size = 0) { r.eye(x, y, size > 0 ? size : eyeSize, eyes); }

  // A leg from its joint to the ground, the knee bent by `bend`, ending in
  // a paw or a hoof.
  void leg(Point top, double thick, double bend, bool hoof, Material m) {
    part(m);
    const Point knee{top.x + bend, top.y * 0.5};
    r.capsule(top.x, top.y, knee.x, knee.y, thick, thick * 0.8);
    r.capsule(knee.x, knee.y, top.x, -thick * 0.5, thick * 0.8, thick * 0.65);
    if (hoof) {
      part(Material::accent);
      r.rect(top.x - thick * 0.7, -thick * 0.8, top.x + thick * 0.7, 0);
    } else {
      r.ellipse(top.x - thick * 0.4, -thick * 0.45, thick * 1.1, thick * 0.55);
    }
  }

  bool frog();
  bool bovine();
  bool feline();
  bool shark();
  bool elementalKin();
  bool giant();
  bool quadKind();
  // A fish's or whale's tail: a shark's crescent or a whale's level flukes.
  void tailFin(Point root, double size, bool flukes, double lift);

  ArtRaster& r;
  double w, h;
  std::vector<std::string> words;
  double t = 0;
  bool down = false;
  ArtRaster::EyeState eyes;
  int eyeSize = 1;
};

// Frogs and toads by how they sit: the giant frog crouched on folded
// haunches, the dart frog tall on straight front legs, the toad squat and
// warty, and the riftfrogs each caught in their own act (a leap, a call
// with the throat blown up, a tongue lashing out, a hunch under crystals,
// a starved frame of ribs).
bool Kin::frog() {
  enum class Act { crouch, tall, squat, leap, call, tongue, hunch, starved } act;
  if (is("Dart")) act = Act::tall;
  else if (is("Toad")) act = Act::squat;
  else if (is("Red")) act = Act::leap;
  else if (is("Blue")) act = Act::call;
  else if (is("Green")) act = Act::tongue;
  else if (is("Gray")) act = Act::hunch;
  else if (is("Death")) act = Act::starved;
  else if (is("Frog")) act = Act::crouch;
  else return false;
  if (down) act = act == Act::leap ? Act::squat : act;

  double bodyH = h * 0.34, bodyW = w * 0.34, rise = 0.0, tilt = 0.25;
  if (act == Act::tall) bodyH = h * 0.28, bodyW = w * 0.26, tilt = 0.7;
  if (act == Act::squat) bodyH = h * 0.3, bodyW = w * 0.44, tilt = 0.05;
  if (act == Act::leap) bodyH = h * 0.24, bodyW = w * 0.36, rise = h * 0.34, tilt = -0.15;
  if (act == Act::call) tilt = 0.55;
  if (act == Act::hunch) bodyH = h * 0.3, bodyW = w * 0.4, tilt = 0.0;
  if (act == Act::starved) bodyH = h * 0.22, bodyW = w * 0.3, tilt = 0.3;
  const Point mid{w * 0.05, -(bodyH + rise) - t * 0.5};
  const Point head{mid.x - bodyW * 0.8, mid.y - bodyH * (0.3 + tilt * 0.8)};
  const double hr = bodyH * (act == Act::squat ? 0.75 : 0.7);

  // The hind legs: folded haunches, or stretched back in the leap.
  part(Material::second);
  if (act == Act::leap) {
    // Pushing off: the hind leg unfolds from the raised body to the ground.
    const Point hipJ{mid.x + bodyW * 0.6, mid.y + bodyH * 0.2}, knee{mid.x + w * 0.34, mid.y * 0.5}, foot{mid.x + w * 0.44, -0.6};
    r.capsule(hipJ.x, hipJ.y, knee.x, knee.y, bodyH * 0.32, bodyH * 0.18);
    r.capsule(knee.x, knee.y, foot.x, foot.y, bodyH * 0.18, bodyH * 0.14);
    r.polygon({{foot.x - 0.5, -1.2}, {foot.x + w * 0.08, -0.3}, {foot.x - 0.5, -0.2}});
  } else {
    const double haunch = act == Act::squat ? bodyH * 0.75 : act == Act::starved ? bodyH * 0.45 : bodyH * 0.65;
    r.ellipse(mid.x + bodyW * 0.55, -haunch, haunch * 1.1, haunch);
    r.capsule(mid.x + bodyW * 0.2, -haunch * 0.2, mid.x + bodyW * 1.25, -haunch * 0.15, haunch * 0.35, haunch * 0.3);
    part(Material::accent);
    r.polygon({{mid.x + bodyW * 1.2, -haunch * 0.4}, {mid.x + bodyW * 1.55, -0.4}, {mid.x + bodyW * 1.0, -0.4}});
  }
  // The body, its back rising to the head.
  part(Material::body);
  r.ellipse(mid.x, mid.y, bodyW, bodyH);
  r.capsule(mid.x, mid.y, head.x + hr * 0.3, head.y + hr * 0.2, bodyH * 0.8, hr);
  if (act == Act::squat) {
    // Warts along the back.
    for (int i = 0; i < 5; ++i) {
      const double a = 0.35 + i * 0.5;
      r.ellipse(mid.x + std::cos(a) * bodyW * 0.85, mid.y - std::sin(a) * bodyH * 0.95, bodyH * 0.16, bodyH * 0.14);
    }
  }
  if (act == Act::hunch) {
    // Rift crystals grown through the back.
    part(Material::glint);
    for (int i = 0; i < 3; ++i) {
      const double x = mid.x - bodyW * 0.3 + i * bodyW * 0.45, y = mid.y - bodyH * 0.8;
      r.polygon({{x - bodyH * 0.22, y + bodyH * 0.3}, {x + i * 0.6 - 0.5, y - bodyH * (0.9 + 0.3 * (i % 2))}, {x + bodyH * 0.22, y + bodyH * 0.3}});
    }
  }
  if (act == Act::starved) {
    part(Material::accent);
    for (int i = 0; i < 4; ++i) {
      const double x = mid.x - bodyW * 0.45 + i * bodyW * 0.3;
      r.capsule(x, mid.y - bodyH * 0.6, x + 0.4, mid.y + bodyH * 0.5, 0.5, 0.4);
    }
    // A spine of bone along the back.
    part(Material::glint);
    for (int i = 0; i < 4; ++i) {
      const double x = mid.x - bodyW * 0.5 + i * bodyW * 0.35;
      r.polygon({{x - 0.9, mid.y - bodyH * 0.8}, {x, mid.y - bodyH * 1.45}, {x + 0.9, mid.y - bodyH * 0.8}});
    }
  }
  // The front legs: straight and tall, splayed, or reaching forward.
  part(Material::body);
  const double fl = std::max(1.0, bodyH * (act == Act::starved ? 0.14 : 0.2));
  const Point shoulder{mid.x - bodyW * 0.6, mid.y + bodyH * 0.3};
  if (act == Act::leap) {
    // The front legs reach ahead to land.
    r.capsule(shoulder.x, shoulder.y, shoulder.x - w * 0.18, shoulder.y - h * 0.02, fl, fl * 0.8);
  } else {
    const double reach = act == Act::tall ? -0.5 : act == Act::squat || act == Act::hunch ? -bodyW * 0.45 : -bodyW * 0.25;
    r.capsule(shoulder.x, shoulder.y, shoulder.x + reach, -fl * 0.6, fl, fl * 0.8);
    part(Material::accent);
    for (int k = -1; k <= 1; ++k) r.capsule(shoulder.x + reach, -fl * 0.5, shoulder.x + reach - fl * 1.6 + k * fl, -0.3, 0.5, 0.4);
  }
  // The throat blown up into a round sac.
  if (act == Act::call && !down) {
    part(Material::second);
    r.ellipse(head.x + hr * 0.2, head.y + hr * 1.1, hr * 0.95, hr * 0.85);
  }
  // The head: wide mouth, eyes bulging on top.
  part(Material::body);
  r.ellipse(head.x, head.y, hr * 1.15, hr * 0.8);
  part(Material::accent);
  r.capsule(head.x - hr * 1.05, head.y + hr * 0.25, head.x + hr * 0.5, head.y + hr * 0.35, 0.5, 0.5);
  if (act == Act::tongue && !down) {
    part(Material::accent);
    const double reach = w * 0.36 + t;
    r.capsule(head.x - hr, head.y + hr * 0.3, head.x - hr - reach, head.y + hr * 0.6, 0.9, 0.7);
    r.ellipse(head.x - hr - reach, head.y + hr * 0.6, hr * 0.35, hr * 0.3);
  }
  const double bulge = hr * (act == Act::starved ? 0.42 : 0.5);
  part(Material::body);
  r.ellipse(head.x - hr * 0.2, head.y - hr * 0.7, bulge, bulge);
  r.ellipse(head.x + hr * 0.55, head.y - hr * 0.75, bulge * 0.85, bulge * 0.85);
  eye(head.x - hr * 0.25, head.y - hr * 0.75);
  if (act == Act::squat) {
    part(Material::second);
    r.ellipse(head.x + hr * 0.8, head.y - hr * 0.25, hr * 0.4, hr * 0.25);
  }
  return true;
}

// Cattle and their like by horns, hump and coat: the bull's forward horns
// over a high shoulder, the catoblepas's heavy head hung to the ground on
// a thin neck, the iron gorgon breathing a cloud, the rhinoceros's nose
// horn, the titanothere's forked blunt horn on its hump, the
// brontotherium's tall paddle horns and the woolly rhinoceros's shaggy
// coat under a long sweeping horn.
bool Kin::bovine() {
  enum class Kind { bull, catoblepas, gorgon, rhino, titanothere, bronto, woolly } kind;
  if (is("Catoblepas")) kind = Kind::catoblepas;
  else if (is("Gorgon")) kind = Kind::gorgon;
  else if (is("Woolly")) kind = Kind::woolly;
  else if (is("Rhinoceros")) kind = Kind::rhino;
  else if (is("Titanothere")) kind = Kind::titanothere;
  else if (is("Brontotherium")) kind = Kind::bronto;
  else if (is("Bull")) kind = Kind::bull;
  else return false;

  double legs = 0.36, thick = 0.2, hump = 0.08, len = 0.6;
  if (kind == Kind::catoblepas) legs = 0.24, thick = 0.24, hump = 0.02, len = 0.56;
  if (kind == Kind::gorgon) legs = 0.38, thick = 0.19, hump = 0.05;
  if (kind == Kind::rhino) legs = 0.26, thick = 0.24, hump = 0.02, len = 0.62;
  if (kind == Kind::titanothere) legs = 0.34, thick = 0.21, hump = 0.16, len = 0.56;
  if (kind == Kind::bronto) legs = 0.42, thick = 0.18, hump = 0.1, len = 0.52;
  if (kind == Kind::woolly) legs = 0.24, thick = 0.25, hump = 0.1, len = 0.6;
  const double legH = h * legs * (down ? 0.35 : 1.0);
  const double th = h * thick;
  const Point shoulder{-w * len * 0.3, -(legH + th + h * hump)};
  const Point hip{w * len * 0.35, -(legH + th)};
  const double lt = std::max(1.3, th * 0.38);
  const bool hoof = kind != Kind::rhino && kind != Kind::woolly && kind != Kind::titanothere;

  // Tail.
  part(Material::body);
  if (kind == Kind::catoblepas) {
    r.capsule(hip.x + th * 0.8, hip.y, hip.x + w * 0.2, hip.y - h * 0.1, lt * 0.8, lt * 0.6);
    r.ellipse(hip.x + w * 0.22, hip.y - h * 0.12, th * 0.4, th * 0.4);
  } else if (kind == Kind::bull) {
    r.capsule(hip.x + th * 0.8, hip.y - th * 0.3, hip.x + w * 0.14, hip.y + h * 0.2 - t, 0.7, 0.5);
    part(Material::second);
    r.ellipse(hip.x + w * 0.14, hip.y + h * 0.22 - t, th * 0.22, th * 0.35);
  } else {
    r.capsule(hip.x + th * 0.8, hip.y - th * 0.2, hip.x + th * 1.3, hip.y + th * 0.6, 0.7, 0.5);
  }
  leg({shoulder.x + lt * 1.6, shoulder.y + th}, lt, -1.0, hoof, Material::second);
  leg({hip.x + lt * 1.6, hip.y + th * 0.4}, lt, 1.0, hoof, Material::second);
  part(Material::body);
  r.capsule(shoulder.x, shoulder.y, hip.x, hip.y, th * (kind == Kind::catoblepas ? 1.05 : 1.15), th);
  if (hump > 0.05) r.ellipse(shoulder.x + th * 0.3, shoulder.y - th * 0.4, th * 0.9, th * 0.8);
  if (kind == Kind::gorgon) {
    // Iron plates along the back.
    part(Material::second);
    for (int i = 0; i < 4; ++i) {
      const double f = 0.1 + i * 0.26;
      const double x = shoulder.x + (hip.x - shoulder.x) * f, y = shoulder.y + (hip.y - shoulder.y) * f - th * 1.0;
      r.polygon({{x - th * 0.4, y + th * 0.35}, {x + th * 0.1, y - th * 0.35}, {x + th * 0.5, y + th * 0.35}});
    }
  }
  if (kind == Kind::woolly) {
    // The shaggy coat hanging in locks below the belly.
    part(Material::second);
    for (int i = 0; i < 7; ++i) {
      const double x = shoulder.x - th * 0.4 + i * (hip.x - shoulder.x + th) / 6.0;
      r.polygon({{x - th * 0.35, shoulder.y}, {x + th * 0.35, shoulder.y}, {x + (i % 2 ? 0.4 : -0.4), -legH * 0.35}});
    }
    r.ellipse(shoulder.x + th * 0.2, shoulder.y - th * 0.5, th * 1.0, th * 0.8);
  }
  leg({shoulder.x, shoulder.y + th}, lt, -1.3, hoof, kind == Kind::woolly ? Material::second : Material::body);
  leg({hip.x, hip.y + th * 0.4}, lt, 1.3, hoof, kind == Kind::woolly ? Material::second : Material::body);

  // Neck and head.
  double hr = th * 0.75;
  Point head{shoulder.x - th * 1.3, shoulder.y + th * 0.3};
  if (kind == Kind::bull) head = {shoulder.x - th * 1.2, shoulder.y + th * 0.6};
  if (kind == Kind::catoblepas) head = {shoulder.x - th * 1.9, -th * 0.7}, hr = th * 0.85;
  if (kind == Kind::rhino || kind == Kind::woolly) head = {shoulder.x - th * 1.5, shoulder.y + th * 1.1};
  if (kind == Kind::bronto) head = {shoulder.x - th * 1.2, shoulder.y - th * 0.2};
  if (down) head.y = std::min(-hr * 0.8, head.y + th * 0.6);
  part(Material::body);
  if (kind == Kind::catoblepas) {
    // A thin neck bowed down to the heavy head.
    r.capsule(shoulder.x, shoulder.y + th * 0.2, shoulder.x - th * 1.1, shoulder.y + th * 0.2, th * 0.35, th * 0.3);
    r.capsule(shoulder.x - th * 1.1, shoulder.y + th * 0.2, head.x + hr * 0.3, head.y - hr * 0.4, th * 0.3, th * 0.35);
  } else {
    r.capsule(shoulder.x, shoulder.y, head.x + hr * 0.4, head.y, th * 0.8, hr * 0.8);
  }
  r.ellipse(head.x, head.y, hr * 1.1, hr * 0.85);
  const double snout = kind == Kind::rhino || kind == Kind::woolly ? 1.5 : 1.1;
  r.capsule(head.x, head.y, head.x - hr * snout, head.y + hr * 0.35, hr * 0.7, hr * 0.5);
  part(Material::accent);
  r.ellipse(head.x - hr * snout, head.y + hr * 0.4, hr * 0.25, hr * 0.22);

  // Horns.
  part(Material::glint);
  switch (kind) {
    case Kind::bull:
      for (int side = 0; side < 2; ++side) {
        const double x = head.x + hr * (0.1 + side * 0.5);
        r.capsule(x, head.y - hr * 0.6, x - hr * 0.9, head.y - hr * 1.3, hr * 0.3, hr * 0.2);
        r.capsule(x - hr * 0.9, head.y - hr * 1.3, x - hr * 1.1, head.y - hr * 2.1, hr * 0.2, hr * 0.08);
      }
      break;
    case Kind::gorgon:
      r.capsule(head.x + hr * 0.2, head.y - hr * 0.6, head.x + hr * 1.2, head.y - hr * 1.6, hr * 0.3, hr * 0.1);
      r.capsule(head.x + hr * 0.7, head.y - hr * 0.6, head.x + hr * 1.7, head.y - hr * 1.4, hr * 0.3, hr * 0.1);
      if (!down) {
        // The breath: a cloud rolling out of the mouth.
        part(Material::glint);
        for (int i = 0; i < 3; ++i) {
          r.ellipse(head.x - hr * (2.0 + i * 1.1), head.y + hr * (0.4 - i * 0.25) - t * 0.5, hr * (0.6 + i * 0.2), hr * (0.5 + i * 0.2));
        }
      }
      break;
    case Kind::catoblepas:
      r.capsule(head.x + hr * 0.4, head.y - hr * 0.7, head.x + hr * 1.1, head.y - hr * 1.0, hr * 0.22, hr * 0.1);
      break;
    case Kind::rhino:
      r.polygon({{head.x - hr * 1.55, head.y - hr * 0.1}, {head.x - hr * 1.6, head.y - hr * 1.5}, {head.x - hr * 1.0, head.y - hr * 0.2}});
      r.polygon({{head.x - hr * 0.8, head.y - hr * 0.4}, {head.x - hr * 0.7, head.y - hr * 1.0}, {head.x - hr * 0.4, head.y - hr * 0.5}});
      break;
    case Kind::woolly:
      r.polygon({{head.x - hr * 1.6, head.y + hr * 0.0}, {head.x - hr * 2.7, head.y - hr * 2.0}, {head.x - hr * 1.0, head.y - hr * 0.3}});
      break;
    case Kind::titanothere:
      // A blunt forked horn on the nose.
      r.capsule(head.x - hr * 0.9, head.y - hr * 0.3, head.x - hr * 1.1, head.y - hr * 1.1, hr * 0.3, hr * 0.28);
      r.capsule(head.x - hr * 1.1, head.y - hr * 1.1, head.x - hr * 1.6, head.y - hr * 1.7, hr * 0.25, hr * 0.22);
      r.capsule(head.x - hr * 1.1, head.y - hr * 1.1, head.x - hr * 0.6, head.y - hr * 1.8, hr * 0.25, hr * 0.22);
      break;
    case Kind::bronto:
      // Two tall paddles spreading apart.
      r.capsule(head.x - hr * 0.9, head.y - hr * 0.4, head.x - hr * 1.8, head.y - hr * 2.4, hr * 0.3, hr * 0.45);
      r.capsule(head.x - hr * 0.6, head.y - hr * 0.4, head.x - hr * 0.1, head.y - hr * 2.5, hr * 0.3, hr * 0.45);
      break;
  }
  eye(head.x - hr * 0.1, head.y - hr * 0.2);
  return true;
}

// The great cats by mane, tail, fangs and stance: the tiger striding, the
// lion standing maned with a tufted tail, the spotted lion roaring with its
// head thrown up, the panther stalking low with its tail in a hook, the
// snow leopard leaping with its heavy tail streaming, the sabre-tooth on
// short heavy legs with its fangs and bob tail, and the mirage prowler's
// two barbed tentacles over its back.
bool Kin::feline() {
  enum class Kind { tiger, lion, spotted, panther, snow, saber, mirage } kind;
  if (is("Saber") || is("Saber-Toothed")) kind = Kind::saber;
  else if (is("Spotted")) kind = Kind::spotted;
  else if (is("Snow")) kind = Kind::snow;
  else if (is("Mirage")) kind = Kind::mirage;
  else if (is("Panther")) kind = Kind::panther;
  else if (is("Lion")) kind = Kind::lion;
  else if (is("Tiger")) kind = Kind::tiger;
  else return false;

  double legs = 0.34, thick = 0.16, len = 0.56, lift = 0, slope = 0;
  if (kind == Kind::panther) legs = 0.2, thick = 0.14, len = 0.62;
  if (kind == Kind::snow) legs = 0.26, thick = 0.14, len = 0.6, lift = 0.2;
  if (kind == Kind::saber) legs = 0.28, thick = 0.21, len = 0.5, slope = 0.08;
  if (kind == Kind::lion) legs = 0.36, thick = 0.17;
  if (kind == Kind::spotted) legs = 0.32, thick = 0.17, slope = 0.1;
  if (kind == Kind::mirage) legs = 0.32, thick = 0.15, len = 0.52;
  if (down) lift = 0;
  const double legH = h * legs * (down ? 0.35 : 1.0);
  const double th = h * thick;
  const Point shoulder{-w * len * 0.32, -(legH + th + h * lift + h * slope)};
  const Point hip{w * len * 0.34, -(legH + th + h * lift)};
  const double lt = std::max(1.2, th * 0.36);
  const bool leaping = lift > 0;
  const auto limb = [&](Point top, double reach, Material m) {
    if (!leaping) return leg(top, lt, reach > 0 ? 1.0 : -1.0, false, m);
    part(m);
    r.capsule(top.x, top.y, top.x + reach, top.y + legH * 0.8, lt, lt * 0.7);
  };

  // Tail.
  const Point rump{hip.x + th * 0.8, hip.y - th * 0.2};
  part(Material::body);
  switch (kind) {
    case Kind::tiger:
      r.capsule(rump.x, rump.y, rump.x + w * 0.14, rump.y + h * 0.14, lt * 0.7, lt * 0.6);
      r.capsule(rump.x + w * 0.14, rump.y + h * 0.14, rump.x + w * 0.22, rump.y + h * 0.02 - t, lt * 0.6, lt * 0.5);
      break;
    case Kind::lion:
      r.capsule(rump.x, rump.y, rump.x + w * 0.16, rump.y + h * 0.22 - t, lt * 0.5, lt * 0.4);
      part(Material::second);
      r.ellipse(rump.x + w * 0.17, rump.y + h * 0.24 - t, th * 0.3, th * 0.35);
      break;
    case Kind::spotted:
      r.capsule(rump.x, rump.y, rump.x + w * 0.18, rump.y - h * 0.06 - t, lt * 0.5, lt * 0.4);
      break;
    case Kind::panther:
      r.capsule(rump.x, rump.y, rump.x + w * 0.2, rump.y - h * 0.06, lt * 0.6, lt * 0.5);
      r.capsule(rump.x + w * 0.2, rump.y - h * 0.06, rump.x + w * 0.2, rump.y - h * 0.3 - t, lt * 0.5, lt * 0.5);
      r.capsule(rump.x + w * 0.2, rump.y - h * 0.3 - t, rump.x + w * 0.14, rump.y - h * 0.36 - t, lt * 0.5, lt * 0.4);
      break;
    case Kind::snow:
      r.capsule(rump.x, rump.y, rump.x + w * 0.26, rump.y - h * 0.14 - t, th * 0.45, th * 0.5);
      r.ellipse(rump.x + w * 0.27, rump.y - h * 0.15 - t, th * 0.5, th * 0.45);
      break;
    case Kind::saber:
      r.capsule(rump.x, rump.y, rump.x + w * 0.05, rump.y + h * 0.04, lt * 0.8, lt * 0.6);
      break;
    case Kind::mirage:
      r.capsule(rump.x, rump.y, rump.x + w * 0.16, rump.y + h * 0.12, lt * 0.5, lt * 0.4);
      break;
  }
  limb({shoulder.x + lt * 1.5, shoulder.y + th * 0.5}, -w * 0.18, Material::second);
  limb({hip.x + lt * 1.5, hip.y + th * 0.5}, w * 0.18, Material::second);
  part(Material::body);
  r.capsule(shoulder.x, shoulder.y, hip.x, hip.y, th * (kind == Kind::saber ? 1.15 : 1.0), th * 0.85);
  if (kind == Kind::tiger || kind == Kind::spotted || kind == Kind::snow) {
    part(Material::accent);
    for (int i = 0; i < 4; ++i) {
      const double x = shoulder.x + (hip.x - shoulder.x) * (0.15 + i * 0.22);
      const double y = shoulder.y + (hip.y - shoulder.y) * (0.15 + i * 0.22);
      if (kind == Kind::tiger) r.capsule(x, y - th * 0.9, x + th * 0.2, y + th * 0.2, 0.6, 0.4);
      else r.ellipse(x, y - th * 0.2, th * 0.2, th * 0.18);
    }
  }
  limb({shoulder.x, shoulder.y + th * 0.5}, -w * 0.22, Material::body);
  limb({hip.x, hip.y + th * 0.5}, w * 0.22, Material::body);

  if (kind == Kind::mirage && !down) {
    // Two tentacles from the shoulders arching forward over the head, barbed
    // pads at their ends.
    part(Material::second);
    for (int i = 0; i < 2; ++i) {
      const double x0 = shoulder.x + th * (0.6 + i * 0.6), y0 = shoulder.y - th * 0.6;
      const Point top{x0 + w * 0.06, y0 - h * (0.3 + i * 0.06)};
      const Point tip{x0 - w * (0.16 + i * 0.06), y0 - h * (0.36 + i * 0.04) - t};
      r.capsule(x0, y0, top.x, top.y, lt * 0.6, lt * 0.5);
      r.capsule(top.x, top.y, tip.x, tip.y, lt * 0.5, lt * 0.4);
      part(Material::accent);
      r.ellipse(tip.x, tip.y, th * 0.4, th * 0.3);
      part(Material::second);
    }
  }

  // Head: round, ears up; the lion's mane, the sabre-tooth's fangs.
  const double hr = th * (kind == Kind::saber ? 0.85 : 0.75);
  Point head{shoulder.x - th * 1.1, shoulder.y - th * 0.5};
  if (kind == Kind::panther) head = {shoulder.x - th * 1.3, shoulder.y + th * 0.1};
  if (kind == Kind::spotted && !down) head = {shoulder.x - th * 0.8, shoulder.y - th * 1.4};
  if (kind == Kind::snow) head = {shoulder.x - th * 1.2, shoulder.y - th * 0.1};
  if (kind == Kind::lion || kind == Kind::spotted) {
    part(Material::second);
    const double mane = kind == Kind::lion ? 1.9 : 1.45;
    r.ellipse(head.x + hr * 0.5, head.y + hr * 0.2, hr * mane, hr * mane * 1.05);
  }
  part(Material::body);
  r.capsule(shoulder.x, shoulder.y, head.x, head.y, th * 0.7, hr * 0.8);
  r.ellipse(head.x, head.y, hr, hr * 0.9);
  r.ellipse(head.x - hr * 0.75, head.y + hr * 0.3, hr * 0.5, hr * 0.42);
  r.polygon({{head.x - hr * 0.1, head.y - hr * 0.6}, {head.x + hr * 0.15, head.y - hr * 1.45}, {head.x + hr * 0.55, head.y - hr * 0.5}});
  if (kind == Kind::spotted && !down) {
    part(Material::accent);
    r.ellipse(head.x - hr * 0.8, head.y + hr * 0.55, hr * 0.35, hr * 0.3);
  }
  if (kind == Kind::saber) {
    part(Material::glint);
    r.polygon({{head.x - hr * 0.95, head.y + hr * 0.5}, {head.x - hr * 0.55, head.y + hr * 0.5}, {head.x - hr * 0.8, head.y + hr * 1.7}});
  }
  eye(head.x - hr * 0.35, head.y - hr * 0.15);
  return true;
}


void Kin::tailFin(Point root, double size, bool flukes, double lift) {
  part(Material::second);
  if (flukes) {
    // Seen from the side the flukes are a spread fork lifted behind.
    r.polygon({{root.x - size * 0.2, root.y}, {root.x + size * 1.1, root.y - size * (0.55 + lift)}, {root.x + size * 0.6, root.y - lift * size * 0.3},
               {root.x + size * 1.1, root.y + size * (0.4 - lift * 0.5)}, {root.x - size * 0.2, root.y + size * 0.15}});
  } else {
    r.polygon({{root.x - size * 0.3, root.y - size * 0.1}, {root.x + size * 0.9, root.y - size * (1.1 + lift)}, {root.x + size * 0.45, root.y},
               {root.x + size * 0.75, root.y + size * 0.7}, {root.x - size * 0.3, root.y + size * 0.15}});
  }
}

// Sharks and whales by build, fins and jaws: the slim reef shark cruising
// level, the hunter shark diving with its jaws open, the giant shark's
// gape wider than its body is deep, the killer whale's tall straight fin
// and round head, the sperm whale's great block of a head with its flukes
// raised, and the isonade rearing out of the sea on its barbed tail.
bool Kin::shark() {
  enum class Kind { reef, hunter, giant, orca, sperm, isonade } kind;
  if (is("Reef")) kind = Kind::reef;
  else if (is("Hunter")) kind = Kind::hunter;
  else if (is("Giant") && is("Shark")) kind = Kind::giant;
  else if (is("Killer")) kind = Kind::orca;
  else if (is("Sperm")) kind = Kind::sperm;
  else if (is("Isonade")) kind = Kind::isonade;
  else return false;

  if (kind == Kind::isonade && !down) {
    // A body rising from the waves in an arc, the hooked tail fin high and
    // barbed, the head plunging forward.
    part(Material::accent);
    for (int i = 0; i < 4; ++i) r.ellipse(-w * 0.3 + i * w * 0.2, -h * 0.05, w * 0.1, h * 0.06);
    const std::vector<Point> spine{{w * 0.2, -h * 0.08}, {w * 0.16, -h * 0.5}, {-w * 0.02, -h * 0.72}, {-w * 0.2, -h * 0.62}, {-w * 0.3, -h * 0.4}};
    part(Material::body);
    const double th = h * 0.16;
    for (std::size_t i = 1; i < spine.size(); ++i) {
      const double f0 = static_cast<double>(i - 1) / (spine.size() - 1), f1 = static_cast<double>(i) / (spine.size() - 1);
      r.capsule(spine[i - 1].x, spine[i - 1].y, spine[i].x, spine[i].y, th * (0.5 + f0 * 0.6), th * (0.5 + f1 * 0.6));
    }
    part(Material::second);
    r.polygon({{-w * 0.04, -h * 0.78}, {w * 0.06, -h * 0.98}, {w * 0.08, -h * 0.7}});
    // The barbed tail: hooks along the fin's edge.
    tailFin({w * 0.24, -h * 0.12}, h * 0.3, false, 0.4 + t * 0.05);
    part(Material::glint);
    for (int i = 0; i < 4; ++i) {
      const double y = -h * (0.2 + i * 0.1);
      r.polygon({{w * 0.28 + i * 1.2, y}, {w * 0.36 + i * 1.5, y - h * 0.04}, {w * 0.3 + i * 1.2, y + h * 0.04}});
    }
    const Point head = spine.back();
    part(Material::body);
    r.ellipse(head.x - th * 0.4, head.y + th * 0.3, th * 1.1, th * 0.8);
    part(Material::accent);
    r.polygon({{head.x - th * 1.4, head.y + th * 0.5}, {head.x - th * 0.2, head.y + th * 0.2}, {head.x - th * 0.2, head.y + th * 0.9}});
    eye(head.x - th * 0.5, head.y);
    return true;
  }

  // Build along the body: length, depth, where the deepest point sits and
  // how the body leans (a dive tips the head down).
  double len = 0.82, depth = 0.26, lean = 0.0;
  if (kind == Kind::reef) len = 0.78, depth = 0.2;
  if (kind == Kind::hunter) lean = 0.22, depth = 0.24;
  if (kind == Kind::giant) len = 0.86, depth = 0.34;
  if (kind == Kind::orca) len = 0.8, depth = 0.3;
  if (kind == Kind::sperm) len = 0.9, depth = 0.34;
  if (down) lean = -0.15;
  const double bl = w * len, bd = h * depth;
  const double cy = -h * 0.45;
  const Point nose{-bl * 0.5, cy + lean * h * 0.5}, tail{bl * 0.42, cy - lean * h * 0.5};
  const auto along = [&](double f) { return Point{nose.x + (tail.x - nose.x) * f, nose.y + (tail.y - nose.y) * f}; };

  // Far pectoral fin.
  part(Material::second);
  const Point fin = along(0.3);
  r.polygon({{fin.x - bd * 0.2, fin.y}, {fin.x + bd * 0.9, fin.y + bd * 1.1}, {fin.x + bd * 0.5, fin.y}});
  tailFin({tail.x, tail.y}, bd * (kind == Kind::giant ? 1.2 : 1.0), kind == Kind::orca || kind == Kind::sperm,
          kind == Kind::sperm ? 0.8 + t * 0.1 : t * 0.1);
  part(Material::body);
  if (kind == Kind::sperm) {
    // A block of a head a third of the body long, then a tapering back.
    r.rect(nose.x, nose.y - bd * 0.9, nose.x + bl * 0.38, nose.y + bd * 0.6);
    r.capsule(along(0.3).x, along(0.3).y - bd * 0.1, tail.x, tail.y, bd * 0.8, bd * 0.2);
    // The knobbly hump in place of a fin.
    for (int i = 0; i < 3; ++i) r.ellipse(along(0.6 + i * 0.1).x, along(0.6 + i * 0.1).y - bd * (0.55 - i * 0.1), bd * 0.2, bd * 0.15);
  } else {
    r.capsule(along(0.12).x, along(0.12).y, along(0.45).x, along(0.45).y, bd * (kind == Kind::orca ? 0.85 : 0.7), bd);
    r.capsule(along(0.45).x, along(0.45).y, tail.x, tail.y, bd, bd * 0.22);
    r.ellipse(along(0.1).x, along(0.1).y, bd * (kind == Kind::orca ? 0.8 : 0.9), bd * (kind == Kind::orca ? 0.75 : 0.55));
    if (kind != Kind::orca) {
      // The pointed snout.
      r.polygon({{nose.x - bd * 0.5, nose.y - bd * 0.05}, {along(0.1).x, along(0.1).y - bd * 0.6}, {along(0.12).x, along(0.12).y + bd * 0.4}});
    }
  }
  // The dorsal fin: a shark's swept triangle, the orca's tall blade.
  part(Material::second);
  const Point dorsal = along(0.45);
  if (kind == Kind::orca) {
    r.polygon({{dorsal.x - bd * 0.4, dorsal.y - bd * 0.8}, {dorsal.x - bd * 0.05, dorsal.y - bd * 2.6}, {dorsal.x + bd * 0.4, dorsal.y - bd * 0.8}});
  } else if (kind != Kind::sperm) {
    const double fh = kind == Kind::reef ? 1.0 : 1.5;
    r.polygon({{dorsal.x - bd * 0.5, dorsal.y - bd * 0.8}, {dorsal.x + bd * 0.35, dorsal.y - bd * (0.8 + fh)}, {dorsal.x + bd * 0.5, dorsal.y - bd * 0.8}});
  }
  // Near pectoral fin.
  part(Material::second);
  const double flip = kind == Kind::orca ? 1.4 : 1.0;
  r.polygon({{fin.x, fin.y + bd * 0.3}, {fin.x + bd * 0.6 * flip, fin.y + bd * 1.3 * flip}, {fin.x + bd * 0.8, fin.y + bd * 0.3}});
  if (kind == Kind::orca) {
    part(Material::glint);
    r.ellipse(along(0.12).x + bd * 0.3, along(0.12).y - bd * 0.25, bd * 0.3, bd * 0.14);
    r.ellipse(along(0.35).x, along(0.35).y + bd * 0.55, bd * 0.9, bd * 0.25);
  }
  // Jaws: open wide on the giant shark, open on the diving hunter.
  const Point jaw = along(0.1);
  const double gape = kind == Kind::giant && !down ? 1.0 : kind == Kind::hunter && !down ? 0.6 : 0.0;
  if (gape > 0) {
    part(Material::accent);
    r.polygon({{nose.x - bd * 0.4, jaw.y + bd * 0.1}, {jaw.x + bd * 0.6, jaw.y + bd * 0.2}, {nose.x - bd * 0.2, jaw.y + bd * (0.2 + gape * 1.1)}});
    part(Material::body);
    r.polygon({{nose.x - bd * 0.1, jaw.y + bd * (0.25 + gape * 1.1)}, {jaw.x + bd * 0.7, jaw.y + bd * 0.35}, {jaw.x + bd * 0.6, jaw.y + bd * (0.6 + gape * 0.8)}});
    part(Material::glint);
    for (int i = 0; i < 4; ++i) {
      const double x = nose.x - bd * 0.2 + i * bd * 0.22;
      r.polygon({{x - 0.6, jaw.y + bd * 0.15}, {x + 0.6, jaw.y + bd * 0.15}, {x, jaw.y + bd * 0.45}});
    }
  } else if (kind == Kind::sperm) {
    part(Material::accent);
    r.capsule(nose.x + bd * 0.2, nose.y + bd * 0.55, nose.x + bl * 0.3, nose.y + bd * 0.5, 0.6, 0.6);
  } else {
    part(Material::accent);
    r.capsule(nose.x + bd * 0.1, jaw.y + bd * 0.35, jaw.x + bd * 0.4, jaw.y + bd * 0.3, 0.5, 0.5);
  }
  if (kind != Kind::orca && kind != Kind::sperm) {
    part(Material::accent);
    for (int i = 0; i < 3; ++i) {
      const double x = jaw.x + bd * (0.8 + i * 0.25);
      r.capsule(x, jaw.y - bd * 0.2, x - 0.3, jaw.y + bd * 0.3, 0.4, 0.4);
    }
  }
  eye(kind == Kind::sperm ? nose.x + bl * 0.32 : jaw.x - bd * 0.1, jaw.y - bd * (kind == Kind::sperm ? 0.0 : 0.2));
  return true;
}

// Elementals that share an element told apart by build: the magmin a squat
// molten ball on stubby legs with a flame on its crown, the azer a stocky
// smith with a flaming beard and his hammer raised, the cinder hulk on its
// knuckles under a column of smoke, the gale sovereign crowned with arms
// spread over a spreading storm cloud, and the invisible stalker a lean
// shimmer crouched to spring, one long arm reaching.
bool Kin::elementalKin() {
  enum class Kind { magmin, azer, hulk, sovereign, stalker } kind;
  if (is("Magmin")) kind = Kind::magmin;
  else if (is("Azer")) kind = Kind::azer;
  else if (is("Cinder") && is("Hulk")) kind = Kind::hulk;
  else if (is("Gale") && is("Sovereign")) kind = Kind::sovereign;
  else if (is("Invisible") && is("Stalker")) kind = Kind::stalker;
  else return false;
  const double flick = t * 1.2;
  switch (kind) {
    case Kind::magmin: {
      const double br = std::min(w * 0.3, h * 0.3);
      const Point mid{0, -h * 0.12 - br};
      part(Material::body);
      for (double x : {-br * 0.45, br * 0.45}) r.capsule(x, mid.y + br * 0.6, x, -br * 0.12, br * 0.22, br * 0.25);
      // Arms held out, dripping.
      r.capsule(-br * 0.8, mid.y, -br * 1.5, mid.y + br * 0.5, br * 0.22, br * 0.18);
      r.capsule(br * 0.8, mid.y, br * 1.5, mid.y + br * 0.5, br * 0.22, br * 0.18);
      part(Material::second);
      for (double x : {-br * 1.5, br * 1.5}) r.polygon({{x - br * 0.15, mid.y + br * 0.5}, {x, mid.y + br * 1.1}, {x + br * 0.15, mid.y + br * 0.5}});
      part(Material::body);
      r.ellipse(mid.x, mid.y, br, br * 0.95);
      part(Material::second);
      r.polygon({{-br * 0.5, mid.y - br * 0.7}, {-br * 0.2 - flick, mid.y - br * 1.9}, {br * 0.05, mid.y - br * 1.1}, {br * 0.35 + flick, mid.y - br * 1.7},
                 {br * 0.55, mid.y - br * 0.7}});
      part(Material::accent);
      for (int i = 0; i < 3; ++i) r.capsule(-br * 0.5 + i * br * 0.4, mid.y + br * 0.1, -br * 0.4 + i * br * 0.4, mid.y + br * 0.6, 0.4, 0.4);
      eye(-br * 0.35, mid.y - br * 0.25);
      eye(br * 0.05, mid.y - br * 0.25);
      return true;
    }
    case Kind::azer: {
      const double sh = h * 0.5, bw = w * 0.24;
      part(Material::second);
      // Short legs under a kilt of plates.
      for (double x : {-bw * 0.4, bw * 0.4}) r.capsule(x, -h * 0.2, x, -h * 0.03, bw * 0.22, bw * 0.24);
      r.polygon({{-bw * 0.8, -h * 0.34}, {bw * 0.8, -h * 0.34}, {bw * 0.9, -h * 0.18}, {-bw * 0.9, -h * 0.18}});
      part(Material::body);
      r.ellipse(0, -sh, bw, h * 0.17);
      // The hammer raised over the head in the forward hand, the other arm
      // low.
      const double raise = down ? 0.0 : 1.0;
      part(Material::body);
      r.capsule(-bw * 0.8, -sh - h * 0.08, -bw * 1.1, -sh - h * (0.08 + 0.3 * raise), bw * 0.2, bw * 0.18);
      r.capsule(bw * 0.8, -sh - h * 0.08, bw * 1.0, -sh + h * 0.12, bw * 0.2, bw * 0.18);
      part(Material::accent);
      const Point grip{-bw * 1.1, -sh - h * (0.08 + 0.3 * raise)};
      r.capsule(grip.x, grip.y + h * 0.06, grip.x + bw * 0.3, grip.y - h * 0.2, 0.6, 0.6);
      r.rect(grip.x - bw * 0.1, grip.y - h * 0.28, grip.x + bw * 0.8, grip.y - h * 0.16);
      // Head with hair and beard of flame.
      const Point head{-bw * 0.1, -sh - h * 0.22};
      const double hr = bw * 0.42;
      part(Material::second);
      r.polygon({{head.x - hr, head.y - hr * 0.2}, {head.x - hr * 0.5 - flick, head.y - hr * 2.4}, {head.x, head.y - hr * 1.2}, {head.x + hr * 0.5 + flick, head.y - hr * 2.6},
                 {head.x + hr * 1.1, head.y - hr * 0.2}});
      r.polygon({{head.x - hr * 0.9, head.y + hr * 0.3}, {head.x - hr * 0.3, head.y + hr * 2.2}, {head.x + hr * 0.5, head.y + hr * 0.3}});
      part(Material::body);
      r.ellipse(head.x, head.y, hr, hr);
      eye(head.x - hr * 0.45, head.y - hr * 0.1);
      return true;
    }
    case Kind::hulk: {
      const double u = std::min(w, h);
      const Point back{u * 0.1, -h * 0.52};
      // A column of smoke rising from the back.
      part(Material::accent);
      for (int i = 0; i < 4; ++i) {
        r.ellipse(back.x + u * (0.08 + i * 0.05) + (i % 2 ? flick : -flick), back.y - h * (0.2 + i * 0.1), u * (0.06 + i * 0.02), h * 0.06);
      }
      // Short hind legs.
      part(Material::second);
      r.capsule(back.x + u * 0.12, back.y + h * 0.1, back.x + u * 0.16, -h * 0.04, u * 0.09, u * 0.1);
      part(Material::body);
      r.ellipse(back.x, back.y, u * 0.3, h * 0.22);
      r.ellipse(back.x - u * 0.18, back.y - h * 0.04, u * 0.22, h * 0.18);
      // Great forearms planted on their knuckles ahead of the body.
      part(Material::second);
      r.capsule(back.x - u * 0.14, back.y, back.x - u * 0.3, -h * 0.25, u * 0.08, u * 0.1);
      r.capsule(back.x - u * 0.3, -h * 0.25, back.x - u * 0.3, -h * 0.05, u * 0.1, u * 0.11);
      part(Material::body);
      r.capsule(back.x - u * 0.26, back.y + h * 0.02, back.x - u * 0.46, -h * 0.24, u * 0.1, u * 0.12);
      r.capsule(back.x - u * 0.46, -h * 0.24, back.x - u * 0.48, -h * 0.06, u * 0.12, u * 0.13);
      // Glowing cracks over the back.
      part(Material::glint);
      for (int i = 0; i < 3; ++i) r.capsule(back.x - u * 0.05 + i * u * 0.1, back.y - h * 0.12, back.x + i * u * 0.1, back.y + h * 0.04, 0.5, 0.4);
      // The small head sunk low between the shoulders.
      part(Material::body);
      const Point head{back.x - u * 0.38, back.y - h * 0.02};
      r.ellipse(head.x, head.y, u * 0.09, h * 0.08);
      eye(head.x - u * 0.04, head.y - h * 0.01);
      return true;
    }
    case Kind::sovereign: {
      // The storm cloud spreads wide under a crowned torso.
      part(Material::second);
      for (int i = 0; i < 5; ++i) {
        const double x = -w * 0.36 + i * w * 0.18;
        r.ellipse(x + (i % 2 ? flick : -flick), -h * (0.16 + (i % 2) * 0.05), w * 0.13, h * 0.11);
      }
      part(Material::body);
      r.polygon({{-w * 0.14, -h * 0.55}, {w * 0.14, -h * 0.55}, {w * 0.05, -h * 0.22}, {-w * 0.05, -h * 0.22}});
      r.ellipse(0, -h * 0.58, w * 0.17, h * 0.1);
      // Arms spread wide, wind spiralling off the hands.
      const double lift = down ? -0.05 : 0.12;
      for (double side : {-1.0, 1.0}) {
        const Point hand{side * w * 0.42, -h * (0.6 + lift)};
        r.capsule(side * w * 0.14, -h * 0.6, hand.x, hand.y, w * 0.05, w * 0.035);
        part(Material::accent);
        r.capsule(hand.x, hand.y, hand.x + side * w * 0.04, hand.y - h * 0.1, 0.6, 0.5);
        r.capsule(hand.x + side * w * 0.04, hand.y - h * 0.1, hand.x - side * w * 0.02, hand.y - h * 0.14, 0.5, 0.4);
        part(Material::body);
      }
      const Point head{0, -h * 0.76};
      r.ellipse(head.x, head.y, w * 0.08, h * 0.08);
      part(Material::glint);
      r.polygon({{head.x - w * 0.08, head.y - h * 0.05}, {head.x - w * 0.07, head.y - h * 0.16}, {head.x - w * 0.03, head.y - h * 0.09},
                 {head.x, head.y - h * 0.19}, {head.x + w * 0.03, head.y - h * 0.09}, {head.x + w * 0.07, head.y - h * 0.16},
                 {head.x + w * 0.08, head.y - h * 0.05}});
      eye(head.x - w * 0.035, head.y);
      eye(head.x + w * 0.02, head.y);
      return true;
    }
    case Kind::stalker: {
      // A lean body crouched low and leaning forward, the hind leg folded,
      // one long arm reaching ahead, rippling air along its back.
      part(Material::second);
      r.capsule(w * 0.1, -h * 0.36, w * 0.3, -h * 0.2, w * 0.04, w * 0.035);
      r.capsule(w * 0.3, -h * 0.2, w * 0.22, -h * 0.03, w * 0.035, w * 0.03);
      part(Material::body);
      r.capsule(w * 0.12, -h * 0.4, -w * 0.14, -h * 0.58, w * 0.08, w * 0.09);
      r.capsule(w * 0.1, -h * 0.36, -w * 0.02, -h * 0.18, w * 0.045, w * 0.04);
      r.capsule(-w * 0.02, -h * 0.18, -w * 0.06, -h * 0.03, w * 0.04, w * 0.035);
      const double reach = down ? 0.15 : 0.0;
      r.capsule(-w * 0.16, -h * 0.58, -w * 0.34, -h * (0.5 - reach), w * 0.04, w * 0.03);
      r.capsule(-w * 0.34, -h * (0.5 - reach), -w * 0.46, -h * (0.42 - reach), w * 0.03, w * 0.025);
      r.capsule(-w * 0.12, -h * 0.55, -w * 0.2, -h * 0.3, w * 0.035, w * 0.03);
      r.capsule(-w * 0.2, -h * 0.3, -w * 0.28, -h * 0.05, w * 0.03, w * 0.025);
      const Point head{-w * 0.26, -h * 0.7};
      r.ellipse(head.x, head.y, w * 0.07, h * 0.07);
      part(Material::glint);
      for (int i = 0; i < 3; ++i) {
        const double x = w * (0.05 - i * 0.08);
        r.capsule(x, -h * (0.66 + i * 0.03) - flick, x - w * 0.06, -h * (0.7 + i * 0.03) - flick, 0.4, 0.4);
      }
      eye(head.x - w * 0.03, head.y);
      return true;
    }
  }
  return false;
}

// Giants by build and their element's mark: the storm giant bearded with
// a bolt raised, the frost giant in fur with an icy beard and a great axe,
// the fire giant with flaming hair and a smith's hammer, the hill giant
// pot-bellied with a club, the stone giant bald with a boulder lifted to
// throw, the cloud giant tall on a cloud, the fog giant fading into mist
// below the waist; the two-headed ettin and biclops, the one-eyed cyclops,
// the lopsided fomorian, the headless ones with their faces on their
// chests, the many-armed hecatoncheires and the gigant on serpent legs.
bool Kin::giant() {
  enum class Mark { none, storm, frost, fire, hill, stone, cloud, fog } mark = Mark::none;
  enum class Held { club, axe, bolt, hammer, rock, staff, sword, none } held = Held::club;
  struct Build {
    double tall = 1.0, broad = 1.0, belly = 0.0, hunch = 0.0, armLen = 1.0;
    int heads = 1, eyesPerHead = 2, arms = 2;
    bool headless = false, snakeLegs = false, beard = false, slumped = false, lopsided = false, shield = false;
    bool longArms = false, nose = false, crest = false, spikes = false;
  } b;
  if (is("Storm")) mark = Mark::storm, held = Held::bolt, b.beard = true, b.tall = 1.0;
  else if (is("Frost")) mark = Mark::frost, held = Held::axe, b.beard = true, b.broad = 1.1;
  else if (is("Fire")) mark = Mark::fire, held = Held::hammer, b.broad = 1.2, b.tall = 0.92;
  else if (is("Hill")) mark = Mark::hill, held = Held::club, b.belly = 1.0, b.tall = 0.9, b.hunch = 0.3;
  else if (is("Stone")) mark = Mark::stone, held = Held::rock, b.broad = 1.05;
  else if (is("Cloud")) mark = Mark::cloud, held = Held::sword, b.broad = 0.85;
  else if (is("Fog")) mark = Mark::fog, held = Held::staff, b.broad = 0.9;
  else if (is("Ettin")) b.heads = 2, held = Held::club, b.broad = 1.2, b.hunch = 0.2;
  else if (is("Biclops")) b.heads = 2, b.eyesPerHead = 1, held = Held::rock, b.broad = 1.25, b.hunch = 0.25;
  else if (is("Cyclops") && !is("Ghoul")) b.eyesPerHead = 1, held = Held::club, b.hunch = 0.15, b.broad = 1.1;
  else if (is("Fomorian")) b.lopsided = true, b.hunch = 0.45, held = Held::none, b.tall = 0.85;
  else if (is("Blemmyes")) b.headless = true, held = Held::club, b.broad = 1.1;
  else if (is("Xing")) b.headless = true, held = Held::axe, b.shield = true;
  else if (is("Hecatoncheires")) b.arms = 6, held = Held::none, b.broad = 1.15;
  else if (is("Gigant")) b.snakeLegs = true, held = Held::rock;
  else if (is("Ice") && is("Troll")) b.longArms = true, b.nose = true, b.spikes = true, b.hunch = 0.5, held = Held::none, b.broad = 0.9;
  else if (is("Troll") && words.size() == 1) b.longArms = true, b.nose = true, b.hunch = 0.55, held = Held::none, b.broad = 0.8, b.tall = 1.05;
  else if (is("Ogre") && is("Zombie")) b.belly = 1.0, held = Held::none, b.broad = 1.2;
  else if (is("Cyclops") && is("Ghoul")) b.eyesPerHead = 1, b.hunch = 0.7, b.broad = 0.65, b.tall = 0.8, b.longArms = true, held = Held::none, b.slumped = true;
  else if (is("Yagnoloth")) b.lopsided = true, held = Held::sword, b.tall = 1.0, b.broad = 0.9;
  else if (is("Bronze") && is("Colossus")) b.crest = true, b.shield = true, held = Held::sword, b.broad = 1.2;
  else return false;
  if (is("Zombie")) b.slumped = true, b.hunch = 0.35;
  if (is("Rockspeaker")) held = Held::staff;

  const double u = std::min(w, h * 0.7);
  const double top = h * b.tall;
  const double hipY = -top * (mark == Mark::cloud ? 0.5 : 0.42);
  const double torsoH = top * 0.32;
  const double sw = u * 0.26 * b.broad;  // half the shoulders
  const double lean = b.hunch * u * 0.18;
  const Point neck{-lean, hipY - torsoH};
  const double lt = u * 0.085 * b.broad;
  const double flick = t;

  // What the element leaves under the feet or in place of legs.
  if (mark == Mark::cloud) {
    part(Material::second);
    for (int i = 0; i < 4; ++i) r.ellipse(-u * 0.36 + i * u * 0.24, -h * (0.07 + (i % 2) * 0.04), u * 0.17, h * 0.075);
  }
  if (mark == Mark::fog) {
    part(Material::second);
    r.polygon({{-sw * 0.9, hipY}, {sw * 0.9, hipY}, {sw * 1.3 + flick, -h * 0.15}, {sw * 0.4, -0.5}, {-sw * 0.2, -h * 0.1}, {-sw * 1.2 - flick, -h * 0.05}});
  } else if (b.snakeLegs) {
    part(Material::second);
    for (double side : {-1.0, 1.0}) {
      const Point a{side * sw * 0.4, hipY}, k{side * sw * 1.0, -h * 0.2}, f{side * sw * 1.6, -h * 0.06};
      r.capsule(a.x, a.y, k.x, k.y, lt * 1.2, lt);
      r.capsule(k.x, k.y, f.x, f.y, lt, lt * 0.8);
      r.ellipse(f.x + side * lt, f.y - lt * 0.5, lt * 1.1, lt * 0.8);
    }
  } else {
    part(Material::second);
    const double legH = mark == Mark::cloud ? h * 0.34 : -hipY;
    for (double side : {-1.0, 1.0}) {
      const double x = side * sw * 0.45;
      const double footY = mark == Mark::cloud ? -h * 0.12 : -lt * 0.5;
      r.capsule(x, hipY, x + side * lt * 0.3, hipY + legH * 0.5, lt * 1.15, lt);
      r.capsule(x + side * lt * 0.3, hipY + legH * 0.5, x, footY, lt, lt * 0.9);
      r.ellipse(x - lt * 0.5, footY + lt * 0.2, lt * 1.3, lt * 0.6);
    }
    if (mark == Mark::frost || mark == Mark::fire) {
      // A kilt of fur or of iron plates.
      part(mark == Mark::frost ? Material::glint : Material::accent);
      r.polygon({{-sw * 0.95, hipY - lt}, {sw * 0.95, hipY - lt}, {sw * 1.05, hipY + top * 0.12}, {-sw * 1.05, hipY + top * 0.12}});
    }
  }
  // Far arms behind the body (the hecatoncheires' fan of arms).
  part(Material::body);
  for (int i = 2; i < b.arms; ++i) {
    const double a = -0.9 + (i - 2) * 0.6;
    const Point sh{sw * 0.2, neck.y + torsoH * 0.15};
    const Point hand{sh.x + std::cos(a) * u * 0.5, sh.y + std::sin(a) * u * 0.45 - flick};
    r.capsule(sh.x, sh.y, hand.x, hand.y, lt * 0.8, lt * 0.6);
    r.ellipse(hand.x, hand.y, lt * 0.8, lt * 0.8);
  }
  // The back arm hangs, heavy; the fomorian's is swollen to the ground.
  const Point backSh{sw * 0.85 - lean, neck.y + torsoH * 0.12};
  const double backArm = b.lopsided ? 1.6 : 1.0;
  r.capsule(backSh.x, backSh.y, backSh.x + u * 0.06, backSh.y + torsoH * 0.9 * b.armLen * (b.slumped ? 1.3 : 1.0), lt * backArm, lt * 0.85 * backArm);
  r.ellipse(backSh.x + u * 0.06, backSh.y + torsoH * 0.95 * (b.slumped ? 1.3 : 1.0), lt * 1.1 * backArm, lt * backArm);
  // Torso, widest at the shoulders, a belly where the build has one.
  part(Material::body);
  r.polygon({{-sw - lean, neck.y}, {sw - lean, neck.y}, {sw * 0.75, hipY}, {-sw * 0.75, hipY}});
  r.ellipse(-lean * 0.5, neck.y + torsoH * 0.2, sw * 1.02, torsoH * 0.35);
  if (b.belly > 0) r.ellipse(-sw * 0.2, hipY - torsoH * 0.35, sw * 1.05, torsoH * 0.55);
  part(Material::accent);
  r.rect(-sw * 0.8, hipY - lt * 0.9, sw * 0.8, hipY - lt * 0.2);
  if (mark == Mark::frost) {
    // A fur mantle over the shoulders.
    part(Material::glint);
    r.ellipse(-lean, neck.y + torsoH * 0.05, sw * 1.15, torsoH * 0.28);
  }
  if (b.spikes) {
    // Ice grown along the hunched back.
    part(Material::glint);
    for (int i = 0; i < 4; ++i) {
      const double x = sw * (0.9 - i * 0.5) - lean, y = neck.y + torsoH * (0.5 - i * 0.15);
      r.polygon({{x - lt * 0.6, y}, {x + lt * 1.8, y - lt * (2.2 + 0.5 * (i % 2))}, {x + lt * 0.6, y + lt * 0.4}});
    }
  }
  if (b.shield) {
    part(Material::accent);
    r.ellipse(sw * 0.9 - lean, neck.y + torsoH * 0.55, sw * 0.55, torsoH * 0.5);
  }
  // Head or heads, or a face on the chest.
  const double hr = u * 0.11;
  const auto face = [&](Point at, double size, int eyeCount) {
    if (eyeCount == 1) {
      part(Material::glint);
      r.ellipse(at.x - size * 0.2, at.y - size * 0.15, size * 0.42, size * 0.36);
      eye(at.x - size * 0.2, at.y - size * 0.15, std::max(2, static_cast<int>(size * 0.4)));
    } else {
      eye(at.x - size * 0.5, at.y - size * 0.15);
      eye(at.x + size * 0.05, at.y - size * 0.15);
    }
  };
  std::vector<Point> heads;
  if (b.headless) {
    face({-lean - sw * 0.1, neck.y + torsoH * 0.35}, sw * 0.55, 2);
    part(Material::accent);
    r.capsule(-lean - sw * 0.55, neck.y + torsoH * 0.7, -lean + sw * 0.15, neck.y + torsoH * 0.7, 0.7, 0.7);
  } else {
    for (int i = 0; i < b.heads; ++i) {
      const double dx = b.heads == 1 ? 0 : (i == 0 ? -sw * 0.45 : sw * 0.45);
      const Point at{-lean * 1.6 + dx - (b.slumped ? u * 0.04 : 0), neck.y - hr * (b.hunch > 0.3 ? 0.4 : 0.85) + (i == 1 ? hr * 0.2 : 0)};
      heads.push_back(at);
      part(Material::body);
      r.ellipse(at.x, at.y, hr, hr * 1.05);
      face(at, hr, b.eyesPerHead);
    }
  }
  for (const Point& at : heads) {
    if (b.nose) {
      part(Material::body);
      r.capsule(at.x - hr * 0.5, at.y, at.x - hr * 1.9, at.y + hr * 0.6, hr * 0.35, hr * 0.22);
    }
    if (b.crest) {
      part(Material::glint);
      r.ellipse(at.x, at.y - hr * 0.4, hr * 1.05, hr * 0.75);
      part(Material::accent);
      r.polygon({{at.x - hr * 0.3, at.y - hr * 1.0}, {at.x + hr * 1.8, at.y - hr * 1.9}, {at.x + hr * 1.2, at.y - hr * 0.8}});
    }
    switch (mark) {
      case Mark::storm:
        part(Material::glint);
        r.polygon({{at.x - hr * 0.9, at.y + hr * 0.4}, {at.x + hr * 0.9, at.y + hr * 0.4}, {at.x + hr * 0.2, at.y + hr * 2.4}});
        part(Material::second);
        r.ellipse(at.x + hr * 0.3, at.y - hr * 0.9, hr * 1.2, hr * 0.5);
        break;
      case Mark::frost:
        part(Material::glint);
        for (int i = 0; i < 3; ++i) {
          const double x = at.x - hr * 0.7 + i * hr * 0.6;
          r.polygon({{x - hr * 0.3, at.y + hr * 0.4}, {x + hr * 0.3, at.y + hr * 0.4}, {x, at.y + hr * (1.6 + 0.4 * (i % 2))}});
        }
        r.polygon({{at.x - hr * 0.9, at.y - hr * 0.5}, {at.x - hr * 0.6, at.y - hr * 1.6}, {at.x, at.y - hr * 0.9}, {at.x + hr * 0.6, at.y - hr * 1.6}, {at.x + hr * 0.9, at.y - hr * 0.5}});
        break;
      case Mark::fire:
        part(Material::glint);
        r.polygon({{at.x - hr, at.y - hr * 0.4}, {at.x - hr * 0.7 - flick, at.y - hr * 2.3}, {at.x - hr * 0.1, at.y - hr * 1.2}, {at.x + hr * 0.3 + flick, at.y - hr * 2.6},
                   {at.x + hr * 0.7, at.y - hr * 1.3}, {at.x + hr * 1.2, at.y - hr * 1.9}, {at.x + hr * 1.1, at.y - hr * 0.4}});
        break;
      case Mark::hill:
        part(Material::second);
        r.ellipse(at.x - hr * 0.9, at.y + hr * 0.2, hr * 0.35, hr * 0.3);
        break;
      case Mark::cloud:
        part(Material::glint);
        r.rect(at.x - hr * 0.8, at.y - hr * 1.5, at.x + hr * 0.8, at.y - hr * 0.8);
        break;
      default:
        if (b.beard) {
          part(Material::second);
          r.polygon({{at.x - hr * 0.8, at.y + hr * 0.4}, {at.x + hr * 0.6, at.y + hr * 0.4}, {at.x - hr * 0.1, at.y + hr * 1.8}});
        }
        break;
    }
  }
  // The forward arm and what it holds.
  const Point frontSh{-sw * 0.9 - lean, neck.y + torsoH * 0.12};
  const bool raised = !down && (held == Held::bolt || held == Held::rock || held == Held::hammer || held == Held::sword);
  const Point hand = raised     ? Point{frontSh.x - u * 0.12, neck.y - torsoH * 0.65 - flick}
                     : b.longArms ? Point{frontSh.x - u * 0.2, -lt * 1.2}
                                  : Point{frontSh.x - u * 0.14, frontSh.y + torsoH * 0.7};
  part(Material::body);
  r.capsule(frontSh.x, frontSh.y, hand.x, hand.y, lt, lt * 0.85);
  r.ellipse(hand.x, hand.y, lt * 0.95, lt * 0.95);
  if (b.longArms) {
    // Claws at the end of the dragging arm.
    part(Material::glint);
    for (int k = 0; k < 3; ++k) r.capsule(hand.x - lt * 0.5, hand.y + lt * 0.2, hand.x - lt * (1.4 + k * 0.3), hand.y + lt * (0.3 + k * 0.35), 0.5, 0.3);
  }
  switch (held) {
    case Held::club:
      part(Material::accent);
      r.capsule(hand.x, hand.y, hand.x - u * 0.12, hand.y - torsoH * 1.1, lt * 0.4, lt * 0.9);
      break;
    case Held::axe:
      part(Material::accent);
      r.capsule(hand.x, hand.y + lt, hand.x - u * 0.04, hand.y - torsoH * 1.2, lt * 0.3, lt * 0.3);
      part(Material::glint);
      r.polygon({{hand.x - u * 0.04, hand.y - torsoH * 1.15}, {hand.x - u * 0.26, hand.y - torsoH * 1.35}, {hand.x - u * 0.22, hand.y - torsoH * 0.75},
                 {hand.x - u * 0.04, hand.y - torsoH * 0.85}});
      break;
    case Held::bolt:
      part(Material::glint);
      r.polygon({{hand.x - lt * 0.3, hand.y}, {hand.x - u * 0.08, hand.y - torsoH * 0.55}, {hand.x + u * 0.01, hand.y - torsoH * 0.6},
                 {hand.x - u * 0.06, hand.y - torsoH * 1.2}, {hand.x + u * 0.05, hand.y - torsoH * 0.5}, {hand.x - u * 0.03, hand.y - torsoH * 0.45}});
      break;
    case Held::hammer:
      part(Material::accent);
      r.capsule(hand.x, hand.y, hand.x + u * 0.02, hand.y - torsoH * 0.8, lt * 0.3, lt * 0.3);
      r.rect(hand.x - u * 0.1, hand.y - torsoH * 1.05, hand.x + u * 0.12, hand.y - torsoH * 0.75);
      break;
    case Held::rock:
      part(Material::second);
      r.ellipse(hand.x + u * 0.04, hand.y - lt * 1.8, u * 0.15, u * 0.12);
      break;
    case Held::staff:
      part(Material::accent);
      r.capsule(hand.x, -lt * 0.5, hand.x, hand.y - torsoH * 1.2, lt * 0.3, lt * 0.3);
      part(Material::glint);
      r.ellipse(hand.x, hand.y - torsoH * 1.25, lt * 0.8, lt * 0.8);
      break;
    case Held::sword:
      part(Material::glint);
      r.capsule(hand.x, hand.y, hand.x - u * 0.1, hand.y - torsoH * 1.3, lt * 0.35, lt * 0.15);
      break;
    case Held::none: break;
  }
  if (b.slumped) {
    // Rags and bare ribs of the walking dead.
    part(Material::accent);
    for (int i = 0; i < 3; ++i) r.capsule(-sw * 0.5 + i * sw * 0.45, neck.y + torsoH * 0.35, -sw * 0.45 + i * sw * 0.45, neck.y + torsoH * 0.75, 0.5, 0.4);
  }
  return true;
}

// Four-legged creatures of no family: the centaur's rider's torso over a
// horse, the bulette's armour crest and wedge of a head bursting from the
// earth, the boar's bristled ridge and tusks, the stormboar charging under
// crackling bolts, the dragon turtle's spiked shell and long raised neck
// over its flippers, and the dragon tortoise's high dome on column legs.
bool Kin::quadKind() {
  enum class Kind { centaur, bulette, boar, stormboar, turtle, tortoise } kind;
  if (is("Centaur")) kind = Kind::centaur;
  else if (is("Bulette")) kind = Kind::bulette;
  else if (is("Stormboar")) kind = Kind::stormboar;
  else if (is("Boar") && words.size() == 1) kind = Kind::boar;
  else if (is("Dragon") && is("Turtle")) kind = Kind::turtle;
  else if (is("Dragon") && is("Tortoise")) kind = Kind::tortoise;
  else return false;
  const double flick = t;
  if (kind == Kind::turtle || kind == Kind::tortoise) {
    const bool land = kind == Kind::tortoise;
    const double shellW = w * (land ? 0.34 : 0.38), shellH = h * (land ? 0.46 : 0.32);
    const double base = land ? -h * 0.2 : -h * 0.16;
    const double lt = h * 0.08;
    // Neck and head: long and raised at sea, short and low on land.
    part(Material::second);
    const Point head = land ? Point{-shellW - w * 0.1, base - h * 0.06} : Point{-shellW - w * 0.12, -h * 0.78 - flick};
    r.capsule(-shellW * 0.7, base - shellH * 0.3, head.x + h * 0.04, head.y + h * 0.04, h * 0.07, h * 0.06);
    r.ellipse(head.x, head.y, h * 0.09, h * 0.07);
    r.capsule(head.x, head.y + h * 0.01, head.x - h * 0.11, head.y + h * 0.03, h * 0.05, h * 0.035);
    part(Material::glint);
    r.polygon({{head.x + h * 0.02, head.y - h * 0.05}, {head.x + h * 0.12, head.y - h * 0.16}, {head.x + h * 0.07, head.y - h * 0.03}});
    eye(head.x - h * 0.03, head.y - h * 0.015);
    // The shell, with spikes along the ridge of the sea one.
    part(Material::body);
    r.ellipse(0, base, shellW, shellH);
    part(Material::none);
    r.rect(-shellW * 1.1, base, shellW * 1.1, base + shellH * 1.1);
    // Legs: columns on land, flippers at sea.
    part(Material::second);
    for (double x : {-shellW * 0.6, shellW * 0.6}) {
      if (land) {
        r.capsule(x, base, x, -lt * 0.5, lt * 1.1, lt * 1.2);
      } else {
        r.polygon({{x - lt, base}, {x + lt, base}, {x + (x < 0 ? -shellW * 0.6 : shellW * 0.4), -0.6}, {x + (x < 0 ? -shellW * 0.2 : shellW * 0.1), -0.6}});
      }
    }
    part(Material::accent);
    r.rect(-shellW * 1.0, base - h * 0.04, shellW * 1.0, base);
    part(Material::second);
    for (int i = 0; i < 3; ++i) r.ellipse(-shellW * 0.5 + i * shellW * 0.5, base - shellH * (0.45 + (i == 1) * 0.15), shellW * 0.2, shellH * 0.18);
    if (!land) {
      part(Material::glint);
      for (int i = 0; i < 5; ++i) {
        const double a = 0.5 + i * 0.53;
        const Point p0{std::cos(a) * shellW * 0.95, base - std::sin(a) * shellH * 0.95};
        r.polygon({{p0.x - h * 0.03, p0.y + h * 0.02}, {p0.x + std::cos(a) * h * 0.1, p0.y - std::sin(a) * h * 0.12}, {p0.x + h * 0.03, p0.y + h * 0.02}});
      }
    }
    return true;
  }
  if (kind == Kind::centaur) {
    const double legH = h * 0.32, th = h * 0.14, lt = std::max(1.2, th * 0.32);
    const Point shoulder{-w * 0.16, -(legH + th)}, hip{w * 0.2, -(legH + th)};
    part(Material::body);
    r.capsule(hip.x + th * 0.8, hip.y - th * 0.2, hip.x + w * 0.16, hip.y + h * 0.22 - flick, lt * 0.9, lt * 0.5);
    leg({shoulder.x + lt * 1.4, shoulder.y + th * 0.5}, lt, -1.0, true, Material::second);
    leg({hip.x + lt * 1.4, hip.y + th * 0.5}, lt, 1.0, true, Material::second);
    part(Material::body);
    r.capsule(shoulder.x, shoulder.y, hip.x, hip.y, th, th * 0.9);
    leg({shoulder.x, shoulder.y + th * 0.5}, lt, -1.2, true, Material::body);
    leg({hip.x, hip.y + th * 0.5}, lt, 1.2, true, Material::body);
    // The rider's torso rising from the withers, a bow drawn forward.
    part(Material::body);
    const Point waist{shoulder.x - th * 0.5, shoulder.y - th * 0.4}, chest{waist.x - th * 0.1, waist.y - h * 0.22};
    r.capsule(waist.x, waist.y, chest.x, chest.y, th * 0.7, th * 0.8);
    r.ellipse(chest.x, chest.y - th * 1.0, th * 0.55, th * 0.6);
    part(Material::accent);
    r.ellipse(chest.x + th * 0.15, chest.y - th * 1.25, th * 0.6, th * 0.4);
    r.capsule(chest.x + th * 0.4, chest.y - th * 1.2, chest.x + th * 0.9, chest.y - th * 0.2, th * 0.3, th * 0.2);
    part(Material::body);
    const Point grip{chest.x - th * 1.9, chest.y + th * 0.1};
    r.capsule(chest.x, chest.y + th * 0.2, grip.x, grip.y, th * 0.25, th * 0.22);
    r.capsule(chest.x + th * 0.3, chest.y + th * 0.3, chest.x - th * 0.3, chest.y + th * 0.1, th * 0.25, th * 0.22);
    part(Material::accent);
    r.capsule(grip.x, grip.y - th * 1.4, grip.x - th * 0.4, grip.y, 0.6, 0.6);
    r.capsule(grip.x - th * 0.4, grip.y, grip.x, grip.y + th * 1.4, 0.6, 0.6);
    r.capsule(grip.x, grip.y - th * 1.4, grip.x + th * 0.6, grip.y, 0.3, 0.3);
    r.capsule(grip.x + th * 0.6, grip.y, grip.x, grip.y + th * 1.4, 0.3, 0.3);
    eye(chest.x - th * 0.25, chest.y - th * 1.0);
    return true;
  }
  if (kind == Kind::bulette) {
    // Bursting out of the earth head first, the armoured crest high.
    part(Material::accent);
    for (int i = 0; i < 5; ++i) r.ellipse(-w * 0.3 + i * w * 0.16, -h * 0.05, w * 0.09, h * 0.06 + (i % 2) * h * 0.03);
    const double th = h * 0.24;
    const Point back{w * 0.16, -h * 0.3}, front{-w * 0.14, -h * 0.5};
    part(Material::second);
    r.capsule(front.x + th * 0.2, front.y + th * 0.6, front.x - th * 0.6, -h * 0.06, th * 0.3, th * 0.28);
    r.polygon({{front.x - th * 0.9, -h * 0.08}, {front.x - th * 0.2, -h * 0.1}, {front.x - th * 0.7, -0.5}});
    part(Material::body);
    r.capsule(back.x, back.y, front.x, front.y, th * 0.8, th);
    // The dorsal crest of plates.
    part(Material::second);
    r.polygon({{front.x + th * 0.1, front.y - th * 0.7}, {front.x + th * 0.7, front.y - th * 2.0 - flick}, {back.x, back.y - th * 0.6}});
    // The wedge of a head with its jaws agape.
    part(Material::body);
    r.polygon({{front.x - th * 0.2, front.y - th * 0.9}, {front.x - th * 2.0, front.y - th * 0.2}, {front.x - th * 0.3, front.y + th * 0.2}});
    part(Material::accent);
    r.polygon({{front.x - th * 1.9, front.y - th * 0.05}, {front.x - th * 0.4, front.y + th * 0.2}, {front.x - th * 1.6, front.y + th * 0.8}});
    part(Material::body);
    r.polygon({{front.x - th * 1.5, front.y + th * 0.8}, {front.x - th * 0.3, front.y + th * 0.35}, {front.x - th * 0.2, front.y + th * 0.9}});
    eye(front.x - th * 0.7, front.y - th * 0.4);
    return true;
  }
  // Boars: low, a bristled ridge, tusks; the stormboar bigger, head down,
  // bolts crackling along its back.
  const bool storm = kind == Kind::stormboar;
  const double legH = h * (storm ? 0.22 : 0.2), th = h * (storm ? 0.27 : 0.24), lt = std::max(1.2, th * 0.28);
  const Point shoulder{-w * 0.18, -(legH + th + (storm ? h * 0.04 : 0))}, hip{w * 0.22, -(legH + th * 0.85)};
  part(Material::body);
  r.capsule(hip.x + th * 0.8, hip.y - th * 0.2, hip.x + th * 1.3, hip.y + th * 0.4, 0.5, 0.4);
  leg({shoulder.x + lt * 1.4, shoulder.y + th * 0.6}, lt, -0.6, true, Material::second);
  leg({hip.x + lt * 1.4, hip.y + th * 0.6}, lt, 0.6, true, Material::second);
  part(Material::body);
  r.capsule(shoulder.x, shoulder.y, hip.x, hip.y, th * 1.05, th * 0.85);
  if (storm) {
    part(Material::glint);
    for (int i = 0; i < 3; ++i) {
      const double x = shoulder.x + (hip.x - shoulder.x) * (0.1 + i * 0.35), y = shoulder.y - th * 0.9;
      r.polygon({{x - th * 0.15, y + th * 0.2}, {x + th * 0.3 + flick, y - th * 1.0}, {x + th * 0.05, y - th * 0.55}, {x + th * 0.45, y - th * 1.7},
                 {x + th * 0.3, y - th * 0.45}, {x + th * 0.15, y + th * 0.2}});
    }
  } else {
    part(Material::second);
    for (int i = 0; i < 6; ++i) {
      const double f = i / 5.0;
      const double x = shoulder.x - th * 0.2 + (hip.x - shoulder.x) * f * 0.8, y = shoulder.y - th * 0.85 + f * th * 0.2;
      r.polygon({{x - th * 0.22, y + th * 0.3}, {x + th * 0.05, y - th * (0.45 + 0.15 * (i % 2))}, {x + th * 0.25, y + th * 0.3}});
    }
  }
  leg({shoulder.x, shoulder.y + th * 0.6}, lt, -0.8, true, Material::body);
  leg({hip.x, hip.y + th * 0.6}, lt, 0.8, true, Material::body);
  const Point head{shoulder.x - th * 1.0, shoulder.y + th * (storm ? 0.55 : 0.3)};
  part(Material::body);
  r.ellipse(head.x, head.y, th * 0.7, th * 0.6);
  r.capsule(head.x, head.y, head.x - th * 0.95, head.y + th * 0.35, th * 0.45, th * 0.32);
  part(Material::accent);
  r.ellipse(head.x - th * 1.0, head.y + th * 0.35, th * 0.2, th * 0.25);
  part(Material::body);
  r.polygon({{head.x + th * 0.1, head.y - th * 0.4}, {head.x + th * 0.4, head.y - th * 1.0}, {head.x + th * 0.55, head.y - th * 0.3}});
  part(Material::glint);
  const double tusk = storm ? 1.0 : 0.7;
  r.capsule(head.x - th * 0.6, head.y + th * 0.5, head.x - th * (0.75 + 0.2 * tusk), head.y - th * 0.1 * tusk, 0.8, 0.4);
  eye(head.x - th * 0.3, head.y - th * 0.1);
  return true;
}

}  // namespace

bool drawKin(ArtRaster& raster, const CreatureSpec& creature, Pose pose, ArtBox box) {
  Kin kin(raster, creature, pose, box);
  if (!creature.family && creature.plan == BodyPlan::shark) return kin.shark();
  if (!creature.family && creature.plan == BodyPlan::elemental) return kin.elementalKin();
  if ((!creature.family || creature.family == Family::giant) && creature.plan == BodyPlan::giant) return kin.giant();
  if (!creature.family && creature.plan == BodyPlan::quadruped) return kin.quadKind();
  if (!creature.family || creature.plan != BodyPlan::quadruped) return false;
  switch (*creature.family) {
    case Family::frogFolk: return kin.frog();
    case Family::bovine: return kin.bovine();
    case Family::feline: return kin.feline();
    default: return false;
  }
}

}  // namespace tarnwick::artgen

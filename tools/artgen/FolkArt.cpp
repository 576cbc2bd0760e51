#include "FolkArt.h"

#include "FolkBrush.h"
#include "PersonArt.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>
#include <vector>

#include "support/Random.h"

namespace tarnwick::artgen {
namespace {

constexpr double kPi = std::numbers::pi;

enum class Kind {
  baphomet,
  orcus,
  moloch,
  barlgura,
  bulezau,
  chort,
  goristro,
  tyrant,
  wereboar,
  quaggoth,
  lizardfolk,
  serpentfolk,
  grimlock,
  bearfolk,
  werehyena,
  grippli,
  minotaur,
  owlbear,
  ettercap,
  krampus,
};

// Columns: the creature's name, the kind it draws as, its width ÷ height.
struct KindRow {
  std::string_view name;
  Kind kind;
  double aspect;
};
const KindRow kKinds[] = {
    {"Baphomet", Kind::baphomet, 0.95},     {"Orcus", Kind::orcus, 1.35},
    {"Moloch", Kind::moloch, 1.0},          {"Barlgura", Kind::barlgura, 1.25},
    {"Bulezau", Kind::bulezau, 1.1},        {"Chort", Kind::chort, 0.95},
    {"Goristro", Kind::goristro, 0.95},     {"Three-Crowned Tyrant", Kind::tyrant, 1.0},
    {"Wereboar", Kind::wereboar, 1.15},     {"Quaggoth", Kind::quaggoth, 0.72},
    {"Lizardfolk", Kind::lizardfolk, 1.0},  {"Serpentfolk", Kind::serpentfolk, 0.7},
    {"Grimlock", Kind::grimlock, 1.05},     {"Bearfolk", Kind::bearfolk, 0.85},
    {"Werehyena", Kind::werehyena, 1.1},    {"Grippli", Kind::grippli, 1.2},
    {"Minotaur", Kind::minotaur, 0.95},     {"Owlbear", Kind::owlbear, 1.1},
    {"Ettercap", Kind::ettercap, 1.15},     {"Krampus", Kind::krampus, 0.95},
};

const KindRow* kindOf(const CreatureSpec& c) {
  // Only on two legs: a "Lizardfolk Render" is drawn as the render it is.
  if (c.plan != BodyPlan::bipedBeast) return nullptr;
  for (const KindRow& row : kKinds) {
    if (c.name == row.name) return &row;
  }
  return nullptr;
}

class FolkPainter : public FolkBrush {
 public:
  FolkPainter(ArtRaster& raster, const CreatureSpec& creature, Pose pose, ArtBox box)
      : FolkBrush(raster, creature, pose, box, 0x51f0c4a7ull) {}

  void paint(Kind kind) {
    switch (kind) {
      case Kind::baphomet: baphomet(); break;
      case Kind::orcus: orcus(); break;
      case Kind::moloch: moloch(); break;
      case Kind::barlgura: barlgura(); break;
      case Kind::bulezau: bulezau(); break;
      case Kind::chort: chort(); break;
      case Kind::goristro: goristro(); break;
      case Kind::tyrant: tyrant(); break;
      case Kind::wereboar: wereboar(); break;
      case Kind::quaggoth: quaggoth(); break;
      case Kind::lizardfolk: lizardfolk(); break;
      case Kind::serpentfolk: serpentfolk(); break;
      case Kind::grimlock: grimlock(); break;
      case Kind::bearfolk: bearfolk(); break;
      case Kind::werehyena: werehyena(); break;
      case Kind::grippli: grippli(); break;
      case Kind::minotaur: minotaur(); break;
      case Kind::owlbear: owlbear(); break;
      case Kind::ettercap: ettercap(); break;
      case Kind::krampus: krampus(); break;
    }
  }

 private:
  // A ram's horn curling round a centre behind the eye: up from the crown,
  // back, down and forward again under the ear, thinning to its tip.
  void ramHorn(double cx, double cy, double radius, double thick) {
    part(Material::accent);
    const int steps = 10;
    const double start = -kPi * 0.75, sweep = kPi * 1.6;
    Point prev{cx + radius * std::cos(start), cy + radius * std::sin(start)};
    for (int i = 1; i <= steps; ++i) {
      const double a = start + sweep * i / steps;
      const double rr = radius * (1.0 - 0.35 * i / steps);
      const Point p{cx + rr * std::cos(a), cy + rr * std::sin(a)};
      r.capsule(prev.x, prev.y, p.x, p.y, thick * (1.0 - 0.5 * (i - 1) / steps), thick * (1.0 - 0.5 * i / steps));
      prev = p;
    }
  }

  // A bat's wing from the shoulder, its fingers spread towards `tip`.
  void batWing(Point root, Point tip, double droop, Material m = Material::second) {
    const double lift = t > 0 ? 0.85 : 1.0;
    const Point tp{root.x + (tip.x - root.x), root.y + (tip.y - root.y) * lift};
    const Point elbow{root.x + (tp.x - root.x) * 0.35, tp.y + (root.y - tp.y) * 0.15};
    const Point f1{root.x + (tp.x - root.x) * 0.75, root.y + (tp.y - root.y) * 0.55 + droop * 0.2};
    const Point f2{root.x + (tp.x - root.x) * 0.55, root.y + droop};
    part(m);
    r.polygon({root, elbow, tp, {(tp.x + f1.x) / 2, (tp.y + f1.y) / 2 + droop * 0.25}, f1,
               {(f1.x + f2.x) / 2, (f1.y + f2.y) / 2 + droop * 0.25}, f2, {root.x, root.y + droop * 0.6}});
    part(Material::accent);
    r.capsule(root.x, root.y, elbow.x, elbow.y, thin() * 1.3, thin());
    for (const Point& f : {tp, f1, f2}) r.capsule(elbow.x, elbow.y, f.x, f.y, thin(), thin() * 0.6);
  }

  // A bull's head seen from the side: the skull, the broad muzzle with its
  // ring, and the great horns sweeping out and up.
  void bullHead(double hx, double hy, double hr, double hornReach, double hornRise) {
    part(Material::body);
    r.ellipse(hx, hy, hr, hr * 0.9);
    r.capsule(hx - hr * 0.2, hy + hr * 0.1, hx - hr * 1.3, hy + hr * 0.55, hr * 0.7, hr * 0.55);
    part(Material::second);
    r.ellipse(hx - hr * 1.35, hy + hr * 0.6, hr * 0.5, hr * 0.42);
    part(Material::glint);
    r.capsule(hx - hr * 1.5, hy + hr * 0.75, hx - hr * 1.35, hy + hr * 1.05, thin() * 0.7, thin() * 0.7);
    part(Material::body);
    r.polygon({{hx + hr * 0.3, hy - hr * 0.2}, {hx + hr * 1.3, hy - hr * 0.1}, {hx + hr * 0.5, hy + hr * 0.4}});
    part(Material::accent);
    const double thick = std::max(1.2, hr * 0.38);
    curve({hx - hr * 0.3, hy - hr * 0.7}, {hx - hr * hornReach, hy - hr * 0.9}, {hx - hr * hornReach * 0.85, hy - hr * hornRise},
          thick, 0.5);
    curve({hx + hr * 0.4, hy - hr * 0.7}, {hx + hr * hornReach, hy - hr * 0.9}, {hx + hr * hornReach * 0.8, hy - hr * hornRise},
          thick, 0.5);
    eye(hx - hr * 0.35, hy - hr * 0.15);
  }

  void baphomet();
  void orcus();
  void moloch();
  void barlgura();
  void bulezau();
  void chort();
  void goristro();
  void tyrant();
  void wereboar();
  void quaggoth();
  void lizardfolk();
  void serpentfolk();
  void grimlock();
  void bearfolk();
  void werehyena();
  void grippli();
  void minotaur();
  void owlbear();
  void ettercap();
  void krampus();

};

// Tall on goat legs under a bull's head with horns wider than his
// shoulders, a great glaive planted beside him.
void FolkPainter::baphomet() {
  const double legTop = py(0.44), thick = std::max(1.5, h * 0.05);
  const double shoulderY = py(0.72), torsoW = px(0.2);
  // The glaive in the far hand: a long haft and a curved blade.
  part(Material::accent);
  r.capsule(px(0.3), -1, px(0.28), py(0.96), thin() * 1.2, thin());
  part(Material::glint);
  r.polygon({{px(0.28), py(0.96)}, {px(0.2), py(1.04)}, {px(0.3), py(1.2)}, {px(0.42), py(1.08)}, {px(0.3), py(0.86)}});
  part(Material::body);
  r.capsule(torsoW * 0.8, shoulderY + thick, px(0.28), py(0.62), thick * 0.9, thick * 0.8);
  hoofLeg(px(0.07), legTop, thick);
  // A shaggy mane over the shoulders and a dark fur kilt.
  part(Material::second);
  r.polygon({{-torsoW * 1.1, shoulderY - thick}, {torsoW * 1.05, shoulderY - thick}, {torsoW * 0.8, py(0.6)}, {-torsoW * 0.9, py(0.58)}});
  part(Material::body);
  r.polygon({{-torsoW, shoulderY}, {torsoW, shoulderY}, {torsoW * 0.6, legTop + 1}, {-torsoW * 0.6, legTop + 1}});
  hoofLeg(px(-0.07), legTop, thick * 1.05);
  part(Material::second);
  r.polygon({{-torsoW * 0.7, legTop - h * 0.03}, {torsoW * 0.7, legTop - h * 0.03}, {torsoW * 0.8, legTop + h * 0.12},
             {0, legTop + h * 0.08}, {-torsoW * 0.85, legTop + h * 0.12}});
  bullHead(px(-0.05), shoulderY - h * 0.1, h * 0.075, 4.2, 3.2 + 0.3 * c.traits.age);
  // The near arm out, claws open.
  part(Material::body);
  const double hx = px(-0.33) - t, hy = py(0.5);
  r.capsule(-torsoW * 0.8, shoulderY + thick, hx, hy, thick, thick * 0.85);
  claws(hx, hy, thick * 1.3);
}

// Fat on short legs beneath wide bat wings, a ram's head and a wand
// topped with a skull held out before him.
void FolkPainter::orcus() {
  const double legTop = py(0.26), thick = std::max(1.6, h * 0.06);
  const double bodyY = py(0.4), bodyRx = px(0.17), bodyRy = h * 0.22;
  batWing({px(0.02), py(0.6)}, {px(0.5), py(0.98)}, h * 0.32);
  batWing({px(-0.02), py(0.62)}, {px(-0.3), py(1.0)}, h * 0.22);
  hoofLeg(px(0.07), legTop, thick);
  part(Material::body);
  r.capsule(px(0.12), legTop, px(0.34), py(0.04) - t, thin() * 1.6, thin());
  r.ellipse(px(0.02), bodyY, bodyRx, bodyRy);
  part(Material::second);
  r.ellipse(px(-0.03), bodyY + bodyRy * 0.25, bodyRx * 0.75, bodyRy * 0.65);
  hoofLeg(px(-0.06), legTop, thick * 1.05);
  // The ram's head, long-faced, the horns curled round beside it.
  const double hx = px(-0.06), hy = py(0.68), hr = h * 0.085;
  part(Material::body);
  r.ellipse(hx, hy, hr, hr);
  r.capsule(hx - hr * 0.3, hy, hx - hr * 1.4, hy + hr * 0.6, hr * 0.65, hr * 0.4);
  ramHorn(hx + hr * 0.55, hy - hr * 0.1, hr * 1.0, std::max(1.3, hr * 0.5));
  eye(hx - hr * 0.4, hy - hr * 0.1);
  // The wand: a haft to a grinning skull.
  const double ax = px(-0.3) - t, ay = py(0.45);
  part(Material::body);
  r.capsule(px(-0.1), py(0.55), ax, ay, thick * 0.85, thick * 0.75);
  part(Material::accent);
  r.capsule(ax, ay + thick, ax - px(0.08), py(0.78), thin(), thin());
  part(Material::glint);
  const double sx = ax - px(0.09), sy = py(0.82), sr = std::max(1.6, h * 0.045);
  r.ellipse(sx, sy, sr, sr * 0.9);
  r.rect(sx - sr * 0.6, sy + sr * 0.4, sx + sr * 0.5, sy + sr * 1.1);
  part(Material::accent);
  r.ellipse(sx - sr * 0.35, sy, std::max(0.6, sr * 0.28), std::max(0.6, sr * 0.28));
}

// A broad idol of a fiend: both arms raised high with open hands, great
// horns curving forward, fire in the furnace of his belly.
void FolkPainter::moloch() {
  const double legTop = py(0.34), thick = std::max(1.8, h * 0.065);
  const double shoulderY = py(0.66), torsoW = px(0.22);
  // The raised arms make a wide V above the shoulders.
  for (const double side : {1.0, -1.0}) {
    part(Material::body);
    const double ex = side * px(0.36), ey = py(0.7);
    const double hx = side * px(0.42) - t * side, hy = py(0.98);
    r.capsule(side * torsoW * 0.8, shoulderY, ex, ey, thick, thick * 0.85);
    r.capsule(ex, ey, hx, hy, thick * 0.85, thick * 0.75);
    r.ellipse(hx, hy, thick * 1.1, thick * 1.1);
    part(Material::accent);
    for (int i = 0; i < 3; ++i) r.capsule(hx, hy, hx + side * (i - 1) * thick * 0.8, hy - thick * 1.9, thin(), 0.5);
  }
  leg(px(0.1), legTop, thick * 1.1, 1.5);
  leg(px(-0.1), legTop, thick * 1.2, -1.5);
  part(Material::body);
  r.polygon({{-torsoW * 1.05, shoulderY}, {torsoW * 1.05, shoulderY}, {torsoW * 0.85, legTop + 2}, {-torsoW * 0.85, legTop + 2}});
  // The furnace door in his chest, glowing.
  part(Material::second);
  r.rect(-torsoW * 0.55, py(0.56), torsoW * 0.45, py(0.4));
  part(Material::eye);
  r.rect(-torsoW * 0.4, py(0.53), torsoW * 0.3, py(0.43));
  // The head low between the shoulders, the horns forward like a bull's.
  const double hx = px(-0.03), hy = shoulderY - h * 0.06, hr = h * 0.08;
  part(Material::body);
  r.ellipse(hx, hy, hr, hr * 0.9);
  r.ellipse(hx - hr * 0.8, hy + hr * 0.3, hr * 0.6, hr * 0.5);
  part(Material::accent);
  const double ht = std::max(1.3, hr * 0.4);
  curve({hx - hr * 0.2, hy - hr * 0.6}, {hx - hr * 1.4, hy - hr * 1.2}, {hx - hr * 2.1, hy - hr * 2.6}, ht, 0.5);
  curve({hx + hr * 0.5, hy - hr * 0.6}, {hx + hr * 1.6, hy - hr * 1.3}, {hx + hr * 1.2, hy - hr * 2.8}, ht, 0.5);
  eye(hx - hr * 0.45, hy - hr * 0.1);
}

// An ape of a demon: shoulders high over a small tusked head, both long
// arms down on their knuckles, short legs tucked under.
void FolkPainter::barlgura() {
  const double thick = std::max(1.8, h * 0.075);
  const double backX = px(0.02), backY = py(0.62);
  leg(px(0.22), py(0.3), thick, 2.0);
  part(Material::body);
  // The far arm to the ground behind the front one.
  r.capsule(px(-0.05), py(0.56), px(-0.2), py(0.25), thick, thick * 0.9);
  r.capsule(px(-0.2), py(0.25), px(-0.16), -thick, thick * 0.9, thick * 0.8);
  // The hunched back, a long mound from the hips to the shoulders.
  part(Material::body);
  r.ellipse(backX, backY + h * 0.16, px(0.28), h * 0.22);
  r.ellipse(px(-0.08), backY + h * 0.05, px(0.19), h * 0.2);
  part(Material::second);
  r.ellipse(px(-0.05), backY + h * 0.24, px(0.16), h * 0.12);
  leg(px(0.1), py(0.3), thick * 1.1, -1.0);
  // The head jutting forward below the shoulders, tusks up.
  const double hx = px(-0.3), hy = py(0.56), hr = h * 0.085;
  part(Material::body);
  r.ellipse(hx, hy, hr, hr * 0.9);
  r.ellipse(hx - hr * 0.7, hy + hr * 0.35, hr * 0.6, hr * 0.5);
  part(Material::glint);
  r.polygon({{hx - hr * 0.9, hy + hr * 0.7}, {hx - hr * 1.1, hy - hr * 0.3}, {hx - hr * 0.55, hy + hr * 0.55}});
  part(Material::second);
  r.polygon({{hx - hr * 0.5, hy - hr * 0.7}, {hx + hr * 0.9, hy - hr * 1.3}, {hx + hr * 0.9, hy - hr * 0.3}});
  eye(hx - hr * 0.35, hy - hr * 0.2);
  // The near arm: long, bowed out, to a fist on the ground in front.
  part(Material::body);
  const double fx = px(-0.42) - t, fy = -thick;
  r.capsule(px(-0.14), py(0.6), px(-0.38), py(0.38), thick * 1.2, thick);
  r.capsule(px(-0.38), py(0.38), fx, fy, thick, thick * 0.9);
  r.ellipse(fx, fy, thick * 1.2, thick);
}

// Lean and goat-headed, a long barbed tail arched high over his back and a
// spear levelled at the foe.
void FolkPainter::bulezau() {
  const double legTop = py(0.42), thick = std::max(1.4, h * 0.045);
  const double shoulderY = py(0.68), torsoW = px(0.11);
  // The tail: up from the hips, over the back, its barbs standing out.
  part(Material::body);
  const Point base{px(0.1), legTop}, pull{px(0.62), py(0.5)}, tip{px(0.34), py(1.0) + t};
  curve(base, pull, tip, thick * 0.7, thick * 0.35, 8);
  part(Material::accent);
  for (int i = 1; i <= 5; ++i) {
    const double s = i / 6.0;
    const double x = (1 - s) * (1 - s) * base.x + 2 * (1 - s) * s * pull.x + s * s * tip.x;
    const double y = (1 - s) * (1 - s) * base.y + 2 * (1 - s) * s * pull.y + s * s * tip.y;
    r.polygon({{x - thick * 0.6, y}, {x + thick * 1.4, y - thick * 0.8}, {x + thick * 0.6, y + thick * 0.5}});
  }
  hoofLeg(px(0.06), legTop, thick);
  part(Material::body);
  r.polygon({{-torsoW, shoulderY}, {torsoW, shoulderY}, {torsoW * 0.7, legTop + 1}, {-torsoW * 0.7, legTop + 1}});
  hoofLeg(px(-0.04), legTop, thick * 1.05);
  // A goat's long face and horns swept straight back.
  const double hx = px(-0.06), hy = shoulderY - h * 0.08, hr = h * 0.065;
  part(Material::body);
  r.ellipse(hx, hy, hr, hr * 0.9);
  r.capsule(hx - hr * 0.2, hy, hx - hr * 1.5, hy + hr * 0.7, hr * 0.6, hr * 0.35);
  part(Material::second);
  r.polygon({{hx - hr * 1.2, hy + hr * 0.9}, {hx - hr * 0.7, hy + hr * 0.9}, {hx - hr * 1.0, hy + hr * 2.0}});
  part(Material::accent);
  curve({hx, hy - hr * 0.7}, {hx + hr * 1.5, hy - hr * 1.7}, {hx + hr * 3.0, hy - hr * 1.4}, std::max(1.0, hr * 0.35), 0.5);
  eye(hx - hr * 0.4, hy - hr * 0.15);
  // The spear, levelled forward at shoulder height in both hands.
  const double sy = py(0.58);
  part(Material::accent);
  r.capsule(px(0.22), sy + h * 0.05, px(-0.46) - t, sy - h * 0.02, thin(), thin());
  part(Material::glint);
  r.polygon({{px(-0.44) - t, sy - h * 0.05}, {px(-0.56) - t, sy - h * 0.025}, {px(-0.44) - t, sy + h * 0.01}});
  part(Material::body);
  r.capsule(-torsoW * 0.6, shoulderY + thick, px(-0.2), sy, thick * 0.85, thick * 0.75);
}

// A small shaggy devil crouched on goat legs, a pig's snout between short
// horns, a pitchfork held slanting up before him and a tufted tail.
void FolkPainter::chort() {
  const double legTop = py(0.34), thick = std::max(1.4, h * 0.055);
  const double shoulderY = py(0.58), torsoW = px(0.15);
  // The tail curls up behind, a tuft at its end.
  part(Material::body);
  curve({px(0.12), legTop}, {px(0.45), py(0.2)}, {px(0.38), py(0.62) + t}, thin() * 1.3, thin(), 6);
  part(Material::second);
  r.ellipse(px(0.38), py(0.66) + t, thick * 1.1, thick * 1.4);
  // The pitchfork, slanting from the ground behind up past his snout.
  part(Material::accent);
  const Point foot{px(0.2), -1}, top{px(-0.36), py(0.98)};
  r.capsule(foot.x, foot.y, top.x, top.y, thin(), thin());
  const double dx = (top.x - foot.x), dy = (top.y - foot.y), len = std::hypot(dx, dy);
  const double ux = dx / len, uy = dy / len, nx = -uy, ny = ux;
  const double bar = h * 0.07;
  r.capsule(top.x - nx * bar, top.y - ny * bar, top.x + nx * bar, top.y + ny * bar, thin(), thin());
  for (const double k : {-1.0, 0.0, 1.0}) {
    const double bx = top.x + nx * bar * k, by = top.y + ny * bar * k;
    r.capsule(bx, by, bx + ux * h * 0.1, by + uy * h * 0.1, thin(), 0.5);
  }
  hoofLeg(px(0.08), legTop, thick);
  // A round hairy body, leaning forward.
  part(Material::second);
  r.ellipse(px(0.02), py(0.44), torsoW * 1.15, h * 0.17);
  part(Material::body);
  r.ellipse(px(-0.02), py(0.46), torsoW * 0.8, h * 0.13);
  hoofLeg(px(-0.05), legTop, thick * 1.05);
  const double hx = px(-0.1), hy = shoulderY - h * 0.1, hr = h * 0.085;
  part(Material::body);
  r.ellipse(hx, hy, hr, hr * 0.95);
  r.ellipse(hx - hr * 1.0, hy + hr * 0.2, hr * 0.45, hr * 0.42);
  part(Material::second);
  r.polygon({{hx + hr * 0.3, hy - hr * 0.5}, {hx + hr * 1.6, hy - hr * 0.9}, {hx + hr * 0.7, hy + hr * 0.2}});
  part(Material::accent);
  curve({hx - hr * 0.3, hy - hr * 0.8}, {hx - hr * 0.5, hy - hr * 1.6}, {hx + hr * 0.1, hy - hr * 2.0}, std::max(1.0, hr * 0.3), 0.5);
  curve({hx + hr * 0.3, hy - hr * 0.8}, {hx + hr * 0.4, hy - hr * 1.6}, {hx + hr * 1.0, hy - hr * 1.9}, std::max(1.0, hr * 0.3), 0.5);
  eye(hx - hr * 0.35, hy - hr * 0.2);
  // Both hands on the haft.
  part(Material::body);
  for (const double f : {0.35, 0.55}) {
    const double gx = foot.x + dx * f, gy = foot.y + dy * f;
    r.capsule(px(-0.06), shoulderY + thick, gx, gy, thick * 0.8, thick * 0.7);
    r.ellipse(gx, gy, thick * 0.8, thick * 0.8);
  }
}

// A colossus of a demon, a bull's head sunk between mountainous shoulders,
// arms like pillars to fists by his knees, the horns out to either side.
void FolkPainter::goristro() {
  const double legTop = py(0.36), thick = std::max(2.0, h * 0.085);
  const double shoulderY = py(0.8), torsoW = px(0.3);
  part(Material::body);
  r.capsule(torsoW * 0.9, shoulderY + thick, px(0.44), py(0.4), thick * 1.1, thick);
  r.ellipse(px(0.45), py(0.3), thick * 1.3, thick * 1.3);
  leg(px(0.13), legTop, thick * 1.2, 1.0);
  part(Material::body);
  r.polygon({{-torsoW * 1.1, shoulderY + h * 0.03}, {-torsoW * 0.6, shoulderY - h * 0.06}, {torsoW * 0.7, shoulderY - h * 0.06},
             {torsoW * 1.1, shoulderY + h * 0.04}, {torsoW * 0.55, legTop + 2}, {-torsoW * 0.55, legTop + 2}});
  part(Material::second);
  r.polygon({{-torsoW * 0.55, legTop - h * 0.02}, {torsoW * 0.55, legTop - h * 0.02}, {torsoW * 0.5, legTop + h * 0.1},
             {-torsoW * 0.5, legTop + h * 0.1}});
  leg(px(-0.12), legTop, thick * 1.25, -1.0);
  const double hx = px(-0.12), hy = shoulderY + h * 0.02, hr = h * 0.085;
  bullHead(hx, hy, hr, 2.6, 1.6);
  part(Material::body);
  const double fx = px(-0.44) - t, fy = py(0.3);
  r.capsule(-torsoW * 0.9, shoulderY + thick, fx, fy, thick * 1.15, thick);
  r.ellipse(fx, fy, thick * 1.35, thick * 1.35);
}

// A fiend king in a long robe with three horned heads side by side, each
// under its own crown, a heavy mace in his fist.
void FolkPainter::tyrant() {
  const double shoulderY = py(0.6), torsoW = px(0.2);
  const double hr = h * 0.1;
  // The robe to the ground, flaring.
  part(Material::second);
  r.polygon({{-torsoW * 1.0, shoulderY + 1}, {torsoW * 1.0, shoulderY + 1}, {torsoW * 1.7 + t, -0.5}, {-torsoW * 1.6, -0.5}});
  part(Material::accent);
  r.rect(-torsoW * 1.6, -2.5, torsoW * 1.7, -0.5);
  part(Material::body);
  r.polygon({{-torsoW * 1.1, shoulderY}, {torsoW * 1.1, shoulderY}, {torsoW * 0.7, py(0.4)}, {-torsoW * 0.7, py(0.4)}});
  // Three heads on three necks: the middle one highest.
  const double heads[3][2] = {{px(-0.26), shoulderY - h * 0.1}, {px(0.0), shoulderY - h * 0.2}, {px(0.26), shoulderY - h * 0.1}};
  for (int i = 2; i >= 0; --i) {
    const double x = heads[i][0], y = heads[i][1];
    part(Material::body);
    r.capsule(x * 0.4, shoulderY, x, y, hr * 0.5, hr * 0.45);
    r.ellipse(x, y, hr, hr * 0.95);
    r.polygon({{x - hr * 0.6, y + hr * 0.4}, {x - hr * 0.3, y + hr * 1.3}, {x + hr * 0.2, y + hr * 0.6}});
    part(Material::accent);
    r.polygon({{x - hr * 0.8, y - hr * 0.6}, {x - hr * 0.8, y - hr * 1.5}, {x - hr * 0.4, y - hr * 1.0}, {x, y - hr * 1.7},
               {x + hr * 0.4, y - hr * 1.0}, {x + hr * 0.8, y - hr * 1.5}, {x + hr * 0.8, y - hr * 0.6}});
    curve({x + hr * 0.7, y - hr * 0.4}, {x + hr * 1.6, y - hr * 0.6}, {x + hr * 1.5, y - hr * 1.5}, std::max(0.9, hr * 0.25), 0.5);
    eye(x - hr * 0.4, y - hr * 0.1);
  }
  // The mace held out and up in the near hand.
  const double ax = px(-0.36) - t, ay = py(0.42);
  part(Material::body);
  r.capsule(-torsoW * 0.9, shoulderY + h * 0.03, ax, ay, h * 0.045, h * 0.04);
  part(Material::accent);
  r.capsule(ax, ay + h * 0.04, ax - px(0.04), py(0.72), thin() * 1.2, thin() * 1.2);
  part(Material::glint);
  r.ellipse(ax - px(0.045), py(0.76), h * 0.05, h * 0.055);
  part(Material::accent);
  for (int i = 0; i < 4; ++i) {
    const double a = kPi * 0.5 * i;
    const double mx = ax - px(0.045), my = py(0.76);
    r.capsule(mx, my, mx + std::cos(a) * h * 0.08, my + std::sin(a) * h * 0.08, thin(), 0.5);
  }
}

// A boar on two legs: hunched over a barrel chest, the bristles of a ridge
// down his back, a long snout with tusks curving up, a spiked club low.
void FolkPainter::wereboar() {
  const double legTop = py(0.36), thick = std::max(1.6, h * 0.065);
  const Affine upright = r.transform();
  r.setTransform(upright.after(Affine::rotate(-0.22)));
  part(Material::body);
  r.capsule(px(0.16), py(0.62), px(0.24), py(0.38), thick * 0.9, thick * 0.8);
  hoofLeg(px(0.1), legTop, thick);
  part(Material::body);
  r.ellipse(px(0.0), py(0.52), px(0.22), h * 0.2);
  part(Material::second);
  r.ellipse(px(-0.06), py(0.46), px(0.14), h * 0.12);
  // The bristled ridge from the nape down the spine.
  part(Material::accent);
  for (int i = 0; i < 6; ++i) {
    const double a = kPi * (0.55 + 0.08 * i);
    const double x = px(0.0) - std::cos(a) * px(0.22) * 1.0, y = py(0.52) - std::sin(a) * h * 0.2;
    r.polygon({{x - thick * 0.6, y + 1}, {x + thick * 0.3, y - thick * 1.6}, {x + thick * 0.8, y + 1}});
  }
  hoofLeg(px(-0.06), legTop, thick * 1.05);
  // The boar's head, low and long, tusks up from the jaw.
  const double hx = px(-0.2), hy = py(0.64), hr = h * 0.11;
  part(Material::body);
  r.ellipse(hx, hy, hr, hr * 0.95);
  r.polygon({{hx - hr * 0.1, hy - hr * 0.8}, {hx - hr * 2.1, hy - hr * 0.05}, {hx - hr * 2.1, hy + hr * 0.75}, {hx, hy + hr * 0.9}});
  part(Material::second);
  r.ellipse(hx - hr * 2.1, hy + hr * 0.35, hr * 0.28, hr * 0.42);
  r.polygon({{hx + hr * 0.2, hy - hr * 0.7}, {hx + hr * 0.9, hy - hr * 1.8}, {hx + hr * 0.9, hy - hr * 0.3}});
  part(Material::glint);
  r.polygon({{hx - hr * 1.3, hy + hr * 0.8}, {hx - hr * 1.85, hy - hr * 0.6}, {hx - hr * 0.95, hy + hr * 0.65}});
  eye(hx - hr * 0.35, hy - hr * 0.3);
  // The club hangs from the near hand.
  const double ax = px(-0.26) - t, ay = py(0.34);
  part(Material::body);
  r.capsule(px(-0.1), py(0.6), ax, ay, thick * 0.9, thick * 0.8);
  part(Material::second);
  r.capsule(ax, ay, ax - px(0.06), -thick, thick * 0.6, thick * 1.1);
  part(Material::accent);
  for (int i = 0; i < 3; ++i) {
    const double y = ay + (-thick - ay) * (0.5 + 0.2 * i);
    r.polygon({{ax - px(0.05) - thick, y}, {ax - px(0.05) - thick * 2.2, y - thick * 0.4}, {ax - px(0.05) - thick, y - thick * 0.8}});
  }
  r.setTransform(upright);
}

// Tall, thin and shaggy white, the arms so long its claws hang below its
// knees, the fur ragged at every edge.
void FolkPainter::quaggoth() {
  const double legTop = py(0.4), thick = std::max(1.4, h * 0.05);
  const double shoulderY = py(0.74), torsoW = px(0.2);
  const Affine upright = r.transform();
  r.setTransform(upright.after(Affine::rotate(-0.1)));
  // Tufts of fur standing out of the outline, pointing along (dx, dy).
  const auto shag = [&](double x0, double y0, double x1, double y1, int count, double size, double dx, double dy) {
    part(Material::body);
    for (int i = 0; i < count; ++i) {
      const double f = (i + 0.5) / count;
      const double x = x0 + (x1 - x0) * f, y = y0 + (y1 - y0) * f;
      r.polygon({{x - dy * size * 0.6, y + dx * size * 0.6}, {x + dx * size * 1.5, y + dy * size * 1.5},
                 {x + dy * size * 0.6, y - dx * size * 0.6}});
    }
  };
  // The far arm, hanging long behind.
  part(Material::body);
  r.capsule(torsoW * 0.7, shoulderY + thick, px(0.3), py(0.42), thick, thick * 0.85);
  r.capsule(px(0.3), py(0.42), px(0.28), py(0.14), thick * 0.85, thick * 0.7);
  claws(px(0.28), py(0.12), thick);
  leg(px(0.08), legTop, thick * 1.1, 1.5);
  part(Material::body);
  r.polygon({{-torsoW, shoulderY}, {torsoW, shoulderY}, {torsoW * 0.7, legTop + 2}, {-torsoW * 0.75, legTop + 2}});
  shag(torsoW * 0.95, shoulderY, torsoW * 0.75, legTop, 4, thick, 1, 0.3);
  shag(-torsoW * 0.7, legTop + 1, torsoW * 0.6, legTop + 1, 4, thick, 0, 1);
  leg(px(-0.08), legTop, thick * 1.15, -1.5);
  // A small ape's face thrust forward under a shaggy brow.
  const double hx = px(-0.16), hy = shoulderY - h * 0.03, hr = h * 0.075;
  part(Material::body);
  r.ellipse(hx + hr * 0.3, hy - hr * 0.2, hr * 1.1, hr);
  shag(hx + hr * 0.6, hy - hr * 1.0, hx + hr * 1.3, hy + hr * 0.2, 3, hr * 0.5, 0.8, -0.6);
  part(Material::accent);
  r.ellipse(hx - hr * 0.5, hy + hr * 0.2, hr * 0.6, hr * 0.55);
  eye(hx - hr * 0.45, hy - hr * 0.15);
  // The near arm: down past the knee, claws out, shaggy beneath.
  part(Material::body);
  const double ex = px(-0.3), ey = py(0.5), cx = px(-0.36) - t, cy = py(0.14);
  r.capsule(-torsoW * 0.8, shoulderY + thick, ex, ey, thick * 1.05, thick * 0.9);
  r.capsule(ex, ey, cx, cy, thick * 0.9, thick * 0.75);
  shag(-torsoW * 0.9, shoulderY + thick * 1.6, ex + thick, ey + thick, 3, thick * 0.8, 0.6, 0.8);
  claws(cx, cy, thick * 1.1);
  r.setTransform(upright);
}

// Upright on a reptile's legs with a thick tail to the ground behind, a
// long-snouted lizard head under a spined crest, a round shield and spear.
void FolkPainter::lizardfolk() {
  const double legTop = py(0.42), thick = std::max(1.5, h * 0.05);
  const double shoulderY = py(0.72), torsoW = px(0.14);
  // The tail, thick at the hips, sweeping down and back to the ground.
  part(Material::body);
  curve({px(0.06), legTop}, {px(0.36), py(0.3)}, {px(0.5), py(0.02) - t}, thick * 1.3, thick * 0.3, 7);
  // The spear in the far hand, upright.
  part(Material::accent);
  r.capsule(px(0.2), -1, px(0.19), py(1.0), thin(), thin());
  part(Material::glint);
  r.polygon({{px(0.19) - h * 0.03, py(0.94)}, {px(0.19), py(1.1)}, {px(0.19) + h * 0.03, py(0.94)}});
  part(Material::body);
  r.capsule(torsoW * 0.7, shoulderY + thick, px(0.19), py(0.6), thick * 0.85, thick * 0.75);
  leg(px(0.06), legTop, thick, 2.0);
  part(Material::body);
  r.polygon({{-torsoW, shoulderY}, {torsoW, shoulderY}, {torsoW * 0.75, legTop + 1}, {-torsoW * 0.75, legTop + 1}});
  part(Material::second);
  r.polygon({{-torsoW * 0.9, shoulderY + h * 0.04}, {torsoW * 0.2, shoulderY + h * 0.04}, {torsoW * 0.1, legTop}, {-torsoW * 0.6, legTop}});
  leg(px(-0.06), legTop, thick * 1.05, -1.5);
  // The head: a long flat snout, a crest of spines over the skull.
  const double hx = px(-0.06), hy = shoulderY - h * 0.09, hr = h * 0.065;
  part(Material::body);
  r.ellipse(hx, hy, hr, hr * 0.85);
  r.polygon({{hx, hy - hr * 0.6}, {hx - hr * 2.4, hy + hr * 0.1}, {hx - hr * 2.3, hy + hr * 0.6}, {hx + hr * 0.2, hy + hr * 0.8}});
  part(Material::accent);
  for (int i = 0; i < 3; ++i) {
    const double x = hx - hr * 0.3 + i * hr * 0.6;
    r.polygon({{x - hr * 0.3, hy - hr * 0.6}, {x + hr * 0.3, hy - hr * (1.6 - 0.2 * i)}, {x + hr * 0.5, hy - hr * 0.5}});
  }
  eye(hx - hr * 0.5, hy - hr * 0.25);
  // The round shield on the near arm, covering the chest.
  part(Material::body);
  const double ax = px(-0.24), ay = py(0.54);
  r.capsule(-torsoW * 0.8, shoulderY + thick, ax, ay, thick * 0.9, thick * 0.8);
  part(Material::second);
  const double sr = h * 0.14;
  r.ellipse(ax - h * 0.01, ay, sr * 0.7, sr);
  part(Material::accent);
  r.ellipse(ax - h * 0.02, ay, sr * 0.25, sr * 0.3);
}

// A slender snake-headed figure in a long robe: a cobra's hood spread
// behind the head, the tail trailing from the hem, a curved blade raised.
void FolkPainter::serpentfolk() {
  const double shoulderY = py(0.66), torsoW = px(0.15);
  const double thick = std::max(1.3, h * 0.04);
  part(Material::body);
  curve({px(0.1), py(0.08)}, {px(0.42), py(0.02)}, {px(0.46), py(0.24) + t}, thick * 1.2, 0.6, 6);
  part(Material::second);
  r.polygon({{-torsoW * 0.9, shoulderY + 1}, {torsoW * 0.9, shoulderY + 1}, {torsoW * 1.3, -0.5}, {-torsoW * 1.4, -0.5}});
  part(Material::accent);
  r.rect(-torsoW * 1.4, -2.5, torsoW * 1.3, -0.5);
  // The long neck up to the hood and the narrow head before it.
  const double hx = px(-0.06), hy = py(0.86), hr = h * 0.058;
  part(Material::body);
  r.capsule(0, shoulderY, hx + hr * 0.3, hy + hr, hr * 0.8, hr * 0.7);
  // Scales down the neck and the bare forearm.
  part(Material::accent);
  for (int i = 0; i < 3; ++i) {
    const double f = (i + 0.5) / 3;
    r.ellipse(hx * f + hr * 0.1, shoulderY + (hy + hr - shoulderY) * f, hr * 0.28, hr * 0.2);
  }
  // The hood, scaled like the head, its marking down the middle.
  part(Material::body);
  r.ellipse(hx + hr * 0.9, hy + hr * 0.6, hr * 1.4, hr * 2.3);
  part(Material::accent);
  r.ellipse(hx + hr * 0.9, hy + hr * 0.6, hr * 0.5, hr * 1.2);
  part(Material::body);
  r.ellipse(hx, hy, hr * 1.1, hr * 0.8);
  r.polygon({{hx, hy - hr * 0.6}, {hx - hr * 2.0, hy + hr * 0.1}, {hx - hr * 1.9, hy + hr * 0.5}, {hx, hy + hr * 0.7}});
  part(Material::eye);
  r.capsule(hx - hr * 2.0, hy + hr * 0.4, hx - hr * 2.8, hy + hr * 0.5 + t, 0.5, 0.5);
  eye(hx - hr * 0.6, hy - hr * 0.2);
  // The near arm raises a scimitar, its blade curving back.
  const double ax = px(-0.3) - t, ay = py(0.7);
  part(Material::second);
  r.capsule(-torsoW * 0.7, shoulderY + thick, ax, ay, thick * 1.1, thick);
  part(Material::glint);
  curve({ax, ay}, {ax - px(0.12), py(0.82)}, {ax - px(0.02), py(1.02)}, std::max(0.9, thick * 0.6), 0.5);
}

// Crouched low, grey and eyeless, a wide mouth of teeth under a bald skull,
// a stone club raised in both hands over its head.
void FolkPainter::grimlock() {
  const double legTop = py(0.3), thick = std::max(1.5, h * 0.06);
  const Affine upright = r.transform();
  r.setTransform(upright.after(Affine::rotate(-0.18)));
  leg(px(0.12), legTop, thick, 3.5);
  part(Material::body);
  r.ellipse(px(0.02), py(0.42), px(0.17), h * 0.15);
  part(Material::second);
  r.polygon({{-px(0.14), legTop - h * 0.02}, {px(0.16), legTop - h * 0.02}, {px(0.12), legTop + h * 0.1}, {-px(0.1), legTop + h * 0.1}});
  leg(px(-0.08), legTop, thick * 1.1, -3.5);
  // Both arms up, the club behind the head.
  const double gx = px(0.02), gy = py(0.86) + t;
  part(Material::body);
  r.capsule(px(-0.06), py(0.5), gx, gy, thick, thick * 0.85);
  r.capsule(px(0.06), py(0.5), gx + px(0.04), gy + h * 0.03, thick, thick * 0.85);
  part(Material::accent);
  r.capsule(gx, gy, px(0.34), py(0.96) + t, thin() * 1.3, thin() * 1.3);
  part(Material::second);
  r.ellipse(px(0.38), py(0.98) + t, h * 0.08, h * 0.07);
  // A bald head, no eyes, the jaw open on its teeth.
  const double hx = px(-0.2), hy = py(0.58), hr = h * 0.11;
  part(Material::body);
  r.ellipse(hx, hy, hr, hr * 0.95);
  part(Material::second);
  r.polygon({{hx - hr * 1.05, hy + hr * 0.1}, {hx - hr * 0.1, hy + hr * 0.2}, {hx - hr * 0.2, hy + hr * 0.8}, {hx - hr * 0.9, hy + hr * 0.7}});
  part(Material::glint);
  for (int i = 0; i < 3; ++i) {
    const double x = hx - hr * (0.95 - 0.28 * i);
    r.polygon({{x, hy + hr * 0.12}, {x + hr * 0.14, hy + hr * 0.42}, {x + hr * 0.28, hy + hr * 0.12}});
  }
  part(Material::body);
  r.polygon({{hx + hr * 0.5, hy - hr * 0.3}, {hx + hr * 1.3, hy - hr * 0.2}, {hx + hr * 0.7, hy + hr * 0.3}});
  r.setTransform(upright);
}

// Broad and upright under a bear's round head with its small ears and
// muzzle, a heavy war hammer over the shoulder.
void FolkPainter::bearfolk() {
  const double legTop = py(0.36), thick = std::max(1.8, h * 0.075);
  const double shoulderY = py(0.72), torsoW = px(0.24);
  // The hammer's haft over the far shoulder, its head behind.
  part(Material::accent);
  r.capsule(px(-0.18), py(0.44), px(0.3), py(0.98), thin() * 1.3, thin() * 1.3);
  part(Material::second);
  r.polygon({{px(0.2), py(0.9)}, {px(0.32), py(1.04)}, {px(0.46), py(0.92)}, {px(0.34), py(0.78)}});
  leg(px(0.1), legTop, thick * 1.05, 1.0);
  part(Material::body);
  r.ellipse(0, py(0.54), torsoW, h * 0.22);
  part(Material::second);
  r.ellipse(-torsoW * 0.3, py(0.5), torsoW * 0.55, h * 0.15);
  leg(px(-0.1), legTop, thick * 1.1, -1.0);
  const double hx = px(-0.08), hy = shoulderY - h * 0.05, hr = h * 0.1;
  part(Material::body);
  r.ellipse(hx + hr * 0.6, hy - hr * 0.85, hr * 0.38, hr * 0.38);
  r.ellipse(hx - hr * 0.2, hy - hr * 0.9, hr * 0.34, hr * 0.34);
  r.ellipse(hx, hy, hr, hr * 0.92);
  part(Material::second);
  r.ellipse(hx - hr * 0.85, hy + hr * 0.3, hr * 0.5, hr * 0.4);
  part(Material::accent);
  r.ellipse(hx - hr * 1.25, hy + hr * 0.15, hr * 0.2, hr * 0.17);
  eye(hx - hr * 0.4, hy - hr * 0.25);
  // The near paw grips the haft before the chest.
  part(Material::body);
  r.capsule(-torsoW * 0.7, shoulderY + thick, px(-0.18), py(0.46), thick, thick * 0.9);
  r.ellipse(px(-0.18), py(0.45), thick * 1.05, thick * 1.05);
}

// A hyena on two legs: the back sloping down from high shoulders to low
// hips, a bristling mane, spots, round ears and a blunt heavy muzzle, a
// flail swinging from the near hand.
void FolkPainter::werehyena() {
  const double legTop = py(0.32), thick = std::max(1.5, h * 0.055);
  part(Material::body);
  r.capsule(px(0.16), legTop, px(0.3), py(0.2) + t, thin() * 1.4, thin());
  leg(px(0.12), legTop, thick, 2.5);
  part(Material::body);
  r.polygon({{px(-0.2), py(0.74)}, {px(0.02), py(0.78)}, {px(0.2), py(0.46)}, {px(0.14), py(0.3)}, {px(-0.16), py(0.4)}});
  part(Material::second);
  for (int i = 0; i < 5; ++i) r.ellipse(px(-0.1 + 0.06 * i), py(0.6 - 0.05 * i), thick * 0.45, thick * 0.4);
  // The mane along the neck and down the spine.
  part(Material::accent);
  for (int i = 0; i < 5; ++i) {
    const double x = px(-0.14 + 0.07 * i), y = py(0.77 - 0.07 * i);
    r.polygon({{x - thick * 0.5, y + 1}, {x + thick * 0.2, y - thick * 1.5}, {x + thick * 0.8, y + 1}});
  }
  leg(px(-0.02), legTop, thick * 1.05, -2.0);
  const double hx = px(-0.24), hy = py(0.78), hr = h * 0.085;
  part(Material::body);
  r.ellipse(hx, hy, hr, hr * 0.9);
  r.ellipse(hx - hr * 1.0, hy + hr * 0.35, hr * 0.75, hr * 0.55);
  r.ellipse(hx + hr * 0.4, hy - hr * 0.95, hr * 0.42, hr * 0.45);
  part(Material::accent);
  r.ellipse(hx - hr * 1.6, hy + hr * 0.2, hr * 0.22, hr * 0.2);
  eye(hx - hr * 0.35, hy - hr * 0.2);
  // The flail: a haft, its chain and a spiked ball.
  const double ax = px(-0.32) - t, ay = py(0.46);
  part(Material::body);
  r.capsule(px(-0.14), py(0.68), ax, ay, thick * 0.9, thick * 0.8);
  part(Material::accent);
  r.capsule(ax, ay, ax - px(0.06), ay - h * 0.1, thin(), thin());
  r.capsule(ax - px(0.06), ay - h * 0.1, ax - px(0.14) - t, ay + h * 0.08, thin() * 0.6, thin() * 0.6);
  part(Material::glint);
  r.ellipse(ax - px(0.14) - t, ay + h * 0.12, h * 0.05, h * 0.05);
}

// A small tree frog crouched on long folded legs, its great eyes on top of
// its head, a blowgun held out level.
void FolkPainter::grippli() {
  const double thick = std::max(1.3, h * 0.045);
  // The folded hind leg: thigh forward, shin back, a long splayed foot.
  for (const double side : {1.0, -1.0}) {
    part(Material::body);
    const double hip = px(0.14 + 0.04 * side);
    r.capsule(hip, py(0.3), px(-0.06 + 0.04 * side), py(0.2), thick * 1.2, thick);
    r.capsule(px(-0.06 + 0.04 * side), py(0.2), px(0.2 + 0.04 * side), py(0.04), thick, thick * 0.8);
    part(Material::accent);
    r.ellipse(px(0.12 + 0.04 * side), -thick * 0.6, thick * 1.6, thick * 0.6);
  }
  part(Material::body);
  r.ellipse(px(0.06), py(0.38), px(0.17), h * 0.16);
  part(Material::second);
  r.ellipse(px(0.0), py(0.33), px(0.11), h * 0.1);
  // The head, wide-mouthed, with its two great eyes on top.
  const double hx = px(-0.12), hy = py(0.56), hr = h * 0.1;
  part(Material::body);
  r.ellipse(hx, hy, hr * 1.3, hr * 0.8);
  for (const double dx : {-0.5, 0.5}) {
    part(Material::second);
    r.ellipse(hx + hr * dx, hy - hr * 0.8, hr * 0.55, hr * 0.55);
    eye(hx + hr * dx - hr * 0.1, hy - hr * 0.85, eyeSize + 1);
  }
  part(Material::accent);
  r.capsule(hx - hr * 1.2, hy + hr * 0.2, hx + hr * 0.2, hy + hr * 0.35, 0.5, 0.5);
  // The blowgun, level, held in both hands.
  part(Material::body);
  r.capsule(px(0.0), py(0.44), px(-0.2), py(0.5), thick * 0.8, thick * 0.7);
  part(Material::accent);
  r.capsule(hx - hr * 0.9, hy + hr * 0.3, px(-0.5) - t, hy + hr * 0.5, thin(), thin());
}

// A bull-headed man striding on a man's legs, bare-chested, a great
// double axe raised in both hands.
void FolkPainter::minotaur() {
  const double legTop = py(0.42), thick = std::max(1.6, h * 0.06);
  const double shoulderY = py(0.72), torsoW = px(0.2);
  // The axe behind the head: a haft up from the hands, two crescent blades.
  const double ax = px(0.12), ay = py(0.5);
  part(Material::accent);
  r.capsule(ax, ay, px(0.3), py(1.0), thin() * 1.3, thin() * 1.3);
  part(Material::glint);
  for (const double side : {-1.0, 1.0}) {
    r.polygon({{px(0.29), py(0.98)}, {px(0.29) + side * px(0.14), py(1.08)}, {px(0.29) + side * px(0.17), py(0.9)},
               {px(0.3), py(0.92)}});
  }
  // Legs apart, the near one forward.
  for (const double side : {1.0, -1.0}) {
    part(Material::second);
    const double hip = side * torsoW * 0.4, foot = side * px(0.2);
    r.capsule(hip, legTop, (hip + foot) / 2 - h * 0.02, legTop * 0.5, thick, thick * 0.85);
    r.capsule((hip + foot) / 2 - h * 0.02, legTop * 0.5, foot, -thick * 0.5, thick * 0.85, thick * 0.7);
    part(Material::accent);
    r.ellipse(foot - thick * 0.3, -thick * 0.45, thick * 1.0, thick * 0.6);
  }
  part(Material::body);
  r.polygon({{-torsoW * 1.1, shoulderY}, {torsoW * 1.1, shoulderY}, {torsoW * 0.7, legTop + 1}, {-torsoW * 0.7, legTop + 1}});
  part(Material::second);
  r.polygon({{-torsoW * 0.8, legTop - h * 0.03}, {torsoW * 0.8, legTop - h * 0.03}, {torsoW * 0.85, legTop + h * 0.1},
             {-torsoW * 0.85, legTop + h * 0.1}});
  bullHead(px(-0.06), shoulderY - h * 0.08, h * 0.08, 2.2, 2.0);
  // Both arms up to the haft.
  part(Material::body);
  r.capsule(-torsoW * 0.8, shoulderY + thick, ax - px(0.04), ay + h * 0.04, thick, thick * 0.85);
  r.ellipse(ax - px(0.04), ay + h * 0.04, thick, thick);
}

// A bear's heavy body under an owl's round face: the facial disc, a hooked
// beak, ear tufts, feathers over the shoulders, a clawed paw raised.
void FolkPainter::owlbear() {
  const double thick = std::max(1.8, h * 0.075);
  leg(px(0.16), py(0.34), thick * 1.1, 1.5);
  part(Material::body);
  r.ellipse(px(0.04), py(0.46), px(0.28), h * 0.26);
  // Feathers ruffled over the shoulders.
  part(Material::second);
  for (int i = 0; i < 5; ++i) {
    const double x = px(-0.18 + 0.09 * i), y = py(0.66 - 0.02 * i);
    r.polygon({{x - thick * 0.8, y - thick * 0.3}, {x + thick * 0.8, y - thick * 0.3}, {x, y + thick * 1.4}});
  }
  leg(px(-0.06), py(0.34), thick * 1.2, -1.5);
  const double hx = px(-0.2), hy = py(0.74), hr = h * 0.12;
  part(Material::body);
  r.ellipse(hx, hy, hr, hr);
  r.polygon({{hx - hr * 0.8, hy - hr * 0.5}, {hx - hr * 0.6, hy - hr * 1.6}, {hx - hr * 0.1, hy - hr * 0.8}});
  r.polygon({{hx + hr * 0.3, hy - hr * 0.8}, {hx + hr * 0.7, hy - hr * 1.7}, {hx + hr * 0.9, hy - hr * 0.4}});
  part(Material::second);
  r.ellipse(hx - hr * 0.3, hy, hr * 0.75, hr * 0.8);
  part(Material::accent);
  r.polygon({{hx - hr * 0.65, hy + hr * 0.05}, {hx - hr * 1.35, hy + hr * 0.35}, {hx - hr * 0.75, hy + hr * 0.75}});
  eye(hx - hr * 0.55, hy - hr * 0.25, eyeSize + 1);
  // A paw raised, claws out.
  part(Material::body);
  const double px0 = px(-0.38) - t, py0 = py(0.5);
  r.capsule(px(-0.1), py(0.56), px0, py0, thick * 1.1, thick);
  r.ellipse(px0, py0, thick * 1.1, thick * 1.1);
  claws(px0 - thick * 0.5, py0, thick * 1.2);
}

// Spindly and hunched, a spider's round abdomen swelling behind its hips,
// mandibles under a cluster of eyes, long thin arms with hooked claws and a
// strand of web from the hand.
void FolkPainter::ettercap() {
  const double thick = std::max(1.2, h * 0.04);
  part(Material::second);
  r.ellipse(px(0.28), py(0.36), px(0.2), h * 0.18);
  part(Material::accent);
  r.ellipse(px(0.32), py(0.38), px(0.08), h * 0.07);
  leg(px(0.1), py(0.34), thick, -h * 0.12);
  part(Material::body);
  r.capsule(px(0.08), py(0.36), px(-0.12), py(0.62), thick * 1.6, thick * 1.3);
  leg(px(0.0), py(0.34), thick * 1.05, -h * 0.15);
  const double hx = px(-0.2), hy = py(0.66), hr = h * 0.075;
  part(Material::body);
  r.ellipse(hx, hy, hr, hr * 0.9);
  part(Material::accent);
  r.polygon({{hx - hr * 0.6, hy + hr * 0.5}, {hx - hr * 1.1, hy + hr * 1.5}, {hx - hr * 0.3, hy + hr * 0.8}});
  r.polygon({{hx - hr * 0.1, hy + hr * 0.6}, {hx - hr * 0.4, hy + hr * 1.6}, {hx + hr * 0.2, hy + hr * 0.8}});
  eye(hx - hr * 0.5, hy - hr * 0.3);
  eye(hx - hr * 0.1, hy - hr * 0.55);
  // The long arms reaching forward, one high and one low.
  for (const double f : {0.0, 1.0}) {
    part(Material::body);
    const double ex = px(-0.32), ey = py(0.6 - 0.12 * f), cx = px(-0.44) - t, cy = py(0.66 - 0.34 * f);
    r.capsule(px(-0.1), py(0.58), ex, ey, thick, thick * 0.8);
    r.capsule(ex, ey, cx, cy, thick * 0.8, thick * 0.6);
    claws(cx, cy, thick);
  }
  part(Material::glint);
  r.capsule(px(-0.46) - t, py(0.32), px(-0.5), -0.5, 0.4, 0.4);
}

// A shaggy goat-horned devil of winter on cloven hooves: a long red tongue,
// a basket on his back, chains hung over his shoulder and a birch switch.
void FolkPainter::krampus() {
  const double legTop = py(0.4), thick = std::max(1.5, h * 0.05);
  const double shoulderY = py(0.72), torsoW = px(0.18);
  // The basket on his back.
  part(Material::accent);
  r.rect(torsoW * 0.6, shoulderY - h * 0.06, torsoW * 2.2, py(0.42));
  part(Material::second);
  for (int i = 0; i < 3; ++i) r.rect(torsoW * 0.7, shoulderY + h * (0.02 + 0.09 * i), torsoW * 2.1, shoulderY + h * (0.04 + 0.09 * i));
  hoofLeg(px(0.06), legTop, thick);
  part(Material::body);
  r.polygon({{-torsoW, shoulderY}, {torsoW, shoulderY}, {torsoW * 0.8, legTop + h * 0.04}, {-torsoW * 0.8, legTop + h * 0.04}});
  // Shaggy fur hanging in points over the hips.
  for (int i = 0; i < 4; ++i) {
    const double x = -torsoW * 0.8 + i * torsoW * 0.55;
    r.polygon({{x - torsoW * 0.3, legTop}, {x + torsoW * 0.05, legTop + h * 0.1}, {x + torsoW * 0.3, legTop}});
  }
  hoofLeg(px(-0.06), legTop, thick * 1.05);
  // Chains across the chest.
  part(Material::glint);
  for (int i = 0; i < 4; ++i) {
    const double f = (i + 0.5) / 4;
    r.ellipse(-torsoW * 0.9 + torsoW * 1.8 * f, shoulderY + h * 0.04 + h * 0.18 * f, thick * 0.5, thick * 0.35);
  }
  const double hx = px(-0.06), hy = shoulderY - h * 0.07, hr = h * 0.07;
  part(Material::body);
  r.ellipse(hx, hy, hr, hr * 0.95);
  r.capsule(hx - hr * 0.2, hy, hx - hr * 1.2, hy + hr * 0.5, hr * 0.6, hr * 0.45);
  part(Material::eye);
  curve({hx - hr * 1.1, hy + hr * 0.8}, {hx - hr * 1.6, hy + hr * 1.8}, {hx - hr * 1.1, hy + hr * 2.6 + t}, hr * 0.25, hr * 0.2);
  part(Material::accent);
  curve({hx - hr * 0.3, hy - hr * 0.8}, {hx - hr * 0.9, hy - hr * 2.4}, {hx + hr * 0.3, hy - hr * 3.4}, hr * 0.35, 0.5);
  curve({hx + hr * 0.4, hy - hr * 0.8}, {hx + hr * 0.5, hy - hr * 2.4}, {hx + hr * 1.6, hy - hr * 3.0}, hr * 0.35, 0.5);
  eye(hx - hr * 0.4, hy - hr * 0.2);
  // The birch switch raised in the near hand.
  const double ax = px(-0.3) - t, ay = py(0.6);
  part(Material::body);
  r.capsule(-torsoW * 0.8, shoulderY + thick, ax, ay, thick, thick * 0.85);
  part(Material::second);
  for (const double spread : {-0.08, 0.0, 0.08}) r.capsule(ax, ay, ax - px(0.06) + px(spread), py(0.92), thin() * 0.8, 0.5);
}

}  // namespace

bool drawFolk(ArtRaster& raster, const CreatureSpec& creature, Pose pose, ArtBox box) {
  if (drawPerson(raster, creature, pose, box)) return true;
  const KindRow* row = kindOf(creature);
  if (!row) return false;
  FolkPainter(raster, creature, pose, box).paint(row->kind);
  return true;
}

std::optional<double> folkAspect(const CreatureSpec& creature) {
  if (const auto person = personAspect(creature)) return person;
  if (const KindRow* row = kindOf(creature)) return row->aspect;
  return std::nullopt;
}

std::vector<std::string_view> folkNames() {
  std::vector<std::string_view> out;
  for (const KindRow& row : kKinds) out.push_back(row.name);
  return out;
}

}  // namespace tarnwick::artgen

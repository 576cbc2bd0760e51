#include "CreatureArt.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "FolkArt.h"
#include "FolkBrush.h"
#include "art/sprites/BossSpriteAtlas.h"
#include "support/Random.h"
#include "KinArt.h"
#include "WildArt.h"

namespace tarnwick::artgen {
namespace {

constexpr double kPi = std::numbers::pi;

bool isUpright(BodyPlan plan) {
  switch (plan) {
    case BodyPlan::bipedBeast:
    case BodyPlan::humanoid:
    case BodyPlan::giant:
    case BodyPlan::elemental:
    case BodyPlan::skeletal:
    case BodyPlan::spectral:
    case BodyPlan::construct:
    case BodyPlan::plant:
    case BodyPlan::fungus:
    case BodyPlan::flyer:
      return true;
    default:
      return false;
  }
}

bool hasWord(const CreatureSpec& c, std::string_view word) {
  const auto words = nameWords(c.name);
  return std::find(words.begin(), words.end(), word) != words.end();
}

// Draws the parts of one plan. Coordinates: x from -w/2 (the facing side) to
// w/2, y from -h (top) to 0 (the ground).
class Painter {
 public:
  Painter(ArtRaster& raster, const CreatureSpec& creature, Pose pose, ArtBox box)
      : r(raster), c(creature), w(box.width), h(box.height), random(creature.seed) {
    t = pose == Pose::idleAlt ? 1.0 : 0.0;
    hurt = pose == Pose::damaged;
    down = pose == Pose::defeated;
    eyes = hurt ? ArtRaster::EyeState::shut : down ? ArtRaster::EyeState::crossed : ArtRaster::EyeState::open;
    eyeSize = std::clamp(static_cast<int>(std::lround(h / 20.0)), 1, 4);
    age = creature.traits.age;
  }

  // A draw from the creature's seed; the same sequence in every pose.
  double draw(double low, double high) { return uniformDouble(low, high, random); }
  int drawInt(int low, int high) { return low + static_cast<int>(std::floor(draw(0, 1) * (high - low + 1) - 1e-9)); }
  bool chance(double p) { return draw(0, 1) < p; }

  void part(Material m) { r.beginPart(m); }
  void eye(double x, double y, int size = 0) { r.eye(x, y, size > 0 ? size : eyeSize, eyes); }

  // A leg from the hip down to the ground, bent at the knee; folded when down.
  void leg(double x, double top, double thick, double bend, Material m = Material::body) {
    const double bottom = 0;
    const double length = bottom - top;
    part(m);
    const double kneeX = x + bend;
    const double kneeY = top + length * 0.5;
    r.capsule(x, top, kneeX, kneeY, thick, thick * 0.8);
    r.capsule(kneeX, kneeY, x, bottom - thick * 0.5, thick * 0.8, thick * 0.65);
    r.ellipse(x - thick * 0.5, bottom - thick * 0.45, thick * 1.1, thick * 0.6);
  }

  void drawHorns(double x, double y, double size, double lean) {
    part(Material::accent);
    const double length = size * (1.0 + 0.25 * age);
    r.capsule(x, y, x + lean * length * 0.5, y - length * 0.7, size * 0.32, size * 0.2);
    r.capsule(x + lean * length * 0.5, y - length * 0.7, x + lean * length, y - length, size * 0.2, 0.5);
  }

  void drawCrown(double x, double y, double width) {
    part(Material::accent);
    const double hh = std::max(2.0, width * 0.45);
    r.polygon({{x - width / 2, y}, {x - width / 2, y - hh}, {x - width / 4, y - hh * 0.5}, {x, y - hh * 1.1},
               {x + width / 4, y - hh * 0.5}, {x + width / 2, y - hh}, {x + width / 2, y}});
  }

  // Spikes along a line from (x0, y0) to (x1, y1), pointing up.
  void spikes(double x0, double y0, double x1, double y1, int count, double size) {
    if (count <= 0) return;
    part(Material::accent);
    for (int i = 0; i < count; ++i) {
      const double f = (i + 0.5) / count;
      const double x = x0 + (x1 - x0) * f;
      const double y = y0 + (y1 - y0) * f;
      r.polygon({{x - size * 0.5, y + 1}, {x + size * 0.15, y - size}, {x + size * 0.5, y + 1}});
    }
  }

  void drawWings(double x, double y, double span, double height, bool feathered, Material m) {
    // Raised in the first idle, lowered a little in the second.
    const double lift = t > 0 ? 0.7 : 1.0;
    part(m);
    const double tipX = x + span * 0.55;
    const double tipY = y - height * lift;
    if (feathered) {
      r.polygon({{x - span * 0.2, y}, {tipX - span * 0.1, tipY}, {tipX + span * 0.2, tipY + height * 0.15},
                 {x + span * 0.45, y + height * 0.1}, {x + span * 0.1, y + height * 0.2}});
      part(Material::second);
      r.polygon({{x - span * 0.05, y + 1}, {tipX, tipY + height * 0.3}, {x + span * 0.4, y + height * 0.15}});
    } else {
      // A bat's wing: an arm to the elbow, three fingers and the scalloped
      // skin between them.
      const double ex = x + span * 0.18, ey = y - height * lift * 0.75;
      const Point tips[3] = {{x + span * 0.08, y - height * lift},
                             {x + span * 0.5, y - height * lift * 0.9},
                             {x + span * 0.68, y - height * lift * 0.35}};
      r.polygon({{x - span * 0.1, y}, {ex, ey}, tips[0], {x + span * 0.26, y - height * lift * 0.55}, tips[1],
                 {x + span * 0.45, y - height * lift * 0.4}, tips[2], {x + span * 0.4, y + height * 0.05}});
      part(Material::accent);
      r.capsule(x - span * 0.05, y, ex, ey, 1.2, 1.0);
      for (const Point& tip : tips) r.capsule(ex, ey, tip.x, tip.y, 0.8, 0.5);
    }
  }

  void drawTail(double x, double y, double length, double thick, double angle) {
    const double sway = t * 0.25;
    part(Material::body);
    const double midX = x + length * 0.5 * std::cos(angle - sway);
    const double midY = y - length * 0.5 * std::sin(angle - sway);
    r.capsule(x, y, midX, midY, thick, thick * 0.6);
    r.capsule(midX, midY, midX + length * 0.5 * std::cos(angle + 0.5 - sway),
              midY - length * 0.5 * std::sin(angle + 0.5 - sway), thick * 0.6, 0.6);
  }

  void column(double x, double top, double thick, Material m);
  void slimLeg(double x, double top, double thick, double bend, bool hoof);
  void beastHead(Family family, double hx, double hy, double headR);
  void crocodilian();
  void elephantine();
  void bovine();
  void deer();
  void equine();
  void furredBeast(Family family);
  void spined();
  void bat();
  void birdFolk();
  void frog(bool upright);
  void hand();
  void goatLeg(double x, double top, double thick, Material m);
  void spadeTail(double x, double y, double length, double thick);
  void fiend();
  bool constructBody();
  bool elementalBody(char element);
  void mephit();
  void genie();
  void humanoidMarks(double headX, double headY, double headR, bool smallFolk);
  void giantMark(double torsoW, double torsoTop, double headX, double headY, double headR, double handX,
                 double handY);
  void quadruped(bool winged, bool dragon);
  void bipedBeast();
  bool bipedBeastByKind();
  void humanoid(bool giant);
  void skeletal();
  void spectral();
  void construct();
  void serpent();
  void worm();
  void bird();
  bool birdByKind();
  void birdHead(double hx, double hy, double headR, double beak, bool hooked);
  void flyer();
  void floater();
  void blob();
  void elemental();
  void fish(bool shark);
  void crab();
  void tentacled();
  void arachnid();
  void insect();
  void plant();
  void fungus();
  void swarm();
  void horror();

  ArtRaster& r;
  const CreatureSpec& c;
  double w, h;
  SplitMix64 random;
  double t = 0;
  bool hurt = false;
  bool down = false;
  ArtRaster::EyeState eyes;
  int eyeSize = 1;
  int age = 0;
};

// How a dragon of one colour or kind differs from the rest: the spread and
// lift of its wings, the reach of its neck, the sweep of its horns and the
// frill, crest or barbels it wears. Wyrmlings carry small wings; the
// ancient spread theirs wide.
struct DragonLook {
  double span = 0.55, lift = 0.55, neck = 1.0, hornSize = 0.9, hornLean = 0.6;
  // How wide the wing's fingers fan: 0 swept close, 1 spread full.
  double fan = 0.5;
  bool noseHorn = false, neckFrill = false, headFrill = false, barbels = false, tailFin = false, ragged = false;
  double bodyScale = 1.0;
};

DragonLook dragonLook(const CreatureSpec& c) {
  DragonLook d;
  const auto is = [&](std::string_view word) { return hasWord(c, word); };
  if (is("Red")) d.fan = 1.0, d.span = 0.66, d.lift = 0.68, d.hornSize = 1.2, d.hornLean = 1.0;
  else if (is("Blue")) d.fan = 0.65, d.span = 0.5, d.lift = 0.5, d.noseHorn = true, d.hornSize = 0.5;
  else if (is("Green")) d.fan = 0.35, d.span = 0.48, d.lift = 0.4, d.neckFrill = true, d.hornSize = 0.6;
  else if (is("Black")) d.fan = 0.25, d.span = 0.62, d.lift = 0.3, d.hornLean = -0.7, d.hornSize = 1.1, d.neck = 0.7;
  else if (is("White")) d.fan = 0.15, d.span = 0.42, d.lift = 0.46, d.bodyScale = 1.15, d.neck = 0.6, d.headFrill = true;
  else if (is("Gold")) d.fan = 0.8, d.span = 0.44, d.lift = 0.36, d.neck = 1.25, d.barbels = true, d.neckFrill = true;
  else if (is("Silver")) d.fan = 0.0, d.span = 0.56, d.lift = 0.6, d.headFrill = true, d.hornSize = 0.5;
  else if (is("Bronze")) d.span = 0.52, d.lift = 0.38, d.tailFin = true, d.headFrill = true;
  else if (is("Time")) d.fan = 0.9, d.span = 0.7, d.lift = 0.25, d.neck = 1.2, d.hornLean = 0.2;
  else if (is("Stormscale")) d.fan = 0.75, d.span = 0.6, d.lift = 0.7, d.noseHorn = true, d.neckFrill = true;
  else if (is("Dracolich") || is("Ghost")) d.span = 0.6, d.lift = 0.62, d.ragged = true, d.neck = 0.85;
  else if (is("Gem")) d.span = 0.5, d.lift = 0.5, d.headFrill = true, d.noseHorn = true;
  else if (is("Metallic")) d.span = 0.68, d.lift = 0.45, d.barbels = true;
  else if (is("Queen")) d.span = 0.64, d.lift = 0.62, d.neckFrill = true, d.hornSize = 1.1;
  else if (is("Wyvern")) d.span = 0.7, d.lift = 0.58, d.hornSize = 0.5, d.tailFin = true;
  else if (is("Jabberwock")) d.span = 0.4, d.lift = 0.5, d.neck = 1.35, d.barbels = true, d.hornLean = -0.3;
  if (is("Dracolich") || is("Ghost")) d.ragged = true;
  const int age = c.traits.age;
  d.span *= 0.7 + 0.12 * age;
  d.lift *= 0.7 + 0.12 * age;
  d.hornSize *= 0.8 + 0.1 * age;
  return d;
}

void Painter::quadruped(bool winged, bool dragon) {
  const bool heavy = c.traits.has(tusks) || hasWord(c, "Elephant") || hasWord(c, "Mammoth") ||
                     hasWord(c, "Rhinoceros") || hasWord(c, "Turtle") || hasWord(c, "Tortoise");
  const bool low = hasWord(c, "Alligator") || hasWord(c, "Crocodile") || hasWord(c, "Lizard") ||
                   hasWord(c, "Salamander") || hasWord(c, "Basilisk") || c.traits.has(shell);
  const bool frog = hasWord(c, "Frog") || hasWord(c, "Toad") || hasWord(c, "Riftfrog");
  const double topRoom = winged ? 0.3 : (c.traits.has(longNeck) || dragon ? 0.2 : 0.0);
  const double bodyLen = w * draw(0.46, 0.56);
  const double bodyH = h * (1 - topRoom) * (heavy ? draw(0.42, 0.5) : frog ? 0.5 : draw(0.32, 0.42));
  double legLen = h * (1 - topRoom) * (low ? draw(0.14, 0.2) : frog ? 0.16 : dragon ? draw(0.22, 0.28) : draw(0.28, 0.4));
  if (down) legLen *= 0.25;
  const double thick = std::max(1.5, bodyH * (heavy ? 0.24 : dragon ? 0.2 : 0.15));
  const double bodyCx = w * 0.1;
  const double bodyCy = -(legLen + bodyH * 0.5);
  const double frontX = bodyCx - bodyLen * 0.34;
  const double backX = bodyCx + bodyLen * 0.34;
  const double headR = std::max(2.5, h * (1 - topRoom) * (heavy ? 0.2 : 0.16) * draw(0.9, 1.15));
  const bool longNeck = c.traits.has(Feature::longNeck) || dragon;
  const double neckRise = longNeck ? h * 0.3 * (dragon ? dragonLook(c).neck : 1.0) : bodyH * 0.35;
  const double headX = -w / 2 + headR * 1.4;
  const double headY = bodyCy - bodyH * 0.3 - neckRise * (down ? 0.2 : 1.0);
  const int heads = c.traits.has(manyHeads) ? (hasWord(c, "Cerberus") ? 3 : 3 + std::min(age, 2)) : 1;

  const DragonLook look = dragon ? dragonLook(c) : DragonLook{};
  if (winged) {
    if (dragon) {
      // Both wings of skin, the far one behind; torn for the undead.
      const Pose pose = down ? Pose::defeated : t > 0 ? Pose::idleAlt : Pose::idle;
      const Point shoulder{bodyCx - bodyLen * 0.1, bodyCy - bodyH * 0.35};
      const double fan = look.fan;
      drawMembraneWing(r, {{shoulder.x + w * 0.05, shoulder.y - h * 0.03}, w * look.span, h * look.lift, fan, true, look.ragged}, pose);
      drawMembraneWing(r, {shoulder, w * look.span, h * look.lift, fan, false, look.ragged}, pose);
    } else {
      drawWings(bodyCx + bodyLen * 0.05, bodyCy - bodyH * 0.35, w * look.span, h * look.lift, chance(0.6), Material::second);
    }
  }
  // Far legs, a shade behind the near ones.
  leg(frontX + thick * 1.2, bodyCy, thick * 0.9, draw(-1, 1));
  leg(backX + thick * 1.2, bodyCy, thick * 0.9, draw(0.5, 2));
  if (!low || dragon || chance(0.5)) drawTail(bodyCx + bodyLen * 0.45, bodyCy - bodyH * 0.1, w * (dragon ? 0.32 : 0.2),
                                           std::max(1.0, thick * (dragon ? 0.9 : 0.5)), dragon ? 0.3 : 0.9);
  if (dragon && dragonLook(c).tailFin) {
    // A finned tail tip, for swimming or steering.
    part(Material::second);
    const double tx = bodyCx + bodyLen * 0.45 + w * 0.3, ty = bodyCy - bodyH * 0.1 - w * 0.2;
    r.polygon({{tx - w * 0.05, ty + h * 0.02}, {tx + w * 0.06, ty - h * 0.1}, {tx + w * 0.04, ty + h * 0.08}});
  }
  part(Material::body);
  r.ellipse(bodyCx, bodyCy, bodyLen / 2, bodyH / 2);
  if (chance(0.6) || heavy) {
    part(Material::second);
    r.ellipse(bodyCx - bodyLen * 0.05, bodyCy + bodyH * 0.22, bodyLen * 0.38, bodyH * 0.24);
  }
  if (c.traits.has(shell)) {
    part(Material::second);
    r.ellipse(bodyCx, bodyCy - bodyH * 0.2, bodyLen * 0.52, bodyH * 0.6);
    // The plates of the shell.
    part(Material::accent);
    for (int i = -1; i <= 1; ++i) {
      const double px = bodyCx + i * bodyLen * 0.25;
      r.capsule(px - bodyLen * 0.06, bodyCy - bodyH * 0.55, px + bodyLen * 0.04, bodyCy - bodyH * 0.05, 0.6, 0.6);
    }
    r.capsule(bodyCx - bodyLen * 0.45, bodyCy - bodyH * 0.28, bodyCx + bodyLen * 0.45, bodyCy - bodyH * 0.3, 0.6, 0.6);
  } else if (chance(0.45)) {
    // Stripes or spots.
    part(Material::second);
    const int marks = drawInt(2, 4);
    for (int i = 0; i < marks; ++i) {
      const double x = bodyCx - bodyLen * 0.25 + i * bodyLen * 0.5 / std::max(1, marks - 1);
      r.capsule(x, bodyCy - bodyH * 0.45, x + 1.5, bodyCy - bodyH * 0.05, 1.0, 0.7);
    }
  }
  if (dragon || hasWord(c, "Stegosaurus") || hasWord(c, "Ankylosaurus") || age >= 2) {
    spikes(bodyCx - bodyLen * 0.3, bodyCy - bodyH * 0.48, bodyCx + bodyLen * 0.45, bodyCy - bodyH * 0.3,
           2 + age + (dragon ? 1 : 0), std::max(2.0, bodyH * 0.22));
  }
  leg(frontX, bodyCy + bodyH * 0.1, thick, draw(-1.5, 0.5));
  leg(backX, bodyCy + bodyH * 0.1, thick, draw(0.5, 2));
  for (int i = 0; i < heads; ++i) {
    const double spread = heads > 1 ? (i - (heads - 1) / 2.0) : 0;
    const double hx = headX + spread * headR * 0.9 + (heads > 1 ? headR * 0.6 : 0);
    const double hy = headY + std::abs(spread) * headR * 0.7 - (heads > 1 ? headR * 0.2 : 0);
    part(Material::body);
    r.capsule(frontX + bodyLen * 0.05, bodyCy - bodyH * 0.15, hx + headR * 0.5, hy, std::max(1.5, bodyH * 0.28),
              headR * 0.6);
    if (dragon && look.neckFrill && i == 0) {
      // A row of spines down the back of the neck.
      const double nx = frontX + bodyLen * 0.05, ny = bodyCy - bodyH * 0.15;
      spikes(hx + headR * 0.9, hy - headR * 0.3, nx + headR * 0.4, ny - bodyH * 0.25, 4, std::max(2.0, headR * 0.7));
    }
    if (c.traits.has(mane) && i == 0) {
      part(Material::second);
      r.ellipse(hx + headR * 0.7, hy + headR * 0.2, headR * 1.35, headR * 1.3);
    }
    part(Material::body);
    r.ellipse(hx, hy, headR, headR * 0.85);
    const double snout = dragon ? 1.3 : heavy ? 0.9 : frog ? 0.6 : draw(0.8, 1.2);
    r.ellipse(hx - headR * snout * 0.8, hy + headR * 0.25, headR * snout * 0.7, headR * 0.5);
    if (!frog && !low) {
      r.polygon({{hx + headR * 0.1, hy - headR * 0.6}, {hx + headR * 0.5, hy - headR * 1.5},
                 {hx + headR * 0.8, hy - headR * 0.4}});
    }
    if (dragon) {
      drawHorns(hx + headR * 0.2, hy - headR * 0.6, headR * look.hornSize, look.hornLean);
      part(Material::accent);
      if (look.noseHorn) r.polygon({{hx - headR * 1.3, hy - headR * 0.1}, {hx - headR * 1.2, hy - headR * 1.3}, {hx - headR * 0.7, hy - headR * 0.2}});
      if (look.headFrill) {
        part(Material::second);
        r.polygon({{hx + headR * 0.3, hy - headR * 0.5}, {hx + headR * 1.5, hy - headR * 1.4}, {hx + headR * 1.9, hy - headR * 0.2},
                   {hx + headR * 1.5, hy + headR * 0.9}, {hx + headR * 0.4, hy + headR * 0.5}});
      }
      if (look.barbels) {
        part(Material::accent);
        const double mx = hx - headR * 1.5, my = hy + headR * 0.4;
        r.capsule(mx, my, mx - headR * 0.4, my + headR * 1.4, 0.7, 0.4);
        r.capsule(mx + headR * 0.3, my + headR * 0.2, mx + headR * 0.1, my + headR * 1.6, 0.7, 0.4);
      }
    } else if (c.traits.has(horns)) {
      drawHorns(hx + headR * 0.2, hy - headR * 0.6, headR * 0.9, 0.6);
    }
    if (c.traits.has(tusks)) {
      part(Material::accent);
      r.capsule(hx - headR * snout * 1.1, hy + headR * 0.5, hx - headR * snout * 1.5, hy + headR * 1.2, 1.0, 0.6);
    }
    if (c.traits.has(crown) && i == 0) drawCrown(hx + headR * 0.2, hy - headR * 0.7, headR * 1.2);
    eye(hx - headR * 0.35, hy - headR * 0.35);
  }
}

// ---- Families: their own proportions and features on a plan's skeleton.

// A straight leg, as thick at the foot as at the hip, with a flat foot.
void Painter::column(double x, double top, double thick, Material m) {
  part(m);
  r.capsule(x, top, x, -thick * 0.4, thick, thick * 0.95);
  r.rect(x - thick * 1.05, -thick * 0.7, x + thick * 1.0, 0);
}

// A thin leg with a hoof or paw, its knee bent by `bend`.
void Painter::slimLeg(double x, double top, double thick, double bend, bool hoof) {
  leg(x, top, thick, bend);
  if (hoof) {
    part(Material::accent);
    r.rect(x - thick * 0.9, -thick * 0.8, x + thick * 0.6, 0);
  }
}

void Painter::crocodilian() {
  const double legLen = h * (down ? 0.06 : 0.2);
  const double bodyH = h * 0.3;
  const double bodyCx = -w * 0.04, bodyCy = -(legLen + bodyH * 0.5);
  const double bodyRx = w * 0.22;
  const double sway = t * 1.5;
  // Far legs, splayed out to the side: elbow up and out, foot forward.
  for (double x : {bodyCx - bodyRx * 0.5, bodyCx + bodyRx * 0.75}) {
    part(Material::body);
    r.capsule(x + 2, bodyCy + bodyH * 0.2, x - 1, -legLen * 0.55, bodyH * 0.16, bodyH * 0.14);
    r.capsule(x - 1, -legLen * 0.55, x - 4, -1, bodyH * 0.14, bodyH * 0.12);
  }
  // The heavy tail: as deep as the body where it starts, to a point near the
  // ground.
  part(Material::body);
  r.polygon({{bodyCx + bodyRx * 0.6, bodyCy - bodyH * 0.5},
             {w * 0.5, -legLen * 0.3 - sway},
             {w * 0.48, -legLen * 0.1 - sway},
             {bodyCx + bodyRx * 0.6, bodyCy + bodyH * 0.45}});
  part(Material::body);
  r.ellipse(bodyCx, bodyCy, bodyRx, bodyH / 2);
  part(Material::second);
  r.ellipse(bodyCx - bodyRx * 0.1, bodyCy + bodyH * 0.3, bodyRx * 0.8, bodyH * 0.2);
  // The long flat snout and the eye ridge above it.
  const double snoutY = bodyCy - bodyH * 0.05;
  part(Material::body);
  r.polygon({{bodyCx - bodyRx * 0.8, bodyCy - bodyH * 0.45},
             {-w * 0.5, snoutY - bodyH * 0.1},
             {-w * 0.5, snoutY + bodyH * 0.25},
             {bodyCx - bodyRx * 0.8, bodyCy + bodyH * 0.4}});
  r.ellipse(bodyCx - bodyRx * 0.95, bodyCy - bodyH * 0.42, bodyH * 0.28, bodyH * 0.22);
  part(Material::accent);
  r.capsule(-w * 0.49, snoutY + bodyH * 0.1, bodyCx - bodyRx * 0.85, snoutY + bodyH * 0.15, 0.6, 0.6);
  for (int i = 0; i < 4; ++i) {
    const double x = -w * 0.46 + i * w * 0.045;
    r.polygon({{x, snoutY + bodyH * 0.08}, {x + 1.2, snoutY + bodyH * 0.08}, {x + 0.6, snoutY + bodyH * 0.22}});
  }
  // Scutes along the back and tail.
  spikes(bodyCx - bodyRx * 0.7, bodyCy - bodyH * 0.45, w * 0.4, -legLen * 0.5 - bodyH * 0.2, 6 + age,
         std::max(1.5, bodyH * 0.22));
  // Near legs.
  for (double x : {bodyCx - bodyRx * 0.6, bodyCx + bodyRx * 0.6}) {
    part(Material::body);
    r.capsule(x, bodyCy + bodyH * 0.25, x - 2, -legLen * 0.5, bodyH * 0.18, bodyH * 0.15);
    r.capsule(x - 2, -legLen * 0.5, x - 5, -1, bodyH * 0.15, bodyH * 0.13);
    part(Material::accent);
    r.ellipse(x - 6, -0.8, bodyH * 0.18, 0.9);
  }
  eye(bodyCx - bodyRx * 0.98, bodyCy - bodyH * 0.5);
}

void Painter::elephantine() {
  const bool woolly = hasWord(c, "Mammoth") || hasWord(c, "Woolly");
  const double legLen = h * (down ? 0.08 : 0.3);
  const double bodyH = h * 0.48, bodyRx = w * 0.3;
  const double bodyCx = w * 0.12, bodyCy = -(legLen + bodyH * 0.45);
  const double thick = std::max(2.0, w * 0.055);
  column(bodyCx - bodyRx * 0.45, bodyCy, thick * 0.9, Material::second);
  column(bodyCx + bodyRx * 0.6, bodyCy, thick * 0.9, Material::second);
  drawTail(bodyCx + bodyRx * 0.95, bodyCy - bodyH * 0.1, w * 0.1, 0.8, -1.2);
  part(Material::body);
  r.ellipse(bodyCx, bodyCy, bodyRx, bodyH / 2);
  // The domed head and shoulders of a mammoth.
  if (woolly) r.ellipse(bodyCx - bodyRx * 0.45, bodyCy - bodyH * 0.4, bodyRx * 0.45, bodyH * 0.28);
  if (woolly) {
    // Shaggy hair hangs below the belly.
    part(Material::second);
    std::vector<Point> fringe{{bodyCx - bodyRx * 0.9, bodyCy}};
    for (int i = 0; i <= 8; ++i) {
      const double x = bodyCx - bodyRx * 0.9 + i * bodyRx * 1.8 / 8;
      fringe.push_back({x, bodyCy + bodyH * (i % 2 ? 0.62 : 0.48)});
    }
    fringe.push_back({bodyCx + bodyRx * 0.9, bodyCy});
    r.polygon(fringe);
  }
  column(bodyCx - bodyRx * 0.6, bodyCy + bodyH * 0.1, thick, Material::body);
  column(bodyCx + bodyRx * 0.45, bodyCy + bodyH * 0.1, thick, Material::body);
  const double headR = h * 0.18;
  const double hx = bodyCx - bodyRx * 0.95, hy = bodyCy - bodyH * 0.25 + (down ? headR * 0.6 : 0);
  // The great ear behind the head.
  part(Material::second);
  r.ellipse(hx + headR * 0.7, hy + headR * 0.2, headR * (woolly ? 0.55 : 0.85), headR * (woolly ? 0.6 : 1.0));
  part(Material::body);
  r.ellipse(hx, hy, headR, headR * 0.95);
  // The trunk hangs to the ground and curls forward.
  const double curl = t * 1.5;
  r.capsule(hx - headR * 0.6, hy + headR * 0.3, hx - headR * 1.1, hy + headR * 1.6, headR * 0.38, headR * 0.28);
  r.capsule(hx - headR * 1.1, hy + headR * 1.6, hx - headR * 1.05 - curl, -legLen * 0.15 - thick, headR * 0.28,
            headR * 0.2);
  r.capsule(hx - headR * 1.05 - curl, -legLen * 0.15 - thick, hx - headR * 1.5 - curl, -legLen * 0.25 - thick * 1.6,
            headR * 0.2, headR * 0.15);
  // Tusks sweep forward and up.
  part(Material::accent);
  const double tusk = woolly || hasWord(c, "Mastodon") ? 1.4 : 1.0;
  r.capsule(hx - headR * 0.4, hy + headR * 0.8, hx - headR * 1.3 * tusk, hy + headR * 1.3, headR * 0.16, headR * 0.12);
  r.capsule(hx - headR * 1.3 * tusk, hy + headR * 1.3, hx - headR * 1.75 * tusk, hy + headR * (1.5 - tusk * 0.6),
            headR * 0.12, 0.6);
  eye(hx - headR * 0.25, hy - headR * 0.2);
}

void Painter::bovine() {
  const bool rhino = hasWord(c, "Rhinoceros") || hasWord(c, "Rhino") || hasWord(c, "Titanothere") ||
                     hasWord(c, "Brontotherium");
  const bool woolly = hasWord(c, "Woolly");
  const double legLen = h * (down ? 0.08 : rhino ? 0.26 : 0.32);
  const double bodyH = h * 0.42, bodyRx = w * 0.27;
  const double bodyCx = w * 0.1, bodyCy = -(legLen + bodyH * 0.45);
  const double thick = std::max(1.8, w * 0.04);
  leg(bodyCx - bodyRx * 0.45, bodyCy, thick * 0.9, -0.5);
  leg(bodyCx + bodyRx * 0.7, bodyCy, thick * 0.85, 1.0);
  drawTail(bodyCx + bodyRx * 0.95, bodyCy - bodyH * 0.2, w * 0.14, 0.7, -1.1);
  // Low rump, the mass in the shoulders.
  part(Material::body);
  r.ellipse(bodyCx + bodyRx * 0.2, bodyCy + bodyH * 0.05, bodyRx * 0.8, bodyH * 0.42);
  r.ellipse(bodyCx - bodyRx * 0.4, bodyCy - bodyH * 0.1, bodyRx * 0.62, bodyH * 0.58);
  if (woolly) {
    part(Material::second);
    r.polygon({{bodyCx - bodyRx * 0.95, bodyCy - bodyH * 0.2}, {bodyCx - bodyRx * 0.3, bodyCy - bodyH * 0.7},
               {bodyCx + bodyRx * 0.5, bodyCy - bodyH * 0.4}, {bodyCx + bodyRx * 0.3, bodyCy + bodyH * 0.5},
               {bodyCx - bodyRx * 0.9, bodyCy + bodyH * 0.55}});
  }
  leg(bodyCx - bodyRx * 0.65, bodyCy + bodyH * 0.1, thick, -0.8);
  leg(bodyCx + bodyRx * 0.5, bodyCy + bodyH * 0.1, thick, 0.8);
  // A short neck: the head hangs low in front of the shoulders.
  const double headR = h * (rhino ? 0.15 : 0.13);
  const double hx = bodyCx - bodyRx * 1.05 - headR * 0.4, hy = bodyCy + bodyH * 0.08 + (down ? headR * 0.5 : 0);
  part(Material::body);
  r.ellipse(hx + headR * 0.3, hy - headR * 0.1, headR, headR * 0.95);
  r.ellipse(hx - headR * (rhino ? 0.9 : 0.6), hy + headR * 0.35, headR * (rhino ? 0.85 : 0.6), headR * 0.6);
  part(Material::accent);
  if (rhino) {
    // The great nose horn and a small one behind it.
    r.polygon({{hx - headR * 1.55, hy}, {hx - headR * 1.75, hy - headR * 1.9 - age * 0.8}, {hx - headR * 0.9, hy - headR * 0.1}});
    r.polygon({{hx - headR * 0.75, hy - headR * 0.25}, {hx - headR * 0.7, hy - headR * 1.05}, {hx - headR * 0.3, hy - headR * 0.35}});
  } else {
    // Horns out to the sides and forward.
    for (double side : {1.0, -0.4}) {
      const double bx = hx + headR * (0.3 + side * 0.3), by = hy - headR * 0.8;
      r.capsule(bx, by, bx - headR * 0.2 + side * headR * 0.7, by - headR * 0.5, headR * 0.22, headR * 0.16);
      r.capsule(bx - headR * 0.2 + side * headR * 0.7, by - headR * 0.5, bx - headR * 0.6 + side * headR * 0.5,
                by - headR * 1.3, headR * 0.16, 0.5);
    }
  }
  part(Material::second);
  r.ellipse(hx + headR * 0.8, hy - headR * 0.55, headR * 0.35, headR * 0.2);
  eye(hx - headR * 0.05, hy - headR * 0.3);
}

void Painter::deer() {
  const double legLen = h * (down ? 0.1 : 0.4);
  const double bodyH = h * 0.22, bodyRx = w * 0.24;
  const double bodyCx = w * 0.12, bodyCy = -(legLen + bodyH * 0.5);
  const double thick = std::max(1.2, w * 0.025);
  if (c.traits.has(wings)) drawWings(bodyCx, bodyCy - bodyH * 0.4, w * 0.55, h * 0.4, true, Material::second);
  slimLeg(bodyCx - bodyRx * 0.6, bodyCy, thick * 0.9, -0.5, true);
  slimLeg(bodyCx + bodyRx * 0.75, bodyCy, thick * 0.9, 1.5, true);
  part(Material::second);
  r.ellipse(bodyCx + bodyRx * 0.95, bodyCy - bodyH * 0.2, bodyH * 0.25, bodyH * 0.3);
  part(Material::body);
  r.ellipse(bodyCx, bodyCy, bodyRx, bodyH / 2);
  slimLeg(bodyCx - bodyRx * 0.75, bodyCy + bodyH * 0.1, thick, -1.0, true);
  slimLeg(bodyCx + bodyRx * 0.6, bodyCy + bodyH * 0.1, thick, 1.0, true);
  // A long neck up to a small head.
  const double headR = h * 0.07;
  const double hx = bodyCx - bodyRx * 1.05, hy = bodyCy - h * (down ? 0.05 : 0.22);
  part(Material::body);
  r.capsule(bodyCx - bodyRx * 0.7, bodyCy, hx + headR * 0.3, hy + headR * 0.3, bodyH * 0.3, headR * 0.7);
  r.ellipse(hx, hy, headR, headR * 0.85);
  r.ellipse(hx - headR * 1.0, hy + headR * 0.4, headR * 0.8, headR * 0.5);
  r.polygon({{hx + headR * 0.5, hy - headR * 0.4}, {hx + headR * 1.7, hy - headR * 1.0}, {hx + headR * 0.9, hy + headR * 0.1}});
  // Branched antlers: a beam up and back with tines forward.
  part(Material::accent);
  const double beam = h * (0.2 + 0.03 * age);
  for (double lean : {0.35, 0.7}) {
    const double bx = hx + headR * 0.2, by = hy - headR * 0.7;
    const double tx = bx + beam * lean, ty = by - beam;
    r.capsule(bx, by, tx, ty, 0.9, 0.6);
    for (int i = 1; i <= 3; ++i) {
      const double f = i / 3.6;
      const double px = bx + (tx - bx) * f, py = by + (ty - by) * f;
      r.capsule(px, py, px - beam * 0.25, py - beam * 0.25, 0.7, 0.5);
    }
  }
  eye(hx - headR * 0.3, hy - headR * 0.2);
}

void Painter::equine() {
  const double legLen = h * (down ? 0.1 : 0.4);
  const double bodyH = h * 0.26, bodyRx = w * 0.25;
  const double bodyCx = w * 0.1, bodyCy = -(legLen + bodyH * 0.5);
  const double thick = std::max(1.4, w * 0.03);
  if (c.traits.has(wings) || hasWord(c, "Pegasus")) {
    drawWings(bodyCx, bodyCy - bodyH * 0.4, w * 0.6, h * 0.42, true, Material::second);
  }
  slimLeg(bodyCx - bodyRx * 0.55, bodyCy, thick * 0.9, -0.6, true);
  slimLeg(bodyCx + bodyRx * 0.7, bodyCy, thick * 0.9, 1.4, true);
  // The flowing tail.
  part(Material::second);
  r.capsule(bodyCx + bodyRx * 0.9, bodyCy - bodyH * 0.3, bodyCx + bodyRx * 1.3 + t, bodyCy + bodyH * 1.2, bodyH * 0.2,
            bodyH * 0.3);
  part(Material::body);
  r.ellipse(bodyCx, bodyCy, bodyRx, bodyH / 2);
  slimLeg(bodyCx - bodyRx * 0.7, bodyCy + bodyH * 0.1, thick, -1.0, true);
  slimLeg(bodyCx + bodyRx * 0.55, bodyCy + bodyH * 0.1, thick, 1.0, true);
  // The arched neck and the long head angled down.
  const double headR = h * 0.075;
  const double nx = bodyCx - bodyRx * 0.95, ny = bodyCy - h * (down ? 0.04 : 0.26);
  part(Material::body);
  r.capsule(bodyCx - bodyRx * 0.6, bodyCy - bodyH * 0.1, nx, ny, bodyH * 0.42, headR * 0.9);
  r.capsule(nx, ny, nx - headR * 2.0, ny + headR * 2.0, headR * 1.0, headR * 0.6);
  r.polygon({{nx + headR * 0.2, ny - headR * 0.6}, {nx + headR * 0.5, ny - headR * 2.0}, {nx + headR * 0.9, ny - headR * 0.3}});
  // The mane down the neck.
  part(Material::second);
  r.capsule(nx + headR * 0.6, ny - headR * 0.3, bodyCx - bodyRx * 0.35, bodyCy - bodyH * 0.55, headR * 0.6, headR * 0.8);
  if (hasWord(c, "Unicorn") || hasWord(c, "Kirin")) {
    part(Material::accent);
    r.polygon({{nx - headR * 0.6, ny - headR * 0.5}, {nx - headR * 1.8, ny - headR * 3.6}, {nx + headR * 0.1, ny - headR * 0.8}});
  }
  eye(nx - headR * 0.6, ny + headR * 0.2);
}

// The head of a furred beast (canine, feline, bear, rodent), at (hx, hy) of
// radius `headR`, facing left.
void Painter::beastHead(Family family, double hx, double hy, double headR) {
  part(Material::body);
  switch (family) {
    case Family::canine:
      r.ellipse(hx, hy, headR, headR * 0.85);
      r.polygon({{hx - headR * 0.5, hy - headR * 0.3}, {hx - headR * 2.0, hy + headR * 0.25},
                 {hx - headR * 1.9, hy + headR * 0.6}, {hx - headR * 0.3, hy + headR * 0.8}});
      r.polygon({{hx + headR * 0.0, hy - headR * 0.5}, {hx + headR * 0.3, hy - headR * 1.9}, {hx + headR * 0.8, hy - headR * 0.3}});
      part(Material::accent);
      r.ellipse(hx - headR * 1.95, hy + headR * 0.3, headR * 0.22, headR * 0.2);
      eye(hx - headR * 0.45, hy - headR * 0.3);
      break;
    case Family::feline:
      r.ellipse(hx, hy, headR, headR);
      r.ellipse(hx - headR * 0.85, hy + headR * 0.35, headR * 0.45, headR * 0.4);
      for (double ex : {-0.25, 0.55}) {
        r.polygon({{hx + headR * (ex - 0.35), hy - headR * 0.6}, {hx + headR * ex, hy - headR * 1.35},
                   {hx + headR * (ex + 0.35), hy - headR * 0.6}});
      }
      if (hasWord(c, "Saber")) {
        part(Material::accent);
        r.polygon({{hx - headR * 0.95, hy + headR * 0.6}, {hx - headR * 0.8, hy + headR * 1.6}, {hx - headR * 0.6, hy + headR * 0.6}});
      }
      eye(hx - headR * 0.45, hy - headR * 0.15);
      break;
    case Family::bear:
      r.ellipse(hx, hy, headR, headR * 0.9);
      r.ellipse(hx - headR * 0.9, hy + headR * 0.3, headR * 0.6, headR * 0.45);
      r.ellipse(hx + headR * 0.45, hy - headR * 0.8, headR * 0.32, headR * 0.32);
      part(Material::accent);
      r.ellipse(hx - headR * 1.4, hy + headR * 0.2, headR * 0.2, headR * 0.18);
      eye(hx - headR * 0.35, hy - headR * 0.25);
      break;
    default:  // rodent
      r.ellipse(hx, hy, headR, headR * 0.8);
      r.polygon({{hx - headR * 0.4, hy - headR * 0.5}, {hx - headR * 1.8, hy + headR * 0.3}, {hx - headR * 0.3, hy + headR * 0.7}});
      if (hasWord(c, "Jackalope") || hasWord(c, "Wolpertinger")) {
        for (double lean : {0.3, 0.7}) {
          r.capsule(hx + headR * 0.2, hy - headR * 0.5, hx + headR * (0.2 + lean), hy - headR * 2.8, headR * 0.3, headR * 0.25);
        }
        part(Material::accent);
        r.capsule(hx - headR * 0.1, hy - headR * 0.7, hx - headR * 0.6, hy - headR * 1.9, 0.6, 0.5);
        r.capsule(hx - headR * 0.4, hy - headR * 1.4, hx - headR * 1.1, hy - headR * 1.6, 0.5, 0.5);
      } else {
        part(Material::second);
        r.ellipse(hx + headR * 0.35, hy - headR * 0.85, headR * 0.5, headR * 0.5);
      }
      part(Material::accent);
      r.ellipse(hx - headR * 1.75, hy + headR * 0.3, headR * 0.18, headR * 0.18);
      eye(hx - headR * 0.5, hy - headR * 0.2);
      break;
  }
}

// Four-legged furred beasts: canines, felines, bears and rodents.
void Painter::furredBeast(Family family) {
  const bool feline = family == Family::feline, bear = family == Family::bear, canine = family == Family::canine;
  const bool rodent = family == Family::rodent;
  const double legShare = feline ? 0.24 : bear ? 0.24 : canine ? 0.34 : 0.14;
  const double legLen = h * (down ? 0.06 : legShare);
  const double bodyH = h * (feline ? 0.26 : bear ? 0.46 : canine ? 0.3 : 0.42);
  const double bodyRx = w * (feline ? 0.27 : bear ? 0.28 : canine ? 0.22 : 0.2);
  const double bodyCx = w * (feline ? 0.06 : 0.1), bodyCy = -(legLen + bodyH * 0.5);
  const double thick = std::max(1.4, w * (bear ? 0.05 : feline ? 0.03 : 0.033));
  if (c.traits.has(wings)) drawWings(bodyCx, bodyCy - bodyH * 0.4, w * 0.55, h * 0.45, chance(0.5), Material::second);
  leg(bodyCx - bodyRx * 0.5, bodyCy, thick * 0.9, -0.6);
  leg(bodyCx + bodyRx * 0.7, bodyCy, thick * 0.9, 1.2);
  // Tails: a feline's long and curled up, a canine's bushy, a rat's thin
  // along the ground, a squirrel's great plume over its back; a bear's stub.
  const double tx = bodyCx + bodyRx * 0.9, ty = bodyCy - bodyH * 0.15;
  const double sway = t * 1.5;
  if (feline) {
    part(Material::body);
    r.capsule(tx, ty, tx + w * 0.16, ty - h * 0.1, thick * 0.8, thick * 0.7);
    r.capsule(tx + w * 0.16, ty - h * 0.1, tx + w * 0.2 - sway, ty - h * 0.34, thick * 0.7, thick * 0.6);
    r.capsule(tx + w * 0.2 - sway, ty - h * 0.34, tx + w * 0.15 - sway, ty - h * 0.44, thick * 0.6, thick * 0.5);
  } else if (canine) {
    part(Material::body);
    r.capsule(tx, ty, tx + w * 0.18, ty - h * 0.08 - sway, thick * 1.0, thick * 1.6);
    part(Material::second);
    r.ellipse(tx + w * 0.19, ty - h * 0.09 - sway, thick * 1.4, thick * 1.2);
  } else if (rodent && (hasWord(c, "Squirrel") || hasWord(c, "Ratatosk"))) {
    part(Material::second);
    r.capsule(tx, ty + bodyH * 0.2, tx + w * 0.14, ty - h * 0.2, bodyH * 0.3, bodyH * 0.45);
    r.capsule(tx + w * 0.14, ty - h * 0.2, tx + w * 0.02 - sway, ty - h * 0.5, bodyH * 0.45, bodyH * 0.3);
  } else if (rodent && !(hasWord(c, "Jackalope") || hasWord(c, "Wolpertinger"))) {
    part(Material::accent);
    r.capsule(tx, ty + bodyH * 0.3, tx + w * 0.22, -1.2 - sway * 0.3, 0.9, 0.5);
    r.capsule(tx + w * 0.22, -1.2 - sway * 0.3, tx + w * 0.38, -2.0, 0.5, 0.4);
  } else if (bear) {
    part(Material::body);
    r.ellipse(tx, ty - bodyH * 0.1, thick * 0.9, thick * 0.8);
  }
  part(Material::body);
  if (bear) {
    // The shoulder hump and the heavy low rump.
    r.ellipse(bodyCx, bodyCy, bodyRx, bodyH / 2);
    r.ellipse(bodyCx - bodyRx * 0.35, bodyCy - bodyH * 0.3, bodyRx * 0.5, bodyH * 0.35);
  } else if (rodent) {
    // A hunched round back.
    r.ellipse(bodyCx, bodyCy - bodyH * 0.05, bodyRx, bodyH * 0.55);
  } else {
    r.ellipse(bodyCx, bodyCy, bodyRx, bodyH / 2);
    // A deep chest in front.
    r.ellipse(bodyCx - bodyRx * 0.55, bodyCy + bodyH * 0.05, bodyRx * 0.5, bodyH * (canine ? 0.6 : 0.5));
  }
  part(Material::second);
  r.ellipse(bodyCx - bodyRx * 0.1, bodyCy + bodyH * 0.28, bodyRx * 0.7, bodyH * 0.2);
  if (feline && (hasWord(c, "Tiger") || hasWord(c, "Weretiger"))) {
    part(Material::accent);
    for (int i = 0; i < 5; ++i) {
      const double x = bodyCx - bodyRx * 0.6 + i * bodyRx * 0.32;
      r.capsule(x, bodyCy - bodyH * 0.48, x + 1.2, bodyCy + bodyH * 0.05, 0.9, 0.5);
    }
  } else if (feline && (hasWord(c, "Leopard") || hasWord(c, "Spotted"))) {
    part(Material::accent);
    for (int i = 0; i < 6; ++i) {
      const double x = bodyCx - bodyRx * 0.6 + (i % 3) * bodyRx * 0.5 + (i / 3) * bodyRx * 0.2;
      r.ellipse(x, bodyCy - bodyH * (0.25 - 0.25 * (i / 3)), 1.0, 0.9);
    }
  }
  leg(bodyCx - bodyRx * 0.7, bodyCy + bodyH * 0.1, thick, -0.9);
  leg(bodyCx + bodyRx * 0.55, bodyCy + bodyH * 0.1, thick, 0.9);
  const double headR = h * (feline ? 0.12 : bear ? 0.14 : canine ? 0.12 : 0.14);
  const int heads = c.traits.has(manyHeads) ? 3 : 1;
  for (int i = heads - 1; i >= 0; --i) {
    const double spread = heads > 1 ? i - 1.0 : 0.0;
    const double hx = bodyCx - bodyRx * (bear ? 1.05 : feline ? 1.0 : 0.95) + spread * headR * 0.9;
    const double hy = bodyCy - bodyH * (bear ? 0.0 : rodent ? 0.2 : 0.5) + std::abs(spread) * headR * 0.8 +
                      (down ? headR * 0.8 : 0);
    if (!rodent && !bear) {
      part(Material::body);
      r.capsule(bodyCx - bodyRx * 0.5, bodyCy - bodyH * 0.1, hx + headR * 0.3, hy + headR * 0.2, bodyH * 0.32,
                headR * 0.7);
    }
    if (c.traits.has(mane) && i == 0) {
      part(Material::second);
      r.ellipse(hx + headR * 0.5, hy + headR * 0.3, headR * 1.5, headR * 1.5);
    }
    beastHead(family, hx, hy, headR);
    if (c.traits.has(horns) && i == 0) drawHorns(hx + headR * 0.2, hy - headR * 0.7, headR * 0.8, 0.6);
  }
}

void Painter::spined() {
  const double bodyH = h * (down ? 0.5 : 0.7), bodyRx = w * 0.34;
  const double bodyCx = w * 0.05, bodyCy = -bodyH * 0.5 - h * 0.06;
  for (double x : {bodyCx - bodyRx * 0.5, bodyCx + bodyRx * 0.4}) {
    part(Material::body);
    r.ellipse(x, -h * 0.05, w * 0.04, h * 0.06);
  }
  // Spines all over the back, pointing out from the centre.
  part(Material::accent);
  const int spines = 13;
  for (int i = 0; i < spines; ++i) {
    const double a = kPi * (0.05 + 0.9 * i / (spines - 1));
    const double cx = bodyCx + std::cos(a) * bodyRx * 0.85, cy = bodyCy - std::sin(a) * bodyH * 0.4;
    const double ox = std::cos(a) * bodyRx * 0.35, oy = -std::sin(a) * bodyH * 0.35;
    r.polygon({{cx - oy * 0.3, cy + ox * 0.3}, {cx + ox, cy + oy}, {cx + oy * 0.3, cy - ox * 0.3}});
  }
  part(Material::body);
  r.ellipse(bodyCx, bodyCy, bodyRx, bodyH * 0.45);
  // The face: a pale pointed snout in front, below the spines.
  part(Material::second);
  r.polygon({{bodyCx - bodyRx * 0.6, bodyCy - bodyH * 0.15}, {-w * 0.48, bodyCy + bodyH * 0.22},
             {bodyCx - bodyRx * 0.55, bodyCy + bodyH * 0.42}});
  part(Material::eye);
  r.ellipse(-w * 0.47, bodyCy + bodyH * 0.22, 1.0, 1.0);
  eye(bodyCx - bodyRx * 0.75, bodyCy + bodyH * 0.05);
}

void Painter::bat() {
  const double bodyH = h * 0.32, bodyRx = w * 0.09;
  const double cx = 0, cy = -h * 0.45;
  const double flap = t * h * 0.1 + (down ? h * 0.2 : 0);
  // The wings are the shape: two great scalloped sails on finger bones.
  for (double side : {1.0, -1.0}) {
    part(Material::second);
    const double sx = cx + side * bodyRx * 0.5;
    const Point tipTop{cx + side * w * 0.48, cy - h * 0.38 + flap};
    const Point tipMid{cx + side * w * 0.5, cy + h * 0.05 + flap * 0.5};
    r.polygon({{sx, cy - bodyH * 0.35},
               {cx + side * w * 0.25, cy - h * 0.32 + flap},
               tipTop,
               {cx + side * w * 0.4, cy - h * 0.05 + flap * 0.7},
               tipMid,
               {cx + side * w * 0.3, cy + h * 0.08 + flap * 0.3},
               {cx + side * w * 0.2, cy + h * 0.22},
               {sx, cy + bodyH * 0.3}});
    part(Material::accent);
    r.capsule(sx, cy - bodyH * 0.3, cx + side * w * 0.25, cy - h * 0.32 + flap, 1.0, 0.8);
    r.capsule(cx + side * w * 0.25, cy - h * 0.32 + flap, tipTop.x, tipTop.y, 0.8, 0.5);
    r.capsule(cx + side * w * 0.25, cy - h * 0.32 + flap, tipMid.x, tipMid.y, 0.6, 0.5);
    r.capsule(cx + side * w * 0.25, cy - h * 0.32 + flap, cx + side * w * 0.2, cy + h * 0.2, 0.6, 0.5);
  }
  part(Material::body);
  r.ellipse(cx, cy, bodyRx, bodyH * 0.5);
  // Legs hang below, clawed.
  for (double side : {1.0, -1.0}) r.capsule(cx + side * bodyRx * 0.4, cy + bodyH * 0.4, cx + side * bodyRx * 0.7, -1, 0.9, 0.7);
  // The head with its great ears.
  const double headR = h * 0.09;
  const double hy = cy - bodyH * 0.5 - headR * 0.6;
  r.ellipse(cx, hy, headR, headR * 0.9);
  for (double side : {1.0, -1.0}) {
    r.polygon({{cx + side * headR * 0.2, hy - headR * 0.5}, {cx + side * headR * 1.0, hy - headR * 2.3},
               {cx + side * headR * 1.0, hy - headR * 0.2}});
  }
  part(Material::accent);
  r.polygon({{cx - headR * 0.5, hy + headR * 0.5}, {cx - headR * 0.3, hy + headR * 1.1}, {cx - headR * 0.1, hy + headR * 0.6}});
  r.polygon({{cx + headR * 0.1, hy + headR * 0.6}, {cx + headR * 0.3, hy + headR * 1.1}, {cx + headR * 0.5, hy + headR * 0.5}});
  eye(cx - headR * 0.45, hy - headR * 0.1);
  eye(cx + headR * 0.45, hy - headR * 0.1);
}

void Painter::birdFolk() {
  const double legTop = -h * 0.34;
  const double torsoCx = w * 0.05, torsoCy = legTop - h * 0.16;
  const double torsoRx = w * 0.2, torsoRy = h * 0.22;
  const bool winged = hasWord(c, "Aarakocra");
  if (winged) drawWings(torsoCx + torsoRx * 0.3, torsoCy - torsoRy * 0.6, w * 0.9, h * 0.55, true, Material::second);
  // Tail feathers fan out behind.
  part(Material::second);
  r.polygon({{torsoCx + torsoRx * 0.6, torsoCy + torsoRy * 0.2}, {torsoCx + torsoRx * 1.9, legTop + h * 0.2},
             {torsoCx + torsoRx * 1.5, legTop + h * 0.3}, {torsoCx + torsoRx * 0.4, torsoCy + torsoRy * 0.8}});
  // Bird legs: thin shanks, the knee bent back, three long toes.
  for (double x : {torsoCx + torsoRx * 0.3, torsoCx - torsoRx * 0.3}) {
    part(Material::accent);
    const double kneeX = x + w * 0.07, kneeY = legTop + h * 0.15;
    r.capsule(x, legTop, kneeX, kneeY, 1.3, 0.9);
    r.capsule(kneeX, kneeY, x - w * 0.02, -1, 0.9, 0.8);
    r.capsule(x - w * 0.02, -0.6, x - w * 0.12, -0.6, 0.7, 0.6);
    r.capsule(x - w * 0.02, -0.6, x + w * 0.06, -0.6, 0.7, 0.6);
  }
  part(Material::body);
  r.ellipse(torsoCx, torsoCy, torsoRx, torsoRy);
  part(Material::second);
  r.ellipse(torsoCx - torsoRx * 0.35, torsoCy + torsoRy * 0.15, torsoRx * 0.55, torsoRy * 0.7);
  // The head, thrust forward on the neck, with a crest and a long beak.
  const double headR = h * 0.115;
  const double hx = torsoCx - torsoRx * 0.85, hy = torsoCy - torsoRy - headR * 0.3;
  part(Material::body);
  r.capsule(torsoCx - torsoRx * 0.3, torsoCy - torsoRy * 0.7, hx, hy, torsoRx * 0.45, headR * 0.7);
  part(Material::body);
  r.ellipse(hx, hy, headR, headR);
  r.polygon({{hx + headR * 0.3, hy - headR * 0.6}, {hx + headR * 1.6, hy - headR * 1.4}, {hx + headR * 0.9, hy - headR * 0.1}});
  part(Material::accent);
  r.polygon({{hx - headR * 0.7, hy - headR * 0.4}, {hx - headR * 2.6, hy + headR * 0.2}, {hx - headR * 2.4, hy + headR * 0.5},
             {hx - headR * 0.7, hy + headR * 0.5}});
  eye(hx - headR * 0.3, hy - headR * 0.2);
  // A feathered arm forward with a blade.
  const double handX = torsoCx - torsoRx * 1.6 - t, handY = torsoCy + torsoRy * 0.2;
  part(Material::second);
  r.capsule(torsoCx - torsoRx * 0.2, torsoCy - torsoRy * 0.4, handX, handY, w * 0.05, w * 0.03);
  // Talons at the end of the arm.
  part(Material::accent);
  r.polygon({{handX, handY - 1}, {handX - w * 0.07, handY + h * 0.03}, {handX - w * 0.01, handY + h * 0.05}});
}

void Painter::frog(bool upright) {
  const double bodyRx = w * (upright ? 0.28 : 0.3), bodyRy = h * (upright ? 0.3 : 0.32);
  const double bodyCx = w * 0.05, bodyCy = -h * (upright ? 0.45 : 0.36) * (down ? 0.7 : 1.0);
  // Hind legs folded wide: a great thigh, the shin forward, a webbed foot.
  for (double side : {0.7, 1.0}) {
    part(side < 1 ? Material::second : Material::body);
    const double kx = bodyCx + bodyRx * 0.9 * side, ky = -h * 0.16;
    r.capsule(bodyCx + bodyRx * 0.3, bodyCy + bodyRy * 0.4, kx, ky, bodyRy * 0.5, bodyRy * 0.35);
    r.capsule(kx, ky, bodyCx - bodyRx * 0.2, -bodyRy * 0.15, bodyRy * 0.3, bodyRy * 0.2);
    r.polygon({{bodyCx - bodyRx * 0.1, -1.5}, {bodyCx - bodyRx * 0.8, -0.2}, {bodyCx - bodyRx * 0.7, 0}, {bodyCx + bodyRx * 0.1, 0}});
  }
  part(Material::body);
  if (upright) {
    r.ellipse(bodyCx, bodyCy, bodyRx * 0.85, bodyRy);
  } else {
    r.polygon({{bodyCx - bodyRx, bodyCy - bodyRy * 0.2}, {bodyCx - bodyRx * 0.6, bodyCy - bodyRy * 0.9},
               {bodyCx + bodyRx * 0.3, bodyCy - bodyRy * 0.7}, {bodyCx + bodyRx, bodyCy + bodyRy * 0.3},
               {bodyCx + bodyRx * 0.5, bodyCy + bodyRy}, {bodyCx - bodyRx * 0.8, bodyCy + bodyRy * 0.7}});
  }
  part(Material::second);
  r.ellipse(bodyCx - bodyRx * 0.35, bodyCy + bodyRy * 0.35, bodyRx * 0.5, bodyRy * 0.45);
  // The wide flat head, two bulging eyes on top.
  const double hx = bodyCx - bodyRx * (upright ? 0.35 : 0.7), hy = bodyCy - bodyRy * (upright ? 1.0 : 0.55);
  const double headRx = bodyRx * (upright ? 0.85 : 0.55), headRy = bodyRy * 0.45;
  part(Material::body);
  r.ellipse(hx, hy, headRx, headRy);
  for (double ex : {-0.45, 0.35}) r.ellipse(hx + headRx * ex, hy - headRy * 0.85, headRy * 0.55, headRy * 0.55);
  part(Material::accent);
  r.capsule(hx - headRx * 0.95, hy + headRy * 0.25, hx + headRx * 0.4, hy + headRy * 0.45, 0.6, 0.6);
  // Front legs straight down, or a spear in a folk's hand.
  part(Material::body);
  const double armX = hx - headRx * 0.3;
  r.capsule(armX, hy + headRy, armX - w * 0.05, -1, bodyRy * 0.15, bodyRy * 0.12);
  if (upright) {
    part(Material::accent);
    r.capsule(armX - w * 0.08, -1, armX - w * 0.1, -h * 0.95, 0.8, 0.8);
    r.polygon({{armX - w * 0.13, -h * 0.9}, {armX - w * 0.1, -h * 1.0}, {armX - w * 0.07, -h * 0.9}});
  }
  eye(hx + headRx * -0.45, hy - headRy * 0.9, eyeSize + 1);
  eye(hx + headRx * 0.35, hy - headRy * 0.9, eyeSize + 1);
}

// A crawling hand: the palm, four fingers curled forward onto the ground, the
// thumb and the stump of the wrist.
void Painter::hand() {
  // Bold at any size: a tiny creature's few pixels must still read as a hand.
  const double palmCx = w * 0.12, palmCy = -h * 0.5, palmRx = w * 0.2, palmRy = h * 0.26;
  const double finger = std::max(1.2, w * 0.06);
  // The wrist stump behind, cut off clean.
  part(Material::body);
  r.capsule(palmCx + palmRx * 0.6, palmCy - palmRy * 0.1, w * 0.44, palmCy - palmRy * 0.5, palmRy * 0.6, palmRy * 0.55);
  part(Material::accent);
  r.ellipse(w * 0.45, palmCy - palmRy * 0.5, palmRy * 0.3, palmRy * 0.55);
  part(Material::body);
  r.ellipse(palmCx, palmCy, palmRx, palmRy);
  // Four fingers arched forward like legs, fingertips on the ground.
  for (int i = 0; i < 4; ++i) {
    part(Material::body);
    const double bx = palmCx - palmRx * 0.6 + i * palmRx * 0.35;
    const double kx = bx - w * 0.1, ky = palmCy - palmRy * 0.9 - (i % 2) * t;
    const double fx = kx - w * 0.08 + i * w * 0.03, fy = -finger * 0.5;
    r.capsule(bx, palmCy - palmRy * 0.3, kx, ky, finger, finger * 0.9);
    r.capsule(kx, ky, fx, fy, finger * 0.9, finger * 0.75);
    part(Material::accent);
    r.ellipse(fx - finger * 0.3, fy, finger * 0.6, finger * 0.45);
  }
  // The thumb, out in front.
  part(Material::body);
  r.capsule(palmCx - palmRx * 0.5, palmCy + palmRy * 0.4, -w * 0.46, -finger * 0.6, finger * 1.05, finger * 0.8);
  part(Material::accent);
  r.ellipse(-w * 0.47, -finger * 0.5, finger * 0.6, finger * 0.45);
}

// A fiend's leg: a goat's, bent back at the hock, on a cloven hoof.
void Painter::goatLeg(double x, double top, double thick, Material m) { drawCloveHoofLeg(r, x, top, thick, m); }

// A long thin tail ending in a spade.
void Painter::spadeTail(double x, double y, double length, double thick) {
  const double sway = t * 1.5;
  part(Material::body);
  const double mx = x + length * 0.55, my = y + length * 0.15;
  const double ex = x + length * 0.95 + sway, ey = y - length * 0.45;
  r.capsule(x, y, mx, my, thick, thick * 0.8);
  r.capsule(mx, my, ex, ey, thick * 0.8, thick * 0.6);
  part(Material::accent);
  const double s = std::max(2.0, thick * 2.6);
  r.polygon({{ex - s * 0.8, ey + s * 0.3}, {ex + s * 0.1, ey - s * 1.3}, {ex + s * 0.9, ey + s * 0.2}, {ex, ey - s * 0.1}});
}

// Devils stand tall on goat legs with long horns, a spade tail and a
// trident; demons hunch, huge-shouldered, knuckles to the ground; imps are
// small and hover on wide bat wings; a marilith rears on a snake's body with
// six arms of blades.
void Painter::fiend() {
  const auto any = [&](std::initializer_list<std::string_view> list) {
    return std::any_of(list.begin(), list.end(), [&](std::string_view s) { return hasWord(c, s); });
  };
  const bool imp = c.plan == BodyPlan::flyer || any({"Imp", "Quasit", "Titivilus", "Spined"});
  const bool serpentTail = any({"Marilith", "Geryon"});
  const bool brute = !imp && !serpentTail &&
                     (c.plan == BodyPlan::bipedBeast ||
                      any({"Hezrou", "Glabrezu", "Nalfeshnee", "Dretch", "Manes", "Babau", "Nabassu", "Balor",
                           "Bloodfire", "Wretch", "Pazuzu"}));
  const bool winged = c.traits.has(wings) || imp || any({"Balor", "Geryon", "Nalfeshnee"});
  // Each fiend its own proportions within its kind.
  const double span = draw(0.75, 1.1), rise = draw(0.8, 1.15), tailLen = draw(0.7, 1.3), hornGrow = draw(0.8, 1.35);
  const double bulk = draw(0.85, 1.2), reach = draw(0.9, 1.2);
  const bool feathered = any({"Erinyes", "Seraph"});
  const double lift = imp && !down ? h * 0.18 + t : 0;

  if (imp) {
    const double cy = -h * 0.42 - lift;
    const double bodyR = h * 0.16 * bulk;
    drawWings(bodyR * 0.2, cy - bodyR * 0.6, w * 0.85 * span, h * 0.6 * rise, false, Material::second);
    spadeTail(bodyR * 0.6, cy + bodyR * 0.5, w * 0.42 * tailLen, std::max(0.8, h * 0.025));
    for (double x : {bodyR * 0.4, -bodyR * 0.3}) {
      part(Material::body);
      r.capsule(x, cy + bodyR * 0.5, x - bodyR * 0.2, cy + bodyR * 1.6, std::max(1.0, h * 0.04), std::max(0.8, h * 0.03));
      r.capsule(x - bodyR * 0.2, cy + bodyR * 1.6, x + bodyR * 0.3, cy + bodyR * 2.3, std::max(0.8, h * 0.03), 0.7);
    }
    part(Material::body);
    r.ellipse(0, cy, bodyR * 0.8, bodyR);
    const double hx = -bodyR * 0.5, hy = cy - bodyR * 1.3, hr = bodyR * 0.85;
    r.ellipse(hx, hy, hr, hr * 0.9);
    // Pointed ears and short horns.
    r.polygon({{hx + hr * 0.4, hy - hr * 0.1}, {hx + hr * 2.0, hy - hr * 0.7}, {hx + hr * 0.6, hy + hr * 0.4}});
    drawHorns(hx - hr * 0.2, hy - hr * 0.7, hr * 0.7 * hornGrow, 0.3);
    drawHorns(hx + hr * 0.4, hy - hr * 0.7, hr * 0.7 * hornGrow, 0.6);
    part(Material::body);
    r.capsule(-bodyR * 0.4, cy - bodyR * 0.2, -bodyR * 1.9 - t, cy + bodyR * 0.4, std::max(1.0, h * 0.035), std::max(0.8, h * 0.03));
    part(Material::accent);
    r.polygon({{-bodyR * 1.9 - t, cy + bodyR * 0.2}, {-bodyR * 2.6 - t, cy + bodyR * 0.5}, {-bodyR * 1.9 - t, cy + bodyR * 0.7}});
    eye(hx - hr * 0.45, hy - hr * 0.15);
    return;
  }

  if (brute) {
    // A hunched hulk: the shoulders above the head, the arms to the ground.
    const bool small = any({"Dretch", "Manes", "Wretch"});
    const double legTop = -h * (small ? 0.3 : 0.34);
    const double thick = std::max(1.5, h * (small ? 0.06 : 0.07));
    const double bodyCx = w * 0.05, bodyCy = legTop - h * 0.2;
    const double bodyRx = w * (small ? 0.26 : 0.3) * bulk, bodyRy = h * (small ? 0.24 : 0.27) * rise;
    if (winged) {
      const bool big = hasWord(c, "Balor") || hasWord(c, "Pazuzu");
      drawWings(bodyCx + bodyRx * 0.3, bodyCy - bodyRy * 0.6, w * (big ? 0.95 : 0.45) * span, h * (big ? 0.6 : 0.3) * rise,
                false, Material::second);
    }
    if (c.traits.has(flames)) {
      part(Material::eye);
      for (int i = 0; i < 4; ++i) {
        const double x = bodyCx - bodyRx * 0.8 + i * bodyRx * 0.55;
        r.polygon({{x - bodyRx * 0.3, bodyCy - bodyRy * 0.4}, {x + (i % 2 ? t : -t), bodyCy - bodyRy * (1.6 + 0.3 * (i % 2))},
                   {x + bodyRx * 0.3, bodyCy - bodyRy * 0.4}});
      }
    }
    spadeTail(bodyCx + bodyRx * 0.8, legTop, w * 0.3 * tailLen, std::max(0.9, thick * 0.45));
    goatLeg(bodyCx + bodyRx * 0.45, legTop, thick * 0.9, Material::body);
    // The far arm, hanging to the ground behind.
    part(Material::body);
    r.capsule(bodyCx + bodyRx * 0.2, bodyCy - bodyRy * 0.4, bodyCx - bodyRx * 0.3, -thick, thick, thick * 0.8);
    part(Material::body);
    r.ellipse(bodyCx, bodyCy, bodyRx, bodyRy);
    part(Material::second);
    if (small) {
      r.ellipse(bodyCx - bodyRx * 0.25, bodyCy + bodyRy * 0.3, bodyRx * 0.65, bodyRy * 0.6);
    } else {
      r.ellipse(bodyCx - bodyRx * 0.3, bodyCy + bodyRy * 0.15, bodyRx * 0.5, bodyRy * 0.55);
    }
    goatLeg(bodyCx - bodyRx * 0.35, legTop, thick, Material::body);
    // The head, low and forward of the shoulders.
    const double hr = std::max(2.5, h * (small ? 0.11 : 0.095));
    const double hx = bodyCx - bodyRx * 0.9, hy = bodyCy - bodyRy * 0.35;
    part(Material::body);
    r.ellipse(hx, hy, hr, hr * 0.9);
    if (hasWord(c, "Nalfeshnee") || hasWord(c, "Hezrou")) {
      // A boar's or toad's broad snout.
      r.ellipse(hx - hr * 0.9, hy + hr * 0.3, hr * 0.7, hr * 0.5);
      part(Material::accent);
      r.polygon({{hx - hr * 1.2, hy + hr * 0.6}, {hx - hr * 1.4, hy - hr * 0.4}, {hx - hr * 0.9, hy + hr * 0.5}});
    } else if (hasWord(c, "Glabrezu") || hasWord(c, "Babau") || hasWord(c, "Balor") || hasWord(c, "Bloodfire") ||
               hasWord(c, "Pazuzu") || c.traits.has(horns)) {
      drawHorns(hx - hr * 0.2, hy - hr * 0.6, hr * 1.1 * hornGrow, -0.5);
      drawHorns(hx + hr * 0.3, hy - hr * 0.6, hr * 1.1 * hornGrow, 0.7);
    }
    part(Material::accent);
    r.polygon({{hx - hr * 0.8, hy + hr * 0.4}, {hx - hr * 0.6, hy + hr * 0.9}, {hx - hr * 0.35, hy + hr * 0.45}});
    eye(hx - hr * 0.45, hy - hr * 0.2);
    // The near arm, long, to a fist or a pincer on the ground in front.
    const double fx = bodyCx - bodyRx * 1.45 * reach - t, fy = -thick * 1.1;
    part(Material::body);
    r.capsule(bodyCx - bodyRx * 0.5, bodyCy - bodyRy * 0.3, bodyCx - bodyRx * 1.35, bodyCy + bodyRy * 0.5, thick * 1.15, thick);
    r.capsule(bodyCx - bodyRx * 1.35, bodyCy + bodyRy * 0.5, fx, fy, thick, thick * 0.9);
    if (hasWord(c, "Glabrezu")) {
      part(Material::accent);
      r.polygon({{fx + thick * 0.5, fy}, {fx - thick * 2.4, fy - thick * 2.6}, {fx - thick * 0.8, fy - thick * 0.6}});
      r.polygon({{fx + thick * 0.5, fy + thick * 0.4}, {fx - thick * 2.6, fy + thick * 0.6}, {fx - thick * 0.8, fy + thick * 1.0}});
    } else {
      part(Material::body);
      r.ellipse(fx, fy, thick * 1.2, thick * 1.0);
      part(Material::accent);
      for (int i = 0; i < 3; ++i) {
        r.polygon({{fx - thick * 0.6, fy - thick * 0.6 + i * thick * 0.5}, {fx - thick * 1.9, fy - thick * 0.2 + i * thick * 0.5},
                   {fx - thick * 0.6, fy + i * thick * 0.5}});
      }
    }
    if (hasWord(c, "Balor")) {
      // A whip of fire trailing from the far hand.
      part(Material::eye);
      r.capsule(bodyCx - bodyRx * 0.3, -thick, bodyCx + bodyRx * 1.2, -h * 0.05 + t, 0.8, 0.7);
      r.capsule(bodyCx + bodyRx * 1.2, -h * 0.05 + t, bodyCx + bodyRx * 1.7, -h * 0.25, 0.7, 0.5);
    }
    return;
  }

  // Upright: devils, the fiendish nobles and the marilith.
  const bool robed = c.traits.has(robe) || any({"Mammon", "Mephistopheles", "Rakshasa", "Arcanaloth", "Oinoloth",
                                                  "Ultroloth", "Archduke"});
  const double legTop = -h * (serpentTail ? 0.38 : 0.44) * rise;
  const double thick = std::max(1.5, h * 0.045);
  const double torsoW = h * (any({"Pit", "Horned", "Archduke", "Bael", "Narzugon"}) ? 0.17 : 0.13) * bulk;
  const double torsoTop = legTop - h * 0.28;
  const double hr = std::max(2.5, h * 0.09);
  const double hx = -torsoW * 0.15, hy = torsoTop - hr * 0.85;
  if (winged) drawWings(torsoW * 0.3, torsoTop + h * 0.06, h * 0.85 * span, h * 0.5 * rise, feathered, Material::second);
  if (!serpentTail) spadeTail(torsoW * 0.6, legTop + h * 0.02, h * 0.4 * tailLen, std::max(0.8, thick * 0.4));
  // A trident or a glaive in the far hand, or a sorcerer's long mantle.
  const bool armed = !robed && !serpentTail && !any({"Erinyes", "Succubus", "Incubus", "Cambion"});
  const bool glaive = armed && (any({"Bearded", "Merregon", "Narzugon"}) || chance(0.3));
  if (glaive) {
    const double sx = torsoW * 1.3;
    part(Material::accent);
    r.capsule(sx, -1, sx - h * 0.02, -h * 0.85, 0.9, 0.8);
    part(Material::glint);
    r.polygon({{sx - h * 0.02, -h * 0.8}, {sx - h * 0.14, -h * 0.9}, {sx - h * 0.03, -h * 1.05}, {sx + h * 0.02, -h * 0.86}});
  } else if (armed) {
    const double sx = torsoW * 1.3;
    part(Material::accent);
    r.capsule(sx, -1, sx - h * 0.02, -h * 0.92, 0.9, 0.8);
    const double tx = sx - h * 0.02, ty = -h * 0.9;
    r.capsule(tx - h * 0.07, ty, tx + h * 0.07, ty, 0.8, 0.8);
    for (double dx : {-h * 0.07, 0.0, h * 0.07}) {
      r.capsule(tx + dx, ty, tx + dx, ty - h * 0.1, 0.8, 0.5);
    }
  }
  part(Material::body);
  r.capsule(torsoW * 0.6, torsoTop + thick, torsoW * 1.3, legTop - thick * 0.5, thick * 0.9, thick * 0.8);
  if (serpentTail) {
    part(Material::accent);
    r.capsule(0, legTop, -torsoW * 0.3, -h * 0.1, torsoW * 0.9, torsoW * 0.7);
    r.capsule(-torsoW * 0.3, -h * 0.1, torsoW * 1.7, -h * 0.07, torsoW * 0.7, torsoW * 0.5);
    r.capsule(torsoW * 1.7, -h * 0.07, torsoW * 2.7, -h * 0.3 + t, torsoW * 0.5, 0.8);
  } else if (robed) {
    part(Material::second);
    r.polygon({{-torsoW * 0.9, torsoTop + 1}, {torsoW * 0.9, torsoTop + 1}, {torsoW * 1.5, -0.5}, {-torsoW * 1.5, -0.5}});
  } else {
    goatLeg(torsoW * 0.45, legTop, thick, Material::body);
    goatLeg(-torsoW * 0.35, legTop, thick * 1.05, Material::body);
  }
  part(robed ? Material::second : Material::body);
  r.polygon({{-torsoW * 1.1, torsoTop}, {torsoW * 1.1, torsoTop}, {torsoW * 0.65, legTop + 1}, {-torsoW * 0.65, legTop + 1}});
  if (any({"Barbed", "Spined", "Abishai"})) {
    spikes(torsoW * 0.2, torsoTop + 1, torsoW * 0.9, legTop, 3, std::max(2.0, h * 0.05));
  }
  // The head: a tiger's for a rakshasa, a jackal's for an arcanaloth,
  // otherwise horned and long-eared.
  if (hasWord(c, "Rakshasa")) {
    beastHead(Family::feline, hx, hy, hr * 1.1);
  } else if (hasWord(c, "Arcanaloth")) {
    beastHead(Family::canine, hx, hy, hr * 1.05);
  } else {
    part(Material::body);
    r.ellipse(hx, hy, hr * 0.85, hr);
    r.polygon({{hx - hr * 0.5, hy + hr * 0.5}, {hx - hr * 0.1, hy + hr * 1.3}, {hx + hr * 0.4, hy + hr * 0.6}});
    r.polygon({{hx + hr * 0.5, hy - hr * 0.2}, {hx + hr * 1.6, hy - hr * 0.6}, {hx + hr * 0.6, hy + hr * 0.3}});
    if (hasWord(c, "Bearded")) {
      part(Material::second);
      r.polygon({{hx - hr * 0.8, hy + hr * 0.3}, {hx + hr * 0.3, hy + hr * 0.4}, {hx - hr * 0.3, hy + hr * 1.9}});
    }
    eye(hx - hr * 0.45, hy - hr * 0.2);
  }
  const double hornSize = hr * (any({"Horned", "Pit", "Bael", "Archduke", "Cambion"}) ? 1.5 : 1.15) * hornGrow;
  const double hornLean = draw(0.6, 1.1);
  drawHorns(hx - hr * 0.25, hy - hr * 0.75, hornSize, hornLean - 0.7);
  drawHorns(hx + hr * 0.35, hy - hr * 0.75, hornSize, hornLean);
  if (hasWord(c, "Barbed")) {
    // Barbs all down the back, standing out of the outline.
    part(Material::accent);
    for (int i = 0; i < 4; ++i) {
      const double y = torsoTop + i * (legTop - torsoTop) / 3.5;
      const double x = torsoW * (1.05 - 0.1 * i);
      r.polygon({{x - 1, y - 1}, {x + h * 0.08, y - h * 0.03}, {x - 0.5, y + 1.5}});
    }
  }
  if (hasWord(c, "Succubus") || hasWord(c, "Erinyes")) {
    part(Material::second);
    r.capsule(hx + hr * 0.3, hy - hr * 0.3, torsoW * 0.7, torsoTop + h * 0.14, hr * 0.8, hr * 0.45);
  }
  if (c.traits.has(crown)) drawCrown(hx, hy - hr * 1.0, hr * 1.3);
  // The near arm: six of them with blades on a marilith, claws otherwise.
  const int arms = hasWord(c, "Marilith") ? 3 : 1;
  for (int i = 0; i < arms; ++i) {
    const double ax = -torsoW * (1.5 + 0.15 * i) - t, ay = torsoTop + h * (0.12 - 0.14 * i);
    part(Material::body);
    r.capsule(-torsoW * 0.8, torsoTop + thick + i * thick * 0.5, ax, ay, thick * 0.9, thick * 0.8);
    if (arms > 1 || c.traits.has(blade)) {
      part(Material::glint);
      r.capsule(ax, ay, ax - h * 0.06, ay - h * 0.2, std::max(0.8, thick * 0.35), 0.5);
    } else {
      part(Material::accent);
      r.polygon({{ax, ay - 1}, {ax - thick * 1.5, ay + thick * 0.3}, {ax - thick * 0.2, ay + thick * 1.2}});
    }
    if (arms > 1) {
      part(Material::body);
      r.capsule(torsoW * 0.7, torsoTop + thick + i * thick * 0.5, torsoW * (1.6 + 0.2 * i), ay - h * 0.04, thick * 0.8, thick * 0.7);
      part(Material::glint);
      r.capsule(torsoW * (1.6 + 0.2 * i), ay - h * 0.04, torsoW * (1.6 + 0.2 * i) + h * 0.06, ay - h * 0.24, std::max(0.8, thick * 0.35), 0.5);
    }
  }
}

// What a person's name puts on their head: a caster's pointed hat, a
// priest's mitre, the long ears of small folk and drow, an orc's tusks, a
// duergar's beard.
void Painter::humanoidMarks(double headX, double headY, double headR, bool smallFolk) {
  const bool hat = hasWord(c, "Mage") || hasWord(c, "Wizard") || hasWord(c, "Archmage") || hasWord(c, "Conjurer") ||
                   hasWord(c, "Evoker") || hasWord(c, "Illusionist") || hasWord(c, "Transmuter") ||
                   hasWord(c, "Abjurer") || hasWord(c, "Enchanter") || hasWord(c, "Diviner") ||
                   hasWord(c, "Sorceress") || hasWord(c, "Warlock") || hasWord(c, "Witch");
  const bool mitre = hasWord(c, "Priest") || hasWord(c, "Priestess") || hasWord(c, "Acolyte") || hasWord(c, "Oracle");
  if (hat && !c.traits.has(crown)) {
    part(Material::second);
    r.polygon({{headX - headR * 1.7, headY - headR * 0.55}, {headX + headR * 1.5, headY - headR * 0.55},
               {headX + headR * 0.9, headY - headR * 0.95}, {headX + headR * 1.0 + t, headY - headR * 3.4},
               {headX - headR * 0.8, headY - headR * 0.95}});
  } else if (mitre && !c.traits.has(hood) && !c.traits.has(crown)) {
    part(Material::accent);
    r.polygon({{headX - headR * 0.8, headY - headR * 0.6}, {headX - headR * 0.5, headY - headR * 2.1},
               {headX, headY - headR * 2.5}, {headX + headR * 0.5, headY - headR * 2.1}, {headX + headR * 0.8, headY - headR * 0.6}});
  }
  if (smallFolk || hasWord(c, "Drow")) {
    part(Material::body);
    const double reach = smallFolk ? 1.9 : 1.2;
    r.polygon({{headX + headR * 0.3, headY - headR * 0.3}, {headX + headR * (0.6 + reach), headY - headR * 0.9},
               {headX + headR * 0.5, headY + headR * 0.2}});
  }
  if (c.traits.has(tusks)) {
    part(Material::accent);
    r.polygon({{headX - headR * 0.75, headY + headR * 0.55}, {headX - headR * 0.85, headY - headR * 0.1},
               {headX - headR * 0.5, headY + headR * 0.5}});
  }
  if (hasWord(c, "Duergar")) {
    part(Material::second);
    r.polygon({{headX - headR * 0.9, headY + headR * 0.1}, {headX + headR * 0.4, headY + headR * 0.3},
               {headX - headR * 0.1, headY + headR * 2.0}, {headX - headR * 0.7, headY + headR * 1.6}});
  }
}

// A giant's element, from its name: a storm giant's lightning, a frost
// giant's icicle beard, a fire giant's burning hair, a hill giant's belly, a
// stone giant's rock plates, a cloud giant's cloud.
void Painter::giantMark(double torsoW, double torsoTop, double headX, double headY, double headR, double handX,
                        double handY) {
  if (hasWord(c, "Storm")) {
    part(Material::eye);
    const double x = handX - h * 0.02, y = handY;
    r.polygon({{x, y}, {x - h * 0.06, y - h * 0.16}, {x - h * 0.01, y - h * 0.16}, {x - h * 0.07, y - h * 0.34},
               {x + h * 0.04, y - h * 0.13}, {x - h * 0.01, y - h * 0.13}, {x + h * 0.03, y}});
  }
  if (hasWord(c, "Frost")) {
    part(Material::accent);
    for (int i = 0; i < 4; ++i) {
      const double x = headX - headR * 0.9 + i * headR * 0.5;
      r.polygon({{x - headR * 0.25, headY + headR * 0.5}, {x, headY + headR * (1.6 + (i % 2) * 0.5)},
                 {x + headR * 0.25, headY + headR * 0.5}});
    }
  }
  if (hasWord(c, "Fire")) {
    part(Material::eye);
    for (int i = 0; i < 4; ++i) {
      const double x = headX - headR * 0.7 + i * headR * 0.55;
      r.polygon({{x - headR * 0.35, headY - headR * 0.6}, {x + headR * 0.1 + t, headY - headR * (1.8 + (i % 2) * 0.6)},
                 {x + headR * 0.35, headY - headR * 0.6}});
    }
  }
  if (hasWord(c, "Hill")) {
    part(Material::body);
    r.ellipse(-torsoW * 0.35, torsoTop + h * 0.2, torsoW * 1.05, h * 0.13);
  }
  if (hasWord(c, "Stone")) {
    part(Material::accent);
    r.polygon({{-torsoW * 1.3, torsoTop + h * 0.04}, {-torsoW * 0.9, torsoTop - h * 0.05}, {-torsoW * 0.2, torsoTop - h * 0.02},
               {-torsoW * 0.5, torsoTop + h * 0.09}});
    r.polygon({{torsoW * 0.1, torsoTop - h * 0.02}, {torsoW * 0.8, torsoTop - h * 0.06}, {torsoW * 1.3, torsoTop + h * 0.04},
               {torsoW * 0.6, torsoTop + h * 0.08}});
  }
  if (hasWord(c, "Cloud") || hasWord(c, "Fog")) {
    part(Material::second);
    const double y = hasWord(c, "Fog") ? -h * 0.06 : torsoTop + h * 0.02;
    for (int i = 0; i < 4; ++i) {
      r.ellipse(-torsoW * 1.5 + i * torsoW, y - (i % 2) * h * 0.03, torsoW * 0.6, h * 0.05);
    }
  }
}

// Two-legged beasts the common outline would blur: the great hunting
// lizards lean level over their hips with a stiff tail behind and a big
// jawed head in front; apes hunch on long arms that reach the ground.
bool Painter::bipedBeastByKind() {
  const auto any = [&](std::initializer_list<std::string_view> list) {
    return std::any_of(list.begin(), list.end(), [&](std::string_view s) { return hasWord(c, s); });
  };
  const double sway = t * h * 0.03;
  if (any({"Velociraptor", "Deinonychus", "Allosaurus", "Tyrannosaurus", "Spinosaurus", "Tarrasque"})) {
    const bool raptor = any({"Velociraptor", "Deinonychus"});
    const bool tyrant = any({"Tyrannosaurus", "Tarrasque"});
    const double hipX = w * 0.1, hipY = -h * (raptor ? 0.5 : 0.48);
    const double bodyR = h * (raptor ? 0.11 : tyrant ? 0.17 : 0.14);
    const double legThick = std::max(1.5, w * (raptor ? 0.05 : 0.08));
    const double chestX = -w * 0.12, chestY = hipY - h * (raptor ? 0.02 : 0.06);
    const double headR = h * (raptor ? 0.08 : tyrant ? 0.14 : 0.11);
    const double headX = -w * (raptor ? 0.36 : 0.3), headY = chestY - h * (raptor ? 0.14 : 0.18);
    // The stiff tail, level and tapering, the counterweight of the head.
    part(Material::body);
    r.capsule(hipX, hipY, w * 0.5, hipY - h * 0.06 + sway, bodyR * 0.85, 0.7);
    leg(hipX + w * 0.05, hipY, legThick, 2.5);
    // A spinosaur's sail rises from the back, tall and ribbed.
    if (hasWord(c, "Spinosaurus")) {
      part(Material::second);
      r.polygon({{chestX, chestY - bodyR * 0.6}, {chestX + w * 0.06, chestY - h * 0.34}, {hipX - w * 0.02, chestY - h * 0.4},
                 {hipX + w * 0.14, hipY - h * 0.22}, {hipX + w * 0.2, hipY - bodyR * 0.5}});
      part(Material::accent);
      for (double f : {0.25, 0.5, 0.75}) {
        const double x = chestX + (hipX + w * 0.14 - chestX) * f;
        r.capsule(x, chestY - bodyR * 0.4, x + 1, chestY - h * 0.3, 0.5, 0.4);
      }
    }
    part(Material::body);
    r.capsule(hipX, hipY, chestX, chestY, bodyR, bodyR * 0.85);
    part(Material::second);
    r.capsule(hipX - w * 0.04, hipY + bodyR * 0.45, chestX, chestY + bodyR * 0.4, bodyR * 0.45, bodyR * 0.4);
    // Neck and head, jaws a little open.
    part(Material::body);
    r.capsule(chestX, chestY, headX + headR * 0.6, headY, bodyR * 0.65, headR * 0.7);
    r.ellipse(headX, headY, headR * 1.35, headR * 0.8);
    r.polygon({{headX + headR * 0.6, headY + headR * 0.3}, {headX - headR * 1.4, headY + headR * 0.55},
               {headX - headR * 1.2, headY + headR * 1.0}, {headX + headR * 0.7, headY + headR * 0.9}});
    part(Material::accent);
    for (double f : {0.2, 0.5, 0.8}) {
      const double x = headX - headR * 1.2 + headR * 1.4 * f;
      r.polygon({{x - 0.6, headY + headR * 0.45}, {x, headY + headR * 0.8}, {x + 0.6, headY + headR * 0.45}});
    }
    // An allosaur's brow crests, the tarrasque's horns and back spikes.
    if (hasWord(c, "Allosaurus")) spikes(headX - headR * 0.4, headY - headR * 0.6, headX + headR * 0.4, headY - headR * 0.7, 2, std::max(2.0, headR * 0.6));
    if (hasWord(c, "Tarrasque")) {
      drawHorns(headX + headR * 0.3, headY - headR * 0.6, headR * 0.9, 0.9);
      spikes(chestX, chestY - bodyR * 0.9, w * 0.4, hipY - bodyR * 0.8, 4 + age, std::max(2.0, h * 0.08));
    }
    eye(headX - headR * 0.2, headY - headR * 0.25);
    // Short arms: a raptor's clawed and grasping, a tyrant's tiny.
    part(Material::body);
    const double armLen = raptor ? h * 0.12 : tyrant ? h * 0.05 : h * 0.08;
    r.capsule(chestX + bodyR * 0.2, chestY + bodyR * 0.4, chestX - armLen * 0.6, chestY + bodyR * 0.4 + armLen, legThick * 0.6, legThick * 0.4);
    leg(hipX - w * 0.03, hipY, legThick * 1.3, -2);
    if (raptor) {
      part(Material::accent);
      const double fx = hipX - w * 0.03 - legThick * 0.8;
      r.polygon({{fx, -legThick * 0.8}, {fx - legThick * 0.9, -legThick * 2.2}, {fx - legThick * 0.2, -legThick * 0.6}});
    }
    return true;
  }
  if (any({"Ape", "Girallon", "Sasquatch", "Yeti", "Gibberling"})) {
    const bool fourArms = hasWord(c, "Girallon");
    const bool shaggy = any({"Yeti", "Sasquatch"});
    // A yeti rears up to roar, arms raised; a gibberling is a small cringing thing.
    const bool rearing = hasWord(c, "Yeti");
    const double big = hasWord(c, "Giant") || hasWord(c, "Abominable") ? 1.0 : hasWord(c, "Gibberling") ? 0.72 : 0.88;
    const double shoulderX = rearing ? 0.0 : -w * 0.12, shoulderY = -h * (rearing ? 0.78 : 0.7 * big);
    const double hipX = w * 0.16, hipY = -h * 0.34;
    const double thick = std::max(1.5, w * 0.1);
    leg(hipX + w * 0.06, hipY, thick, 2);
    // The far arm, planted on its knuckles.
    if (!rearing) {
      part(Material::body);
      r.capsule(shoulderX + w * 0.06, shoulderY + h * 0.05, shoulderX - w * 0.12, -thick * 0.6, thick * 1.0, thick * 0.8);
    }
    // A hunched back, higher at the shoulders.
    part(Material::body);
    r.capsule(hipX, hipY, shoulderX, shoulderY + h * 0.08, h * 0.16, h * 0.2 * big);
    part(Material::second);
    r.ellipse((hipX + shoulderX) / 2 - w * 0.04, (hipY + shoulderY) / 2 + h * 0.1, w * 0.13, h * 0.12);
    if (shaggy) {
      // Long fur hangs in tufts from the shoulders and back.
      part(Material::body);
      for (double f : {0.15, 0.45, 0.75}) {
        const double x = shoulderX + (hipX - shoulderX) * f;
        const double y = shoulderY + (hipY - shoulderY) * f - h * 0.12;
        r.polygon({{x - 2, y}, {x + 2.5, y - h * 0.07}, {x + 2, y + 1}});
      }
    }
    leg(hipX - w * 0.04, hipY, thick * 1.1, -1);
    // Head low in front of the shoulders, heavy brow and muzzle.
    const double headR = h * 0.11 * big;
    const double headX = shoulderX - w * 0.14, headY = shoulderY + h * 0.02;
    part(Material::body);
    r.ellipse(headX, headY, headR, headR * 0.95);
    part(Material::second);
    r.ellipse(headX - headR * 0.5, headY + headR * 0.35, headR * 0.6, headR * 0.5);
    part(Material::body);
    r.capsule(headX - headR * 0.8, headY - headR * 0.45, headX + headR * 0.3, headY - headR * 0.6, headR * 0.3, headR * 0.25);
    eye(headX - headR * 0.45, headY - headR * 0.15);
    // The near arm, long to the ground; a girallon has a second pair above.
    part(Material::body);
    if (rearing) {
      for (double side : {0.0, w * 0.14}) {
        part(Material::body);
        r.capsule(shoulderX + side, shoulderY + h * 0.08, shoulderX + side - w * 0.2, shoulderY - h * 0.18 - t, thick * 1.1, thick * 0.9);
        part(Material::accent);
        const double cx = shoulderX + side - w * 0.2, cy = shoulderY - h * 0.18 - t;
        r.polygon({{cx, cy - 1}, {cx - thick * 1.3, cy - thick}, {cx - thick * 0.3, cy + thick}});
      }
    } else {
      const double knuckleX = shoulderX - w * 0.22 - t * 1.0;
      r.capsule(shoulderX, shoulderY + h * 0.1, knuckleX, -thick * 0.6, thick * 1.1, thick * 0.9);
      part(Material::second);
      r.ellipse(knuckleX, -thick * 0.6, thick * 0.9, thick * 0.6);
    }
    if (fourArms) {
      part(Material::body);
      r.capsule(shoulderX, shoulderY + h * 0.02, shoulderX - w * 0.3, shoulderY - h * 0.12 - t * 1.0, thick * 0.9, thick * 0.7);
      part(Material::accent);
      const double cx = shoulderX - w * 0.3, cy = shoulderY - h * 0.12 - t * 1.0;
      r.polygon({{cx, cy - 1}, {cx - thick * 1.3, cy - thick}, {cx - thick * 0.3, cy + thick}});
    }
    if (c.traits.has(crown)) drawCrown(headX, headY - headR * 0.9, headR * 1.2);
    return true;
  }
  // A wendigo: gaunt and tall, long thin limbs, a skull-like head crowned
  // with branching antlers.
  if (hasWord(c, "Wendigo")) {
    const double thin = std::max(1.0, w * 0.045);
    const double hipY = -h * 0.42, chestX = -w * 0.06, chestY = -h * 0.68;
    leg(w * 0.08, hipY, thin, 2);
    part(Material::body);
    r.capsule(w * 0.04, hipY, chestX, chestY, w * 0.07, w * 0.1);
    part(Material::accent);
    for (double f : {0.3, 0.5, 0.7}) r.capsule(chestX - w * 0.06, chestY + h * 0.22 * f, chestX + w * 0.06, chestY + h * 0.22 * f - 1, 0.5, 0.5);
    leg(-w * 0.02, hipY, thin, -1.5);
    const double headX = chestX - w * 0.1, headY = chestY - h * 0.1, headR = h * 0.075;
    part(Material::second);
    r.ellipse(headX, headY, headR, headR * 1.1);
    r.polygon({{headX - headR, headY}, {headX - headR * 1.6, headY + headR * 0.7}, {headX - headR * 0.2, headY + headR * 0.9}});
    eye(headX - headR * 0.4, headY - headR * 0.1);
    part(Material::accent);
    for (double side : {-1.0, 1.0}) {
      const double bx = headX + side * headR * 0.5, by = headY - headR * 0.8;
      const double tx = bx + side * w * 0.16, ty = by - h * 0.2;
      r.capsule(bx, by, tx, ty, 0.9, 0.5);
      r.capsule(bx + side * w * 0.05, by - h * 0.06, bx - side * w * 0.02, by - h * 0.14, 0.7, 0.4);
      r.capsule(bx + side * w * 0.11, by - h * 0.14, bx + side * w * 0.08, by - h * 0.22, 0.7, 0.4);
    }
    // Long arms hanging past the knees, long-clawed.
    part(Material::body);
    const double hx = chestX - w * 0.22 - t, hy = -h * 0.22;
    r.capsule(chestX, chestY + h * 0.03, hx, hy, thin * 1.1, thin * 0.8);
    part(Material::accent);
    r.polygon({{hx, hy - 1}, {hx - thin * 2, hy + thin * 2.5}, {hx + thin, hy + thin * 1.5}});
    return true;
  }
  // Fish-folk: a finned crest from brow to back, wide webbed feet, a gaping
  // fish mouth; a deep one hunches low, a grimlock's eyeless head juts.
  if (any({"Gillfolk", "Skum", "Deep"}) || c.name.find("Gill-man") != std::string::npos) {
    // How low it stoops: a deep one lowest, a skum half-way, the rest upright.
    const double stoop = hasWord(c, "Deep") ? 1.0 : hasWord(c, "Skum") ? 0.5 : 0.0;
    const bool hunched = stoop > 0.75;
    const bool raised = c.name.find("Gill-man") != std::string::npos;
    const double thick = std::max(1.5, w * 0.085);
    const double legTop = -h * (0.38 - 0.08 * stoop);
    const double chestX = -w * (0.02 + 0.08 * stoop), chestY = legTop - h * (0.24 - 0.04 * stoop);
    leg(w * 0.08, legTop, thick, 2);
    part(Material::body);
    r.capsule(w * 0.06, legTop, chestX, chestY, w * 0.14, w * 0.15);
    part(Material::second);
    r.ellipse(chestX - w * 0.04, (legTop + chestY) / 2, w * 0.08, h * 0.1);
    const double headX = chestX - w * (0.08 + 0.08 * stoop), headY = chestY - h * (0.12 - 0.08 * stoop);
    const double headR = h * 0.09;
    // The crest fin along the head and back.
    part(Material::accent);
    r.polygon({{headX, headY - headR * 0.8}, {headX + w * 0.04, headY - headR * 2.0}, {chestX + w * 0.1, chestY - h * 0.02},
               {w * 0.14, legTop - h * 0.06}, {chestX + w * 0.04, chestY + h * 0.05}});
    part(Material::body);
    r.ellipse(headX, headY, headR * 1.2, headR);
    part(Material::accent);
    r.ellipse(headX - headR * 0.9, headY + headR * 0.3, headR * 0.5, headR * 0.35);
    eye(headX - headR * 0.3, headY - headR * 0.3, hunched ? eyeSize + 1 : 0);
    leg(-w * 0.02, legTop, thick * 1.05, -1);
    part(Material::accent);
    r.polygon({{-w * 0.02 - thick * 0.5, -thick * 0.9}, {-w * 0.02 - thick * 2.4, 0}, {-w * 0.02 + thick * 0.5, 0}});
    // Webbed hand: arm forward, a fan of fingers.
    part(Material::body);
    const double hx = chestX - w * (raised ? 0.16 : 0.22) - t, hy = raised ? chestY - h * 0.2 : chestY + h * (0.12 + 0.06 * stoop);
    r.capsule(chestX, chestY + h * 0.04, hx, hy, thick * 0.8, thick * 0.6);
    part(Material::second);
    r.polygon({{hx, hy - thick}, {hx - thick * 1.8, hy - thick * 0.4}, {hx - thick * 1.6, hy + thick * 1.2}, {hx + thick * 0.4, hy + thick * 0.6}});
    if (hasWord(c, "Gillfolk") || c.traits.has(axe)) {
      part(Material::metal);
      r.capsule(hx - 1, hy + h * 0.2, hx - 1, hy - h * 0.35, 0.8, 0.8);
      for (double dx : {-2.0, 0.0, 2.0}) r.capsule(hx - 1 + dx, hy - h * 0.35, hx - 1 + dx, hy - h * 0.43, 0.6, 0.3);
    }
    return true;
  }
  // A kappa: a squat river imp with a shell on its back and a water-filled
  // dish sunk in its crown.
  if (hasWord(c, "Kappa")) {
    const double thick = std::max(1.5, w * 0.08);
    const double legTop = -h * 0.24;
    leg(w * 0.06, legTop, thick, 2);
    part(Material::second);
    r.ellipse(w * 0.12, -h * 0.42, w * 0.2, h * 0.22);
    part(Material::body);
    r.ellipse(-w * 0.04, -h * 0.4, w * 0.15, h * 0.19);
    const double headX = -w * 0.12, headY = -h * 0.66, headR = h * 0.13;
    r.ellipse(headX, headY, headR, headR * 0.9);
    part(Material::accent);
    r.polygon({{headX - headR * 0.8, headY}, {headX - headR * 1.7, headY + headR * 0.3}, {headX - headR * 0.7, headY + headR * 0.55}});
    part(Material::glint);
    r.ellipse(headX, headY - headR * 0.9, headR * 0.75, headR * 0.3);
    part(Material::hair);
    for (double side : {-1.0, 1.0}) r.capsule(headX + side * headR * 0.8, headY - headR * 0.6, headX + side * headR * 1.2, headY - headR * 0.1, 0.8, 0.5);
    eye(headX - headR * 0.35, headY - headR * 0.1);
    leg(-w * 0.08, legTop, thick * 1.05, -1);
    part(Material::body);
    r.capsule(-w * 0.1, -h * 0.46, -w * 0.3, -h * 0.3 - t, thick * 0.7, thick * 0.6);
    return true;
  }
  // The monkey king stands tall on one leg, his staff raised high, his
  // tail curling up behind, a circlet on his brow.
  if (hasWord(c, "Monkey")) {
    const double thick = std::max(1.5, w * 0.07);
    const double legTop = -h * 0.42;
    drawTail(w * 0.08, legTop, w * 0.35, thick * 0.6, 1.3);
    part(Material::body);
    r.capsule(w * 0.04, legTop, w * 0.18, legTop + h * 0.16, thick, thick * 0.8);
    r.capsule(w * 0.18, legTop + h * 0.16, w * 0.02, legTop + h * 0.2, thick * 0.8, thick * 0.7);
    leg(-w * 0.02, legTop, thick * 1.05, -1);
    part(Material::second);
    r.capsule(0, legTop, -w * 0.02, -h * 0.66, w * 0.1, w * 0.11);
    const double headX = -w * 0.05, headY = -h * 0.76, headR = h * 0.09;
    part(Material::body);
    r.ellipse(headX, headY, headR, headR);
    part(Material::skin);
    r.ellipse(headX - headR * 0.4, headY + headR * 0.2, headR * 0.55, headR * 0.5);
    part(Material::accent);
    r.capsule(headX - headR, headY - headR * 0.6, headX + headR, headY - headR * 0.6, 0.8, 0.8);
    eye(headX - headR * 0.45, headY - headR * 0.05);
    part(Material::body);
    const double hx = -w * 0.2, hy = -h * 0.82 - t;
    r.capsule(-w * 0.02, -h * 0.64, hx, hy, thick * 0.8, thick * 0.6);
    part(Material::accent);
    r.capsule(hx + w * 0.05, -h * 0.22, hx - w * 0.05, -h * 1.0, 1.0, 1.0);
    part(Material::metal);
    r.capsule(hx - w * 0.045, -h * 0.95, hx - w * 0.05, -h * 1.0, 1.4, 1.4);
    return true;
  }
  // A hook horror: a beaked head and two great bony hooks for hands.
  if (hasWord(c, "Hook")) {
    const double thick = std::max(1.5, w * 0.1);
    const double legTop = -h * 0.36;
    leg(w * 0.1, legTop, thick, 2);
    part(Material::body);
    r.capsule(w * 0.08, legTop, -w * 0.04, -h * 0.64, w * 0.15, w * 0.17);
    leg(-w * 0.02, legTop, thick * 1.1, -1);
    const double headX = -w * 0.14, headY = -h * 0.74, headR = h * 0.09;
    r.ellipse(headX, headY, headR, headR * 0.9);
    part(Material::accent);
    r.polygon({{headX - headR * 0.5, headY - headR * 0.5}, {headX - headR * 2.0, headY + headR * 0.2},
               {headX - headR * 1.2, headY + headR * 1.0}, {headX - headR * 0.3, headY + headR * 0.6}});
    eye(headX, headY - headR * 0.2);
    for (double side : {0.0, 1.0}) {
      part(Material::body);
      const double sx = -w * 0.04 + side * w * 0.1, sy = -h * 0.62;
      const double ex = sx - w * 0.18, ey = sy - h * (0.16 - side * 0.1) - t;
      r.capsule(sx, sy, ex, ey, thick * 0.9, thick * 0.7);
      part(Material::accent);
      r.capsule(ex, ey, ex - w * 0.08, ey - h * 0.08, thick * 0.7, thick * 0.5);
      r.capsule(ex - w * 0.08, ey - h * 0.08, ex - w * 0.13, ey + h * 0.02, thick * 0.5, 0.6);
    }
    return true;
  }
  // A tortle: a turtle on two legs, its high domed shell on its back.
  if (hasWord(c, "Tortle")) {
    const double thick = std::max(1.5, w * 0.09);
    const double legTop = -h * 0.3;
    leg(w * 0.08, legTop, thick, 1.5);
    part(Material::second);
    r.ellipse(w * 0.12, -h * 0.5, w * 0.3, h * 0.3);
    part(Material::accent);
    r.ellipse(w * 0.12, -h * 0.5, w * 0.22, h * 0.22);
    part(Material::second);
    r.ellipse(w * 0.12, -h * 0.5, w * 0.14, h * 0.14);
    part(Material::body);
    r.ellipse(-w * 0.08, -h * 0.46, w * 0.14, h * 0.2);
    const double headX = -w * 0.24, headY = -h * 0.68, headR = h * 0.09;
    r.capsule(-w * 0.1, -h * 0.6, headX, headY, thick, headR * 0.8);
    r.ellipse(headX - headR * 0.3, headY, headR * 1.2, headR * 0.85);
    eye(headX - headR * 0.6, headY - headR * 0.2);
    leg(-w * 0.08, legTop, thick * 1.1, -1);
    part(Material::body);
    r.capsule(-w * 0.12, -h * 0.5, -w * 0.3, -h * 0.38 - t, thick * 0.8, thick * 0.7);
    return true;
  }
  return false;
}

void Painter::bipedBeast() {
  if (bipedBeastByKind()) return;
  const bool tailed = hasWord(c, "Velociraptor") || hasWord(c, "Tyrannosaurus") || hasWord(c, "Allosaurus") ||
                      hasWord(c, "Deinonychus") || hasWord(c, "Spinosaurus") || hasWord(c, "Tarrasque") ||
                      hasWord(c, "Lizardfolk") || hasWord(c, "Troglodyte") || hasWord(c, "Sahuagin") ||
                      hasWord(c, "Kobold") || hasWord(c, "Serpentfolk");
  const double legTop = -h * draw(0.36, 0.44);
  const double thick = std::max(1.5, w * 0.09);
  const double torsoW = w * draw(0.26, 0.34);
  const double torsoH = h * 0.36;
  const double torsoCx = w * 0.02;
  const double torsoCy = legTop - torsoH * 0.35;
  const double headR = std::max(2.5, h * draw(0.11, 0.14));
  const double headX = torsoCx - torsoW * 0.7;
  const double headY = torsoCy - torsoH * 0.55;
  if (c.traits.has(wings)) drawWings(torsoCx + torsoW * 0.2, torsoCy - torsoH * 0.3, w * 0.6, h * 0.35, false, Material::second);
  if (tailed) drawTail(torsoCx + torsoW * 0.6, legTop, w * 0.4, thick * 0.9, 0.15);
  // A cat-folk's long tail curls up behind; a rat-folk's hangs thin.
  if (c.family == Family::feline) drawTail(torsoCx + torsoW * 0.6, legTop, w * 0.45, thick * 0.6, 1.1);
  if (c.family == Family::rodent) {
    part(Material::accent);
    r.capsule(torsoCx + torsoW * 0.6, legTop, torsoCx + w * 0.45, -1.2, 0.9, 0.5);
  }
  leg(torsoCx + torsoW * 0.35, legTop, thick, 2);
  part(Material::body);
  r.capsule(torsoCx + torsoW * 0.7, torsoCy - torsoH * 0.2, torsoCx + torsoW * 0.9, torsoCy + torsoH * 0.25, thick * 0.8, thick * 0.6);
  part(Material::body);
  r.ellipse(torsoCx, torsoCy, torsoW, torsoH * 0.62);
  part(Material::second);
  r.ellipse(torsoCx - torsoW * 0.3, torsoCy + torsoH * 0.1, torsoW * 0.55, torsoH * 0.42);
  if (age >= 1 || c.traits.has(horns)) spikes(torsoCx - torsoW * 0.2, torsoCy - torsoH * 0.55, torsoCx + torsoW * 0.9, torsoCy - torsoH * 0.2, 2 + age, std::max(2.0, h * 0.06));
  leg(torsoCx - torsoW * 0.25, legTop, thick * 1.1, -1);
  // Head, snout, ears: a furred family's own head.
  const bool furred = c.family == Family::canine || c.family == Family::feline || c.family == Family::bear ||
                      c.family == Family::rodent;
  if (furred) {
    beastHead(*c.family, headX, headY, headR * (c.family == Family::bear ? 1.2 : 1.05));
  } else {
  part(Material::body);
  r.ellipse(headX, headY, headR, headR * 0.9);
  r.ellipse(headX - headR * 0.9, headY + headR * 0.3, headR * 0.75, headR * 0.5);
  r.polygon({{headX + headR * 0.1, headY - headR * 0.6}, {headX + headR * 0.4, headY - headR * 1.6}, {headX + headR * 0.8, headY - headR * 0.3}});
  }
  if (c.traits.has(horns)) drawHorns(headX, headY - headR * 0.6, headR, 0.8);
  if (c.traits.has(crown)) drawCrown(headX + headR * 0.1, headY - headR * 0.8, headR * 1.2);
  if (!furred) eye(headX - headR * 0.4, headY - headR * 0.3);
  // The near arm reaches forward, claws out.
  const double reach = t * 1.5;
  part(Material::body);
  r.capsule(torsoCx - torsoW * 0.4, torsoCy - torsoH * 0.25, torsoCx - torsoW * 1.2 - reach, torsoCy + torsoH * 0.2, thick * 0.9, thick * 0.7);
  part(Material::accent);
  const double hx = torsoCx - torsoW * 1.2 - reach;
  const double hy = torsoCy + torsoH * 0.2;
  r.polygon({{hx, hy - 1}, {hx - thick * 1.4, hy + thick * 0.4}, {hx - thick * 0.2, hy + thick * 1.2}});
  if (c.traits.has(axe)) {
    part(Material::accent);
    r.capsule(hx, hy + thick, hx - 2, hy - h * 0.3, 1.0, 1.0);
    r.ellipse(hx - 3, hy - h * 0.3, thick * 1.2, thick * 1.6);
  }
}

void Painter::humanoid(bool giant) {
  const auto& f = c.traits;
  // What a person does sets what they hold and how they stand; giants keep
  // their own build.
  const Role role = giant ? Role::commoner : roleOf(c.name);
  const bool robed = f.has(robe) || role == Role::caster || role == Role::priest;
  const bool crouched = role == Role::rogue;
  const double legTop = -h * (crouched ? 0.34 : robed ? 0.42 : draw(0.42, 0.48));
  const double scale = c.family == Family::giant ? 1.7 : giant ? 1.35 : 1.0;
  // Build by role and race: warriors and brutes broad, casters slight,
  // small folk slight with big heads.
  const bool smallFolk = hasWord(c, "Goblin") || hasWord(c, "Kobold") || hasWord(c, "Svirfneblin") ||
                         hasWord(c, "Derro") || hasWord(c, "Redcap") || hasWord(c, "Quickling") ||
                         hasWord(c, "Leprechaun") || hasWord(c, "Domovoi");
  const double build = giant ? 1.0
                       : smallFolk ? 0.85
                       : role == Role::brute ? 1.45
                       : (f.has(plate) || f.has(axe) || role == Role::warrior) ? 1.3
                       : robed || role == Role::hag ? 0.82
                                                    : 1.0;
  const double thick = std::max(1.5, h * 0.045 * scale * std::sqrt(build) * draw(0.9, 1.15));
  const double torsoW = h * 0.13 * scale * build * draw(0.9, 1.1);
  const double torsoTop = legTop - h * 0.3;
  const double headR = std::max(2.5, h * (giant ? 0.085 : smallFolk ? 0.13 : 0.1));
  const double headY = torsoTop - headR * 0.8;
  const double headX = -torsoW * 0.15;
  const bool headless = f.has(Feature::headless);
  const bool cyclops = hasWord(c, "Cyclops") || hasWord(c, "Biclops");
  const Material clothes = Material::second;
  const double breath = t * 0.6;
  const bool spear = role == Role::warrior && (hasWord(c, "Guard") || hasWord(c, "Soldier") ||
                                               hasWord(c, "Stormlance") || hasWord(c, "Valkyrie") ||
                                               hasWord(c, "Einherjar") || hasWord(c, "Hobgoblin") ||
                                               hasWord(c, "Deva") || hasWord(c, "Drow") || hasWord(c, "Veteran"));
  const bool shield = role == Role::warrior && !hasWord(c, "Warlord") && !hasWord(c, "Champion") &&
                      !hasWord(c, "Blackguard") && !f.has(wings);
  // The hunched lean forward from their feet.
  const Affine upright = r.transform();
  if (role == Role::hag) r.setTransform(upright.after(Affine::rotate(-0.28)));
  if (role == Role::shambler) r.setTransform(upright.after(Affine::rotate(-0.16)));

  if (f.has(wings)) drawWings(torsoW * 0.2, torsoTop + h * 0.08, h * 0.7, h * 0.45, !f.has(horns), Material::second);
  if (f.has(tail) || (f.has(horns) && hasWord(c, "Devil"))) drawTail(torsoW * 0.6, legTop - 1, h * 0.3, 1.0, 0.4);
  // Behind the body: the role's cloak, cape, quiver, raised axe or spear.
  if (role == Role::noble) {
    part(Material::second);
    r.polygon({{-torsoW * 0.8, torsoTop - 1}, {torsoW * 0.9, torsoTop - 1}, {torsoW * 2.5 + t, -0.5},
               {-torsoW * 0.5, -0.5}});
    part(Material::accent);
    r.polygon({{-torsoW * 0.9, torsoTop + 1}, {-torsoW * 1.0, torsoTop - headR * 1.4}, {torsoW * 0.9, torsoTop - headR * 1.6},
               {torsoW * 0.8, torsoTop + 1}});
  } else if (role == Role::rogue) {
    part(Material::second);
    r.polygon({{-torsoW * 0.4, torsoTop}, {torsoW * 0.8, torsoTop}, {torsoW * 2.8 + t, legTop + h * 0.12},
               {torsoW * 1.3 + t, legTop + h * 0.2}, {torsoW * 0.2, legTop}});
  } else if (role == Role::archer) {
    part(Material::accent);
    r.capsule(torsoW * 0.5, legTop - h * 0.02, torsoW * 1.3, torsoTop - h * 0.12, std::max(1.2, h * 0.035), std::max(1.4, h * 0.04));
    part(Material::glint);
    for (int i = 0; i < 3; ++i) {
      const double x = torsoW * (1.1 + 0.2 * i);
      r.polygon({{x - 1, torsoTop - h * 0.12}, {x + 0.5, torsoTop - h * 0.2}, {x + 1.5, torsoTop - h * 0.11}});
    }
  } else if (role == Role::brute) {
    // A great axe over the shoulder.
    part(Material::accent);
    const double topX = torsoW * 1.6, topY = torsoTop - h * 0.2;
    r.capsule(-torsoW * 0.2, legTop - h * 0.04, topX, topY, std::max(0.9, h * 0.02), std::max(0.9, h * 0.02));
    part(Material::glint);
    r.polygon({{topX - h * 0.02, topY + h * 0.03}, {topX + h * 0.04, topY - h * 0.14}, {topX + h * 0.16, topY - h * 0.05},
               {topX + h * 0.12, topY + h * 0.1}, {topX + h * 0.04, topY + h * 0.06}});
  }
  if (spear) {
    part(Material::accent);
    r.capsule(torsoW * 1.25, -1, torsoW * 1.15, -h * 0.98, 0.9, 0.8);
    part(Material::glint);
    r.polygon({{torsoW * 1.15 - h * 0.03, -h * 0.92}, {torsoW * 1.15, -h * 1.08}, {torsoW * 1.15 + h * 0.03, -h * 0.92}});
  }
  // Rulers and champions wear a cape that sways behind them.
  if ((f.has(crown) || (f.has(plate) && age >= 1)) && !f.has(wings) && role != Role::noble && role != Role::rogue) {
    part(Material::second);
    r.polygon({{-torsoW * 0.6, torsoTop}, {torsoW * 0.9, torsoTop}, {torsoW * 1.6 + t, -1.0}, {torsoW * 0.1, -1.0}});
  }
  // Long hair falls behind the head.
  const bool longHair = !f.has(hood) && !f.has(plate) && !headless && role != Role::rogue && chance(0.45);
  if (longHair) {
    part(Material::second);
    r.capsule(-torsoW * 0.05 + headR * 0.3, headY - headR * 0.3, torsoW * 0.5, torsoTop + h * (role == Role::merfolk ? 0.25 : 0.12),
              headR * 0.8, headR * 0.5);
  }
  // The far arm, behind the body, with a shield on a knight; reaching out
  // beside the near one for the dead and drawing the string for an archer.
  part(Material::body);
  if (role == Role::shambler) {
    r.capsule(torsoW * 0.4, torsoTop + thick, -torsoW * 2.4, torsoTop + h * 0.02, thick * 0.9, thick * 0.8);
  } else if (role == Role::archer) {
    r.capsule(torsoW * 0.4, torsoTop + thick, -torsoW * 0.6, torsoTop + h * 0.06, thick * 0.9, thick * 0.8);
  } else {
    r.capsule(torsoW * 0.6, torsoTop + thick, torsoW * 1.1, legTop - thick, thick * 0.9, thick * 0.8);
  }
  if (f.has(plate) && !f.has(staff) && role != Role::warrior && role != Role::brute && chance(0.6)) {
    part(Material::accent);
    r.ellipse(torsoW * 1.2, legTop - h * 0.08, std::max(2.0, h * 0.08), std::max(2.5, h * 0.11));
    part(clothes);
    r.ellipse(torsoW * 1.15, legTop - h * 0.08, std::max(1.0, h * 0.035), std::max(1.2, h * 0.06));
  }
  // Staff in the far hand.
  if (f.has(staff) && role != Role::priest && role != Role::hag) {
    part(Material::accent);
    r.capsule(torsoW * 1.3, -1, torsoW * 1.2, torsoTop - h * 0.18, 0.9, 0.9);
    part(Material::eye);
    r.ellipse(torsoW * 1.2, torsoTop - h * 0.2, std::max(1.5, h * 0.035), std::max(1.5, h * 0.035));
  }
  // Legs, robe, or a tail.
  if (role == Role::merfolk) {
    // A fish's tail curling back along the ground to a wide fin.
    part(Material::accent);
    r.capsule(0, legTop, torsoW * 0.3, -h * 0.14, torsoW * 0.8, torsoW * 0.55);
    r.capsule(torsoW * 0.3, -h * 0.14, torsoW * 2.0, -h * 0.06, torsoW * 0.55, torsoW * 0.3);
    part(Material::second);
    r.polygon({{torsoW * 1.9, -h * 0.06}, {torsoW * 2.9, -h * 0.2 - t}, {torsoW * 2.6, -h * 0.06}, {torsoW * 2.9, -0.5}});
  } else if (role == Role::serpentine) {
    // A snake's body from the hips, coiled on the ground, the tip raised.
    part(Material::accent);
    r.capsule(0, legTop, -torsoW * 0.2, -h * 0.1, torsoW * 0.85, torsoW * 0.7);
    r.capsule(-torsoW * 0.2, -h * 0.1, torsoW * 1.8, -h * 0.08, torsoW * 0.7, torsoW * 0.5);
    r.capsule(torsoW * 1.8, -h * 0.08, torsoW * 2.6, -h * 0.3 + t, torsoW * 0.5, 0.8);
  } else if (robed || role == Role::hag) {
    part(clothes);
    const double flare = role == Role::caster ? 1.6 : 1.3;
    r.polygon({{-torsoW * 0.9, torsoTop + 1}, {torsoW * 0.9, torsoTop + 1}, {torsoW * flare, -0.5}, {-torsoW * flare, -0.5}});
    part(Material::accent);
    r.rect(-torsoW * flare, -2.5, torsoW * flare, -0.5);
  } else if (crouched) {
    leg(torsoW * 0.7, legTop, thick * 1.05, 3.0, clothes);
    leg(-torsoW * 0.7, legTop, thick * 1.1, -3.0, clothes);
  } else {
    leg(torsoW * 0.4, legTop, thick * 1.05, 1.0, f.has(plate) ? Material::accent : clothes);
    leg(-torsoW * 0.4, legTop, thick * 1.1, -1.0, f.has(plate) ? Material::accent : clothes);
  }
  // Torso: bare and broad on a brute.
  part(f.has(plate) ? Material::accent : role == Role::brute ? Material::body : clothes);
  r.polygon({{-torsoW, torsoTop - breath}, {torsoW, torsoTop - breath}, {torsoW * 0.75, legTop + 1}, {-torsoW * 0.75, legTop + 1}});
  if (f.has(plate)) {
    part(Material::accent);
    r.ellipse(-torsoW * 0.9, torsoTop + 1, thick * 1.3, thick * 1.1);
    part(clothes);
    r.rect(-torsoW * 0.75, legTop - 2, torsoW * 0.75, legTop + 1);
  } else {
    part(Material::accent);
    r.rect(-torsoW * 0.8, legTop - 1.5, torsoW * 0.8, legTop + 0.5);
  }
  if (role == Role::shambler && hasWord(c, "Mummy")) {
    // Wrappings across the body.
    part(Material::glint);
    for (int i = 0; i < 3; ++i) {
      const double y = torsoTop + (i + 1) * (legTop - torsoTop) / 4;
      r.capsule(-torsoW * 0.8, y + 1, torsoW * 0.8, y - 1, 0.5, 0.5);
    }
  }
  // Head.
  if (!headless) {
    part(Material::body);
    r.ellipse(headX, headY - breath, headR * 0.9, headR);
    if (f.has(hood) || role == Role::rogue) {
      part(clothes);
      r.polygon({{headX - headR * 1.1, headY + headR * 0.6}, {headX - headR * 0.9, headY - headR * 0.8},
                 {headX + headR * 0.6, headY - headR * 1.7}, {headX + headR * 1.3, headY + headR * 0.9}});
      part(Material::body);
      r.ellipse(headX - headR * 0.3, headY + headR * 0.1 - breath, headR * 0.6, headR * 0.7);
    } else if (f.has(plate)) {
      part(Material::accent);
      r.ellipse(headX, headY - headR * 0.25, headR * 1.0, headR * 0.9);
      r.rect(headX - headR, headY - headR * 0.3, headX + headR, headY + headR * 0.3);
      if (role == Role::warrior && !f.has(crown) && !f.has(halo)) {
        // A crest along the helm.
        part(Material::second);
        r.polygon({{headX - headR * 0.5, headY - headR * 0.9}, {headX + headR * 0.2, headY - headR * 1.8},
                   {headX + headR * 1.6, headY - headR * 1.1}, {headX + headR * 0.8, headY - headR * 0.6}});
      }
    } else if (!f.has(undead) || chance(0.5)) {
      part(Material::second);
      r.ellipse(headX + headR * 0.35, headY - headR * 0.45, headR * 0.85, headR * 0.7);
    }
    if (role == Role::hag) {
      // A long hooked nose.
      part(Material::body);
      r.polygon({{headX - headR * 0.6, headY - headR * 0.2}, {headX - headR * 1.7, headY + headR * 0.5},
                 {headX - headR * 0.6, headY + headR * 0.4}});
    }
    if (role == Role::brute && (hasWord(c, "Barbarian") || hasWord(c, "Berserker"))) {
      drawHorns(headX + headR * 0.2, headY - headR * 0.6, headR * 0.8, -0.6);
      drawHorns(headX + headR * 0.4, headY - headR * 0.6, headR * 0.8, 0.6);
    }
    if (f.has(horns)) drawHorns(headX + headR * 0.1, headY - headR * 0.7, headR * 0.8, 0.5);
    if (f.has(crown)) drawCrown(headX, headY - headR * 0.85, headR * 1.4);
    if (f.has(halo)) {
      part(Material::eye);
      r.ellipse(headX + headR * 0.2, headY - headR * 1.6, headR * 0.9, std::max(1.0, headR * 0.3));
    }
    if (cyclops) {
      eye(headX - headR * 0.45, headY - headR * 0.3, eyeSize + 1);
    } else {
      eye(headX - headR * 0.55, headY - headR * 0.2);
    }
  } else {
    part(Material::accent);
    r.ellipse(headX, torsoTop - 1, torsoW * 0.6, 1.5);
  }
  if (!headless && !giant) humanoidMarks(headX, headY - breath, headR, smallFolk);
  if (f.has(manyHeads) && !headless) {
    part(Material::body);
    r.ellipse(headX + headR * 1.8, headY + headR * 0.3, headR * 0.85, headR * 0.9);
    eye(headX + headR * 1.3, headY + headR * 0.1);
  }
  // The near arm, where the role puts it, with what the role holds.
  double handX = -torsoW * 1.5 - t;
  double handY = legTop - h * 0.04;
  switch (role) {
    case Role::archer: handX = -torsoW * 2.3; handY = torsoTop + h * 0.06; break;
    case Role::caster: handX = -torsoW * 1.4; handY = torsoTop - h * 0.12 - t; break;
    case Role::priest: handX = -torsoW * 1.0; handY = torsoTop + h * 0.1; break;
    case Role::hag: handX = -torsoW * 1.8; handY = legTop - h * 0.02; break;
    case Role::shambler: handX = -torsoW * 2.6 - t; handY = torsoTop + h * 0.07; break;
    case Role::rogue: handX = -torsoW * 1.7 - t; handY = legTop - h * 0.08; break;
    case Role::warrior:
      if (!spear) handX = -torsoW * 1.45 - t, handY = torsoTop - h * 0.02;
      break;
    default: break;
  }
  part(f.has(plate) ? Material::accent : Material::body);
  r.capsule(-torsoW * 0.8, torsoTop + thick, handX, handY, thick * 0.95, thick * 0.85);
  switch (role) {
    case Role::archer: {
      // The bow, bent towards the foe, and its string.
      part(Material::accent);
      const double bowH = h * 0.26;
      r.capsule(handX + 1.5, handY - bowH, handX - h * 0.05, handY - bowH * 0.45, 0.9, 0.9);
      r.capsule(handX - h * 0.05, handY - bowH * 0.45, handX - h * 0.06, handY + bowH * 0.45, 0.9, 0.9);
      r.capsule(handX - h * 0.05, handY + bowH * 0.45, handX + 1.5, handY + bowH, 0.9, 0.9);
      part(Material::glint);
      r.capsule(handX + 1.5, handY - bowH, handX + 1.5, handY + bowH, 0.4, 0.4);
      break;
    }
    case Role::caster: {
      part(Material::eye);
      const double orb = std::max(1.5, h * 0.05);
      r.ellipse(handX, handY - orb * 1.2, orb, orb);
      for (int i = 0; i < 3; ++i) {
        const double a = kPi * (0.75 + 0.25 * i);
        r.capsule(handX + std::cos(a) * orb * 1.3, handY - orb * 1.2 + std::sin(a) * orb * 1.3,
                  handX + std::cos(a) * orb * 2.4, handY - orb * 1.2 + std::sin(a) * orb * 2.4, 0.6, 0.4);
      }
      break;
    }
    case Role::priest:
      part(Material::accent);
      r.rect(handX - h * 0.08, handY - h * 0.07, handX + h * 0.02, handY + h * 0.05);
      part(Material::glint);
      r.rect(handX - h * 0.065, handY - h * 0.055, handX - h * 0.01, handY + h * 0.035);
      break;
    case Role::noble:
      part(Material::accent);
      r.capsule(handX, handY + 1, handX - h * 0.02, handY - h * 0.24, 0.8, 0.8);
      part(Material::eye);
      r.ellipse(handX - h * 0.02, handY - h * 0.26, std::max(1.2, h * 0.03), std::max(1.2, h * 0.03));
      break;
    case Role::hag:
      part(Material::accent);
      r.capsule(handX, handY - h * 0.04, handX - h * 0.05, -0.5, 0.9, 0.8);
      break;
    case Role::shambler:
      part(Material::accent);
      for (int i = 0; i < 3; ++i) {
        r.polygon({{handX, handY - 1 + i}, {handX - thick * 1.5, handY - 0.5 + i * 1.2}, {handX, handY + i}});
      }
      break;
    case Role::rogue:
      part(Material::glint);
      r.capsule(handX, handY, handX - h * 0.12, handY - h * 0.05, std::max(0.8, thick * 0.35), 0.4);
      break;
    case Role::warrior:
      if (!spear) {
        part(Material::glint);
        r.capsule(handX, handY, handX - h * 0.04, handY - h * 0.34, std::max(0.9, thick * 0.4), 0.6);
        part(Material::accent);
        r.rect(handX - 2.5, handY - 1, handX + 2, handY + 0.5);
      }
      break;
    case Role::brute:
      break;
    default:
      if (f.has(blade) && !f.has(axe)) {
        part(Material::accent);
        r.capsule(handX, handY, handX - h * 0.08, handY - h * 0.32, std::max(0.9, thick * 0.4), 0.6);
        r.rect(handX - 2.5, handY - 1, handX + 2, handY + 0.5);
      } else if (f.has(axe) || giant) {
        part(Material::accent);
        r.capsule(handX, handY + 2, handX - h * 0.04, handY - h * 0.3, 0.9, 0.9);
        if (giant && !f.has(axe)) {
          r.ellipse(handX - h * 0.04, handY - h * 0.3, thick * 1.4, thick * 1.8);
        } else {
          r.polygon({{handX - h * 0.04, handY - h * 0.32}, {handX - h * 0.17, handY - h * 0.36}, {handX - h * 0.15, handY - h * 0.2},
                     {handX - h * 0.04, handY - h * 0.24}});
        }
      }
      break;
  }
  part(Material::body);
  r.ellipse(handX, handY, thick * 0.9, thick * 0.9);
  if (shield) {
    // A kite shield on the near arm, in front of the body.
    part(Material::accent);
    const double sx = -torsoW * 1.25, sy = legTop - h * 0.06;
    const double sw = std::max(2.5, h * 0.085), sh = std::max(3.0, h * 0.13);
    r.polygon({{sx - sw, sy - sh}, {sx + sw, sy - sh}, {sx + sw, sy + sh * 0.2}, {sx, sy + sh}, {sx - sw, sy + sh * 0.2}});
    part(Material::second);
    r.capsule(sx, sy - sh * 0.8, sx, sy + sh * 0.6, std::max(0.6, sw * 0.2), std::max(0.5, sw * 0.15));
  }
  if (c.family == Family::giant) giantMark(torsoW, torsoTop, headX, headY, headR, handX, handY);
  r.setTransform(upright);
}

void Painter::skeletal() {
  const bool beast = hasWord(c, "Warhorse") || hasWord(c, "Lwyd") || hasWord(c, "Ravager");
  if (hasWord(c, "Claw")) {
    // A crawling hand: a palm and five bony fingers.
    part(Material::body);
    r.ellipse(w * 0.05, -h * 0.35, w * 0.22, h * 0.3);
    for (int i = 0; i < 4; ++i) {
      part(Material::body);
      const double x = -w * 0.15 + i * w * 0.1;
      r.capsule(x, -h * 0.4, x - w * 0.22, -1.2 - (i % 2) * t, 1.4, 1.0);
    }
    part(Material::body);
    r.capsule(w * 0.2, -h * 0.3, w * 0.42, -1.5, 1.6, 1.0);
    eye(-w * 0.02, -h * 0.45);
    return;
  }
  if (beast) {
    const double legTop = -h * 0.42;
    for (double x : {-w * 0.15, w * 0.25}) {
      part(Material::body);
      r.capsule(x, legTop, x + 1, -1, 1.3, 1.0);
    }
    part(Material::body);
    r.capsule(-w * 0.2, legTop - h * 0.12, w * 0.3, legTop - h * 0.08, h * 0.06, h * 0.05);
    for (int i = 0; i < 4; ++i) {
      part(Material::body);
      r.capsule(-w * 0.12 + i * w * 0.09, legTop - h * 0.16, -w * 0.1 + i * w * 0.09, legTop + h * 0.02, 0.8, 0.6);
    }
    for (double x : {-w * 0.22, w * 0.18}) {
      part(Material::body);
      r.capsule(x, legTop, x - 1, -1, 1.4, 1.0);
    }
    part(Material::body);
    r.capsule(-w * 0.25, legTop - h * 0.12, -w * 0.36, -h * 0.82, h * 0.05, h * 0.04);
    r.ellipse(-w * 0.38, -h * 0.82, h * 0.1, h * 0.08);
    r.ellipse(-w * 0.47, -h * 0.78, h * 0.08, h * 0.05);
    if (c.traits.has(horns)) drawHorns(-w * 0.36, -h * 0.88, h * 0.08, 0.5);
    eye(-w * 0.42, -h * 0.85);
    return;
  }
  const auto& f = c.traits;
  const double legTop = -h * 0.44;
  const double ribTop = legTop - h * 0.28;
  const double bone = std::max(1.0, h * 0.025);
  const double skullR = std::max(2.5, h * 0.1);
  if (f.has(wings)) drawWings(w * 0.05, ribTop + h * 0.05, h * 0.6, h * 0.4, false, Material::second);
  part(Material::body);
  r.capsule(h * 0.08, ribTop + 2, h * 0.14, legTop - 2, bone, bone);
  if (f.has(robe) || hasWord(c, "Lich") || hasWord(c, "Archlich") || hasWord(c, "God")) {
    part(Material::second);
    r.polygon({{-h * 0.12, ribTop}, {h * 0.12, ribTop}, {h * 0.18, -0.5}, {-h * 0.2, -0.5}});
  } else {
    for (double x : {h * 0.05, -h * 0.06}) {
      part(Material::body);
      r.capsule(x, legTop, x + (x > 0 ? 1 : -1), legTop + h * 0.22, bone * 1.1, bone);
      r.capsule(x + (x > 0 ? 1 : -1), legTop + h * 0.22, x, -1, bone, bone);
      r.ellipse(x - bone, -0.8, bone * 1.8, 1.0);
    }
    part(Material::body);
    r.ellipse(0, legTop, h * 0.08, h * 0.035);
  }
  // Spine and ribs.
  part(Material::body);
  r.capsule(h * 0.02, ribTop - 1, h * 0.02, legTop, bone, bone);
  const int ribs = 3;
  for (int i = 0; i < ribs; ++i) {
    part(Material::body);
    const double y = ribTop + 1 + i * (legTop - ribTop - 2) / ribs;
    r.capsule(-h * 0.09, y + 1, h * 0.09, y, bone * 0.8, bone * 0.8);
  }
  if (f.has(plate)) {
    part(Material::accent);
    r.ellipse(-h * 0.08, ribTop + 1, bone * 2.5, bone * 2);
  }
  // Skull.
  part(Material::body);
  r.ellipse(-h * 0.01, ribTop - skullR * 0.9, skullR * 0.9, skullR);
  r.ellipse(-h * 0.03, ribTop - skullR * 0.1, skullR * 0.55, skullR * 0.45);
  if (f.has(hood)) {
    part(Material::second);
    r.polygon({{-skullR * 1.2, ribTop}, {-skullR * 0.8, ribTop - skullR * 2.1}, {skullR * 1.4, ribTop + 1}});
  }
  if (f.has(crown) || hasWord(c, "Lich") || hasWord(c, "Archlich") || hasWord(c, "God")) drawCrown(-h * 0.01, ribTop - skullR * 1.7, skullR * 1.5);
  if (f.has(horns)) drawHorns(0, ribTop - skullR * 1.6, skullR * 0.8, 0.5);
  eye(-skullR * 0.55, ribTop - skullR * 1.0);
  // Arm and weapon.
  const double handX = -h * 0.2 - t;
  const double handY = legTop - h * 0.02;
  part(Material::body);
  r.capsule(-h * 0.08, ribTop + 1, handX, handY, bone, bone);
  part(Material::accent);
  if (f.has(staff) || hasWord(c, "Lich")) {
    r.capsule(handX, -1, handX, ribTop - h * 0.15, 0.9, 0.9);
    part(Material::eye);
    r.ellipse(handX, ribTop - h * 0.17, h * 0.035, h * 0.035);
  } else {
    r.capsule(handX, handY, handX - h * 0.06, handY - h * 0.3, std::max(0.9, bone * 0.7), 0.6);
    r.rect(handX - 2, handY - 1, handX + 2, handY);
  }
}

void Painter::spectral() {
  const double sway = t * 1.5;
  const double top = -h;
  const double headR = std::max(2.5, h * 0.12);
  part(Material::body);
  r.polygon({{-w * 0.3, top + headR * 1.5}, {w * 0.3, top + headR * 1.5}, {w * 0.42 + sway, -h * 0.3},
             {w * 0.2 + sway, -h * 0.12}, {w * 0.1 + sway * 1.5, -0.5}, {-w * 0.05 + sway, -h * 0.15},
             {-w * 0.2, -h * 0.08}, {-w * 0.38, -h * 0.35}});
  part(Material::second);
  r.polygon({{-w * 0.18, top + headR * 2}, {w * 0.22, top + headR * 2}, {w * 0.26 + sway, -h * 0.35}, {-w * 0.2, -h * 0.3}});
  part(Material::body);
  r.ellipse(-w * 0.05, top + headR * 1.1, headR * 1.1, headR * 1.05);
  if (c.traits.has(hood) || chance(0.5)) {
    part(Material::second);
    r.polygon({{-w * 0.05 - headR * 1.3, top + headR * 1.8}, {-w * 0.05 - headR * 0.7, top}, {-w * 0.05 + headR * 1.4, top + headR * 2}});
  }
  if (c.traits.has(crown)) drawCrown(-w * 0.05, top + headR * 0.2, headR * 1.4);
  part(Material::body);
  r.capsule(-w * 0.2, top + headR * 2.6, -w * 0.45 - t, top + headR * 3.4, std::max(1.2, h * 0.04), std::max(1.0, h * 0.03));
  eye(-w * 0.05 - headR * 0.7, top + headR * 0.9);
  eye(-w * 0.05, top + headR * 0.9);
}

// Constructs that are not golems: each the thing it was made from.
bool Painter::constructBody() {
  const auto any = [&](std::initializer_list<std::string_view> list) {
    return std::any_of(list.begin(), list.end(), [&](std::string_view s) { return hasWord(c, s); });
  };
  const double sway = t * 1.2;
  if (hasWord(c, "Scarecrow")) {
    // A post, a crossbar for arms, a sack of straw and a wide hat.
    part(Material::accent);
    r.capsule(0, -0.5, 0, -h * 0.7, std::max(1.0, w * 0.04), std::max(1.0, w * 0.04));
    part(Material::second);
    r.polygon({{-w * 0.16, -h * 0.65}, {w * 0.16, -h * 0.65}, {w * 0.22, -h * 0.28}, {0, -h * 0.24}, {-w * 0.22, -h * 0.3}});
    part(Material::body);
    r.capsule(-w * 0.45 - sway, -h * 0.58, w * 0.42, -h * 0.6, std::max(1.0, w * 0.04), std::max(1.0, w * 0.04));
    for (double x : {-w * 0.45 - sway, w * 0.42}) {
      part(Material::glint);
      r.polygon({{x, -h * 0.6}, {x - w * 0.04, -h * 0.5}, {x + w * 0.04, -h * 0.5}});
    }
    part(Material::second);
    r.ellipse(0, -h * 0.76, w * 0.13, h * 0.1);
    part(Material::accent);
    r.polygon({{-w * 0.3, -h * 0.82}, {w * 0.3, -h * 0.82}, {w * 0.08, -h * 0.86}, {0, -h}, {-w * 0.08, -h * 0.86}});
    eye(-w * 0.06, -h * 0.76);
    return true;
  }
  if (hasWord(c, "Rug")) {
    // A rug rearing up from the floor, its front edge curling to smother.
    part(Material::body);
    r.polygon({{w * 0.48, -0.5}, {-w * 0.1, -0.5}, {-w * 0.3, -h * 0.3}, {-w * 0.42 - sway, -h * 0.62},
               {-w * 0.2, -h * 0.7}, {-w * 0.08, -h * 0.4}, {w * 0.1, -h * 0.12}, {w * 0.48, -h * 0.12}});
    part(Material::second);
    r.capsule(w * 0.44, -h * 0.06, w * 0.0, -h * 0.06, 0.8, 0.8);
    r.capsule(-w * 0.06, -h * 0.2, -w * 0.26, -h * 0.55, 0.8, 0.8);
    part(Material::accent);
    for (int i = 0; i < 4; ++i) r.capsule(w * 0.48, -h * (0.02 + 0.03 * i), w * 0.52, -h * (0.02 + 0.03 * i), 0.5, 0.5);
    return true;
  }
  if (hasWord(c, "Spellbook")) {
    // An open book in the air, its pages flapping like wings.
    const double cy = down ? -h * 0.2 : -h * 0.5 - t;
    part(Material::accent);
    r.polygon({{0, cy + h * 0.1}, {-w * 0.45, cy - h * 0.15 - sway}, {-w * 0.42, cy - h * 0.45 - sway}, {0, cy - h * 0.2}});
    r.polygon({{0, cy + h * 0.1}, {w * 0.45, cy - h * 0.15}, {w * 0.42, cy - h * 0.45}, {0, cy - h * 0.2}});
    part(Material::glint);
    r.polygon({{-w * 0.03, cy + h * 0.04}, {-w * 0.38, cy - h * 0.16 - sway}, {-w * 0.36, cy - h * 0.38 - sway}, {-w * 0.03, cy - h * 0.18}});
    r.polygon({{w * 0.03, cy + h * 0.04}, {w * 0.38, cy - h * 0.16}, {w * 0.36, cy - h * 0.38}, {w * 0.03, cy - h * 0.18}});
    part(Material::second);
    for (int i = 0; i < 3; ++i) r.capsule(-w * 0.3, cy - h * (0.2 + 0.05 * i) - sway, -w * 0.08, cy - h * (0.1 + 0.05 * i), 0.5, 0.5);
    eye(w * 0.18, cy - h * 0.25);
    return true;
  }
  if (any({"Drone", "Android", "Clockwork"})) {
    // Clockwork: a round brass body on thin legs, a gear on the chest and a
    // winding key standing out of the back.
    const double cy = -h * 0.5, rx = w * 0.26 * draw(0.9, 1.1), ry = h * 0.24;
    for (double x : {-rx * 0.4, rx * 0.4}) {
      part(Material::accent);
      r.capsule(x, cy + ry * 0.8, x, -1, std::max(0.9, w * 0.03), std::max(0.9, w * 0.03));
      r.rect(x - w * 0.06, -2, x + w * 0.04, -0.5);
    }
    part(Material::accent);
    r.capsule(rx * 0.9, cy, rx * 1.6, cy - h * 0.02, 1.0, 1.0);
    r.ellipse(rx * 1.7, cy - h * 0.1 + sway, w * 0.06, h * 0.09);
    r.ellipse(rx * 1.7, cy + h * 0.07 - sway, w * 0.06, h * 0.09);
    part(Material::body);
    r.ellipse(0, cy, rx, ry);
    part(Material::second);
    for (int i = 0; i < 6; ++i) {
      const double a = i * kPi / 3 + t * 0.3;
      r.rect(-rx * 0.2 + std::cos(a) * rx * 0.32 - 1, cy + ry * 0.2 + std::sin(a) * ry * 0.32 - 1,
             -rx * 0.2 + std::cos(a) * rx * 0.32 + 1, cy + ry * 0.2 + std::sin(a) * ry * 0.32 + 1);
    }
    r.ellipse(-rx * 0.2, cy + ry * 0.2, rx * 0.3, ry * 0.3);
    part(Material::body);
    if (hasWord(c, "Android") || hasWord(c, "Archon")) {
      r.rect(-rx * 0.5, cy - ry - h * 0.18, rx * 0.4, cy - ry + 1);
      if (c.traits.has(halo)) {
        part(Material::eye);
        r.ellipse(0, cy - ry - h * 0.24, rx * 0.6, std::max(1.0, h * 0.03));
      }
      eye(-rx * 0.3, cy - ry - h * 0.1);
    } else {
      part(Material::accent);
      r.capsule(0, cy - ry, -rx * 0.3, cy - ry - h * 0.15, 0.6, 0.6);
      part(Material::eye);
      r.ellipse(-rx * 0.3, cy - ry - h * 0.16, std::max(1.2, w * 0.03), std::max(1.2, w * 0.03));
      eye(-rx * 0.55, cy - ry * 0.3);
    }
    part(Material::body);
    r.capsule(-rx * 0.8, cy, -rx * 1.5 - t, cy + ry * 0.6, std::max(1.0, w * 0.04), std::max(0.8, w * 0.03));
    return true;
  }
  if (any({"Retriever", "Predator", "Engine"})) {
    // A construct on legs or wheels: a low armoured hull, a head of lenses.
    const bool wheels = hasWord(c, "Engine");
    const double hullTop = -h * (wheels ? 0.75 : 0.8), hullBottom = -h * (wheels ? 0.3 : 0.45);
    if (wheels) {
      for (double x : {-w * 0.28, 0.0, w * 0.28}) {
        part(Material::accent);
        r.ellipse(x, -h * 0.15, w * 0.13, h * 0.15);
        part(Material::second);
        r.ellipse(x, -h * 0.15, w * 0.05, h * 0.05);
      }
      part(Material::eye);
      for (int i = 0; i < 3; ++i) {
        const double x = w * (0.1 + 0.1 * i);
        r.polygon({{x - w * 0.05, hullTop + 1}, {x + (i % 2 ? t : -t), hullTop - h * 0.2}, {x + w * 0.05, hullTop + 1}});
      }
    } else {
      // Jointed legs, knees raised above the hull like a spider's.
      const bool predator = hasWord(c, "Predator");
      if (predator) {
        part(Material::accent);
        r.capsule(w * 0.35, (hullTop + hullBottom) / 2, w * 0.5, hullTop - h * 0.1 + sway, std::max(1.0, w * 0.03), 0.6);
      }
      for (int i = 0; i < 4; ++i) {
        part(Material::accent);
        const double side = i < 2 ? -1.0 : 1.0;
        const double hip = side * w * (i % 2 ? 0.12 : 0.26);
        const double knee = hip + side * w * 0.14;
        const double kneeY = hullTop - h * (predator ? 0.02 : 0.1);
        r.capsule(hip, hullBottom, knee, kneeY, std::max(1.0, w * 0.03), std::max(0.9, w * 0.025));
        r.capsule(knee, kneeY, knee + side * w * 0.08, -0.6, std::max(0.9, w * 0.025), 0.7);
      }
      if (predator) {
        // A long jaw thrust forward.
        part(Material::body);
        r.polygon({{-w * 0.3, hullTop + h * 0.02}, {-w * 0.55, (hullTop + hullBottom) / 2}, {-w * 0.3, hullBottom}});
        part(Material::glint);
        for (int i = 0; i < 3; ++i) {
          const double x = -w * (0.34 + 0.06 * i);
          r.polygon({{x - 1, (hullTop + hullBottom) / 2}, {x, (hullTop + hullBottom) / 2 + h * 0.05}, {x + 1, (hullTop + hullBottom) / 2}});
        }
      }
    }
    part(Material::body);
    r.polygon({{-w * 0.38, hullBottom}, {w * 0.4, hullBottom}, {w * 0.34, hullTop}, {-w * 0.26, hullTop}});
    part(Material::second);
    r.rect(-w * 0.2, hullTop + h * 0.06, w * 0.25, hullBottom - h * 0.06);
    part(Material::body);
    r.ellipse(-w * 0.38, (hullTop + hullBottom) / 2, w * 0.1, h * 0.1);
    eye(-w * 0.42, (hullTop + hullBottom) / 2 - h * 0.03);
    eye(-w * 0.34, (hullTop + hullBottom) / 2 - h * 0.04);
    return true;
  }
  if (any({"Ushabti", "Idol"})) {
    // A statue come alive: a carved body, arms crossed, a tall headdress.
    const bool idol = hasWord(c, "Idol");
    part(Material::body);
    r.polygon({{-w * 0.24, -0.5}, {w * 0.24, -0.5}, {w * 0.2, -h * 0.62}, {-w * 0.2, -h * 0.62}});
    part(Material::accent);
    r.rect(-w * 0.3, -h * 0.08, w * 0.3, -0.5);
    part(Material::second);
    r.capsule(-w * 0.18, -h * 0.5, w * 0.15, -h * 0.38, std::max(1.0, w * 0.05), std::max(1.0, w * 0.05));
    r.capsule(w * 0.18, -h * 0.5, -w * 0.15, -h * 0.38, std::max(1.0, w * 0.05), std::max(1.0, w * 0.05));
    part(Material::body);
    r.ellipse(0, -h * 0.72, w * (idol ? 0.2 : 0.13), h * 0.1);
    part(Material::accent);
    if (idol) {
      r.polygon({{-w * 0.3, -h * 0.78}, {0, -h}, {w * 0.3, -h * 0.78}});
    } else {
      r.polygon({{-w * 0.2, -h * 0.78}, {-w * 0.16, -h * 0.95}, {w * 0.16, -h * 0.95}, {w * 0.28, -h * 0.6}, {w * 0.12, -h * 0.62}});
    }
    eye(-w * 0.08, -h * 0.72);
    eye(w * 0.03, -h * 0.72);
    return true;
  }
  if (any({"Armor", "Helmed", "Shield", "Paper", "Flesh", "Clay"})) {
    // Figures of a man's shape: empty armour with its helm floating above
    // the gap, a guardian behind its shield, folded paper, stitched flesh
    // or lumped clay.
    const bool armour = any({"Armor", "Helmed"});
    const bool paper = hasWord(c, "Paper");
    const bool flesh = hasWord(c, "Flesh");
    const bool clay = hasWord(c, "Clay");
    const double legTop = -h * 0.4, torsoTop = -h * 0.74;
    if (paper) {
      // A man of folded paper: flat planes and sharp corners, legs splayed
      // like a folded stand, arms that end in cut edges, a crane's pointed
      // head, and a crease folded across its chest.
      const double pw = w * 0.2;
      part(Material::body);
      r.polygon({{-pw * 0.1, legTop}, {-pw * 1.3, -0.5}, {-pw * 0.45, -0.5}, {0, legTop + h * 0.15}});
      r.polygon({{pw * 0.1, legTop}, {pw * 1.3, -0.5}, {pw * 0.45, -0.5}, {0, legTop + h * 0.15}});
      r.polygon({{-pw * 1.35, torsoTop}, {pw * 1.35, torsoTop}, {pw * 0.5, legTop + 1}, {-pw * 0.5, legTop + 1}});
      // The back arm raised in a fold, the front one reaching forward.
      r.polygon({{pw * 1.0, torsoTop}, {pw * 2.2, torsoTop - h * 0.16 + t}, {pw * 1.6, torsoTop + h * 0.02}, {pw * 0.8, torsoTop + h * 0.12}});
      r.polygon({{-pw * 1.0, torsoTop}, {-pw * 2.3 - t, legTop + h * 0.04}, {-pw * 1.7 - t, legTop + h * 0.02},
                 {-pw * 0.8, torsoTop + h * 0.14}});
      const double headY = torsoTop - h * 0.1;
      r.polygon({{pw * 0.2, headY - h * 0.1}, {pw * 0.7, headY + h * 0.06}, {0, headY + h * 0.1}, {-pw * 1.1, headY + h * 0.02}});
      part(Material::second);
      r.capsule(-pw * 1.1, torsoTop + 1, 0, legTop - 1, 0.4, 0.4);
      eye(-pw * 0.35, headY + h * 0.02);
      return true;
    }
    const double tw = w * (flesh ? 0.26 : 0.22);
    if (hasWord(c, "Helmed")) drawWings(tw * 0.3, torsoTop + h * 0.1, w * 0.8, h * 0.4, false, Material::second);
    for (double x : {-tw * 0.5, tw * 0.5}) {
      part(paper ? Material::glint : Material::body);
      if (paper) {
        r.polygon({{x - tw * 0.3, legTop}, {x + tw * 0.3, legTop}, {x + tw * 0.1, -0.5}, {x - tw * 0.5, -0.5}});
      } else {
        r.capsule(x, legTop, x, -1.5, tw * (clay ? 0.4 : 0.3), tw * (clay ? 0.45 : 0.3));
      }
    }
    part(paper ? Material::glint : armour ? Material::accent : Material::body);
    if (paper) {
      r.polygon({{-tw * 1.2, torsoTop}, {tw * 1.2, torsoTop}, {0, legTop + 1}});
    } else if (clay) {
      r.ellipse(0, (torsoTop + legTop) / 2, tw * 1.1, (legTop - torsoTop) * 0.6);
    } else {
      r.polygon({{-tw, torsoTop}, {tw, torsoTop}, {tw * 0.8, legTop + 1}, {-tw * 0.8, legTop + 1}});
    }
    if (flesh) {
      part(Material::accent);
      r.capsule(-tw * 0.8, torsoTop + h * 0.1, tw * 0.8, torsoTop + h * 0.12, 0.5, 0.5);
      r.capsule(0, torsoTop + 1, 0, legTop - 1, 0.5, 0.5);
    }
    const double headY = armour ? torsoTop - h * 0.14 - t : torsoTop - h * 0.09;
    part(armour ? Material::accent : paper ? Material::glint : Material::body);
    if (paper) {
      r.polygon({{-tw * 0.7, headY + h * 0.08}, {0, headY - h * 0.12}, {tw * 0.7, headY + h * 0.08}});
    } else {
      r.ellipse(-tw * 0.1, headY, tw * 0.55, h * 0.085);
    }
    if (armour) {
      part(Material::second);
      r.rect(-tw * 0.6, headY - 1, tw * 0.3, headY + 1);
      part(Material::accent);
      r.polygon({{-tw * 0.2, headY - h * 0.07}, {tw * 0.3, headY - h * 0.16}, {tw * 0.5, headY - h * 0.05}});
    }
    eye(-tw * 0.4, headY);
    // The near arm: a sword for the armour, a huge fist for flesh.
    const double hx = -tw * (flesh ? 2.0 : 1.7) - t, hy = legTop - h * (flesh ? 0.0 : 0.06);
    part(armour ? Material::accent : paper ? Material::glint : Material::body);
    r.capsule(-tw * 0.8, torsoTop + h * 0.04, hx, hy, tw * (flesh ? 0.45 : 0.3), tw * (flesh ? 0.5 : 0.28));
    if (armour) {
      part(Material::glint);
      r.capsule(hx, hy, hx - w * 0.05, hy - h * 0.4, std::max(0.9, w * 0.03), 0.6);
    }
    if (hasWord(c, "Shield")) {
      part(Material::accent);
      r.ellipse(-tw * 1.4, legTop - h * 0.08, w * 0.18, h * 0.2);
      part(Material::eye);
      r.ellipse(-tw * 1.4, legTop - h * 0.08, w * 0.05, h * 0.05);
    }
    return true;
  }
  return false;
}

void Painter::construct() {
  if (hasWord(c, "Sword")) {
    const double tilt = t * 1.5;
    part(Material::accent);
    r.polygon({{-w * 0.06, -h * 0.2}, {w * 0.06, -h * 0.2}, {w * 0.04 + tilt, -h * 0.98}, {-w * 0.02 + tilt, -h}, {-w * 0.04, -h * 0.9}});
    part(Material::second);
    r.rect(-w * 0.3, -h * 0.24, w * 0.3, -h * 0.18);
    part(Material::body);
    r.capsule(0, -h * 0.18, 0, -h * 0.04, w * 0.06, w * 0.05);
    part(Material::eye);
    r.ellipse(0, -h * 0.02, w * 0.08, w * 0.07);
    eye(-w * 0.02, -h * 0.22);
    return;
  }
  if (constructBody()) return;
  // A golem: blocky limbs of its material, its proportions its own.
  const double legTop = -h * 0.36 * draw(0.85, 1.15);
  const double torsoW = w * 0.3 * draw(0.85, 1.15);
  const double torsoTop = legTop - h * 0.36 * draw(0.9, 1.05);
  const double limb = std::max(2.0, w * 0.1 * draw(0.85, 1.2));
  if (hasWord(c, "Wood")) {
    // Branches sprouting from the head.
    part(Material::body);
    r.capsule(-torsoW * 0.1, torsoTop - h * 0.1, -torsoW * 0.7, torsoTop - h * 0.3, 1.0, 0.6);
    r.capsule(torsoW * 0.1, torsoTop - h * 0.1, torsoW * 0.8, torsoTop - h * 0.28, 1.0, 0.6);
  }
  if (hasWord(c, "Iron")) {
    // A blade as long as a man, held out from the near fist.
    part(Material::glint);
    r.capsule(-torsoW * 1.6 - t, legTop + limb, -torsoW * 1.7 - t - w * 0.1, legTop - h * 0.45, std::max(1.0, limb * 0.45), 0.6);
  }
  if (hasWord(c, "Forge")) {
    // A great hammer over the far shoulder.
    part(Material::accent);
    r.capsule(torsoW * 0.9, legTop, torsoW * 1.4, torsoTop - h * 0.2, 0.9, 0.9);
    r.rect(torsoW * 1.1, torsoTop - h * 0.28, torsoW * 1.9, torsoTop - h * 0.14);
  }
  for (double x : {torsoW * 0.45, -torsoW * 0.45}) {
    part(Material::body);
    r.rect(x - limb, legTop, x + limb, -limb * 0.8);
    part(Material::accent);
    r.rect(x - limb * 1.3, -limb, x + limb * 1.1, -0.3);
  }
  part(Material::body);
  r.rect(torsoW * 0.8, torsoTop + limb, torsoW * 0.8 + limb * 1.6, legTop + limb);
  part(Material::body);
  r.polygon({{-torsoW, torsoTop}, {torsoW, torsoTop}, {torsoW * 0.8, legTop + 1}, {-torsoW * 0.8, legTop + 1}});
  part(Material::second);
  r.rect(-torsoW * 0.55, torsoTop + limb * 0.8, torsoW * 0.45, legTop - limb * 0.6);
  part(Material::eye);
  r.ellipse(-torsoW * 0.05, (torsoTop + legTop) / 2, std::max(1.0, limb * 0.45), std::max(1.0, limb * 0.45));
  // Head with a visor.
  const double headH = h * 0.16;
  part(Material::body);
  r.rect(-torsoW * 0.55, torsoTop - headH, torsoW * 0.35, torsoTop + 1);
  part(Material::accent);
  r.rect(-torsoW * 0.7, torsoTop - limb * 0.6, torsoW * 0.1, torsoTop + limb * 0.3);
  if (c.traits.has(horns) || hasWord(c, "Bronze")) drawHorns(0, torsoTop - headH, limb, 0.4);
  if (hasWord(c, "Ice")) spikes(-torsoW * 0.9, torsoTop, torsoW * 0.9, torsoTop, 4, std::max(2.0, h * 0.1));
  if (c.traits.has(halo)) {
    part(Material::eye);
    r.ellipse(-torsoW * 0.1, torsoTop - headH - limb, limb * 1.4, std::max(1.0, limb * 0.35));
  }
  eye(-torsoW * 0.5, torsoTop - headH * 0.6);
  // The near arm, a heavy fist.
  part(Material::accent);
  r.ellipse(-torsoW * 0.95, torsoTop + limb * 0.5, limb * 1.2, limb);
  part(Material::body);
  r.rect(-torsoW * 1.3 - limb - t, torsoTop + limb, -torsoW * 1.3 + limb * 0.6 - t, legTop + limb * 1.5);
  part(Material::accent);
  r.rect(-torsoW * 1.35 - limb * 1.2 - t, legTop + limb * 0.5, -torsoW * 1.3 + limb * 0.8 - t, legTop + limb * 2.3);
}

void Painter::serpent() {
  const double thick = std::max(2.0, h * draw(0.12, 0.16));
  const int segments = 14;
  const double wave = draw(0.8, 1.3);
  // The body lies in waves along the ground, then rises to the head.
  double lastX = w / 2 - thick, lastY = -thick;
  for (int i = 0; i <= segments; ++i) {
    const double f = static_cast<double>(i) / segments;
    const double x = w / 2 - thick - f * w * 0.6;
    const double y = -thick - std::abs(std::sin((f + t * 0.05) * kPi * 2 * wave)) * h * 0.12;
    const double radius = thick * (0.35 + 0.65 * f);
    part(i % 2 == 0 ? Material::body : Material::body);
    r.capsule(lastX, lastY, x, y, radius, radius);
    lastX = x;
    lastY = y;
  }
  const double headX = -w / 2 + thick * 1.3;
  const double headY = -h + thick * 1.1;
  part(Material::body);
  r.capsule(lastX, lastY, headX + thick * 0.6, headY + thick * 0.8, thick, thick * 0.85);
  part(Material::second);
  r.capsule(lastX - thick * 0.3, lastY + thick * 0.3, headX + thick * 0.4, headY + thick * 1.4, thick * 0.45, thick * 0.4);
  if (hasWord(c, "Cobra") || hasWord(c, "Naga") || chance(0.3)) {
    part(Material::body);
    r.ellipse(headX + thick * 0.6, headY + thick * 1.2, thick * 1.3, thick * 1.5);
  }
  part(Material::body);
  r.ellipse(headX, headY, thick * 1.1, thick * 0.8);
  r.ellipse(headX - thick * 0.9, headY + thick * 0.15, thick * 0.7, thick * 0.5);
  if (c.traits.has(horns) || age >= 2) drawHorns(headX + thick * 0.3, headY - thick * 0.6, thick * 0.8, 0.7);
  if (c.traits.has(wings)) drawWings(lastX + thick, lastY - thick, w * 0.4, h * 0.4, true, Material::second);
  if (c.traits.has(crown)) drawCrown(headX, headY - thick * 0.7, thick * 1.3);
  if (!hurt && !down) {
    part(Material::accent);
    r.capsule(headX - thick * 1.5, headY + thick * 0.4, headX - thick * 2.1, headY + thick * 0.7 + t, 0.6, 0.5);
  }
  eye(headX - thick * 0.5, headY - thick * 0.3);
}

void Painter::worm() {
  const double thick = w * draw(0.18, 0.24);
  const int rings = 9;
  double x = w / 2 - thick, y = -thick * 0.6;
  const double headX = -w / 2 + thick * 1.1;
  const double headY = -h + thick * 1.1;
  for (int i = 0; i <= rings; ++i) {
    const double f = static_cast<double>(i) / rings;
    const double px = x + (headX - x) * f + std::sin(f * kPi) * w * 0.12;
    const double py = y + (headY - y) * (f * f * 0.6 + f * 0.4) - std::sin(f * kPi) * h * 0.08 * t;
    part(i % 2 ? Material::body : Material::second);
    r.ellipse(px, py, thick * (0.7 + 0.3 * f), thick * (0.7 + 0.3 * f));
  }
  // The round maw, teeth ringed inside.
  part(Material::accent);
  r.ellipse(headX - thick * 0.45, headY, thick * 0.45, thick * 0.75);
  part(Material::second);
  r.ellipse(headX - thick * 0.55, headY, thick * 0.25, thick * 0.5);
  if (age >= 1 || chance(0.5)) spikes(headX, headY - thick * 0.9, w * 0.3, -thick * 1.2, 3 + age, std::max(2.0, thick * 0.35));
  eye(headX + thick * 0.1, headY - thick * 0.6);
}

// A bird's head facing left: the skull, its beak (hooked for birds of
// prey) and its eye.
void Painter::birdHead(double hx, double hy, double headR, double beak, bool hooked) {
  part(Material::body);
  r.ellipse(hx, hy, headR, headR);
  part(Material::accent);
  if (hooked) {
    r.polygon({{hx - headR * 0.6, hy - headR * 0.45}, {hx - headR * (0.9 + beak), hy - headR * 0.1},
               {hx - headR * (0.75 + beak), hy + headR * 0.6}, {hx - headR * 0.5, hy + headR * 0.35}});
  } else {
    r.polygon({{hx - headR * 0.6, hy - headR * 0.35}, {hx - headR * (0.7 + beak), hy + headR * 0.1}, {hx - headR * 0.5, hy + headR * 0.45}});
  }
  eye(hx - headR * 0.3, hy - headR * 0.3);
}

// Birds by their kind, so the outline names them: eagles and rocs soaring
// on spread wings, an owl upright with its round face and tufts, a vulture
// hunched under its shoulders on a bare neck, sleek crows (a murder of them
// three), phoenixes with wings raised over a streaming tail, pterosaurs on
// skin wings with a crest (the quetzalcoatlus stalking on all fours),
// flightless runners with axe beaks, cockatrices with a comb and a snake's
// tail. False for a bird of none of them.
bool Painter::birdByKind() {
  const auto any = [&](std::initializer_list<std::string_view> list) {
    return std::any_of(list.begin(), list.end(), [&](std::string_view s) { return hasWord(c, s); });
  };
  const double flap = down ? 0 : t * h * 0.06;
  const double U = std::min(w, h * 1.25);  // the width of a bird of the plan's shape
  if (any({"Owl"})) {
    const double bodyR = h * 0.27;
    for (double x : {-bodyR * 0.35, bodyR * 0.35}) {
      part(Material::accent);
      r.capsule(x, -h * 0.1, x - 1, -0.6, 1.0, 0.9);
      r.capsule(x - 1, -0.7, x - 3, -0.7, 0.7, 0.7);
    }
    part(Material::body);
    r.ellipse(0, -h * 0.36, bodyR, h * 0.3);
    part(Material::second);
    r.ellipse(bodyR * 0.35, -h * 0.36, bodyR * 0.6, h * 0.24);
    part(Material::body);
    const double hy = -h * 0.74, headR = h * 0.22;
    r.ellipse(0, hy, headR * 1.1, headR);
    for (double side : {-1.0, 1.0}) {
      part(Material::body);
      r.polygon({{side * headR * 0.35, hy - headR * 0.8}, {side * headR * 1.05, hy - headR * 1.45}, {side * headR * 0.95, hy - headR * 0.45}});
      part(Material::second);
      r.ellipse(side * headR * 0.45, hy, headR * 0.45, headR * 0.45);
    }
    part(Material::accent);
    r.polygon({{-headR * 0.15, hy + headR * 0.1}, {headR * 0.15, hy + headR * 0.1}, {0, hy + headR * 0.55}});
    eye(-headR * 0.45, hy, eyeSize + 1);
    eye(headR * 0.45, hy, eyeSize + 1);
    return true;
  }
  if (any({"Vulture", "Vrock"})) {
    const bool vrock = hasWord(c, "Vrock");
    if (vrock) {
      // A vulture that stands like a man: long legs, arms out with claws,
      // wings spread high behind it.
      drawWings(w * 0.05, -h * 0.62, U * 0.8, h * 0.4, true, Material::second);
      for (double x : {-U * 0.06, U * 0.08}) leg(x, -h * 0.4, std::max(1.2, h * 0.045), U * 0.05, Material::accent);
      part(Material::body);
      r.ellipse(0, -h * 0.55, U * 0.13, h * 0.2);
      part(Material::body);
      r.capsule(-U * 0.08, -h * 0.65, -U * 0.3 - t, -h * 0.48, 1.3, 1.0);
      part(Material::accent);
      r.polygon({{-U * 0.3 - t, -h * 0.5}, {-U * 0.36 - t, -h * 0.42}, {-U * 0.28 - t, -h * 0.44}});
      part(Material::second);
      r.ellipse(-U * 0.02, -h * 0.72, U * 0.11, h * 0.05);
      part(Material::accent);
      r.capsule(-U * 0.04, -h * 0.74, -U * 0.1, -h * 0.86, 1.2, 1.0);
      birdHead(-U * 0.12, -h * 0.88, std::max(2.2, h * 0.07), 1.0, true);
      return true;
    }
    // Hunched: the wings held half open like a cloak, shoulders above the
    // head, the bare neck hung low to a small bald head.
    for (double x : {-U * 0.04, U * 0.08}) {
      part(Material::accent);
      r.capsule(x, -h * 0.2, x - 1, -0.6, 1.3, 1.1);
      r.capsule(x - 1, -0.7, x - 3.5, -0.7, 0.8, 0.8);
    }
    part(Material::second);
    r.polygon({{-U * 0.18, -h * 0.45}, {-U * 0.08, -h * 0.82 - flap}, {U * 0.08, -h * 0.7}, {U * 0.3, -h * 0.95 - flap},
               {U * 0.46, -h * 0.5}, {U * 0.39, -h * 0.44}, {U * 0.44, -h * 0.3}, {U * 0.33, -h * 0.3}, {U * 0.35, -h * 0.15},
               {U * 0.05, -h * 0.2}});
    part(Material::body);
    r.ellipse(U * 0.08, -h * 0.42, U * 0.22, h * 0.24);
    part(Material::second);
    r.ellipse(-U * 0.12, -h * 0.55, U * 0.1, h * 0.08);
    part(Material::accent);
    r.capsule(-U * 0.14, -h * 0.55, -U * 0.3, -h * 0.42, 1.4, 1.1);
    birdHead(-U * 0.34, -h * 0.4, std::max(2.2, h * 0.08), 1.0, true);
    return true;
  }
  if (any({"Crow"})) {
    const auto crow = [&](double x, double y, double s, bool open) {
      for (double lx : {x - s * 0.05, x + s * 0.06}) {
        part(Material::accent);
        r.capsule(lx, y - s * 0.12, lx - 0.5, y - 0.5, 0.7, 0.7);
      }
      part(Material::body);
      r.polygon({{x + s * 0.1, y - s * 0.3}, {x + s * 0.45, y - s * 0.1}, {x + s * 0.4, y - s * 0.02}, {x + s * 0.08, y - s * 0.18}});
      r.ellipse(x, y - s * 0.24, s * 0.2, s * 0.12);
      if (open) {
        part(Material::second);
        r.polygon({{x - s * 0.05, y - s * 0.3}, {x + s * 0.35, y - s * 0.8 - flap}, {x + s * 0.3, y - s * 0.56 - flap * 0.5},
                   {x + s * 0.42, y - s * 0.46}, {x + s * 0.2, y - s * 0.24}});
      }
      part(Material::body);
      r.ellipse(x - s * 0.2, y - s * 0.36, s * 0.09, s * 0.08);
      part(Material::accent);
      r.polygon({{x - s * 0.26, y - s * 0.39}, {x - s * 0.42, y - s * 0.34}, {x - s * 0.26, y - s * 0.32}});
      eye(x - s * 0.21, y - s * 0.38, 1);
    };
    if (hasWord(c, "Murder")) {
      // Three crows huddled shoulder to shoulder, the middle one cawing
      // with its wings up.
      crow(U * 0.2, 0, U * 0.6, false);
      crow(-U * 0.2, 0, U * 0.62, false);
      crow(U * 0.0, 0, U * 0.78, true);
    } else {
      crow(0, 0, U * 1.0, true);
    }
    return true;
  }
  if (any({"Phoenix", "Firebird", "Sunbird"})) {
    const bool undead = hasWord(c, "Undead");
    const double cy = -h * 0.5;
    if (hasWord(c, "Sunbird")) {
      part(Material::glint);
      r.ellipse(0, cy - h * 0.12, h * 0.36, h * 0.36);
    }
    // Both wings raised in a V over the body.
    for (double side : {1.0, -1.0}) {
      part(side > 0 ? Material::second : Material::accent);
      const double tipX = side * U * 0.42, tipY = -h + flap;
      if (undead) {
        r.polygon({{0, cy}, {tipX, tipY}, {tipX * 0.85, tipY + h * 0.2}, {tipX * 0.7, tipY + h * 0.12}, {tipX * 0.5, cy - h * 0.1},
                   {side * U * 0.1, cy + h * 0.05}});
      } else {
        r.polygon({{0, cy}, {tipX, tipY}, {tipX * 1.05, tipY + h * 0.18}, {tipX * 0.75, cy - h * 0.05}, {side * U * 0.1, cy + h * 0.08}});
      }
    }
    // A long tail streaming down and back in plumes.
    part(Material::second);
    for (int i = 0; i < (undead ? 1 : 3); ++i) {
      r.capsule(U * 0.05, cy + h * 0.05, U * (0.3 + 0.06 * i) + t, -h * (0.02 + 0.09 * i), 1.5, 1.0);
    }
    part(Material::body);
    r.ellipse(0, cy, U * 0.12, h * 0.14);
    const double headR = std::max(2.2, h * 0.08);
    birdHead(-U * 0.08, cy - h * 0.2, headR, 0.8, false);
    part(Material::accent);
    r.polygon({{-U * 0.06, cy - h * 0.26}, {U * 0.06, cy - h * 0.42 - flap}, {U * 0.02, cy - h * 0.22}});
    return true;
  }
  if (any({"Pteranodon", "Pterosaur", "Quetzalcoatlus"})) {
    const double headR = std::max(2.0, h * 0.07);
    if (hasWord(c, "Quetzalcoatlus")) {
      // Stalking on all fours, wings folded into front legs, the neck
      // standing tall to a huge head and a long spear of a beak.
      part(Material::second);
      r.polygon({{-U * 0.05, -h * 0.42}, {-U * 0.2, -h * 0.1}, {-U * 0.25, -0.5}, {-U * 0.16, -0.5}, {U * 0.08, -h * 0.38}});
      for (double x : {U * 0.12, U * 0.2}) leg(x, -h * 0.3, std::max(1.0, h * 0.035), U * 0.03, Material::accent);
      part(Material::body);
      r.ellipse(U * 0.1, -h * 0.38, U * 0.16, h * 0.1);
      r.capsule(0, -h * 0.42, -U * 0.06, -h * 0.82, 1.8, 1.4);
      r.ellipse(-U * 0.08, -h * 0.86, headR * 1.3, headR);
      part(Material::accent);
      r.polygon({{-U * 0.12, -h * 0.9}, {-U * 0.48, -h * 0.66}, {-U * 0.12, -h * 0.82}});
      r.polygon({{-U * 0.04, -h * 0.9}, {U * 0.14, -h * 1.0}, {-U * 0.02, -h * 0.84}});
      eye(-U * 0.09, -h * 0.88);
      return true;
    }
    // Rising on skin wings spread from wrist to ankle, a crest behind the
    // head and a long beak in front, its feet leaving the ground.
    const double cy = -h * 0.5;
    for (double side : {1.0, -1.0}) {
      part(side > 0 ? Material::second : Material::accent);
      r.polygon({{-U * 0.06, cy - h * 0.04}, {side * U * 0.46, cy - h * (side > 0 ? 0.5 : 0.42) + flap},
                 {side * U * 0.4, cy - h * 0.2 + flap}, {side * U * 0.15, cy + h * 0.1}, {U * 0.06, cy + h * 0.06}});
    }
    for (double x : {U * 0.02, U * 0.08}) {
      part(Material::accent);
      r.capsule(x, cy + h * 0.04, x + U * 0.03, -h * 0.02, 0.9, 0.7);
    }
    part(Material::body);
    r.ellipse(0, cy, U * 0.12, h * 0.07);
    r.ellipse(-U * 0.13, cy - h * 0.08, headR * 1.2, headR);
    part(Material::accent);
    r.polygon({{-U * 0.17, cy - h * 0.1}, {-U * 0.46, cy - h * 0.02}, {-U * 0.17, cy - h * 0.04}});
    r.polygon({{-U * 0.1, cy - h * 0.12}, {U * 0.12, cy - h * 0.3}, {-U * 0.06, cy - h * 0.06}});
    eye(-U * 0.14, cy - h * 0.1);
    return true;
  }
  if (any({"Axe", "Terror"})) {
    // Flightless: long strong legs, a stub of a wing, the neck up and a
    // deep beak like an axe head.
    const bool terror = hasWord(c, "Terror");
    for (double x : {-U * 0.02, U * 0.1}) {
      part(Material::accent);
      r.capsule(x, -h * 0.48, x + U * 0.06, -h * 0.25, std::max(1.4, h * 0.05), std::max(1.0, h * 0.035));
      r.capsule(x + U * 0.06, -h * 0.25, x - U * 0.01, -0.8, std::max(1.0, h * 0.035), 0.9);
      r.capsule(x - U * 0.01, -0.7, x - U * 0.07, -0.7, 0.8, 0.8);
    }
    part(Material::second);
    r.polygon({{U * 0.2, -h * 0.62}, {U * 0.42, -h * 0.78}, {U * 0.36, -h * 0.55}});
    part(Material::body);
    r.ellipse(U * 0.06, -h * 0.56, U * 0.2, h * 0.13);
    r.capsule(-U * 0.08, -h * 0.6, -U * 0.16, -h * 0.84, std::max(1.8, h * 0.05), std::max(1.5, h * 0.045));
    part(Material::second);
    r.ellipse(U * 0.1, -h * 0.58, U * 0.1, h * 0.07);
    const double hx = -U * 0.17, hy = -h * 0.88, headR = std::max(2.2, h * 0.07);
    part(Material::body);
    r.ellipse(hx, hy, headR, headR);
    part(Material::accent);
    r.polygon({{hx - headR * 0.5, hy - headR * 0.9}, {hx - headR * (terror ? 3.4 : 2.8), hy - headR * 0.4},
               {hx - headR * (terror ? 3.2 : 2.6), hy + headR * (terror ? 0.9 : 1.4)}, {hx - headR * 0.5, hy + headR * 0.9}});
    eye(hx - headR * 0.2, hy - headR * 0.35);
    return true;
  }
  if (any({"Cockatrice", "Pyrolisk"})) {
    // A cock with a serpent's tail: round on short legs, a comb and a
    // wattle, wings held up like a threat, the tail trailing on the ground.
    drawTail(U * 0.18, -h * 0.3, U * 0.35, std::max(1.5, h * 0.06), -0.2);
    for (double x : {-U * 0.04, U * 0.06}) {
      part(Material::accent);
      r.capsule(x, -h * 0.2, x - 1, -0.6, 1.0, 0.9);
      r.capsule(x - 1, -0.7, x - 3, -0.7, 0.7, 0.7);
    }
    drawWings(U * 0.02, -h * 0.48, U * 0.5, h * 0.42, false, Material::second);
    part(Material::body);
    r.ellipse(0, -h * 0.35, U * 0.17, h * 0.17);
    const double hx = -U * 0.14, hy = -h * 0.6, headR = std::max(2.2, h * 0.09);
    part(Material::body);
    r.capsule(-U * 0.06, -h * 0.44, hx, hy, headR * 0.8, headR * 0.8);
    birdHead(hx, hy, headR, 0.5, false);
    part(Material::accent);
    for (int i = 0; i < 3; ++i) {
      r.ellipse(hx - headR * 0.4 + i * headR * 0.45, hy - headR * (1.0 + 0.15 * (i % 2)), headR * 0.28, headR * 0.35);
    }
    r.ellipse(hx - headR * 0.6, hy + headR * 0.9, headR * 0.25, headR * 0.4);
    return true;
  }
  if (any({"Eagle", "Hawk", "Roc", "Anzu", "Simurg"})) {
    // Soaring: both wings spread wide above a level body, the tail fanned
    // and the talons hanging ready.
    const double cy = -h * 0.45;
    const double span = U * (hasWord(c, "Hawk") ? 0.42 : 0.48);
    for (double side : {1.0, -1.0}) {
      part(side > 0 ? Material::second : Material::body);
      const double tipX = side * span, tipY = cy - h * (side > 0 ? 0.5 : 0.4) + flap;
      r.polygon({{-U * 0.05, cy - h * 0.05}, {tipX * 0.5, cy - h * 0.3 + flap * 0.5}, {tipX, tipY}, {tipX * 0.95, tipY + h * 0.1},
                 {tipX * 0.8, tipY + h * 0.08}, {tipX * 0.75, tipY + h * 0.2}, {tipX * 0.4, cy + h * 0.02}, {U * 0.05, cy + h * 0.04}});
    }
    part(Material::second);
    r.polygon({{U * 0.12, cy}, {U * 0.34, cy - h * 0.02}, {U * 0.36, cy + h * 0.12}, {U * 0.12, cy + h * 0.06}});
    if (hasWord(c, "Simurg")) {
      part(Material::accent);
      r.polygon({{U * 0.12, cy + h * 0.02}, {U * 0.48, cy + h * 0.3}, {U * 0.4, cy + h * 0.4}, {U * 0.1, cy + h * 0.1}});
    }
    for (double x : {-U * 0.02, U * 0.06}) {
      part(Material::accent);
      r.capsule(x, cy + h * 0.06, x - U * 0.02, cy + h * 0.26, 1.0, 0.8);
      r.polygon({{x - U * 0.05, cy + h * 0.25}, {x + U * 0.01, cy + h * 0.24}, {x - U * 0.02, cy + h * 0.3}});
    }
    part(Material::body);
    r.ellipse(0, cy, U * 0.16, h * 0.08);
    const double headR = std::max(2.2, h * 0.075);
    if (hasWord(c, "Anzu")) {
      // The lion's head of the storm bird, maned.
      part(Material::accent);
      r.ellipse(-U * 0.18, cy - h * 0.06, headR * 1.7, headR * 1.6);
    }
    birdHead(-U * 0.19, cy - h * 0.06, headR, 0.9, true);
    return true;
  }
  return false;
}

void Painter::bird() {
  if (birdByKind()) return;
  const double lift = down ? 0 : h * 0.18;
  const double bodyCy = -lift - h * 0.3;
  const double bodyW = w * 0.26;
  const double bodyH = h * 0.2;
  const double headR = std::max(2.5, h * 0.1);
  const bool fiery = c.traits.has(flames);
  drawWings(w * 0.02, bodyCy - bodyH * 0.4, w * 0.7, down ? h * 0.15 : h * 0.6, true, fiery ? Material::accent : Material::second);
  part(Material::body);
  r.polygon({{w * 0.15, bodyCy}, {w * 0.45, bodyCy + bodyH * 0.2 - t}, {w * 0.42, bodyCy + bodyH * 0.8 - t}, {w * 0.15, bodyCy + bodyH * 0.5}});
  for (double x : {-bodyW * 0.1, bodyW * 0.3}) {
    part(Material::accent);
    r.capsule(x, bodyCy + bodyH * 0.6, x - 1, -0.5, 0.8, 0.8);
    r.capsule(x - 1, -0.7, x - 3, -0.7, 0.6, 0.6);
  }
  part(Material::body);
  r.ellipse(0, bodyCy, bodyW, bodyH);
  part(Material::second);
  r.ellipse(-bodyW * 0.35, bodyCy + bodyH * 0.2, bodyW * 0.5, bodyH * 0.6);
  const double hx = -bodyW * 0.95;
  const double hy = bodyCy - bodyH - headR * 0.3;
  part(Material::body);
  r.capsule(-bodyW * 0.6, bodyCy - bodyH * 0.3, hx, hy, bodyH * 0.5, headR * 0.8);
  r.ellipse(hx, hy, headR, headR);
  if (c.traits.has(crown) || chance(0.4)) {
    part(fiery ? Material::accent : Material::second);
    r.polygon({{hx, hy - headR * 0.6}, {hx + headR * 1.6, hy - headR * 1.8}, {hx + headR * 0.9, hy - headR * 0.1}});
  }
  part(Material::accent);
  const double beak = hasWord(c, "Pteranodon") || hasWord(c, "Quetzalcoatlus") || hasWord(c, "Pterosaur") ? 2.2 : 1.1;
  r.polygon({{hx - headR * 0.6, hy - headR * 0.3}, {hx - headR * (0.7 + beak), hy + headR * 0.4}, {hx - headR * 0.5, hy + headR * 0.55}});
  eye(hx - headR * 0.3, hy - headR * 0.35);
}

void Painter::flyer() {
  const double lift = down ? 0 : h * 0.15;
  const double legTop = -lift - h * 0.3;
  const double headR = std::max(2.5, h * 0.15);
  const double torsoW = h * 0.12;
  drawWings(0, legTop - h * 0.25, w * 0.75, h * 0.5, false, Material::second);
  if (c.traits.has(horns)) drawTail(torsoW, legTop, h * 0.3, 0.8, 0.3);
  for (double x : {torsoW * 0.4, -torsoW * 0.4}) {
    part(Material::body);
    r.capsule(x, legTop, x + 1, legTop + h * 0.24, std::max(1.0, h * 0.04), std::max(0.8, h * 0.03));
  }
  part(Material::accent);
  r.polygon({{-torsoW, legTop - h * 0.22}, {torsoW, legTop - h * 0.22}, {torsoW * 1.3, legTop + 1}, {-torsoW * 1.3, legTop + 1}});
  part(Material::body);
  r.ellipse(-torsoW * 0.2, legTop - h * 0.22 - headR * 0.8, headR, headR);
  if (c.traits.has(horns)) drawHorns(0, legTop - h * 0.22 - headR * 1.5, headR * 0.7, 0.4);
  else {
    part(Material::second);
    r.ellipse(torsoW * 0.2, legTop - h * 0.22 - headR * 1.2, headR * 0.9, headR * 0.6);
  }
  part(Material::body);
  r.capsule(-torsoW * 0.8, legTop - h * 0.15, -torsoW * 2.2 - t, legTop - h * 0.25, std::max(1.0, h * 0.035), std::max(0.8, h * 0.03));
  eye(-torsoW * 0.2 - headR * 0.6, legTop - h * 0.22 - headR * 0.9);
}

void Painter::floater() {
  const double bob = down ? 0 : t * 1.2;
  const double radius = std::min(w, h) * 0.36;
  const double cy = -h * 0.55 - bob;
  if (hasWord(c, "Vargouille")) {
    // A flying head: a face with fangs, its ears grown into bat wings.
    for (double side : {1.0, -1.0}) {
      part(Material::second);
      r.polygon({{side * radius * 0.5, cy - radius * 0.3}, {side * w * 0.48, cy - radius * 1.3 + bob},
                 {side * w * 0.42, cy - radius * 0.2}, {side * w * 0.46, cy + radius * 0.4 + bob},
                 {side * w * 0.3, cy + radius * 0.3}, {side * radius * 0.5, cy + radius * 0.4}});
    }
    part(Material::body);
    r.ellipse(0, cy, radius * 0.7, radius * 0.85);
    part(Material::accent);
    for (double x : {-radius * 0.25, radius * 0.15}) {
      r.polygon({{x - 1, cy + radius * 0.45}, {x + 0.2, cy + radius * 1.0}, {x + 1.2, cy + radius * 0.45}});
    }
    r.capsule(-radius * 0.4, cy + radius * 0.45, radius * 0.35, cy + radius * 0.45, 0.6, 0.6);
    eye(-radius * 0.3, cy - radius * 0.15);
    eye(radius * 0.25, cy - radius * 0.15);
    return;
  }
  if (hasWord(c, "Flumph")) {
    // A flat bell drifting on a fringe of tendrils, its eyes on two stalks.
    for (int i = 0; i < 7; ++i) {
      part(Material::second);
      const double x = -radius * 1.0 + i * radius * 2.0 / 6;
      r.capsule(x, cy + radius * 0.1, x + std::sin(i * 1.7 + t) * 1.5, cy + radius * (1.1 + 0.25 * (i % 2)), 1.0, 0.6);
    }
    part(Material::body);
    r.polygon({{-radius * 1.2, cy + radius * 0.2}, {-radius * 0.9, cy - radius * 0.45}, {0, cy - radius * 0.6},
               {radius * 0.9, cy - radius * 0.45}, {radius * 1.2, cy + radius * 0.2}});
    for (double x : {-radius * 0.35, radius * 0.35}) {
      part(Material::body);
      r.capsule(x, cy - radius * 0.5, x * 1.4, cy - radius * 1.3 - bob * 0.5, 0.9, 0.8);
      eye(x * 1.4, cy - radius * 1.35 - bob * 0.5);
    }
    return;
  }
  if (hasWord(c, "Lantern") && hasWord(c, "Archon")) {
    // A ball of light: rays all round it and no face.
    part(Material::second);
    for (int i = 0; i < 8; ++i) {
      const double a = i * kPi / 4 + t * 0.2;
      r.polygon({{std::cos(a + 0.25) * radius * 0.8, cy + std::sin(a + 0.25) * radius * 0.8},
                 {std::cos(a) * radius * 1.45, cy + std::sin(a) * radius * 1.45},
                 {std::cos(a - 0.25) * radius * 0.8, cy + std::sin(a - 0.25) * radius * 0.8}});
    }
    part(Material::body);
    r.ellipse(0, cy, radius * 0.85, radius * 0.85);
    part(Material::eye);
    r.ellipse(-radius * 0.15, cy - radius * 0.15, radius * 0.4, radius * 0.4);
    return;
  }
  if (hasWord(c, "Flameskull")) {
    // A skull in a crown of flames: the round brow, dark sockets, the jaw
    // with its teeth below and three tongues of fire above.
    part(Material::second);
    for (int i = 0; i < 3; ++i) {
      const double x = -radius * 0.6 + i * radius * 0.6;
      const double tip = cy - radius * (1.7 + 0.35 * (i % 2)) + (i == 1 ? t : -t);
      r.polygon({{x - radius * 0.45, cy - radius * 0.3}, {x + (i - 1) * radius * 0.2, tip}, {x + radius * 0.45, cy - radius * 0.3}});
    }
    part(Material::body);
    r.ellipse(0, cy - radius * 0.1, radius * 0.8, radius * 0.75);
    r.rect(-radius * 0.5, cy + radius * 0.3, radius * 0.45, cy + radius * 0.95);
    part(Material::accent);
    for (int i = 0; i < 4; ++i) {
      const double x = -radius * 0.38 + i * radius * 0.25;
      r.rect(x - 0.4, cy + radius * 0.6, x + 0.4, cy + radius * 0.95);
    }
    eye(-radius * 0.35, cy - radius * 0.05, std::max(2, static_cast<int>(radius * 0.3)));
    eye(radius * 0.25, cy - radius * 0.05, std::max(2, static_cast<int>(radius * 0.3)));
    return;
  }
  if (hasWord(c, "wisp")) {
    // A glowing wisp: a bright drop of light, its tail streaming up and
    // back, with motes of light drifting round it.
    const double wx = -radius * 0.2, wy = -h * 0.4 - bob;
    part(Material::second);
    r.polygon({{wx - radius * 0.55, wy}, {wx + radius * 0.9 + t, wy - radius * 1.9}, {wx + radius * 0.6, wy - radius * 0.2}});
    part(Material::body);
    r.ellipse(wx, wy, radius * 0.55, radius * 0.6);
    part(Material::glint);
    r.ellipse(wx - radius * 0.1, wy - radius * 0.05, radius * 0.25, radius * 0.28);
    part(Material::second);
    for (int i = 0; i < 3; ++i) {
      const double a = 1.0 + i * 2.1 + t * 0.3;
      r.ellipse(wx + std::cos(a) * radius * 1.15, wy + std::sin(a) * radius * 0.9, 1.0, 1.0);
    }
    return;
  }
  if (hasWord(c, "Wanyudo")) {
    // A burning ox-cart wheel with a face at its hub.
    const double wr = radius * 1.05;
    part(Material::second);
    for (int i = 0; i < 5; ++i) {
      const double x = -wr * 0.8 + i * wr * 0.4;
      r.polygon({{x - wr * 0.3, cy - wr * 0.5}, {x + wr * 0.15 + t, cy - wr * (1.25 + 0.2 * (i % 2))}, {x + wr * 0.3, cy - wr * 0.5}});
    }
    part(Material::accent);
    r.ellipse(0, cy, wr, wr);
    part(Material::body);
    r.ellipse(0, cy, wr * 0.78, wr * 0.78);
    part(Material::accent);
    for (int i = 0; i < 4; ++i) {
      const double a = i * kPi / 4 + t * 0.2;
      r.capsule(std::cos(a) * wr * 0.75, cy + std::sin(a) * wr * 0.75, -std::cos(a) * wr * 0.75, cy - std::sin(a) * wr * 0.75, 1.0, 1.0);
    }
    part(Material::body);
    r.ellipse(0, cy, wr * 0.4, wr * 0.4);
    eye(-wr * 0.18, cy - wr * 0.08);
    eye(wr * 0.12, cy - wr * 0.08);
    return;
  }
  if (hasWord(c, "Cog")) {
    // A gear with an eye at its hub: square teeth all round the rim.
    part(Material::accent);
    for (int i = 0; i < 8; ++i) {
      const double a = i * kPi / 4 + t * 0.1;
      const double ca = std::cos(a), sa = std::sin(a);
      const double in = radius * 0.8, out = radius * 1.2, half = radius * 0.2;
      r.polygon({{ca * in - sa * half, cy + sa * in + ca * half}, {ca * out - sa * half, cy + sa * out + ca * half},
                 {ca * out + sa * half, cy + sa * out - ca * half}, {ca * in + sa * half, cy + sa * in - ca * half}});
    }
    part(Material::body);
    r.ellipse(0, cy, radius * 0.9, radius * 0.9);
    part(Material::second);
    r.ellipse(0, cy, radius * 0.5, radius * 0.5);
    eye(-radius * 0.1, cy, std::max(2, static_cast<int>(radius * 0.4)));
    return;
  }
  if (hasWord(c, "Bone") && hasWord(c, "Orb")) {
    // A ball of fused bones, long bones jutting out of it with knobbed ends.
    for (int i = 0; i < 6; ++i) {
      const double a = -kPi * 0.1 - i * kPi * 0.24;
      const double x0 = std::cos(a) * radius * 0.6, y0 = cy + std::sin(a) * radius * 0.6;
      const double x1 = std::cos(a) * radius * 1.45, y1 = cy + std::sin(a) * radius * 1.45 - (i % 2) * t;
      part(Material::second);
      r.capsule(x0, y0, x1, y1, 1.0, 1.0);
      r.ellipse(x1, y1, 1.6, 1.6);
    }
    part(Material::body);
    r.ellipse(0, cy, radius * 0.85, radius * 0.85);
    part(Material::second);
    r.capsule(-radius * 0.6, cy + radius * 0.3, radius * 0.5, cy + radius * 0.5, 0.7, 0.7);
    eye(-radius * 0.3, cy - radius * 0.15, std::max(2, static_cast<int>(radius * 0.35)));
    return;
  }
  if (hasWord(c, "Rift")) {
    // An orb split by a rift: two halves drifting apart round a jagged gap,
    // shards of it floating loose.
    const double gap = radius * 0.25 + t * 0.5;
    for (double side : {-1.0, 1.0}) {
      part(Material::body);
      std::vector<Point> half;
      for (int i = 0; i <= 8; ++i) {
        const double a = -kPi / 2 + i * kPi / 8;
        half.push_back({side * (gap + std::cos(a) * radius), cy + std::sin(a) * radius});
      }
      for (int i = 0; i < 4; ++i) half.push_back({side * (gap + (i % 2 ? radius * 0.2 : 0)), cy + radius * (0.75 - i * 0.5)});
      r.polygon(half);
    }
    part(Material::glint);
    r.polygon({{0, cy - radius * 0.9}, {radius * 0.15, cy}, {0, cy + radius * 0.9}, {-radius * 0.15, cy}});
    part(Material::second);
    for (int i = 0; i < 3; ++i) {
      const double x = (i - 1) * radius * 0.5, y = cy - radius * (1.35 + 0.2 * (i % 2)) - t;
      r.polygon({{x - 1.5, y + 1}, {x, y - 2}, {x + 1.5, y + 1}});
    }
    eye(-gap - radius * 0.45, cy - radius * 0.2, std::max(2, static_cast<int>(radius * 0.35)));
    return;
  }
  if (hasWord(c, "Mote")) {
    // A small bright orb circled by a ring, tipped as it turns.
    part(Material::second);
    r.ellipse(0, cy, radius * 1.35, radius * 0.35);
    part(Material::body);
    r.ellipse(0, cy - radius * 0.05, radius * 0.95, radius * 0.95);
    part(Material::second);
    r.rect(-radius * 1.25, cy + radius * 0.05, radius * 1.25, cy + radius * 0.2);
    eye(-radius * 0.2, cy - radius * 0.2, std::max(2, static_cast<int>(radius * 0.35)));
    return;
  }
  const bool flame = hasWord(c, "wisp") || hasWord(c, "Flameskull") || hasWord(c, "Wanyudo") || c.traits.has(flames);
  if (flame) {
    part(Material::second);
    r.polygon({{-radius * 0.9, cy}, {-radius * 0.3 + t, cy - radius * 2.0}, {radius * 0.2, cy - radius * 1.1},
               {radius * 0.7 - t, cy - radius * 1.9}, {radius * 0.95, cy}});
  }
  // Dangling stalks or tendrils below.
  const int stalks = hasWord(c, "Flumph") || hasWord(c, "Stalker") || hasWord(c, "Brain") ? 4 : chance(0.5) ? 3 : 0;
  for (int i = 0; i < stalks; ++i) {
    part(Material::second);
    const double x = -radius * 0.6 + i * radius * 1.2 / std::max(1, stalks - 1);
    r.capsule(x, cy + radius * 0.6, x + std::sin(i + t) * 2, cy + radius * 1.5, 1.2, 0.8);
  }
  part(Material::body);
  r.ellipse(0, cy, radius, radius * (hasWord(c, "Brain") ? 0.8 : 0.95));
  if (hasWord(c, "Brain")) {
    part(Material::second);
    r.capsule(-radius * 0.7, cy - radius * 0.2, radius * 0.7, cy - radius * 0.3, 0.6, 0.6);
    r.capsule(-radius * 0.5, cy + radius * 0.3, radius * 0.6, cy + radius * 0.2, 0.6, 0.6);
  }
  if (hasWord(c, "Cog") || hasWord(c, "Warden")) spikes(-radius, cy - radius * 0.6, radius, cy - radius * 0.6, 4, radius * 0.4);
  if (c.traits.has(crown)) drawCrown(0, cy - radius * 0.9, radius);
  if (hasWord(c, "Bone") || hasWord(c, "Flameskull")) {
    part(Material::second);
    r.rect(-radius * 0.4, cy + radius * 0.55, radius * 0.4, cy + radius * 0.95);
  }
  // The great eye, or many.
  const int big = std::max(2, static_cast<int>(radius * 0.45));
  eye(-radius * 0.45, cy - radius * 0.25, big);
  if (c.traits.has(manyEyes)) {
    for (int i = 0; i < 3; ++i) {
      part(Material::body);
      const double ex = -radius * 0.8 + i * radius * 0.8;
      r.capsule(ex, cy - radius * 0.7, ex * 1.2, cy - radius * 1.4 + t, 0.8, 0.8);
      eye(ex * 1.2 - 1, cy - radius * 1.5);
    }
  }
}

void Painter::blob() {
  const bool cube = c.traits.has(Feature::cube);
  const bool mimic = hasWord(c, "Mimic") && !hasWord(c, "Dune");
  const double breathe = t * 1.2;
  if (cube || mimic) {
    const double top = -h * (mimic ? 0.7 : 0.95) + breathe;
    part(mimic ? Material::accent : Material::body);
    r.rect(-w * 0.42, top, w * 0.42, -0.5);
    part(Material::second);
    r.rect(-w * 0.3, top + h * 0.12, w * 0.3, -h * 0.12);
    if (cube) {
      part(Material::accent);
      r.ellipse(-w * 0.05, -h * 0.4, w * 0.08, h * 0.08);
      r.capsule(-w * 0.05, -h * 0.3, w * 0.05, -h * 0.2, 1, 1);
    } else {
      part(Material::body);
      r.rect(-w * 0.45, top - h * 0.1, w * 0.45, top + h * 0.12);
      part(Material::glint);
      for (int i = 0; i < 5; ++i) {
        const double x = -w * 0.36 + i * w * 0.18;
        r.polygon({{x - 1.5, top + h * 0.12}, {x + 1.5, top + h * 0.12}, {x, top + h * 0.24}});
      }
    }
    eye(-w * 0.3, top + h * 0.06);
    eye(-w * 0.1, top + h * 0.06);
    return;
  }
  const auto any = [&](std::initializer_list<std::string_view> list) {
    return std::any_of(list.begin(), list.end(), [&](std::string_view s) { return hasWord(c, s); });
  };
  const double top = -h + breathe;
  if (any({"Lemure", "Yochlol"})) {
    // A melted figure: a pillar of goo with a head and slumped arms, or a
    // column of slime with tentacles and one eye.
    const bool yochlol = hasWord(c, "Yochlol");
    part(Material::body);
    r.polygon({{-w * 0.4, -0.5}, {w * 0.4, -0.5}, {w * 0.2, -h * 0.6}, {w * 0.12, top + h * 0.15}, {-w * 0.14, top + h * 0.15},
               {-w * 0.22, -h * 0.6}});
    r.ellipse(0, top + h * 0.18, w * 0.16, h * 0.16);
    for (double side : {-1.0, 1.0}) {
      part(Material::body);
      if (yochlol) {
        r.capsule(side * w * 0.18, -h * 0.55, side * w * 0.45 - (side < 0 ? t : 0), -h * 0.75, 1.5, 0.8);
        r.capsule(side * w * 0.18, -h * 0.4, side * w * 0.46, -h * 0.3, 1.4, 0.8);
      } else {
        r.capsule(side * w * 0.18, -h * 0.6, side * w * 0.34 - (side < 0 ? t : 0), -h * 0.2, 1.6, 1.3);
      }
    }
    part(Material::second);
    r.ellipse(w * 0.05, -h * 0.3, w * 0.2, h * 0.12);
    if (yochlol) {
      eye(-w * 0.06, top + h * 0.18, eyeSize + 1);
    } else {
      eye(-w * 0.08, top + h * 0.16);
      eye(w * 0.04, top + h * 0.16);
    }
    return;
  }
  if (hasWord(c, "Hundun")) {
    // A faceless round sack on six legs with four wings.
    drawWings(w * 0.05, -h * 0.6, w * 0.7, h * 0.35, true, Material::second);
    for (int i = 0; i < 6; ++i) {
      part(Material::accent);
      const double x = -w * 0.3 + i * w * 0.12;
      r.capsule(x, -h * 0.3, x - w * 0.03 + (i % 2) * t, -0.6, 1.0, 0.8);
    }
    part(Material::body);
    r.ellipse(0, -h * 0.45, w * 0.34, h * 0.3);
    return;
  }
  if (any({"Trapper"})) {
    // A floor that rises: a wide flat body, its front edge lifted to engulf.
    part(Material::body);
    r.polygon({{w * 0.48, -0.5}, {-w * 0.2, -0.5}, {-w * 0.46, -h * 0.55 - breathe}, {-w * 0.3, -h * 0.6 - breathe},
               {-w * 0.05, -h * 0.2}, {w * 0.48, -h * 0.18}});
    part(Material::second);
    for (int i = 0; i < 4; ++i) r.ellipse(w * (0.35 - 0.15 * i), -h * 0.1, w * 0.05, h * 0.04);
    eye(-w * 0.33, -h * 0.48);
    return;
  }
  const bool jelly = hasWord(c, "Jelly");
  const bool pudding = hasWord(c, "Pudding");
  const bool slime = hasWord(c, "Slime");
  const bool ooze = hasWord(c, "Ooze");
  if (jelly || pudding || slime || ooze || hasWord(c, "Dune")) {
    // Each its own heap: a jelly tall and layered, a pudding wide and heavy
    // with bubbles, a slime dripping from a raised lobe, an ooze with a
    // pseudopod reaching forward, a dune with teeth.
    const double wide = draw(0.9, 1.05);
    part(Material::body);
    if (jelly) {
      r.ellipse(0, -h * 0.5 + breathe * 0.5, w * 0.34 * wide, h * 0.5 - breathe * 0.5);
      r.ellipse(0, -h * 0.15, w * 0.44 * wide, h * 0.15);
      part(Material::second);
      r.ellipse(-w * 0.05, -h * 0.55, w * 0.22, h * 0.3);
    } else if (pudding) {
      r.ellipse(0, -h * 0.32 + breathe * 0.3, w * 0.48 * wide, h * 0.32);
      r.rect(-w * 0.48 * wide, -h * 0.3, w * 0.48 * wide, -0.5);
      part(Material::second);
      for (int i = 0; i < 4; ++i) {
        const double x = -w * 0.3 + i * w * 0.2;
        r.ellipse(x, -h * (0.62 + 0.08 * (i % 2)) + breathe * 0.3, w * 0.08, h * 0.09);
      }
    } else if (slime) {
      r.ellipse(w * 0.05, -h * 0.25, w * 0.45 * wide, h * 0.25);
      r.ellipse(-w * 0.12, -h * 0.55 + breathe, w * 0.22, h * 0.35);
      part(Material::second);
      for (int i = 0; i < 3; ++i) {
        const double x = -w * 0.3 + i * w * 0.16;
        r.capsule(x, -h * 0.7 + breathe, x + 0.5, -h * (0.45 - 0.08 * i), 1.2, 0.8);
      }
    } else if (ooze) {
      r.ellipse(w * 0.1, -h * 0.3, w * 0.38 * wide, h * 0.3 + breathe * 0.3);
      r.rect(-w * 0.28, -h * 0.22, w * 0.48, -0.5);
      part(Material::body);
      // The pseudopod: a thick lobe swelling out of the front of the heap,
      // reaching forward and down to a blunt tip, not a handle on its back.
      r.polygon({{-w * 0.12, -h * 0.58}, {-w * 0.36, -h * 0.5 - t * 0.5}, {-w * 0.47 - t, -h * 0.32}, {-w * 0.44 - t, -h * 0.18},
                 {-w * 0.3, -h * 0.2}, {-w * 0.2, -h * 0.1}});
      r.ellipse(-w * 0.44 - t, -h * 0.24, h * 0.09, h * 0.09);
      part(Material::second);
      r.ellipse(w * 0.15, -h * 0.35, w * 0.15, h * 0.1);
    } else {
      r.polygon({{-w * 0.48, -0.5}, {-w * 0.1, -h * 0.9 + breathe}, {w * 0.48, -0.5}});
      part(Material::glint);
      for (int i = 0; i < 5; ++i) {
        const double x = -w * 0.3 + i * w * 0.12;
        r.polygon({{x - 1.5, -h * 0.25}, {x + 1.5, -h * 0.25}, {x, -h * 0.38}});
      }
    }
    const double ey = jelly ? -h * 0.7 : pudding ? -h * 0.4 : slime ? -h * 0.6 : ooze ? -h * 0.45 : -h * 0.5;
    if (c.traits.has(crown)) drawCrown(w * 0.1, ooze ? -h * 0.56 : top + h * 0.1, w * 0.3);
    eye(-w * 0.2, ey);
    eye(-w * 0.04, ey - 0.5);
    return;
  }
  part(Material::body);
  r.ellipse(0, -h * 0.45 + breathe * 0.5, w * 0.46, h * 0.45 - breathe * 0.5);
  r.rect(-w * 0.48, -h * 0.3, w * 0.48, -0.5);
  // Drips and bubbles.
  for (int i = 0; i < 3; ++i) {
    part(Material::second);
    const double x = draw(-0.3, 0.3) * w;
    const double y = draw(-0.7, -0.2) * h;
    r.ellipse(x, y, std::max(1.2, w * 0.06), std::max(1.2, w * 0.06));
  }
  if (c.traits.has(crown)) drawCrown(0, top + 1, w * 0.3);
  eye(-w * 0.25, top + h * 0.3);
  eye(-w * 0.05, top + h * 0.28);
}

// The great elementals drawn by their element: a wave that rears and curls,
// a whirlwind's funnel, a jagged crystal, a hulk of boulders, a living
// flame. False for an element without a body of its own here.
bool Painter::elementalBody(char element) {
  const double flick = t * 1.5;
  const double tall = draw(0.9, 1.0), wide = draw(0.85, 1.15);
  switch (element) {
    case 'w': {
      part(Material::second);
      r.ellipse(0, -h * 0.07, w * 0.46 * wide, h * 0.07);
      part(Material::body);
      r.polygon({{-w * 0.28 * wide, -h * 0.1}, {w * 0.34 * wide, -h * 0.1}, {w * 0.22, -h * 0.62 * tall},
                 {-w * 0.02, -h * 0.95 * tall}, {-w * 0.3, -h * 0.98 * tall - flick}, {-w * 0.46, -h * 0.8 * tall},
                 {-w * 0.32, -h * 0.76 * tall}, {-w * 0.16, -h * 0.62 * tall}});
      // The crest's curl and its foam.
      part(Material::glint);
      r.capsule(-w * 0.04, -h * 0.93 * tall, -w * 0.42, -h * 0.82 * tall, 1.0, 0.8);
      part(Material::second);
      for (int i = 0; i < 3; ++i) {
        r.capsule(-w * 0.2, -h * (0.25 + 0.13 * i), w * 0.2, -h * (0.3 + 0.13 * i), 0.7, 0.7);
      }
      eye(-w * 0.16, -h * 0.7 * tall);
      eye(-w * 0.02, -h * 0.72 * tall);
      return true;
    }
    case 'a': {
      part(Material::body);
      r.polygon({{-w * 0.46 * wide + flick, -h * tall}, {w * 0.44 * wide, -h * 0.94 * tall}, {w * 0.12, -h * 0.35},
                 {w * 0.04, -0.5}, {-w * 0.04, -0.5}, {-w * 0.14, -h * 0.35}});
      part(Material::second);
      for (int i = 0; i < 4; ++i) {
        const double y = -h * (0.3 + 0.16 * i) * tall;
        const double half = w * (0.1 + 0.09 * i) * wide;
        r.capsule(-half + (i % 2 ? flick : 0), y + 1, half, y - 1.5, 0.7, 0.7);
      }
      // Dust kicked up at its foot.
      part(Material::second);
      r.ellipse(0, -h * 0.04, w * 0.2, h * 0.04);
      if (!hasWord(c, "Stalker")) {
        eye(-w * 0.22, -h * 0.8 * tall);
        eye(-w * 0.06, -h * 0.82 * tall);
      }
      return true;
    }
    case 'i': {
      // Shards leaning out from a frozen core.
      part(Material::second);
      for (int i = 0; i < 5; ++i) {
        const double x = -w * 0.3 + i * w * 0.15 * wide;
        const double top = -h * (0.55 + 0.45 * ((i * 3) % 5) / 4.0) * tall;
        r.polygon({{x - w * 0.08, -0.5}, {x + w * 0.08, -0.5}, {x + w * 0.03, top}});
      }
      part(Material::body);
      r.polygon({{-w * 0.2, -h * 0.15}, {w * 0.2, -h * 0.15}, {w * 0.12, -h * 0.7 * tall}, {-w * 0.14, -h * 0.72 * tall}});
      part(Material::body);
      r.polygon({{-w * 0.2, -h * 0.55}, {-w * 0.48 - flick, -h * 0.42}, {-w * 0.2, -h * 0.4}});
      eye(-w * 0.12, -h * 0.6 * tall);
      eye(w * 0.0, -h * 0.61 * tall);
      return true;
    }
    case 'e': {
      if (hasWord(c, "Xorn")) {
        // A barrel of stone on three stubby legs, three arms and a mouth on top.
        part(Material::body);
        r.ellipse(0, -h * 0.45, w * 0.34 * wide, h * 0.38);
        for (double x : {-w * 0.2, 0.0, w * 0.2}) {
          part(Material::body);
          r.rect(x - w * 0.06, -h * 0.12, x + w * 0.06, -0.5);
          r.capsule(x, -h * 0.7, x * 2.1, -h * 0.98 - (x < 0 ? flick : 0), w * 0.05, w * 0.035);
        }
        part(Material::accent);
        r.ellipse(0, -h * 0.8, w * 0.15, h * 0.05);
        eye(-w * 0.2, -h * 0.55);
        eye(-w * 0.05, -h * 0.56);
        return true;
      }
      if (hasWord(c, "Galeb")) {
        // A boulder with a face and stubby limbs.
        part(Material::body);
        r.ellipse(0, -h * 0.48, w * 0.4 * wide, h * 0.44);
        part(Material::body);
        r.ellipse(-w * 0.38, -h * 0.22, w * 0.1, h * 0.12);
        r.ellipse(-w * 0.2, -h * 0.06, w * 0.12, h * 0.06);
        r.ellipse(w * 0.2, -h * 0.06, w * 0.12, h * 0.06);
        part(Material::accent);
        r.capsule(-w * 0.3, -h * 0.38, -w * 0.1, -h * 0.36, 0.8, 0.8);
        eye(-w * 0.28, -h * 0.58);
        eye(-w * 0.1, -h * 0.6);
        return true;
      }
      // A hulk of boulders: shoulders above a sunken head, fists to the ground.
      const double shoulderY = -h * 0.68 * tall;
      for (double x : {-w * 0.12, w * 0.14}) {
        part(Material::body);
        r.rect(x - w * 0.09, -h * 0.3, x + w * 0.09, -0.5);
      }
      part(Material::body);
      r.polygon({{-w * 0.32 * wide, shoulderY}, {w * 0.32 * wide, shoulderY - h * 0.04}, {w * 0.22, -h * 0.28},
                 {-w * 0.22, -h * 0.28}});
      part(Material::body);
      r.ellipse(-w * 0.08, shoulderY - h * 0.06, w * 0.12, h * 0.09);
      part(Material::accent);
      for (int i = 0; i < 3; ++i) r.ellipse(draw(-0.2, 0.2) * w, -h * draw(0.35, 0.6), w * 0.06, h * 0.05);
      for (double side : {-1.0, 1.0}) {
        part(Material::body);
        const double sx = side * w * 0.3 * wide;
        r.capsule(sx, shoulderY + h * 0.04, sx + side * w * 0.1 - (side < 0 ? flick : 0), -h * 0.15, w * 0.08, w * 0.07);
        part(Material::accent);
        r.ellipse(sx + side * w * 0.1 - (side < 0 ? flick : 0), -h * 0.1, w * 0.12, h * 0.1);
      }
      eye(-w * 0.14, shoulderY - h * 0.07);
      eye(-w * 0.03, shoulderY - h * 0.07);
      return true;
    }
    case 'f': {
      // A living flame: a teardrop body flickering into tongues of fire.
      part(Material::second);
      const int tongues = 3 + drawInt(0, 2);
      for (int i = 0; i < tongues; ++i) {
        const double x = -w * 0.3 + i * w * 0.6 / (tongues - 1);
        const double top = -h * (0.62 + 0.38 * ((i * 2 + 1) % tongues) / tongues) * tall;
        const double lean = (x < 0 ? -1 : 1) * w * 0.06;
        r.polygon({{x - w * 0.16, -h * 0.3}, {x + lean + (i % 2 ? flick : -flick), top}, {x + w * 0.16, -h * 0.3}});
      }
      part(Material::body);
      r.ellipse(0, -h * 0.3, w * 0.26 * wide, h * 0.22);
      r.polygon({{-w * 0.2, -h * 0.15}, {w * 0.2, -h * 0.15}, {w * 0.02, -0.5}, {-w * 0.02, -0.5}});
      part(Material::eye);
      r.polygon({{-w * 0.14, -h * 0.22}, {-w * 0.02, -h * 0.5}, {w * 0.08, -h * 0.22}});
      part(Material::second);
      r.capsule(-w * 0.25, -h * 0.45, -w * 0.45 - flick, -h * 0.6, w * 0.06, w * 0.03);
      r.capsule(w * 0.25, -h * 0.45, w * 0.44, -h * 0.62, w * 0.06, w * 0.03);
      eye(-w * 0.14, -h * 0.36);
      eye(w * 0.0, -h * 0.37);
      return true;
    }
    default: return false;
  }
}

// A mephit: a small winged imp of two elements, its wings, lower body and
// head made of its stuff, so the six are told apart by their outline: ice
// shard wings and icicles, a steam cloud for legs, a squat mud heap sitting
// in its puddle, a dust devil's funnel, magma dripping to the ground, a
// smoke tail curling up behind.
void Painter::mephit() {
  const char kind = hasWord(c, "Ice")     ? 'i'
                    : hasWord(c, "Steam") ? 's'
                    : hasWord(c, "Mud")   ? 'm'
                    : hasWord(c, "Dust")  ? 'd'
                    : hasWord(c, "Magma") ? 'g'
                    : hasWord(c, "Smoke") ? 'k'
                                          : ' ';
  const bool squat = kind == 'm';
  const double lift = down || squat ? 0 : h * (kind == 'd' ? 0.3 : 0.16);
  const double torsoW = w * (squat ? 0.3 : 0.15);
  const double torsoH = h * (squat ? 0.2 : 0.15);
  const double torsoCy = squat ? -h * 0.24 : -lift - h * 0.42;
  const double headR = h * (squat ? 0.15 : 0.13);
  const double hx = -torsoW * (squat ? 0.3 : 0.5);
  const double hy = torsoCy - torsoH - headR * (squat ? 0.4 : 0.75);
  const double flap = t * 0.8;
  const double wingY = torsoCy - torsoH * 0.6;
  // Wings first, behind the body.
  switch (kind) {
    case 'i':
      // Three long shards of ice fanned up and back.
      part(Material::second);
      for (int i = 0; i < 3; ++i) {
        const double a = 0.55 + i * 0.42 - flap * 0.1;
        const double len = h * (0.55 - i * 0.1);
        const double tx = torsoW * 0.3 + std::cos(a) * len, ty = wingY - std::sin(a) * len;
        r.polygon({{torsoW * 0.1, wingY - 1.5}, {tx, ty}, {torsoW * 0.5 + std::cos(a - 0.4) * len * 0.4,
                                                         wingY - std::sin(a - 0.4) * len * 0.4 + 1.5}});
      }
      break;
    case 's':
      // Wings of steam: puffs rising behind the shoulders.
      part(Material::second);
      for (int i = 0; i < 4; ++i) {
        const double f = i / 3.0;
        r.ellipse(torsoW * 0.6 + f * w * 0.28, wingY - f * h * 0.32 - flap, h * (0.1 - 0.015 * i), h * (0.09 - 0.012 * i));
      }
      break;
    case 'm':
      // Stubby wings drooping from a heavy back.
      part(Material::second);
      r.polygon({{torsoW * 0.2, torsoCy - torsoH * 0.8}, {torsoW * 0.2 + w * 0.3, torsoCy - torsoH * 1.3 - flap},
                 {torsoW * 0.3 + w * 0.32, torsoCy + torsoH * 0.2}, {torsoW * 0.2 + w * 0.16, torsoCy - torsoH * 0.1},
                 {torsoW * 0.5, torsoCy + torsoH * 0.3}});
      break;
    default:
      drawWings(torsoW * 0.2, wingY, w * (kind == 'd' ? 0.75 : 0.62), h * (kind == 'd' ? 0.42 : 0.36), false,
                Material::second);
      break;
  }
  // The lower body.
  switch (kind) {
    case 'i':
      for (double x : {-torsoW * 0.45, torsoW * 0.35}) {
        part(Material::body);
        r.capsule(x, torsoCy + torsoH * 0.6, x - 1, torsoCy + torsoH + h * 0.14, 1.2, 0.9);
      }
      part(Material::second);
      for (int i = 0; i < 3; ++i) {
        const double x = -torsoW * 0.6 + i * torsoW * 0.6;
        r.polygon({{x - 1.2, torsoCy + torsoH * 0.7}, {x + 1.2, torsoCy + torsoH * 0.7}, {x, torsoCy + torsoH + h * (0.1 + 0.05 * (i % 2))}});
      }
      break;
    case 's':
      part(Material::second);
      for (int i = 0; i < 3; ++i) {
        const double y = torsoCy + torsoH * 0.8 + i * h * 0.08;
        r.ellipse(-torsoW * 0.1 + (i % 2 ? 1.0 : -1.0) * t, y, torsoW * (1.1 - 0.3 * i), h * 0.06);
      }
      break;
    case 'm':
      part(Material::second);
      r.ellipse(0, -h * 0.03, w * 0.46, h * 0.05);
      for (double x : {-torsoW * 0.6, torsoW * 0.55}) {
        part(Material::body);
        r.ellipse(x, -h * 0.07, torsoW * 0.35, h * 0.08);
      }
      break;
    case 'd':
      // A dust devil spinning beneath it, down to a point on the ground.
      part(Material::second);
      r.polygon({{-torsoW * 1.3, torsoCy + torsoH * 0.5}, {torsoW * 1.3, torsoCy + torsoH * 0.5},
                 {torsoW * 0.3 + t, -h * 0.1}, {flap, -0.5}, {-torsoW * 0.3, -h * 0.1}});
      part(Material::accent);
      for (int i = 0; i < 3; ++i) {
        const double y = torsoCy + torsoH + i * (-torsoCy - torsoH) * 0.28;
        const double half = torsoW * (1.0 - 0.3 * i);
        r.capsule(-half, y, half, y + 1.5, 0.6, 0.6);
      }
      break;
    case 'g':
      for (double x : {-torsoW * 0.45, torsoW * 0.35}) {
        part(Material::body);
        r.capsule(x, torsoCy + torsoH * 0.6, x - 1, torsoCy + torsoH + h * 0.12, 1.3, 1.0);
      }
      // Magma drips falling to a glowing pool.
      part(Material::accent);
      for (int i = 0; i < 3; ++i) {
        const double x = -torsoW * 0.8 + i * torsoW * 0.8;
        const double y0 = torsoCy + torsoH * 0.3, y1 = -h * (0.08 + 0.1 * (i % 2)) + t;
        r.capsule(x, y0, x + 0.3, y1, 1.0, 1.3);
      }
      r.ellipse(0, -h * 0.03, w * 0.3, h * 0.04);
      break;
    case 'k': {
      // Its legs trail away as smoke curling up behind it.
      part(Material::second);
      for (int i = 0; i < 6; ++i) {
        const double f = i / 5.0;
        const double a = f * kPi * 0.9;
        const double x = torsoW * 0.3 + std::sin(a) * w * 0.34 + t * f;
        const double y = torsoCy + torsoH * 0.9 - std::cos(a) * h * 0.05 - f * h * 0.42;
        r.ellipse(x, y, h * (0.05 + 0.04 * f), h * (0.05 + 0.03 * f));
      }
      break;
    }
    default:
      for (double x : {-torsoW * 0.45, torsoW * 0.35}) {
        part(Material::body);
        r.capsule(x, torsoCy + torsoH * 0.6, x - 1, torsoCy + torsoH + h * 0.14, 1.2, 0.9);
      }
      break;
  }
  part(Material::body);
  if (squat) {
    // A heap with a face: wider below than above, drips down its sides.
    r.polygon({{-torsoW * 1.2, -h * 0.06}, {torsoW * 1.2, -h * 0.06}, {torsoW * 0.8, torsoCy - torsoH},
               {-torsoW * 0.8, torsoCy - torsoH}});
    part(Material::second);
    for (int i = 0; i < 3; ++i) r.ellipse(-torsoW * 0.6 + i * torsoW * 0.55, torsoCy - torsoH * 0.2 + i, 1.2, 1.8);
  } else {
    r.ellipse(0, torsoCy, torsoW, torsoH);
  }
  // Thin arms, the front one reaching forward with claws.
  part(Material::body);
  r.capsule(-torsoW * 0.7, torsoCy - torsoH * 0.4, -torsoW * 1.6 - w * 0.1 - t, torsoCy + torsoH * 0.1, 1.1, 0.8);
  part(Material::accent);
  r.polygon({{-torsoW * 1.6 - w * 0.1 - t, torsoCy - 0.5}, {-torsoW * 1.6 - w * 0.16 - t, torsoCy + torsoH * 0.3},
             {-torsoW * 1.6 - w * 0.08 - t, torsoCy + torsoH * 0.6}});
  part(Material::body);
  r.ellipse(hx, hy, headR * (squat ? 1.2 : 1.0), headR * (squat ? 0.85 : 1.0));
  // Pointed ears, or the mark of its element on its head.
  switch (kind) {
    case 'i':
      part(Material::second);
      for (int i = 0; i < 4; ++i) {
        const double x = hx - headR * 0.75 + i * headR * 0.5;
        r.polygon({{x - 1, hy - headR * 0.6}, {x + 0.3, hy - headR * (1.5 + 0.35 * (i % 2))}, {x + 1.2, hy - headR * 0.6}});
      }
      break;
    case 'g':
    case 'k': drawHorns(hx + headR * 0.4, hy - headR * 0.6, headR * 0.8, 0.5); break;
    case 'm': break;
    default:
      part(Material::body);
      r.polygon({{hx + headR * 0.3, hy - headR * 0.5}, {hx + headR * 1.5, hy - headR * 1.4}, {hx + headR * 0.8, hy}});
      break;
  }
  eye(hx - headR * 0.45, hy - headR * 0.1);
  eye(hx + headR * 0.15, hy - headR * 0.15);
}

// The four genies, each a great figure of its element from the waist: a
// djinni with crossed arms over a whirlwind that curls away behind it, a
// horned efreeti in flames with a scimitar raised, a marid on a cresting
// wave with a trident, a dao on legs of stone shouldering a maul.
void Painter::genie() {
  const char kind = hasWord(c, "Djinni") ? 'a' : hasWord(c, "Efreeti") ? 'f' : hasWord(c, "Marid") ? 'w' : 'e';
  const double flick = t * 1.5;
  const double torsoW = w * (kind == 'e' ? 0.3 : 0.25);
  const double torsoTop = -h * (kind == 'e' ? 0.72 : 0.78);
  const double waistY = -h * (kind == 'e' ? 0.4 : 0.46);
  const double headR = h * 0.08;
  const double hx = -torsoW * 0.15, hy = torsoTop - headR * 0.9;
  // What it rises from.
  switch (kind) {
    case 'a':
      // A whirlwind tail, swept back and curling to a point off the ground.
      part(Material::second);
      r.polygon({{-torsoW * 0.8, waistY}, {torsoW * 0.8, waistY}, {w * 0.3 + flick, -h * 0.2}, {w * 0.46, -h * 0.32 - flick},
                 {w * 0.4, -h * 0.12}, {w * 0.1, -h * 0.1}, {-torsoW * 0.5, -h * 0.28}});
      part(Material::accent);
      for (int i = 0; i < 3; ++i) {
        const double f = (i + 1) / 4.0;
        const double y = waistY + f * h * 0.3;
        r.capsule(-torsoW * (0.8 - f), y, torsoW * (0.8 - f * 0.3) + f * w * 0.15, y + 1.5, 0.7, 0.7);
      }
      break;
    case 'f':
      // A column of fire, its tongues licking up around the waist.
      part(Material::second);
      r.polygon({{-torsoW * 1.1, waistY}, {torsoW * 1.1, waistY}, {torsoW * 0.9, -h * 0.15}, {w * 0.4, -h * 0.28 + flick},
                 {torsoW * 0.7, -0.5}, {-torsoW * 0.1 + flick, -h * 0.12}, {-torsoW * 0.8, -0.5},
                 {-w * 0.42, -h * 0.3 - flick}, {-torsoW * 0.9, -h * 0.2}});
      // Tongues of flame rising past its shoulders.
      for (double side : {-1.0, 1.0}) {
        r.polygon({{side * torsoW * 0.5, waistY}, {side * torsoW * 1.5, waistY - h * 0.05},
                   {side * (torsoW * 1.7 + flick), torsoTop - h * 0.08}, {side * torsoW * 1.15, waistY - h * 0.12},
                   {side * torsoW * 1.05, waistY + h * 0.1}});
      }
      break;
    case 'w':
      // A cresting wave curling forward beneath it.
      part(Material::second);
      r.polygon({{-torsoW * 0.8, waistY}, {torsoW * 0.8, waistY}, {torsoW * 1.2, -h * 0.2}, {w * 0.48, -0.5},
                 {-w * 0.4, -0.5}, {-w * 0.48, -h * 0.2 - flick}, {-w * 0.36, -h * 0.3 - flick}, {-w * 0.26, -h * 0.18},
                 {-torsoW * 0.7, -h * 0.25}});
      part(Material::glint);
      r.capsule(-w * 0.42, -h * 0.26 - flick, -w * 0.3, -h * 0.3 - flick, 0.8, 0.8);
      break;
    default:
      // Legs of stone on broad feet.
      for (double x : {-torsoW * 0.55, torsoW * 0.55}) {
        part(Material::body);
        r.capsule(x, waistY, x * 1.15, -h * 0.06, torsoW * 0.36, torsoW * 0.3);
        r.rect(x * 1.15 - torsoW * 0.42, -h * 0.07, x * 1.15 + torsoW * 0.36, -0.5);
      }
      break;
  }
  // The back arm and its hand.
  part(Material::body);
  if (kind == 'a') {
    r.capsule(torsoW * 0.9, torsoTop + h * 0.03, -torsoW * 0.5, torsoTop + h * 0.15, torsoW * 0.2, torsoW * 0.17);
  } else {
    r.capsule(torsoW * 0.9, torsoTop + h * 0.03, torsoW * 1.3, waistY - h * 0.02, torsoW * 0.22, torsoW * 0.18);
  }
  // A broad chest tapering to the waist.
  part(Material::body);
  r.polygon({{-torsoW * 1.05, torsoTop}, {torsoW * 1.05, torsoTop}, {torsoW * 0.6, waistY + 1}, {-torsoW * 0.6, waistY + 1}});
  r.ellipse(-torsoW * 0.9, torsoTop + h * 0.03, torsoW * 0.32, torsoW * 0.28);
  r.ellipse(torsoW * 0.9, torsoTop + h * 0.03, torsoW * 0.32, torsoW * 0.28);
  part(Material::accent);
  r.rect(-torsoW * 0.65, waistY - h * 0.04, torsoW * 0.65, waistY + 0.5);
  if (kind == 'e') {
    // Crystal spurs on the shoulders.
    spikes(-torsoW * 1.2, torsoTop, -torsoW * 0.5, torsoTop, 2, torsoW * 0.5);
    spikes(torsoW * 0.5, torsoTop, torsoW * 1.2, torsoTop, 2, torsoW * 0.5);
  }
  // The front arm and what it holds.
  const double sx = -torsoW * 0.9, sy = torsoTop + h * 0.03;
  switch (kind) {
    case 'a': {
      // Crossed over the chest.
      part(Material::body);
      r.capsule(sx, sy, torsoW * 0.6, torsoTop + h * 0.1, torsoW * 0.22, torsoW * 0.18);
      break;
    }
    case 'f': {
      // Raised, a curved blade over the head.
      const double gx = -torsoW * 1.5, gy = torsoTop - h * 0.12 - flick * 0.5;
      part(Material::body);
      r.capsule(sx, sy, gx, gy, torsoW * 0.22, torsoW * 0.18);
      part(Material::glint);
      r.polygon({{gx, gy}, {gx + w * 0.08, gy - h * 0.12}, {gx + w * 0.28, gy - h * 0.16}, {gx + w * 0.12, gy - h * 0.06}});
      break;
    }
    case 'w': {
      // Held out, a trident standing taller than its head.
      const double gx = -torsoW * 1.6, gy = waistY - h * 0.05;
      part(Material::body);
      r.capsule(sx, sy, gx, gy, torsoW * 0.2, torsoW * 0.17);
      part(Material::glint);
      r.capsule(gx, -h * 0.15, gx, torsoTop - h * 0.2, 0.9, 0.9);
      const double ty = torsoTop - h * 0.2;
      r.capsule(gx - w * 0.07, ty, gx + w * 0.07, ty, 0.8, 0.8);
      for (double dx : {-w * 0.07, 0.0, w * 0.07}) {
        r.polygon({{gx + dx - 1, ty}, {gx + dx, ty - h * 0.08}, {gx + dx + 1, ty}});
      }
      break;
    }
    default: {
      // A great maul carried on the shoulder, its head above and behind.
      const double gx = -torsoW * 1.2, gy = torsoTop + h * 0.1;
      part(Material::body);
      r.capsule(sx, sy, gx, gy, torsoW * 0.26, torsoW * 0.22);
      part(Material::accent);
      r.capsule(gx, gy + h * 0.04, torsoW * 0.8, torsoTop - h * 0.16, 1.0, 1.0);
      part(Material::second);
      r.rect(torsoW * 0.5, torsoTop - h * 0.26, torsoW * 1.4, torsoTop - h * 0.08);
      break;
    }
  }
  // Head and headgear.
  part(Material::body);
  r.ellipse(hx, hy, headR, headR * 1.1);
  switch (kind) {
    case 'a':
      // A turban with a jewel and a plume.
      part(Material::second);
      r.ellipse(hx + headR * 0.1, hy - headR * 0.8, headR * 1.2, headR * 0.7);
      part(Material::accent);
      r.ellipse(hx - headR * 0.6, hy - headR * 0.8, headR * 0.3, headR * 0.3);
      r.capsule(hx + headR * 0.2, hy - headR * 1.3, hx + headR * 1.2, hy - headR * 2.4 - flick * 0.3, 1.0, 0.6);
      break;
    case 'f':
      drawHorns(hx - headR * 0.5, hy - headR * 0.7, headR * 1.1, -0.3);
      drawHorns(hx + headR * 0.6, hy - headR * 0.7, headR * 1.1, 0.5);
      break;
    case 'w':
      // Fins for ears and a crest.
      part(Material::second);
      r.polygon({{hx - headR * 0.4, hy - headR * 0.9}, {hx + headR * 1.8, hy - headR * 1.8}, {hx + headR * 0.9, hy}});
      break;
    default:
      // A beard of stone.
      part(Material::accent);
      r.polygon({{hx - headR * 0.9, hy + headR * 0.3}, {hx + headR * 0.7, hy + headR * 0.3}, {hx - headR * 0.2, hy + headR * 1.9}});
      break;
  }
  eye(hx - headR * 0.5, hy - headR * 0.15);
  eye(hx + headR * 0.1, hy - headR * 0.15);
}

void Painter::elemental() {
  const auto words = nameWords(c.name);
  const auto any = [&](std::initializer_list<std::string_view> list) {
    return std::any_of(list.begin(), list.end(), [&](std::string_view s) { return hasWord(c, s); });
  };
  const bool rock = any({"Earth", "Stone", "Galeb", "Xorn", "Dao", "Dust", "Mud", "Sandman", "Cinder", "Hulk"});
  const bool flame = c.traits.has(flames) && !rock;
  const bool small = hasWord(c, "Mephit") || hasWord(c, "Magmin") || hasWord(c, "Azer");
  const double flick = t * 1.5;
  const bool genie = any({"Efreeti", "Djinni", "Marid", "Dao"});
  if (hasWord(c, "Mephit")) return mephit();
  if (genie) return this->genie();
  if (!small && !genie && elementalBody(any({"Water", "Tide"}) ? 'w'
                                        : any({"Air", "Gale", "Tempest", "Stalker"}) ? 'a'
                                        : hasWord(c, "Ice") ? 'i'
                                        : any({"Earth", "Stone", "Galeb", "Xorn", "Sandman", "Hulk"}) ? 'e'
                                        : c.traits.has(flames) || hasWord(c, "Lava") ? 'f'
                                                                                       : ' ')) {
    return;
  }
  const double torsoCy = -h * 0.58;
  const double torsoW = w * 0.32;
  const double torsoH = h * 0.26;
  if (small) drawWings(0, torsoCy - torsoH * 0.5, w * 0.6, h * 0.35, false, Material::second);
  // The lower body: a tapering column of the element, or legs of rock.
  if (rock) {
    for (double x : {-torsoW * 0.5, torsoW * 0.5}) {
      part(Material::body);
      r.ellipse(x, -h * 0.18, torsoW * 0.45, h * 0.18);
    }
  } else {
    part(Material::second);
    r.polygon({{-torsoW * 0.8, torsoCy}, {torsoW * 0.8, torsoCy}, {torsoW * 0.3 + flick, -h * 0.12}, {flick, -0.5}, {-torsoW * 0.3, -h * 0.1}});
  }
  if (flame) {
    part(Material::second);
    r.polygon({{-torsoW * 1.1, torsoCy}, {-torsoW * 0.6 - flick, -h * 0.98}, {-torsoW * 0.1, torsoCy - torsoH},
               {torsoW * 0.4 + flick, -h}, {torsoW * 1.1, torsoCy}});
  }
  part(Material::body);
  r.ellipse(0, torsoCy, torsoW, torsoH);
  part(Material::body);
  r.ellipse(-torsoW * 0.25, torsoCy - torsoH * 1.15, torsoW * 0.55, torsoH * 0.6);
  if (rock) {
    part(Material::accent);
    for (int i = 0; i < 3; ++i) r.ellipse(draw(-0.6, 0.6) * torsoW, torsoCy + draw(-0.4, 0.4) * torsoH, torsoW * 0.2, torsoH * 0.18);
  } else {
    part(Material::accent);
    r.capsule(-torsoW * 0.6, torsoCy - torsoH * 0.1, torsoW * 0.5, torsoCy + torsoH * 0.3, 0.8, 0.8);
  }
  if (c.traits.has(crown)) drawCrown(-torsoW * 0.25, torsoCy - torsoH * 1.6, torsoW * 0.6);
  if (c.traits.has(horns)) drawHorns(-torsoW * 0.1, torsoCy - torsoH * 1.6, torsoW * 0.4, 0.5);
  // Arms.
  for (double side : {1.0, -1.0}) {
    part(rock ? Material::body : Material::second);
    const double sx = side * torsoW * 0.9;
    r.capsule(sx, torsoCy - torsoH * 0.3, sx + side * torsoW * 0.5 - (side < 0 ? flick : 0), torsoCy + torsoH * 0.9,
              torsoW * 0.3, torsoW * 0.22);
  }
  eye(-torsoW * 0.55, torsoCy - torsoH * 1.2);
  eye(-torsoW * 0.1, torsoCy - torsoH * 1.25);
}

void Painter::fish(bool shark) {
  const double lift = down ? 0 : h * 0.1;
  const double cy = -lift - h * 0.45;
  const double bodyW = w * (shark ? 0.44 : 0.36);
  const double bodyH = h * (shark ? 0.26 : 0.34);
  const bool neck = c.traits.has(longNeck) || hasWord(c, "Plesiosaurus") || hasWord(c, "Plesiosaur");
  const bool horse = hasWord(c, "Horse") || hasWord(c, "Hippocampus");
  const double flap = t * 1.5;
  part(Material::body);
  r.polygon({{bodyW * 0.8, cy}, {w / 2 - 1, cy - bodyH * 1.1 + flap}, {w / 2 - bodyW * 0.25, cy}, {w / 2 - 1, cy + bodyH * 0.9 - flap}});
  part(Material::second);
  r.polygon({{-bodyW * 0.2, cy - bodyH * 0.8}, {bodyW * 0.25, cy - bodyH * (shark ? 1.9 : 1.5)}, {bodyW * 0.45, cy - bodyH * 0.7}});
  part(Material::body);
  r.ellipse(0, cy, bodyW, bodyH);
  part(Material::second);
  r.ellipse(-bodyW * 0.1, cy + bodyH * 0.45, bodyW * 0.8, bodyH * 0.4);
  part(Material::body);
  r.polygon({{-bodyW * 0.2, cy + bodyH * 0.3}, {bodyW * 0.1 + flap, cy + bodyH * 1.4}, {bodyW * 0.3, cy + bodyH * 0.3}});
  double headX = -bodyW * 0.85, headY = cy - bodyH * 0.1;
  if (neck || horse) {
    headX = -bodyW * 0.9;
    headY = -h + bodyH * 0.5;
    part(Material::body);
    r.capsule(-bodyW * 0.5, cy - bodyH * 0.3, headX, headY, bodyH * 0.35, bodyH * 0.3);
    r.ellipse(headX, headY, bodyH * 0.45, bodyH * 0.38);
    r.ellipse(headX - bodyH * 0.45, headY + bodyH * 0.1, bodyH * 0.35, bodyH * 0.22);
    if (horse) {
      part(Material::second);
      r.capsule(headX + bodyH * 0.3, headY - bodyH * 0.2, -bodyW * 0.3, cy - bodyH * 0.8, 1.2, 1.0);
    }
  }
  if (shark) {
    part(Material::accent);
    r.polygon({{-bodyW * 0.95, cy + bodyH * 0.25}, {-bodyW * 0.55, cy + bodyH * 0.15}, {-bodyW * 0.6, cy + bodyH * 0.45}});
    part(Material::second);
    r.capsule(-bodyW * 0.3, cy - bodyH * 0.2, -bodyW * 0.35, cy + bodyH * 0.2, 0.5, 0.5);
  }
  eye(headX + (neck || horse ? 0 : bodyW * 0.25), headY - (neck || horse ? bodyH * 0.15 : bodyH * 0.3));
}

void Painter::crab() {
  const double cy = -h * (down ? 0.25 : 0.45);
  const double shellW = w * 0.34;
  const double shellH = h * 0.24;
  const double legSpread = down ? 0.3 : 1.0;
  // Three walking legs a side, splayed out from under the shell.
  for (double side : {-1.0, 1.0}) {
    for (int i = 0; i < 3; ++i) {
      part(Material::accent);
      const double x = side * shellW * (0.15 + 0.25 * i);
      const double kneeX = x + side * shellW * 0.4;
      const double kneeY = cy - shellH * 0.4 * legSpread;
      r.capsule(x, cy, kneeX, kneeY, 1.2, 1.0);
      r.capsule(kneeX, kneeY, kneeX + side * shellW * 0.15, -0.5, 1.0, 0.7);
    }
  }
  part(Material::body);
  r.ellipse(0, cy, shellW, shellH);
  part(Material::second);
  r.ellipse(-shellW * 0.1, cy + shellH * 0.4, shellW * 0.7, shellH * 0.35);
  // Claws raised to the front.
  const double clawY = cy - shellH * (1.2 + t * 0.2) * legSpread;
  for (double dx : {0.0, shellW * 0.35}) {
    part(Material::body);
    r.capsule(-shellW * 0.6 + dx, cy - shellH * 0.2, -shellW * 1.0 + dx * 0.5, clawY, 1.6, 1.4);
    r.ellipse(-shellW * 1.05 + dx * 0.5, clawY - shellH * 0.3, shellW * 0.32, shellH * 0.45);
    part(Material::second);
    r.polygon({{-shellW * 1.3 + dx * 0.5, clawY - shellH * 0.5}, {-shellW * 1.38 + dx * 0.5, clawY - shellH * 1.2},
               {-shellW * 1.0 + dx * 0.5, clawY - shellH * 0.6}});
  }
  part(Material::body);
  r.capsule(-shellW * 0.4, cy - shellH * 0.8, -shellW * 0.45, cy - shellH * 1.5, 0.8, 0.8);
  eye(-shellW * 0.5, cy - shellH * 1.7, eyeSize);
}

void Painter::tentacled() {
  const double headR = std::min(w * 0.28, h * 0.3);
  const double cy = -h + headR * 1.25;
  const int arms = 6 + std::min(age, 2);
  for (int i = 0; i < arms; ++i) {
    part(i % 2 ? Material::body : Material::second);
    const double x0 = -headR * 0.7 + i * headR * 1.4 / (arms - 1);
    const double side = x0 < 0 ? -1 : 1;
    double px = x0, py = cy + headR * 0.6;
    const double reach = w * 0.5 - headR * 0.3;
    for (int s = 1; s <= 5; ++s) {
      const double f = s / 5.0;
      const double nx = x0 + side * f * reach * (0.4 + 0.6 * std::abs(x0) / headR) + std::sin(f * kPi * 2 + i + t) * 1.5;
      const double ny = cy + headR * 0.6 + f * (-cy - headR * 0.6 - 1) - std::sin(f * kPi) * headR * 0.3;
      r.capsule(px, py, nx, ny, std::max(0.9, headR * 0.22 * (1 - f * 0.7)), std::max(0.7, headR * 0.22 * (1 - f * 0.8)));
      px = nx;
      py = ny;
    }
  }
  part(Material::body);
  r.ellipse(headR * 0.1, cy - headR * 0.15, headR * 1.0, headR * 1.25);
  part(Material::second);
  for (int i = 0; i < 3; ++i) r.ellipse(headR * (0.4 - i * 0.25), cy - headR * (0.7 - i * 0.3), headR * 0.12, headR * 0.12);
  if (c.traits.has(crown)) drawCrown(headR * 0.1, cy - headR * 1.3, headR);
  eye(-headR * 0.55, cy + headR * 0.05, eyeSize + 1);
}

void Painter::arachnid() {
  const bool scorpion = hasWord(c, "Scorpion");
  const bool drider = hasWord(c, "Drider") || hasWord(c, "Aranea");
  const double cy = -h * (down ? 0.22 : 0.42);
  const double abdR = w * 0.2;
  const double cephR = w * 0.12;
  const double legLift = down ? 0.2 : 1.0;
  for (int i = 0; i < 4; ++i) {
    for (int side = 0; side < 2; ++side) {
      part(side == 0 ? Material::second : Material::body);
      const double x = -cephR * 0.8 + i * cephR * 0.5 + side * 1.5;
      const double kneeX = x - w * 0.22 + i * w * 0.15;
      const double kneeY = cy - h * 0.35 * legLift;
      r.capsule(x, cy, kneeX, kneeY, 1.3, 1.1);
      r.capsule(kneeX, kneeY, kneeX - w * 0.06 + i * w * 0.04, -0.5, 1.1, 0.7);
    }
  }
  if (scorpion) {
    part(Material::body);
    double px = abdR * 1.5, py = cy;
    for (int s = 1; s <= 4; ++s) {
      const double a = s * 0.55 + t * 0.1;
      const double nx = abdR * 1.5 + std::sin(a) * abdR * 0.9;
      const double ny = cy - (1 - std::cos(a)) * h * 0.28 - s * 1.0;
      r.capsule(px, py, nx, ny, abdR * 0.35, abdR * 0.3);
      px = nx;
      py = ny;
    }
    part(Material::accent);
    r.polygon({{px - 1, py}, {px - abdR * 0.6, py + abdR * 0.5}, {px + 1, py + 1}});
  }
  part(Material::body);
  r.ellipse(abdR * (scorpion ? 0.7 : 0.9), cy - abdR * 0.3, abdR * (scorpion ? 1.0 : 1.2), abdR * (scorpion ? 0.6 : 0.95));
  if (!scorpion) {
    part(Material::second);
    r.ellipse(abdR * 1.0, cy - abdR * 0.5, abdR * 0.4, abdR * 0.3);
  }
  part(Material::body);
  r.ellipse(-cephR * 0.6, cy, cephR * 1.1, cephR * 0.8);
  if (scorpion) {
    part(Material::body);
    r.capsule(-cephR, cy, -w * 0.42, cy - h * 0.15, 1.5, 1.2);
    r.ellipse(-w * 0.42, cy - h * 0.18, cephR * 0.6, cephR * 0.45);
  }
  if (drider) {
    part(Material::second);
    r.capsule(-cephR * 1.2, cy - cephR * 0.3, -cephR * 1.5, cy - h * 0.45, cephR * 0.5, cephR * 0.4);
    part(Material::body);
    r.ellipse(-cephR * 1.6, cy - h * 0.52, cephR * 0.45, cephR * 0.5);
    eye(-cephR * 1.9, cy - h * 0.54);
  }
  if (c.traits.has(crown)) drawCrown(-cephR * 0.5, cy - cephR * 0.6, cephR);
  part(Material::accent);
  r.capsule(-cephR * 1.5, cy + cephR * 0.2, -cephR * 1.7, cy + cephR * 0.8, 0.8, 0.6);
  eye(-cephR * 1.2, cy - cephR * 0.35);
  eye(-cephR * 0.7, cy - cephR * 0.5, 1);
  if (age >= 1) eye(-cephR * 0.3, cy - cephR * 0.55, 1);
}

void Painter::insect() {
  const bool long_ = hasWord(c, "Centipede") || hasWord(c, "Megapede") || hasWord(c, "Spine") || hasWord(c, "Reaver");
  const double cy = -h * (down ? 0.22 : 0.38);
  if (long_) {
    const int segments = 7;
    for (int i = segments - 1; i >= 0; --i) {
      const double x = -w * 0.32 + i * w * 0.11;
      const double y = cy - std::sin(i * 0.9 + t) * h * 0.08;
      part(Material::accent);
      r.capsule(x, y, x - 2, -0.5, 0.9, 0.7);
      part(i % 2 ? Material::body : Material::second);
      r.ellipse(x, y, w * 0.08, h * 0.13);
    }
    eye(-w * 0.36, cy - h * 0.05);
    part(Material::accent);
    r.capsule(-w * 0.38, cy - h * 0.1, -w * 0.46, cy - h * 0.3, 0.6, 0.5);
    return;
  }
  const double abdW = w * 0.22, thoraxW = w * 0.12, headR = std::max(2.5, w * 0.08);
  if (c.traits.has(wings) || hasWord(c, "Stirge") || hasWord(c, "Chasme")) {
    part(Material::second);
    r.ellipse(w * 0.05, cy - h * (0.35 + 0.1 * t), w * 0.22, h * 0.16);
  }
  for (int i = 0; i < 3; ++i) {
    part(Material::accent);
    const double x = -thoraxW * 0.6 + i * thoraxW * 0.6;
    r.capsule(x, cy, x - w * 0.08 + i * w * 0.06, cy - h * 0.15 * (down ? 0.2 : 1), 1.1, 1.0);
    r.capsule(x - w * 0.08 + i * w * 0.06, cy - h * 0.15 * (down ? 0.2 : 1), x - w * 0.12 + i * w * 0.1, -0.5, 1.0, 0.7);
  }
  part(Material::body);
  r.ellipse(abdW * 1.0, cy - h * 0.02, abdW, h * 0.2);
  part(Material::second);
  r.capsule(abdW * 0.6, cy - h * 0.18, abdW * 0.7, cy + h * 0.15, 0.7, 0.7);
  part(Material::body);
  r.ellipse(-thoraxW * 0.2, cy - h * 0.03, thoraxW, h * 0.15);
  part(Material::body);
  r.ellipse(-thoraxW - headR * 0.8, cy - h * 0.08, headR, headR * 0.9);
  part(Material::accent);
  r.capsule(-thoraxW - headR * 1.2, cy - h * 0.08 - headR * 0.7, -thoraxW - headR * 2.2, cy - h * 0.4 - t, 0.6, 0.5);
  r.polygon({{-thoraxW - headR * 1.6, cy - h * 0.02}, {-thoraxW - headR * 2.4, cy + headR * 0.6}, {-thoraxW - headR * 1.4, cy + headR * 0.5}});
  if (hasWord(c, "Mantis")) {
    part(Material::body);
    r.capsule(-thoraxW * 0.6, cy - h * 0.1, -thoraxW * 1.2, cy - h * 0.5, 1.2, 1.0);
    r.capsule(-thoraxW * 1.2, cy - h * 0.5, -thoraxW * 2.2, cy - h * 0.3, 1.0, 0.7);
  }
  eye(-thoraxW - headR * 1.2, cy - h * 0.08 - headR * 0.3);
}

void Painter::plant() {
  const auto any = [&](std::initializer_list<std::string_view> list) {
    return std::any_of(list.begin(), list.end(), [&](std::string_view s) { return hasWord(c, s); });
  };
  const double sway = t * 1.2;
  if (any({"Mantrap", "Cobra", "Corpse", "Flower"})) {
    // A bloom on a stalk: a snapping trap's jaws, a cobra's hood, or a
    // great rotten flower, over a spread of leaves.
    const bool trap = hasWord(c, "Mantrap");
    const bool cobra = hasWord(c, "Cobra");
    const double stalkTop = -h * draw(0.6, 0.72);
    const double bx = -w * 0.12 + sway, by = stalkTop;
    part(Material::second);
    r.polygon({{-w * 0.45, -0.5}, {-w * 0.2, -h * 0.22}, {0, -h * 0.04}, {w * 0.2, -h * 0.25}, {w * 0.45, -0.5}});
    part(Material::body);
    r.capsule(w * 0.05, -0.5, bx + w * 0.05, by + h * 0.1, std::max(1.2, w * 0.05), std::max(1.0, w * 0.04));
    if (trap) {
      part(Material::body);
      r.polygon({{bx + w * 0.05, by}, {bx - w * 0.38, by - h * 0.2 - t}, {bx - w * 0.3, by - h * 0.02}});
      r.polygon({{bx + w * 0.05, by + 1}, {bx - w * 0.38, by + h * 0.14}, {bx - w * 0.28, by + h * 0.02}});
      part(Material::glint);
      for (int i = 0; i < 3; ++i) {
        const double x = bx - w * (0.08 + 0.09 * i);
        r.polygon({{x - 1, by - h * (0.04 + 0.05 * i)}, {x, by - h * 0.01}, {x + 1, by - h * (0.04 + 0.05 * i)}});
      }
    } else if (cobra) {
      part(Material::second);
      r.ellipse(bx + w * 0.02, by - h * 0.06, w * 0.2, h * 0.16);
      part(Material::accent);
      r.ellipse(bx - w * 0.06, by - h * 0.1, w * 0.09, h * 0.07);
      eye(bx - w * 0.08, by - h * 0.12);
    } else {
      part(Material::accent);
      for (int p = 0; p < 6; ++p) {
        const double a = p * kPi / 3 + 0.3;
        r.ellipse(bx + std::cos(a) * h * 0.13, by + std::sin(a) * h * 0.1, h * 0.1, h * 0.075);
      }
      part(Material::second);
      r.ellipse(bx, by, h * 0.08, h * 0.07);
      eye(bx - h * 0.03, by - h * 0.02);
    }
    return;
  }
  if (any({"Vine", "Tendriculos"})) {
    // Coiling vines rising from a knot of roots, their ends hooked to grab.
    const int strands = 3 + drawInt(0, 2);
    for (int i = 0; i < strands; ++i) {
      part(i % 2 ? Material::body : Material::second);
      const double x0 = -w * 0.2 + i * w * 0.4 / (strands - 1);
      const double topY = -h * draw(0.55, 0.98);
      const double midX = x0 + draw(-0.2, 0.2) * w + sway;
      r.capsule(x0, -0.5, midX, (topY - 0.5) / 2, 1.6, 1.2);
      r.capsule(midX, (topY - 0.5) / 2, x0 - w * draw(0.05, 0.25), topY, 1.2, 0.8);
      r.capsule(x0 - w * draw(0.05, 0.25), topY, x0 - w * draw(0.2, 0.4), topY + h * 0.08, 0.8, 0.6);
    }
    part(Material::body);
    r.ellipse(0, -h * 0.06, w * 0.28, h * 0.08);
    if (hasWord(c, "Tendriculos")) {
      part(Material::second);
      r.ellipse(w * 0.05, -h * 0.35, w * 0.3, h * 0.3);
      part(Material::accent);
      r.polygon({{-w * 0.22, -h * 0.35}, {-w * 0.02, -h * 0.45}, {-w * 0.02, -h * 0.25}});
    }
    eye(-w * 0.1, -h * 0.2);
    return;
  }
  if (any({"Mound", "Shrub", "Colossus", "Behemoth", "Thornling"})) {
    // A heap of leaves and vines: a bush on root feet, a shambling mound
    // with arms of vines, a hill of moss with a face.
    const bool big = any({"Colossus", "Behemoth"});
    const bool shrub = any({"Shrub", "Thornling"});
    const double top = -h * (shrub ? 0.75 : 0.95);
    const double rx = w * (big ? 0.46 : shrub ? 0.34 : 0.4) * draw(0.9, 1.05);
    if (shrub) {
      for (double x : {-rx * 0.4, rx * 0.4}) {
        part(Material::body);
        r.capsule(x, -h * 0.25, x + draw(-2, 2), -0.6, std::max(1.0, w * 0.04), std::max(0.8, w * 0.03));
      }
    }
    const double cy = shrub ? (top - h * 0.25) / 2 : top / 2;
    part(Material::second);
    r.ellipse(0, cy, rx, (shrub ? (-h * 0.25 - top) : -top) / 2);
    if (!shrub) r.polygon({{-rx, cy}, {rx, cy}, {rx * 1.15, -0.5}, {-rx * 1.15, -0.5}});
    // Leaf clumps on the outline.
    for (int i = 0; i < 5; ++i) {
      part(i % 2 ? Material::body : Material::second);
      const double a = kPi * (0.1 + 0.8 * i / 4.0);
      r.ellipse(-std::cos(a) * rx * 0.9, cy - std::sin(a) * (cy - top) * 0.9, rx * 0.28, rx * 0.22);
    }
    if (hasWord(c, "Thornling") || hasWord(c, "Needle")) spikes(-rx * 0.8, cy - (cy - top) * 0.7, rx * 0.8, cy - (cy - top) * 0.7, 5, std::max(2.0, h * 0.12));
    if (!shrub) {
      // Arms of vine reaching forward.
      part(Material::body);
      r.capsule(-rx * 0.6, cy, -rx * 1.25 - t, cy + (0 - cy) * 0.6, std::max(1.5, w * 0.06), std::max(1.0, w * 0.05));
    }
    if (hasWord(c, "Behemoth")) drawHorns(-rx * 0.3, top + 1, rx * 0.3, -0.5);
    eye(-rx * 0.5, cy - (cy - top) * 0.2);
    eye(-rx * 0.15, cy - (cy - top) * 0.25);
    return;
  }
  if (any({"Blight", "Vegepygmy", "Woad", "Dryad", "Hamadryad", "Leshy"})) {
    // A figure of wood and leaves on two legs: a blight of twigs or needles,
    // hunched; a dryad slim with a crown of leaves; a woad with its shield.
    const bool blight = hasWord(c, "Blight");
    const bool slim = any({"Dryad", "Hamadryad"});
    const double legTop = -h * (blight ? 0.34 : 0.42);
    const double bodyW = w * (slim ? 0.12 : blight ? 0.1 : 0.16) * draw(0.9, 1.15);
    const double torsoTop = legTop - h * (slim ? 0.32 : 0.3);
    for (double x : {bodyW * 0.6, -bodyW * 0.6}) {
      part(Material::body);
      r.capsule(x, legTop, x + (blight ? x * 1.5 : 0), -0.8, std::max(1.0, bodyW * 0.35), std::max(0.8, bodyW * 0.3));
    }
    part(Material::body);
    r.polygon({{-bodyW, torsoTop}, {bodyW, torsoTop}, {bodyW * 0.7, legTop + 1}, {-bodyW * 0.7, legTop + 1}});
    const double hx = -bodyW * 0.3, hy = torsoTop - h * 0.08;
    if (blight) {
      // Twigs bristling off the head and back.
      part(Material::body);
      for (int i = 0; i < 5; ++i) {
        const double a = kPi * (0.35 + 0.15 * i);
        r.capsule(hx, hy, hx - std::cos(a) * h * draw(0.15, 0.28), hy - std::sin(a) * h * draw(0.12, 0.22), 0.9, 0.5);
      }
      if (hasWord(c, "Needle")) spikes(-bodyW, torsoTop, bodyW * 1.5, legTop, 4, std::max(2.0, h * 0.08));
      if (hasWord(c, "Tree")) {
        part(Material::body);
        r.capsule(bodyW * 0.8, torsoTop, w * 0.42, -h * 0.95, std::max(1.0, bodyW * 0.4), 0.6);
      }
    } else {
      part(Material::second);
      const int leaves = slim ? 5 : 3;
      for (int i = 0; i < leaves; ++i) {
        r.ellipse(hx + (i - (leaves - 1) / 2.0) * h * 0.06 + h * 0.04, hy - h * (0.05 + 0.03 * (i % 2)), h * 0.07, h * 0.05);
      }
      if (slim) r.capsule(hx + h * 0.05, hy, bodyW * 1.5, legTop + h * 0.05, h * 0.06, h * 0.03);
    }
    part(Material::body);
    r.ellipse(hx, hy, std::max(2.0, h * 0.07), std::max(2.2, h * 0.075));
    // The near arm.
    part(Material::body);
    r.capsule(-bodyW * 0.8, torsoTop + 1, -bodyW * 2.6 - t, torsoTop + h * (slim ? 0.18 : 0.12), std::max(0.9, bodyW * 0.3), 0.7);
    if (hasWord(c, "Woad")) {
      part(Material::accent);
      r.ellipse(-bodyW * 2.2, torsoTop + h * 0.15, std::max(2.0, h * 0.08), std::max(2.5, h * 0.12));
      part(Material::body);
      r.capsule(bodyW * 1.2, -1, bodyW * 1.2, torsoTop - h * 0.25, 0.9, 0.9);
    }
    eye(hx - h * 0.03, hy - h * 0.01);
    return;
  }
  // A walking tree: roots, trunk, branch arms and a crown of leaves, its
  // shape by its kind: an oak's broad crown, a willow's hanging strands, a
  // mangrove's arching roots, a sapling's slim stem.
  const bool willow = any({"Willowhaunt", "Willow"});
  const bool mangrove = hasWord(c, "Mangrove");
  const bool oak = any({"Oak", "Grandfather"});
  const bool sapling = hasWord(c, "Sapling");
  const double trunkW = w * (sapling ? 0.1 : oak ? 0.24 : draw(0.15, 0.21));
  const double trunkTop = -h * (sapling ? 0.7 : draw(0.62, 0.74));
  const int roots = mangrove ? 4 : 2;
  for (int i = 0; i < roots; ++i) {
    part(Material::body);
    const double x = (i - (roots - 1) / 2.0) * trunkW * (mangrove ? 1.4 : 1.8);
    if (mangrove) {
      const double peakY = -h * 0.3;
      r.capsule(0, -h * 0.35, x * 1.3, peakY, trunkW * 0.25, trunkW * 0.2);
      r.capsule(x * 1.3, peakY, x * 1.8, -0.6, trunkW * 0.2, trunkW * 0.16);
    } else {
      r.capsule(0, -h * 0.2, x * 1.4, -0.8, trunkW * 0.35, trunkW * 0.22);
    }
  }
  part(Material::body);
  const double trunkBase = mangrove ? -h * 0.32 : -0.5;
  r.polygon({{-trunkW, trunkBase}, {trunkW, trunkBase}, {trunkW * 0.75, trunkTop}, {-trunkW * 0.75, trunkTop}});
  part(Material::second);
  if (willow) {
    r.ellipse(0, trunkTop - h * 0.05, w * 0.32, h * 0.12);
    for (int i = 0; i < 6; ++i) {
      const double x = -w * 0.38 + i * w * 0.76 / 5;
      r.capsule(x, trunkTop - h * 0.05, x + sway * 0.5, -h * draw(0.15, 0.3), 1.2, 0.8);
    }
  } else {
    const int clumps = (oak ? 5 : sapling ? 2 : 3) + std::min(age, 2);
    const double spread = oak ? 0.2 : sapling ? 0.12 : draw(0.15, 0.2);
    for (int i = 0; i < clumps; ++i) {
      const double x = (i - (clumps - 1) / 2.0) * w * spread;
      r.ellipse(x + sway * (i % 2), trunkTop - h * (0.06 + 0.06 * (i % 2)), w * (oak ? 0.2 : 0.17), h * (sapling ? 0.1 : 0.16));
    }
    if (oak) r.ellipse(0, trunkTop - h * 0.2, w * 0.3, h * 0.12);
  }
  part(Material::body);
  r.capsule(-trunkW * 0.5, trunkTop + h * 0.17, -w * 0.4 - sway, trunkTop + h * draw(0.15, 0.35), trunkW * 0.28, trunkW * 0.18);
  r.capsule(trunkW * 0.5, trunkTop + h * 0.12, w * 0.38, trunkTop + h * draw(0.0, 0.2), trunkW * 0.25, trunkW * 0.16);
  part(Material::accent);
  r.capsule(-trunkW * 0.6, trunkTop + h * 0.34, trunkW * 0.2, trunkTop + h * 0.36, 0.8, 0.8);
  eye(-trunkW * 0.6, trunkTop + h * 0.17);
  eye(-trunkW * 0.05, trunkTop + h * 0.16);
}

void Painter::fungus() {
  const double sway = t * 1.0;
  if (hasWord(c, "Mold")) {
    // A spreading patch on the ground, a few fruiting bumps on it.
    part(Material::second);
    r.ellipse(0, -h * 0.12, w * 0.48, h * 0.12);
    part(Material::body);
    for (int i = 0; i < 4; ++i) r.ellipse(-w * 0.3 + i * w * 0.2, -h * (0.3 + 0.2 * (i % 2)), w * 0.09, h * (0.22 + 0.1 * (i % 2)));
    eye(-w * 0.3, -h * 0.35);
    return;
  }
  if (hasWord(c, "Ascomoid")) {
    // A great rolling puffball, pocked with vents.
    part(Material::body);
    r.ellipse(0, -h * 0.45, w * 0.45, h * 0.45);
    part(Material::accent);
    for (int i = 0; i < 5; ++i) r.ellipse(draw(-0.3, 0.3) * w, -h * draw(0.2, 0.75), w * 0.05, h * 0.05);
    part(Material::second);
    r.polygon({{-w * 0.1, -h * 0.9}, {w * 0.02 + sway, -h * 1.05}, {w * 0.1, -h * 0.88}});
    eye(-w * 0.25, -h * 0.55);
    return;
  }
  if (hasWord(c, "Violet")) {
    // A mushroom on a thick stalk with four lashing tendrils.
    part(Material::body);
    r.polygon({{-w * 0.1, -0.5}, {w * 0.1, -0.5}, {w * 0.07, -h * 0.62}, {-w * 0.07, -h * 0.62}});
    for (int i = 0; i < 4; ++i) {
      part(Material::second);
      const double y = -h * (0.25 + 0.1 * i);
      const double side = i % 2 ? 1.0 : -1.0;
      r.capsule(side * w * 0.05, y, side * w * 0.42 + sway, y + h * 0.12, 1.2, 0.7);
    }
    part(Material::second);
    r.ellipse(sway, -h * 0.7, w * 0.32, h * 0.18);
    eye(-w * 0.04, -h * 0.5);
    return;
  }
  const double capW = w * (hasWord(c, "Shrieker") ? 0.32 : hasWord(c, "Sporeling") ? 0.5 : 0.45);
  const double capH = h * (hasWord(c, "Shrieker") ? 0.22 : 0.3);
  const double stemW = w * (hasWord(c, "Sporeling") ? 0.1 : 0.14);
  if (hasWord(c, "folk") || hasWord(c, "Sporefolk") || hasWord(c, "Sporeling") || hasWord(c, "Queen")) {
    for (double x : {-stemW * 0.5, stemW * 0.5}) {
      part(Material::body);
      r.capsule(x, -h * 0.3, x, -0.6, std::max(1.0, stemW * 0.35), std::max(1.0, stemW * 0.3));
    }
  }
  part(Material::body);
  r.polygon({{-stemW, -h * 0.25}, {stemW, -h * 0.25}, {stemW * 0.8, -h + capH}, {-stemW * 0.8, -h + capH}});
  if (!(hasWord(c, "Sporefolk") || hasWord(c, "Sporeling") || hasWord(c, "Queen"))) {
    part(Material::body);
    r.ellipse(0, -h * 0.15, stemW * 1.6, h * 0.15);
  }
  part(Material::second);
  r.ellipse(sway, -h + capH * 0.9, capW, capH * 0.9);
  r.rect(-capW + sway, -h + capH * 0.9, capW + sway, -h + capH * 1.15);
  part(Material::accent);
  for (int i = 0; i < 3 + age; ++i) {
    r.ellipse(sway + draw(-0.6, 0.6) * capW, -h + capH * draw(0.4, 0.9), std::max(1.0, capW * 0.1), std::max(1.0, capW * 0.08));
  }
  if (c.traits.has(crown)) drawCrown(sway, -h + capH * 0.1, capW * 0.5);
  if (hasWord(c, "Sporefolk")) {
    // Walking folk: arms out from the stem.
    part(Material::body);
    r.capsule(-stemW * 0.8, -h * 0.55, -w * 0.38 - t, -h * 0.4, std::max(1.0, stemW * 0.3), std::max(0.8, stemW * 0.25));
    r.capsule(stemW * 0.8, -h * 0.55, w * 0.3, -h * 0.38, std::max(1.0, stemW * 0.3), std::max(0.8, stemW * 0.25));
  }
  if (hasWord(c, "Shrieker")) {
    // Its mouth, open in a shriek.
    part(Material::accent);
    r.ellipse(-stemW * 0.2, -h * 0.4, stemW * 0.5, h * 0.07);
  }
  eye(-stemW * 0.6, -h * 0.5);
  eye(stemW * 0.1, -h * 0.5);
}

void Painter::swarm() {
  // A heap of small bodies, each touching the next so the swarm reads as one.
  const int count = 6;
  const bool flying = hasWord(c, "Bats") || hasWord(c, "Ravens") || hasWord(c, "Insects");
  const bool snakes = hasWord(c, "Snakes");
  const bool fish = hasWord(c, "Quippers");
  const double unit = std::min(w / 4.2, h / 2.4);
  for (int i = 0; i < count; ++i) {
    const double col = i % 3;
    const double row = i / 3;
    const double x = -w * 0.3 + col * unit * 0.95 + row * unit * 0.5 + ((i * 7) % 3) * 0.6;
    const double y = -unit * 0.6 - row * unit * 0.85 - (flying ? unit * 0.2 + std::sin(i + t * 2) * 1.2 : 0);
    part(i % 2 ? Material::body : Material::second);
    if (snakes) {
      r.capsule(x + unit * 0.6, y + unit * 0.3, x - unit * 0.4, y - unit * 0.2, unit * 0.18, unit * 0.22);
    } else if (fish) {
      r.ellipse(x, y, unit * 0.55, unit * 0.4);
      r.polygon({{x + unit * 0.3, y}, {x + unit * 0.8, y - unit * 0.35}, {x + unit * 0.8, y + unit * 0.35}});
    } else {
      r.ellipse(x, y, unit * 0.5, unit * 0.34);
      if (flying) {
        r.polygon({{x - unit * 0.2, y}, {x + unit * 0.4, y - unit * 0.7 + t}, {x + unit * 0.5, y}});
      } else {
        r.capsule(x + unit * 0.4, y, x + unit * 0.75, y - unit * 0.2, 0.6, 0.5);
      }
    }
    part(i % 2 ? Material::body : Material::second);
    r.ellipse(x - unit * 0.45, y - unit * 0.12, unit * 0.24, unit * 0.22);
    eye(x - unit * 0.55, y - unit * 0.2, 1);
  }
}

void Painter::horror() {
  const double cy = -h * 0.48;
  const double rx = w * 0.32, ry = h * 0.38;
  const int arms = 5 + std::min(age, 3);
  for (int i = 0; i < arms; ++i) {
    part(i % 2 ? Material::second : Material::body);
    const double a = kPi * (0.15 + 0.7 * i / (arms - 1));
    const double sx = -std::cos(a) * rx * 0.8;
    const double sy = cy + std::sin(a) * ry * 0.3;
    double px = sx, py = sy;
    for (int s = 1; s <= 4; ++s) {
      const double f = s / 4.0;
      const double nx = sx - std::cos(a) * f * w * 0.25 + std::sin(f * 5 + i + t) * 1.5;
      const double ny = std::min(-0.8, sy + f * h * 0.35 - std::sin(a) * f * 3);
      r.capsule(px, py, nx, ny, std::max(0.9, rx * 0.14 * (1 - f * 0.6)), std::max(0.7, rx * 0.14 * (1 - f * 0.7)));
      px = nx;
      py = ny;
    }
  }
  part(Material::body);
  r.ellipse(0, cy, rx, ry);
  part(Material::body);
  r.ellipse(rx * 0.4, cy - ry * 0.5, rx * 0.6, ry * 0.55);
  part(Material::second);
  r.ellipse(-rx * 0.45, cy + ry * 0.3, rx * 0.35, ry * 0.22);
  part(Material::glint);
  for (int i = 0; i < 4; ++i) r.rect(-rx * 0.7 + i * rx * 0.15, cy + ry * 0.15, -rx * 0.63 + i * rx * 0.15, cy + ry * 0.25);
  const int eyesCount = 3 + (c.traits.has(manyEyes) ? 3 : 0) + std::min(age, 2);
  for (int i = 0; i < eyesCount; ++i) {
    eye(draw(-0.75, 0.5) * rx, cy + draw(-0.8, 0.05) * ry, chance(0.3) ? eyeSize + 1 : std::max(1, eyeSize));
  }
  if (c.traits.has(crown)) drawCrown(rx * 0.2, cy - ry * 0.95, rx * 0.6);
}

}  // namespace

double creatureAspect(const CreatureSpec& creature) {
  if (const auto folk = folkAspect(creature)) return *folk;
  if (creature.family) {
    switch (*creature.family) {
      case Family::crocodilian: return 2.2;
      case Family::elephantine: return 1.3;
      case Family::bovine: return 1.45;
      case Family::deer: return 1.1;
      case Family::equine: return 1.2;
      case Family::spined: return 1.3;
      case Family::bat: return 1.6;
      case Family::birdFolk: return 0.75;
      case Family::frogFolk: return creature.plan == BodyPlan::quadruped ? 1.3 : 0.85;
      case Family::hand: return 1.3;
      case Family::canine:
      case Family::feline:
      case Family::bear:
      case Family::rodent:
        if (creature.plan == BodyPlan::bipedBeast || creature.plan == BodyPlan::humanoid) break;
        return *creature.family == Family::feline ? 1.6 : *creature.family == Family::rodent ? 1.4 : 1.45;
      case Family::giant: return 0.95;
      case Family::fiend:
        return creature.plan == BodyPlan::flyer ? 1.2 : creature.plan == BodyPlan::bipedBeast ? 1.0 : 0.8;
    }
  }
  return planAspect(creature.plan);
}

double planAspect(BodyPlan plan) {
  switch (plan) {
    case BodyPlan::quadruped: return 1.45;
    case BodyPlan::bipedBeast: return 0.9;
    case BodyPlan::humanoid: return 0.62;
    case BodyPlan::giant: return 0.8;
    case BodyPlan::serpent: return 1.5;
    case BodyPlan::worm: return 1.05;
    case BodyPlan::dragon: return 1.5;
    case BodyPlan::wingedBeast: return 1.4;
    case BodyPlan::bird: return 1.25;
    case BodyPlan::flyer: return 1.0;
    case BodyPlan::floater: return 1.0;
    case BodyPlan::blob: return 1.2;
    case BodyPlan::elemental: return 0.85;
    case BodyPlan::skeletal: return 0.7;
    case BodyPlan::spectral: return 0.8;
    case BodyPlan::construct: return 0.8;
    case BodyPlan::fish: return 1.6;
    case BodyPlan::shark: return 2.0;
    case BodyPlan::crab: return 1.5;
    case BodyPlan::tentacled: return 1.0;
    case BodyPlan::arachnid: return 1.6;
    case BodyPlan::insect: return 1.6;
    case BodyPlan::plant: return 0.9;
    case BodyPlan::fungus: return 0.9;
    case BodyPlan::swarm: return 1.5;
    case BodyPlan::horror: return 1.2;
  }
  return 1.0;
}

std::optional<CreatureSpec> describeCreature(std::string_view name) {
  const std::optional<PlanChoice> choice = choosePlan(name);
  if (!choice) return std::nullopt;
  CreatureSpec spec;
  spec.name = std::string(name);
  spec.plan = choice->plan;
  if (const auto family = chooseFamily(name)) spec.family = family->family;
  spec.traits = traitsOf(name);
  spec.seed = fnv1a64(spec.traits.baseName);
  SplitMix64 colours(spec.seed ^ 0x9e3779b97f4a7c15ull);
  spec.palette = paletteFor(name, spec.plan, spec.traits, colours);
  spec.facesRight = BossSpriteSheet::isMirrored(name);
  return spec;
}

namespace {

// The width and height of a drawn figure.
std::pair<int, int> figureSize(const ArtRaster& raster) {
  int left = raster.width(), right = -1, top = raster.height(), bottom = -1;
  for (int y = 0; y < raster.height(); ++y) {
    for (int x = 0; x < raster.width(); ++x) {
      if (raster.at(x, y).empty()) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  return {right - left + 1, bottom - top + 1};
}

// Draws the creature by its family's own painter; false when its plan draws
// it (no family, or a family that only marks the plan's figure).
bool drawFamily(Painter& painter, const CreatureSpec& creature) {
  if (!creature.family) return false;
  switch (*creature.family) {
    case Family::crocodilian: painter.crocodilian(); return true;
    case Family::elephantine: painter.elephantine(); return true;
    case Family::bovine: painter.bovine(); return true;
    case Family::deer: painter.deer(); return true;
    case Family::equine: painter.equine(); return true;
    case Family::spined: painter.spined(); return true;
    case Family::bat: painter.bat(); return true;
    case Family::birdFolk: painter.birdFolk(); return true;
    case Family::frogFolk: painter.frog(creature.plan != BodyPlan::quadruped); return true;
    case Family::hand: painter.hand(); return true;
    case Family::canine:
    case Family::feline:
    case Family::bear:
    case Family::rodent:
      if (creature.plan == BodyPlan::bipedBeast || creature.plan == BodyPlan::humanoid) return false;
      painter.furredBeast(*creature.family);
      return true;
    case Family::giant: return false;
    case Family::fiend: painter.fiend(); return true;
  }
  return false;
}

}  // namespace

ArtRaster drawCreature(const CreatureSpec& creature, Pose pose, ArtBox box, const Affine& extra) {
  const double extent = std::max(box.width, box.height);
  const int side = static_cast<int>(std::ceil(extent * 1.6)) + 24;
  ArtRaster raster(side, side);
  Affine placement = Affine::translate(side / 2.0, side * 0.7);
  if (creature.facesRight) placement = placement.after(Affine::scale(-1, 1));
  Affine posed;
  // Tall figures fall over and lie on their back; the others collapse where
  // they stand.
  bool upright = false;
  if (pose == Pose::defeated && isUpright(creature.plan)) {
    const auto [width, height] = figureSize(drawCreature(creature, Pose::idle, box));
    upright = width <= height * 0.72;
  }
  switch (pose) {
    case Pose::idle: break;
    case Pose::idleAlt: posed = Affine::scale(1, 0.97); break;
    case Pose::damaged: posed = Affine::translate(1.5, 0).after(Affine::rotate(0.12)); break;
    case Pose::defeated:
      posed = upright ? Affine::rotate(kPi / 2) : Affine::scale(1.0, 0.66);
      break;
  }
  raster.setTransform(placement.after(posed).after(extra));
  Painter painter(raster, creature, pose, box);
  if (drawFolk(raster, creature, pose, box) || drawWildKind(raster, creature, pose, box) || drawKin(raster, creature, pose, box) ||
      drawFamily(painter, creature)) {
    raster.finish();
    if (pose == Pose::damaged) raster.flashFacingSide(0.3, creature.facesRight);
    return raster;
  }
  switch (creature.plan) {
    case BodyPlan::quadruped: painter.quadruped(false, false); break;
    case BodyPlan::wingedBeast: painter.quadruped(true, false); break;
    case BodyPlan::dragon: painter.quadruped(creature.traits.has(wings), true); break;
    case BodyPlan::bipedBeast: painter.bipedBeast(); break;
    case BodyPlan::humanoid: painter.humanoid(false); break;
    case BodyPlan::giant: painter.humanoid(true); break;
    case BodyPlan::skeletal: painter.skeletal(); break;
    case BodyPlan::spectral: painter.spectral(); break;
    case BodyPlan::construct: painter.construct(); break;
    case BodyPlan::serpent: painter.serpent(); break;
    case BodyPlan::worm: painter.worm(); break;
    case BodyPlan::bird: painter.bird(); break;
    case BodyPlan::flyer: painter.flyer(); break;
    case BodyPlan::floater: painter.floater(); break;
    case BodyPlan::blob: painter.blob(); break;
    case BodyPlan::elemental: painter.elemental(); break;
    case BodyPlan::fish: painter.fish(false); break;
    case BodyPlan::shark: painter.fish(true); break;
    case BodyPlan::crab: painter.crab(); break;
    case BodyPlan::tentacled: painter.tentacled(); break;
    case BodyPlan::arachnid: painter.arachnid(); break;
    case BodyPlan::insect: painter.insect(); break;
    case BodyPlan::plant: painter.plant(); break;
    case BodyPlan::fungus: painter.fungus(); break;
    case BodyPlan::swarm: painter.swarm(); break;
    case BodyPlan::horror: painter.horror(); break;
  }
  raster.finish();
  if (pose == Pose::damaged) raster.flashFacingSide(0.3, creature.facesRight);
  return raster;
}

}  // namespace tarnwick::artgen

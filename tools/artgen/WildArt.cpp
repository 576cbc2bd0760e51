#include "WildArt.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <string_view>
#include <vector>

#include "support/Random.h"

namespace tarnwick::artgen {
namespace {

constexpr double kPi = std::numbers::pi;

// The drawing state of one creature in one pose, with the few strokes the
// kinds below share.
class Wild {
 public:
  Wild(ArtRaster& raster, const CreatureSpec& creature, Pose pose, ArtBox box)
      : r(raster), c(creature), w(box.width), h(box.height), words(nameWords(creature.name)), random(creature.seed ^ 0x5eedu) {
    t = pose == Pose::idleAlt ? 1.0 : 0.0;
    hurt = pose == Pose::damaged;
    down = pose == Pose::defeated;
    eyes = hurt ? ArtRaster::EyeState::shut : down ? ArtRaster::EyeState::crossed : ArtRaster::EyeState::open;
    eyeSize = std::clamp(static_cast<int>(std::lround(h / 20.0)), 1, 4);
  }

  bool is(std::string_view word) const { return std::find(words.begin(), words.end(), word) != words.end(); }
  bool any(std::initializer_list<std::string_view> list) const {
    return std::any_of(list.begin(), list.end(), [&](std::string_view s) { return is(s); });
  }
  double draw(double low, double high) { return uniformDouble(low, high, random); }

  void part(Material m) { r.beginPart(m); }
  void eye(double x, double y, int size = 0) { r.eye(x, y, size > 0 ? size : eyeSize, eyes); }

  // A great single eye: the white, the iris and the pupil's glint, shut or
  // crossed like any eye when hit or beaten.
  void greatEye(double x, double y, double radius) {
    part(Material::glint);
    r.ellipse(x, y, radius, radius * 0.85);
    part(Material::accent);
    r.ellipse(x - radius * 0.1, y, radius * 0.55, radius * 0.55);
    eye(x - radius * 0.1, y, std::max(2, static_cast<int>(radius * 0.6)));
  }

  // A limb that waves: a chain of tapering strokes from (x0, y0) to
  // (x1, y1), bowed sideways by `wave` pixels.
  void tentacle(double x0, double y0, double x1, double y1, double r0, double r1, double wave, int segments = 5) {
    const double dx = x1 - x0, dy = y1 - y0;
    const double len = std::max(1e-6, std::hypot(dx, dy));
    const double nx = -dy / len, ny = dx / len;
    double px = x0, py = y0;
    for (int s = 1; s <= segments; ++s) {
      const double f = static_cast<double>(s) / segments;
      const double bow = std::sin(f * kPi + t * 0.6) * wave * f;
      const double qx = x0 + dx * f + nx * bow, qy = std::min(-0.6, y0 + dy * f + ny * bow);
      const double ra = r0 + (r1 - r0) * (f - 1.0 / segments), rb = r0 + (r1 - r0) * f;
      r.capsule(px, py, qx, qy, std::max(0.6, ra), std::max(0.5, rb));
      px = qx, py = qy;
    }
  }

  // A mouth with a row of teeth.
  void mouth(double x, double y, double halfWidth, double height) {
    part(Material::accent);
    r.ellipse(x, y, halfWidth, height);
    part(Material::glint);
    const int teeth = std::max(2, static_cast<int>(halfWidth / 1.5));
    for (int i = 0; i < teeth; ++i) {
      const double tx = x - halfWidth * 0.8 + i * halfWidth * 1.6 / std::max(1, teeth - 1);
      r.polygon({{tx - 0.7, y - height * 0.7}, {tx + 0.7, y - height * 0.7}, {tx, y}});
    }
  }

  void leg(double x, double top, double thick, double bend, Material m = Material::body) {
    part(m);
    const double kneeY = top * 0.5;
    r.capsule(x, top, x + bend, kneeY, thick, thick * 0.8);
    r.capsule(x + bend, kneeY, x, -thick * 0.5, thick * 0.8, thick * 0.65);
    r.ellipse(x - thick * 0.5, -thick * 0.45, thick * 1.1, thick * 0.6);
  }

  bool horror();
  bool orb();
  bool bird();
  bool blob();
  bool spirit();
  bool bones();
  bool dog();
  bool bug();
  bool wormKind();
  bool tentacledKind();
  bool snake();
  bool spider();
  bool wingedBeast();
  // A four-legged body (a lion's unless `hooves`), lying down when
  // `couchant`; returns the front of the shoulders.
  Point fourLegs(double legs, double thick, bool couchant, bool hooves, Material tailMaterial, bool tuft);
  // A snake's body along a path, tapering from the tail (first point) to
  // the neck (last), one stroke of body colour with a lighter belly.
  void coil(const std::vector<Point>& path, double tail, double neck);
  void snakeHead(Point at, double size, bool hood);
  // A worm's body as rings along a path of points, thickening from the
  // first to the last.
  void rings(const std::vector<Point>& path, double r0, double r1);
  // Jointed legs from under a body between x0 and x1 at height y, splayed
  // out to the ground.
  void bugLegs(int count, double x0, double x1, double y, double rise, double thick);
  // A standing skeleton: legs (unless `legs` is false), spine, ribs and
  // skull, the skull's top at `height` × h, the shoulders leaning forward by
  // `hunch` × w and the ribs `bulk` times the plain width.
  struct Skeleton {
    Point hip, shoulder, skull;
    double bone, skullR;
  };
  Skeleton skeleton(double height, double hunch, double bulk, bool legs = true, double x = 0);
  // A skeletal horse (or beast) on four legs, its skull `snout` long.
  Point boneSteed(double height, double length, double snout, bool spined);
  // A body of mist from a waist at (x, y) of half-width `half` thinning
  // into a tail that curls back and down to `tip`.
  void mistTail(double x, double y, double half, Point tip, Material m);
  void birdHead(double x, double y, double radius, double beak, bool hooked);
  void talons(double x, double top, double bottom);
  // A feathered wing from the shoulder to its tip, the primaries split
  // into fingers along the trailing edge back towards `elbow`.
  void featherWing(Point shoulder, Point wrist, Point tip, Point trail, int fingers, Material m);

  ArtRaster& r;
  const CreatureSpec& c;
  double w, h;
  std::vector<std::string> words;
  SplitMix64 random;
  double t = 0;
  bool hurt = false;
  bool down = false;
  ArtRaster::EyeState eyes;
  int eyeSize = 1;
};

// Horrors, each by what it is: a heap of mouths, a tower of troll limbs, a
// three-legged dung-eater with its clubs raised, a stalagmite with one eye,
// a worm crowned with four tentacles round a beak, a frog with tentacles at
// its shoulders, a bubbling mountain of eyes, the twin-headed prince, the
// titan of snakes, a robed king with tentacles at the hem, a flying carpet
// of skin, a dream-drinker's proboscis, a heap grown dragon heads, winged
// and wingless star-spawn, a bloated mire, a floating head dragging chains
// and a floating brain with a beak.
bool Wild::horror() {
  const double ground = -0.6;
  if (any({"Gibbering"})) {
    // A low heap of flesh, all mouths and eyes, spreading over the ground.
    part(Material::body);
    r.ellipse(0, -h * 0.2, w * 0.46, h * 0.2);
    for (int i = 0; i < 6; ++i) {
      const double x = -w * 0.38 + i * w * 0.15;
      const double rr = h * (0.1 + 0.05 * ((i * 7) % 3));
      part(i % 2 ? Material::second : Material::body);
      r.ellipse(x, -h * 0.3 - rr * 0.5 - (i % 2) * t * 0.6, rr * 1.2, rr);
    }
    for (int i = 0; i < 4; ++i) mouth(-w * 0.33 + i * w * 0.2, -h * (0.14 + 0.1 * (i % 2)), w * 0.06, h * 0.05);
    for (int i = 0; i < 7; ++i) eye(-w * 0.4 + i * w * 0.13, -h * (0.34 + 0.1 * ((i * 5) % 3)));
    return true;
  }
  if (any({"Troll"})) {
    // A heap of troll bodies grown into one: lumps stacked high, arms
    // clawing out at every side and long-nosed heads among them.
    const Point arms[5] = {{-w * 0.46, -h * 0.55}, {-w * 0.3, -h * 0.98}, {w * 0.08, -h * 1.0}, {w * 0.42, -h * 0.8}, {w * 0.46, -h * 0.3}};
    for (int i = 0; i < 5; ++i) {
      part(i % 2 ? Material::second : Material::body);
      const double sx = (arms[i].x > 0 ? 1 : -1) * w * 0.12, sy = -h * 0.45;
      const double ex = (sx + arms[i].x) / 2 + (i % 2 ? 2 : -2), ey = (sy + arms[i].y) / 2;
      r.capsule(sx, sy, ex, ey, std::max(1.2, h * 0.05), std::max(1.0, h * 0.04));
      r.capsule(ex, ey, arms[i].x, arms[i].y + t, std::max(1.0, h * 0.04), std::max(0.8, h * 0.03));
      part(Material::accent);
      for (int f = -1; f <= 1; ++f) r.capsule(arms[i].x, arms[i].y + t, arms[i].x + f * 1.5 + (arms[i].x < 0 ? -1.5 : 1.5), arms[i].y - 2 + t, 0.6, 0.4);
    }
    part(Material::body);
    r.ellipse(0, -h * 0.22, w * 0.3, h * 0.22);
    r.ellipse(w * 0.04, -h * 0.5, w * 0.22, h * 0.2);
    r.ellipse(-w * 0.02, -h * 0.72, w * 0.14, h * 0.13);
    for (const Point& head : {Point{-w * 0.16, -h * 0.56}, Point{w * 0.02, -h * 0.8}, Point{w * 0.2, -h * 0.36}}) {
      part(Material::second);
      r.ellipse(head.x, head.y, h * 0.07, h * 0.07);
      r.polygon({{head.x - h * 0.05, head.y - h * 0.02}, {head.x - h * 0.16, head.y + h * 0.03}, {head.x - h * 0.04, head.y + h * 0.04}});
      eye(head.x - h * 0.02, head.y - h * 0.02);
    }
    return true;
  }
  if (any({"Otyugh"})) {
    // A round body on three stumps, two tentacles raised with spiked clubs,
    // an eye on a stalk and a mouth full of teeth.
    const double cy = -h * 0.38, rad = h * 0.28;
    for (double x : {-rad * 0.6, rad * 0.1, rad * 0.7}) {
      part(Material::second);
      r.capsule(x, cy + rad * 0.5, x - 0.5, ground - h * 0.04, std::max(1.4, h * 0.07), std::max(1.2, h * 0.06));
    }
    for (double side : {-1.0, 1.0}) {
      part(Material::second);
      const double ex = side * w * 0.4, ey = -h * 0.9 + (side > 0 ? t : -t);
      tentacle(side * rad * 0.6, cy - rad * 0.5, ex, ey, std::max(1.2, h * 0.045), std::max(0.9, h * 0.03), side * h * 0.12);
      part(Material::accent);
      r.polygon({{ex - h * 0.07, ey}, {ex, ey - h * 0.12}, {ex + h * 0.07, ey}, {ex, ey + h * 0.08}});
      for (double a : {0.3, 1.3, 2.3, 3.6, 4.8}) r.capsule(ex, ey, ex + std::cos(a) * h * 0.1, ey + std::sin(a) * h * 0.1, 0.6, 0.3);
    }
    part(Material::body);
    r.ellipse(0, cy, rad * 1.2, rad);
    r.capsule(rad * 0.1, cy - rad * 0.8, -rad * 0.1, -h * 0.88, 1.0, 0.9);
    part(Material::body);
    r.ellipse(-rad * 0.1, -h * 0.9, h * 0.05, h * 0.05);
    eye(-rad * 0.12, -h * 0.9);
    mouth(-rad * 0.45, cy + rad * 0.1, rad * 0.55, rad * 0.35);
    return true;
  }
  if (any({"Roper"})) {
    // A stalagmite that waits: a tall cone of stone, one eye, a mouth at
    // its foot and long sticky strands reaching out from its sides.
    for (int i = 0; i < 3; ++i) {
      part(Material::second);
      const double sy = -h * (0.45 + 0.1 * i);
      tentacle(-w * 0.05, sy, -w * (0.45 - 0.05 * i), -h * (0.1 + 0.25 * i) + t, 0.9, 0.6, h * 0.08, 6);
    }
    part(Material::second);
    tentacle(w * 0.06, -h * 0.5, w * 0.3, -h * 0.15, 0.9, 0.6, -h * 0.06, 5);
    part(Material::body);
    r.polygon({{-w * 0.17, ground}, {-w * 0.12, -h * 0.5}, {-w * 0.04, -h * 0.88}, {0, -h * 1.0}, {w * 0.06, -h * 0.86},
               {w * 0.14, -h * 0.5}, {w * 0.18, ground}});
    part(Material::second);
    r.polygon({{-w * 0.03, -h * 0.7}, {0, -h * 0.95}, {w * 0.04, -h * 0.7}});
    greatEye(-w * 0.04, -h * 0.62, h * 0.07);
    mouth(-w * 0.05, -h * 0.3, w * 0.09, h * 0.07);
    return true;
  }
  if (any({"Grick"})) {
    // A worm rearing up from a coil, four tentacles splayed round a beak.
    part(Material::body);
    r.capsule(w * 0.4, -h * 0.08, w * 0.12, -h * 0.12, std::max(1.2, h * 0.06), std::max(1.6, h * 0.09));
    r.capsule(w * 0.12, -h * 0.12, -w * 0.05, -h * 0.35, std::max(1.6, h * 0.09), std::max(1.6, h * 0.09));
    r.capsule(-w * 0.05, -h * 0.35, -w * 0.08, -h * 0.62, std::max(1.6, h * 0.09), std::max(1.4, h * 0.08));
    const double hx = -w * 0.12, hy = -h * 0.66;
    const Point tips[4] = {{hx - w * 0.1, -h * 1.0}, {hx + w * 0.16, -h * 0.98}, {hx - w * 0.36, -h * 0.74}, {hx - w * 0.32, -h * 0.46}};
    for (int i = 0; i < 4; ++i) {
      part(i % 2 ? Material::second : Material::body);
      tentacle(hx, hy, tips[i].x, tips[i].y + (i % 2 ? t : -t), std::max(1.0, h * 0.04), 0.6, (i % 2 ? 1 : -1) * h * 0.05, 4);
    }
    part(Material::accent);
    r.polygon({{hx - h * 0.03, hy - h * 0.04}, {hx - h * 0.14, hy + h * 0.02}, {hx - h * 0.03, hy + h * 0.06}});
    return true;
  }
  if (any({"Froghemoth"})) {
    // A frog the size of a house: folded hind legs, four tentacles rising
    // from its shoulders and three eyes on a stalk.
    const double cy = -h * 0.32;
    part(Material::second);
    r.ellipse(w * 0.26, -h * 0.18, w * 0.16, h * 0.18);
    r.capsule(w * 0.3, -h * 0.05, w * 0.0, ground, 1.6, 1.2);
    for (int i = 0; i < 4; ++i) {
      part(i % 2 ? Material::accent : Material::second);
      const double ex = -w * 0.35 + i * w * 0.25, ey = -h * (0.85 + 0.1 * (i % 2)) + (i % 2 ? t : -t);
      tentacle(-w * 0.05 + i * w * 0.06, cy - h * 0.1, ex, ey, std::max(1.2, h * 0.04), 0.7, (i % 2 ? 1 : -1) * h * 0.08);
    }
    part(Material::body);
    r.ellipse(0, cy, w * 0.34, h * 0.25);
    r.ellipse(-w * 0.24, cy - h * 0.02, w * 0.17, h * 0.14);
    part(Material::second);
    r.capsule(-w * 0.22, -h * 0.1, -w * 0.3, ground, 1.4, 1.2);
    part(Material::accent);
    r.capsule(-w * 0.4, cy + h * 0.04, -w * 0.1, cy + h * 0.08, 0.8, 0.8);
    part(Material::body);
    r.capsule(-w * 0.16, cy - h * 0.2, -w * 0.2, -h * 0.82, 1.2, 1.0);
    for (int i = 0; i < 3; ++i) eye(-w * 0.24 + i * w * 0.04, -h * (0.84 + 0.03 * (i % 2)));
    return true;
  }
  if (any({"Shoggoth"})) {
    // A mountain of bubbles, eyes opening and closing across it and
    // pseudopods pushing out of its sides.
    part(Material::body);
    r.ellipse(0, -h * 0.35, w * 0.4, h * 0.35);
    const double bubbles[9][3] = {{-0.3, 0.62, 0.14}, {-0.1, 0.8, 0.16}, {0.14, 0.86, 0.13}, {0.3, 0.66, 0.13}, {-0.4, 0.35, 0.12},
                                  {0.42, 0.38, 0.12}, {0.0, 0.6, 0.18}, {-0.2, 0.95, 0.08}, {0.26, 0.95, 0.07}};
    for (int i = 0; i < 9; ++i) {
      part(i % 3 == 0 ? Material::second : Material::body);
      r.ellipse(w * bubbles[i][0], -h * bubbles[i][1] + (i % 2) * t * 0.5, h * bubbles[i][2], h * bubbles[i][2]);
    }
    part(Material::second);
    r.capsule(-w * 0.35, -h * 0.2, -w * 0.5, -h * 0.12 - t, 1.6, 1.0);
    for (int i = 0; i < 9; ++i) eye(w * (-0.32 + 0.08 * i), -h * (0.25 + 0.55 * ((i * 37) % 10) / 10.0), i % 3 == 0 ? eyeSize + 1 : eyeSize);
    return true;
  }
  if (any({"Demogorgon"})) {
    // The prince of two minds: thick reptile legs, a forked tail, two long
    // necks to two baboon heads and tentacles for arms.
    for (double x : {-w * 0.06, w * 0.12}) leg(x, -h * 0.4, std::max(1.6, h * 0.06), w * 0.04, Material::second);
    part(Material::second);
    tentacle(w * 0.15, -h * 0.35, w * 0.46, -h * 0.1, 1.4, 0.6, h * 0.06, 4);
    part(Material::body);
    r.ellipse(w * 0.03, -h * 0.52, w * 0.14, h * 0.17);
    for (double side : {-1.0, 1.0}) {
      part(Material::accent);
      tentacle(w * 0.03 + side * w * 0.12, -h * 0.6, w * 0.03 + side * w * 0.3, -h * 0.18 + t, std::max(1.2, h * 0.04), 0.7, side * h * 0.08, 5);
    }
    for (double side : {-1.0, 1.0}) {
      part(Material::body);
      const double hx = w * 0.03 + side * w * 0.17, hy = -h * 0.9;
      r.capsule(w * 0.03 + side * w * 0.03, -h * 0.66, hx, hy, std::max(1.2, h * 0.045), std::max(1.0, h * 0.04));
      r.ellipse(hx, hy, h * 0.08, h * 0.075);
      part(Material::second);
      r.ellipse(hx - h * 0.06, hy + h * 0.025, h * 0.05, h * 0.04);
      eye(hx - h * 0.03, hy - h * 0.025);
    }
    return true;
  }
  if (any({"Typhon"})) {
    // The father of monsters: a torso on two coiled serpent tails and a
    // fan of snake heads rising from its shoulders.
    for (double side : {-1.0, 1.0}) {
      part(side > 0 ? Material::second : Material::body);
      r.capsule(w * 0.02, -h * 0.38, side * w * 0.2, -h * 0.12, std::max(1.8, h * 0.07), std::max(1.6, h * 0.06));
      r.capsule(side * w * 0.2, -h * 0.12, side * w * 0.44, -h * 0.08, std::max(1.6, h * 0.06), 0.8);
    }
    for (int i = 0; i < 6; ++i) {
      const double a = kPi * (1.05 + 0.9 * i / 5.0);
      const double ex = std::cos(a) * w * 0.36, ey = -h * 0.58 + std::sin(a) * h * 0.42;
      part(i % 2 ? Material::second : Material::accent);
      tentacle(0, -h * 0.6, ex, ey + (i % 2 ? t : -t), std::max(1.0, h * 0.035), std::max(0.8, h * 0.03), h * 0.05, 4);
      part(Material::accent);
      r.ellipse(ex, ey, h * 0.045, h * 0.035);
      r.polygon({{ex - h * 0.02, ey - h * 0.02}, {ex - h * 0.08, ey + h * 0.01}, {ex - h * 0.02, ey + h * 0.03}});
    }
    part(Material::body);
    r.ellipse(0, -h * 0.5, w * 0.13, h * 0.17);
    r.ellipse(-w * 0.01, -h * 0.72, h * 0.07, h * 0.08);
    eye(-w * 0.04, -h * 0.73);
    return true;
  }
  if (any({"Hastur"})) {
    // The king in tatters: a tall robe widening to a torn hem, a pointed
    // hood round a pale mask, tentacles spilling out over the ground.
    for (int i = 0; i < 5; ++i) {
      part(i % 2 ? Material::second : Material::accent);
      const double sx = -w * 0.14 + i * w * 0.07;
      tentacle(sx, -h * 0.12, sx + (i - 2) * w * 0.12, ground, std::max(1.0, h * 0.04), 0.6, (i % 2 ? 1 : -1) * h * 0.04, 4);
    }
    part(Material::body);
    r.polygon({{-w * 0.08, -h * 0.8}, {w * 0.09, -h * 0.8}, {w * 0.24, -h * 0.12}, {w * 0.16, -h * 0.18}, {w * 0.1, -h * 0.08},
               {w * 0.02, -h * 0.16}, {-w * 0.06, -h * 0.06}, {-w * 0.14, -h * 0.16}, {-w * 0.22, -h * 0.1}});
    part(Material::second);
    r.polygon({{-w * 0.1, -h * 0.7}, {-w * 0.02, -h * 1.0 - t * 0.5}, {w * 0.1, -h * 0.7}, {w * 0.08, -h * 0.6}, {-w * 0.1, -h * 0.6}});
    part(Material::glint);
    r.ellipse(-w * 0.02, -h * 0.69, h * 0.045, h * 0.06);
    eye(-w * 0.035, -h * 0.7, 1);
    part(Material::accent);
    tentacle(-w * 0.06, -h * 0.56, -w * 0.3, -h * 0.5 + t, 1.2, 0.6, h * 0.05, 4);
    return true;
  }
  if (any({"Lurker"})) {
    // A flat ray of rippling skin gliding low over the ground, its edges
    // curled down to drop on its prey.
    const double cy = -h * 0.4 - t * 0.5;
    part(Material::body);
    r.polygon({{-w * 0.46, cy + h * 0.34}, {-w * 0.4, cy + h * 0.02}, {-w * 0.22, cy - h * 0.16}, {0, cy - h * 0.24},
               {w * 0.22, cy - h * 0.16}, {w * 0.4, cy + h * 0.02}, {w * 0.46, cy + h * 0.34}, {w * 0.34, cy + h * 0.2},
               {w * 0.18, cy + h * 0.16}, {0, cy + h * 0.08}, {-w * 0.18, cy + h * 0.16}, {-w * 0.34, cy + h * 0.2}});
    part(Material::second);
    r.ellipse(0, cy - h * 0.04, w * 0.14, h * 0.06);
    eye(-w * 0.1, cy - h * 0.06);
    eye(w * 0.1, cy - h * 0.06);
    return true;
  }
  if (any({"Dream"})) {
    // A drinker of dreams: a gaunt hunched shape trailing off into mist,
    // a great head hung forward on a long proboscis, spindly fingers.
    part(Material::second);
    r.polygon({{w * 0.0, -h * 0.55}, {w * 0.3, -h * 0.2}, {w * 0.4 + t, -h * 0.02}, {w * 0.12, -h * 0.12}, {-w * 0.05, -h * 0.3}});
    part(Material::body);
    r.ellipse(w * 0.04, -h * 0.5, w * 0.14, h * 0.2);
    r.ellipse(-w * 0.14, -h * 0.72, h * 0.13, h * 0.11);
    part(Material::accent);
    r.capsule(-w * 0.22, -h * 0.7, -w * 0.4, -h * 0.5, 1.2, 0.9);
    r.capsule(-w * 0.4, -h * 0.5, -w * 0.42, -h * 0.3 - t, 0.9, 0.5);
    for (double y : {-h * 0.5, -h * 0.42}) {
      part(Material::body);
      r.capsule(-w * 0.04, y, -w * 0.26, y + h * 0.18, 0.8, 0.6);
      for (int f = -1; f <= 1; ++f) r.capsule(-w * 0.26, y + h * 0.18, -w * 0.3 + f, y + h * 0.28, 0.5, 0.3);
    }
    eye(-w * 0.17, -h * 0.76, eyeSize + 1);
    return true;
  }
  if (any({"Draconic"})) {
    // A heap that grew dragons: three horned heads on necks reaching out
    // of one mound and a torn wing on its back.
    part(Material::second);
    r.polygon({{w * 0.05, -h * 0.5}, {w * 0.3, -h * 1.0}, {w * 0.36, -h * 0.8}, {w * 0.46, -h * 0.72}, {w * 0.36, -h * 0.6},
               {w * 0.4, -h * 0.5}, {w * 0.2, -h * 0.42}});
    const Point heads[3] = {{-w * 0.42, -h * 0.6}, {-w * 0.18, -h * 0.88}, {w * 0.44, -h * 0.34}};
    for (int i = 0; i < 3; ++i) {
      part(i == 1 ? Material::second : Material::body);
      const double sx = i == 2 ? w * 0.2 : -w * 0.08, sy = -h * 0.38;
      tentacle(sx, sy, heads[i].x, heads[i].y + (i % 2 ? t : 0), std::max(1.4, h * 0.055), std::max(1.2, h * 0.045), h * 0.05, 4);
      const double dir = heads[i].x < 0 ? -1 : 1;
      part(Material::body);
      r.ellipse(heads[i].x, heads[i].y, h * 0.065, h * 0.05);
      r.polygon({{heads[i].x, heads[i].y - h * 0.03}, {heads[i].x + dir * h * 0.14, heads[i].y + h * 0.01},
                 {heads[i].x, heads[i].y + h * 0.04}});
      part(Material::accent);
      r.polygon({{heads[i].x - dir * h * 0.02, heads[i].y - h * 0.03}, {heads[i].x - dir * h * 0.1, heads[i].y - h * 0.11},
                 {heads[i].x - dir * h * 0.05, heads[i].y - h * 0.02}});
      eye(heads[i].x + dir * h * 0.02, heads[i].y - h * 0.015);
    }
    part(Material::body);
    r.ellipse(0, -h * 0.2, w * 0.34, h * 0.2);
    r.ellipse(w * 0.05, -h * 0.36, w * 0.2, h * 0.16);
    return true;
  }
  if (any({"Star", "Starspawn"})) {
    const bool cthulhu = c.name.find("Cthulhu") != std::string::npos;
    const double k = cthulhu ? 1.0 : 0.8;
    if (cthulhu) {
      // A god's spawn: upright on clawed legs, great skin wings spread
      // behind, an octopus head whose face is a beard of tentacles.
      drawMembraneWing(r, {{w * 0.06, -h * 0.7}, w * 0.42, h * 0.3, 0.7, true, false}, down ? Pose::defeated : t > 0 ? Pose::idleAlt : Pose::idle);
      drawMembraneWing(r, {{w * 0.1, -h * 0.66}, w * 0.4, h * 0.22, 0.6, false, false}, down ? Pose::defeated : t > 0 ? Pose::idleAlt : Pose::idle);
      for (double x : {-w * 0.04, w * 0.1}) leg(x, -h * 0.36, std::max(1.6, h * 0.055), w * 0.03, Material::second);
      part(Material::body);
      r.ellipse(w * 0.03, -h * 0.5, w * 0.12, h * 0.16);
      part(Material::body);
      r.capsule(-w * 0.06, -h * 0.6, -w * 0.2, -h * 0.4 - t, 1.4, 1.1);
      const double hx = -w * 0.02, hy = -h * 0.76;
      for (int i = 0; i < 4; ++i) {
        part(i % 2 ? Material::second : Material::accent);
        tentacle(hx - h * 0.03 + i * h * 0.025, hy + h * 0.04, hx - h * 0.08 + i * h * 0.04, hy + h * 0.22, 1.0, 0.5, (i % 2 ? 1 : -1) * 1.5, 3);
      }
      part(Material::body);
      r.ellipse(hx, hy, h * 0.08, h * 0.1);
      eye(hx - h * 0.04, hy);
      return true;
    }
    // The lesser star-spawn: no wings, hunched low on long arms like an
    // ape, its octopus head hung forward with the face-tentacles dragging.
    for (double x : {w * 0.12, w * 0.24}) leg(x, -h * 0.32 * k, std::max(1.4, h * 0.05), w * 0.03, Material::second);
    part(Material::body);
    r.ellipse(w * 0.12, -h * 0.42, w * 0.18, h * 0.14);
    for (double x : {-w * 0.16, -w * 0.24}) {
      part(Material::second);
      r.capsule(-w * 0.02, -h * 0.46, x, -h * 0.24, 1.4, 1.2);
      r.capsule(x, -h * 0.24, x - w * 0.04, ground, 1.2, 1.0);
    }
    const double hx = -w * 0.12, hy = -h * 0.54;
    for (int i = 0; i < 4; ++i) {
      part(i % 2 ? Material::second : Material::accent);
      tentacle(hx - h * 0.04 + i * h * 0.03, hy + h * 0.05, hx - h * 0.12 + i * h * 0.05, hy + h * 0.3, 1.0, 0.5, (i % 2 ? 1 : -1) * 1.5, 3);
    }
    part(Material::body);
    r.ellipse(hx, hy, h * 0.1, h * 0.09);
    r.polygon({{hx, hy - h * 0.08}, {hx + h * 0.16, hy - h * 0.18}, {hx + h * 0.08, hy - h * 0.02}});
    eye(hx - h * 0.05, hy);
    return true;
  }
  if (any({"Mire"})) {
    // A bloated heap of the swamp sagging into its own pool: a pear of
    // rotten flesh, arms hung to the water, a slack dripping face.
    part(Material::second);
    r.ellipse(0, -h * 0.04, w * 0.48, h * 0.06);
    part(Material::body);
    r.ellipse(0, -h * 0.3, w * 0.3, h * 0.28);
    r.ellipse(-w * 0.02, -h * 0.66, w * 0.16, h * 0.16);
    for (double side : {-1.0, 1.0}) {
      part(Material::body);
      r.capsule(side * w * 0.22, -h * 0.5, side * w * 0.38, -h * 0.2, 1.8, 1.4);
      r.capsule(side * w * 0.38, -h * 0.2, side * w * 0.4, -h * 0.06, 1.4, 1.6);
    }
    part(Material::accent);
    for (int i = 0; i < 5; ++i) {
      const double x = -w * 0.22 + i * w * 0.11;
      r.capsule(x, -h * 0.2, x, -h * (0.06 + 0.04 * (i % 2)) + t * 0.5, 0.8, 0.5);
    }
    mouth(-w * 0.06, -h * 0.58, w * 0.06, h * 0.04);
    eye(-w * 0.1, -h * 0.7);
    eye(w * 0.03, -h * 0.7);
    return true;
  }
  if (any({"Sibriex"})) {
    // A vast head afloat over a wasted body, chains and strands of flesh
    // hanging from it to the ground.
    const double cy = -h * 0.7 - t * 0.6;
    part(Material::accent);
    for (int i = 0; i < 4; ++i) {
      const double x = -w * 0.22 + i * w * 0.15;
      for (int link = 0; link < 5; ++link) {
        const double y = cy + h * 0.1 + link * h * 0.11;
        r.ellipse(x + (link % 2) * 0.5, y, 1.0, h * 0.045);
      }
    }
    part(Material::second);
    r.polygon({{-w * 0.1, cy + h * 0.1}, {w * 0.12, cy + h * 0.1}, {w * 0.06, -h * 0.28}, {w * 0.02, -h * 0.36}, {-w * 0.04, -h * 0.28}});
    part(Material::body);
    r.ellipse(0, cy, w * 0.3, h * 0.24);
    part(Material::second);
    r.ellipse(w * 0.05, cy - h * 0.12, w * 0.2, h * 0.08);
    mouth(-w * 0.14, cy + h * 0.1, w * 0.08, h * 0.05);
    for (int i = 0; i < 3; ++i) eye(-w * 0.22 + i * w * 0.08, cy - h * 0.02 - (i % 2) * h * 0.04);
    return true;
  }
  if (any({"Gloomgrasp"})) {
    // A floating brain with a hooked beak, its long thin tentacles hung
    // below to grasp.
    const double cy = -h * 0.72 - t * 0.6;
    for (int i = 0; i < 8; ++i) {
      part(i % 2 ? Material::second : Material::accent);
      const double x = -w * 0.22 + i * w * 0.065;
      tentacle(x, cy + h * 0.08, x + (i - 3.5) * w * 0.05, -h * (0.04 + 0.1 * (i % 3)), 0.8, 0.5, (i % 2 ? 1 : -1) * h * 0.06, 5);
    }
    part(Material::body);
    r.ellipse(0, cy, w * 0.26, h * 0.17);
    part(Material::second);
    r.capsule(-w * 0.18, cy - h * 0.05, w * 0.18, cy - h * 0.08, 0.6, 0.6);
    r.capsule(-w * 0.12, cy + h * 0.05, w * 0.2, cy + h * 0.03, 0.6, 0.6);
    r.capsule(w * 0.02, cy - h * 0.15, w * 0.02, cy + h * 0.1, 0.5, 0.5);
    part(Material::accent);
    r.polygon({{-w * 0.22, cy - h * 0.02}, {-w * 0.36, cy + h * 0.06}, {-w * 0.3, cy + h * 0.14}, {-w * 0.2, cy + h * 0.08}});
    return true;
  }
  if (any({"Sea"})) {
    // A drowned thing come ashore: hunched, a finned crest down its back,
    // one arm a claw and the other grown into a tentacle.
    for (double x : {w * 0.02, w * 0.14}) leg(x, -h * 0.4, std::max(1.4, h * 0.05), -w * 0.04, Material::second);
    part(Material::second);
    r.polygon({{w * 0.0, -h * 0.78}, {w * 0.22, -h * 0.9}, {w * 0.3, -h * 0.6}, {w * 0.26, -h * 0.42}, {w * 0.12, -h * 0.5}});
    part(Material::body);
    r.ellipse(w * 0.06, -h * 0.56, w * 0.14, h * 0.2);
    part(Material::accent);
    tentacle(-w * 0.04, -h * 0.62, -w * 0.38, -h * 0.42 + t, std::max(1.2, h * 0.045), 0.6, h * 0.1, 5);
    part(Material::body);
    r.capsule(w * 0.0, -h * 0.5, -w * 0.16, -h * 0.3, 1.4, 1.2);
    part(Material::accent);
    r.polygon({{-w * 0.16, -h * 0.3}, {-w * 0.26, -h * 0.36}, {-w * 0.2, -h * 0.26}, {-w * 0.26, -h * 0.2}, {-w * 0.14, -h * 0.24}});
    part(Material::body);
    r.ellipse(-w * 0.08, -h * 0.78, h * 0.1, h * 0.08);
    r.polygon({{-w * 0.1, -h * 0.74}, {-w * 0.24, -h * 0.72}, {-w * 0.1, -h * 0.68}});
    eye(-w * 0.12, -h * 0.8, eyeSize + 1);
    return true;
  }
  return false;
}

// The orbs of one great eye, each its own: the eye tyrant crowned with ten
// eyes on writhing stalks over a mouth of teeth, the warden with four stout
// stalks and a small mouth, the gas spore a sagging bag with limp stalks.
bool Wild::orb() {
  const double bob = down ? 0 : t * 1.2;
  const double radius = std::min(w, h) * 0.36;
  const double cy = -h * 0.55 - bob;
  if (is("Stalker")) {
    for (int i = 0; i < 10; ++i) {
      const double a = kPi * (1.08 + 0.84 * i / 9.0);
      const double bx = std::cos(a) * radius * 0.85, by = cy + std::sin(a) * radius * 0.85;
      const double ex = std::cos(a) * radius * 1.6 + std::sin(i * 1.3 + t) * 1.5, ey = cy + std::sin(a) * radius * 1.65;
      part(Material::second);
      r.capsule(bx, by, (bx + ex) / 2 + (i % 2 ? 1.2 : -1.2), (by + ey) / 2, 0.9, 0.7);
      r.capsule((bx + ex) / 2 + (i % 2 ? 1.2 : -1.2), (by + ey) / 2, ex, ey, 0.7, 0.6);
      part(Material::body);
      r.ellipse(ex, ey, 1.3, 1.3);
      eye(ex, ey, 1);
    }
    part(Material::body);
    r.ellipse(0, cy, radius, radius * 0.95);
    mouth(-radius * 0.05, cy + radius * 0.55, radius * 0.6, radius * 0.22);
    greatEye(-radius * 0.2, cy - radius * 0.12, radius * 0.42);
    return true;
  }
  if (is("Warden")) {
    const double rad = radius * 0.8, oy = cy + radius * 0.3;
    for (int i = 0; i < 4; ++i) {
      const double a = kPi * (1.2 + 0.6 * i / 3.0);
      const double ex = std::cos(a) * rad * 1.9, ey = oy + std::sin(a) * rad * 1.5 - (i % 2 ? t : 0);
      part(Material::second);
      r.capsule(std::cos(a) * rad * 0.7, oy + std::sin(a) * rad * 0.7, ex, ey, 1.6, 1.1);
      part(Material::body);
      r.ellipse(ex, ey, 2.0, 1.8);
      eye(ex - 0.5, ey, 1);
    }
    part(Material::body);
    r.ellipse(0, oy, rad * 1.15, rad * 0.9);
    part(Material::second);
    r.ellipse(0, oy + rad * 0.75, rad * 0.5, rad * 0.25);
    mouth(-rad * 0.2, oy + rad * 0.5, rad * 0.3, rad * 0.15);
    greatEye(-rad * 0.2, oy - rad * 0.1, rad * 0.45);
    return true;
  }
  if (any({"Gas"})) {
    // Thin stalks hanging limp round a saggy bag, one dull eye.
    for (int i = 0; i < 6; ++i) {
      const double a = kPi * (1.15 + 0.7 * i / 5.0);
      const double bx = std::cos(a) * radius * 0.8, by = cy + std::sin(a) * radius * 0.8;
      part(Material::second);
      r.capsule(bx, by, bx * 1.5, by - radius * 0.15, 0.8, 0.7);
      r.capsule(bx * 1.5, by - radius * 0.15, bx * 1.7, by + radius * 0.25 + t, 0.7, 0.9);
    }
    part(Material::body);
    r.polygon({{-radius, cy}, {-radius * 0.7, cy - radius * 0.75}, {0, cy - radius}, {radius * 0.7, cy - radius * 0.75}, {radius, cy},
               {radius * 0.8, cy + radius * 0.8}, {0, cy + radius * 1.05}, {-radius * 0.8, cy + radius * 0.8}});
    part(Material::second);
    r.capsule(-radius * 0.5, cy + radius * 0.5, radius * 0.5, cy + radius * 0.6, 0.6, 0.6);
    greatEye(-radius * 0.2, cy - radius * 0.1, radius * 0.32);
    return true;
  }
  return false;
}


void Wild::birdHead(double x, double y, double radius, double beak, bool hooked) {
  part(Material::body);
  r.ellipse(x, y, radius, radius * 0.9);
  part(Material::accent);
  if (hooked) {
    r.polygon({{x - radius * 0.6, y - radius * 0.45}, {x - radius * (0.9 + beak), y - radius * 0.1}, {x - radius * (0.8 + beak), y + radius * 0.5},
               {x - radius * 0.55, y + radius * 0.35}});
  } else {
    r.polygon({{x - radius * 0.6, y - radius * 0.3}, {x - radius * (0.8 + beak), y + radius * 0.1}, {x - radius * 0.55, y + radius * 0.4}});
  }
  eye(x - radius * 0.25, y - radius * 0.25);
}

void Wild::talons(double x, double top, double bottom) {
  part(Material::accent);
  r.capsule(x, top, x - 0.5, bottom, 0.9, 0.8);
  for (int f = -1; f <= 1; ++f) r.capsule(x - 0.5, bottom, x - 0.5 + f * 1.5 - 0.8, bottom + 1.2, 0.5, 0.4);
}

void Wild::featherWing(Point shoulder, Point wrist, Point tip, Point trail, int fingers, Material m) {
  part(m);
  std::vector<Point> outline{shoulder, wrist, tip};
  for (int i = 1; i <= fingers; ++i) {
    const double f = static_cast<double>(i) / (fingers + 1);
    const Point edge{tip.x + (trail.x - tip.x) * f, tip.y + (trail.y - tip.y) * f};
    const Point inward{edge.x + (wrist.x - edge.x) * 0.18, edge.y + (wrist.y - edge.y) * 0.18};
    outline.push_back(inward);
    const double g = (i + 0.5) / (fingers + 1);
    outline.push_back({tip.x + (trail.x - tip.x) * g, tip.y + (trail.y - tip.y) * g});
  }
  outline.push_back(trail);
  r.polygon(outline);
}

// Birds whose kind shows in how they hold their wings: the eagle's raised
// V, the roc's gull-winged glide with a boulder in its talons, the ember
// roc beating down through its own flames, the blood hawk stooping on its
// prey, the lion-headed Anzu rearing with its wings straight up, the
// simurg trailing a peacock's train, the owl perched on its branch, the
// phoenixes by age and fire and the pyrolisk flaring its wings.
bool Wild::bird() {
  const double flap = down ? 0 : t * h * 0.06;
  const double U = std::min(w, h * 1.25);
  if (is("Owl")) {
    // Perched on a branch, wings folded into a teardrop body, a round face
    // disc, a hooked beak and thin tufts of feathers leaning out from the
    // brow.
    part(Material::accent);
    r.capsule(-U * 0.42, -1.4, U * 0.42, -2.0, 1.4, 1.2);
    r.capsule(U * 0.3, -1.8, U * 0.42, -h * 0.1, 0.9, 0.6);
    for (double x : {-U * 0.08, U * 0.08}) talons(x, -h * 0.12, -2.6);
    part(Material::body);
    r.polygon({{-U * 0.2, -h * 0.5}, {-U * 0.22, -h * 0.3}, {-U * 0.12, -h * 0.1}, {U * 0.12, -h * 0.08}, {U * 0.24, -h * 0.04},
               {U * 0.22, -h * 0.3}, {U * 0.2, -h * 0.55}});
    part(Material::body);
    r.polygon({{U * 0.06, -h * 0.5}, {U * 0.24, -h * 0.5}, {U * 0.28, -h * 0.02}, {U * 0.12, -h * 0.12}});
    part(Material::accent);
    for (int i = 0; i < 3; ++i) r.capsule(U * (0.12 + 0.04 * i), -h * 0.44, U * (0.16 + 0.04 * i), -h * 0.12, 0.4, 0.4);
    part(Material::second);
    r.ellipse(-U * 0.04, -h * 0.32, U * 0.12, h * 0.17);
    const double hy = -h * 0.68, headR = h * 0.2;
    part(Material::body);
    r.ellipse(0, hy, headR * 1.15, headR);
    // Tufts of feathers, not ears: thin plumes swept out sideways from
    // above the eyes, drooping at their tips.
    for (double side : {-1.0, 1.0}) {
      part(Material::accent);
      for (int i = 0; i < 3; ++i) {
        const double bx = side * headR * (0.35 + 0.12 * i), by = hy - headR * (0.7 - 0.08 * i);
        const double tx = side * headR * (1.25 + 0.12 * i), ty = hy - headR * (1.25 - 0.15 * i) - flap * 0.3;
        r.capsule(bx, by, tx, ty, std::max(0.6, headR * 0.12), 0.4);
      }
    }
    part(Material::glint);
    r.ellipse(-headR * 0.42, hy + headR * 0.05, headR * 0.42, headR * 0.45);
    r.ellipse(headR * 0.42, hy + headR * 0.05, headR * 0.42, headR * 0.45);
    part(Material::accent);
    r.polygon({{-headR * 0.14, hy + headR * 0.15}, {headR * 0.14, hy + headR * 0.15}, {-headR * 0.02, hy + headR * 0.65}});
    eye(-headR * 0.42, hy + headR * 0.02, eyeSize + 1);
    eye(headR * 0.42, hy + headR * 0.02, eyeSize + 1);
    return true;
  }
  if (is("Eagle")) {
    // The raised V: both wings up and out from the shoulders, fingered at
    // the tips, a fanned tail below and the talons hanging.
    const double cy = -h * 0.45;
    featherWing({U * 0.04, cy - h * 0.1}, {U * 0.26, cy - h * 0.32 + flap * 0.5}, {U * 0.48, -h * 0.98 + flap}, {U * 0.1, cy + h * 0.05}, 4, Material::second);
    featherWing({-U * 0.04, cy - h * 0.1}, {-U * 0.22, cy - h * 0.3 + flap * 0.5}, {-U * 0.44, -h * 0.92 + flap}, {-U * 0.08, cy + h * 0.05}, 4, Material::body);
    part(Material::second);
    r.polygon({{-U * 0.04, cy + h * 0.1}, {-U * 0.14, cy + h * 0.34}, {U * 0.14, cy + h * 0.34}, {U * 0.04, cy + h * 0.1}});
    for (double x : {-U * 0.05, U * 0.05}) talons(x, cy + h * 0.1, -1.6);
    part(Material::body);
    r.ellipse(0, cy, U * 0.09, h * 0.16);
    part(Material::glint);
    r.ellipse(-U * 0.02, cy - h * 0.2, U * 0.07, h * 0.07);
    birdHead(-U * 0.03, cy - h * 0.22, std::max(2.2, h * 0.075), 0.9, true);
    return true;
  }
  if (is("Roc") && !is("Ember")) {
    // Gliding on gull wings, arms up to the wrists and the hands swept down,
    // a boulder clutched below.
    const double cy = -h * 0.55;
    featherWing({U * 0.04, cy - h * 0.05}, {U * 0.22, cy - h * 0.32 + flap}, {U * 0.5, cy - h * 0.02 + flap}, {U * 0.08, cy + h * 0.08}, 4, Material::second);
    featherWing({-U * 0.04, cy - h * 0.05}, {-U * 0.2, cy - h * 0.36 + flap}, {-U * 0.5, cy - h * 0.08 + flap}, {-U * 0.08, cy + h * 0.08}, 4, Material::body);
    part(Material::second);
    r.polygon({{U * 0.08, cy}, {U * 0.3, cy - h * 0.04}, {U * 0.3, cy + h * 0.08}, {U * 0.08, cy + h * 0.06}});
    for (double x : {-U * 0.04, U * 0.04}) talons(x, cy + h * 0.05, -h * 0.2);
    part(Material::accent);
    r.ellipse(0, -h * 0.12, U * 0.12, h * 0.12);
    part(Material::body);
    r.ellipse(0, cy, U * 0.14, h * 0.1);
    birdHead(-U * 0.16, cy - h * 0.08, std::max(2.4, h * 0.08), 1.0, true);
    return true;
  }
  if (is("Ember")) {
    // Beating down: both wings swept below the body at the bottom of the
    // stroke, the flames of its passing streaming up behind.
    const double cy = -h * 0.62;
    part(Material::accent);
    for (int i = 0; i < 3; ++i) {
      const double x = U * (0.05 + 0.14 * i);
      r.polygon({{x - U * 0.08, cy}, {x + U * 0.12 - t, -h * (0.98 - 0.1 * i)}, {x + U * 0.08, cy + h * 0.04}});
    }
    featherWing({U * 0.04, cy}, {U * 0.26, cy + h * 0.14 - flap}, {U * 0.42, -h * 0.08 - flap}, {U * 0.06, cy + h * 0.12}, 3, Material::second);
    featherWing({-U * 0.04, cy}, {-U * 0.24, cy + h * 0.12 - flap}, {-U * 0.4, -h * 0.12 - flap}, {-U * 0.06, cy + h * 0.12}, 3, Material::body);
    part(Material::body);
    r.ellipse(0, cy, U * 0.15, h * 0.1);
    birdHead(-U * 0.17, cy - h * 0.1, std::max(2.4, h * 0.08), 1.0, true);
    part(Material::accent);
    r.polygon({{-U * 0.14, cy - h * 0.16}, {-U * 0.02, cy - h * 0.34 - t}, {-U * 0.08, cy - h * 0.12}});
    return true;
  }
  if (is("Hawk")) {
    // Stooping: the wings folded back into an arrowhead, the body diving
    // down towards its prey and the talons thrown forward.
    part(Material::second);
    r.polygon({{-U * 0.2, -h * 0.4}, {U * 0.3, -h * 0.95 - flap}, {U * 0.16, -h * 0.62}, {U * 0.42, -h * 0.78 - flap}, {U * 0.1, -h * 0.38}});
    part(Material::second);
    r.polygon({{U * 0.14, -h * 0.66}, {U * 0.36, -h * 0.98}, {U * 0.26, -h * 0.62}});
    for (double dx : {0.0, U * 0.06}) {
      part(Material::accent);
      r.capsule(-U * 0.06 + dx, -h * 0.32, -U * 0.3 + dx, -h * 0.14, 0.9, 0.7);
      for (int f = -1; f <= 1; ++f) r.capsule(-U * 0.3 + dx, -h * 0.14, -U * 0.34 + dx + f, -h * 0.08, 0.5, 0.4);
    }
    part(Material::body);
    r.capsule(U * 0.2, -h * 0.62, -U * 0.12, -h * 0.36, std::max(2.0, h * 0.09), std::max(2.2, h * 0.1));
    birdHead(-U * 0.2, -h * 0.32, std::max(2.2, h * 0.08), 0.9, true);
    return true;
  }
  if (is("Anzu")) {
    // Rearing upright on its talons, both wings raised straight up behind,
    // a maned lion's head with a beak.
    featherWing({U * 0.06, -h * 0.55}, {U * 0.2, -h * 0.85 + flap}, {U * 0.16, -h * 1.0 + flap}, {U * 0.14, -h * 0.45}, 3, Material::second);
    featherWing({U * 0.0, -h * 0.55}, {U * 0.06, -h * 0.9 + flap}, {-U * 0.04, -h * 1.0 + flap}, {U * 0.04, -h * 0.5}, 3, Material::body);
    for (double x : {-U * 0.04, U * 0.08}) talons(x, -h * 0.3, -1.6);
    part(Material::body);
    r.ellipse(U * 0.03, -h * 0.42, U * 0.12, h * 0.17);
    part(Material::second);
    r.polygon({{U * 0.1, -h * 0.3}, {U * 0.34, -h * 0.12}, {U * 0.3, -h * 0.04}, {U * 0.08, -h * 0.22}});
    const double hx = -U * 0.07, hy = -h * 0.64, headR = std::max(2.4, h * 0.08);
    part(Material::accent);
    for (int i = 0; i < 7; ++i) {
      const double a = kPi * (0.6 + i * 0.25);
      r.polygon({{hx + std::cos(a - 0.25) * headR, hy + std::sin(a - 0.25) * headR}, {hx + std::cos(a) * headR * 2.0, hy + std::sin(a) * headR * 2.0},
                 {hx + std::cos(a + 0.25) * headR, hy + std::sin(a + 0.25) * headR}});
    }
    birdHead(hx, hy, headR * 1.1, 0.6, true);
    return true;
  }
  if (is("Simurg")) {
    // Standing tall with a crest, its wings half raised and a peacock's
    // train sweeping back to the ground behind it, eyed with spots.
    part(Material::second);
    r.polygon({{U * 0.05, -h * 0.42}, {U * 0.3, -h * 0.55}, {U * 0.5, -h * 0.3}, {U * 0.5, -h * 0.04}, {U * 0.2, -h * 0.04}, {U * 0.02, -h * 0.3}});
    part(Material::glint);
    for (const Point& spot : {Point{U * 0.3, -h * 0.38}, Point{U * 0.42, -h * 0.2}, Point{U * 0.26, -h * 0.14}, Point{U * 0.42, -h * 0.08}}) {
      r.ellipse(spot.x, spot.y, 1.3, 1.3);
    }
    featherWing({U * 0.02, -h * 0.55}, {U * 0.18, -h * 0.8 + flap}, {U * 0.32, -h * 0.86 + flap}, {U * 0.12, -h * 0.45}, 3, Material::accent);
    for (double x : {-U * 0.06, U * 0.02}) talons(x, -h * 0.36, -1.6);
    part(Material::body);
    r.ellipse(-U * 0.02, -h * 0.46, U * 0.11, h * 0.13);
    r.capsule(-U * 0.06, -h * 0.54, -U * 0.14, -h * 0.76, 1.8, 1.5);
    birdHead(-U * 0.15, -h * 0.78, std::max(2.2, h * 0.07), 0.8, false);
    part(Material::accent);
    for (int i = 0; i < 3; ++i) r.capsule(-U * 0.14, -h * 0.84, -U * (0.1 - 0.05 * i), -h * (0.98 - 0.02 * i) - flap * 0.3, 0.5, 0.9);
    return true;
  }
  if (any({"Phoenix", "Firebird"})) {
    const bool undead = is("Undead"), young = is("Young"), firebird = is("Firebird");
    if (firebird) {
      // A pheasant of fire standing on the ground: wings folded, a crest
      // of three plumes and the long tail sweeping back in arcs.
      for (int i = 0; i < 3; ++i) {
        part(i % 2 ? Material::accent : Material::second);
        r.capsule(U * 0.1, -h * 0.4, U * (0.3 + 0.08 * i), -h * (0.5 - 0.1 * i) - t, 1.6, 1.2);
        r.capsule(U * (0.3 + 0.08 * i), -h * (0.5 - 0.1 * i) - t, U * (0.5 - 0.02 * i), -h * (0.25 - 0.1 * i), 1.2, 0.6);
      }
      for (double x : {-U * 0.04, U * 0.06}) talons(x, -h * 0.3, -1.6);
      part(Material::body);
      r.ellipse(0, -h * 0.42, U * 0.14, h * 0.13);
      part(Material::second);
      r.ellipse(U * 0.03, -h * 0.44, U * 0.1, h * 0.08);
      part(Material::body);
      r.capsule(-U * 0.08, -h * 0.48, -U * 0.13, -h * 0.64, 1.7, 1.4);
      birdHead(-U * 0.14, -h * 0.66, std::max(2.2, h * 0.07), 0.6, false);
      part(Material::accent);
      for (int i = 0; i < 3; ++i) r.capsule(-U * 0.13, -h * 0.7, -U * (0.08 - 0.06 * i), -h * (0.86 - 0.04 * i), 0.5, 1.0);
      return true;
    }
    if (young) {
      // A fledgling: a round chick on its legs, stubby wings held up and a
      // single tuft of flame on its big head.
      for (double x : {-U * 0.05, U * 0.06}) talons(x, -h * 0.26, -1.6);
      for (double side : {-1.0, 1.0}) {
        part(side > 0 ? Material::second : Material::accent);
        r.polygon({{side * U * 0.1, -h * 0.44}, {side * U * 0.3, -h * 0.62 - flap}, {side * U * 0.26, -h * 0.42}, {side * U * 0.14, -h * 0.32}});
      }
      part(Material::body);
      r.ellipse(0, -h * 0.38, U * 0.16, h * 0.16);
      birdHead(-U * 0.06, -h * 0.6, std::max(2.5, h * 0.12), 0.4, false);
      part(Material::accent);
      r.polygon({{-U * 0.1, -h * 0.68}, {-U * 0.02, -h * 0.9 - t}, {U * 0.04, -h * 0.66}});
      return true;
    }
    if (undead) {
      // Bare bones of wings held out level, tattered, the tail a single
      // drooping plume and the head hung low.
      const double cy = -h * 0.5;
      for (double side : {1.0, -1.0}) {
        part(Material::accent);
        r.capsule(0, cy, side * U * 0.24, cy - h * 0.2 + flap, 1.0, 0.8);
        for (int i = 0; i < 4; ++i) {
          r.capsule(side * U * 0.24, cy - h * 0.2 + flap, side * U * (0.3 + 0.05 * i), cy + h * (0.02 + 0.08 * i), 0.6, 0.4);
        }
        part(side > 0 ? Material::second : Material::body);
        r.polygon({{side * U * 0.04, cy}, {side * U * 0.24, cy - h * 0.2 + flap}, {side * U * 0.3, cy + h * 0.02}, {side * U * 0.2, cy - h * 0.02},
                   {side * U * 0.16, cy + h * 0.1}});
      }
      part(Material::second);
      r.capsule(U * 0.06, cy + h * 0.06, U * 0.2, -h * 0.08, 1.4, 0.8);
      part(Material::body);
      r.ellipse(0, cy, U * 0.1, h * 0.12);
      birdHead(-U * 0.08, cy - h * 0.02, std::max(2.2, h * 0.075), 0.8, true);
      return true;
    }
    return false;
  }
  if (is("Pyrolisk")) {
    // Flaring: wings thrown wide and low like a fire, the comb high and
    // the serpent tail lashing up behind.
    part(Material::body);
    r.capsule(U * 0.12, -h * 0.3, U * 0.3, -h * 0.55, 1.8, 1.2);
    r.capsule(U * 0.3, -h * 0.55, U * 0.26, -h * 0.86 - t, 1.2, 0.5);
    for (double x : {-U * 0.04, U * 0.06}) talons(x, -h * 0.2, -1.6);
    featherWing({U * 0.02, -h * 0.42}, {U * 0.26, -h * 0.56 + flap}, {U * 0.46, -h * 0.36 + flap}, {U * 0.1, -h * 0.26}, 3, Material::accent);
    featherWing({-U * 0.02, -h * 0.42}, {-U * 0.24, -h * 0.52 + flap}, {-U * 0.42, -h * 0.3 + flap}, {-U * 0.08, -h * 0.26}, 3, Material::second);
    part(Material::body);
    r.ellipse(0, -h * 0.35, U * 0.14, h * 0.15);
    birdHead(-U * 0.1, -h * 0.58, std::max(2.2, h * 0.09), 0.5, false);
    part(Material::accent);
    for (int i = 0; i < 3; ++i) r.polygon({{-U * (0.14 - 0.04 * i), -h * 0.64}, {-U * (0.12 - 0.05 * i), -h * (0.84 - 0.05 * (i % 2))}, {-U * (0.1 - 0.04 * i), -h * 0.64}});
    return true;
  }
  return false;
}


// Heaps that flow each their own way: the gray ooze a puddle spreading
// over the floor with a low dome and a wave of itself rearing forward, the
// ooze lord a towering mound of slime running down into its own pool, a
// mustard jelly splitting in two, a slime mold a mat of veins with
// fruiting stalks.
bool Wild::blob() {
  const double breathe = t * 1.2;
  if (is("Ooze") && is("Gray")) {
    part(Material::body);
    r.polygon({{-w * 0.46, -0.5}, {-w * 0.4, -h * 0.1}, {-w * 0.2, -h * 0.12}, {0, -h * 0.16}, {w * 0.24, -h * 0.12}, {w * 0.44, -h * 0.14},
               {w * 0.48, -0.5}});
    part(Material::body);
    r.polygon({{-w * 0.12, -h * 0.1}, {-w * 0.02, -h * 0.36 - breathe * 0.3}, {w * 0.14, -h * 0.44 - breathe * 0.3}, {w * 0.3, -h * 0.36},
               {w * 0.4, -h * 0.18}, {w * 0.36, -h * 0.08}});
    // The wave: a lobe of the ooze rearing up and curling over at its lip.
    r.polygon({{-w * 0.06, -h * 0.14}, {-w * 0.12, -h * 0.5}, {-w * 0.22, -h * 0.78 - t}, {-w * 0.36, -h * 0.8 - t}, {-w * 0.44, -h * 0.66 - t},
               {-w * 0.38, -h * 0.62}, {-w * 0.3, -h * 0.5}, {-w * 0.3, -h * 0.14}});
    part(Material::second);
    for (int i = 0; i < 3; ++i) {
      const double x = -w * (0.42 - 0.04 * i);
      r.capsule(x, -h * 0.64 - t, x + 0.3, -h * (0.48 - 0.1 * i), 0.9, 0.6);
    }
    part(Material::glint);
    r.ellipse(w * 0.16, -h * 0.3, w * 0.05, h * 0.04);
    r.ellipse(w * 0.28, -h * 0.2, w * 0.03, h * 0.03);
    eye(-w * 0.22, -h * 0.58);
    eye(-w * 0.12, -h * 0.56);
    return true;
  }
  if (is("Ooze") && is("Lord")) {
    part(Material::second);
    r.ellipse(0, -h * 0.06, w * 0.48, h * 0.07);
    part(Material::body);
    r.polygon({{-w * 0.36, -h * 0.08}, {-w * 0.26, -h * 0.5}, {-w * 0.16, -h * 0.86 + breathe}, {0, -h * 0.98 + breathe},
               {w * 0.16, -h * 0.86 + breathe}, {w * 0.26, -h * 0.5}, {w * 0.36, -h * 0.08}});
    for (double side : {-1.0, 1.0}) {
      part(Material::body);
      r.capsule(side * w * 0.2, -h * 0.6, side * w * 0.42, -h * 0.38 - (side < 0 ? t : 0), 2.0, 1.4);
      r.capsule(side * w * 0.42, -h * 0.38 - (side < 0 ? t : 0), side * w * 0.44, -h * 0.12, 1.4, 1.8);
    }
    part(Material::second);
    for (int i = 0; i < 5; ++i) {
      const double x = -w * 0.2 + i * w * 0.1;
      r.capsule(x, -h * (0.5 + 0.06 * (i % 2)), x, -h * (0.2 + 0.06 * (i % 3)), 1.0, 0.6);
    }
    part(Material::accent);
    r.polygon({{-w * 0.1, -h * 0.9 + breathe}, {-w * 0.08, -h * 1.04 + breathe}, {-w * 0.03, -h * 0.96 + breathe}, {0, -h * 1.08 + breathe},
               {w * 0.03, -h * 0.96 + breathe}, {w * 0.08, -h * 1.04 + breathe}, {w * 0.1, -h * 0.9 + breathe}});
    for (int i = 0; i < 4; ++i) eye(-w * 0.16 + i * w * 0.07, -h * (0.66 + 0.05 * (i % 2)));
    return true;
  }
  if (is("Mustard")) {
    // A jelly caught splitting: two domes pulling apart over one foot.
    part(Material::body);
    r.ellipse(0, -h * 0.1, w * 0.46, h * 0.1);
    r.ellipse(-w * 0.2 - t * 0.5, -h * 0.42, w * 0.22, h * 0.36);
    r.ellipse(w * 0.22 + t * 0.5, -h * 0.34, w * 0.2, h * 0.3);
    part(Material::second);
    r.ellipse(-w * 0.22, -h * 0.48, w * 0.12, h * 0.18);
    r.ellipse(w * 0.22, -h * 0.38, w * 0.1, h * 0.14);
    eye(-w * 0.3, -h * 0.6);
    eye(-w * 0.18, -h * 0.6);
    return true;
  }
  if (is("Mold") && is("Slime")) {
    // A mat of slimy veins over the floor, fruiting stalks standing from it.
    part(Material::body);
    r.ellipse(0, -h * 0.12, w * 0.48, h * 0.12);
    for (int i = 0; i < 5; ++i) {
      const double x = -w * 0.34 + i * w * 0.17, top = -h * (0.55 + 0.2 * ((i * 3) % 4) / 3.0) + (i % 2) * breathe;
      part(Material::second);
      r.capsule(x, -h * 0.14, x + (i % 2 ? 1 : -1), top, 1.0, 0.8);
      part(Material::accent);
      r.ellipse(x + (i % 2 ? 1 : -1), top, h * 0.08, h * 0.08);
    }
    part(Material::accent);
    r.capsule(-w * 0.4, -h * 0.1, w * 0.4, -h * 0.14, 0.7, 0.7);
    eye(-w * 0.3, -h * 0.16);
    eye(-w * 0.2, -h * 0.16);
    return true;
  }
  return false;
}


void Wild::mistTail(double x, double y, double half, Point tip, Material m) {
  part(m);
  const double sway = t * 1.2;
  r.polygon({{x - half, y}, {x + half, y}, {x + half * 0.9 + sway, (y + tip.y) * 0.5}, {tip.x + sway, tip.y},
             {x + half * 0.1 + sway * 0.5, (y + tip.y) * 0.5 + 1}, {x - half * 0.7, y + (tip.y - y) * 0.35}});
}

// Spirits, each its own shape in the dark: the sheet of a ghost with its
// arms hung out, the wailing banshee's streaming hair, the hungry ghost's
// swollen belly on stick limbs, the head that flies trailing its innards,
// the stretched shadow of a man, the winged shadow demon, the wraith's
// tattered cloak and raised claw, a storm funnel, a cloud of faces, the
// drowned maiden standing in her pool, the ghost bear.
bool Wild::spirit() {
  const double sway = t * 1.2;
  const double headR = std::max(2.5, h * 0.11);
  if (is("Ghost")) {
    part(Material::body);
    r.ellipse(0, -h * 0.72, w * 0.3, h * 0.26);
    r.polygon({{-w * 0.3, -h * 0.72}, {w * 0.3, -h * 0.72}, {w * 0.36 + sway, -h * 0.12}, {w * 0.22 + sway, -h * 0.2},
               {w * 0.1 + sway, -h * 0.06}, {-w * 0.04 + sway, -h * 0.18}, {-w * 0.18 + sway, -h * 0.06}, {-w * 0.34, -h * 0.2}});
    for (double y : {-h * 0.58, -h * 0.5}) {
      part(Material::body);
      r.capsule(-w * 0.2, y, -w * 0.44 - t, y + h * 0.06, std::max(1.2, h * 0.04), std::max(1.0, h * 0.035));
    }
    part(Material::accent);
    r.ellipse(-w * 0.14, -h * 0.58, w * 0.05, h * 0.05);
    eye(-w * 0.16, -h * 0.76, eyeSize + 1);
    eye(w * 0.0, -h * 0.76, eyeSize + 1);
    return true;
  }
  if (is("Banshee")) {
    // Hair streaming back in a mane longer than she is, her mouth open in
    // the wail, arms thrown back.
    part(Material::second);
    r.polygon({{-w * 0.02, -h * 0.9}, {w * 0.46 + sway, -h * 0.86}, {w * 0.34 + sway, -h * 0.74}, {w * 0.48 + sway, -h * 0.62},
               {w * 0.3 + sway, -h * 0.56}, {w * 0.38 + sway, -h * 0.4}, {w * 0.06, -h * 0.62}});
    mistTail(w * 0.0, -h * 0.5, w * 0.12, {w * 0.3, -h * 0.04}, Material::body);
    part(Material::body);
    r.ellipse(0, -h * 0.6, w * 0.11, h * 0.14);
    for (double side : {1.0, 0.6}) r.capsule(w * 0.04, -h * 0.68, w * 0.36 * side, -h * 0.76 + side * h * 0.08, 1.0, 0.8);
    r.ellipse(-w * 0.06, -h * 0.84, headR, headR * 1.1);
    part(Material::accent);
    r.ellipse(-w * 0.06 - headR * 0.5, -h * 0.8, headR * 0.3, headR * 0.45);
    eye(-w * 0.06 - headR * 0.6, -h * 0.88);
    return true;
  }
  if (is("Gaki")) {
    // A hungry ghost: a swollen belly on stick-thin limbs, stooped, its
    // neck thin as a needle.
    for (double x : {-w * 0.06, w * 0.12}) {
      part(Material::second);
      r.capsule(x, -h * 0.3, x - w * 0.06, -h * 0.14, 0.8, 0.7);
      r.capsule(x - w * 0.06, -h * 0.14, x, -0.6, 0.7, 0.6);
    }
    part(Material::body);
    r.ellipse(w * 0.04, -h * 0.4, w * 0.24, h * 0.17);
    r.ellipse(w * 0.1, -h * 0.6, w * 0.14, h * 0.1);
    part(Material::second);
    r.capsule(-w * 0.02, -h * 0.66, -w * 0.14, -h * 0.74, 0.8, 0.7);
    r.capsule(-w * 0.1, -h * 0.55, -w * 0.34, -h * 0.42 - t, 0.7, 0.6);
    part(Material::body);
    r.ellipse(-w * 0.2, -h * 0.78, headR, headR);
    eye(-w * 0.24, -h * 0.8);
    return true;
  }
  if (is("Penanggal")) {
    // A woman's head flying free, her innards hanging below it.
    const double cy = -h * 0.8 - sway * 0.5;
    for (int i = 0; i < 5; ++i) {
      part(i % 2 ? Material::accent : Material::second);
      const double x = -w * 0.12 + i * w * 0.06;
      tentacle(x, cy + headR, x + (i - 2) * w * 0.04, -h * (0.22 + 0.1 * (i % 3)), 1.1, 0.7, (i % 2 ? 1 : -1) * h * 0.05, 5);
    }
    part(Material::second);
    r.polygon({{-w * 0.04, cy - headR * 1.1}, {w * 0.3 + sway, cy - headR * 0.6}, {w * 0.2, cy + headR * 0.8}, {w * 0.02, cy + headR * 0.4}});
    part(Material::body);
    r.ellipse(-w * 0.04, cy, headR * 1.3, headR * 1.3);
    part(Material::accent);
    r.ellipse(-w * 0.04 - headR * 0.7, cy + headR * 0.55, headR * 0.3, headR * 0.25);
    eye(-w * 0.04 - headR * 0.7, cy - headR * 0.2);
    return true;
  }
  if (is("Shadow") && !is("Demon")) {
    // A man's shadow come loose from the ground: long, thin, leaning.
    for (double x : {-w * 0.02, w * 0.12}) {
      part(Material::body);
      r.capsule(x + w * 0.08, -h * 0.5, x, -0.6, 1.4, 1.1);
    }
    part(Material::body);
    r.polygon({{-w * 0.08, -h * 0.5}, {w * 0.22, -h * 0.5}, {w * 0.1, -h * 0.84}, {-w * 0.06, -h * 0.84}});
    r.ellipse(-w * 0.02, -h * 0.92, headR * 0.9, headR);
    r.capsule(-w * 0.04, -h * 0.8, -w * 0.34 - t, -h * 0.62, 1.1, 0.9);
    r.capsule(w * 0.16, -h * 0.8, w * 0.36, -h * 0.56, 1.1, 0.9);
    eye(-w * 0.06, -h * 0.93);
    return true;
  }
  if (is("Demon")) {
    // A shadow with bat wings and claws, crouched low to spring.
    part(Material::second);
    r.polygon({{w * 0.04, -h * 0.6}, {w * 0.2, -h * 0.98 - sway}, {w * 0.3, -h * 0.8}, {w * 0.46, -h * 0.86 - sway}, {w * 0.4, -h * 0.6},
               {w * 0.48, -h * 0.44}, {w * 0.18, -h * 0.42}});
    mistTail(w * 0.06, -h * 0.36, w * 0.14, {w * 0.34, -h * 0.04}, Material::body);
    part(Material::body);
    r.ellipse(w * 0.02, -h * 0.48, w * 0.16, h * 0.16);
    r.ellipse(-w * 0.12, -h * 0.64, headR, headR);
    part(Material::accent);
    r.polygon({{-w * 0.14, -h * 0.7}, {-w * 0.1, -h * 0.84}, {-w * 0.08, -h * 0.68}});
    r.polygon({{-w * 0.2, -h * 0.7}, {-w * 0.24, -h * 0.84}, {-w * 0.16, -h * 0.7}});
    part(Material::body);
    r.capsule(-w * 0.08, -h * 0.5, -w * 0.36 - t, -h * 0.36, 1.3, 1.0);
    part(Material::accent);
    for (int f = -1; f <= 1; ++f) r.capsule(-w * 0.36 - t, -h * 0.36, -w * 0.44 - t, -h * 0.34 + f * 1.5, 0.5, 0.3);
    eye(-w * 0.16, -h * 0.65);
    eye(-w * 0.1, -h * 0.65);
    return true;
  }
  if (is("Wraith") && !is("Bear")) {
    // A tall hooded cloak, tattered into points, one clawed hand raised.
    part(Material::body);
    r.polygon({{-w * 0.14, -h * 0.8}, {w * 0.14, -h * 0.8}, {w * 0.34 + sway, -h * 0.1}, {w * 0.24 + sway, -h * 0.24}, {w * 0.14 + sway, -h * 0.02},
               {w * 0.04, -h * 0.2}, {-w * 0.08, -h * 0.04}, {-w * 0.14, -h * 0.22}, {-w * 0.28, -h * 0.08}});
    part(Material::second);
    r.polygon({{-w * 0.16, -h * 0.72}, {-w * 0.02, -h * 1.0}, {w * 0.16, -h * 0.74}, {w * 0.12, -h * 0.64}, {-w * 0.14, -h * 0.62}});
    part(Material::accent);
    r.ellipse(-w * 0.04, -h * 0.76, headR * 0.75, headR * 0.8);
    part(Material::body);
    r.capsule(-w * 0.1, -h * 0.62, -w * 0.3, -h * 0.8 - t, 1.3, 1.0);
    part(Material::accent);
    for (int f = -1; f <= 1; ++f) r.capsule(-w * 0.3, -h * 0.8 - t, -w * 0.34 + f * 1.4, -h * 0.9 - t, 0.5, 0.3);
    eye(-w * 0.08, -h * 0.77);
    eye(-w * 0.01, -h * 0.77);
    return true;
  }
  if (is("Bear")) {
    // A bear's ghost on all fours, its hindquarters fading into mist.
    part(Material::second);
    r.polygon({{w * 0.1, -h * 0.55}, {w * 0.46 + sway, -h * 0.5}, {w * 0.36 + sway, -h * 0.34}, {w * 0.48 + sway, -h * 0.16}, {w * 0.1, -h * 0.2}});
    for (double x : {-w * 0.24, -w * 0.1}) {
      part(Material::body);
      r.capsule(x, -h * 0.4, x - 0.5, -1.5, std::max(1.6, h * 0.07), std::max(1.4, h * 0.06));
    }
    part(Material::body);
    r.ellipse(-w * 0.02, -h * 0.45, w * 0.26, h * 0.2);
    r.ellipse(-w * 0.22, -h * 0.58, w * 0.14, h * 0.16);
    r.ellipse(-w * 0.36, -h * 0.5, w * 0.12, h * 0.12);
    r.ellipse(-w * 0.3, -h * 0.68, h * 0.05, h * 0.05);
    part(Material::accent);
    r.ellipse(-w * 0.46, -h * 0.5, h * 0.04, h * 0.035);
    eye(-w * 0.38, -h * 0.56);
    return true;
  }
  if (is("Storm")) {
    // A whirlwind with a face near its top and a bolt thrown out of it.
    part(Material::body);
    r.polygon({{-w * 0.4, -h * 0.9}, {w * 0.4, -h * 0.94}, {w * 0.2, -h * 0.6}, {w * 0.1 + sway, -h * 0.3}, {w * 0.04 + sway, -0.6},
               {-w * 0.04 + sway, -0.6}, {-w * 0.06 + sway, -h * 0.3}, {-w * 0.18, -h * 0.6}});
    part(Material::second);
    for (int i = 0; i < 3; ++i) r.capsule(-w * (0.32 - 0.08 * i), -h * (0.84 - 0.2 * i), w * (0.3 - 0.08 * i), -h * (0.8 - 0.2 * i), 0.7, 0.7);
    part(Material::glint);
    r.polygon({{-w * 0.2, -h * 0.62}, {-w * 0.36, -h * 0.42}, {-w * 0.28, -h * 0.42}, {-w * 0.44, -h * 0.18}, {-w * 0.24, -h * 0.46},
               {-w * 0.3, -h * 0.46}, {-w * 0.14, -h * 0.62}});
    eye(-w * 0.12, -h * 0.8);
    eye(w * 0.04, -h * 0.8);
    return true;
  }
  if (is("Cloud")) {
    // A drifting cloud of pale puffs, faces forming and fading in it.
    const double cy = -h * 0.55 - sway * 0.5;
    const double puffs[6][3] = {{-0.3, 0.0, 0.16}, {-0.1, -0.12, 0.2}, {0.14, -0.08, 0.18}, {0.32, 0.04, 0.14}, {0.0, 0.12, 0.18}, {0.22, 0.14, 0.14}};
    for (int i = 0; i < 6; ++i) {
      part(i % 2 ? Material::second : Material::body);
      r.ellipse(w * puffs[i][0], cy + h * puffs[i][1], h * puffs[i][2] * 1.2, h * puffs[i][2]);
    }
    part(Material::second);
    r.capsule(w * 0.0, cy + h * 0.2, w * 0.06 + sway, -h * 0.1, 1.6, 0.6);
    for (const Point& face : {Point{-w * 0.2, cy}, Point{w * 0.16, cy - h * 0.06}}) {
      eye(face.x - 1.5, face.y - 1);
      eye(face.x + 1.5, face.y - 1);
      part(Material::accent);
      r.ellipse(face.x, face.y + h * 0.05, 1.2, 1.5);
    }
    return true;
  }
  if (is("Rusalka")) {
    // A drowned maiden standing in her pool, hair hung wet to her knees.
    part(Material::second);
    r.ellipse(0, -h * 0.04, w * 0.42, h * 0.05);
    part(Material::body);
    r.polygon({{-w * 0.1, -h * 0.66}, {w * 0.1, -h * 0.66}, {w * 0.16, -h * 0.06}, {-w * 0.16, -h * 0.06}});
    part(Material::accent);
    r.polygon({{-w * 0.12, -h * 0.9}, {w * 0.14, -h * 0.92}, {w * 0.22 + sway * 0.3, -h * 0.3}, {w * 0.08, -h * 0.4}, {-w * 0.02, -h * 0.7}});
    part(Material::body);
    r.ellipse(-w * 0.02, -h * 0.82, headR, headR * 1.1);
    r.capsule(-w * 0.08, -h * 0.62, -w * 0.2, -h * 0.36, 1.0, 0.8);
    part(Material::accent);
    r.polygon({{-w * 0.06, -h * 0.94}, {w * 0.12, -h * 0.92}, {w * 0.06, -h * 0.82}, {-w * 0.08, -h * 0.86}});
    eye(-w * 0.06, -h * 0.82);
    return true;
  }
  if (is("Nightwalker")) {
    // A giant of living darkness, gaunt, hunched, arms hanging to the floor.
    for (double x : {w * 0.02, w * 0.18}) {
      part(Material::body);
      r.capsule(x, -h * 0.45, x + w * 0.04, -0.6, std::max(1.4, h * 0.045), std::max(1.2, h * 0.04));
    }
    part(Material::body);
    r.polygon({{-w * 0.06, -h * 0.45}, {w * 0.24, -h * 0.45}, {w * 0.2, -h * 0.82}, {-w * 0.14, -h * 0.86}});
    r.ellipse(-w * 0.2, -h * 0.82, headR, headR * 1.1);
    for (double x : {-w * 0.08, w * 0.18}) {
      part(Material::second);
      r.capsule(x, -h * 0.8, x - w * 0.2, -h * 0.4, 1.3, 1.1);
      r.capsule(x - w * 0.2, -h * 0.4, x - w * 0.26 - t, -h * 0.04, 1.1, 0.8);
      part(Material::accent);
      for (int f = -1; f <= 1; ++f) r.capsule(x - w * 0.26 - t, -h * 0.04, x - w * 0.3 - t + f, -0.6, 0.5, 0.3);
    }
    part(Material::accent);
    r.polygon({{-w * 0.24, -h * 0.78}, {-w * 0.16, -h * 0.78}, {-w * 0.2, -h * 0.74}});
    eye(-w * 0.24, -h * 0.84);
    eye(-w * 0.16, -h * 0.84);
    return true;
  }
  if (is("Eidolon")) {
    // A spirit asleep in a statue: a stiff figure on its plinth, glowing
    // at the seams.
    part(Material::second);
    r.rect(-w * 0.26, -h * 0.16, w * 0.26, -0.5);
    r.rect(-w * 0.3, -h * 0.2, w * 0.3, -h * 0.14);
    part(Material::body);
    r.rect(-w * 0.14, -h * 0.72, w * 0.14, -h * 0.2);
    r.rect(-w * 0.22, -h * 0.7, -w * 0.14, -h * 0.36);
    r.rect(w * 0.14, -h * 0.7, w * 0.22, -h * 0.36);
    r.ellipse(0, -h * 0.82, headR, headR);
    part(Material::glint);
    r.capsule(0, -h * 0.68, 0, -h * 0.24, 0.5, 0.5);
    r.capsule(-w * 0.14, -h * 0.46, w * 0.14, -h * 0.46, 0.5, 0.5);
    eye(-w * 0.04, -h * 0.83);
    eye(w * 0.03, -h * 0.83);
    return true;
  }
  if (is("Allip")) {
    // A spirit gone mad: clutching its head in both hands, its body
    // twisting away into a corkscrew of mist.
    part(Material::body);
    for (int i = 0; i < 4; ++i) {
      const double y = -h * (0.52 - 0.12 * i), x = (i % 2 ? 1 : -1) * w * 0.1 + sway * 0.5;
      r.ellipse(x, y, w * (0.18 - 0.035 * i), h * 0.07);
    }
    r.ellipse(0, -h * 0.62, w * 0.16, h * 0.14);
    r.ellipse(-w * 0.02, -h * 0.84, headR, headR);
    for (double side : {-1.0, 1.0}) {
      part(Material::second);
      r.capsule(side * w * 0.14, -h * 0.66, side * w * 0.26, -h * 0.84, 1.1, 0.9);
      r.capsule(side * w * 0.26, -h * 0.84, side * w * 0.12, -h * 0.92, 0.9, 0.8);
    }
    part(Material::accent);
    r.ellipse(-w * 0.06, -h * 0.78, 1.2, 1.4);
    eye(-w * 0.07, -h * 0.86);
    eye(w * 0.02, -h * 0.86);
    return true;
  }
  if (is("Geist")) {
    // A poltergeist: a small face at the heart of a whirl of thrown things.
    const double cy = -h * 0.55;
    part(Material::second);
    r.ellipse(0, cy, w * 0.34, h * 0.16);
    part(Material::body);
    r.ellipse(0, cy, w * 0.2, h * 0.22);
    mistTail(0, cy + h * 0.15, w * 0.08, {w * 0.1, -h * 0.04}, Material::body);
    part(Material::accent);
    for (int i = 0; i < 5; ++i) {
      const double a = i * 2 * kPi / 5 + t * 0.4;
      const double x = std::cos(a) * w * 0.36, y = cy + std::sin(a) * h * 0.18;
      if (i % 2) r.rect(x - 1.5, y - 1.5, x + 1.5, y + 1.5);
      else r.polygon({{x - 2, y + 1.5}, {x, y - 2}, {x + 2, y + 1.5}});
    }
    eye(-w * 0.08, cy - h * 0.04);
    eye(w * 0.04, cy - h * 0.04);
    return true;
  }
  if (any({"Soul", "Phantom", "Specter"})) {
    const bool soul = is("Soul"), phantom = is("Phantom");
    if (phantom) {
      // A cloaked figure with a white mask, its cape flung out behind.
      part(Material::second);
      r.polygon({{-w * 0.02, -h * 0.74}, {w * 0.42 + sway, -h * 0.6}, {w * 0.36 + sway, -h * 0.3}, {w * 0.46 + sway, -h * 0.12}, {w * 0.1, -h * 0.14}});
      mistTail(-w * 0.02, -h * 0.4, w * 0.12, {w * 0.1, -h * 0.02}, Material::body);
      part(Material::body);
      r.ellipse(-w * 0.02, -h * 0.55, w * 0.14, h * 0.18);
      r.polygon({{-w * 0.16, -h * 0.8}, {-w * 0.04, -h * 0.98}, {w * 0.1, -h * 0.82}, {w * 0.08, -h * 0.7}, {-w * 0.14, -h * 0.7}});
      part(Material::glint);
      r.ellipse(-w * 0.07, -h * 0.79, headR * 0.7, headR * 0.85);
      eye(-w * 0.1, -h * 0.8, 1);
      return true;
    }
    // A hooded shape with no legs, both arms out: the specter reaching
    // with its claws, the soul thief holding up a stolen soul.
    mistTail(w * 0.02, -h * 0.42, w * 0.14, {w * 0.26, -h * 0.04}, Material::body);
    part(Material::body);
    r.ellipse(w * 0.02, -h * 0.56, w * 0.16, h * 0.18);
    part(Material::second);
    r.polygon({{-w * 0.14, -h * 0.72}, {w * 0.0, -h * 0.96}, {w * 0.14, -h * 0.72}, {w * 0.1, -h * 0.64}, {-w * 0.12, -h * 0.64}});
    part(Material::accent);
    r.ellipse(-w * 0.02, -h * 0.76, headR * 0.7, headR * 0.75);
    if (soul) {
      part(Material::body);
      r.capsule(-w * 0.08, -h * 0.58, -w * 0.26, -h * 0.84, 1.2, 1.0);
      part(Material::glint);
      r.ellipse(-w * 0.28, -h * 0.92 - t * 0.5, h * 0.07, h * 0.07);
      part(Material::second);
      r.capsule(-w * 0.28, -h * 0.98, -w * 0.22, -h * 1.04 - t, 0.6, 0.4);
    } else {
      for (double y : {-h * 0.6, -h * 0.5}) {
        part(Material::body);
        r.capsule(-w * 0.06, y, -w * 0.4 - t, y + h * 0.02, 1.2, 0.9);
        part(Material::accent);
        for (int f = -1; f <= 1; ++f) r.capsule(-w * 0.4 - t, y + h * 0.02, -w * 0.46 - t, y + h * 0.02 + f * 1.3, 0.5, 0.3);
      }
    }
    eye(-w * 0.06, -h * 0.77);
    eye(w * 0.01, -h * 0.77);
    return true;
  }
  return false;
}


Wild::Skeleton Wild::skeleton(double height, double hunch, double bulk, bool legs, double x) {
  Skeleton s;
  s.bone = std::max(1.0, h * 0.028 * std::sqrt(bulk));
  s.skullR = std::max(2.5, h * 0.09 * std::sqrt(bulk * 0.8));
  const double top = -h * height;
  const double legTop = top * 0.48;
  s.hip = {x, legTop};
  s.shoulder = {x - w * hunch, top + s.skullR * 2.0};
  s.skull = {s.shoulder.x - s.skullR * 0.3, top + s.skullR};
  if (legs) {
    for (double dx : {h * 0.05 * bulk, -h * 0.05 * bulk}) {
      part(Material::body);
      r.capsule(x + dx, legTop, x + dx + (dx > 0 ? 1 : -1), legTop * 0.5, s.bone * 1.1, s.bone);
      r.capsule(x + dx + (dx > 0 ? 1 : -1), legTop * 0.5, x + dx, -1, s.bone, s.bone);
      r.ellipse(x + dx - s.bone, -0.8, s.bone * 1.8, 1.0);
    }
    part(Material::body);
    r.ellipse(x, legTop, h * 0.07 * bulk, h * 0.035);
  }
  part(Material::body);
  r.capsule(x, legTop, s.shoulder.x, s.shoulder.y, s.bone, s.bone);
  for (int i = 0; i < 3; ++i) {
    const double f = 0.25 + i * 0.22;
    const double cx = x + (s.shoulder.x - x) * (1 - f), cy = legTop + (s.shoulder.y - legTop) * (1 - f);
    const double half = h * 0.085 * bulk * (1.0 - 0.15 * (2 - i));
    part(Material::body);
    r.capsule(cx - half, cy + 1, cx + half, cy, s.bone * 0.8, s.bone * 0.8);
  }
  part(Material::body);
  r.capsule(s.shoulder.x - h * 0.09 * bulk, s.shoulder.y, s.shoulder.x + h * 0.09 * bulk, s.shoulder.y, s.bone, s.bone);
  r.ellipse(s.skull.x, s.skull.y, s.skullR * 0.9, s.skullR);
  r.ellipse(s.skull.x - s.skullR * 0.2, s.skull.y + s.skullR * 0.8, s.skullR * 0.55, s.skullR * 0.4);
  eye(s.skull.x - s.skullR * 0.45, s.skull.y);
  return s;
}

Point Wild::boneSteed(double height, double length, double snout, bool spined) {
  const double back = -h * height;
  const double front = -length * 0.5, rear = length * 0.5;
  const double bone = std::max(1.1, h * 0.03);
  for (double x : {front + w * 0.04, rear - w * 0.02, front + w * 0.1, rear + w * 0.04}) {
    part(Material::body);
    r.capsule(x, back, x + (x > 0 ? 1.5 : -1), back * 0.5, bone * 1.1, bone);
    r.capsule(x + (x > 0 ? 1.5 : -1), back * 0.5, x, -1, bone, bone * 0.9);
  }
  part(Material::body);
  r.capsule(front, back - h * 0.04, rear, back, bone * 1.2, bone * 1.2);
  for (int i = 0; i < 5; ++i) {
    const double x = front + w * 0.02 + i * (rear - front - w * 0.04) / 4;
    r.capsule(x, back - h * 0.03, x + 0.5, back + h * 0.1, bone * 0.7, bone * 0.5);
  }
  if (spined) {
    part(Material::accent);
    for (int i = 0; i < 6; ++i) {
      const double x = front + i * (rear - front) / 5;
      r.polygon({{x - 1.5, back - h * 0.03}, {x + 1, back - h * (0.14 + 0.04 * (i % 2))}, {x + 2, back - h * 0.03}});
    }
    part(Material::body);
    r.capsule(rear, back, rear + w * 0.2, back + h * 0.12 - t, bone, 0.6);
  } else {
    part(Material::body);
    r.capsule(rear, back, rear + w * 0.08, back + h * 0.2 - t, bone * 0.8, 0.5);
  }
  const Point head{front - w * 0.06, back - h * 0.3};
  part(Material::body);
  r.capsule(front, back - h * 0.04, head.x, head.y, bone * 1.1, bone);
  r.ellipse(head.x, head.y, h * 0.06, h * 0.05);
  r.polygon({{head.x, head.y - h * 0.04}, {head.x - snout, head.y + h * 0.02}, {head.x - snout * 0.9, head.y + h * 0.06}, {head.x, head.y + h * 0.04}});
  eye(head.x - h * 0.01, head.y - h * 0.01);
  return {front + w * 0.04, back - h * 0.04};
}

// The skeletons by what they were: a swordsman with his round shield,
// the knight and the captain in their helms, giants and ogres stooped under
// clubs, the minotaur's horned skull, the winged and tailed bone devil, the
// heaped bone golem, the crouching bloody bones, the gaunt bodak, the long
// claws of the boneclaw, the demilich's skull afloat over its dust, the
// horsemen riding bone horses, the Mari Lwyd's horse skull over its sheet,
// the spined bone ravager and the liches raised up in their robes.
bool Wild::bones() {
  const auto raise = [&](Point from, Point to, double thick) {
    part(Material::body);
    r.capsule(from.x, from.y, to.x, to.y, thick, thick);
  };
  if (is("Demilich")) {
    const double cy = -h * 0.55 - t;
    part(Material::second);
    r.ellipse(0, -h * 0.05, w * 0.36, h * 0.06);
    r.ellipse(w * 0.05, -h * 0.1, w * 0.18, h * 0.06);
    // The dust it rose from, still swirling up to it.
    r.polygon({{-w * 0.12, -h * 0.1}, {w * 0.1, -h * 0.1}, {w * 0.04, cy + h * 0.1}, {-w * 0.06, cy + h * 0.1}});
    part(Material::body);
    r.ellipse(0, cy, h * 0.16, h * 0.15);
    r.ellipse(-h * 0.03, cy + h * 0.13, h * 0.09, h * 0.06);
    part(Material::accent);
    r.ellipse(-h * 0.07, cy, h * 0.04, h * 0.04);
    r.ellipse(h * 0.03, cy, h * 0.04, h * 0.04);
    eye(-h * 0.07, cy);
    return true;
  }
  if (any({"Conquest", "War", "Famine"})) {
    const Point saddle = boneSteed(0.45, w * 0.56, w * 0.12, false);
    const Skeleton s = skeleton(0.98, 0.02, 0.9, false, saddle.x + w * 0.12);
    part(Material::body);
    r.capsule(s.hip.x, saddle.y, s.hip.x - w * 0.02, saddle.y + h * 0.12, s.bone, s.bone);
    const Point hand{s.shoulder.x - w * 0.14, s.shoulder.y + h * 0.04 - t};
    raise(s.shoulder, hand, s.bone);
    part(Material::accent);
    if (is("War")) {
      r.capsule(hand.x, hand.y, hand.x - w * 0.02, hand.y - h * 0.36, 1.2, 0.8);
      r.rect(hand.x - 2.5, hand.y - 1, hand.x + 2, hand.y + 0.5);
    } else if (is("Famine")) {
      r.capsule(hand.x, hand.y, hand.x, hand.y - h * 0.12, 0.6, 0.6);
      r.capsule(hand.x - w * 0.08, hand.y - h * 0.12, hand.x + w * 0.08, hand.y - h * 0.12, 0.6, 0.6);
      for (double dx : {-w * 0.08, w * 0.08}) {
        r.capsule(hand.x + dx, hand.y - h * 0.12, hand.x + dx, hand.y - h * 0.02, 0.4, 0.4);
        r.ellipse(hand.x + dx, hand.y - h * 0.01, w * 0.035, h * 0.015);
      }
    } else {
      r.polygon({{hand.x + 1, hand.y - h * 0.22}, {hand.x - w * 0.06, hand.y}, {hand.x + 1, hand.y + h * 0.22}, {hand.x - w * 0.02, hand.y}});
    }
    if (is("Conquest")) {
      part(Material::accent);
      const double cw = s.skullR * 1.4, cy0 = s.skull.y - s.skullR * 0.8;
      r.polygon({{s.skull.x - cw / 2, cy0}, {s.skull.x - cw / 2, cy0 - cw * 0.5}, {s.skull.x, cy0 - cw * 0.25}, {s.skull.x + cw / 2, cy0 - cw * 0.5},
                 {s.skull.x + cw / 2, cy0}});
    }
    return true;
  }
  if (is("Lwyd")) {
    // A horse's skull on a pole over a white sheet, ribbons hung from it.
    part(Material::second);
    r.polygon({{-w * 0.12, -h * 0.68}, {w * 0.14, -h * 0.68}, {w * 0.3 + t, -h * 0.1}, {-w * 0.22, -h * 0.1}});
    for (double x : {-w * 0.06, w * 0.1}) {
      part(Material::accent);
      r.capsule(x, -h * 0.12, x, -1, 1.0, 0.9);
    }
    part(Material::body);
    r.ellipse(-w * 0.04, -h * 0.78, h * 0.09, h * 0.08);
    r.polygon({{-w * 0.04, -h * 0.84}, {-w * 0.34, -h * 0.74}, {-w * 0.34, -h * 0.66}, {-w * 0.04, -h * 0.7}});
    part(Material::accent);
    for (int i = 0; i < 4; ++i) r.capsule(w * 0.0 + i * w * 0.04, -h * 0.8, w * 0.04 + i * w * 0.06 + t, -h * (0.5 - 0.05 * i), 0.6, 0.5);
    eye(-w * 0.1, -h * 0.8);
    return true;
  }
  if (is("Ravager")) {
    const Point shoulder = boneSteed(0.5, w * 0.62, w * 0.2, true);
    part(Material::accent);
    r.polygon({{shoulder.x - w * 0.12, -h * 0.8}, {shoulder.x - w * 0.3, -h * 0.66}, {shoulder.x - w * 0.16, -h * 0.72}});
    return true;
  }
  if (is("Golem")) {
    // A heap of bones bound into a hulk: column legs, a barrel of ribs,
    // bundled arms to the ground and a small skull sunk between shoulders.
    for (double x : {-w * 0.12, w * 0.12}) {
      part(Material::body);
      r.capsule(x, -h * 0.4, x, -1.2, std::max(1.8, h * 0.07), std::max(1.6, h * 0.06));
    }
    part(Material::body);
    r.ellipse(0, -h * 0.58, w * 0.3, h * 0.22);
    part(Material::second);
    for (int i = 0; i < 4; ++i) r.capsule(-w * 0.24, -h * (0.7 - 0.08 * i), w * 0.24, -h * (0.72 - 0.08 * i), 0.8, 0.8);
    for (double side : {-1.0, 1.0}) {
      part(Material::body);
      r.capsule(side * w * 0.3, -h * 0.7, side * w * 0.42, -h * 0.35, 2.0, 1.8);
      r.capsule(side * w * 0.42, -h * 0.35, side * w * 0.4 - (side < 0 ? t : 0), -h * 0.08, 1.8, 2.2);
    }
    part(Material::body);
    r.ellipse(-w * 0.04, -h * 0.84, h * 0.08, h * 0.08);
    eye(-w * 0.07, -h * 0.85);
    return true;
  }
  if (is("Devil")) {
    drawMembraneWing(r, {{w * 0.04, -h * 0.66}, w * 0.4, h * 0.28, 0.6, false, false}, down ? Pose::defeated : t > 0 ? Pose::idleAlt : Pose::idle);
    const Skeleton s = skeleton(0.86, 0.04, 1.0);
    part(Material::body);
    r.capsule(s.hip.x, s.hip.y, w * 0.3, -h * 0.45, s.bone, s.bone);
    r.capsule(w * 0.3, -h * 0.45, w * 0.3, -h * 0.9 - t, s.bone, s.bone * 0.8);
    r.capsule(w * 0.3, -h * 0.9 - t, w * 0.14, -h * 1.0 - t, s.bone * 0.8, 0.6);
    part(Material::accent);
    r.polygon({{w * 0.14, -h * 1.0 - t}, {w * 0.04, -h * 0.94 - t}, {w * 0.12, -h * 0.9 - t}});
    raise(s.shoulder, {s.shoulder.x - w * 0.2, s.shoulder.y + h * 0.12}, s.bone);
    return true;
  }
  if (is("Minotaur")) {
    const Skeleton s = skeleton(0.92, 0.03, 1.3);
    part(Material::body);
    r.polygon({{s.skull.x, s.skull.y - s.skullR * 0.5}, {s.skull.x - s.skullR * 2.2, s.skull.y + s.skullR * 0.5}, {s.skull.x, s.skull.y + s.skullR}});
    part(Material::accent);
    for (double side : {-1.0, 1.0}) {
      r.capsule(s.skull.x + side * s.skullR * 0.6, s.skull.y - s.skullR * 0.6, s.skull.x + side * s.skullR * 2.2, s.skull.y - s.skullR * 1.0, 1.2, 0.8);
      r.capsule(s.skull.x + side * s.skullR * 2.2, s.skull.y - s.skullR * 1.0, s.skull.x + side * s.skullR * 2.4, s.skull.y - s.skullR * 2.0, 0.8, 0.4);
    }
    const Point hand{s.shoulder.x - w * 0.16, s.shoulder.y - h * 0.02 - t};
    raise(s.shoulder, hand, s.bone);
    part(Material::accent);
    r.capsule(hand.x, hand.y + h * 0.3, hand.x, hand.y - h * 0.3, 0.9, 0.9);
    for (double side : {-1.0, 1.0}) {
      r.polygon({{hand.x, hand.y - h * 0.28}, {hand.x + side * w * 0.14, hand.y - h * 0.38}, {hand.x + side * w * 0.14, hand.y - h * 0.14}});
    }
    return true;
  }
  if (any({"Ogre", "Giant"})) {
    const bool ogre = is("Ogre");
    const Skeleton s = skeleton(ogre ? 0.82 : 1.0, ogre ? 0.16 : 0.06, ogre ? 1.9 : 1.4);
    const Point hand{s.shoulder.x - w * (ogre ? 0.16 : 0.08), ogre ? -h * 0.14 : s.shoulder.y + h * 0.12};
    raise(s.shoulder, hand, s.bone * 1.2);
    part(Material::accent);
    if (ogre) {
      // The club dragged along the ground.
      r.capsule(hand.x, hand.y, hand.x - w * 0.3, -h * 0.04, 1.2, std::max(2.0, h * 0.06));
    } else {
      // The club over its shoulder.
      r.capsule(hand.x, hand.y, s.shoulder.x + w * 0.3, s.shoulder.y - h * 0.26 - t, 1.2, std::max(2.0, h * 0.06));
    }
    raise({s.shoulder.x + h * 0.08, s.shoulder.y}, {s.shoulder.x + w * 0.14, s.hip.y + h * 0.1}, s.bone);
    return true;
  }
  if (any({"Knight", "Captain"})) {
    const bool captain = is("Captain");
    if (captain) {
      part(Material::second);
      r.polygon({{w * 0.02, -h * 0.78}, {w * 0.14, -h * 0.78}, {w * 0.34 + t, -h * 0.04}, {w * 0.06, -h * 0.1}});
    }
    const Skeleton s = skeleton(captain ? 1.0 : 0.95, 0.02, 1.15);
    part(Material::accent);
    r.rect(s.skull.x - s.skullR, s.skull.y - s.skullR * 1.1, s.skull.x + s.skullR, s.skull.y + s.skullR * 0.3);
    if (captain) {
      part(Material::second);
      r.polygon({{s.skull.x - 1, s.skull.y - s.skullR * 1.1}, {s.skull.x + s.skullR * 2.2, s.skull.y - s.skullR * 2.2 - t}, {s.skull.x + s.skullR, s.skull.y - s.skullR * 0.6}});
      // A greatsword held point down before him in both hands.
      const Point hands{s.shoulder.x - w * 0.12, s.hip.y + h * 0.02};
      raise(s.shoulder, hands, s.bone);
      part(Material::accent);
      r.capsule(hands.x, hands.y - h * 0.06, hands.x, -1.5, 1.3, 0.6);
      r.rect(hands.x - w * 0.07, hands.y - 1, hands.x + w * 0.07, hands.y + 0.5);
    } else {
      // A kite shield in front and the sword raised behind the head.
      const Point hand{s.shoulder.x + w * 0.08, s.skull.y - s.skullR * 1.2 - t};
      raise({s.shoulder.x + h * 0.08, s.shoulder.y}, hand, s.bone);
      part(Material::accent);
      r.capsule(hand.x, hand.y, hand.x + w * 0.14, hand.y - h * 0.2, 1.0, 0.6);
      part(Material::second);
      r.polygon({{s.shoulder.x - w * 0.22, s.shoulder.y}, {s.shoulder.x - w * 0.04, s.shoulder.y}, {s.shoulder.x - w * 0.06, s.hip.y},
                 {s.shoulder.x - w * 0.13, s.hip.y + h * 0.12}, {s.shoulder.x - w * 0.2, s.hip.y}});
    }
    eye(s.skull.x - s.skullR * 0.45, s.skull.y - s.skullR * 0.1);
    return true;
  }
  if (is("Boneclaw")) {
    const Skeleton s = skeleton(1.0, 0.12, 0.9);
    for (double dy : {0.0, h * 0.08}) {
      const Point hand{s.shoulder.x - w * 0.14, s.shoulder.y + h * 0.14 + dy};
      raise(s.shoulder, hand, s.bone);
      part(Material::accent);
      for (int f = 0; f < 3; ++f) r.capsule(hand.x, hand.y, hand.x - w * 0.3 - t, hand.y + h * (0.1 + 0.08 * f), 0.7, 0.3);
    }
    return true;
  }
  if (any({"Bloody", "Bodak"})) {
    if (is("Bodak")) {
      // Gaunt and slouched, head tipped, long arms hanging empty.
      const Skeleton s = skeleton(0.92, 0.1, 1.1);
      part(Material::second);
      r.ellipse(s.skull.x - s.skullR * 0.45, s.skull.y, s.skullR * 0.35, s.skullR * 0.4);
      raise(s.shoulder, {s.shoulder.x - w * 0.06, -h * 0.16 - t}, s.bone);
      raise({s.shoulder.x + h * 0.07, s.shoulder.y}, {s.shoulder.x + w * 0.1, -h * 0.2}, s.bone);
      return true;
    }
    // Crouched low on bent legs, a hook in its hand, dripping.
    const Skeleton s = skeleton(0.62, 0.16, 1.0);
    const Point hand{s.shoulder.x - w * 0.22, s.shoulder.y - h * 0.05 - t};
    raise(s.shoulder, hand, s.bone);
    part(Material::accent);
    r.capsule(hand.x, hand.y, hand.x, hand.y - h * 0.14, 0.8, 0.8);
    r.capsule(hand.x, hand.y - h * 0.14, hand.x - w * 0.06, hand.y - h * 0.1, 0.8, 0.5);
    for (int i = 0; i < 3; ++i) r.capsule(s.hip.x - w * (0.06 - 0.06 * i), s.hip.y, s.hip.x - w * (0.06 - 0.06 * i), s.hip.y + h * 0.12, 0.6, 0.4);
    return true;
  }
  if (is("Skeleton") && c.traits.features == 0) {
    const Skeleton s = skeleton(0.9, 0.02, 1.0);
    const Point hand{s.shoulder.x - w * 0.18 - t, s.shoulder.y + h * 0.1};
    raise(s.shoulder, hand, s.bone);
    part(Material::accent);
    r.capsule(hand.x, hand.y, hand.x - w * 0.04, hand.y - h * 0.28, 0.9, 0.6);
    part(Material::second);
    r.ellipse(s.shoulder.x + w * 0.14, s.hip.y - h * 0.06, w * 0.12, h * 0.12);
    return true;
  }
  if (any({"Archlich", "God"})) {
    // Risen off the ground in a long robe: the archlich with both hands
    // raised round a floating book, the ashen god-lich hooded, one-eyed,
    // holding up its withered hand.
    const bool god = is("God");
    const double lift = h * 0.1 + t;
    part(Material::second);
    r.polygon({{-w * 0.14, -h * 0.72 - lift}, {w * 0.14, -h * 0.72 - lift}, {w * 0.3, -h * 0.06 - lift * 0.3}, {w * 0.1, -h * 0.12 - lift * 0.3},
               {-w * 0.06, -h * 0.04 - lift * 0.3}, {-w * 0.26, -h * 0.1 - lift * 0.3}});
    part(Material::body);
    const Point skull{-w * 0.02, -h * 0.82 - lift};
    const double sr = std::max(2.5, h * 0.09);
    r.ellipse(skull.x, skull.y, sr * 0.9, sr);
    if (god) {
      part(Material::second);
      r.polygon({{skull.x - sr * 1.3, skull.y + sr}, {skull.x - sr * 0.4, skull.y - sr * 1.7}, {skull.x + sr * 1.5, skull.y + sr * 1.1}});
      part(Material::body);
      r.capsule(-w * 0.08, -h * 0.62 - lift, -w * 0.3, -h * 0.86 - lift, 1.1, 0.9);
      part(Material::accent);
      for (int f = -1; f <= 1; ++f) r.capsule(-w * 0.3, -h * 0.86 - lift, -w * 0.32 + f * 1.3, -h * 0.96 - lift, 0.5, 0.3);
      eye(skull.x - sr * 0.45, skull.y, eyeSize + 1);
      return true;
    }
    for (double side : {-1.0, 1.0}) {
      part(Material::body);
      r.capsule(side * w * 0.12, -h * 0.66 - lift, side * w * 0.3, -h * 0.92 - lift, 1.0, 0.8);
    }
    part(Material::accent);
    r.rect(-w * 0.1, -h * 1.04 - lift, w * 0.1, -h * 0.96 - lift);
    const double cw = sr * 1.6, cy0 = skull.y - sr * 0.8;
    r.polygon({{skull.x - cw / 2, cy0}, {skull.x - cw / 2, cy0 - cw * 0.5}, {skull.x, cy0 - cw * 0.25}, {skull.x + cw / 2, cy0 - cw * 0.5}, {skull.x + cw / 2, cy0}});
    eye(skull.x - sr * 0.45, skull.y);
    eye(skull.x + sr * 0.1, skull.y);
    return true;
  }
  return false;
}


// The dogs, wolves and hyenas by their build and how they stand: a wolf
// trotting with its tail low, the winter wolf howling in its ruff, the dire
// wolf and the worg stalking low under raised hackles, hyenas sloping from
// high shoulders to a low rump, the big-eared blink dog mid-leap, the
// burrow hound digging with its mole's snout, the foo dog sitting with its
// curled tail and mane, the fox spirit's fan of tails, the hell hound in
// its flames, the angular hound of Tindalos, the dhole's bushy tail, the
// death dog's two heads and the crocotta's wide jaws.
bool Wild::dog() {
  struct Build {
    double legs = 0.34, length = 0.62, thick = 0.17, slope = 0.0;  // slope: shoulders above the rump
    double headUp = 0.0;   // -1 hung low, 0 level, 1 raised to howl
    double headSize = 1.0;
    int ears = 0;          // 0 pointed, 1 round, 2 great
    int tail = 0;          // 0 low, 1 bushy, 2 curled, 3 many, 4 stub
    bool sitting = false, leaping = false, ruff = false, hackles = false, flames = false, twoHeads = false, digging = false;
    bool gaunt = false;
  } b;
  if (is("Winter")) b.headUp = 1, b.ruff = true, b.tail = 1;
  else if (is("Dire")) b.headUp = -0.6, b.hackles = true, b.thick = 0.2, b.length = 0.68;
  else if (is("Worg")) b.headUp = -1, b.hackles = true, b.headSize = 1.3, b.legs = 0.3, b.thick = 0.21;
  else if (is("Lord") && is("Hyena")) b.slope = 0.18, b.ears = 1, b.tail = 4, b.headSize = 1.35, b.ruff = true, b.headUp = 0.5, b.thick = 0.22;
  else if (is("Giant") && is("Hyena")) b.slope = 0.16, b.ears = 1, b.tail = 4, b.headSize = 1.2, b.thick = 0.2, b.headUp = -0.5;
  else if (is("Hyena")) b.slope = 0.14, b.ears = 1, b.tail = 4, b.legs = 0.36;
  else if (is("Blink")) b.leaping = true, b.ears = 2, b.legs = 0.36, b.thick = 0.14;
  else if (is("Burrow")) b.digging = true, b.legs = 0.18, b.thick = 0.22, b.ears = 1, b.tail = 4, b.headUp = -1;
  else if (is("Foo")) b.sitting = true, b.ruff = true, b.tail = 2, b.ears = 1, b.headSize = 1.3;
  else if (is("Kitsune")) b.tail = 3, b.ears = 2, b.thick = 0.14, b.legs = 0.3, b.headUp = 0.3;
  else if (is("Hell")) b.flames = true, b.headUp = -0.3, b.thick = 0.19, b.length = 0.66;
  else if (is("Tindalos")) b.gaunt = true, b.legs = 0.42, b.thick = 0.12, b.headUp = -0.6, b.tail = 4;
  else if (is("Deathwolf")) b.gaunt = true, b.hackles = true, b.headUp = 1, b.tail = 0;
  else if (is("Dhole")) b.tail = 1, b.ears = 1, b.legs = 0.3, b.length = 0.58;
  else if (is("Death") && is("Dog")) b.twoHeads = true, b.thick = 0.18, b.ears = 0;
  else if (is("Crocotta")) b.slope = 0.12, b.headSize = 1.25, b.ears = 1, b.tail = 1, b.headUp = 0.2;
  else if (is("Wolf")) b.tail = 0;
  else return false;

  const double legH = h * b.legs * (down ? 0.3 : 1.0);
  const double thick = h * b.thick;
  const double len = w * b.length;
  const double lift = b.leaping && !down ? h * 0.14 : 0.0;
  Point shoulder{-len * 0.32, -(legH + thick + lift + (b.slope * h) * 0.5)};
  Point hip{len * 0.32, -(legH + thick + lift - (b.slope * h) * 0.5)};
  if (b.sitting && !down) {
    shoulder = {-len * 0.2, -(legH * 1.25 + thick)};
    hip = {len * 0.22, -thick * 1.1};
  }
  if (b.digging) shoulder.y += thick * 0.4;
  const double leg = std::max(1.2, thick * (b.gaunt ? 0.28 : 0.36));
  // A leg from its joint to the ground, or stretched out when leaping.
  const auto limb = [&](Point top, double reach, Material m) {
    part(m);
    if (b.leaping && !down) {
      const Point foot{top.x + reach, top.y + legH * 0.7};
      r.capsule(top.x, top.y, foot.x, foot.y, leg, leg * 0.7);
      return;
    }
    const Point knee{top.x + reach * 0.3 + 0.5, top.y + (0 - top.y) * 0.5};
    r.capsule(top.x, top.y, knee.x, knee.y, leg, leg * 0.85);
    r.capsule(knee.x, knee.y, top.x + reach * 0.2, -leg * 0.6, leg * 0.85, leg * 0.7);
    r.ellipse(top.x + reach * 0.2 - leg * 0.6, -leg * 0.5, leg * 1.2, leg * 0.6);
  };
  // The tail from the rump.
  const Point rump{hip.x + thick * 0.7, hip.y - thick * 0.2};
  switch (b.tail) {
    case 0:
      part(Material::body);
      r.capsule(rump.x, rump.y, rump.x + w * 0.16, rump.y + h * 0.16 - t, leg * 1.1, leg * 0.5);
      break;
    case 1:
      part(Material::body);
      r.capsule(rump.x, rump.y, rump.x + w * 0.12, rump.y + h * 0.04 - t, leg * 1.2, thick * 0.45);
      r.ellipse(rump.x + w * 0.14, rump.y + h * 0.08 - t, thick * 0.5, thick * 0.38);
      break;
    case 2:
      part(Material::second);
      r.capsule(rump.x, rump.y, rump.x + w * 0.04, rump.y - h * 0.24 - t, leg, thick * 0.4);
      r.ellipse(rump.x - w * 0.02, rump.y - h * 0.28 - t, thick * 0.55, thick * 0.45);
      break;
    case 3:
      for (int i = 0; i < 5; ++i) {
        part(i % 2 ? Material::second : Material::body);
        const double a = -0.2 + i * 0.32;
        const Point tip{rump.x + std::cos(a) * w * 0.26, rump.y - std::sin(a) * h * 0.4 - t * (i % 2)};
        r.capsule(rump.x, rump.y, tip.x, tip.y, leg, thick * 0.32);
        part(Material::glint);
        r.ellipse(tip.x, tip.y, thick * 0.2, thick * 0.2);
      }
      break;
    default:
      part(Material::body);
      r.capsule(rump.x, rump.y, rump.x + w * 0.06, rump.y + h * 0.06, leg, leg * 0.7);
      break;
  }
  // Far legs first, the near ones over the body's edge.
  limb({shoulder.x + leg * 1.5, shoulder.y + thick * 0.5}, b.leaping ? -w * 0.16 : -1.0, Material::second);
  if (!b.sitting) limb({hip.x + leg * 1.5, hip.y + thick * 0.5}, b.leaping ? w * 0.18 : 1.0, Material::second);
  part(Material::body);
  r.capsule(shoulder.x, shoulder.y, hip.x, hip.y, thick, thick * 0.9);
  if (b.sitting) {
    part(Material::body);
    r.ellipse(hip.x, hip.y, thick * 1.3, thick);
  }
  if (b.hackles || b.gaunt) {
    part(b.gaunt ? Material::accent : Material::body);
    for (int i = 0; i < 4; ++i) {
      const double f = 0.1 + i * 0.18;
      const double x = shoulder.x + (hip.x - shoulder.x) * f, y = shoulder.y + (hip.y - shoulder.y) * f - thick * 0.8;
      r.polygon({{x - thick * 0.3, y + thick * 0.3}, {x + thick * 0.15, y - thick * 0.55}, {x + thick * 0.4, y + thick * 0.3}});
    }
  }
  if (b.gaunt) {
    part(Material::accent);
    for (int i = 0; i < 3; ++i) {
      const double x = shoulder.x + (hip.x - shoulder.x) * (0.2 + 0.15 * i);
      r.capsule(x, shoulder.y - thick * 0.3, x + 0.5, shoulder.y + thick * 0.6, 0.5, 0.4);
    }
  }
  if (b.flames) {
    part(Material::accent);
    for (int i = 0; i < 5; ++i) {
      const double x = shoulder.x + (hip.x - shoulder.x) * (0.05 + 0.22 * i);
      const double y = shoulder.y + (hip.y - shoulder.y) * (0.05 + 0.22 * i) - thick * 0.6;
      r.polygon({{x - thick * 0.4, y + thick * 0.4}, {x + thick * 0.3 + (i % 2 ? t : -t), y - thick * (1.4 + 0.5 * (i % 2))}, {x + thick * 0.5, y + thick * 0.4}});
    }
  }
  limb({shoulder.x, shoulder.y + thick * 0.5}, b.leaping ? -w * 0.2 : b.digging ? -w * 0.1 : -1.5, Material::body);
  if (!b.sitting) limb({hip.x, hip.y + thick * 0.5}, b.leaping ? w * 0.2 : 1.5, Material::body);
  else {
    part(Material::body);
    r.ellipse(hip.x - thick * 0.6, -leg * 0.6, thick * 0.9, leg * 0.7);
  }
  if (b.digging) {
    part(Material::accent);
    for (int f = -1; f <= 1; ++f) r.capsule(shoulder.x - w * 0.1, -leg, shoulder.x - w * 0.14 + f, 0.0 - 0.6, 0.5, 0.3);
    part(Material::second);
    r.ellipse(shoulder.x - w * 0.2, -h * 0.04, w * 0.07, h * 0.04);
  }
  // The neck and head: level, hung low, or raised to howl.
  const double hr = std::max(2.2, thick * 0.75 * b.headSize);
  const auto head = [&](Point at, double up) {
    part(Material::body);
    r.capsule(shoulder.x + thick * 0.2, shoulder.y, at.x, at.y, thick * 0.75, hr * 0.7);
    r.ellipse(at.x, at.y, hr, hr * 0.85);
    // The muzzle points forward, down or up with the head.
    const double ang = up * 0.9;
    const double mx = at.x - std::cos(ang) * hr * 1.9, my = at.y - std::sin(ang) * hr * 1.9;
    r.capsule(at.x - std::cos(ang) * hr * 0.4, at.y - std::sin(ang) * hr * 0.4, mx, my + hr * 0.2, hr * 0.55,
              hr * (b.digging ? 0.25 : is("Crocotta") ? 0.55 : 0.38));
    part(Material::accent);
    r.ellipse(mx, my + hr * 0.1, hr * 0.22, hr * 0.2);
    part(b.ears == 2 ? Material::second : Material::body);
    if (b.ears == 1) {
      r.ellipse(at.x + hr * 0.3, at.y - hr * 0.85, hr * 0.38, hr * 0.38);
    } else {
      const double eh = b.ears == 2 ? 2.4 : 1.7;
      r.polygon({{at.x - hr * 0.05, at.y - hr * 0.5}, {at.x + hr * 0.35, at.y - hr * eh}, {at.x + hr * 0.8, at.y - hr * 0.35}});
    }
    if (b.ruff) {
      part(Material::second);
      r.ellipse(at.x + hr * 0.8, at.y + hr * 0.4, hr * 0.9, hr * 1.1);
      part(Material::body);
      r.ellipse(at.x, at.y, hr, hr * 0.85);
    }
    eye(at.x - hr * 0.4, at.y - hr * 0.25);
  };
  const double up = down ? -0.3 : b.headUp;
  const Point neck{shoulder.x - thick * 0.9 - hr * 0.4, shoulder.y - thick * 0.6 - up * h * 0.16};
  if (b.twoHeads) {
    head({neck.x + hr * 0.6, neck.y - hr * 0.9}, 0.3);
    head({neck.x - hr * 0.2, neck.y + hr * 0.5}, -0.3);
  } else {
    head(neck, up);
  }
  return true;
}


void Wild::bugLegs(int count, double x0, double x1, double y, double rise, double thick) {
  for (int i = 0; i < count; ++i) {
    const double f = count == 1 ? 0.5 : static_cast<double>(i) / (count - 1);
    const double x = x0 + (x1 - x0) * f;
    const double out = (f - 0.5) * w * 0.24;
    const double kneeY = std::min(y, -h * rise) * (down ? 0.3 : 1.0);
    part(Material::accent);
    r.capsule(x, y, x + out, kneeY, thick, thick * 0.9);
    r.capsule(x + out, kneeY, x + out * 1.6, -0.5, thick * 0.9, thick * 0.6);
  }
}

// Insects and their kin by their own build: the glowing fire beetle, the
// rust monster's feathered feelers and propeller tail, the stirge's beak
// and bat wings, the wasp's waist and sting, centipedes low, rearing or
// hooded with scythes, the ankheg's mandibles, the ant's three beads, the
// ant lion's jaws, the horned carrion beetle, the winged fungus walker,
// the fly with a face, the four-armed insect soldier and the colossus with
// its two scythes.
bool Wild::bug() {
  const double cy = -h * (down ? 0.22 : 0.38);
  if (is("Fire") && is("Beetle")) {
    bugLegs(3, -w * 0.2, w * 0.16, cy, 0.3, 1.1);
    part(Material::body);
    r.ellipse(w * 0.06, cy - h * 0.06, w * 0.3, h * 0.26);
    part(Material::second);
    r.capsule(w * 0.06, cy - h * 0.3, w * 0.1, cy + h * 0.18, 0.6, 0.6);
    part(Material::body);
    r.ellipse(-w * 0.28, cy, w * 0.1, h * 0.12);
    part(Material::glint);
    r.ellipse(-w * 0.3, cy - h * 0.08, w * 0.04, h * 0.04);
    r.ellipse(w * 0.2, cy + h * 0.06, w * 0.05, h * 0.05);
    part(Material::accent);
    r.polygon({{-w * 0.36, cy}, {-w * 0.46, cy + h * 0.06}, {-w * 0.36, cy + h * 0.08}});
    eye(-w * 0.32, cy - h * 0.02);
    return true;
  }
  if (is("Rust")) {
    // High on four legs, long feathered feelers swept forward and a tail
    // ending in a propeller of plates.
    for (double x : {-w * 0.14, -w * 0.04, w * 0.1, w * 0.2}) {
      part(Material::accent);
      r.capsule(x, cy, x + (x < 0 ? -w * 0.04 : w * 0.04), -h * 0.14, 1.1, 1.0);
      r.capsule(x + (x < 0 ? -w * 0.04 : w * 0.04), -h * 0.14, x, -0.5, 1.0, 0.8);
    }
    part(Material::body);
    r.capsule(w * 0.2, cy - h * 0.04, w * 0.42, cy - h * 0.22, std::max(1.2, h * 0.05), 0.8);
    part(Material::second);
    r.polygon({{w * 0.38, cy - h * 0.22}, {w * 0.48, cy - h * 0.34 - t}, {w * 0.46, cy - h * 0.16}, {w * 0.48, cy - h * 0.06 + t}});
    part(Material::body);
    r.ellipse(w * 0.04, cy - h * 0.08, w * 0.2, h * 0.16);
    r.ellipse(-w * 0.22, cy - h * 0.08, w * 0.08, h * 0.1);
    for (double dy : {0.0, h * 0.06}) {
      part(Material::second);
      r.capsule(-w * 0.26, cy - h * 0.14 + dy, -w * 0.44, cy - h * 0.5 + dy - t, 0.6, 0.5);
      for (int i = 0; i < 3; ++i) {
        const double f = 0.4 + 0.2 * i;
        const double x = -w * 0.26 - w * 0.18 * f, y = cy - h * 0.14 + dy - h * 0.36 * f - t * f;
        r.capsule(x, y, x - w * 0.05, y + h * 0.02, 0.5, 0.4);
      }
    }
    eye(-w * 0.24, cy - h * 0.1);
    return true;
  }
  if (is("Stirge")) {
    const double by = down ? -h * 0.2 : -h * 0.5 - t;
    const double span = down ? 0.1 : 0.34;
    for (double side : {1.0, -1.0}) {
      part(side > 0 ? Material::second : Material::accent);
      r.polygon({{0, by}, {side * w * 0.34, by - h * span}, {side * w * 0.3, by - h * 0.12}, {side * w * 0.4, by + h * 0.02}, {side * w * 0.12, by + h * 0.08}});
    }
    for (double x : {-w * 0.02, w * 0.06}) {
      part(Material::accent);
      r.capsule(x, by + h * 0.08, x + w * 0.02, -h * 0.06, 0.6, 0.5);
    }
    part(Material::body);
    r.ellipse(w * 0.04, by, w * 0.12, h * 0.1);
    r.ellipse(-w * 0.1, by - h * 0.04, h * 0.07, h * 0.07);
    part(Material::accent);
    r.capsule(-w * 0.14, by - h * 0.03, -w * 0.44, by + h * 0.14, 0.8, 0.4);
    eye(-w * 0.12, by - h * 0.06);
    return true;
  }
  if (is("Hellwasp")) {
    const double by = -h * 0.5 - t;
    part(Material::second);
    r.ellipse(w * 0.0, by - h * 0.3, w * 0.1, h * 0.22);
    r.ellipse(w * 0.12, by - h * 0.26, w * 0.1, h * 0.2);
    bugLegs(3, -w * 0.08, w * 0.02, by + h * 0.04, 0.3, 0.8);
    part(Material::body);
    r.ellipse(w * 0.24, by + h * 0.06, w * 0.16, h * 0.12);
    part(Material::second);
    for (int i = 0; i < 2; ++i) r.capsule(w * (0.18 + 0.08 * i), by - h * 0.04, w * (0.18 + 0.08 * i), by + h * 0.16, 0.7, 0.7);
    part(Material::accent);
    r.polygon({{w * 0.38, by + h * 0.06}, {w * 0.48, by + h * 0.26}, {w * 0.36, by + h * 0.14}});
    part(Material::body);
    r.ellipse(-w * 0.04, by, w * 0.08, h * 0.08);
    r.ellipse(-w * 0.16, by - h * 0.02, h * 0.07, h * 0.07);
    eye(-w * 0.18, by - h * 0.04);
    return true;
  }
  if (any({"Centipede", "Megapede", "Spine"})) {
    // Low and winding, or rearing its front half, or hooded with scythes.
    const bool rear = is("Megapede"), reaver = is("Spine");
    const int segments = 8;
    Point last{};
    for (int i = segments - 1; i >= 0; --i) {
      const double f = static_cast<double>(i) / (segments - 1);
      double x = w * 0.42 - f * w * 0.78, y = cy - std::sin(i * 0.9 + t) * h * 0.05;
      if ((rear || reaver) && f > 0.5 && !down) {
        const double g = (f - 0.5) * 2;
        x = w * 0.03 - g * w * (reaver ? 0.14 : 0.2);
        y = cy - g * h * (reaver ? 0.55 : 0.45);
      }
      part(Material::accent);
      if (!((rear || reaver) && f > 0.55)) r.capsule(x, y, x - 2, -0.5, 0.9, 0.7);
      else r.capsule(x, y, x - w * 0.06, y + h * 0.06, 0.7, 0.5);
      part(i % 2 ? Material::body : Material::second);
      r.ellipse(x, y, w * 0.065, h * 0.12);
      last = {x, y};
    }
    if (reaver) {
      part(Material::second);
      r.polygon({{last.x + w * 0.02, last.y}, {last.x + w * 0.2, last.y - h * 0.2}, {last.x + w * 0.16, last.y + h * 0.16}});
      part(Material::accent);
      for (double dy : {h * 0.1, h * 0.2}) {
        r.capsule(last.x, last.y + dy, last.x - w * 0.14, last.y + dy - h * 0.16 - t, 1.0, 0.8);
        r.capsule(last.x - w * 0.14, last.y + dy - h * 0.16 - t, last.x - w * 0.22, last.y + dy + h * 0.06, 0.8, 0.3);
      }
    }
    part(Material::accent);
    r.capsule(last.x - w * 0.04, last.y - h * 0.06, last.x - w * 0.12, last.y - h * 0.24 - t, 0.6, 0.5);
    eye(last.x - w * 0.03, last.y - h * 0.03);
    return true;
  }
  if (any({"Ankheg", "Lion", "Ant", "Carrion"})) {
    const bool ankheg = is("Ankheg"), lion = is("Lion"), carrion = is("Carrion");
    if (is("Ant") && !lion) {
      // Three beads on six bent legs, feelers elbowed, jaws open.
      bugLegs(3, -w * 0.1, w * 0.04, cy, 0.34, 0.9);
      part(Material::body);
      r.ellipse(w * 0.26, cy - h * 0.04, w * 0.18, h * 0.16);
      r.ellipse(-w * 0.03, cy - h * 0.02, w * 0.1, h * 0.08);
      r.ellipse(-w * 0.24, cy - h * 0.08, w * 0.09, h * 0.11);
      part(Material::accent);
      r.capsule(-w * 0.26, cy - h * 0.16, -w * 0.3, cy - h * 0.38 - t, 0.6, 0.5);
      r.capsule(-w * 0.3, cy - h * 0.38 - t, -w * 0.42, cy - h * 0.32 - t, 0.5, 0.4);
      r.polygon({{-w * 0.32, cy - h * 0.04}, {-w * 0.44, cy}, {-w * 0.34, cy + h * 0.04}});
      eye(-w * 0.27, cy - h * 0.1);
      return true;
    }
    bugLegs(3, -w * 0.14, w * 0.14, cy, lion ? 0.22 : 0.34, 1.0);
    part(Material::body);
    if (lion) {
      r.ellipse(w * 0.14, cy + h * 0.04, w * 0.3, h * 0.2);
    } else if (carrion) {
      r.ellipse(w * 0.08, cy - h * 0.02, w * 0.34, h * 0.15);
    } else {
      r.polygon({{-w * 0.16, cy - h * 0.1}, {w * 0.02, cy - h * 0.24}, {w * 0.4, cy - h * 0.1}, {w * 0.44, cy + h * 0.02}, {-w * 0.12, cy + h * 0.1}});
    }
    part(Material::second);
    r.ellipse(-w * 0.22, cy - h * 0.02, w * 0.1, h * 0.11);
    part(Material::accent);
    if (carrion) {
      r.capsule(-w * 0.3, cy - h * 0.06, -w * 0.42, cy - h * 0.4 - t, 1.4, 0.6);
    } else {
      const double jaw = lion ? 0.22 : 0.14;
      for (double side : {-1.0, 1.0}) {
        r.capsule(-w * 0.28, cy + side * h * 0.04, -w * (0.3 + jaw), cy + side * h * 0.1 - (side < 0 ? t : 0), 1.1, 0.9);
        r.capsule(-w * (0.3 + jaw), cy + side * h * 0.1 - (side < 0 ? t : 0), -w * (0.34 + jaw), cy - side * h * 0.02, 0.9, 0.4);
      }
    }
    if (ankheg) {
      part(Material::accent);
      r.capsule(-w * 0.26, cy - h * 0.12, -w * 0.34, cy - h * 0.34 - t, 0.6, 0.4);
    }
    eye(-w * 0.24, cy - h * 0.06);
    return true;
  }
  if (is("Mi")) {
    // A fungus crab walking upright on jointed legs: two pairs of skin
    // wings, pincers held up and a head that is a knot of feelers.
    part(Material::second);
    r.ellipse(w * 0.16, -h * 0.7 - t, w * 0.16, h * 0.2);
    r.ellipse(w * 0.26, -h * 0.6 - t, w * 0.14, h * 0.16);
    for (double x : {-w * 0.02, w * 0.08}) {
      part(Material::accent);
      r.capsule(x, -h * 0.4, x - w * 0.06, -h * 0.2, 1.0, 0.9);
      r.capsule(x - w * 0.06, -h * 0.2, x, -0.5, 0.9, 0.6);
    }
    part(Material::body);
    r.ellipse(w * 0.04, -h * 0.5, w * 0.1, h * 0.16);
    part(Material::accent);
    r.capsule(-w * 0.04, -h * 0.56, -w * 0.22, -h * 0.68, 1.0, 0.8);
    r.polygon({{-w * 0.22, -h * 0.68}, {-w * 0.32, -h * 0.78}, {-w * 0.28, -h * 0.66}, {-w * 0.34, -h * 0.62}});
    part(Material::second);
    r.ellipse(-w * 0.02, -h * 0.72, w * 0.07, h * 0.08);
    for (int i = 0; i < 4; ++i) {
      part(Material::accent);
      r.capsule(-w * 0.02, -h * 0.76, -w * (0.1 - 0.05 * i), -h * (0.9 + 0.02 * (i % 2)) - t, 0.5, 0.4);
    }
    return true;
  }
  if (is("Chasme")) {
    // A great fly on long legs with a man's face, wings up behind.
    part(Material::second);
    r.ellipse(w * 0.12, -h * 0.72 - t, w * 0.1, h * 0.24);
    r.ellipse(w * 0.24, -h * 0.66 - t, w * 0.09, h * 0.2);
    bugLegs(3, -w * 0.06, w * 0.1, -h * 0.46, 0.36, 0.8);
    part(Material::body);
    r.ellipse(w * 0.22, -h * 0.44, w * 0.16, h * 0.12);
    r.ellipse(-w * 0.02, -h * 0.5, w * 0.1, h * 0.12);
    part(Material::glint);
    r.ellipse(-w * 0.16, -h * 0.58, h * 0.08, h * 0.09);
    part(Material::accent);
    r.capsule(-w * 0.2, -h * 0.52, -w * 0.26, -h * 0.36, 0.7, 0.5);
    eye(-w * 0.2, -h * 0.6);
    eye(-w * 0.13, -h * 0.6);
    return true;
  }
  if (is("Mezzoloth")) {
    // Upright on two legs, four arms, a trident held out.
    for (double x : {-w * 0.02, w * 0.1}) {
      part(Material::accent);
      r.capsule(x, -h * 0.42, x - w * 0.04, -h * 0.2, 1.2, 1.0);
      r.capsule(x - w * 0.04, -h * 0.2, x + w * 0.02, -0.5, 1.0, 0.8);
    }
    part(Material::body);
    r.ellipse(w * 0.04, -h * 0.56, w * 0.12, h * 0.18);
    r.ellipse(w * 0.0, -h * 0.8, h * 0.08, h * 0.08);
    for (double y : {-h * 0.66, -h * 0.5}) {
      part(Material::accent);
      r.capsule(-w * 0.04, y, -w * 0.22, y + h * 0.08 - (y < -h * 0.6 ? t : 0), 1.0, 0.8);
    }
    part(Material::second);
    r.capsule(-w * 0.22, -h * 0.1, -w * 0.26, -h * 0.98, 0.7, 0.7);
    for (int i = -1; i <= 1; ++i) r.capsule(-w * 0.26 + i * w * 0.04, -h * 0.9, -w * 0.26 + i * w * 0.05, -h * 1.0, 0.5, 0.4);
    part(Material::accent);
    r.polygon({{-w * 0.04, -h * 0.78}, {-w * 0.12, -h * 0.82}, {-w * 0.05, -h * 0.86}});
    eye(-w * 0.03, -h * 0.82);
    return true;
  }
  if (is("Chitin")) {
    // A beetle the size of a hall on four thick legs, two long scythes
    // swept up from its shoulders over a low head.
    for (double x : {-w * 0.2, -w * 0.08, w * 0.14, w * 0.26}) {
      part(Material::accent);
      r.capsule(x, cy, x + (x < 0 ? -w * 0.04 : w * 0.04), -h * 0.16, 1.8, 1.6);
      r.capsule(x + (x < 0 ? -w * 0.04 : w * 0.04), -h * 0.16, x, -0.5, 1.6, 1.2);
    }
    part(Material::body);
    r.ellipse(w * 0.06, cy - h * 0.06, w * 0.32, h * 0.22);
    for (double side : {0.0, 1.0}) {
      part(side > 0 ? Material::second : Material::accent);
      const double sx = -w * 0.06 + side * w * 0.06;
      r.capsule(sx, cy - h * 0.2, sx - w * 0.1, -h * 0.92 - t, 1.6, 1.2);
      r.capsule(sx - w * 0.1, -h * 0.92 - t, sx - w * 0.36, -h * 0.62 - t, 1.2, 0.4);
    }
    part(Material::body);
    r.ellipse(-w * 0.3, cy + h * 0.02, w * 0.1, h * 0.1);
    eye(-w * 0.33, cy);
    return true;
  }
  return false;
}


void Wild::rings(const std::vector<Point>& path, double r0, double r1) {
  const int steps = static_cast<int>(path.size()) * 3;
  for (int i = 0; i <= steps; ++i) {
    const double f = static_cast<double>(i) / steps;
    const double at = f * (path.size() - 1);
    const std::size_t k = std::min(path.size() - 2, static_cast<std::size_t>(at));
    const double u = at - k;
    const double x = path[k].x + (path[k + 1].x - path[k].x) * u, y = path[k].y + (path[k + 1].y - path[k].y) * u;
    part((i / 2) % 2 ? Material::body : Material::second);
    r.ellipse(x, std::min(y, -(r0 + (r1 - r0) * f) * 0.6), r0 + (r1 - r0) * f, r0 + (r1 - r0) * f);
  }
}

// The worms and burrowers by how they come out of the ground: the purple
// worm towering from its hole with its sting rising behind, the sandwyrm's
// maw opening in petals, the hump of the graknork, the remorhaz's burning
// back on many legs, the legless wurm coiled with its horns up, the
// mindmaw's tentacled maw, the rift burrower standing with its claws, the
// sand maw's floating funnel, the maw lurker's gape on four limbs, the
// grave grub's feelers, the tadpole and the thought leeches in their robes.
bool Wild::wormKind() {
  const double th = std::max(2.0, w * 0.1);
  if (is("Purple") || is("Sandwyrm")) {
    const bool sand = is("Sandwyrm");
    part(Material::second);
    r.ellipse(-w * 0.05, -h * 0.05, w * 0.3, h * 0.07);
    if (!sand) {
      part(Material::second);
      r.ellipse(w * 0.36, -h * 0.04, w * 0.1, h * 0.04);
      part(Material::body);
      r.capsule(w * 0.36, -h * 0.06, w * 0.4, -h * 0.42 - t, th * 0.6, th * 0.3);
      part(Material::accent);
      r.polygon({{w * 0.37, -h * 0.42 - t}, {w * 0.34, -h * 0.58 - t}, {w * 0.44, -h * 0.44 - t}});
    }
    rings({{-w * 0.05, -h * 0.08}, {-w * 0.02, -h * 0.4}, {-w * 0.1, -h * 0.7 + t}, {-w * 0.14, -h * 0.82 + t}}, th * 1.2, th * 1.5);
    const Point maw{-w * 0.16, -h * 0.86 + t};
    if (sand) {
      part(Material::accent);
      for (int i = 0; i < 4; ++i) {
        const double a = kPi * (1.1 + i * 0.27);
        r.polygon({{maw.x + std::cos(a - 0.3) * th, maw.y + std::sin(a - 0.3) * th}, {maw.x + std::cos(a) * th * 3.0, maw.y + std::sin(a) * th * 3.0},
                   {maw.x + std::cos(a + 0.3) * th, maw.y + std::sin(a + 0.3) * th}});
      }
    }
    part(Material::accent);
    r.ellipse(maw.x - th * 0.3, maw.y, th * 0.9, th * 1.1);
    part(Material::glint);
    for (int i = 0; i < 5; ++i) {
      const double a = i * 2 * kPi / 5;
      r.ellipse(maw.x - th * 0.3 + std::cos(a) * th * 0.6, maw.y + std::sin(a) * th * 0.75, 0.7, 0.7);
    }
    return true;
  }
  if (is("Graknork")) {
    // A hump of worm arched out of the ice, its head dived back down.
    part(Material::second);
    r.ellipse(0, -h * 0.04, w * 0.46, h * 0.05);
    rings({{w * 0.36, -h * 0.06}, {w * 0.22, -h * 0.6}, {-w * 0.02, -h * 0.78 - t}, {-w * 0.24, -h * 0.56}, {-w * 0.32, -h * 0.2}}, th * 1.1, th * 1.3);
    part(Material::body);
    r.ellipse(-w * 0.34, -h * 0.16, th * 1.5, th * 1.2);
    part(Material::accent);
    for (int i = 0; i < 4; ++i) r.polygon({{w * (0.16 - 0.12 * i), -h * 0.7}, {w * (0.12 - 0.12 * i), -h * 0.92 - t}, {w * (0.06 - 0.12 * i), -h * 0.72}});
    eye(-w * 0.38, -h * 0.2, eyeSize + 1);
    return true;
  }
  if (is("Remorhaz")) {
    // A long many-legged body raised at the front, its back a row of
    // glowing fins.
    std::vector<Point> path{{w * 0.42, -h * 0.26}, {w * 0.2, -h * 0.3}, {-w * 0.04, -h * 0.38}, {-w * 0.22, -h * 0.58 + t}};
    for (int i = 0; i < 6; ++i) {
      const double x = w * 0.38 - i * w * 0.1;
      part(Material::accent);
      r.capsule(x, -h * 0.28, x - w * 0.04, -0.5, 0.9, 0.7);
    }
    rings(path, th * 1.0, th * 1.2);
    part(Material::glint);
    for (int i = 0; i < 5; ++i) {
      const double x = w * 0.36 - i * w * 0.12, y = -h * (0.36 + 0.05 * i);
      r.polygon({{x - th * 0.6, y}, {x + th * 0.1, y - h * 0.18 - (i % 2) * t}, {x + th * 0.6, y}});
    }
    part(Material::body);
    r.ellipse(-w * 0.3, -h * 0.6 + t, th * 1.3, th * 1.1);
    part(Material::accent);
    for (double side : {-1.0, 1.0}) r.capsule(-w * 0.36, -h * 0.6 + t, -w * 0.46, -h * 0.6 + side * h * 0.06 + t, 0.9, 0.5);
    eye(-w * 0.32, -h * 0.66 + t);
    return true;
  }
  if (is("Wurm")) {
    rings({{w * 0.44, -h * 0.08}, {w * 0.1, -h * 0.1}, {-w * 0.2, -h * 0.16}, {-w * 0.1, -h * 0.4}, {-w * 0.16, -h * 0.64 + t}}, th * 0.7, th * 1.2);
    const Point hd{-w * 0.22, -h * 0.72 + t};
    part(Material::body);
    r.ellipse(hd.x, hd.y, th * 1.3, th);
    r.polygon({{hd.x, hd.y - th * 0.6}, {hd.x - th * 2.6, hd.y + th * 0.2}, {hd.x - th * 2.4, hd.y + th * 0.7}, {hd.x, hd.y + th * 0.8}});
    part(Material::accent);
    r.capsule(hd.x + th * 0.5, hd.y - th * 0.6, hd.x + th * 1.8, hd.y - th * 2.2, 1.0, 0.5);
    eye(hd.x - th * 0.5, hd.y - th * 0.3);
    return true;
  }
  if (is("Mindmaw")) {
    rings({{w * 0.44, -h * 0.06}, {w * 0.2, -h * 0.1}, {w * 0.02, -h * 0.3}, {-w * 0.06, -h * 0.6 + t}}, th * 0.8, th * 1.3);
    const Point maw{-w * 0.1, -h * 0.66 + t};
    for (int i = 0; i < 4; ++i) {
      part(i % 2 ? Material::second : Material::accent);
      const double a = kPi * (0.8 + i * 0.3);
      tentacle(maw.x, maw.y, maw.x + std::cos(a) * w * 0.36, maw.y + std::sin(a) * h * 0.3 - (i % 2) * t, 1.1, 0.5, (i % 2 ? 1 : -1) * h * 0.05, 4);
    }
    part(Material::accent);
    r.ellipse(maw.x - th * 0.3, maw.y, th * 0.8, th);
    return true;
  }
  if (is("Burrower")) {
    // Standing like a hulking ape of shell: great claws, mandibles and
    // a row of eyes.
    for (double x : {-w * 0.04, w * 0.14}) {
      part(Material::second);
      r.capsule(x, -h * 0.42, x - w * 0.02, -1.0, std::max(1.6, h * 0.06), std::max(1.4, h * 0.05));
    }
    part(Material::body);
    r.ellipse(w * 0.06, -h * 0.6, w * 0.22, h * 0.24);
    for (double y : {-h * 0.7, -h * 0.56}) {
      part(Material::accent);
      r.capsule(-w * 0.06, y, -w * 0.26, y + h * 0.2 - (y < -h * 0.65 ? t : 0), 1.6, 1.3);
      for (int f = -1; f <= 1; ++f) r.capsule(-w * 0.26, y + h * 0.2, -w * 0.36, y + h * 0.2 + f * h * 0.06, 1.0, 0.5);
    }
    part(Material::body);
    r.ellipse(-w * 0.1, -h * 0.84, h * 0.1, h * 0.09);
    part(Material::accent);
    r.polygon({{-w * 0.16, -h * 0.8}, {-w * 0.3, -h * 0.72}, {-w * 0.18, -h * 0.74}});
    for (int i = 0; i < 4; ++i) eye(-w * (0.18 - 0.04 * i), -h * (0.88 - 0.02 * (i % 2)), 1);
    return true;
  }
  if (is("Sand") && is("Maw")) {
    // A floating funnel, point down, four small arms round its open top
    // and a tail hung below.
    const double top = -h * 0.9 - t;
    part(Material::second);
    r.capsule(w * 0.0, -h * 0.34 - t, w * 0.16, -h * 0.06 - t, 1.4, 0.6);
    part(Material::body);
    r.polygon({{-w * 0.3, top}, {w * 0.3, top}, {w * 0.04, -h * 0.3 - t}, {-w * 0.04, -h * 0.3 - t}});
    part(Material::accent);
    r.ellipse(0, top, w * 0.3, h * 0.06);
    for (int i = 0; i < 4; ++i) {
      part(Material::body);
      const double x = -w * 0.24 + i * w * 0.16;
      r.capsule(x, top + h * 0.04, x + (i < 2 ? -1 : 1) * w * 0.16, top + h * 0.22, 0.9, 0.7);
    }
    return true;
  }
  if (is("Lurker")) {
    // A gape on four thick limbs: a mouth as wide as the body at its front
    // and two tentacles curling over it.
    for (double x : {-w * 0.22, -w * 0.1, w * 0.12, w * 0.24}) {
      part(Material::second);
      r.capsule(x, -h * 0.3, x, -1, std::max(1.6, h * 0.06), std::max(1.4, h * 0.05));
    }
    part(Material::body);
    r.ellipse(w * 0.02, -h * 0.42, w * 0.32, h * 0.22);
    mouth(-w * 0.2, -h * 0.44, w * 0.14, h * 0.14);
    for (double side : {0.0, 1.0}) {
      part(side > 0 ? Material::second : Material::accent);
      tentacle(w * 0.0 + side * w * 0.1, -h * 0.6, -w * 0.3 + side * w * 0.1, -h * 0.9 - t * side, 1.2, 0.6, h * 0.08, 4);
    }
    return true;
  }
  if (is("Grub")) {
    // A grub on many legs, its head a bunch of long feelers.
    for (int i = 0; i < 7; ++i) {
      part(Material::accent);
      const double x = w * 0.36 - i * w * 0.1;
      r.capsule(x, -h * 0.2, x - w * 0.02, -0.5, 0.8, 0.6);
    }
    rings({{w * 0.4, -h * 0.24}, {w * 0.1, -h * 0.3}, {-w * 0.14, -h * 0.4 + t}}, th * 0.9, th * 1.1);
    const Point hd{-w * 0.22, -h * 0.44 + t};
    for (int i = 0; i < 6; ++i) {
      part(i % 2 ? Material::second : Material::accent);
      const double a = kPi * (0.85 + i * 0.1);
      r.capsule(hd.x, hd.y, hd.x + std::cos(a) * w * 0.26, hd.y + std::sin(a) * h * 0.3 * (i % 2 ? 1 : -1) - t, 0.6, 0.4);
    }
    part(Material::body);
    r.ellipse(hd.x, hd.y, th, th);
    eye(hd.x - th * 0.3, hd.y - th * 0.4);
    return true;
  }
  if (is("Tadpole")) {
    part(Material::second);
    r.polygon({{w * 0.0, -h * 0.4}, {w * 0.44, -h * 0.5 - t}, {w * 0.4, -h * 0.3 + t}, {w * 0.0, -h * 0.2}});
    for (double x : {-w * 0.1, w * 0.06}) {
      part(Material::accent);
      r.capsule(x, -h * 0.2, x - w * 0.02, -0.5, 0.8, 0.6);
    }
    part(Material::body);
    r.ellipse(-w * 0.1, -h * 0.32, w * 0.22, h * 0.2);
    part(Material::accent);
    r.capsule(-w * 0.3, -h * 0.26, -w * 0.2, -h * 0.24, 0.7, 0.7);
    eye(-w * 0.22, -h * 0.4, eyeSize + 1);
    return true;
  }
  if (is("Thought")) {
    // A gaunt figure in a high-collared robe whose head is an octopus's,
    // four tentacles hung from its face: the seer with a book and a floating
    // orb, the revenant wasted and crowned with a staff.
    const bool seer = is("Seer"), dead = is("Revenant");
    part(Material::second);
    r.polygon({{-w * 0.1, -h * 0.7}, {w * 0.12, -h * 0.7}, {w * 0.24, -0.5}, {-w * 0.2, -0.5}});
    if (dead) {
      part(Material::none);
      for (double x : {-w * 0.12, w * 0.04, w * 0.18}) r.polygon({{x - 1.5, -0.5}, {x, -h * 0.12}, {x + 1.5, -0.5}});
    }
    part(Material::accent);
    r.polygon({{-w * 0.14, -h * 0.78}, {-w * 0.08, -h * 0.64}, {w * 0.1, -h * 0.64}, {w * 0.16, -h * 0.8}, {w * 0.04, -h * 0.7}});
    part(Material::body);
    r.ellipse(-w * 0.02, -h * 0.84, h * 0.1, h * 0.11);
    for (int i = 0; i < 4; ++i) {
      part(i % 2 ? Material::body : Material::second);
      tentacle(-w * 0.08 + i * w * 0.03, -h * 0.78, -w * 0.12 + i * w * 0.035, -h * 0.56 + (i % 2) * t, 0.8, 0.5, (i % 2 ? 1 : -1) * 1.2, 3);
    }
    part(Material::body);
    r.capsule(-w * 0.06, -h * 0.6, -w * 0.26, -h * (seer ? 0.5 : 0.72) - t, 1.0, 0.8);
    if (seer) {
      part(Material::accent);
      r.rect(-w * 0.34, -h * 0.54, -w * 0.22, -h * 0.44);
      part(Material::glint);
      r.ellipse(-w * 0.3, -h * 0.72 - t, h * 0.05, h * 0.05);
    } else if (dead) {
      part(Material::accent);
      r.capsule(-w * 0.26, -0.5, -w * 0.26, -h * 0.96, 0.8, 0.8);
      part(Material::glint);
      r.ellipse(-w * 0.26, -h * 0.98, h * 0.04, h * 0.04);
      part(Material::accent);
      r.polygon({{-w * 0.08, -h * 0.92}, {-w * 0.06, -h * 1.0}, {-w * 0.02, -h * 0.94}, {w * 0.02, -h * 1.02}, {w * 0.04, -h * 0.92}});
    }
    eye(-w * 0.07, -h * 0.86);
    return true;
  }
  return false;
}


// The many-armed by their own outline: the aboleth's long fish body with
// its stacked eyes, the winged stone octopus, the kraken rising from the
// sea and its young, the octopus sprawled on the floor, the cloaker spread
// like a cape, the tall flying polyp, the shelled morkoth, the fish-men
// of the deep with and without their crown, and the tentacles that rise
// from the water round a maw.
bool Wild::tentacledKind() {
  const double sea = -h * 0.06;
  const auto water = [&]() {
    part(Material::second);
    r.polygon({{-w * 0.48, -0.5}, {-w * 0.48, sea}, {-w * 0.3, sea - h * 0.03}, {-w * 0.1, sea}, {w * 0.1, sea - h * 0.03}, {w * 0.3, sea},
               {w * 0.48, sea - h * 0.03}, {w * 0.48, -0.5}});
  };
  if (is("Aboleth")) {
    const double cy = -h * 0.42;
    for (int i = 0; i < 4; ++i) {
      part(i % 2 ? Material::second : Material::accent);
      tentacle(-w * 0.1 + i * w * 0.06, cy + h * 0.1, -w * 0.2 + i * w * 0.1, -h * 0.04, 1.2, 0.6, (i % 2 ? 1 : -1) * h * 0.06, 4);
    }
    part(Material::body);
    r.polygon({{w * 0.3, cy - h * 0.04}, {w * 0.48, cy - h * 0.2 - t}, {w * 0.46, cy + h * 0.14 + t}, {w * 0.3, cy + h * 0.04}});
    r.ellipse(0, cy, w * 0.34, h * 0.14);
    part(Material::second);
    r.polygon({{-w * 0.1, cy - h * 0.12}, {w * 0.06, cy - h * 0.3}, {w * 0.16, cy - h * 0.12}});
    for (int i = 0; i < 3; ++i) eye(-w * (0.24 - 0.02 * i), cy - h * (0.08 - 0.06 * i));
    return true;
  }
  if (is("Stonewing")) {
    drawMembraneWing(r, {{w * 0.06, -h * 0.62}, w * 0.4, h * 0.3, 0.5, true, false}, down ? Pose::defeated : t > 0 ? Pose::idleAlt : Pose::idle);
    drawMembraneWing(r, {{w * 0.1, -h * 0.6}, w * 0.4, h * 0.26, 0.5, false, false}, down ? Pose::defeated : t > 0 ? Pose::idleAlt : Pose::idle);
    for (int i = 0; i < 6; ++i) {
      part(i % 2 ? Material::second : Material::body);
      const double x0 = -w * 0.14 + i * w * 0.05;
      tentacle(x0, -h * 0.44, x0 + (i - 2.5) * w * 0.1, -h * 0.04, 1.3, 0.6, (i % 2 ? 1 : -1) * h * 0.06, 4);
    }
    part(Material::body);
    r.ellipse(-w * 0.02, -h * 0.56, w * 0.18, h * 0.18);
    eye(-w * 0.12, -h * 0.54, eyeSize + 1);
    return true;
  }
  if (is("Kraken")) {
    // A long mantle rising from the sea, arms lashing up round it.
    const bool young = is("Juvenile");
    const double k = young ? 0.7 : 1.0;
    water();
    for (int i = 0; i < (young ? 4 : 6); ++i) {
      part(i % 2 ? Material::second : Material::body);
      const double x0 = -w * 0.2 + i * w * 0.08;
      const double tip = -h * (0.5 + 0.4 * ((i * 5) % 3) / 2.0) * k;
      tentacle(x0, sea, x0 + (i - 2.5) * w * 0.07 - w * 0.1, tip - (i % 2) * t, std::max(1.4, h * 0.04 * k), 0.6, (i % 2 ? 1 : -1) * h * 0.08, 5);
    }
    part(Material::body);
    r.polygon({{-w * 0.14, sea}, {-w * 0.12, -h * 0.5 * k}, {w * 0.02, -h * 0.98 * k}, {w * 0.14, -h * 0.5 * k}, {w * 0.16, sea}});
    eye(-w * 0.08, -h * 0.3 * k, eyeSize + 1);
    return true;
  }
  if (is("Octopus")) {
    // Sprawled on the floor, its arms curling out to both sides.
    for (int i = 0; i < 8; ++i) {
      part(i % 2 ? Material::second : Material::body);
      const double side = i < 4 ? -1 : 1, j = i % 4;
      tentacle(side * w * 0.06, -h * 0.2, side * w * (0.2 + 0.08 * j), -h * (0.04 + 0.12 * (j == 3)) - (i % 2) * t, std::max(1.4, h * 0.05), 0.6,
               side * h * 0.06, 4);
    }
    part(Material::body);
    r.ellipse(w * 0.06, -h * 0.5, w * 0.2, h * 0.26);
    r.ellipse(0, -h * 0.24, w * 0.16, h * 0.12);
    eye(-w * 0.08, -h * 0.3, eyeSize + 1);
    eye(w * 0.06, -h * 0.3, eyeSize + 1);
    return true;
  }
  if (is("Cloaker")) {
    // A cape of skin spread wide, scalloped at its edge, a face in its
    // neck and a tail hung below.
    const double cy = -h * 0.6 - t;
    part(Material::second);
    r.capsule(0, cy, w * 0.06, -h * 0.08, 1.2, 0.5);
    part(Material::body);
    r.polygon({{-w * 0.46, cy + h * 0.3}, {-w * 0.36, cy - h * 0.16}, {0, cy - h * 0.3}, {w * 0.36, cy - h * 0.16}, {w * 0.46, cy + h * 0.3},
               {w * 0.3, cy + h * 0.18}, {w * 0.16, cy + h * 0.28}, {0, cy + h * 0.16}, {-w * 0.16, cy + h * 0.28}, {-w * 0.3, cy + h * 0.18}});
    part(Material::accent);
    r.ellipse(0, cy - h * 0.12, w * 0.08, h * 0.08);
    eye(-w * 0.03, cy - h * 0.14);
    eye(w * 0.03, cy - h * 0.14);
    return true;
  }
  if (is("Polyp")) {
    // A tall pale polyp hanging in the air, its skin puckered into holes.
    const double cy = -h * 0.6 - t;
    part(Material::body);
    r.polygon({{-w * 0.16, cy - h * 0.36}, {w * 0.12, cy - h * 0.38}, {w * 0.2, cy + h * 0.1}, {w * 0.06, cy + h * 0.5}, {-w * 0.1, cy + h * 0.46},
               {-w * 0.2, cy + h * 0.06}});
    part(Material::accent);
    for (int i = 0; i < 5; ++i) r.ellipse(-w * 0.08 + (i % 2) * w * 0.12, cy - h * 0.26 + i * h * 0.15, w * 0.04, h * 0.03);
    part(Material::second);
    for (double side : {-1.0, 1.0}) tentacle(side * w * 0.16, cy, side * w * 0.4, cy + h * 0.2 + t, 1.0, 0.5, h * 0.05, 4);
    return true;
  }
  if (is("Morkoth")) {
    // A fish in a spiral shell, arms reaching from its mouth.
    const double cy = -h * 0.42;
    part(Material::second);
    r.ellipse(w * 0.16, cy, w * 0.24, h * 0.24);
    part(Material::accent);
    r.ellipse(w * 0.18, cy, w * 0.13, h * 0.13);
    part(Material::second);
    r.ellipse(w * 0.2, cy, w * 0.05, h * 0.05);
    part(Material::body);
    r.ellipse(-w * 0.1, cy + h * 0.04, w * 0.14, h * 0.12);
    for (int i = 0; i < 4; ++i) {
      part(i % 2 ? Material::accent : Material::body);
      tentacle(-w * 0.2, cy + h * 0.06, -w * 0.46, cy - h * 0.2 + i * h * 0.14 - (i % 2) * t, 0.9, 0.5, h * 0.04, 4);
    }
    eye(-w * 0.14, cy);
    return true;
  }
  if (is("Dagon")) {
    // A fish-man of the deep standing in the surf, webbed and finned; the
    // father crowned and holding his trident.
    const bool father = is("Father");
    water();
    for (double x : {-w * 0.04, w * 0.1}) {
      part(Material::body);
      r.capsule(x, -h * 0.42, x, sea, std::max(1.4, h * 0.05), std::max(1.2, h * 0.045));
    }
    part(Material::second);
    r.polygon({{w * 0.06, -h * 0.8}, {w * 0.24, -h * 0.74}, {w * 0.28, -h * 0.5}, {w * 0.12, -h * 0.44}});
    part(Material::body);
    r.ellipse(w * 0.03, -h * 0.58, w * 0.13, h * 0.18);
    r.ellipse(-w * 0.04, -h * 0.82, h * 0.08, h * 0.09);
    r.polygon({{-w * 0.06, -h * 0.78}, {-w * 0.18, -h * 0.78}, {-w * 0.06, -h * 0.72}});
    part(Material::body);
    r.capsule(-w * 0.06, -h * 0.64, -w * 0.22, -h * 0.5 - t, 1.3, 1.1);
    if (father) {
      part(Material::accent);
      r.capsule(-w * 0.24, -h * 0.1, -w * 0.24, -h * 1.0, 0.8, 0.8);
      for (int i = -1; i <= 1; ++i) r.capsule(-w * 0.24 + i * w * 0.05, -h * 0.92, -w * 0.24 + i * w * 0.06, -h * 1.02, 0.5, 0.4);
      const double cx = -w * 0.04, cw = h * 0.14, cy0 = -h * 0.88;
      r.polygon({{cx - cw / 2, cy0}, {cx - cw / 2, cy0 - cw * 0.5}, {cx, cy0 - cw * 0.25}, {cx + cw / 2, cy0 - cw * 0.5}, {cx + cw / 2, cy0}});
    } else {
      part(Material::accent);
      for (int f = -1; f <= 1; ++f) r.capsule(-w * 0.22, -h * 0.5 - t, -w * 0.28, -h * 0.48 + f * 1.4 - t, 0.6, 0.4);
    }
    eye(-w * 0.08, -h * 0.84);
    return true;
  }
  if (is("Deep") && is("Horror")) {
    water();
    for (int i = 0; i < 7; ++i) {
      part(i % 2 ? Material::second : Material::body);
      const double x0 = -w * 0.36 + i * w * 0.12;
      tentacle(x0, sea, x0 + (i % 2 ? w * 0.06 : -w * 0.06), -h * (0.4 + 0.5 * ((i * 3) % 4) / 3.0) - (i % 2) * t, std::max(1.4, h * 0.045), 0.6,
               (i % 2 ? 1 : -1) * h * 0.07, 5);
    }
    part(Material::body);
    r.ellipse(0, sea - h * 0.04, w * 0.2, h * 0.1);
    mouth(0, sea - h * 0.06, w * 0.12, h * 0.06);
    return true;
  }
  return false;
}


void Wild::coil(const std::vector<Point>& path, double tail, double neck) {
  for (int pass = 0; pass < 2; ++pass) {
    part(pass == 0 ? Material::body : Material::second);
    for (std::size_t i = 1; i < path.size(); ++i) {
      const double f0 = static_cast<double>(i - 1) / (path.size() - 1), f1 = static_cast<double>(i) / (path.size() - 1);
      const double r0 = tail + (neck - tail) * f0, r1 = tail + (neck - tail) * f1;
      const double k = pass == 0 ? 1.0 : 0.45;
      const double dy = pass == 0 ? 0.0 : r0 * 0.45;
      r.capsule(path[i - 1].x, std::min(-r0 * 0.6, path[i - 1].y + dy), path[i].x, std::min(-r1 * 0.6, path[i].y + dy), r0 * k, r1 * k);
    }
  }
}

void Wild::snakeHead(Point at, double size, bool hood) {
  if (hood) {
    part(Material::body);
    r.ellipse(at.x + size * 0.5, at.y + size * 1.4, size * 1.4, size * 1.8);
  }
  part(Material::body);
  r.ellipse(at.x, at.y, size * 1.1, size * 0.8);
  r.ellipse(at.x - size * 0.9, at.y + size * 0.15, size * 0.7, size * 0.5);
  if (!hurt && !down) {
    part(Material::accent);
    r.capsule(at.x - size * 1.5, at.y + size * 0.4, at.x - size * 2.1, at.y + size * 0.7 + t, 0.6, 0.5);
  }
  eye(at.x - size * 0.5, at.y - size * 0.3);
}

// Serpents by how they lie and what they are: the iron cobra's plated
// hood, the giant snake coiled to strike, the gulper eel all mouth, the
// naga's human head on its coils, the feathered couatl on its wings, the
// ouroboros biting its own tail, the sky leviathan swimming the air on
// fins, the many-legged behir, the bakunawa rising at the moon and the void
// leviathan's great jawed head.
bool Wild::snake() {
  const double th = std::max(2.0, h * 0.13);
  if (is("Ouroboros")) {
    const double cy = -h * 0.5, rad = h * 0.4;
    part(Material::body);
    for (int i = 0; i < 20; ++i) {
      const double a0 = -kPi * 0.4 + i * kPi * 1.8 / 20, a1 = a0 + kPi * 1.8 / 20;
      const double r0 = th * (0.5 + 0.5 * i / 20.0), r1 = th * (0.5 + 0.5 * (i + 1) / 20.0);
      r.capsule(std::cos(a0) * rad, cy + std::sin(a0) * rad, std::cos(a1) * rad, cy + std::sin(a1) * rad, r0 * 0.8, r1 * 0.8);
    }
    const Point hd{std::cos(-kPi * 0.45) * rad - th * 0.4, cy + std::sin(-kPi * 0.45) * rad - th * 0.3};
    part(Material::body);
    r.ellipse(hd.x, hd.y, th * 1.1, th * 0.85);
    part(Material::accent);
    r.polygon({{hd.x + th * 0.2, hd.y + th * 0.1}, {hd.x + th * 1.4, hd.y - th * 0.3}, {hd.x + th * 1.4, hd.y + th * 0.7}});
    eye(hd.x - th * 0.2, hd.y - th * 0.3);
    return true;
  }
  if (is("Iron") || is("Guardian") || is("Bone") || is("Moon")) {
    // Reared high on a coil: a plated hood, a skull, or a human face.
    const bool iron = is("Iron"), bone = is("Bone"), moon = is("Moon");
    coil({{w * 0.42, -th}, {w * 0.2, -th * 0.8}, {-w * 0.02, -th}, {w * 0.12, -h * 0.3}, {w * 0.02, -h * 0.6}, {-w * 0.12, -h * 0.76}}, th * 0.5, th);
    const Point hd{-w * 0.16, -h * 0.82};
    if (iron) {
      part(Material::accent);
      for (int i = 0; i < 4; ++i) r.capsule(w * (0.3 - 0.12 * i), -th * 1.6, w * (0.3 - 0.12 * i), -th * 0.3, 0.6, 0.6);
      snakeHead(hd, th * 0.8, true);
      part(Material::accent);
      r.rect(hd.x + th * 0.2, hd.y + th * 0.6, hd.x + th * 1.6, hd.y + th * 0.9);
      return true;
    }
    part(Material::body);
    if (!bone) r.ellipse(hd.x + th * 0.3, hd.y + th * 0.8, th * 1.2, th * 1.4);
    part(bone ? Material::glint : Material::second);
    r.ellipse(hd.x, hd.y, th * 0.8, th * 0.95);
    if (moon) {
      part(Material::accent);
      r.polygon({{hd.x - th * 0.6, hd.y - th * 0.9}, {hd.x + th * 0.1, hd.y - th * 2.0}, {hd.x + th * 0.4, hd.y - th * 0.8}});
      part(Material::body);
      r.capsule(hd.x + th * 0.2, hd.y + th * 1.6, hd.x - th * 1.8, hd.y + th * 1.2 - t, 0.9, 0.7);
    }
    eye(hd.x - th * 0.35, hd.y - th * 0.1);
    eye(hd.x + th * 0.15, hd.y - th * 0.1);
    return true;
  }
  if (is("Poisonous")) {
    // Coiled in a heap, the neck drawn back in an S to strike.
    part(Material::body);
    r.ellipse(w * 0.12, -th * 0.9, w * 0.26, th * 1.0);
    part(Material::second);
    r.ellipse(w * 0.12, -th * 1.3, w * 0.16, th * 0.6);
    coil({{w * 0.05, -th * 1.4}, {w * 0.16, -h * 0.45}, {w * 0.02, -h * 0.6}, {-w * 0.12, -h * 0.5}}, th * 0.8, th * 0.8);
    snakeHead({-w * 0.22, -h * 0.52}, th * 0.8, false);
    return true;
  }
  if (is("Gulper")) {
    // A thin eel behind a mouth as big as the rest of it, gaping.
    coil({{w * 0.46, -h * 0.42 - t}, {w * 0.3, -h * 0.3}, {w * 0.1, -h * 0.4 + t}, {-w * 0.04, -h * 0.36}}, th * 0.2, th * 0.6);
    part(Material::body);
    r.polygon({{-w * 0.02, -h * 0.42}, {-w * 0.44, -h * 0.8}, {-w * 0.3, -h * 0.4}, {-w * 0.44, -h * 0.08}, {-w * 0.02, -h * 0.3}});
    part(Material::accent);
    r.polygon({{-w * 0.06, -h * 0.38}, {-w * 0.38, -h * 0.7}, {-w * 0.28, -h * 0.4}, {-w * 0.38, -h * 0.16}, {-w * 0.06, -h * 0.34}});
    eye(-w * 0.06, -h * 0.46);
    return true;
  }
  if (is("Couatl")) {
    // A feathered serpent aloft on spread wings, a crest of plumes.
    const double cy = -h * 0.5 - t;
    featherWing({-w * 0.02, cy}, {w * 0.12, cy - h * 0.3}, {w * 0.28, cy - h * 0.46}, {w * 0.1, cy + h * 0.02}, 3, Material::second);
    coil({{w * 0.44, cy + h * 0.3}, {w * 0.26, cy + h * 0.1}, {w * 0.06, cy + h * 0.14}, {-w * 0.1, cy - h * 0.04}, {-w * 0.24, cy - h * 0.1}}, th * 0.4, th * 0.8);
    featherWing({-w * 0.06, cy}, {-w * 0.02, cy - h * 0.34}, {w * 0.1, cy - h * 0.48}, {w * 0.04, cy + h * 0.02}, 3, Material::accent);
    snakeHead({-w * 0.3, cy - h * 0.14}, th * 0.75, false);
    part(Material::accent);
    for (int i = 0; i < 3; ++i) r.capsule(-w * 0.28, cy - h * 0.2, -w * (0.22 - 0.05 * i), cy - h * (0.32 + 0.03 * i), 0.5, 0.9);
    return true;
  }
  if (is("Sky")) {
    // Swimming the air in long waves, fins along its back.
    std::vector<Point> path;
    for (int i = 0; i <= 8; ++i) path.push_back({w * 0.46 - i * w * 0.1, -h * 0.5 - std::sin(i * 0.9 + t) * h * 0.22});
    part(Material::accent);
    for (int i = 1; i < 8; i += 2) r.polygon({{path[i].x - th * 0.6, path[i].y - th * 0.4}, {path[i].x + th * 0.4, path[i].y - th * 1.8}, {path[i].x + th * 0.8, path[i].y - th * 0.4}});
    coil(path, th * 0.4, th * 0.9);
    snakeHead({path.back().x - th * 0.4, path.back().y - th * 0.2}, th * 0.85, false);
    return true;
  }
  if (is("Behir")) {
    // A long serpent walking on a dozen short legs, a horn swept back.
    for (int i = 0; i < 6; ++i) {
      part(Material::accent);
      const double x = w * 0.36 - i * w * 0.12;
      r.capsule(x, -th * 1.1, x - w * 0.03, -0.5, 0.9, 0.7);
    }
    coil({{w * 0.46, -th * 1.6}, {w * 0.2, -th * 1.3}, {-w * 0.1, -th * 1.4}, {-w * 0.26, -h * 0.42}}, th * 0.5, th * 0.85);
    const Point hd{-w * 0.32, -h * 0.5};
    snakeHead(hd, th * 0.85, false);
    part(Material::accent);
    r.capsule(hd.x + th * 0.3, hd.y - th * 0.6, hd.x + th * 1.8, hd.y - th * 1.8, 1.0, 0.4);
    return true;
  }
  if (is("Bakunawa")) {
    // A sea serpent rising from the waves, jaws open at the moon above it.
    part(Material::glint);
    r.ellipse(-w * 0.34, -h * 0.88, h * 0.1, h * 0.1);
    part(Material::second);
    r.ellipse(0, -h * 0.04, w * 0.46, h * 0.05);
    coil({{w * 0.4, -h * 0.06}, {w * 0.22, -h * 0.3}, {w * 0.04, -h * 0.1}, {-w * 0.1, -h * 0.42}, {-w * 0.14, -h * 0.66}}, th * 0.5, th * 1.0);
    const Point hd{-w * 0.18, -h * 0.72};
    part(Material::body);
    r.ellipse(hd.x, hd.y, th * 1.1, th * 0.9);
    r.polygon({{hd.x, hd.y - th * 0.4}, {hd.x - th * 1.8, hd.y - th * 1.6}, {hd.x - th * 1.4, hd.y - th * 0.6}});
    r.polygon({{hd.x, hd.y + th * 0.3}, {hd.x - th * 1.9, hd.y + th * 0.2}, {hd.x - th * 1.5, hd.y + th * 0.8}});
    eye(hd.x - th * 0.1, hd.y - th * 0.4);
    return true;
  }
  if (is("Void")) {
    // A head like a hull and a tail trailing far behind it, two claws
    // reaching forward under the jaw.
    const double cy = -h * 0.52 - t;
    coil({{w * 0.48, cy + h * 0.2}, {w * 0.3, cy + h * 0.02}, {w * 0.1, cy + h * 0.08}}, th * 0.3, th * 1.4);
    part(Material::body);
    r.polygon({{w * 0.14, cy - h * 0.34}, {-w * 0.3, cy - h * 0.16}, {-w * 0.44, cy + h * 0.04}, {-w * 0.2, cy + h * 0.08}, {w * 0.14, cy + h * 0.24}});
    part(Material::accent);
    r.polygon({{-w * 0.2, cy + h * 0.02}, {-w * 0.42, cy + h * 0.08}, {-w * 0.36, cy + h * 0.18}, {-w * 0.04, cy + h * 0.2}});
    for (double x : {-w * 0.02, w * 0.08}) {
      part(Material::second);
      r.capsule(x, cy + h * 0.2, x - w * 0.16, cy + h * 0.42, 1.3, 1.0);
      for (int f = -1; f <= 1; ++f) r.capsule(x - w * 0.16, cy + h * 0.42, x - w * 0.2 + f, cy + h * 0.48, 0.6, 0.3);
    }
    eye(-w * 0.18, cy - h * 0.08, eyeSize + 1);
    return true;
  }
  return false;
}


// Spiders by build and stance: the giant spider's great abdomen, the phase
// spider rearing with its forelegs up, the furred snow spider crouched
// wide, the sand spider half sunk in its pit, the bebilith's barbed
// forelegs over an armoured back, the cave fisher's pincers and long
// snout, the wolf spider low and long-legged, the darkweaver hung from its
// thread, the matriarch's woman's body and crown, the wolf-headed lord.
bool Wild::spider() {
  struct Build {
    double cy = 0.42, abd = 1.0, ceph = 1.0, reach = 1.0, front = 0.0;  // front: the first pair raised
    bool buried = false, hanging = false, furred = false, barbs = false, pincers = false, woman = false, wolf = false;
  } b;
  if (is("Giant") && is("Spider") && !is("Wolf")) b.abd = 1.4, b.cy = 0.46;
  else if (is("Phase")) b.front = 1.0, b.abd = 0.8;
  else if (is("Snow")) b.furred = true, b.cy = 0.3, b.reach = 1.25;
  else if (is("Sand")) b.buried = true;
  else if (is("Bebilith")) b.barbs = true, b.front = 0.7, b.abd = 1.2, b.ceph = 1.2;
  else if (is("Fisher")) b.pincers = true, b.abd = 0.9, b.cy = 0.36;
  else if (is("Wolf") && is("Lord")) b.wolf = true, b.abd = 1.1;
  else if (is("Wolf")) b.cy = 0.3, b.reach = 1.35, b.abd = 0.75, b.furred = true;
  else if (is("Darkweaver")) b.hanging = true, b.abd = 1.1;
  else if (is("Matriarch")) b.woman = true, b.abd = 1.1;
  else return false;
  const double cy = b.hanging ? -h * 0.55 - t : -h * (down ? 0.22 : b.cy);
  const double abdR = w * 0.18 * b.abd, cephR = w * 0.1 * b.ceph;
  const double sink = b.buried ? h * 0.16 : 0.0;
  if (b.hanging) {
    part(Material::glint);
    r.capsule(w * 0.04, -h * 1.0, w * 0.04, cy - abdR * 0.8, 0.4, 0.4);
  }
  for (int i = 0; i < 4; ++i) {
    for (int side = 0; side < 2; ++side) {
      part(side == 0 ? Material::second : Material::body);
      const double x = -cephR * 0.8 + i * cephR * 0.5 + side * 1.5;
      const bool raised = i == 0 && b.front > 0 && !down;
      const double kneeX = x + (-w * 0.22 + i * w * 0.15) * b.reach;
      const double kneeY = raised ? cy - h * 0.5 * b.front : cy - h * 0.3 * (down ? 0.2 : 1.0);
      const double footX = raised ? kneeX - w * 0.12 : kneeX + (-w * 0.06 + i * w * 0.04) * b.reach;
      const double footY = raised ? kneeY + h * 0.1 : b.hanging ? cy + h * 0.3 : sink > 0 ? -sink : -0.5;
      r.capsule(x, cy, kneeX, kneeY, b.furred ? 1.6 : 1.2, 1.0);
      r.capsule(kneeX, kneeY, footX, footY, 1.0, 0.6);
      if (raised && b.barbs) {
        part(Material::accent);
        r.polygon({{footX, footY}, {footX - w * 0.06, footY + h * 0.04}, {footX + 1, footY + 1.5}});
      }
      if (b.furred && side == 1) {
        part(Material::accent);
        r.capsule(kneeX, kneeY, kneeX + 1, kneeY - 1.5, 0.6, 0.3);
      }
    }
  }
  part(Material::body);
  r.ellipse(abdR * 1.3, cy - abdR * 0.2, abdR, abdR * (b.barbs ? 0.8 : 0.9));
  if (b.barbs) {
    part(Material::accent);
    for (int i = 0; i < 3; ++i) r.polygon({{abdR * (0.7 + 0.4 * i), cy - abdR * 0.9}, {abdR * (0.9 + 0.4 * i), cy - abdR * 1.5}, {abdR * (1.1 + 0.4 * i), cy - abdR * 0.9}});
  }
  if (b.furred) {
    part(Material::second);
    for (int i = 0; i < 4; ++i) r.capsule(abdR * (0.7 + 0.35 * i), cy - abdR * 0.9, abdR * (0.8 + 0.35 * i), cy - abdR * 1.25, 0.6, 0.3);
  }
  part(Material::body);
  r.ellipse(0, cy, cephR, cephR * 0.85);
  if (b.pincers) {
    part(Material::accent);
    for (double dy : {-h * 0.06, h * 0.04}) {
      r.capsule(-cephR, cy + dy, -w * 0.34, cy + dy - h * 0.1 - t, 1.1, 0.9);
      r.polygon({{-w * 0.34, cy + dy - h * 0.1 - t}, {-w * 0.44, cy + dy - h * 0.16 - t}, {-w * 0.4, cy + dy - h * 0.04 - t}});
    }
    r.capsule(-cephR * 0.6, cy - cephR * 0.6, -w * 0.3, cy - h * 0.4, 0.5, 0.4);
  }
  if (b.woman) {
    part(Material::body);
    r.capsule(-cephR * 0.3, cy - cephR * 0.6, -cephR * 0.6, cy - h * 0.4, std::max(1.4, h * 0.05), std::max(1.2, h * 0.04));
    r.ellipse(-cephR * 0.7, cy - h * 0.46, h * 0.06, h * 0.065);
    r.capsule(-cephR * 0.5, cy - h * 0.3, -w * 0.3, cy - h * 0.4 - t, 0.9, 0.7);
    part(Material::accent);
    r.polygon({{-cephR * 0.7 - h * 0.05, cy - h * 0.5}, {-cephR * 0.7 - h * 0.05, cy - h * 0.58}, {-cephR * 0.7, cy - h * 0.54},
               {-cephR * 0.7 + h * 0.05, cy - h * 0.58}, {-cephR * 0.7 + h * 0.05, cy - h * 0.5}});
    part(Material::second);
    r.polygon({{-cephR * 0.6, cy - h * 0.5}, {cephR * 0.6, cy - h * 0.3}, {cephR * 0.2, cy - h * 0.1}});
    eye(-cephR * 0.7 - h * 0.02, cy - h * 0.47);
    return true;
  }
  if (b.wolf) {
    part(Material::body);
    const Point hd{-cephR * 1.1, cy - cephR * 0.9};
    r.ellipse(hd.x, hd.y, cephR * 0.9, cephR * 0.75);
    r.capsule(hd.x - cephR * 0.4, hd.y + cephR * 0.1, hd.x - cephR * 1.9, hd.y + cephR * 0.3, cephR * 0.45, cephR * 0.3);
    r.polygon({{hd.x, hd.y - cephR * 0.5}, {hd.x + cephR * 0.3, hd.y - cephR * 1.6}, {hd.x + cephR * 0.7, hd.y - cephR * 0.3}});
    eye(hd.x - cephR * 0.4, hd.y - cephR * 0.25);
    return true;
  }
  for (int i = 0; i < 4; ++i) eye(-cephR * (0.7 - 0.15 * (i % 2)), cy - cephR * (0.35 - 0.25 * (i / 2)), 1);
  if (b.buried) {
    part(Material::second);
    r.ellipse(w * 0.08, -h * 0.06, w * 0.46, h * 0.1 + sink * 0.5);
  }
  return true;
}


Point Wild::fourLegs(double legs, double thick, bool couchant, bool hooves, Material tailMaterial, bool tuft) {
  const double legH = (couchant || down) ? thick * 0.2 : h * legs;
  const Point shoulder{-w * 0.16, -(legH + thick)}, hip{w * 0.2, -(legH + thick * 0.9)};
  const double leg = std::max(1.2, thick * 0.34);
  part(tailMaterial);
  r.capsule(hip.x + thick * 0.6, hip.y - thick * 0.2, hip.x + w * 0.2, hip.y + thick * 0.6 - t, leg * 0.7, leg * 0.5);
  if (tuft) r.ellipse(hip.x + w * 0.21, hip.y + thick * 0.7 - t, leg * 1.2, leg * 1.2);
  for (int pass = 0; pass < 2; ++pass) {
    const Material m = pass == 0 ? Material::second : Material::body;
    for (const Point& top : {shoulder, hip}) {
      part(m);
      const double x = top.x + (pass == 0 ? leg * 1.5 : 0);
      if (couchant || down) {
        r.capsule(x, -leg, x - thick * 1.2, -leg * 0.8, leg, leg * 0.8);
      } else {
        r.capsule(x, top.y + thick * 0.5, x + (top.x > 0 ? 1.5 : -0.5), top.y * 0.45, leg, leg * 0.85);
        r.capsule(x + (top.x > 0 ? 1.5 : -0.5), top.y * 0.45, x, -leg * 0.6, leg * 0.85, leg * 0.7);
        if (hooves) {
          part(Material::accent);
          r.rect(x - leg, -leg * 0.9, x + leg * 0.8, -0.5);
        } else {
          r.ellipse(x - leg * 0.5, -leg * 0.5, leg * 1.2, leg * 0.6);
        }
      }
    }
    if (pass == 0) {
      part(Material::body);
      r.capsule(shoulder.x, shoulder.y, hip.x, hip.y, thick, thick * 0.9);
    }
  }
  return shoulder;
}

// The winged beasts by their heads and how they hold their wings: the
// gynosphinx lying in her headdress, the ram-headed criosphinx, the
// vulture-headed gypsosphinx with wings raised, the crowned and bearded
// lamassu with its wings swept back, the manticore's sting curled over its
// back, the griffon's eagle front, the buraq's slender stride and plumed
// tail, the horse-headed shantak and the faceless night-gaunts, one perched
// and one in flight.
bool Wild::wingedBeast() {
  const double thick = h * 0.13;
  const auto wingsOf = [&](Point root, double span, double lift, bool feathered) {
    if (feathered) {
      featherWing(root, {root.x + span * 0.3, root.y - lift}, {root.x + span * 0.7, root.y - lift * 1.1}, {root.x + span * 0.4, root.y + h * 0.04}, 3, Material::second);
    } else {
      drawMembraneWing(r, {root, span, lift, 0.6, false, false}, down ? Pose::defeated : t > 0 ? Pose::idleAlt : Pose::idle);
    }
  };
  const auto face = [&](Point at, double size) {
    part(Material::body);
    r.ellipse(at.x, at.y, size * 0.8, size);
    eye(at.x - size * 0.35, at.y - size * 0.15);
  };
  if (is("Gaunt") || is("Nightgaunt")) {
    const bool flying = is("Nightgaunt");
    const double base = flying ? -h * 0.35 - t : 0.0;
    drawMembraneWing(r, {{w * 0.02, base - h * 0.5}, w * 0.5, h * (flying ? 0.32 : 0.42), flying ? 1.0 : 0.2, false, false},
                     down ? Pose::defeated : t > 0 ? Pose::idleAlt : Pose::idle);
    part(Material::body);
    r.capsule(w * 0.04, base - h * 0.3, w * 0.36, base - h * (flying ? 0.2 : 0.06), 1.0, 0.5);
    part(Material::accent);
    r.polygon({{w * 0.36, base - h * (flying ? 0.2 : 0.06)}, {w * 0.44, base - h * (flying ? 0.26 : 0.02)}, {w * 0.4, base - h * (flying ? 0.14 : 0.12)}});
    for (double x : {-w * 0.02, w * 0.08}) {
      part(Material::body);
      if (flying) r.capsule(x, base - h * 0.3, x + w * 0.1, base - h * 0.04, 1.0, 0.7);
      else {
        r.capsule(x, -h * 0.32, x - w * 0.08, -h * 0.16, 1.1, 0.9);
        r.capsule(x - w * 0.08, -h * 0.16, x, -0.6, 0.9, 0.7);
      }
    }
    part(Material::body);
    r.ellipse(w * 0.02, base - h * 0.44, w * 0.08, h * 0.16);
    r.ellipse(-w * 0.04, base - h * 0.64, h * 0.06, h * 0.07);
    part(Material::accent);
    for (double side : {-1.0, 1.0}) r.capsule(-w * 0.04 + side * h * 0.03, base - h * 0.68, -w * 0.04 + side * h * 0.07, base - h * 0.8, 0.7, 0.3);
    part(Material::body);
    r.capsule(-w * 0.02, base - h * 0.52, -w * 0.2, base - h * (flying ? 0.6 : 0.3), 0.9, 0.7);
    return true;
  }
  if (is("Gynosphinx")) {
    // Lying on her forepaws, wings folded up, her head high in its
    // headdress.
    wingsOf({w * 0.02, -thick * 1.6}, w * 0.34, h * 0.46, true);
    const Point sh = fourLegs(0.3, thick, true, false, Material::body, true);
    const Point hd{sh.x - w * 0.04, sh.y - h * 0.3};
    part(Material::body);
    r.capsule(sh.x, sh.y, hd.x, hd.y, thick * 0.8, thick * 0.6);
    part(Material::accent);
    r.polygon({{hd.x - h * 0.08, hd.y - h * 0.1}, {hd.x + h * 0.1, hd.y - h * 0.1}, {hd.x + h * 0.13, hd.y + h * 0.2}, {hd.x - h * 0.04, hd.y + h * 0.12}});
    face(hd, h * 0.09);
    return true;
  }
  if (any({"Criosphinx", "Gypsosphinx", "Manticore", "Griffon"})) {
    const bool ram = is("Criosphinx"), vulture = is("Gypsosphinx"), manticore = is("Manticore"), griffon = is("Griffon");
    wingsOf({w * 0.0, -h * 0.5}, w * (vulture ? 0.46 : 0.36), h * (vulture ? 0.5 : 0.36), !manticore);
    const Point sh = fourLegs(0.34, thick, false, false, Material::body, !griffon && !manticore);
    if (manticore) {
      part(Material::body);
      r.capsule(w * 0.3, -h * 0.52, w * 0.34, -h * 0.9 - t, 1.2, 1.0);
      r.capsule(w * 0.34, -h * 0.9 - t, w * 0.14, -h * 0.98 - t, 1.0, 0.8);
      part(Material::accent);
      for (int i = 0; i < 3; ++i) r.polygon({{w * (0.16 + 0.06 * i), -h * 0.98 - t}, {w * (0.14 + 0.06 * i), -h * 1.06 - t}, {w * (0.2 + 0.06 * i), -h * 0.98 - t}});
    }
    const Point hd{sh.x - w * 0.1, sh.y - h * 0.2};
    part(Material::body);
    r.capsule(sh.x, sh.y, hd.x, hd.y, thick * 0.8, thick * 0.6);
    if (manticore || ram) {
      part(Material::accent);
      r.ellipse(hd.x + h * 0.03, hd.y, h * 0.12, h * 0.13);
    }
    face(hd, h * 0.08);
    part(Material::accent);
    if (ram) {
      r.capsule(hd.x + h * 0.04, hd.y - h * 0.05, hd.x + h * 0.12, hd.y + h * 0.02, 1.4, 1.2);
      r.capsule(hd.x + h * 0.12, hd.y + h * 0.02, hd.x + h * 0.06, hd.y + h * 0.1, 1.2, 0.6);
    } else if (vulture || griffon) {
      r.polygon({{hd.x - h * 0.05, hd.y - h * 0.04}, {hd.x - h * 0.16, hd.y + h * 0.01}, {hd.x - h * 0.13, hd.y + h * 0.06}, {hd.x - h * 0.04, hd.y + h * 0.04}});
      if (griffon) r.polygon({{hd.x + h * 0.02, hd.y - h * 0.06}, {hd.x + h * 0.1, hd.y - h * 0.14}, {hd.x + h * 0.06, hd.y - h * 0.02}});
    }
    return true;
  }
  if (is("Lamassu")) {
    wingsOf({w * 0.02, -h * 0.52}, w * 0.5, h * 0.2, true);
    const Point sh = fourLegs(0.36, thick * 1.15, false, true, Material::body, true);
    const Point hd{sh.x - w * 0.04, sh.y - h * 0.22};
    part(Material::body);
    r.capsule(sh.x, sh.y, hd.x, hd.y, thick * 0.8, thick * 0.6);
    face(hd, h * 0.08);
    part(Material::accent);
    r.polygon({{hd.x - h * 0.06, hd.y + h * 0.04}, {hd.x + h * 0.02, hd.y + h * 0.04}, {hd.x - h * 0.01, hd.y + h * 0.2}});
    r.rect(hd.x - h * 0.06, hd.y - h * 0.22, hd.x + h * 0.06, hd.y - h * 0.06);
    return true;
  }
  if (is("Buraq")) {
    wingsOf({w * 0.02, -h * 0.5}, w * 0.3, h * 0.42, true);
    const Point sh = fourLegs(0.42, thick * 0.8, false, true, Material::second, false);
    part(Material::second);
    r.polygon({{w * 0.26, -h * 0.48}, {w * 0.5, -h * 0.5 - t}, {w * 0.46, -h * 0.2}, {w * 0.28, -h * 0.38}});
    const Point hd{sh.x - w * 0.08, sh.y - h * 0.24};
    part(Material::body);
    r.capsule(sh.x, sh.y, hd.x, hd.y, thick * 0.55, thick * 0.45);
    face(hd, h * 0.07);
    return true;
  }
  if (is("Shantak")) {
    wingsOf({w * 0.0, -h * 0.52}, w * 0.5, h * 0.4, false);
    const Point sh = fourLegs(0.3, thick * 1.2, false, false, Material::body, false);
    const Point hd{sh.x - w * 0.14, sh.y - h * 0.12};
    part(Material::body);
    r.capsule(sh.x, sh.y, hd.x, hd.y, thick * 0.8, thick * 0.6);
    r.ellipse(hd.x, hd.y, h * 0.07, h * 0.06);
    r.polygon({{hd.x, hd.y - h * 0.05}, {hd.x - h * 0.2, hd.y + h * 0.03}, {hd.x - h * 0.18, hd.y + h * 0.09}, {hd.x, hd.y + h * 0.05}});
    part(Material::accent);
    r.polygon({{hd.x + h * 0.02, hd.y - h * 0.05}, {hd.x + h * 0.04, hd.y - h * 0.14}, {hd.x + h * 0.07, hd.y - h * 0.04}});
    eye(hd.x - h * 0.03, hd.y - h * 0.02);
    return true;
  }
  return false;
}

}  // namespace

void drawMembraneWing(ArtRaster& r, const MembraneWing& wing, Pose pose) {
  const double beat = pose == Pose::idleAlt ? 0.8 : pose == Pose::defeated ? 0.35 : 1.0;
  const double span = wing.span * (wing.far ? 0.85 : 1.0);
  const double lift = wing.lift * beat * (wing.far ? 1.15 : 1.0);
  const double x = wing.root.x + (wing.far ? -span * 0.08 : 0), y = wing.root.y;
  // The wrist high over the shoulder; four fingers fan from it, the first
  // reaching up and forward, the last back and down towards the flank.
  const Point wrist{x + span * 0.32, y - lift * 0.75};
  const double fan = 0.6 + 0.4 * std::clamp(wing.fan, 0.0, 1.0);
  Point tips[4];
  for (int i = 0; i < 4; ++i) {
    // Measured from straight up towards the tail.
    const double a = kPi * (0.08 + i * 0.21 * fan);
    const double len = span * (i == 0 ? 0.5 : i == 1 ? 0.7 : i == 2 ? 0.64 : 0.52);
    tips[i] = {wrist.x + std::sin(a) * len, wrist.y - std::cos(a) * len};
  }
  std::vector<Point> skin{{x - span * 0.06, y + span * 0.02}, {wing.root.x + span * 0.05, y - lift * 0.5}, wrist, tips[0]};
  for (int i = 1; i < 4; ++i) {
    // The scallop: the skin between two fingers sags back towards the wrist.
    const Point a = tips[i - 1], b = tips[i];
    const double sag = wing.torn ? (i == 2 ? 0.65 : 0.45) : 0.25;
    skin.push_back({a.x + (b.x - a.x) * 0.5 + (wrist.x - (a.x + b.x) * 0.5) * sag, a.y + (b.y - a.y) * 0.5 + (wrist.y - (a.y + b.y) * 0.5) * sag});
    skin.push_back(b);
  }
  skin.push_back({x + span * 0.35, y + span * 0.06});
  r.beginPart(wing.far ? Material::accent : Material::second);
  r.polygon(skin);
  r.beginPart(Material::accent);
  r.capsule(x, y, wrist.x, wrist.y, 1.3, 1.0);
  for (const Point& tip : tips) r.capsule(wrist.x, wrist.y, tip.x, tip.y, 0.8, 0.45);
  r.polygon({{wrist.x - 1, wrist.y}, {wrist.x - 2.5, wrist.y - 2.5}, {wrist.x + 0.5, wrist.y - 0.8}});
  if (wing.torn) {
    r.beginPart(Material::none);
    r.ellipse((tips[1].x + tips[2].x) * 0.5, (tips[1].y + tips[2].y) * 0.5, span * 0.06, span * 0.08);
  }
}

bool drawWildKind(ArtRaster& raster, const CreatureSpec& creature, Pose pose, ArtBox box) {
  Wild wild(raster, creature, pose, box);
  if (creature.family == Family::canine && creature.plan == BodyPlan::quadruped) return wild.dog();
  if (creature.family) return false;
  switch (creature.plan) {
    case BodyPlan::horror: return wild.horror();
    case BodyPlan::floater: return wild.orb();
    case BodyPlan::bird: return wild.bird();
    case BodyPlan::blob: return wild.blob();
    case BodyPlan::spectral: return wild.spirit();
    case BodyPlan::skeletal: return wild.bones();
    case BodyPlan::insect: return wild.bug();
    case BodyPlan::worm: return wild.wormKind();
    case BodyPlan::tentacled: return wild.tentacledKind();
    case BodyPlan::serpent: return wild.snake();
    case BodyPlan::arachnid: return wild.spider();
    case BodyPlan::wingedBeast: return wild.wingedBeast();
    default: return false;
  }
}

}  // namespace tarnwick::artgen

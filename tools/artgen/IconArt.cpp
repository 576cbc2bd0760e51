#include "IconArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <set>

#include "ArtRaster.h"
#include "FigurePalette.h"
#include "raid/catalogue/RelicArtwork.h"
#include "support/Random.h"

namespace tarnwick::artgen {
namespace {

constexpr double kPi = std::numbers::pi;

enum class Shape {
  sword, dagger, axe, mace, hammer, bow, staff, wand, spear, scythe, whip, ring, amulet, charm, tome, scroll, plate,
  robe, cloak, shield, banner, horn, lantern, feather, coin, dice, key, bell, sigil, crown, cup, vial, glove, belt,
  eye, bone, fang, gem, orb, lute, drum, clock, compass, candle, bead, skull, leaf, shard, flask, quiver, mask
};

// Shape words; a name's last word found here decides.
const std::pair<std::string_view, Shape> kShapeWords[] = {
    {"blade", Shape::sword}, {"sword", Shape::sword}, {"greatsword", Shape::sword}, {"longsword", Shape::sword},
    {"sabre", Shape::sword}, {"rapier", Shape::sword}, {"katana", Shape::sword}, {"falchion", Shape::sword},
    {"edge", Shape::sword}, {"kingslayer", Shape::sword}, {"cinderbrand", Shape::sword}, {"worldsplitter", Shape::sword},
    {"dagger", Shape::dagger}, {"knife", Shape::dagger}, {"stiletto", Shape::dagger}, {"shiv", Shape::dagger},
    {"dirk", Shape::dagger}, {"knives", Shape::dagger}, {"darts", Shape::dagger}, {"needle", Shape::dagger},
    {"axe", Shape::axe}, {"cleaver", Shape::axe}, {"glaive", Shape::axe}, {"sickle", Shape::scythe},
    {"mace", Shape::mace}, {"flail", Shape::mace}, {"maul", Shape::hammer}, {"hammer", Shape::hammer},
    {"baton", Shape::wand}, {"sceptre", Shape::wand}, {"bow", Shape::bow}, {"sling", Shape::bow},
    {"staff", Shape::staff}, {"reed", Shape::staff}, {"twig", Shape::wand}, {"wand", Shape::wand},
    {"pike", Shape::spear}, {"spear", Shape::spear}, {"lance", Shape::spear}, {"reaper", Shape::scythe},
    {"whip", Shape::whip}, {"chain", Shape::whip}, {"rope", Shape::whip}, {"ring", Shape::ring},
    {"band", Shape::ring}, {"loop", Shape::ring}, {"signet", Shape::ring}, {"knot", Shape::ring},
    {"amulet", Shape::amulet}, {"pendant", Shape::amulet}, {"locket", Shape::amulet}, {"medallion", Shape::amulet},
    {"brooch", Shape::amulet}, {"cameo", Shape::amulet}, {"heart", Shape::amulet}, {"badge", Shape::amulet},
    {"charm", Shape::charm}, {"foot", Shape::charm}, {"clover", Shape::leaf}, {"leaf", Shape::leaf},
    {"acorn", Shape::leaf}, {"lotus", Shape::leaf}, {"seed", Shape::leaf}, {"tome", Shape::tome},
    {"book", Shape::tome}, {"codex", Shape::tome}, {"folio", Shape::tome}, {"ledger", Shape::tome},
    {"lexicon", Shape::tome}, {"songbook", Shape::tome}, {"infinitum", Shape::tome}, {"scroll", Shape::scroll},
    {"contract", Shape::scroll}, {"map", Shape::scroll}, {"chart", Shape::scroll}, {"sheet", Shape::scroll},
    {"plate", Shape::plate}, {"armor", Shape::plate}, {"mail", Shape::plate}, {"cuirass", Shape::plate},
    {"carapace", Shape::plate}, {"shell", Shape::plate}, {"vest", Shape::plate}, {"jerkin", Shape::plate},
    {"wyrmplate", Shape::plate}, {"mirrorplate", Shape::plate}, {"runeplate", Shape::plate},
    {"doublet", Shape::robe}, {"robe", Shape::robe}, {"robes", Shape::robe}, {"raiment", Shape::robe},
    {"vestment", Shape::robe}, {"garb", Shape::robe}, {"leathers", Shape::robe}, {"apron", Shape::robe},
    {"silk", Shape::robe}, {"cloak", Shape::cloak}, {"mantle", Shape::cloak}, {"cape", Shape::cloak},
    {"coat", Shape::cloak}, {"sash", Shape::cloak}, {"hide", Shape::cloak}, {"pelt", Shape::cloak},
    {"shield", Shape::shield}, {"aegis", Shape::shield}, {"bastion", Shape::shield}, {"bulwark", Shape::shield},
    {"buckler", Shape::shield}, {"banner", Shape::banner}, {"standard", Shape::banner}, {"flag", Shape::banner},
    {"horn", Shape::horn}, {"warhorn", Shape::horn}, {"trumpet", Shape::horn}, {"conch", Shape::horn},
    {"whistle", Shape::horn}, {"lantern", Shape::lantern}, {"lamp", Shape::lantern}, {"jar", Shape::lantern},
    {"feather", Shape::feather}, {"quill", Shape::feather}, {"plume", Shape::feather}, {"fletching", Shape::feather},
    {"wing", Shape::feather}, {"coin", Shape::coin}, {"chip", Shape::coin}, {"tally", Shape::coin},
    {"dice", Shape::dice}, {"die", Shape::dice}, {"key", Shape::key}, {"lock", Shape::key},
    {"lockpicks", Shape::key}, {"tools", Shape::key}, {"bell", Shape::bell}, {"sigil", Shape::sigil},
    {"seal", Shape::sigil}, {"sign", Shape::sigil}, {"oath", Shape::sigil}, {"crown", Shape::crown},
    {"halo", Shape::crown}, {"cap", Shape::crown}, {"hat", Shape::crown}, {"cup", Shape::cup},
    {"chalice", Shape::cup}, {"teacup", Shape::cup}, {"thimble", Shape::cup}, {"vial", Shape::vial},
    {"flask", Shape::flask}, {"incense", Shape::vial}, {"ink", Shape::vial}, {"tear", Shape::vial},
    {"gauntlet", Shape::glove}, {"bracer", Shape::glove}, {"wraps", Shape::glove}, {"knuckles", Shape::glove},
    {"claws", Shape::fang}, {"claw", Shape::fang}, {"accessories", Shape::belt}, {"harness", Shape::belt},
    {"girdle", Shape::belt}, {"kit", Shape::belt}, {"sack", Shape::belt}, {"ribbon", Shape::belt},
    {"eye", Shape::eye}, {"eyestalk", Shape::eye}, {"lens", Shape::eye}, {"monocle", Shape::eye},
    {"spyglass", Shape::eye}, {"bone", Shape::bone}, {"toe", Shape::bone}, {"tusk", Shape::fang},
    {"fang", Shape::fang}, {"tooth", Shape::fang}, {"talon", Shape::fang}, {"beak", Shape::fang},
    {"tail", Shape::fang}, {"whisker", Shape::feather}, {"stone", Shape::gem}, {"ruby", Shape::gem},
    {"pearl", Shape::orb}, {"pebble", Shape::gem}, {"quartz", Shape::shard}, {"shard", Shape::shard},
    {"fragment", Shape::shard}, {"crystal", Shape::shard}, {"geode", Shape::gem}, {"bloodstone", Shape::gem},
    {"egg", Shape::orb}, {"ball", Shape::orb}, {"brain", Shape::orb}, {"lute", Shape::lute},
    {"plectrum", Shape::lute}, {"castanets", Shape::lute}, {"pipe", Shape::horn}, {"drum", Shape::drum},
    {"drumbeat", Shape::drum}, {"metronome", Shape::clock}, {"hourglass", Shape::clock}, {"sandglass", Shape::clock},
    {"pocketwatch", Shape::clock}, {"sundial", Shape::clock}, {"pendulum", Shape::clock}, {"mainspring", Shape::clock},
    {"cog", Shape::clock}, {"gauge", Shape::clock}, {"compass", Shape::compass}, {"astrolabe", Shape::compass},
    {"candle", Shape::candle}, {"bead", Shape::bead}, {"beads", Shape::bead}, {"rosary", Shape::bead},
    {"mala", Shape::bead}, {"skull", Shape::skull}, {"totem", Shape::skull}, {"quiver", Shape::quiver},
    {"broadheads", Shape::quiver}, {"arrowheads", Shape::quiver}, {"arrow", Shape::quiver}, {"mask", Shape::mask},
    {"paint", Shape::mask}, {"shears", Shape::dagger}, {"comb", Shape::charm}, {"mushroom", Shape::leaf},
    {"vine", Shape::leaf}, {"bellows", Shape::flask}, {"tank", Shape::flask}, {"nozzle", Shape::flask},
    {"igniter", Shape::wand}, {"abacus", Shape::tome}, {"soldier", Shape::charm}, {"beetle", Shape::charm},
    {"scarab", Shape::charm}, {"reliquary", Shape::lantern}, {"fork", Shape::wand}, {"doorknocker", Shape::ring},
    {"coal", Shape::gem}, {"coke", Shape::gem}, {"firebrick", Shape::gem}, {"ore", Shape::gem},
};

struct MaterialWord {
  std::string_view word;
  Hsv colour;
  bool glows;
};
const MaterialWord kMaterialWords[] = {
    {"gold", {46, 0.74, 0.92}, false},     {"golden", {46, 0.74, 0.92}, false},  {"gilded", {44, 0.7, 0.9}, false},
    {"sun", {48, 0.8, 0.96}, true},        {"dawn", {34, 0.6, 0.96}, true},      {"brass", {48, 0.6, 0.8}, false},
    {"copper", {22, 0.66, 0.76}, false},   {"silver", {215, 0.08, 0.86}, false}, {"moon", {220, 0.12, 0.9}, true},
    {"moonsilver", {210, 0.1, 0.92}, true}, {"iron", {212, 0.12, 0.62}, false}, {"steel", {206, 0.12, 0.72}, false},
    {"ironclad", {212, 0.14, 0.6}, false}, {"bone", {44, 0.16, 0.88}, false},   {"skull", {44, 0.14, 0.88}, false},
    {"crystal", {190, 0.4, 0.94}, true},   {"glass", {186, 0.3, 0.94}, true},   {"prism", {280, 0.4, 0.94}, true},
    {"jade", {150, 0.56, 0.72}, false},    {"amber", {34, 0.86, 0.92}, true},   {"quartz", {300, 0.2, 0.92}, true},
    {"ember", {18, 0.86, 0.92}, true},     {"embers", {18, 0.86, 0.92}, true},  {"cinder", {12, 0.7, 0.7}, true},
    {"fire", {16, 0.86, 0.94}, true},      {"forge", {20, 0.8, 0.86}, true},    {"phoenix", {16, 0.86, 0.94}, true},
    {"brimstone", {50, 0.8, 0.8}, true},   {"frost", {196, 0.4, 0.94}, true},   {"frozen", {196, 0.4, 0.94}, true},
    {"glacial", {192, 0.36, 0.94}, true},  {"winter", {200, 0.2, 0.94}, false}, {"void", {278, 0.56, 0.5}, true},
    {"abyssal", {270, 0.6, 0.46}, true},   {"shadow", {262, 0.3, 0.4}, false},  {"night", {248, 0.4, 0.44}, false},
    {"midnight", {240, 0.5, 0.42}, false}, {"starless", {260, 0.4, 0.3}, true}, {"blood", {356, 0.76, 0.7}, false},
    {"sanguine", {352, 0.76, 0.66}, false}, {"vampires", {350, 0.7, 0.6}, false}, {"scarlet", {356, 0.8, 0.8}, false},
    {"verdant", {110, 0.6, 0.7}, false},   {"everbloom", {120, 0.5, 0.72}, false}, {"greenwood", {100, 0.56, 0.6}, false},
    {"briar", {96, 0.5, 0.5}, false},      {"bramble", {96, 0.5, 0.5}, false},  {"heartwood", {30, 0.6, 0.56}, false},
    {"wooden", {30, 0.56, 0.6}, false},    {"storm", {220, 0.4, 0.8}, true},    {"thunderclap", {56, 0.7, 0.96}, true},
    {"obsidian", {270, 0.3, 0.3}, false},  {"star", {230, 0.3, 0.94}, true},    {"starfall", {230, 0.3, 0.94}, true},
    {"dragon", {4, 0.7, 0.7}, false},      {"wyrmheart", {0, 0.7, 0.7}, true},  {"poisoners", {96, 0.8, 0.7}, false},
    {"velvet", {330, 0.6, 0.56}, false},   {"silk", {300, 0.2, 0.94}, false},   {"river", {200, 0.5, 0.76}, false},
    {"deep", {206, 0.6, 0.5}, false},      {"sea", {186, 0.56, 0.66}, false},   {"ruby", {354, 0.8, 0.86}, true},
    {"pearl", {40, 0.1, 0.96}, false},     {"black", {250, 0.2, 0.3}, false},   {"yellow", {52, 0.8, 0.92}, false},
};

// Default materials the seed picks from: steel, bronze, leather, oak.
constexpr std::array<Hsv, 4> kPlainMaterials{{{206, 0.12, 0.72}, {32, 0.6, 0.7}, {26, 0.5, 0.56}, {36, 0.46, 0.66}}};

std::vector<std::string_view> words(std::string_view name) {
  std::vector<std::string_view> out;
  std::size_t start = 0;
  while (start <= name.size()) {
    const std::size_t end = std::min(name.find('_', start), name.size());
    if (end > start) out.push_back(name.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

enum class Overlay { none, ward, thorns, arcane };

struct IconPlan {
  Shape shape;
  Hsv material;
  bool glows;
  Hsv gem;
  Overlay overlay;
  std::uint64_t seed;
};

IconPlan planOf(std::string_view name) {
  IconPlan plan{};
  plan.seed = fnv1a64(name);
  SplitMix64 random(plan.seed);
  std::vector<std::string_view> w = words(name);
  if (!w.empty() && (w.front() == "item" || w.front() == "equipment")) w.erase(w.begin());
  plan.overlay = Overlay::none;
  if (name.ends_with("_ward")) plan.overlay = Overlay::ward;
  if (name.ends_with("_thorns")) plan.overlay = Overlay::thorns;
  if (name.ends_with("_arcane")) plan.overlay = Overlay::arcane;
  if (plan.overlay != Overlay::none && !w.empty()) w.pop_back();
  // The shape: the last shape word; otherwise one the seed picks.
  bool found = false;
  for (const std::string_view word : w) {
    for (const auto& [key, shape] : kShapeWords) {
      if (key == word) {
        plan.shape = shape;
        found = true;
      }
    }
  }
  const std::array<Shape, 5> loose{Shape::gem, Shape::orb, Shape::charm, Shape::amulet, Shape::shard};
  if (!found) plan.shape = loose[static_cast<std::size_t>(random.nextModulo(loose.size()))];
  // The material: the first material word; otherwise a plain one.
  plan.material = kPlainMaterials[static_cast<std::size_t>(random.nextModulo(kPlainMaterials.size()))];
  plan.glows = false;
  for (const std::string_view word : w) {
    bool matched = false;
    for (const MaterialWord& m : kMaterialWords) {
      if (m.word == word) {
        plan.material = m.colour;
        plan.glows = m.glows;
        matched = true;
        break;
      }
    }
    if (matched) break;
  }
  plan.gem = {random.nextUnit() * 360.0, 0.7, 0.92};
  // The seed moves the material a little, so two names of one shape and
  // material still differ.
  plan.material.h = std::fmod(plan.material.h + uniformDouble(-8, 8, random) + 360.0, 360.0);
  plan.material.v = std::clamp(plan.material.v + uniformDouble(-0.05, 0.05, random), 0.3, 1.0);
  return plan;
}

class IconPainter {
 public:
  IconPainter(ArtRaster& raster, const IconPlan& plan) : r(raster), p(plan), random(plan.seed ^ 0x5bd1e995ull) {}

  double draw(double lo, double hi) { return uniformDouble(lo, hi, random); }

  void paint() {
    // Every icon leans a little differently; long things lie diagonally.
    const double lean = draw(-0.12, 0.12);
    switch (p.shape) {
      case Shape::sword: longBlade(-kPi / 4 + lean, 24, 2.6, true); break;
      case Shape::dagger: longBlade(-kPi / 4 + lean, 19, 2.6, true); break;
      case Shape::spear: polearm(-kPi / 4 + lean, Shape::spear); break;
      case Shape::axe: polearm(-kPi / 4 + lean, Shape::axe); break;
      case Shape::mace: polearm(-kPi / 4 + lean, Shape::mace); break;
      case Shape::hammer: polearm(-kPi / 4 + lean, Shape::hammer); break;
      case Shape::scythe: polearm(-kPi / 4 + lean, Shape::scythe); break;
      case Shape::staff: polearm(-kPi / 4 + lean, Shape::staff); break;
      case Shape::wand: wand(-kPi / 4 + lean); break;
      case Shape::bow: bow(); break;
      case Shape::whip: whip(); break;
      case Shape::ring: ring(); break;
      case Shape::amulet: amulet(); break;
      case Shape::charm: charm(); break;
      case Shape::tome: tome(); break;
      case Shape::scroll: scroll(); break;
      case Shape::plate: armour(false); break;
      case Shape::robe: armour(true); break;
      case Shape::cloak: cloak(); break;
      case Shape::shield: shield(); break;
      case Shape::banner: banner(); break;
      case Shape::horn: horn(); break;
      case Shape::lantern: lantern(); break;
      case Shape::feather: feather(); break;
      case Shape::coin: coin(); break;
      case Shape::dice: dice(); break;
      case Shape::key: key(); break;
      case Shape::bell: bell(); break;
      case Shape::sigil: sigil(); break;
      case Shape::crown: crown(); break;
      case Shape::cup: cup(); break;
      case Shape::vial: vial(false); break;
      case Shape::flask: vial(true); break;
      case Shape::glove: glove(); break;
      case Shape::belt: belt(); break;
      case Shape::eye: eye(); break;
      case Shape::bone: bone(); break;
      case Shape::fang: fang(); break;
      case Shape::gem: gem(); break;
      case Shape::orb: orb(); break;
      case Shape::lute: lute(); break;
      case Shape::drum: drum(); break;
      case Shape::clock: clock(); break;
      case Shape::compass: compass(); break;
      case Shape::candle: candle(); break;
      case Shape::bead: beads(); break;
      case Shape::skull: skull(); break;
      case Shape::leaf: leaf(); break;
      case Shape::shard: shard(); break;
      case Shape::quiver: quiver(); break;
      case Shape::mask: mask(); break;
    }
    overlay();
  }

 private:
  // The main material is `metal`; handles and leather `second`; gems `accent`.
  void main() { r.beginPart(Material::metal); }
  void handle() { r.beginPart(Material::second); }
  void jewel() { r.beginPart(Material::accent); }
  void cloth() { r.beginPart(Material::body); }

  Point at(double angle, double length, Point from = {16, 16}) const {
    return {from.x + std::cos(angle) * length, from.y + std::sin(angle) * length};
  }

  void longBlade(double angle, double length, double width, bool guard) {
    const Point hilt = at(angle + kPi, length * 0.45);
    const Point tip = at(angle, length * 0.55);
    const Point guardAt = at(angle + kPi, length * 0.22);
    handle();
    r.capsule(hilt.x, hilt.y, guardAt.x, guardAt.y, 1.2, 1.2);
    main();
    r.capsule(guardAt.x, guardAt.y, tip.x, tip.y, width, 0.6);
    if (guard) {
      jewel();
      const Point g0 = at(angle + kPi / 2, 4.5, guardAt), g1 = at(angle - kPi / 2, 4.5, guardAt);
      r.capsule(g0.x, g0.y, g1.x, g1.y, 1.1, 1.1);
      r.ellipse(hilt.x, hilt.y, 1.6, 1.6);
    }
  }

  void polearm(double angle, Shape head) {
    const bool longShaft = head == Shape::spear || head == Shape::staff || head == Shape::scythe;
    const Point foot = at(angle + kPi, longShaft ? 13 : 10);
    const Point top = at(angle, longShaft ? 10 : 7);
    handle();
    r.capsule(foot.x, foot.y, top.x, top.y, 1.1, 1.1);
    main();
    switch (head) {
      case Shape::spear: {
        const Point tip = at(angle, 6, top);
        r.polygon({at(angle + kPi / 2, 2.4, top), tip, at(angle - kPi / 2, 2.4, top)});
        break;
      }
      case Shape::axe: {
        const Point back = at(angle + kPi, 4, top);
        r.polygon({at(angle - kPi / 2, 1, top), at(angle - kPi / 2 - 0.3, 9, top), at(angle - kPi / 2 + 0.6, 9, back),
                   at(angle - kPi / 2, 1, back)});
        break;
      }
      case Shape::mace:
        r.ellipse(top.x, top.y, 4.2, 4.2);
        for (int i = 0; i < 6; ++i) {
          const Point spike = at(i * kPi / 3, 6, top);
          r.capsule(top.x, top.y, spike.x, spike.y, 1.0, 0.6);
        }
        break;
      case Shape::hammer: {
        const Point a = at(angle + kPi / 2, 6, top), b = at(angle - kPi / 2, 6, top);
        r.capsule(a.x, a.y, b.x, b.y, 3.4, 3.4);
        break;
      }
      case Shape::scythe: {
        const Point b0 = at(angle - kPi / 2, 1, top);
        r.polygon({b0, at(angle - kPi / 2 - 0.5, 8, top), at(angle - kPi, 10, top), at(angle - kPi / 2 - 0.9, 9, top)});
        break;
      }
      default:
        jewel();
        r.ellipse(top.x, top.y, 3.4, 3.4);
        break;
    }
  }

  void wand(double angle) {
    const Point foot = at(angle + kPi, 11), top = at(angle, 9);
    handle();
    r.capsule(foot.x, foot.y, top.x, top.y, 1.0, 1.4);
    jewel();
    r.ellipse(top.x, top.y, 3.0, 3.0);
    main();
    const Point band = at(angle + kPi, 5);
    r.ellipse(band.x, band.y, 1.8, 1.8);
  }

  void bow() {
    handle();
    for (int i = 0; i < 10; ++i) {
      const double a0 = -kPi / 2 + 0.3 + i * 0.24, a1 = a0 + 0.24;
      const Point p0 = {9 + std::cos(a0) * 11, 16 + std::sin(a0) * 12.5}, p1 = {9 + std::cos(a1) * 11, 16 + std::sin(a1) * 12.5};
      r.capsule(p0.x, p0.y, p1.x, p1.y, 1.4, 1.4);
    }
    main();
    r.capsule(11.6, 4.4, 11.6, 27.6, 0.5, 0.5);
    jewel();
    r.rect(17, 14.5, 21, 17.5);
  }

  void whip() {
    handle();
    r.capsule(5, 27, 11, 21, 1.8, 1.6);
    main();
    Point last{11, 21};
    for (int i = 1; i <= 12; ++i) {
      const double t = i / 12.0;
      const Point next{11 + t * 16, 21 - std::sin(t * kPi * 1.5) * 10 - t * 6};
      r.capsule(last.x, last.y, next.x, next.y, 1.4 - t * 0.7, 1.4 - t * 0.7);
      last = next;
    }
  }

  void ringShape(double cx, double cy, double radius, double thick) {
    main();
    for (int i = 0; i < 16; ++i) {
      const double a0 = i * kPi / 8, a1 = a0 + kPi / 8;
      r.capsule(cx + std::cos(a0) * radius, cy + std::sin(a0) * radius * 0.8, cx + std::cos(a1) * radius,
                cy + std::sin(a1) * radius * 0.8, thick, thick);
    }
  }

  void ring() {
    ringShape(16, 19, 8, 1.9);
    jewel();
    r.ellipse(16, 10, 3.4, 3.0);
  }

  void amulet() {
    handle();
    for (int i = 0; i < 8; ++i) {
      const double a0 = kPi + i * kPi / 8, a1 = a0 + kPi / 8;
      r.capsule(16 + std::cos(a0) * 9, 13 + std::sin(a0) * 9, 16 + std::cos(a1) * 9, 13 + std::sin(a1) * 9, 0.7, 0.7);
    }
    main();
    r.ellipse(16, 20, 6.2, 7.0);
    jewel();
    r.ellipse(16, 20, 3.6, 4.2);
  }

  void charm() {
    handle();
    r.capsule(16, 4, 16, 10, 0.7, 0.7);
    main();
    r.polygon({{16, 9}, {24, 17}, {16, 28}, {8, 17}});
    jewel();
    r.ellipse(16, 17, 2.6, 3.4);
  }

  void tome() {
    cloth();
    r.rect(7, 6, 25, 27);
    r.beginPart(Material::hair);
    r.rect(8, 25, 25, 28);  // the pages
    main();
    r.rect(7, 6, 10, 27);  // the spine
    r.rect(21, 6, 25, 10);
    jewel();
    r.ellipse(17, 16, 3.4, 3.4);
  }

  void scroll() {
    r.beginPart(Material::hair);
    r.rect(8, 8, 24, 24);
    handle();
    r.capsule(6, 8, 26, 8, 2.4, 2.4);
    r.capsule(6, 24, 26, 24, 2.4, 2.4);
    jewel();
    r.ellipse(19, 20, 2.6, 2.6);  // the seal
    cloth();
    r.rect(11, 12, 20, 13);
    r.rect(11, 15, 18, 16);
  }

  void armour(bool soft) {
    if (soft) cloth(); else main();
    r.polygon({{9, 6}, {13, 5}, {16, 8}, {19, 5}, {23, 6}, {27, 11}, {24, 14}, {23, 27}, {9, 27}, {8, 14}, {5, 11}});
    if (soft) {
      jewel();
      r.rect(15, 8, 17, 27);
      handle();
      r.rect(9, 17, 23, 19);
    } else {
      handle();
      r.rect(9, 17, 23, 18);
      jewel();
      r.ellipse(16, 12, 2.4, 2.4);
    }
  }

  void cloak() {
    cloth();
    r.polygon({{12, 5}, {20, 5}, {25, 27}, {16, 25}, {7, 27}});
    jewel();
    r.ellipse(16, 7, 2.4, 2.0);
    r.beginPart(Material::hair);
    r.polygon({{12, 5}, {20, 5}, {18, 10}, {14, 10}});
  }

  void shield() {
    main();
    r.polygon({{6, 6}, {26, 6}, {26, 15}, {16, 28}, {6, 15}});
    cloth();
    r.polygon({{9, 9}, {23, 9}, {23, 15}, {16, 24}, {9, 15}});
    jewel();
    r.ellipse(16, 14, 2.6, 2.6);
  }

  void banner() {
    handle();
    r.capsule(8, 3, 8, 29, 1.0, 1.0);
    cloth();
    r.polygon({{9, 5}, {26, 5}, {26, 21}, {17.5, 17}, {9, 21}});
    jewel();
    r.ellipse(17.5, 11, 3.0, 3.0);
    main();
    r.ellipse(8, 3, 1.6, 1.6);
  }

  void horn() {
    main();
    for (int i = 0; i < 10; ++i) {
      const double t0 = i / 10.0, t1 = (i + 1) / 10.0;
      const auto pointOf = [](double t) { return Point{6 + t * 20, 22 - std::sin(t * kPi) * 9 - t * 4}; };
      const Point a = pointOf(t0), b = pointOf(t1);
      r.capsule(a.x, a.y, b.x, b.y, 1.0 + t0 * 4.0, 1.0 + t1 * 4.0);
    }
    handle();
    r.rect(12, 13, 14, 19);
  }

  void lantern() {
    main();
    r.rect(10, 9, 22, 11);
    r.rect(10, 25, 22, 27);
    r.capsule(16, 4, 16, 9, 1.2, 1.2);
    r.beginPart(Material::glow);
    r.rect(11, 12, 21, 24);
    handle();
    r.rect(10, 12, 11, 24);
    r.rect(21, 12, 22, 24);
  }

  void feather() {
    cloth();
    r.polygon({{26, 4}, {21, 12}, {13, 22}, {8, 26}, {12, 17}, {19, 8}});
    handle();
    r.capsule(26, 4, 5, 28, 0.6, 0.6);
  }

  void coin() {
    main();
    r.ellipse(16, 16, 10, 10);
    jewel();
    r.ellipse(16, 16, 5, 5);
  }

  void dice() {
    r.beginPart(Material::hair);
    r.polygon({{6, 12}, {17, 6}, {27, 11}, {27, 23}, {16, 28}, {6, 23}});
    jewel();
    for (const Point pip : {Point{12, 16}, Point{16, 20}, Point{21, 15}, Point{16, 10}}) r.ellipse(pip.x, pip.y, 1.3, 1.3);
  }

  void key() {
    main();
    ringShape(10, 10, 5, 1.6);
    r.capsule(13, 13, 26, 26, 1.4, 1.4);
    r.rect(20, 21, 22, 26);
    r.rect(23, 24, 25, 28);
  }

  void bell() {
    main();
    r.polygon({{16, 5}, {21, 9}, {22, 20}, {26, 25}, {6, 25}, {10, 20}, {11, 9}});
    jewel();
    r.ellipse(16, 27, 2.2, 2.2);
    handle();
    r.capsule(16, 3, 16, 6, 1.4, 1.4);
  }

  void sigil() {
    main();
    ringShape(16, 16, 10, 1.4);
    r.beginPart(Material::glow);
    r.polygon({{16, 8}, {18, 14}, {24, 16}, {18, 18}, {16, 24}, {14, 18}, {8, 16}, {14, 14}});
    jewel();
    r.ellipse(16, 16, 1.8, 1.8);
  }

  void crown() {
    main();
    r.polygon({{6, 24}, {6, 10}, {11, 16}, {16, 7}, {21, 16}, {26, 10}, {26, 24}});
    jewel();
    r.ellipse(16, 19, 2.2, 2.2);
    r.ellipse(10, 20, 1.4, 1.4);
    r.ellipse(22, 20, 1.4, 1.4);
  }

  void cup() {
    main();
    r.polygon({{8, 6}, {24, 6}, {22, 15}, {17, 18}, {15, 18}, {10, 15}});
    r.capsule(16, 18, 16, 24, 1.4, 1.4);
    r.capsule(10, 26, 22, 26, 1.6, 1.6);
    jewel();
    r.ellipse(16, 11, 2.2, 2.2);
  }

  void vial(bool wide) {
    r.beginPart(Material::glow);
    if (wide) {
      r.ellipse(16, 20, 9, 8);
    } else {
      r.ellipse(16, 21, 6, 7);
    }
    main();
    r.rect(13, 6, 19, 13);
    handle();
    r.rect(12, 3, 20, 6);
  }

  void glove() {
    cloth();
    r.polygon({{9, 28}, {9, 14}, {11, 6}, {14, 6}, {15, 12}, {16, 5}, {19, 5}, {20, 12}, {22, 7}, {25, 8}, {24, 18},
               {22, 28}});
    main();
    r.rect(8, 22, 23, 27);
    jewel();
    r.ellipse(15, 24.5, 1.6, 1.6);
  }

  void belt() {
    cloth();
    r.capsule(3, 14, 29, 18, 3.0, 3.0);
    main();
    r.rect(12, 11, 20, 21);
    jewel();
    r.ellipse(16, 16, 2.0, 2.0);
    handle();
    r.rect(22, 17, 26, 24);  // a pouch
  }

  void eye() {
    r.beginPart(Material::hair);
    r.ellipse(16, 16, 11, 7);
    jewel();
    r.ellipse(16, 16, 5, 5);
    r.beginPart(Material::eye);
    r.ellipse(16, 16, 2.2, 2.2);
  }

  void bone() {
    r.beginPart(Material::hair);
    r.capsule(9, 23, 23, 9, 2.6, 2.6);
    for (const Point end : {Point{7, 22}, Point{10, 26}, Point{22, 6}, Point{26, 10}}) r.ellipse(end.x, end.y, 3.0, 3.0);
  }

  void fang() {
    r.beginPart(Material::hair);
    r.polygon({{10, 5}, {22, 5}, {21, 12}, {17, 27}, {14, 16}});
    main();
    r.rect(10, 5, 22, 8);
  }

  void gem() {
    jewel();
    r.polygon({{10, 8}, {22, 8}, {27, 14}, {16, 27}, {5, 14}});
    main();
    r.rect(10, 13, 22, 14);
  }

  void orb() {
    jewel();
    r.ellipse(16, 15, 10, 10);
    main();
    r.rect(10, 24, 22, 27);
  }

  void lute() {
    handle();
    r.capsule(19, 13, 27, 4, 1.4, 1.2);
    main();
    r.ellipse(13, 20, 8, 7);
    handle();
    r.ellipse(13, 20, 2.4, 2.4);
  }

  void drum() {
    cloth();
    r.rect(7, 11, 25, 25);
    main();
    r.ellipse(16, 11, 9, 3);
    handle();
    r.capsule(4, 3, 12, 9, 1, 1);
    r.capsule(28, 3, 20, 9, 1, 1);
  }

  void clock() {
    main();
    r.ellipse(16, 17, 10, 10);
    r.beginPart(Material::hair);
    r.ellipse(16, 17, 7.5, 7.5);
    handle();
    r.capsule(16, 17, 16, 11, 0.8, 0.8);
    r.capsule(16, 17, 20, 19, 0.8, 0.8);
    main();
    r.rect(14, 4, 18, 7);
  }

  void compass() {
    main();
    r.ellipse(16, 16, 11, 11);
    r.beginPart(Material::hair);
    r.ellipse(16, 16, 8, 8);
    jewel();
    r.polygon({{16, 9}, {18, 16}, {16, 23}, {14, 16}});
  }

  void candle() {
    r.beginPart(Material::hair);
    r.rect(12, 12, 20, 27);
    r.beginPart(Material::glow);
    r.polygon({{16, 3}, {19, 8}, {16, 11}, {13, 8}});
    main();
    r.rect(9, 26, 23, 28);
  }

  void beads() {
    for (int i = 0; i < 14; ++i) {
      const double a = i * 2 * kPi / 14;
      if (i % 4 == 0) jewel(); else main();
      r.ellipse(16 + std::cos(a) * 9, 14 + std::sin(a) * 9, 2.0, 2.0);
    }
    jewel();
    r.ellipse(16, 27, 2.4, 2.8);
  }

  void skull() {
    r.beginPart(Material::hair);
    r.ellipse(16, 14, 9, 8.5);
    r.rect(11, 18, 21, 25);
    r.beginPart(Material::eye);
    r.ellipse(12.5, 14, 2.4, 2.4);
    r.ellipse(19.5, 14, 2.4, 2.4);
    r.rect(15, 19, 17, 20);
  }

  void leaf() {
    cloth();
    r.polygon({{16, 4}, {24, 12}, {22, 22}, {16, 27}, {10, 22}, {8, 12}});
    handle();
    r.capsule(16, 6, 16, 29, 0.6, 0.6);
  }

  void shard() {
    jewel();
    r.polygon({{16, 3}, {22, 12}, {20, 28}, {12, 28}, {10, 12}});
    r.beginPart(Material::glow);
    r.polygon({{16, 7}, {18, 13}, {16, 24}, {14, 13}});
  }

  void quiver() {
    cloth();
    r.polygon({{9, 12}, {19, 9}, {24, 26}, {14, 29}});
    main();
    for (int i = 0; i < 3; ++i) r.polygon({{10.0 + i * 3, 11.0 - i}, {12.0 + i * 3, 3.0 - i}, {14.0 + i * 3, 10.0 - i}});
    handle();
    r.rect(11, 17, 21, 19);
  }

  void mask() {
    main();
    r.polygon({{6, 10}, {26, 10}, {24, 22}, {16, 27}, {8, 22}});
    r.beginPart(Material::eye);
    r.ellipse(12, 15, 2.4, 1.6);
    r.ellipse(20, 15, 2.4, 1.6);
    jewel();
    r.rect(15, 18, 17, 23);
  }

  void overlay() {
    switch (p.overlay) {
      case Overlay::none: break;
      case Overlay::ward:
        // A warding ring of light round the piece.
        r.beginPart(Material::glow);
        for (int i = 0; i < 12; ++i) {
          const double a = i * kPi / 6;
          r.rect(16 + std::cos(a) * 14 - 0.8, 16 + std::sin(a) * 14 - 0.8, 16 + std::cos(a) * 14 + 0.8,
                 16 + std::sin(a) * 14 + 0.8);
        }
        r.polygon({{25, 22}, {30, 22}, {30, 26}, {27.5, 30}, {25, 26}});
        break;
      case Overlay::thorns:
        // A thorny vine across the piece.
        r.beginPart(Material::hair);
        for (int i = 0; i < 8; ++i) {
          const double x0 = 2 + i * 3.5, x1 = x0 + 3.5;
          const double y0 = 24 - std::sin(i * 0.9) * 3, y1 = 24 - std::sin((i + 1) * 0.9) * 3;
          r.capsule(x0, y0, x1, y1, 0.9, 0.9);
          r.polygon({{x0 + 1, y0}, {x0 + 2.5, y0 - 3.5}, {x0 + 3, y0}});
        }
        break;
      case Overlay::arcane:
        r.beginPart(Material::glow);
        for (const Point rune : {Point{4, 5}, Point{27, 4}, Point{4, 27}, Point{27, 27}}) {
          r.rect(rune.x - 0.6, rune.y - 2.2, rune.x + 0.6, rune.y + 2.2);
          r.rect(rune.x - 2.2, rune.y - 0.6, rune.x + 2.2, rune.y + 0.6);
        }
        break;
    }
  }

  ArtRaster& r;
  const IconPlan& p;
  SplitMix64 random;
};

FigurePalette iconPalette(const IconPlan& plan, std::string_view name) {
  FigurePalette colours;
  colours.set(Material::metal, plan.material);
  colours.set(Material::second, {28, 0.5, 0.5});
  colours.set(Material::accent, plan.glows ? Hsv{plan.material.h, 0.6, 0.98} : plan.gem);
  Hsv cloth = plan.gem;
  cloth.h = std::fmod(plan.gem.h + 140.0, 360.0);
  cloth.v = 0.66;
  colours.set(Material::body, cloth);
  // Parchment, bone and pages, tinted by the seed and by a material word.
  const double tint = static_cast<double>(plan.seed % 1000) / 1000.0;
  colours.set(Material::hair, {std::fmod(36 + 14 * tint + (plan.glows ? plan.material.h * 0.1 : 0), 360.0),
                               0.12 + 0.1 * tint, 0.86 + 0.06 * tint});
  colours.set(Material::eye, {250, 0.3, 0.26});
  Hsv glow = plan.glows ? Hsv{plan.material.h, 0.5, 1.0} : Hsv{50, 0.6, 1.0};
  if (plan.overlay == Overlay::ward) glow = {196, 0.36, 1.0};
  if (plan.overlay == Overlay::arcane) glow = {284, 0.5, 1.0};
  colours.set(Material::glow, glow);
  if (plan.overlay == Overlay::thorns) colours.set(Material::hair, {110, 0.56, 0.5});
  (void)name;
  return colours;
}

struct Emblem {
  std::string_view name;
  Hsv colour;
  int skulls;
};
constexpr std::array<Emblem, 5> kEmblems{{
    {"raid_difficulty_normal", {120, 0.36, 0.81}, 1},
    {"raid_difficulty_nightmare", {260, 0.34, 0.99}, 2},
    {"raid_difficulty_hell", {6, 0.64, 1.0}, 3},
    {"raid_difficulty_inferno", {36, 0.79, 0.96}, 4},
    {"raid_difficulty_abyss", {194, 0.58, 0.96}, 5},
}};

PixelCanvas finishIcon(ArtRaster& raster, const FigurePalette& colours) {
  raster.finish();
  PixelCanvas out(kIconSize, kIconSize);
  paintRaster(out, raster, colours, 0, 0, kIconSize / kIconGrid);
  return out;
}

PixelCanvas drawEmblem(const Emblem& emblem) {
  ArtRaster raster(kIconGrid, kIconGrid);
  FigurePalette colours;
  colours.set(Material::metal, emblem.colour);
  colours.set(Material::body, {emblem.colour.h, emblem.colour.s * 0.8, 0.36});
  colours.set(Material::hair, {44, 0.1, 0.94});
  colours.set(Material::eye, {250, 0.3, 0.2});
  raster.beginPart(Material::metal);
  raster.polygon({{4, 4}, {28, 4}, {28, 16}, {16, 29}, {4, 16}});
  raster.beginPart(Material::body);
  raster.polygon({{7, 7}, {25, 7}, {25, 15.5}, {16, 25.5}, {7, 15.5}});
  // One small skull a tier, in a row (two rows from four on).
  for (int i = 0; i < emblem.skulls; ++i) {
    const int row = emblem.skulls > 3 && i >= 3 ? 1 : 0;
    const int inRow = row == 0 ? std::min(emblem.skulls, 3) : emblem.skulls - 3;
    const int col = row == 0 ? i : i - 3;
    const double x = 16 + (col - (inRow - 1) / 2.0) * 5.4, y = 12 + row * 6;
    raster.beginPart(Material::hair);
    raster.ellipse(x, y, 2.2, 2.0);
    raster.rect(x - 1.2, y + 1, x + 1.2, y + 2.6);
    raster.beginPart(Material::eye);
    raster.rect(x - 1.4, y - 0.4, x - 0.4, y + 0.6);
    raster.rect(x + 0.4, y - 0.4, x + 1.4, y + 0.6);
  }
  return finishIcon(raster, colours);
}

}  // namespace

const std::vector<std::string>& difficultyEmblemNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (const Emblem& e : kEmblems) out.emplace_back(e.name);
    return out;
  }();
  return names;
}

const std::vector<std::string>& iconNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    std::set<std::string_view> seen;
    for (const RelicArtworkRow& row : relicArtworkRows()) {
      if (seen.insert(row.asset).second) out.emplace_back(row.asset);
    }
    for (const ItemSlot slot : {ItemSlot::trinket, ItemSlot::relic}) {
      if (auto asset = relicSlotFallbackAsset(slot); asset && seen.insert(*asset).second) out.emplace_back(*asset);
    }
    for (const std::string& emblem : difficultyEmblemNames()) out.push_back(emblem);
    return out;
  }();
  return names;
}

std::string_view iconShapeWord(std::string_view name) {
  std::string_view found;
  for (const std::string_view word : words(name)) {
    for (const auto& [key, shape] : kShapeWords) {
      if (key == word) found = key;
    }
  }
  return found;
}

PixelCanvas drawIcon(std::string_view name) {
  for (const Emblem& emblem : kEmblems) {
    if (emblem.name == name) return drawEmblem(emblem);
  }
  const IconPlan plan = planOf(name);
  ArtRaster raster(kIconGrid, kIconGrid);
  IconPainter(raster, plan).paint();
  return finishIcon(raster, iconPalette(plan, name));
}

}  // namespace tarnwick::artgen

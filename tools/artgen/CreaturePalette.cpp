#include "CreaturePalette.h"

#include <algorithm>
#include <cmath>

#include "raid/catalogue/RealmCatalogue.h"

namespace tarnwick::artgen {
namespace {

// Colour and material words, most telling first. Columns: word, body colour,
// and whether the word also colours the eyes (fire and void burn).
struct ColourWord {
  std::string_view word;
  Hsv body;
};
const ColourWord kColourWords[] = {
    {"Red", {2, 0.72, 0.78}},       {"Crimson", {350, 0.72, 0.66}}, {"Blood", {354, 0.74, 0.6}},
    {"Bloodfire", {8, 0.8, 0.75}},  {"Blue", {218, 0.66, 0.78}},    {"Azure", {205, 0.6, 0.85}},
    {"Green", {118, 0.55, 0.62}},   {"Black", {262, 0.28, 0.34}},   {"White", {210, 0.08, 0.9}},
    {"Silver", {215, 0.1, 0.8}},    {"Gold", {45, 0.72, 0.88}},     {"Golden", {45, 0.72, 0.88}},
    {"Bronze", {30, 0.62, 0.7}},    {"Brass", {48, 0.6, 0.74}},     {"Copper", {20, 0.66, 0.72}},
    {"Iron", {212, 0.12, 0.56}},    {"Steel", {206, 0.14, 0.66}},   {"Bone", {44, 0.16, 0.84}},
    {"Bones", {44, 0.16, 0.84}},    {"Stone", {34, 0.1, 0.56}},     {"Crystal", {186, 0.42, 0.86}},
    {"Gem", {300, 0.5, 0.78}},      {"Prism", {275, 0.42, 0.86}},   {"Frost", {196, 0.3, 0.9}},
    {"Ice", {192, 0.34, 0.9}},      {"Snow", {200, 0.1, 0.94}},     {"Winter", {198, 0.22, 0.88}},
    {"Rime", {190, 0.2, 0.9}},      {"Polar", {200, 0.06, 0.94}},   {"Ember", {18, 0.82, 0.86}},
    {"Fire", {16, 0.84, 0.9}},      {"Flame", {24, 0.86, 0.92}},    {"Cinder", {12, 0.56, 0.5}},
    {"Magma", {10, 0.86, 0.8}},     {"Lava", {12, 0.88, 0.84}},     {"Hellfire", {4, 0.86, 0.8}},
    {"Hell", {6, 0.74, 0.66}},      {"Shadow", {268, 0.36, 0.4}},   {"Void", {278, 0.5, 0.42}},
    {"Voidborn", {278, 0.44, 0.46}}, {"Dusk", {288, 0.36, 0.5}},    {"Night", {250, 0.34, 0.4}},
    {"Gloom", {258, 0.3, 0.38}},    {"Moss", {92, 0.5, 0.52}},      {"Mud", {30, 0.46, 0.44}},
    {"Purple", {284, 0.56, 0.64}},  {"Violet", {272, 0.5, 0.7}},    {"Gray", {220, 0.06, 0.6}},
    {"Grey", {220, 0.06, 0.6}},     {"Brown", {28, 0.5, 0.5}},      {"Ochre", {38, 0.7, 0.72}},
    {"Mustard", {50, 0.72, 0.76}},  {"Pale", {60, 0.06, 0.86}},     {"Ashen", {30, 0.05, 0.66}},
    {"Storm", {222, 0.3, 0.62}},    {"Sand", {40, 0.4, 0.8}},       {"Dune", {38, 0.44, 0.78}},
    {"Sea", {186, 0.56, 0.6}},      {"Tide", {180, 0.58, 0.62}},    {"Star", {232, 0.38, 0.7}},
    {"Sun", {44, 0.76, 0.94}},      {"Dawn", {22, 0.5, 0.9}},       {"Moon", {228, 0.14, 0.86}},
    {"Rust", {18, 0.64, 0.6}},      {"Verdant", {108, 0.6, 0.62}},  {"Poisonous", {96, 0.7, 0.66}},
    {"Bog", {80, 0.44, 0.46}},      {"Mire", {76, 0.42, 0.44}},     {"Fog", {210, 0.08, 0.76}},
    {"Gale", {190, 0.2, 0.82}},     {"Air", {195, 0.16, 0.88}},     {"Water", {204, 0.6, 0.8}},
    {"Earth", {30, 0.42, 0.52}},    {"Smoke", {230, 0.06, 0.56}},   {"Steam", {200, 0.06, 0.84}},
    {"Dust", {38, 0.26, 0.7}},      {"Clay", {20, 0.46, 0.62}},     {"Wood", {28, 0.56, 0.52}},
    {"Paper", {48, 0.12, 0.92}},    {"Flesh", {352, 0.34, 0.72}},   {"Chromatic", {330, 0.5, 0.8}},
    {"Metallic", {40, 0.3, 0.8}},   {"Spotted", {38, 0.56, 0.8}},   {"Time", {52, 0.5, 0.86}},
};

// One family per realm, in keeping with its scenery.
const std::pair<std::string_view, PaletteFamily> kRealmFamilies[] = {
    {"forgotten-catacomb", {"catacomb bone", {60, 0.14, 0.7}, {36, 0.22, 0.46}, {44, 0.18, 0.86}, {96, 0.8, 0.9}}},
    {"cursed-tree", {"cursed bark", {30, 0.44, 0.42}, {100, 0.42, 0.42}, {60, 0.3, 0.7}, {70, 0.9, 0.9}}},
    {"dragons-volcano", {"volcano ember", {8, 0.7, 0.62}, {30, 0.76, 0.84}, {40, 0.3, 0.34}, {48, 0.9, 0.98}}},
    {"scorched-sands", {"sun-bleached sand", {38, 0.46, 0.78}, {20, 0.56, 0.56}, {48, 0.5, 0.9}, {8, 0.8, 0.9}}},
    {"steaming-jungle", {"jungle green", {132, 0.56, 0.52}, {64, 0.56, 0.72}, {24, 0.6, 0.62}, {52, 0.9, 0.94}}},
    {"frozen-wastes", {"glacier", {200, 0.22, 0.86}, {214, 0.4, 0.6}, {190, 0.3, 0.94}, {190, 0.8, 0.96}}},
    {"sunken-depths", {"deep sea", {182, 0.56, 0.54}, {168, 0.3, 0.76}, {20, 0.5, 0.76}, {58, 0.8, 0.96}}},
    {"goblin-warrens", {"warren olive", {76, 0.42, 0.5}, {28, 0.46, 0.44}, {40, 0.2, 0.64}, {14, 0.86, 0.9}}},
    {"crystal-caverns", {"crystal", {268, 0.4, 0.66}, {186, 0.46, 0.84}, {300, 0.34, 0.9}, {180, 0.8, 0.98}}},
    {"haunted-moor", {"moor mist", {214, 0.16, 0.6}, {160, 0.18, 0.44}, {200, 0.1, 0.82}, {150, 0.7, 0.94}}},
    {"nine-hells", {"hellfire", {356, 0.66, 0.56}, {18, 0.7, 0.36}, {30, 0.3, 0.26}, {44, 0.94, 0.98}}},
    {"clockwork-citadel", {"brass works", {42, 0.56, 0.7}, {206, 0.14, 0.52}, {22, 0.6, 0.64}, {190, 0.8, 0.96}}},
    {"giants-peak", {"mountain stone", {30, 0.18, 0.6}, {210, 0.2, 0.5}, {20, 0.4, 0.56}, {36, 0.8, 0.9}}},
    {"fey-wildwood", {"fey bloom", {320, 0.38, 0.82}, {120, 0.44, 0.66}, {280, 0.3, 0.9}, {170, 0.8, 0.96}}},
    {"the-underdark", {"underdark", {262, 0.34, 0.44}, {290, 0.3, 0.3}, {170, 0.5, 0.7}, {300, 0.8, 0.96}}},
    {"fallen-cathedral", {"tarnished gilt", {46, 0.3, 0.86}, {220, 0.2, 0.56}, {48, 0.7, 0.9}, {200, 0.5, 0.98}}},
    {"serpent-temple", {"temple jade", {152, 0.5, 0.56}, {46, 0.66, 0.8}, {10, 0.56, 0.6}, {52, 0.9, 0.96}}},
    {"whispering-savanna", {"savanna tawny", {34, 0.6, 0.72}, {42, 0.3, 0.86}, {20, 0.56, 0.4}, {56, 0.9, 0.9}}},
    {"witchwood-hollow", {"witchwood", {282, 0.34, 0.5}, {96, 0.44, 0.46}, {320, 0.4, 0.7}, {96, 0.9, 0.92}}},
    {"starless-void", {"starless", {252, 0.5, 0.42}, {300, 0.56, 0.6}, {200, 0.4, 0.86}, {320, 0.8, 0.98}}},
};

// Each plan's own family, for creatures of no realm and no colour word.
PaletteFamily planFamily(BodyPlan plan) {
  switch (plan) {
    case BodyPlan::quadruped: return {"fur", {30, 0.46, 0.6}, {36, 0.22, 0.82}, {40, 0.14, 0.88}, {48, 0.9, 0.9}};
    case BodyPlan::bipedBeast: return {"hide", {26, 0.4, 0.52}, {34, 0.26, 0.76}, {40, 0.12, 0.88}, {14, 0.9, 0.9}};
    case BodyPlan::humanoid: return {"folk", {24, 0.4, 0.82}, {220, 0.4, 0.5}, {40, 0.12, 0.78}, {200, 0.5, 0.4}};
    case BodyPlan::giant: return {"giant", {22, 0.38, 0.74}, {30, 0.46, 0.48}, {210, 0.1, 0.66}, {200, 0.6, 0.4}};
    case BodyPlan::serpent: return {"scale", {104, 0.5, 0.56}, {56, 0.46, 0.82}, {40, 0.2, 0.9}, {52, 0.9, 0.94}};
    case BodyPlan::worm: return {"worm", {336, 0.3, 0.66}, {20, 0.3, 0.8}, {40, 0.14, 0.92}, {10, 0.8, 0.9}};
    case BodyPlan::dragon: return {"wyrm", {150, 0.5, 0.5}, {46, 0.4, 0.8}, {40, 0.14, 0.9}, {50, 0.9, 0.96}};
    case BodyPlan::wingedBeast: return {"griffin", {34, 0.5, 0.66}, {40, 0.2, 0.88}, {44, 0.6, 0.86}, {46, 0.9, 0.9}};
    case BodyPlan::bird: return {"plumage", {24, 0.5, 0.5}, {40, 0.3, 0.82}, {44, 0.76, 0.9}, {50, 0.9, 0.94}};
    case BodyPlan::flyer: return {"fey", {150, 0.3, 0.84}, {190, 0.3, 0.94}, {50, 0.6, 0.94}, {320, 0.6, 0.9}};
    case BodyPlan::floater: return {"glow", {260, 0.4, 0.7}, {300, 0.3, 0.86}, {50, 0.5, 0.9}, {10, 0.86, 0.94}};
    case BodyPlan::blob: return {"ooze", {100, 0.56, 0.7}, {90, 0.36, 0.88}, {44, 0.16, 0.92}, {60, 0.8, 0.96}};
    case BodyPlan::elemental: return {"element", {200, 0.4, 0.8}, {190, 0.2, 0.94}, {210, 0.5, 0.6}, {60, 0.8, 0.98}};
    case BodyPlan::skeletal: return {"bone", {44, 0.14, 0.84}, {240, 0.16, 0.4}, {210, 0.1, 0.66}, {110, 0.8, 0.9}};
    case BodyPlan::spectral: return {"wraith", {196, 0.24, 0.8}, {230, 0.3, 0.56}, {180, 0.2, 0.92}, {170, 0.8, 0.98}};
    case BodyPlan::construct: return {"metal", {210, 0.1, 0.6}, {30, 0.5, 0.56}, {44, 0.6, 0.84}, {190, 0.9, 0.98}};
    case BodyPlan::fish: return {"fin", {196, 0.5, 0.66}, {180, 0.2, 0.88}, {20, 0.6, 0.84}, {50, 0.8, 0.94}};
    case BodyPlan::shark: return {"shark", {208, 0.22, 0.6}, {210, 0.06, 0.9}, {0, 0.0, 0.92}, {0, 0.0, 0.3}};
    case BodyPlan::crab: return {"shell", {8, 0.66, 0.7}, {30, 0.4, 0.86}, {20, 0.3, 0.5}, {50, 0.5, 0.2}};
    case BodyPlan::tentacled: return {"ink", {330, 0.44, 0.56}, {350, 0.3, 0.8}, {20, 0.3, 0.9}, {50, 0.9, 0.94}};
    case BodyPlan::arachnid: return {"chitin", {270, 0.2, 0.36}, {20, 0.56, 0.56}, {0, 0.6, 0.7}, {0, 0.86, 0.9}};
    case BodyPlan::insect: return {"carapace", {40, 0.6, 0.5}, {80, 0.4, 0.6}, {30, 0.3, 0.3}, {100, 0.8, 0.9}};
    case BodyPlan::plant: return {"bark", {28, 0.46, 0.44}, {108, 0.54, 0.6}, {60, 0.5, 0.8}, {60, 0.9, 0.94}};
    case BodyPlan::fungus: return {"mushroom", {40, 0.16, 0.86}, {12, 0.62, 0.7}, {50, 0.1, 0.96}, {280, 0.6, 0.7}};
    case BodyPlan::swarm: return {"swarm", {20, 0.3, 0.5}, {30, 0.2, 0.7}, {40, 0.1, 0.8}, {0, 0.86, 0.9}};
    case BodyPlan::horror: return {"aberrant", {300, 0.3, 0.5}, {340, 0.4, 0.7}, {60, 0.3, 0.86}, {60, 0.9, 0.96}};
  }
  return {"plain", {30, 0.3, 0.6}, {30, 0.2, 0.8}, {40, 0.1, 0.9}, {50, 0.9, 0.9}};
}

double shiftHue(double hue, double target, double amount) {
  double delta = std::fmod(target - hue + 540.0, 360.0) - 180.0;
  const double step = std::min(std::abs(delta), amount);
  const double moved = hue + (delta < 0 ? -step : step);
  return std::fmod(moved + 360.0, 360.0);
}

Rgba8 toRgbClamped(Hsv c) {
  c.s = std::clamp(c.s, 0.0, 1.0);
  c.v = std::clamp(c.v, 0.0, 1.0);
  return toRgb(c);
}

std::array<Rgba8, 3> accentRamp(Hsv base) {
  const auto full = ramp(base);
  return {full[0], full[2], full[3]};
}

}  // namespace

Rgba8 toRgb(Hsv c) {
  const double h = std::fmod(c.h + 360.0, 360.0) / 60.0;
  const int sector = static_cast<int>(std::floor(h)) % 6;
  const double f = h - std::floor(h);
  const double p = c.v * (1 - c.s);
  const double q = c.v * (1 - c.s * f);
  const double t = c.v * (1 - c.s * (1 - f));
  double r = 0, g = 0, b = 0;
  switch (sector) {
    case 0: r = c.v, g = t, b = p; break;
    case 1: r = q, g = c.v, b = p; break;
    case 2: r = p, g = c.v, b = t; break;
    case 3: r = p, g = q, b = c.v; break;
    case 4: r = t, g = p, b = c.v; break;
    default: r = c.v, g = p, b = q; break;
  }
  const auto byte = [](double x) { return static_cast<std::uint8_t>(std::lround(std::clamp(x, 0.0, 1.0) * 255.0)); };
  return {byte(r), byte(g), byte(b), 255};
}

std::array<Rgba8, 4> ramp(Hsv base) {
  const Hsv outline{shiftHue(base.h, 250, 22), base.s * 1.1 + 0.12, std::max(0.2, base.v * 0.4)};
  const Hsv shadow{shiftHue(base.h, 250, 10), base.s * 1.06 + 0.05, base.v * 0.7};
  const Hsv light{shiftHue(base.h, 55, 12), base.s * 0.82, base.v * 1.16 + 0.1};
  return {toRgbClamped(outline), toRgbClamped(shadow), toRgbClamped(base), toRgbClamped(light)};
}

Rgba8 CreaturePalette::colour(const Cell& cell, bool greyed) const {
  const int shade = std::clamp<int>(cell.shade, 0, 3);
  if (cell.material == Material::glint) return glint;
  if (cell.material == Material::eye) return greyed ? grey[0] : eye;
  if (greyed) return grey[static_cast<std::size_t>(std::min(shade, 2))];
  switch (cell.material) {
    case Material::body: return body[static_cast<std::size_t>(shade)];
    case Material::second: return second[static_cast<std::size_t>(shade)];
    case Material::accent: return accent[static_cast<std::size_t>(shade == 0 ? 0 : shade - 1)];
    default: return {};
  }
}

std::vector<Rgba8> CreaturePalette::all() const {
  std::vector<Rgba8> out(body.begin(), body.end());
  out.insert(out.end(), second.begin(), second.end());
  out.insert(out.end(), accent.begin(), accent.end());
  out.push_back(eye);
  out.push_back(glint);
  out.insert(out.end(), grey.begin(), grey.end());
  return out;
}

std::span<const std::pair<std::string_view, PaletteFamily>> realmFamilies() { return kRealmFamilies; }

std::string firstRealmOf(std::string_view name) {
  for (const RoguelikeDungeon& realm : RoguelikeDungeon::all()) {
    const bool listed = std::find(realm.monsters.begin(), realm.monsters.end(), name) != realm.monsters.end() ||
                        std::find(realm.bosses.begin(), realm.bosses.end(), name) != realm.bosses.end();
    if (listed) return realm.id;
  }
  return {};
}

CreaturePalette paletteFor(std::string_view name, BodyPlan plan, const Traits& traits, SplitMix64& random) {
  PaletteFamily family = planFamily(plan);
  std::string source = std::string("plan ") + std::string(family.name);
  const std::string realm = firstRealmOf(traits.baseName == name ? name : traits.baseName);
  const std::string ownRealm = realm.empty() ? firstRealmOf(name) : realm;
  for (const auto& [id, realmFamily] : kRealmFamilies) {
    if (id == ownRealm) {
      family = realmFamily;
      source = "realm " + std::string(id);
    }
  }
  const std::vector<std::string> words = nameWords(name);
  // Animals whose coat a player knows keep it in every realm: a tiger is
  // orange with black stripes. A colour word in the name still wins below.
  struct Coat {
    std::string_view word;
    Hsv body, second, accent;
  };
  static const Coat kCoats[] = {
      {"Tiger", {26, 0.82, 0.92}, {40, 0.16, 0.96}, {20, 0.5, 0.18}},
      {"Weretiger", {26, 0.82, 0.92}, {40, 0.16, 0.96}, {20, 0.5, 0.18}},
      {"Lion", {36, 0.56, 0.82}, {30, 0.7, 0.56}, {24, 0.5, 0.3}},
      {"Elephant", {220, 0.06, 0.6}, {220, 0.05, 0.5}, {44, 0.1, 0.94}},
      {"Alligator", {96, 0.42, 0.46}, {56, 0.36, 0.76}, {80, 0.4, 0.3}},
      {"Crocodile", {90, 0.4, 0.5}, {56, 0.34, 0.78}, {80, 0.4, 0.32}},
      {"Bat", {24, 0.4, 0.4}, {20, 0.3, 0.6}, {20, 0.3, 0.25}},
      {"Quaggoth", {40, 0.05, 0.93}, {34, 0.1, 0.78}, {20, 0.3, 0.28}},
      {"Grimlock", {214, 0.05, 0.58}, {10, 0.3, 0.3}, {40, 0.3, 0.45}},
      {"Wereboar", {18, 0.42, 0.42}, {30, 0.28, 0.68}, {40, 0.2, 0.9}},
      {"Bearfolk", {26, 0.56, 0.46}, {32, 0.36, 0.7}, {20, 0.3, 0.3}},
      {"Serpentfolk", {96, 0.5, 0.52}, {278, 0.42, 0.46}, {48, 0.6, 0.8}},
      {"Minotaur", {22, 0.52, 0.42}, {14, 0.4, 0.32}, {42, 0.2, 0.88}},
      {"Owlbear", {26, 0.5, 0.4}, {36, 0.34, 0.74}, {46, 0.7, 0.8}},
  };
  for (const Coat& coat : kCoats) {
    if (std::find(words.begin(), words.end(), coat.word) == words.end()) continue;
    family.body = coat.body;
    family.second = coat.second;
    family.accent = coat.accent;
    source = "coat " + std::string(coat.word);
    break;
  }
  for (const ColourWord& colour : kColourWords) {
    if (std::find(words.begin(), words.end(), colour.word) == words.end()) continue;
    family.body = colour.body;
    source = "word " + std::string(colour.word);
    break;
  }
  if (traits.has(flames)) family.eye = {50, 0.9, 1.0};

  // The seed moves each colour a little, the same way for related names.
  const auto nudge = [&](Hsv c, double hue, double amount) {
    c.h = std::fmod(c.h + uniformDouble(-hue, hue, random) + 360.0, 360.0);
    c.s = std::clamp(c.s + uniformDouble(-amount, amount, random), 0.0, 1.0);
    c.v = std::clamp(c.v + uniformDouble(-amount, amount, random), 0.25, 1.0);
    return c;
  };
  const Hsv body = nudge(family.body, 9, 0.06);
  const Hsv second = nudge(family.second, 12, 0.06);
  const Hsv accent = nudge(family.accent, 10, 0.05);
  CreaturePalette palette = paletteOf({family.name, body, second, accent, family.eye});
  palette.source = source;
  return palette;
}

CreaturePalette paletteOf(const PaletteFamily& colours) {
  CreaturePalette palette;
  palette.body = ramp(colours.body);
  palette.second = ramp(colours.second);
  palette.accent = accentRamp(colours.accent);
  palette.eye = toRgbClamped(colours.eye);
  palette.glint = {250, 248, 236, 255};
  // The fallen are greyed: a faint tint of the body, below its saturation.
  const double greySaturation = std::min(0.1, colours.body.s * 0.5);
  palette.grey = {toRgbClamped({colours.body.h, greySaturation, 0.3}),
                  toRgbClamped({colours.body.h, greySaturation, 0.46}),
                  toRgbClamped({colours.body.h, greySaturation, 0.62})};
  palette.source = std::string(colours.name);
  return palette;
}

}  // namespace tarnwick::artgen

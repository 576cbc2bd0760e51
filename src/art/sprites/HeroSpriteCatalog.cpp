#include "art/sprites/HeroSpriteCatalog.h"

#include <fstream>
#include <iterator>

#include "heroes/RoguelikeHero.h"
#include "support/ResourceFolder.h"

namespace tarnwick {

namespace {

constexpr EnumName<HeroSheetLayout::Motion> kMotionNames[] = {
    {HeroSheetLayout::Motion::lunge, "lunge"},
    {HeroSheetLayout::Motion::brace, "brace"},
};

// The catalogue the game ships, or the working directory's copy.
HeroSpriteCatalog loadShared() {
  std::filesystem::path file = resourceFile("HeroSprites.json");
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) file = std::filesystem::path("Mirefold") / "HeroSprites.json";
  auto catalog = loadHeroSpriteCatalog(file);
  if (!catalog) stopOnBrokenResource(file, "the hero sprite catalogue is " + catalog.error().describe());
  return std::move(*catalog);
}

}  // namespace

std::span<const EnumName<HeroSheetLayout::Motion>> jsonEnumNames(HeroSheetLayout::Motion) { return kMotionNames; }

void toJson(Json& out, const HeroSheetLayout::Clip& clip) {
  JsonObjectBuilder(out)
      .field("id", clip.id)
      .field("frames", clip.frames)
      .field("duration", clip.duration)
      .optional("motion", clip.motion);
}

bool fromJson(const Json& in, HeroSheetLayout::Clip& clip, JsonDecoder& decoder) {
  if (!(decoder.object(in) && decoder.required(in, "id", clip.id) && decoder.required(in, "frames", clip.frames) &&
        decoder.required(in, "duration", clip.duration) && decoder.optional(in, "motion", clip.motion))) {
    return false;
  }
  // A negative count would make a viewer walk cells that do not exist.
  if (clip.frames < 0) return decoder.fail("frames: must not be negative");
  return true;
}

void toJson(Json& out, const HeroSheetLayout& layout) {
  JsonObjectBuilder(out)
      .field("cellWidth", layout.cellWidth)
      .field("cellHeight", layout.cellHeight)
      .field("feetX", layout.feetX)
      .field("feetY", layout.feetY)
      .field("bodyHeight", layout.bodyHeight)
      .field("clips", layout.clips);
}

bool fromJson(const Json& in, HeroSheetLayout& layout, JsonDecoder& decoder) {
  return decoder.object(in) && decoder.required(in, "cellWidth", layout.cellWidth) &&
         decoder.required(in, "cellHeight", layout.cellHeight) && decoder.required(in, "feetX", layout.feetX) &&
         decoder.required(in, "feetY", layout.feetY) && decoder.required(in, "bodyHeight", layout.bodyHeight) &&
         decoder.required(in, "clips", layout.clips);
}

void toJson(Json& out, const HeroSpriteCatalog::Portrait& portrait) {
  JsonObjectBuilder(out).optional("scale", portrait.scale).optional("centerOffset", portrait.centerOffset);
}

bool fromJson(const Json& in, HeroSpriteCatalog::Portrait& portrait, JsonDecoder& decoder) {
  return decoder.object(in) && decoder.optional(in, "scale", portrait.scale) &&
         decoder.optional(in, "centerOffset", portrait.centerOffset);
}

void toJson(Json& out, const HeroSpriteCatalog::Skin& skin) {
  JsonObjectBuilder(out).field("id", skin.id).field("name", skin.name).field("sheet", skin.sheet);
}

bool fromJson(const Json& in, HeroSpriteCatalog::Skin& skin, JsonDecoder& decoder) {
  return decoder.object(in) && decoder.required(in, "id", skin.id) && decoder.required(in, "name", skin.name) &&
         decoder.required(in, "sheet", skin.sheet);
}

void toJson(Json& out, const HeroSpriteCatalog::Hero& hero) {
  JsonObjectBuilder(out).optional("portrait", hero.portrait).field("skins", hero.skins);
}

bool fromJson(const Json& in, HeroSpriteCatalog::Hero& hero, JsonDecoder& decoder) {
  return decoder.object(in) && decoder.optional(in, "portrait", hero.portrait) &&
         decoder.required(in, "skins", hero.skins);
}

void toJson(Json& out, const HeroSpriteCatalog& catalog) {
  JsonObjectBuilder(out).field("heroes", catalog.heroes).field("sheets", catalog.sheets);
}

bool fromJson(const Json& in, HeroSpriteCatalog& catalog, JsonDecoder& decoder) {
  return decoder.object(in) && decoder.required(in, "heroes", catalog.heroes) &&
         decoder.required(in, "sheets", catalog.sheets);
}

Result<HeroSpriteCatalog, DecodeError> decodeHeroSpriteCatalog(std::string_view jsonText) {
  return decodeJsonText<HeroSpriteCatalog>(jsonText);
}

Result<HeroSpriteCatalog, DecodeError> loadHeroSpriteCatalog(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return fail(DecodeError{"", "cannot be read"});
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) return fail(DecodeError{"", "cannot be read"});
  auto decoded = decodeHeroSpriteCatalog(text);
  if (!decoded) return fail(DecodeError{decoded.error().path, "not decodable: " + decoded.error().message});
  return decoded;
}

const HeroSpriteCatalog& HeroSpriteCatalog::shared() {
  // A function-local static: loaded once, and a second thread asking
  // meanwhile waits for the first.
  static const HeroSpriteCatalog catalog = loadShared();
  return catalog;
}

std::string HeroSpriteCatalog::resolveHero(std::string_view heroID) const {
  if (heroes.contains(std::string(heroID))) return std::string(heroID);
  return RoguelikeHero::knight().id;
}

std::optional<HeroSpriteCatalog::Skin> HeroSpriteCatalog::skin(std::string_view heroID,
                                                               std::optional<std::string_view> skinID) const {
  const auto hero = heroes.find(std::string(heroID));
  if (hero == heroes.end() || hero->second.skins.empty()) return std::nullopt;
  const std::vector<Skin>& skins = hero->second.skins;
  if (skinID) {
    for (const Skin& candidate : skins)
      if (candidate.id == *skinID) return candidate;
  }
  return skins.front();
}

HeroSpriteCatalog::Portrait HeroSpriteCatalog::layout(std::string_view heroID) const {
  const auto hero = heroes.find(resolveHero(heroID));
  if (hero == heroes.end() || !hero->second.portrait) return {};
  return *hero->second.portrait;
}

}  // namespace tarnwick

// HeroSpriteCatalog: which sprite sheets each hero wears and how they are laid
// out, read once from the shipped "HeroSprites.json".
//
// For every hero the catalogue lists its skins (the first is the default) and
// how a portrait frames it; for every sheet, the cell geometry and the clips,
// one per row. A sheet's name is also the artwork name of its image, so the
// hero prefetch and the artwork store's bundle fallback read `sheets` to tell
// hero sheets from other art.
//
//   const HeroSpriteCatalog& catalog = HeroSpriteCatalog::shared();
//   std::string hero = catalog.resolveHero(saved.raidHeroID);   // unknown → "knight"
//   auto worn = catalog.skin(hero, wardrobeChoice);             // first skin by default
//   const HeroSheetLayout& layout = catalog.sheets.at(worn->sheet);
//
// Decoding is strict: every required key with its JSON type, null read as
// absent for the optional ones, unknown keys ignored, and a "motion" other
// than "lunge" or "brace" fails the whole file. The shared catalogue is loaded
// once under one-time initialisation, from any thread; a missing or
// undecodable file stops the process (with one line on the standard error
// naming it). The value never changes, so any thread reads it without locks.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "support/Json.h"
#include "support/Result.h"

namespace tarnwick {

struct HeroSheetLayout {
  // The horizontal body motion laid over a clip's frames.
  enum class Motion { lunge, brace };

  struct Clip {
    std::string id;  // a hero pose id: "idle", "attack", "secondary", "special", "victory"
    std::int64_t frames = 0;  // cells of the clip's row from column 0; never negative
    double duration = 0;      // seconds for one play of the whole clip
    std::optional<Motion> motion;
    friend bool operator==(const Clip&, const Clip&) = default;
  };

  std::int64_t cellWidth = 0;
  std::int64_t cellHeight = 0;
  std::int64_t feetX = 0;       // from the cell's left edge
  std::int64_t feetY = 0;       // the floor line, from the cell's top edge
  std::int64_t bodyHeight = 0;  // sets the drawing scale
  std::vector<Clip> clips;      // clip n is row n
  friend bool operator==(const HeroSheetLayout&, const HeroSheetLayout&) = default;
};

std::span<const EnumName<HeroSheetLayout::Motion>> jsonEnumNames(HeroSheetLayout::Motion);

struct HeroSpriteCatalog {
  // How a portrait frames the hero; read only by the battle screen.
  struct Portrait {
    std::optional<double> scale;         // factor on the fitted size; 1 when absent
    std::optional<double> centerOffset;  // points right of the hero stage's middle
    friend bool operator==(const Portrait&, const Portrait&) = default;
  };
  struct Skin {
    std::string id;  // within its hero; the wardrobe stores it
    std::string name;
    std::string sheet;  // a key of `sheets`, and the artwork name of the image
    friend bool operator==(const Skin&, const Skin&) = default;
  };
  struct Hero {
    std::optional<Portrait> portrait;
    std::vector<Skin> skins;  // file order; the first is the default skin
    friend bool operator==(const Hero&, const Hero&) = default;
  };

  std::map<std::string, Hero> heroes;             // by hero id
  std::map<std::string, HeroSheetLayout> sheets;  // by sheet name
  friend bool operator==(const HeroSpriteCatalog&, const HeroSpriteCatalog&) = default;

  // The process's catalogue, loaded on first use from resourceFile
  // ("HeroSprites.json"), or from "Mirefold/HeroSprites.json" below the
  // working directory when the resources lack it.
  static const HeroSpriteCatalog& shared();

  // `heroID` when `heroes` has it, else the default hero's id ("knight").
  std::string resolveHero(std::string_view heroID) const;
  // The skin of that hero (the id used as given, not resolved): the first
  // whose id is `skinID`, else the first skin; nothing when the hero is
  // missing or has no skins.
  std::optional<Skin> skin(std::string_view heroID, std::optional<std::string_view> skinID) const;
  // The resolved hero's portrait; both fields absent when it has none or
  // even the default hero is missing.
  Portrait layout(std::string_view heroID) const;
};

void toJson(Json& out, const HeroSheetLayout::Clip& clip);
bool fromJson(const Json& in, HeroSheetLayout::Clip& clip, JsonDecoder& decoder);
void toJson(Json& out, const HeroSheetLayout& layout);
bool fromJson(const Json& in, HeroSheetLayout& layout, JsonDecoder& decoder);
void toJson(Json& out, const HeroSpriteCatalog::Portrait& portrait);
bool fromJson(const Json& in, HeroSpriteCatalog::Portrait& portrait, JsonDecoder& decoder);
void toJson(Json& out, const HeroSpriteCatalog::Skin& skin);
bool fromJson(const Json& in, HeroSpriteCatalog::Skin& skin, JsonDecoder& decoder);
void toJson(Json& out, const HeroSpriteCatalog::Hero& hero);
bool fromJson(const Json& in, HeroSpriteCatalog::Hero& hero, JsonDecoder& decoder);
void toJson(Json& out, const HeroSpriteCatalog& catalog);
bool fromJson(const Json& in, HeroSpriteCatalog& catalog, JsonDecoder& decoder);

Result<HeroSpriteCatalog, DecodeError> decodeHeroSpriteCatalog(std::string_view jsonText);
// Reads and decodes a catalogue file; the error says which step failed.
Result<HeroSpriteCatalog, DecodeError> loadHeroSpriteCatalog(const std::filesystem::path& file);

}  // namespace tarnwick

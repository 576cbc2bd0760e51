#include "art/sprites/BossSpriteAtlas.h"

#include <cstdio>
#include <cstdlib>

#include "art/sprites/data/BossSpriteAtlasData.h"

namespace tarnwick::BossSpriteSheet {

const std::vector<Atlas>& atlases() {
  static const std::vector<Atlas> table = boss_sprite_data::atlasTable();
  return table;
}

CreatureIndex buildCreatureIndex(const std::vector<Atlas>& table) {
  CreatureIndex index;
  for (std::size_t sheet = 0; sheet < table.size(); ++sheet) {
    for (const auto& [name, row] : table[sheet].creatures) {
      if (!index.emplace(name, CellIndex{sheet, row}).second) {
        std::fprintf(stderr, "tarnwick: creature \"%s\" stands in two sprite sheets\n", name.c_str());
        std::abort();
      }
    }
  }
  return index;
}

const CreatureIndex& creatureIndex() {
  static const CreatureIndex index = buildCreatureIndex(atlases());
  return index;
}

const std::set<std::string, std::less<>>& mirroredCreatures() {
  static const std::set<std::string, std::less<>> names = {"Abominable Yeti", "Smoke Mephit",
                                                           "Swarm of Rats"};
  return names;
}

bool isMirrored(std::string_view name) { return mirroredCreatures().contains(name); }

std::optional<CellIndex> cellIndex(std::string_view name) {
  const auto& index = creatureIndex();
  auto found = index.find(name);
  if (found == index.end()) return std::nullopt;
  return found->second;
}

std::optional<std::string> atlasEntry(std::string_view name) {
  auto cell = cellIndex(name);
  if (!cell) return std::nullopt;
  return atlases()[cell->sheet].asset;
}

std::optional<std::string> cellKey(std::string_view name) {
  auto cell = cellIndex(name);
  if (!cell) return std::nullopt;
  return atlases()[cell->sheet].asset + ":" + std::to_string(cell->row);
}

std::optional<std::string> cellRectKey(std::string_view name) {
  auto cell = cellIndex(name);
  if (!cell) return std::nullopt;
  const Atlas& atlas = atlases()[cell->sheet];
  const auto row = static_cast<std::size_t>(cell->row);
  return std::to_string(atlas.columns[0]) + "-" + std::to_string(atlas.columns[1]) + "-" +
         std::to_string(atlas.rows[0][row]) + "-" + std::to_string(atlas.rows[0][row + 1]);
}

}  // namespace tarnwick::BossSpriteSheet

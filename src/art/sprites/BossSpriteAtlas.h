// The creature sprite atlas: which sprite sheet and row hold each of the 774
// creatures, and where the cells of every sheet lie.
//
// A sheet is one artwork image (fetched by the artwork store under its asset
// name) holding a grid of cells: one row per creature, one column per pose
// frame. Boundaries are given in the pixels of a reference image and scaled
// to the real image when a cell is cut (see BossSpriteFrames.h), so the table
// serves an image of any resolution. Everything here is immutable, built once
// on first use (safe from any thread) and read without locks afterwards.
//
//   BossSpriteSheet::atlasEntry("Wolf");   // "monsters_pixel_2"
//   BossSpriteSheet::cellKey("Wolf");      // "monsters_pixel_2:0"
//   BossSpriteSheet::cellRectKey("Wolf");  // "0-313-0-134"
//
// Names are creature display names compared exactly, byte for byte: no case
// folding, trimming or other normalisation, and no fallbacks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick::BossSpriteSheet {

// One sprite sheet.
struct Atlas {
  // Artwork name of the sheet image, e.g. "monsters_pixel_2".
  std::string asset;
  // Creature display name to its 0-based row. Rows without a name are drawn
  // in the image but belong to no creature.
  std::map<std::string, std::int64_t, std::less<>> creatures;
  // Horizontal boundaries, one more than the frames per creature (3 or 4):
  // 0 first, the reference width last. Frame column f spans columns[f] to
  // columns[f + 1].
  std::vector<std::int64_t> columns;
  // Vertical boundaries, one array per frame column, each one more than the
  // sheet's rows: 0 first, the reference height last. Row r of frame column
  // f spans rows[f][r] to rows[f][r + 1].
  std::vector<std::vector<std::int64_t>> rows;

  std::size_t frameCount() const { return columns.size() - 1; }
  std::size_t rowCount() const { return rows.front().size() - 1; }

  friend bool operator==(const Atlas&, const Atlas&) = default;
};

// Where a creature stands: its sheet's position in `atlases()` and its row.
struct CellIndex {
  std::size_t sheet = 0;
  std::int64_t row = 0;
  friend bool operator==(const CellIndex&, const CellIndex&) = default;
};

using CreatureIndex = std::map<std::string, CellIndex, std::less<>>;

// The 267 sheets in table order.
const std::vector<Atlas>& atlases();
// Every creature name to its cell (774 names). A name standing in two
// sheets would be a defect of the table: building the index stops the
// program on one.
const CreatureIndex& creatureIndex();
// The three creatures whose frames are mirrored left to right.
const std::set<std::string, std::less<>>& mirroredCreatures();
bool isMirrored(std::string_view name);

// The index entry of a name, or nothing for a creature outside the atlas.
std::optional<CellIndex> cellIndex(std::string_view name);
// The asset of the sheet holding the creature.
std::optional<std::string> atlasEntry(std::string_view name);
// The sheet's asset, a colon and the row in decimal: "monsters_pixel_2:0".
std::optional<std::string> cellKey(std::string_view name);
// The reference rectangle of the creature's cell in frame column 0, as left,
// right, top and bottom joined by "-": "0-313-0-134".
std::optional<std::string> cellRectKey(std::string_view name);

// Builds the index of a table, stopping the program on a repeated name.
CreatureIndex buildCreatureIndex(const std::vector<Atlas>& table);

}  // namespace tarnwick::BossSpriteSheet

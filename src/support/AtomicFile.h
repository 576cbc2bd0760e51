// Files written whole or not at all.
//
// The bytes go to a "<UUID>.tmp" file in the destination's folder, are
// flushed to the disk, and the file is then renamed onto the destination, so
// a reader (or a crash) sees the old file or the new one, never a part. The
// temporary file never outlives a failure.
//
//   std::error_code e = writeFileAtomically(bytes, folder / "a.png", ReplaceExisting::yes);
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <system_error>

namespace tarnwick {

enum class ReplaceExisting { yes, no };

// With ReplaceExisting::no an existing destination is left as it is and the
// write fails with "file exists". `mode` is the new file's permission bits.
std::error_code writeFileAtomically(std::span<const std::uint8_t> bytes, const std::filesystem::path& destination,
                                    ReplaceExisting replace, unsigned mode = 0644);

// Renames `from` to `to`, failing with "file exists" when `to` is there.
std::error_code moveWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to);

// Removes what writes killed halfway left in `folder`: the "<UUID>.tmp"
// files of writeFileAtomically last changed more than `age` ago (a younger
// one may be a write still running, another copy of the game's included).
// Nothing else is touched. Returns how many went. Blocks on the disk.
std::size_t removeStaleTemporaryFiles(const std::filesystem::path& folder, std::chrono::seconds age);

}  // namespace tarnwick

// Files written whole or not at all.
//
// The bytes go to a "<UUID>.tmp" file in the destination's folder, are
// flushed to the disk, and the file is then renamed onto the destination, so
// a reader (or a crash) sees the old file or the new one, never a part. The
// temporary file never outlives a failure.
//
//   std::error_code e = writeFileAtomically(bytes, folder / "a.png", ReplaceExisting::yes);
#pragma once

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

}  // namespace tarnwick

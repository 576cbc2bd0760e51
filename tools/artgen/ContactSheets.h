// Contact sheets of the creature pack, for people to look at: every creature
// at battle size on the battle's near-black background, one page per body
// plan and one per realm, and one page of every creature at tray size.
// They are not part of the pack.
#pragma once

#include <filesystem>
#include <string>

#include "support/Result.h"

namespace tarnwick::artgen {

// Writes plan-<plan>.png, realm-<realm>.png and tray.png into `folder`; the
// number of pages, or an error text.
Result<int, std::string> writeContactSheets(const std::filesystem::path& folder);

}  // namespace tarnwick::artgen

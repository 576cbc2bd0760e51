// A data folder of its own for every test and benchmark program: while one
// lives, XDG_DATA_HOME names a fresh private temporary folder, removed
// afterwards. Whatever a test or benchmark writes through the game's data
// folder rules (the standard preferences store, an upload queue, a token's
// copy) then never lands in the user's real folder, where a later game would
// find it (and upload its batches with the real account).
//
// Each test and benchmark program holds one from its start to its exit
// (PrivateDataHome.cpp); a test may hold another to stand for that state.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace tarnwick::testing {

class PrivateDataHome {
 public:
  PrivateDataHome();
  ~PrivateDataHome();
  PrivateDataHome(const PrivateDataHome&) = delete;
  PrivateDataHome& operator=(const PrivateDataHome&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
  std::optional<std::string> old_;
};

}  // namespace tarnwick::testing

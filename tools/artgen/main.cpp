// tarnwick-artgen: draws the game's own artwork: the pack the manifest
// names, the hero catalogue and the pictures shipped with the program.
//
//   tarnwick-artgen --output build/artpack --manifest build/resources/ArtworkManifest.json
//       --resources build/resources
//       --base-url https://art.tarnwick.invalid/pack --release creatures-1
//                   [--contact-sheets build/artpack-contact]
//
// The output depends on nothing but the program and its arguments: no clock,
// locale or environment reaches it, so two runs write the same bytes.
#include <cstdio>
#include <string>
#include <string_view>

#include "ArtPack.h"
#include "ContactSheets.h"

int main(int argc, char** argv) {
  using namespace tarnwick::artgen;
  PackSettings settings;
  std::filesystem::path contact;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string_view key = argv[i];
    const char* value = argv[i + 1];
    if (key == "--output") {
      settings.output = value;
    } else if (key == "--manifest") {
      settings.manifestFile = value;
    } else if (key == "--resources") {
      settings.resourceFolder = value;
    } else if (key == "--base-url") {
      settings.baseURL = value;
    } else if (key == "--release") {
      settings.release = value;
    } else if (key == "--contact-sheets") {
      contact = value;
    } else {
      std::fprintf(stderr, "tarnwick-artgen: unknown option %s\n", argv[i]);
      return 2;
    }
  }
  if (settings.output.empty() || settings.manifestFile.empty() || settings.baseURL.empty() ||
      settings.release.empty() || argc % 2 == 0) {
    std::fputs("usage: tarnwick-artgen --output DIR --manifest FILE --base-url URL --release NAME "
               "[--resources DIR] [--contact-sheets DIR]\n",
               stderr);
    return 2;
  }
  const auto written = writePack(settings);
  if (!written) {
    std::fprintf(stderr, "tarnwick-artgen: %s\n", written.error().c_str());
    return 1;
  }
  if (!contact.empty()) {
    const auto sheets = writeContactSheets(contact);
    if (!sheets) {
      std::fprintf(stderr, "tarnwick-artgen: %s\n", sheets.error().c_str());
      return 1;
    }
  }
  return 0;
}

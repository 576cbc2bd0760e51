#include "wardrobe/PetPowers.h"

#include "art/layers/Palette.h"

namespace tarnwick {

std::vector<PetPowerLine> petPowerLines(std::optional<RaidPet> pet) {
  std::vector<PetPowerLine> lines;
  if (!pet) return lines;
  const bool attacks = attack(*pet).has_value();
  std::vector<std::string> texts = powerLines(*pet);
  lines.reserve(texts.size());
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (i == 0 && attacks)
      lines.push_back({"bolt.fill", layers::Palette::gold(), std::move(texts[i])});
    else
      lines.push_back({"pawprint.fill", layers::Palette::paleBlue(), std::move(texts[i])});
  }
  return lines;
}

std::string petPowersSpoken(const std::vector<PetPowerLine>& lines) {
  std::string spoken;
  for (const PetPowerLine& line : lines) {
    if (!spoken.empty()) spoken += ", ";
    spoken += line.text;
  }
  return spoken;
}

}  // namespace tarnwick

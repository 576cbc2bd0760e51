#include "model/stubs/RaidPetsStandIn.h"

#include <array>
#include <utility>

namespace tarnwick::standin {

namespace {
constexpr std::array<std::pair<RaidPet, std::string_view>, 19> kPets = {{
    {RaidPet::blackCat, "black-cat"},       {RaidPet::guardDog, "guard-dog"},
    {RaidPet::wolf, "wolf"},                {RaidPet::mossElk, "moss-elk"},
    {RaidPet::pocketDragon, "pocket-dragon"}, {RaidPet::wisp, "wisp"},
    {RaidPet::fox, "fox"},                  {RaidPet::raven, "raven"},
    {RaidPet::moonOwl, "moon-owl"},         {RaidPet::hedgehog, "hedgehog"},
    {RaidPet::turtle, "turtle"},            {RaidPet::frog, "frog"},
    {RaidPet::ferret, "ferret"},            {RaidPet::golem, "golem"},
    {RaidPet::phoenix, "phoenix"},          {RaidPet::faerieDragon, "faerie-dragon"},
    {RaidPet::winterSprite, "winter-sprite"}, {RaidPet::moth, "moth"},
    {RaidPet::griffin, "griffin"},
}};
}  // namespace

std::string_view raidPetID(RaidPet pet) {
  for (const auto& [p, id] : kPets)
    if (p == pet) return id;
  return {};
}

std::optional<RaidPet> raidPetNamed(std::string_view id) {
  for (const auto& [p, name] : kPets)
    if (name == id) return p;
  return std::nullopt;
}

}  // namespace tarnwick::standin

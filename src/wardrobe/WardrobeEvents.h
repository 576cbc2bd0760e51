// The wardrobes' three analytics events, each sent only while the player
// has analytics on. "kind" is "hero" or "pet", "subject" the hero's or the
// pet's id.
//
//   sendSkinPreviewed("hero", "knight", "gilded", true);
#pragma once

#include <string_view>

namespace tarnwick {

// A wardrobe came on screen: "skin_wardrobe_opened" {kind, subject}.
void sendWardrobeOpened(std::string_view kind, std::string_view subject);
// A skin was previewed: "skin_previewed" {kind, subject, skin, unlocked}.
void sendSkinPreviewed(std::string_view kind, std::string_view subject, std::string_view skin, bool unlocked);
// A skin was equipped: "skin_equipped" {kind, subject, skin}.
void sendSkinEquipped(std::string_view kind, std::string_view subject, std::string_view skin);

}  // namespace tarnwick

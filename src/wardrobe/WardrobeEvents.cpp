#include "wardrobe/WardrobeEvents.h"

#include <string>

#include "support/Analytics.h"

namespace tarnwick {

namespace {
nlohmann::ordered_json subjectProperties(std::string_view kind, std::string_view subject) {
  nlohmann::ordered_json properties = nlohmann::ordered_json::object();
  properties["kind"] = std::string(kind);
  properties["subject"] = std::string(subject);
  return properties;
}
}  // namespace

void sendWardrobeOpened(std::string_view kind, std::string_view subject) {
  if (!Analytics::isEnabled()) return;
  Analytics::capture("skin_wardrobe_opened", subjectProperties(kind, subject));
}

void sendSkinPreviewed(std::string_view kind, std::string_view subject, std::string_view skin, bool unlocked) {
  if (!Analytics::isEnabled()) return;
  auto properties = subjectProperties(kind, subject);
  properties["skin"] = std::string(skin);
  properties["unlocked"] = unlocked;
  Analytics::capture("skin_previewed", std::move(properties));
}

void sendSkinEquipped(std::string_view kind, std::string_view subject, std::string_view skin) {
  if (!Analytics::isEnabled()) return;
  auto properties = subjectProperties(kind, subject);
  properties["skin"] = std::string(skin);
  Analytics::capture("skin_equipped", std::move(properties));
}

}  // namespace tarnwick

#include "raid/screens/StatRow.h"

#include <utility>

namespace tarnwick::screens {

std::string StatRow::accessibleText() const {
  if (value.empty()) return label;
  if (label.empty()) return value;
  return label + ", " + value;
}

StatRow statRow(std::string icon, std::string label, std::string value) {
  return StatRow{std::move(icon), std::move(label), std::move(value)};
}

}  // namespace tarnwick::screens

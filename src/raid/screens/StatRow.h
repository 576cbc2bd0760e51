// One line of a stats list: a symbol, a label and a value, drawn as the
// gold symbol in a 20-point frame, the label in muted grey, a flexible space
// and the value in bold monospaced figures. The pack's stats sheet and the
// run end's recap card both speak in these rows.
//
//   StatRow row = statRow("heart.fill", "Health", "84/130");
//   row.accessibleText();   // "Health, 84/130"
//
// Plain values; no Qt. The widget form is `ui::StatRowView`
// (raid/views/StatRowView.h).
#pragma once

#include <string>

namespace tarnwick::screens {

struct StatRow {
  std::string icon;   // a symbol name ("star.fill")
  std::string label;
  std::string value;

  // The row is one accessibility element: its label and its value.
  std::string accessibleText() const;

  bool operator==(const StatRow&) const = default;
};

StatRow statRow(std::string icon, std::string label, std::string value);

// The row's layout numbers.
struct StatRowLayout {
  static constexpr double iconFrameWidth = 20;
  static constexpr double labelPoints = 11;
  static constexpr double valuePoints = 12;
};

}  // namespace tarnwick::screens

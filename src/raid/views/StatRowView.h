// The widget of one stats line (`screens::StatRow`): the gold symbol in a
// frame 20 wide, the label in 11-point muted grey, a flexible space and the
// value in 12-point bold monospaced white, all centred on one line. Read by
// accessibility as one element, "label, value".
//
//   auto* row = new StatRowView(screens::statRow("flame.fill", "Damage output", "120 / min"), sheet);
//   layout->addWidget(row);
//
// The texts are plain text. Main thread only.
#pragma once

#include <QWidget>

#include <optional>
#include <string>

#include "art/render/AccessibleElement.h"
#include "raid/screens/StatRow.h"

namespace tarnwick::ui {

class StatRowView final : public QWidget, public render::AccessibleElement {
 public:
  explicit StatRowView(screens::StatRow row, QWidget* parent = nullptr);

  const screens::StatRow& row() const { return row_; }
  void setRow(screens::StatRow row);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

  Role accessibleRole() const override { return Role::staticText; }
  std::optional<std::string> accessibleLabel() const override { return row_.accessibleText(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  screens::StatRow row_;
};

}  // namespace tarnwick::ui

// The top row of the setup screens (classic hero setup and raid setup):
// "Modes" back to the mode select, then at the right the screen's label and
// the settings gear.
//
//   SetupHeader header = setupHeader(vm, "CHOOSE YOUR HERO", "setupTitle", this);
//   column->addLayout(header.row);
#pragma once

#include <QHBoxLayout>
#include <QLabel>
#include <QString>
#include <QWidget>

namespace tarnwick {
class GameViewModel;
}
namespace tarnwick::mainwindow {
class SettingsGearButton;
}

namespace tarnwick::ui {

struct SetupHeader {
  QHBoxLayout* row = nullptr;
  QLabel* label = nullptr;
  mainwindow::SettingsGearButton* gear = nullptr;
};

// The row's widgets belong to `owner`; the label is named `labelName`.
SetupHeader setupHeader(GameViewModel& vm, const QString& label, const char* labelName, QWidget* owner);

}  // namespace tarnwick::ui

#include "raid/views/SetupHeader.h"

#include <QAbstractButton>

#include "mainwindow/views/ScreenParts.h"
#include "mainwindow/views/WindowParts.h"
#include "model/GameViewModel.h"
#include "raid/screens/RaidPalette.h"
#include "raid/views/PixelControls.h"

namespace tarnwick::ui {

SetupHeader setupHeader(GameViewModel& vm, const QString& label, const char* labelName, QWidget* owner) {
  SetupHeader header;
  header.row = new QHBoxLayout;
  auto* modes = new ModesButton(owner);
  QObject::connect(modes, &QAbstractButton::clicked, owner, [&vm] { vm.requestModePick(); });
  header.row->addWidget(modes);
  header.row->addStretch(1);
  header.label = mainwindow::textLabel(label.toStdString(), heavyMono(10), qColor(screens::paletteMuted()), owner);
  header.label->setObjectName(labelName);
  header.row->addWidget(header.label);
  header.gear = new mainwindow::SettingsGearButton(vm, owner);
  header.row->addWidget(header.gear, 0, Qt::AlignVCenter);
  return header;
}

}  // namespace tarnwick::ui

// Finds a widget by its C++ type. `findChild<T>` matches by the Qt meta
// object, so for a widget class without Q_OBJECT it returns the first child
// of the nearest Qt base class instead; this asks the C++ type itself.
//
//   auto* meter = testing::findOfKind<ui::HeroAbilityMeter>(footer);
#pragma once

#include <QWidget>

namespace tarnwick::testing {

template <class T>
T* findOfKind(const QWidget* root) {
  for (QWidget* w : root->findChildren<QWidget*>())
    if (auto* found = dynamic_cast<T*>(w)) return found;
  return nullptr;
}

}  // namespace tarnwick::testing

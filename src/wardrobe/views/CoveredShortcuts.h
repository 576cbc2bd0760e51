// Keeps a covered screen's shortcut off while a wardrobe is open over the
// main window, by the one rule `wardrobeIsOpen` (WardrobePresenter.h), so the
// wardrobe's own arrow keys and Escape are never ambiguous.
//
//   auto* next = new QShortcut(QKeySequence(Qt::Key_Right), screen);
//   offWhileWardrobeOpen(next);
//
// The shortcut is disabled, not merely told to ignore the key: Qt fires
// neither of two enabled shortcuts on one key. It is enabled again when the
// wardrobe closes. Main thread only.
#pragma once

class QShortcut;

namespace tarnwick {

class WardrobePresenter;

// `presenter` null: the process's.
void offWhileWardrobeOpen(QShortcut* shortcut, WardrobePresenter* presenter = nullptr);

}  // namespace tarnwick

// What a view learns from where it is shown.
//
// A screen can run inside the status item's window or in a separate window of
// its own (a detached panel). Views that lay out differently in the two places
// read `isHostedInWindow`; the window that hosts a view passes it down when it
// builds the view. False unless a separate window says otherwise.
#pragma once

namespace tarnwick::ui {

struct ViewEnvironment {
  // True when the view runs in a separate window rather than the status-item window.
  bool isHostedInWindow = false;
};

}  // namespace tarnwick::ui

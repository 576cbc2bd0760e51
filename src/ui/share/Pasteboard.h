// Pasteboard: the game's one way to put text on the desktop clipboard.
//
// Every "Copy" of the game (a shared run's link, a guild invite, the weekly
// recap, the permission guide) writes through `Pasteboard::shared()`, which
// is the desktop clipboard unless a test put a fake in its place.
//
//   ui::Pasteboard::shared().setText(link.text);
//
// Main thread only.
#pragma once

#include <string>

namespace tarnwick::ui {

class Pasteboard {
 public:
  virtual ~Pasteboard() = default;

  // Clears the clipboard, then leaves exactly `text` on it as plain text.
  virtual void setText(const std::string& text) = 0;
  // The plain text on the clipboard now, empty when it holds none.
  virtual std::string text() const = 0;

  // The process's pasteboard: the desktop clipboard by default.
  static Pasteboard& shared();
  // Puts `replacement` in the shared place (a test's fake); null brings the
  // desktop clipboard back. The caller keeps `replacement` alive meanwhile.
  static void setShared(Pasteboard* replacement);
};

// The desktop clipboard through QClipboard.
class DesktopPasteboard final : public Pasteboard {
 public:
  void setText(const std::string& text) override;
  std::string text() const override;
};

}  // namespace tarnwick::ui

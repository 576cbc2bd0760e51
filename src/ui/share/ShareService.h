// ShareService: the game's share button, in place of a platform sharing
// sheet the Linux desktop does not have.
//
// Sharing a text offers a small menu with "Copy" (the text on the clipboard)
// and "Send by email…" (a mailto: link with the text as its body, opened by
// the desktop's handler). Sharing a link offers "Copy link" and "Open in
// browser"; only a web address the game itself would fetch from (https, or
// http to this machine: `isPermittedWebURL`) is ever handed to the desktop,
// so a `file:` or `javascript:` link opens nothing.
//
//   ui::ShareService::shared().shareLink(url, shareButton);
//
// `shared()` is the desktop's unless a test put a fake in its place. Main
// thread only.
#pragma once

#include <functional>
#include <string>
#include <string_view>

class QMenu;
class QUrl;
class QWidget;

namespace tarnwick::ui {

class ShareService {
 public:
  virtual ~ShareService() = default;

  // Offers `text` to share, below `anchor` (or at the pointer without one).
  virtual void shareText(const std::string& text, QWidget* anchor) = 0;
  // Offers the link to share, below `anchor`.
  virtual void shareLink(const std::string& url, QWidget* anchor) = 0;

  static ShareService& shared();
  // Puts `replacement` in the shared place; null brings the desktop's back.
  static void setShared(ShareService* replacement);
};

class DesktopShareService final : public ShareService {
 public:
  // Hands a URL to the desktop's handler; true when it took it.
  using Opener = std::function<bool(const QUrl&)>;
  // The desktop's URL opener when `open` is empty.
  explicit DesktopShareService(Opener open = {});

  void shareText(const std::string& text, QWidget* anchor) override;
  void shareLink(const std::string& url, QWidget* anchor) override;

  // The two menus as they pop up, deleted on close; parented to `parent`.
  QMenu* textMenu(const std::string& text, QWidget* parent);
  QMenu* linkMenu(const std::string& url, QWidget* parent);

  // "Open in browser": false, and nothing opened, for a link the game would
  // not fetch from itself.
  bool openInBrowser(const std::string& url);
  // "Send by email…": a new message with `body` as its text.
  bool sendByEmail(const std::string& body);

  // "mailto:?body=" and the text percent-encoded.
  static std::string mailtoLink(std::string_view body);

 private:
  Opener open_;
};

}  // namespace tarnwick::ui

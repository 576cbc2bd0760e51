// The game's clipboard and share menus: what Copy leaves on the clipboard,
// which links Open in browser hands to the desktop, and the email draft.
#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QUrl>

#include "app/AppTestSupport.h"
#include "ui/share/Pasteboard.h"
#include "ui/share/ShareService.h"
#include "ui/symbols/Symbols.h"

namespace tarnwick::ui {
namespace {

QAction* action(QMenu* menu, const char* title) {
  for (QAction* a : menu->actions())
    if (a->text() == title) return a;
  ADD_FAILURE() << "no " << title;
  return nullptr;
}

struct Opened {
  std::vector<QString> urls;
  DesktopShareService service() {
    return DesktopShareService([this](const QUrl& url) {
      urls.push_back(url.toString(QUrl::FullyEncoded));
      return true;
    });
  }
};

TEST(Pasteboard, CopyLeavesExactlyTheTextOnTheClipboard) {
  testing_app::qtApp();
  QClipboard* clipboard = QGuiApplication::clipboard();
  auto* rich = new QMimeData;
  rich->setHtml("<b>old</b>");
  rich->setText("old");
  clipboard->setMimeData(rich);

  DesktopShareService service;
  QMenu* menu = service.textMenu("Join my guild: K7QX-22", nullptr);
  action(menu, "Copy")->trigger();
  EXPECT_EQ(Pasteboard::shared().text(), "Join my guild: K7QX-22");
  const QMimeData* now = clipboard->mimeData();
  ASSERT_NE(now, nullptr);
  EXPECT_FALSE(now->hasHtml()) << "nothing of the earlier copy stays beside the text";
  EXPECT_EQ(now->text(), "Join my guild: K7QX-22");

  QMenu* links = service.linkMenu("https://tarnwick.test/s/abc", nullptr);
  action(links, "Copy link")->trigger();
  EXPECT_EQ(clipboard->text(), "https://tarnwick.test/s/abc");
  delete menu;
  delete links;
}

TEST(ShareService, OpensOnlyAWebLinkTheGameWouldFetchFrom) {
  testing_app::qtApp();
  struct Case {
    const char* url;
    bool opens;
  };
  for (const Case& c : std::initializer_list<Case>{
           {"https://tarnwick.test/s/abc", true},
           {"http://127.0.0.1:8787/s/abc", true},  // the local test server
           {"http://tarnwick.test/s/abc", false},
           {"file:///etc/passwd", false},
           {"javascript:alert(1)", false},
           {"https://user:pw@tarnwick.test/s", false},
           {"not a link", false},
       }) {
    Opened opened;
    DesktopShareService service = opened.service();
    EXPECT_EQ(service.openInBrowser(c.url), c.opens) << c.url;
    EXPECT_EQ(opened.urls.size(), c.opens ? 1u : 0u) << c.url;
    QMenu* menu = service.linkMenu(c.url, nullptr);
    QAction* open = action(menu, "Open in browser");
    EXPECT_EQ(open->isEnabled(), c.opens) << c.url;
    delete menu;
  }
}

TEST(ShareService, SendByEmailDraftsTheTextAsTheBody) {
  testing_app::qtApp();
  EXPECT_EQ(DesktopShareService::mailtoLink("Beat me & win?"), "mailto:?body=Beat%20me%20%26%20win%3F");
  Opened opened;
  DesktopShareService service = opened.service();
  QMenu* menu = service.textMenu("line one\nline two", nullptr);
  action(menu, "Send by email…")->trigger();
  ASSERT_EQ(opened.urls.size(), 1u);
  EXPECT_EQ(opened.urls[0], "mailto:?body=line%20one%0Aline%20two");
  delete menu;
}

TEST(ShareService, TheSharedServicesCanBeReplacedAndRestored) {
  testing_app::qtApp();
  struct Fake final : ShareService {
    void shareText(const std::string& text, QWidget*) override { last = text; }
    void shareLink(const std::string& url, QWidget*) override { last = url; }
    std::string last;
  } fake;
  ShareService::setShared(&fake);
  ShareService::shared().shareLink("https://tarnwick.test/s/1", nullptr);
  EXPECT_EQ(fake.last, "https://tarnwick.test/s/1");
  ShareService::setShared(nullptr);
  EXPECT_NE(dynamic_cast<DesktopShareService*>(&ShareService::shared()), nullptr);
  EXPECT_TRUE(hasSymbol("link"));
  EXPECT_TRUE(hasSymbol("square.and.arrow.up"));
}

}  // namespace
}  // namespace tarnwick::ui

#include "ui/settings/views/UpdateWindow.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <cstdlib>

namespace tarnwick::ui {
namespace {

QApplication& app() {
  static int argc = 1;
  static char name[] = "tarnwick_tests";
  static char* argv[] = {name, nullptr};
  static QApplication* instance = new QApplication(argc, argv);
  return *instance;
}

QPushButton* buttonTitled(QWidget& window, const QString& title) {
  for (QPushButton* button : window.findChildren<QPushButton*>())
    if (button->text() == title) return button;
  return nullptr;
}

// With TARNWICK_SCREENSHOT_DIR set, the window is also saved there as a PNG.
void keepPicture(QWidget& window, const char* name) {
  if (const char* folder = std::getenv("TARNWICK_SCREENSHOT_DIR"))
    window.grab().save(QString::fromUtf8(folder) + "/" + name + ".png");
}

TEST(UpdateWindow, ANewerVersionShowsItsNotesAndOpensItsPage) {
  app();
  UpdateWindow window;
  std::vector<std::string> opened;
  window.openPage = [&](const std::string& url) { opened.push_back(url); };

  UpdateCheckOutcome outcome;
  outcome.kind = UpdateCheckOutcome::Kind::updateAvailable;
  outcome.item = UpdateItem{"1.1.0", 11, std::nullopt, "Faster bosses.\n<b>Not bold</b>", "https://tarnwick.example/1.1.0"};
  window.show(updateWindowContent(outcome, "1.0.0"));
  keepPicture(window, "update-available");

  EXPECT_TRUE(window.isVisible());
  QPushButton* download = buttonTitled(window, "Open Download Page");
  ASSERT_NE(download, nullptr);
  EXPECT_TRUE(download->isVisible());
  auto* notes = window.findChild<QPlainTextEdit*>();
  ASSERT_NE(notes, nullptr);
  EXPECT_EQ(notes->toPlainText().toStdString(), "Faster bosses.\n<b>Not bold</b>");
  download->click();
  EXPECT_EQ(opened, (std::vector<std::string>{"https://tarnwick.example/1.1.0"}));

  // Up to date: no notes and no button.
  window.show(updateWindowContent(UpdateCheckOutcome{}, "1.0.0"));
  keepPicture(window, "up-to-date");
  EXPECT_FALSE(download->isVisible());
  EXPECT_FALSE(notes->isVisible());
  download->click();
  EXPECT_EQ(opened.size(), 1u);
}

}  // namespace
}  // namespace tarnwick::ui

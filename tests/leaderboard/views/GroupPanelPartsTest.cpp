// The guild panels' shared pieces on their own: the frame's header, subtitle
// and content spacing, what stays on one line and what wraps, Escape and the
// close button, and the privacy note. With TARNWICK_SHOTS naming a folder it
// writes a picture of a frame holding every piece:
//   TARNWICK_SHOTS=<folder> QT_QPA_PLATFORM=xcb xvfb-run -a build/tarnwick_tests_leaderboard_qt --gtest_filter='GroupPanelParts*'
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QThread>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "app/AppTestSupport.h"
#include "leaderboard/views/GroupPanelParts.h"
#include "mainwindow/views/ScreenParts.h"
#include "mainwindow/views/ScreenTestFixture.h"
#include "mainwindow/views/WindowParts.h"

namespace tarnwick::leaderboard {
namespace {

const std::string kLong =
    "A board for your company, your team or a few friends, with a sentence that goes on long enough to need "
    "more than one line in a narrow panel.";

class GroupPanelPartsTest : public ::testing::Test {
 protected:
  void SetUp() override { testing_app::qtApp(); }

  GroupPanelFrame& frame(std::optional<std::string> subtitle, std::string title = "New guild") {
    host = std::make_unique<GroupPanelFrame>(title, std::move(subtitle), "Cancel", [this] { ++closes; });
    return *host;
  }
  void present(int width = 320) {
    // As tall as the frame asks to be, as it stands in the Ranks tab's column.
    host->resize(width, host->hasHeightForWidth() ? host->heightForWidth(width) : host->sizeHint().height());
    mainwindow::testing_screens::paintDark(*host);
    host->show();
    host->activateWindow();
    for (int i = 0; i < 200 && !host->isActiveWindow(); ++i) {
      settle();
      QThread::msleep(2);
    }
  }
  static void settle() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  }
  static int lineHeight(const QLabel* label) { return QFontMetrics(label->font()).height(); }
  void escape(QWidget* target) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
    settle();
  }

  std::unique_ptr<GroupPanelFrame> host;
  int closes = 0;
};

TEST_F(GroupPanelPartsTest, ContentFollowsTheHeaderTwelveApartWithNoRoomKeptForAMissingSubtitle) {
  GroupPanelFrame& bare = frame(std::nullopt);
  auto* first = new FieldLabel("Name");
  bare.addContent(first);
  present();
  EXPECT_EQ(bare.subtitleLabel(), nullptr);
  const int headerBottom = std::max(bare.titleLabel()->geometry().bottom(), bare.closeButton()->geometry().bottom());
  EXPECT_EQ(first->geometry().top(), headerBottom + 1 + 12);

  GroupPanelFrame& full = frame("Enter the code a coworker shared.");
  auto* content = new FieldLabel("Invite code");
  full.addContent(content);
  present();
  ASSERT_NE(full.subtitleLabel(), nullptr);
  EXPECT_EQ(full.subtitleLabel()->text(), "Enter the code a coworker shared.");
  EXPECT_EQ(content->geometry().top(), full.subtitleLabel()->geometry().bottom() + 1 + 12);
}

TEST_F(GroupPanelPartsTest, ALongTitleStaysOnOneLineWhileLongTextsWrap) {
  GroupPanelFrame& panel =
      frame(kLong, "The Extremely Long Guild Name Of The Whole Accounts Payable Department is ready");
  auto* error = new ErrorLine(kLong);
  auto* note = new PrivacyNote;
  panel.addContent(error);
  panel.addContent(note);
  present(280);

  mainwindow::ElidedLabel* title = panel.titleLabel();
  EXPECT_EQ(title->height(), lineHeight(title));
  EXPECT_TRUE(title->text().endsWith(QStringLiteral("…"))) << title->text().toStdString();
  EXPECT_EQ(title->fullText().toStdString(),
            "The Extremely Long Guild Name Of The Whole Accounts Payable Department is ready");
  // The title gives way: the close button keeps its place inside the frame.
  EXPECT_LE(panel.closeButton()->geometry().right(), panel.width());
  EXPECT_TRUE(panel.closeButton()->isVisible());

  EXPECT_GE(panel.subtitleLabel()->height(), 2 * lineHeight(panel.subtitleLabel()));
  EXPECT_GE(error->height(), 2 * lineHeight(error));
  EXPECT_GE(note->textLabel()->height(), 2 * lineHeight(note->textLabel()));
  EXPECT_LE(note->geometry().right(), panel.width());
}

TEST_F(GroupPanelPartsTest, EscapeAnywhereInTheFrameDoesWhatTheCloseButtonDoes) {
  GroupPanelFrame& panel = frame(std::nullopt);
  auto* field = new QLineEdit;
  panel.addContent(field);
  present();
  panel.closeButton()->click();
  EXPECT_EQ(closes, 1);
  field->setFocus();
  settle();
  escape(field);
  EXPECT_EQ(closes, 2);
  // Also while the field is disabled, as it is while a request runs.
  field->setEnabled(false);
  settle();
  escape(QApplication::focusWidget() ? QApplication::focusWidget() : host.get());
  EXPECT_EQ(closes, 3);
}

TEST_F(GroupPanelPartsTest, PiecesShowTheirTextsAsPlainTextInTheirColours) {
  FieldLabel label("<b>Name</b>");
  EXPECT_EQ(label.text(), "<b>Name</b>");
  EXPECT_EQ(label.textFormat(), Qt::PlainText);
  ErrorLine error("No guild uses that code. <i>Check</i> it.");
  EXPECT_EQ(error.textFormat(), Qt::PlainText);
  EXPECT_TRUE(error.wordWrap());
  EXPECT_TRUE(error.styleSheet().contains(mainwindow::qColor(layers::Palette::coral()).name()));
  PrivacyNote note;
  EXPECT_EQ(note.textLabel()->text().toStdString(), kPrivacyNoteText);
  EXPECT_EQ(note.accessibleName().toStdString(), kPrivacyNoteText);
  const QColor muted = mainwindow::qColor(layers::Palette::mutedGrey());
  EXPECT_TRUE(note.textLabel()->styleSheet().contains(
      QString("rgba(%1,%2,%3,").arg(muted.red()).arg(muted.green()).arg(muted.blue())))
      << note.textLabel()->styleSheet().toStdString();
}

TEST_F(GroupPanelPartsTest, Picture) {
  const char* folder = std::getenv("TARNWICK_SHOTS");
  if (!folder) GTEST_SKIP() << "TARNWICK_SHOTS not set";
  GroupPanelFrame& panel = frame(kLong, "The Extremely Long Guild Name Of The Whole Department");
  panel.addContent(new FieldLabel("Name"));
  panel.addContent(new QLineEdit);
  panel.addContent(new ErrorLine("Use at least 3 characters."));
  panel.addContent(new PrivacyNote);
  present(320);
  host->grab().save(QString::fromStdString((std::filesystem::path(folder) / "group-panel-parts.png").string()));
}

}  // namespace
}  // namespace tarnwick::leaderboard

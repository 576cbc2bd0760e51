// The report window, its form and the settings entry, on the virtual clock
// with a game server whose answers the test gives one at a time.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDragEnterEvent>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrl>

#include <deque>
#include <future>

#include "bugreport/BugReportDraft.h"
#include "bugreport/MediaFixtures.h"
#include "bugreport/views/BugReportForm.h"
#include "bugreport/views/BugReportWindow.h"
#include "common/RunAsync.h"
#include "common/TempDir.h"
#include "mainwindow/views/ScreenTestFixture.h"
#include "mainwindow/views/SettingsControls.h"
#include "server/LeaderboardService.h"
#include "server/TokenStores.h"

namespace tarnwick::bugreport {
namespace {

using mainwindow::testing_screens::ScreenTest;

class BugReportWindowTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    BugReportDraft::resetSharedForTesting();
    tokens->save("install-token");
    BugReportForm::setIntakeForTesting(&intake);
  }
  void TearDown() override {
    BugReportWindow::shared().close();
    section.reset();
    settle();
    // Answer whatever is still waiting, so no task holds a dead transfer.
    while (!pending.empty()) answer(500);
    release();
    BugReportDraft::resetSharedForTesting();
    BugReportForm::setIntakeForTesting(nullptr);
    ScreenTest::TearDown();
  }
  QWidget* screen() const override {
    if (QWidget* w = BugReportWindow::shared().window()) return w;
    return section.get();
  }

  // A model whose game server holds every request until `answer`.
  GameViewModel& game() {
    auto args = arguments(&store);
    args.leaderboard = std::make_shared<LeaderboardService>(
        clock, LeaderboardService::Setup{.baseURL = WebURL::parse("https://127.0.0.1:9"),
                                         .tokens = tokens,
                                         .defaults = nullptr,
                                         .transport = [this](HttpRequest request) -> Async<HttpResult> {
                                           requests.push_back(request);
                                           auto [promise, future] = makePromise<HttpResult>(clock);
                                           pending.push_back(promise);
                                           return [](Future<HttpResult> f) -> Async<HttpResult> {
                                             co_return co_await f;
                                           }(future);
                                         }});
    return build(std::move(args));
  }
  void answer(int status) {
    ASSERT_FALSE(pending.empty());
    HttpResponse response;
    response.status = status;
    pending.front().fulfill(HttpResult(std::move(response)));
    pending.pop_front();
    settle();
  }
  // Requests reach the transport a few turns after the click.
  void awaitRequest() {
    ASSERT_TRUE(testing::runUntil(clock, [&] {
      QCoreApplication::processEvents();
      return !pending.empty();
    }));
  }

  BugReportForm& open(GameViewModel& m) {
    BugReportWindow::shared().show(m);
    settle();
    return *BugReportWindow::shared().form();
  }
  void type(const char* field, const QString& text) {
    if (auto* line = screen()->findChild<QLineEdit*>(field)) {
      line->setFocus();
      line->selectAll();
      line->insert(text);  // as typed: emits textEdited
    } else {
      screen()->findChild<QPlainTextEdit*>(field)->setPlainText(text);
    }
    settle();
  }
  void fill() {
    type("title", "Frozen boss");
    type("message", "The boss froze after the third kill.");
  }
  bool sendEnabled() const { return button("send")->isEnabled(); }
  BugReportDraft& draft() const { return BugReportDraft::shared(); }

  // Loads run on a worker: waits until the draft's is done.
  void awaitLoad() {
    ASSERT_TRUE(testing::runUntil(clock, [&] {
      QCoreApplication::processEvents();
      return !draft().isLoadingMedia.peek();
    }));
    settle();
  }
  std::filesystem::path png(const char* name, int side = 64) {
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(QColor(40, 120, 200));
    const auto file = dir.path() / name;
    image.save(QString::fromStdString(file.string()));
    return file;
  }
  static std::unique_ptr<QMimeData> files(const std::vector<std::filesystem::path>& paths) {
    auto data = std::make_unique<QMimeData>();
    QList<QUrl> urls;
    for (const auto& p : paths) urls.push_back(QUrl::fromLocalFile(QString::fromStdString(p.string())));
    data->setUrls(urls);
    return data;
  }
  // A drag entering the form; whether the form took it.
  // A drag entering the form over `under` (the form itself when null),
  // delivered as Qt does: to the first widget there, or up its parents,
  // that takes drops.
  bool dragOver(BugReportForm& form, const QMimeData& data, QWidget* under = nullptr) {
    QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target(form, under), &enter);
    settle();
    return enter.isAccepted();
  }
  bool drop(BugReportForm& form, const QMimeData& data, QWidget* under = nullptr) {
    dragOver(form, data, under);
    QDropEvent dropped(QPointF(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target(form, under), &dropped);
    settle();
    return dropped.isAccepted();
  }
  static QWidget* target(BugReportForm& form, QWidget* under) {
    QWidget* w = under ? under : &form;
    while (w && !w->acceptDrops()) w = w->parentWidget();
    return w;
  }
  void leave(BugReportForm& form) {
    QDragLeaveEvent left;
    QApplication::sendEvent(&form, &left);
    settle();
  }
  void shot(const std::string& name) { ScreenTest::shot("80-" + name); }

  // Keeps the reader's one thread busy, so a load waits until release().
  void hold() {
    gate = std::make_shared<std::promise<void>>();
    reader.run([wait = gate->get_future().share()] { wait.wait(); });
  }
  void release() {
    if (gate) gate->set_value();
    gate.reset();
  }

  WorkerPool reader{1};
  testing::FakeContentTypes types;
  BugReportIntake intake{.scheduler = &clock, .reader = &reader, .types = &types};
  std::shared_ptr<std::promise<void>> gate;
  std::shared_ptr<InMemoryTokenStore> tokens = std::make_shared<InMemoryTokenStore>();
  std::vector<HttpRequest> requests;
  std::deque<Promise<HttpResult>> pending;
  std::unique_ptr<BugReportSection> section;
  testing::TempDir dir;
};

TEST_F(BugReportWindowTest, TheCountersSayWhyAReportCannotBeSentYet) {
  GameViewModel& m = game();
  open(m);
  EXPECT_EQ(text("titleCounter"), "0/120");
  EXPECT_EQ(text("messageCounter"), "at least 10 characters");
  EXPECT_TRUE(shown("messagePlaceholder"));
  EXPECT_FALSE(sendEnabled());
  EXPECT_TRUE(button("chip-bug")->isChecked());
  shot("empty");

  type("title", "ab");
  EXPECT_EQ(text("titleCounter"), "2/120");
  type("message", " ");
  EXPECT_FALSE(shown("messagePlaceholder"));
  type("message", "  123456789  ");
  EXPECT_EQ(text("messageCounter"), "at least 10 characters");
  type("message", "  0123456789  ");
  EXPECT_EQ(text("messageCounter"), "10/4000");
  EXPECT_FALSE(sendEnabled());  // the title is still two characters
  type("title", "Frozen boss");
  EXPECT_TRUE(sendEnabled());
  click("chip-crash");
  EXPECT_TRUE(button("chip-crash")->isChecked());
  EXPECT_FALSE(button("chip-bug")->isChecked());
  EXPECT_EQ(draft().report.peek().category, BugReport::Category::crash);
  shot("filled");
}

TEST_F(BugReportWindowTest, ARefusalKeepsEverythingAndASuccessThanksAndStartsAfresh) {
  GameViewModel& m = game();
  open(m);
  fill();
  click("chip-other");
  click("send");
  awaitRequest();
  EXPECT_EQ(button("send")->text(), "Sending…");
  EXPECT_FALSE(sendEnabled());
  EXPECT_FALSE(screen()->findChild<QLineEdit*>("title")->isEnabled());
  shot("sending");

  answer(429);
  EXPECT_EQ(text("problem"), "You have sent a few reports already. Try again in an hour.");
  EXPECT_TRUE(shown("problemRow"));
  EXPECT_EQ(screen()->findChild<QLineEdit*>("title")->text(), "Frozen boss");
  EXPECT_TRUE(button("chip-other")->isChecked());
  EXPECT_EQ(button("send")->text(), "Send report");
  shot("refused");

  click("send");
  EXPECT_FALSE(shown("problemRow"));  // gone before the new attempt answers
  awaitRequest();
  answer(201);
  EXPECT_TRUE(shown("thanks"));
  EXPECT_FALSE(shown("fields"));
  EXPECT_EQ(text("thanksText"), "Thanks, your report was sent.");
  shot("thanks");

  click("sendAnother");
  EXPECT_TRUE(shown("fields"));
  EXPECT_EQ(screen()->findChild<QLineEdit*>("title")->text(), "");
  EXPECT_EQ(screen()->findChild<QPlainTextEdit*>("message")->toPlainText(), "");
  EXPECT_TRUE(button("chip-bug")->isChecked());
}

TEST_F(BugReportWindowTest, OneWindowWhoseReportOutlivesItAndWhichNeverReopensOnItsThanks) {
  GameViewModel& m = game();
  open(m);
  QWidget* first = BugReportWindow::shared().window();
  BugReportWindow::shared().show(m);
  settle();
  EXPECT_EQ(BugReportWindow::shared().window(), first);
  EXPECT_EQ(QApplication::topLevelWidgets().count(first), 1);
  EXPECT_TRUE(first->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_FALSE(first->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_EQ(first->windowTitle(), "Report a bug");
  EXPECT_EQ(first->width(), 440);
  EXPECT_GE(first->height(), 600);

  fill();
  click("chip-crash");
  draft().problem.set("This install cannot send reports.");
  BugReportForm& form = *BugReportWindow::shared().form();
  drop(form, *files({png("shot.png")}));
  awaitLoad();
  // The title bar's close, then the settings' button again.
  first->close();
  settle();
  EXPECT_EQ(BugReportWindow::shared().window(), nullptr);
  open(m);
  EXPECT_EQ(screen()->findChild<QLineEdit*>("title")->text(), "Frozen boss");
  EXPECT_EQ(screen()->findChild<QPlainTextEdit*>("message")->toPlainText(), "The boss froze after the third kill.");
  EXPECT_TRUE(button("chip-crash")->isChecked());
  EXPECT_EQ(text("attachmentName"), "shot.png");

  // Cancel clears the line, keeps the report and closes.
  click("cancel");
  EXPECT_EQ(BugReportWindow::shared().window(), nullptr);
  EXPECT_EQ(draft().problem.peek(), std::nullopt);
  EXPECT_EQ(draft().report.peek().title, "Frozen boss");

  open(m);
  click("send");
  awaitRequest();
  answer(201);
  EXPECT_TRUE(shown("thanks"));
  click("close");
  EXPECT_EQ(BugReportWindow::shared().window(), nullptr);
  open(m);
  EXPECT_TRUE(shown("fields"));
  EXPECT_EQ(screen()->findChild<QLineEdit*>("title")->text(), "");
}

TEST_F(BugReportWindowTest, ASendStillRunningWhenTheWindowClosesLandsInTheDraft) {
  GameViewModel& m = game();
  open(m);
  fill();
  click("send");
  awaitRequest();
  BugReportWindow::shared().close();
  settle();
  ASSERT_EQ(BugReportWindow::shared().window(), nullptr);
  answer(403);
  EXPECT_FALSE(draft().isSending.peek());
  EXPECT_EQ(draft().problem.peek(), "This install cannot send reports.");
  open(m);
  EXPECT_EQ(text("problem"), "This install cannot send reports.");
  EXPECT_EQ(screen()->findChild<QLineEdit*>("title")->text(), "Frozen boss");
}

TEST_F(BugReportWindowTest, TheSettingsEntryFollowsTheAccountAndOpensOneWindow) {
  GameViewModel& m = game();
  section = std::make_unique<BugReportSection>(m);
  present(*section, QSize(360, 160));
  section->section()->toggle();
  settle();
  EXPECT_TRUE(shown("bugReportNote"));
  EXPECT_EQ(text("bugReportNote"), "Reports are sent with your leaderboard name. Join the leaderboard to send one.");
  EXPECT_FALSE(shown("reportABug"));

  m.leaderboardAccount.set(LeaderboardAccount{"p-1", "Rowan"});
  settle();
  EXPECT_FALSE(shown("bugReportNote"));
  ASSERT_TRUE(shown("reportABug"));
  EXPECT_EQ(button("reportABug")->text(), "Report a bug…");
  shot("section");
  QAbstractButton* entry = button("reportABug");
  entry->click();
  settle();
  entry->click();
  settle();
  int windows = 0;
  for (QWidget* w : QApplication::topLevelWidgets()) windows += w->objectName() == "BugReportWindow" && w->isVisible();
  EXPECT_EQ(windows, 1);
}

TEST_F(BugReportWindowTest, OnlyTheFirstDroppedFileIsAttachedAndARefusedOneKeepsTheEarlier) {
  GameViewModel& m = game();
  BugReportForm& form = open(m);
  EXPECT_TRUE(shown("choose"));
  shot("attachment-empty");

  draft().problem.set("Could not send the report. Check your connection and try again.");
  hold();
  // Onto the message editor: the form takes it, not the editor as text.
  QWidget* editor = screen()->findChild<QPlainTextEdit*>("message")->viewport();
  EXPECT_TRUE(drop(form, *files({png("first.png"), png("second.png"), png("third.png")}), editor));
  EXPECT_TRUE(shown("attaching"));
  EXPECT_EQ(draft().isLoadingMedia.peek(), true);
  shot("attachment-loading");
  // While it loads, a second drop is refused and a chosen file ignored.
  EXPECT_FALSE(dragOver(form, *files({png("late.png")})));
  EXPECT_FALSE(form.dropOverlay()->isVisible());
  form.fileChosen(png("chosen.png"));
  release();
  awaitLoad();
  EXPECT_EQ(text("attachmentName"), "first.png");
  EXPECT_TRUE(text("attachmentDetail").startsWith("Screenshot · "));
  EXPECT_FALSE(shown("problemRow"));  // a successful attach clears the line
  shot("attachment");

  const auto video = dir.path() / "long.mov";
  testing::writeFile(video, testing::movieBytes("qt  ", 12 * 1000 * 1000));
  EXPECT_TRUE(drop(form, *files({video}), screen()->findChild<QLineEdit*>("title")));
  awaitLoad();
  EXPECT_EQ(text("problem"), "That video is over 10 MB. Trim it or record a shorter clip.");
  EXPECT_EQ(text("attachmentName"), "first.png");
  EXPECT_EQ(screen()->findChild<QLineEdit*>("title")->text(), "");
  EXPECT_EQ(screen()->findChild<QPlainTextEdit*>("message")->toPlainText(), "");

  click("remove");
  EXPECT_TRUE(shown("choose"));
  EXPECT_FALSE(draft().report.peek().attachment.has_value());
}

TEST_F(BugReportWindowTest, TheFileDialogAsksForOneImageOrVideoWithoutBlockingTheForm) {
  GameViewModel& m = game();
  BugReportForm& form = open(m);
  QFileDialog* dialog = form.chooseFile();
  ASSERT_NE(dialog, nullptr);
  settle();
  EXPECT_EQ(dialog->windowTitle(), "Choose an image or video");
  EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFile);
  EXPECT_EQ(dialog->windowModality(), Qt::NonModal);
  EXPECT_EQ(dialog->parentWidget(), BugReportWindow::shared().window());
  const QString filter = dialog->nameFilters().join(" ");
  for (const char* pattern : {"*.png", "*.jpg", "*.mp4", "*.mov"}) EXPECT_TRUE(filter.contains(pattern)) << pattern;
  EXPECT_EQ(form.chooseFile(), dialog);  // one dialog at a time
  if (const char* folder = std::getenv("TARNWICK_SHOTS")) {
    dialog->grab().save(QString::fromStdString((std::filesystem::path(folder) / "80-file-dialog.png").string()));
  }

  emit dialog->fileSelected(QString::fromStdString(png("chosen.png").string()));
  awaitLoad();
  EXPECT_EQ(text("attachmentName"), "chosen.png");
  dialog->close();
  settle();
}

TEST_F(BugReportWindowTest, PictureDataWebLinksAndTheOverlay) {
  GameViewModel& m = game();
  BugReportForm& form = open(m);
  fill();

  QMimeData link;
  link.setUrls({QUrl("https://example.invalid/shot.png")});
  EXPECT_TRUE(dragOver(form, link));
  EXPECT_TRUE(form.dropOverlay()->isVisible());
  EXPECT_TRUE(drop(form, link));
  settle();
  EXPECT_FALSE(draft().isLoadingMedia.peek());
  EXPECT_FALSE(draft().report.peek().attachment.has_value());
  EXPECT_FALSE(shown("problemRow"));

  EXPECT_TRUE(dragOver(form, link));
  EXPECT_TRUE(form.dropOverlay()->isVisible());
  shot("overlay");
  leave(form);
  EXPECT_FALSE(form.dropOverlay()->isVisible());

  QImage picture(300, 200, QImage::Format_RGB32);
  picture.fill(QColor(200, 80, 40));
  QMimeData image;
  image.setImageData(picture);
  EXPECT_TRUE(drop(form, image));
  awaitLoad();
  const auto& attached = draft().report.peek().attachment;
  ASSERT_TRUE(attached.has_value());
  EXPECT_EQ(text("attachmentName"), "Dropped image");
  EXPECT_EQ(text("attachmentDetail"),
            "Screenshot · " + QLocale().formattedDataSize(qint64(attached->data.size()), 1,
                                                          QLocale::DataSizeSIFormat));

  EXPECT_TRUE(dragOver(form, link));
  auto* overlay = form.dropOverlay();
  EXPECT_TRUE(overlay->isVisible());
  shot("overlay-replace");
  leave(form);

  // In the thanks state nothing is taken.
  click("send");
  awaitRequest();
  answer(204);
  ASSERT_TRUE(shown("thanks"));
  EXPECT_FALSE(dragOver(form, *files({png("after.png")})));
  EXPECT_FALSE(overlay->isVisible());
  EXPECT_FALSE(drop(form, *files({png("after.png")})));
  EXPECT_FALSE(draft().isLoadingMedia.peek());
}

}  // namespace
}  // namespace tarnwick::bugreport

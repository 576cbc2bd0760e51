#include "bugreport/views/BugReportWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

#include "art/layers/ModelFeed.h"
#include "art/layers/Palette.h"
#include "bugreport/BugReportDraft.h"
#include "bugreport/BugReportFormRules.h"
#include "bugreport/views/BugReportForm.h"
#include "mainwindow/views/ScreenParts.h"
#include "mainwindow/views/SettingsControls.h"
#include "mainwindow/views/WindowParts.h"
#include "model/GameViewModel.h"

namespace tarnwick::bugreport {

namespace {

const QColor kBackground = QColor::fromRgbF(0.05f, 0.06f, 0.075f);

// The dark scheme, whatever the desktop's theme.
QPalette darkPalette(QPalette palette) {
  palette.setColor(QPalette::Window, kBackground);
  palette.setColor(QPalette::WindowText, Qt::white);
  palette.setColor(QPalette::Base, QColor(20, 23, 29));
  palette.setColor(QPalette::AlternateBase, QColor(26, 29, 36));
  palette.setColor(QPalette::Text, Qt::white);
  palette.setColor(QPalette::PlaceholderText, mainwindow::muted());
  palette.setColor(QPalette::Button, QColor(38, 41, 48));
  palette.setColor(QPalette::ButtonText, Qt::white);
  palette.setColor(QPalette::Highlight, mainwindow::gold());
  palette.setColor(QPalette::HighlightedText, Qt::black);
  palette.setColor(QPalette::ToolTipBase, QColor(38, 41, 48));
  palette.setColor(QPalette::ToolTipText, Qt::white);
  return palette;
}

}  // namespace

BugReportWindow& BugReportWindow::shared() {
  static BugReportWindow owner;
  return owner;
}

BugReportForm* BugReportWindow::form() const {
  return window_ ? window_->findChild<BugReportForm*>() : nullptr;
}

void BugReportWindow::close() {
  if (window_) window_->close();
}

void BugReportWindow::show(GameViewModel& vm) {
  BugReportDraft& draft = BugReportDraft::shared();
  if (draft.didSend.peek()) draft.didSend.set(false);
  if (!window_) {
    // A window of its own, above the others, with only a close control; it
    // is deleted when closed, and the owner's guarded pointer goes null.
    auto* window = new QWidget(nullptr, Qt::Window | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                                            Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    window->setObjectName("BugReportWindow");
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(QString::fromUtf8(kWindowTitle.data(), int(kWindowTitle.size())));
    window->setPalette(darkPalette(window->palette()));
    window->setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    auto* form = new BugReportForm(vm, [] { BugReportWindow::shared().close(); }, draft, window);
    layout->addWidget(form, 1);
    // 440 × 600 to start; taller when the form needs it.
    window->setFixedWidth(kContentWidth);
    window->resize(kContentWidth, std::max(kContentHeight, form->sizeHint().height()));
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
      const QRect area = screen->availableGeometry();
      window->move(area.center() - QPoint(window->width() / 2, window->height() / 2));
    }
    window_ = window;
  }
  window_->show();
  window_->raise();
  window_->activateWindow();
}

// ---------------------------------------------------------------- section

BugReportSection::BugReportSection(GameViewModel& vm, QWidget* parent) : QWidget(parent), vm_(vm) {
  setObjectName("BugReportSection");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* content = new QWidget();
  auto* stack = new QVBoxLayout(content);
  stack->setContentsMargins(0, 0, 0, 0);
  stack->setSpacing(10);
  note_ = new mainwindow::SettingsNote(std::string(kSectionNote), content);
  note_->setObjectName("bugReportNote");
  stack->addWidget(note_);
  auto* button = mainwindow::settingsRowLabel(std::string(kSectionButton), content);
  button->setObjectName("reportABug");
  QObject::connect(button, &QPushButton::clicked, this, [this] { BugReportWindow::shared().show(vm_); });
  button_ = button;
  stack->addWidget(button_);
  section_ = new mainwindow::CollapsibleSettingsSection(std::string(kSectionTitle), std::string(kSectionSymbol),
                                                        mainwindow::gold(), std::nullopt, content, vm.reduceMotion,
                                                        this);
  layout->addWidget(section_);
  feed_ = std::make_unique<layers::ModelFeed>(false, &vm.scheduler());
  feed_->set([this] { apply(); }, false);
}

BugReportSection::~BugReportSection() { feed_.reset(); }

void BugReportSection::apply() {
  const bool account = vm_.leaderboardAccount.get().has_value();
  note_->setVisible(!account);
  button_->setVisible(account);
}

}  // namespace tarnwick::bugreport

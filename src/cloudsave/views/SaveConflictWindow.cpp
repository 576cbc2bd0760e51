#include "cloudsave/views/SaveConflictWindow.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

#include "model/GameViewModel.h"
#include "model/MonitoringState.h"

namespace tarnwick {

const std::string_view SaveConflictWindow::identifier = kSaveConflictWindowID;

namespace {

constexpr int kWidth = 520;
constexpr int kHeight = 400;

// The top-level window: fixed, on top, closable but neither resizable nor
// minimisable. Closed, it is hidden and kept.
class SaveConflictFrame final : public QWidget {
 public:
  explicit SaveConflictFrame(SaveConflictController& controller)
      : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                             Qt::WindowStaysOnTopHint),
        controller_(controller) {
    setObjectName(QString::fromUtf8(SaveConflictWindow::identifier.data(),
                                    static_cast<int>(SaveConflictWindow::identifier.size())));
    // The window manager keeps its own title bar; the chooser draws its own
    // heading below it.
    setWindowTitle(QString::fromUtf8(kSaveConflictTitle.data(), static_cast<int>(kSaveConflictTitle.size())));
    setFixedSize(kWidth, kHeight);
    QPalette dark = palette();
    dark.setColor(QPalette::Window, QColor::fromRgbF(0.055f, 0.06f, 0.075f));
    setPalette(dark);
    setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
      const QRect area = screen->availableGeometry();
      move(area.center() - QPoint(kWidth / 2, kHeight / 2));
    }
  }

  SaveConflictView* view() const { return view_; }

  void install(SaveConflictView* view) {
    if (view_) {
      layout()->removeWidget(view_);
      view_->hide();
      view_->deleteLater();
    }
    view_ = view;
    layout()->addWidget(view_);
  }

 protected:
  void closeEvent(QCloseEvent* event) override {
    controller_.windowWillClose();
    QWidget::closeEvent(event);
  }

 private:
  SaveConflictController& controller_;
  SaveConflictView* view_ = nullptr;
};

class FrameSeam final : public SaveConflictWindowSeam {
 public:
  explicit FrameSeam(SaveConflictController& controller)
      : controller_(controller), frame_(new SaveConflictFrame(controller)) {}
  ~FrameSeam() override { delete frame_; }

  void rebuildContent() override {
    if (!controller_.game) return;
    frame_->install(new SaveConflictView(*controller_.game, controller_.tasks(), frame_));
  }
  void bringForward() override {
    // Whatever the player was typing elsewhere must not reach the cards.
    if (frame_->view()) frame_->view()->dropFocus();
    frame_->show();
    frame_->raise();
    frame_->activateWindow();
  }
  void close() override {
    if (frame_->isVisible()) frame_->close();
  }

  SaveConflictFrame* frame() const { return frame_; }

 private:
  SaveConflictController& controller_;
  SaveConflictFrame* frame_;
};

}  // namespace

SaveConflictWindow& SaveConflictWindow::shared() {
  // Never destroyed: its window must not outlive the application object.
  static SaveConflictWindow* const instance = new SaveConflictWindow;
  return *instance;
}

SaveConflictWindow::SaveConflictWindow() = default;
SaveConflictWindow::~SaveConflictWindow() = default;

void SaveConflictWindow::sync() {
  if (!game) return;
  if (!controller_) {
    controller_ = std::make_unique<SaveConflictController>(
        Scheduler::main(), [](SaveConflictController& c) { return std::make_unique<FrameSeam>(c); });
  }
  if (!controller_->game) {
    GameViewModel* model = game;
    controller_->game = SaveConflictSource{&model->saveConflict, &model->saveSyncOnline,
                                           [model](SaveConflictChoice choice) {
                                             return model->resolveSaveConflict(choice);
                                           }};
  }
  controller_->sync();
}

QWidget* SaveConflictWindow::window() const {
  if (!controller_ || !controller_->window) return nullptr;
  return static_cast<FrameSeam&>(*controller_->window).frame();
}

SaveConflictView* SaveConflictWindow::view() const {
  if (!controller_ || !controller_->window) return nullptr;
  return static_cast<FrameSeam&>(*controller_->window).frame()->view();
}

}  // namespace tarnwick

#include "battle/views/WindowStrikeInput.h"

#include <QApplication>
#include <QInputDevice>
#include <QKeyEvent>
#include <QMouseEvent>

#include "input/KeyCodes.h"
#include "ui/shell/LocalEventFilter.h"

namespace tarnwick::battle {
namespace {

// Qt names the X server's device for synthetic input "Virtual core XTEST
// keyboard" (or pointer); real devices carry their own names.
bool fromXTest(const QInputEvent& event) {
  const QInputDevice* device = event.device();
  return device != nullptr && device->name().contains(QLatin1String("XTEST"), Qt::CaseInsensitive);
}

std::uint64_t modifierBits(Qt::KeyboardModifiers held) {
  std::uint64_t bits = 0;
  if (held & Qt::ShiftModifier) bits |= modifier::shift;
  if (held & Qt::ControlModifier) bits |= modifier::control;
  if (held & Qt::AltModifier) bits |= modifier::option;
  if (held & Qt::MetaModifier) bits |= modifier::command;
  return bits;
}

}  // namespace

std::optional<InputEvent> windowStrokeOf(const QEvent* event) {
  if (event == nullptr) return std::nullopt;
  InputEvent out;
  if (event->type() == QEvent::KeyPress) {
    const auto& key = static_cast<const QKeyEvent&>(*event);
    // A fresh translator: each stroke is read as a first press, so the
    // label never depends on what this translator saw before.
    shell::LocalEventFilter translator;
    if (!translator.translateKey(key, out) || out.type != InputEventType::keyDown) {
      out = InputEvent{};
      out.type = InputEventType::keyDown;
      out.keyCode = key.key() == Qt::Key_Space ? keycode::space : 0;
      out.charactersIgnoringModifiers = key.key() == Qt::Key_Space ? " " : "";
    }
    out.isARepeat = key.isAutoRepeat();
    out.modifierFlags = modifierBits(key.modifiers());
    out.postedByProcess = fromXTest(key);
    return out;
  }
  if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease) {
    const auto& mouse = static_cast<const QMouseEvent&>(*event);
    shell::LocalEventFilter::translateMouse(mouse, out);
    out.postedByProcess = fromXTest(mouse);
    return out;
  }
  return std::nullopt;
}

void registerWindowStrike(const AttackSink& sink, const QEvent* event, double uptime) {
  if (sink) sink(windowStrikeCall(windowStrokeOf(event), uptime));
}

namespace {

bool isPlainSpacePress(const QEvent& event) {
  if (event.type() != QEvent::KeyPress) return false;
  const auto& key = static_cast<const QKeyEvent&>(event);
  return key.key() == Qt::Key_Space && (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

}  // namespace

// Waits at one widget for the press the shortcut saw, and takes it there:
// object filters run after the application's.
class SpaceShortcut::Catcher final : public QObject {
 public:
  Catcher(QObject* parent, std::function<void(const QEvent&)> onStrike)
      : QObject(parent), onStrike_(std::move(onStrike)) {}
  ~Catcher() override { release(); }

  void await(QWidget* target, const QKeyEvent& event) {
    release();
    target_ = target;
    event_ = &event;
    timestamp_ = event.timestamp();
    target->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != target_ || event->type() != QEvent::KeyPress) return false;
    // Another press here means the awaited one was taken before it came.
    const bool awaited = event == event_ && static_cast<const QKeyEvent*>(event)->timestamp() == timestamp_ &&
                         isPlainSpacePress(*event);
    release();
    if (!awaited) return false;
    if (onStrike_) onStrike_(*event);
    return true;
  }

 private:
  void release() {
    if (target_) target_->removeEventFilter(this);
    target_ = nullptr;
    event_ = nullptr;
  }

  std::function<void(const QEvent&)> onStrike_;
  QPointer<QWidget> target_;
  const QEvent* event_ = nullptr;
  std::uint64_t timestamp_ = 0;
};

SpaceShortcut::SpaceShortcut(QWidget* host, std::function<void(const QEvent&)> onStrike)
    : QObject(host), host_(host), onStrike_(std::move(onStrike)), catcher_(new Catcher(this, onStrike_)) {
  qApp->installEventFilter(this);
}

SpaceShortcut::~SpaceShortcut() {
  if (qApp) qApp->removeEventFilter(this);
}

bool SpaceShortcut::eventFilter(QObject* watched, QEvent* event) {
  if (host_ == nullptr || !isPlainSpacePress(*event)) return false;
  auto* target = qobject_cast<QWidget*>(watched);
  if (target == nullptr || target->window() != host_->window()) return false;
  if (!host_->isEnabled() || !host_->isVisible() || !host_->window()->isActiveWindow()) return false;
  catcher_->await(target, static_cast<const QKeyEvent&>(*event));
  return false;
}

}  // namespace tarnwick::battle

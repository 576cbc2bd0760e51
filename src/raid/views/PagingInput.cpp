#include "raid/views/PagingInput.h"

#include <QAbstractButton>
#include <QApplication>
#include <QChildEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

namespace tarnwick::ui {

namespace {

layers::Point point(const QMouseEvent* event) {
  const QPointF p = event->globalPosition();
  return {p.x(), p.y()};
}

// Runs the step once the event being handled is over.
void postStep(QObject* context, const PagingStep& step, int by) {
  QTimer::singleShot(0, context, [step, by] {
    if (step) step(by);
  });
}

}  // namespace

SwipePaging::SwipePaging(QWidget* area, PagingStep step) : QObject(area), area_(area), step_(std::move(step)) {
  watch(area_);
}

void SwipePaging::watch(QWidget* widget) {
  widget->installEventFilter(this);
  for (QWidget* child : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) watch(child);
}

bool SwipePaging::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::ChildAdded:
      if (auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child())) watch(child);
      return false;
    case QEvent::Hide:
      if (watched == area_) swipe_.cancel();
      return false;
    case QEvent::MouseButtonPress: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() != Qt::LeftButton) return false;
      // A press the deepest widget let pass reaches its parents too: the
      // first one seen starts the drag.
      if (!swipe_.isPressed()) {
        swipe_.press(point(mouse));
        pressedButton_ = qobject_cast<QAbstractButton*>(watched);
      }
      // The area keeps a press nothing inside it took, so the drag's moves
      // and release come back here.
      return watched == area_;
    }
    case QEvent::MouseMove: {
      if (!swipe_.isPressed()) return false;
      if (!swipe_.move(point(static_cast<QMouseEvent*>(event)))) return false;
      // A swipe: the button it started on lets go and never sees the drag.
      if (pressedButton_ && pressedButton_->isDown()) pressedButton_->setDown(false);
      return true;
    }
    case QEvent::MouseButtonRelease: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() != Qt::LeftButton || !swipe_.isPressed()) return false;
      swipe_.move(point(mouse));
      const bool swiped = swipe_.isDragging();
      const auto step = swipe_.release(point(mouse));
      if (swiped && pressedButton_) pressedButton_->setDown(false);  // a button that is not down does not click
      pressedButton_ = nullptr;
      if (step) postStep(this, step_, *step);
      return false;
    }
    default: return false;
  }
}

ArrowKeyPaging::ArrowKeyPaging(QWidget* screen, PagingStep step, std::function<bool()> wardrobeOpen)
    : QObject(screen), screen_(screen), step_(std::move(step)), wardrobeOpen_(std::move(wardrobeOpen)) {
  qApp->installEventFilter(this);
}

ArrowKeyPaging::~ArrowKeyPaging() {
  if (qApp) qApp->removeEventFilter(this);
}

bool ArrowKeyPaging::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  auto* target = qobject_cast<QWidget*>(watched);
  if (!target || !screen_->isVisible() || target->window() != screen_->window()) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  if (key->key() != Qt::Key_Left && key->key() != Qt::Key_Right) return false;
  const bool modifierHeld = (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier;
  const auto step = screens::arrowKeyStep(key->key() == Qt::Key_Left ? screens::ArrowKey::left : screens::ArrowKey::right,
                                          modifierHeld, wardrobeOpen_ && wardrobeOpen_());
  if (!step) return false;
  postStep(this, step_, *step);
  return true;
}

}  // namespace tarnwick::ui

// The shared browsing gestures (raid/screens/Paging.h) on widgets: the swipe
// across one area of a screen and the left and right arrow keys while the
// screen is shown. A screen makes one of each and hands them its step.
//
//   new SwipePaging(showcase, [this](int step) { browse(step); });
//   new ArrowKeyPaging(this, [this](int step) { browse(step); }, [] { return wardrobeOpen(); });
//
// Steps are posted, so a screen that rebuilds itself for a step never does
// so inside the event that caused it. Both are children of what they watch
// and go with it. Main thread only.
#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

#include "raid/screens/Paging.h"

class QAbstractButton;
class QWidget;

namespace tarnwick::ui {

using PagingStep = std::function<void(int)>;

// Watches presses, drags and releases over `area` and everything in it. A
// press and release that never moved 20 pt is left alone, so the buttons in
// the area keep their clicks; once a drag has moved that far it is a swipe,
// and the button it started on does not click when it is let go.
class SwipePaging final : public QObject {
 public:
  SwipePaging(QWidget* area, PagingStep step);
  const screens::PagingSwipe& swipe() const { return swipe_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void watch(QWidget* widget);

  QWidget* area_;
  PagingStep step_;
  screens::PagingSwipe swipe_;
  QPointer<QAbstractButton> pressedButton_;
};

// The left and right arrow keys without modifier keys (the keypad's arrows
// count as plain ones), anywhere in `screen`'s window while `screen` is
// shown, unless `wardrobeOpen` says a wardrobe lies over it. A key that does
// not step goes on to the widget it was meant for.
class ArrowKeyPaging final : public QObject {
 public:
  ArrowKeyPaging(QWidget* screen, PagingStep step, std::function<bool()> wardrobeOpen = {});
  ~ArrowKeyPaging() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* screen_;
  PagingStep step_;
  std::function<bool()> wardrobeOpen_;
};

}  // namespace tarnwick::ui

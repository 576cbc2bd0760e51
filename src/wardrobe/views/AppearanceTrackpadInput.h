// AppearanceTrackpadInput: a see-through area behind a skin browser that
// turns a horizontal two-finger swipe over it into one browse step (+1 to
// the next skin, −1 to the previous), by AppearanceScrollGesture.
//
//   auto* swipes = new AppearanceTrackpadInput([this](int step) { showSkin(shown_ + step); }, browser);
//   swipes->setGeometry(browser->rect());
//   swipes->lower();                       // behind the browser's content
//
// It watches the application's wheel events through an event filter while
// it is shown in a window, and reads only those delivered to its own window
// over its rectangle while it is visible. Every event passes on unchanged
// (it never takes one), and clicks go through it to what lies beneath.
// Hiding it ends the watch and the gesture under way. The deltas are read
// as the fingers moved (an inverted desktop's sign undone); a device that
// reports no phases gets them from PhaselessSwipes. Main thread only.
#pragma once

#include <QWidget>

#include <functional>

#include "wardrobe/AppearanceScrollGesture.h"

namespace tarnwick {

class AppearanceTrackpadInput final : public QWidget {
 public:
  using Browse = std::function<void(int step)>;

  // `clock` gives monotonic seconds (the main scheduler's uptime when none).
  explicit AppearanceTrackpadInput(Browse browse = {}, QWidget* parent = nullptr,
                                   std::function<double()> clock = {});
  ~AppearanceTrackpadInput() override;

  // The callback in force; one set later always wins.
  void setBrowse(Browse browse) { browse_ = std::move(browse); }

  bool isWatching() const { return watching_; }
  const AppearanceScrollGesture& gesture() const { return gesture_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void watch(bool on);

  Browse browse_;
  std::function<double()> clock_;
  AppearanceScrollGesture gesture_;
  PhaselessSwipes phases_;
  bool watching_ = false;
};

}  // namespace tarnwick

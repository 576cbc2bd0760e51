// The swing: on every hero strike the tray item briefly plays the hero's
// attack against the damaged foe, then its own picture comes back.
//
// A tray icon has no layer to lay an animation over, so the swing shows its
// pre-drawn frames on the item itself, timed on the scheduler: frame i of n
// at i ÷ n × d, the item's own picture back at 0.95 × d. One timer, made
// once, is re-armed for each step, so a strike creates no timer. One swing plays at a
// time, so fast typing costs no more updates; a special cuts into an
// ordinary swing, anything else is dropped while one shows.
//
//   MenuBarSwing swing(pictures, scheduler, item, [&] { return game.reduceMotion(); });
//   swing.refresh(label.state());     // each time the label's state changes
//   swing.strike(HeroAttack::primary);
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "art/menubar/MenuBarLabel.h"
#include "art/menubar/MenuBarPictures.h"
#include "classic/SwingMix.h"
#include "support/Scheduler.h"

namespace tarnwick {

// What the swing plays on: the tray icon, or the fallback window.
class SwingItem {
 public:
  virtual ~SwingItem() = default;
  // Whether there is an item on the desktop to play on.
  virtual bool isPresent() const = 0;
  // The game window is open (or the item is being pressed).
  virtual bool isHighlighted() const = 0;
  // Shows a swing frame in place of the item's picture.
  virtual void showSwingFrame(const BitmapRef& frame) = 0;
  // Brings the item's own picture back.
  virtual void endSwing() = 0;
};

// The clip a move plays and how long it lasts when the hero's sheets say nothing.
HeroPose clipOf(HeroAttack move);
double fallbackDuration(HeroAttack move);

class MenuBarSwing {
 public:
  using Flag = std::function<bool()>;
  using Roll = std::function<double()>;

  // `roll` draws uniformly from [0, 1); the system's random source when empty.
  MenuBarSwing(MenuBarPictures& pictures, Scheduler& scheduler, SwingItem& item, Flag reduceMotion, Roll roll = {});
  ~MenuBarSwing();
  MenuBarSwing(const MenuBarSwing&) = delete;
  MenuBarSwing& operator=(const MenuBarSwing&) = delete;

  void refresh(const LabelState& state);
  void strike(HeroAttack attack);
  void stop();

  const BitmapRef& frame() const { return frame_; }
  const std::vector<BitmapRef>& attackFrames(HeroAttack move) const;
  bool isShowing() const { return scheduler_.uptime() < visibleUntil_; }
  HeroAttack currentMove() const { return currentMove_; }

 private:
  void cancelTimers();
  void clearSteps();
  // Shows the step due now and arms the timer for the next one.
  void playStep();

  MenuBarPictures& pictures_;
  Scheduler& scheduler_;
  SwingItem& item_;
  Flag reduceMotion_;
  Roll roll_;
  BitmapRef frame_;
  double visibleUntil_ = 0;
  HeroAttack currentMove_ = HeroAttack::primary;
  SwingMix mix_;
  // Each move's frames for the fight the last refresh showed, drawn when
  // first asked for.
  mutable std::map<HeroAttack, std::vector<BitmapRef>> attackFrames_;
  bool fighting_ = false;
  std::string heroID_ = "knight";
  std::string foe_;
  std::int64_t artworkRevision_ = 0;
  // The swing playing: its frames, when each shows (seconds of uptime), and
  // when the item's own picture comes back.
  std::vector<BitmapRef> steps_;
  std::vector<double> stepTimes_;
  double endTime_ = 0;
  std::size_t nextStep_ = 0;
  std::unique_ptr<TimerSource> timer_;
  bool playing_ = false;
};

}  // namespace tarnwick

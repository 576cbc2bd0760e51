// FrameClock: the one frame timer that every layer view on a scheduler shares.
//
// Each view that animates asks for its next frame here instead of arming a
// timer of its own. Frames fall on shared ticks, one every `kFrameInterval`
// of uptime, so the views that move at once all repaint in the same turn of
// the event loop and their window is painted and put on screen once per
// frame, not once per view. A frame of continuous movement goes to the tick
// nearest the time asked for; a key boundary (a sprite's next cel, an
// animation's end) to the first tick at or after it, so a step never shows
// before its time and at most one frame interval late. While nothing asks,
// nothing is armed.
//
//   auto clock = FrameClock::of(scheduler);
//   FrameClock::Id id = clock->add([&] { view.frameDue(); });
//   clock->request(id, scheduler.uptime() + 0.2, FrameClock::Due::notBefore);
//   ...
//   clock->remove(id);
//
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "support/Scheduler.h"

namespace tarnwick::render {

class FrameClock : public std::enable_shared_from_this<FrameClock> {
 public:
  using Id = std::uint64_t;
  enum class Due {
    // A frame of continuous movement: the tick nearest the time.
    nearest,
    // A key boundary: the first tick at or after the time.
    notBefore,
  };

  // The clock shared by everything on `scheduler`, made when first asked for
  // and kept while anyone holds it.
  static std::shared_ptr<FrameClock> of(Scheduler& scheduler);

  explicit FrameClock(Scheduler& scheduler);
  ~FrameClock();
  FrameClock(const FrameClock&) = delete;
  FrameClock& operator=(const FrameClock&) = delete;

  // A client whose `onFrame` runs at each tick it asked for.
  Id add(Closure onFrame);
  void remove(Id id);

  // Asks for one frame at `uptime` (replacing any frame asked for before).
  void request(Id id, double uptime, Due due);
  void cancel(Id id);
  bool isRequested(Id id) const;
  // The tick the client's frame is due at.
  std::optional<double> dueTick(Id id) const;
  // The earliest tick any client asked for: while something moves, the
  // next frame's.
  std::optional<double> nextTick() const;

  // The tick a frame asked for at `uptime` falls on.
  static double tickFor(double uptime, Due due);

 private:
  struct Client {
    Id id;
    std::shared_ptr<Closure> onFrame;
    std::optional<double> tick;
  };
  Client* find(Id id);
  const Client* find(Id id) const;
  void tick();
  void arm();

  Scheduler& scheduler_;
  std::vector<Client> clients_;
  // The clients due at the last tick, kept for its capacity.
  std::vector<std::pair<Id, double>> due_;
  Id nextId_ = 1;
  std::unique_ptr<TimerSource> timer_;
  bool ticking_ = false;
};

}  // namespace tarnwick::render

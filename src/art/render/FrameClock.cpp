#include "art/render/FrameClock.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "art/layers/Presentation.h"

namespace tarnwick::render {

namespace {

// A timer may wake a little before its date (a millisecond timer rounds);
// everything due within this much of the wake-up runs in it.
constexpr double kTickSlack = 0.001;

struct Registered {
  Scheduler* scheduler;
  std::weak_ptr<FrameClock> clock;
};

std::vector<Registered>& registry() {
  static std::vector<Registered> clocks;
  return clocks;
}

}  // namespace

std::shared_ptr<FrameClock> FrameClock::of(Scheduler& scheduler) {
  auto& clocks = registry();
  std::erase_if(clocks, [](const Registered& r) { return r.clock.expired(); });
  for (const Registered& r : clocks)
    if (r.scheduler == &scheduler)
      if (auto clock = r.clock.lock()) return clock;
  auto clock = std::make_shared<FrameClock>(scheduler);
  clocks.push_back({&scheduler, clock});
  return clock;
}

FrameClock::FrameClock(Scheduler& scheduler) : scheduler_(scheduler) {}

FrameClock::~FrameClock() = default;

double FrameClock::tickFor(double uptime, Due due) {
  constexpr double interval = layers::kFrameInterval;
  // A hair of tolerance so that a time lying on a tick stays on it.
  const double k = due == Due::nearest ? std::ceil(uptime / interval - 0.5) : std::ceil(uptime / interval - 1e-7);
  return k * interval;
}

FrameClock::Id FrameClock::add(Closure onFrame) {
  const Id id = nextId_++;
  clients_.push_back({id, std::make_shared<Closure>(std::move(onFrame)), std::nullopt});
  return id;
}

void FrameClock::remove(Id id) {
  std::erase_if(clients_, [id](const Client& c) { return c.id == id; });
  if (!ticking_) arm();
}

FrameClock::Client* FrameClock::find(Id id) {
  for (Client& c : clients_)
    if (c.id == id) return &c;
  return nullptr;
}

const FrameClock::Client* FrameClock::find(Id id) const {
  for (const Client& c : clients_)
    if (c.id == id) return &c;
  return nullptr;
}

void FrameClock::request(Id id, double uptime, Due due) {
  Client* client = find(id);
  if (!client) return;
  client->tick = tickFor(uptime, due);
  if (!ticking_) arm();
}

void FrameClock::cancel(Id id) {
  Client* client = find(id);
  if (!client || !client->tick) return;
  client->tick.reset();
  if (!ticking_) arm();
}

bool FrameClock::isRequested(Id id) const {
  const Client* client = find(id);
  return client && client->tick;
}

std::optional<double> FrameClock::dueTick(Id id) const {
  const Client* client = find(id);
  return client ? client->tick : std::nullopt;
}

std::optional<double> FrameClock::nextTick() const {
  std::optional<double> earliest;
  for (const Client& c : clients_)
    if (c.tick && (!earliest || *c.tick < *earliest)) earliest = c.tick;
  return earliest;
}

void FrameClock::arm() {
  const std::optional<double> earliest = nextTick();
  if (!earliest) {
    if (timer_) timer_->park();
    return;
  }
  if (!timer_) timer_ = scheduler_.createTimer([this] { tick(); });
  if (!timer_->isArmed() || timer_->fireTime() != *earliest) timer_->fireAt(*earliest);
}

void FrameClock::tick() {
  // A client's frame may let go of the last hold on this clock.
  const std::shared_ptr<FrameClock> keep = weak_from_this().lock();
  const double limit = scheduler_.uptime() + kTickSlack;
  // Everyone due now runs in this one turn; a frame asked for while they
  // run (each asks for its next one) waits for a later tick. The list is
  // the one kept from the last tick, taken while it is used, so a tick
  // allocates nothing once it has met its most clients.
  std::vector<std::pair<Id, double>> due = std::move(due_);
  due.clear();
  for (const Client& c : clients_)
    if (c.tick && *c.tick <= limit) due.emplace_back(c.id, *c.tick);
  ticking_ = true;
  for (const auto& [id, at] : due) {
    Client* client = find(id);
    // Removed, cancelled or moved by an earlier client's frame.
    if (!client || client->tick != at) continue;
    client->tick.reset();
    auto onFrame = client->onFrame;
    (*onFrame)();
  }
  ticking_ = false;
  due_ = std::move(due);
  arm();
}

}  // namespace tarnwick::render

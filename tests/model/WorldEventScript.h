// Scripted answers for the model's world-event service: each call answers
// with a fixed value, after an optional wait on the test's clock.
#pragma once

#include <utility>

#include "common/FakeWorldEventTransport.h"
#include "social/WorldEventService.h"
#include "support/ManualScheduler.h"
#include "support/Task.h"

namespace tarnwick::testing_model {

using testing::FakeWorldEventTransport;

template <class T>
Async<T> answerAfter(ManualScheduler& clock, double delay, T value) {
  if (delay > 0) co_await sleepFor(clock, delay);
  co_return std::move(value);
}

// An event of the day with room for the player, ending at `endsAt`.
inline WorldEventSnapshot worldEventSnapshot(std::string id, Date endsAt) {
  WorldEventSnapshot event;
  event.id = std::move(id);
  event.groupId = "g-1";
  event.seed = 7;
  event.endsAt = endsAt;
  event.maxHealth = 1000;
  event.partySize = 3;
  return event;
}

}  // namespace tarnwick::testing_model

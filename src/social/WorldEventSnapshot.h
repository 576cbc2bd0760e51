// The world event of a leaderboard group as the game server describes it:
// one boss of the day that every member fights in their own raid run, with
// the damage the whole party has dealt. Every "v1/events" request answers
// with a `WorldEventOutcome`, which holds the snapshot when there is one.
//
//   Result<WorldEventSnapshot, DecodeError> event = decodeWorldEventSnapshot(body);
//   if (event && event->isLive() && event->hasRoom()) offer(event->bossName());
//
// Decoding is strict: a missing required key, a value of the wrong type, a
// seed outside 64 bits or a date the server-date reader refuses fails the
// whole reply. Optional keys may be absent or null; unknown keys are
// ignored. Pure values, safe from any thread.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "support/Date.h"
#include "support/Json.h"
#include "support/Result.h"

namespace tarnwick {

struct WorldEventSnapshot {
  struct Member {
    std::string name;
    std::optional<std::string> hero;  // the raid hero's id
    double contribution = 0;          // damage this member dealt
    bool fallen = false;
    bool isMe = false;  // the player who asked
    friend bool operator==(const Member&, const Member&) = default;
  };

  std::string id;
  std::string groupId;
  std::int64_t seed = 0;
  Date endsAt;
  double maxHealth = 0;
  double dealt = 0;  // by the whole party
  std::optional<Date> partyLastStroke;
  std::optional<Date> killedAt;
  bool expired = false;
  std::int64_t partySize = 0;
  std::vector<Member> members;  // in the server's order

  bool isLive() const { return !killedAt && !expired; }
  // The first member marked as the player.
  const Member* me() const;
  // The player is in the party already, or there is a free place.
  bool hasRoom() const;
  // The boss the seed picks from the dungeon bosses of every difficulty rank
  // the monster catalogue knows, in rank order; "World Event" when none is.
  std::string bossName() const;
  static std::string bossName(std::int64_t seed, std::span<const std::string> roster);
  static const std::vector<std::string>& bossRoster();

  friend bool operator==(const WorldEventSnapshot&, const WorldEventSnapshot&) = default;
};

// The snapshot in a reply body.
Result<WorldEventSnapshot, DecodeError> decodeWorldEventSnapshot(std::string_view body);

struct WorldEventOutcome {
  enum class Kind {
    event,       // the server answered with the event
    none,        // 404: the group has no event today
    full,        // 409: the party is full
    over,        // 410: the event is over for today
    unreachable  // no token, no connection, another status or an unreadable reply
  };
  Kind kind = Kind::unreachable;
  std::optional<WorldEventSnapshot> snapshot;  // with `event` only

  static WorldEventOutcome of(WorldEventSnapshot snapshot) { return {Kind::event, std::move(snapshot)}; }
  static WorldEventOutcome of(Kind kind) { return {kind, std::nullopt}; }
  friend bool operator==(const WorldEventOutcome&, const WorldEventOutcome&) = default;
};

}  // namespace tarnwick

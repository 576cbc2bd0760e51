// Two players of one group share the day's world event on the test server.

#include <gtest/gtest.h>

#include <memory>

#include "common/server/TestEventRoutes.h"
#include "server/GameServerFixture.h"
#include "social/WorldEventService.h"

namespace tarnwick {
namespace {

using Kind = WorldEventOutcome::Kind;

class WorldEventEndToEndTest : public testing::GameServerFixture {
 protected:
  struct Player {
    std::shared_ptr<InMemoryTokenStore> tokens = std::make_shared<InMemoryTokenStore>();
    std::shared_ptr<LeaderboardService> client;
    std::unique_ptr<WorldEventService> events;
  };
  Player player(const std::string& name) {
    Player p;
    p.tokens->save(game.addPlayer(name));
    p.client = makeService(nullptr, p.tokens);
    p.events = std::make_unique<WorldEventService>(std::make_shared<LeaderboardEventTransport>(p.client), clock);
    return p;
  }
  static std::vector<std::string> names(const WorldEventSnapshot& event) {
    std::vector<std::string> out;
    for (const auto& member : event.members) out.push_back(member.name + (member.isMe ? " (me)" : ""));
    return out;
  }
};

TEST_F(WorldEventEndToEndTest, TwoPlayersOfOneGroupFightTheSameBoss) {
  Player ann = player("Ann");
  Player bo = player("Bo");
  const LocalCalendar utc = LocalCalendar::utc();
  const Date now = clock.now();

  const std::optional<WorldEventSnapshot> first = run(ann.events->refreshToday("g-1", now, utc));
  ASSERT_TRUE(first);
  EXPECT_EQ(server.requestCount(testing::TestEventRoutes::kSpawn), 1);
  EXPECT_EQ(first->endsAt, *utc.startOfNextDay(now));
  const std::optional<WorldEventSnapshot> second = run(bo.events->refreshToday("g-1", now, utc));
  ASSERT_TRUE(second);
  EXPECT_EQ(second->id, first->id);  // found, not spawned again
  EXPECT_EQ(server.requestCount(testing::TestEventRoutes::kSpawn), 1);

  ASSERT_EQ(run(ann.events->join(first->id, "knight")).kind, Kind::event);
  ASSERT_EQ(run(bo.events->join(first->id, "rogue")).kind, Kind::event);

  ann.events->lastStroke = now;
  ASSERT_TRUE(run(ann.events->report(first->id, false, now, 400)));
  const std::optional<WorldEventSnapshot> shared = run(bo.events->report(first->id, false, now, 250));
  ASSERT_TRUE(shared);
  EXPECT_EQ(shared->dealt, 650);
  EXPECT_EQ(names(*shared), (std::vector<std::string>{"Ann", "Bo (me)"}));
  EXPECT_EQ(shared->partyLastStroke, now.addingSeconds(0));
  EXPECT_EQ(bo.events->fight, shared);

  // Ann's next report, past the spacing, sees Bo's share.
  const std::optional<WorldEventSnapshot> seen = run(ann.events->report(first->id, false, now.addingSeconds(5), 450));
  ASSERT_TRUE(seen);
  EXPECT_EQ(seen->dealt, 700);
  EXPECT_EQ(names(*seen), (std::vector<std::string>{"Ann (me)", "Bo"}));
  EXPECT_EQ(seen->members[1].hero, "rogue");
}

}  // namespace
}  // namespace tarnwick

#include "leaderboard/GroupErrors.h"
#include "leaderboard/LeaderboardGroups.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarnwick {
namespace {

using Kind = LeaderboardGroupError::Kind;

HttpResponse reply(int status, std::string_view body) {
  HttpResponse response;
  response.status = status;
  response.body.assign(body.begin(), body.end());
  return response;
}

TEST(GroupErrors, FromResponseReadsStatusTagReasonAndLimitAndWordsEachCase) {
  struct Case {
    int status;
    const char* body;
    LeaderboardGroupError error;
    const char* message;
  };
  const std::vector<Case> cases = {
      {401, "", LeaderboardGroupError::of(Kind::notRegistered), "Pick a username first."},
      {403, R"({"_tag":"Banned"})", LeaderboardGroupError::of(Kind::banned),
       "This install cannot use the leaderboard."},
      {403, R"({"_tag":"banned"})", LeaderboardGroupError::of(Kind::forbidden), "Only the owner can do that."},
      {403, R"({"_tag":"Forbidden"})", LeaderboardGroupError::of(Kind::forbidden), "Only the owner can do that."},
      {403, "", LeaderboardGroupError::of(Kind::forbidden), "Only the owner can do that."},
      {404, R"({"_tag":"NotFound"})", LeaderboardGroupError::of(Kind::notFound),
       "No guild uses that code. Check it with whoever shared it."},
      {409, R"({"reason":"full","limit":50})", LeaderboardGroupError::limited(Kind::full, 50),
       "This guild is full (50 players)."},
      {409, R"({"reason":"full","limit":1200})", LeaderboardGroupError::limited(Kind::full, 1200),
       "This guild is full (1,200 players)."},
      {409, R"({"_tag":"Conflict","reason":"created","limit":3})",
       LeaderboardGroupError::limited(Kind::tooManyCreated, 3),
       "You own 3 guilds already. Delete one to create another."},
      {409, R"({"reason":"teams","limit":8})", LeaderboardGroupError::limited(Kind::tooManyTeams, 8),
       "This guild has 8 clans already. Delete one to add another."},
      {409, R"({"reason":"Full","limit":1200})", LeaderboardGroupError::limited(Kind::tooManyJoined, 1200),
       "You're in 1200 guilds already. Leave one to join another."},
      {409, R"({"reason":"joined","limit":10})", LeaderboardGroupError::limited(Kind::tooManyJoined, 10),
       "You're in 10 guilds already. Leave one to join another."},
      {409, R"({"limit":4})", LeaderboardGroupError::limited(Kind::tooManyJoined, 4),
       "You're in 4 guilds already. Leave one to join another."},
      {409, "", LeaderboardGroupError::limited(Kind::tooManyJoined, 0),
       "You're in 0 guilds already. Leave one to join another."},
      // A limit of the wrong type spoils the whole body.
      {409, R"({"reason":"full","limit":"50"})", LeaderboardGroupError::limited(Kind::tooManyJoined, 0),
       "You're in 0 guilds already. Leave one to join another."},
      {422, R"({"reason":"Pick a kinder name."})", LeaderboardGroupError::invalidName("Pick a kinder name."),
       "Pick a kinder name."},
      {422, "", LeaderboardGroupError::invalidName("That name is not allowed."), "That name is not allowed."},
      {422, R"({"_tag":"Invalid"})", LeaderboardGroupError::invalidName("That name is not allowed."),
       "That name is not allowed."},
      {429, "", LeaderboardGroupError::of(Kind::rateLimited), "Too many tries. Wait a minute and try again."},
      {418, "", LeaderboardGroupError::of(Kind::server), "The Tarnwick server had a problem. Try again in a moment."},
      {400, R"({"reason":"full"})", LeaderboardGroupError::of(Kind::server),
       "The Tarnwick server had a problem. Try again in a moment."},
      {500, "", LeaderboardGroupError::of(Kind::server), "The Tarnwick server had a problem. Try again in a moment."},
      {503, "<html>", LeaderboardGroupError::of(Kind::server),
       "The Tarnwick server had a problem. Try again in a moment."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.status) + " " + c.body);
    const LeaderboardGroupError error = LeaderboardGroupError::fromResponse(reply(c.status, c.body));
    EXPECT_EQ(error, c.error);
    EXPECT_EQ(error.message("en_US"), c.message);
  }
}

TEST(GroupErrors, OnlyTheFullGuildGroupsItsNumberForTheLocale) {
  EXPECT_EQ(LeaderboardGroupError::limited(Kind::full, 1200).message("de_DE"), "This guild is full (1.200 players).");
  EXPECT_EQ(LeaderboardGroupError::limited(Kind::tooManyTeams, 1200).message("de_DE"),
            "This guild has 1200 clans already. Delete one to add another.");
  EXPECT_EQ(LeaderboardGroupError::of(Kind::unreachable).message(),
            "You're offline. Try again when you're connected.");
}

TEST(GroupErrors, DecodeGroupReplyReadsSuccessAndFailsOtherwise) {
  EXPECT_EQ(LeaderboardGroups::decodeGroupPreview(reply(200, R"({"name":"Owls","members":3,"isMember":false})")).value(),
            (LeaderboardGroupPreview{"Owls", 3, false}));
  EXPECT_EQ(LeaderboardGroups::decodeGroupPreview(reply(200, R"({"name":"Owls"})")).error(),
            LeaderboardGroupError::of(Kind::server));
  EXPECT_EQ(LeaderboardGroups::decodeGroupPreview(reply(404, "")).error(), LeaderboardGroupError::of(Kind::notFound));
  EXPECT_EQ(LeaderboardGroups::decodeGroupList(reply(201, R"({"groups":[]})")).value().groups.size(), 0u);
  // One guild with a role the game does not know spoils the list.
  EXPECT_EQ(LeaderboardGroups::decodeGroupList(
                reply(200, R"({"groups":[{"id":"g1","name":"Owls","code":"K7M2QX9P","role":"admiral","members":1,)"
                           R"("ownerName":"Wren","createdAt":"2026-01-01T00:00:00Z"}]})"))
                .error(),
            LeaderboardGroupError::of(Kind::server));
  EXPECT_EQ(LeaderboardGroups::decodeGroupList(reply(429, "")).error(), LeaderboardGroupError::of(Kind::rateLimited));
}

}  // namespace
}  // namespace tarnwick

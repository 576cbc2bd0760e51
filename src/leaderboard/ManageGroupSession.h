// ManageGroupSession: the manage panel's state and every server action it
// starts, apart from its widgets. One runner with one busy flag and one
// error line takes each action (new code, rename, remove a member, leave,
// delete); the member list loads on first show and whenever the cached
// record's member count changes, beside any action and without the busy
// flag.
//
//   auto session = ManageGroupSession::make({groups, vm.screenRequests(), onClose, onChange}, guild);
//   session->appear();                      // loads the member list
//   session->ask(Confirm::leave());         // opens "Leave <guild>?"
//   session->confirm();                     // runs it; closes the confirmation when it ends
//
// The requests run in the given scope, which outlives the panel, so what an
// action does to the guild model (upsert, forgetGroup, removeGroup, the
// refresh after a removal) happens even after the panel has closed; the
// session's own state and callbacks are touched only while it is alive and
// not detached. A guild the server no longer has (`notFound`) is dropped
// with its notice and closes the panel with no error line.
//
// Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "leaderboard/GroupErrors.h"
#include "leaderboard/GroupRecords.h"
#include "leaderboard/ManageGroupRules.h"
#include "support/Result.h"
#include "support/Task.h"

namespace tarnwick {

class LeaderboardGroups;

class ManageGroupSession final : public std::enable_shared_from_this<ManageGroupSession> {
 public:
  using Confirm = manageGroup::Confirm;

  struct Setup {
    LeaderboardGroups& groups;
    TaskScope& requests;              // outlives the panel: the model's screen requests
    std::function<void()> onClose;    // closes the panel
    std::function<void()> onChange;   // after every change of the state
  };

  static std::shared_ptr<ManageGroupSession> make(Setup setup, LeaderboardGroup group);
  ManageGroupSession(const ManageGroupSession&) = delete;
  ManageGroupSession& operator=(const ManageGroupSession&) = delete;

  const manageGroup::ViewState& state() const { return state_; }
  const LeaderboardGroup& group() const { return group_; }

  // The panel is gone: nothing calls back from now on.
  void detach();

  // The panel shows for the first time: the member list loads (once).
  void appear();
  // The cached record of the guild, looked up again by the presenter; a
  // changed member count loads the list again.
  void setGroup(LeaderboardGroup group);

  // Opens a confirmation in place of any open one; sends nothing.
  void ask(Confirm confirm);
  // Closes the open confirmation; sends nothing.
  void cancel();
  // Runs the open confirmation's action; it closes when the action has ended.
  void confirm();

  // "Rename…": the field takes the guild's current name, the row shows or hides.
  void toggleRename();
  void setNewName(std::string name);
  // Renames to the typed name when the name rules accept it; the row hides
  // after a rename that ends without an error.
  void saveName();

  void loadMembers();

 private:
  enum class Action { newCode, rename, remove, leave, erase };
  struct Weak {
    std::weak_ptr<ManageGroupSession> session;
    // The session, while it is alive and attached.
    std::shared_ptr<ManageGroupSession> lock() const;
  };

  ManageGroupSession(Setup setup, LeaderboardGroup group);
  void run(Action action, std::function<void(ManageGroupSession&)> after);
  static Async<void> runTask(Weak self, LeaderboardGroups* groups, LeaderboardGroup group,
                             Async<Status<LeaderboardGroupError>> action,
                             std::function<void(ManageGroupSession&)> after, bool closesOnSuccess);
  static Async<Status<LeaderboardGroupError>> perform(LeaderboardGroups* groups, LeaderboardGroup group,
                                                     Action action, std::string newName,
                                                     std::optional<LeaderboardGroupMember> member);
  static Async<void> loadTask(Weak self, LeaderboardGroups* groups, LeaderboardGroup group);
  void changed();
  void close();

  LeaderboardGroups& groups_;
  TaskScope& requests_;
  std::function<void()> onClose_;
  std::function<void()> onChange_;
  LeaderboardGroup group_;
  manageGroup::ViewState state_;
  bool appeared_ = false;
  bool detached_ = false;
  TaskHandle load_;
};

}  // namespace tarnwick

// InviteGroupPanel: how to bring people into a guild. "<guild> is ready"
// right after creating it (with a gold "Done" besides the frame's), else
// "Invite to <guild>"; the guild's code card and a note on who can make a
// new code.
//
// GroupCodeCard: the code in large type, selectable, spelled out for a
// screen reader; "Copy link" leaves exactly the invitation link on the
// clipboard and shows "Copied" for 2 s (each press its own wait on the
// scheduler's uptime clock, the first to end turning it off); "Share…"
// offers the whole invite message.
//
//   auto* panel = new InviteGroupPanel(guild, /*justCreated=*/true, scheduler, onDone);
//
// Main thread only.
#pragma once

#include <QWidget>

#include <functional>

#include "leaderboard/GroupRecords.h"
#include "support/Task.h"

class QLabel;
class QPushButton;

namespace tarnwick {
class Scheduler;
namespace ui {
class GoldButton;
}
}  // namespace tarnwick

namespace tarnwick::leaderboard {

class GroupPanelFrame;

class GroupCodeCard final : public QWidget {
 public:
  GroupCodeCard(LeaderboardGroup group, Scheduler& scheduler, QWidget* parent = nullptr);

  bool isCopied() const { return copied_; }

  QLabel* codeLabel() const { return code_; }
  QPushButton* copyButton() const { return copy_; }
  QPushButton* shareButton() const { return share_; }

 private:
  void copy();
  Async<void> confirmCopy();
  void apply();

  LeaderboardGroup group_;
  bool copied_ = false;
  QLabel* code_;
  QPushButton* copy_;
  QPushButton* share_;
  // Declared last: destroyed first, so no wait outlives the card.
  TaskScope waits_;
};

class InviteGroupPanel final : public QWidget {
 public:
  InviteGroupPanel(const LeaderboardGroup& group, bool justCreated, Scheduler& scheduler, std::function<void()> onDone,
                   QWidget* parent = nullptr);

  GroupPanelFrame* frame() const { return frame_; }
  GroupCodeCard* card() const { return card_; }
  QLabel* note() const { return note_; }
  // The gold "Done" under the card; null unless just created.
  ui::GoldButton* doneButton() const { return done_; }

 private:
  GroupPanelFrame* frame_;
  GroupCodeCard* card_;
  QLabel* note_;
  ui::GoldButton* done_ = nullptr;
};

}  // namespace tarnwick::leaderboard

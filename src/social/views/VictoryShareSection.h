// VictoryShareSection: the block on a victory screen that gets the player a
// public link to the victory. It asks for a leaderboard username when the
// player has none (registering it), has the payload made, posts it and then
// shows the returned link with Copy and the share button. It knows nothing
// of raids or rushes: a wrapper gives it the link already made, the payload
// maker and what to do with a new link.
//
//   auto* section = new VictoryShareSection(vm, link, makePayload, onShared, parent);
//   section->setLink(newLink);   // the host's link for this victory
//
// The share runs in the model's `screenRequests()` scope and is never
// cancelled: a share that ends after the section is gone still hands its
// link to `onShared`, and touches the section only while it exists. The
// link and every message are plain text. Main thread only.
#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>

#include "server/WebURL.h"
#include "social/RunSharePayload.h"
#include "support/Observable.h"
#include "support/Scheduler.h"
#include "support/Task.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace tarnwick {
class GameViewModel;
}

namespace tarnwick::social::views {

class VictoryShareSection final : public QWidget {
 public:
  using MakePayload = std::function<Async<std::optional<RunSharePayload>>(std::string username)>;
  using OnShared = std::function<void(const WebURL&)>;

  VictoryShareSection(GameViewModel& vm, std::optional<WebURL> link, MakePayload makePayload, OnShared onShared,
                      QWidget* parent = nullptr);
  ~VictoryShareSection() override;

  // The link made for this victory: present shows the link view.
  void setLink(std::optional<WebURL> link);
  const std::optional<WebURL>& link() const { return link_; }

  // The player's decisions, as the buttons and the field's Return run them.
  void startShare();
  void copyLink();

  bool askingName() const { return askingName_; }
  bool working() const { return working_; }
  bool copied() const { return copied_; }
  const std::optional<std::string>& error() const { return error_; }

 private:
  static Async<void> share(GameViewModel& vm, QPointer<VictoryShareSection> self, std::string typed,
                           MakePayload makePayload, OnShared onShared);
  void finish(std::optional<std::string> error);
  bool declined() const;
  std::string typedName() const;
  void refresh();

  GameViewModel& vm_;
  std::optional<WebURL> link_;
  MakePayload makePayload_;
  OnShared onShared_;
  bool askingName_ = false;
  bool working_ = false;
  std::optional<std::string> error_;
  bool copied_ = false;
  DelayedCall copiedReset_;
  Subscription accountWatch_;

  QPushButton* shareButton_ = nullptr;
  QLabel* declinedNote_ = nullptr;
  QWidget* prompt_ = nullptr;
  QLineEdit* field_ = nullptr;
  QPushButton* promptShare_ = nullptr;
  QLabel* hint_ = nullptr;
  QWidget* linkView_ = nullptr;
  QLabel* linkText_ = nullptr;
  QPushButton* copyButton_ = nullptr;
  QToolButton* shareLinkButton_ = nullptr;
  QLabel* errorLine_ = nullptr;
  QLabel* caption_ = nullptr;
};

}  // namespace tarnwick::social::views

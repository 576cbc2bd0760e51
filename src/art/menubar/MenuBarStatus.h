// MenuBarStatus: the tray item kept in step with the game. It joins the
// label (the state and its texts), the pictures, the swing and the art
// preparation, and hands the result to the item that shows it.
//
// The item is given a picture only when it is another picture (the cache
// returns the same one for an equal scene), and texts only when they change.
//
//   MenuBarStatus status(game, MenuBarPictures::shared(), trayItem, {});
//   status.appear();   // while the item is on the desktop
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "art/menubar/MenuBarLabel.h"
#include "art/menubar/MenuBarPictures.h"
#include "art/menubar/MenuBarSwing.h"
#include "support/Task.h"

namespace tarnwick {

// The picture that shows the state.
BitmapRef menuBarPicture(const LabelState& state, MenuBarPictures& pictures);

// The item on the desktop, as the status sees it.
class StatusSurface : public SwingItem {
 public:
  // A null picture is the empty one.
  virtual void setPicture(const BitmapRef& picture) = 0;
  virtual void setTexts(const std::string& help, const std::string& accessibility) = 0;
};

class MenuBarStatus {
 public:
  // Brings in the art a state needs (the hero, then the classic scene or the
  // raid creature); the store's revision rises when it arrives.
  using ArtPreparation = std::function<Async<void>(LabelState)>;

  struct Options {
    Scheduler* scheduler = nullptr;                   // the main scheduler when null
    layers::ArtworkRevisionFeed* artwork = nullptr;   // the process's when null
    MenuBarLabel::Revision revision;                  // the art store's when empty
    ArtPreparation prepare;                           // the art store's when empty
    MenuBarSwing::Roll roll;                          // the system's when empty
  };

  MenuBarStatus(GameViewModel& model, MenuBarPictures& pictures, StatusSurface& surface, Options options);
  ~MenuBarStatus();
  MenuBarStatus(const MenuBarStatus&) = delete;
  MenuBarStatus& operator=(const MenuBarStatus&) = delete;

  void appear();
  void disappear();

  const MenuBarLabel& label() const { return label_; }
  MenuBarSwing& swing() { return swing_; }
  int pictureUpdates() const { return pictureUpdates_; }

 private:
  void present(const LabelState& state);

  MenuBarPictures& pictures_;
  StatusSurface& surface_;
  Scheduler& scheduler_;
  ArtPreparation prepare_;
  MenuBarLabel label_;
  MenuBarSwing swing_;
  TaskScope tasks_;
  TaskHandle preparation_;
  std::array<std::string, 6> preparedKey_;
  bool preparing_ = false;
  BitmapRef picture_;
  bool pictureSet_ = false;
  std::string help_, accessibility_;
  int pictureUpdates_ = 0;
};

// The art store's preparation for a state.
Async<void> prepareMenuBarArt(LabelState state);

}  // namespace tarnwick

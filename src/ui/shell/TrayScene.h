// The tray item following the game: the scene, its tooltip and accessible
// name on the status item, and the swing's frames in the picture's place.
//
// The application makes the presence from the model and the item and keeps
// it while the item is on the desktop.
//
//   auto tray = makeTrayPresence(game, item);
//   tray->appear();
#pragma once

#include <QImage>

#include <memory>

#include "art/menubar/MenuBarStatus.h"
#include "ui/shell/StatusItem.h"

namespace tarnwick {
class GameViewModel;
}

namespace tarnwick::shell {

class TrayPresence {
 public:
  virtual ~TrayPresence() = default;
  // Follows the game and plays swings from now on; `disappear` stops both.
  virtual void appear() = 0;
  virtual void disappear() = 0;
  // How many times the item was given a new picture.
  virtual int pictureUpdates() const = 0;
};

// Over the process's pictures, art store and scheduler.
std::unique_ptr<TrayPresence> makeTrayPresence(GameViewModel& game, StatusItem& item);

// The pictures the presence's status hands the item, shown on it: each
// square tray icon composed from its picture's scene, and the wide picture
// drawn only when the item shows it (the stand-in window of a desktop
// without a tray). From now on `pictures` draws its pictures on demand.
std::unique_ptr<StatusSurface> makeTrayScene(StatusItem& item, MenuBarPictures& pictures);

}  // namespace tarnwick::shell

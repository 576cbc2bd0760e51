// StatusItem: the game's place on the desktop. A tray icon (a
// StatusNotifierItem or an XEmbed tray icon, whichever the desktop hosts)
// whose click opens the status window; where the desktop has no tray at all,
// a small always-on-top window of its own stands in the icon's place, which
// is said once on the standard error.
//
// The one command, "Quit Tarnwick" on Ctrl+Q, is in the item's menu, in the
// status window and in the stand-in window.
//
//   StatusItem item(campfireIcon());
//   item.setContent(new QLabel("Tarnwick"));
//   item.onQuit = [&] { lifecycle.quit(); };
//   item.show();
#pragma once

#include <QAction>
#include <QIcon>
#include <QImage>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QSystemTrayIcon>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/shell/PopoverOpening.h"
#include "ui/shell/StatusWindow.h"

namespace tarnwick::platform {
class TrayIconPainter;
}

namespace tarnwick::shell {

inline constexpr char kNoTrayNotice[] =
    "tarnwick: this desktop has no system tray; showing a small window instead.\n";

class StatusItem final : public QObject, public StatusButton {
  Q_OBJECT

 public:
  explicit StatusItem(QIcon icon);
  ~StatusItem() override;

  // "Quit Tarnwick" was chosen or Ctrl+Q pressed.
  std::function<void()> onQuit;

  // The status window's content; the window takes it over.
  void setContent(QWidget* content);
  // Puts the item on the desktop: in the tray when there is one, else the
  // stand-in window.
  void show();
  // Runs `then` once, on the event loop, after the icon was first painted in
  // the tray, or at once where there is no XEmbed icon to wait for (a
  // notifier tray, the stand-in window); at most kIconShownLimitMs later
  // when the tray never paints it. Launch work waits for it, so the icon
  // shows first.
  void afterIconShown(std::function<void()> then);
  static constexpr int kIconShownLimitMs = 250;
  // A line the player must see beside the game's name in the item's tooltip
  // (that progress is not being saved, say); none leaves the name alone.
  void setNotice(const std::optional<std::string>& notice);
  QString toolTip() const;
  // The scene composed again for a square tray icon `side` pixels wide; a
  // null image leaves that size to the scaled scene.
  using SceneIcons = std::function<QImage(int side)>;
  // The whole scene, made only when something shows it: a tray icon whose
  // every size `icons` draws never does, and drawing it costs more than the
  // rest of a stroke.
  using ScenePicture = std::function<QImage()>;
  // The game's scene (a 120 × 48 pixel picture) in place of the item's own
  // picture: the square tray icon at every size the desktop asks for comes
  // from `icons` (the scene fitted into the square where it has none), the
  // stand-in window shows it whole at 60 × 24 points.
  void setScene(const QImage& scene, SceneIcons icons = {});
  // The tray icon setScene would make for `scene` at the tray's size now, for
  // a caller that keeps it: a swing shows the same few frames on every strike.
  QIcon sceneIcon(const QImage& scene, const SceneIcons& icons) const;
  QIcon sceneIcon(const ScenePicture& scene, const SceneIcons& icons) const;
  // setScene with the icon made by sceneIcon at the same iconWidth().
  void showScene(const QImage& scene, const QIcon& icon, SceneIcons icons = {});
  void showScene(ScenePicture scene, const QIcon& icon, SceneIcons icons = {});
  // The icon's width in pixels, from the size the tray last gave Qt's icon
  // widget (no request to the X server); 0 where the tray does not say.
  int iconWidth() const;
  // What the tooltip says about the scene, and the stand-in's accessible name.
  void setHelp(const QString& help);
  void setAccessibleLabel(const QString& label);
  // The scene shown last, made now if nothing has shown it yet.
  const QImage& scene() const;
  const QIcon& icon() const { return icon_; }

  bool usesTray() const { return tray_ != nullptr; }
  StatusWindow& window() { return window_; }
  const StatusWindow& window() const { return window_; }
  QWidget* standInWindow() const { return standIn_.get(); }

  // StatusButton
  bool isShown() const override;
  bool isWindowOpen() const override;
  bool isApplicationActive() const override;
  void click() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void toggleWindow();
  QRect anchor() const;
  // Gives the tray icon its picture. Where Qt's icon widget sits in an
  // XEmbed tray of the panel's depth, the picture is put on its window by a
  // painter of ours once Qt has painted it the first time, and the widget
  // only keeps the icon: its own repaints wait for the server before each
  // frame (see platform/x11/TrayIconPainter.h). Anywhere else Qt paints it.
  void showTrayIcon(const QIcon& icon);
  platform::TrayIconPainter* iconPainter();
  // The icon as Qt's widget paints it, made once for each icon and size.
  void paintTrayIcon();
  void repaintTrayIconSoon();
  // Qt's own widget for the icon in an XEmbed tray (none in a notifier
  // tray). Its size is the icon's, read here and not asked of the X server:
  // the tray icon's geometry asks the server where the icon is on every
  // call, and a swing redraws the icon several times a stroke.
  QWidget* trayIconWidget() const;
  void showStandIn();

  QIcon icon_;
  StatusWindow window_;
  QAction quit_;
  QMenu menu_;
  std::unique_ptr<QSystemTrayIcon> tray_;
  // Goes before the tray icon, while the window it paints on is still there.
  std::unique_ptr<platform::TrayIconPainter> iconPainter_;
  bool iconPainterTried_ = false;
  mutable bool iconPainted_ = false;
  bool iconRepaintDue_ = false;
  struct PaintedIcon {
    qint64 icon = 0;
    QSize size;
    QImage picture;
    // What the painter keeps the picture under.
    std::uint64_t serial = 0;
  };
  std::vector<PaintedIcon> paintedIcons_;
  std::uint64_t paintedSerial_ = 0;
  std::unique_ptr<QWidget> standIn_;
  bool notifierTray_ = false;
  QString notice_;
  QString help_ = QStringLiteral("Tarnwick");
  QString accessibleLabel_ = QStringLiteral("Tarnwick");
  ScenePicture scenePicture_;
  mutable QImage scene_;  // what scenePicture_ made, once something asked
  SceneIcons sceneIcons_;
  mutable QPointer<QWidget> trayIconWidget_;
};

// Whether one of the game's own windows is shown: the status window, the
// stand-in window or any other top-level window of the game, but not the
// widget Qt itself shows for the icon in an XEmbed tray, which is the
// panel's, not a window of ours. Asks the X server nothing.
bool showsAnyGameWindow(const StatusItem* item);

// The square icon sizes a scene is drawn at: the tray icon's width when it
// has one, else 16, 22, 24, 32 and 48 pixels, each times `scale`.
QList<int> traySceneSizes(int trayWidth, double scale);
// The scene scaled by nearest neighbour to `side` pixels wide and centred in
// a clear `side` × `side` picture.
QImage sceneIconImage(const QImage& scene, int side);

}  // namespace tarnwick::shell

// BossFightView: the game's one window. It picks from the model which screen
// fills it (mainwindow/MainWindowRules.h), and on the main panel lays out the
// keyboard banner, the header, the tab bar, the recap, the tab content and
// the status footer, with the first-kill or invitation card and the
// achievement toast over them. While the window is not exposed it holds only
// a clear box of its last size, so the model's changes redraw nothing.
//
//   auto* view = new BossFightView(vm, Tab::combat, /*observesWindowVisibility=*/true);
//   statusWindow.setContent(view);
#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

#include "mainwindow/BossFightState.h"

namespace tarnwick {
class GameViewModel;
class WardrobeOverlay;
namespace layers {
class ModelFeed;
}
namespace ui {
class JourneyMapButton;
}
}  // namespace tarnwick

namespace tarnwick::mainwindow {

class GameStatusFooter;
class WindowCard;

// The stand-in card of a tab's content that other parts of the game draw;
// null for a tab whose screen is built.
QWidget* standInTabContent(TabContent kind);

class SettingsGearButton;
class TabBarButton;
class WindowVisibilityReader;

class BossFightView final : public QWidget {
 public:
  // Makes a tab's content widget; null leaves that tab to the view's own.
  using ContentFactory = std::function<QWidget*(TabContent, GameViewModel&)>;

  BossFightView(GameViewModel& vm, Tab selectedTab, bool observesWindowVisibility, QWidget* parent = nullptr);
  ~BossFightView() override;

  // Replaces the content factory (the default one makes the built tabs and
  // stand-in cards for the rest).
  void setContentFactory(ContentFactory factory);
  // The radius of the window's corners: 0 draws it square, for a desktop
  // that cannot show the corners transparent.
  void setCornerRadius(double radius);
  double cornerRadius() const { return cornerRadius_; }

  BossFightState& state() { return *state_; }
  Screen shownScreen() const { return shown_; }
  // The main panel's parts, for tests and screenshots; null while not shown.
  QWidget* panel() const { return panel_; }
  QWidget* banner() const { return banner_; }
  QWidget* recap() const { return recap_; }
  QWidget* toast() const { return toast_; }
  QWidget* content() const { return content_; }
  QWidget* footer() const;
  QWidget* cardOverlay() const { return cardOverlay_; }
  std::vector<TabBarButton*> tabButtons() const;
  SettingsGearButton* gear() const { return gear_; }
  // The open wardrobe over everything the view shows.
  WardrobeOverlay* wardrobe() const { return wardrobe_; }

  QSize sizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void route();
  void showScreen(Screen screen);
  void buildPanel();
  void refreshPanel();
  void refreshContent();
  void refreshOverlays();
  QWidget* makeCardScreen(QWidget* inner);
  QWidget* defaultContent(TabContent kind);

  GameViewModel& vm_;
  std::unique_ptr<BossFightState> state_;
  ContentFactory factory_;
  std::unique_ptr<layers::ModelFeed> router_, panelFeed_, contentFeed_, overlayFeed_;
  std::unique_ptr<AchievementToastExpiry> toastExpiry_;
  WindowVisibilityReader* reader_ = nullptr;
  WardrobeOverlay* wardrobe_ = nullptr;
  Screen shown_ = Screen::hiddenPlaceholder;
  bool hasShown_ = false;
  QWidget* screen_ = nullptr;
  WindowCard* card_ = nullptr;  // the screen's card: the panel or a card screen
  double cornerRadius_ = kWindowCornerRadius;
  QWidget* panel_ = nullptr;
  QWidget* banner_ = nullptr;
  QWidget* header_ = nullptr;
  QWidget* tabBar_ = nullptr;
  QWidget* recap_ = nullptr;
  QWidget* contentBox_ = nullptr;
  QWidget* content_ = nullptr;
  std::optional<TabContent> contentKind_;
  GameStatusFooter* footer_ = nullptr;
  QWidget* footerBox_ = nullptr;
  QWidget* cardOverlay_ = nullptr;
  QWidget* toast_ = nullptr;
  SettingsGearButton* gear_ = nullptr;
  std::vector<TabBarButton*> tabButtons_;
};

// The status footer: the hero, the damage of one stroke and, in classic play,
// the equipped weapon; rebuilt when what it reads changes.
class GameStatusFooter final : public QWidget {
 public:
  explicit GameStatusFooter(GameViewModel& vm, QWidget* parent = nullptr);
  ~GameStatusFooter() override;
  QString heroName() const;
  QString weaponName() const;
  QString damageText() const;
  // The raid run's journey button; null outside a run.
  ui::JourneyMapButton* journeyButton() const;

 private:
  void rebuild();
  GameViewModel& vm_;
  // Kept across rebuilds, so an open map stays open while the run goes on.
  QPointer<ui::JourneyMapButton> journey_;
  std::unique_ptr<layers::ModelFeed> feed_;
};

}  // namespace tarnwick::mainwindow

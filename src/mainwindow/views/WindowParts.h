// The main window's small parts: the tab icon and the battle sword, the tab button, the settings gear with its
// popup, the window visibility reader, the rounded boxes the panel is made
// of, and the stand-in card of a screen another part of the game draws.
#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QPointer>
#include <QRegion>
#include <QPushButton>
#include <QWidget>
#include <QWindow>

#include <functional>
#include <string>
#include <string_view>

#include "mainwindow/MainWindowRules.h"
#include "mainwindow/views/SettingsPanel.h"

namespace tarnwick {
class GameViewModel;
}

namespace tarnwick::mainwindow {

QColor qColor(const layers::Color& color);

// The battle sword filled in `box` with `tint`.
void drawBattleSword(QPainter& painter, const QRectF& box, const QColor& tint);

// A symbol in a fixed box, hidden from accessibility.
class SymbolView final : public QWidget {
 public:
  SymbolView(std::string symbol, QColor tint, QSize box, double points, QWidget* parent = nullptr);
  void setSymbol(std::string symbol, QColor tint);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  std::string symbol_;
  QColor tint_;
  double points_;
};

// A tab's icon in 20 × 20: its symbol, or the sword when it has none.
class TabBarIcon final : public QWidget {
 public:
  explicit TabBarIcon(std::string symbol, QWidget* parent = nullptr);
  void setTint(QColor tint);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  std::string symbol_;
  QColor tint_{Qt::white};
};

// A rounded box: a fill, an optional inside stroke, children laid out by the
// caller.
class RoundedBox : public QWidget {
 public:
  RoundedBox(QColor fill, QColor stroke, double radius, double strokeWidth, QWidget* parent = nullptr);
  void setColors(QColor fill, QColor stroke);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  // Where the box is its fill alone, in its own coordinates.
  QRegion interior() const;

  QColor fill_, stroke_;
  double radius_, strokeWidth_;
};

// One tab bar button: icon with its badge, the title, the selected look.
class TabBarButton final : public QAbstractButton {
 public:
  TabBarButton(const TabButton& spec, QWidget* parent = nullptr);
  Tab tab() const { return tab_; }
  void setSelectedLook(bool selected);
  void setBadge(bool shown);
  bool badgeShown() const { return badge_; }
  // The accessibility value ("3 rewards ready"; empty for none).
  void setAccessibilityValue(const std::string& value);
  QString accessibilityValue() const { return value_; }
  QSize sizeHint() const override { return {64, 52}; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  Tab tab_;
  QString title_;
  TabBarIcon* icon_;
  bool badge_ = false;
  QString value_;
};

// The header's gear: toggles a 360 × 560 popup under itself holding the
// settings panel; a click outside closes it and clears `isPresented`, and a
// click outside the popup window it hangs from too closes that as well.
class SettingsGearButton final : public QAbstractButton {
 public:
  SettingsGearButton(GameViewModel& vm, QWidget* parent = nullptr);
  // The popup hangs from the window, not from the gear: it goes with the gear
  // (a screen change that drops the header closes the settings).
  ~SettingsGearButton() override;
  bool isPresented() const { return popup_ && popup_->isVisible(); }
  QWidget* popup() const { return popup_; }
  CombatFeedbackSettingsView* panel() const { return panel_; }
  // What each new panel talks to besides the model (tests give their own).
  void setPanelServices(CombatFeedbackSettingsView::Services services) { panelServices_ = std::move(services); }
  QSize sizeHint() const override { return {26, 26}; }

 protected:
  void paintEvent(QPaintEvent*) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void toggle();

  GameViewModel& vm_;
  QPointer<QWidget> popup_;
  QPointer<CombatFeedbackSettingsView> panel_;
  CombatFeedbackSettingsView::Services panelServices_;
  qint64 closedAt_ = -1;
};

// Follows whether the window holding it is exposed: visibility changes and
// expose events of its window, plus one queued report when it enters a
// window. Writes through `report` only on a change; lets every click through.
class WindowVisibilityReader final : public QWidget {
 public:
  WindowVisibilityReader(std::function<bool()> current, std::function<void(bool)> write, QWidget* parent);
  ~WindowVisibilityReader() override;
  // The report of the window's state now (what the queued report sends).
  void reportNow();

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void attach();
  void report(bool visible);

  std::function<bool()> current_;
  std::function<void(bool)> write_;
  QPointer<QWindow> window_;
};

// The stand-in of a screen another part of the game draws: an empty card
// titled in the player's words. Its object name is the screen's type name,
// for tests to find it; the player never sees that name.
QWidget* standInCard(std::string_view title, std::string_view typeName, QWidget* parent = nullptr, double points = 14);

// One way on from a stand-in card, until the screen it stands for lands: a
// named button that runs one model operation.
QPushButton* addStandInAction(QWidget* card, std::string_view label, const char* name, std::function<void()> action);

}  // namespace tarnwick::mainwindow

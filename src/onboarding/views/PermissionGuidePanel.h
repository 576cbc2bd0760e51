// The permission guide's floating window: frameless, above other windows,
// shown without taking the focus, 300 × 108. One line of advice, the
// command tile with its "Copy" button when there is a command, and a close
// control. "Copy" goes through ui::Pasteboard; the game never runs the
// command.
//
//   installGuidePanel(PermissionGuide::shared(), window());   // before start
#pragma once

#include <QPointer>
#include <QWidget>

#include "onboarding/PermissionGuide.h"

class QLabel;
class QPushButton;

namespace tarnwick::onboarding {

class PermissionGuidePanel final : public QWidget, public GuidePanel {
 public:
  // `game` is the window whose screen the panel stands on.
  explicit PermissionGuidePanel(QWidget* game);

  void show(const GuideText& text, layers::Point origin) override;
  void hide() override;
  std::vector<GuideScreen> screens() const override;
  std::optional<layers::Rect> gameScreenArea() const override;

  const GuideText& shownText() const { return text_; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QPointer<QWidget> game_;
  GuideText text_;
  QLabel* line_;
  QWidget* tile_;
  QLabel* command_;
  QPushButton* copy_;
};

// Lets the guide make this panel beside `game`'s window, unless a maker is
// set already (the first window's, or a test's fake).
void installGuidePanel(PermissionGuide& guide, QWidget* game);

}  // namespace tarnwick::onboarding

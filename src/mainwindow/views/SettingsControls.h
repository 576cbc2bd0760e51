// The settings panel's building blocks, so every card, heading, switch row
// and note looks the same: `SettingsSectionTitle`, `SettingsNote`,
// `settingsToggleRow`, `settingsRowLabel` (a full-width bordered button),
// `SettingsCard` (the card look) and `CollapsibleSettingsSection`.
//
// A tint reaches the controls inside through the palette's Highlight role:
// a switch or a segment draws its "on" state in it. Outside a tinted
// section that role is the desktop's accent colour.
#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVariantAnimation>

#include <functional>
#include <optional>
#include <string>

class QVBoxLayout;

namespace tarnwick::mainwindow {

// An upper-case monospaced heading with a symbol in front, in the tint.
class SettingsSectionTitle final : public QWidget {
 public:
  SettingsSectionTitle(const std::string& title, const std::string& icon, QColor tint, QWidget* parent = nullptr);
  QString text() const { return text_; }
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QString text_;
  std::string icon_;
  QColor tint_;
};

// A small muted explanation; wraps onto as many lines as it needs.
class SettingsNote final : public QLabel {
 public:
  explicit SettingsNote(const std::string& text, QWidget* parent = nullptr);
};

// A check button drawn as a switch; "on" in the palette's Highlight colour.
class SettingsSwitch final : public QAbstractButton {
 public:
  explicit SettingsSwitch(const QString& accessibleName, QWidget* parent = nullptr);
  QSize sizeHint() const override { return {32, 18}; }

 protected:
  void paintEvent(QPaintEvent*) override;
};

// A row: the label on the left, at least 12 pt of space, the switch on the
// right, named for accessibility by the same text. `write` runs on a click;
// `toggle()` of the returned row's switch sets it from the model.
QWidget* settingsToggleRow(const std::string& label, std::function<void(bool)> write, QWidget* parent,
                           SettingsSwitch** made = nullptr);

// A bordered button whose label takes the whole width it is given.
QPushButton* settingsRowLabel(const std::string& label, QWidget* parent);
// The bordered button style shared by the panel's small buttons.
void styleBorderedButton(QPushButton* button);

// The card look: white at 3 % in a radius-8 rectangle with a border-grey
// outline inside it. Adds no padding of its own.
class SettingsCard : public QFrame {
 public:
  explicit SettingsCard(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent*) override;
};

// A card with a heading button that shows or hides its content; collapsed
// and not hovered when built.
class CollapsibleSettingsSection final : public SettingsCard {
 public:
  CollapsibleSettingsSection(const std::string& title, const std::string& icon, QColor tint,
                             std::optional<std::string> detail, QWidget* content,
                             std::function<bool()> reduceMotion, QWidget* parent = nullptr);

  bool isExpanded() const { return expanded_; }
  bool isHovered() const { return hovered_; }
  void toggle();
  QAbstractButton* heading() const;
  QWidget* content() const { return content_; }
  // The header's detail text; none hides it. A section whose detail follows
  // the model sets it again on each change.
  void setDetail(const std::optional<std::string>& detail);
  QLabel* detailLabel() const { return detail_; }
  QWidget* chevron() const { return chevron_; }
  // The chevron's turn now, 0 (collapsed) to 90 degrees (expanded).
  double chevronAngle() const { return angle_; }
  bool isAnimating() const { return animation_ && animation_->state() == QAbstractAnimation::Running; }

 private:
  class Heading;
  class Chevron;
  friend class Heading;

  std::string title_;
  Heading* heading_ = nullptr;
  QLabel* detail_ = nullptr;
  QWidget* chevron_ = nullptr;
  QWidget* content_ = nullptr;
  QVariantAnimation* animation_ = nullptr;
  std::function<bool()> reduceMotion_;
  bool expanded_ = false;
  bool hovered_ = false;
  double angle_ = 0;
};

}  // namespace tarnwick::mainwindow

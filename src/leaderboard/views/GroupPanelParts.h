// The pieces every guild and clan panel of the Ranks tab is made of: the
// frame with its title, optional subtitle and close button, the caption over
// a field, the error line under it and the privacy note a form ends with.
//
//   auto* frame = new GroupPanelFrame("New guild", "Only people with the code can join.", "Cancel", onCancel);
//   frame->addContent(new FieldLabel("Name"));
//   frame->addContent(new PrivacyNote);
//
// The frame's close button carries Escape for everything inside the frame.
// Guild names and server reasons are shown as plain text. Main thread only.
#pragma once

#include <QLabel>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>

#include "mainwindow/views/ScreenParts.h"

class QBoxLayout;
class QPushButton;

namespace tarnwick::leaderboard {

// What the privacy note says.
inline constexpr const char* kPrivacyNoteText =
    "Owners and coworkers see only your username, score and rank. Never what you type.";

// A vertical stack, 12 apart, filling the width: the header row (the title
// on one line in 17 pt bold serif, shortened with "…" when too long, and the
// muted close button), the subtitle when there is one (12 pt, muted,
// wrapping), then each added content view.
class GroupPanelFrame final : public QWidget {
 public:
  GroupPanelFrame(const std::string& title, std::optional<std::string> subtitle, const std::string& close,
                  std::function<void()> onClose, QWidget* parent = nullptr);

  // Appends a view below the header and subtitle (the frame takes it).
  void addContent(QWidget* content);
  // Appends a nested layout, for a group of lines closer than 12 apart.
  void addContent(QBoxLayout* content);

  // For a panel whose guild is renamed or changes size while it is open.
  void setTitle(const std::string& title);
  // Only for a frame made with a subtitle.
  void setSubtitle(const std::string& subtitle);

  // Its fullText() is the whole title; text() what fits.
  mainwindow::ElidedLabel* titleLabel() const { return title_; }
  // Null when the frame has no subtitle.
  QLabel* subtitleLabel() const { return subtitle_; }
  QPushButton* closeButton() const { return close_; }

 private:
  QBoxLayout* stack_;
  QBoxLayout* header_;
  mainwindow::ElidedLabel* title_;
  QLabel* subtitle_ = nullptr;
  QPushButton* close_;
  std::function<void()> onClose_;
};

// A field's caption: 11 pt semibold in the default (white) colour.
class FieldLabel final : public QLabel {
 public:
  explicit FieldLabel(const std::string& text, QWidget* parent = nullptr);
};

// A failure line: 11 pt in the danger colour, wrapping.
class ErrorLine final : public QLabel {
 public:
  explicit ErrorLine(const std::string& text, QWidget* parent = nullptr);
};

// "lock.fill" and the privacy text, 6 apart, in 10 pt muted, wrapping; read
// by accessibility as one element.
class PrivacyNote final : public QWidget {
 public:
  explicit PrivacyNote(QWidget* parent = nullptr);
  QLabel* textLabel() const { return text_; }

 private:
  QLabel* text_;
};

}  // namespace tarnwick::leaderboard

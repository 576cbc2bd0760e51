// PermissionGuide: the small floating panel that tells a player on the evdev
// reader how to let Tarnwick read the keyboard, and closes by itself once
// keys can be read.
//
// One guide lives for the whole process (`shared()`), on the main thread.
// The access request of the setup steps starts it with the model's access
// probe; a new start replaces a running guide. Nothing is shown with the X11
// reader or once the report says a keyboard can be read. Otherwise the guide
// makes its panel, and every 0.12 s it asks the probe (granted: it closes),
// re-reads the report (so the text follows a change of group membership) and
// places the panel 16 points inside the bottom-right corner of the screen
// that shows the game. The game never runs the command it shows.
//
//   auto& guide = PermissionGuide::shared();
//   guide.setSources(readReport, currentAccount().name);   // once, by the application
//   guide.setPanelMaker(makePanel);                        // by the views
//   guide.start(vm.keyboardAccessProbe());
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "art/layers/Geometry.h"
#include "input/InputAccessReport.h"
#include "support/Scheduler.h"

namespace tarnwick::onboarding {

// What the panel says, by the report's case.
enum class GuideCase { notMember, reloginNeeded, cannotRead };
struct GuideText {
  GuideCase which = GuideCase::cannotRead;
  std::string line;
  // The command to copy; empty when there is none.
  std::string command;
  friend bool operator==(const GuideText&, const GuideText&) = default;
};

// Nothing when keys can already be read (the X11 reader, or a readable
// keyboard); a missing report counts as the devices being unreadable.
std::optional<GuideText> guideText(const std::optional<InputAccessReport>& report, std::string_view account);

// One display: its whole frame and the part windows may use.
struct GuideScreen {
  layers::Rect frame;
  layers::Rect visible;
};

inline constexpr layers::Size kGuidePanelSize{300, 108};

// The panel's top-left corner in desktop coordinates (y downwards): its
// bottom-right corner 16 points inside the target's, and the whole panel at
// least 8 points inside the visible area of the first screen that the
// target touches (else the first screen's, else the target itself); where
// both cannot hold, the right and top bounds win.
layers::Point guidePanelOrigin(const layers::Rect& target, const std::vector<GuideScreen>& screens);

// The floating window, made by the views (a fake in tests).
class GuidePanel {
 public:
  virtual ~GuidePanel() = default;
  virtual void show(const GuideText& text, layers::Point origin) = 0;
  virtual void hide() = 0;
  // The displays, first the primary one.
  virtual std::vector<GuideScreen> screens() const = 0;
  // The visible area of the screen that shows the game's window; none when
  // no window of the game is shown.
  virtual std::optional<layers::Rect> gameScreenArea() const = 0;
  // The panel's close control calls this.
  std::function<void()> onClose;
};

class PermissionGuide {
 public:
  using Probe = std::function<bool()>;
  using ReportSource = std::function<std::optional<InputAccessReport>()>;
  using PanelMaker = std::function<std::unique_ptr<GuidePanel>()>;

  enum class Phase { idle, waiting, shown };
  static constexpr double kPollSeconds = 0.12;

  explicit PermissionGuide(Scheduler& scheduler);
  ~PermissionGuide();

  static PermissionGuide& shared();
  // Tests put their own guide in the shared place; null brings back the
  // process's one.
  static void setShared(PermissionGuide* replacement);

  // What the application hands over: the current report and the account.
  void setSources(ReportSource readReport, std::string account);
  // What makes the floating window (the views' own, or a test's fake).
  void setPanelMaker(PanelMaker makePanel);
  bool hasPanelMaker() const { return bool(makePanel_); }

  void start(Probe isGranted);
  void close();

  Phase phase() const { return phase_; }
  std::uint64_t requestID() const { return requestID_; }
  const std::optional<GuideText>& text() const { return text_; }
  GuidePanel* panel() const { return panel_.get(); }

 private:
  void poll(std::uint64_t token);
  void armTimer(std::uint64_t token);

  Scheduler& scheduler_;
  ReportSource readReport_;
  std::string account_;
  PanelMaker makePanel_;
  Probe isGranted_ = [] { return false; };
  std::unique_ptr<GuidePanel> panel_;
  std::unique_ptr<TimerSource> timer_;
  std::uint64_t requestID_ = 0;
  Phase phase_ = Phase::idle;
  std::optional<GuideText> text_;
};

}  // namespace tarnwick::onboarding

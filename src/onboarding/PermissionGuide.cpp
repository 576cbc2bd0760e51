#include "onboarding/PermissionGuide.h"

#include <algorithm>

namespace tarnwick::onboarding {

namespace {
PermissionGuide* sharedReplacement = nullptr;

bool intersects(const layers::Rect& a, const layers::Rect& b) {
  return a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY();
}
}  // namespace

std::optional<GuideText> guideText(const std::optional<InputAccessReport>& report, std::string_view account) {
  if (report && (report->reader == InputReader::x11 || report->keyboardReadable)) return std::nullopt;
  if (report && !report->listedInInputGroup) {
    return GuideText{GuideCase::notMember, "Run this in a terminal, then log out and back in:",
                     "sudo usermod -aG input " + std::string(account)};
  }
  if (report && !report->loginHoldsInputGroup) {
    return GuideText{GuideCase::reloginNeeded,
                     "You are in the input group. Log out and back in so Tarnwick can read your keys.", ""};
  }
  return GuideText{GuideCase::cannotRead, "Tarnwick cannot read the input devices here.", ""};
}

layers::Point guidePanelOrigin(const layers::Rect& target, const std::vector<GuideScreen>& screens) {
  layers::Rect visible = target;
  const auto touched =
      std::find_if(screens.begin(), screens.end(), [&](const GuideScreen& s) { return intersects(s.frame, target); });
  if (touched != screens.end()) {
    visible = touched->visible;
  } else if (!screens.empty()) {
    visible = screens.front().visible;
  }
  const double w = kGuidePanelSize.width, h = kGuidePanelSize.height;
  // The right and top bounds are applied last, so they win.
  const double x = std::min(visible.maxX() - w - 8, std::max(target.maxX() - w - 16, visible.minX() + 8));
  const double y = std::max(visible.minY() + 8, std::min(target.maxY() - h - 16, visible.maxY() - h - 8));
  return {x, y};
}

PermissionGuide::PermissionGuide(Scheduler& scheduler) : scheduler_(scheduler) {}
PermissionGuide::~PermissionGuide() { close(); }

PermissionGuide& PermissionGuide::shared() {
  if (sharedReplacement) return *sharedReplacement;
  static auto* guide = new PermissionGuide(Scheduler::main());  // kept for the life of the process
  return *guide;
}

void PermissionGuide::setShared(PermissionGuide* replacement) { sharedReplacement = replacement; }

void PermissionGuide::setSources(ReportSource readReport, std::string account) {
  readReport_ = std::move(readReport);
  account_ = std::move(account);
}

void PermissionGuide::setPanelMaker(PanelMaker makePanel) { makePanel_ = std::move(makePanel); }

void PermissionGuide::start(Probe isGranted) {
  close();
  isGranted_ = std::move(isGranted);
  const std::uint64_t token = ++requestID_;
  text_ = guideText(readReport_ ? readReport_() : std::nullopt, account_);
  if (!text_ || !makePanel_) return;
  panel_ = makePanel_();
  if (!panel_) return;
  panel_->onClose = [this, token] {
    if (requestID_ == token) close();
  };
  phase_ = Phase::waiting;
  timer_ = scheduler_.createTimer([this, token] { poll(token); });
  armTimer(token);
}

void PermissionGuide::close() {
  ++requestID_;
  if (timer_) timer_->park();
  timer_.reset();
  if (panel_) panel_->hide();
  panel_.reset();
  phase_ = Phase::idle;
  text_.reset();
}

void PermissionGuide::armTimer(std::uint64_t token) {
  if (timer_ && requestID_ == token) timer_->fireAt(scheduler_.uptime() + kPollSeconds);
}

void PermissionGuide::poll(std::uint64_t token) {
  // Work of an earlier start, or of a guide closed meanwhile.
  if (requestID_ != token || !panel_) return;
  if (isGranted_()) {
    close();
    return;
  }
  text_ = guideText(readReport_ ? readReport_() : std::nullopt, account_);
  if (!text_) {
    // Keys can be read now; the probe follows at the model's next check.
    close();
    return;
  }
  const std::optional<layers::Rect> area = panel_->gameScreenArea();
  const std::vector<GuideScreen> screens = panel_->screens();
  const std::optional<layers::Rect> target =
      area ? area : (screens.empty() ? std::nullopt : std::optional(screens.front().visible));
  if (!target) {
    panel_->hide();
    phase_ = Phase::waiting;
  } else {
    panel_->show(*text_, guidePanelOrigin(*target, screens));
    phase_ = Phase::shown;
  }
  armTimer(token);
}

}  // namespace tarnwick::onboarding

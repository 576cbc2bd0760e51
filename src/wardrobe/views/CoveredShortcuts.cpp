#include "wardrobe/views/CoveredShortcuts.h"

#include <QObject>
#include <QShortcut>

#include "wardrobe/WardrobePresenter.h"

namespace tarnwick {

namespace {

// Lives as the shortcut's child, so the watch ends with the shortcut.
class CoverWatch final : public QObject {
 public:
  CoverWatch(QShortcut* shortcut, WardrobePresenter& presenter)
      : QObject(shortcut), shortcut_(shortcut), presenter_(presenter) {
    watching_ = presenter_.target.observe([this] { apply(); });
    apply();
  }

 private:
  void apply() { shortcut_->setEnabled(!presenter_.target.peek().has_value()); }

  QShortcut* shortcut_;
  WardrobePresenter& presenter_;
  Subscription watching_;
};

}  // namespace

void offWhileWardrobeOpen(QShortcut* shortcut, WardrobePresenter* presenter) {
  if (!shortcut) return;
  new CoverWatch(shortcut, presenter ? *presenter : WardrobePresenter::shared());
}

}  // namespace tarnwick

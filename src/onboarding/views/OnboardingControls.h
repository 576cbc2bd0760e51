// The onboarding screens' small controls: a fact line with a symbol
// (`FactRow`, on `iconTextRow`), the text-only button of secondary choices
// (`QuietButton`: "Skip for now", "Quit Tarnwick", "Not now"), the outlined
// button of secondary actions (`OutlineButton`, drawn by
// `OutlineButtonStyle`) and the first creature's small pixel portrait
// (`FirstBossSprite`).
//
//   auto* privacy = new FactRow("lock.shield", "Only totals leave your computer.", column);
//   auto* skip = new QuietButton("Skip for now", [&vm] { vm.completeOnboarding(); }, row);
//   auto* portrait = new FirstBossSprite(64, header);
//   portrait->setName(vm.encounterNames.get().front());
//
// Main thread only.
#pragma once

#include <QPushButton>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "art/layers/Geometry.h"
#include "art/store/Bitmap.h"
#include "onboarding/views/IconTextRow.h"
#include "support/Scheduler.h"
#include "support/Task.h"

namespace tarnwick {
class ArtworkStore;
}
namespace tarnwick::render {
class ArtTask;
}

namespace tarnwick::onboarding {

// A symbol and a wrapping text in 12 pt, the symbol on the text's first line.
class FactRow final : public QWidget {
 public:
  FactRow(std::string_view icon, std::string_view text, QWidget* parent = nullptr);
  const IconTextRow& parts() const { return parts_; }

 private:
  IconTextRow parts_;
};

// A plain text button in 11 pt muted grey, padded 6 above and below and 8
// after the text; the whole padded rectangle takes the click.
class QuietButton final : public QPushButton {
 public:
  QuietButton(const QString& title, std::function<void()> action, QWidget* parent = nullptr);
};

// The outlined look: 11 pt semibold, primary text (pale while disabled), 12
// points each side, at least 28 tall, the well's fill in a rounded
// rectangle of radius 6 with a hairline inside its edge; 75 % while pressed
// and 60 % whenever disabled, pressed or not.
namespace OutlineButtonStyle {
struct Look {
  layers::Color text;
  double opacity = 1;
};
Look look(bool enabled, bool pressed);
inline constexpr double kCornerRadius = 6;
inline constexpr int kMinHeight = 28;
inline constexpr int kPadding = 12;
}  // namespace OutlineButtonStyle

class OutlineButton final : public QPushButton {
 public:
  explicit OutlineButton(const QString& text, QWidget* parent = nullptr);
  OutlineButtonStyle::Look look() const { return OutlineButtonStyle::look(isEnabled(), isDown()); }
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent*) override;
};

// The creature's still, pixel-exact, fitted into a `size` square. Until its
// image exists it takes no space at all; an image loaded for an older name
// is never shown for a new one.
class FirstBossSprite final : public QWidget {
 public:
  explicit FirstBossSprite(int size, QWidget* parent = nullptr);
  FirstBossSprite(int size, ArtworkStore& store, Scheduler& scheduler, QWidget* parent = nullptr);

  void setName(std::string name);
  const std::string& name() const { return name_; }
  // The image shown now, or null while the placeholder stands.
  BitmapRef shownImage() const;
  render::ArtTask& loader() const { return *loader_; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  // The loader's work (the loader is the view's child): it may reach the view.
  Async<void> loadStill(std::string name);
  void fit();

  ArtworkStore& store_;
  int size_;
  std::string name_;
  std::optional<std::pair<std::string, BitmapRef>> loaded_;
  render::ArtTask* loader_;
};

}  // namespace tarnwick::onboarding

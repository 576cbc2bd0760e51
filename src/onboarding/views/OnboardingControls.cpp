#include "onboarding/views/OnboardingControls.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

#include "art/layers/Palette.h"
#include "art/render/ArtTask.h"
#include "art/render/LayerRenderer.h"
#include "art/store/ArtworkStore.h"
#include "raid/screens/RaidPalette.h"
#include "raid/views/PixelControls.h"

namespace tarnwick::onboarding {

using screens::ScreenPalette;

namespace {
std::string stillKey(std::string_view name) { return "creature:" + std::string(name); }
}  // namespace

// ---- FactRow

FactRow::FactRow(std::string_view icon, std::string_view text, QWidget* parent)
    : QWidget(parent), parts_(iconTextRow(icon, text, this)) {
  setObjectName("FactRow");
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(8);
  parts_.setFont(ui::plainText(12));
  parts_.setColor(Qt::white);
  row->addWidget(parts_.icon, 0, Qt::AlignTop);
  row->addWidget(parts_.text, 1);
}

// ---- QuietButton

QuietButton::QuietButton(const QString& title, std::function<void()> action, QWidget* parent)
    : QPushButton(title, parent) {
  setFlat(true);
  setCursor(Qt::PointingHandCursor);
  setFont(ui::plainText(11));
  const QColor muted = ui::qColor(ScreenPalette::muted());
  setStyleSheet(QString("QPushButton { color: rgb(%1,%2,%3); border: none; background: transparent; "
                        "padding: 6px 8px 6px 0; text-align: left; }")
                    .arg(muted.red())
                    .arg(muted.green())
                    .arg(muted.blue()));
  connect(this, &QPushButton::clicked, this, [action = std::move(action)] {
    if (action) action();
  });
}

// ---- OutlineButton

OutlineButtonStyle::Look OutlineButtonStyle::look(bool enabled, bool pressed) {
  if (!enabled) return {ScreenPalette::pale(), 0.6};
  return {layers::Color{1, 1, 1, 1}, pressed ? 0.75 : 1.0};
}

OutlineButton::OutlineButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {
  setFont(ui::plainText(11, QFont::DemiBold));
  setCursor(Qt::PointingHandCursor);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize OutlineButton::sizeHint() const {
  const QFontMetrics metrics(font());
  return {metrics.horizontalAdvance(text()) + 2 * OutlineButtonStyle::kPadding,
          std::max(OutlineButtonStyle::kMinHeight, metrics.height() + 8)};
}

void OutlineButton::paintEvent(QPaintEvent*) {
  const OutlineButtonStyle::Look l = look();
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setOpacity(l.opacity);
  QPainterPath shape;
  shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), OutlineButtonStyle::kCornerRadius,
                       OutlineButtonStyle::kCornerRadius);
  p.fillPath(shape, ui::qColor(ScreenPalette::well()));
  p.setPen(QPen(ui::qColor(ScreenPalette::hairline()), 1));
  p.drawPath(shape);
  p.setPen(ui::qColor(l.text));
  p.setFont(font());
  p.drawText(rect(), Qt::AlignCenter, text());
}

// ---- FirstBossSprite

FirstBossSprite::FirstBossSprite(int size, QWidget* parent)
    : FirstBossSprite(size, ArtworkStore::shared(), Scheduler::main(), parent) {}

FirstBossSprite::FirstBossSprite(int size, ArtworkStore& store, Scheduler& scheduler, QWidget* parent)
    : QWidget(parent), store_(store), size_(size), loader_(new render::ArtTask(this, store, scheduler)) {
  setObjectName("FirstBossSprite");
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  // Hidden from assistive tools: a picture of what the text already says.
  setAccessibleName(QString());
  loader_->setOnArtworkChange([this] {
    fit();
    update();
  });
  fit();
}

void FirstBossSprite::setName(std::string name) {
  name_ = std::move(name);
  loader_->setKey(name_, [this, shown = name_] { return loadStill(shown); });
  fit();
  update();
}

Async<void> FirstBossSprite::loadStill(std::string name) {
  if (store_.thumbnails().get(stillKey(name))) co_return;
  BitmapRef still = co_await store_.creatureStill(name);
  if (!still) co_return;
  loaded_ = std::pair{std::move(name), std::move(still)};
  fit();
  update();
}

BitmapRef FirstBossSprite::shownImage() const {
  if (name_.empty()) return nullptr;
  if (loaded_ && loaded_->first == name_) return loaded_->second;
  if (auto cached = store_.thumbnails().get(stillKey(name_))) return cached->image;
  return nullptr;
}

void FirstBossSprite::fit() {
  // No image: a placeholder of no size, so the row lays out without it.
  const int side = shownImage() ? size_ : 0;
  if (width() != side || height() != side) setFixedSize(side, side);
}

void FirstBossSprite::paintEvent(QPaintEvent*) {
  const BitmapRef image = shownImage();
  if (!image || image->width() <= 0 || image->height() <= 0) return;
  QPainter p(this);
  p.setRenderHint(QPainter::SmoothPixmapTransform, false);
  const double s = std::min(double(width()) / image->width(), double(height()) / image->height());
  const QSizeF fitted(image->width() * s, image->height() * s);
  const QPointF origin((width() - fitted.width()) / 2, (height() - fitted.height()) / 2);
  p.drawImage(QRectF(origin, fitted), render::LayerRenderer::toImage(*image));
}

}  // namespace tarnwick::onboarding

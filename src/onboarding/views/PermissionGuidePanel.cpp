#include "onboarding/views/PermissionGuidePanel.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "raid/screens/RaidPalette.h"
#include "raid/views/PixelControls.h"
#include "ui/share/Pasteboard.h"
#include "ui/symbols/Symbols.h"

namespace tarnwick::onboarding {

using screens::ScreenPalette;

namespace {

layers::Rect toRect(const QRect& r) { return {double(r.x()), double(r.y()), double(r.width()), double(r.height())}; }

// The close control: a small cross.
class CloseButton final : public QPushButton {
 public:
  explicit CloseButton(QWidget* parent) : QPushButton(parent) {
    setFixedSize(18, 18);
    setCursor(Qt::PointingHandCursor);
    setFlat(true);
    setAccessibleName("Close");
    setToolTip("Close");
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    ui::drawSymbol(p, "xmark", QRectF(3, 3, 12, 12), ui::qColor(ScreenPalette::muted()));
  }
};

}  // namespace

PermissionGuidePanel::PermissionGuidePanel(QWidget* game)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus),
      game_(game) {
  setObjectName("PermissionGuidePanel");
  setAttribute(Qt::WA_ShowWithoutActivating);
  setAttribute(Qt::WA_TranslucentBackground);
  setFixedSize(int(kGuidePanelSize.width), int(kGuidePanelSize.height));

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(12, 12, 12, 12);
  column->setSpacing(8);
  auto* top = new QHBoxLayout;
  top->setSpacing(6);
  line_ = new QLabel(this);
  line_->setObjectName("guideLine");
  line_->setTextFormat(Qt::PlainText);
  line_->setWordWrap(true);
  line_->setFont(ui::plainText(12, QFont::Medium));
  line_->setStyleSheet("color: white;");
  top->addWidget(line_, 1, Qt::AlignTop);
  auto* close = new CloseButton(this);
  close->setObjectName("guideClose");
  connect(close, &QPushButton::clicked, this, [this] {
    if (onClose) onClose();
  });
  top->addWidget(close, 0, Qt::AlignTop);
  column->addLayout(top);

  tile_ = new QWidget(this);
  tile_->setObjectName("guideCommandTile");
  tile_->setFixedHeight(36);
  const QColor well = ui::qColor(ScreenPalette::well());
  const QColor hairline = ui::qColor(ScreenPalette::hairline());
  tile_->setStyleSheet(QString("#guideCommandTile { background: %1; border: 1px solid %2; border-radius: 8px; }")
                           .arg(well.name(), hairline.name()));
  auto* tileRow = new QHBoxLayout(tile_);
  tileRow->setContentsMargins(8, 0, 4, 0);
  tileRow->setSpacing(6);
  command_ = new QLabel(tile_);
  command_->setObjectName("guideCommand");
  // The account name is shown as it is: plain text, never markup.
  command_->setTextFormat(Qt::PlainText);
  command_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  QFont mono("DejaVu Sans Mono");
  mono.setPointSizeF(10);
  command_->setFont(mono);
  command_->setStyleSheet(QString("color: %1; background: transparent; border: none;")
                              .arg(ui::qColor(ScreenPalette::gold()).name()));
  tileRow->addWidget(command_, 1);
  copy_ = new QPushButton("Copy", tile_);
  copy_->setObjectName("guideCopy");
  copy_->setCursor(Qt::PointingHandCursor);
  copy_->setFont(ui::plainText(11, QFont::DemiBold));
  copy_->setStyleSheet(QString("QPushButton { color: white; background: %1; border: 1px solid %2; "
                               "border-radius: 6px; padding: 3px 10px; }")
                           .arg(ui::qColor(ScreenPalette::panel()).name(), hairline.name()));
  connect(copy_, &QPushButton::clicked, this, [this] { ui::Pasteboard::shared().setText(text_.command); });
  tileRow->addWidget(copy_);
  column->addWidget(tile_);
  column->addStretch(1);
}

void PermissionGuidePanel::show(const GuideText& text, layers::Point origin) {
  if (!(text == text_) || line_->text().isEmpty()) {
    text_ = text;
    line_->setText(QString::fromStdString(text.line));
    command_->setText(QString::fromStdString(text.command));
    tile_->setVisible(!text.command.empty());
  }
  move(int(origin.x), int(origin.y));
  if (!isVisible()) QWidget::show();
  raise();
}

void PermissionGuidePanel::hide() { QWidget::hide(); }

std::vector<GuideScreen> PermissionGuidePanel::screens() const {
  std::vector<GuideScreen> out;
  QList<QScreen*> all = QGuiApplication::screens();
  QScreen* primary = QGuiApplication::primaryScreen();
  if (primary) out.push_back({toRect(primary->geometry()), toRect(primary->availableGeometry())});
  for (QScreen* screen : all)
    if (screen != primary) out.push_back({toRect(screen->geometry()), toRect(screen->availableGeometry())});
  return out;
}

std::optional<layers::Rect> PermissionGuidePanel::gameScreenArea() const {
  if (!game_ || !game_->isVisible()) return std::nullopt;
  QScreen* screen = game_->screen();
  if (!screen) return std::nullopt;
  return toRect(screen->availableGeometry());
}

void PermissionGuidePanel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath shape;
  shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
  p.fillPath(shape, ui::qColor(ScreenPalette::backdrop()));
  QColor edge(Qt::white);
  edge.setAlphaF(0.15);
  p.setPen(QPen(edge, 1));
  p.drawPath(shape);
}

void installGuidePanel(PermissionGuide& guide, QWidget* game) {
  if (guide.hasPanelMaker()) return;
  guide.setPanelMaker([game = QPointer<QWidget>(game)]() -> std::unique_ptr<GuidePanel> {
    return std::make_unique<PermissionGuidePanel>(game.data());
  });
}

}  // namespace tarnwick::onboarding

#include "wardrobe/views/HeroAppearanceView.h"

#include <QAbstractButton>
#include <cmath>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleWidget>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QVBoxLayout>

#include "art/layers/ModelFeed.h"
#include "art/render/ArtTask.h"
#include "art/sprites/views/SpriteViews.h"
#include "art/store/ArtworkStore.h"
#include "battle/views/BattleFonts.h"
#include "raid/views/PixelControls.h"
#include "ui/symbols/Symbols.h"
#include "wardrobe/HeroWardrobe.h"
#include "wardrobe/views/AppearanceTrackpadInput.h"
#include "wardrobe/views/WardrobeParts.h"

namespace tarnwick {

using wardrobe::gold;
using wardrobe::mutedGrey;
using wardrobe::qs;
using wardrobe::textLabel;

namespace {

constexpr QSize kPreviewBox{144, 116};
constexpr int kNeighbourSide = 54;
constexpr int kNeighbourWidth = 80;
constexpr int kStageMinHeight = 124;
constexpr double kDragMinimum = 30;

// A hero in one skin, idle and still, as a portrait of `box`; clicks pass.
QWidget* heroPortrait(const std::string& heroID, const std::string& skinID, QSize box, QWidget* parent) {
  auto* frame = new QWidget(parent);
  frame->setFixedSize(box);
  frame->setAttribute(Qt::WA_TransparentForMouseEvents);
  auto* sprite = new render::HeroSpriteView({}, frame);
  sprite->set({.pose = HeroPose::idle(),
               .heroID = heroID,
               .centeredInFrame = false,
               .portraitSize = layers::Size{double(box.width()), double(box.height())},
               .skinID = skinID,
               .animates = false});
  if (box.width() >= 126 && box.height() >= 110) {
    sprite->setDisplayScale(1, box);
    sprite->move(0, 0);
  } else {
    // The frame's centre on the box's centre; the rest lies outside and is cut.
    sprite->move((box.width() - sprite->width()) / 2, (box.height() - sprite->height()) / 2);
  }
  sprite->setObjectName(qs("skin:" + skinID));
  return frame;
}

// The stage's whole rectangle takes clicks and drags.
class StageArea final : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void mousePressEvent(QMouseEvent* event) override { event->accept(); }
  void mouseReleaseEvent(QMouseEvent* event) override { event->accept(); }
};

// The previous or next control: the neighbouring skin, dimmed, over a gold
// chevron; all of its 80-point column takes clicks. No chrome.
class NeighbourButton final : public QAbstractButton {
 public:
  NeighbourButton(const std::string& heroID, const HeroSpriteCatalog::Skin& skin, int steps, QWidget* parent)
      : QAbstractButton(parent), steps_(steps) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    setFixedWidth(kNeighbourWidth);
    const QString label = qs(appearanceNeighbourLabel(steps, skin));
    setAccessibleName(label);
    setToolTip(ui::plainToolTip(label.toStdString()));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addStretch(1);
    auto* portrait = heroPortrait(heroID, skin.id, {kNeighbourSide, kNeighbourSide}, this);
    portrait->setGraphicsEffect(new wardrobe::DimmedEffect(portrait));
    column->addWidget(portrait, 0, Qt::AlignHCenter);
    chevron_ = new QWidget(this);
    chevron_->setFixedSize(14, 14);
    chevron_->setAttribute(Qt::WA_TransparentForMouseEvents);
    column->addWidget(chevron_, 0, Qt::AlignHCenter);
    column->addStretch(1);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    ui::drawSymbol(p, steps_ < 0 ? "chevron.left" : "chevron.right", QRectF(chevron_->geometry()), gold());
  }

 private:
  int steps_;
  QWidget* chevron_;
};

// A dot: a 5-point circle in a 22 × 24 clickable area, white when previewed.
class DotButton final : public QAbstractButton {
 public:
  DotButton(const HeroSpriteCatalog::Skin& skin, bool previewed, QWidget* parent) : QAbstractButton(parent) {
    setObjectName(qs("dot:" + skin.id));
    setFixedSize(22, 24);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    setCheckable(true);  // the previewed dot says it is selected
    setChecked(previewed);
    setAccessibleName(qs(appearanceDotLabel(skin)));
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    QColor fill = isChecked() ? QColor(Qt::white) : mutedGrey();
    if (!isChecked()) fill.setAlphaF(0.45f);
    p.setBrush(fill);
    p.drawEllipse(QRectF(rect()).center(), 2.5, 2.5);
  }
  void nextCheckState() override {}  // the preview, not the click, decides
};

// The caption, one accessibility element whose increase and decrease step.
class CaptionBox final : public QWidget {
 public:
  CaptionBox(std::function<void(int)> step, QWidget* parent) : QWidget(parent), step_(std::move(step)) {}
  void adjust(int steps) {
    if (step_) step_(steps);
  }
  QString spoken;

 private:
  std::function<void(int)> step_;
};

class CaptionAccessible final : public QAccessibleWidget {
 public:
  explicit CaptionAccessible(CaptionBox* box) : QAccessibleWidget(box, QAccessible::Slider) {}
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return static_cast<CaptionBox*>(widget())->spoken;
    return QAccessibleWidget::text(t);
  }
  int childCount() const override { return 0; }  // its texts are combined into its own
  QAccessibleInterface* child(int) const override { return nullptr; }
  QStringList actionNames() const override { return {increaseAction(), decreaseAction()}; }
  void doAction(const QString& name) override {
    auto* box = static_cast<CaptionBox*>(widget());
    if (name == increaseAction()) box->adjust(+1);
    if (name == decreaseAction()) box->adjust(-1);
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

QAccessibleInterface* captionFactory(const QString&, QObject* object) {
  if (auto* box = dynamic_cast<CaptionBox*>(object)) return new CaptionAccessible(box);
  return nullptr;
}

void installCaptionAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(captionFactory);
    return true;
  }();
  (void)installed;
}

// Prepares every skin's art in list order, one after the other.
Async<void> prefetchSkins(ArtworkStore* store, std::string heroID, std::vector<std::string> skinIDs) {
  for (std::string& skinID : skinIDs) co_await store->prepareHero(heroID, std::move(skinID));
}

}  // namespace

HeroAppearanceView::HeroAppearanceView(std::string heroID, std::optional<std::string> previewSkinID,
                                       QWidget* parent, Services services)
    : QWidget(parent),
      wardrobe_(services.wardrobe ? *services.wardrobe : HeroWardrobe::shared()),
      store_(services.store ? *services.store : ArtworkStore::shared()),
      browser_(wardrobe_, std::move(heroID), std::move(previewSkinID)),
      prefetch_(new render::ArtTask(this, store_)) {
  setObjectName("HeroAppearanceView");
  installCaptionAccessibility();
  prefetch_->setOnArtworkChange([] {});  // the sprites redraw themselves
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  previous_ = new QShortcut(QKeySequence(Qt::Key_Left), this);
  next_ = new QShortcut(QKeySequence(Qt::Key_Right), this);
  for (QShortcut* key : {previous_, next_}) key->setContext(Qt::WindowShortcut);
  connect(previous_, &QShortcut::activated, this, [this] { step(-1); });
  connect(next_, &QShortcut::activated, this, [this] { step(+1); });
  feed_ = std::make_unique<layers::ModelFeed>(false);
  feed_->set([this] { refresh(); }, false);
}

HeroAppearanceView::~HeroAppearanceView() { feed_.reset(); }

void HeroAppearanceView::setHeroID(std::string heroID) {
  if (heroID == browser_.heroID()) return;
  browser_.setHero(std::move(heroID));
  feed_->refresh();  // the preview may have been none already
}

void HeroAppearanceView::step(int steps) { browser_.step(steps); }

void HeroAppearanceView::equip() {
  if (drawnSkin_) browser_.equip(*drawnSkin_);
}

void HeroAppearanceView::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!event->spontaneous()) browser_.appear();
}

void HeroAppearanceView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (trackpad_) trackpad_->setGeometry(rect());
}

void HeroAppearanceView::refresh() {
  const HeroAppearance shown = browser_.appearance();
  ReadTracker quiet;  // the sprites follow the artwork themselves
  std::vector<std::string> ids;
  for (const auto& skin : shown.skins) ids.push_back(skin.id);
  prefetch_->setKey(shown.heroID, [store = &store_, hero = shown.heroID, ids] { return prefetchSkins(store, hero, ids); });
  previous_->setEnabled(shown.browses());
  next_->setEnabled(shown.browses());

  // The old content may hold the control being clicked: hidden now, deleted
  // once the click is over.
  if (content_) {
    content_->hide();
    content_->deleteLater();
  }
  caption_ = stage_ = nullptr;
  content_ = buildContent(shown);
  layout()->addWidget(content_);
  content_->show();
  followTrackpad(shown);
}

QWidget* HeroAppearanceView::buildContent(const HeroAppearance& shown) {
  auto* content = new QWidget(this);
  auto* column = new QVBoxLayout(content);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(8);
  drawnSkin_.reset();
  const HeroAppearance::Skin* skin = shown.previewSkin();
  if (!skin) {
    auto* none = textLabel(kNoAppearances, battle::systemFont(12, QFont::Normal), mutedGrey(), content);
    none->setObjectName("noAppearances");
    none->setAlignment(Qt::AlignCenter);
    column->addWidget(none, 1);
    return content;
  }

  column->addStretch(1);
  // The stage: previous, the large preview, next.
  auto* stage = new StageArea(content);
  stage->setObjectName("stage");
  stage->setMinimumHeight(kStageMinHeight);
  stage->installEventFilter(this);
  auto* row = new QHBoxLayout(stage);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(12);
  const auto addNeighbour = [&](int steps) {
    auto* control = new NeighbourButton(shown.heroID, *shown.neighbour(steps), steps, stage);
    control->setObjectName(steps < 0 ? "previousSkin" : "nextSkin");
    control->installEventFilter(this);
    connect(control, &QAbstractButton::clicked, this, [this, steps] { step(steps); });
    row->addWidget(control);
  };
  if (shown.browses()) addNeighbour(-1);
  auto* preview = heroPortrait(shown.heroID, skin->id, kPreviewBox, stage);
  preview->setObjectName("preview");
  row->addWidget(preview, 1, Qt::AlignCenter);
  if (shown.browses()) addNeighbour(+1);
  stage_ = stage;
  column->addWidget(stage);

  // The caption.
  auto* caption = new CaptionBox([this](int steps) { step(steps); }, content);
  caption->setObjectName("caption");
  auto* lines = new QVBoxLayout(caption);
  lines->setContentsMargins(0, 0, 0, 0);
  lines->setSpacing(6);
  const std::string name = appearanceDisplayName(*skin);
  auto* title = textLabel(name, battle::serifFont(22, QFont::Bold), Qt::white, caption);
  title->setObjectName("skinName");
  title->setAlignment(Qt::AlignCenter);
  title->setWordWrap(true);
  lines->addWidget(title);
  const HeroAppearance::Status status = shown.status();
  auto* statusLine = textLabel(appearanceStatusText(status), battle::systemFont(11, QFont::Normal),
                                   status == HeroAppearance::Status::equipped ? gold() : mutedGrey(), caption);
  statusLine->setObjectName("skinStatus");
  statusLine->setAlignment(Qt::AlignCenter);
  lines->addWidget(statusLine);
  caption->spoken = qs(name + ", " + std::string(appearanceStatusText(status)));
  caption_ = caption;
  column->addWidget(caption);

  // The dots and the counter.
  if (shown.browses()) {
    auto* dots = new QHBoxLayout;
    dots->setSpacing(2);
    dots->addStretch(1);
    for (const HeroAppearance::Skin& each : shown.skins) {
      auto* dot = new DotButton(each, &each == skin, content);
      connect(dot, &QAbstractButton::clicked, this, [this, id = each.id] { browser_.preview(id); });
      dots->addWidget(dot);
    }
    dots->addSpacing(8);
    auto* counter = textLabel(shown.counterText(), battle::monoFont(10, QFont::Normal), mutedGrey(), content);
    counter->setObjectName("counter");
    counter->setAccessibleName(qs(shown.counterLabel()));
    dots->addWidget(counter);
    dots->addStretch(1);
    column->addLayout(dots);
  }
  column->addStretch(1);

  // The action area.
  const HeroAppearance::Action action = shown.action();
  if (action == HeroAppearance::Action::placeholder) {
    auto* placeholder = new QWidget(content);
    placeholder->setObjectName("equipPlaceholder");
    placeholder->setFixedHeight(int(HeroAppearance::kPlaceholderHeight));
    column->addWidget(placeholder);
  } else {
    const bool equipped = action == HeroAppearance::Action::equipped;
    auto* button = new ui::GoldButton(equipped ? "Equipped" : "Equip", content);
    button->setObjectName("equip");
    button->setEnabled(!equipped);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    button->setFixedWidth(std::max(button->sizeHint().width(), 160));
    drawnSkin_ = skin->id;
    connect(button, &QAbstractButton::clicked, this, [this] { equip(); });
    column->addWidget(button, 0, Qt::AlignHCenter);
  }
  return content;
}

void HeroAppearanceView::followTrackpad(const HeroAppearance& shown) {
  if (!shown.browses()) {
    delete trackpad_;
    trackpad_ = nullptr;
    trackpadHero_.clear();
    return;
  }
  if (trackpad_ && trackpadHero_ == shown.heroID) {
    trackpad_->lower();
    return;
  }
  delete trackpad_;
  trackpad_ = new AppearanceTrackpadInput([this](int steps) { step(steps); }, this);
  trackpadHero_ = shown.heroID;
  trackpad_->setGeometry(rect());
  trackpad_->lower();
  trackpad_->show();
}

bool HeroAppearanceView::eventFilter(QObject* watched, QEvent* event) {
  // A drag on the stage browses when it ends, also one that began on a
  // control (whose own click still counts).
  if (event->type() == QEvent::MouseButtonPress) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() == Qt::LeftButton) pressedAt_ = mouse->globalPosition();
  } else if (event->type() == QEvent::MouseButtonRelease && pressedAt_) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    const QPointF moved = mouse->globalPosition() - *pressedAt_;
    pressedAt_.reset();
    if (std::hypot(moved.x(), moved.y()) >= kDragMinimum) {
      const double width = moved.x();
      const double height = moved.y();
      browser_.drag(width, height);
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace tarnwick

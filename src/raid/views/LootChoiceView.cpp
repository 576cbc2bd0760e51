#include "raid/views/LootChoiceView.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGraphicsColorizeEffect>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QScrollArea>
#include <QVBoxLayout>

#include "heroes/HeroClassKit.h"
#include "mainwindow/views/ScreenParts.h"
#include "mainwindow/views/ScrollWheelStepper.h"
#include "model/GameViewModel.h"
#include "raid/screens/ItemCards.h"
#include "raid/screens/LootComparison.h"
#include "raid/screens/RaidPalette.h"
#include "raid/views/ItemCardViews.h"
#include "raid/views/LootComparisonViews.h"
#include "raid/views/PagingInput.h"
#include "raid/views/PixelControls.h"
#include "raid/views/RelicBannerViews.h"
#include "raid/views/RunInventoryViews.h"
#include "support/Text.h"
#include "ui/main/PixelPanel.h"
#include "ui/symbols/Symbols.h"

namespace tarnwick::ui {

namespace {

using screens::LootPalette;
namespace LC = screens::LootChoiceView;

constexpr int kShowcaseHeight = 124;
constexpr QSize kPeekBox{64, 96};
constexpr int kPeekInset = 34;
constexpr QSize kChevronBox{28, 40};
constexpr int kPopoverWidth = 360;

QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QLabel* textLabel(const QString& text, const QFont& font, const QColor& color, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setTextFormat(Qt::PlainText);
  label->setFont(font);
  QPalette p = label->palette();
  p.setColor(QPalette::WindowText, color);
  label->setPalette(p);
  return label;
}

QColor accentOf(const RelicItem& item, double opacity = 1) { return qColor(LC::accentColor(item), opacity); }

// A symbol in a fixed box; clicks pass through.
class Glyph final : public QWidget {
 public:
  Glyph(std::string symbol, QColor tint, QSize box, QWidget* parent)
      : QWidget(parent), symbol_(std::move(symbol)), tint_(tint) {
    setFixedSize(box);
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  const std::string& symbol() const { return symbol_; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    drawSymbol(p, symbol_, QRectF(rect()), tint_);
  }

 private:
  std::string symbol_;
  QColor tint_;
};

// A plain button whose face is its children.
class FaceButton final : public QAbstractButton {
 public:
  explicit FaceButton(QWidget* parent) : QAbstractButton(parent) { setCursor(Qt::PointingHandCursor); }

 protected:
  void paintEvent(QPaintEvent*) override {}
};

// A chevron on a navy pixel tile, outlined in gold.
class Chevron final : public QAbstractButton {
 public:
  Chevron(int d, QWidget* parent) : QAbstractButton(parent), d_(d) {
    setFixedSize(kChevronBox);
    setCursor(Qt::PointingHandCursor);
    setObjectName(d < 0 ? "previousItem" : "nextItem");
    setAccessibleName(d < 0 ? "Previous item" : "Next item");
    setFocusPolicy(Qt::NoFocus);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
    paintPixelPanel(p, box, qColor(LootPalette::deepNavy(), 0.92), qColor(LootPalette::gold(), 0.8), 2);
    drawSymbol(p, d_ < 0 ? "chevron.left" : "chevron.right", QRectF(7, 13, 14, 14), qColor(LootPalette::gold()));
  }

 private:
  int d_;
};

// The accent glow behind the shown item.
class Glow final : public QWidget {
 public:
  Glow(QColor accent, QWidget* parent) : QWidget(parent), accent_(accent) {
    setFixedSize(150, 150);
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient g(QPointF(75, 75), 75);
    QColor inner = accent_, middle = accent_, outer = accent_;
    inner.setAlphaF(0.35f);
    middle.setAlphaF(0.08f);
    outer.setAlphaF(0);
    g.setColorAt(0, inner);
    g.setColorAt(0.5, middle);
    g.setColorAt(1, outer);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QRectF(rect()));
  }

 private:
  QColor accent_;
};

// The heading's tier pips and the section frames.
class Pips final : public QWidget {
 public:
  Pips(const RelicItem& item, QWidget* parent) : QWidget(parent), item_(item) { setFixedSize(3 * 6 + 2 * 2, 6); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    for (int i = 1; i <= 3; ++i)
      p.fillRect(QRectF((i - 1) * 8, 1, 6, 4), accentOf(item_, LC::tierPipOpacity(i, item_)));
  }

 private:
  RelicItem item_;
};

class FramedSection final : public QWidget {
 public:
  FramedSection(QColor border, QWidget* parent) : QWidget(parent), border_(border) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    paintPixelPanel(p, QRectF(rect()).adjusted(1, 1, -1, -1), qColor(LootPalette::deepNavy()), border_, 2);
  }

 private:
  QColor border_;
};

class Footer final : public QWidget {
 public:
  explicit Footer(QWidget* parent) : QWidget(parent) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), qColor(LootPalette::nearBlack()));
    p.fillRect(QRect(0, 0, width(), 1), qColor(LootPalette::lineGrey()));
  }
};

// The position dot of one choice: wide and gold when picked.
class Dot final : public QAbstractButton {
 public:
  Dot(screens::LootChoiceView::PositionDot dot, QWidget* parent) : QAbstractButton(parent), dot_(dot) {
    setFixedSize(static_cast<int>(dot.width), 6);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
  }
  bool isLit() const { return dot_.lit; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), dot_.lit ? qColor(LootPalette::gold()) : qColor(LootPalette::mutedGrey(), 0.4));
  }

 private:
  screens::LootChoiceView::PositionDot dot_;
};

// The quiet leave button, its text white at 75 %.
QuietChoiceButton* leaveButton(const std::string& text, QWidget* parent) {
  auto* button = new QuietChoiceButton(qs(text), {}, parent);
  button->setObjectName("leaveLoot");
  QPalette p = button->palette();
  p.setColor(QPalette::ButtonText, QColor(255, 255, 255, 191));
  button->setPalette(p);
  return button;
}

LootItemIcon* itemIcon(const RelicItem& item, double size, std::optional<layers::Color> tint, QWidget* parent) {
  auto* icon = new LootItemIcon(parent);
  icon->setFixedSize(static_cast<int>(size), static_cast<int>(size));
  icon->set(item, size, std::move(tint), false);
  icon->setAttribute(Qt::WA_TransparentForMouseEvents);
  return icon;
}

// The worn and new cards of `item`, side by side.
QWidget* wornAndNewCards(const RoguelikeRun& run, const RelicItem& item, QWidget* parent) {
  auto* row = new QWidget(parent);
  auto* line = new QHBoxLayout(row);
  line->setContentsMargins(0, 0, 0, 0);
  line->setSpacing(8);
  for (bool isNew : {false, true}) {
    auto* column = new QVBoxLayout;
    column->setSpacing(4);
    column->addWidget(textLabel(isNew ? "NEW" : "WORN", heavyMono(9), qColor(LootPalette::mutedGrey()), row));
    auto* card = new InventoryItemCard(row);
    card->setObjectName(isNew ? "newCard" : "wornCard");
    card->setMinimumWidth(10);
    card->set(item.slot, isNew ? std::optional<RelicItem>(item) : run.wornItem(item.slot), run.hero(), isNew,
              std::nullopt);
    column->addWidget(card);
    column->addStretch(1);
    line->addLayout(column, 1);
  }
  return row;
}

}  // namespace

// ------------------------------------------------------------ the popover

class LootChoiceView::Popover final : public QWidget {
 public:
  Popover(LootChoiceView* owner, const RoguelikeRun& run, const RelicItem& item)
      : QWidget(owner, Qt::Popup), owner_(owner) {
    setObjectName("fullStatsPopover");
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedWidth(kPopoverWidth);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(6);
    column->addWidget(textLabel(qs(screens::kFullStatsTitle), heavyMono(9), accentOf(item), this));
    column->addWidget(wornAndNewCards(run, item, this));
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), qColor(LootPalette::nearBlack()));
    p.setPen(qColor(LootPalette::lineGrey()));
    p.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
  }
  void hideEvent(QHideEvent* event) override {
    QWidget::hideEvent(event);
    if (owner_) owner_->popoverClosed();
    owner_ = nullptr;
  }

 public:
  void detach() { owner_ = nullptr; }

 private:
  LootChoiceView* owner_;
};

// ------------------------------------------------------------ the showcase

class LootChoiceView::Showcase final : public QWidget {
 public:
  Showcase(LootChoiceView* owner, const screens::LootChoice& choice) : QWidget(owner) {
    setObjectName("lootShowcase");
    setFixedHeight(kShowcaseHeight);
    setMinimumWidth(2 * (kPeekBox.width() + kPeekInset) + 110);
    const RelicItem& item = *choice.picked;

    // Behind it all, the wheel.
    wheel_ = new mainwindow::ScrollWheelStepper([owner](int by) { owner->step(by); }, this);
    glow_ = new Glow(accentOf(item), this);

    if (choice.showsDots) {
      for (int d : {-1, +1}) {
        const RelicItem& neighbour = LC::neighbour(choice, d);
        auto* peek = new FaceButton(this);
        peek->setObjectName(d < 0 ? "previousPeek" : "nextPeek");
        peek->setFixedSize(kPeekBox);
        peek->setToolTip(plainToolTip(neighbour.name));
        peek->setAccessibleName(qs(LC::peekLabel(choice, d)));
        peek->setFocusPolicy(Qt::NoFocus);
        auto* icon = itemIcon(neighbour, 50, LC::accentColor(neighbour), peek);
        icon->move((kPeekBox.width() - 50) / 2, (kPeekBox.height() - 50) / 2);
        // Dimmed: darker, less saturated, 90 % opaque.
        auto* dim = new QGraphicsColorizeEffect(icon);
        dim->setColor(QColor(20, 24, 34));
        dim->setStrength(0.45);
        icon->setGraphicsEffect(dim);
        connect(peek, &QAbstractButton::clicked, owner, [owner, d] { owner->step(d); });
        (d < 0 ? previousPeek_ : nextPeek_) = peek;
      }
    }

    itemButton_ = new FaceButton(this);
    itemButton_->setObjectName("lootItem");
    itemButton_->setFixedSize(96, 96);
    itemButton_->setToolTip(qs(screens::kFullStatsHelp));
    itemButton_->setAccessibleName(qs(item.name));
    auto* icon = itemIcon(item, 92, LC::accentColor(item), itemButton_);
    icon->move(2, 2);
    connect(itemButton_, &QAbstractButton::clicked, owner, [owner, this] { owner->openPopover(itemButton_); });

    if (choice.showsDots) {
      for (int d : {-1, +1}) {
        auto* chevron = new Chevron(d, this);
        connect(chevron, &QAbstractButton::clicked, owner, [owner, d] { owner->step(d); });
        (d < 0 ? previous_ : next_) = chevron;
      }
    }
    new SwipePaging(this, [owner](int by) { owner->step(by); });
  }

  QAbstractButton* itemButton() const { return itemButton_; }

 protected:
  void resizeEvent(QResizeEvent*) override {
    const int w = width(), h = height();
    wheel_->setGeometry(rect());
    wheel_->lower();
    glow_->move((w - glow_->width()) / 2, (h - glow_->height()) / 2);
    itemButton_->move((w - itemButton_->width()) / 2, (h - itemButton_->height()) / 2);
    if (previousPeek_) previousPeek_->move(kPeekInset, (h - kPeekBox.height()) / 2);
    if (nextPeek_) nextPeek_->move(w - kPeekInset - kPeekBox.width(), (h - kPeekBox.height()) / 2);
    if (previous_) previous_->move(0, (h - kChevronBox.height()) / 2);
    if (next_) next_->move(w - kChevronBox.width(), (h - kChevronBox.height()) / 2);
    itemButton_->raise();
  }

 private:
  mainwindow::ScrollWheelStepper* wheel_;
  Glow* glow_;
  QAbstractButton* itemButton_;
  QAbstractButton* previousPeek_ = nullptr;
  QAbstractButton* nextPeek_ = nullptr;
  QAbstractButton* previous_ = nullptr;
  QAbstractButton* next_ = nullptr;
};

// ------------------------------------------------------------ the screen

LootChoiceView::LootChoiceView(GameViewModel& vm, RoguelikeRun run, QWidget* parent)
    : QWidget(parent), vm_(vm), run_(std::move(run)) {
  setObjectName("LootChoiceView");
  setFocusPolicy(Qt::ClickFocus);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // The arrow keys follow the chevrons' rule: only with two new items or more.
  new ArrowKeyPaging(this, [this](int by) {
    if (choice_ && choice_->showsDots) step(by);
  });
  render();
}

LootChoiceView::~LootChoiceView() {
  if (popover_) static_cast<Popover*>(popover_)->detach();
}

namespace {
// Whether two copies of the run show the same screen: the chest, what is
// worn, the hero's stroke damage and what the relic layout names. The model
// republishes a looting run as its clocks move; rebuilding the screen for
// that would close the popover and scroll the card back to the top.
bool showSame(const RoguelikeRun& a, const RoguelikeRun& b) {
  return a.phase == b.phase && a.heroID == b.heroID && a.length == b.length && a.lootIDs == b.lootIDs &&
         a.lootQualityStored == b.lootQualityStored && a.lootUpgradesStored == b.lootUpgradesStored &&
         a.lootUpgradeStored == b.lootUpgradeStored && a.wornItemIDs() == b.wornItemIDs() &&
         a.gearQualityStored == b.gearQualityStored && a.realmIDs == b.realmIDs &&
         (a.foe ? a.foe->realmID : "") == (b.foe ? b.foe->realmID : "") && a.strokeDamage() == b.strokeDamage();
}
}  // namespace

void LootChoiceView::setRun(RoguelikeRun run) {
  const bool same = showSame(run, run_);
  run_ = std::move(run);
  // A copy published after a decision takes presses again.
  decided_ = false;
  if (!same) render();
}

void LootChoiceView::step(int d) {
  LC::step(state_, *choice_, d);
  render();
}

void LootChoiceView::select(std::size_t index) {
  LC::select(state_, *choice_, index);
  render();
}

void LootChoiceView::render() {
  choice_ = std::make_unique<screens::LootChoice>(run_, state_);
  if (popover_) {
    auto* open = static_cast<Popover*>(std::exchange(popover_, nullptr));
    open->detach();
    open->close();
    state_.zoomed = false;  // the popover closes with the content it was opened from
  }
  // The content being replaced may hold the control just pressed, and with
  // it the keyboard: it stays on the screen.
  if (QWidget* focused = QApplication::focusWidget(); focused && isAncestorOf(focused)) setFocus(Qt::OtherFocusReason);
  offerRows_.clear();
  QWidget* content = choice_->layout == screens::LootLayout::main ? mainLayout() : relicLayout();
  mainwindow::replaceContent(this, content);
  content->show();
}

QWidget* LootChoiceView::header() {
  auto* row = new QWidget;
  auto* line = new QHBoxLayout(row);
  line->setContentsMargins(0, 0, 0, 0);
  line->setSpacing(6);
  line->addWidget(new Glyph("shippingbox.fill", qColor(LootPalette::gold()), {16, 16}, row));
  auto* title = textLabel(qs(choice_->title), boldSerif(16), qColor(LootPalette::gold()), row);
  title->setObjectName("lootTitle");
  title->setToolTip(qs(screens::kLootHeaderHelp));
  line->addWidget(title);
  line->addStretch(1);
  if (choice_->showsDots) {
    auto* dots = new QHBoxLayout;
    dots->setSpacing(5);
    for (std::size_t i = 0; i < choice_->newLoot.size(); ++i) {
      auto* dot = new Dot(LC::positionDot(i, choice_->pickedIndex), row);
      dot->setObjectName(qs("lootDot-" + std::to_string(i)));
      dot->setToolTip(plainToolTip(choice_->newLoot[i].name));
      dot->setAccessibleName(qs(choice_->newLoot[i].name));
      connect(dot, &QAbstractButton::clicked, this, [this, i] { select(i); });
      dots->addWidget(dot);
    }
    line->addLayout(dots);
  }
  return row;
}

QWidget* LootChoiceView::actionRow() {
  auto* row = new QWidget;
  auto* line = new QHBoxLayout(row);
  line->setContentsMargins(0, 0, 0, 0);
  line->setSpacing(10);
  auto* leave = leaveButton(choice_->actionLeaveLabel, row);
  connect(leave, &QAbstractButton::clicked, this, [this] { this->leave(); });
  line->addWidget(leave, 1);
  // An empty chest has nothing to wear: its leave alone moves the run on.
  if (choice_->picked) {
    auto* wearButton = new GoldButton(qs(choice_->wearLabel()), row);
    wearButton->setObjectName("wearLoot");
    connect(wearButton, &QAbstractButton::clicked, this, [this] { wear(); });
    line->addWidget(wearButton, 1);
  }
  return row;
}

QWidget* LootChoiceView::mainLayout() {
  const RelicItem& item = *choice_->picked;
  auto* screen = new QWidget;
  auto* outer = new QVBoxLayout(screen);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->setSpacing(0);

  QScrollArea* scroll = mainwindow::screenScrollArea(screen);
  auto* card = new QWidget;
  auto* column = new QVBoxLayout(card);
  column->setContentsMargins(14, 14, 14, 14);
  column->setSpacing(8);
  column->addWidget(header());

  if (!choice_->pickedIsUpgrade) {
    column->addWidget(new Showcase(this, *choice_));

    // The heading: name, tags, story.
    const auto tags = LC::itemTags(item, run_.hero(), choice_->verdict(item.id));
    auto* name = textLabel(qs(uppercased(item.name)), heavyMono(16), Qt::white, card);
    name->setObjectName("lootName");
    name->setAlignment(Qt::AlignCenter);
    column->addWidget(name);
    auto* tagRow = new QHBoxLayout;
    tagRow->setSpacing(6);
    tagRow->addStretch(1);
    tagRow->addWidget(textLabel(qs(tags.slotWord), heavyMono(9), accentOf(item), card));
    tagRow->addWidget(new Pips(item, card));
    auto* quality = new ItemQualityBadge(card);
    quality->set(item.quality, false);
    if (quality->content()) tagRow->addWidget(quality); else quality->hide();
    auto* category = new ItemCategoryLabel(card);
    category->set(screens::itemCategory(item));
    tagRow->addWidget(category);
    if (tags.best) {
      auto* best = textLabel(qs(screens::kBestBadge), heavyMono(8), Qt::black, card);
      best->setObjectName("bestBadge");
      best->setToolTip(qs(screens::kBestHelp));
      best->setAutoFillBackground(true);
      QPalette p = best->palette();
      p.setColor(QPalette::Window, qColor(LootPalette::gold()));
      best->setPalette(p);
      best->setContentsMargins(4, 1, 4, 1);
      tagRow->addWidget(best);
    }
    tagRow->addStretch(1);
    column->addLayout(tagRow);
    auto* story = textLabel(qs(item.story), plainText(10), QColor(255, 255, 255, 153), card);
    story->setAlignment(Qt::AlignCenter);
    story->setWordWrap(true);
    story->setContentsMargins(12, 0, 12, 0);
    column->addWidget(story);

    // What wearing it changes.
    if (choice_->pickedPreview) {
      auto* section = new FramedSection(accentOf(item, 0.55), card);
      section->setObjectName("wearSection");
      auto* inner = new QVBoxLayout(section);
      inner->setContentsMargins(10, 8, 10, 8);
      inner->setSpacing(6);
      auto* headerLine = new QHBoxLayout;
      headerLine->addWidget(textLabel(qs(screens::kWearSectionTitle), heavyMono(9), accentOf(item), section));
      headerLine->addStretch(1);
      headerLine->addWidget(
          textLabel(qs(screens::kWearSectionHint), plainText(9), qColor(LootPalette::mutedGrey()), section));
      inner->addLayout(headerLine);

      const auto swap = LC::swapLine(run_, item);
      auto* swapRow = new QWidget(section);
      swapRow->setObjectName("swapLine");
      swapRow->setAutoFillBackground(true);
      QPalette sp = swapRow->palette();
      sp.setColor(QPalette::Window, QColor(0, 0, 0, 64));
      swapRow->setPalette(sp);
      swapRow->setAccessibleName(
          qs(swap.wornCaption + " " + swap.wornName + ", " + swap.itemCaption + " " + swap.itemName));
      auto* line = new QHBoxLayout(swapRow);
      line->setContentsMargins(6, 6, 6, 6);
      line->setSpacing(8);
      auto block = [&](const std::string& caption, const QColor& captionColor, const std::string& name,
                       const QColor& nameColor, const std::string& tier, const QColor& tierColor,
                       Qt::Alignment align) {
        auto* box = new QVBoxLayout;
        box->setSpacing(1);
        auto add = [&](QLabel* l) {
          l->setAlignment(align);
          box->addWidget(l);
        };
        add(textLabel(qs(caption), heavyMono(8), captionColor, swapRow));
        add(textLabel(qs(name), plainText(11, QFont::DemiBold), nameColor, swapRow));
        if (!tier.empty()) add(textLabel(qs(tier), plainText(9), tierColor, swapRow));
        return box;
      };
      if (swap.worn) {
        auto* wornIcon = itemIcon(*swap.worn, 30, std::nullopt, swapRow);
        auto* fade = new QGraphicsOpacityEffect(wornIcon);
        fade->setOpacity(0.85);
        wornIcon->setGraphicsEffect(fade);
        line->addWidget(wornIcon);
        line->addLayout(block(swap.wornCaption, QColor(255, 149, 0), swap.wornName, Qt::white, swap.wornTierLine,
                              qColor(screens::tierColor(swap.worn->tier)), Qt::AlignLeft));
      } else {
        line->addWidget(new Glyph("square.dashed", qColor(LootPalette::mutedGrey()), {30, 30}, swapRow));
        line->addLayout(block(swap.wornCaption, qColor(LootPalette::mutedGrey()), swap.wornName,
                              qColor(LootPalette::mutedGrey()), "", {}, Qt::AlignLeft));
      }
      line->addStretch(1);
      line->addWidget(new Glyph("arrow.right", qColor(LootPalette::gold()), {14, 14}, swapRow));
      line->addStretch(1);
      line->addLayout(block(swap.itemCaption, QColor(52, 199, 89), swap.itemName, Qt::white, swap.itemTierLine,
                            accentOf(item), Qt::AlignRight));
      line->addWidget(itemIcon(item, 30, LC::accentColor(item), swapRow));
      inner->addWidget(swapRow);
      inner->addWidget(comparisonList(item, *choice_->pickedPreview, false));
      column->addWidget(section);
    }
  }

  // The upgrades of what is worn in the shown item's slot.
  for (const RelicItem& offer : LC::shownUpgradeOffers(*choice_)) {
    auto row = screens::UpgradeOfferRow::make(run_, offer, currentLocaleId());
    if (!row) continue;
    std::optional<LC::StatComparison> comparison;
    if (row->preview) comparison = comparisonOf(offer, *row->preview);
    const std::string id = offer.id;
    auto* view = new UpgradeOfferRowView(std::move(*row), std::move(comparison), state_.expandedReforge == id,
                                         [this] { return vm_.reduceMotion && vm_.reduceMotion(); }, card);
    view->onToggle = [this, id] { toggleOffer(id); };
    view->onUpgrade = [this, id] { upgrade(id); };
    offerRows_.push_back(view);
    column->addWidget(view);
  }
  column->addStretch(1);
  scroll->setWidget(card);
  outer->addWidget(scroll, 1);

  auto* footer = new Footer(screen);
  auto* footerLine = new QHBoxLayout(footer);
  footerLine->setContentsMargins(14, 10, 14, 10);
  if (choice_->footerIsActionRow) {
    footerLine->addWidget(actionRow());
  } else {
    auto* leave = leaveButton(choice_->footerLeaveLabel, footer);
    connect(leave, &QAbstractButton::clicked, this, [this] { this->leave(); });
    footerLine->addWidget(leave, 1);
  }
  outer->addWidget(footer);
  return screen;
}

QWidget* LootChoiceView::relicLayout() {
  QScrollArea* scroll = mainwindow::screenScrollArea(nullptr);
  auto* body = new QWidget;
  auto* column = new QVBoxLayout(body);
  column->setContentsMargins(14, 14, 14, 14);
  column->setSpacing(16);
  if (choice_->picked) {
    const RelicItem& item = *choice_->picked;
    auto* banner = new RelicDiscoveryBanner(vm_.reduceMotion, body);
    banner->setObjectName("relicBanner");
    banner->set(item, choice_->dungeon);
    column->addWidget(banner);
    auto* rule = new RelicRuleCallout(body);
    rule->setRun(run_);
    column->addWidget(rule);
    if (choice_->pickedPreview) column->addWidget(comparisonList(item, *choice_->pickedPreview, true));
    column->addWidget(wornAndNewCards(run_, item, body));
  }
  column->addWidget(actionRow());
  column->addStretch(1);
  scroll->setWidget(body);
  return scroll;
}

// The item's effects against those of what is worn in its slot (none for an
// empty slot), in the player's locale.
screens::LootChoiceView::StatComparison LootChoiceView::comparisonOf(const RelicItem& item,
                                                                     const RoguelikeRun& preview) const {
  const std::optional<RelicItem> worn = run_.wornItem(item.slot);
  const std::vector<ItemEffect> effects = item.effects();
  const std::vector<ItemEffect> wornEffects = worn ? worn->effects() : std::vector<ItemEffect>{};
  return LC::statComparison(run_, preview, item, effects, wornEffects, currentLocaleId());
}

QWidget* LootChoiceView::comparisonList(const RelicItem& item, const RoguelikeRun& preview, bool boxed) {
  if (boxed) return new WhatChangesBox(comparisonOf(item, preview));
  return new StatComparisonList(comparisonOf(item, preview));
}

void LootChoiceView::toggleOffer(std::string_view offerID) {
  LC::toggleReforge(state_, offerID);
  for (UpgradeOfferRowView* row : offerRows_) row->setExpanded(state_.expandedReforge == row->row().offer.id);
}

void LootChoiceView::openPopover(QWidget* anchor) {
  if (!choice_->picked || popover_) return;
  state_.zoomed = true;
  auto* popover = new Popover(this, run_, *choice_->picked);
  // The cards wrap their effect lines: the popover is as tall as its width needs.
  popover->setFixedHeight(popover->layout()->totalHeightForWidth(kPopoverWidth));
  const QPoint below = anchor->mapToGlobal(QPoint(anchor->width() / 2, anchor->height()));
  popover->move(below.x() - popover->width() / 2, below.y() + 4);
  popover_ = popover;
  popover->show();
}

void LootChoiceView::popoverClosed() {
  state_.zoomed = false;
  popover_ = nullptr;
}

void LootChoiceView::leave() {
  if (decided_) return;
  decided_ = true;
  vm_.chooseLoot(std::nullopt, false);
}

void LootChoiceView::upgrade(const std::string& offerID) {
  if (decided_) return;
  decided_ = true;
  vm_.chooseLoot(offerID, true);
}

void LootChoiceView::wear() {
  if (decided_ || !choice_->picked) return;
  decided_ = true;
  vm_.chooseLoot(choice_->picked->id, true);
}

}  // namespace tarnwick::ui

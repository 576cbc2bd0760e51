#include "progress/views/BestiaryList.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextLayout>
#include <QToolButton>
#include <QVBoxLayout>

#include "art/sprites/views/SpriteViews.h"
#include "battle/views/BattleFonts.h"
#include "mainwindow/views/ScreenParts.h"
#include "mainwindow/views/WindowParts.h"
#include "progress/views/BestiaryButtons.h"

namespace tarnwick::progress {

using mainwindow::qstr;
using mainwindow::textLabel;

namespace {

constexpr int kColumns = 5;
constexpr int kColumnGap = 5;
constexpr int kRowGap = 5;
constexpr int kMinColumnWidth = 10;
constexpr double kStillSide = 34;
constexpr int kNameHeight = 22;
constexpr int kNameLines = 2;

QColor hairline(double opacity = 1) { return mainwindow::shade(layers::Palette::borderGrey(), opacity); }

// A card's name: at most two centred lines from the top of its frame, the
// second cut short with "…" when the name needs more.
class CardNameLabel final : public QLabel {
 public:
  using QLabel::QLabel;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setFont(font());
    p.setPen(palette().color(QPalette::WindowText));
    const QFontMetricsF metrics(font());
    QTextLayout layout(text(), font());
    QTextOption option(Qt::AlignHCenter);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    std::vector<QString> lines;
    for (;;) {
      QTextLine line = layout.createLine();
      if (!line.isValid()) break;
      line.setLineWidth(width());
      if (int(lines.size()) == kNameLines - 1) {
        // The last line that fits takes the rest of the name, shortened.
        lines.push_back(metrics.elidedText(text().mid(line.textStart()), Qt::ElideRight, width()));
        break;
      }
      lines.push_back(text().mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    double y = 0;
    for (const QString& line : lines) {
      p.drawText(QRectF(0, y, width(), metrics.height()), Qt::AlignHCenter | Qt::AlignTop, line);
      y += metrics.height();
    }
  }
};

}  // namespace

// One creature: its number, still (or silhouette) and name on a rounded card,
// faint gold once met. It speaks as one element and takes no input.
class CreatureCardView final : public QWidget {
 public:
  explicit CreatureCardView(QWidget* parent) : QWidget(parent) {
    setObjectName("creatureCard");
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(2, 5, 2, 5);
    column->setSpacing(2);
    number_ = textLabel("", battle::monoFont(8, QFont::Medium), mainwindow::muted(), this);
    number_->setObjectName("cardNumber");
    number_->setAlignment(Qt::AlignCenter);
    column->addWidget(number_);
    still_ = new render::CreatureStillView(this);
    column->addWidget(still_, 0, Qt::AlignHCenter);
    name_ = new CardNameLabel(this);
    name_->setObjectName("cardName");
    name_->setTextFormat(Qt::PlainText);
    name_->setFont(battle::systemFont(9, QFont::DemiBold));
    name_->setFixedHeight(kNameHeight);
    name_->setMinimumWidth(0);
    name_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    column->addWidget(name_);
    for (QWidget* part : {static_cast<QWidget*>(number_), static_cast<QWidget*>(name_)}) part->setAccessibleName({});
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setMinimumWidth(kMinColumnWidth);
  }

  void set(const CreatureCard& card) {
    card_ = card;
    number_->setText(qstr(card.number));
    setColor(number_, card.discovered ? mainwindow::gold() : mainwindow::muted());
    still_->set(card.name, kStillSide, !card.discovered);
    name_->setText(qstr(card.title));
    setColor(name_, card.discovered ? QColor(Qt::white) : mainwindow::muted());
    setAccessibleName(qstr(card.accessibility));
    update();
  }
  const CreatureCard& card() const { return card_; }
  render::CreatureStillView* still() const { return still_; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(card_.discovered ? mainwindow::gold(0.055) : mainwindow::black(0.15));
    p.setPen(QPen(card_.discovered ? mainwindow::gold(0.3) : hairline(0.6), 1));
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
  }

 private:
  static void setColor(QLabel* label, const QColor& color) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
  }

  CreatureCard card_;
  QLabel* number_;
  render::CreatureStillView* still_;
  CardNameLabel* name_;
};

BestiaryList::BestiaryList(QWidget* parent) : QWidget(parent) {
  setObjectName("BestiaryList");
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(8);

  scroll_ = mainwindow::screenScrollArea(this);
  scroll_->setObjectName("creatureScroll");
  scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  gridBox_ = new QWidget;
  gridBox_->setObjectName("creatureGrid");
  auto* gridColumn = new QVBoxLayout(gridBox_);
  gridColumn->setContentsMargins(0, 0, 0, 2);
  gridColumn->setSpacing(0);
  grid_ = new QGridLayout;
  grid_->setHorizontalSpacing(kColumnGap);
  grid_->setVerticalSpacing(kRowGap);
  for (int c = 0; c < kColumns; ++c) {
    grid_->setColumnStretch(c, 1);
    grid_->setColumnMinimumWidth(c, kMinColumnWidth);
  }
  gridColumn->addLayout(grid_);
  gridColumn->addStretch(1);
  scroll_->setWidget(gridBox_);
  gridBox_->setAutoFillBackground(false);  // the scroll area turned it on: the tab's own background shows
  column->addWidget(scroll_, 1);

  pageRow_ = new QWidget(this);
  pageRow_->setObjectName("pageRow");
  pageRow_->setFixedHeight(22);
  auto* row = new QHBoxLayout(pageRow_);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(8);
  status_ = textLabel("", battle::monoFont(9, QFont::Normal), mainwindow::muted(), pageRow_);
  status_->setObjectName("pageStatus");
  row->addWidget(status_);
  row->addStretch(1);
  const QColor gold = mainwindow::gold();
  previous_ = new BestiaryButton("previousPage", {"chevron.left", gold}, 11, pageRow_);
  previous_->setFixedSize(24, 22);
  previous_->setAccessibleName(kBestiaryPreviousPage);
  connect(previous_, &QAbstractButton::clicked, this, [this] {
    paging_.previous(page_);
    build();
  });
  row->addWidget(previous_);
  menuButton_ = new QToolButton(pageRow_);
  menuButton_->setObjectName("pageMenu");
  menuButton_->setPopupMode(QToolButton::InstantPopup);
  menuButton_->setToolButtonStyle(Qt::ToolButtonTextOnly);
  menuButton_->setFont(battle::systemFont(10, QFont::DemiBold));
  menuButton_->setCursor(Qt::PointingHandCursor);
  menuButton_->setStyleSheet(QString("QToolButton { color: %1; border: none; background: transparent; padding: 0 2px; }"
                                     "QToolButton::menu-indicator { image: none; width: 0; }")
                                 .arg(gold.name()));
  menu_ = new QMenu(menuButton_);
  menu_->setObjectName("pageMenuItems");
  menuButton_->setMenu(menu_);
  row->addWidget(menuButton_);
  next_ = new BestiaryButton("nextPage", {"chevron.right", gold}, 11, pageRow_);
  next_->setFixedSize(24, 22);
  next_->setAccessibleName(kBestiaryNextPage);
  connect(next_, &QAbstractButton::clicked, this, [this] {
    paging_.next(page_);
    build();
  });
  row->addWidget(next_);
  column->addWidget(pageRow_);

  noResults_ = new QWidget(this);
  noResults_->setObjectName("noResults");
  auto* empty = new QVBoxLayout(noResults_);
  empty->setSpacing(8);
  empty->addStretch(1);
  empty->addWidget(new mainwindow::SymbolView("magnifyingglass", mainwindow::muted(), {25, 25}, 25, noResults_), 0,
                   Qt::AlignHCenter);
  auto* title = textLabel(kBestiaryNoResultsTitle, battle::serifFont(14, QFont::Bold), Qt::white, noResults_);
  title->setObjectName("noResultsTitle");
  title->setAlignment(Qt::AlignCenter);
  empty->addWidget(title);
  auto* body =
      textLabel(kBestiaryNoResultsBody, battle::systemFont(11, QFont::Normal), mainwindow::muted(), noResults_);
  body->setAlignment(Qt::AlignCenter);
  body->setWordWrap(true);
  empty->addWidget(body);
  empty->addStretch(1);
  column->addWidget(noResults_, 1);
}

BestiaryList::~BestiaryList() = default;

void BestiaryList::set(const CreatureBestiary& bestiary, const BestiaryViewState& state) {
  const BestiaryFilterKey key = filterKey(state);
  if (shownKey_ == key && bestiary_ == bestiary) return;
  bestiary_ = bestiary;
  shownKey_ = key;
  entries_ = bestiaryEntries(bestiary_, state);
  paging_.noteFilters(key);
  build();
}

void BestiaryList::restart() {
  paging_.page = 0;
  scrolledFor_.reset();
  if (shownKey_) build();
}

void BestiaryList::showPage(std::int64_t page) {
  paging_.page = std::max<std::int64_t>(0, page);
  build();
}

std::vector<std::string> BestiaryList::shownNames() const {
  return {entries_.begin() + std::ptrdiff_t(page_.first), entries_.begin() + std::ptrdiff_t(page_.first + page_.size)};
}

void BestiaryList::build() {
  page_ = bestiaryPage(std::int64_t(entries_.size()), paging_.page);
  const bool any = page_.count > 0;
  scroll_->setVisible(any);
  pageRow_->setVisible(any);
  noResults_->setVisible(!any);

  // The page's cards, refilled in place; the rest of the fifty go.
  while (cards_.size() > page_.size) {
    delete cards_.back();
    cards_.pop_back();
  }
  while (cards_.size() < page_.size) {
    auto* card = new CreatureCardView(gridBox_);
    const int at = int(cards_.size());
    grid_->addWidget(card, at / kColumns, at % kColumns);
    cards_.push_back(card);
  }
  for (std::size_t i = 0; i < page_.size; ++i) cards_[i]->set(creatureCard(bestiary_, entries_[page_.first + i]));

  status_->setText(qstr(page_.status));
  for (QWidget* control :
       {static_cast<QWidget*>(previous_), static_cast<QWidget*>(menuButton_), static_cast<QWidget*>(next_)})
    control->setVisible(page_.hasPages);
  previous_->setEnabled(page_.previousEnabled);
  next_->setEnabled(page_.nextEnabled);
  const QColor gold = mainwindow::gold();
  const QColor off = mainwindow::muted();
  previous_->setLook({"chevron.left", page_.previousEnabled ? gold : off});
  next_->setLook({"chevron.right", page_.nextEnabled ? gold : off});
  menuButton_->setText(qstr(page_.menuTitle));
  menuButton_->setAccessibleName(qstr(page_.menuLabel));
  fillMenu();

  if (shownKey_) {
    const std::pair<std::int64_t, BestiaryFilterKey> identity{page_.current, *shownKey_};
    if (scrolledFor_ != identity) {
      scrolledFor_ = identity;
      scroll_->verticalScrollBar()->setValue(0);
    }
  }
}

void BestiaryList::fillMenu() {
  // The items are kept and retitled: the one being chosen must outlive its click.
  QList<QAction*> items = menu_->actions();
  while (items.size() > qsizetype(page_.menuItems.size())) {
    delete items.takeLast();
  }
  while (items.size() < qsizetype(page_.menuItems.size())) {
    const std::int64_t index = std::int64_t(items.size());
    QAction* item = menu_->addAction(QString());
    item->setCheckable(true);
    connect(item, &QAction::triggered, this, [this, index] { showPage(index); });
    items.append(item);
  }
  for (qsizetype i = 0; i < items.size(); ++i) {
    items[i]->setText(qstr(page_.menuItems[std::size_t(i)]));
    items[i]->setChecked(std::int64_t(i) == page_.current);
  }
}

}  // namespace tarnwick::progress

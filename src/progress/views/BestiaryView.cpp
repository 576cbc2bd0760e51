#include "progress/views/BestiaryView.h"

#include <QComboBox>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "art/layers/ModelFeed.h"
#include "art/render/AccessibleElement.h"
#include "battle/views/BattleFonts.h"
#include "mainwindow/views/ScreenParts.h"
#include "mainwindow/views/WindowParts.h"
#include "model/GameViewModel.h"
#include "progress/views/BestiaryButtons.h"
#include "progress/views/BestiaryList.h"
#include "wardrobe/views/WardrobeParts.h"

namespace tarnwick::progress {

using mainwindow::black;
using mainwindow::gold;
using mainwindow::muted;
using mainwindow::qstr;
using mainwindow::textLabel;

namespace {

QColor hairline() { return mainwindow::border(); }

QString pickerStyle() {
  return QString(
             "QComboBox { color: white; background: rgba(0,0,0,64); border: 1px solid %1; border-radius: 5px;"
             " padding: 2px 6px; }"
             "QComboBox::drop-down { border: none; width: 14px; }"
             "QComboBox QAbstractItemView { color: white; background: #1e2027; border: 1px solid %1;"
             " selection-background-color: %2; selection-color: black; }")
      .arg(hairline().name(), gold().name());
}

QComboBox* picker(const char* name, const char* title, QWidget* parent) {
  auto* box = new QComboBox(parent);
  box->setObjectName(name);
  box->setAccessibleName(title);  // the title is hidden; it still names the picker
  box->setFont(battle::systemFont(10, QFont::Normal));
  box->setStyleSheet(pickerStyle());
  box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  box->setMinimumContentsLength(4);
  box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  return box;
}

}  // namespace

// The 4 pt capsule of the creatures met, one accessibility element.
class DiscoveryBar final : public QWidget, public render::AccessibleElement {
 public:
  explicit DiscoveryBar(QWidget* parent) : QWidget(parent) {
    render::installAccessibleElements();
    setObjectName("discoveryBar");
    setFixedHeight(4);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAccessibleName(kBestiaryBarLabel);
  }
  void set(double fraction, std::string value) {
    const bool changed = value != value_;
    fraction_ = fraction;
    value_ = std::move(value);
    setAccessibleDescription(qstr(value_));
    update();
    if (changed) render::announceAccessibleChange(this, true);
  }
  double fraction() const { return fraction_; }

  Role accessibleRole() const override { return Role::progressIndicator; }
  std::optional<std::string> accessibleLabel() const override { return std::string(kBestiaryBarLabel); }
  std::optional<std::string> accessibleValue() const override { return value_; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const double radius = height() / 2.0;
    p.setBrush(hairline());
    p.drawRoundedRect(QRectF(rect()), radius, radius);
    const double fill = fraction_ * width();
    if (fill <= 0) return;
    p.setBrush(gold());
    p.drawRoundedRect(QRectF(0, 0, std::max(fill, double(height())), height()), radius, radius);
  }

 private:
  double fraction_ = 0;
  std::string value_;
};

BestiaryView::BestiaryView(GameViewModel& vm, QWidget* parent) : QWidget(parent), vm_(vm) {
  setObjectName("BestiaryView");
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(12, 12, 12, 12);
  column->setSpacing(8);

  // Header.
  {
    auto* row = new QHBoxLayout;
    auto* title = new wardrobe::HeadingLabel(kBestiaryTitle, battle::serifFont(21, QFont::Bold), this);
    title->setObjectName("bestiaryTitle");
    row->addWidget(title);
    row->addStretch(1);
    count_ = textLabel("", battle::monoFont(10, QFont::Bold), gold(), this);
    count_->setObjectName("bestiaryCount");
    row->addWidget(count_);
    column->addLayout(row);
  }
  bar_ = new DiscoveryBar(this);
  column->addWidget(bar_);

  // Search row.
  {
    searchRow_ = new QWidget(this);
    searchRow_->setObjectName("searchRow");
    searchDim_ = new QGraphicsOpacityEffect(searchRow_);
    searchRow_->setGraphicsEffect(searchDim_);
    auto* row = new QHBoxLayout(searchRow_);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(7);
    auto* fieldRow = new QHBoxLayout;
    fieldRow->setContentsMargins(8, 8, 8, 8);
    fieldRow->setSpacing(6);
    auto* field = new mainwindow::Frame(black(0.25), hairline(), 7, fieldRow, searchRow_);
    field->setObjectName("searchField");
    fieldRow->addWidget(new mainwindow::SymbolView("magnifyingglass", muted(), {12, 12}, 11, field));
    search_ = new QLineEdit(field);
    search_->setObjectName("creatureSearch");
    search_->setFrame(false);
    search_->setFont(battle::systemFont(11, QFont::Normal));
    search_->setPlaceholderText(kBestiarySearchPlaceholder);
    search_->setAccessibleName(kBestiarySearchLabel);
    search_->setStyleSheet("QLineEdit { background: transparent; color: white; border: none; padding: 0; }");
    QPalette palette = search_->palette();
    palette.setColor(QPalette::PlaceholderText, muted());
    search_->setPalette(palette);
    // Only the player's typing: the tab's own settings of the text never react.
    connect(search_, &QLineEdit::textEdited, this,
            [this](const QString& text) { edit([&](BestiaryViewState& s) { setSearch(s, text.toStdString()); }); });
    fieldRow->addWidget(search_, 1);
    clear_ = new BestiaryButton("clearSearch", {"xmark.circle.fill", muted()}, 11, field);
    clear_->setFixedSize(14, 14);
    clear_->setAccessibleName(kBestiaryClearSearchLabel);
    connect(clear_, &QAbstractButton::clicked, this, [this] { edit([](BestiaryViewState& s) { setSearch(s, ""); }); });
    fieldRow->addWidget(clear_);
    row->addWidget(field, 1);
    toggle_ = new BestiaryButton("filterToggle", {"line.3.horizontal.decrease", muted()}, 13, searchRow_);
    toggle_->setFixedSize(32, 30);
    connect(toggle_, &QAbstractButton::clicked, this, [this] { edit(toggleFilters); });
    row->addWidget(toggle_);
    column->addWidget(searchRow_);
  }

  // Sort controls.
  {
    sortRow_ = new QWidget(this);
    sortRow_->setObjectName("sortControls");
    auto* row = new QHBoxLayout(sortRow_);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    sortPicker_ = picker("sortPicker", "Sort", sortRow_);
    for (BestiarySort sort : allBestiarySorts()) sortPicker_->addItem(qstr(rawValue(sort)));
    connect(sortPicker_, &QComboBox::activated, this, [this](int index) {
      const auto sorts = allBestiarySorts();
      if (index < 0 || std::size_t(index) >= sorts.size()) return;
      edit([&](BestiaryViewState& s) { setSort(s, sorts[std::size_t(index)]); });
    });
    row->addWidget(sortPicker_, 1);
    direction_ = new BestiaryButton("sortDirection", {"arrow.up", gold()}, 11, sortRow_);
    direction_->setFixedSize(24, 24);
    connect(direction_, &QAbstractButton::clicked, this, [this] { edit(flipDirection); });
    row->addWidget(direction_);
    biomePicker_ = picker("biomePicker", "Biome", sortRow_);
    connect(biomePicker_, &QComboBox::activated, this, [this](int index) {
      const QString id = biomePicker_->itemData(index).toString();
      edit([&](BestiaryViewState& s) { setBiome(s, id.toStdString()); });
    });
    row->addWidget(biomePicker_, 1);
    column->addWidget(sortRow_);
  }

  // Journal switch.
  {
    auto* row = new QHBoxLayout;
    row->setSpacing(6);
    const QFont font = battle::systemFont(11, QFont::DemiBold);
    discovered_ = new BestiaryButton("discoveredButton", {"eye.fill", muted()}, 11, this);
    discovered_->setTitle(kBestiaryDiscovered, font);
    discovered_->setToolTip(kBestiaryDiscoveredHelp);
    collection_ = new BestiaryButton("collectionButton", {"square.grid.2x2.fill", muted()}, 11, this);
    collection_->setTitle(kBestiaryCollection, font);
    collection_->setToolTip(kBestiaryCollectionHelp);
    for (BestiaryButton* b : {discovered_, collection_}) {
      b->setCheckable(true);
      b->setMinimumHeight(b->sizeHint().height() + 14);
      b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
      row->addWidget(b, 1);
    }
    connect(discovered_, &QAbstractButton::clicked, this,
            [this] { edit([](BestiaryViewState& s) { chooseJournal(s, true); }); });
    connect(collection_, &QAbstractButton::clicked, this,
            [this] { edit([](BestiaryViewState& s) { chooseJournal(s, false); }); });
    column->addLayout(row);
  }

  // Filter summary.
  {
    summaryRow_ = new QWidget(this);
    summaryRow_->setObjectName("filterSummary");
    auto* row = new QHBoxLayout(summaryRow_);
    row->setContentsMargins(0, 0, 0, 0);
    summary_ = textLabel("", battle::systemFont(9, QFont::Normal), muted(), summaryRow_);
    summary_->setObjectName("filterSummaryText");
    row->addWidget(summary_);
    row->addStretch(1);
    row->addSpacing(4);
    auto* reset = new BestiaryButton("resetFilters", {"", gold()}, 0, summaryRow_);
    reset->setTitle(kBestiaryReset, battle::systemFont(9, QFont::Normal));
    reset->setFixedSize(reset->sizeHint() + QSize(2, 2));
    reset->setAccessibleName(kBestiaryResetLabel);
    connect(reset, &QAbstractButton::clicked, this, [this] { edit(resetFilters); });
    row->addWidget(reset);
    column->addWidget(summaryRow_);
  }

  // Content: the empty journal or the grid.
  {
    emptyJournal_ = new QWidget(this);
    emptyJournal_->setObjectName("emptyJournal");
    auto* empty = new QVBoxLayout(emptyJournal_);
    empty->setContentsMargins(20, 0, 20, 0);
    empty->setSpacing(10);
    empty->addStretch(1);
    empty->addWidget(new mainwindow::SymbolView("book.closed", gold(), {32, 32}, 32, emptyJournal_), 0,
                     Qt::AlignHCenter);
    auto* title = textLabel(kBestiaryEmptyTitle, battle::serifFont(16, QFont::Bold), Qt::white, emptyJournal_);
    title->setObjectName("emptyJournalTitle");
    title->setAlignment(Qt::AlignCenter);
    empty->addWidget(title);
    auto* body = textLabel(kBestiaryEmptyBody, battle::systemFont(11, QFont::Normal), muted(), emptyJournal_);
    body->setAlignment(Qt::AlignCenter);
    body->setWordWrap(true);
    empty->addWidget(body);
    empty->addStretch(1);
    column->addWidget(emptyJournal_, 1);
    list_ = new BestiaryList(this);
    column->addWidget(list_, 1);
  }

  feed_ = std::make_unique<layers::ModelFeed>(false, &vm_.scheduler());
  feed_->set([this] { apply(); }, false);
}

BestiaryView::~BestiaryView() { feed_.reset(); }

void BestiaryView::apply() {
  bestiary_ = vm_.creatureBestiary.get();
  render();
}

void BestiaryView::render() {
  const BestiaryHeader header = bestiaryHeader(bestiary_);
  count_->setText(qstr(header.count));
  bar_->set(header.fraction, header.barValue);

  const BestiaryControls c = bestiaryControls(state_);
  searchRow_->setEnabled(c.searchEnabled);
  searchDim_->setOpacity(c.searchEnabled ? 1.0 : 0.45);
  if (search_->text().toStdString() != state_.search) search_->setText(qstr(state_.search));
  clear_->setVisible(c.clearShown);
  toggle_->setLook(c.toggleLit ? BestiaryButtonLook{"line.3.horizontal.decrease", gold(), gold(0.10), gold(0.40)}
                               : BestiaryButtonLook{"line.3.horizontal.decrease", muted(), black(0.25), hairline()});
  toggle_->setAccessibleName(qstr(c.toggleLabel));
  toggle_->setAccessibleDescription(qstr(c.toggleValue));
  toggle_->setToolTip(qstr(c.toggleHelp));

  sortRow_->setVisible(c.sortControlsShown);
  {
    const QSignalBlocker quiet(sortPicker_);
    const auto sorts = allBestiarySorts();
    for (std::size_t i = 0; i < sorts.size(); ++i)
      if (sorts[i] == state_.sort) sortPicker_->setCurrentIndex(int(i));
  }
  direction_->setLook({c.directionSymbol, gold()});
  direction_->setAccessibleName(qstr(c.directionLabel));
  {
    // The options follow the bestiary; the shown choice follows the state.
    const QSignalBlocker quiet(biomePicker_);
    const std::vector<std::string> options = biomeOptions(bestiary_);
    bool same = biomePicker_->count() == int(options.size()) + 1;
    for (std::size_t i = 0; same && i < options.size(); ++i)
      same = biomePicker_->itemData(int(i) + 1).toString().toStdString() == options[i];
    if (!same) {
      biomePicker_->clear();
      biomePicker_->addItem(kBestiaryAllBiomes, QString::fromUtf8(kAllBiomes.data(), qsizetype(kAllBiomes.size())));
      for (const std::string& id : options) biomePicker_->addItem(qstr(CreatureBestiary::biomeName(id)), qstr(id));
    }
    biomePicker_->setCurrentIndex(biomePicker_->findData(qstr(state_.biome)));
  }

  const auto journalLook = [](bool selected) {
    return BestiaryButtonLook{"", selected ? gold() : muted(), selected ? gold(0.12) : black(0.18),
                              selected ? gold(0.5) : hairline()};
  };
  BestiaryButtonLook look = journalLook(state_.discoveredOnly);
  look.symbol = "eye.fill";
  discovered_->setLook(look);
  discovered_->setChecked(state_.discoveredOnly);
  look = journalLook(!state_.discoveredOnly);
  look.symbol = "square.grid.2x2.fill";
  collection_->setLook(look);
  collection_->setChecked(!state_.discoveredOnly);

  summaryRow_->setVisible(c.summaryShown);
  summary_->setText(qstr(c.summary));

  const bool empty = showsEmptyJournal(bestiary_, state_);
  emptyJournal_->setVisible(empty);
  list_->setVisible(!empty);
  if (!empty) {
    if (showedEmpty_) list_->restart();  // a grid made anew starts on its first page
    list_->set(bestiary_, state_);
  }
  showedEmpty_ = empty;
}

}  // namespace tarnwick::progress

#include "raid/views/RelicOfferViews.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "heroes/HeroClassKit.h"
#include "mainwindow/views/ScreenParts.h"
#include "model/GameViewModel.h"
#include "raid/screens/RaidPalette.h"
#include "raid/views/ItemCardViews.h"
#include "raid/views/PixelControls.h"
#include "raid/views/RaidTierViews.h"

namespace tarnwick::ui {

namespace {

using mainwindow::qstr;
using screens::paletteGold;
using screens::paletteMuted;
using screens::paletteRelic;

QFont semiboldSerif(double points) {
  QFont font = boldSerif(points);
  font.setWeight(QFont::DemiBold);
  return font;
}

// One offered relic: its item card and caption, the whole row one button.
class OfferRow final : public QAbstractButton {
 public:
  explicit OfferRow(QWidget* parent) : QAbstractButton(parent) {
    setCursor(Qt::PointingHandCursor);
    setCheckable(false);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    card = new InventoryItemCard(this);
    column->addWidget(card);
    caption = mainwindow::textLabel({}, plainText(9), qColor(paletteMuted()), this);
    caption->setWordWrap(true);
    column->addWidget(caption);
    for (QWidget* child : {static_cast<QWidget*>(card), static_cast<QWidget*>(caption)})
      child->setAttribute(Qt::WA_TransparentForMouseEvents);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  }
  QSize sizeHint() const override { return layout()->sizeHint(); }
  QSize minimumSizeHint() const override { return layout()->minimumSize(); }
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override { return layout()->heightForWidth(width); }

  InventoryItemCard* card;
  QLabel* caption;

 protected:
  void paintEvent(QPaintEvent*) override {}
};

}  // namespace

// ------------------------------------------------------------------ panel

RelicOfferPanel::RelicOfferPanel(RelicPick pick, QWidget* parent) : QWidget(parent), pick_(std::move(pick)) {
  setObjectName("RelicOfferPanel");
  auto* content = new QWidget;
  auto* column = new QVBoxLayout(content);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(8);

  auto* titleRow = new QHBoxLayout;
  titleRow->setSpacing(6);
  titleRow->addWidget(mainwindow::iconView("lock.open.fill", qColor(paletteGold()), QSize(16, 16), 13, content));
  title_ = mainwindow::textLabel({}, boldSerif(13), qColor(paletteGold()), content);
  title_->setObjectName("relicOfferTitle");
  title_->setWordWrap(true);
  titleRow->addWidget(title_, 1);
  column->addLayout(titleRow);
  family_ = mainwindow::textLabel({}, semiboldSerif(11), qColor(paletteRelic()), content);
  family_->setObjectName("relicOfferFamily");
  family_->setWordWrap(true);
  column->addWidget(family_);
  explanation_ = mainwindow::textLabel({}, plainText(10), qColor(paletteMuted()), content);
  explanation_->setObjectName("relicOfferExplanation");
  explanation_->setWordWrap(true);
  column->addWidget(explanation_);
  list_ = new QVBoxLayout;
  list_->setSpacing(8);
  column->addLayout(list_);

  auto* frame = new QVBoxLayout(this);
  frame->setContentsMargins(0, 0, 0, 0);
  frame->addWidget(cardBorder(content, this));
}

void RelicOfferPanel::set(const RoguelikeRun& run, const std::string& title, const std::optional<ItemFamily>& family) {
  title_->setText(qstr(title));
  family_->setVisible(family.has_value());
  family_->setText(family ? qstr(screens::relicFamilyLine(*family)) : QString());
  explanation_->setText(qstr(screens::relicOfferExplanation(run)));

  const std::vector<RelicItem> offered = screens::offeredRelics(run);
  std::vector<std::string> ids;
  for (const RelicItem& item : offered) ids.push_back(item.id);
  if (ids != ids_) {
    for (QAbstractButton* row : rows_) {
      row->hide();
      row->deleteLater();
    }
    rows_.clear();
    cards_.clear();
    captions_.clear();
    ids_ = ids;
    for (const std::string& id : ids_) {
      auto* row = new OfferRow(this);
      row->setObjectName(qstr("relicOffer-" + id));
      // Picking the picked relic again changes nothing.
      connect(row, &QAbstractButton::clicked, this, [this, id] {
        if (pick_.get() != id) pick_.set(id);
      });
      list_->addWidget(row);
      rows_.push_back(row);
      cards_.push_back(row->card);
      captions_.push_back(row->caption);
    }
  }
  const std::optional<std::string> picked = pick_.get();
  const RoguelikeHero& hero = heroDefinition(run.heroID);
  for (std::size_t i = 0; i < offered.size(); ++i) {
    const bool selected = picked == offered[i].id;
    cards_[i]->set(offered[i].slot, offered[i], hero, selected, std::nullopt);
    captions_[i]->setText(qstr(screens::relicOfferCaption(run, offered[i])));
    rows_[i]->setAccessibleName(qstr(offered[i].name));
    rows_[i]->setAccessibleDescription(selected ? "Selected" : QString());
  }
}

// ---------------------------------------------------------------- buttons

RelicOfferButtons::RelicOfferButtons(GameViewModel& vm, RelicPick pick, QWidget* parent)
    : QWidget(parent), vm_(vm), pick_(std::move(pick)) {
  setObjectName("RelicOfferButtons");
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(10);

  takeNone_ = new QPushButton("Take none", this);
  takeNone_->setObjectName("takeNoRelic");
  takeNone_->setFlat(true);
  takeNone_->setCursor(Qt::PointingHandCursor);
  takeNone_->setFont(plainText(12, QFont::DemiBold));
  takeNone_->setStyleSheet(QStringLiteral("QPushButton { color: rgba(255,255,255,191); border: none; padding: 6px; }"));
  takeNone_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  connect(takeNone_, &QPushButton::clicked, this, [this] {
    vm_.leaveOfferedRelics();
    pick_.set(std::nullopt);
  });
  row->addWidget(takeNone_, 0, Qt::AlignVCenter);

  keepOnly_ = new QuietChoiceButton("Keep, don't wear", {}, this);
  keepOnly_->setObjectName("keepRelic");
  connect(keepOnly_, &QPushButton::clicked, this, [this] { keepSelected(false); });
  row->addWidget(keepOnly_, 0, Qt::AlignVCenter);

  keep_ = new GoldButton({}, this);
  keep_->setObjectName("keepPickedRelic");
  keep_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  connect(keep_, &QPushButton::clicked, this, [this] {
    // The wear flag of the button as it reads now.
    const auto& buttons = group_.buttons;
    if (!group_.enabled || buttons.empty()) return;
    keepSelected(buttons.back().wear);
  });
  row->addWidget(keep_, 1, Qt::AlignVCenter);
}

void RelicOfferButtons::setRun(const RoguelikeRun& run) {
  run_ = run;
  refresh();
}

void RelicOfferButtons::refresh() {
  if (!run_) return;
  group_ = screens::relicKeepGroup(*run_, pick_.get());
  const bool two = group_.buttons.size() == 2;
  keepOnly_->setVisible(two);
  keep_->setText(group_.buttons.empty() ? QString() : qstr(group_.buttons.back().title));
  keep_->setEnabled(group_.enabled);
  keepOnly_->setEnabled(group_.enabled);
}

void RelicOfferButtons::keepSelected(bool wear) {
  const auto selected = screens::selectedRelic(pick_.get());
  if (!selected) return;
  vm_.keepOfferedRelic(selected->id, wear);
  pick_.set(std::nullopt);
}

}  // namespace tarnwick::ui

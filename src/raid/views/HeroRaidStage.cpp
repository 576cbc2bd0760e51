#include "raid/views/HeroRaidStage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "mainwindow/views/ScreenParts.h"
#include "raid/screens/RaidPalette.h"
#include "raid/views/PixelControls.h"
#include "raid/views/RaidTierViews.h"
#include "ui/main/PixelPanel.h"

namespace tarnwick::ui {

namespace {

QFont mono(double points, QFont::Weight weight) {
  QFont font = heavyMono(points);
  font.setWeight(weight);
  return font;
}

void tintLabel(QLabel* label, const QColor& colour) {
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
}

}  // namespace

// The level badge: a pixel panel in the tier colour.
class HeroRaidStage::Badge final : public QWidget {
 public:
  explicit Badge(QWidget* parent) : QWidget(parent) { setObjectName("heroLevelBadge"); }
  void setTint(layers::Color tint) {
    tint_ = tint;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    paintPixelPanel(p, QRectF(rect()).adjusted(1, 1, -1, -1), qColor(tint_, 0.15), qColor(tint_, 0.8), 2);
  }

 private:
  layers::Color tint_;
};

HeroLevelBar::HeroLevelBar(QWidget* parent) : QWidget(parent) {
  setObjectName("heroLevelBar");
  setFixedHeight(6);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void HeroLevelBar::set(int lit, layers::Color tint) {
  lit_ = lit;
  tint_ = tint;
  setAccessibleName(QString("%1 of %2").arg(lit).arg(screens::kHeroLevelSegments));
  update();
}

void HeroLevelBar::paintEvent(QPaintEvent*) {
  QPainter p(this);
  constexpr int n = screens::kHeroLevelSegments;
  constexpr double gap = 2;
  const double w = (width() - gap * (n - 1)) / n;
  const QColor lit = qColor(tint_);
  const QColor dark = QColor::fromRgbF(1, 1, 1, 0.08f);
  for (int i = 0; i < n; ++i) p.fillRect(QRectF(i * (w + gap), 0, w, height()), i < lit_ ? lit : dark);
}

HeroRaidStage::HeroRaidStage(Record record, HeroStage::Choose choose, std::function<bool()> reduceMotion,
                             QWidget* parent)
    : QWidget(parent), record_(std::move(record)) {
  setObjectName("HeroRaidStage");
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  stage_ = new HeroStage(
      screens::raidSetupHeroes(), screens::raidDifficultyArt(RaidDifficulty(0)).tint,
      [this](const RoguelikeHero& hero) { return screens::heroRaidRosterHelp(hero.name, record_(hero.id)); },
      std::move(choose), std::move(reduceMotion), this);
  column->addWidget(stage_);

  auto* badge = new Badge(this);
  badge_ = badge;
  {
    auto* row = new QHBoxLayout(badge_);
    row->setContentsMargins(8, 3, 8, 3);
    row->setSpacing(3);
    badgeLV_ = mainwindow::textLabel("LV", heavyMono(9), Qt::white, badge_);
    row->addWidget(badgeLV_, 0, Qt::AlignBaseline);
    badgeLevel_ = mainwindow::textLabel("", mono(17, QFont::Black), Qt::white, badge_);
    badgeLevel_->setObjectName("heroLevel");
    row->addWidget(badgeLevel_, 0, Qt::AlignBaseline);
  }
  stage_->setBadge(badge_);

  auto* details = new QWidget(this);
  auto* blocks = new QVBoxLayout(details);
  blocks->setContentsMargins(0, 0, 0, 0);
  blocks->setSpacing(8);
  auto* levelBlock = new QVBoxLayout;
  levelBlock->setSpacing(3);
  auto* texts = new QHBoxLayout;
  toLevel_ = mainwindow::textLabel("", mono(8, QFont::Bold), qColor(screens::paletteMuted()), details);
  toLevel_->setObjectName("heroToLevel");
  texts->addWidget(toLevel_);
  texts->addStretch(1);
  experience_ = mainwindow::textLabel("", mono(8, QFont::Bold), qColor(screens::paletteMuted()), details);
  experience_->setObjectName("heroExperience");
  texts->addWidget(experience_);
  levelBlock->addLayout(texts);
  bar_ = new HeroLevelBar(details);
  levelBlock->addWidget(bar_);
  blocks->addLayout(levelBlock);

  auto* tierList = new QVBoxLayout;
  tierList->setSpacing(4);
  for (const RaidDifficulty tier : RaidDifficulty::all()) {
    auto* row = new RaidTierRow(tier, HeroRunRecord{}, details);
    row->setDense(true);
    row->setObjectName(QString("heroTier%1").arg(tier.rank));
    tiers_[static_cast<std::size_t>(tier.rank)] = row;
    tierList->addWidget(row);
  }
  blocks->addLayout(tierList);
  stage_->setDetails(details);
}

void HeroRaidStage::setHero(const RoguelikeHero& hero) {
  const HeroRunRecord record = record_(hero.id);
  level_ = screens::heroRaidLevel(hero.name, record);
  stage_->setHero(hero);
  stage_->setTint(level_.tint);
  stage_->refreshRosterHelp();

  static_cast<Badge*>(badge_)->setTint(level_.tint);
  tintLabel(badgeLV_, qColor(level_.tint));
  badgeLevel_->setText(QString::number(level_.level));
  badge_->setToolTip(plainToolTip(level_.badgeTooltip));
  badge_->setAccessibleName(QString("Level %1").arg(level_.level));

  toLevel_->setText(QString::fromStdString(level_.toLevel));
  experience_->setText(QString::fromStdString(level_.experience));
  bar_->set(level_.lit, level_.tint);
  for (RaidTierRow* row : tiers_) row->setRecord(record);
}

}  // namespace tarnwick::ui

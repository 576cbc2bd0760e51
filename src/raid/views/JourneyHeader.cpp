#include "raid/views/JourneyHeader.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "mainwindow/views/ScreenParts.h"
#include "raid/screens/RaidPalette.h"
#include "raid/views/PixelControls.h"

namespace tarnwick::ui {

namespace {

using screens::paletteEdge;
using screens::paletteGold;
using screens::paletteMuted;
using screens::paletteRelic;

// A symbol before a wrapping line of text.
QWidget* symbolLine(const std::string& symbol, const QColor& color, const QFont& font, double points, QLabel** text,
                    QWidget* parent) {
  auto* line = new QWidget(parent);
  auto* row = new QHBoxLayout(line);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(6);
  row->addWidget(mainwindow::iconView(symbol, color, QSize(14, 14), points, line), 0, Qt::AlignTop);
  *text = mainwindow::textLabel({}, font, color, line);
  (*text)->setWordWrap(true);
  row->addWidget(*text, 1);
  return line;
}

}  // namespace

JourneyHeader::JourneyHeader(QWidget* parent) : QWidget(parent) {
  setObjectName("JourneyHeader");
  column_ = new QVBoxLayout(this);
  column_->setContentsMargins(0, 0, 0, 0);
  column_->setSpacing(6);

  auto* title = new QHBoxLayout;
  title->setSpacing(0);
  level_ = mainwindow::textLabel({}, boldSerif(19), Qt::white, this);
  level_->setObjectName("journeyLevel");
  title->addWidget(level_, 0, Qt::AlignVCenter);
  title->addStretch(1);
  realm_ = mainwindow::textLabel({}, heavyMono(10), qColor(paletteGold()), this);
  realm_->setObjectName("journeyRealm");
  title->addWidget(realm_, 0, Qt::AlignVCenter);
  column_->addLayout(title);

  boss_ = symbolLine("crown.fill", qColor(paletteRelic()), plainText(11, QFont::DemiBold), 11, &bossText_, this);
  boss_->setObjectName("journeyBoss");
  summary_ = mainwindow::textLabel({}, heavyMono(9), qColor(paletteMuted()), this);
  summary_->setObjectName("journeySummary");
  summary_->setWordWrap(true);
}

double JourneyHeader::barValue() const { return bar_ ? bar_->fraction() : 0; }

void JourneyHeader::setRun(const RoguelikeRun& run) {
  screens::JourneyHeaderTexts texts = screens::journeyHeader(run);
  if (shown_ && texts == texts_) return;
  const bool newBar = !shown_ || texts.experience != texts_.experience;
  texts_ = std::move(texts);
  shown_ = true;

  level_->setText(mainwindow::qstr(texts_.levelText));
  realm_->setVisible(texts_.realmTitle.has_value());
  realm_->setText(texts_.realmTitle ? mainwindow::qstr(*texts_.realmTitle).toUpper() : QString());

  // The capsule takes its value when made; a new value makes a new one.
  if (newBar) {
    delete bar_;
    bar_ = new mainwindow::ProgressCapsule(texts_.experience, this, 5, qColor(paletteGold()), qColor(paletteEdge()));
    bar_->setObjectName("journeyExperience");
    column_->insertWidget(1, bar_);
  }
  column_->removeWidget(boss_);
  column_->removeWidget(summary_);
  column_->insertWidget(2, boss_);
  column_->insertWidget(3, summary_);
  boss_->setVisible(texts_.bossLine.has_value());
  bossText_->setText(texts_.bossLine ? mainwindow::qstr(*texts_.bossLine) : QString());
  summary_->setText(mainwindow::qstr(texts_.summary));

  for (QWidget* line : news_) delete line;
  news_.clear();
  for (const std::string& entry : texts_.news) {
    QLabel* text = nullptr;
    QWidget* line = symbolLine("sparkles", qColor(paletteGold()), plainText(11, QFont::Medium), 11, &text, this);
    line->setObjectName("journeyNews");
    text->setText(mainwindow::qstr(entry));
    column_->addWidget(line);
    news_.push_back(line);
  }
}

}  // namespace tarnwick::ui

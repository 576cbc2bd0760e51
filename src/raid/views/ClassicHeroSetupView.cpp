#include "raid/views/ClassicHeroSetupView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "art/layers/ModelFeed.h"
#include "mainwindow/views/ScreenParts.h"
#include "mainwindow/views/WindowParts.h"
#include "model/GameViewModel.h"
#include "raid/screens/RaidPalette.h"
#include "raid/views/HeroStage.h"
#include "raid/views/PetShelf.h"
#include "raid/views/PixelControls.h"
#include "raid/views/SetupHeader.h"
#include "support/Text.h"
#include "ui/main/PixelPanel.h"
#include "ui/symbols/Symbols.h"

namespace tarnwick::ui {

namespace {

using screens::paletteGold;
using screens::paletteMuted;
using screens::paletteNight;
using screens::paletteSteel;

QString qs(const std::string& text) { return QString::fromStdString(text); }

QFont mono(double points, QFont::Weight weight, double tracking = 0) {
  QFont font = heavyMono(points);
  font.setWeight(weight);
  if (tracking > 0) font.setLetterSpacing(QFont::AbsoluteSpacing, tracking);
  return font;
}

QLabel* wrapped(const QFont& font, const QColor& color, QWidget* parent) {
  auto* label = mainwindow::textLabel("", font, color, parent);
  label->setWordWrap(true);
  return label;
}

ClassicHeroRecord recordOf(const std::map<std::string, ClassicHeroRecord>& records, const std::string& heroID) {
  const auto found = records.find(heroID);
  return found == records.end() ? ClassicHeroRecord{} : found->second;
}

// A pixel panel behind its children.
class Panel final : public QWidget {
 public:
  Panel(QColor fill, QColor border, QWidget* parent) : QWidget(parent), fill_(fill), border_(border) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    paintPixelPanel(p, QRectF(rect()).adjusted(1, 1, -1, -1), fill_, border_, 2);
  }

 private:
  QColor fill_;
  QColor border_;
};

}  // namespace

// --------------------------------------------------------------- rush bar

ClassicRushBar::ClassicRushBar(QWidget* parent) : QWidget(parent) {
  setObjectName("rushBar");
  setFixedHeight(6);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void ClassicRushBar::setLit(int lit) {
  lit_ = lit;
  setAccessibleName(QString("%1 of %2").arg(lit).arg(screens::kClassicRushSegments));
  update();
}

void ClassicRushBar::paintEvent(QPaintEvent*) {
  QPainter p(this);
  constexpr int n = screens::kClassicRushSegments;
  constexpr double gap = 2;
  const double w = (width() - gap * (n - 1)) / n;
  const QColor lit = qColor(paletteGold());
  const QColor dark = QColor::fromRgbF(1, 1, 1, 0.08f);
  for (int i = 0; i < n; ++i) p.fillRect(QRectF(i * (w + gap), 0, w, height()), i < lit_ ? lit : dark);
}

// ------------------------------------------------------------------ screen

ClassicHeroSetupView::ClassicHeroSetupView(GameViewModel& vm, QWidget* parent)
    : QWidget(parent), vm_(vm), feed_(std::make_unique<layers::ModelFeed>(false, &vm.scheduler())) {
  setObjectName("ClassicHeroSetupView");
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(12);

  // Header.
  const SetupHeader header = setupHeader(vm_, QStringLiteral("CHOOSE YOUR HERO"), "setupTitle", this);
  gear_ = header.gear;
  column->addLayout(header.row);

  // The carousel; a move writes the draft's hero, the feed shows it.
  stage_ = new HeroStage(
      screens::classicSetupHeroes(), paletteGold(),
      [this](const RoguelikeHero& hero) {
        return screens::classicRosterHelp(hero.name, recordOf(vm_.classicRecords.peek(), hero.id).best);
      },
      [this](const RoguelikeHero& hero) {
        vm_.setupDraft.modify([&](AdventureSetupDraft& draft) { draft.classicHeroID = hero.id; });
      },
      vm_.reduceMotion, this);
  column->addWidget(stage_, 1);

  // The crown of finished rushes, beside the name.
  crown_ = new Panel(qColor(paletteGold(), 0.15), qColor(paletteGold(), 0.8), this);
  crown_->setObjectName("crownBadge");
  {
    auto* row = new QHBoxLayout(crown_);
    row->setContentsMargins(8, 3, 8, 3);
    row->setSpacing(3);
    row->addWidget(new mainwindow::SymbolView("crown.fill", qColor(paletteGold()), {11, 11}, 9, crown_));
    crownText_ = mainwindow::textLabel("", heavyMono(14), qColor(paletteGold()), crown_);
    crownText_->setObjectName("crownText");
    row->addWidget(crownText_);
  }
  stage_->setBadge(crown_);

  // Details: the rush panel, the pet shelf and the pace row.
  auto* details = new QWidget(this);
  auto* blocks = new QVBoxLayout(details);
  blocks->setContentsMargins(0, 0, 0, 0);
  blocks->setSpacing(8);

  auto* rush = new Panel(qColor(paletteNight()), qColor(paletteSteel(), 0.6), details);
  rush->setObjectName("rushPanel");
  {
    auto* rows = new QVBoxLayout(rush);
    rows->setContentsMargins(10, 10, 10, 10);
    rows->setSpacing(6);
    auto* headingRow = new QHBoxLayout;
    heading_ = mainwindow::textLabel("", heavyMono(9), qColor(paletteGold()), rush);
    heading_->setObjectName("rushHeading");
    headingRow->addWidget(heading_);
    headingRow->addStretch(1);
    tally_ = mainwindow::textLabel("", heavyMono(9), qColor(paletteMuted()), rush);
    tally_->setObjectName("rushTally");
    headingRow->addWidget(tally_);
    rows->addLayout(headingRow);
    bar_ = new ClassicRushBar(rush);
    rows->addWidget(bar_);
    line_ = wrapped(plainText(10), QColor::fromRgbF(1, 1, 1, 0.7f), rush);
    line_->setObjectName("rushLine");
    rows->addWidget(line_);
  }
  blocks->addWidget(rush);

  shelf_ = new PetShelf(vm_, details);
  blocks->addWidget(shelf_);

  auto* paceRow = new QHBoxLayout;
  paceRow->setSpacing(10);
  paceRow->addWidget(mainwindow::textLabel("PACE", mono(10, QFont::Bold, 1.2), qColor(paletteMuted()), details));
  paceRow->addStretch(1);
  paceCaption_ = mainwindow::textLabel("", plainText(9), qColor(paletteMuted()), details);
  paceCaption_->setObjectName("paceCaption");
  paceRow->addWidget(paceCaption_);
  pace_ = new PixelSwitch<bool>(
      {false, true}, [this] { return vm_.setupDraft.peek().classicTest; },
      [this](bool test) { vm_.setupDraft.modify([test](AdventureSetupDraft& draft) { draft.classicTest = test; }); },
      [](const bool& test) { return std::string(test ? "TEST" : "FULL"); }, details);
  pace_->setObjectName("paceSwitch");
  paceRow->addWidget(pace_);
  blocks->addLayout(paceRow);
  stage_->setDetails(details);

  // The test note, only for a test rush.
  note_ = new QWidget(this);
  note_->setObjectName("testNote");
  {
    auto* row = new QHBoxLayout(note_);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    row->addWidget(new mainwindow::SymbolView("info.circle", qColor(paletteMuted()), {12, 12}, 10, note_), 0,
                   Qt::AlignTop);
    noteText_ = wrapped(plainText(10), qColor(paletteMuted()), note_);
    noteText_->setObjectName("testNoteText");
    row->addWidget(noteText_, 1);
  }
  column->addWidget(note_);

  start_ = new GoldButton({}, this);
  start_->setObjectName("startClassicRush");
  start_->setSymbol("arrow.right", /*trailing=*/true);
  connect(start_, &QPushButton::clicked, this, [this] {
    // The hero and pace of the moment of the click.
    const AdventureSetupDraft draft = vm_.setupDraft.peek();
    vm_.startClassicRush(screens::classicSetupHero(draft.classicHeroID), draft.classicTest);
  });
  column->addWidget(start_);

  feed_->set([this] { refresh(); }, false);
}

ClassicHeroSetupView::~ClassicHeroSetupView() {
  feed_.reset();
  // The tray stops previewing with the screen gone; an empty preview stays
  // untouched (an equal write tells nobody).
  vm_.menuBarPreviewHeroID.set(std::nullopt);
}

void ClassicHeroSetupView::previewHero(const std::string& heroID) {
  if (previewed_ == heroID) return;
  previewed_ = heroID;
  vm_.menuBarPreviewHeroID.set(heroID);
}

void ClassicHeroSetupView::refresh() {
  const AdventureSetupDraft draft = vm_.setupDraft.get();
  const auto& records = vm_.classicRecords.get();
  const RoguelikeHero& hero = screens::classicSetupHero(draft.classicHeroID);
  const ClassicHeroRecord record = recordOf(records, hero.id);
  ReadTracker quiet;  // the stage and shelf follow their own art

  stage_->setHero(hero);
  stage_->refreshRosterHelp();

  const auto crown = screens::classicCrownBadge(hero.name, record.clears);
  crown_->setVisible(crown.has_value());
  if (crown) {
    crownText_->setText(qs(crown->text));
    crown_->setToolTip(plainToolTip(crown->tooltip));
    crown_->setAccessibleName(qs(crown->tooltip));
  }

  const screens::ClassicRushPanel panel =
      screens::classicRushPanel(hero.name, record.best, record.clears, record.slain, currentLocaleId());
  heading_->setText(qs(panel.heading));
  tally_->setText(panel.tally ? qs(*panel.tally) : QString());
  bar_->setLit(panel.litSegments);
  line_->setText(qs(panel.line));

  paceCaption_->setText(qs(screens::classicPaceCaption(draft.classicTest)));
  pace_->update();  // the switch reads the draft as it paints
  const auto note = screens::classicTestNote(draft.classicTest);
  note_->setVisible(note.has_value());
  if (note) noteText_->setText(qs(*note));
  start_->setText(qs(screens::classicStartText(hero.name, draft.classicTest)));
  start_->updateGeometry();

  previewHero(hero.id);
}

}  // namespace tarnwick::ui

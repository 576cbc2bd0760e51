#include "raid/views/RunSetupView.h"

#include <QApplication>
#include <algorithm>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "art/layers/ModelFeed.h"
#include "mainwindow/views/ScreenParts.h"
#include "mainwindow/views/WindowParts.h"
#include "model/GameViewModel.h"
#include "raid/screens/RaidPalette.h"
#include "raid/views/HeroRaidStage.h"
#include "raid/views/PixelControls.h"
#include "raid/views/RaidTierViews.h"
#include "raid/views/RelicShelf.h"
#include "raid/views/SetupHeader.h"
#include "wardrobe/views/PetStage.h"

namespace tarnwick::ui {

namespace {

using screens::paletteMuted;
using screens::RaidStep;

QString qs(const std::string& text) { return QString::fromStdString(text); }

QFont mono(double points, QFont::Weight weight, double tracking = 0) {
  QFont font = heavyMono(points);
  font.setWeight(weight);
  if (tracking > 0) font.setLetterSpacing(QFont::AbsoluteSpacing, tracking);
  return font;
}

QWidget* column(QWidget* parent, int spacing, QVBoxLayout** layout) {
  auto* w = new QWidget(parent);
  *layout = new QVBoxLayout(w);
  (*layout)->setContentsMargins(0, 0, 0, 0);
  (*layout)->setSpacing(spacing);
  return w;
}

// "Back" and the step's forward button, sharing the width equally.
QHBoxLayout* buttonRow(QWidget* back, QWidget* forward) {
  auto* row = new QHBoxLayout;
  row->setSpacing(12);
  row->addWidget(back, 1);
  row->addWidget(forward, 1);
  return row;
}

QuietChoiceButton* backButton(const char* name, QWidget* parent) {
  auto* back = new QuietChoiceButton("Back", "chevron.left", parent);
  back->setObjectName(name);
  QPalette palette = back->palette();
  palette.setColor(QPalette::ButtonText, QColor::fromRgbF(1, 1, 1, 0.75f));
  palette.setColor(QPalette::WindowText, QColor::fromRgbF(1, 1, 1, 0.75f));
  back->setPalette(palette);
  return back;
}

}  // namespace

// ------------------------------------------------------------- tier button

RaidTierButton::RaidTierButton(RaidDifficulty tier, QWidget* parent) : QAbstractButton(parent) {
  setObjectName(QString("raidTier%1").arg(tier.rank));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  row_ = new RaidTierRow(tier, HeroRunRecord{}, this);
  row_->setAttribute(Qt::WA_TransparentForMouseEvents);
  layout->addWidget(row_);
  setCursor(Qt::PointingHandCursor);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize RaidTierButton::sizeHint() const { return layout()->sizeHint(); }

// ------------------------------------------------------------------ screen

RunSetupView::RunSetupView(GameViewModel& vm, std::optional<RaidStep> previewStep, QWidget* parent)
    : QWidget(parent),
      vm_(vm),
      previewStep_(previewStep),
      feed_(std::make_unique<layers::ModelFeed>(false, &vm.scheduler())) {
  setObjectName("RunSetupView");
  auto* screen = new QVBoxLayout(this);
  screen->setContentsMargins(0, 0, 0, 0);
  screen->setSpacing(12);

  // Header.
  const SetupHeader header = setupHeader(vm_, QString(), "stepCounter", this);
  counter_ = header.label;
  gear_ = header.gear;
  screen->addLayout(header.row);

  // Hero step.
  QVBoxLayout* heroColumn = nullptr;
  heroStep_ = column(this, 10, &heroColumn);
  heroStep_->setObjectName("heroStep");
  heroCard_ = new HeroRaidStage([this](const std::string& id) { return vm_.legacy.peek().heroRecord(id); },
                                [this](const RoguelikeHero& hero) { chooseHero(hero); }, vm_.reduceMotion,
                                heroStep_);
  heroColumn->addWidget(heroCard_, 1);
  heroContinue_ = new GoldButton({}, heroStep_);
  heroContinue_->setObjectName("continueWithHero");
  connect(heroContinue_, &QPushButton::clicked, this, [this] { goTo(RaidStep::pet); });
  heroColumn->addWidget(heroContinue_);
  screen->addWidget(heroStep_, 1);

  // Pet step: the pet stage, bound to the draft's browsed pet.
  QVBoxLayout* petColumn = nullptr;
  petStep_ = column(this, 10, &petColumn);
  petStep_->setObjectName("petStep");
  petStage_ = new PetStage(
      vm_,
      {[this] { return screens::selectedPet(vm_.setupDraft.get(), vm_.legacy.get()); },
       [this](std::optional<RaidPet> choice) {
         vm_.setupDraft.modify([choice](AdventureSetupDraft& d) { d.raidPet = choice; });
         vm_.setupDraft.modify([](AdventureSetupDraft& d) { d.hasPetSelection = true; });
       }},
      petStep_);
  petColumn->addWidget(petStage_, 1);
  auto* petBack = backButton("backToHero", petStep_);
  connect(petBack, &QPushButton::clicked, this, [this] { goTo(RaidStep::hero); });
  petContinue_ = new GoldButton({}, petStep_);
  petContinue_->setObjectName("continueWithPet");
  connect(petContinue_, &QPushButton::clicked, this, [this] {
    const AdventureSetupDraft draft = vm_.setupDraft.peek();
    vm_.choosePet(screens::selectedPet(draft, vm_.legacy.peek()));
    goTo(RaidStep::prepare);
  });
  petColumn->addLayout(buttonRow(petBack, petContinue_));
  screen->addWidget(petStep_, 1);

  // Prepare step.
  QVBoxLayout* prepareColumn = nullptr;
  prepareStep_ = column(this, 10, &prepareColumn);
  prepareStep_->setObjectName("prepareStep");
  prepareColumn->addWidget(mainwindow::textLabel("Prepare the journey", boldSerif(20), Qt::white, prepareStep_));
  // The vault, shelf, pace and tiers scroll when a vault offer makes them
  // taller than the card.
  scroll_ = new QScrollArea(prepareStep_);
  scroll_->setFrameShape(QFrame::NoFrame);
  scroll_->setWidgetResizable(true);
  scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll_->viewport()->setAutoFillBackground(false);
  // A thin quiet bar: the card's own look, not the desktop's.
  scroll_->verticalScrollBar()->setStyleSheet(
      "QScrollBar:vertical { width: 6px; background: transparent; margin: 0; }"
      "QScrollBar::handle:vertical { background: rgba(255, 255, 255, 50); border-radius: 3px; min-height: 24px; }"
      "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
      "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: transparent; }");
  QVBoxLayout* body = nullptr;
  QWidget* bodyWidget = column(nullptr, 10, &body);
  bodyWidget->setAutoFillBackground(false);
  vault_ = new RelicVault(vm_, bodyWidget);
  body->addWidget(vault_);
  shelf_ = new RelicShelf(vm_, bodyWidget);
  body->addWidget(shelf_);
  auto* paceRow = new QHBoxLayout;
  paceRow->setSpacing(10);
  paceRow->addWidget(mainwindow::textLabel("PACE", mono(10, QFont::Bold, 1.2), qColor(paletteMuted()), bodyWidget));
  paceRow->addStretch(1);
  paceText_ = mainwindow::textLabel("", mono(9, QFont::Normal), qColor(paletteMuted()), bodyWidget);
  paceText_->setObjectName("paceText");
  paceRow->addWidget(paceText_);
  pace_ = new PixelSwitch<RunLength>(
      {RunLength::full, RunLength::test}, [this] { return vm_.setupDraft.peek().length; },
      [this](RunLength length) { vm_.setupDraft.modify([length](AdventureSetupDraft& d) { d.length = length; }); },
      [](const RunLength& length) { return std::string(length == RunLength::test ? "TEST" : "FULL"); },
      bodyWidget);
  pace_->setObjectName("paceSwitch");
  paceRow->addWidget(pace_);
  body->addLayout(paceRow);
  QVBoxLayout* tiers = nullptr;
  difficulty_ = column(bodyWidget, 5, &tiers);
  difficulty_->setObjectName("difficultySection");
  tiers->addWidget(
      mainwindow::textLabel("DIFFICULTY", mono(10, QFont::Bold, 1.2), qColor(paletteMuted()), difficulty_));
  for (const RaidDifficulty tier : RaidDifficulty::all()) {
    auto* button = new RaidTierButton(tier, difficulty_);
    connect(button, &QAbstractButton::clicked, this, [this, tier] {
      vm_.setupDraft.modify([tier](AdventureSetupDraft& d) { d.difficulty = tier; });
    });
    tiers_[static_cast<std::size_t>(tier.rank)] = button;
    tiers->addWidget(button);
  }
  body->addWidget(difficulty_);
  body->addStretch(1);
  scroll_->setWidget(bodyWidget);
  bodyWidget->setAutoFillBackground(false);  // the scroll area turns it on; the card shows through
  prepareColumn->addWidget(scroll_, 1);

  auto* hintRow = new QHBoxLayout;
  hintRow->setSpacing(6);
  hintIcon_ = new mainwindow::SymbolView("moon.zzz", qColor(paletteMuted()), {12, 12}, 10, prepareStep_);
  hintRow->addWidget(hintIcon_);
  hintText_ = mainwindow::textLabel("", plainText(10), qColor(paletteMuted()), prepareStep_);
  hintText_->setObjectName("setupHint");
  hintRow->addWidget(hintText_, 1);
  prepareColumn->addLayout(hintRow);
  auto* prepareBack = backButton("backToPet", prepareStep_);
  connect(prepareBack, &QPushButton::clicked, this, [this] { goTo(RaidStep::pet); });
  begin_ = new GoldButton({}, prepareStep_);
  begin_->setObjectName("beginRaid");
  begin_->setSymbol("arrow.right", /*trailing=*/true);
  connect(begin_, &QPushButton::clicked, this, [this] { begin(); });
  prepareColumn->addLayout(buttonRow(prepareBack, begin_));
  screen->addWidget(prepareStep_, 1);

  feed_->set([this] { refresh(); }, false);
}

RunSetupView::~RunSetupView() {
  feed_.reset();
  vm_.menuBarPreviewHeroID.set(std::nullopt);
}

void RunSetupView::goTo(RaidStep step) {
  previewStep_.reset();
  vm_.setupDraft.modify([step](AdventureSetupDraft& d) { d.raidStep = step; });
  // The feed shows the step once the draft tells it; a preview cleared
  // without a draft change still has to go.
  feed_->refresh();
}

void RunSetupView::chooseHero(const RoguelikeHero& hero) {
  const AdventureSetupDraft draft = vm_.setupDraft.peek();
  if (screens::raidSetupHero(draft).id == hero.id && draft.raidHeroID == hero.id) return;
  // A difficulty picked for one hero never carries over to another.
  const RaidDifficulty open = screens::highestOpenRank(vm_.legacy.peek().heroRecord(hero.id));
  vm_.setupDraft.modify([&](AdventureSetupDraft& d) { d.raidHeroID = hero.id; });
  vm_.setupDraft.modify([open](AdventureSetupDraft& d) { d.difficulty = open; });
}

void RunSetupView::begin() {
  const screens::RaidBegin start = screens::raidBegin(vm_.setupDraft.peek(), vm_.legacy.peek());
  // The window replaces this screen as the run starts: nothing after this.
  vm_.startRaidRun(*start.hero, start.length, start.difficulty);
}

void RunSetupView::refresh() {
  const AdventureSetupDraft draft = vm_.setupDraft.get();
  const RoguelikeLegacy& legacy = vm_.legacy.get();
  const RoguelikeHero& hero = screens::raidSetupHero(draft);
  const HeroRunRecord record = legacy.heroRecord(hero.id);
  const RoguelikeLegacy shown = legacy;
  ReadTracker quiet;  // the children follow their own art

  shownStep_ = screens::shownStep(previewStep_, draft);
  counter_->setText(qs(screens::stepCounter(shownStep_)));
  heroStep_->setVisible(shownStep_ == RaidStep::hero);
  petStep_->setVisible(shownStep_ == RaidStep::pet);
  prepareStep_->setVisible(shownStep_ == RaidStep::prepare);

  // Hero.
  heroCard_->setHero(hero);
  heroContinue_->setText(qs(screens::heroContinueTitle(hero.name)));
  heroContinue_->updateGeometry();

  // Pet.
  const std::optional<RaidPet> pet = screens::selectedPet(draft, shown);
  const screens::PetContinue petButton = screens::petContinue(pet, screens::petIsFound(pet, shown));
  petContinue_->setText(qs(petButton.title));
  petContinue_->setEnabled(petButton.enabled);

  // Prepare.
  const auto vault = screens::relicVault(shown);
  vault_->setVisible(vault.has_value());
  if (vault) vault_->set(shown, hero);
  shelf_->set(shown);
  paceText_->setText(qs(screens::paceText(draft.length)));
  pace_->update();
  difficulty_->setVisible(draft.length == RunLength::full);
  const RaidDifficulty chosen = screens::effectiveDifficulty(draft, record);
  const std::vector<int> open = record.unlockedDifficulties();
  for (RaidTierButton* button : tiers_) {
    const RaidDifficulty tier = button->row()->tier();
    const bool unlocked = std::find(open.begin(), open.end(), tier.rank) != open.end();
    const bool selected = tier == chosen;
    button->setEnabled(unlocked);
    button->row()->setRecord(record);
    button->row()->setSelected(selected);
    button->row()->setDetail(selected ? std::optional(screens::tierDetail(tier)) : std::nullopt);
    button->setToolTip(plainToolTip(screens::tierHelp(tier, record, hero.name)));
    button->setAccessibleDescription(selected ? "selected" : "");
    button->updateGeometry();
  }
  const screens::SetupHint hint = screens::setupHint(draft.length);
  hintSymbol_ = hint.symbol;
  static_cast<mainwindow::SymbolView*>(hintIcon_)->setSymbol(hint.symbol, qColor(paletteMuted()));
  hintText_->setText(qs(hint.text));
  begin_->setText(qs(screens::beginLabel(draft.length)));
  begin_->updateGeometry();

  if (previewed_ != hero.id) {
    previewed_ = hero.id;
    vm_.menuBarPreviewHeroID.set(hero.id);
  }
}

}  // namespace tarnwick::ui

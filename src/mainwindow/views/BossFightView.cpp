#include "mainwindow/views/BossFightView.h"

#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <vector>

#include "art/layers/ModelFeed.h"
#include "art/layers/Palette.h"
#include "battle/views/BattleFonts.h"
#include "battle/views/BattlefieldView.h"
#include "classic/views/HeroAbilityMeter.h"
#include "heroes/RoguelikeHero.h"
#include "leaderboard/views/LeaderboardJoinView.h"
#include "leaderboard/views/LeaderboardView.h"
#include "mainwindow/views/FreeModeVictoryView.h"
#include "mainwindow/views/KeyStatsView.h"
#include "mainwindow/views/NumericTextLabel.h"
#include "mainwindow/views/ScreenParts.h"
#include "mainwindow/views/TrophiesPanel.h"
#include "mainwindow/views/WindowParts.h"
#include "model/GameViewModel.h"
#include "onboarding/views/BetaOnboardingView.h"
#include "onboarding/views/FirstKillCard.h"
#include "onboarding/views/LeaderboardPromptCard.h"
#include "progress/views/BestiaryView.h"
#include "progress/views/BlacksmithView.h"
#include "progress/views/MissionsView.h"
#include "raid/engine/RunKitReadings.h"
#include "raid/screens/RaidStage.h"
#include "raid/views/CelebrationCards.h"
#include "raid/views/ClassicHeroSetupView.h"
#include "raid/views/HeroPowersDetails.h"
#include "raid/views/JourneyMapViews.h"
#include "raid/views/ModeSelectView.h"
#include "raid/views/RunEndView.h"
#include "raid/views/RunPackViews.h"
#include "raid/views/RunSetupView.h"
#include "raid/views/RoguelikeStageView.h"
#include "support/ResourceFolder.h"
#include "ui/symbols/Symbols.h"
#include "wardrobe/views/AppearanceButtons.h"
#include "wardrobe/views/WardrobeOverlay.h"

namespace tarnwick::mainwindow {

using layers::Palette;

namespace {

QString qs(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

QLabel* plainLabel(const QString& text, const QFont& font, const QColor& color, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setTextFormat(Qt::PlainText);  // model text is never markup
  label->setFont(font);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, color);
  label->setPalette(palette);
  label->setForegroundRole(QPalette::WindowText);  // inside a button too
  return label;
}

}  // namespace

namespace {

// What lies over the panel while a card is due. The first-kill card's
// overlay takes every click (its scrim dims the panel); the invitation's
// takes only the card's own, so the tabs around it stay in reach.
class CardOverlay final : public QWidget {
 public:
  CardOverlay(QWidget* parent, bool modal) : QWidget(parent), modal_(modal) {}
  void follow(QWidget* card) {
    card_ = card;
    card->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!modal_ && watched == card_ && (event->type() == QEvent::Resize || event->type() == QEvent::Move))
      setMask(QRegion(card_->geometry()));
    return QWidget::eventFilter(watched, event);
  }

 private:
  bool modal_;
  QWidget* card_ = nullptr;
};

}  // namespace

// The window gradient in a rectangle with its border, its corners rounded by
// the window's radius (none where no compositor can show them transparent):
// the main panel and the full-window cards.
class WindowCard final : public QWidget {
 public:
  WindowCard(double radius, QWidget* parent) : QWidget(parent), radius_(radius) {}
  void setRadius(double radius) {
    if (radius == radius_) return;
    radius_ = radius;
    card_ = QPixmap();
    update();
  }

 protected:
  // Every text and meter on the card repaints the card beneath it, many times
  // a second while the player types: the card is drawn once per size, radius
  // and pixel ratio, and each repaint copies only the part it exposes.
  void paintEvent(QPaintEvent* event) override {
    const qreal ratio = devicePixelRatioF();
    if (card_.isNull() || card_.deviceIndependentSize() != QSizeF(size()) || card_.devicePixelRatio() != ratio)
      card_ = drawnCard(ratio);
    QPainter p(this);
    const QRect exposed = event->rect() & rect();
    p.drawPixmap(QPointF(exposed.topLeft()), card_,
                 QRectF(QPointF(exposed.topLeft()) * ratio, QSizeF(exposed.size()) * ratio));
  }

 private:
  QPixmap drawnCard(qreal ratio) const {
    QPixmap card((QSizeF(size()) * ratio).toSize());
    card.setDevicePixelRatio(ratio);
    card.fill(Qt::transparent);
    QPainter p(&card);
    p.setRenderHint(QPainter::Antialiasing);
    const auto& g = Palette::windowGradient();
    QLinearGradient gradient(QPointF(g.startPoint.x * width(), g.startPoint.y * height()),
                             QPointF(g.endPoint.x * width(), g.endPoint.y * height()));
    gradient.setColorAt(0, qColor(g.start));
    gradient.setColorAt(1, qColor(g.end));
    QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(qColor(Palette::borderGrey()), 1));
    p.setBrush(gradient);
    p.drawRoundedRect(r, radius_, radius_);
    return card;
  }

  double radius_;
  QPixmap card_;  // the whole card, drawn for its size, radius and pixel ratio
};

namespace {

// A plain button drawing one symbol in a fixed frame, all of which takes clicks.
class SymbolButton final : public QAbstractButton {
 public:
  SymbolButton(std::string symbol, QColor tint, QSize frame, double points, QWidget* parent)
      : QAbstractButton(parent), symbol_(std::move(symbol)), tint_(tint), points_(points) {
    setFixedSize(frame);
    setCursor(Qt::PointingHandCursor);
  }
  void setLook(std::string symbol, QColor tint, QColor background) {
    symbol_ = std::move(symbol);
    tint_ = tint;
    background_ = background;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (background_.alpha() > 0) {
      p.setPen(Qt::NoPen);
      p.setBrush(background_);
      p.drawRoundedRect(QRectF(rect()), 7, 7);
    }
    QRectF box(0, 0, points_, points_);
    box.moveCenter(QRectF(rect()).center());
    ui::drawSymbol(p, symbol_, box, tint_);
  }

 private:
  std::string symbol_;
  QColor tint_;
  QColor background_{Qt::transparent};
  double points_;
};

}  // namespace

QWidget* standInTabContent(TabContent) {
  return nullptr;  // every tab's screen is built
}

// ====================================================================== view

BossFightView::BossFightView(GameViewModel& vm, Tab selectedTab, bool observesWindowVisibility, QWidget* parent)
    : QWidget(parent),
      vm_(vm),
      state_(std::make_unique<BossFightState>(vm, selectedTab)),
      router_(std::make_unique<layers::ModelFeed>(false, &vm.scheduler())),
      toastExpiry_(std::make_unique<AchievementToastExpiry>(vm)) {
  setAttribute(Qt::WA_TranslucentBackground);
  factory_ = [this](TabContent kind, GameViewModel&) { return defaultContent(kind); };
  if (observesWindowVisibility)
    reader_ = new WindowVisibilityReader([this] { return state_->isOnScreen(); },
                                         [this](bool visible) { state_->setOnScreen(visible); }, this);
  wardrobe_ = new WardrobeOverlay(this, {.reduceMotion = [this] { return vm_.reduceMotion && vm_.reduceMotion(); }});
  resize(sizeHint());
}

BossFightView::~BossFightView() {
  router_.reset();
  overlayFeed_.reset();
  contentFeed_.reset();
  panelFeed_.reset();
}

void BossFightView::setContentFactory(ContentFactory factory) {
  factory_ = std::move(factory);
  contentKind_.reset();
  if (contentFeed_) contentFeed_->refresh();
}

QWidget* BossFightView::defaultContent(TabContent kind) {
  switch (kind) {
    case TabContent::battlefield: return new battle::BattlefieldView(vm_);
    case TabContent::trophies: return new TrophiesPanel(vm_, *state_);
    case TabContent::keyStats: return new KeyStatsView(vm_);
    case TabContent::missions: return new progress::MissionsView(vm_);
    case TabContent::leaderboard: return new leaderboard::LeaderboardView(vm_);
    case TabContent::raidStage: return new ui::RoguelikeStageView(vm_);
    case TabContent::bestiary: return new progress::BestiaryView(vm_);
    case TabContent::runPack: return new ui::RunPackTab(vm_);
    case TabContent::blacksmith: {
      auto* shop = new progress::BlacksmithView(vm_);
      shop->setContentsMargins(12, 12, 12, 12);
      return shop;
    }
    default: return standInTabContent(kind);
  }
}

void BossFightView::setCornerRadius(double radius) {
  if (radius == cornerRadius_) return;
  cornerRadius_ = radius;
  if (card_) card_->setRadius(radius);
  if (cardOverlay_ && overlayFeed_) overlayFeed_->refresh();
}

QWidget* BossFightView::footer() const { return footerBox_ && footerBox_->isVisible() ? footerBox_ : nullptr; }

std::vector<TabBarButton*> BossFightView::tabButtons() const { return tabButtons_; }

QSize BossFightView::sizeHint() const {
  if (panel_) return panel_->size();
  Size s = state_->shownSize();
  return {int(s.width), int(s.height)};
}

void BossFightView::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (hasShown_) return;
  hasShown_ = true;
  state_->appear();
  router_->set([this] { route(); }, false);
}

void BossFightView::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
}

void BossFightView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (screen_) state_->noteContentSize({double(screen_->width()), double(screen_->height())});
}

void BossFightView::route() {
  Screen screen = state_->screen();
  if (screen == shown_ && screen_) return;
  // Build outside the router's read tracking: the screen's own feeds follow
  // what it shows, the router follows only what picks the screen.
  ReadTracker quiet;
  showScreen(screen);
}

void BossFightView::showScreen(Screen screen) {
  panelFeed_.reset();
  contentFeed_.reset();
  overlayFeed_.reset();
  toastExpiry_->follow(std::nullopt);
  delete screen_;
  screen_ = nullptr;
  card_ = nullptr;
  panel_ = banner_ = header_ = tabBar_ = recap_ = contentBox_ = content_ = footerBox_ = cardOverlay_ = toast_ = nullptr;
  footer_ = nullptr;
  gear_ = nullptr;
  tabButtons_.clear();
  contentKind_.reset();
  shown_ = screen;

  switch (screen) {
    case Screen::hiddenPlaceholder: {
      screen_ = new QWidget(this);
      Size s = state_->shownSize();
      screen_->setFixedSize(int(s.width), int(s.height));
      break;
    }
    case Screen::onboarding: {
      auto* intro = new onboarding::BetaOnboardingView(vm_, this);
      intro->setCornerRadius(cornerRadius_);
      screen_ = intro;
      break;
    }
    case Screen::leaderboardJoin: {
      auto* join = new leaderboard::LeaderboardJoinView(vm_, this);
      join->setCornerRadius(cornerRadius_);
      screen_ = join;
      break;
    }
    case Screen::modePicker: screen_ = makeCardScreen(new ui::ModeSelectView(vm_)); break;
    case Screen::raidSetup: screen_ = makeCardScreen(new ui::RunSetupView(vm_)); break;
    case Screen::classicHeroSetup: screen_ = makeCardScreen(new ui::ClassicHeroSetupView(vm_)); break;
    case Screen::runEnd: screen_ = makeCardScreen(new ui::RunEndStageView(vm_)); break;
    case Screen::emptyScreen: screen_ = new QWidget(this); screen_->setFixedSize(480, 656); break;
    case Screen::victory: {
      screen_ = makeCardScreen(new FreeModeVictoryView(vm_, [this] { state_->showTrophies(); }));
      break;
    }
    case Screen::mainPanel: buildPanel(); break;
  }
  screen_->setParent(this);
  screen_->move(0, 0);
  screen_->show();
  resize(screen_->size());
  setFixedSize(screen_->size());
  if (screen != Screen::hiddenPlaceholder)
    state_->noteContentSize({double(screen_->width()), double(screen_->height())});
  if (reader_) reader_->raise();
  wardrobe_->raise();  // the wardrobe stays over whatever screen comes
  updateGeometry();
}

// `fightCardFrame`: 14-point padding in a 480 × 656 card of the window gradient.
QWidget* BossFightView::makeCardScreen(QWidget* inner) {
  auto* card = new WindowCard(cornerRadius_, this);
  card_ = card;
  card->setFixedSize(480, 656);
  auto* layout = new QVBoxLayout(card);
  layout->setContentsMargins(14, 14, 14, 14);
  layout->addWidget(inner);
  return card;
}

// ---------------------------------------------------------------- main panel

void BossFightView::buildPanel() {
  auto* panel = new WindowCard(cornerRadius_, this);
  card_ = panel;
  panel->setObjectName("MainPanel");
  screen_ = panel_ = panel;
  auto* column = new QVBoxLayout(panel);
  column->setContentsMargins(14, 14, 14, 14);
  column->setSpacing(10);

  // Keyboard banner.
  auto* banner = new RoundedBox(qColor(Palette::gold().withAlpha(0.12)), qColor(Palette::gold().withAlpha(0.4)), 8, 1, panel);
  banner->setObjectName("KeyboardBanner");
  {
    auto* row = new QHBoxLayout(banner);
    row->setContentsMargins(8, 8, 8, 8);
    row->setSpacing(8);
    row->addWidget(new SymbolView("keyboard.badge.ellipsis", qColor(Palette::gold()), {18, 18}, 16, banner));
    auto* text = plainLabel("Background typing is off, so only Strike and clicks attack.",
                            battle::systemFont(11, QFont::Normal), QColor::fromRgbF(1, 1, 1, 0.9), banner);
    text->setWordWrap(true);
    row->addWidget(text, 1);
    row->addSpacing(4);
    auto* fix = new QPushButton("Fix", banner);
    fix->setObjectName("fixKeyboard");
    fix->setStyleSheet(
        "QPushButton { background: rgb(245,166,51); color: black; border-radius: 5px; padding: 2px 10px; font-weight: 600; }");
    connect(fix, &QPushButton::clicked, this, [this] { vm_.showOnboarding.set(true); });
    row->addWidget(fix);
    auto* dismiss = new SymbolButton("xmark", qColor(Palette::mutedGrey()), {18, 18}, 11, banner);
    dismiss->setObjectName("dismissBanner");
    dismiss->setAccessibleName("Dismiss");
    connect(dismiss, &QAbstractButton::clicked, this, [this] { state_->dismissedKeyboardBanner.set(true); });
    row->addWidget(dismiss);
  }
  banner_ = banner;
  column->addWidget(banner);

  // Storage banner: the store cannot keep progress now, and why.
  const layers::Color alert = layers::systemColor(layers::SystemColor::red);
  auto* storage = new RoundedBox(qColor(alert.withAlpha(0.14)), qColor(alert.withAlpha(0.5)), 8, 1, panel);
  storage->setObjectName("StorageBanner");
  QLabel* storageText = nullptr;
  {
    auto* row = new QHBoxLayout(storage);
    row->setContentsMargins(8, 8, 8, 8);
    row->setSpacing(8);
    row->addWidget(new SymbolView("exclamationmark.triangle.fill", qColor(alert), {18, 18}, 15, storage), 0, Qt::AlignTop);
    storageText = plainLabel({}, battle::systemFont(11, QFont::Normal), QColor::fromRgbF(1, 1, 1, 0.9), storage);
    storageText->setObjectName("storageNotice");
    storageText->setWordWrap(true);
    row->addWidget(storageText, 1);
  }
  column->addWidget(storage);

  // Header.
  auto* header = new QWidget(panel);
  header->setFixedHeight(46);
  auto* headerRow = new QHBoxLayout(header);
  headerRow->setContentsMargins(4, 0, 4, 0);
  headerRow->setSpacing(12);
  headerRow->addWidget(new LogoView(QSize(140, 46), header));
  headerRow->addStretch(1);
  auto* goldRow = new QWidget(header);
  goldRow->setObjectName("GoldCount");
  auto* goldLayout = new QHBoxLayout(goldRow);
  goldLayout->setContentsMargins(0, 0, 0, 0);
  goldLayout->setSpacing(5);
  goldLayout->addWidget(new SymbolView("circle.circle.fill", qColor(Palette::gold()), {16, 16}, 15, goldRow));
  // Gold rolls as if counting up whichever way it moves.
  auto* goldText = new NumericTextLabel(battle::monoFont(16, QFont::Bold), qColor(Palette::gold()), 1,
                                        NumericTextLabel::Direction::alwaysUp,
                                        [this] { return vm_.reduceMotion && vm_.reduceMotion(); }, goldRow);
  goldText->setObjectName("goldText");
  goldLayout->addWidget(goldText);
  headerRow->addWidget(goldRow);
  auto* keyboard = new SymbolButton("keyboard.badge.ellipsis", qColor(Palette::gold()), {30, 30}, 16, header);
  keyboard->setObjectName("keyboardButton");
  connect(keyboard, &QAbstractButton::clicked, this, [this] { vm_.showOnboarding.set(true); });
  headerRow->addWidget(keyboard);
  auto* trophies = new SymbolButton("trophy.fill", qColor(Palette::mutedGrey()), {30, 30}, 16, header);
  trophies->setObjectName("trophiesButton");
  trophies->setCheckable(true);
  trophies->setAccessibleName("Trophies");
  trophies->setToolTip("View trophies and achievement progress");
  connect(trophies, &QAbstractButton::clicked, this, [this] { state_->selectedTab.set(Tab::achievements); });
  headerRow->addWidget(trophies);
  gear_ = new SettingsGearButton(vm_, header);
  headerRow->addWidget(gear_);
  header_ = header;
  column->addWidget(header);

  // Tab bar.
  auto* bar = new RoundedBox(qColor(Palette::nearBlack()), qColor(Palette::borderGrey()), 12, 1, panel);
  bar->setObjectName("TabBar");
  auto* barRow = new QHBoxLayout(bar);
  barRow->setContentsMargins(5, 5, 5, 5);
  barRow->setSpacing(4);
  tabBar_ = bar;
  column->addWidget(bar);

  // Recap.
  auto* recap = new RoundedBox(qColor(Palette::nearBlack()), Qt::transparent, 8, 0, panel);
  recap->setObjectName("DefeatRecap");
  recap->setFixedHeight(44);
  QLabel* recapTitle = nullptr;
  QLabel* recapSubtitle = nullptr;
  {
    auto* row = new QHBoxLayout(recap);
    row->setContentsMargins(12, 0, 12, 0);
    row->setSpacing(8);
    row->addWidget(new SymbolView("crown.fill", qColor(Palette::gold()), {18, 18}, 16, recap));
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    recapTitle = plainLabel({}, battle::serifFont(12, QFont::Bold), Qt::white, recap);
    recapTitle->setObjectName("recapTitle");
    recapSubtitle = plainLabel({}, battle::systemFont(10, QFont::Normal), qColor(Palette::mutedGrey()), recap);
    recapSubtitle->setObjectName("recapSubtitle");
    texts->addWidget(recapTitle);
    texts->addWidget(recapSubtitle);
    row->addLayout(texts);
    row->addStretch(1);
    auto* dismiss = new SymbolButton("xmark", Qt::white, {26, 26}, 11, recap);
    dismiss->setObjectName("dismissRecap");
    dismiss->setAccessibleName("Dismiss boss defeat recap");
    connect(dismiss, &QAbstractButton::clicked, this, [this] { vm_.markDefeatsRead(); });
    row->addWidget(dismiss);
  }
  recap_ = recap;
  column->addWidget(recap);

  // Tab content.
  auto* contentBox = new RoundedBox(qColor(Palette::nearBlack()), QColor::fromRgbF(0.25f, 0.20f, 0.17f), 12, 1.5, panel);
  contentBox->setObjectName("TabContent");
  auto* contentLayout = new QVBoxLayout(contentBox);
  contentLayout->setContentsMargins(1, 1, 1, 1);
  contentBox_ = contentBox;
  column->addWidget(contentBox, 1);

  // Footer.
  auto* footerBox = new RoundedBox(qColor(Palette::nearBlack()), qColor(Palette::borderGrey()), 10, 1, panel);
  footerBox->setObjectName("StatusFooter");
  auto* footerLayout = new QHBoxLayout(footerBox);
  footerLayout->setContentsMargins(14, 0, 14, 0);
  footer_ = new GameStatusFooter(vm_, footerBox);
  footerLayout->addWidget(footer_);
  footerBox_ = footerBox;
  column->addWidget(footerBox);

  // The overlays: the card over the panel, the toast at its top.
  cardOverlay_ = new QWidget(panel);
  cardOverlay_->setObjectName("CardOverlay");
  cardOverlay_->hide();
  auto* toastButton = new SymbolButton("", Qt::white, {440, 90}, 0, panel);
  toastButton->setObjectName("AchievementToast");
  toastButton->setToolTip("View achievements");
  toastButton->hide();
  connect(toastButton, &QAbstractButton::clicked, this, [this] { state_->pressToast(); });
  toast_ = toastButton;

  vm_.refreshKeyboardMonitoring();
  vm_.recordBestiaryEncounter();

  panelFeed_ = std::make_unique<layers::ModelFeed>(false, &vm_.scheduler());
  panelFeed_->set(
      [this, goldRow, goldText, keyboard, trophies, recapTitle, recapSubtitle, storage, storageText] {
        const bool raid = vm_.isRaidRunActive();
        const bool firstRun = vm_.isFirstRun.get();
        const Tab tab = state_->selectedTab.get();
        banner_->setVisible(
            keyboardBannerShows(vm_.hasKeyboardAccess.get(), state_->dismissedKeyboardBanner.get(), firstRun));
        const std::optional<std::string> storageNotice =
            vm_.storageNotice ? vm_.storageNotice->text().get() : std::nullopt;
        storage->setVisible(storageNotice.has_value());
        storageText->setText(storageNotice ? qs(*storageNotice) : QString());
        goldRow->setVisible(!raid);
        const std::int64_t gold = vm_.gold.get();
        goldText->setNumber(gold, QString::number(gold));
        keyboard->setVisible(!firstRun);
        auto look = keyboardButtonLook(vm_.hasKeyboardAccess.get(), vm_.hasVerifiedBackgroundInput.get());
        keyboard->setLook(std::string(look.symbol), qColor(look.gold ? Palette::gold() : Palette::mutedGrey()),
                          Qt::transparent);
        keyboard->setAccessibleName(qs(look.accessibilityLabel));
        keyboard->setToolTip(qs(look.help));
        const bool trophiesSelected = tab == Tab::achievements;
        trophies->setChecked(trophiesSelected);
        trophies->setLook("trophy.fill", qColor(trophiesSelected ? Palette::gold() : Palette::mutedGrey()),
                          trophiesSelected ? qColor(Palette::gold().withAlpha(0.12)) : QColor(Qt::transparent));

        // The tab bar: rebuilt when its buttons change, restyled otherwise.
        auto buttons = tabBarButtons(raid, vm_.saveDefaults != nullptr);
        bool same = buttons.size() == tabButtons_.size();
        for (std::size_t i = 0; same && i < buttons.size(); ++i) same = tabButtons_[i]->tab() == buttons[i].tab;
        if (!same) {
          for (TabBarButton* old : tabButtons_) delete old;
          tabButtons_.clear();
          for (const TabButton& spec : buttons) {
            auto* button = new TabBarButton(spec, tabBar_);
            connect(button, &QAbstractButton::clicked, this, [this, t = spec.tab] {
              state_->selectedTab.set(t);
              if (panelFeed_) panelFeed_->refresh();
            });
            tabBar_->layout()->addWidget(button);
            tabButtons_.push_back(button);
          }
        }
        const bool workspaces = vm_.featureFlags && vm_.featureFlags->isOn(FeatureFlag::workspaces);
        const bool unseen = vm_.leaderboardGroups && vm_.leaderboardGroups->hasUnseenRecap();
        const int ready = vm_.missionsReady.get();
        for (TabBarButton* button : tabButtons_) {
          button->setSelectedLook(button->tab() == tab);
          button->setBadge(tabShowsBadge(button->tab(), workspaces, unseen, ready));
          button->setAccessibilityValue(tabAccessibilityValue(button->tab(), ready));
        }

        const auto& notices = vm_.unreadDefeats.get();
        const GameMode mode = vm_.mode.get();
        recap_->setVisible(recapShows(mode, !notices.empty()));
        recapTitle->setText(QString::fromStdString(mainwindow::recapTitle(notices)));
        recapSubtitle->setText(QString::fromStdString(mainwindow::recapSubtitle(notices)));

        footerBox_->setVisible(!footerHidden(raid, tab, vm_.runPhase.get()));
        footerBox_->setFixedHeight(int(footerHeight(raid)));

        panel_->setFixedSize(int(kPanelWidth), int(panelHeight(mode, !notices.empty())));
        if (screen_ == panel_) {
          setFixedSize(panel_->size());
          state_->noteContentSize({double(panel_->width()), double(panel_->height())});
        }
      },
      false);

  contentFeed_ = std::make_unique<layers::ModelFeed>(false, &vm_.scheduler());
  contentFeed_->set([this] { refreshContent(); }, false);
  overlayFeed_ = std::make_unique<layers::ModelFeed>(false, &vm_.scheduler());
  overlayFeed_->set([this] { refreshOverlays(); }, false);
}

void BossFightView::refreshContent() {
  TabContent kind = tabContent(vm_.isRaidRunActive(), state_->selectedTab.get());
  if (contentKind_ == kind && content_) return;
  ReadTracker quiet;  // the content follows the model through its own feeds
  delete content_;
  contentKind_ = kind;
  content_ = factory_(kind, vm_);
  if (!content_) content_ = defaultContent(kind);
  content_->setParent(contentBox_);
  contentBox_->layout()->addWidget(content_);
  content_->show();
}

void BossFightView::refreshOverlays() {
  // The first-kill card dims the whole panel and hides the invitation.
  const bool firstKill = vm_.firstKillPending.get();
  const bool prompt = !firstKill && vm_.shouldShowLeaderboardPrompt();
  const QString kind = firstKill ? "FirstKillOverlay" : prompt ? "PromptOverlay" : QString();
  // A card that stays due stays as it is, with what the player typed in it.
  const bool keep = !kind.isEmpty() && cardOverlay_ && cardOverlay_->objectName() == kind &&
                    cardOverlay_->property("cornerRadius").toDouble() == cornerRadius_;
  if (keep) {
    cardOverlay_->setGeometry(panel_->rect());
    if (auto* dim = cardOverlay_->findChild<QWidget*>("cardScrim", Qt::FindDirectChildrenOnly))
      dim->setGeometry(cardOverlay_->rect());
  } else {
    delete cardOverlay_;
    cardOverlay_ = nullptr;
  }
  if (!keep && !kind.isEmpty()) {
    ReadTracker quiet;  // the cards follow the model through their own feeds
    auto* overlay = new CardOverlay(panel_, firstKill);
    overlay->setObjectName(kind);
    overlay->setProperty("cornerRadius", cornerRadius_);
    overlay->setGeometry(panel_->rect());
    if (firstKill) {
      auto* dim = new RoundedBox(QColor::fromRgbF(0, 0, 0, 0.6f), Qt::transparent, cornerRadius_, 0, overlay);
      dim->setObjectName("cardScrim");
      dim->setGeometry(overlay->rect());
    }
    auto* layout = new QVBoxLayout(overlay);
    layout->setContentsMargins(14, 14, 14, 14);
    layout->addStretch(1);
    QWidget* card = firstKill ? static_cast<QWidget*>(new onboarding::FirstKillCard(vm_, overlay))
                              : new onboarding::LeaderboardPromptCard(vm_, overlay);
    overlay->follow(card);
    layout->addWidget(card);
    overlay->show();
    overlay->raise();
    cardOverlay_ = overlay;
  }

  const auto& latest = vm_.latestAchievement.get();
  auto* toast = static_cast<SymbolButton*>(toast_);
  if (latest) {
    delete toast->layout();
    for (QObject* child : toast->children())
      if (child->isWidgetType()) delete child;
    auto* outer = new QHBoxLayout(toast);
    outer->setContentsMargins(20, 20, 20, 20);
    auto* box = new RoundedBox(qColor(Palette::nearBlack()), qColor(Palette::gold()), 10, 1, toast);
    box->setAttribute(Qt::WA_TransparentForMouseEvents);
    outer->addWidget(box);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(12, 12, 12, 12);
    row->setSpacing(10);
    row->addWidget(new SymbolView("trophy.fill", qColor(Palette::gold()), {20, 20}, 18, box));
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(plainLabel("ACHIEVEMENT UNLOCKED", battle::systemFont(9, QFont::Bold), Qt::white, box));
    auto* title = plainLabel(QString::fromStdString(latest->title), battle::systemFont(13, QFont::Bold), Qt::white, box);
    title->setObjectName("toastTitle");
    texts->addWidget(title);
    row->addLayout(texts);
    row->addStretch(1);
    row->addWidget(new SymbolView("chevron.right", Qt::white, {14, 14}, 12, box));
    toast->setFixedSize(panel_->width(), 104);
    toast->move(0, 0);
    toast->show();
    toast->raise();
    toastExpiry_->follow(latest->id);
  } else {
    toast->hide();
    toastExpiry_->follow(std::nullopt);
  }
}

// ==================================================================== footer

GameStatusFooter::GameStatusFooter(GameViewModel& vm, QWidget* parent)
    : QWidget(parent), vm_(vm), feed_(std::make_unique<layers::ModelFeed>(false, &vm.scheduler())) {
  feed_->set([this] { rebuild(); }, false);
}

GameStatusFooter::~GameStatusFooter() { feed_.reset(); }

ui::JourneyMapButton* GameStatusFooter::journeyButton() const { return journey_; }

QString GameStatusFooter::heroName() const {
  auto* label = findChild<QLabel*>("heroName");
  return label ? label->text() : QString();
}
QString GameStatusFooter::weaponName() const {
  auto* label = dynamic_cast<ElidedLabel*>(findChild<QLabel*>("weaponName"));
  return label ? label->fullText() : QString();
}
QString GameStatusFooter::damageText() const {
  auto* label = findChild<QLabel*>("damageText");
  return label ? label->text() : QString();
}

void GameStatusFooter::rebuild() {
  const RoguelikeRun* run = vm_.activeRun();
  const double damage = vm_.strikeDamage();
  const auto& weapons = vm_.availableWeapons.get();
  const std::string& equipped = vm_.equippedWeaponID.get();
  const bool classicTest = vm_.classicTest.get();
  const std::optional<ClassicHero>& hero = vm_.classicHeroStorage;
  vm_.classicHeroID.get();  // the classic hero's changes come through its id

  ReadTracker quiet;  // the embedded meters follow the model themselves
  delete layout();
  // Guarded copies: each deletion takes its widget out of the live list.
  std::vector<QPointer<QObject>> kids;
  for (QObject* child : children())
    if (child->isWidgetType() && child != journey_) kids.emplace_back(child);
  for (const QPointer<QObject>& child : kids) delete child.data();
  if (!run) delete journey_;

  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(16);
  auto* left = new QVBoxLayout;
  left->setSpacing(5);
  if (run) {
    auto* name = plainLabel(QString::fromStdString(footerHeroName(run->heroID, run->length == RunLength::test)),
                            battle::serifFont(12, QFont::Bold), Qt::white, this);
    name->setObjectName("heroName");
    left->addWidget(name);
    if (journey_) journey_->setRun(*run);
    else journey_ = new ui::JourneyMapButton(*run, vm_.reduceMotion, this);
    left->addWidget(journey_, 0, Qt::AlignLeft);
  }
  auto* damageRow = new QHBoxLayout;
  damageRow->setSpacing(5);
  damageRow->addWidget(new SymbolView("bolt.fill", qColor(Palette::gold()), {12, 12}, 11, this));
  auto* damageLabel = plainLabel(QString::fromStdString(mainwindow::damageText(damage)),
                                 battle::monoFont(10, QFont::Medium), Qt::white, this);
  damageLabel->setObjectName("damageText");
  damageRow->addWidget(damageLabel);
  damageRow->addWidget(plainLabel("/ hit", battle::monoFont(10, QFont::Medium), qColor(Palette::mutedGrey()), this));
  damageRow->addStretch(1);
  left->addLayout(damageRow);
  row->addLayout(left, run ? 1 : 0);

  if (run) {
    // The run answers the class-kit readings through its snapshot; the card
    // reads the run again as it opens.
    const RunKitReadings kit(*run);
    row->addWidget(new ui::HeroAbilityMeter(kit, vm_, this));
    row->addWidget(new ui::HeroPowersDetails(
        [&vm = vm_, kit] {
          return screens::heroPowers(vm.runStorage ? RunKitReadings(*vm.runStorage) : kit, vm.missionDate());
        },
        this));
    return;
  }
  if (hero) row->addWidget(new ui::HeroAbilityMeter(*hero, vm_, this));
  auto* right = new QVBoxLayout;
  right->setSpacing(3);
  if (hero) {
    auto* nameRow = new QHBoxLayout;
    nameRow->setSpacing(2);
    auto* name = new ElidedLabel(QString::fromStdString(footerHeroName(hero->heroID, classicTest)),
                                 battle::serifFont(12, QFont::Bold), Qt::white, this);
    name->setObjectName("heroName");
    name->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    nameRow->addWidget(name, 1);
    nameRow->addWidget(new ui::HeroPowersDetails(
        [&vm = vm_, kit = *hero] {
          return screens::heroPowers(vm.classicHeroStorage ? *vm.classicHeroStorage : kit, vm.missionDate());
        },
        this));
    right->addLayout(nameRow);
  }
  auto* weaponRow = new QHBoxLayout;
  weaponRow->setSpacing(8);
  // One line: where the hero's meter leaves too little room, the weapon's
  // name is shortened and its tooltip keeps it whole.
  const QString weapon = QString::fromStdString(equippedWeaponName(weapons, equipped));
  auto* weaponLabel = new ElidedLabel(weapon, battle::serifFont(10, QFont::Medium), qColor(Palette::gold()), this);
  weaponLabel->setObjectName("weaponName");
  weaponLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  weaponRow->addWidget(weaponLabel, 1);
  if (hero) weaponRow->addWidget(new HeroAppearanceButton(hero->heroID, /*compact=*/true, this));
  right->addLayout(weaponRow);
  row->addLayout(right, 1);  // the spare room goes to the names, which shorten first
}

}  // namespace tarnwick::mainwindow

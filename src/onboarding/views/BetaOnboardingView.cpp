#include "onboarding/views/BetaOnboardingView.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QVBoxLayout>

#include "art/layers/ModelFeed.h"
#include "mainwindow/SettingsRules.h"
#include "mainwindow/views/ScreenParts.h"
#include "model/GameViewModel.h"
#include "onboarding/SetupStepsRules.h"
#include "onboarding/views/OnboardingControls.h"
#include "onboarding/views/SetupSteps.h"
#include "raid/screens/RaidPalette.h"
#include "raid/views/PixelControls.h"

namespace tarnwick::onboarding {

using screens::ScreenPalette;

namespace {
constexpr std::string_view kTagline = "Turn everyday typing into boss battles.";
constexpr std::string_view kPrivacy = "Only totals leave your computer, never which keys you press or where you click.";
constexpr std::string_view kStrikeNote =
    "You can also play with the Strike button without keyboard access. Secure input fields may block background "
    "events.";

QString q(std::string_view text) { return QString::fromUtf8(text.data(), int(text.size())); }
}  // namespace

BetaOnboardingView::BetaOnboardingView(GameViewModel& vm, QWidget* parent)
    : QWidget(parent),
      vm_(vm),
      terminate_([] { QCoreApplication::quit(); }),
      feed_(std::make_unique<layers::ModelFeed>(false, &vm.scheduler())) {
  setObjectName("BetaOnboardingView");
  setFixedSize(kWidth, kHeight);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(16, 16, 16, 16);
  column->setSpacing(12);

  scroll_ = mainwindow::screenScrollArea(this);
  scroll_->setObjectName("onboardingScroll");
  scroll_->setFrameShape(QFrame::NoFrame);
  auto* content = new QWidget;
  content->setObjectName("onboardingContent");
  auto* stack = new QVBoxLayout(content);
  stack->setContentsMargins(0, 0, 0, 0);
  stack->setSpacing(14);

  auto* header = new QHBoxLayout;
  header->setSpacing(10);
  header->addWidget(new mainwindow::LogoView(QSize(150, 50), content), 0, Qt::AlignVCenter);
  const std::vector<std::string>& met = vm.encounterNames.get();
  if (!met.empty()) {
    portrait_ = new FirstBossSprite(64, content);
    portrait_->setName(met.front());
    header->addWidget(portrait_, 0, Qt::AlignVCenter);
  }
  header->addStretch(1);
  stack->addLayout(header);

  auto* tagline = new QLabel(q(kTagline), content);
  tagline->setObjectName("onboardingTagline");
  tagline->setTextFormat(Qt::PlainText);
  tagline->setWordWrap(true);
  tagline->setFont(ui::boldSerif(16));
  tagline->setStyleSheet("color: white;");
  stack->addWidget(tagline);

  auto* privacy = new FactRow("lock.shield", kPrivacy, content);
  privacy->setObjectName("privacyFact");
  stack->addWidget(privacy);

  steps_ = new SetupSteps(vm, /*compact=*/false, content);
  stack->addWidget(steps_);

  auto* note = new QLabel(q(kStrikeNote), content);
  note->setObjectName("strikeNote");
  note->setTextFormat(Qt::PlainText);
  note->setWordWrap(true);
  note->setFont(ui::plainText(11));
  note->setStyleSheet(QString("color: %1;").arg(ui::qColor(ScreenPalette::muted()).name()));
  stack->addWidget(note);
  stack->addStretch(1);
  scroll_->setWidget(content);
  scroll_->setWidgetResizable(true);
  // The scroll area would paint its content on the light widget background.
  content->setAutoFillBackground(false);
  column->addWidget(scroll_, 1);

  back_ = new ui::GoldButton("Back to the game", this);
  back_->setObjectName("backToTheGame");
  connect(back_, &QPushButton::clicked, this, [this] { vm_.completeOnboarding(); });
  column->addWidget(back_);

  auto* bottom = new QHBoxLayout;
  auto* quit = new QuietButton("Quit Tarnwick", [this] { settings::quitGame(vm_, terminate_); }, this);
  quit->setObjectName("quitGame");
  bottom->addWidget(quit, 0, Qt::AlignVCenter);
  bottom->addStretch(1);
  skip_ = new QuietButton("Skip for now", [this] { vm_.completeOnboarding(); }, this);
  skip_->setObjectName("skipOnboarding");
  bottom->addWidget(skip_, 0, Qt::AlignVCenter);
  column->addLayout(bottom);

  feed_->set(
      [this] {
        const OnboardingWays ways = onboardingWays(vm_.hasVerifiedBackgroundInput.get());
        back_->setVisible(ways.backToGame);
        skip_->setVisible(ways.skip);
      },
      false);
}

BetaOnboardingView::~BetaOnboardingView() { feed_.reset(); }

void BetaOnboardingView::setCornerRadius(double radius) {
  radius_ = radius;
  update();
}

void BetaOnboardingView::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // A permission granted while the window was closed is picked up at once.
  vm_.refreshKeyboardMonitoring();
}

void BetaOnboardingView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath back;
  back.addRoundedRect(QRectF(rect()), radius_, radius_);
  p.fillPath(back, ui::qColor(ScreenPalette::backdrop()));
}

}  // namespace tarnwick::onboarding

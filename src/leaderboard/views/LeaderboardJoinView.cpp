#include "leaderboard/views/LeaderboardJoinView.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

#include "art/layers/Palette.h"
#include "leaderboard/views/LeaderboardUsernamePanel.h"
#include "mainwindow/SettingsRules.h"
#include "mainwindow/views/ScreenParts.h"
#include "raid/views/PixelControls.h"

namespace tarnwick::leaderboard {

using layers::Palette;

namespace {
constexpr std::string_view kTitle = "Join the Tarnwick leaderboard";
constexpr std::string_view kStep = "Choose your username";
constexpr std::string_view kQuitLabel = "Quit Tarnwick";
}  // namespace

LeaderboardJoinView::LeaderboardJoinView(GameViewModel& vm, QWidget* parent)
    : QWidget(parent), vm_(vm), terminate_([] { QCoreApplication::quit(); }) {
  setObjectName("LeaderboardJoinView");
  setFixedSize(kWidth, kHeight);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(22, 22, 22, 22);
  column->setSpacing(16);

  column->addWidget(new mainwindow::LogoView(QSize(160, 54), this), 0, Qt::AlignLeft);

  auto* title = new QLabel(QString::fromUtf8(kTitle.data(), int(kTitle.size())), this);
  title->setObjectName("joinTitle");
  title->setTextFormat(Qt::PlainText);
  title->setFont(ui::boldSerif(16));
  title->setStyleSheet("color: white;");
  column->addWidget(title);

  panel_ = new LeaderboardUsernamePanel(vm, std::string(kStep), /*framed=*/true, this);
  column->addWidget(panel_);
  column->addStretch(1);

  auto* footer = new QHBoxLayout;
  auto* quitButton = new QPushButton(QString::fromUtf8(kQuitLabel.data(), int(kQuitLabel.size())), this);
  quitButton->setObjectName("quitGame");
  quitButton->setFlat(true);
  quitButton->setCursor(Qt::PointingHandCursor);
  const QColor muted = ui::qColor(Palette::mutedGrey());
  quitButton->setStyleSheet(QString("QPushButton { color: rgb(%1,%2,%3); border: none; background: transparent; "
                                    "padding: 2px 0; }")
                                .arg(muted.red())
                                .arg(muted.green())
                                .arg(muted.blue()));
  connect(quitButton, &QPushButton::clicked, this, [this] { quit(); });
  footer->addWidget(quitButton, 0, Qt::AlignVCenter);
  footer->addStretch(1);
  column->addLayout(footer);
}

void LeaderboardJoinView::setCornerRadius(double radius) {
  radius_ = radius;
  update();
}

void LeaderboardJoinView::quit() { settings::quitGame(vm_, terminate_); }

void LeaderboardJoinView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath back;
  back.addRoundedRect(QRectF(rect()), radius_, radius_);
  p.fillPath(back, ui::qColor(Palette::nearBlack()));
}

}  // namespace tarnwick::leaderboard

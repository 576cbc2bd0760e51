#include "leaderboard/views/LeaderboardServerSection.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <cstdlib>

#include "art/layers/Palette.h"
#include "leaderboard/views/LeaderboardUsernamePanel.h"
#include "mainwindow/views/SettingsControls.h"
#include "model/GameViewModel.h"
#include "raid/views/PixelControls.h"
#include "server/LeaderboardService.h"
#include "server/ServerAddress.h"

namespace tarnwick::leaderboard {

using layers::Palette;
using serverChoice::Choice;

namespace {

QString qs(std::string_view text) { return QString::fromUtf8(text.data(), int(text.size())); }

QString rgb(const QColor& c) { return QString("rgba(%1,%2,%3,%4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alphaF()); }

bool environmentNamesAServer() { return std::getenv(std::string(kLeaderboardURLVariable).c_str()) != nullptr; }

}  // namespace

LeaderboardServerSection::LeaderboardServerSection(GameViewModel& vm, QWidget* parent) : QWidget(parent), vm_(vm) {
  setObjectName("LeaderboardServerSection");
  auto* content = new QWidget;
  auto* stack = new QVBoxLayout(content);
  stack->setContentsMargins(0, 0, 0, 0);
  stack->setSpacing(8);

  auto* segments = new QWidget(content);
  segments->setAccessibleName("Server");
  auto* row = new QHBoxLayout(segments);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  for (Choice choice : serverChoice::kAllChoices) {
    auto* segment = new QPushButton(qs(serverChoice::segmentLabel(choice)), segments);
    segment->setObjectName(QString("server_%1").arg(qs(serverChoice::rawValue(choice))));
    segment->setCheckable(true);
    segment->setCursor(Qt::PointingHandCursor);
    segment->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(segment, &QPushButton::clicked, this, [this, choice] { choose(choice); });
    segments_.push_back(segment);
    row->addWidget(segment);
  }
  stack->addWidget(segments);

  custom_ = new QLineEdit(content);
  custom_->setObjectName("customServer");
  custom_->setPlaceholderText(qs(serverChoice::kFieldPlaceholder));
  styleTextField(custom_);
  connect(custom_, &QLineEdit::textChanged, this, [this](const QString& text) {
    pick_.customURL = text.toStdString();
    apply();
  });
  stack->addWidget(custom_);

  warning_ = new QLabel(qs(serverChoice::kWarning), content);
  warning_->setObjectName("serverWarning");
  warning_->setTextFormat(Qt::PlainText);
  warning_->setWordWrap(true);
  warning_->setFont(ui::plainText(10));
  warning_->setStyleSheet(QString("color: %1;").arg(rgb(ui::qColor(Palette::coral()))));
  stack->addWidget(warning_);

  inUse_ = new mainwindow::SettingsNote("", content);
  inUse_->setObjectName("serverInUse");
  stack->addWidget(inUse_);
  environment_ = new mainwindow::SettingsNote(std::string(serverChoice::kEnvironmentNote), content);
  environment_->setObjectName("serverEnvironment");
  stack->addWidget(environment_);

  relaunch_ = mainwindow::settingsRowLabel("", content);
  relaunch_->setObjectName("relaunch");
  connect(relaunch_, &QPushButton::clicked, this, [this] {
    if (const std::optional<WebURL> url = selectedURL()) vm_.relaunchOnServer(url);
  });
  stack->addWidget(relaunch_);

  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  section_ = new mainwindow::CollapsibleSettingsSection(std::string(serverChoice::kTitle),
                                                        std::string(serverChoice::kSymbol),
                                                        ui::qColor(Palette::gold()),
                                                        serverLabel(vm.leaderboard->baseURL()), content,
                                                        vm.reduceMotion, this);
  outer->addWidget(section_);
  // Given more height than it needs, the section keeps its own.
  outer->addStretch(1);
  reset();
}

void LeaderboardServerSection::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  reset();
}

void LeaderboardServerSection::choose(Choice choice) {
  pick_.choice = choice;
  apply();
}

void LeaderboardServerSection::reset() {
  pick_ = serverChoice::pickFor(vm_.configuredServerURL());
  const QSignalBlocker quiet(custom_);
  custom_->setText(QString::fromStdString(pick_.customURL));
  apply();
}

void LeaderboardServerSection::apply() {
  for (std::size_t i = 0; i < segments_.size(); ++i) {
    const bool on = serverChoice::kAllChoices[i] == pick_.choice;
    segments_[i]->setChecked(on);
    segments_[i]->setStyleSheet(
        on ? QString("QPushButton { color: black; background: %1; border: 1px solid %1; padding: 3px; }")
                 .arg(rgb(ui::qColor(Palette::gold())))
           : "QPushButton { color: white; background: rgba(255,255,255,0.08); border: 1px solid "
             "rgba(255,255,255,0.18); padding: 3px; }");
  }
  custom_->setVisible(pick_.choice == Choice::custom);
  warning_->setVisible(serverChoice::showsWarning(pick_));
  const WebURL& inUse = vm_.leaderboard->baseURL();
  inUse_->setText(QString::fromStdString(serverChoice::inUseNote(inUse)));
  environment_->setVisible(environmentNamesAServer());
  const std::optional<WebURL> selected = selectedURL();
  relaunch_->setText(QString::fromStdString(serverChoice::relaunchTitle(selected)));
  relaunch_->setEnabled(serverChoice::canRelaunch(selected, inUse));
}

}  // namespace tarnwick::leaderboard

#include "leaderboard/views/InviteGroupPanel.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "art/layers/Palette.h"
#include "battle/views/BattleFonts.h"
#include "leaderboard/GroupPanelRules.h"
#include "leaderboard/InviteCodes.h"
#include "leaderboard/views/GroupPanelParts.h"
#include "mainwindow/views/ScreenParts.h"
#include "mainwindow/views/SettingsControls.h"
#include "mainwindow/views/WindowParts.h"
#include "raid/views/PixelControls.h"
#include "ui/share/Pasteboard.h"
#include "ui/share/ShareService.h"
#include "ui/symbols/Symbols.h"

namespace tarnwick::leaderboard {

namespace {

using layers::Palette;
using mainwindow::qColor;
using mainwindow::qstr;

QIcon symbolIcon(std::string_view name, const QColor& tint, double points) {
  return QIcon(QPixmap::fromImage(ui::symbolImage(name, QSizeF(points, points), tint, 2)));
}

// The system's bordered look on the dark window: a faint fill, a thin
// border, white text; the label takes the width it is offered.
QPushButton* borderedButton(const QString& text, QWidget* parent) {
  auto* button = new QPushButton(text, parent);
  button->setFont(battle::systemFont(12, QFont::Normal));
  button->setCursor(Qt::PointingHandCursor);
  button->setMinimumHeight(28);
  button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  button->setStyleSheet(
      "QPushButton { color: white; background: rgba(255,255,255,0.08); border: 1px solid rgba(255,255,255,0.16);"
      " border-radius: 6px; padding: 4px 10px; }"
      "QPushButton:pressed { background: rgba(255,255,255,0.16); }");
  return button;
}

}  // namespace

GroupCodeCard::GroupCodeCard(LeaderboardGroup group, Scheduler& scheduler, QWidget* parent)
    : QWidget(parent), group_(std::move(group)), waits_(scheduler) {
  setObjectName("GroupCodeCard");
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(8);

  code_ = new QLabel(this);
  code_->setObjectName("inviteCodeText");
  code_->setTextFormat(Qt::PlainText);
  code_->setText(qstr(group_.displayCode()));
  code_->setFont(battle::monoFont(22, QFont::Bold, 2));
  code_->setAlignment(Qt::AlignCenter);
  code_->setMinimumHeight(48);
  code_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  code_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  code_->setCursor(Qt::IBeamCursor);
  const QColor well = qColor(Palette::night());
  const QColor line = qColor(Palette::borderGrey());
  code_->setStyleSheet(QString("QLabel { color: white; background: %1; border: 1px solid %2; border-radius: 8px; }")
                           .arg(well.name(), line.name()));
  code_->setAccessibleName(qstr(groupPanel::codeAccessibleName(group_.displayCode())));
  column->addWidget(code_);

  auto* row = new QHBoxLayout;
  row->setSpacing(8);
  copy_ = borderedButton(qstr(groupPanel::kCopyLink), this);
  copy_->setObjectName("copyInviteLink");
  connect(copy_, &QPushButton::clicked, this, [this] { copy(); });
  row->addWidget(copy_, 1);
  share_ = borderedButton(qstr(groupPanel::kShare), this);
  share_->setObjectName("shareInvite");
  share_->setIcon(symbolIcon("square.and.arrow.up", Qt::white, 13));
  connect(share_, &QPushButton::clicked, this, [this] {
    ui::ShareService::shared().shareText(inviteMessage(group_.name, group_.code), share_);
  });
  row->addWidget(share_, 1);
  column->addLayout(row);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
  apply();
}

void GroupCodeCard::copy() {
  // The link of the code as the server gave it; a code a link cannot carry
  // is percent-encoded into one path segment, so it is still one link.
  ui::Pasteboard::shared().setText(inviteLink(group_.code));
  copied_ = true;
  apply();
  waits_.spawn(confirmCopy());
}

Async<void> GroupCodeCard::confirmCopy() {
  co_await sleepFor(waits_.scheduler(), groupPanel::kCopiedSeconds);
  copied_ = false;
  apply();
}

void GroupCodeCard::apply() {
  copy_->setText(qstr(copied_ ? groupPanel::kCopied : groupPanel::kCopyLink));
  copy_->setIcon(symbolIcon(copied_ ? "checkmark" : "link", Qt::white, 13));
}

InviteGroupPanel::InviteGroupPanel(const LeaderboardGroup& group, bool justCreated, Scheduler& scheduler,
                                   std::function<void()> onDone, QWidget* parent)
    : QWidget(parent) {
  setObjectName("InviteGroupPanel");
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  frame_ = new GroupPanelFrame(groupPanel::inviteTitle(group.name, justCreated), std::string(groupPanel::kInviteSubtitle),
                               std::string(groupPanel::kDone), onDone, this);
  outer->addWidget(frame_);
  card_ = new GroupCodeCard(group, scheduler);
  frame_->addContent(card_);
  note_ = new mainwindow::SettingsNote(groupPanel::inviteNote(group));
  note_->setObjectName("inviteNote");
  frame_->addContent(note_);
  if (justCreated) {
    done_ = new ui::GoldButton(qstr(groupPanel::kDone));
    done_->setObjectName("inviteDone");
    connect(done_, &QPushButton::clicked, this, [onDone] {
      if (onDone) onDone();
    });
    frame_->addContent(done_);
  }
  outer->addStretch(1);
}

}  // namespace tarnwick::leaderboard

#include "leaderboard/views/ManageGroupPanel.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "art/layers/ModelFeed.h"
#include "art/layers/Palette.h"
#include "battle/views/BattleFonts.h"
#include "leaderboard/LeaderboardGroups.h"
#include "leaderboard/ManageGroupSession.h"
#include "leaderboard/views/GroupPanelParts.h"
#include "leaderboard/views/LeaderboardUsernamePanel.h"
#include "mainwindow/views/ScreenParts.h"
#include "mainwindow/views/SettingsControls.h"
#include "mainwindow/views/WindowParts.h"
#include "model/GameViewModel.h"
#include "server/FeatureFlags.h"
#include "ui/share/Pasteboard.h"

namespace tarnwick::leaderboard {

namespace {

using layers::Palette;
using mainwindow::qColor;
using mainwindow::qstr;
using manageGroup::Confirm;

constexpr int kListHeight = 220;

QVBoxLayout* column(QWidget* box, int spacing) {
  auto* layout = new QVBoxLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(spacing);
  return layout;
}

QHBoxLayout* row(int spacing) {
  auto* layout = new QHBoxLayout;
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(spacing);
  return layout;
}

// The bordered look at the small size; a destructive title in the danger colour.
QPushButton* borderedButton(std::string_view text, const char* name, QWidget* parent, bool danger = false) {
  auto* button = new QPushButton(qstr(text), parent);
  button->setObjectName(name);
  button->setFont(battle::systemFont(11, QFont::Normal));
  button->setCursor(Qt::PointingHandCursor);
  const QString title = danger ? qColor(Palette::coral()).name() : QString("white");
  button->setStyleSheet(
      QString("QPushButton { color: %1; background: rgba(255,255,255,0.08); border: 1px solid "
              "rgba(255,255,255,0.18); border-radius: 5px; padding: 3px 8px; }"
              "QPushButton:hover { background: rgba(255,255,255,0.13); }"
              "QPushButton:pressed { background: rgba(255,255,255,0.2); }"
              "QPushButton:disabled { color: rgba(255,255,255,0.35); }")
          .arg(title));
  return button;
}

QLabel* plainWrapping(const QFont& font, const QColor& color, QWidget* parent) {
  QLabel* label = mainwindow::textLabel("", font, color, parent);
  label->setWordWrap(true);
  label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
  return label;
}

void setPlainText(QLabel* label, const std::string& text) {
  const QString shown = qstr(text);
  if (label->text() != shown) label->setText(shown);
}

// One member: the name on one line, then the owner's tag, the owner's
// "Remove" or nothing, on white at 4 % in a radius-6 rectangle.
QWidget* memberRowView(const LeaderboardGroupMember& member, LeaderboardGroup::Role viewer,
                       const std::function<void()>& onRemove) {
  const manageGroup::MemberRow shown = manageGroup::memberRow(member, viewer);
  auto* layout = new QHBoxLayout;
  layout->setContentsMargins(10, 5, 10, 5);
  layout->setSpacing(8);
  auto* box = new mainwindow::Frame(QColor(255, 255, 255, 10), QColor(0, 0, 0, 0), 6, layout);
  box->setObjectName(member.isMe ? "myMemberRow" : "memberRow");
  auto* name = new mainwindow::ElidedLabel(qstr(shown.name),
                                           battle::systemFont(12, shown.bold ? QFont::Bold : QFont::Normal),
                                           Qt::white, box);
  name->setObjectName("memberName");
  layout->addWidget(name, 1);
  const QColor muted = qColor(Palette::mutedGrey());
  using Trailing = manageGroup::MemberRow::Trailing;
  if (shown.trailing == Trailing::ownerTag) {
    QLabel* tag = mainwindow::textLabel(manageGroup::kOwnerTag, battle::systemFont(11, QFont::Normal), muted, box);
    tag->setObjectName("ownerTag");
    layout->addWidget(tag);
  } else if (shown.trailing == Trailing::remove) {
    auto* remove = new QPushButton(qstr(manageGroup::kRemove), box);
    remove->setObjectName("removeMember");
    remove->setFlat(true);
    remove->setCursor(Qt::PointingHandCursor);
    remove->setFont(battle::systemFont(11, QFont::Normal));
    remove->setAccessibleName(qstr(shown.removeAccessibleName));
    remove->setStyleSheet(QString("QPushButton { color: %1; background: transparent; border: none; padding: 0; }"
                                  "QPushButton:pressed { color: white; }")
                              .arg(muted.name()));
    QObject::connect(remove, &QPushButton::clicked, box, onRemove);
    layout->addWidget(remove);
  }
  box->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  return box;
}

}  // namespace

// ------------------------------------------------------------ confirmation

ConfirmBlock::ConfirmBlock(const char* name, std::function<void()> onCancel, std::function<void()> onConfirm,
                           QWidget* parent)
    : QWidget(parent) {
  setObjectName(name);
  QVBoxLayout* stack = column(this, 8);
  title_ = plainWrapping(battle::systemFont(12, QFont::DemiBold), Qt::white, this);
  title_->setObjectName("confirmTitle");
  stack->addWidget(title_);
  detail_ = new mainwindow::SettingsNote("", this);
  detail_->setObjectName("confirmDetail");
  stack->addWidget(detail_);
  QHBoxLayout* buttons = row(8);
  cancel_ = borderedButton(manageGroup::kCancel, "confirmCancel", this);
  cancel_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  connect(cancel_, &QPushButton::clicked, this, [onCancel] { onCancel(); });
  buttons->addWidget(cancel_, 1);
  action_ = borderedButton("", "confirmAction", this, /*danger=*/true);
  action_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  connect(action_, &QPushButton::clicked, this, [onConfirm] { onConfirm(); });
  buttons->addWidget(action_, 1);
  stack->addLayout(buttons);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
}

void ConfirmBlock::present(const manageGroup::ConfirmText& text, bool working) {
  setPlainText(title_, text.title);
  setPlainText(detail_, text.detail);
  action_->setText(qstr(text.action));
  cancel_->setEnabled(!working);
  action_->setEnabled(!working);
}

// ------------------------------------------------------------------- panel

ManageGroupPanel::ManageGroupPanel(GameViewModel& vm, const LeaderboardGroup& group, std::function<void()> onClose,
                                   std::function<void()> onPickTeam, std::function<void()> onNewTeam,
                                   QWidget* parent)
    : QWidget(parent), vm_(vm), onPickTeam_(std::move(onPickTeam)), onNewTeam_(std::move(onNewTeam)) {
  setObjectName("ManageGroupPanel");
  session_ = ManageGroupSession::make({*vm.leaderboardGroups, vm.screenRequests(), onClose, [this] { apply(); }},
                                      group);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  frame_ = new GroupPanelFrame(group.name, group.subtitle(clansOn()), std::string(manageGroup::kDone),
                               std::move(onClose), this);
  outer->addWidget(frame_);
  outer->addStretch(1);

  frame_->addContent(codeSection());
  newCodeConfirm_ = new ConfirmBlock(
      "newCodeConfirm", [this] { session_->cancel(); }, [this] { session_->confirm(); });
  frame_->addContent(newCodeConfirm_);
  frame_->addContent(renameSection());
  clans_ = new QWidget;
  clans_->setObjectName("clansSection");
  column(clans_, 0)->addWidget(new QWidget(clans_));
  frame_->addContent(clans_);
  frame_->addContent(membersSection());
  frame_->addContent(new PrivacyNote);
  errorLine_ = new ErrorLine("");
  errorLine_->setObjectName("panelError");
  frame_->addContent(errorLine_);
  auto* divider = new QFrame;
  divider->setObjectName("footerDivider");
  divider->setFixedHeight(1);
  divider->setStyleSheet(QString("background: %1; border: none;").arg(qColor(Palette::borderGrey()).name()));
  frame_->addContent(divider);
  frame_->addContent(footerSection());

  // The flags decide the subtitle and the clans section: followed while open.
  flagsFeed_ = std::make_unique<layers::ModelFeed>(false, &vm_.scheduler());
  flagsFeed_->set([this] { apply(); }, false);
}

ManageGroupPanel::~ManageGroupPanel() {
  flagsFeed_.reset();
  session_->detach();
}

const manageGroup::ViewState& ManageGroupPanel::state() const { return session_->state(); }
const LeaderboardGroup& ManageGroupPanel::group() const { return session_->group(); }

void ManageGroupPanel::setGroup(const LeaderboardGroup& group) { session_->setGroup(group); }

void ManageGroupPanel::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  session_->appear();
}

bool ManageGroupPanel::clansOn() const {
  return manageGroup::clansEnabled(vm_.featureFlags->isOn(FeatureFlag::workspaces),
                                   vm_.featureFlags->isOn(FeatureFlag::workspaceTeams));
}

QWidget* ManageGroupPanel::codeSection() {
  auto* box = new QWidget;
  box->setObjectName("inviteCodeSection");
  QVBoxLayout* stack = column(box, 6);
  stack->addWidget(new FieldLabel(std::string(manageGroup::kCodeLabel), box));
  QHBoxLayout* line = row(8);
  code_ = mainwindow::textLabel("", battle::monoFont(15, QFont::Bold, 1.5), Qt::white, box);
  code_->setObjectName("inviteCodeText");
  code_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  code_->setCursor(Qt::IBeamCursor);
  line->addWidget(code_);
  line->addStretch(1);
  copy_ = borderedButton(manageGroup::kCopy, "copyCode", box);
  connect(copy_, &QPushButton::clicked, this,
          [this] { ui::Pasteboard::shared().setText(session_->group().displayCode()); });
  line->addWidget(copy_);
  newCode_ = borderedButton(manageGroup::kNewCode, "newCode", box);
  connect(newCode_, &QPushButton::clicked, this, [this] { session_->ask(Confirm::newCode()); });
  line->addWidget(newCode_);
  stack->addLayout(line);
  return box;
}

QWidget* ManageGroupPanel::renameSection() {
  renameRow_ = new QWidget;
  renameRow_->setObjectName("renameRow");
  QVBoxLayout* stack = column(renameRow_, 6);
  QHBoxLayout* line = row(8);
  nameField_ = new QLineEdit(renameRow_);
  nameField_->setObjectName("renameField");
  nameField_->setPlaceholderText(qstr(manageGroup::kNamePlaceholder));
  nameField_->setFont(battle::systemFont(12, QFont::Normal));
  styleTextField(nameField_);
  connect(nameField_, &QLineEdit::textChanged, this,
          [this](const QString& text) { session_->setNewName(text.toStdString()); });
  connect(nameField_, &QLineEdit::returnPressed, this, [this] { session_->saveName(); });
  line->addWidget(nameField_, 1);
  save_ = borderedButton(manageGroup::kSave, "saveName", renameRow_);
  connect(save_, &QPushButton::clicked, this, [this] { session_->saveName(); });
  line->addWidget(save_);
  stack->addLayout(line);
  renameRule_ = new ErrorLine("", renameRow_);
  renameRule_->setObjectName("renameRule");
  stack->addWidget(renameRule_);
  return renameRow_;
}

QWidget* ManageGroupPanel::membersSection() {
  auto* box = new QWidget;
  box->setObjectName("membersSection");
  QVBoxLayout* stack = column(box, 4);
  caption_ = new FieldLabel("", box);
  caption_->setObjectName("membersCaption");
  stack->addWidget(caption_);
  listHost_ = new QWidget(box);
  listHost_->setObjectName("memberListHost");
  column(listHost_, 0)->addWidget(new QWidget(listHost_));
  stack->addWidget(listHost_);
  removeConfirm_ = new ConfirmBlock(
      "removeConfirm", [this] { session_->cancel(); }, [this] { session_->confirm(); }, box);
  stack->addSpacing(4);
  stack->addWidget(removeConfirm_);
  return box;
}

QWidget* ManageGroupPanel::footerSection() {
  auto* box = new QWidget;
  box->setObjectName("manageFooter");
  QVBoxLayout* stack = column(box, 0);
  footerRow_ = new QWidget(box);
  footerRow_->setObjectName("footerButtons");
  auto* line = new QHBoxLayout(footerRow_);
  line->setContentsMargins(0, 0, 0, 0);
  line->setSpacing(8);
  rename_ = borderedButton(manageGroup::kRename, "renameGuild", footerRow_);
  connect(rename_, &QPushButton::clicked, this, [this] { session_->toggleRename(); });
  line->addWidget(rename_);
  line->addStretch(1);
  delete_ = borderedButton(manageGroup::kDeleteGuild, "deleteGuild", footerRow_, /*danger=*/true);
  connect(delete_, &QPushButton::clicked, this, [this] { session_->ask(Confirm::erase()); });
  line->addWidget(delete_);
  leave_ = borderedButton(manageGroup::kLeave, "leaveGuild", footerRow_, /*danger=*/true);
  connect(leave_, &QPushButton::clicked, this, [this] { session_->ask(Confirm::leave()); });
  line->addWidget(leave_);
  stack->addWidget(footerRow_);
  footerConfirm_ = new ConfirmBlock(
      "footerConfirm", [this] { session_->cancel(); }, [this] { session_->confirm(); }, box);
  stack->addWidget(footerConfirm_);
  return box;
}

void ManageGroupPanel::apply() {
  const manageGroup::ViewState& s = session_->state();
  const LeaderboardGroup& g = session_->group();
  const bool clans = clansOn();
  const manageGroup::Permissions may = manageGroup::permissions(g, clans);
  frame_->setTitle(g.name);
  frame_->setSubtitle(g.subtitle(clans));

  setPlainText(code_, g.displayCode());
  newCode_->setVisible(may.newCode);
  const bool askingNewCode = s.confirm && s.confirm->kind == Confirm::Kind::newCode;
  if (askingNewCode) newCodeConfirm_->present(manageGroup::confirmText(*s.confirm, g), s.working);
  newCodeConfirm_->setVisible(askingNewCode);

  renameRow_->setVisible(may.rename && s.renaming);
  if (nameField_->text().toStdString() != s.newName) nameField_->setText(qstr(s.newName));
  save_->setEnabled(manageGroup::canSave(s.newName, s.working));
  const std::optional<std::string> rule = manageGroup::renameRuleText(s.newName);
  if (rule) setPlainText(renameRule_, *rule);
  renameRule_->setVisible(rule.has_value());

  applyClans();
  applyMembers();
  const bool removing = s.confirm && s.confirm->kind == Confirm::Kind::remove;
  if (removing) removeConfirm_->present(manageGroup::confirmText(*s.confirm, g), s.working);
  removeConfirm_->setVisible(removing);

  if (s.error) setPlainText(errorLine_, *s.error);
  errorLine_->setVisible(s.error.has_value());

  const manageGroup::Footer foot = manageGroup::footer(s, g);
  footerRow_->setVisible(!foot.confirm);
  rename_->setVisible(foot.rename);
  delete_->setVisible(foot.deleteGuild);
  leave_->setVisible(foot.leave);
  footerRow_->setEnabled(foot.enabled);
  if (foot.confirm) footerConfirm_->present(manageGroup::confirmText(*foot.confirm, g), s.working);
  footerConfirm_->setVisible(foot.confirm.has_value());
}

void ManageGroupPanel::applyClans() {
  const LeaderboardGroup& g = session_->group();
  const manageGroup::ClansSection section = manageGroup::clansSection(g, clansOn());
  clans_->setVisible(section.visible);
  if (shownClans_ == section) return;
  shownClans_ = section;
  auto* box = new QWidget;
  QVBoxLayout* stack = column(box, 4);
  stack->addWidget(new FieldLabel(std::string(manageGroup::kClansLabel), box));
  if (section.status) {
    QHBoxLayout* line = row(8);
    QLabel* status = mainwindow::textLabel(*section.status, battle::systemFont(12, QFont::Normal), Qt::white, box);
    status->setObjectName("clanStatus");
    line->addWidget(status);
    line->addStretch(1);
    QPushButton* pick = borderedButton(*section.pickTitle, "pickClan", box);
    connect(pick, &QPushButton::clicked, this, [this] {
      if (onPickTeam_) onPickTeam_();
    });
    line->addWidget(pick);
    stack->addLayout(line);
  }
  if (section.teamList) {
    QLabel* list = plainWrapping(battle::monoFont(11, QFont::Normal), qColor(Palette::mutedGrey()), box);
    list->setObjectName("clanList");
    list->setText(qstr(*section.teamList));
    stack->addWidget(list);
  }
  if (section.note) {
    auto* note = new mainwindow::SettingsNote(*section.note, box);
    note->setObjectName("clanNote");
    stack->addWidget(note);
  }
  if (section.newClan) {
    QHBoxLayout* line = row(0);
    QPushButton* create = borderedButton(manageGroup::kNewClan, "newClan", box);
    connect(create, &QPushButton::clicked, this, [this] {
      if (onNewTeam_) onNewTeam_();
    });
    line->addWidget(create);
    line->addStretch(1);
    stack->addLayout(line);
  }
  mainwindow::replaceContent(clans_, box);
}

void ManageGroupPanel::applyMembers() {
  const manageGroup::ViewState& s = session_->state();
  const LeaderboardGroup& g = session_->group();
  caption_->setText(qstr(manageGroup::membersCaption(g)));
  const ShownList now{s.members, g.role};
  if (shownList_ == now) return;
  shownList_ = now;
  if (!s.members) {
    auto* waiting = new QWidget;
    waiting->setObjectName("membersLoading");
    QHBoxLayout* line = row(0);
    line->addStretch(1);
    line->addWidget(new mainwindow::Spinner(waiting));
    line->addStretch(1);
    column(waiting, 0)->addLayout(line);
    list_ = waiting;
    mainwindow::replaceContent(listHost_, waiting);
    return;
  }
  auto* rows = new QWidget;
  QVBoxLayout* stack = column(rows, 4);
  for (const LeaderboardGroupMember& member : *s.members)
    stack->addWidget(memberRowView(member, g.role, [this, member] { session_->ask(Confirm::remove(member)); }));
  if (s.members->size() < manageGroup::kScrollingMembers) {
    rows->setObjectName("memberList");
    list_ = rows;
    mainwindow::replaceContent(listHost_, rows);
    return;
  }
  // A long list scrolls in its own well, so the footer stays in reach.
  stack->setContentsMargins(6, 6, 6, 6);
  stack->addStretch(1);
  rows->setAttribute(Qt::WA_TranslucentBackground);
  rows->setStyleSheet("background: transparent;");
  auto* wellLayout = new QVBoxLayout;
  wellLayout->setContentsMargins(1, 1, 1, 1);
  auto* well = new mainwindow::Frame(qColor(Palette::night()), qColor(Palette::borderGrey()), 8, wellLayout);
  well->setObjectName("memberScroll");
  well->setFixedHeight(kListHeight);
  auto* scroll = new QScrollArea(well);
  scroll->setObjectName("memberScrollArea");
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  scroll->setWidgetResizable(true);
  scroll->setStyleSheet("QScrollArea { background: transparent; }");
  scroll->viewport()->setAutoFillBackground(false);
  mainwindow::styleThinScrollBar(scroll->verticalScrollBar());
  scroll->setWidget(rows);
  wellLayout->addWidget(scroll);
  list_ = well;
  mainwindow::replaceContent(listHost_, well);
}

}  // namespace tarnwick::leaderboard

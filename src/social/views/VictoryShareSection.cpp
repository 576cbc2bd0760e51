#include "social/views/VictoryShareSection.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include "battle/views/BattleFonts.h"
#include "model/GameViewModel.h"
#include "raid/screens/RaidPalette.h"
#include "server/LeaderboardService.h"
#include "social/VictoryShareRules.h"
#include "ui/share/Pasteboard.h"
#include "ui/share/ShareService.h"
#include "ui/symbols/Symbols.h"

namespace tarnwick::social::views {

using battle::monoFont;
using battle::systemFont;

namespace {

QColor colour(const layers::Color& c, double opacity = 1) {
  return QColor::fromRgbF(float(c.r), float(c.g), float(c.b), float(c.a * opacity));
}
QString qs(std::string_view text) { return QString::fromUtf8(text.data(), int(text.size())); }

// Every text here may come from outside (a name, a server's link): never rich text.
QLabel* plainLabel(std::string_view text, const QFont& font, const QColor& color, QWidget* parent, bool wraps) {
  auto* label = new QLabel(qs(text), parent);
  label->setTextFormat(Qt::PlainText);
  label->setFont(font);
  label->setWordWrap(wraps);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, color);
  label->setPalette(palette);
  return label;
}

QIcon symbolIcon(std::string_view name, const QColor& tint, double points) {
  return QIcon(QPixmap::fromImage(ui::symbolImage(name, QSizeF(points, points), tint, 2)));
}

QString borderedStyle(const QColor& tint) {
  return QString("QPushButton, QToolButton { color: %1; background: %2; border: 1px solid %3; border-radius: 6px;"
                 " padding: 3px 10px; }"
                 "QPushButton:disabled, QToolButton:disabled { color: %4; border-color: %5; }")
      .arg(tint.name(), QColor(tint.red(), tint.green(), tint.blue(), 38).name(QColor::HexArgb),
           QColor(tint.red(), tint.green(), tint.blue(), 150).name(QColor::HexArgb),
           QColor(tint.red(), tint.green(), tint.blue(), 110).name(QColor::HexArgb),
           QColor(tint.red(), tint.green(), tint.blue(), 60).name(QColor::HexArgb));
}

// The link on one line, cut in the middle when it is too long; selectable.
class MiddleElidedLabel final : public QLabel {
 public:
  MiddleElidedLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  }
  void setFullText(const QString& text) {
    full_ = text;
    setToolTip(text);
    setAccessibleName(text);
    elide();
  }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QLabel::resizeEvent(event);
    elide();
  }

 private:
  void elide() { setText(QFontMetrics(font()).elidedText(full_, Qt::ElideMiddle, std::max(width(), 1))); }
  QString full_;
};

}  // namespace

VictoryShareSection::VictoryShareSection(GameViewModel& vm, std::optional<WebURL> link, MakePayload makePayload,
                                         OnShared onShared, QWidget* parent)
    : QWidget(parent),
      vm_(vm),
      link_(std::move(link)),
      makePayload_(std::move(makePayload)),
      onShared_(std::move(onShared)) {
  setObjectName("VictoryShareSection");
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
  const QColor gold = colour(screens::paletteGold());
  const QColor muted = colour(screens::paletteMuted());
  const QColor red = colour(screens::paletteRed());

  auto* v = new QVBoxLayout(this);
  v->setContentsMargins(0, 0, 0, 0);
  v->setSpacing(8);

  shareButton_ = new QPushButton(this);
  shareButton_->setObjectName("shareVictory");
  shareButton_->setFont(systemFont(12, QFont::DemiBold));
  shareButton_->setIcon(symbolIcon("square.and.arrow.up", gold, 13));
  shareButton_->setMinimumHeight(30);
  shareButton_->setCursor(Qt::PointingHandCursor);
  shareButton_->setStyleSheet(borderedStyle(gold));
  connect(shareButton_, &QPushButton::clicked, this, [this] { startShare(); });
  v->addWidget(shareButton_);

  declinedNote_ = plainLabel(kShareDeclinedNote, systemFont(11, QFont::Normal), muted, this, true);
  declinedNote_->setObjectName("shareDeclined");
  v->addWidget(declinedNote_);

  prompt_ = new QWidget(this);
  prompt_->setObjectName("sharePrompt");
  auto* p = new QVBoxLayout(prompt_);
  p->setContentsMargins(0, 0, 0, 0);
  p->setSpacing(6);
  p->addWidget(plainLabel(kSharePromptTitle, systemFont(12, QFont::DemiBold), Qt::white, prompt_, true));
  auto* row = new QHBoxLayout;
  field_ = new QLineEdit(prompt_);
  field_->setObjectName("shareUsername");
  field_->setPlaceholderText(qs(kShareUsernamePlaceholder));
  field_->setFont(systemFont(12, QFont::Normal));
  field_->setStyleSheet(
      "QLineEdit { color: white; background: rgba(0, 0, 0, 64); border: 1px solid rgba(255, 255, 255, 64);"
      " border-radius: 5px; padding: 3px 6px; }"
      "QLineEdit:focus { border-color: rgba(255, 255, 255, 140); }"
      "QLineEdit:disabled { color: rgba(255, 255, 255, 128); }");
  connect(field_, &QLineEdit::textChanged, this, [this] { refresh(); });
  connect(field_, &QLineEdit::returnPressed, this, [this] { startShare(); });
  row->addWidget(field_, 1);
  promptShare_ = new QPushButton(prompt_);
  promptShare_->setObjectName("sharePromptButton");
  promptShare_->setFont(systemFont(12, QFont::Normal));
  promptShare_->setStyleSheet(borderedStyle(Qt::white));
  connect(promptShare_, &QPushButton::clicked, this, [this] { startShare(); });
  row->addWidget(promptShare_);
  p->addLayout(row);
  hint_ = plainLabel({}, systemFont(10, QFont::Normal), muted, prompt_, true);
  hint_->setObjectName("shareHint");
  p->addWidget(hint_);
  v->addWidget(prompt_);

  linkView_ = new QWidget(this);
  linkView_->setObjectName("shareLink");
  auto* l = new QVBoxLayout(linkView_);
  l->setContentsMargins(0, 0, 0, 0);
  l->setSpacing(6);
  auto* header = new QHBoxLayout;
  header->setSpacing(5);
  auto* linkSymbol = new QLabel(linkView_);
  linkSymbol->setPixmap(QPixmap::fromImage(ui::symbolImage("link", QSizeF(13, 13), gold, 2)));
  header->addWidget(linkSymbol);
  header->addWidget(plainLabel(kShareLinkHeader, systemFont(12, QFont::Bold), gold, linkView_, false));
  header->addStretch(1);
  l->addLayout(header);
  auto* linkRow = new QHBoxLayout;
  linkRow->setSpacing(6);
  auto* linkText = new MiddleElidedLabel(linkView_);
  linkText->setObjectName("shareLinkText");
  linkText->setFont(monoFont(11, QFont::Normal));
  QPalette linkPalette = linkText->palette();
  linkPalette.setColor(QPalette::WindowText, QColor::fromRgbF(1, 1, 1, 0.88f));
  linkText->setPalette(linkPalette);
  linkText_ = linkText;
  linkRow->addWidget(linkText_, 1);
  copyButton_ = new QPushButton(linkView_);
  copyButton_->setObjectName("shareCopy");
  copyButton_->setFont(systemFont(11, QFont::Normal));
  copyButton_->setStyleSheet(borderedStyle(Qt::white));
  connect(copyButton_, &QPushButton::clicked, this, [this] { copyLink(); });
  linkRow->addWidget(copyButton_);
  shareLinkButton_ = new QToolButton(linkView_);
  shareLinkButton_->setObjectName("shareLinkButton");
  shareLinkButton_->setIcon(symbolIcon("square.and.arrow.up", Qt::white, 13));
  shareLinkButton_->setToolTip(qs(kShareButtonTooltip));
  shareLinkButton_->setAccessibleName(qs(kShareButtonTooltip));
  shareLinkButton_->setStyleSheet(borderedStyle(Qt::white));
  connect(shareLinkButton_, &QToolButton::clicked, this, [this] {
    if (link_) ui::ShareService::shared().shareLink(link_->text, shareLinkButton_);
  });
  linkRow->addWidget(shareLinkButton_);
  l->addLayout(linkRow);
  v->addWidget(linkView_);

  errorLine_ = plainLabel({}, systemFont(11, QFont::Normal), red, this, true);
  errorLine_->setObjectName("shareError");
  v->addWidget(errorLine_);
  caption_ = plainLabel(kSharePrivacyCaption, systemFont(10, QFont::Normal), muted, this, true);
  caption_->setObjectName("shareCaption");
  v->addWidget(caption_);

  // A registration elsewhere (or this one) changes the block at once.
  accountWatch_ = vm_.leaderboardAccount.observe([this] { refresh(); });
  refresh();
}

VictoryShareSection::~VictoryShareSection() { copiedReset_.cancel(); }

void VictoryShareSection::setLink(std::optional<WebURL> link) {
  if (link == link_) return;
  link_ = std::move(link);
  refresh();
}

bool VictoryShareSection::declined() const {
  const LeaderboardService* service = vm_.leaderboard.get();
  PreferencesStore* store = service ? service->defaults() : nullptr;
  if (!store) return false;
  return store->boolValue(std::string(kLeaderboardDeclinedKey) + service->storageSuffix()).value_or(false);
}

std::string VictoryShareSection::typedName() const { return field_->text().toStdString(); }

void VictoryShareSection::startShare() {
  const bool hasAccount = vm_.leaderboardAccount.peek().has_value();
  switch (startShareStep(working_, hasAccount, askingName_, typedName())) {
    case StartShareStep::ignore:
      return;
    case StartShareStep::openPrompt:
      askingName_ = true;
      refresh();
      if (field_->isVisible()) field_->setFocus();
      return;
    case StartShareStep::share:
      break;
  }
  working_ = true;
  error_.reset();
  refresh();
  vm_.screenRequests().spawn(share(vm_, QPointer<VictoryShareSection>(this), typedName(), makePayload_, onShared_));
}

Async<void> VictoryShareSection::share(GameViewModel& vm, QPointer<VictoryShareSection> self, std::string typed,
                                       MakePayload makePayload, OnShared onShared) {
  std::string name;
  if (const auto& account = vm.leaderboardAccount.peek()) {
    name = account->name;
  } else {
    const bool registered = co_await vm.registerLeaderboard(typed);
    if (!registered) {
      if (self) self->finish(registrationFailureMessage(vm.leaderboardError.peek()));
      co_return;
    }
    const auto& registeredAccount = vm.leaderboardAccount.peek();
    if (!registeredAccount) {
      if (self) self->finish(std::nullopt);
      co_return;
    }
    name = registeredAccount->name;
  }
  std::optional<RunSharePayload> payload;
  if (makePayload) payload = co_await makePayload(name);
  if (!payload) {
    if (self) self->finish(std::string(kShareNoCardMessage));
    co_return;
  }
  const RunShareOutcome outcome = co_await vm.leaderboard->share(std::move(*payload));
  // The link is the model's even when the section has gone meanwhile.
  if (outcome.kind == RunShareOutcome::Kind::shared && outcome.url && onShared) onShared(*outcome.url);
  if (self) self->finish(shareOutcomeMessage(outcome));
}

void VictoryShareSection::finish(std::optional<std::string> error) {
  error_ = std::move(error);
  working_ = false;
  refresh();
}

void VictoryShareSection::copyLink() {
  if (!link_) return;
  ui::Pasteboard::shared().setText(link_->text);
  copied_ = true;
  copiedReset_.cancel();
  copiedReset_ = vm_.scheduler().postAfter(kShareCopiedSeconds, [self = QPointer<VictoryShareSection>(this)] {
    if (!self) return;
    self->copied_ = false;
    self->refresh();
  });
  refresh();
}

void VictoryShareSection::refresh() {
  const bool hasAccount = vm_.leaderboardAccount.peek().has_value();
  const VictoryShareBlock block = victoryShareBlock(link_.has_value(), askingName_, hasAccount, declined());
  shareButton_->setVisible(block == VictoryShareBlock::shareButton);
  declinedNote_->setVisible(block == VictoryShareBlock::declined);
  prompt_->setVisible(block == VictoryShareBlock::prompt);
  linkView_->setVisible(block == VictoryShareBlock::link);

  const QString shareTitle = qs(shareButtonTitle(working_));
  shareButton_->setText(shareTitle);
  shareButton_->setAccessibleName(shareTitle);
  shareButton_->setEnabled(!working_);

  const std::string typed = typedName();
  field_->setEnabled(!working_);
  promptShare_->setText(qs(promptShareTitle(working_)));
  promptShare_->setEnabled(promptShareEnabled(working_, typed));
  const UsernameHint hint = usernameHint(typed);
  hint_->setText(QString::fromStdString(hint.text));
  QPalette hintPalette = hint_->palette();
  hintPalette.setColor(QPalette::WindowText, colour(hint.problem ? screens::paletteRed() : screens::paletteMuted()));
  hint_->setPalette(hintPalette);

  if (link_) static_cast<MiddleElidedLabel*>(linkText_)->setFullText(QString::fromStdString(link_->text));
  copyButton_->setText(qs(copyTitle(copied_)));

  errorLine_->setVisible(error_.has_value());
  errorLine_->setText(error_ ? QString::fromStdString(*error_) : QString());
  caption_->setVisible(!link_);
}

}  // namespace tarnwick::social::views

#include "leaderboard/views/GroupPanelParts.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "art/layers/Palette.h"
#include "battle/views/BattleFonts.h"
#include "mainwindow/views/ScreenParts.h"
#include "mainwindow/views/WindowParts.h"
#include "onboarding/views/IconTextRow.h"

namespace tarnwick::leaderboard {

namespace {

using layers::Palette;
using mainwindow::qColor;
using mainwindow::qstr;

QString colorRule(const QColor& c) { return QString("color: %1;").arg(c.name()); }

// A plain-text label that wraps onto as many lines as its text needs.
void wrapPlain(QLabel* label, const std::string& text, const QFont& font, const QColor& color) {
  label->setTextFormat(Qt::PlainText);
  label->setText(qstr(text));
  label->setFont(font);
  label->setStyleSheet(colorRule(color));
  label->setWordWrap(true);
  label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
}

}  // namespace

GroupPanelFrame::GroupPanelFrame(const std::string& title, std::optional<std::string> subtitle,
                                 const std::string& close, std::function<void()> onClose, QWidget* parent)
    : QWidget(parent), onClose_(std::move(onClose)) {
  setObjectName("GroupPanelFrame");
  auto* stack = new QVBoxLayout(this);
  stack->setContentsMargins(0, 0, 0, 0);
  stack->setSpacing(12);
  stack_ = stack;

  auto* header = new QHBoxLayout;
  header->setContentsMargins(0, 0, 0, 0);
  header_ = header;
  title_ = new mainwindow::ElidedLabel(qstr(title), battle::serifFont(17, QFont::Bold), Qt::white, this);
  title_->setObjectName("panelTitle");
  title_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  header->addWidget(title_, 0, Qt::AlignVCenter);
  header->addStretch(1);
  close_ = new QPushButton(qstr(close), this);
  close_->setObjectName("panelClose");
  close_->setFlat(true);
  close_->setCursor(Qt::PointingHandCursor);
  close_->setFont(battle::systemFont(13, QFont::Normal));
  close_->setStyleSheet(QString("QPushButton { %1 background: transparent; border: none; padding: 0 2px; }"
                                "QPushButton:pressed { color: white; }")
                            .arg(colorRule(qColor(Palette::mutedGrey()))));
  connect(close_, &QPushButton::clicked, this, [this] {
    if (onClose_) onClose_();
  });
  header->addWidget(close_, 0, Qt::AlignVCenter);
  stack->addLayout(header);

  // Escape is the close button, wherever the focus is inside the window;
  // only one panel shows at a time.
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  escape->setContext(Qt::WindowShortcut);
  connect(escape, &QShortcut::activated, close_, &QPushButton::click);

  if (subtitle) {
    subtitle_ = new QLabel(this);
    subtitle_->setObjectName("panelSubtitle");
    wrapPlain(subtitle_, *subtitle, battle::systemFont(12, QFont::Normal), qColor(Palette::mutedGrey()));
    stack->addWidget(subtitle_);
  }
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
}

void GroupPanelFrame::setTitle(const std::string& title) {
  if (title_->fullText() == qstr(title)) return;
  // The label keeps its full text from its making: a new one takes the old one's place.
  auto* made = new mainwindow::ElidedLabel(qstr(title), title_->font(), Qt::white, this);
  made->setObjectName("panelTitle");
  made->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  delete header_->replaceWidget(title_, made);
  made->show();
  delete title_;
  title_ = made;
}

void GroupPanelFrame::setSubtitle(const std::string& subtitle) {
  if (subtitle_) subtitle_->setText(qstr(subtitle));
}

void GroupPanelFrame::addContent(QWidget* content) {
  content->setParent(this);
  stack_->addWidget(content);
}

void GroupPanelFrame::addContent(QBoxLayout* content) { stack_->addLayout(content); }

FieldLabel::FieldLabel(const std::string& text, QWidget* parent) : QLabel(parent) {
  setObjectName("fieldLabel");
  setTextFormat(Qt::PlainText);
  setText(qstr(text));
  setFont(battle::systemFont(11, QFont::DemiBold));
  setStyleSheet(colorRule(Qt::white));
}

ErrorLine::ErrorLine(const std::string& text, QWidget* parent) : QLabel(parent) {
  setObjectName("errorLine");
  wrapPlain(this, text, battle::systemFont(11, QFont::Normal), qColor(Palette::coral()));
}

PrivacyNote::PrivacyNote(QWidget* parent) : QWidget(parent) {
  setObjectName("privacyNote");
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(6);
  onboarding::IconTextRow parts = onboarding::iconTextRow("lock.fill", kPrivacyNoteText, this);
  parts.setFont(battle::systemFont(10, QFont::Normal));
  parts.icon->setTextFont(battle::systemFont(9, QFont::Normal));
  parts.setColor(qColor(Palette::mutedGrey()));
  parts.text->setObjectName("privacyNoteText");
  row->addWidget(parts.icon, 0, Qt::AlignTop);
  row->addWidget(parts.text, 1, Qt::AlignTop);
  text_ = parts.text;
  // One element for a screen reader: the row says the text, the lock is
  // decoration and the label inside adds nothing.
  setAccessibleName(qstr(kPrivacyNoteText));
  text_->setAccessibleName(QString());
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
}

}  // namespace tarnwick::leaderboard

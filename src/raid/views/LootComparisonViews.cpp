#include "raid/views/LootComparisonViews.h"

#include <QAbstractButton>
#include <QEasingCurve>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "raid/screens/RaidPalette.h"
#include "raid/views/ItemCardViews.h"
#include "raid/views/PixelControls.h"
#include "ui/main/PixelPanel.h"
#include "ui/symbols/SymbolImageView.h"

namespace tarnwick::ui {

namespace {

using screens::LootPalette;
namespace LC = screens::LootChoiceView;

QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QLabel* textLabel(const QString& text, const QFont& font, const QColor& color, QWidget* parent,
                  const char* name = nullptr) {
  auto* label = new QLabel(text, parent);
  label->setTextFormat(Qt::PlainText);
  label->setFont(font);
  // Inside a button a label would take the button's text role.
  label->setForegroundRole(QPalette::WindowText);
  QPalette p = label->palette();
  p.setColor(QPalette::WindowText, color);
  label->setPalette(p);
  if (name) label->setObjectName(name);
  return label;
}

SymbolImageView* symbol(std::string_view name, const QColor& tint, int side, QWidget* parent) {
  auto* view = new SymbolImageView(parent);
  view->setSymbol(std::string(name));
  view->setTint(tint);
  view->setFixedSize(side, side);
  return view;
}

QColor muted() { return qColor(LootPalette::mutedGrey()); }

// A label, a spacer, the before text, an arrow and the after text in bold:
// one row read whole.
QWidget* comparisonRow(const std::string& label, const std::string& help, const std::string& before,
                       const std::string& after, screens::ChangeTone tone, const std::string& accessible,
                       bool wrapLabel, QWidget* parent) {
  auto* row = new QWidget(parent);
  row->setObjectName("comparisonRow");
  row->setAccessibleName(qs(accessible));
  if (!help.empty()) row->setToolTip(plainToolTip(help));
  auto* line = new QHBoxLayout(row);
  line->setContentsMargins(0, 0, 0, 0);
  line->setSpacing(8);
  auto* title = textLabel(qs(label), plainText(11), muted(), row, "label");
  title->setWordWrap(wrapLabel);
  line->addWidget(title, wrapLabel ? 1 : 0);
  if (!wrapLabel) line->addStretch(1);
  line->addSpacing(4);
  line->addWidget(textLabel(qs(before), plainText(11), muted(), row, "before"));
  line->addWidget(symbol("arrow.right", muted(), 9, row));
  line->addWidget(textLabel(qs(after), plainText(11, QFont::Bold), qColor(screens::toneColor(tone)), row, "after"));
  return row;
}

QWidget* upgradeEffectRow(const LC::UpgradeEffectRow& pair, QWidget* parent) {
  auto* row = new QWidget(parent);
  row->setObjectName("upgradeEffectRow");
  row->setAccessibleName(qs(pair.before + " to " + pair.after));
  auto* line = new QHBoxLayout(row);
  line->setContentsMargins(0, 0, 0, 0);
  line->setSpacing(8);
  auto* before = textLabel(qs(pair.before), plainText(10), muted(), row, "before");
  before->setWordWrap(true);
  before->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  line->addWidget(before, 1, Qt::AlignTop);
  line->addWidget(symbol("arrow.right", muted(), 9, row), 0, Qt::AlignTop);
  auto* after = textLabel(qs(pair.after), plainText(10), QColor(255, 255, 255, 224), row, "after");
  after->setWordWrap(true);
  after->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  line->addWidget(after, 1, Qt::AlignTop);
  return row;
}

QWidget* perkChangeRow(const LC::PerkChangeRow& perk, QWidget* parent) {
  auto* row = new QWidget(parent);
  row->setObjectName("perkRow");
  row->setAccessibleName(qs(perk.word + ": " + perk.summary));
  auto* line = new QHBoxLayout(row);
  line->setContentsMargins(0, 0, 0, 0);
  line->setSpacing(6);
  const QColor color = qColor(perk.color());
  line->addWidget(symbol(perk.symbol(), color, 10, row), 0, Qt::AlignTop);
  // The summary comes from item data: escaped, it is never read as markup.
  auto* text = new QLabel(row);
  text->setObjectName("perkText");
  text->setTextFormat(Qt::RichText);
  text->setWordWrap(true);
  text->setFont(plainText(11));
  text->setText(QStringLiteral("<span style=\"color:%1; font-weight:600\">%2: </span>"
                               "<span style=\"color:rgba(255,255,255,224)\">%3</span>")
                    .arg(color.name(), qs(perk.word).toHtmlEscaped(), qs(perk.summary).toHtmlEscaped()));
  line->addWidget(text, 1);
  return row;
}

}  // namespace

// ------------------------------------------------------------ the list

StatComparisonList::StatComparisonList(const LC::StatComparison& list, QWidget* parent)
    : QWidget(parent), list_(list) {
  setObjectName("statComparison");
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(4);
  for (const LC::StatRow& r : list_.numeric)
    column->addWidget(comparisonRow(r.label, r.help, r.before, r.after, r.tone, r.accessibilityLabel(), false, this));
  for (const LC::KeyedCritRow& r : list_.keyedCrits)
    column->addWidget(comparisonRow(r.title, std::string(screens::KeyedCritRows::kHelp), r.before, r.after, r.tone,
                                    r.accessibilityLabel(), true, this));
  if (list_.upgradeForm)
    for (const LC::UpgradeEffectRow& r : list_.upgrades) column->addWidget(upgradeEffectRow(r, this));
  else
    for (const LC::PerkChangeRow& r : list_.perks) column->addWidget(perkChangeRow(r, this));
}

WhatChangesBox::WhatChangesBox(const LC::StatComparison& list, QWidget* parent) : QWidget(parent) {
  setObjectName("whatChanges");
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(10, 10, 10, 10);
  column->setSpacing(8);
  column->addWidget(textLabel(qs(LC::kWhatChangesTitle), heavyMono(9), muted(), this));
  list_ = new StatComparisonList(list, this);
  column->addWidget(list_);
}

void WhatChangesBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  paintPixelPanel(p, QRectF(rect()).adjusted(1, 1, -1, -1), qColor(LootPalette::deepNavy()),
                  qColor(LootPalette::panelBlue()), 2);
}

// ------------------------------------------------------------ an upgrade offer

namespace {

// A plain button whose face is its children.
class RowFace final : public QAbstractButton {
 public:
  explicit RowFace(QWidget* parent) : QAbstractButton(parent) { setCursor(Qt::PointingHandCursor); }

 protected:
  void paintEvent(QPaintEvent*) override {}
};

void passClicks(QWidget* w) { w->setAttribute(Qt::WA_TransparentForMouseEvents); }

}  // namespace

UpgradeOfferRowView::UpgradeOfferRowView(screens::UpgradeOfferRow row,
                                         std::optional<LC::StatComparison> comparison, bool expanded,
                                         std::function<bool()> reduceMotion, QWidget* parent)
    : QWidget(parent), row_(std::move(row)), expanded_(expanded), reduceMotion_(std::move(reduceMotion)) {
  setObjectName(qs("upgradeOffer-" + row_.offer.id));
  const QColor teal = qColor(screens::upgradeColor());
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);

  face_ = new RowFace(this);
  face_->setObjectName("upgradeOfferFace");
  face_->setToolTip(plainToolTip(row_.longText));
  auto* faceLine = new QHBoxLayout(face_);
  faceLine->setContentsMargins(8, 8, 8, 8);
  faceLine->setSpacing(8);
  auto* icon = new LootItemIcon(face_);
  icon->setFixedSize(30, 30);
  icon->set(row_.offer, 30, screens::upgradeColor(), false);
  passClicks(icon);
  faceLine->addWidget(icon);
  auto* texts = new QVBoxLayout;
  texts->setSpacing(2);
  auto* caption = textLabel(qs(row_.caption), heavyMono(8), teal, face_, "upgradeCaption");
  auto* name = textLabel(qs(row_.offer.name), plainText(11, QFont::DemiBold), QColor(255, 255, 255, 230), face_,
                         "upgradeName");
  QColor summaryColor = teal;
  summaryColor.setAlphaF(0.9f);
  auto* summary = textLabel(qs(row_.faceLine()), plainText(9, QFont::DemiBold), summaryColor, face_, "upgradeSummary");
  for (QLabel* l : {caption, name, summary}) {
    passClicks(l);
    texts->addWidget(l);
  }
  faceLine->addLayout(texts, 1);
  auto* toggle = new QHBoxLayout;
  toggle->setSpacing(3);
  toggleText_ = textLabel({}, plainText(9, QFont::Bold), teal, face_, "upgradeToggle");
  passClicks(toggleText_);
  toggle->addWidget(toggleText_);
  chevron_ = symbol("chevron.down", teal, 9, face_);
  toggle->addWidget(chevron_);
  faceLine->addLayout(toggle);
  connect(face_, &QAbstractButton::clicked, this, [this] {
    if (onToggle) onToggle();
  });
  column->addWidget(face_);

  if (row_.preview && comparison) {
    details_ = new QWidget(this);
    details_->setObjectName("upgradeDetails");
    auto* inner = new QVBoxLayout(details_);
    inner->setContentsMargins(10, 0, 10, 10);
    inner->setSpacing(8);
    auto* divider = new QWidget(details_);
    divider->setFixedHeight(1);
    divider->setAutoFillBackground(true);
    QPalette dp = divider->palette();
    dp.setColor(QPalette::Window, qColor(LootPalette::lineGrey()));
    divider->setPalette(dp);
    inner->addWidget(divider);
    auto* longText = textLabel(qs(row_.longText), plainText(10), QColor(255, 255, 255, 204), details_, "upgradeLongText");
    longText->setWordWrap(true);
    inner->addWidget(longText);
    inner->addWidget(new StatComparisonList(*comparison, details_));
    auto* note = textLabel(qs(screens::kUpgradeChoiceNote), plainText(10), muted(), details_, "upgradeNote");
    note->setWordWrap(true);
    inner->addWidget(note);
    auto* button = new GoldButton(qs(row_.buttonLabel), details_);
    button->setObjectName("upgradeLoot");
    button->setMinimumHeight(32);
    connect(button, &QAbstractButton::clicked, this, [this] {
      if (onUpgrade) onUpgrade();
    });
    inner->addWidget(button);
    upgrade_ = button;
    column->addWidget(details_);
    details_->setVisible(expanded_);
  }

  motion_.setDuration(kToggleMilliseconds);
  motion_.setEasingCurve(QEasingCurve::OutQuad);
  connect(&motion_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
    if (details_) details_->setMaximumHeight(v.toInt());
  });
  connect(&motion_, &QVariantAnimation::finished, this, [this] { settle(); });
  showFace();
}

void UpgradeOfferRowView::showFace() {
  toggleText_->setText(qs(row_.toggleText(expanded_)));
  chevron_->setSymbol(std::string(row_.toggleSymbol(expanded_)));
  face_->setAccessibleName(qs(row_.accessibilityLabel(expanded_)));
}

void UpgradeOfferRowView::setExpanded(bool expanded) {
  if (expanded == expanded_) return;
  expanded_ = expanded;
  showFace();
  if (!details_) return;
  motion_.stop();
  if (reduceMotion_ && reduceMotion_()) {
    settle();
    return;
  }
  const int full = details_->layout()->totalHeightForWidth(width() > 0 ? width() : details_->sizeHint().width());
  const int from = details_->isVisible() ? details_->height() : 0;
  details_->setMaximumHeight(from);
  details_->setVisible(true);
  motion_.setStartValue(from);
  motion_.setEndValue(expanded_ ? std::max(full, 0) : 0);
  motion_.start();
}

void UpgradeOfferRowView::settle() {
  if (!details_) return;
  details_->setMaximumHeight(QWIDGETSIZE_MAX);
  details_->setVisible(expanded_);
}

void UpgradeOfferRowView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  paintPixelPanel(p, QRectF(rect()).adjusted(1, 1, -1, -1), qColor(LootPalette::deepNavy()),
                  qColor(screens::upgradeColor(), 0.7), 2);
}

}  // namespace tarnwick::ui

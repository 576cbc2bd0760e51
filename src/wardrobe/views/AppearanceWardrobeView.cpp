#include "wardrobe/views/AppearanceWardrobeView.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QShowEvent>
#include <QVBoxLayout>

#include "art/layers/ModelFeed.h"
#include "battle/views/BattleFonts.h"
#include "mainwindow/views/ScreenParts.h"
#include "raid/views/PixelControls.h"
#include "ui/main/PixelPanel.h"
#include "ui/symbols/Symbols.h"

namespace tarnwick {

using wardrobe::gold;
using wardrobe::mutedGrey;
using wardrobe::qs;
using wardrobe::textLabel;
namespace layout = AppearanceWardrobeLayout;

namespace {

QColor labelColor(const AppearanceLabel& label) { return label.gold ? gold() : mutedGrey(); }

// The close control: "xmark" in a 32-point square, no chrome.
class CloseButton final : public QAbstractButton {
 public:
  explicit CloseButton(QWidget* parent) : QAbstractButton(parent) {
    setObjectName("closeWardrobe");
    setFixedSize(32, 32);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(qs(kCloseWardrobeLabel));
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    QRectF box(0, 0, 13, 13);
    box.moveCenter(QRectF(rect()).center());
    ui::drawSymbol(p, "xmark", box, mutedGrey());
  }
};

// The detail panel's ground: near-black with a hairline along its top.
class DetailPanel final : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), QColor::fromRgbF(0.045f, 0.055f, 0.07f));
    p.fillRect(QRect(0, 0, width(), 1), QColor::fromRgbF(0.23f, 0.24f, 0.29f));
  }
};

}  // namespace

// One skin of the grid: its still, its name and its status in a pixel frame,
// gold and brown while previewed. The whole cell previews the skin.
class AppearanceWardrobeView::SkinCell final : public QAbstractButton {
 public:
  SkinCell(const AppearanceSkin& skin, const RenderPreview& render, QWidget* parent)
      : QAbstractButton(parent), id_(skin.id) {
    setObjectName(qs("cell:" + skin.id));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    setCheckable(true);  // the previewed cell says it is selected
    setToolTip(ui::plainToolTip(AppearanceWardrobe::cellHelp(skin)));
    setAccessibleDescription(qs(AppearanceWardrobe::cellHelp(skin)));
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(8, 8, 8, 8);
    stack->setSpacing(4);
    auto* thumbFrame = new QWidget(this);
    thumbFrame->setFixedHeight(int(layout::kThumbFrameHeight));
    auto* thumbRow = new QHBoxLayout(thumbFrame);
    thumbRow->setContentsMargins(0, 0, 0, 0);
    if (render) {
      QWidget* thumb = render(skin.id, QSize(int(layout::kThumbWidth), int(layout::kThumbHeight)), false, thumbFrame);
      thumbRow->addWidget(thumb, 0, Qt::AlignCenter);
    }
    stack->addWidget(thumbFrame);
    auto* name = textLabel(skin.name, battle::serifFont(12, QFont::Bold), Qt::white, this);
    name->setWordWrap(true);
    name->setMaximumHeight(QFontMetrics(name->font()).lineSpacing() * 2 + 2);  // two lines at most
    stack->addWidget(name);
    status_ = new wardrobe::SymbolTextLabel(this);
    status_->setLeading(true);
    stack->addWidget(status_);
    for (QWidget* child : findChildren<QWidget*>()) child->setAttribute(Qt::WA_TransparentForMouseEvents);
  }

  const std::string& id() const { return id_; }
  void setState(bool previewed, const AppearanceLabel& status, const std::string& spoken) {
    setChecked(previewed);
    status_->set(status.text, status.symbol, labelColor(status), battle::monoFont(9, QFont::DemiBold));
    setAccessibleName(qs(spoken));
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool previewed = isChecked();
    const QColor fill = previewed ? QColor::fromRgbF(0.14f, 0.105f, 0.055f) : QColor::fromRgbF(0.055f, 0.075f, 0.13f);
    const QColor border = previewed ? gold() : QColor::fromRgbF(0.19f, 0.31f, 0.48f);
    ui::paintPixelPanel(p, QRectF(rect()).adjusted(1, 1, -1, -1), fill, border, 2);
  }
  void nextCheckState() override {}  // the preview, not the click, decides

 private:
  std::string id_;
  wardrobe::SymbolTextLabel* status_;
};

AppearanceWardrobeView::AppearanceWardrobeView(AppearanceWardrobe& wardrobe, RenderPreview renderPreview,
                                               QWidget* parent)
    : WardrobeCard(parent), wardrobe_(wardrobe), renderPreview_(std::move(renderPreview)) {
  setObjectName("AppearanceWardrobeView");
  setFixedSize(int(layout::kWidth), int(layout::kHeight));
  const AppearanceWardrobeSetup& setup = wardrobe_.setup();
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);

  // Header.
  auto* header = new QHBoxLayout;
  header->setContentsMargins(18, 14, 18, 6);
  auto* title = new wardrobe::HeadingLabel(setup.title, battle::serifFont(22, QFont::Bold), this);
  title->setObjectName("title");
  title->setMinimumWidth(1);
  header->addWidget(title);
  header->addStretch(1);
  auto* close = new CloseButton(this);
  connect(close, &QAbstractButton::clicked, this, [this] { wardrobe_.close(); });
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  escape->setContext(Qt::WindowShortcut);
  connect(escape, &QShortcut::activated, this, [this] { wardrobe_.close(); });
  header->addWidget(close);
  column->addLayout(header);

  // The scrolling middle.
  scroll_ = new QScrollArea(this);
  scroll_->setObjectName("wardrobeScroll");
  scroll_->setFrameShape(QFrame::NoFrame);
  scroll_->setWidgetResizable(true);
  scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  mainwindow::styleThinScrollBar(scroll_->verticalScrollBar());
  scroll_->viewport()->setAutoFillBackground(false);
  auto* middle = new QWidget;
  middle->setAutoFillBackground(false);
  auto* stack = new QVBoxLayout(middle);
  stack->setContentsMargins(18, 0, 18, 10);
  stack->setSpacing(8);
  stage_ = new wardrobe::SpokenBox(middle);
  stage_->setObjectName("stage");
  stage_->setFixedHeight(int(setup.previewStageHeight));
  auto* stageRow = new QHBoxLayout(stage_);
  stageRow->setContentsMargins(0, 0, 0, 0);
  stack->addWidget(stage_);
  name_ = textLabel("", battle::serifFont(19, QFont::Bold), Qt::white, middle);
  name_->setObjectName("skinName");
  name_->setAlignment(Qt::AlignCenter);
  name_->setWordWrap(true);
  stack->addWidget(name_);
  status_ = new wardrobe::SymbolTextLabel(middle);
  status_->setObjectName("skinStatus");
  stack->addWidget(status_);
  if (wardrobe_.showsOneAppearanceNote()) {
    auto* note = textLabel(kOneAppearanceNote, battle::systemFont(11, QFont::Normal), mutedGrey(), middle);
    note->setObjectName("oneAppearance");
    note->setAlignment(Qt::AlignCenter);
    note->setContentsMargins(0, 12, 0, 12);
    stack->addWidget(note);
  } else {
    auto* grid = new QGridLayout;
    grid->setSpacing(8);
    int index = 0;
    for (const AppearanceSkin& skin : setup.skins) {
      auto* cell = new SkinCell(skin, renderPreview_, middle);
      connect(cell, &QAbstractButton::clicked, this, [this, id = skin.id] { wardrobe_.preview(id); });
      grid->addWidget(cell, index / 2, index % 2);
      cells_.push_back(cell);
      ++index;
    }
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    stack->addLayout(grid);
  }
  stack->addStretch(1);
  scroll_->setWidget(middle);
  column->addWidget(scroll_, 1);

  // The detail panel.
  auto* detail = new DetailPanel(this);
  auto* rows = new QVBoxLayout(detail);
  rows->setContentsMargins(18, 12, 18, 12);
  rows->setSpacing(9);
  lockNote_ = textLabel(kLockNote, battle::systemFont(11, QFont::Normal), mutedGrey(), detail);
  lockNote_->setObjectName("lockNote");
  lockNote_->setAlignment(Qt::AlignCenter);
  lockNote_->setWordWrap(true);
  rows->addWidget(lockNote_);
  equip_ = new ui::GoldButton("", detail);
  equip_->setObjectName("equipSkin");
  connect(equip_, &QAbstractButton::clicked, this, [this] { wardrobe_.equipPreviewed(); });
  rows->addWidget(equip_);
  auto* footnote = textLabel(kWardrobeFootnote, battle::systemFont(10, QFont::Normal), mutedGrey(), detail);
  footnote->setObjectName("footnote");
  footnote->setAlignment(Qt::AlignCenter);
  rows->addWidget(footnote);
  column->addWidget(detail);

  feed_ = std::make_unique<layers::ModelFeed>(false);
  feed_->set([this] { refresh(); }, false);
}

AppearanceWardrobeView::~AppearanceWardrobeView() { feed_.reset(); }

std::vector<QAbstractButton*> AppearanceWardrobeView::cells() const { return {cells_.begin(), cells_.end()}; }

void AppearanceWardrobeView::showEvent(QShowEvent* event) {
  WardrobeCard::showEvent(event);
  if (!event->spontaneous()) wardrobe_.opened();
}

void AppearanceWardrobeView::refresh() {
  const std::string id = wardrobe_.previewID.get();
  const AppearanceSkin* skin = wardrobe_.previewed();
  ReadTracker quiet;  // the pictures follow the artwork themselves

  // A new previewed id gets a new picture on the stage.
  if (!stagePreview_ || stageID_ != id) {
    delete stagePreview_;
    stagePreview_ = nullptr;
    stageID_ = id;
    if (renderPreview_) {
      stagePreview_ = renderPreview_(id, QSize(int(layout::kStageWidth), int(layout::kStageHeight)), true, stage_);
      stage_->layout()->addWidget(stagePreview_);
      stage_->layout()->setAlignment(stagePreview_, Qt::AlignCenter);
      stagePreview_->show();
    }
  }
  stage_->setSpoken(wardrobe_.stageLabel());
  name_->setVisible(skin != nullptr);
  status_->setVisible(skin != nullptr);
  if (skin) {
    name_->setText(qs(skin->name));
    const AppearanceLabel label = wardrobe_.previewStatusLabel();
    status_->set(label.text, label.symbol, labelColor(label), battle::monoFont(10, QFont::DemiBold));
  }
  for (SkinCell* cell : cells_) {
    const AppearanceSkin* each = nullptr;
    for (const AppearanceSkin& s : wardrobe_.setup().skins)
      if (s.id == cell->id()) each = &s;
    if (!each) continue;
    cell->setState(each->id == id, AppearanceWardrobe::cellStatusLabel(wardrobe_.status(each->id)),
                   wardrobe_.cellLabel(*each));
  }
  lockNote_->setVisible(wardrobe_.showsLockNote());
  const AppearanceEquipButton button = wardrobe_.equipButton();
  equip_->setText(qs(button.label.text));
  equip_->setSymbol(std::string(button.label.symbol));
  equip_->setEnabled(button.enabled);
}

}  // namespace tarnwick

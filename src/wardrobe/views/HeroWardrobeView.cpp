#include "wardrobe/views/HeroWardrobeView.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QPainter>
#include <QShortcut>
#include <QVBoxLayout>

#include "battle/views/BattleFonts.h"
#include "heroes/RoguelikeHero.h"
#include "ui/symbols/Symbols.h"
#include "wardrobe/WardrobePresenter.h"

namespace tarnwick {

using wardrobe::mutedGrey;
using wardrobe::qs;

namespace {

// "‹ Back": the chevron and the word in muted grey, no chrome.
class BackButton final : public QAbstractButton {
 public:
  explicit BackButton(QWidget* parent) : QAbstractButton(parent) {
    setText("Back");
    setFont(battle::systemFont(12, QFont::Medium));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName("Back");
  }
  QSize sizeHint() const override {
    const QFontMetrics metrics(font());
    return {12 + 4 + metrics.horizontalAdvance(text()) + 2, 32};
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    ui::drawSymbol(p, "chevron.left", QRectF(0, (height() - 12) / 2.0, 12, 12), mutedGrey());
    p.setFont(font());
    p.setPen(mutedGrey());
    p.drawText(QRect(16, 0, width() - 16, height()), Qt::AlignVCenter | Qt::AlignLeft, text());
  }
};

}  // namespace

HeroWardrobeView::HeroWardrobeView(std::string heroID, std::optional<std::string> previewSkinID, QWidget* parent,
                                   HeroAppearanceView::Services services, WardrobePresenter* presenter)
    : WardrobeCard(parent) {
  setObjectName("HeroWardrobeView");
  setFixedSize(kWidth, kHeight);
  WardrobePresenter& wardrobes = presenter ? *presenter : WardrobePresenter::shared();
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(18, 18, 18, 18);
  column->setSpacing(12);

  auto* header = new QWidget(this);
  header->setFixedHeight(32);
  auto* row = new QHBoxLayout(header);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  auto* back = new BackButton(header);
  back->setObjectName("back");
  connect(back, &QAbstractButton::clicked, this, [&wardrobes] { wardrobes.close(); });
  // Escape, like Back.
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  escape->setContext(Qt::WindowShortcut);
  connect(escape, &QShortcut::activated, this, [&wardrobes] { wardrobes.close(); });
  row->addWidget(back);
  row->addStretch(1);
  const std::string name = RoguelikeHero::lookup(heroID).name + "\u2019s appearance";
  auto* title = new wardrobe::HeadingLabel(name, battle::serifFont(16, QFont::Bold), header);
  title->setObjectName("title");
  title->setMinimumWidth(1);  // a long name is cut, the panel keeps its size
  row->addWidget(title);
  row->addStretch(1);
  column->addWidget(header);

  appearance_ = new HeroAppearanceView(std::move(heroID), std::move(previewSkinID), this, services);
  column->addWidget(appearance_, 1);
}

}  // namespace tarnwick

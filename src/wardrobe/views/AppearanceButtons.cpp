#include "wardrobe/views/AppearanceButtons.h"

#include <QPainter>

#include "battle/views/BattleFonts.h"
#include "heroes/RoguelikeHero.h"
#include "raid/views/PixelControls.h"
#include "ui/symbols/Symbols.h"
#include "wardrobe/WardrobePresenter.h"
#include "wardrobe/views/WardrobeParts.h"

namespace tarnwick {

namespace {
constexpr int kSymbolSide = 12;
constexpr int kGap = 4;
}  // namespace

AppearanceButton::AppearanceButton(bool compact, WardrobePresenter* presenter, QWidget* parent)
    : QAbstractButton(parent), compact_(compact), presenter_(presenter) {
  setText("Appearance");
  setFont(battle::systemFont(11, QFont::DemiBold));
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::NoFocus);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

WardrobePresenter& AppearanceButton::presenter() const {
  return presenter_ ? *presenter_ : WardrobePresenter::shared();
}

QMargins AppearanceButton::insets() const { return compact_ ? QMargins(0, 2, 0, 2) : QMargins(10, 7, 10, 7); }

QSize AppearanceButton::sizeHint() const {
  const QFontMetrics metrics(font());
  const QMargins m = insets();
  return {m.left() + kSymbolSide + kGap + metrics.horizontalAdvance(text()) + 1 + m.right(),
          m.top() + std::max(kSymbolSide, metrics.height()) + m.bottom()};
}

void AppearanceButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  if (isDown()) p.setOpacity(0.7);
  const QRect inner = rect().marginsRemoved(insets());
  const QColor ink = wardrobe::gold();
  ui::drawSymbol(p, "tshirt", QRectF(inner.left(), inner.center().y() + 0.5 - kSymbolSide / 2.0, kSymbolSide, kSymbolSide),
                 ink);
  p.setFont(font());
  p.setPen(ink);
  p.drawText(inner.adjusted(kSymbolSide + kGap, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, text());
}

HeroAppearanceButton::HeroAppearanceButton(std::string heroID, bool compact, QWidget* parent,
                                           WardrobePresenter* presenter)
    : AppearanceButton(compact, presenter, parent), heroID_(std::move(heroID)) {
  setObjectName("HeroAppearanceButton");
  setToolTip(ui::plainToolTip("Preview and choose " + RoguelikeHero::lookup(heroID_).name + " skins"));
  connect(this, &QAbstractButton::clicked, this, [this] { openWardrobe(); });
}

void HeroAppearanceButton::openWardrobe() { presenter().target.set(WardrobeTarget::hero(heroID_)); }

PetAppearanceButton::PetAppearanceButton(RaidPet pet, bool compact, QWidget* parent, WardrobePresenter* presenter)
    : AppearanceButton(compact, presenter, parent), pet_(pet) {
  setObjectName("PetAppearanceButton");
  setToolTip(ui::plainToolTip("Preview " + std::string(displayName(pet_)) + " skins"));
  connect(this, &QAbstractButton::clicked, this, [this] { openWardrobe(); });
}

void PetAppearanceButton::openWardrobe() { presenter().target.set(WardrobeTarget::pet(pet_)); }

}  // namespace tarnwick

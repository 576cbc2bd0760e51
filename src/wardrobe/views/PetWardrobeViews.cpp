#include "wardrobe/views/PetWardrobeViews.h"

#include <QAbstractButton>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

#include "art/render/ArtTask.h"
#include "art/render/SpriteHostView.h"
#include "art/store/ArtworkStore.h"
#include "battle/views/BattleFonts.h"
#include "raid/views/PixelControls.h"
#include "ui/symbols/Symbols.h"
#include "wardrobe/PetWardrobe.h"
#include "wardrobe/views/AppearanceWardrobeView.h"
#include "wardrobe/views/WardrobeParts.h"

namespace tarnwick {

namespace {

constexpr std::string_view kRetryHelp = "Connect to the internet and retry loading this skin";

// "↻ Retry preview" in regular 10-point gold, no chrome.
class RetryButton final : public QAbstractButton {
 public:
  explicit RetryButton(QWidget* parent) : QAbstractButton(parent) {
    setObjectName("retryPreview");
    setText("Retry preview");
    setFont(battle::systemFont(10, QFont::Normal));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    setToolTip(wardrobe::qs(kRetryHelp));
  }
  QSize sizeHint() const override {
    const QFontMetrics metrics(font());
    return {11 + 4 + metrics.horizontalAdvance(text()) + 2, std::max(metrics.height(), 11) + 4};
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (isDown()) p.setOpacity(0.7);
    p.setFont(font());
    p.setPen(wardrobe::gold());
    const QSize natural = sizeHint();
    if (natural.width() <= width()) {
      const int left = (width() - natural.width()) / 2;
      ui::drawSymbol(p, "arrow.clockwise", QRectF(left, (height() - 11) / 2.0, 11, 11), wardrobe::gold());
      p.drawText(QRect(left + 15, 0, width(), height()), Qt::AlignVCenter | Qt::AlignLeft, text());
      return;
    }
    // Too narrow for one line (a grid cell's still): the symbol above the
    // words, which wrap.
    const QFontMetrics metrics(font());
    const QRect words = metrics.boundingRect(QRect(0, 0, width(), height()), Qt::AlignHCenter | Qt::TextWordWrap, text());
    const int top = std::max(0, (height() - 11 - 2 - words.height()) / 2);
    ui::drawSymbol(p, "arrow.clockwise", QRectF((width() - 11) / 2.0, top, 11, 11), wardrobe::gold());
    p.drawText(QRect(0, top + 13, width(), height() - top - 13), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
               text());
  }
};

Async<void> loadAsset(std::function<Async<void>(std::string)> load, std::string asset) {
  co_await load(std::move(asset));
}

}  // namespace

PetPreviewArtwork PetPreviewArtwork::of(ArtworkStore& store, std::function<bool()> reduceMotion) {
  PetPreviewArtwork art;
  art.sheet = [&store](RaidPet pet, const std::string& skinID) {
    return RaidPetSheetCache::shared().load(pet, skinID, store);
  };
  art.hasFailed = [&store](std::string_view asset) { return store.failures().peek().contains(asset); };
  art.load = [&store](std::string asset) { return store.loadOne(std::move(asset)); };
  art.loadAll = [&store](std::vector<std::string> assets) { return store.load(std::move(assets)); };
  art.revision = &store.revision();
  art.failures = &store.failures();
  art.reduceMotion = std::move(reduceMotion);
  return art;
}

// ---------------------------------------------------------------- preview

PetSkinPreview::PetSkinPreview(RaidPet pet, std::string skinID, QSize size, bool animates, QWidget* parent,
                               PetPreviewArtwork artwork)
    : QWidget(parent),
      pet_(pet),
      skinID_(std::move(skinID)),
      asset_(PetWardrobe::shared().skin(pet_, skinID_).asset),
      animates_(animates),
      artwork_(artwork.sheet ? std::move(artwork) : PetPreviewArtwork::of(ArtworkStore::shared())),
      sprite_(new render::SpriteHostView(this)),
      retry_(new RetryButton(this)),
      retries_(Scheduler::main()) {
  setObjectName("PetSkinPreview");
  setFixedSize(size);
  sprite_->setGeometry(rect());
  sprite_->setAttribute(Qt::WA_TransparentForMouseEvents);
  retry_->setGeometry(rect());
  connect(retry_, &QAbstractButton::clicked, this, [this] { retry(); });
  loader_ = new render::ArtTask(this, *artwork_.revision, *artwork_.failures);
  loader_->setOnArtworkChange([this] { refresh(); });
  loader_->setKey(asset_, [load = artwork_.load, asset = asset_] { return loadAsset(load, asset); });
  refresh();
}

void PetSkinPreview::retry() { retries_.spawn(loadAsset(artwork_.load, asset_)); }

void PetSkinPreview::refresh() {
  // The sheet first: once the art is here it shows, even while the name is
  // still among the failures.
  if (auto sheet = artwork_.sheet(pet_, skinID_)) {
    shown_ = Shown::preview;
    const bool reduce = artwork_.reduceMotion && artwork_.reduceMotion();
    sprite_->update(sheet->preview(animates_, width(), height(), reduce));
    setAccessibleName({});
  } else if (artwork_.hasFailed(asset_)) {
    shown_ = Shown::retry;
    sprite_->update(layers::SpriteLayerView{});
    setAccessibleName({});
  } else {
    shown_ = Shown::spinner;
    sprite_->update(layers::SpriteLayerView{});
    setAccessibleName("Loading skin preview");
  }
  sprite_->setVisible(shown_ == Shown::preview);
  retry_->setVisible(shown_ == Shown::retry);
  update();
}

void PetSkinPreview::paintEvent(QPaintEvent*) {
  if (shown_ != Shown::spinner) return;
  // A small spinner: eight spokes fading round the circle.
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF centre = QRectF(rect()).center();
  const double radius = std::min(8.0, std::min(width(), height()) / 3.0);
  for (int i = 0; i < 8; ++i) {
    const double angle = i * M_PI / 4;
    QColor ink = wardrobe::mutedGrey();
    ink.setAlphaF(float(0.25 + 0.75 * i / 7.0));
    p.setPen(QPen(ink, 1.6, Qt::SolidLine, Qt::RoundCap));
    const QPointF direction(std::cos(angle), std::sin(angle));
    p.drawLine(centre + direction * radius * 0.5, centre + direction * radius);
  }
}

// ---------------------------------------------------------------- wardrobe

PetWardrobeView::PetWardrobeView(RaidPet pet, std::string previewID, QWidget* parent, PetPreviewArtwork artwork,
                                 WardrobePresenter* presenter)
    : QWidget(parent),
      pet_(pet),
      wardrobe_(std::make_unique<AppearanceWardrobe>(petWardrobeSetup(pet), std::move(previewID), presenter)) {
  setObjectName("PetWardrobeView");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  panel_ = new AppearanceWardrobeView(
      *wardrobe_,
      [pet, artwork](const std::string& id, QSize size, bool animates, QWidget* into) -> QWidget* {
        return new PetSkinPreview(pet, id, size, animates, into, artwork);
      },
      this);
  layout->addWidget(panel_);
  setFixedSize(panel_->size());
}

PetWardrobeView::~PetWardrobeView() {
  delete panel_;  // before the wardrobe it reads
  panel_ = nullptr;
}

}  // namespace tarnwick

#include "ui/shell/TrayScene.h"

#include <vector>

namespace tarnwick::shell {
namespace {

// Pictures whose tray icons are kept: a swing's frames of each move, the
// still and a hurt still, with room to spare; past it they are made again.
constexpr std::size_t kShownIconLimit = 24;

// A premultiplied RGBA bitmap as an image of its own.
QImage imageOf(const Bitmap& bitmap) {
  const QImage view(bitmap.data(), bitmap.width(), bitmap.height(), static_cast<qsizetype>(bitmap.bytesPerRow()),
                    QImage::Format_RGBA8888_Premultiplied);
  return view.copy();
}

class TrayScene final : public StatusSurface {
 public:
  TrayScene(StatusItem& item, MenuBarPictures& pictures) : item_(item), pictures_(pictures) {
    // The item asks for a wide picture only where it shows one.
    pictures_.setDrawnOnDemand(true);
  }

  bool isPresent() const override { return item_.isShown(); }
  bool isHighlighted() const override { return item_.isWindowOpen(); }
  void showSwingFrame(const BitmapRef& frame) override {
    if (frame) show(frame);
  }
  void endSwing() override {
    if (stillPicture_) {
      show(stillPicture_);
    } else {
      item_.setScene(still_);
    }
  }
  void setPicture(const BitmapRef& picture) override {
    stillPicture_ = picture;
    if (picture) {
      show(picture);
      return;
    }
    // The empty picture: a clear scene of the usual size.
    still_ = QImage(kMenuBarPixelWidth, kMenuBarPixelHeight, QImage::Format_RGBA8888_Premultiplied);
    still_.fill(Qt::transparent);
    item_.setScene(still_);
  }
  void setTexts(const std::string& help, const std::string& accessibility) override {
    item_.setHelp(QString::fromStdString(help));
    item_.setAccessibleLabel(QString::fromStdString(accessibility));
  }

 private:
  // The wide picture, drawn when the item first shows it.
  static StatusItem::ScenePicture sceneOf(const BitmapRef& picture) {
    return [picture] {
      const BitmapRef wide = MenuBarPictures::pixels(picture);
      return wide ? imageOf(*wide) : QImage();
    };
  }

  // The picture composed again for each square icon size rather than scaled down.
  StatusItem::SceneIcons iconsOf(const BitmapRef& picture) const {
    if (!picture) return {};
    return [&pictures = pictures_, picture](int side) {
      const BitmapRef icon = pictures.iconPicture(picture, side);
      return icon ? imageOf(*icon) : QImage();
    };
  }

  // A picture's tray icon, made once for each icon width: a strike shows
  // frames already shown, and building them again per frame cost more than
  // the rest of the stroke.
  struct Shown {
    BitmapRef picture;
    int width = 0;
    QIcon icon;
  };

  void show(const BitmapRef& picture) {
    const Shown& shown = shownFor(picture);
    item_.showScene(sceneOf(picture), shown.icon, iconsOf(picture));
  }

  const Shown& shownFor(const BitmapRef& picture) {
    const int width = item_.iconWidth();
    for (const Shown& shown : shown_)
      if (shown.picture == picture && shown.width == width) return shown;
    if (shown_.size() >= kShownIconLimit) shown_.clear();
    Shown made{picture, width, {}};
    if (item_.usesTray()) made.icon = item_.sceneIcon(sceneOf(picture), iconsOf(picture));
    shown_.push_back(std::move(made));
    return shown_.back();
  }

  StatusItem& item_;
  MenuBarPictures& pictures_;
  BitmapRef stillPicture_;
  QImage still_;
  std::vector<Shown> shown_;
};

class Presence final : public TrayPresence {
 public:
  Presence(GameViewModel& game, StatusItem& item)
      : scene_(item, MenuBarPictures::shared()), status_(game, MenuBarPictures::shared(), scene_, {}) {}
  void appear() override { status_.appear(); }
  void disappear() override { status_.disappear(); }
  int pictureUpdates() const override { return status_.pictureUpdates(); }

 private:
  TrayScene scene_;
  MenuBarStatus status_;
};

}  // namespace

std::unique_ptr<TrayPresence> makeTrayPresence(GameViewModel& game, StatusItem& item) {
  return std::make_unique<Presence>(game, item);
}

std::unique_ptr<StatusSurface> makeTrayScene(StatusItem& item, MenuBarPictures& pictures) {
  return std::make_unique<TrayScene>(item, pictures);
}

}  // namespace tarnwick::shell

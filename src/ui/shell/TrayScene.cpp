#include "ui/shell/TrayScene.h"

#include "art/menubar/MenuBarStatus.h"

namespace tarnwick::shell {
namespace {

// A premultiplied RGBA bitmap as an image of its own.
QImage imageOf(const Bitmap& bitmap) {
  const QImage view(bitmap.data(), bitmap.width(), bitmap.height(), static_cast<qsizetype>(bitmap.bytesPerRow()),
                    QImage::Format_RGBA8888_Premultiplied);
  return view.copy();
}

class TrayScene final : public StatusSurface {
 public:
  TrayScene(StatusItem& item, MenuBarPictures& pictures) : item_(item), pictures_(pictures) {}

  bool isPresent() const override { return item_.isShown(); }
  bool isHighlighted() const override { return item_.isWindowOpen(); }
  void showSwingFrame(const BitmapRef& frame) override {
    if (frame) item_.setScene(imageOf(*frame), iconsOf(frame));
  }
  void endSwing() override { item_.setScene(still_, iconsOf(stillPicture_)); }
  void setPicture(const BitmapRef& picture) override {
    stillPicture_ = picture;
    if (picture) {
      still_ = imageOf(*picture);
    } else {  // the empty picture: a clear scene of the usual size
      still_ = QImage(kMenuBarPixelWidth, kMenuBarPixelHeight, QImage::Format_RGBA8888_Premultiplied);
      still_.fill(Qt::transparent);
    }
    item_.setScene(still_, iconsOf(picture));
  }
  void setTexts(const std::string& help, const std::string& accessibility) override {
    item_.setHelp(QString::fromStdString(help));
    item_.setAccessibleLabel(QString::fromStdString(accessibility));
  }

 private:
  // The picture composed again for each square icon size rather than scaled down.
  StatusItem::SceneIcons iconsOf(const BitmapRef& picture) const {
    if (!picture) return {};
    return [&pictures = pictures_, picture](int side) {
      const BitmapRef icon = pictures.iconPicture(picture, side);
      return icon ? imageOf(*icon) : QImage();
    };
  }

  StatusItem& item_;
  MenuBarPictures& pictures_;
  BitmapRef stillPicture_;
  QImage still_;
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

}  // namespace tarnwick::shell

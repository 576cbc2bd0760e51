// StatusWindow: the window that hangs from the status item. A frameless
// popup with no taskbar entry, placed against the item, closed by a click
// anywhere else. The game's screens are its content.
#pragma once

#include <QElapsedTimer>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <functional>
#include <optional>

namespace tarnwick::shell {

// Where a popup of `size` goes for an item at `anchor`: below the item when
// the item is in the upper half of the screen, above it otherwise, centred on
// it, and always inside `available` (the screen less its panels).
QPoint popupPosition(const QRect& anchor, const QSize& size, const QRect& available);

class StatusWindow final : public QWidget {
  Q_OBJECT

 public:
  // Whether the desktop has a compositing manager now; none when it cannot
  // be told (not an X11 session).
  using CompositingProbe = std::function<std::optional<bool>()>;

  // Without a probe, the X server's own answer in an X11 session.
  explicit StatusWindow(CompositingProbe compositing = {});

  // The window is made transparent outside its content only where a
  // compositing manager runs when it is made: elsewhere that outside would
  // show the window's own background. Asked once, at the first showing or
  // the first question, not at construction: the question takes a
  // connection to the X server of its own, which the tray icon need not
  // wait for.
  bool isTransparent() const;
  // The radius the content is to round its corners by, asked again at each
  // opening (a compositing manager may come or go): rounded only while the
  // corners can show through.
  double cornerRadius() const;
  // Told the corner radius before each opening.
  std::function<void(double radius)> onCornerRadius;

  // The window's content; the window takes it over.
  void setContent(QWidget* content);
  // Makes the content when the window is first shown or its content first
  // asked for, and never again: a game whose window is never opened never
  // builds its screens. The window takes over what it returns.
  using ContentMaker = std::function<QWidget*()>;
  void setContentMaker(ContentMaker make);
  // The content, made first if it is still to be made; null when there is none.
  QWidget* content();
  // Whether a maker is still waiting for the first showing.
  bool awaitsContent() const { return static_cast<bool>(maker_); }
  // Every showing, whichever way it is asked for, makes the content first.
  void setVisible(bool visible) override;
  // Opens the window against the item at `anchor` (global coordinates).
  void openAt(const QRect& anchor);
  // Milliseconds since the window last closed; large when it never was open.
  qint64 sinceClosed() const;

 protected:
  void hideEvent(QHideEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void place();
  void makeContent();

  CompositingProbe compositing_;
  mutable std::optional<bool> transparent_;
  QWidget* content_ = nullptr;
  ContentMaker maker_;
  QRect anchor_;
  QElapsedTimer closed_;
};

}  // namespace tarnwick::shell

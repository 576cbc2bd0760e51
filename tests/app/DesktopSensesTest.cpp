// The sense the application layer adds for the model: its own windows' key
// and mouse events as input events.
#include <gtest/gtest.h>

#include <QInputDevice>
#include <QKeyEvent>
#include <QPointingDevice>
#include <QMouseEvent>
#include <QWidget>

#include <optional>
#include <string>
#include <vector>

#include "app/AppTestSupport.h"
#include "input/KeyCodes.h"
#include "ui/shell/LocalEventFilter.h"

namespace tarnwick::testing_app {
namespace {

constexpr quint32 kShiftMask = 1u << 0;
constexpr quint32 kLockMask = 1u << 1;
// X key codes of a common layout: "a", left Shift.
constexpr quint32 kXKeyA = 38;
constexpr quint32 kXShiftLeft = 50;

// The test's own devices: Qt's lazily made primary devices end badly when
// the process exits with a static application.
const QInputDevice& testKeyboard() {
  static QInputDevice* device =
      new QInputDevice(QStringLiteral("test keyboard"), 9001, QInputDevice::DeviceType::Keyboard);
  return *device;
}
const QPointingDevice& testMouse() {
  static QPointingDevice* device =
      new QPointingDevice(QStringLiteral("test mouse"), 9002, QInputDevice::DeviceType::Mouse,
                          QPointingDevice::PointerType::Generic, QInputDevice::Capability::Position, 1, 3);
  return *device;
}

QKeyEvent key(QEvent::Type type, quint32 scanCode, quint32 keysym, quint32 state, bool autoRepeat = false) {
  return QKeyEvent(type, Qt::Key_unknown, Qt::NoModifier, scanCode, keysym, state, QString(), autoRepeat, 1,
                   &testKeyboard());
}

// A widget that remembers the key presses that reached it.
class KeyCatcher : public QWidget {
 public:
  int presses = 0;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    ++presses;
    event->accept();
  }
};

TEST(LocalEventFilterTest, KeysTranslateLikeTheGlobalMonitorsOwn) {
  qtApp();
  shell::LocalEventFilter filter;
  InputEvent out;

  // A plain letter, its held repeat, and the repeat's release that X11 sends.
  ASSERT_TRUE(filter.translateKey(key(QEvent::KeyPress, kXKeyA, 'a', 0), out));
  EXPECT_EQ(out.type, InputEventType::keyDown);
  EXPECT_EQ(out.keyCode, keycode::a);
  EXPECT_EQ(out.charactersIgnoringModifiers, "a");
  EXPECT_FALSE(out.isARepeat);
  EXPECT_FALSE(filter.translateKey(key(QEvent::KeyRelease, kXKeyA, 'a', 0, true), out));
  ASSERT_TRUE(filter.translateKey(key(QEvent::KeyPress, kXKeyA, 'a', 0, true), out));
  EXPECT_TRUE(out.isARepeat);
  EXPECT_FALSE(filter.translateKey(key(QEvent::KeyRelease, kXKeyA, 'a', 0), out));

  // Shift down and up are modifier changes; a letter under it is upper case.
  ASSERT_TRUE(filter.translateKey(key(QEvent::KeyPress, kXShiftLeft, 0xffe1, 0), out));
  EXPECT_EQ(out.type, InputEventType::flagsChanged);
  EXPECT_EQ(out.keyCode, keycode::shift);
  EXPECT_NE(out.modifierFlags & modifier::shift, 0u);
  ASSERT_TRUE(filter.translateKey(key(QEvent::KeyPress, kXKeyA, 'A', kShiftMask), out));
  EXPECT_EQ(out.charactersIgnoringModifiers, "A");
  EXPECT_NE(out.modifierFlags & modifier::shift, 0u);
  EXPECT_FALSE(filter.translateKey(key(QEvent::KeyRelease, kXKeyA, 'A', kShiftMask), out));
  ASSERT_TRUE(filter.translateKey(key(QEvent::KeyRelease, kXShiftLeft, 0xffe1, kShiftMask), out));
  EXPECT_EQ(out.type, InputEventType::flagsChanged);
  EXPECT_EQ(out.modifierFlags & modifier::shift, 0u);

  // A locked Caps Lock shows in the flags of the next key.
  ASSERT_TRUE(filter.translateKey(key(QEvent::KeyPress, kXKeyA, 'a', kLockMask), out));
  EXPECT_NE(out.modifierFlags & modifier::capsLock, 0u);

  // An event without an X key code (not from X11) makes nothing.
  EXPECT_FALSE(filter.translateKey(key(QEvent::KeyPress, 0, 'a', 0), out));
}

TEST(LocalEventFilterTest, HandlersSeeEachEventOnceAndSwallowOrPassIt) {
  qtApp();
  auto filter = std::make_unique<shell::LocalEventFilter>();
  KeyCatcher window;
  window.setObjectName(QStringLiteral("tarnwick.save-conflict"));
  QWidget* child = new QWidget(&window);  // the key goes to the child first, then up to the window

  LocalEventFate fate = LocalEventFate::swallow;
  std::vector<InputEvent> seen;
  std::vector<std::string> windows;
  const auto token = filter->addLocalMonitor(kLocalEventMask, [&](const InputEvent& event, const LocalEventTarget& target) {
    seen.push_back(event);
    windows.emplace_back(target.windowID);
    return fate;
  });
  ASSERT_TRUE(token);

  QKeyEvent swallowed = key(QEvent::KeyPress, kXKeyA, 'a', 0);
  QApplication::sendEvent(child, &swallowed);
  EXPECT_EQ(window.presses, 0);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(windows[0], "tarnwick.save-conflict");

  fate = LocalEventFate::pass;
  QKeyEvent passed = key(QEvent::KeyPress, kXKeyA, 'a', 0, true);
  QApplication::sendEvent(child, &passed);
  EXPECT_EQ(window.presses, 1);
  EXPECT_EQ(seen.size(), 2u) << "one key offered to the child and to its window counts once";
  // The same event object delivered afresh is a new key.
  QApplication::sendEvent(child, &passed);
  EXPECT_EQ(seen.size(), 3u);
  EXPECT_EQ(window.presses, 2);

  // A click translates to its button and its place on the whole desktop.
  QMouseEvent click(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(105, 205), Qt::RightButton, Qt::RightButton,
                    Qt::NoModifier, &testMouse());
  InputEvent clicked;
  ASSERT_TRUE(shell::LocalEventFilter::translateMouse(click, clicked));
  EXPECT_EQ(clicked.type, InputEventType::rightMouseDown);
  EXPECT_EQ(clicked.buttonNumber, 1);
  EXPECT_DOUBLE_EQ(clicked.x, 105);
  EXPECT_DOUBLE_EQ(clicked.y, 205);

  // Removed, the handler hears nothing more.
  filter->removeMonitor(*token);
  QKeyEvent after = key(QEvent::KeyPress, kXKeyA, 'a', 0);
  QApplication::sendEvent(child, &after);
  EXPECT_EQ(seen.size(), 3u);
}

}  // namespace
}  // namespace tarnwick::testing_app

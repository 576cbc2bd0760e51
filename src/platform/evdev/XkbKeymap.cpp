#include "platform/evdev/XkbKeymap.h"

#include <QDBusConnection>
#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVariant>
#include <QVariantMap>

#include <xkbcommon/xkbcommon.h>

#include <cstdlib>

namespace tarnwick::platform {

namespace {

// The settings service answers at once or not at all; a missing one must not
// hold up the start.
constexpr int kLocaledTimeoutMs = 1000;

const char* orNull(const std::string& text) { return text.empty() ? nullptr : text.c_str(); }

}  // namespace

KeyboardLayout chooseKeyboardLayout(const KeyboardLayout& system,
                                    const std::function<const char*(const char*)>& environment) {
  if (!system.layout.empty()) return system;
  auto read = [&](const char* name) {
    const char* value = environment ? environment(name) : nullptr;
    return std::string(value ? value : "");
  };
  KeyboardLayout fromEnvironment{read("XKB_DEFAULT_LAYOUT"), read("XKB_DEFAULT_MODEL"),
                                 read("XKB_DEFAULT_VARIANT"), read("XKB_DEFAULT_OPTIONS")};
  if (!fromEnvironment.layout.empty()) return fromEnvironment;
  return {"us", "", "", ""};
}

KeyboardLayout systemKeyboardLayout() {
  QDBusConnection bus = QDBusConnection::systemBus();
  if (!bus.isConnected()) return {};
  QDBusMessage call = QDBusMessage::createMethodCall("org.freedesktop.locale1", "/org/freedesktop/locale1",
                                                     "org.freedesktop.DBus.Properties", "GetAll");
  call << QStringLiteral("org.freedesktop.locale1");
  const QDBusMessage reply = bus.call(call, QDBus::Block, kLocaledTimeoutMs);
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return {};
  const QVariantMap properties = qdbus_cast<QVariantMap>(reply.arguments().first());
  auto text = [&](const char* name) { return properties.value(QLatin1String(name)).toString().toStdString(); };
  return {text("X11Layout"), text("X11Model"), text("X11Variant"), text("X11Options")};
}

std::unique_ptr<XkbKeymap> XkbKeymap::create(const KeyboardLayout& layout) {
  // The environment is read by chooseKeyboardLayout, in one place.
  xkb_context* context = xkb_context_new(XKB_CONTEXT_NO_ENVIRONMENT_NAMES);
  if (!context) return nullptr;
  const xkb_rule_names names{nullptr, orNull(layout.model), orNull(layout.layout), orNull(layout.variant),
                             orNull(layout.options)};
  xkb_keymap* keymap = xkb_keymap_new_from_names(context, &names, XKB_KEYMAP_COMPILE_NO_FLAGS);
  if (!keymap) {
    xkb_context_unref(context);
    return nullptr;
  }
  xkb_state* state = xkb_state_new(keymap);
  if (!state) {
    xkb_keymap_unref(keymap);
    xkb_context_unref(context);
    return nullptr;
  }
  return std::unique_ptr<XkbKeymap>(new XkbKeymap(context, keymap, state));
}

std::unique_ptr<XkbKeymap> XkbKeymap::forPlayer() {
  const KeyboardLayout layout = chooseKeyboardLayout(systemKeyboardLayout(), [](const char* name) {
    return std::getenv(name);
  });
  if (auto keymap = create(layout)) return keymap;
  return create({"us", "", "", ""});
}

XkbKeymap::XkbKeymap(xkb_context* context, xkb_keymap* keymap, xkb_state* state)
    : context_(context), keymap_(keymap), state_(state) {
  const xkb_mod_index_t shift = xkb_keymap_mod_get_index(keymap_, XKB_MOD_NAME_SHIFT);
  const xkb_mod_index_t numLock = xkb_keymap_mod_get_index(keymap_, XKB_MOD_NAME_NUM);
  if (shift != XKB_MOD_INVALID) shiftMask_ = 1u << shift;
  if (numLock != XKB_MOD_INVALID) numLockMask_ = 1u << numLock;
}

XkbKeymap::~XkbKeymap() {
  xkb_state_unref(state_);
  xkb_keymap_unref(keymap_);
  xkb_context_unref(context_);
}

KeySym XkbKeymap::keysymFor(uint8_t keyCode, bool shift) const {
  const uint32_t mods = shift ? shiftMask_ : 0;
  const uint32_t locks = numLock_ ? numLockMask_ : 0;
  if (mods != stateMods_ || locks != stateLocks_) {
    xkb_state_update_mask(state_, mods, 0, locks, 0, 0, 0);
    stateMods_ = mods;
    stateLocks_ = locks;
  }
  return xkb_state_key_get_one_sym(state_, keyCode);
}

}  // namespace tarnwick::platform

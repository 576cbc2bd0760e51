#include "platform/secret/SecretServiceKeyring.h"

#include <libsecret/secret.h>

#include <string>

#include "support/LoadedLibrary.h"

namespace tarnwick::platform {

namespace {

// libsecret, with the GIO and GObject libraries it stands on (and theirs:
// mount, blkid, SELinux), is opened at the first keyring call rather than
// linked: loading and binding them cost every start of the game before its
// tray icon, and the keyring is only ever called on a worker thread.
struct SecretLibrary {
  void (*password_lookup)(const SecretSchema*, GCancellable*, GAsyncReadyCallback, gpointer, ...);
  SecretValue* (*password_lookup_binary_finish)(GAsyncResult*, GError**);
  void (*password_store_binary)(const SecretSchema*, const gchar*, const gchar*, SecretValue*, GCancellable*,
                                GAsyncReadyCallback, gpointer, ...);
  gboolean (*password_store_finish)(GAsyncResult*, GError**);
  void (*password_clear)(const SecretSchema*, GCancellable*, GAsyncReadyCallback, gpointer, ...);
  gboolean (*password_clear_finish)(GAsyncResult*, GError**);
  SecretValue* (*value_new)(const gchar*, gssize, const gchar*);
  const gchar* (*value_get)(SecretValue*, gsize*);
  void (*value_unref)(gpointer);
  GCancellable* (*cancellable_new)();
  void (*cancellable_cancel)(GCancellable*);
  gpointer (*object_ref)(gpointer);
  void (*object_unref)(gpointer);
};

const SecretLibrary* loadSecretLibrary() {
  // Kept open for the life of the process: GObject types once registered
  // cannot be unloaded.
  void* library = ::dlopen("libsecret-1.so.0", RTLD_NOW | RTLD_LOCAL);
  if (!library) return nullptr;
  static SecretLibrary table{};
  const bool complete = bindSymbol(library, "secret_password_lookup", table.password_lookup) &&
                        bindSymbol(library, "secret_password_lookup_binary_finish",
                                   table.password_lookup_binary_finish) &&
                        bindSymbol(library, "secret_password_store_binary", table.password_store_binary) &&
                        bindSymbol(library, "secret_password_store_finish", table.password_store_finish) &&
                        bindSymbol(library, "secret_password_clear", table.password_clear) &&
                        bindSymbol(library, "secret_password_clear_finish", table.password_clear_finish) &&
                        bindSymbol(library, "secret_value_new", table.value_new) &&
                        bindSymbol(library, "secret_value_get", table.value_get) &&
                        bindSymbol(library, "secret_value_unref", table.value_unref) &&
                        bindSymbol(library, "g_cancellable_new", table.cancellable_new) &&
                        bindSymbol(library, "g_cancellable_cancel", table.cancellable_cancel) &&
                        bindSymbol(library, "g_object_ref", table.object_ref) &&
                        bindSymbol(library, "g_object_unref", table.object_unref);
  return complete ? &table : nullptr;
}

// Null, for good, when libsecret cannot be loaded: the keyring is then a
// service that is not there, and the token stores carry on with their file.
const SecretLibrary* secretLibrary() {
  return loadOnce(&loadSecretLibrary);
}

// The attributes of a generic password, matched whatever schema name an
// item was stored under.
const SecretSchema* itemSchema() {
  static const SecretSchema schema = {
      "org.freedesktop.Secret.Generic",
      SECRET_SCHEMA_DONT_MATCH_NAME,
      {
          {"service", SECRET_SCHEMA_ATTRIBUTE_STRING},
          {"account", SECRET_SCHEMA_ATTRIBUTE_STRING},
          {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING},
      },
      0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
  return &schema;
}

// Drops an error without looking at it: its text could name the item, and
// nothing here is reported anywhere.
void discard(GError* error) {
  if (error) g_error_free(error);
}

// One asynchronous libsecret call, run on a main context of this thread's
// own and cancelled when the deadline passes without an answer: a keyring
// that puts up a prompt nobody answers ends as a failed call. libsecret
// dismisses its prompt when the call is cancelled.
class DeadlineCall {
 public:
  DeadlineCall(const SecretLibrary& secret, double deadline)
      : secret_(secret), context_(g_main_context_new()), cancellable_(secret.cancellable_new()) {
    g_main_context_push_thread_default(context_);
    const double milliseconds = deadline > 0 ? deadline * 1000.0 : 0.0;
    timer_ = g_timeout_source_new(static_cast<guint>(milliseconds));
    g_source_set_callback(timer_, &DeadlineCall::onDeadline, this, nullptr);
    g_source_attach(timer_, context_);
  }
  ~DeadlineCall() {
    g_source_destroy(timer_);
    g_source_unref(timer_);
    if (result_) secret_.object_unref(result_);
    g_main_context_pop_thread_default(context_);
    g_main_context_unref(context_);
    secret_.object_unref(cancellable_);
  }
  DeadlineCall(const DeadlineCall&) = delete;
  DeadlineCall& operator=(const DeadlineCall&) = delete;

  GCancellable* cancellable() const { return cancellable_; }
  static void onFinished(GObject*, GAsyncResult* result, gpointer self) {
    auto* call = static_cast<DeadlineCall*>(self);
    call->result_ = static_cast<GAsyncResult*>(call->secret_.object_ref(result));
  }
  // Runs this thread's context until the call has finished, cancelled or not.
  GAsyncResult* result() {
    while (!result_) g_main_context_iteration(context_, TRUE);
    return result_;
  }

 private:
  static gboolean onDeadline(gpointer self) {
    auto* call = static_cast<DeadlineCall*>(self);
    call->secret_.cancellable_cancel(call->cancellable_);
    return G_SOURCE_REMOVE;
  }

  const SecretLibrary& secret_;
  GMainContext* context_;
  GCancellable* cancellable_;
  GSource* timer_ = nullptr;
  GAsyncResult* result_ = nullptr;
};

}  // namespace

std::optional<std::string> SecretServiceKeyring::find(const std::string& service, const std::string& account) {
  const SecretLibrary* lib = secretLibrary();
  if (!lib) return std::nullopt;
  DeadlineCall call(*lib, deadline_);
  lib->password_lookup(itemSchema(), call.cancellable(), &DeadlineCall::onFinished, &call, "service", service.c_str(),
                       "account", account.c_str(), nullptr);
  GError* error = nullptr;
  SecretValue* value = lib->password_lookup_binary_finish(call.result(), &error);
  discard(error);
  if (!value) return std::nullopt;
  gsize length = 0;
  const gchar* bytes = lib->value_get(value, &length);
  std::optional<std::string> secret;
  if (bytes) secret.emplace(bytes, length);
  lib->value_unref(value);
  return secret;
}

bool SecretServiceKeyring::store(const std::string& service, const std::string& account, const std::string& secret) {
  const SecretLibrary* lib = secretLibrary();
  if (!lib) return false;
  SecretValue* value = lib->value_new(secret.data(), static_cast<gssize>(secret.size()), "text/plain");
  const std::string label = "Tarnwick install token (" + service + ")";
  DeadlineCall call(*lib, deadline_);
  lib->password_store_binary(itemSchema(), SECRET_COLLECTION_DEFAULT, label.c_str(), value, call.cancellable(),
                             &DeadlineCall::onFinished, &call, "service", service.c_str(), "account",
                             account.c_str(), nullptr);
  lib->value_unref(value);
  GError* error = nullptr;
  const gboolean stored = lib->password_store_finish(call.result(), &error);
  discard(error);
  return stored != FALSE;
}

void SecretServiceKeyring::erase(const std::string& service, const std::string& account) {
  const SecretLibrary* lib = secretLibrary();
  if (!lib) return;
  DeadlineCall call(*lib, deadline_);
  lib->password_clear(itemSchema(), call.cancellable(), &DeadlineCall::onFinished, &call, "service", service.c_str(),
                      "account", account.c_str(), nullptr);
  GError* error = nullptr;
  lib->password_clear_finish(call.result(), &error);
  discard(error);
}

}  // namespace tarnwick::platform

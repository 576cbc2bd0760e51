#include "platform/secret/SecretServiceKeyring.h"

#include <libsecret/secret.h>

#include <string>

namespace tarnwick::platform {

namespace {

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
  explicit DeadlineCall(double deadline)
      : context_(g_main_context_new()), cancellable_(g_cancellable_new()) {
    g_main_context_push_thread_default(context_);
    const double milliseconds = deadline > 0 ? deadline * 1000.0 : 0.0;
    timer_ = g_timeout_source_new(static_cast<guint>(milliseconds));
    g_source_set_callback(timer_, &DeadlineCall::onDeadline, cancellable_, nullptr);
    g_source_attach(timer_, context_);
  }
  ~DeadlineCall() {
    g_source_destroy(timer_);
    g_source_unref(timer_);
    if (result_) g_object_unref(result_);
    g_main_context_pop_thread_default(context_);
    g_main_context_unref(context_);
    g_object_unref(cancellable_);
  }
  DeadlineCall(const DeadlineCall&) = delete;
  DeadlineCall& operator=(const DeadlineCall&) = delete;

  GCancellable* cancellable() const { return cancellable_; }
  static void onFinished(GObject*, GAsyncResult* result, gpointer self) {
    static_cast<DeadlineCall*>(self)->result_ = G_ASYNC_RESULT(g_object_ref(result));
  }
  // Runs this thread's context until the call has finished, cancelled or not.
  GAsyncResult* result() {
    while (!result_) g_main_context_iteration(context_, TRUE);
    return result_;
  }

 private:
  static gboolean onDeadline(gpointer cancellable) {
    g_cancellable_cancel(static_cast<GCancellable*>(cancellable));
    return G_SOURCE_REMOVE;
  }

  GMainContext* context_;
  GCancellable* cancellable_;
  GSource* timer_ = nullptr;
  GAsyncResult* result_ = nullptr;
};

}  // namespace

std::optional<std::string> SecretServiceKeyring::find(const std::string& service, const std::string& account) {
  DeadlineCall call(deadline_);
  secret_password_lookup(itemSchema(), call.cancellable(), &DeadlineCall::onFinished, &call, "service",
                         service.c_str(), "account", account.c_str(), nullptr);
  GError* error = nullptr;
  SecretValue* value = secret_password_lookup_binary_finish(call.result(), &error);
  discard(error);
  if (!value) return std::nullopt;
  gsize length = 0;
  const gchar* bytes = secret_value_get(value, &length);
  std::optional<std::string> secret;
  if (bytes) secret.emplace(bytes, length);
  secret_value_unref(value);
  return secret;
}

bool SecretServiceKeyring::store(const std::string& service, const std::string& account, const std::string& secret) {
  SecretValue* value = secret_value_new(secret.data(), static_cast<gssize>(secret.size()), "text/plain");
  const std::string label = "Tarnwick install token (" + service + ")";
  DeadlineCall call(deadline_);
  secret_password_store_binary(itemSchema(), SECRET_COLLECTION_DEFAULT, label.c_str(), value, call.cancellable(),
                               &DeadlineCall::onFinished, &call, "service", service.c_str(), "account",
                               account.c_str(), nullptr);
  secret_value_unref(value);
  GError* error = nullptr;
  const gboolean stored = secret_password_store_finish(call.result(), &error);
  discard(error);
  return stored != FALSE;
}

void SecretServiceKeyring::erase(const std::string& service, const std::string& account) {
  DeadlineCall call(deadline_);
  secret_password_clear(itemSchema(), call.cancellable(), &DeadlineCall::onFinished, &call, "service",
                        service.c_str(), "account", account.c_str(), nullptr);
  GError* error = nullptr;
  secret_password_clear_finish(call.result(), &error);
  discard(error);
}

}  // namespace tarnwick::platform

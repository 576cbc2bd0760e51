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

}  // namespace

std::optional<std::string> SecretServiceKeyring::find(const std::string& service, const std::string& account) {
  GError* error = nullptr;
  SecretValue* value = secret_password_lookup_binary_sync(itemSchema(), nullptr, &error, "service", service.c_str(),
                                                          "account", account.c_str(), nullptr);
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
  GError* error = nullptr;
  const gboolean stored =
      secret_password_store_binary_sync(itemSchema(), SECRET_COLLECTION_DEFAULT, label.c_str(), value, nullptr,
                                        &error, "service", service.c_str(), "account", account.c_str(), nullptr);
  secret_value_unref(value);
  discard(error);
  return stored != FALSE;
}

void SecretServiceKeyring::erase(const std::string& service, const std::string& account) {
  GError* error = nullptr;
  secret_password_clear_sync(itemSchema(), nullptr, &error, "service", service.c_str(), "account", account.c_str(),
                             nullptr);
  discard(error);
}

}  // namespace tarnwick::platform

#include "support/Json.h"

namespace tarnwick {

Result<Json, DecodeError> parseJson(std::string_view text) {
  try {
    Json parsed = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (parsed.is_discarded()) return fail(DecodeError{"", "not valid JSON"});
    return parsed;
  } catch (const std::exception& e) {
    return fail(DecodeError{"", std::string("not valid JSON: ") + e.what()});
  }
}

namespace {

bool findNonFinite(const Json& value, std::string& path) {
  if (value.is_number_float()) return !std::isfinite(value.get<double>());
  if (value.is_array()) {
    for (std::size_t i = 0; i < value.size(); ++i) {
      if (findNonFinite(value[i], path)) {
        path.insert(0, "[" + std::to_string(i) + "]");
        return true;
      }
    }
  } else if (value.is_object()) {
    for (auto it = value.begin(); it != value.end(); ++it) {
      if (findNonFinite(it.value(), path)) {
        path.insert(0, (path.empty() || path.front() == '[') ? it.key() : it.key() + ".");
        return true;
      }
    }
  }
  return false;
}

}  // namespace

std::optional<std::string> findNonFiniteNumber(const Json& value) {
  std::string path;
  if (findNonFinite(value, path)) return path;
  return std::nullopt;
}

Result<std::string, EncodeError> serializeJson(const Json& value) {
  if (auto path = findNonFiniteNumber(value)) return fail(EncodeError{*path, "number is not finite"});
  try {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
  } catch (const std::exception& e) {
    return fail(EncodeError{"", std::string("cannot encode: ") + e.what()});
  }
}

bool JsonDecoder::fail(std::string message) {
  if (!error_) error_ = DecodeError{path_, std::move(message)};
  return false;
}

bool JsonDecoder::object(const Json& value) {
  if (!value.is_object()) return fail("expected an object");
  return true;
}

const Json* JsonDecoder::find(const Json& object, std::string_view key) {
  if (!object.is_object()) return nullptr;
  auto it = object.find(key);
  if (it == object.end() || it->is_null()) return nullptr;
  return &*it;
}

JsonDecoder::PathGuard::PathGuard(JsonDecoder& d, std::string_view key)
    : decoder(d), previousSize(d.path_.size()) {
  if (!d.path_.empty()) d.path_ += '.';
  d.path_ += key;
}

JsonDecoder::PathGuard::PathGuard(JsonDecoder& d, std::size_t index)
    : decoder(d), previousSize(d.path_.size()) {
  d.path_ += '[' + std::to_string(index) + ']';
}

JsonDecoder::PathGuard::~PathGuard() { decoder.path_.resize(previousSize); }

}  // namespace tarnwick

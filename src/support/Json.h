// JSON coding of the game's records, on nlohmann::ordered_json.
//
// The conventions every record follows:
// - keys are written in the record's declared field order (ordered_json), and
//   the same value always gives the same bytes, so "skip unchanged bytes" works;
// - a required key that is missing or null is an error; an optional key that is
//   missing or null reads as absent, and an absent optional is not written;
// - integer fields reject fractions (2.5) but accept integral numbers (2.0);
//   64-bit integers are exact, also above 2^53;
// - dates are numbers of seconds since 2001-01-01 00:00:00 UTC;
// - a non-finite number is refused when encoding (never written as null);
// - no library exception escapes: decoding and encoding return Results.
//
// A record takes part by defining, next to its type, two free functions:
//   void toJson(Json& out, const Weapon& w) {
//     JsonObjectBuilder(out).field("id", w.id).field("damage", w.damage)
//                           .optional("note", w.note);
//   }
//   bool fromJson(const Json& in, Weapon& w, JsonDecoder& d) {
//     return d.object(in) && d.required(in, "id", w.id) &&
//            d.required(in, "damage", w.damage) && d.optional(in, "note", w.note);
//   }
// and is then coded with encodeJsonText(w) / decodeJsonText<Weapon>(bytes).
// A record that is only read defines fromJson alone.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/Date.h"
#include "support/Result.h"

namespace tarnwick {

using Json = nlohmann::ordered_json;

struct DecodeError {
  std::string path;     // where, e.g. "weapons[3].damage"; empty for the top
  std::string message;  // what, e.g. "expected an integer"
  std::string describe() const { return path.empty() ? message : path + ": " + message; }
};

struct EncodeError {
  std::string path;
  std::string message;
  std::string describe() const { return path.empty() ? message : path + ": " + message; }
};

// The deepest nesting of arrays and objects that JSON may have here, read or
// written. Far deeper than any record of the game, and shallow enough that
// every recursive walk over a value (the library's own copy, write and
// comparison among them) stays within a few kilobytes of stack.
inline constexpr std::size_t kMaxJsonDepth = 128;

// Parses JSON text; never throws. This is the one parser of JSON from
// outside the program (server replies, stored records, the upload queue,
// flags, the artwork manifest, the update feed): text nested deeper than
// kMaxJsonDepth is refused before anything is built, so a hostile nest of
// 100,000 brackets is an undecodable value, never a stack overflow.
Result<Json, DecodeError> parseJson(std::string_view text);

// Serialises compactly. Refuses any non-finite number and any value nested
// deeper than kMaxJsonDepth (which parseJson would not read back); invalid
// UTF-8 in a string is replaced (U+FFFD) rather than failing the whole record.
Result<std::string, EncodeError> serializeJson(const Json& value);

// The first non-finite number in `value`, as a path, if any. The walk keeps
// its own stack, so it holds for a value of any depth.
std::optional<std::string> findNonFiniteNumber(const Json& value);

template <class T>
struct JsonCoding;  // specialised below for primitives and containers

// Decoding state: the path being read and the first error met.
class JsonDecoder {
 public:
  bool failed() const { return error_.has_value(); }
  const DecodeError& error() const { return *error_; }

  // Records an error at the current path (the first one wins); returns false.
  bool fail(std::string message);

  // Checks that `value` is an object.
  bool object(const Json& value);

  // Reads a required key: missing or null is an error.
  template <class T>
  bool required(const Json& object, std::string_view key, T& out) {
    auto it = find(object, key);
    if (!it) {
      PathGuard guard(*this, key);
      return fail("missing required key");
    }
    PathGuard guard(*this, key);
    return value(*it, out);
  }

  // Reads an optional key: missing or null leaves `out` empty.
  template <class T>
  bool optional(const Json& object, std::string_view key, std::optional<T>& out) {
    auto it = find(object, key);
    if (!it) {
      out.reset();
      return true;
    }
    PathGuard guard(*this, key);
    T decoded{};
    if (!value(*it, decoded)) return false;
    out = std::move(decoded);
    return true;
  }

  // Reads an optional key into a field with a default: missing or null keeps `out`.
  template <class T>
  bool optionalOr(const Json& object, std::string_view key, T& out) {
    auto it = find(object, key);
    if (!it) return true;
    PathGuard guard(*this, key);
    T decoded = out;
    if (!value(*it, decoded)) return false;
    out = std::move(decoded);
    return true;
  }

  // Decodes one value of any codable type.
  template <class T>
  bool value(const Json& in, T& out) {
    if (failed()) return false;
    return JsonCoding<T>::decode(in, out, *this);
  }

  // For containers: decode an element under "[i]" or a key.
  template <class T>
  bool element(const Json& in, std::size_t index, T& out) {
    PathGuard guard(*this, index);
    return value(in, out);
  }
  template <class T>
  bool member(const Json& in, std::string_view key, T& out) {
    PathGuard guard(*this, key);
    return value(in, out);
  }

 private:
  // Non-null value under `key`, or nullptr.
  static const Json* find(const Json& object, std::string_view key);

  struct PathGuard {
    PathGuard(JsonDecoder& d, std::string_view key);
    PathGuard(JsonDecoder& d, std::size_t index);
    ~PathGuard();
    JsonDecoder& decoder;
    std::size_t previousSize;
  };

  std::string path_;
  std::optional<DecodeError> error_;
};

// Writes the fields of a record into a JSON object, in call order.
class JsonObjectBuilder {
 public:
  explicit JsonObjectBuilder(Json& out) : out_(out) { out_ = Json::object(); }

  template <class T>
  JsonObjectBuilder& field(std::string_view key, const T& value) {
    Json encoded;
    JsonCoding<T>::encode(encoded, value);
    out_[std::string(key)] = std::move(encoded);
    return *this;
  }
  // Writes the key only when the value is present.
  template <class T>
  JsonObjectBuilder& optional(std::string_view key, const std::optional<T>& value) {
    if (value) field(key, *value);
    return *this;
  }

 private:
  Json& out_;
};

// ----------------------------------------------------------- entry points

template <class T>
Json toJsonValue(const T& value) {
  Json out;
  JsonCoding<T>::encode(out, value);
  return out;
}

template <class T>
Result<T, DecodeError> decodeJsonValue(const Json& in) {
  JsonDecoder decoder;
  T out{};
  bool ok = false;
  try {
    ok = decoder.value(in, out);
  } catch (const std::exception& e) {
    decoder.fail(std::string("unexpected decoding failure: ") + e.what());
  }
  if (!ok || decoder.failed()) {
    if (!decoder.failed()) decoder.fail("invalid value");
    return fail(decoder.error());
  }
  return out;
}

template <class T>
Result<T, DecodeError> decodeJsonText(std::string_view text) {
  auto parsed = parseJson(text);
  if (!parsed) return fail(parsed.error());
  return decodeJsonValue<T>(*parsed);
}

template <class T>
Result<std::string, EncodeError> encodeJsonText(const T& value) {
  Json encoded;
  try {
    JsonCoding<T>::encode(encoded, value);
  } catch (const std::exception& e) {
    return fail(EncodeError{"", std::string("unexpected encoding failure: ") + e.what()});
  }
  return serializeJson(encoded);
}

// ------------------------------------------------------- enumerations

// A table of an enumeration's stored names:
//   constexpr EnumName<Slot> kSlotNames[] = {{Slot::ring, "ring"}, ...};
template <class E>
struct EnumName {
  E value;
  std::string_view name;
};

template <class E>
std::optional<E> enumFromName(std::span<const EnumName<E>> table, std::string_view name) {
  for (const auto& entry : table)
    if (entry.name == name) return entry.value;
  return std::nullopt;
}

template <class E>
std::string_view enumToName(std::span<const EnumName<E>> table, E value) {
  for (const auto& entry : table)
    if (entry.value == value) return entry.name;
  return {};
}

// Enumerations become codable by giving `jsonEnumNames(E{})` (found by ADL)
// that returns the span of their table.
template <class E>
concept JsonNamedEnum = std::is_enum_v<E> && requires(E e) {
  { jsonEnumNames(e) } -> std::convertible_to<std::span<const EnumName<E>>>;
};

// ------------------------------------------------------------ codings

namespace detail {

template <class I>
bool decodeInteger(const Json& in, I& out, JsonDecoder& d) {
  static_assert(std::is_integral_v<I>);
  if (in.is_number_unsigned()) {
    const auto v = in.get<uint64_t>();
    if (v > static_cast<uint64_t>(std::numeric_limits<I>::max())) return d.fail("integer out of range");
    out = static_cast<I>(v);
    return true;
  }
  if (in.is_number_integer()) {
    const auto v = in.get<int64_t>();
    if constexpr (std::is_unsigned_v<I>) {
      if (v < 0) return d.fail("integer out of range");
      if (static_cast<uint64_t>(v) > static_cast<uint64_t>(std::numeric_limits<I>::max()))
        return d.fail("integer out of range");
    } else {
      if (v < static_cast<int64_t>(std::numeric_limits<I>::min()) ||
          v > static_cast<int64_t>(std::numeric_limits<I>::max()))
        return d.fail("integer out of range");
    }
    out = static_cast<I>(v);
    return true;
  }
  if (in.is_number_float()) {
    const double v = in.get<double>();
    if (!std::isfinite(v) || std::trunc(v) != v) return d.fail("expected an integer");
    // Bounds as doubles: 2^63 and 2^64 are exact.
    constexpr double lo = std::is_unsigned_v<I> ? 0.0 : static_cast<double>(std::numeric_limits<I>::min());
    constexpr double hi = static_cast<double>(std::numeric_limits<I>::max());
    if (v < lo || v >= hi + (sizeof(I) >= 8 ? 0.0 : 1.0)) return d.fail("integer out of range");
    out = static_cast<I>(v);
    return true;
  }
  return d.fail("expected an integer");
}

}  // namespace detail

template <class I>
  requires(std::is_integral_v<I> && !std::is_same_v<I, bool>)
struct JsonCoding<I> {
  static void encode(Json& out, I value) { out = value; }
  static bool decode(const Json& in, I& out, JsonDecoder& d) { return detail::decodeInteger(in, out, d); }
};

template <>
struct JsonCoding<bool> {
  static void encode(Json& out, bool value) { out = value; }
  static bool decode(const Json& in, bool& out, JsonDecoder& d) {
    if (!in.is_boolean()) return d.fail("expected a Bool");
    out = in.get<bool>();
    return true;
  }
};

template <>
struct JsonCoding<double> {
  static void encode(Json& out, double value) { out = value; }
  static bool decode(const Json& in, double& out, JsonDecoder& d) {
    if (!in.is_number()) return d.fail("expected a number");
    out = in.get<double>();
    return true;
  }
};

template <>
struct JsonCoding<std::string> {
  static void encode(Json& out, const std::string& value) { out = value; }
  static bool decode(const Json& in, std::string& out, JsonDecoder& d) {
    if (!in.is_string()) return d.fail("expected a string");
    out = in.get<std::string>();
    return true;
  }
};

template <>
struct JsonCoding<Date> {
  static void encode(Json& out, Date value) { out = value.secondsSinceReference; }
  static bool decode(const Json& in, Date& out, JsonDecoder& d) {
    if (!in.is_number()) return d.fail("expected a date (seconds since 2001)");
    out = Date{in.get<double>()};
    return true;
  }
};

template <>
struct JsonCoding<Json> {
  static void encode(Json& out, const Json& value) { out = value; }
  static bool decode(const Json& in, Json& out, JsonDecoder&) {
    out = in;
    return true;
  }
};

template <class T>
struct JsonCoding<std::optional<T>> {
  static void encode(Json& out, const std::optional<T>& value) {
    if (value) {
      JsonCoding<T>::encode(out, *value);
    } else {
      out = nullptr;
    }
  }
  static bool decode(const Json& in, std::optional<T>& out, JsonDecoder& d) {
    if (in.is_null()) {
      out.reset();
      return true;
    }
    T v{};
    if (!d.value(in, v)) return false;
    out = std::move(v);
    return true;
  }
};

template <class T>
struct JsonCoding<std::vector<T>> {
  static void encode(Json& out, const std::vector<T>& values) {
    out = Json::array();
    for (const auto& v : values) {
      Json element;
      JsonCoding<T>::encode(element, v);
      out.push_back(std::move(element));
    }
  }
  static bool decode(const Json& in, std::vector<T>& out, JsonDecoder& d) {
    if (!in.is_array()) return d.fail("expected an array");
    std::vector<T> decoded;
    decoded.reserve(in.size());
    for (std::size_t i = 0; i < in.size(); ++i) {
      T v{};
      if (!d.element(in[i], i, v)) return false;
      decoded.push_back(std::move(v));
    }
    out = std::move(decoded);
    return true;
  }
};

// Dictionaries with string keys (in any key order of their own), written in
// key order for stable bytes.
template <class T, class Compare>
struct JsonCoding<std::map<std::string, T, Compare>> {
  static void encode(Json& out, const std::map<std::string, T, Compare>& values) {
    out = Json::object();
    for (const auto& [key, v] : values) {
      Json element;
      JsonCoding<T>::encode(element, v);
      out[key] = std::move(element);
    }
  }
  static bool decode(const Json& in, std::map<std::string, T, Compare>& out, JsonDecoder& d) {
    if (!in.is_object()) return d.fail("expected an object");
    std::map<std::string, T, Compare> decoded;
    for (auto it = in.begin(); it != in.end(); ++it) {
      T v{};
      if (!d.member(it.value(), it.key(), v)) return false;
      decoded.emplace(it.key(), std::move(v));
    }
    out = std::move(decoded);
    return true;
  }
};

template <JsonNamedEnum E>
struct JsonCoding<E> {
  static void encode(Json& out, E value) { out = std::string(enumToName<E>(jsonEnumNames(value), value)); }
  static bool decode(const Json& in, E& out, JsonDecoder& d) {
    if (!in.is_string()) return d.fail("expected a string");
    auto found = enumFromName<E>(jsonEnumNames(E{}), in.get_ref<const std::string&>());
    if (!found) return d.fail("unknown value \"" + in.get<std::string>() + "\"");
    out = *found;
    return true;
  }
};

// Records: anything with toJson/fromJson free functions found by ADL.
template <class T>
concept JsonRecord = requires(Json& out, const Json& in, const T& cv, T& v, JsonDecoder& d) {
  toJson(out, cv);
  { fromJson(in, v, d) } -> std::convertible_to<bool>;
};

template <JsonRecord T>
  requires(!std::is_enum_v<T>)
struct JsonCoding<T> {
  static void encode(Json& out, const T& value) { toJson(out, value); }
  static bool decode(const Json& in, T& out, JsonDecoder& d) { return fromJson(in, out, d); }
};

// Records that are only ever read (server replies) define fromJson alone;
// encoding one does not compile.
template <class T>
concept JsonReadOnlyRecord = !JsonRecord<T> && requires(const Json& in, T& v, JsonDecoder& d) {
  { fromJson(in, v, d) } -> std::convertible_to<bool>;
};

template <JsonReadOnlyRecord T>
  requires(!std::is_enum_v<T>)
struct JsonCoding<T> {
  static bool decode(const Json& in, T& out, JsonDecoder& d) { return fromJson(in, out, d); }
};

}  // namespace tarnwick

// PrefValue: one value of the preferences store.
//
// A value is exactly one of: Bool, Int64, Double, String (UTF-8), Data
// (bytes), Array of values, or Dictionary of values under String keys. Arrays
// and dictionaries nest freely. The kinds stay distinct: a Bool is never an
// Int64 and an Int64 is never a Double, so what was written is what is read.
//
// Reading a value as a given kind follows one rule, used by the store's typed
// reads as well:
//   - a value of that kind gives itself;
//   - an Int64 read as Double converts (values beyond 2^53 round to the
//     nearest double);
//   - a Double read as Int64 converts only when it is integral and exactly
//     representable in int64 (so 3.0 gives 3, while 3.5, NaN, infinities and
//     1e19 give nothing; -0.0 gives 0);
//   - every other kind gives nothing (std::nullopt). A String "true" is not a
//     Bool, and an Int64 1 is not a Bool either.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "support/Result.h"

namespace tarnwick {

// The integer types a PrefValue takes as an Int64: those that fit in int64,
// except bool and the character types (which would turn 'x' into a number).
// uint64_t is left out on purpose: cast it explicitly after checking its range.
template <class I>
concept PrefInteger = std::integral<I> && !std::same_as<I, bool> && !std::same_as<I, char> &&
                      !std::same_as<I, wchar_t> && !std::same_as<I, char8_t> && !std::same_as<I, char16_t> &&
                      !std::same_as<I, char32_t> && (std::is_signed_v<I> || sizeof(I) < sizeof(std::int64_t));

class PrefValue {
 public:
  using Data = std::vector<std::uint8_t>;
  using Array = std::vector<PrefValue>;
  // Keys compare bytewise; std::less<> allows lookups by std::string_view.
  using Dictionary = std::map<std::string, PrefValue, std::less<>>;

  enum class Type { boolean, integer, real, string, data, array, dictionary };

  PrefValue(bool value) : value_(value) {}
  // Any integer type that fits in int64 (see PrefInteger).
  template <PrefInteger I>
  PrefValue(I value) : value_(static_cast<std::int64_t>(value)) {}
  PrefValue(double value) : value_(value) {}
  PrefValue(std::string value) : value_(std::move(value)) {}
  PrefValue(std::string_view value) : value_(std::string(value)) {}
  // Without this a string literal would silently become a Bool.
  PrefValue(const char* value) : value_(std::string(value)) {}
  PrefValue(Data value) : value_(std::move(value)) {}
  PrefValue(Array value) : value_(std::move(value)) {}
  PrefValue(Dictionary value) : value_(std::move(value)) {}

  Type type() const { return static_cast<Type>(value_.index()); }

  // Strict reads, following the rule at the top of this file.
  std::optional<bool> boolValue() const;
  std::optional<std::int64_t> intValue() const;
  std::optional<double> doubleValue() const;
  std::optional<std::string> stringValue() const;
  std::optional<Data> dataValue() const;
  std::optional<Array> arrayValue() const;
  std::optional<Dictionary> dictionaryValue() const;

  // The stored alternative without copying, or nullptr for another kind (no
  // widening here). T is one of bool, std::int64_t, double, std::string, Data,
  // Array, Dictionary.
  template <class T>
  const T* getIf() const {
    return std::get_if<T>(&value_);
  }
  template <class T>
  T* getIf() {
    return std::get_if<T>(&value_);
  }

  // Equality of the stored representation: same kind and same contents, with
  // doubles compared bit for bit (a NaN equals the identical NaN, and 0.0
  // differs from -0.0). Int64 1 and Double 1.0 differ.
  friend bool operator==(const PrefValue& a, const PrefValue& b);

 private:
  std::variant<bool, std::int64_t, double, std::string, Data, Array, Dictionary> value_;
};

enum class PrefEncodeError {
  tooDeep,  // nested beyond kMaxPrefValueDepth: it could not be read back
};

enum class PrefDecodeError {
  empty,           // no bytes at all
  unknownVersion,  // written by a newer format
  truncated,       // ended inside a value
  badTag,          // unknown kind byte
  tooDeep,         // nesting beyond kMaxPrefValueDepth
  duplicateKey,    // a dictionary holds the same key twice
  trailingBytes,   // bytes left after the value
};

// Nesting limit: arrays and dictionaries may sit this many levels inside the
// top value. Decoding enforces it so that a corrupt row cannot exhaust the
// stack, and encoding refuses deeper values so that nothing is written that
// could not be read back.
inline constexpr int kMaxPrefValueDepth = 200;

// The lossless binary form of a value, used by the SQLite store:
//   byte 0       format version, 1
//   then         one encoded value:
//     'F' / 'T'  Bool false / true
//     'I'        Int64, 8 bytes big-endian two's complement
//     'D'        Double, its 8 IEEE-754 bytes big-endian (bit-exact, NaN
//                payloads and signed zeros included)
//     'S' / 'X'  String / Data: length (LEB128) then the bytes
//     'A'        Array: count (LEB128) then the values
//     'M'        Dictionary: count (LEB128) then, per entry in key order, key
//                length (LEB128), key bytes, value
Result<std::vector<std::uint8_t>, PrefEncodeError> encodePrefValue(const PrefValue& value);
Result<PrefValue, PrefDecodeError> decodePrefValue(std::span<const std::uint8_t> bytes);

}  // namespace tarnwick

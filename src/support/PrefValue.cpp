#include "support/PrefValue.h"

#include <bit>
#include <cmath>

namespace tarnwick {

std::optional<bool> PrefValue::boolValue() const {
  if (const bool* b = getIf<bool>()) return *b;
  return std::nullopt;
}

std::optional<std::int64_t> PrefValue::intValue() const {
  if (const std::int64_t* i = getIf<std::int64_t>()) return *i;
  if (const double* d = getIf<double>()) {
    // [-2^63, 2^63) is the range of int64; both bounds are exact doubles, and
    // an integral double inside it converts without loss. NaN fails both tests.
    constexpr double kLow = -9223372036854775808.0;
    constexpr double kHigh = 9223372036854775808.0;
    if (*d >= kLow && *d < kHigh && std::trunc(*d) == *d) return static_cast<std::int64_t>(*d);
  }
  return std::nullopt;
}

std::optional<double> PrefValue::doubleValue() const {
  if (const double* d = getIf<double>()) return *d;
  if (const std::int64_t* i = getIf<std::int64_t>()) return static_cast<double>(*i);
  return std::nullopt;
}

std::optional<std::string> PrefValue::stringValue() const {
  if (const std::string* s = getIf<std::string>()) return *s;
  return std::nullopt;
}

std::optional<PrefValue::Data> PrefValue::dataValue() const {
  if (const Data* d = getIf<Data>()) return *d;
  return std::nullopt;
}

std::optional<PrefValue::Array> PrefValue::arrayValue() const {
  if (const Array* a = getIf<Array>()) return *a;
  return std::nullopt;
}

std::optional<PrefValue::Dictionary> PrefValue::dictionaryValue() const {
  if (const Dictionary* d = getIf<Dictionary>()) return *d;
  return std::nullopt;
}

bool operator==(const PrefValue& a, const PrefValue& b) {
  if (a.value_.index() != b.value_.index()) return false;
  if (const double* da = a.getIf<double>()) {
    return std::bit_cast<std::uint64_t>(*da) == std::bit_cast<std::uint64_t>(*b.getIf<double>());
  }
  // The remaining alternatives have exact equality; arrays and dictionaries
  // compare their elements through this operator again.
  return a.value_ == b.value_;
}

// ------------------------------------------------------------------ coding

namespace {

constexpr std::uint8_t kFormatVersion = 1;

class Writer {
 public:
  bool write(const PrefValue& value, int depth) {
    if (depth > kMaxPrefValueDepth) return false;
    switch (value.type()) {
      case PrefValue::Type::boolean:
        out_.push_back(*value.getIf<bool>() ? 'T' : 'F');
        return true;
      case PrefValue::Type::integer:
        out_.push_back('I');
        fixed(static_cast<std::uint64_t>(*value.getIf<std::int64_t>()));
        return true;
      case PrefValue::Type::real:
        out_.push_back('D');
        fixed(std::bit_cast<std::uint64_t>(*value.getIf<double>()));
        return true;
      case PrefValue::Type::string: {
        const std::string& s = *value.getIf<std::string>();
        out_.push_back('S');
        bytes(s.data(), s.size());
        return true;
      }
      case PrefValue::Type::data: {
        const PrefValue::Data& d = *value.getIf<PrefValue::Data>();
        out_.push_back('X');
        bytes(d.data(), d.size());
        return true;
      }
      case PrefValue::Type::array: {
        const PrefValue::Array& a = *value.getIf<PrefValue::Array>();
        out_.push_back('A');
        varint(a.size());
        for (const PrefValue& element : a) {
          if (!write(element, depth + 1)) return false;
        }
        return true;
      }
      case PrefValue::Type::dictionary: {
        const PrefValue::Dictionary& m = *value.getIf<PrefValue::Dictionary>();
        out_.push_back('M');
        varint(m.size());
        for (const auto& [key, element] : m) {
          bytes(key.data(), key.size());
          if (!write(element, depth + 1)) return false;
        }
        return true;
      }
    }
    return false;
  }

  std::vector<std::uint8_t> take() { return std::move(out_); }
  void byte(std::uint8_t b) { out_.push_back(b); }

 private:
  void fixed(std::uint64_t v) {
    for (int shift = 56; shift >= 0; shift -= 8) out_.push_back(static_cast<std::uint8_t>(v >> shift));
  }
  void varint(std::uint64_t v) {
    while (v >= 0x80) {
      out_.push_back(static_cast<std::uint8_t>(v | 0x80));
      v >>= 7;
    }
    out_.push_back(static_cast<std::uint8_t>(v));
  }
  void bytes(const void* data, std::size_t size) {
    varint(size);
    const auto* p = static_cast<const std::uint8_t*>(data);
    out_.insert(out_.end(), p, p + size);
  }

  std::vector<std::uint8_t> out_;
};

class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> in) : in_(in) {}

  Result<PrefValue, PrefDecodeError> read(int depth) {
    if (depth > kMaxPrefValueDepth) return fail(PrefDecodeError::tooDeep);
    if (pos_ >= in_.size()) return fail(PrefDecodeError::truncated);
    switch (in_[pos_++]) {
      case 'F':
        return PrefValue(false);
      case 'T':
        return PrefValue(true);
      case 'I': {
        std::uint64_t v = 0;
        if (!fixed(v)) return fail(PrefDecodeError::truncated);
        return PrefValue(static_cast<std::int64_t>(v));
      }
      case 'D': {
        std::uint64_t v = 0;
        if (!fixed(v)) return fail(PrefDecodeError::truncated);
        return PrefValue(std::bit_cast<double>(v));
      }
      case 'S': {
        std::string_view s;
        if (!bytes(s)) return fail(PrefDecodeError::truncated);
        return PrefValue(std::string(s));
      }
      case 'X': {
        std::string_view s;
        if (!bytes(s)) return fail(PrefDecodeError::truncated);
        const auto* p = reinterpret_cast<const std::uint8_t*>(s.data());
        return PrefValue(PrefValue::Data(p, p + s.size()));
      }
      case 'A': {
        std::uint64_t count = 0;
        // Every element takes at least one byte, which bounds a lying count
        // before anything is reserved.
        if (!varint(count) || count > remaining()) return fail(PrefDecodeError::truncated);
        PrefValue::Array array;
        array.reserve(static_cast<std::size_t>(count));
        for (std::uint64_t i = 0; i < count; ++i) {
          auto element = read(depth + 1);
          if (!element) return fail(element.error());
          array.push_back(std::move(*element));
        }
        return PrefValue(std::move(array));
      }
      case 'M': {
        std::uint64_t count = 0;
        if (!varint(count) || count > remaining()) return fail(PrefDecodeError::truncated);
        PrefValue::Dictionary dictionary;
        for (std::uint64_t i = 0; i < count; ++i) {
          std::string_view key;
          if (!bytes(key)) return fail(PrefDecodeError::truncated);
          auto element = read(depth + 1);
          if (!element) return fail(element.error());
          if (!dictionary.emplace(std::string(key), std::move(*element)).second) {
            return fail(PrefDecodeError::duplicateKey);
          }
        }
        return PrefValue(std::move(dictionary));
      }
      default:
        return fail(PrefDecodeError::badTag);
    }
  }

  std::size_t remaining() const { return in_.size() - pos_; }
  bool atEnd() const { return pos_ == in_.size(); }
  std::uint8_t next() { return in_[pos_++]; }

 private:
  bool fixed(std::uint64_t& v) {
    if (remaining() < 8) return false;
    v = 0;
    for (int i = 0; i < 8; ++i) v = (v << 8) | in_[pos_++];
    return true;
  }
  bool varint(std::uint64_t& v) {
    v = 0;
    for (int shift = 0; shift < 64; shift += 7) {
      if (pos_ >= in_.size()) return false;
      const std::uint8_t b = in_[pos_++];
      v |= static_cast<std::uint64_t>(b & 0x7f) << shift;
      if ((b & 0x80) == 0) return true;
    }
    return false;  // longer than any 64-bit length
  }
  bool bytes(std::string_view& out) {
    std::uint64_t size = 0;
    if (!varint(size) || size > remaining()) return false;
    out = std::string_view(reinterpret_cast<const char*>(in_.data() + pos_), static_cast<std::size_t>(size));
    pos_ += static_cast<std::size_t>(size);
    return true;
  }

  std::span<const std::uint8_t> in_;
  std::size_t pos_ = 0;
};

}  // namespace

Result<std::vector<std::uint8_t>, PrefEncodeError> encodePrefValue(const PrefValue& value) {
  Writer writer;
  writer.byte(kFormatVersion);
  if (!writer.write(value, 0)) return fail(PrefEncodeError::tooDeep);
  return writer.take();
}

Result<PrefValue, PrefDecodeError> decodePrefValue(std::span<const std::uint8_t> bytes) {
  Reader reader(bytes);
  if (reader.atEnd()) return fail(PrefDecodeError::empty);
  if (reader.next() != kFormatVersion) return fail(PrefDecodeError::unknownVersion);
  auto value = reader.read(0);
  if (!value) return value;
  if (!reader.atEnd()) return fail(PrefDecodeError::trailingBytes);
  return value;
}

}  // namespace tarnwick

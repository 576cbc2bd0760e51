#include "support/Text.h"

#include <unicode/brkiter.h>
#include <unicode/bytestream.h>
#include <unicode/listformatter.h>
#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/numberformatter.h>
#include <unicode/ucasemap.h>
#include <unicode/uchar.h>
#include <unicode/utext.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <climits>
#include <limits>
#include <memory>

#include <fmt/format.h>

namespace tarnwick {

namespace {

// ICU takes 32-bit lengths; longer texts are left alone by the transforms.
bool fitsIcu(std::string_view text) { return text.size() <= static_cast<std::size_t>(INT32_MAX); }

icu::Locale localeFor(std::string_view localeId) {
  // Locale ids are short; copying keeps the constructor's C string terminated.
  const std::string id(localeId);
  icu::Locale locale = icu::Locale::createCanonical(id.c_str());
  if (locale.isBogus()) return icu::Locale::getRoot();
  return locale;
}

std::string normalized(std::string_view utf8, const icu::Normalizer2* (*instance)(UErrorCode&)) {
  if (!fitsIcu(utf8) || !isValidUtf8(utf8)) return std::string(utf8);
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* normalizer = instance(status);
  if (U_FAILURE(status) || normalizer == nullptr) return std::string(utf8);
  std::string out;
  icu::StringByteSink<std::string> sink(&out, static_cast<int32_t>(utf8.size()));
  normalizer->normalizeUTF8(0, icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())),
                            sink, nullptr, status);
  if (U_FAILURE(status)) return std::string(utf8);
  return out;
}

std::string uppercasedIn(std::string_view utf8, const char* localeId) {
  if (utf8.empty() || !fitsIcu(utf8) || !isValidUtf8(utf8)) return std::string(utf8);
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<UCaseMap, decltype(&ucasemap_close)> map(ucasemap_open(localeId, 0, &status),
                                                           &ucasemap_close);
  if (U_FAILURE(status) || !map) return std::string(utf8);

  const auto sourceLength = static_cast<int32_t>(utf8.size());
  // Upper-casing rarely grows text by more than a few bytes; ICU reports the
  // exact size when the first guess is short.
  std::string out(utf8.size() + 16, '\0');
  int32_t length = ucasemap_utf8ToUpper(map.get(), out.data(), static_cast<int32_t>(out.size()),
                                        utf8.data(), sourceLength, &status);
  if (status == U_BUFFER_OVERFLOW_ERROR) {
    status = U_ZERO_ERROR;
    out.assign(static_cast<std::size_t>(length), '\0');
    length = ucasemap_utf8ToUpper(map.get(), out.data(), static_cast<int32_t>(out.size()),
                                  utf8.data(), sourceLength, &status);
  }
  if (U_FAILURE(status)) return std::string(utf8);
  out.resize(static_cast<std::size_t>(length));
  return out;
}

std::string plainDigits(std::int64_t value) { return fmt::format("{}", value); }

std::string formatted(const icu::number::LocalizedNumberFormatter& formatter, double value,
                      std::string_view fallbackOnFailure) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::number::FormattedNumber number = formatter.formatDouble(value, status);
  std::string out;
  if (U_SUCCESS(status)) number.toString(status).toUTF8String(out);
  if (U_FAILURE(status)) return std::string(fallbackOnFailure);
  return out;
}

}  // namespace

bool isValidUtf8(std::string_view bytes) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const auto* end = p + bytes.size();
  while (p < end) {
    const unsigned char lead = *p;
    if (lead < 0x80) {
      ++p;
      continue;
    }
    std::size_t extra = 0;
    unsigned char low = 0x80;  // allowed range of the second byte
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
      extra = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      extra = 2;
      if (lead == 0xE0) low = 0xA0;   // no overlong three-byte forms
      if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      extra = 3;
      if (lead == 0xF0) low = 0x90;   // no overlong four-byte forms
      if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
    } else {
      return false;  // continuation byte, overlong two-byte lead, or 0xF5..0xFF
    }
    if (static_cast<std::size_t>(end - p) <= extra) return false;
    if (p[1] < low || p[1] > high) return false;
    for (std::size_t i = 2; i <= extra; ++i) {
      if (p[i] < 0x80 || p[i] > 0xBF) return false;
    }
    p += extra + 1;
  }
  return true;
}

std::string normalizedNfc(std::string_view utf8) {
  return normalized(utf8, &icu::Normalizer2::getNFCInstance);
}

std::string normalizedNfd(std::string_view utf8) {
  return normalized(utf8, &icu::Normalizer2::getNFDInstance);
}

std::string uppercased(std::string_view utf8) { return uppercasedIn(utf8, ""); }

std::string uppercased(std::string_view utf8, std::string_view localeId) {
  return uppercasedIn(utf8, localeFor(localeId).getName());
}

namespace {

// The code point at `at` and the offset after it; an ill-formed sequence
// reads as one code point that is not white space.
std::pair<UChar32, std::size_t> codePointAt(std::string_view utf8, std::size_t at) {
  int32_t next = static_cast<int32_t>(at);
  UChar32 c = 0;
  U8_NEXT(utf8.data(), next, static_cast<int32_t>(utf8.size()), c);
  return {c, static_cast<std::size_t>(next)};
}

bool isWhiteAt(std::string_view utf8, std::size_t at, std::size_t& after) {
  const auto [c, next] = codePointAt(utf8, at);
  after = next;
  return c >= 0 && u_isUWhiteSpace(c);
}

}  // namespace

namespace {

bool isScalar(char32_t c) { return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF); }

bool inCategories(char32_t c, uint32_t mask) {
  return isScalar(c) && (U_GET_GC_MASK(static_cast<UChar32>(c)) & mask) != 0;
}

}  // namespace

bool isLetterScalar(char32_t scalar) { return inCategories(scalar, U_GC_L_MASK); }
bool isNumberScalar(char32_t scalar) { return inCategories(scalar, U_GC_N_MASK); }
bool isWhiteSpaceScalar(char32_t scalar) { return isScalar(scalar) && u_isUWhiteSpace(static_cast<UChar32>(scalar)); }
bool isAlphanumericScalar(char32_t scalar) { return inCategories(scalar, U_GC_L_MASK | U_GC_M_MASK | U_GC_N_MASK); }

std::u32string unicodeScalars(std::string_view utf8) {
  std::u32string out;
  out.reserve(utf8.size());
  for (std::size_t at = 0; at < utf8.size();) {
    // U8_NEXT takes int32_t offsets: walk long texts in windows.
    const std::size_t window = std::min<std::size_t>(utf8.size() - at, 1u << 30);
    const std::string_view part = utf8.substr(at, window);
    int32_t next = 0;
    const auto size = static_cast<int32_t>(part.size());
    while (next < size) {
      UChar32 c = 0;
      U8_NEXT(part.data(), next, size, c);
      out.push_back(c < 0 ? U'\uFFFD' : static_cast<char32_t>(c));
    }
    at += static_cast<std::size_t>(next);
  }
  return out;
}

std::string utf8FromScalars(std::u32string_view scalars) {
  std::string out;
  out.reserve(scalars.size());
  for (char32_t c : scalars) {
    if (!isScalar(c)) c = 0xFFFD;
    uint8_t bytes[U8_MAX_LENGTH];
    int32_t length = 0;
    UBool error = false;
    U8_APPEND(bytes, length, U8_MAX_LENGTH, static_cast<UChar32>(c), error);
    out.append(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(length));
  }
  return out;
}

std::string_view trimmedWhitespace(std::string_view utf8) {
  if (!fitsIcu(utf8)) return utf8;
  std::size_t start = 0;
  for (std::size_t after = 0; start < utf8.size() && isWhiteAt(utf8, start, after);) start = after;
  std::size_t end = start;
  for (std::size_t at = start, after = 0; at < utf8.size(); at = after) {
    if (!isWhiteAt(utf8, at, after)) end = after;
  }
  return utf8.substr(start, end - start);
}

std::string collapsedWhitespace(std::string_view utf8) {
  const std::string_view text = trimmedWhitespace(utf8);
  std::string out;
  bool inGap = false;
  for (std::size_t at = 0, after = 0; at < text.size(); at = after) {
    if (isWhiteAt(text, at, after)) {
      inGap = true;
      continue;
    }
    if (inGap) out.push_back(' ');
    inGap = false;
    out.append(text.substr(at, after - at));
  }
  return out;
}

namespace {

// Walks the grapheme cluster boundaries of `utf8` after its start, in order,
// as byte offsets, until `step` answers false. False when ICU could not
// walk the text at all.
template <class Step>
bool walkGraphemeBoundaries(std::string_view utf8, Step step) {
  if (!fitsIcu(utf8)) return false;

  // Building a break iterator loads its rules; keystroke handling asks often,
  // so each thread keeps one and rebinds it to the text.
  thread_local std::unique_ptr<icu::BreakIterator> iterator = [] {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> made(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status)) made.reset();
    return made;
  }();
  if (!iterator) return false;

  UErrorCode status = U_ZERO_ERROR;
  UText text = UTEXT_INITIALIZER;
  utext_openUTF8(&text, utf8.data(), static_cast<int64_t>(utf8.size()), &status);
  if (U_FAILURE(status)) return false;
  iterator->setText(&text, status);
  const bool walked = U_SUCCESS(status);
  if (walked) {
    iterator->first();
    // Over a UTF-8 text the iterator's positions are byte offsets.
    for (int32_t at = iterator->next(); at != icu::BreakIterator::DONE; at = iterator->next()) {
      if (!step(static_cast<std::size_t>(at))) break;
    }
  }
  // Unbind before the UText goes away; the iterator outlives this call.
  UErrorCode resetStatus = U_ZERO_ERROR;
  UText empty = UTEXT_INITIALIZER;
  utext_openUTF8(&empty, "", 0, &resetStatus);
  iterator->setText(&empty, resetStatus);
  utext_close(&empty);
  utext_close(&text);
  return walked;
}

}  // namespace

std::size_t graphemeCount(std::string_view utf8) {
  if (utf8.empty()) return 0;
  std::size_t count = 0;
  if (!walkGraphemeBoundaries(utf8, [&](std::size_t) { return ++count, true; })) return 0;
  return count;
}

std::string_view graphemePrefix(std::string_view utf8, std::size_t count) {
  if (count == 0) return utf8.substr(0, 0);
  std::size_t seen = 0;
  std::size_t end = utf8.size();
  if (!walkGraphemeBoundaries(utf8, [&](std::size_t at) {
        if (++seen < count) return true;
        end = at;
        return false;
      })) {
    return utf8;
  }
  return utf8.substr(0, end);
}

std::string currentLocaleId() { return icu::Locale::getDefault().getName(); }

std::string formatGroupedInteger(std::int64_t value, std::string_view localeId) {
  const auto formatter = icu::number::NumberFormatter::withLocale(localeFor(localeId))
                             .grouping(UNUM_GROUPING_AUTO);
  UErrorCode status = U_ZERO_ERROR;
  const icu::number::FormattedNumber number = formatter.formatInt(value, status);
  std::string out;
  if (U_SUCCESS(status)) number.toString(status).toUTF8String(out);
  if (U_FAILURE(status)) return plainDigits(value);
  return out;
}

std::string formatDecimal(double value, int maxFractionDigits, int minFractionDigits,
                          std::string_view localeId) {
  // ICU accepts up to 999 fraction digits.
  constexpr int kMaxDigits = 999;
  const int minimum = std::clamp(minFractionDigits, 0, kMaxDigits);
  const int maximum = std::clamp(std::max(maxFractionDigits, minimum), 0, kMaxDigits);
  const auto formatter =
      icu::number::NumberFormatter::withLocale(localeFor(localeId))
          .grouping(UNUM_GROUPING_AUTO)
          .precision(icu::number::Precision::minMaxFraction(minimum, maximum));
  return formatted(formatter, value, fmt::format("{}", value));
}

std::string formatPercentValue(double percent, int maxFractionDigits, std::string_view localeId) {
  const int maximum = std::clamp(maxFractionDigits, 0, 999);
  const auto formatter = icu::number::NumberFormatter::withLocale(localeFor(localeId))
                             .grouping(UNUM_GROUPING_AUTO)
                             .unit(icu::MeasureUnit::getPercent())
                             .precision(icu::number::Precision::minMaxFraction(0, maximum));
  return formatted(formatter, percent, fmt::format("{}%", percent));
}

std::string formatCompactInteger(std::int64_t value, std::string_view localeId) {
  const auto formatter = icu::number::NumberFormatter::withLocale(localeFor(localeId))
                             .notation(icu::number::Notation::compactShort());
  UErrorCode status = U_ZERO_ERROR;
  const icu::number::FormattedNumber number = formatter.formatInt(value, status);
  std::string out;
  if (U_SUCCESS(status)) number.toString(status).toUTF8String(out);
  if (U_FAILURE(status)) return plainDigits(value);
  return out;
}

std::string formatConjunctionList(const std::vector<std::string>& items, std::string_view localeId) {
  if (items.empty()) return {};
  std::vector<icu::UnicodeString> texts;
  texts.reserve(items.size());
  for (const std::string& item : items)
    texts.push_back(icu::UnicodeString::fromUTF8(icu::StringPiece(item.data(), static_cast<int32_t>(item.size()))));
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::ListFormatter> formatter(
      icu::ListFormatter::createInstance(localeFor(localeId), ULISTFMT_TYPE_AND, ULISTFMT_WIDTH_WIDE, status));
  icu::UnicodeString joined;
  if (U_SUCCESS(status) && formatter)
    formatter->format(texts.data(), static_cast<int32_t>(texts.size()), joined, status);
  if (U_FAILURE(status) || !formatter) {
    // Never lose a name: a plain comma list.
    std::string out;
    for (const std::string& item : items) out += (out.empty() ? "" : ", ") + item;
    return out;
  }
  std::string out;
  joined.toUTF8String(out);
  return out;
}

}  // namespace tarnwick

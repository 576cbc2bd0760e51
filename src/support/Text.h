// Unicode text helpers on UTF-8 strings, and locale number formatting.
//
// All text in the core is UTF-8 in std::string. These helpers wrap ICU so
// that no caller deals with UTF-16 or ICU types.
//
// Ill-formed UTF-8 never crashes and never loses bytes silently:
//   - the transforming helpers (normalisation, upper-casing) return such input
//     unchanged, byte for byte;
//   - graphemeCount counts each maximal ill-formed sequence as one U+FFFD
//     replacement character, which is one cluster of its own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick {

// Whether the bytes are well-formed UTF-8: shortest forms only, no encoded
// surrogates, nothing above U+10FFFF. The empty string is valid.
bool isValidUtf8(std::string_view bytes);

// Canonical composition (NFC) and canonical decomposition (NFD).
std::string normalizedNfc(std::string_view utf8);
std::string normalizedNfd(std::string_view utf8);

// Full Unicode upper-casing without locale rules ("ß" becomes "SS", "i"
// becomes "I" everywhere).
std::string uppercased(std::string_view utf8);

// Full upper-casing with the rules of a locale, given as an ICU or BCP 47
// identifier: with "tr" or "az", "i" becomes "İ". An unknown identifier
// falls back to the locale-independent rules.
std::string uppercased(std::string_view utf8, std::string_view localeId);

// The number of user-perceived characters (extended grapheme clusters): a
// flag, a base letter with its combining marks, or a joined emoji sequence
// each count once.
std::size_t graphemeCount(std::string_view utf8);

// The first `count` grapheme clusters of `utf8` (all of it when it has no
// more); a cut never splits a cluster. A view into `utf8`.
std::string_view graphemePrefix(std::string_view utf8, std::size_t count);

// `utf8` without the Unicode white space (spaces, tabs, line breaks, the
// other White_Space characters) at either end.
std::string_view trimmedWhitespace(std::string_view utf8);

// The pieces of `utf8` between runs of Unicode white space, empty pieces
// dropped, joined by one space each: "  a \t b " becomes "a b".
std::string collapsedWhitespace(std::string_view utf8);

// Unicode properties of one scalar (code point), for rules that judge text
// character by character:
// - a letter: general category L (Lu, Ll, Lt, Lm, Lo);
// - a number: general category N (Nd, Nl, No);
// - white space: the White_Space property (spaces, tabs, line breaks);
// - alphanumeric: a letter, a mark (M) or a number.
// Values that are not scalars (surrogates, above U+10FFFF) have none of them.
bool isLetterScalar(char32_t scalar);
bool isNumberScalar(char32_t scalar);
bool isWhiteSpaceScalar(char32_t scalar);
bool isAlphanumericScalar(char32_t scalar);

// The scalars of `utf8` in order; each maximal ill-formed sequence reads as
// one U+FFFD. And back: the UTF-8 of `scalars`, a non-scalar written as U+FFFD.
std::u32string unicodeScalars(std::string_view utf8);
std::string utf8FromScalars(std::u32string_view scalars);

// The identifier of the user's current locale as ICU reads it from the
// environment (for example "en_US" or "de_DE"); "en_US_POSIX" when the
// environment names none.
std::string currentLocaleId();

// A whole number with the locale's digit grouping: 1234567 in "en_US" is
// "1,234,567", in "de_DE" "1.234.567".
std::string formatGroupedInteger(std::int64_t value, std::string_view localeId = "en_US");

// A decimal number with grouping and between minFractionDigits and
// maxFractionDigits fraction digits, in the locale's marks. Rounding is ICU's
// default, half-even on the decimal value of the double: with no fraction
// digits 2.5 gives "2" and 3.5 gives "4"; with one, 0.25 gives "0.2" and 1.26
// gives "1.3". Negative digit counts count as 0, and a minimum above the
// maximum raises the maximum to it. Not-a-number and infinities come out in
// the locale's symbols ("NaN", "∞", "-∞" in English).
std::string formatDecimal(double value, int maxFractionDigits, int minFractionDigits,
                          std::string_view localeId = "en_US");

// A percentage (12.5 stands for 12.5 %) with grouping, 0 to maxFractionDigits
// fraction digits and the locale's percent sign and minus, rounded as
// `formatDecimal`: 12.5 in "en_US" is "12.5%", in "de_DE" "12,5 %" (a
// no-break space before the sign); -4 in "en_US" is "-4%".
std::string formatPercentValue(double percent, int maxFractionDigits, std::string_view localeId = "en_US");

// A whole number in the locale's short compact notation: 12345 in "en_US"
// is "12K", 1234 "1.2K", 999 "999".
std::string formatCompactInteger(std::int64_t value, std::string_view localeId = "en_US");

// Names joined as the locale's standard conjunction list: in "en_US" "A",
// "A and B", "A, B, and C"; none gives "".
std::string formatConjunctionList(const std::vector<std::string>& items, std::string_view localeId = "en_US");

}  // namespace tarnwick

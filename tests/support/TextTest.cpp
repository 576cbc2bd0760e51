#include "support/Text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace tarnwick {
namespace {

const std::string kDecomposedE = "e\xCC\x81";  // e + COMBINING ACUTE ACCENT
const std::string kComposedE = "\xC3\xA9";     // U+00E9

TEST(IsValidUtf8, AcceptsWellFormedAndRejectsEveryIllFormedShape) {
  struct Case {
    std::string bytes;
    bool valid;
    const char* what;
  };
  const std::vector<Case> cases{
      {"", true, "empty"},
      {"Kobold", true, "ASCII"},
      {kComposedE, true, "two-byte"},
      {"\xE2\x82\xAC", true, "three-byte (euro sign)"},
      {"\xF0\x9F\x90\x89", true, "four-byte (emoji)"},
      {"\xED\x9F\xBF", true, "U+D7FF, just below the surrogates"},
      {"\xEF\xBF\xBF", true, "U+FFFF"},
      {"\xF4\x8F\xBF\xBF", true, "U+10FFFF, the last scalar"},
      {std::string("a\0b", 3), true, "embedded NUL"},
      {"\xC3", false, "truncated two-byte"},
      {"\xF0\x9F\x90", false, "truncated four-byte"},
      {"\x80", false, "lone continuation byte"},
      {"\xC0\xAF", false, "overlong two-byte"},
      {"\xC1\xBF", false, "overlong two-byte, highest"},
      {"\xE0\x80\xAF", false, "overlong three-byte"},
      {"\xF0\x8F\xBF\xBF", false, "overlong four-byte"},
      {"\xED\xA0\x80", false, "encoded surrogate"},
      {"\xF4\x90\x80\x80", false, "above U+10FFFF"},
      {"\xF5\x80\x80\x80", false, "lead byte F5"},
      {"\xFF", false, "byte FF"},
      {"\xC3\x28", false, "bad continuation"},
      {"abc\xE2\x82", false, "truncated at the end after valid text"},
  };
  for (const Case& c : cases) EXPECT_EQ(isValidUtf8(c.bytes), c.valid) << c.what;
}

TEST(Normalization, ComposesAndDecomposesCanonically) {
  EXPECT_EQ(normalizedNfc(kDecomposedE), kComposedE);
  EXPECT_EQ(normalizedNfd(kComposedE), kDecomposedE);
  EXPECT_EQ(normalizedNfc("Ogr" + kDecomposedE + "moch"), "Ogr" + kComposedE + "moch");
  EXPECT_EQ(normalizedNfc("plain"), "plain");
  EXPECT_EQ(normalizedNfc(""), "");
  // Canonical reordering: cedilla (class 202) sorts before acute (230).
  EXPECT_EQ(normalizedNfd("e\xCC\x81\xCC\xA7"), "e\xCC\xA7\xCC\x81");
}

TEST(Normalization, IllFormedInputComesBackUnchanged) {
  const std::string bad = kDecomposedE + "\xFF";
  EXPECT_EQ(normalizedNfc(bad), bad);
  EXPECT_EQ(normalizedNfd(bad), bad);
}

TEST(Uppercased, UsesFullUnicodeMappings) {
  EXPECT_EQ(uppercased("a"), "A");
  EXPECT_EQ(uppercased(kComposedE), "\xC3\x89");                 // É
  EXPECT_EQ(uppercased("stra\xC3\x9F" "e"), "STRASSE");          // ß grows to SS
  EXPECT_EQ(uppercased("i"), "I") << "no locale rules without a locale";
  EXPECT_EQ(uppercased("join/ab-cd"), "JOIN/AB-CD");
  EXPECT_EQ(uppercased(""), "");
}

TEST(Uppercased, FollowsTheLocaleWhenGivenOne) {
  const std::string dottedCapitalI = "\xC4\xB0";  // İ
  EXPECT_EQ(uppercased("i", "tr"), dottedCapitalI);
  EXPECT_EQ(uppercased("i", "tr_TR"), dottedCapitalI);
  EXPECT_EQ(uppercased("i", "tr-TR"), dottedCapitalI) << "BCP 47 form";
  EXPECT_EQ(uppercased("i", "en_US"), "I");
  EXPECT_EQ(uppercased("i", "no-such-locale"), "I");
}

TEST(Uppercased, IllFormedInputComesBackUnchanged) {
  const std::string bad = "ab\xC3";
  EXPECT_EQ(uppercased(bad), bad);
  EXPECT_EQ(uppercased(bad, "tr"), bad);
}

TEST(GraphemeCount, CountsUserPerceivedCharacters) {
  struct Case {
    std::string text;
    std::size_t count;
    const char* what;
  };
  const std::vector<Case> cases{
      {"", 0, "empty"},
      {"A", 1, "one letter"},
      {"Kobold", 6, "a word"},
      {"\xF0\x9F\x87\xBA\xF0\x9F\x87\xB8", 1, "a flag: two regional indicators"},
      {"\xF0\x9F\x87\xBA\xF0\x9F\x87\xB8\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7", 2, "two flags"},
      {kDecomposedE, 1, "e with a combining acute"},
      {"e\xCC\x81\xCC\xA7", 1, "e with two combining marks"},
      {"a" + kDecomposedE + "b", 3, "combining sequence between letters"},
      {"\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7", 1,
       "family joined by zero-width joiners"},
      {"\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD", 1, "emoji with a skin-tone modifier"},
      {"\r\n", 1, "CR LF"},
      {"\xE1\x84\x80\xE1\x85\xA1\xE1\x86\xA8", 1, "a Hangul syllable from jamo"},
  };
  for (const Case& c : cases) EXPECT_EQ(graphemeCount(c.text), c.count) << c.what;
}

TEST(GraphemeCount, IllFormedSequencesCountAsReplacementCharacters) {
  EXPECT_EQ(graphemeCount("a\xFF" "b"), 3u);
  EXPECT_EQ(graphemeCount("\xC3"), 1u);
  EXPECT_EQ(graphemeCount("\xF0\x9F\x90"), 1u) << "a truncated sequence is one replacement";
}

TEST(GraphemePrefix, CutsBetweenClustersOnly) {
  const std::string flag = "\xF0\x9F\x87\xBA\xF0\x9F\x87\xB8";
  const std::string family = "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9";
  struct Case {
    std::string text;
    std::size_t count;
    std::string prefix;
    const char* what;
  };
  const std::vector<Case> cases{
      {"Kobold", 3, "Kob", "plain letters"},
      {"Kobold", 0, "", "nothing"},
      {"Kobold", 6, "Kobold", "exactly the whole"},
      {"Kobold", 40, "Kobold", "more than there is"},
      {"", 5, "", "empty"},
      {"a" + kDecomposedE + "b", 2, "a" + kDecomposedE, "a combining mark stays with its letter"},
      {flag + flag + "x", 1, flag, "a flag is never halved"},
      {family + "!", 1, family, "a joined emoji stays whole"},
      {"a\xFF" "b", 2, "a\xFF", "an ill-formed byte is one cluster"},
  };
  for (const Case& c : cases) EXPECT_EQ(graphemePrefix(c.text, c.count), c.prefix) << c.what;
}

TEST(FormatGroupedInteger, GroupsByLocale) {
  struct Case {
    std::int64_t value;
    const char* locale;
    std::string text;
  };
  const std::vector<Case> cases{
      {1234567, "en_US", "1,234,567"},
      {-1234567, "en_US", "-1,234,567"},
      {999, "en_US", "999"},
      {1000, "en_US", "1,000"},
      {0, "en_US", "0"},
      {std::numeric_limits<std::int64_t>::min(), "en_US", "-9,223,372,036,854,775,808"},
      {1234567, "de_DE", "1.234.567"},
      {1234567, "de-DE", "1.234.567"},
      {1234567, "fr_FR", "1\xE2\x80\xAF" "234\xE2\x80\xAF" "567"},  // narrow no-break spaces
  };
  for (const Case& c : cases) {
    EXPECT_EQ(formatGroupedInteger(c.value, c.locale), c.text) << c.value << " in " << c.locale;
  }
  EXPECT_EQ(formatGroupedInteger(1234567), "1,234,567") << "en_US by default";
}

TEST(FormatDecimal, RoundsHalfEvenOnTheDecimalValue) {
  struct Case {
    double value;
    int maxDigits;
    int minDigits;
    std::string text;
  };
  const std::vector<Case> cases{
      {2.5, 0, 0, "2"},
      {3.5, 0, 0, "4"},
      {-2.5, 0, 0, "-2"},
      {0.25, 1, 0, "0.2"},
      {0.35, 1, 0, "0.4"},   // the double just below 0.35 still reads as 0.35
      {1.26, 1, 0, "1.3"},
      {2.5, 1, 0, "2.5"},
      {3.0, 1, 0, "3"},
      {3.0, 1, 1, "3.0"},
      {1234.5, 1, 0, "1,234.5"},
      {0.4, 2, 0, "0.4"},
      {1.005, 2, 0, "1"},    // 1.005 reads as 1.005: half-even keeps the 0
      {1234567.891, 2, 2, "1,234,567.89"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(formatDecimal(c.value, c.maxDigits, c.minDigits), c.text)
        << c.value << " with " << c.minDigits << "..." << c.maxDigits << " digits";
  }
}

TEST(FormatDecimal, UsesTheLocaleMarksAndToleratesOddArguments) {
  EXPECT_EQ(formatDecimal(1234.5, 1, 0, "de_DE"), "1.234,5");
  EXPECT_EQ(formatDecimal(1.5, 1, 0, "en_US"), "1.5");
  EXPECT_EQ(formatDecimal(1.25, -3, -1), "1") << "negative counts mean no fraction digits";
  EXPECT_EQ(formatDecimal(1.0, 0, 2), "1.00") << "a minimum above the maximum raises it";
  EXPECT_EQ(formatDecimal(std::numeric_limits<double>::quiet_NaN(), 1, 0), "NaN");
  EXPECT_EQ(formatDecimal(std::numeric_limits<double>::infinity(), 1, 0), "\xE2\x88\x9E");
  EXPECT_EQ(formatDecimal(-std::numeric_limits<double>::infinity(), 1, 0), "-\xE2\x88\x9E");
}

TEST(FormatPercentValue, WritesTheLocalesPercentSignMinusAndFractionDigits) {
  struct Case {
    double percent;
    int maxDigits;
    const char* locale;
    const char* text;
  } const cases[] = {
      {12.5, 1, "en_US", "12.5%"},
      {5.000000000000001, 1, "en_US", "5%"},  // 0.05 × 100
      {10, 0, "en_US", "10%"},
      {-4, 0, "en_US", "-4%"},
      {1234.5, 1, "en_US", "1,234.5%"},
      {12.5, 1, "de_DE", "12,5\u00A0%"},
      {-4, 0, "de_DE", "-4\u00A0%"},
      {12.5, -1, "en_US", "12%"},  // a negative count means none; half-even
  };
  for (const Case& c : cases)
    EXPECT_EQ(formatPercentValue(c.percent, c.maxDigits, c.locale), c.text) << c.percent << " in " << c.locale;
}

TEST(ScalarProperties, FollowTheGeneralCategoriesAndWhiteSpace) {
  struct Case {
    char32_t scalar;
    bool letter, number, white, alphanumeric;
    const char* what;
  };
  const std::vector<Case> cases{
      {U'a', true, false, false, true, "Latin letter"},
      {U'\u0416', true, false, false, true, "Cyrillic Zhe"},
      {U'\u65E5', true, false, false, true, "CJK ideograph (Lo)"},
      {U'\u02B0', true, false, false, true, "modifier letter (Lm)"},
      {U'7', false, true, false, true, "ASCII digit"},
      {U'\u0663', false, true, false, true, "Arabic-Indic digit"},
      {U'\u2167', false, true, false, true, "Roman numeral eight (Nl)"},
      {U'\u00BD', false, true, false, true, "vulgar fraction (No)"},
      {U'\u0301', false, false, false, true, "combining acute: a mark, alphanumeric only"},
      {U' ', false, false, true, false, "space"},
      {U'\t', false, false, true, false, "tab"},
      {U'\u2028', false, false, true, false, "line separator"},
      {U'\u00A0', false, false, true, false, "no-break space"},
      {U'_', false, false, false, false, "underscore"},
      {U'-', false, false, false, false, "hyphen-minus"},
      {U'\U0001F600', false, false, false, false, "emoji"},
      {char32_t{0xD800}, false, false, false, false, "a surrogate is no scalar"},
      {char32_t{0x110000}, false, false, false, false, "beyond U+10FFFF"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(isLetterScalar(c.scalar), c.letter) << c.what;
    EXPECT_EQ(isNumberScalar(c.scalar), c.number) << c.what;
    EXPECT_EQ(isWhiteSpaceScalar(c.scalar), c.white) << c.what;
    EXPECT_EQ(isAlphanumericScalar(c.scalar), c.alphanumeric) << c.what;
  }
}

TEST(UnicodeScalars, RoundTripAndReplaceIllFormedSequences) {
  const std::string text = "a" + kDecomposedE + "\xF0\x9F\x90\x89";
  EXPECT_EQ(unicodeScalars(text), (std::u32string{U'a', U'e', U'\u0301', U'\U0001F409'}));
  EXPECT_EQ(utf8FromScalars(unicodeScalars(text)), text);
  EXPECT_EQ(unicodeScalars("a\xFF" "b"), (std::u32string{U'a', U'\uFFFD', U'b'}));
  EXPECT_EQ(unicodeScalars("\xE2\x82"), (std::u32string{U'\uFFFD'})) << "a truncated sequence is one replacement";
  EXPECT_EQ(utf8FromScalars(std::u32string{U'x', char32_t{0xDC00}}), "x\xEF\xBF\xBD");
  EXPECT_TRUE(unicodeScalars("").empty());
}

TEST(CurrentLocaleId, NamesALocale) { EXPECT_FALSE(currentLocaleId().empty()); }

TEST(FormatCompactInteger, ShortensInTheLocalesNotation) {
  struct Case {
    std::int64_t value;
    const char* locale;
    std::string text;
  };
  for (const Case& c : std::vector<Case>{{999, "en_US", "999"},
                                         {1234, "en_US", "1.2K"},
                                         {10000, "en_US", "10K"},
                                         {12345, "en_US", "12K"},
                                         {2500000, "en_US", "2.5M"},
                                         {-1500, "en_US", "-1.5K"},
                                         {12345, "de_DE", "12.345"}})
    EXPECT_EQ(formatCompactInteger(c.value, c.locale), c.text) << c.value << " in " << c.locale;
}

TEST(FormatConjunctionList, JoinsNamesAsTheLocaleDoes) {
  EXPECT_EQ(formatConjunctionList({}), "");
  EXPECT_EQ(formatConjunctionList({"Ada"}), "Ada");
  EXPECT_EQ(formatConjunctionList({"Ada", "Bo"}), "Ada and Bo");
  EXPECT_EQ(formatConjunctionList({"Ada", "Bo", "Cy"}), "Ada, Bo, and Cy");
  EXPECT_EQ(formatConjunctionList({"Ada", "Bo", "Cy"}, "de_DE"), "Ada, Bo und Cy");
  // A name is text, never a pattern.
  EXPECT_EQ(formatConjunctionList({"{0}", "%s"}), "{0} and %s");
}

}  // namespace
}  // namespace tarnwick

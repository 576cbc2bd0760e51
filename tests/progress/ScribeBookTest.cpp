// The book shelf: its table, the comparison with lifetime writing keys, the
// links and the card's texts.
#include "progress/ScribeBook.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <string>

namespace tarnwick {
namespace {

const ScribeBook& book(std::size_t number) { return ScribeBook::shelf().at(number - 1); }

TEST(ScribeBook, TheShelfHoldsThirtyOneFilledBooksShortestFirst) {
  const auto& shelf = ScribeBook::shelf();
  ASSERT_EQ(shelf.size(), 31u);
  std::set<std::int64_t> ids;
  for (std::size_t i = 0; i < shelf.size(); ++i) {
    const ScribeBook& b = shelf[i];
    SCOPED_TRACE(b.title);
    EXPECT_FALSE(b.title.empty());
    EXPECT_FALSE(b.author.empty());
    EXPECT_TRUE(ids.insert(b.id).second) << "ids are unique";
    EXPECT_EQ(b.keys(), b.estimatedWords * 6);
    if (i > 0) {
      EXPECT_GT(b.estimatedWords, shelf[i - 1].estimatedWords);
    }
    // Only the two entries without a page on the e-book site carry a link of their own.
    EXPECT_EQ(b.referenceURL.has_value(), b.id < 0);
    EXPECT_EQ(b.readURL().rfind("https://", 0), 0u) << b.readURL();
  }
  EXPECT_EQ(shelf.front().title, "The Tale of Peter Rabbit");
  EXPECT_EQ(book(6).title, "Alice’s Adventures in Wonderland");
  EXPECT_EQ(book(30).author, "Various authors");
  EXPECT_EQ(shelf.back().title, "The Harry Potter saga (7 books)");
  EXPECT_EQ(book(29).readURL(), "https://www.tolkienestate.com/writing/");
  EXPECT_EQ(book(31).readURL(), "https://www.wizardingworld.com/discover/books");
}

TEST(ScribeBook, TheLongestBookWrittenIsTheLastWhoseKeysTheCountCovers) {
  struct Case {
    std::int64_t presses;
    const char* title;  // none: no book yet
  };
  const Case cases[] = {
      {0, nullptr},
      {5999, nullptr},
      {-10, nullptr},
      {6000, "The Tale of Peter Rabbit"},
      {24000 - 1, "The Tale of Peter Rabbit"},
      {24000, "The Velveteen Rabbit"},
      {481000 * 6 - 1, "Moby-Dick"},
      {481000 * 6, "The Lord of the Rings trilogy"},
      {783000 * 6, "The Bible (King James Version)"},
      {1084000 * 6 - 1, "The Bible (King James Version)"},
      {1084000 * 6, "The Harry Potter saga (7 books)"},
      {std::numeric_limits<std::int64_t>::max(), "The Harry Potter saga (7 books)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.presses);
    const ScribeBook* b = ScribeBook::longestWritten(c.presses);
    if (!c.title) {
      EXPECT_EQ(b, nullptr);
    } else {
      ASSERT_NE(b, nullptr);
      EXPECT_EQ(b->title, c.title);
    }
  }
  // At each book's exact length that book; one key fewer, the one before.
  const auto& shelf = ScribeBook::shelf();
  for (std::size_t i = 1; i < shelf.size(); ++i) {
    EXPECT_EQ(ScribeBook::longestWritten(shelf[i].keys()), &shelf[i]);
    EXPECT_EQ(ScribeBook::longestWritten(shelf[i].keys() - 1), &shelf[i - 1]);
  }
}

TEST(ScribeBook, SeriesShowTheirOwnSymbolAndLinkEveryOtherBookItsPageOnTheSite) {
  for (const ScribeBook& b : ScribeBook::shelf()) {
    SCOPED_TRACE(b.title);
    if (b.isSeries) {
      EXPECT_EQ(b.symbol(), "books.vertical");
      EXPECT_EQ(b.linkLabel(), "About " + std::string(b.title));
    } else {
      EXPECT_EQ(b.symbol(), "book.closed");
      EXPECT_EQ(b.linkLabel(), "Read " + std::string(b.title) + " on Project Gutenberg");
      EXPECT_EQ(b.readURL(), "https://www.gutenberg.org/ebooks/" + std::to_string(b.id));
    }
  }
  EXPECT_EQ(book(19).title, "Treasure Island");
  EXPECT_EQ(book(19).readURL(), "https://www.gutenberg.org/ebooks/120");
  EXPECT_EQ(book(29).linkLabel(), "About The Lord of the Rings trilogy");
}

TEST(ScribeBook, OnlyTheShelfsOwnLinksAreLinksOfTheShelf) {
  for (const ScribeBook& b : ScribeBook::shelf()) EXPECT_TRUE(ScribeBook::isShelfLink(b.readURL())) << b.title;
  for (const char* other : {"", "https://www.gutenberg.org/ebooks/999999", "http://www.gutenberg.org/ebooks/120",
                            "https://www.gutenberg.org/ebooks/120/../../x", "file:///etc/passwd",
                            "javascript:alert(1)", "https://www.gutenberg.org/ebooks/-1"})
    EXPECT_FALSE(ScribeBook::isShelfLink(other)) << other;
}

TEST(ScribeBook, TheCardNamesOneBookAndGroupsTheCountInTheLocale) {
  const ScribesCardText none = scribesCardText(5999, false, "en_US");
  EXPECT_EQ(none.lead + none.title + none.tail, "Your first book: The Tale of Peter Rabbit");
  EXPECT_EQ(none.countLine, "5,999 lifetime writing keys");
  EXPECT_EQ(none.button, "Fun facts");
  EXPECT_EQ(none.buttonHelp, "See other book comparisons");
  EXPECT_EQ(none.buttonAccessibilityLabel, "See other book comparisons");

  const ScribesCardText first = scribesCardText(6000, true, "en_US");
  EXPECT_EQ(first.lead, "You could have written ");
  EXPECT_EQ(first.title, "The Tale of Peter Rabbit");
  EXPECT_EQ(first.tail, ".");
  EXPECT_EQ(first.button, "Back");
  EXPECT_EQ(first.buttonHelp, "Return to key statistics");
  EXPECT_EQ(first.buttonAccessibilityLabel, "Back to key statistics");
  EXPECT_EQ(first.help, "6,000 lifetime writing keys. Book lengths are approximate; open Fun facts for details.");

  EXPECT_EQ(scribesCardText(1234567, false, "de_DE").countLine, "1.234.567 lifetime writing keys");
  EXPECT_EQ(scribesShelfHeader(1234567, "en_US"), "1,234,567 lifetime writing keys · approximate book lengths");
  EXPECT_EQ(book(31).lengthLine("en_US"), "J. K. Rowling · ≈ 6,504,000 keys");
  EXPECT_EQ(book(31).lengthLine("de_DE"), "J. K. Rowling · ≈ 6.504.000 keys");
}

}  // namespace
}  // namespace tarnwick

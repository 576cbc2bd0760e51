// ScribeBook: the shelf of well-known books that the keys tab compares the
// player's lifetime writing keys with, as a light-hearted fun fact.
//
// At 6 writing keys a word, the player "could have written" the longest book
// whose length the count covers. The table is constant, built once on first
// use; the count belongs to the model. The texts of the book card and the
// shelf are made here, so the views only lay them out.
//
//   const ScribeBook* book = ScribeBook::longestWritten(vm.lifetimeWritingPresses.get());
//   const ScribesCardText card = scribesCardText(presses, showingShelf, currentLocaleId());
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick {

struct ScribeBook {
  // Writing keys a word counts for, spaces and punctuation included.
  static constexpr std::int64_t kKeysPerWord = 6;

  // The book's number on the public e-book site; negative for the entries
  // that have no page there.
  std::int64_t id = 0;
  std::string_view title;
  std::string_view author;
  std::int64_t estimatedWords = 0;
  bool isSeries = false;            // the entry stands for several volumes
  std::optional<std::string_view> referenceURL;  // an explicit link

  // The book's length in writing keys.
  std::int64_t keys() const { return estimatedWords * kKeysPerWord; }
  // The explicit link, else the book's page on the public e-book site.
  std::string readURL() const;
  // "About <title>" for a series, else "Read <title> on Project Gutenberg".
  std::string linkLabel() const;
  // "books.vertical" for a series, else "book.closed".
  std::string_view symbol() const;
  // "<author> · ≈ <keys> keys", the keys grouped in the locale.
  std::string lengthLine(std::string_view localeId) const;

  // The 31 books, shortest first.
  static const std::vector<ScribeBook>& shelf();
  // The longest book whose keys are at most `presses`; null below the first.
  static const ScribeBook* longestWritten(std::int64_t presses);
  // True only for the link of one of the shelf's books: the only addresses
  // the shelf ever hands to the browser.
  static bool isShelfLink(std::string_view url);
};

// The one-line book card of the keys tab.
struct ScribesCardText {
  // The fact, in three parts; `title` is drawn in semibold between the
  // others: "Your first book: " + title + "", or "You could have written " +
  // title + ".".
  std::string lead;
  std::string title;
  std::string tail;
  std::string countLine;  // "12,345 lifetime writing keys"
  std::string help;       // the row's tooltip
  std::string button;     // "Back" while the shelf shows, else "Fun facts"
  std::string buttonHelp;
  std::string buttonAccessibilityLabel;
};
ScribesCardText scribesCardText(std::int64_t presses, bool showingShelf, std::string_view localeId);

// The shelf's first line: "<count> lifetime writing keys · approximate book lengths".
std::string scribesShelfHeader(std::int64_t presses, std::string_view localeId);
extern const std::string_view kScribesShelfFootnote;

}  // namespace tarnwick

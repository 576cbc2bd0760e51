#include "progress/ScribeBook.h"

#include "support/Text.h"

namespace tarnwick {

namespace {

constexpr std::string_view kBookSite = "https://www.gutenberg.org/ebooks/";

std::vector<ScribeBook> makeShelf() {
  // id (the e-book site's number; negative: none), title, author, estimated
  // words, series, explicit link. Shortest first: the comparison walks it
  // from the end.
  using L = std::optional<std::string_view>;
  return {
      {14838, "The Tale of Peter Rabbit", "Beatrix Potter", 1000, false, L{}},
      {11757, "The Velveteen Rabbit", "Margery Williams", 4000, false, L{}},
      {58585, "The Prophet", "Kahlil Gibran", 12000, false, L{}},
      {5200, "The Metamorphosis", "Franz Kafka", 22000, false, L{}},
      {43, "Strange Case of Dr Jekyll and Mr Hyde", "Robert Louis Stevenson", 26000, false, L{}},
      {11, "Alice’s Adventures in Wonderland", "Lewis Carroll", 27000, false, L{}},
      {46, "A Christmas Carol", "Charles Dickens", 29000, false, L{}},
      {215, "The Call of the Wild", "Jack London", 31800, false, L{}},
      {35, "The Time Machine", "H. G. Wells", 32400, false, L{}},
      {55, "The Wonderful Wizard of Oz", "L. Frank Baum", 39000, false, L{}},
      {54, "The Marvelous Land of Oz", "L. Frank Baum", 42000, false, L{}},
      {26654, "Peter and Wendy", "J. M. Barrie", 47000, false, L{}},
      {64317, "The Great Gatsby", "F. Scott Fitzgerald", 48000, false, L{}},
      {3055, "The Wood Beyond the World", "William Morris", 50000, false, L{}},
      {708, "The Princess and the Goblin", "George MacDonald", 51000, false, L{}},
      {778, "Five Children and It", "E. Nesbit", 53000, false, L{}},
      {2852, "The Hound of the Baskervilles", "Arthur Conan Doyle", 59000, false, L{}},
      {103, "Around the World in Eighty Days", "Jules Verne", 63000, false, L{}},
      {120, "Treasure Island", "Robert Louis Stevenson", 68000, false, L{}},
      {3536, "The Enchanted Castle", "E. Nesbit", 68200, false, L{}},
      {325, "Phantastes", "George MacDonald", 69000, false, L{}},
      {61077, "The King of Elfland’s Daughter", "Lord Dunsany", 69500, false, L{}},
      {74, "The Adventures of Tom Sawyer", "Mark Twain", 71000, false, L{}},
      {84, "Frankenstein", "Mary Shelley", 78000, false, L{}},
      {174, "The Picture of Dorian Gray", "Oscar Wilde", 79000, false, L{}},
      {1342, "Pride and Prejudice", "Jane Austen", 122000, false, L{}},
      {345, "Dracula", "Bram Stoker", 161000, false, L{}},
      {2701, "Moby-Dick", "Herman Melville", 211000, false, L{}},
      {-1, "The Lord of the Rings trilogy", "J. R. R. Tolkien", 481000, true, L{"https://www.tolkienestate.com/writing/"}},
      {30, "The Bible (King James Version)", "Various authors", 783000, false, L{}},
      {-2, "The Harry Potter saga (7 books)", "J. K. Rowling", 1084000, true,
       L{"https://www.wizardingworld.com/discover/books"}},
  };
}

}  // namespace

const std::vector<ScribeBook>& ScribeBook::shelf() {
  static const std::vector<ScribeBook> books = makeShelf();
  return books;
}

const ScribeBook* ScribeBook::longestWritten(std::int64_t presses) {
  const std::vector<ScribeBook>& books = shelf();
  for (auto it = books.rbegin(); it != books.rend(); ++it)
    if (it->keys() <= presses) return &*it;
  return nullptr;
}

bool ScribeBook::isShelfLink(std::string_view url) {
  for (const ScribeBook& book : shelf())
    if (book.readURL() == url) return true;
  return false;
}

std::string ScribeBook::readURL() const {
  if (referenceURL) return std::string(*referenceURL);
  return std::string(kBookSite) + std::to_string(id);
}

std::string ScribeBook::linkLabel() const {
  if (isSeries) return "About " + std::string(title);
  return "Read " + std::string(title) + " on Project Gutenberg";
}

std::string_view ScribeBook::symbol() const { return isSeries ? "books.vertical" : "book.closed"; }

std::string ScribeBook::lengthLine(std::string_view localeId) const {
  return std::string(author) + " · ≈ " + formatGroupedInteger(keys(), localeId) + " keys";
}

ScribesCardText scribesCardText(std::int64_t presses, bool showingShelf, std::string_view localeId) {
  ScribesCardText t;
  if (const ScribeBook* book = ScribeBook::longestWritten(presses)) {
    t.lead = "You could have written ";
    t.title = book->title;
    t.tail = ".";
  } else {
    t.lead = "Your first book: ";
    t.title = ScribeBook::shelf().front().title;
  }
  const std::string count = formatGroupedInteger(presses, localeId) + " lifetime writing keys";
  t.countLine = count;
  t.help = count + ". Book lengths are approximate; open Fun facts for details.";
  t.button = showingShelf ? "Back" : "Fun facts";
  t.buttonHelp = showingShelf ? "Return to key statistics" : "See other book comparisons";
  t.buttonAccessibilityLabel = showingShelf ? "Back to key statistics" : "See other book comparisons";
  return t;
}

std::string scribesShelfHeader(std::int64_t presses, std::string_view localeId) {
  return formatGroupedInteger(presses, localeId) + " lifetime writing keys · approximate book lengths";
}

const std::string_view kScribesShelfFootnote =
    "A playful estimate: 6 writing keys per word, including spaces and punctuation. Editions vary. "
    "Shortcuts, clicks, held repeats and navigation do not count. Counting begins with this update; "
    "only the total is saved.";

}  // namespace tarnwick

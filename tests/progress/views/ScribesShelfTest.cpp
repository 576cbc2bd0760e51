// The keys tab's book card and shelf as widgets: the card's fact and count
// follow the lifetime writing keys and its button asks for the shelf; the
// shelf lists every book with its symbol, length and link, and a link hands
// its book's address, and only that, to the browser.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>

#include <memory>
#include <string>
#include <unicode/locid.h>
#include <vector>

#include "app/AppTestSupport.h"
#include "progress/ScribeBook.h"
#include "progress/views/ScribesShelf.h"
#include "raid/views/PixelControls.h"

namespace tarnwick::progress {
namespace {

class ScribesShelfTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_app::qtApp();
    savedLocale = icu::Locale::getDefault();
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale::setDefault(icu::Locale("en_US"), status);
  }
  void TearDown() override {
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale::setDefault(savedLocale, status);
  }
  icu::Locale savedLocale;
};

TEST_F(ScribesShelfTest, TheCardNamesTheLongestBookAndItsButtonAsksForTheShelf) {
  int toggles = 0;
  ScribesShelfCard card([&] { ++toggles; });
  const auto fact = [&] { return card.findChild<QLabel*>("shelfFact"); };
  const auto count = [&] { return card.findChild<QLabel*>("lifetimeWriting")->text(); };
  auto* button = card.findChild<QAbstractButton*>("toggleShelf");

  card.set(5999, false);
  EXPECT_EQ(fact()->accessibleName(), "Your first book: The Tale of Peter Rabbit");
  EXPECT_EQ(count(), "5,999 lifetime writing keys");
  EXPECT_EQ(button->text(), "Fun facts");
  EXPECT_EQ(button->toolTip(), ui::plainToolTip("See other book comparisons"));
  EXPECT_EQ(card.toolTip(),
            ui::plainToolTip("5,999 lifetime writing keys. Book lengths are approximate; open Fun facts for details."));

  card.set(1084000LL * 6 + 17, true);
  EXPECT_EQ(fact()->accessibleName(), "You could have written The Harry Potter saga (7 books).");
  // The title alone is in semibold.
  EXPECT_TRUE(fact()->text().contains("font-weight:600\">The Harry Potter saga (7 books)</span>.")) << fact()->text().toStdString();
  EXPECT_EQ(count(), "6,504,017 lifetime writing keys");
  EXPECT_EQ(button->text(), "Back");
  EXPECT_EQ(button->toolTip(), ui::plainToolTip("Return to key statistics"));
  EXPECT_EQ(button->accessibleName(), "Back to key statistics");

  button->click();
  EXPECT_EQ(toggles, 1);
}

TEST_F(ScribesShelfTest, TheShelfListsEveryBookAndOpensOnlyItsOwnLinks) {
  std::vector<std::string> opened;
  ScribesBookList list(nullptr, [&](const std::string& url) { opened.push_back(url); });
  list.set(1234567);
  EXPECT_EQ(list.findChild<QLabel*>("shelfHeader")->text(), "1,234,567 lifetime writing keys · approximate book lengths");

  const QList<QWidget*> books = list.findChildren<QWidget*>("shelfBook");
  const auto& shelf = ScribeBook::shelf();
  ASSERT_EQ(books.size(), qsizetype(shelf.size()));
  for (qsizetype i = 0; i < books.size(); ++i) {
    const ScribeBook& book = shelf[std::size_t(i)];
    SCOPED_TRACE(book.title);
    QWidget* row = books[i];
    EXPECT_EQ(row->findChild<QLabel*>("bookTitle")->text().toStdString(), book.title);
    EXPECT_EQ(row->findChild<QLabel*>("bookLength")->text().toStdString(), book.lengthLine("en_US"));
    EXPECT_EQ(row->findChild<QWidget*>("bookSymbol")->property("symbolName").toString().toStdString(),
              book.isSeries ? "books.vertical" : "book.closed");
    auto* link = row->findChild<QAbstractButton*>("bookLink");
    EXPECT_EQ(link->toolTip(), ui::plainToolTip(book.linkLabel()));
    EXPECT_EQ(link->accessibleName().toStdString(), book.linkLabel());
  }
  // Treasure Island's link opens its page, once.
  books[18]->findChild<QAbstractButton*>("bookLink")->click();
  books[28]->findChild<QAbstractButton*>("bookLink")->click();
  EXPECT_EQ(opened, (std::vector<std::string>{"https://www.gutenberg.org/ebooks/120",
                                              "https://www.tolkienestate.com/writing/"}));
  EXPECT_EQ(books[30]->findChild<QLabel*>("bookLength")->text(), "J. K. Rowling · ≈ 6,504,000 keys");
}

}  // namespace
}  // namespace tarnwick::progress

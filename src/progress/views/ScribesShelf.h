// The keys tab's book comparison: ScribesShelfCard, the one-line fun fact
// (the longest book the player's lifetime writing keys could have filled)
// with the button that opens and closes the shelf, and ScribesBookList, the
// shelf itself with every book's length and a link to read about it.
//
//   auto* card = new ScribesShelfCard([this] { toggleShelf(); }, page);
//   card->set(vm.lifetimeWritingPresses.get(), showingShelf);
//   auto* list = new ScribesBookList(page);
//   list->set(vm.lifetimeWritingPresses.get());
//
// Both hold no state: the count is the model's and the shelf flag is the
// keys tab's, which the card's button asks to flip. A link hands the book's
// address to the desktop's browser, and only an address of the shelf's own
// table is ever handed over. Main thread only.
#pragma once

#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class QAbstractButton;
class QLabel;

namespace tarnwick::progress {

class ScribesShelfCard final : public QWidget {
 public:
  ScribesShelfCard(std::function<void()> toggleShelf, QWidget* parent = nullptr);
  void set(std::int64_t presses, bool showingShelf);

 private:
  std::function<void()> toggle_;
  std::optional<std::pair<std::int64_t, bool>> shown_;
  QLabel* fact_;
  QLabel* count_;
  QAbstractButton* button_;
};

class ScribesBookList final : public QWidget {
 public:
  // Opens an address in the desktop's browser; tests give their own.
  using OpenLink = std::function<void(const std::string& url)>;
  static OpenLink desktopBrowser();

  explicit ScribesBookList(QWidget* parent = nullptr, OpenLink open = desktopBrowser());
  void set(std::int64_t presses);

 private:
  void openBook(const std::string& url) const;

  OpenLink open_;
  QLabel* header_;
};

}  // namespace tarnwick::progress

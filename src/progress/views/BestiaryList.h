// BestiaryList: the Bestiary tab's creature grid. It lists the creatures the
// tab's filters pick (progress/BestiaryTab.h), fifty to a page, as a
// five-column grid of cards (the journal number, the creature's still or its
// silhouette, the name or "???") over a row of page controls: the status,
// previous, a menu of every page and next. When nothing matches it shows
// "No creatures found" and no page row.
//
//   auto* grid = new BestiaryList(tab);
//   grid->set(vm.creatureBestiary.get(), state);   // on every redraw of the tab
//
// Its only state is the page: back to the first whenever the filters change,
// and the grid scrolls back to the top with every new page or filter. Only
// the current page's cards exist; they are kept and refilled, never more
// than fifty. It changes nothing outside its page. Main thread only.
#pragma once

#include <QWidget>

#include <optional>
#include <string>
#include <vector>

#include "progress/BestiaryTab.h"

class QGridLayout;
class QLabel;
class QMenu;
class QScrollArea;
class QToolButton;

namespace tarnwick::progress {

class BestiaryButton;
class CreatureCardView;

class BestiaryList final : public QWidget {
 public:
  explicit BestiaryList(QWidget* parent = nullptr);
  ~BestiaryList() override;

  // The bestiary and the filters as they stand; the grid is built again only
  // when they differ from the last ones.
  void set(const CreatureBestiary& bestiary, const BestiaryViewState& state);
  // A fresh grid: the first page, at the top.
  void restart();
  // The page the player asks for (0-based; beyond the last shows the last).
  void showPage(std::int64_t page);

  const BestiaryPage& shownPage() const { return page_; }
  // The names on the current page, in order.
  std::vector<std::string> shownNames() const;
  std::int64_t requestedPage() const { return paging_.page; }
  QScrollArea* scrollArea() const { return scroll_; }
  QMenu* pageMenu() const { return menu_; }

 private:
  void build();
  void fillMenu();

  CreatureBestiary bestiary_;
  std::optional<BestiaryFilterKey> shownKey_;
  std::vector<std::string> entries_;
  BestiaryPaging paging_;
  BestiaryPage page_;
  // What the scroll position belongs to: a new page or filter starts at the top.
  std::optional<std::pair<std::int64_t, BestiaryFilterKey>> scrolledFor_;

  QScrollArea* scroll_ = nullptr;
  QWidget* gridBox_ = nullptr;
  QGridLayout* grid_ = nullptr;
  std::vector<CreatureCardView*> cards_;
  QWidget* pageRow_ = nullptr;
  QLabel* status_ = nullptr;
  BestiaryButton* previous_ = nullptr;
  QToolButton* menuButton_ = nullptr;
  QMenu* menu_ = nullptr;
  BestiaryButton* next_ = nullptr;
  QWidget* noResults_ = nullptr;
};

}  // namespace tarnwick::progress

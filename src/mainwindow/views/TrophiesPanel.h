// TrophiesPanel: the achievements tab. The header with the count, the
// collection bar, the in-progress / unlocked switch with count badges, the
// category chips, the subheading with the hidden count, one row per trophy
// (or the empty state) and the "About trophies" disclosure. It reads the
// model and the main window's two pieces of trophy view state; its controls
// change only that state.
//
// The list is built lazily: every row starts as an empty frame of a likely
// height, and its contents are built once it reaches the visible part of the
// scroll view, so a redraw costs what is on screen, not all 46 trophies.
// Rows are filled from the top down, so rows above the view keep their real
// height and the content never jumps under the reader. While hidden the
// panel follows no model value; it reads them all again when shown.
#pragma once

#include <QWidget>
#include <memory>
#include <vector>

class QScrollArea;

namespace tarnwick {
class GameViewModel;
namespace layers {
class ModelFeed;
}
}  // namespace tarnwick

namespace tarnwick::ui {
class FullRowDisclosure;
}

namespace tarnwick::mainwindow {

class BossFightState;
class Frame;

class TrophiesPanel final : public QWidget {
 public:
  TrophiesPanel(GameViewModel& vm, BossFightState& state, QWidget* parent = nullptr);
  ~TrophiesPanel() override;

  // The rows of the shown list, built or not, in list order.
  int rowCount() const;
  int builtRowCount() const;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void rebuild();
  // Builds every row whose top lies above the bottom of the visible area.
  void buildVisibleRows();

  GameViewModel& vm_;
  BossFightState& state_;
  QScrollArea* scroll_ = nullptr;
  QWidget* roomHost_ = nullptr;  // holds everything above the disclosure
  ui::FullRowDisclosure* about_ = nullptr;
  // One entry per row of the shown list; the frames belong to the room's
  // widgets and go with them on the next rebuild.
  struct LazyRow;
  std::vector<LazyRow> rows_;
  bool filling_ = false;
  bool retryPosted_ = false;
  bool stale_ = false;  // a change came (or may have) while hidden
  std::unique_ptr<layers::ModelFeed> feed_;
};

}  // namespace tarnwick::mainwindow

// One accessibility element for a live layer view.
//
// A view that speaks for itself (a meter as a progress bar with a value, a
// number line as static text with a spoken label) derives from
// `AccessibleElement` as well as from its widget class and answers the four
// questions; `installAccessibleElements` (called by every such view when it is
// made) teaches Qt's accessibility to ask them. When what a view says
// changes, it calls `announceAccessibleChange`.
//
//   class RageMeterHostView : public LayerHostView, public AccessibleElement { ... };
//   std::optional<std::string> accessibleValue() const override { return value_; }
//
// Main thread only.
#pragma once

#include <optional>
#include <string>

class QWidget;

namespace tarnwick::render {

class AccessibleElement {
 public:
  enum class Role { progressIndicator, staticText, heading };

  virtual ~AccessibleElement() = default;
  virtual Role accessibleRole() const = 0;
  // None: no label (a view that has shown nothing yet).
  virtual std::optional<std::string> accessibleLabel() const = 0;
  virtual std::optional<std::string> accessibleValue() const { return std::nullopt; }
  virtual std::string accessibleHelp() const { return {}; }
  // A chosen card of a list says so.
  virtual bool accessibleSelected() const { return false; }
};

// Installs the interface factory once per process.
void installAccessibleElements();

// Tells assistive technology that the label or value of `view` changed.
void announceAccessibleChange(QWidget* view, bool valueChanged);

}  // namespace tarnwick::render

#include "art/render/AccessibleElement.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace tarnwick::render {

namespace {

QString qt(const std::optional<std::string>& text) {
  return text ? QString::fromStdString(*text) : QString();
}

class ElementInterface final : public QAccessibleWidget {
 public:
  ElementInterface(QWidget* widget, const AccessibleElement& element)
      : QAccessibleWidget(widget, QAccessible::NoRole), element_(element) {}

  QAccessible::Role role() const override {
    switch (element_.accessibleRole()) {
      case AccessibleElement::Role::progressIndicator: return QAccessible::ProgressBar;
      case AccessibleElement::Role::heading: return QAccessible::Heading;
      case AccessibleElement::Role::staticText: break;
    }
    return QAccessible::StaticText;
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    if (element_.accessibleSelected()) {
      s.selectable = true;
      s.selected = true;
    }
    return s;
  }
  QString text(QAccessible::Text t) const override {
    switch (t) {
      case QAccessible::Name: return qt(element_.accessibleLabel());
      case QAccessible::Value: return qt(element_.accessibleValue());
      case QAccessible::Help: return QString::fromStdString(element_.accessibleHelp());
      default: return QAccessibleWidget::text(t);
    }
  }
  // The pictures inside (a flame, an icon) are not elements of their own.
  int childCount() const override { return 0; }
  QAccessibleInterface* child(int) const override { return nullptr; }

 private:
  const AccessibleElement& element_;
};

QAccessibleInterface* elementFactory(const QString&, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (!widget) return nullptr;
  auto* element = dynamic_cast<AccessibleElement*>(widget);
  return element ? new ElementInterface(widget, *element) : nullptr;
}

}  // namespace

void installAccessibleElements() {
  static const bool installed = (QAccessible::installFactory(elementFactory), true);
  (void)installed;
}

void announceAccessibleChange(QWidget* view, bool valueChanged) {
  if (!view || !QAccessible::isActive()) return;
  if (valueChanged) {
    const auto* element = dynamic_cast<const AccessibleElement*>(view);
    QAccessibleValueChangeEvent event(view, element ? qt(element->accessibleValue()) : QString());
    QAccessible::updateAccessibility(&event);
  } else {
    QAccessibleEvent event(view, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
  }
}

}  // namespace tarnwick::render

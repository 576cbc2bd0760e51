// SymbolImageView: a small widget that shows one symbol image in one tint
// (the icon of a meter). Clicks pass through; it is no accessibility element
// of its own. An unknown name shows nothing until a known one is set.
#pragma once

#include <QColor>
#include <QWidget>

#include <optional>
#include <string>

namespace tarnwick::ui {

class SymbolImageView final : public QWidget {
 public:
  explicit SymbolImageView(QWidget* parent = nullptr);

  const std::string& symbol() const { return symbol_; }
  void setSymbol(std::string name);
  // None: the drawing's own colour, white.
  const std::optional<QColor>& tint() const { return tint_; }
  void setTint(std::optional<QColor> tint);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::string symbol_;
  std::optional<QColor> tint_;
};

}  // namespace tarnwick::ui

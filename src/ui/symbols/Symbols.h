// The game's symbol images: small vector drawings of our own, looked up by
// the names the readings and captions use ("flame.fill", "scope", ...), and
// drawn in one tint on demand. A name the registry lacks draws nothing.
//
//   drawSymbol(painter, "flame.fill", QRectF(0, 0, 10, 11), QColor(Qt::red));
//   QImage icon = symbolImage("sparkles", QSizeF(12, 12), tint, 2.0);
//
// Each drawing fills a 24 × 24 box and is scaled, keeping its proportions,
// into the box it is given. Main thread only (QPainter on the GUI thread).
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>

#include <string_view>
#include <vector>

namespace tarnwick::ui {

bool hasSymbol(std::string_view name);
// Every name the registry draws, in alphabetical order.
const std::vector<std::string_view>& symbolNames();

// Draws the symbol centred in `box`; false when the name is unknown.
bool drawSymbol(QPainter& painter, std::string_view name, const QRectF& box, const QColor& tint);

// The symbol in a transparent image of `points` × `scale` pixels; a null
// image for an unknown name.
QImage symbolImage(std::string_view name, QSizeF points, const QColor& tint, qreal scale);

// The outline of `path` stroked `width` wide with round caps and joins, to
// be filled.
QPainterPath roundStroke(const QPainterPath& path, qreal width);

}  // namespace tarnwick::ui

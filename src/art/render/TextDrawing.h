// How text layers are measured and drawn: fonts for the runs, lines split at
// line breaks, runs laid side by side, lines aligned within the bounds.
//
//   layers::Size size = measureText(runs);   // to size a layer to its text
#pragma once

#include <QFont>
#include <QPainter>

#include <vector>

#include "art/layers/TextLayer.h"

namespace tarnwick::render {

// The font for a run on a device (its resolution turns points into pixels).
QFont fontFor(const layers::TextRun& run, const QPaintDevice* device);

// The size the runs take, in points.
layers::Size measureText(const std::vector<layers::TextRun>& runs);

// Draws the runs from the top of `bounds`, aligned within its width.
void drawText(QPainter& painter, const std::vector<layers::TextRun>& runs, layers::TextAlignment alignment,
              const QRectF& bounds);

}  // namespace tarnwick::render

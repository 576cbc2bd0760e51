#include "ui/symbols/Symbols.h"

#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <tuple>

#include "mainwindow/MainWindowRules.h"

namespace tarnwick::ui {

namespace {

using Draw = void (*)(QPainter&);

QPen strokePen(QPainter& p, qreal width) {
  QPen pen(p.brush().color(), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  return pen;
}

void strokePath(QPainter& p, const QPainterPath& path, qreal width) {
  p.save();
  p.setPen(strokePen(p, width));
  p.setBrush(Qt::NoBrush);
  p.drawPath(path);
  p.restore();
}

void fillPath(QPainter& p, const QPainterPath& path) {
  p.save();
  p.setPen(Qt::NoPen);
  p.drawPath(path);
  p.restore();
}

// A flame: a tall drop with a licking tip, hollowed by an inner tongue.
void flame(QPainter& p) {
  QPainterPath outer;
  outer.moveTo(12, 1);
  outer.cubicTo(13.5, 5, 19.5, 8.5, 19.5, 15);
  outer.cubicTo(19.5, 19.6, 16.2, 23, 12, 23);
  outer.cubicTo(7.8, 23, 4.5, 19.6, 4.5, 15);
  outer.cubicTo(4.5, 11.5, 6.5, 9.5, 8, 7.5);
  outer.cubicTo(8.3, 9.5, 9, 10.8, 10.2, 11.4);
  outer.cubicTo(10, 7.5, 10.8, 4, 12, 1);
  outer.closeSubpath();
  QPainterPath inner;
  inner.moveTo(12, 12.5);
  inner.cubicTo(13, 14.6, 15.2, 16, 15.2, 18.4);
  inner.cubicTo(15.2, 20.3, 13.8, 21.4, 12, 21.4);
  inner.cubicTo(10.2, 21.4, 8.8, 20.3, 8.8, 18.4);
  inner.cubicTo(8.8, 16.2, 11, 15, 12, 12.5);
  inner.closeSubpath();
  fillPath(p, outer.subtracted(inner));
}

QPainterPath shieldOutline() {
  QPainterPath s;
  s.moveTo(12, 1.5);
  s.lineTo(20.5, 4.5);
  s.lineTo(20.5, 11);
  s.cubicTo(20.5, 16.5, 16.8, 20.3, 12, 22.5);
  s.cubicTo(7.2, 20.3, 3.5, 16.5, 3.5, 11);
  s.lineTo(3.5, 4.5);
  s.closeSubpath();
  return s;
}

// A shield outline with its left half filled.
void shieldLeftHalf(QPainter& p) {
  const QPainterPath outline = shieldOutline();
  QPainterPath left;
  left.addRect(0, 0, 12, 24);
  fillPath(p, outline.intersected(left));
  strokePath(p, outline, 2);
}

QPainterPath fourPointStar(QPointF c, qreal r) {
  QPainterPath s;
  const qreal k = r * 0.28;
  s.moveTo(c.x(), c.y() - r);
  s.quadTo(c.x() + k, c.y() - k, c.x() + r, c.y());
  s.quadTo(c.x() + k, c.y() + k, c.x(), c.y() + r);
  s.quadTo(c.x() - k, c.y() + k, c.x() - r, c.y());
  s.quadTo(c.x() - k, c.y() - k, c.x(), c.y() - r);
  s.closeSubpath();
  return s;
}

// One large and two small glints.
void sparkles(QPainter& p) {
  fillPath(p, fourPointStar({10, 13}, 9));
  fillPath(p, fourPointStar({19, 5}, 4.2));
  fillPath(p, fourPointStar({19.5, 19.5}, 3.2));
}

// Two rounded squares, the front one over the back one.
void squareOnSquare(QPainter& p) {
  QPainterPath back;
  back.addRoundedRect(QRectF(8, 2.5, 13.5, 13.5), 3, 3);
  QPainterPath front;
  front.addRoundedRect(QRectF(2.5, 8, 13.5, 13.5), 3, 3);
  QPainterPath hidden;
  hidden.addRoundedRect(QRectF(1, 6.5, 16.5, 16.5), 4, 4);
  strokePath(p, back.subtracted(hidden), 2);
  strokePath(p, front, 2);
}

// A ring with cross hairs that stop short of the centre.
void scope(QPainter& p) {
  QPainterPath ring;
  ring.addEllipse(QPointF(12, 12), 8.5, 8.5);
  strokePath(p, ring, 2);
  QPainterPath hairs;
  for (const auto& [a, b] : std::array<std::pair<QPointF, QPointF>, 4>{{
           {{12, 1}, {12, 8}}, {{12, 16}, {12, 23}}, {{1, 12}, {8, 12}}, {{16, 12}, {23, 12}}}}) {
    hairs.moveTo(a);
    hairs.lineTo(b);
  }
  strokePath(p, hairs, 2);
  QPainterPath dot;
  dot.addEllipse(QPointF(12, 12), 1.4, 1.4);
  fillPath(p, dot);
}

// A disc with eight rays.
void sun(QPainter& p) {
  QPainterPath disc;
  disc.addEllipse(QPointF(12, 12), 5.2, 5.2);
  fillPath(p, disc);
  QPainterPath rays;
  for (int i = 0; i < 8; ++i) {
    const qreal a = i * M_PI / 4;
    rays.moveTo(12 + 8 * std::cos(a), 12 + 8 * std::sin(a));
    rays.lineTo(12 + 10.8 * std::cos(a), 12 + 10.8 * std::sin(a));
  }
  strokePath(p, rays, 2.2);
}

// A crescent: a disc with an offset disc taken out.
void moon(QPainter& p) {
  QPainterPath disc;
  disc.addEllipse(QPointF(11.5, 12.5), 9.5, 9.5);
  QPainterPath bite;
  bite.addEllipse(QPointF(17, 7.5), 8, 8);
  fillPath(p, disc.subtracted(bite));
}

// A seated figure with arms resting on crossed legs.
void figureMindAndBody(QPainter& p) {
  QPainterPath head;
  head.addEllipse(QPointF(12, 4.2), 2.8, 2.8);
  fillPath(p, head);
  QPainterPath body;
  body.moveTo(12, 8.5);
  body.lineTo(12, 15);
  body.moveTo(4, 13.5);
  body.quadTo(8, 10, 12, 10);
  body.quadTo(16, 10, 20, 13.5);
  strokePath(p, body, 2.4);
  QPainterPath legs;
  legs.moveTo(3, 19);
  legs.quadTo(8, 15, 12, 17.5);
  legs.quadTo(16, 15, 21, 19);
  legs.quadTo(12, 23, 3, 19);
  legs.closeSubpath();
  fillPath(p, legs);
}

// An eighth note: a slanted head, its stem and a flag.
void musicNote(QPainter& p) {
  p.save();
  p.translate(8.5, 18.5);
  p.rotate(-22);
  QPainterPath headPath;
  headPath.addEllipse(QPointF(0, 0), 4.4, 3.2);
  fillPath(p, headPath);
  p.restore();
  QPainterPath stem;
  stem.moveTo(12.2, 17.5);
  stem.lineTo(12.2, 2.5);
  strokePath(p, stem, 2);
  QPainterPath flag;
  flag.moveTo(12.2, 2.5);
  flag.cubicTo(14.5, 6, 19.5, 6.5, 18.5, 12.5);
  flag.cubicTo(17.8, 9.5, 15, 8.6, 12.2, 8.2);
  flag.closeSubpath();
  fillPath(p, flag);
}

void chevronRight(QPainter& p) {
  QPainterPath c;
  c.moveTo(8.5, 3.5);
  c.lineTo(16.5, 12);
  c.lineTo(8.5, 20.5);
  strokePath(p, c, 3);
}

// A lightning bolt, two slanted wedges meeting in a step.
QPainterPath boltPath() {
  QPainterPath path;
  path.moveTo(14.5, 1.5);
  path.lineTo(4.5, 13.5);
  path.lineTo(11, 13.5);
  path.lineTo(9.5, 22.5);
  path.lineTo(19.5, 10);
  path.lineTo(13, 10);
  path.closeSubpath();
  return path;
}

void bolt(QPainter& p) { fillPath(p, boltPath()); }

// A twelve-pointed flash: long and short spikes in turn round a core.
void burst(QPainter& p) {
  QPainterPath path;
  constexpr int kPoints = 24;
  for (int i = 0; i < kPoints; ++i) {
    const qreal angle = i * 3.14159265358979 * 2 / kPoints - 3.14159265358979 / 2;
    const qreal r = i % 2 == 0 ? 11.5 : (i % 4 == 1 ? 6 : 7);
    const QPointF pt(12 + r * std::cos(angle), 12 + r * std::sin(angle));
    if (i == 0) path.moveTo(pt);
    else path.lineTo(pt);
  }
  path.closeSubpath();
  fillPath(p, path);
}

// A crown of three points over a band.
void crown(QPainter& p) {
  QPainterPath path;
  path.moveTo(3, 7);
  path.lineTo(7.5, 12);
  path.lineTo(12, 4);
  path.lineTo(16.5, 12);
  path.lineTo(21, 7);
  path.lineTo(19.5, 17);
  path.lineTo(4.5, 17);
  path.closeSubpath();
  path.addRoundedRect(QRectF(4.5, 18.5, 15, 2.5), 1, 1);
  fillPath(p, path);
}

// A question mark: a hook curling into a stem, and a dot below it.
void questionMark(QPainter& p) {
  QPainterPath hook;
  hook.moveTo(7, 8);
  hook.cubicTo(7, 4.5, 9.5, 2.5, 12, 2.5);
  hook.cubicTo(14.8, 2.5, 17, 4.5, 17, 7.5);
  hook.cubicTo(17, 10.5, 14.5, 11.5, 13, 12.8);
  hook.cubicTo(12.2, 13.5, 12, 14.5, 12, 16);
  strokePath(p, hook, 2.6);
  QPainterPath dot;
  dot.addEllipse(QPointF(12, 20.5), 1.7, 1.7);
  fillPath(p, dot);
}

// ---- the item screens' symbols

// The pull-down menus' mark: a chevron pointing down.
void chevronDown(QPainter& p) {
  QPainterPath c;
  c.moveTo(3.5, 8.5);
  c.lineTo(12, 16.5);
  c.lineTo(20.5, 8.5);
  strokePath(p, c, 3);
}

// The loot comparison's "Less": a chevron pointing up.
// The journey button's mark: the map opens upwards from the footer.
void chevronUp(QPainter& p) {
  QPainterPath c;
  c.moveTo(3.5, 15.5);
  c.lineTo(12, 7.5);
  c.lineTo(20.5, 15.5);
  strokePath(p, c, 3);
}

void chevronLeft(QPainter& p) {
  QPainterPath c;
  c.moveTo(15.5, 3.5);
  c.lineTo(7.5, 12);
  c.lineTo(15.5, 20.5);
  strokePath(p, c, 3);
}

// One four-pointed glint.
void sparkle(QPainter& p) { fillPath(p, fourPointStar({12, 12}, 10.5)); }

// A five-pointed star.
void star(QPainter& p) {
  QPainterPath s;
  for (int i = 0; i < 10; ++i) {
    const qreal r = i % 2 == 0 ? 11 : 4.6;
    const qreal a = -M_PI / 2 + i * M_PI / 5;
    const QPointF at(12 + r * std::cos(a), 12.8 + r * std::sin(a));
    if (i == 0) s.moveTo(at); else s.lineTo(at);
  }
  s.closeSubpath();
  fillPath(p, s);
}

// A heart: two lobes meeting in a point below.
QPainterPath heartOutline() {
  QPainterPath h;
  h.moveTo(12, 21.5);
  h.cubicTo(5, 16.5, 1.5, 12.5, 1.5, 8);
  h.cubicTo(1.5, 4.8, 4, 2.5, 7, 2.5);
  h.cubicTo(9.2, 2.5, 11, 3.8, 12, 5.8);
  h.cubicTo(13, 3.8, 14.8, 2.5, 17, 2.5);
  h.cubicTo(20, 2.5, 22.5, 4.8, 22.5, 8);
  h.cubicTo(22.5, 12.5, 19, 16.5, 12, 21.5);
  h.closeSubpath();
  return h;
}

void heart(QPainter& p) { fillPath(p, heartOutline()); }

// The heart struck through by a slash, with a gap cut on each side of it.
void heartSlash(QPainter& p) {
  QPainterPath slash;
  slash.moveTo(2.5, 2.5);
  slash.lineTo(21.5, 21.5);
  QPainterPathStroker gapStroker;
  gapStroker.setWidth(5.2);
  gapStroker.setCapStyle(Qt::RoundCap);
  QPainterPathStroker barStroker;
  barStroker.setWidth(2.2);
  barStroker.setCapStyle(Qt::RoundCap);
  fillPath(p, heartOutline().subtracted(gapStroker.createStroke(slash)));
  fillPath(p, barStroker.createStroke(slash));
}

// A filled shield.
void shield(QPainter& p) { fillPath(p, shieldOutline()); }

// A solid triangle pointing left: "you are here" beside a tier.
void arrowTriangleLeft(QPainter& p) {
  QPainterPath triangle;
  triangle.moveTo(4.5, 12);
  triangle.lineTo(19, 4);
  triangle.lineTo(19, 20);
  triangle.closeSubpath();
  fillPath(p, triangle);
}

// A keyboard: a rounded slab with two rows of keys and a space bar cut out.
void keyboard(QPainter& p) {
  QPainterPath slab;
  slab.addRoundedRect(QRectF(1, 5, 22, 14), 2.5, 2.5);
  QPainterPath keys;
  for (int row = 0; row < 2; ++row)
    for (int col = 0; col < 5; ++col) keys.addRect(QRectF(3.5 + col * 3.6, 7.5 + row * 3.4, 2.2, 2));
  keys.addRect(QRectF(7, 14.4, 10, 2));
  fillPath(p, slab.subtracted(keys));
}

// A mouse seen from above: a rounded body with the seam between its two
// buttons and the line that parts them.
void computerMouse(QPainter& p) {
  QPainterPath body;
  body.addRoundedRect(QRectF(5.5, 1.5, 13, 21), 6.5, 6.5);
  QPainterPath seams;
  seams.addRect(QRectF(5.5, 9.2, 13, 1.4));
  seams.addRect(QRectF(11.3, 1.5, 1.4, 8));
  fillPath(p, body.subtracted(seams));
}

// A metronome: a tapering case with its arm swung to one side.
void metronome(QPainter& p) {
  QPainterPath body;
  body.moveTo(9, 2);
  body.lineTo(15, 2);
  body.lineTo(20, 22);
  body.lineTo(4, 22);
  body.closeSubpath();
  QPainterPath window;
  window.moveTo(10.3, 5);
  window.lineTo(13.7, 5);
  window.lineTo(16.4, 16);
  window.lineTo(7.6, 16);
  window.closeSubpath();
  fillPath(p, body.subtracted(window));
  QPainterPath arm;
  arm.moveTo(12, 16);
  arm.lineTo(17.5, 4.5);
  strokePath(p, arm, 1.8);
}

// A folded map of three panels.
void foldedMap(QPainter& p) {
  QPainterPath m;
  m.moveTo(1.5, 5);
  m.lineTo(8, 2.5);
  m.lineTo(16, 5);
  m.lineTo(22.5, 2.5);
  m.lineTo(22.5, 19);
  m.lineTo(16, 21.5);
  m.lineTo(8, 19);
  m.lineTo(1.5, 21.5);
  m.closeSubpath();
  QPainterPath folds;
  folds.addRect(QRectF(7.4, 2.5, 1.2, 17));
  folds.addRect(QRectF(15.4, 5, 1.2, 17));
  fillPath(p, m.subtracted(folds));
}

// A hammer: a block head on a slanted handle.
void hammer(QPainter& p) {
  p.save();
  p.translate(12, 12);
  p.rotate(-40);
  QPainterPath head;
  head.addRoundedRect(QRectF(-8, -9.5, 14, 6), 1.2, 1.2);
  QPainterPath handle;
  handle.addRoundedRect(QRectF(-1.6, -4, 3.2, 15), 1.4, 1.4);
  fillPath(p, head.united(handle));
  p.restore();
}

// A short-sleeved shirt.
void tshirt(QPainter& p) {
  QPainterPath t;
  t.moveTo(8.5, 3);
  t.cubicTo(9.5, 5, 14.5, 5, 15.5, 3);
  t.lineTo(22, 6.5);
  t.lineTo(19.5, 11);
  t.lineTo(17, 9.8);
  t.lineTo(17, 21);
  t.lineTo(7, 21);
  t.lineTo(7, 9.8);
  t.lineTo(4.5, 11);
  t.lineTo(2, 6.5);
  t.closeSubpath();
  strokePath(p, t, 1.8);
}

// A closed parcel seen from a corner: its outline, and the edges of its lid
// with the taped seam across it.
QPainterPath parcelOutline() {
  QPainterPath box;
  box.moveTo(12, 1.5);
  box.lineTo(21.5, 6);
  box.lineTo(21.5, 17.5);
  box.lineTo(12, 22.5);
  box.lineTo(2.5, 17.5);
  box.lineTo(2.5, 6);
  box.closeSubpath();
  return box;
}

QPainterPath parcelSeams() {
  QPainterPath seams;
  seams.moveTo(2.5, 6);
  seams.lineTo(12, 10.5);
  seams.lineTo(21.5, 6);
  seams.moveTo(12, 10.5);
  seams.lineTo(12, 22.5);
  seams.moveTo(7.2, 3.8);
  seams.lineTo(16.8, 8.3);
  return seams;
}

void shippingBox(QPainter& p) {
  QPainterPath box = parcelOutline();
  box.addPath(parcelSeams());
  strokePath(p, box, 1.7);
}

// The scalloped disc of a wax seal.
QPainterPath sealDisc() {
  QPainterPath disc;
  for (int i = 0; i <= 24; ++i) {
    const qreal r = i % 2 == 0 ? 10.5 : 9;
    const qreal a = i * M_PI / 12;
    const QPointF at(12 + r * std::cos(a), 12 + r * std::sin(a));
    if (i == 0) disc.moveTo(at); else disc.lineTo(at);
  }
  disc.closeSubpath();
  return disc;
}

// A wax seal: a scalloped disc with a ring pressed into it.
void seal(QPainter& p) {
  const QPainterPath disc = sealDisc();
  QPainterPath ring;
  ring.addEllipse(QPointF(12, 12), 5.5, 5.5);
  QPainterPath inner;
  inner.addEllipse(QPointF(12, 12), 4, 4);
  fillPath(p, disc.subtracted(ring.subtracted(inner)));
}

// A filled shield struck through by a slash, with a gap cut on each side of it.
void shieldSlash(QPainter& p) {
  QPainterPath slash;
  slash.moveTo(2.5, 3);
  slash.lineTo(21.5, 22);
  QPainterPathStroker gapStroker;
  gapStroker.setWidth(5.2);
  gapStroker.setCapStyle(Qt::RoundCap);
  QPainterPathStroker barStroker;
  barStroker.setWidth(2.2);
  barStroker.setCapStyle(Qt::RoundCap);
  fillPath(p, shieldOutline().subtracted(gapStroker.createStroke(slash)));
  fillPath(p, barStroker.createStroke(slash));
}

// The warning triangle of a badge, its exclamation mark cut out, with its
// apex at `top` and `side` wide.
QPainterPath warningTriangle(QPointF top, qreal side) {
  const qreal h = side * 0.87;
  QPainterPath tri;
  tri.moveTo(top);
  tri.lineTo(top.x() + side / 2, top.y() + h);
  tri.lineTo(top.x() - side / 2, top.y() + h);
  tri.closeSubpath();
  QPainterPath mark;
  mark.addRoundedRect(QRectF(top.x() - side * 0.06, top.y() + h * 0.33, side * 0.12, h * 0.36), 0.3, 0.3);
  mark.addEllipse(QPointF(top.x(), top.y() + h * 0.82), side * 0.07, side * 0.07);
  return tri.subtracted(mark);
}

// A badge in the lower right corner: the warning triangle with a clear margin
// cut from the symbol drawn under it.
void withWarningBadge(QPainter& p, const QPainterPath& symbol) {
  const QPointF top(17.5, 11.5);
  const qreal side = 11;
  QPainterPath margin;
  margin.moveTo(top.x(), top.y() - 2.4);
  margin.lineTo(top.x() + side / 2 + 2.4, top.y() + side * 0.87 + 1.4);
  margin.lineTo(top.x() - side / 2 - 2.4, top.y() + side * 0.87 + 1.4);
  margin.closeSubpath();
  fillPath(p, symbol.subtracted(margin));
  fillPath(p, warningTriangle(top, side));
}

// A bolt with a warning badge.
// The bolt moves up and left to make room for the badge.
void boltWarning(QPainter& p) { withWarningBadge(p, boltPath().translated(-2, -1)); }

// An open eye, its pupil cut out, with a warning badge.
void eyeWarning(QPainter& p) {
  QPainterPath eye;
  eye.moveTo(1, 10);
  eye.cubicTo(4, 4, 16, 4, 19, 10);
  eye.cubicTo(16, 16, 4, 16, 1, 10);
  eye.closeSubpath();
  QPainterPath iris;
  iris.addEllipse(QPointF(10, 10), 4, 4);
  QPainterPath pupil;
  pupil.addEllipse(QPointF(10, 10), 1.8, 1.8);
  QPainterPath ring;
  ring.addEllipse(QPointF(10, 10), 5.2, 5.2);
  withWarningBadge(p, eye.subtracted(ring).united(iris.subtracted(pupil)));
}

// A water drop.
QPainterPath dropPath(QPointF tip, qreal height) {
  const qreal r = height * 0.36;
  const QPointF c(tip.x(), tip.y() + height - r);
  QPainterPath d;
  d.moveTo(tip);
  d.cubicTo(tip.x() + r * 0.3, tip.y() + height * 0.25, c.x() + r, c.y() - r * 0.6, c.x() + r, c.y());
  d.arcTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 0, -180);
  d.cubicTo(c.x() - r, c.y() - r * 0.6, tip.x() - r * 0.3, tip.y() + height * 0.25, tip.x(), tip.y());
  d.closeSubpath();
  return d;
}

void dropFill(QPainter& p) { fillPath(p, dropPath({12, 1.5}, 21)); }

// A drop with a warning badge.
void dropWarning(QPainter& p) { withWarningBadge(p, dropPath({10, 1.5}, 19)); }

// Two arrows chasing each other round a circle.
void circlePath(QPainter& p) {
  const QRectF circle(4, 4, 16, 16);
  for (int half = 0; half < 2; ++half) {
    const qreal startDeg = half == 0 ? 110 : 290;
    QPainterPath arc;
    arc.arcMoveTo(circle, startDeg);
    arc.arcTo(circle, startDeg, 130);
    strokePath(p, arc, 2.2);
    // The head at the arc's end, pointing along it.
    const qreal end = (startDeg + 130) * M_PI / 180;
    const QPointF tip(12 + 8 * std::cos(end), 12 - 8 * std::sin(end));
    const QPointF along(std::sin(end), std::cos(end));  // the direction of travel
    const QPointF out(std::cos(end), -std::sin(end));
    QPainterPath head;
    head.moveTo(tip + along * 4);
    head.lineTo(tip + out * 3.4);
    head.lineTo(tip - out * 3.4);
    head.closeSubpath();
    fillPath(p, head);
  }
}

// Three gusts, two of them curling back at their ends.
void wind(QPainter& p) {
  QPainterPath gusts;
  gusts.moveTo(2, 8.5);
  gusts.lineTo(15, 8.5);
  gusts.cubicTo(18.5, 8.5, 18.5, 3.5, 15.5, 3.5);
  gusts.cubicTo(14, 3.5, 13, 4.5, 13, 5.8);
  gusts.moveTo(2, 13);
  gusts.lineTo(19, 13);
  gusts.cubicTo(23, 13, 23, 19, 19.5, 19);
  gusts.cubicTo(18, 19, 17, 18, 17, 16.8);
  gusts.moveTo(2, 17.5);
  gusts.lineTo(11, 17.5);
  strokePath(p, gusts, 2);
}

// A scroll: a sheet between two rolled ends, with writing on it.
void scroll(QPainter& p) {
  QPainterPath sheet;
  sheet.addRoundedRect(QRectF(5, 4, 14, 16), 1, 1);
  QPainterPath lines;
  for (int i = 0; i < 3; ++i) lines.addRect(QRectF(8, 8.5 + i * 3, i == 2 ? 5 : 8, 1.3));
  QPainterPath rolls;
  rolls.addRoundedRect(QRectF(3, 2, 18, 4), 2, 2);
  rolls.addRoundedRect(QRectF(3, 18, 18, 4), 2, 2);
  fillPath(p, sheet.subtracted(lines).united(rolls));
}

// ---- the main window's header and tab bar

QPainterPath personPath() {
  QPainterPath head;
  head.addEllipse(QPointF(12, 7), 4.6, 4.6);
  QPainterPath body;
  body.moveTo(3, 22);
  body.cubicTo(3, 15, 7, 13, 12, 13);
  body.cubicTo(17, 13, 21, 15, 21, 22);
  body.closeSubpath();
  return head.united(body);
}

QPainterPath bookPath() {
  QPainterPath cover;
  cover.addRoundedRect(QRectF(4, 2, 16, 20), 2, 2);
  QPainterPath pages;
  pages.addRect(QRectF(6.5, 17, 11.5, 2.2));
  QPainterPath spine;
  spine.addRect(QRectF(6.5, 2, 1.2, 14));
  return cover.subtracted(pages).subtracted(spine);
}

QPainterPath chartPath() {
  QPainterPath bars;
  bars.addRoundedRect(QRectF(3, 13, 4.5, 9), 1, 1);
  bars.addRoundedRect(QRectF(9.75, 7, 4.5, 15), 1, 1);
  bars.addRoundedRect(QRectF(16.5, 2, 4.5, 20), 1, 1);
  return bars;
}

QPainterPath trophyPath() {
  QPainterPath cup;
  cup.moveTo(6, 2.5);
  cup.lineTo(18, 2.5);
  cup.lineTo(18, 9);
  cup.cubicTo(18, 13, 15, 15, 12, 15);
  cup.cubicTo(9, 15, 6, 13, 6, 9);
  cup.closeSubpath();
  QPainterPath handles;
  handles.addEllipse(QPointF(5, 7), 3.2, 3.2);
  handles.addEllipse(QPointF(19, 7), 3.2, 3.2);
  QPainterPath holes;
  holes.addEllipse(QPointF(5, 7), 1.6, 1.6);
  holes.addEllipse(QPointF(19, 7), 1.6, 1.6);
  QPainterPath stem;
  stem.addRect(QRectF(10.8, 14, 2.4, 4));
  stem.addRoundedRect(QRectF(7, 18, 10, 3.5), 1, 1);
  return cup.united(handles.subtracted(holes)).united(stem);
}

QPainterPath gearPath() {
  QPainterPath gear;
  const int teeth = 8;
  for (int i = 0; i < teeth * 2; ++i) {
    double angle = M_PI * i / teeth;
    double r = (i % 2 == 0) ? 11 : 8.2;
    double a0 = angle - M_PI / (teeth * 2.6);
    double a1 = angle + M_PI / (teeth * 2.6);
    QPointF p0(12 + r * std::cos(a0), 12 + r * std::sin(a0));
    QPointF p1(12 + r * std::cos(a1), 12 + r * std::sin(a1));
    if (i == 0)
      gear.moveTo(p0);
    else
      gear.lineTo(p0);
    gear.lineTo(p1);
  }
  gear.closeSubpath();
  QPainterPath hole;
  hole.addEllipse(QPointF(12, 12), 3.6, 3.6);
  return gear.subtracted(hole);
}

QPainterPath xmarkPath() {
  QPainterPath stroke;
  stroke.moveTo(5, 5);
  stroke.lineTo(19, 19);
  stroke.moveTo(19, 5);
  stroke.lineTo(5, 19);
  QPainterPathStroker stroker;
  stroker.setWidth(2.6);
  stroker.setCapStyle(Qt::RoundCap);
  return stroker.createStroke(stroke);
}

QPainterPath coinPath() {
  QPainterPath coin;
  coin.addEllipse(QPointF(12, 12), 10, 10);
  QPainterPath ring;
  ring.addEllipse(QPointF(12, 12), 6.5, 6.5);
  QPainterPath inner;
  inner.addEllipse(QPointF(12, 12), 5, 5);
  return coin.subtracted(ring).united(inner);
}

// The keyboard, a little smaller, with a round badge at its lower right: three
// dots (no access yet) or an eye (typing is heard).
void keyboardBadge(QPainter& p, bool eye) {
  p.save();
  p.translate(0, -2);
  p.scale(0.86, 0.86);
  keyboard(p);
  p.restore();
  QPainterPath badge;
  badge.addEllipse(QPointF(18.5, 18.5), 5.5, 5.5);
  QPainterPath mark;
  if (eye) {
    mark.addEllipse(QPointF(18.5, 18.5), 3.6, 2.2);
    QPainterPath pupil;
    pupil.addEllipse(QPointF(18.5, 18.5), 1.2, 1.2);
    mark = mark.subtracted(pupil);
  } else {
    for (int i = -1; i <= 1; ++i) mark.addEllipse(QPointF(18.5 + i * 2.6, 18.5), 1.0, 1.0);
  }
  fillPath(p, badge.subtracted(mark));
}
void keyboardBadgeEllipsis(QPainter& p) { keyboardBadge(p, false); }
void keyboardBadgeEye(QPainter& p) { keyboardBadge(p, true); }

void personFill(QPainter& p) { fillPath(p, personPath()); }
void bookClosed(QPainter& p) { fillPath(p, bookPath()); }
void chartBar(QPainter& p) { fillPath(p, chartPath()); }
void trophy(QPainter& p) { fillPath(p, trophyPath()); }
void gearshape(QPainter& p) { fillPath(p, gearPath()); }
void xmark(QPainter& p) { fillPath(p, xmarkPath()); }
void coin(QPainter& p) { fillPath(p, coinPath()); }

// The battle tab's sword, turned to point up and right.
void sword(QPainter& p) {
  const auto points = mainwindow::battleSwordOutline({0, 0, 24, 24});
  QPainterPath path;
  path.moveTo(points[0].x, points[0].y);
  for (std::size_t i = 1; i < points.size(); ++i) path.lineTo(points[i].x, points[i].y);
  path.closeSubpath();
  fillPath(p, path);
}

// ---- the settings panel's symbols

// A filled arrow head at `tip`, pointing along the unit vector `along`.
QPainterPath arrowHead(QPointF tip, QPointF along, qreal length, qreal halfWidth) {
  const QPointF out(-along.y(), along.x());
  QPainterPath head;
  head.moveTo(tip + along * length);
  head.lineTo(tip + out * halfWidth);
  head.lineTo(tip - out * halfWidth);
  head.closeSubpath();
  return head;
}

void ring(QPainter& p) {
  QPainterPath r;
  r.addEllipse(QPointF(12, 12), 9.5, 9.5);
  strokePath(p, r, 2);
}

QPainterPath checkPath() {
  QPainterPath check;
  check.moveTo(7.3, 12.4);
  check.lineTo(10.6, 15.7);
  check.lineTo(16.7, 8.6);
  return check;
}

// A game pad: a body with two grips, a cross on the left and two buttons on
// the right cut out of it.
void gameController(QPainter& p) {
  // Overlapping shapes are united: a path's own fill rule would hollow out
  // where they overlap.
  QPainterPath body;
  body.addRoundedRect(QRectF(1.5, 6, 21, 10.5), 5, 5);
  QPainterPath grips;
  grips.addEllipse(QPointF(6, 15.5), 4.2, 3.8);
  QPainterPath rightGrip;
  rightGrip.addEllipse(QPointF(18, 15.5), 4.2, 3.8);
  body = body.united(grips).united(rightGrip);
  QPainterPath across;
  across.addRect(QRectF(4.3, 10.4, 5.4, 1.8));
  QPainterPath down;
  down.addRect(QRectF(6.1, 8.6, 1.8, 5.4));
  QPainterPath marks = across.united(down);
  marks.addEllipse(QPointF(16, 12.4), 1.4, 1.4);
  marks.addEllipse(QPointF(18.8, 9.8), 1.4, 1.4);
  fillPath(p, body.subtracted(marks));
}

// A loudspeaker with two sound waves.
void speakerWaves(QPainter& p) {
  QPainterPath cone;
  cone.moveTo(2, 9);
  cone.lineTo(6, 9);
  cone.lineTo(11, 4.5);
  cone.lineTo(11, 19.5);
  cone.lineTo(6, 15);
  cone.lineTo(2, 15);
  cone.closeSubpath();
  fillPath(p, cone);
  QPainterPath waves;
  for (qreal r : {4.5, 8.5}) {
    const QRectF box(10 - r, 12 - r, 2 * r, 2 * r);
    waves.arcMoveTo(box, -45);
    waves.arcTo(box, -45, 90);
  }
  strokePath(p, waves, 2);
}

// A ring broken at the top with a bar standing in the break.
void power(QPainter& p) {
  const QRectF box(3.5, 4.5, 17, 17);
  QPainterPath arc;
  arc.arcMoveTo(box, 125);
  arc.arcTo(box, 125, 290);
  strokePath(p, arc, 2.4);
  QPainterPath bar;
  bar.moveTo(12, 2.5);
  bar.lineTo(12, 11.5);
  strokePath(p, bar, 2.4);
}

// A raised open hand: four fingers, the thumb and the palm.
QPainterPath handPath() {
  QPainterPath hand;
  const std::array<std::pair<qreal, qreal>, 4> fingers{{{6.8, 6}, {10.2, 2.5}, {13.6, 3.2}, {17, 6.5}}};
  for (const auto& [x, top] : fingers) hand.addRoundedRect(QRectF(x - 1.5, top, 3, 12 - top + 2), 1.5, 1.5);
  QPainterPath thumb;
  thumb.moveTo(3.2, 12.5);
  thumb.quadTo(2.2, 11, 3.4, 10.4);
  thumb.quadTo(4.8, 9.8, 6, 12);
  thumb.lineTo(8, 15);
  thumb.lineTo(5.5, 17);
  thumb.closeSubpath();
  QPainterPath palm;
  palm.moveTo(5.3, 12);
  palm.lineTo(18.5, 12);
  palm.lineTo(18.5, 16);
  palm.cubicTo(18.5, 20, 15.5, 22.5, 12, 22.5);
  palm.cubicTo(9, 22.5, 7, 21, 5.5, 18.5);
  palm.closeSubpath();
  return hand.united(thumb).united(palm);
}

void handRaised(QPainter& p) { fillPath(p, handPath()); }

// The raised hand drawn as an outline.
void handRaisedOutline(QPainter& p) { strokePath(p, handPath(), 1.6); }

// A ring round an arrow pointing down.
void arrowDownCircle(QPainter& p) {
  ring(p);
  QPainterPath arrow;
  arrow.moveTo(12, 6.5);
  arrow.lineTo(12, 16.5);
  arrow.moveTo(8, 12.7);
  arrow.lineTo(12, 16.7);
  arrow.lineTo(16, 12.7);
  strokePath(p, arrow, 2);
}

// An open circle whose arrow runs anticlockwise into its top.
void arrowCounterclockwise(QPainter& p) {
  const QPointF centre(12, 13);
  const qreal r = 8.5;
  const QRectF box(centre.x() - r, centre.y() - r, 2 * r, 2 * r);
  const qreal startDeg = 165;
  const qreal endDeg = 450;
  QPainterPath arc;
  arc.arcMoveTo(box, startDeg);
  arc.arcTo(box, startDeg, endDeg - startDeg - 15);
  strokePath(p, arc, 2.2);
  const qreal end = endDeg * M_PI / 180;
  const QPointF tip(centre.x() + r * std::cos(end) + 2, centre.y() - r * std::sin(end));
  // Anticlockwise on screen (y grows downwards).
  fillPath(p, arrowHead(tip, QPointF(-std::sin(end), -std::cos(end)), 4.6, 3.6));
}

// The anticlockwise arrow mirrored: the reload arrow, turning clockwise.
void arrowClockwise(QPainter& p) {
  p.translate(24, 0);
  p.scale(-1, 1);
  arrowCounterclockwise(p);
}

// A shaft with an open head, pointing right.
void arrowRight(QPainter& p) {
  QPainterPath arrow;
  arrow.moveTo(3.5, 12);
  arrow.lineTo(20, 12);
  arrow.moveTo(13.5, 5.5);
  arrow.lineTo(20, 12);
  arrow.lineTo(13.5, 18.5);
  strokePath(p, arrow, 2.4);
}

void checkmarkCircle(QPainter& p) {
  ring(p);
  strokePath(p, checkPath(), 2.2);
}

// The tick alone, larger: from lower left down to the foot and up to the right.
void checkmark(QPainter& p) {
  QPainterPath tick;
  tick.moveTo(4, 12.5);
  tick.lineTo(9.5, 18);
  tick.lineTo(20, 6);
  strokePath(p, tick, 2.6);
}

// A closed padlock: the shackle's arch over a solid body with a keyhole.
void lockFill(QPainter& p) {
  QPainterPath shackle;
  shackle.moveTo(7.5, 11);
  shackle.lineTo(7.5, 7.5);
  shackle.arcTo(QRectF(7.5, 3, 9, 9), 180, -180);
  shackle.lineTo(16.5, 11);
  strokePath(p, shackle, 2.2);
  QPainterPath body;
  body.addRoundedRect(QRectF(4.5, 10.5, 15, 11), 2, 2);
  QPainterPath hole;
  hole.addEllipse(QPointF(12, 15), 1.6, 1.6);
  hole.addRect(QRectF(11.3, 15, 1.4, 3.2));
  fillPath(p, body.subtracted(hole));
}


// A disc with the tick cut out of it.
void checkmarkCircleFill(QPainter& p) {
  QPainterPath disc;
  disc.addEllipse(QPointF(12, 12), 10.5, 10.5);
  fillPath(p, disc.subtracted(roundStroke(checkPath(), 2.6)));
}

void exclamationmarkCircle(QPainter& p) {
  ring(p);
  QPainterPath mark;
  mark.addRoundedRect(QRectF(10.9, 6.3, 2.2, 7.8), 1.1, 1.1);
  mark.addEllipse(QPointF(12, 17.2), 1.4, 1.4);
  fillPath(p, mark);
}

// A chequered flag on its pole.
void flagCheckered(QPainter& p) {
  QPainterPath pole;
  pole.moveTo(4.5, 2.5);
  pole.lineTo(4.5, 22);
  strokePath(p, pole, 2);
  const QRectF flag(5.5, 3, 15.5, 10.5);
  QPainterPath cells;
  constexpr int kColumns = 4;
  constexpr int kRows = 3;
  const qreal w = flag.width() / kColumns;
  const qreal h = flag.height() / kRows;
  for (int row = 0; row < kRows; ++row)
    for (int col = 0; col < kColumns; ++col)
      if ((row + col) % 2 == 0) cells.addRect(QRectF(flag.left() + col * w, flag.top() + row * h, w, h));
  fillPath(p, cells);
  QPainterPath edge;
  edge.addRect(flag);
  strokePath(p, edge, 1.2);
}

// A door-like upright rectangle with an arrow leaving it through its right side.
void rectanglePortraitArrowRight(QPainter& p) {
  QPainterPath frame;
  frame.moveTo(14.5, 8.3);
  frame.lineTo(14.5, 5);
  frame.quadTo(14.5, 3, 12.5, 3);
  frame.lineTo(5, 3);
  frame.quadTo(3, 3, 3, 5);
  frame.lineTo(3, 19);
  frame.quadTo(3, 21, 5, 21);
  frame.lineTo(12.5, 21);
  frame.quadTo(14.5, 21, 14.5, 19);
  frame.lineTo(14.5, 15.7);
  strokePath(p, frame, 2);
  QPainterPath arrow;
  arrow.moveTo(8.5, 12);
  arrow.lineTo(21, 12);
  arrow.moveTo(17.5, 8.5);
  arrow.lineTo(21, 12);
  arrow.lineTo(17.5, 15.5);
  strokePath(p, arrow, 2);
}

// A bin with its lid and handle, and two ribs down the side.
void trash(QPainter& p) {
  QPainterPath can;
  can.moveTo(3.5, 5.8);
  can.lineTo(20.5, 5.8);
  can.moveTo(9, 5.8);
  can.lineTo(9, 2.8);
  can.lineTo(15, 2.8);
  can.lineTo(15, 5.8);
  can.moveTo(5.5, 8.3);
  can.lineTo(6.8, 21.5);
  can.lineTo(17.2, 21.5);
  can.lineTo(18.5, 8.3);
  can.moveTo(10, 10.5);
  can.lineTo(10.3, 18.5);
  can.moveTo(14, 10.5);
  can.lineTo(13.7, 18.5);
  strokePath(p, can, 1.8);
}

// A ladybird seen from above: a round shell split down the middle, a head
// with two feelers, three legs a side and spots. The outline form strokes
// the shell; the filled form is solid with the line and spots cut out.
QPainterPath ladybugShell() {
  QPainterPath shell;
  shell.addEllipse(QRectF(5.2, 7, 13.6, 15));
  return shell;
}
QPainterPath ladybugHead() {
  QPainterPath head;
  head.addEllipse(QRectF(8.6, 3.6, 6.8, 5.2));
  return head;
}
QPainterPath ladybugLimbs() {
  QPainterPath limbs;
  limbs.moveTo(10.2, 4.4);
  limbs.lineTo(8.4, 1.8);
  limbs.moveTo(13.8, 4.4);
  limbs.lineTo(15.6, 1.8);
  for (const qreal y : {10.5, 14.5, 18.5}) {
    limbs.moveTo(5.6, y);
    limbs.lineTo(2.6, y - 1.2);
    limbs.moveTo(18.4, y);
    limbs.lineTo(21.4, y - 1.2);
  }
  return limbs;
}
QPainterPath ladybugSpots() {
  QPainterPath spots;
  spots.addEllipse(QPointF(8.9, 12.4), 1.5, 1.5);
  spots.addEllipse(QPointF(15.1, 12.4), 1.5, 1.5);
  spots.addEllipse(QPointF(9.2, 17.6), 1.3, 1.3);
  spots.addEllipse(QPointF(14.8, 17.6), 1.3, 1.3);
  return spots;
}
void ladybug(QPainter& p) {
  strokePath(p, ladybugShell(), 1.7);
  strokePath(p, ladybugLimbs(), 1.4);
  QPainterPath line;
  line.moveTo(12, 8.6);
  line.lineTo(12, 21.6);
  strokePath(p, line, 1.4);
  fillPath(p, ladybugHead().subtracted(ladybugShell()));
  fillPath(p, ladybugSpots());
}
void ladybugFill(QPainter& p) {
  QPainterPath line;
  line.moveTo(12, 7);
  line.lineTo(12, 22.5);
  const QPainterPath gap = roundStroke(line, 1.3).united(ladybugSpots());
  QPainterPath body = ladybugShell();
  fillPath(p, body.subtracted(gap));
  fillPath(p, ladybugHead().subtracted(body.united(roundStroke(ladybugShell(), 1.6))));
  strokePath(p, ladybugLimbs(), 1.5);
}

// A light bulb: the glass drawn in outline over a ribbed screw base.
void lightbulb(QPainter& p) {
  QPainterPath glass;
  glass.moveTo(9, 16.5);
  glass.cubicTo(9, 13.8, 5, 12.3, 5, 8.6);
  glass.cubicTo(5, 4.7, 8.1, 1.8, 12, 1.8);
  glass.cubicTo(15.9, 1.8, 19, 4.7, 19, 8.6);
  glass.cubicTo(19, 12.3, 15, 13.8, 15, 16.5);
  glass.closeSubpath();
  strokePath(p, glass, 1.8);
  QPainterPath base;
  base.moveTo(9.2, 19.2);
  base.lineTo(14.8, 19.2);
  base.moveTo(10.2, 22);
  base.lineTo(13.8, 22);
  strokePath(p, base, 1.8);
}

// An open padlock: the shackle swung up and out to the left of the body.
void lockOpen(QPainter& p) {
  QPainterPath shackle;
  shackle.moveTo(13.5, 11);
  shackle.lineTo(13.5, 6.5);
  shackle.arcTo(QRectF(13.5, 2, 7, 9), 180, -180);
  shackle.lineTo(20.5, 8);
  strokePath(p, shackle, 2);
  QPainterPath body;
  body.addRoundedRect(QRectF(3, 10.5, 14, 11), 2, 2);
  QPainterPath hole;
  hole.addEllipse(QPointF(10, 15), 1.5, 1.5);
  hole.addRect(QRectF(9.3, 15, 1.4, 3.2));
  fillPath(p, body.subtracted(hole));
}

// A paper clip on a slant: one wire doubling back on itself twice.
void paperclip(QPainter& p) {
  QPainterPath clip;
  clip.moveTo(15.5, 7.5);
  clip.lineTo(8.6, 14.4);
  clip.cubicTo(7.4, 15.6, 7.4, 17.3, 8.6, 18.5);
  clip.cubicTo(9.8, 19.7, 11.5, 19.7, 12.7, 18.5);
  clip.lineTo(20, 11.2);
  clip.cubicTo(22.2, 9, 22.2, 5.6, 20, 3.5);
  clip.cubicTo(17.9, 1.3, 14.5, 1.3, 12.3, 3.5);
  clip.lineTo(4.5, 11.3);
  clip.cubicTo(1.5, 14.3, 1.5, 19, 4.5, 21.9);
  strokePath(p, clip, 1.7);
}

// A disc with a play triangle cut out of it.
void playCircleFill(QPainter& p) {
  QPainterPath disc;
  disc.addEllipse(QPointF(12, 12), 10.5, 10.5);
  QPainterPath play;
  play.moveTo(9.6, 7.2);
  play.lineTo(17, 12);
  play.lineTo(9.6, 16.8);
  play.closeSubpath();
  fillPath(p, disc.subtracted(play));
}

// The warning triangle alone, its exclamation mark cut out.
void exclamationmarkTriangle(QPainter& p) { fillPath(p, warningTriangle(QPointF(12, 2.3), 22)); }

// ---- the trophy room's symbols

// A ring round a lower-case i.
void infoCircle(QPainter& p) {
  ring(p);
  QPainterPath mark;
  mark.addRoundedRect(QRectF(10.9, 10.2, 2.2, 7.6), 1.1, 1.1);
  mark.addEllipse(QPointF(12, 7), 1.4, 1.4);
  fillPath(p, mark);
}

// A ring struck through from top right to bottom left: nothing chosen.
void circleSlash(QPainter& p) {
  ring(p);
  QPainterPath slash;
  slash.moveTo(18.7, 5.3);
  slash.lineTo(5.3, 18.7);
  strokePath(p, slash, 2);
}


// The crescent moon with two small z's above it: asleep.
void moonZzz(QPainter& p) {
  QPainterPath disc;
  disc.addEllipse(QPointF(10, 14), 8, 8);
  QPainterPath bite;
  bite.addEllipse(QPointF(14.5, 9.5), 6.8, 6.8);
  fillPath(p, disc.subtracted(bite));
  QPainterPath zs;
  for (const auto& [x, y, w] : {std::tuple{15.0, 2.5, 4.5}, std::tuple{19.0, 9.0, 3.5}}) {
    zs.moveTo(x, y);
    zs.lineTo(x + w, y);
    zs.lineTo(x, y + w);
    zs.lineTo(x + w, y + w);
  }
  strokePath(p, zs, 1.5);
}

// A paw: the pad below four toe beans.
void pawprint(QPainter& p) {
  QPainterPath paw;
  paw.moveTo(12, 12);
  paw.cubicTo(15.5, 12, 18.5, 16, 18.5, 18.6);
  paw.cubicTo(18.5, 21, 16.3, 21.8, 14.6, 21.2);
  paw.cubicTo(13.2, 20.7, 10.8, 20.7, 9.4, 21.2);
  paw.cubicTo(7.7, 21.8, 5.5, 21, 5.5, 18.6);
  paw.cubicTo(5.5, 16, 8.5, 12, 12, 12);
  paw.closeSubpath();
  paw.addEllipse(QPointF(4.2, 10.6), 2.2, 2.8);
  paw.addEllipse(QPointF(8.6, 5.6), 2.3, 3.0);
  paw.addEllipse(QPointF(15.4, 5.6), 2.3, 3.0);
  paw.addEllipse(QPointF(19.8, 10.6), 2.2, 2.8);
  fillPath(p, paw);
}

// Four rounded tiles in two rows.
void squareGrid2x2(QPainter& p) {
  QPainterPath tiles;
  for (int row = 0; row < 2; ++row)
    for (int col = 0; col < 2; ++col) tiles.addRoundedRect(QRectF(2.5 + col * 10, 2.5 + row * 10, 9, 9), 2.2, 2.2);
  fillPath(p, tiles);
}

// A plain ring, the unchosen mark beside a choice.
void circle(QPainter& p) {
  QPainterPath r;
  r.addEllipse(QPointF(12, 12), 10, 10);
  strokePath(p, r, 1.8);
}

// A pennant on its pole, its fly edge cut in a shallow notch.
void flagFill(QPainter& p) {
  QPainterPath pole;
  pole.moveTo(4.5, 2.5);
  pole.lineTo(4.5, 22);
  strokePath(p, pole, 2);
  QPainterPath flag;
  flag.moveTo(5.5, 3);
  flag.cubicTo(9, 1.5, 12, 5, 15.5, 4);
  flag.lineTo(20.5, 3.5);
  flag.lineTo(18, 8.5);
  flag.lineTo(20.5, 13.5);
  flag.cubicTo(16, 14.5, 11, 11.5, 5.5, 13.5);
  flag.closeSubpath();
  fillPath(p, flag);
}

// The scalloped seal's outline with a cross inside: what was not kept.
void xmarkSeal(QPainter& p) {
  strokePath(p, sealDisc(), 1.6);
  QPainterPath cross;
  cross.moveTo(9, 9);
  cross.lineTo(15, 15);
  cross.moveTo(15, 9);
  cross.lineTo(9, 15);
  fillPath(p, roundStroke(cross, 2));
}

// The scalloped seal with the tick cut out of it.
void checkmarkSeal(QPainter& p) { fillPath(p, sealDisc().subtracted(roundStroke(checkPath(), 2.6))); }

// A door frame with its door swung open towards the viewer on the left-hand
// hinge, a knob cut out of the door.
void doorOpen(QPainter& p) {
  QPainterPath frame;
  frame.moveTo(3, 22);
  frame.lineTo(21, 22);
  frame.moveTo(5.5, 22);
  frame.lineTo(5.5, 2.5);
  frame.lineTo(18.5, 2.5);
  frame.lineTo(18.5, 22);
  strokePath(p, frame, 1.8);
  QPainterPath door;
  door.moveTo(5.5, 2.5);
  door.lineTo(14, 5);
  door.lineTo(14, 23);
  door.lineTo(5.5, 22);
  door.closeSubpath();
  QPainterPath knob;
  knob.addEllipse(QPointF(11.8, 13.5), 1.1, 1.1);
  fillPath(p, door.subtracted(knob));
}

// A disc with the lightning bolt cut out of it.
void boltCircleFill(QPainter& p) {
  QPainterPath disc;
  disc.addEllipse(QPointF(12, 12), 11, 11);
  QTransform small;
  small.translate(12, 12);
  small.scale(0.62, 0.62);
  small.translate(-12, -12);
  fillPath(p, disc.subtracted(small.map(boltPath())));
}

// The parcel filled, its edges and the taped seam cut out as lines.
void shippingBoxFill(QPainter& p) { fillPath(p, parcelOutline().subtracted(roundStroke(parcelSeams(), 1.5))); }

// The space bar's mark: a long low bracket open at the top.
void spaceBar(QPainter& p) {
  QPainterPath bracket;
  bracket.moveTo(2.5, 10);
  bracket.lineTo(2.5, 16);
  bracket.lineTo(21.5, 16);
  bracket.lineTo(21.5, 10);
  strokePath(p, bracket, 2.2);
}

// The return key's arrow: down from the upper right, then left to a head.
void returnArrow(QPainter& p) {
  QPainterPath line;
  line.moveTo(19.5, 4);
  line.lineTo(19.5, 14);
  line.lineTo(8, 14);
  strokePath(p, line, 2.2);
  fillPath(p, arrowHead(QPointF(8.5, 14), QPointF(-1, 0), 5.5, 4.5));
}

// The delete key's mark: a key cap pointing left with a cross on it.
void deleteLeft(QPainter& p) {
  QPainterPath cap;
  cap.moveTo(8, 4.5);
  cap.lineTo(21.5, 4.5);
  cap.lineTo(21.5, 19.5);
  cap.lineTo(8, 19.5);
  cap.lineTo(1.5, 12);
  cap.closeSubpath();
  strokePath(p, cap, 1.8);
  QPainterPath cross;
  cross.moveTo(11, 8.5);
  cross.lineTo(18, 15.5);
  cross.moveTo(18, 8.5);
  cross.lineTo(11, 15.5);
  strokePath(p, cross, 1.8);
}

// The tab key's mark: an arrow running right into an upright bar.
void arrowRightToLine(QPainter& p) {
  QPainterPath shaft;
  shaft.moveTo(2, 12);
  shaft.lineTo(14, 12);
  strokePath(p, shaft, 2.2);
  fillPath(p, arrowHead(QPointF(13, 12), QPointF(1, 0), 5.5, 4.8));
  QPainterPath bar;
  bar.moveTo(21, 4);
  bar.lineTo(21, 20);
  strokePath(p, bar, 2.2);
}

// The escape key's mark: a circle broken at the upper left, with an arrow
// leaving through the break.
void escapeMark(QPainter& p) {
  QPainterPath arc;
  arc.arcMoveTo(QRectF(3, 4, 17, 17), 165);
  arc.arcTo(QRectF(3, 4, 17, 17), 165, 285);
  strokePath(p, arc, 2);
  QPainterPath shaft;
  shaft.moveTo(11.5, 12.5);
  shaft.lineTo(5.5, 6.5);
  strokePath(p, shaft, 2);
  const qreal d = std::sqrt(0.5);
  fillPath(p, arrowHead(QPointF(6.2, 7.2), QPointF(-d, -d), 4.5, 3.8));
}

// Three small letters, a b c, side by side on one base line.
void textformatAbc(QPainter& p) {
  QPainterPath letters;
  // a: a bowl with its stem on the right.
  letters.addEllipse(QPointF(4.6, 14.5), 2.8, 3.2);
  letters.moveTo(7.4, 11);
  letters.lineTo(7.4, 17.7);
  // b: a tall stem with its bowl on the right.
  letters.moveTo(10.4, 6.5);
  letters.lineTo(10.4, 17.7);
  letters.addEllipse(QPointF(13.2, 14.5), 2.8, 3.2);
  // c: a bowl open to the right.
  letters.arcMoveTo(QRectF(17.2, 11.3, 5.6, 6.4), 50);
  letters.arcTo(QRectF(17.2, 11.3, 5.6, 6.4), 50, 260);
  strokePath(p, letters, 1.7);
}

// ---- the leaderboard account's symbols

// A person's head and shoulders in a ring, with a tick badge at the lower
// right cut clear of the ring.
void personCropCircleBadgeCheckmark(QPainter& p) {
  QPainterPath ringPath;
  ringPath.addEllipse(QPointF(11, 11), 9, 9);
  QPainterPath inner;
  inner.addEllipse(QPointF(11, 11), 7.2, 7.2);
  QPainterPath person;
  person.addEllipse(QPointF(11, 8.4), 3, 3);
  QPainterPath shoulders;
  shoulders.moveTo(5.3, 16.8);
  shoulders.cubicTo(6.5, 13.6, 8.6, 12.6, 11, 12.6);
  shoulders.cubicTo(13.4, 12.6, 15.5, 13.6, 16.7, 16.8);
  shoulders.cubicTo(15.2, 18, 13.2, 18.3, 11, 18.3);
  shoulders.cubicTo(8.8, 18.3, 6.8, 18, 5.3, 16.8);
  person = person.united(shoulders).intersected(inner);
  QPainterPath badge;
  badge.addEllipse(QPointF(18, 18), 5.8, 5.8);
  QPainterPath clear;
  clear.addEllipse(QPointF(18, 18), 7.2, 7.2);
  QPainterPath tick;
  tick.moveTo(15.3, 18.1);
  tick.lineTo(17.3, 20.1);
  tick.lineTo(20.8, 15.9);
  QPainterPathStroker stroker;
  stroker.setWidth(1.8);
  stroker.setCapStyle(Qt::RoundCap);
  stroker.setJoinStyle(Qt::RoundJoin);
  // The tick is cut out of the badge, so it shows whatever lies beneath.
  fillPath(p, ringPath.subtracted(inner).united(person).subtracted(clear).united(badge.subtracted(
                                                                             stroker.createStroke(tick))));
}

// A clock face with its hands at ten past the hour.
void clockFace(QPainter& p) {
  ring(p);
  QPainterPath hands;
  hands.moveTo(12, 6.5);
  hands.lineTo(12, 12);
  hands.lineTo(16, 14.5);
  strokePath(p, hands, 2);
}

// A calendar leaf: a rounded page with a filled header, two rings and a
// grid of days.
void calendar(QPainter& p) {
  QPainterPath page;
  page.addRoundedRect(QRectF(3.5, 5, 17, 15.5), 2.5, 2.5);
  strokePath(p, page, 1.8);
  QPainterPath header;
  header.addRoundedRect(QRectF(3.5, 5, 17, 4.5), 2.5, 2.5);
  header.addRect(QRectF(3.5, 7.5, 17, 2));
  fillPath(p, header);
  QPainterPath rings;
  rings.moveTo(8, 3);
  rings.lineTo(8, 6.5);
  rings.moveTo(16, 3);
  rings.lineTo(16, 6.5);
  strokePath(p, rings, 1.8);
  QPainterPath days;
  for (int row = 0; row < 2; ++row)
    for (int col = 0; col < 4; ++col) days.addRect(QRectF(6 + col * 3.3, 12 + row * 3.6, 2, 2));
  fillPath(p, days);
}

// A shield outline with a tick inside.
void checkmarkShield(QPainter& p) {
  strokePath(p, shieldOutline(), 1.8);
  QPainterPath tick;
  tick.moveTo(8, 12);
  tick.lineTo(11, 15);
  tick.lineTo(16.2, 8.8);
  strokePath(p, tick, 2);
}

// A shield outline with a small closed padlock inside.
void lockShield(QPainter& p) {
  strokePath(p, shieldOutline(), 1.8);
  QPainterPath shackle;
  shackle.moveTo(9.6, 11.5);
  shackle.lineTo(9.6, 9.8);
  shackle.arcTo(QRectF(9.6, 7.4, 4.8, 4.8), 180, -180);
  shackle.lineTo(14.4, 11.5);
  strokePath(p, shackle, 1.5);
  QPainterPath body;
  body.addRoundedRect(QRectF(8.4, 11.3, 7.2, 5.4), 1, 1);
  fillPath(p, body);
}

// A ring broken into eight short dashes: a step still to do.
void circleDashed(QPainter& p) {
  QPainterPath dashes;
  const QRectF r(2.5, 2.5, 19, 19);
  for (int i = 0; i < 8; ++i) {
    dashes.arcMoveTo(r, i * 45.0 + 10);
    dashes.arcTo(r, i * 45.0 + 10, 25);
  }
  strokePath(p, dashes, 2);
}

// A ring of twelve dots: a fight still ahead.
void circleDotted(QPainter& p) {
  QPainterPath dots;
  for (int i = 0; i < 12; ++i) {
    const double a = i * 30.0 * 3.14159265358979323846 / 180;
    dots.addEllipse(QPointF(12 + 9.5 * std::cos(a), 12 + 9.5 * std::sin(a)), 1.5, 1.5);
  }
  fillPath(p, dots);
}

// A ring with an arrow pointing up through its centre.
void arrowUpCircle(QPainter& p) {
  ring(p);
  QPainterPath arrow;
  arrow.moveTo(12, 17.5);
  arrow.lineTo(12, 7.5);
  arrow.moveTo(8, 11.3);
  arrow.lineTo(12, 7.3);
  arrow.lineTo(16, 11.3);
  strokePath(p, arrow, 2);
}

// An open padlock body drawn in outline, its shackle closed.
void lockOutline(QPainter& p) {
  QPainterPath shackle;
  shackle.moveTo(7.5, 11);
  shackle.lineTo(7.5, 7.5);
  shackle.arcTo(QRectF(7.5, 3, 9, 9), 180, -180);
  shackle.lineTo(16.5, 11);
  strokePath(p, shackle, 2);
  QPainterPath body;
  body.addRoundedRect(QRectF(5, 11, 14, 10), 2, 2);
  strokePath(p, body, 1.8);
  QPainterPath hole;
  hole.addEllipse(QPointF(12, 15.6), 1.4, 1.4);
  fillPath(p, hole);
}

// Two test tubes side by side, leaning apart, each filled at its foot.
void testTubes(QPainter& p) {
  for (int side : {-1, 1}) {
    p.save();
    p.translate(12 + side * 4.2, 12);
    p.rotate(side * 12);
    QPainterPath tube;
    tube.moveTo(-2.6, -9);
    tube.lineTo(-2.6, 6.5);
    tube.arcTo(QRectF(-2.6, 3.9, 5.2, 5.2), 180, 180);
    tube.lineTo(2.6, -9);
    strokePath(p, tube, 1.7);
    QPainterPath lip;
    lip.moveTo(-4, -9);
    lip.lineTo(4, -9);
    strokePath(p, lip, 1.7);
    QPainterPath liquid;
    liquid.moveTo(-2.6, 1.5);
    liquid.lineTo(2.6, 1.5);
    liquid.lineTo(2.6, 6.5);
    liquid.arcTo(QRectF(-2.6, 3.9, 5.2, 5.2), 0, -180);
    liquid.closeSubpath();
    fillPath(p, liquid);
    p.restore();
  }
}

// ---- the missions tab and the book shelf

// A balance: the beam on its post, a pan hanging from each end.
void scale3d(QPainter& p) {
  QPainterPath frame;
  frame.moveTo(12, 3);
  frame.lineTo(12, 20);
  frame.moveTo(8, 21);
  frame.lineTo(16, 21);
  frame.moveTo(4, 6);
  frame.lineTo(20, 6);
  frame.moveTo(5.5, 6);
  frame.lineTo(3, 13);
  frame.moveTo(5.5, 6);
  frame.lineTo(8, 13);
  frame.moveTo(18.5, 6);
  frame.lineTo(16, 13);
  frame.moveTo(18.5, 6);
  frame.lineTo(21, 13);
  strokePath(p, frame, 1.6);
  QPainterPath pans;
  pans.moveTo(2, 13);
  pans.cubicTo(2.5, 16.5, 8.5, 16.5, 9, 13);
  pans.closeSubpath();
  pans.moveTo(15, 13);
  pans.cubicTo(15.5, 16.5, 21.5, 16.5, 22, 13);
  pans.closeSubpath();
  fillPath(p, pans);
}

// An hourglass: two bulbs between a top and a bottom bar, sand below.
void hourglass(QPainter& p) {
  QPainterPath glass;
  glass.moveTo(5, 2.5);
  glass.lineTo(19, 2.5);
  glass.moveTo(5, 21.5);
  glass.lineTo(19, 21.5);
  glass.moveTo(7, 2.5);
  glass.cubicTo(7, 8, 11, 9.5, 11, 12);
  glass.cubicTo(11, 14.5, 7, 16, 7, 21.5);
  glass.moveTo(17, 2.5);
  glass.cubicTo(17, 8, 13, 9.5, 13, 12);
  glass.cubicTo(13, 14.5, 17, 16, 17, 21.5);
  strokePath(p, glass, 1.8);
  QPainterPath sand;
  sand.moveTo(12, 16.5);
  sand.cubicTo(14.5, 17.5, 15.5, 19, 15.5, 21);
  sand.lineTo(8.5, 21);
  sand.cubicTo(8.5, 19, 9.5, 17.5, 12, 16.5);
  sand.closeSubpath();
  fillPath(p, sand);
}

// A closed book in outline: the cover, the spine's line and the pages' edge.
void bookClosedOutline(QPainter& p) {
  QPainterPath book;
  book.addRoundedRect(QRectF(5, 2.5, 14, 19), 2, 2);
  book.moveTo(8, 2.5);
  book.lineTo(8, 17);
  book.moveTo(8, 17);
  book.lineTo(19, 17);
  strokePath(p, book, 1.7);
}

// Three books standing side by side, the last one leaning.
void booksVertical(QPainter& p) {
  QPainterPath books;
  books.addRoundedRect(QRectF(3, 4, 4.5, 17), 0.8, 0.8);
  books.addRoundedRect(QRectF(8.8, 2, 4.5, 19), 0.8, 0.8);
  QPainterPath leaning;
  leaning.addRoundedRect(QRectF(0, 0, 4.5, 17), 0.8, 0.8);
  QTransform lean;
  lean.translate(15.5, 4.6);
  lean.rotate(-14);
  books.addPath(lean.map(leaning));
  QPainterPath bands;
  bands.addRect(QRectF(3, 7, 4.5, 1.2));
  bands.addRect(QRectF(8.8, 5, 4.5, 1.2));
  fillPath(p, books.subtracted(bands));
}

// An arrow pointing up and to the right, as links to elsewhere show.
void arrowUpRight(QPainter& p) {
  QPainterPath arrow;
  arrow.moveTo(5.5, 18.5);
  arrow.lineTo(18, 6);
  arrow.moveTo(8.5, 6);
  arrow.lineTo(18, 6);
  arrow.lineTo(18, 15.5);
  strokePath(p, arrow, 2.4);
}

// ---- the Bestiary tab's controls

// A lens with its handle to the lower right.
void magnifyingGlass(QPainter& p) {
  QPainterPath lens;
  lens.addEllipse(QPointF(10, 10), 6.5, 6.5);
  QPainterPath handle;
  handle.moveTo(14.8, 14.8);
  handle.lineTo(20.5, 20.5);
  fillPath(p, roundStroke(lens, 2.4).united(roundStroke(handle, 3)));
}

// A disc with the cross cut out of it.
void xmarkCircleFill(QPainter& p) {
  QPainterPath disc;
  disc.addEllipse(QPointF(12, 12), 10.5, 10.5);
  QPainterPath cross;
  cross.moveTo(8.2, 8.2);
  cross.lineTo(15.8, 15.8);
  cross.moveTo(15.8, 8.2);
  cross.lineTo(8.2, 15.8);
  fillPath(p, disc.subtracted(roundStroke(cross, 2.4)));
}

// A disc with a plus or a minus cut out: a perk gained or lost.
void plusCircleFill(QPainter& p) {
  QPainterPath disc;
  disc.addEllipse(QPointF(12, 12), 10.5, 10.5);
  QPainterPath plus;
  plus.moveTo(12, 6.8);
  plus.lineTo(12, 17.2);
  plus.moveTo(6.8, 12);
  plus.lineTo(17.2, 12);
  fillPath(p, disc.subtracted(roundStroke(plus, 2.4)));
}

void minusCircleFill(QPainter& p) {
  QPainterPath disc;
  disc.addEllipse(QPointF(12, 12), 10.5, 10.5);
  QPainterPath minus;
  minus.moveTo(6.8, 12);
  minus.lineTo(17.2, 12);
  fillPath(p, disc.subtracted(roundStroke(minus, 2.4)));
}

// The foe choice's marks.

// A shield with a cross cut out of it: a foe that once won.
void xmarkShieldFill(QPainter& p) {
  QPainterPath cross;
  cross.moveTo(8.6, 7.6);
  cross.lineTo(15.4, 14.4);
  cross.moveTo(15.4, 7.6);
  cross.lineTo(8.6, 14.4);
  fillPath(p, shieldOutline().subtracted(roundStroke(cross, 2.4)));
}

// A ring around two bars.
void pauseCircle(QPainter& p) {
  QPainterPath ring;
  ring.addEllipse(QPointF(12, 12), 9.8, 9.8);
  strokePath(p, ring, 2);
  QPainterPath bars;
  bars.addRoundedRect(QRectF(8.6, 7.5, 2.4, 9), 1, 1);
  bars.addRoundedRect(QRectF(13, 7.5, 2.4, 9), 1, 1);
  fillPath(p, bars);
}

// Three figures, the middle one in front.
void personThreeFill(QPainter& p) {
  const auto figure = [](double x, double y, double scale) {
    QPainterPath f;
    f.addEllipse(QPointF(x, y), 3.2 * scale, 3.2 * scale);
    f.addRoundedRect(QRectF(x - 5.2 * scale, y + 4.2 * scale, 10.4 * scale, 7 * scale), 3.4 * scale, 3.4 * scale);
    return f;
  };
  const QPainterPath front = figure(12, 7, 1);
  QPainterPath gap;
  gap.addEllipse(QPointF(12, 7), 4.4, 4.4);
  gap.addRoundedRect(QRectF(5.6, 10, 12.8, 9.4), 4.2, 4.2);
  fillPath(p, figure(5, 8.5, 0.8).subtracted(gap));
  fillPath(p, figure(19, 8.5, 0.8).subtracted(gap));
  fillPath(p, front);
}

// Three figures in outline, the middle one in front: the guild's people.
void personThree(QPainter& p) {
  const auto figure = [](double x, double y, double scale) {
    QPainterPath f;
    f.addEllipse(QPointF(x, y), 2.7 * scale, 2.7 * scale);
    f.moveTo(x - 5 * scale, y + 10.5 * scale);
    f.cubicTo(x - 5 * scale, y + 6 * scale, x - 3 * scale, y + 4.6 * scale, x, y + 4.6 * scale);
    f.cubicTo(x + 3 * scale, y + 4.6 * scale, x + 5 * scale, y + 6 * scale, x + 5 * scale, y + 10.5 * scale);
    return f;
  };
  // The middle figure hides the others where it stands in front of them.
  QPainterPath front;
  front.addEllipse(QPointF(12, 7.5), 3.9, 3.9);
  front.addRoundedRect(QRectF(5.8, 11.2, 12.4, 8.6), 4.4, 4.4);
  QPainterPath sides = roundStroke(figure(5, 8.5, 0.8), 1.5);
  sides.addPath(roundStroke(figure(19, 8.5, 0.8), 1.5));
  fillPath(p, sides.subtracted(front));
  fillPath(p, roundStroke(figure(12, 7.5, 1), 1.7));
}

// A shopping cart: the basket on its handle, two wheels below.
void cart(QPainter& p) {
  QPainterPath frame;
  frame.moveTo(2, 4);
  frame.lineTo(4.8, 4);
  frame.lineTo(7.4, 15.2);
  frame.lineTo(18.6, 15.2);
  QPainterPath basket;
  basket.moveTo(5.6, 7);
  basket.lineTo(21, 7);
  basket.lineTo(19.2, 12.4);
  basket.lineTo(6.8, 12.4);
  strokePath(p, frame, 1.8);
  strokePath(p, basket, 1.8);
  QPainterPath wheels;
  wheels.addEllipse(QPointF(8.6, 19.2), 1.8, 1.8);
  wheels.addEllipse(QPointF(17.4, 19.2), 1.8, 1.8);
  fillPath(p, wheels);
}

// Two people, the second behind the first's shoulder: a clan.
void personTwoFill(QPainter& p) {
  QPainterPath front;
  front.addEllipse(QPointF(9.5, 8), 4, 4);
  front.addRoundedRect(QRectF(2.5, 13.5, 14, 8.5), 4.2, 4.2);
  QPainterPath back;
  back.addEllipse(QPointF(16.5, 7), 3.4, 3.4);
  back.addRoundedRect(QRectF(12.5, 12, 10, 8), 3.6, 3.6);
  QPainterPath gap;
  gap.addEllipse(QPointF(9.5, 8), 5.4, 5.4);
  gap.addRoundedRect(QRectF(1.1, 12.1, 16.8, 11.3), 5.4, 5.4);
  fillPath(p, back.subtracted(gap));
  fillPath(p, front);
}

// A plus sign of two round-capped strokes.
void plus(QPainter& p) {
  QPainterPath cross;
  cross.moveTo(12, 4);
  cross.lineTo(12, 20);
  cross.moveTo(4, 12);
  cross.lineTo(20, 12);
  strokePath(p, cross, 2.6);
}

// A dashed square around a question mark: something not yet shown.
void questionmarkSquareDashed(QPainter& p) {
  p.save();
  QPen pen(p.brush().color(), 1.8, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
  pen.setDashPattern({2.2, 1.6});
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(QRectF(3, 3, 18, 18), 3, 3);
  p.restore();
  p.save();
  p.translate(12, 12);
  p.scale(0.6, 0.6);
  p.translate(-12, -12);
  questionMark(p);
  p.restore();
}

// A clipboard with a small heart on it: a potion's remedy.
void heartTextClipboardFill(QPainter& p) {
  QPainterPath board;
  board.addRoundedRect(QRectF(4.5, 3.5, 15, 19), 2.5, 2.5);
  QPainterPath clip;
  clip.addRoundedRect(QRectF(8.5, 1.5, 7, 4), 1.5, 1.5);
  QPainterPath marks = heartOutline();
  marks = QTransform().translate(12, 10.5).scale(0.38, 0.38).translate(-12, -12).map(marks);
  QPainterPath lines;
  lines.moveTo(8, 16.5);
  lines.lineTo(16, 16.5);
  lines.moveTo(8, 19.5);
  lines.lineTo(13.5, 19.5);
  fillPath(p, board.united(clip).subtracted(marks).subtracted(roundStroke(lines, 1.5)));
}

// Three lines, each shorter than the one above: a filter.
void lineDecrease(QPainter& p) {
  QPainterPath lines;
  lines.moveTo(3, 6.5);
  lines.lineTo(21, 6.5);
  lines.moveTo(6.5, 12);
  lines.lineTo(17.5, 12);
  lines.moveTo(10, 17.5);
  lines.lineTo(14, 17.5);
  strokePath(p, lines, 2.2);
}

// A shaft with an open head, pointing up; mirrored, pointing down.
void arrowUp(QPainter& p) {
  QPainterPath arrow;
  arrow.moveTo(12, 20.5);
  arrow.lineTo(12, 4);
  arrow.moveTo(5.5, 10.5);
  arrow.lineTo(12, 4);
  arrow.lineTo(18.5, 10.5);
  strokePath(p, arrow, 2.4);
}
void arrowDown(QPainter& p) {
  p.translate(0, 24);
  p.scale(1, -1);
  arrowUp(p);
}

// An open eye with its iris, the pupil cut out.
void eyeFill(QPainter& p) {
  QPainterPath eye;
  eye.moveTo(1.5, 12);
  eye.cubicTo(5, 2.5, 19, 2.5, 22.5, 12);
  eye.cubicTo(19, 21.5, 5, 21.5, 1.5, 12);
  eye.closeSubpath();
  QPainterPath ring;
  ring.addEllipse(QPointF(12, 12), 5.4, 5.4);
  QPainterPath iris;
  iris.addEllipse(QPointF(12, 12), 4, 4);
  QPainterPath pupil;
  pupil.addEllipse(QPointF(12, 12), 1.7, 1.7);
  fillPath(p, eye.subtracted(ring).united(iris.subtracted(pupil)));
}

struct SymbolRow {
  std::string_view name;
  Draw draw;
};
// Two rounded chain links crossing on the diagonal.
void link(QPainter& p) {
  QPainterPath links;
  for (const QPointF& centre : {QPointF(8.5, 15.5), QPointF(15.5, 8.5)}) {
    QPainterPath one;
    one.addRoundedRect(QRectF(-7.5, -3.6, 15, 7.2), 3.6, 3.6);
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.rotate(-45);
    links.addPath(t.map(one));
  }
  strokePath(p, links, 2);
}

// A tray open at the top with an arrow rising out of it.
void squareAndArrowUp(QPainter& p) {
  QPainterPath tray;
  tray.moveTo(8, 9.5);
  tray.lineTo(5, 9.5);
  tray.lineTo(5, 22);
  tray.lineTo(19, 22);
  tray.lineTo(19, 9.5);
  tray.lineTo(16, 9.5);
  strokePath(p, tray, 2);
  QPainterPath arrow;
  arrow.moveTo(12, 15.5);
  arrow.lineTo(12, 2);
  arrow.moveTo(8, 6);
  arrow.lineTo(12, 2);
  arrow.lineTo(16, 6);
  strokePath(p, arrow, 2);
}

// A ring with three dots across its middle: "more".
void ellipsisCircle(QPainter& p) {
  ring(p);
  QPainterPath dots;
  for (qreal x : {7.6, 12.0, 16.4}) dots.addEllipse(QPointF(x, 12), 1.5, 1.5);
  fillPath(p, dots);
}

// A wrapped present: a box under a lid, a ribbon down its middle and a bow.
QPainterPath giftOutline() {
  QPainterPath box;
  box.addRect(QRectF(4, 11, 16, 10));
  box.addRect(QRectF(2.5, 7, 19, 4));
  return box;
}
QPainterPath giftBow() {
  QPainterPath bow;
  bow.moveTo(12, 7);
  bow.cubicTo(9, 1.5, 4.5, 3.5, 7.5, 7);
  bow.moveTo(12, 7);
  bow.cubicTo(15, 1.5, 19.5, 3.5, 16.5, 7);
  return bow;
}

void gift(QPainter& p) {
  QPainterPath outline = giftOutline();
  outline.addPath(giftBow());
  outline.moveTo(12, 7);
  outline.lineTo(12, 21);
  strokePath(p, outline, 1.6);
}

void giftFill(QPainter& p) {
  QPainterPath ribbon;
  ribbon.addRect(QRectF(10.8, 7, 2.4, 14));
  fillPath(p, giftOutline().subtracted(ribbon));
  strokePath(p, giftBow(), 1.8);
}

// A square drawn in short dashes: an empty place.
void squareDashed(QPainter& p) {
  p.save();
  QPen pen(p.brush().color(), 1.6, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
  pen.setDashPattern({2.2, 1.6});
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(4, 4, 16, 16));
  p.restore();
}

// A shield's outline: a realm with no rule of its own.
void shieldOutlineSymbol(QPainter& p) { strokePath(p, shieldOutline(), 2); }

// The crescent with two small four-pointed stars beside it.
void moonStars(QPainter& p) {
  QPainterPath disc;
  disc.addEllipse(QPointF(10, 14), 8.5, 8.5);
  QPainterPath bite;
  bite.addEllipse(QPointF(15, 9.5), 7, 7);
  QPainterPath shape = disc.subtracted(bite);
  shape.addPath(fourPointStar({18.5, 5}, 3.5));
  shape.addPath(fourPointStar({20.5, 13.5}, 2.5));
  fillPath(p, shape);
}

// The padlock with its shackle swung up and open on the right.
void lockOpenFill(QPainter& p) {
  QPainterPath shackle;
  shackle.moveTo(7.5, 11);
  shackle.lineTo(7.5, 6.5);
  shackle.arcTo(QRectF(7.5, 2, 9, 9), 180, -180);
  shackle.lineTo(16.5, 8);
  strokePath(p, shackle, 2.2);
  QPainterPath body;
  body.addRoundedRect(QRectF(4.5, 10.5, 15, 11), 2, 2);
  QPainterPath hole;
  hole.addEllipse(QPointF(12, 15), 1.6, 1.6);
  hole.addRect(QRectF(11.3, 15, 1.4, 3.2));
  fillPath(p, body.subtracted(hole));
}

// A figure walking to the right: head, leaning body, swinging arms and legs.
void figureWalk(QPainter& p) {
  QPainterPath head;
  head.addEllipse(QPointF(13.5, 3.6), 2.5, 2.5);
  fillPath(p, head);
  QPainterPath limbs;
  limbs.moveTo(12.6, 7.6);
  limbs.lineTo(11, 14.2);
  limbs.moveTo(11, 14.2);
  limbs.lineTo(7.6, 18);
  limbs.lineTo(6.2, 22);
  limbs.moveTo(11, 14.2);
  limbs.lineTo(14.2, 17.6);
  limbs.lineTo(15.6, 22);
  limbs.moveTo(12.4, 8.6);
  limbs.lineTo(8.8, 11.2);
  limbs.lineTo(7.6, 14.4);
  limbs.moveTo(12.4, 8.6);
  limbs.lineTo(15.2, 11.6);
  limbs.lineTo(18.4, 12.6);
  strokePath(p, limbs, 2.6);
}

// The wireless fan (three arcs over a dot) struck through: no connection.
void wifiSlash(QPainter& p) {
  const QPointF hub(12, 19);
  QPainterPath arcs;
  for (const qreal r : {5.0, 10.0, 15.0}) {
    QPainterPath arc;
    arc.arcMoveTo(QRectF(hub.x() - r, hub.y() - r, 2 * r, 2 * r), 45);
    arc.arcTo(QRectF(hub.x() - r, hub.y() - r, 2 * r, 2 * r), 45, 90);
    QPainterPathStroker stroker;
    stroker.setWidth(2.4);
    stroker.setCapStyle(Qt::RoundCap);
    arcs = arcs.united(stroker.createStroke(arc));
  }
  QPainterPath dot;
  dot.addEllipse(hub, 2, 2);
  arcs = arcs.united(dot);
  QPainterPath slash;
  slash.moveTo(4, 2.5);
  slash.lineTo(20.5, 21.5);
  QPainterPathStroker gap;
  gap.setWidth(5.4);
  gap.setCapStyle(Qt::FlatCap);
  fillPath(p, arcs.subtracted(gap.createStroke(slash)));
  strokePath(p, slash, 2.4);
}

// ---- the raid pack's symbols

// A filled disc with an upward arrow cut out of it.
void arrowUpCircleFill(QPainter& p) {
  QPainterPath disc;
  disc.addEllipse(QPointF(12, 12), 10, 10);
  QPainterPath arrow;
  arrow.moveTo(12, 17.5);
  arrow.lineTo(12, 7.5);
  arrow.moveTo(8, 11.3);
  arrow.lineTo(12, 7.3);
  arrow.lineTo(16, 11.3);
  fillPath(p, disc.subtracted(roundStroke(arrow, 2.2)));
}

// A ring framing a head and shoulders, cropped to the ring's inside.
void personCropCircle(QPainter& p) {
  QPainterPath outer;
  outer.addEllipse(QPointF(12, 12), 10, 10);
  QPainterPath inner;
  inner.addEllipse(QPointF(12, 12), 8.2, 8.2);
  QPainterPath person;
  person.addEllipse(QPointF(12, 9.2), 3.4, 3.4);
  QPainterPath shoulders;
  shoulders.moveTo(5.4, 18.6);
  shoulders.cubicTo(6.8, 15, 9.2, 13.9, 12, 13.9);
  shoulders.cubicTo(14.8, 13.9, 17.2, 15, 18.6, 18.6);
  shoulders.cubicTo(17, 20.2, 14.6, 21, 12, 21);
  shoulders.cubicTo(9.4, 21, 7, 20.2, 5.4, 18.6);
  fillPath(p, outer.subtracted(inner).united(person.united(shoulders).intersected(inner)));
}

// A slanted brush: a long handle, a metal band and a pointed tip low left.
void paintbrushPointed(QPainter& p) {
  p.save();
  p.translate(12, 12);
  p.rotate(45);
  QPainterPath handle;
  handle.addRoundedRect(QRectF(-1.6, -11, 3.2, 11), 1.4, 1.4);
  QPainterPath band;
  band.addRect(QRectF(-2.4, 0.8, 4.8, 2.6));
  QPainterPath tip;
  tip.moveTo(-2.6, 4.2);
  tip.cubicTo(-2.8, 7.5, -1, 9.5, 0, 11.5);
  tip.cubicTo(1, 9.5, 2.8, 7.5, 2.6, 4.2);
  tip.closeSubpath();
  fillPath(p, handle.united(band).united(tip));
  p.restore();
}

// Alphabetical, for the lookup.
// Sized by its rows, so a row added is never a row left empty.
constexpr auto kSymbols = std::to_array<SymbolRow>({
    {"arrow.clockwise", arrowClockwise},
    {"arrow.counterclockwise", arrowCounterclockwise},
    {"arrow.down", arrowDown},
    {"arrow.down.circle", arrowDownCircle},
    {"arrow.right", arrowRight},
    {"arrow.right.to.line", arrowRightToLine},
    {"arrow.triangle.2.circlepath", circlePath},
    {"arrow.up", arrowUp},
    {"arrow.up.circle", arrowUpCircle},
    {"arrow.up.circle.fill", arrowUpCircleFill},
    {"arrow.up.right", arrowUpRight},
    {"arrowtriangle.left.fill", arrowTriangleLeft},
    {"bolt.circle.fill", boltCircleFill},
    {"bolt.fill", bolt},
    {"bolt.trianglebadge.exclamationmark", boltWarning},
    {"book.closed", bookClosedOutline},
    {"book.closed.fill", bookClosed},
    {"books.vertical", booksVertical},
    {"burst.fill", burst},
    {"calendar", calendar},
    {"cart", cart},
    {"chart.bar.fill", chartBar},
    {"checkmark", checkmark},
    {"checkmark.circle", checkmarkCircle},
    {"checkmark.circle.fill", checkmarkCircleFill},
    {"checkmark.seal.fill", checkmarkSeal},
    {"checkmark.shield", checkmarkShield},
    {"chevron.down", chevronDown},
    {"chevron.left", chevronLeft},
    {"chevron.right", chevronRight},
    {"chevron.up", chevronUp},
    {"circle", circle},
    {"circle.circle.fill", coin},
    {"circle.dashed", circleDashed},
    {"circle.dotted", circleDotted},
    {"circle.slash", circleSlash},
    {"clock", clockFace},
    {"computermouse.fill", computerMouse},
    {"crown.fill", crown},
    {"delete.left", deleteLeft},
    {"door.left.hand.open", doorOpen},
    {"drop.fill", dropFill},
    {"drop.triangle.fill", dropWarning},
    {"ellipsis.circle", ellipsisCircle},
    {"escape", escapeMark},
    {"exclamationmark.circle", exclamationmarkCircle},
    {"exclamationmark.triangle.fill", exclamationmarkTriangle},
    {"eye.fill", eyeFill},
    {"eye.trianglebadge.exclamationmark", eyeWarning},
    {"figure.mind.and.body", figureMindAndBody},
    {"figure.walk", figureWalk},
    {"flag.checkered", flagCheckered},
    {"flag.fill", flagFill},
    {"flame.fill", flame},
    {"gamecontroller", gameController},
    {"gearshape.fill", gearshape},
    {"gift", gift},
    {"gift.fill", giftFill},
    {"hammer", hammer},
    {"hammer.fill", hammer},
    {"hand.raised", handRaisedOutline},
    {"hand.raised.fill", handRaised},
    {"heart.fill", heart},
    {"heart.slash.fill", heartSlash},
    {"heart.text.clipboard.fill", heartTextClipboardFill},
    {"hourglass", hourglass},
    {"info.circle", infoCircle},
    {"keyboard", keyboard},
    {"keyboard.badge.ellipsis", keyboardBadgeEllipsis},
    {"keyboard.badge.eye", keyboardBadgeEye},
    {"keyboard.fill", keyboard},
    {"ladybug", ladybug},
    {"ladybug.fill", ladybugFill},
    {"lightbulb", lightbulb},
    {"line.3.horizontal.decrease", lineDecrease},
    {"link", link},
    {"lock", lockOutline},
    {"lock.fill", lockFill},
    {"lock.open", lockOpen},
    {"lock.open.fill", lockOpenFill},
    {"lock.shield", lockShield},
    {"magnifyingglass", magnifyingGlass},
    {"map.fill", foldedMap},
    {"metronome", metronome},
    {"minus.circle.fill", minusCircleFill},
    {"moon.fill", moon},
    {"moon.stars.fill", moonStars},
    {"moon.zzz", moonZzz},
    {"music.note", musicNote},
    {"paintbrush.pointed", paintbrushPointed},
    {"paperclip", paperclip},
    {"pause.circle", pauseCircle},
    {"pawprint.fill", pawprint},
    {"person.2.fill", personTwoFill},
    {"person.3", personThree},
    {"person.3.fill", personThreeFill},
    {"person.crop.circle", personCropCircle},
    {"person.crop.circle.badge.checkmark", personCropCircleBadgeCheckmark},
    {"person.fill", personFill},
    {"play.circle.fill", playCircleFill},
    {"plus", plus},
    {"plus.circle.fill", plusCircleFill},
    {"power", power},
    {"questionmark", questionMark},
    {"questionmark.square.dashed", questionmarkSquareDashed},
    {"rectangle.portrait.and.arrow.right", rectanglePortraitArrowRight},
    {"return", returnArrow},
    {"scale.3d", scale3d},
    {"scope", scope},
    {"scroll", scroll},
    {"scroll.fill", scroll},
    {"seal", seal},
    {"shield", shieldOutlineSymbol},
    {"shield.fill", shield},
    {"shield.lefthalf.filled", shieldLeftHalf},
    {"shield.slash.fill", shieldSlash},
    {"shippingbox", shippingBox},
    {"shippingbox.fill", shippingBoxFill},
    {"space", spaceBar},
    {"sparkle", sparkle},
    {"sparkles", sparkles},
    {"speaker.wave.2", speakerWaves},
    {"square.and.arrow.up", squareAndArrowUp},
    {"square.dashed", squareDashed},
    {"square.grid.2x2.fill", squareGrid2x2},
    {"square.on.square", squareOnSquare},
    {"star.fill", star},
    {"sun.max.fill", sun},
    {"sword.fill", sword},
    {"testtube.2", testTubes},
    {"textformat.abc", textformatAbc},
    {"trash", trash},
    {"trophy", trophy},
    {"trophy.fill", trophy},
    {"tshirt", tshirt},
    {"wifi.slash", wifiSlash},
    {"wind", wind},
    {"xmark", xmark},
    {"xmark.circle.fill", xmarkCircleFill},
    {"xmark.seal", xmarkSeal},
    {"xmark.shield.fill", xmarkShieldFill},
});

const SymbolRow* find(std::string_view name) {
  auto it = std::lower_bound(kSymbols.begin(), kSymbols.end(), name,
                             [](const SymbolRow& row, std::string_view n) { return row.name < n; });
  return it != kSymbols.end() && it->name == name ? &*it : nullptr;
}

}  // namespace

bool hasSymbol(std::string_view name) { return find(name) != nullptr; }

const std::vector<std::string_view>& symbolNames() {
  static const std::vector<std::string_view> names = [] {
    std::vector<std::string_view> out;
    for (const SymbolRow& row : kSymbols) out.push_back(row.name);
    return out;
  }();
  return names;
}

bool drawSymbol(QPainter& painter, std::string_view name, const QRectF& box, const QColor& tint) {
  const SymbolRow* row = find(name);
  if (!row || box.isEmpty()) return false;
  const qreal side = std::min(box.width(), box.height());
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.translate(box.center().x() - side / 2, box.center().y() - side / 2);
  painter.scale(side / 24, side / 24);
  painter.setBrush(tint);
  painter.setPen(Qt::NoPen);
  row->draw(painter);
  painter.restore();
  return true;
}

QImage symbolImage(std::string_view name, QSizeF points, const QColor& tint, qreal scale) {
  if (!hasSymbol(name)) return {};
  QImage image(QSize(static_cast<int>(std::ceil(points.width() * scale)),
                     static_cast<int>(std::ceil(points.height() * scale))),
               QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(scale);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  drawSymbol(painter, name, QRectF(QPointF(0, 0), points), tint);
  return image;
}

QPainterPath roundStroke(const QPainterPath& path, qreal width) {
  QPainterPathStroker stroker;
  stroker.setWidth(width);
  stroker.setCapStyle(Qt::RoundCap);
  stroker.setJoinStyle(Qt::RoundJoin);
  return stroker.createStroke(path);
}

}  // namespace tarnwick::ui

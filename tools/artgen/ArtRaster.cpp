#include "ArtRaster.h"

#include <algorithm>
#include <cmath>

namespace tarnwick::artgen {

Affine Affine::rotate(double radians) {
  const double c = std::cos(radians);
  const double s = std::sin(radians);
  return {c, -s, s, c, 0, 0};
}

Affine Affine::after(const Affine& inner) const {
  Affine out;
  out.a = a * inner.a + b * inner.c;
  out.b = a * inner.b + b * inner.d;
  out.c = c * inner.a + d * inner.c;
  out.d = c * inner.b + d * inner.d;
  out.tx = a * inner.tx + b * inner.ty + tx;
  out.ty = c * inner.tx + d * inner.ty + ty;
  return out;
}

void Affine::apply(double x, double y, double& outX, double& outY) const {
  outX = a * x + b * y + tx;
  outY = c * x + d * y + ty;
}

Affine Affine::inverse() const {
  const double det = a * d - b * c;
  const double ia = d / det;
  const double ib = -b / det;
  const double ic = -c / det;
  const double id = a / det;
  return {ia, ib, ic, id, -(ia * tx + ib * ty), -(ic * tx + id * ty)};
}

ArtRaster::ArtRaster(int width, int height)
    : width_(width), height_(height), cells_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {}

void ArtRaster::beginPart(Material material) {
  ++part_;
  material_ = material;
}

void ArtRaster::plot(int x, int y, Material material, std::uint8_t shade, std::uint16_t part) {
  if (!inside(x, y)) return;
  cells_[index(x, y)] = {material, shade, part};
}

// Fills every pixel whose centre, taken back to creature coordinates, lies
// inside the shape; the bounds are in creature coordinates.
template <typename Inside>
void ArtRaster::fill(double minX, double minY, double maxX, double maxY, Inside inside) {
  double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
  const double xs[2] = {minX, maxX};
  const double ys[2] = {minY, maxY};
  for (double x : xs) {
    for (double y : ys) {
      double px, py;
      transform_.apply(x, y, px, py);
      left = std::min(left, px);
      right = std::max(right, px);
      top = std::min(top, py);
      bottom = std::max(bottom, py);
    }
  }
  const Affine back = transform_.inverse();
  const int x0 = std::max(0, static_cast<int>(std::floor(left)) - 1);
  const int x1 = std::min(width_ - 1, static_cast<int>(std::ceil(right)) + 1);
  const int y0 = std::max(0, static_cast<int>(std::floor(top)) - 1);
  const int y1 = std::min(height_ - 1, static_cast<int>(std::ceil(bottom)) + 1);
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      double lx, ly;
      back.apply(x + 0.5, y + 0.5, lx, ly);
      if (inside(lx, ly)) cells_[index(x, y)] = {material_, 2, part_};
    }
  }
}

void ArtRaster::ellipse(double cx, double cy, double rx, double ry) {
  rx = std::max(rx, 0.5);
  ry = std::max(ry, 0.5);
  fill(cx - rx, cy - ry, cx + rx, cy + ry, [&](double x, double y) {
    const double dx = (x - cx) / rx;
    const double dy = (y - cy) / ry;
    return dx * dx + dy * dy <= 1.0;
  });
}

void ArtRaster::capsule(double x0, double y0, double x1, double y1, double r0, double r1) {
  r0 = std::max(r0, 0.5);
  r1 = std::max(r1, 0.5);
  const double r = std::max(r0, r1);
  const double dx = x1 - x0;
  const double dy = y1 - y0;
  const double length2 = dx * dx + dy * dy;
  fill(std::min(x0, x1) - r, std::min(y0, y1) - r, std::max(x0, x1) + r, std::max(y0, y1) + r,
       [&](double x, double y) {
         double t = length2 > 0 ? ((x - x0) * dx + (y - y0) * dy) / length2 : 0;
         t = std::clamp(t, 0.0, 1.0);
         const double ex = x - (x0 + t * dx);
         const double ey = y - (y0 + t * dy);
         const double radius = r0 + (r1 - r0) * t;
         return ex * ex + ey * ey <= radius * radius;
       });
}

void ArtRaster::polygon(const std::vector<Point>& points) {
  if (points.size() < 3) return;
  double minX = 1e9, minY = 1e9, maxX = -1e9, maxY = -1e9;
  for (const Point& p : points) {
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  fill(minX, minY, maxX, maxY, [&](double x, double y) {
    bool in = false;
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
      const Point& a = points[i];
      const Point& b = points[j];
      if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
  });
}

void ArtRaster::rect(double x0, double y0, double x1, double y1) {
  polygon({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
}

void ArtRaster::eye(double x, double y, int size, EyeState state) {
  double px, py;
  transform_.apply(x, y, px, py);
  eyes_.push_back({static_cast<int>(std::floor(px)), static_cast<int>(std::floor(py)), std::max(size, 1), state, part_});
}

void ArtRaster::finish() {
  // Only the figure's bounds (and the ring around them) need a look.
  int bx0 = width_, by0 = height_, bx1 = -1, by1 = -1;
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      if (at(x, y).empty()) continue;
      bx0 = std::min(bx0, x);
      bx1 = std::max(bx1, x);
      by0 = std::min(by0, y);
      by1 = std::max(by1, y);
    }
  }
  bx0 = std::max(bx0 - 1, 0);
  by0 = std::max(by0 - 1, 0);
  bx1 = std::min(bx1 + 1, width_ - 1);
  by1 = std::min(by1 + 1, height_ - 1);
  std::vector<int> partWidth(static_cast<std::size_t>(part_) + 1, 0);
  {
    std::vector<int> minX(partWidth.size(), width_), maxX(partWidth.size(), -1);
    std::vector<int> minY(partWidth.size(), height_), maxY(partWidth.size(), -1);
    for (int y = by0; y <= by1; ++y) {
      for (int x = bx0; x <= bx1; ++x) {
        const Cell& c = at(x, y);
        if (c.empty()) continue;
        minX[c.part] = std::min(minX[c.part], x);
        maxX[c.part] = std::max(maxX[c.part], x);
        minY[c.part] = std::min(minY[c.part], y);
        maxY[c.part] = std::max(maxY[c.part], y);
      }
    }
    for (std::size_t p = 0; p < partWidth.size(); ++p) {
      partWidth[p] = std::min(maxX[p] - minX[p], maxY[p] - minY[p]) + 1;
    }
  }
  const auto samePart = [&](int x, int y, std::uint16_t part) {
    return inside(x, y) && !at(x, y).empty() && at(x, y).part == part;
  };
  std::vector<Cell> shaded = cells_;
  for (int y = by0; y <= by1; ++y) {
    for (int x = bx0; x <= bx1; ++x) {
      const Cell& c = at(x, y);
      if (c.empty()) continue;
      const bool litEdge = !samePart(x - 1, y, c.part) || !samePart(x, y - 1, c.part);
      const bool darkEdge = !samePart(x + 1, y, c.part) || !samePart(x, y + 1, c.part);
      const bool deep = partWidth[c.part] >= 9 &&
                        (!samePart(x + 2, y + 1, c.part) || !samePart(x + 1, y + 2, c.part) ||
                         !samePart(x + 3, y + 3, c.part));
      std::uint8_t shade = 2;
      if (darkEdge || deep) {
        shade = 1;
      } else if (litEdge) {
        shade = 3;
      }
      // A part behind another gets a dark line where the front part begins.
      const int nx[4] = {x - 1, x + 1, x, x};
      const int ny[4] = {y, y, y - 1, y + 1};
      for (int i = 0; i < 4; ++i) {
        if (!inside(nx[i], ny[i])) continue;
        const Cell& n = at(nx[i], ny[i]);
        if (!n.empty() && n.part > c.part && partWidth[n.part] >= 3) shade = 0;
      }
      shaded[index(x, y)].shade = shade;
    }
  }
  // The outline ring: each clear pixel beside the figure takes the darkest
  // shade of the material it borders.
  for (int y = by0; y <= by1; ++y) {
    for (int x = bx0; x <= bx1; ++x) {
      if (!at(x, y).empty()) continue;
      const int nx[4] = {x - 1, x, x + 1, x};
      const int ny[4] = {y, y - 1, y, y + 1};
      for (int i = 0; i < 4; ++i) {
        if (!inside(nx[i], ny[i])) continue;
        const Cell& n = at(nx[i], ny[i]);
        if (n.empty()) continue;
        shaded[index(x, y)] = {n.material, 0, n.part};
        break;
      }
    }
  }
  cells_ = std::move(shaded);

  for (const EyeMark& e : eyes_) {
    const std::uint16_t part = e.part;
    switch (e.state) {
      case EyeState::open:
        for (int dy = 0; dy < e.size; ++dy) {
          for (int dx = 0; dx < e.size; ++dx) plot(e.x + dx, e.y + dy, Material::eye, 2, part);
        }
        if (e.size >= 3) plot(e.x + 1, e.y + 1, Material::body, 0, part);  // the pupil looks ahead
        plot(e.x, e.y, e.size >= 2 ? Material::glint : Material::eye, 2, part);
        break;
      case EyeState::shut:
        for (int dx = -1; dx < e.size; ++dx) plot(e.x + dx, e.y + e.size - 1, Material::body, 0, part);
        break;
      case EyeState::crossed: {
        const int s = std::max(e.size, 2) + 1;
        for (int i = 0; i < s; ++i) {
          plot(e.x + i - 1, e.y + i - 1, Material::body, 0, part);
          plot(e.x + s - 2 - i, e.y + i - 1, Material::body, 0, part);
        }
        break;
      }
    }
  }
}

void ArtRaster::flashFacingSide(double fraction, bool rightSide) {
  for (int y = 0; y < height_; ++y) {
    int left = -1, right = -1;
    for (int x = 0; x < width_; ++x) {
      if (at(x, y).empty()) continue;
      if (left < 0) left = x;
      right = x;
    }
    if (left < 0) continue;
    const int reach = static_cast<int>(std::ceil((right - left + 1) * fraction));
    const int from = rightSide ? right - reach + 1 : left;
    for (int x = from; x < from + reach; ++x) {
      Cell& c = cells_[index(x, y)];
      if (c.empty() || c.shade == 0 || c.material == Material::eye || c.material == Material::glint) continue;
      c.shade = static_cast<std::uint8_t>(std::min(3, c.shade + 1));
    }
  }
}

}  // namespace tarnwick::artgen

/*
 * Rasterises vector shapes into coverage masks and composites them on a float canvas. Builders
 * turn geometry into closed contours of known orientation, and the coverage step fills these under
 * the non-zero rule. Masks can then be blurred, scaled or combined before the canvas draws them
 * through a paint into premultiplied pixels, which are converted to straight 8-bit colour at the
 * end. Each mask carries a box that the later steps loop over, so the box must enclose all its
 * non-zero values.
 */
#include "gen/Raster.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace raster {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr int kSubScanlines = 16;

float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

// Shoelace sum: half the total of the edges' cross products is the area, and its sign tells the
// direction. The unit square (0,0), (1,0), (1,1), (0,1) gives 1, and the same points backwards
// give -1.
float SignedArea(const Contour& c) {
  float s = 0;
  for (size_t i = 0, n = c.size(); i < n; ++i) {
    const P& a = c[i];
    const P& b = c[(i + 1) % n];
    s += a.x * b.y - b.x * a.y;
  }
  return s * 0.5f;
}

// Every solid part gets the same orientation so overlapping parts add up under non-zero winding.
Contour Oriented(Contour c, bool positive = true) {
  // Reverses just when the area's sign disagrees with the wanted one; an area of 0 counts as
  // positive.
  if ((SignedArea(c) < 0) == positive) std::reverse(c.begin(), c.end());
  return c;
}

// The count grows with the radius so that large curves stay smooth: 24 to 720 for a full circle, a
// proportional share for an arc, and at least 4. Radius 100 over 90 degrees gives 174 for the
// circle, then 43.5, rounded up to 44.
int SegmentsFor(float r, float degrees) {
  int full = static_cast<int>(r * 1.5f) + 24;
  full = std::clamp(full, 24, 720);
  return std::max(4, static_cast<int>(std::ceil(full * std::fabs(degrees) / 360.f)));
}

}  // namespace

Rgba Hex(uint32_t rrggbb, float alpha) {
  return {((rrggbb >> 16) & 0xff) / 255.f, ((rrggbb >> 8) & 0xff) / 255.f, (rrggbb & 0xff) / 255.f, alpha};
}

// Blends in premultiplied space so a fade to transparent does not darken the colour.
Rgba WithAlpha(Rgba c, float alpha) { return {c.r, c.g, c.b, alpha}; }

// ---- shapes ---------------------------------------------------------------------------------

Shape Polygon(const std::vector<P>& pts) { return {Oriented(pts)}; }

// Walks the half outline forward and its reflection backward, so the two join into one closed
// contour. With cy at 5, a point at y 2 comes back at y 8.
Shape Mirrored(const std::vector<P>& half, float cy) {
  Contour c = half;
  for (size_t i = half.size(); i-- > 0;) {
    const P& p = half[i];
    if (std::fabs(p.y - cy) < 1e-4f) continue;  // on the axis: already there
    c.push_back({p.x, 2 * cy - p.y});
  }
  return {Oriented(c)};
}

Shape Ellipse(P c, float rx, float ry, float rotationDeg) {
  int n = SegmentsFor(std::max(rx, ry), 360);
  float cr = std::cos(rotationDeg * kPi / 180), sr = std::sin(rotationDeg * kPi / 180);
  Contour out;
  out.reserve(n);
  for (int i = 0; i < n; ++i) {
    float t = 2 * kPi * i / n;
    float x = rx * std::cos(t), y = ry * std::sin(t);
    out.push_back({c.x + x * cr - y * sr, c.y + x * sr + y * cr});
  }
  return {Oriented(out)};
}

Shape Circle(P c, float r) { return Ellipse(c, r, r); }

// The inner circle runs the other way, so inside it the windings cancel to 0 and the hole stays
// empty. This needs rInner to be smaller than rOuter.
Shape Ring(P c, float rOuter, float rInner) {
  Shape s = Circle(c, rOuter);
  Shape in = Circle(c, rInner);
  s.push_back(Oriented(in[0], false));
  return s;
}

Shape RoundRect(float x0, float y0, float x1, float y1, float radius) {
  // Half the shorter side is the limit, so that corners cannot overlap: a 10 by 4 box asked for
  // radius 3 gets 2. The clamp needs x1 >= x0 and y1 >= y0, or its upper bound falls below 0.
  radius = std::clamp(radius, 0.f, std::min(x1 - x0, y1 - y0) * 0.5f);
  Contour c;
  auto corner = [&](float cx, float cy, float a0) {
    if (radius <= 0) {
      c.push_back({cx, cy});
      return;
    }
    for (const P& p : ArcPoints({cx, cy}, radius, a0, a0 + 90)) c.push_back(p);
  };
  // The corners follow in order of rising angle, so the straight sides arise by themselves between
  // the end of one arc and the start of the next.
  corner(x1 - radius, y1 - radius, 0);
  corner(x0 + radius, y1 - radius, 90);
  corner(x0 + radius, y0 + radius, 180);
  corner(x1 - radius, y0 + radius, 270);
  return {Oriented(c)};
}

// Both ends are included, so n segments give n + 1 points. A deg1 below deg0 walks the arc
// backwards, and a segment count of 0 or less is replaced by one chosen from the radius.
std::vector<P> ArcPoints(P c, float r, float deg0, float deg1, int segments) {
  if (segments <= 0) segments = SegmentsFor(r, deg1 - deg0);
  std::vector<P> out;
  out.reserve(segments + 1);
  for (int i = 0; i <= segments; ++i) {
    float a = (deg0 + (deg1 - deg0) * i / segments) * kPi / 180;
    out.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
  }
  return out;
}

// Builds a thick line from overlapping pieces of one orientation: a quad for each segment, discs
// at open ends, and wedges or a disc at each joint. Non-zero winding fills the overlaps just once.
// No points or no width give an empty shape, and a single point gives a disc.
Shape Stroke(const std::vector<P>& pts, float width, bool closed) {
  Shape s;
  float hw = width * 0.5f;
  size_t n = pts.size();
  if (n == 0 || width <= 0) return s;
  if (n == 1) return Circle(pts[0], hw);
  size_t segs = closed ? n : n - 1;
  std::vector<P> normals(segs);
  std::vector<bool> valid(segs, false);
  for (size_t i = 0; i < segs; ++i) {
    P a = pts[i], b = pts[(i + 1) % n];
    P d = b - a;
    float len = std::sqrt(d.x * d.x + d.y * d.y);
    // So short a segment has no usable direction; it stays invalid, and the joints at its ends
    // fall back to discs.
    if (len < 1e-5f) continue;
    valid[i] = true;
    P nm{-d.y / len * hw, d.x / len * hw};
    normals[i] = nm;
    s.push_back(Oriented({a + nm, b + nm, b - nm, a - nm}));
  }
  auto disc = [&](P p) { s.push_back(Circle(p, hw)[0]); };
  // Joints: a bevel wedge on both sides where the turn is gentle, a disc where it is sharp.
  for (size_t j = 0; j < n; ++j) {
    bool open_end = !closed && (j == 0 || j == n - 1);
    if (open_end) {
      disc(pts[j]);
      continue;
    }
    // The segments before and after point j, wrapping on a closed line: with 4 points, j = 0 gives
    // in = 3 and out = 0.
    size_t in = (j + segs - 1) % segs, out = j % segs;
    if (!valid[in] || !valid[out]) {
      disc(pts[j]);
      continue;
    }
    P n1 = normals[in], n2 = normals[out];
    // Both normals have length hw, so dividing by its square leaves the cosine of the turn. The
    // limit of 0.87 is about 30 degrees: a 20 degree turn (0.94) gets wedges, a 45 degree turn
    // (0.71) a disc.
    float cosTurn = (n1.x * n2.x + n1.y * n2.y) / (hw * hw);
    if (cosTurn < 0.87f) {
      disc(pts[j]);
      continue;
    }
    P p = pts[j];
    for (float sgn : {1.f, -1.f}) {
      Contour tri{p, p + n1 * sgn, p + n2 * sgn};
      // Where the line runs straight on, the triangle has no area and is left out.
      if (std::fabs(SignedArea(tri)) > 1e-6f) s.push_back(Oriented(tri));
    }
  }
  return s;
}

// The stroke is centred on the contour, so a width of 4 reaches 2 units inward and 2 outward.
Shape Outline(const Shape& s, float width) {
  Shape out;
  for (const Contour& c : s) Append(out, Stroke(c, width, true));
  return out;
}

// The radius alternates at steps of 180 / points degrees: five points give ten vertices, 36
// degrees apart.
Shape Star(P c, int points, float rOuter, float rInner, float rotationDeg) {
  Contour out;
  for (int i = 0; i < points * 2; ++i) {
    float r = (i % 2 == 0) ? rOuter : rInner;
    float a = (rotationDeg + 180.f * i / points) * kPi / 180;
    out.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
  }
  return {Oriented(out)};
}

void Append(Shape& into, const Shape& more) { into.insert(into.end(), more.begin(), more.end()); }

// Scales about the origin, then rotates, then shifts, so the offset itself is neither scaled nor
// rotated.
Shape Transformed(const Shape& s, float scale, float rotationDeg, P offset) {
  float cr = std::cos(rotationDeg * kPi / 180), sr = std::sin(rotationDeg * kPi / 180);
  Shape out = s;
  for (Contour& c : out)
    for (P& p : c) {
      P q = p * scale;
      p = {q.x * cr - q.y * sr + offset.x, q.x * sr + q.y * cr + offset.y};
    }
  return out;
}

// Appended inside a solid shape, the result cuts a hole, because the opposite windings cancel to
// 0.
Shape Reversed(const Shape& s) {
  Shape out = s;
  for (Contour& c : out) std::reverse(c.begin(), c.end());
  return out;
}

// ---- glyphs ---------------------------------------------------------------------------------

namespace {
using Strokes = std::vector<std::vector<P>>;
std::vector<P> Join(std::vector<P> a, const std::vector<P>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
// Text draws its strokes as open lines, so a loop has to repeat its first point to close.
std::vector<P> Closed(std::vector<P> a) {
  if (!a.empty()) a.push_back(a.front());
  return a;
}
// The tail ends at x 0.62 - 0.58 = 0.04, which is the bowl's left edge, 0.31 - 0.27, so the two
// strokes meet there.
Strokes SixStrokes() {
  return {Closed(ArcPoints({0.31f, 0.68f}, 0.27f, 0, 360, 48)), ArcPoints({0.62f, 0.68f}, 0.58f, 246, 180, 24)};
}
}  // namespace

// clang-format off
std::vector<std::vector<P>> GlyphStrokes(char c) {
  // Strokes are centre lines in a cell one unit high with y pointing down; size and thickness come
  // later. A character not listed, lower case included, has no strokes and just moves the pen on.
  switch (c) {
    case '+': return {{{0.06f, 0.52f}, {0.56f, 0.52f}}, {{0.31f, 0.27f}, {0.31f, 0.77f}}};
    case '0':
    case 'O':
      // With y pointing down, 180 to 360 degrees runs over the top. Joining the arcs draws the
      // right side, and closing the loop draws the left.
      return {Closed(Join(ArcPoints({0.31f, 0.31f}, 0.27f, 180, 360, 24),
                          ArcPoints({0.31f, 0.69f}, 0.27f, 0, 180, 24)))};
    case '1': return {{{0.12f, 0.24f}, {0.38f, 0.04f}, {0.38f, 0.96f}}};
    case '2':
      return {Join(ArcPoints({0.31f, 0.30f}, 0.26f, 190, 390, 28), {{0.05f, 0.96f}, {0.59f, 0.96f}})};
    case '3':
      return {Join(ArcPoints({0.30f, 0.28f}, 0.23f, 200, 450, 28),
                   ArcPoints({0.30f, 0.74f}, 0.23f, 270, 520, 28))};
    case '4': return {{{0.46f, 0.96f}, {0.46f, 0.04f}, {0.03f, 0.68f}, {0.60f, 0.68f}}};
    case '5':
      return {Join({{0.55f, 0.04f}, {0.13f, 0.04f}, {0.09f, 0.45f}},
                   ArcPoints({0.31f, 0.67f}, 0.28f, 240, 500, 32))};
    case '6': return SixStrokes();
    case '7': return {{{0.03f, 0.04f}, {0.59f, 0.04f}, {0.22f, 0.96f}}};
    case '8':
      return {Closed(ArcPoints({0.31f, 0.26f}, 0.21f, 0, 360, 36)),
              Closed(ArcPoints({0.31f, 0.71f}, 0.25f, 0, 360, 40))};
    case '9': {
      Strokes s = SixStrokes();
      // A half turn about the cell's middle (0.31, 0.5) makes the 9 from the 6: the bowl's centre
      // moves from y 0.68 to 0.32.
      for (auto& st : s)
        for (P& p : st) p = {0.62f - p.x, 1.f - p.y};
      return s;
    }
    case 'A': return {{{0.02f, 0.96f}, {0.31f, 0.04f}, {0.60f, 0.96f}}, {{0.13f, 0.64f}, {0.49f, 0.64f}}};
    case 'R':
      return {Join(Join({{0.08f, 0.96f}, {0.08f, 0.04f}, {0.34f, 0.04f}},
                        ArcPoints({0.34f, 0.27f}, 0.23f, 270, 450, 20)),
                   {{0.08f, 0.50f}}),
              {{0.32f, 0.50f}, {0.58f, 0.96f}}};
    case 'E':
      return {{{0.56f, 0.04f}, {0.08f, 0.04f}, {0.08f, 0.96f}, {0.56f, 0.96f}}, {{0.08f, 0.5f}, {0.46f, 0.5f}}};
    case 'N': return {{{0.06f, 0.96f}, {0.06f, 0.04f}, {0.56f, 0.96f}, {0.56f, 0.04f}}};
    case 'W': return {{{-0.04f, 0.04f}, {0.14f, 0.96f}, {0.31f, 0.36f}, {0.48f, 0.96f}, {0.66f, 0.04f}}};
    case 'K': return {{{0.08f, 0.04f}, {0.08f, 0.96f}}, {{0.56f, 0.04f}, {0.08f, 0.62f}}, {{0.25f, 0.43f}, {0.58f, 0.96f}}};
    case 'S':
      // The upper arc runs backwards and ends at y 0.27 + 0.23 = 0.50, just where the lower one
      // begins, at 0.73 - 0.23.
      return {Join(ArcPoints({0.31f, 0.27f}, 0.23f, 340, 90, 28),
                   ArcPoints({0.31f, 0.73f}, 0.23f, 270, 520, 28))};
    case 'T': return {{{0.03f, 0.04f}, {0.59f, 0.04f}}, {{0.31f, 0.04f}, {0.31f, 0.96f}}};
    case 'U':
      return {Join(Join({{0.56f, 0.04f}, {0.56f, 0.69f}}, ArcPoints({0.31f, 0.69f}, 0.25f, 0, 180, 24)),
                   {{0.06f, 0.04f}})};
    case 'D':
      return {Closed(Join(Join({{0.08f, 0.04f}, {0.30f, 0.04f}}, ArcPoints({0.30f, 0.32f}, 0.28f, 270, 360, 12)),
                          Join(ArcPoints({0.30f, 0.68f}, 0.28f, 0, 90, 12), {{0.08f, 0.96f}})))};
    case 'I': return {{{0.15f, 0.04f}, {0.47f, 0.04f}}, {{0.15f, 0.96f}, {0.47f, 0.96f}}, {{0.31f, 0.04f}, {0.31f, 0.96f}}};
    default: return {};
  }
}
// clang-format on

float GlyphAdvance(char c) { return c == ' ' ? 0.45f : 0.84f; }

Shape TextShape(const char* text, P at, float height, float weight) {
  Shape s;
  float x = at.x + weight * 0.5f;
  for (const char* p = text; *p; ++p) {
    for (auto st : GlyphStrokes(*p)) {
      // The vertical range shrinks by the weight so that thick strokes stay within the height: at
      // height 100 and weight 10, y 0 lands on 5 and y 1 on 95.
      for (P& q : st) q = {x + q.x * height, at.y + weight * 0.5f + q.y * (height - weight)};
      Append(s, Stroke(st, weight));
    }
    x += GlyphAdvance(*p) * height;
  }
  return s;
}

float TextWidth(const char* text, float height, float weight) {
  float w = 0;
  size_t n = std::strlen(text);
  for (size_t i = 0; i < n; ++i) w += GlyphAdvance(text[i]) * height;
  // The last glyph counts 0.62 instead of its advance, which leaves out the gap after it. Two
  // digits at height 100 and weight 10 measure 84 + 62 + 10 = 156.
  if (n > 0) w -= (GlyphAdvance(text[n - 1]) - 0.62f) * height;
  return w + weight;
}

// ---- coverage -------------------------------------------------------------------------------

Mask Coverage(const Shape& s, int w, int h) {
  // Scanline fill: coverage is sampled vertically on 16 lines per pixel row, while the horizontal
  // overlap along each line is computed exactly.
  Mask m;
  m.w = w;
  m.h = h;
  m.a.assign(static_cast<size_t>(w) * h, 0.f);
  struct Edge {
    float ya, yb, xa, dxdy;
    int dir;
  };
  std::vector<Edge> edges;
  float minY = std::numeric_limits<float>::max(), maxY = -minY, minX = minY, maxX = -minY;
  for (const Contour& c : s) {
    size_t n = c.size();
    if (n < 3) continue;
    for (size_t i = 0; i < n; ++i) {
      P a = c[i], b = c[(i + 1) % n];
      minX = std::min(minX, a.x);
      maxX = std::max(maxX, a.x);
      // A horizontal sample line cannot cross a horizontal edge, so the edge is dropped once its
      // point has counted toward the x range.
      if (a.y == b.y) continue;
      // Edges are stored from smaller to larger y; dir remembers the original direction, which the
      // winding count needs.
      int dir = b.y > a.y ? 1 : -1;
      if (dir < 0) std::swap(a, b);
      edges.push_back({a.y, b.y, a.x, (b.x - a.x) / (b.y - a.y), dir});
      minY = std::min(minY, a.y);
      maxY = std::max(maxY, b.y);
    }
  }
  if (edges.empty()) return m;
  std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.ya < b.ya; });
  int ry0 = std::max(0, static_cast<int>(std::floor(minY)));
  int ry1 = std::min(h, static_cast<int>(std::ceil(maxY)));
  int bx0 = std::clamp(static_cast<int>(std::floor(minX)), 0, w);
  int bx1 = std::clamp(static_cast<int>(std::ceil(maxX)) + 1, 0, w);
  if (ry1 <= ry0 || bx1 <= bx0) return m;

  // A span clamped to the right border writes at index w, one past the last pixel, so these
  // buffers are longer than a row.
  std::vector<float> acc(w + 2, 0.f), diff(w + 2, 0.f);
  std::vector<std::pair<float, int>> xs;
  std::vector<const Edge*> active;
  size_t next = 0;
  const float weight = 1.f / kSubScanlines;
  // The partly covered end pixels go into acc, and the full ones between are marked in diff by a
  // rise and a fall. A span from 2.25 to 5.5 adds 0.75 to acc[2] and 0.5 to acc[5], raises diff[3]
  // and lowers diff[5], each times the weight, so pixels 3 and 4 count in full.
  auto addSpan = [&](float xa, float xb) {
    xa = std::clamp(xa, 0.f, static_cast<float>(w));
    xb = std::clamp(xb, 0.f, static_cast<float>(w));
    if (xb <= xa) return;
    int ia = static_cast<int>(xa), ib = static_cast<int>(xb);
    if (ia == ib) {
      acc[ia] += (xb - xa) * weight;
      return;
    }
    acc[ia] += (ia + 1 - xa) * weight;
    diff[ia + 1] += weight;
    diff[ib] -= weight;
    acc[ib] += (xb - ib) * weight;
  };
  for (int y = ry0; y < ry1; ++y) {
    while (next < edges.size() && edges[next].ya < y + 1) active.push_back(&edges[next++]);
    // Edges enter in order of their upper end and leave here once they end at or above the row's
    // top, so the list holds just those that reach into this row.
    active.erase(std::remove_if(active.begin(), active.end(), [&](const Edge* e) { return e->yb <= y; }), active.end());
    std::fill(acc.begin() + bx0, acc.begin() + bx1 + 1, 0.f);
    std::fill(diff.begin() + bx0, diff.begin() + bx1 + 1, 0.f);
    for (int sub = 0; sub < kSubScanlines; ++sub) {
      // Samples lie in the middle of 16 equal strips: for row 0 at 1/32, 3/32 and so on up to
      // 31/32.
      float ys = y + (sub + 0.5f) / kSubScanlines;
      xs.clear();
      // The test includes an edge's upper end and leaves out its lower one, so a line through a
      // vertex joining an edge above to one below counts it once.
      for (const Edge* e : active)
        if (e->ya <= ys && ys < e->yb) xs.push_back({e->xa + (ys - e->ya) * e->dxdy, e->dir});
      if (xs.size() < 2) continue;
      std::sort(xs.begin(), xs.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
      // A span opens when the winding leaves 0 and closes when it returns, which merges
      // overlapping parts. Crossings of +1 at 2, +1 at 4, -1 at 6 and -1 at 8 give one span from 2
      // to 8.
      int wind = 0;
      float start = 0;
      for (const auto& [x, dir] : xs) {
        int before = wind;
        wind += dir;
        if (before == 0 && wind != 0) start = x;
        else if (before != 0 && wind == 0) addSpan(start, x);
      }
    }
    float run = 0;
    float* row = &m.a[static_cast<size_t>(y) * w];
    for (int x = bx0; x < bx1; ++x) {
      // The running sum of diff is the coverage from pixels wholly inside spans; acc adds the
      // partial ends, and the clamp takes off rounding error.
      run += diff[x];
      row[x] = std::min(1.f, std::max(0.f, acc[x] + run));
    }
  }
  m.x0 = bx0;
  m.x1 = bx1;
  m.y0 = ry0;
  m.y1 = ry1;
  return m;
}

namespace {
// One box pass of half-width k along a line of n values spaced `stride` apart, zero outside.
void BoxLine(float* line, int n, int stride, int k, std::vector<float>& tmp) {
  // The values are copied behind k zeros, so the window reads originals while the line is
  // overwritten. The last slide reads index n + 2k, hence the extra entry.
  tmp.assign(n + 2 * k + 1, 0.f);
  for (int i = 0; i < n; ++i) tmp[i + k] = line[static_cast<size_t>(i) * stride];
  float inv = 1.f / (2 * k + 1);
  float sum = 0;
  for (int i = 0; i < 2 * k + 1 && i < n + 2 * k; ++i) sum += tmp[i];
  for (int i = 0; i < n; ++i) {
    line[static_cast<size_t>(i) * stride] = sum * inv;
    sum += tmp[i + 2 * k + 1] - tmp[i];
  }
}
}  // namespace

Mask Blur(const Mask& src, float sigma) {
  Mask m = src;
  if (m.Empty() || sigma <= 0.3f) return m;
  // Three box passes come close to a Gaussian. One box of half-width k has variance k(k+1)/3, so
  // three have k(k+1), which is set equal to sigma squared and solved for k. Sigma 5 gives about
  // 4.52, rounded to 5.
  int k = std::max(1, static_cast<int>(std::lround((-1 + std::sqrt(1 + 4 * sigma * sigma)) / 2)));
  // Three passes carry values up to 3k pixels outward, so the box grows first; what would spread
  // past the mask's border is lost.
  int grow = 3 * k;
  m.x0 = std::max(0, m.x0 - grow);
  m.y0 = std::max(0, m.y0 - grow);
  m.x1 = std::min(m.w, m.x1 + grow);
  m.y1 = std::min(m.h, m.y1 + grow);
  std::vector<float> tmp;
  int bw = m.x1 - m.x0, bh = m.y1 - m.y0;
  for (int pass = 0; pass < 3; ++pass)
    for (int y = m.y0; y < m.y1; ++y) BoxLine(&m.a[static_cast<size_t>(y) * m.w + m.x0], bw, 1, k, tmp);
  for (int pass = 0; pass < 3; ++pass)
    for (int x = m.x0; x < m.x1; ++x) BoxLine(&m.a[static_cast<size_t>(m.y0) * m.w + x], bh, m.w, k, tmp);
  return m;
}

// One index addresses both masks, so they must have the same size. Boxes that do not overlap leave
// an empty range and a mask of zeros.
Mask Intersect(const Mask& a, const Mask& b) {
  Mask m = a;
  m.x0 = std::max(a.x0, b.x0);
  m.y0 = std::max(a.y0, b.y0);
  m.x1 = std::min(a.x1, b.x1);
  m.y1 = std::min(a.y1, b.y1);
  std::fill(m.a.begin(), m.a.end(), 0.f);
  for (int y = m.y0; y < m.y1; ++y)
    for (int x = m.x0; x < m.x1; ++x) {
      size_t i = static_cast<size_t>(y) * m.w + x;
      m.a[i] = a.a[i] * b.a[i];
    }
  return m;
}

// Keeps the box of a, since subtracting cannot add coverage outside it; both masks must have the
// same size. A value of 0.8 under a b of 0.25 becomes 0.6.
Mask Subtract(const Mask& a, const Mask& b) {
  Mask m = a;
  for (int y = m.y0; y < m.y1; ++y)
    for (int x = m.x0; x < m.x1; ++x) {
      size_t i = static_cast<size_t>(y) * m.w + x;
      m.a[i] = a.a[i] * (1 - b.a[i]);
    }
  return m;
}

void Scale(Mask& m, float k) {
  // Outside its box a mask is empty.
  for (int y = m.y0; y < m.y1; ++y) {
    float* row = &m.a[static_cast<size_t>(y) * m.w];
    // The cap turns a k above 1 into a wider core of full strength: with k = 2, 0.3 becomes 0.6
    // and 0.7 becomes 1.
    for (int x = m.x0; x < m.x1; ++x) row[x] = std::min(1.f, row[x] * k);
  }
}

// ---- paint ----------------------------------------------------------------------------------

Rgba Paint::At(float x, float y) const {
  if (stops.empty()) return {0, 0, 0, 0};
  if (kind == Kind::Solid || stops.size() == 1) return stops[0].c;
  float t;
  if (kind == Kind::Linear) {
    P d = p1 - p0;
    float dd = d.x * d.x + d.y * d.y;
    // Projects the point on the line from p0 to p1. From (0,0) to (10,0), x 2.5 gives 0.25
    // whatever y is. Coinciding ends give 0 instead of a division by zero.
    t = dd > 0 ? ((x - p0.x) * d.x + (y - p0.y) * d.y) / dd : 0;
  } else {
    float dx = x - p0.x, dy = y - p0.y;
    t = std::sqrt(dx * dx + dy * dy) / radius;
  }
  // Beyond either end the outermost colour continues. The stops must be in ascending order of t,
  // as the search below takes the first one that is not less than t.
  if (t <= stops.front().t) return stops.front().c;
  if (t >= stops.back().t) return stops.back().c;
  for (size_t i = 1; i < stops.size(); ++i)
    if (t <= stops[i].t) {
      float span = stops[i].t - stops[i - 1].t;
      return Mix(stops[i - 1].c, stops[i].c, span > 0 ? (t - stops[i - 1].t) / span : 1);
    }
  return stops.back().c;
}

Paint Solid(Rgba c) {
  Paint p;
  p.stops = {{0, c}};
  return p;
}

Paint Linear(P from, P to, std::vector<Stop> stops) {
  Paint p;
  p.kind = Paint::Kind::Linear;
  p.p0 = from;
  p.p1 = to;
  p.stops = std::move(stops);
  return p;
}

Paint Linear(P from, Rgba a, P to, Rgba b) { return Linear(from, to, {{0, a}, {1, b}}); }

Paint Radial(P centre, float radius, std::vector<Stop> stops) {
  Paint p;
  p.kind = Paint::Kind::Radial;
  p.p0 = centre;
  // The radial lookup divides by the radius, so 0 or less is replaced by 1.
  p.radius = radius > 0 ? radius : 1;
  p.stops = std::move(stops);
  return p;
}

Paint Radial(P centre, float radius, Rgba inner, Rgba outer) {
  return Radial(centre, radius, {{0, inner}, {1, outer}});
}

// ---- canvas ---------------------------------------------------------------------------------

Canvas::Canvas(int w, int h) : w_(w), h_(h), px_(static_cast<size_t>(w) * h * 4, 0.f) {}

// Source-over blending in premultiplied form: the paint's alpha, the mask and the opacity multiply
// into a, and the old pixel keeps 1 - a. Red at 0.5 over opaque white gives 1, 0.5, 0.5. A mask of
// another size is skipped, because its indexes would not match the canvas.
void Canvas::Draw(const Mask& m, const Paint& paint, float opacity) {
  if (m.w != w_ || m.h != h_ || m.Empty()) return;
  bool solid = paint.kind == Paint::Kind::Solid || paint.stops.size() == 1;
  Rgba fixed = paint.At(0, 0);
  for (int y = m.y0; y < m.y1; ++y)
    for (int x = m.x0; x < m.x1; ++x) {
      size_t i = static_cast<size_t>(y) * w_ + x;
      float cov = m.a[i] * opacity;
      if (cov <= 0) continue;
      // Gradients are sampled at the pixel's centre, hence the half; a single colour was looked up
      // once before the loop.
      Rgba c = solid ? fixed : paint.At(x + 0.5f, y + 0.5f);
      float a = Clamp01(c.a * cov);
      float* d = &px_[i * 4];
      float keep = 1 - a;
      d[0] = c.r * a + d[0] * keep;
      d[1] = c.g * a + d[1] * keep;
      d[2] = c.b * a + d[2] * keep;
      d[3] = a + d[3] * keep;
    }
}

void Canvas::Fill(const Shape& s, const Paint& paint, float opacity) { Draw(Coverage(s, w_, h_), paint, opacity); }

void Canvas::Glow(const Shape& s, Rgba c, float sigma, float strength) {
  GlowMask(Coverage(s, w_, h_), c, sigma, strength);
}

// Blurring lowers the peak of thin shapes, so the strength is applied afterwards, where it can
// bring the brightness back.
void Canvas::GlowMask(const Mask& m, Rgba c, float sigma, float strength) {
  Mask b = Blur(m, sigma);
  Scale(b, strength);
  Draw(b, Solid(c));
}

// The callback gets pixel centres and returns straight colour; its alpha is multiplied in here.
void Canvas::Shade(const std::function<Rgba(float, float)>& fn) {
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x) {
      Rgba c = fn(x + 0.5f, y + 0.5f);
      float a = Clamp01(c.a);
      float* d = &px_[(static_cast<size_t>(y) * w_ + x) * 4];
      float keep = 1 - a;
      d[0] = c.r * a + d[0] * keep;
      d[1] = c.g * a + d[1] * keep;
      d[2] = c.b * a + d[2] * keep;
      d[3] = a + d[3] * keep;
    }
}

// One buffer serves all rows, so the callback must set each of its entries and keep its size; an
// entry left alone still holds the colour from the row before.
void Canvas::ShadeRows(const std::function<void(int, std::vector<Rgba>&)>& fn) {
  std::vector<Rgba> row(static_cast<size_t>(w_));
  for (int y = 0; y < h_; ++y) {
    fn(y, row);
    float* d = &px_[static_cast<size_t>(y) * w_ * 4];
    for (int x = 0; x < w_; ++x, d += 4) {
      const Rgba& c = row[static_cast<size_t>(x)];
      float a = Clamp01(c.a);
      float keep = 1 - a;
      d[0] = c.r * a + d[0] * keep;
      d[1] = c.g * a + d[1] * keep;
      d[2] = c.b * a + d[2] * keep;
      d[3] = a + d[3] * keep;
    }
  }
}

// Divides the alpha back out to return straight colour; x and y must lie inside the canvas. At
// alpha 0 there is no colour to recover, so the result is transparent black.
Rgba Canvas::Pixel(int x, int y) const {
  const float* d = &px_[(static_cast<size_t>(y) * w_ + x) * 4];
  if (d[3] <= 0) return {0, 0, 0, 0};
  return {d[0] / d[3], d[1] / d[3], d[2] / d[3], d[3]};
}

PixelImage Canvas::Image() const {
  PixelImage img;
  img.width = w_;
  img.height = h_;
  img.rgba.resize(static_cast<size_t>(w_) * h_);
  // Rounds half away from zero, as lround does, without the call: v - whole is exact here.
  auto byte = [](float v) {
    const float x = Clamp01(v) * 255.f;
    const int whole = static_cast<int>(x);
    return static_cast<uint8_t>(x - static_cast<float>(whole) >= 0.5f ? whole + 1 : whole);
  };
  for (size_t i = 0; i < img.rgba.size(); ++i) {
    const float* d = &px_[i * 4];
    uint8_t b[4] = {0, 0, 0, 0};
    if (d[3] > 0) {
      // Stored colour is premultiplied: 0.25 at alpha 0.5 becomes 0.5, then 127.5, stored as 128.
      // An opaque pixel needs no division.
      const float inv = d[3] == 1.f ? 1.f : 1.f / d[3];
      b[0] = byte(d[0] * inv);
      b[1] = byte(d[1] * inv);
      b[2] = byte(d[2] * inv);
      b[3] = byte(d[3]);
    }
    // Copying bytes keeps red, green, blue, alpha in that memory order whatever the machine's byte
    // order.
    std::memcpy(&img.rgba[i], b, 4);
  }
  return img;
}

}  // namespace raster

// A small anti-aliased vector rasterizer for the pictures we draw in code.
//
// Shapes are lists of closed contours filled with the non-zero winding rule. Filling a shape gives
// a coverage Mask (0..1 per pixel, exact horizontally, 16 sub-scanlines vertically); a Mask is then
// composited onto a Canvas with a Paint (solid colour or a linear / radial gradient). The Canvas
// keeps premultiplied float RGBA and converts to the engine's straight-alpha RGBA8 at the end.
// Pixel centres sit at (x + 0.5, y + 0.5); y grows downwards as in the image rows.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/Assets.h"

namespace raster {

struct P {
  float x = 0, y = 0;
};
inline P operator+(P a, P b) { return {a.x + b.x, a.y + b.y}; }
inline P operator-(P a, P b) { return {a.x - b.x, a.y - b.y}; }
inline P operator*(P a, float s) { return {a.x * s, a.y * s}; }

using Contour = std::vector<P>;
using Shape = std::vector<Contour>;

// Straight-alpha colour, channels 0..1.
struct Rgba {
  float r = 0, g = 0, b = 0, a = 1;
};
Rgba Hex(uint32_t rrggbb, float alpha = 1);
// Blends in premultiplied terms, so a transparent end takes no colour into the mix.
inline Rgba Mix(Rgba a, Rgba b, float t) {
  t = t < 0 ? 0 : (t > 1 ? 1 : t);
  // Two opaque colours: the same sums as below, without the products and the division by one.
  if (a.a == 1 && b.a == 1) return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
  float al = a.a + (b.a - a.a) * t;
  if (al <= 0) return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 0};
  auto ch = [&](float ca, float cb) { return (ca * a.a + (cb * b.a - ca * a.a) * t) / al; };
  return {ch(a.r, b.r), ch(a.g, b.g), ch(a.b, b.b), al};
}
Rgba WithAlpha(Rgba c, float alpha);

// ---- shape builders -------------------------------------------------------------------------
Shape Polygon(const std::vector<P>& pts);
// A polygon symmetric about the horizontal line y = cy: `half` runs from the nose (on the axis or
// not) along the upper side; the lower side is its mirror, walked back.
Shape Mirrored(const std::vector<P>& half, float cy);
Shape Ellipse(P c, float rx, float ry, float rotationDeg = 0);
Shape Circle(P c, float r);
Shape Ring(P c, float rOuter, float rInner);
Shape RoundRect(float x0, float y0, float x1, float y1, float radius);
// A thick stroke with round joins and caps, as the union of segment quads and joint discs.
Shape Stroke(const std::vector<P>& pts, float width, bool closed = false);
// The outline of every contour of a shape, stroked.
Shape Outline(const Shape& s, float width);
// Points along a circular arc, angles in degrees (0 = +x, 90 = down, as y grows downwards).
std::vector<P> ArcPoints(P c, float r, float deg0, float deg1, int segments = 0);
// A regular star / spiky circle: `points` tips at rOuter, valleys at rInner.
Shape Star(P c, int points, float rOuter, float rInner, float rotationDeg = 0);
void Append(Shape& into, const Shape& more);
Shape Transformed(const Shape& s, float scale, float rotationDeg, P offset);  // about the origin
Shape Reversed(const Shape& s);  // flips every contour's direction (a hole under non-zero fill)

// Glyph strokes for "+", digits and the few capitals the splash needs. Each glyph sits in a box
// 0.62 wide and 1 high (origin top-left); the result is the stroke centre lines.
std::vector<std::vector<P>> GlyphStrokes(char c);
float GlyphAdvance(char c);  // box width plus spacing, in glyph units
// Text as one shape: `height` px tall, top-left at `at`, strokes `weight` px wide.
Shape TextShape(const char* text, P at, float height, float weight);
float TextWidth(const char* text, float height, float weight);

// ---- coverage ------------------------------------------------------------------------------
struct Mask {
  int w = 0, h = 0;
  std::vector<float> a;
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // bounding box of non-zero coverage, [x0, x1) x [y0, y1)
  float At(int x, int y) const { return a[static_cast<size_t>(y) * w + x]; }
  bool Empty() const { return x1 <= x0 || y1 <= y0; }
};
Mask Coverage(const Shape& s, int w, int h);
// Gaussian-like blur (three box passes) with standard deviation about `sigma` px.
Mask Blur(const Mask& m, float sigma);
Mask Intersect(const Mask& a, const Mask& b);
Mask Subtract(const Mask& a, const Mask& b);
void Scale(Mask& m, float k);

// ---- paint ---------------------------------------------------------------------------------
struct Stop {
  float t;
  Rgba c;
};
struct Paint {
  enum class Kind { Solid, Linear, Radial } kind = Kind::Solid;
  std::vector<Stop> stops;  // sorted by t
  P p0, p1;                 // linear: from p0 (t = 0) to p1 (t = 1); radial: centre p0
  float radius = 1;         // radial: t = distance / radius
  Rgba At(float x, float y) const;
};
Paint Solid(Rgba c);
Paint Linear(P from, P to, std::vector<Stop> stops);
Paint Linear(P from, Rgba a, P to, Rgba b);
Paint Radial(P centre, float radius, std::vector<Stop> stops);
Paint Radial(P centre, float radius, Rgba inner, Rgba outer);

// ---- canvas --------------------------------------------------------------------------------
class Canvas {
 public:
  Canvas(int w, int h);
  int Width() const { return w_; }
  int Height() const { return h_; }

  // Source-over compositing of `paint` through the mask's coverage, times `opacity`.
  void Draw(const Mask& m, const Paint& paint, float opacity = 1);
  void Fill(const Shape& s, const Paint& paint, float opacity = 1);
  void Fill(const Shape& s, Rgba c) { Fill(s, Solid(c)); }
  // A soft halo: the shape's coverage blurred by `sigma` and tinted, times `strength` (may exceed
  // 1 to thicken it; the result is clamped).
  void Glow(const Shape& s, Rgba c, float sigma, float strength = 1);
  void GlowMask(const Mask& m, Rgba c, float sigma, float strength = 1);
  // Per-pixel fill for procedural backgrounds: fn(x centre, y centre) gives a straight colour that
  // is composited over what is there.
  void Shade(const std::function<Rgba(float, float)>& fn);
  // The same, a row at a time: fn(y, row) fills the straight colours of row y (pixel centre y +
  // 0.5), so that a picture can work out what depends on x once per column and what depends on
  // y once per row.
  void ShadeRows(const std::function<void(int, std::vector<Rgba>&)>& fn);

  Rgba Pixel(int x, int y) const;  // straight alpha
  PixelImage Image() const;

 private:
  int w_, h_;
  std::vector<float> px_;  // premultiplied RGBA
};

}  // namespace raster

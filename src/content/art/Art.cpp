#include "content/art/Art.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "gen/Raster.h"
#include "platform/Assets.h"
#include "state/ShipList.h"

using namespace raster;

namespace {

constexpr float kPi = 3.14159265358979f;

// ---- palette ----------------------------------------------------------------------------------
const Rgba kWhite = Hex(0xffffff);
const Rgba kInk = Hex(0x0a0f1e);  // the dark of the arena
const Rgba kCyan = Hex(0x3ef2ff);
const Rgba kMagenta = Hex(0xff3fb8);
const Rgba kLime = Hex(0x8dff4a);
const Rgba kOrange = Hex(0xff9a2e);
const Rgba kGold = Hex(0xffd34d);
const Rgba kRed = Hex(0xff3350);
const Rgba kViolet = Hex(0xa66bff);
const Rgba kIce = Hex(0xa8e8ff);

Rgba Clear(Rgba c) { return WithAlpha(c, 0); }

// A canvas with a margin around a design box, so shapes can be written in design coordinates and
// their glow still fits. Paint coordinates are shifted the same way.
class Pen {
 public:
  Pen(float w, float h, float margin)
      : cv(static_cast<int>(std::ceil(w + 2 * margin)), static_cast<int>(std::ceil(h + 2 * margin))),
        off{margin, margin} {}
  Canvas cv;
  P off;

  Shape T(const Shape& s) const { return Transformed(s, 1, 0, off); }
  Paint T(Paint p) const {
    p.p0 = p.p0 + off;
    p.p1 = p.p1 + off;
    return p;
  }
  void Fill(const Shape& s, const Paint& p, float opacity = 1) { cv.Fill(T(s), T(p), opacity); }
  void Fill(const Shape& s, Rgba c, float opacity = 1) { cv.Fill(T(s), Solid(c), opacity); }
  void Line(const Shape& s, Rgba c, float width) { cv.Fill(T(Outline(s, width)), Solid(c)); }
  void Strokes(const std::vector<P>& pts, float width, Rgba c, bool closed = false) {
    cv.Fill(T(Stroke(pts, width, closed)), Solid(c));
  }
  // A filled part with a crisp outline on its edge.
  void Part(const Shape& s, const Paint& fill, Rgba line, float width) {
    Fill(s, fill);
    Line(s, line, width);
  }
  void Glow(const Shape& s, Rgba c, float sigma, float strength = 1) { cv.Glow(T(s), c, sigma, strength); }
  PixelImage Image() const { return cv.Image(); }
};

Shape FlipY(const Shape& s, float cy) {
  Shape out = s;
  for (Contour& c : out)
    for (P& p : c) p.y = 2 * cy - p.y;
  return Reversed(out);
}

Shape Union(std::initializer_list<Shape> parts) {
  Shape s;
  for (const Shape& p : parts) Append(s, p);
  return s;
}

Paint VGrad(float y0, Rgba top, float y1, Rgba bottom) { return Linear({0, y0}, top, {0, y1}, bottom); }
Paint HGrad(float x0, Rgba a, float x1, Rgba b) { return Linear({x0, 0}, a, {x1, 0}, b); }

// Soft round blob: white core fading out, for particles and glows.
PixelImage SoftDot(int size, Rgba inner, Rgba mid, float core) {
  Canvas cv(size, size);
  float c = size * 0.5f;
  cv.Fill(Circle({c, c}, c), Radial({c, c}, c, {{0, inner}, {core, mid}, {1, Clear(mid)}}));
  return cv.Image();
}

// ---- ships ------------------------------------------------------------------------------------
// Ships are designed in a 160 x 160 box facing +x with the axis at y = 80.
constexpr float kShip = 160, kShipMargin = 20, kAxis = 80;

// Thin engine flame behind a ship, pointing -x from (x, y).
void Flame(Pen& pen, float x, float y, float len, float halfW, Rgba c) {
  Shape f = Polygon({{x + 2, y - halfW}, {x - len, y}, {x + 2, y + halfW}});
  pen.Glow(f, c, 5, 1.4f);
  pen.Fill(f, HGrad(x, kWhite, x - len, Clear(c)));
}

PixelImage Cursor1() {  // plain: a steel arrowhead with a notched back, a canopy and one engine
  Pen pen(kShip, kShip, kShipMargin);
  Shape body = Mirrored({{150, kAxis}, {26, 28}, {56, kAxis}}, kAxis);
  const Rgba steel = Hex(0xcfe0ff);
  pen.Glow(body, steel, 6, 1.3f);
  Flame(pen, 58, kAxis, 18, 7, kCyan);
  pen.Part(body, VGrad(28, Hex(0xeef2fa), 132, Hex(0x7d879c)), kWhite, 3.5f);
  // The lower wing in shade, so the hull reads as folded along its spine.
  pen.Fill(Polygon({{150, kAxis}, {56, kAxis}, {26, 132}}), Hex(0x3a4256, 0.35f));
  pen.Strokes({{62, kAxis}, {140, kAxis}}, 2.5f, Hex(0xffffff, 0.7f));
  pen.Strokes({{44, 44}, {72, 70}}, 2, Hex(0xffffff, 0.45f));
  pen.Strokes({{44, 116}, {72, 90}}, 2, Hex(0x1a2030, 0.45f));
  Shape canopy = Mirrored({{124, kAxis}, {98, 74}, {84, kAxis}}, kAxis);
  pen.Fill(canopy, HGrad(84, Hex(0x2a6a9a), 124, Hex(0x9ff0ff)));
  pen.Line(canopy, Hex(0xffffff, 0.8f), 1.5f);
  return pen.Image();
}

PixelImage Cursor2() {  // cyan dart: long and slim with swept tips
  Pen pen(kShip, kShip, kShipMargin);
  Shape body = Mirrored({{154, kAxis}, {56, 60}, {14, 40}, {34, 70}, {24, kAxis}}, kAxis);
  pen.Glow(body, kCyan, 7, 1.2f);
  pen.Part(body, HGrad(20, Hex(0x0b4c66), 150, Hex(0x1fb8d8)), kCyan, 3.5f);
  Shape canopy = Mirrored({{128, kAxis}, {84, 72}, {70, kAxis}}, kAxis);
  pen.Fill(canopy, HGrad(70, Hex(0x7ff8ff), 128, kWhite));
  return pen.Image();
}

PixelImage Cursor3() {  // lime swept wings with a cut between wing and body
  Pen pen(kShip, kShip, kShipMargin);
  Shape body = Mirrored({{152, kAxis}, {98, 66}, {42, 22}, {20, 24}, {52, 68}, {34, kAxis}}, kAxis);
  pen.Glow(body, kLime, 7, 1.2f);
  pen.Part(body, VGrad(22, Hex(0x2f8a1c), 138, Hex(0x123c10)), kLime, 3.5f);
  pen.Strokes({{56, 72}, {40, 38}}, 3, Hex(0xd8ffb8, 0.8f));
  pen.Strokes({{56, 88}, {40, 122}}, 3, Hex(0xd8ffb8, 0.8f));
  pen.Fill(Circle({108, kAxis}, 8), Radial({106, 78}, 9, kWhite, kLime));
  return pen.Image();
}

PixelImage Cursor4() {  // orange pointer: arrowhead on a stem
  Pen pen(kShip, kShip, kShipMargin);
  Shape body = Mirrored({{152, kAxis}, {66, 26}, {80, 64}, {16, 64}, {16, kAxis}}, kAxis);
  pen.Glow(body, kOrange, 7, 1.2f);
  pen.Part(body, VGrad(26, Hex(0xffc061), 134, Hex(0xc2520e)), Hex(0xffe0a0), 3.5f);
  pen.Fill(RoundRect(24, 72, 76, 88, 6), Hex(0x6a2405, 0.8f));
  for (float x : {34.f, 48.f, 62.f}) pen.Fill(Circle({x, kAxis}, 4), Hex(0xffe7b0));
  Flame(pen, 16, kAxis, 16, 8, kOrange);
  return pen.Image();
}

PixelImage Cursor5() {  // magenta double chevron
  Pen pen(kShip, kShip, kShipMargin);
  Shape front = Mirrored({{154, kAxis}, {84, 34}, {104, kAxis}}, kAxis);
  Shape rear = Mirrored({{92, kAxis}, {24, 30}, {46, kAxis}}, kAxis);
  pen.Glow(Union({front, rear}), kMagenta, 7, 1.3f);
  pen.Part(rear, VGrad(30, Hex(0xa01870), 130, Hex(0x4a0835)), kMagenta, 3.5f);
  pen.Part(front, VGrad(34, Hex(0xff7ad2), 126, Hex(0xb3127a)), Hex(0xffc2ec), 3.5f);
  return pen.Image();
}

PixelImage Cursor6() {  // electric blue with a cockpit ring and split tail
  Pen pen(kShip, kShip, kShipMargin);
  Shape body = Mirrored({{154, kAxis}, {76, 44}, {18, 36}, {46, 68}, {20, 74}, {34, kAxis}}, kAxis);
  const Rgba blue = Hex(0x4f86ff);
  pen.Glow(body, blue, 7, 1.3f);
  pen.Part(body, HGrad(20, Hex(0x102a78), 150, Hex(0x3a6cf0)), Hex(0xa9c4ff), 3.5f);
  pen.Fill(Circle({88, kAxis}, 15), Hex(0x0a1440));
  pen.Fill(Ring({88, kAxis}, 15, 11), Hex(0xcfe0ff));
  pen.Fill(Circle({88, kAxis}, 7), Radial({85, 77}, 9, kWhite, Hex(0x6fa0ff)));
  pen.Strokes({{110, 66}, {138, kAxis}, {110, 94}}, 2.5f, Hex(0xcfe0ff, 0.8f));
  return pen.Image();
}

PixelImage Cursor7() {  // red trident: a central spike and two forward prongs
  Pen pen(kShip, kShip, kShipMargin);
  Shape body = Mirrored({{156, kAxis}, {100, 70}, {128, 44}, {82, 42}, {20, 18}, {46, 64}, {28, kAxis}}, kAxis);
  pen.Glow(body, kRed, 7, 1.3f);
  pen.Part(body, VGrad(18, Hex(0xff5a4a), 142, Hex(0x7a0818)), Hex(0xffb08a), 3.5f);
  Shape core = Mirrored({{124, kAxis}, {76, 66}, {54, kAxis}}, kAxis);
  pen.Fill(core, HGrad(54, Hex(0x3a0008), 124, Hex(0xffcf6a)));
  Flame(pen, 28, kAxis, 18, 7, kOrange);
  return pen.Image();
}

PixelImage Cursor8() {  // teal twin-engine: arrow body between two pods with hot exhausts
  Pen pen(kShip, kShip, kShipMargin);
  const Rgba teal = Hex(0x22e6c4);
  Shape body = Mirrored({{152, kAxis}, {70, 56}, {40, 62}, {48, kAxis}}, kAxis);
  Shape pod = RoundRect(30, 34, 104, 52, 9);
  Shape pods = Union({pod, FlipY(pod, kAxis)});
  Shape struts = Union({Polygon({{60, 50}, {84, 50}, {76, 62}, {60, 62}}),
                        FlipY(Polygon({{60, 50}, {84, 50}, {76, 62}, {60, 62}}), kAxis)});
  pen.Glow(Union({body, pods, struts}), teal, 7, 1.3f);
  for (float y : {43.f, 117.f}) Flame(pen, 30, y, 22, 7, kOrange);
  pen.Fill(struts, Hex(0x0f6b5c));
  pen.Part(pods, VGrad(34, Hex(0x8ffff0), 126, Hex(0x0c8a78)), Hex(0xd8fff8), 3);
  pen.Part(body, HGrad(40, Hex(0x064a42), 152, Hex(0x18c8a8)), Hex(0xb8fff2), 3.5f);
  pen.Fill(Ellipse({112, kAxis}, 14, 6), HGrad(98, Hex(0x9ffff4), 126, kWhite));
  return pen.Image();
}

PixelImage Cursor9() {  // violet crystal: a faceted diamond arrow
  Pen pen(kShip, kShip, kShipMargin);
  std::vector<P> half{{156, kAxis}, {100, 48}, {44, 30}, {64, 64}, {20, kAxis}};
  Shape body = Mirrored(half, kAxis);
  pen.Glow(body, kViolet, 8, 1.4f);
  pen.Fill(body, Hex(0x2a0f5e));
  // Facets: fans from the nose and from the centre, shaded light to dark.
  P c{92, kAxis};
  const Rgba shades[] = {Hex(0xd6c2ff), Hex(0x9b6cff), Hex(0x6a3ae0), Hex(0x4c22b0)};
  for (int side = 0; side < 2; ++side) {
    auto m = [&](P p) { return side ? P{p.x, 2 * kAxis - p.y} : p; };
    std::vector<Shape> facets{Polygon({m({156, kAxis}), m({100, 48}), m(c)}),
                              Polygon({m(c), m({100, 48}), m({44, 30})}), Polygon({m(c), m({44, 30}), m({64, 64})}),
                              Polygon({m(c), m({64, 64}), m({20, kAxis})})};
    for (size_t i = 0; i < facets.size(); ++i) {
      Rgba s = shades[i];
      if (side) s = Mix(s, Hex(0x1a0840), 0.35f);
      pen.Fill(facets[i], s);
    }
    pen.Strokes({m(c), m({100, 48})}, 1.6f, Hex(0xffffff, 0.6f));
    pen.Strokes({m(c), m({44, 30})}, 1.6f, Hex(0xffffff, 0.45f));
    pen.Strokes({m(c), m({64, 64})}, 1.6f, Hex(0xffffff, 0.35f));
  }
  pen.Strokes({{20, kAxis}, {156, kAxis}}, 1.6f, Hex(0xffffff, 0.5f));
  pen.Line(body, Hex(0xe8dcff), 3);
  pen.Fill(Star({c.x, c.y}, 4, 9, 3, 0), kWhite);
  return pen.Image();
}

PixelImage Cursor10() {  // gold: blade, detached wing blades, ruby core, twin flames
  Pen pen(kShip, kShip, kShipMargin);
  Shape blade = Mirrored({{158, kAxis}, {104, 64}, {46, 66}, {58, kAxis}}, kAxis);
  Shape wing = Polygon({{124, 56}, {60, 16}, {14, 8}, {40, 42}, {34, 58}, {86, 60}});
  Shape wings = Union({wing, FlipY(wing, kAxis)});
  Shape fin = Polygon({{74, 60}, {30, 58}, {24, 70}, {58, 70}});
  Shape fins = Union({fin, FlipY(fin, kAxis)});
  Shape all = Union({blade, wings, fins});
  pen.Glow(all, kGold, 10, 2.0f);
  pen.Glow(all, Hex(0xffb02e), 4, 1.2f);
  Flame(pen, 46, 70, 28, 6, kOrange);
  Flame(pen, 46, 90, 28, 6, kOrange);
  const Paint gold = VGrad(8, Hex(0xfff2b0), 152, Hex(0xb8740a));
  pen.Part(fins, gold, Hex(0xfff6cc), 2.5f);
  pen.Part(wings, gold, Hex(0xfff6cc), 3);
  pen.Part(blade, HGrad(46, Hex(0xc8820c), 158, Hex(0xfff0a0)), Hex(0xffffe0), 3);
  pen.Strokes({{118, 50}, {66, 22}}, 2, Hex(0xffffff, 0.7f));
  pen.Strokes({{118, 110}, {66, 138}}, 2, Hex(0xffffff, 0.7f));
  Shape gem = Polygon({{118, kAxis}, {100, 70}, {82, kAxis}, {100, 90}});
  pen.Fill(gem, Radial({98, 76}, 20, Hex(0xffc0d0), Hex(0xd0103a)));
  pen.Line(gem, Hex(0xfff6cc), 2);
  pen.Fill(Star({132, kAxis}, 4, 7, 2, 0), kWhite);
  return pen.Image();
}

// ---- enemies ----------------------------------------------------------------------------------

PixelImage EnemyRunning() {  // red chaser: a narrow wedge with swept spikes
  Pen pen(140, 100, 18);
  const float cy = 50;
  Shape body = Mirrored({{138, cy}, {76, 38}, {44, 4}, {52, 36}, {16, 24}, {30, 44}, {8, cy}}, cy);
  pen.Glow(body, kRed, 6, 1.3f);
  pen.Part(body, HGrad(8, Hex(0x5a0616), 138, Hex(0xff3a5c)), Hex(0xffa0b0), 3);
  Shape eye = Mirrored({{118, cy}, {92, 44}, {84, cy}}, cy);
  pen.Glow(eye, Hex(0xffe060), 3, 1.5f);
  pen.Fill(eye, Hex(0xfff2b0));
  for (float y : {30.f, 70.f}) pen.Strokes({{30, y + (y < cy ? 6.f : -6.f)}, {6, y}}, 2, Hex(0xff7a90, 0.6f));
  return pen.Image();
}

// The shooting and firing enemies rest tinted red, as their hit flash leaves them, and flash toward
// white: their pictures are drawn in greys, so the tint gives them shades of red with bright rims
// and dark detail, and the flash shows the same drawing lit up.
PixelImage EnemyShooting() {  // red turret: hexagon hull and a forward barrel
  Pen pen(140, 120, 18);
  const float cy = 60;
  Shape hull = Star({58, cy}, 3, 50, 50, 0);  // hexagon: 6 points of equal radius
  Shape barrel = RoundRect(86, 52, 128, 68, 4);
  Shape muzzle = RoundRect(120, 47, 134, 73, 4);
  pen.Glow(Union({hull, barrel, muzzle}), Hex(0xffffff, 0.8f), 7, 1.3f);
  pen.Part(barrel, VGrad(52, Hex(0xf2f2f2), 68, Hex(0x6a6a6a)), kWhite, 2.5f);
  pen.Part(muzzle, VGrad(47, kWhite, 73, Hex(0x8a8a8a)), kWhite, 2.5f);
  pen.Part(hull, Radial({50, 48}, 60, Hex(0xd0d0d0), Hex(0x3c3c3c)), Hex(0xf4f4f4), 3.5f);
  pen.Fill(Star({58, cy}, 3, 30, 30, 0), Hex(0x120a0a, 0.9f));
  pen.Fill(Circle({58, cy}, 14), Radial({54, 56}, 16, kWhite, Hex(0xa0a0a0)));
  pen.Fill(Ring({58, cy}, 24, 21), Hex(0xe8e8e8, 0.7f));
  return pen.Image();
}

PixelImage EnemyShootingGlow() { return SoftDot(128, kWhite, Hex(0xff80e0, 0.85f), 0.3f); }

PixelImage EnemyFiring() {  // red flame-thrower: bulky hull, a front plate and three outlets
  Pen pen(140, 140, 16);
  Shape hull = RoundRect(6, 12, 100, 128, 24);
  Shape plate = RoundRect(92, 18, 116, 122, 8);
  Shape outlets;
  const float ys[3] = {38, 70, 102};
  for (float y : ys) Append(outlets, RoundRect(110, y - 10, 140, y + 10, 4));
  pen.Glow(Union({hull, plate, outlets}), Hex(0xffffff, 0.8f), 7, 1.3f);
  pen.Part(outlets, VGrad(28, Hex(0xf0f0f0), 112, Hex(0x5a5a5a)), kWhite, 2.5f);
  for (float y : ys) {
    pen.Fill(RoundRect(134, y - 6, 140, y + 6, 2), kWhite);
    pen.Glow(Circle({140, y}, 5), kWhite, 4, 1.5f);
  }
  pen.Part(plate, VGrad(18, Hex(0xc8c8c8), 122, Hex(0x484848)), Hex(0xeeeeee), 3);
  pen.Part(hull, Radial({40, 44}, 120, Hex(0xb8b8b8), Hex(0x2c2c2c)), Hex(0xe4e4e4), 3.5f);
  // Armour seams and a hot core vent.
  pen.Strokes({{22, 40}, {80, 40}}, 3, Hex(0x100808, 0.6f));
  pen.Strokes({{22, 100}, {80, 100}}, 3, Hex(0x100808, 0.6f));
  pen.Fill(RoundRect(28, 52, 76, 88, 10), Hex(0x0c0606, 0.85f));
  pen.Fill(RoundRect(34, 58, 70, 82, 7), Radial({52, 70}, 26, kWhite, Hex(0xb0b0b0)));
  return pen.Image();
}

PixelImage EnemySuicide() {  // yellow spiked mine with a red eye and crawler feet
  Pen pen(130, 130, 16);
  P c{65, 65};
  const Rgba hazard = Hex(0xe8ff3a);
  Shape spikes = Star(c, 10, 62, 40, 0);
  pen.Glow(spikes, hazard, 7, 1.2f);
  pen.Part(spikes, Radial(c, 62, Hex(0xffff9a), Hex(0x8aa010)), Hex(0xfaffc0), 3);
  pen.Fill(Circle(c, 38), Hex(0x1c2204));
  pen.Fill(Ring(c, 38, 33), hazard);
  // Hazard ticks around the core.
  for (int i = 0; i < 8; ++i) {
    float a = (i * 45 + 22.5f) * kPi / 180;
    P d{std::cos(a), std::sin(a)};
    pen.Strokes({c + d * 22, c + d * 29}, 4, Hex(0xe8ff3a, 0.8f));
  }
  pen.Glow(Circle(c, 12), kRed, 5, 1.6f);
  pen.Fill(Circle(c, 13), Radial({62, 62}, 14, Hex(0xffd0c0), kRed));
  return pen.Image();
}

// ---- shots and pick-ups -----------------------------------------------------------------------

PixelImage ShotPlayer() {  // thick cyan bolt in a wide glow, a white-hot core, nose at +x
  Pen pen(64, 28, 16);
  Shape bolt = RoundRect(4, 2, 64, 26, 12);
  pen.Glow(bolt, kCyan, 9, 2.2f);
  pen.Glow(bolt, Hex(0xb8fbff), 3, 1.2f);
  pen.Fill(bolt, HGrad(4, Hex(0x3ef2ff, 0.55f), 64, kCyan));
  pen.Fill(RoundRect(16, 8, 62, 20, 6), HGrad(16, Hex(0xffffff, 0.5f), 62, kWhite));
  return pen.Image();
}

PixelImage ShotTrail() {  // the streak a shot leaves: bright at its head (+x), gone at its tail
  Pen pen(128, 24, 8);
  Shape streak = Polygon({{0, 12}, {110, 3}, {128, 12}, {110, 21}});
  pen.Glow(streak, kCyan, 5, 1.2f);
  pen.Fill(streak, HGrad(0, Hex(0x3ef2ff, 0), 128, Hex(0xd8fdff, 0.9f)));
  return pen.Image();
}

PixelImage HitVignette() {  // clear in the middle, red toward the edges of the view
  Canvas cv(320, 180);
  cv.Shade([](float x, float y) {
    const float dx = (x / 160.f - 1), dy = (y / 90.f - 1);
    const float d = std::sqrt(dx * dx * 0.8f + dy * dy);
    const float t = std::clamp((d - 0.55f) / 0.6f, 0.f, 1.f);
    return Hex(0xff1a30, t * t * 0.9f);
  });
  return cv.Image();
}

PixelImage ShotEnemy() {  // pink-red orb
  Pen pen(32, 32, 12);
  pen.Glow(Circle({16, 16}, 14), Hex(0xff3a7a), 5, 1.5f);
  pen.Fill(Circle({16, 16}, 14), Radial({14, 14}, 15, {{0, kWhite}, {0.45f, Hex(0xff9ac0)}, {1, Hex(0xff2a60)}}));
  return pen.Image();
}

PixelImage Rocket() {  // small rocket with fins and a flame, facing +x
  Pen pen(96, 40, 10);
  const float cy = 20;
  Shape body = RoundRect(26, 12, 76, 28, 4);
  Shape nose = Polygon({{74, 12}, {96, cy}, {74, 28}});
  Shape fin = Polygon({{26, 12}, {40, 12}, {30, 2}, {20, 2}});
  Shape fins = Union({fin, FlipY(fin, cy)});
  Shape flame = Polygon({{28, 14}, {0, cy}, {28, 26}});
  pen.Glow(Union({body, nose, fins}), kOrange, 4, 1.0f);
  pen.Glow(flame, kOrange, 5, 1.5f);
  pen.Fill(flame, HGrad(28, kWhite, 0, Hex(0xff7a1a, 0)));
  pen.Part(fins, VGrad(2, Hex(0xff6a3a), 38, Hex(0xa02a10)), Hex(0xffc0a0), 2);
  pen.Part(body, VGrad(12, Hex(0xf4f6ff), 28, Hex(0x8890a8)), kWhite, 2);
  pen.Part(nose, VGrad(12, Hex(0xff8a5a), 28, Hex(0xc0301a)), Hex(0xffd0b8), 2);
  pen.Fill(RoundRect(46, 16, 56, 24, 2), Hex(0x2a3a70));
  return pen.Image();
}

PixelImage Medkit() {  // white box with a red cross, green halo
  Pen pen(88, 88, 18);
  Shape box = RoundRect(0, 0, 88, 88, 18);
  pen.Glow(box, kLime, 8, 1.2f);
  pen.Part(box, VGrad(0, Hex(0xffffff), 88, Hex(0xbfe8cc)), Hex(0x9dff7a), 4);
  Shape cross = Union({RoundRect(34, 14, 54, 74, 4), RoundRect(14, 34, 74, 54, 4)});
  pen.Glow(cross, kRed, 3, 0.8f);
  pen.Fill(cross, VGrad(14, Hex(0xff5a6a), 74, Hex(0xd0102a)));
  pen.Fill(RoundRect(8, 6, 80, 22, 8), Hex(0xffffff, 0.35f));
  return pen.Image();
}

PixelImage ShieldBubble() {  // translucent cyan bubble with a bright rim and a highlight
  Canvas cv(256, 256);
  P c{128, 128};
  cv.Glow(Ring(c, 118, 108), kCyan, 6, 1.0f);
  cv.Fill(Circle(c, 116),
          Radial(c, 116, {{0, Hex(0x3ef2ff, 0.04f)}, {0.7f, Hex(0x3ef2ff, 0.12f)}, {1, Hex(0x8ff8ff, 0.45f)}}));
  cv.Fill(Ring(c, 117, 111), Hex(0xbffcff, 0.9f));
  cv.Fill(Stroke(ArcPoints(c, 96, 200, 250), 8), Hex(0xffffff, 0.45f));
  cv.Fill(Circle({c.x - 44, c.y - 76}, 5), Hex(0xffffff, 0.55f));
  return cv.Image();
}

// ---- effects (single frames the effect player scales and fades) ------------------------------

PixelImage Burst(int size, int rays, Rgba hot, Rgba edge, float rayLen, float seed) {
  Canvas cv(size, size);
  float h = size * 0.5f;
  P c{h, h};
  // Irregular spikes: alternate long and short rays, jittered by a fixed pattern.
  Contour star;
  for (int i = 0; i < rays * 2; ++i) {
    float a = (i * 180.f / rays + std::sin(i * 2.3f + seed) * 6) * kPi / 180;
    float r = (i % 2 == 0) ? h * rayLen * (0.75f + 0.25f * std::sin(i * 1.7f + seed)) : h * 0.32f;
    star.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
  }
  Shape spikes = Polygon(star);
  cv.Glow(spikes, edge, h * 0.08f, 1.2f);
  cv.Fill(spikes, Radial(c, h * rayLen, {{0, WithAlpha(hot, 1)}, {0.35f, hot}, {1, WithAlpha(edge, 0.6f)}}));
  cv.Fill(Circle(c, h * 0.42f), Radial(c, h * 0.42f, {{0, kWhite}, {0.5f, hot}, {1, WithAlpha(hot, 0)}}));
  return cv.Image();
}

PixelImage FxExplosion() {
  Canvas cv(256, 256);
  P c{128, 128};
  cv.Fill(Circle(c, 124),
          Radial(c, 124, {{0, Hex(0xffb040, 0.55f)}, {0.55f, Hex(0xff5a1a, 0.2f)}, {1, Hex(0xff3a10, 0)}}));
  Contour star;
  for (int i = 0; i < 28; ++i) {
    float a = (i * 360.f / 28 + std::sin(i * 3.1f) * 4) * kPi / 180;
    float r = (i % 2 == 0) ? 96 + 18 * std::sin(i * 1.3f) : 44;
    star.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
  }
  Shape spikes = Polygon(star);
  cv.Glow(spikes, Hex(0xff7a20), 8, 1.2f);
  cv.Fill(spikes, Radial(c, 110, {{0, Hex(0xfff6c0)}, {0.35f, Hex(0xffc040)}, {1, Hex(0xff4a10, 0.7f)}}));
  cv.Fill(Circle(c, 46), Radial(c, 46, {{0, kWhite}, {0.6f, Hex(0xfff0a0)}, {1, Hex(0xffd060, 0)}}));
  // The shock front: a soft ring of light rather than an edge, so the burst never reads as a disc.
  cv.Glow(Ring(c, 110, 104), Hex(0xffb060), 5, 0.45f);
  for (int i = 0; i < 10; ++i) {  // flying debris
    float a = (i * 36 + 11) * kPi / 180;
    float r = 70 + (i % 3) * 14;
    cv.Fill(Circle({c.x + r * std::cos(a), c.y + r * std::sin(a)}, 4.f - (i % 3)), Hex(0xfff0c0));
  }
  return cv.Image();
}

PixelImage FxShockRing() {  // a thin hot ring in a wide soft glow
  Canvas cv(512, 512);
  P c{256, 256};
  cv.Glow(Ring(c, 228, 196), Hex(0xff9a40), 18, 1.2f);
  cv.Fill(Ring(c, 224, 206),
          Radial(c, 226, {{0.9f, Hex(0xffd080, 0)}, {0.97f, Hex(0xfff4d0, 0.85f)}, {1, Hex(0xffd080, 0)}}));
  return cv.Image();
}

PixelImage FxDamage() { return Burst(192, 9, Hex(0xff8a8a), Hex(0xff1a3a), 0.9f, 1.0f); }
PixelImage FxSmallDamage() { return Burst(96, 6, Hex(0xffc080), Hex(0xff3a1a), 0.85f, 2.0f); }

PixelImage FxSuicideBlast() {  // a toxic shock ring around a hot core
  Canvas cv(256, 256);
  P c{128, 128};
  cv.Fill(Circle(c, 124), Radial(c, 124,
                                 {{0, Hex(0xfaff8a, 0.9f)},
                                  {0.35f, Hex(0xc8ff3a, 0.5f)},
                                  {0.8f, Hex(0x6aff2a, 0.15f)},
                                  {1, Hex(0x6aff2a, 0)}}));
  cv.Glow(Ring(c, 108, 92), Hex(0xd8ff3a), 7, 1.3f);
  cv.Fill(Ring(c, 106, 94), Radial(c, 106, {{0.85f, Hex(0xffffc0)}, {1, Hex(0xc8ff3a)}}));
  cv.Fill(Star(c, 12, 70, 30, 7), Hex(0xfcffb0, 0.75f));
  cv.Fill(Circle(c, 34), Radial(c, 34, kWhite, Hex(0xfaffa0, 0)));
  return cv.Image();
}

// ---- pop-ups ----------------------------------------------------------------------------------

PixelImage Popup(const char* text) {
  const float h = 72, weight = 13, m = 16;
  float w = TextWidth(text, h, weight);
  Canvas cv(static_cast<int>(std::ceil(w + 2 * m)), static_cast<int>(h + 2 * m));
  Shape glyphs = TextShape(text, {m, m}, h, weight);
  cv.Glow(glyphs, kOrange, 6, 1.6f);
  cv.Fill(Outline(glyphs, 4), Hex(0x3a1800, 0.9f));
  cv.Fill(glyphs, Linear({0, m}, {0, m + h}, {{0, Hex(0xfffbe0)}, {0.5f, kGold}, {1, Hex(0xff9a1a)}}));
  return cv.Image();
}

// ---- widgets ----------------------------------------------------------------------------------

PixelImage ArenaBackground() {
  const int w = 960, h = 540;
  Canvas cv(w, h);
  const float cell = 40;  // 24 x 13.5 cells across the view
  // Grid lines (1 px, anti-aliased) with brighter major lines every 4 cells: how strongly a pixel
  // centre at `coord` lies on a line of spacing `span`.
  auto lineAlpha = [&](float coord, float span, float width) {
    float f = std::fmod(coord - w * 0.5f + span * 1000, span);
    float dist = std::min(f, span - f);
    return std::max(0.f, 1.f - dist / width);
  };
  // Everything but the mix depends on x alone or on y alone: worked out once per column and row.
  struct Line {
    float square, minor, major;
  };
  std::vector<Line> cols(w), rows(h);
  for (int i = 0; i < w; ++i) {
    const float x = static_cast<float>(i) + 0.5f, u = x / w - 0.5f;
    cols[i] = {u * u * 1.1f, lineAlpha(x, cell, 1.0f), lineAlpha(x, cell * 4, 1.4f)};
  }
  for (int i = 0; i < h; ++i) {
    const float y = static_cast<float>(i) + 0.5f, v = y / h - 0.5f;
    const float along = y - h * 0.5f + w * 0.5f;
    rows[i] = {v * v * 1.6f, lineAlpha(along, cell, 1.0f), lineAlpha(along, cell * 4, 1.4f)};
  }
  const Rgba inner = Hex(0x121a33), outer = Hex(0x05070f), grid = Hex(0x3ef2ff);
  cv.ShadeRows([&](int y, std::vector<Rgba>& out) {
    const Line& r = rows[y];
    for (int x = 0; x < w; ++x) {
      const Line& c = cols[x];
      float d2 = c.square + r.square;
      // Base: deep blue, slightly lighter in the middle.
      Rgba base = Mix(inner, outer, std::min(1.f, d2 * 2.2f));
      float minor = std::max(c.minor, r.minor) * 0.07f, major = std::max(c.major, r.major) * 0.13f;
      float fade = 1.f - std::min(1.f, d2 * 1.4f);
      float g = (minor + major) * (0.35f + 0.65f * fade);
      Rgba m = Mix(base, grid, g);
      // Vignette toward the corners.
      float vig = 1.f - std::min(0.65f, d2 * 1.1f);
      out[x] = Rgba{m.r * vig, m.g * vig, m.b * vig, 1};
    }
  });
  return cv.Image();
}

// Buttons of other shapes have pictures of their own width, so that the rim keeps its thickness.
PixelImage Button(uint32_t top, uint32_t bottom, uint32_t line, int w = 256) {
  const int h = 96;
  Canvas cv(w, h);
  Shape face = RoundRect(3, 3, w - 3, h - 3, 26);
  cv.Fill(face, VGrad(3, Hex(top), h - 3, Hex(bottom)));
  cv.Fill(RoundRect(9, 7, w - 9, h * 0.5f, 20), VGrad(7, Hex(0xffffff, 0.28f), h * 0.5f, Hex(0xffffff, 0.04f)));
  cv.Fill(Outline(face, 4), Hex(line));
  return cv.Image();
}

PixelImage Panel() {
  const int w = 512, h = 320;
  Canvas cv(w, h);
  Shape face = RoundRect(3, 3, w - 3, h - 3, 28);
  cv.Fill(face, VGrad(0, Hex(0x18223e), h, Hex(0x0e1428)));
  cv.Fill(Outline(face, 3), Hex(0x3ef2ff, 0.55f));
  cv.Fill(Outline(Shape{RoundRect(10, 10, w - 10, h - 10, 22)}, 1.5f), Hex(0xffffff, 0.08f));
  return cv.Image();
}

// The focus ring: a bright line in the accent colour with a soft halo, standing a little off the
// button it rings. Rounded to match the button faces, or round for the round plates.
const Rgba kFocus = Hex(0x7fe6ff);
constexpr int kFocusRingHeight = 128;

void FocusLine(Canvas& cv, const Shape& path) {
  Shape line = Outline(path, 8);
  cv.Glow(line, WithAlpha(kFocus, 0.9f), 3.5f, 1.8f);
  cv.Fill(line, kFocus);
  cv.Fill(Outline(path, 2.5f), Hex(0xffffff, 0.9f));
}

// Square: the renderer draws its quarters as the corners of a ring of any shape and stretches
// its middle along the edges.
PixelImage FocusRingSquare() {
  const int s = kFocusRingHeight;
  Canvas cv(s, s);
  constexpr float kInset = 15;  // room for the halo, which fades out before the picture's edge
  FocusLine(cv, RoundRect(kInset, kInset, s - kInset, s - kInset, 32));
  return cv.Image();
}

PixelImage FocusRingRound() {
  const int s = kFocusRingHeight;
  Canvas cv(s, s);
  FocusLine(cv, Circle({s / 2.f, s / 2.f}, s / 2.f - 15));
  return cv.Image();
}

PixelImage GaugeRing() {
  Canvas cv(128, 128);
  P c{64, 64};
  cv.Fill(Ring(c, 60, 44), Hex(0x0a0f1e, 0.7f));
  cv.Fill(Ring(c, 61, 58.5f), Hex(0xffffff, 0.35f));
  cv.Fill(Ring(c, 45.5f, 43), Hex(0xffffff, 0.25f));
  return cv.Image();
}

PixelImage GaugeFill() {  // white so the code can tint it per power-up
  Canvas cv(128, 128);
  P c{64, 64};
  cv.Fill(Ring(c, 57, 47), Radial(c, 57, {{0.8f, Hex(0xd8dce6)}, {0.9f, kWhite}, {1, Hex(0xd8dce6)}}));
  return cv.Image();
}

// Icons are drawn in a 96 x 96 box; `tone` is the icon's colour.
void IconGlow(Canvas& cv, const Shape& s, Rgba tone) {
  cv.Glow(s, tone, 5, 1.1f);
  cv.Fill(s, tone);
}

Shape ShieldOutline(float s, P at) {
  // Right half from the top centre, then a quadratic curve down to the point; mirrored about x 48.
  std::vector<P> half{{48, 8}, {66, 16}, {82, 16}, {82, 46}};
  const P a{82, 46}, ctl{80, 78}, b{48, 92};
  for (int i = 1; i <= 16; ++i) {
    float t = i / 16.f, u = 1 - t;
    half.push_back(a * (u * u) + ctl * (2 * u * t) + b * (t * t));
  }
  Contour c = half;
  for (size_t i = half.size(); i-- > 0;)
    if (std::fabs(half[i].x - 48) > 1e-3f) c.push_back({96 - half[i].x, half[i].y});
  return Transformed(Polygon(c), s, 0, at);
}

PixelImage IconShield() {
  Canvas cv(128, 128);
  Shape s = ShieldOutline(1, {16, 16});
  cv.Glow(s, kCyan, 6, 1.0f);
  cv.Fill(s, VGrad(20, Hex(0x3ef2ff, 0.45f), 106, Hex(0x1a6a90, 0.35f)));
  cv.Fill(Outline(s, 6), kCyan);
  cv.Fill(Stroke({{48, 56}, {62, 72}, {84, 46}}, 9), kWhite);
  return cv.Image();
}

PixelImage IconRockets() {
  Pen pen(96, 96, 16);
  const P c{48, 48};
  auto R = [&](const Shape& s) { return Transformed(Transformed(s, 1, 0, {-48, -48}), 1, -45, c); };
  Shape body = R(RoundRect(26, 38, 66, 58, 6));
  Shape nose = R(Polygon({{64, 38}, {90, 48}, {64, 58}}));
  Shape fin = Polygon({{26, 38}, {42, 38}, {32, 24}, {20, 24}});
  Shape fins = R(Union({fin, FlipY(fin, 48)}));
  Shape flame = R(Polygon({{28, 41}, {2, 48}, {28, 55}}));
  pen.Glow(Union({body, nose, fins}), kOrange, 5, 1.1f);
  pen.Glow(flame, kOrange, 4, 1.4f);
  pen.Fill(flame, Hex(0xffd070));
  pen.Part(fins, Solid(Hex(0xff6a3a)), Hex(0xffc0a0), 2.5f);
  pen.Part(body, Solid(Hex(0xf4f6ff)), kWhite, 2.5f);
  pen.Part(nose, Solid(Hex(0xff7a4a)), Hex(0xffd0b8), 2.5f);
  pen.Fill(R(Circle({52, 48}, 5)), Hex(0x2a3a70));
  return pen.Image();
}

Shape Snowflake(P c, float r, float weight) {
  Shape s;
  for (int i = 0; i < 6; ++i) {
    float a = (i * 60 - 90) * kPi / 180;
    P d{std::cos(a), std::sin(a)}, n{-d.y, d.x};
    Append(s, Stroke({c, c + d * r}, weight));
    P b = c + d * (r * 0.58f);
    Append(s, Stroke({b + d * (r * -0.0f), b + (d + n) * (r * 0.26f)}, weight * 0.85f));
    Append(s, Stroke({b, b + (d - n) * (r * 0.26f)}, weight * 0.85f));
  }
  return s;
}

PixelImage IconFreeze() {
  Canvas cv(128, 128);
  Shape s = Snowflake({64, 64}, 44, 8);
  cv.Glow(s, Hex(0x6ad8ff), 6, 1.2f);
  cv.Fill(s, kIce);
  cv.Fill(Circle({64, 64}, 7), kWhite);
  return cv.Image();
}

PixelImage Snow() {
  Canvas cv(48, 48);
  Shape s = Snowflake({24, 24}, 16, 3.5f);
  cv.Glow(s, kWhite, 3, 1.0f);
  cv.Fill(s, Hex(0xffffff, 0.95f));
  return cv.Image();
}

PixelImage IconPause() {
  Canvas cv(128, 128);
  Shape s = Union({RoundRect(36, 28, 56, 100, 6), RoundRect(72, 28, 92, 100, 6)});
  IconGlow(cv, s, kWhite);
  return cv.Image();
}

Shape Note() {
  Shape s;
  Append(s, Ellipse({44, 92}, 14, 10, -20));
  Append(s, Ellipse({88, 82}, 14, 10, -20));
  Append(s, Polygon({{52, 90}, {58, 90}, {58, 30}, {52, 32}}));
  Append(s, Polygon({{96, 80}, {102, 80}, {102, 20}, {96, 22}}));
  Append(s, Polygon({{52, 32}, {102, 18}, {102, 34}, {52, 48}}));
  return s;
}

PixelImage IconMusicOn() {
  Canvas cv(128, 128);
  IconGlow(cv, Note(), kWhite);
  return cv.Image();
}

PixelImage IconMusicOff() {
  Canvas cv(128, 128);
  cv.Fill(Note(), Hex(0xffffff, 0.45f));
  Shape slash = Stroke({{24, 22}, {104, 106}}, 10);
  cv.Fill(Outline(slash, 6), Hex(0x0a0f1e, 0.8f));
  IconGlow(cv, slash, kRed);
  return cv.Image();
}

PixelImage IconArrow(bool next) {
  Canvas cv(128, 128);
  Shape s = Union({Stroke({{70, 30}, {36, 64}, {70, 98}}, 14), Stroke({{40, 64}, {96, 64}}, 14)});
  if (next) s = Transformed(Transformed(s, 1, 0, {-64, -64}), 1, 180, {64, 64});
  IconGlow(cv, s, kWhite);
  return cv.Image();
}

// ---- menu pictures ----------------------------------------------------------------------------

// A round plate for icon buttons; the icon goes on top as a picture of its own.
PixelImage ButtonRound(uint32_t top, uint32_t bottom, uint32_t line) {
  Canvas cv(128, 128);
  P c{64, 64};
  Shape face = Circle(c, 60);
  cv.Fill(face, VGrad(4, Hex(top), 124, Hex(bottom)));
  cv.Fill(Ellipse({64, 36}, 42, 22), VGrad(14, Hex(0xffffff, 0.22f), 58, Hex(0xffffff, 0.02f)));
  cv.Fill(Ring(c, 61, 57), Hex(line));
  return cv.Image();
}

PixelImage IconShop() {  // a bag with a handle
  Canvas cv(128, 128);
  Shape bag = Polygon({{32, 50}, {96, 50}, {108, 110}, {20, 110}});
  Shape handles = Union({Stroke(ArcPoints({50, 52}, 12, 180, 360), 7), Stroke(ArcPoints({78, 52}, 12, 180, 360), 7)});
  IconGlow(cv, Union({bag, handles}), kWhite);
  cv.Fill(RoundRect(28, 66, 100, 72, 2), Hex(0x1e2748));
  return cv.Image();
}

PixelImage IconStats() {  // three rising bars on a base line
  Canvas cv(128, 128);
  Shape bars = Union({RoundRect(26, 72, 46, 100, 4), RoundRect(54, 50, 74, 100, 4), RoundRect(82, 26, 102, 100, 4),
                      RoundRect(20, 104, 108, 110, 3)});
  IconGlow(cv, bars, kWhite);
  return cv.Image();
}

PixelImage IconOptions() {  // a gear
  Canvas cv(128, 128);
  P c{64, 64};
  Shape gear = Circle(c, 32);
  for (int i = 0; i < 8; ++i) Append(gear, Transformed(RoundRect(-9, -46, 9, -24, 4), 1, i * 45.f, c));
  IconGlow(cv, gear, kWhite);
  cv.Fill(Circle(c, 13), Hex(0x1e2748));
  return cv.Image();
}

PixelImage IconHelp() {  // a question mark
  Canvas cv(128, 128);
  std::vector<P> hook = ArcPoints({64, 46}, 22, 180, 405);
  hook.push_back({64, 82});
  Shape mark = Union({Stroke(hook, 13), Circle({64, 102}, 8)});
  IconGlow(cv, mark, kWhite);
  return cv.Image();
}

PixelImage IconAbout() {  // the letter i in a ring
  Canvas cv(128, 128);
  Shape mark = Union({Circle({64, 38}, 9), RoundRect(56, 56, 72, 100, 4), Ring({64, 64}, 50, 42)});
  IconGlow(cv, mark, kWhite);
  return cv.Image();
}

PixelImage IconExit() {  // the power sign
  Canvas cv(128, 128);
  Shape sign = Union({Stroke(ArcPoints({64, 68}, 36, 300, 600), 12), Stroke({{64, 20}, {64, 62}}, 12)});
  IconGlow(cv, sign, Hex(0xffc8d0));
  return cv.Image();
}

// A small screen with a ship in the middle, for the pictures of the control schemes.
Shape SchemeShip(P at, float size, float deg) {
  Shape arrow = Mirrored({{150, 80}, {26, 28}, {56, 80}}, 80);
  return Transformed(Transformed(arrow, 1, 0, {-88, -80}), size / 124, deg, at);
}

void SchemeScreen(Canvas& cv) {
  Shape screen = RoundRect(6, 6, cv.Width() - 6, cv.Height() - 6, 22);
  cv.Fill(screen, VGrad(6, Hex(0x101a36), cv.Height() - 6, Hex(0x070b18)));
  for (int x = 40; x < cv.Width() - 10; x += 40)
    cv.Fill(RoundRect(x, 8, x + 1.5f, cv.Height() - 8, 0.5f), Hex(0x3ef2ff, 0.10f));
  for (int y = 40; y < cv.Height() - 10; y += 40)
    cv.Fill(RoundRect(8, y, cv.Width() - 8, y + 1.5f, 0.5f), Hex(0x3ef2ff, 0.10f));
  cv.Fill(Outline(screen, 4), Hex(0x7fe6ff, 0.8f));
}

PixelImage SchemePointer() {  // the ship turns to the pointer and fires along the way
  Canvas cv(360, 240);
  SchemeScreen(cv);
  const P ship{130, 150}, aim{276, 70};
  for (int i = 0; i < 6; ++i) {
    P d = ship + (aim - ship) * (0.22f + 0.12f * i);
    cv.Fill(Circle(d, 4), Hex(0xffffff, 0.55f));
  }
  Shape body = SchemeShip(ship, 70, 180 - 29);
  cv.Glow(body, kCyan, 6, 1.2f);
  cv.Fill(body, Hex(0xd8f6ff));
  // The mouse pointer.
  Shape pointer = Polygon({{0, 0}, {0, 44}, {11, 34}, {19, 52}, {27, 48}, {19, 31}, {34, 31}});
  pointer = Transformed(pointer, 1, 0, {aim.x - 4, aim.y - 6});
  cv.Fill(pointer, kWhite);
  cv.Fill(Outline(pointer, 3), kInk);
  return cv.Image();
}

PixelImage SliderKnob() {  // the knob of a volume bar: the sticks' bright knob, with a rim to grip
  Canvas cv(64, 64);
  const P c{32, 32};
  cv.Glow(Circle(c, 22), kCyan, 6, 1);
  cv.Fill(Circle(c, 22), Hex(0xe8fbff));
  cv.Fill(Outline(Circle(c, 22), 3), kCyan);
  return cv.Image();
}

PixelImage KeySpace() {  // the Space key's cap, seen from above, with the arrow keys' row beside it
  Canvas cv(240, 160);
  auto key = [&](float x0, float y0, float x1, float y1) {
    Shape cap = RoundRect(x0, y0, x1, y1, 12);
    cv.Fill(cap, VGrad(y0, Hex(0x3a4878), y1, Hex(0x1a2240)));
    cv.Fill(Outline(cap, 3), kCyan);
  };
  key(20, 20, 220, 70);
  for (int i = 0; i < 3; ++i) key(40 + 56.f * i, 90, 88 + 56.f * i, 140);
  cv.Fill(RoundRect(80, 40, 160, 50, 4), Hex(0xe8fbff));
  return cv.Image();
}

PixelImage SchemeSticks() {  // two thumbs: the left stick moves, the right one aims and fires
  Canvas cv(360, 240);
  SchemeScreen(cv);
  auto stick = [&](P c, P knob) {
    cv.Fill(Ring(c, 38, 32), Hex(0xffffff, 0.55f));
    cv.Glow(Circle(knob, 17), kCyan, 5, 1);
    cv.Fill(Circle(knob, 17), Hex(0xe8fbff));
  };
  stick({70, 170}, {86, 152});
  stick({290, 170}, {308, 186});
  Shape body = SchemeShip({180, 100}, 70, 180 - 20);
  cv.Glow(body, kCyan, 6, 1.2f);
  cv.Fill(body, Hex(0xd8f6ff));
  return cv.Image();
}

PixelImage IconTurn() {  // a phone turning from upright to its side
  Canvas cv(256, 256);
  Shape upright = RoundRect(44, 40, 112, 160, 12);
  cv.Fill(Outline(upright, 6), Hex(0xffffff, 0.45f));
  Shape side = RoundRect(92, 140, 232, 208, 12);
  cv.Glow(Outline(side, 8), kCyan, 6, 1.2f);
  cv.Fill(Outline(side, 8), kWhite);
  cv.Fill(Circle({102, 174}, 5), kWhite);
  std::vector<P> arc = ArcPoints({112, 150}, 80, 280, 350);
  Shape arrow = Stroke(arc, 9);
  const P tip = arc.back();
  Append(arrow, Polygon({{tip.x + 14, tip.y - 12}, {tip.x + 6, tip.y + 22}, {tip.x - 18, tip.y - 2}}));
  cv.Glow(arrow, kCyan, 5, 1.2f);
  cv.Fill(arrow, kCyan);
  return cv.Image();
}

PixelImage BarBack() {
  Canvas cv(256, 32);
  Shape s = RoundRect(1, 1, 255, 31, 15);
  cv.Fill(s, VGrad(0, Hex(0x05070f, 0.85f), 32, Hex(0x1a2240, 0.85f)));
  cv.Fill(Outline(s, 2), Hex(0xffffff, 0.35f));
  return cv.Image();
}

PixelImage BarFill() {  // white, tinted by code; inset so it sits inside the back's outline
  Canvas cv(256, 32);
  cv.Fill(RoundRect(4, 4, 252, 28, 12), VGrad(4, kWhite, 28, Hex(0xc8ccd6)));
  cv.Fill(RoundRect(8, 6, 248, 14, 4), Hex(0xffffff, 0.6f));
  return cv.Image();
}

PixelImage WhiteSquare() {
  PixelImage img;
  img.width = img.height = 4;
  img.rgba.assign(16, 0xffffffffu);
  return img;
}

PixelImage Splash() {  // the studio's card: a hexagonal arena ring around an arrow, and the name
  // Wider than 16:9 so that it covers the window on wide phones too; the mark stays in the middle.
  const int w = 1456, h = 576;
  Canvas cv(w, h);
  // A radial fade: u² once per column, v² once per row, and the far colour wherever it has ended.
  const Rgba nearColour = Hex(0x16204a), farColour = Hex(0x04060e), ended = Mix(nearColour, farColour, 1.f);
  std::vector<float> uu(w);
  for (int i = 0; i < w; ++i) {
    const float u = (static_cast<float>(i) + 0.5f - w * 0.5f) / 1024.f;
    uu[i] = u * u;
  }
  cv.ShadeRows([&](int j, std::vector<Rgba>& out) {
    const float v = (static_cast<float>(j) + 0.5f) / h - 0.42f, vv = v * v;
    for (int i = 0; i < w; ++i) {
      const float t = std::sqrt(uu[i] + vv) * 1.8f;
      out[i] = t >= 1.f ? ended : Mix(nearColour, farColour, t);
    }
  });
  P c{w * 0.5f, 232};
  Shape hex = Star(c, 3, 132, 132, 30);
  Shape hexIn = Star(c, 3, 112, 112, 30);
  Shape ring = Union({hex, Reversed(hexIn)});
  cv.Glow(ring, kCyan, 12, 1.4f);
  cv.Fill(ring, Linear({c.x, c.y - 132}, {c.x, c.y + 132}, {{0, Hex(0xb8fcff)}, {1, Hex(0x1aa8d8)}}));
  // The arrow ship inside, facing up and to the right.
  Shape arrow = Mirrored({{150, 80}, {26, 28}, {56, 80}}, 80);
  arrow = Transformed(Transformed(arrow, 1, 0, {-88, -80}), 1.05f, -35, c);
  cv.Glow(arrow, kMagenta, 10, 1.6f);
  cv.Fill(arrow, Linear({c.x - 60, c.y + 60}, {c.x + 60, c.y - 60}, {{0, Hex(0xb0127a)}, {1, Hex(0xffa0e0)}}));
  cv.Fill(Outline(arrow, 4), Hex(0xffd8f2));
  const char* name = "SNOWRAKE STUDIO";
  float th = 60, tw = 8.5f;
  float width = TextWidth(name, th, tw);
  Shape text = TextShape(name, {(w - width) * 0.5f, 414}, th, tw);
  cv.Glow(text, kCyan, 6, 1.2f);
  cv.Fill(text, kWhite);
  cv.Fill(Stroke({{(w - width) * 0.5f, 502}, {(w + width) * 0.5f, 502}}, 3), Hex(0x3ef2ff, 0.5f));
  return cv.Image();
}

struct Entry {
  const char* name;
  PixelImage (*make)();
};

#define SHIP_PICTURE_ENTRY(A, n, kind, price, tone, art) {"cursor" #n, art},

const std::vector<Entry>& Entries() {
  static const std::vector<Entry> entries = {
      ARENA_SHIPS(SHIP_PICTURE_ENTRY, _)  // "cursor1", "cursor2", ...
      {"enemy_running", EnemyRunning},
      {"enemy_shooting", EnemyShooting},
      {"enemy_shooting_glow", EnemyShootingGlow},
      {"enemy_firing", EnemyFiring},
      {"enemy_suicide", EnemySuicide},
      {"shot_player", ShotPlayer},
      {"shot_enemy", ShotEnemy},
      {"shot_trail", ShotTrail},
      {"hit_vignette", HitVignette},
      {"ship_glow", [] { return SoftDot(128, Hex(0xffffff, 0.55f), Hex(0xffffff, 0.22f), 0.3f); }},
      {"flame_particle", [] { return SoftDot(64, kWhite, Hex(0xfff4e0, 0.8f), 0.25f); }},
      {"rocket", Rocket},
      {"medkit", Medkit},
      {"shield", ShieldBubble},
      {"fx_explosion", FxExplosion},
      {"fx_damage", FxDamage},
      {"fx_shock_ring", FxShockRing},
      {"fx_small_damage", FxSmallDamage},
      {"fx_suicide_blast", FxSuicideBlast},
      {"spark", [] { return SoftDot(32, kWhite, Hex(0xffffff, 0.7f), 0.2f); }},
      {"popup_plus1", [] { return Popup("+1"); }},
      {"popup_plus2", [] { return Popup("+2"); }},
      {"popup_plus5", [] { return Popup("+5"); }},
      {"popup_plus20", [] { return Popup("+20"); }},
      {"arena_background", ArenaBackground},
      {"button_green", [] { return Button(0x5cf08a, 0x138a44, 0xc8ffd8); }},
      {"button_red", [] { return Button(0xff6a78, 0xa8142e, 0xffc8d0); }},
      {"button_plain", [] { return Button(0x34406a, 0x161d36, 0x7fe6ff); }},
      {"button_plain_wide", [] { return Button(0x34406a, 0x161d36, 0x7fe6ff, 552); }},   // a row of two
      {"button_plain_narrow", [] { return Button(0x34406a, 0x161d36, 0x7fe6ff, 88); }},  // the page arrows
      {"panel", Panel},
      {"button_round", [] { return ButtonRound(0x34406a, 0x161d36, 0x7fe6ff); }},
      {"button_round_red", [] { return ButtonRound(0xd8485a, 0x6a0c20, 0xffc8d0); }},
      {"icon_shop", IconShop},
      {"icon_stats", IconStats},
      {"icon_options", IconOptions},
      {"icon_help", IconHelp},
      {"icon_about", IconAbout},
      {"icon_exit", IconExit},
      {"scheme_pointer", SchemePointer},
      {"scheme_sticks", SchemeSticks},
      {"icon_turn", IconTurn},
      {"gauge_ring", GaugeRing},
      {"focus_ring", FocusRingSquare},
      {"focus_ring_round", FocusRingRound},
      {"gauge_fill", GaugeFill},
      {"icon_shield", IconShield},
      {"icon_rockets", IconRockets},
      {"icon_freeze", IconFreeze},
      {"bar_back", BarBack},
      {"bar_fill", BarFill},
      {"slider_knob", SliderKnob},
      {"key_space", KeySpace},
      {"icon_pause", IconPause},
      {"icon_music_on", IconMusicOn},
      {"icon_music_off", IconMusicOff},
      {"icon_back", [] { return IconArrow(false); }},
      {"icon_next", [] { return IconArrow(true); }},
      {"snow", Snow},
      {"white", WhiteSquare},
      {"splash", Splash},
  };
  return entries;
}

}  // namespace

const std::vector<std::string>& ArtNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (const Entry& e : Entries()) out.emplace_back(e.name);
    return out;
  }();
  return names;
}

const std::vector<std::string>& OpeningPictures() {
  static const std::vector<std::string> names = {"splash", "arena_background", "panel"};
  return names;
}

void RegisterArt() {
  for (const Entry& e : Entries()) Pictures::Register(e.name, e.make);
}

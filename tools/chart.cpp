// Draws a line or bar chart as a PNG with the game's own rasteriser and font, for the balance
// report (tools/balance.sh).
//   chart DATA.txt OUT.png
// DATA is text, one directive a line ('#' starts a comment):
//   title TEXT | xlabel TEXT | ylabel TEXT | size W H
//   kind lines|bars
//   series #rrggbb NAME        the lines that follow belong to this series:
//     X Y [LOW HIGH]           (lines) a point, with an optional band from LOW to HIGH
//     LABEL Y                  (bars) a bar in the group LABEL (groups in the order first seen)
//   hline VALUE TEXT           a dashed reference line across the plot, labelled
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "gen/Raster.h"

namespace {

using raster::P;
using raster::Rgba;

// Turns a text file of directives into a Chart, and the Chart into a PNG. Load fills the Chart
// line by line and gives up at the first bad one; only then does main start SDL and call Draw.
// Draw works out the value ranges, paints shapes on a raster canvas, wraps the resulting pixels in
// an SDL surface and lets Writer put the text on top. The X and Y lambdas in Draw map values to
// pixels for grid, data and labels alike, so these stay aligned.
struct Point {
  // lo and hi are used only when band is true.
  double x, y, lo, hi;
  bool band;
};
// One coloured data set. Load fills points or bars, never both, because the kind is fixed before
// the first series.
struct Series {
  std::string name;
  Rgba colour;
  std::vector<Point> points;           // lines
  std::map<std::string, double> bars;  // bars, by group label
};
struct RefLine {
  double value;
  std::string text;
};
struct Chart {
  std::string title, xlabel, ylabel;
  bool bars = false;
  int w = 1000, h = 560;
  std::vector<Series> series;
  // Kept apart from the maps in Series, which sort by label and so lose the order of the file.
  std::vector<std::string> groups;  // bar groups in order
  std::vector<RefLine> refs;
};

// Takes what is left of the line, so titles and names may contain spaces. Leading blanks go, as do
// trailing spaces and the carriage return of a CRLF file; nothing left gives an empty string.
std::string Rest(std::istringstream& in) {
  std::string s;
  std::getline(in >> std::ws, s);
  while (!s.empty() && (s.back() == '\r' || s.back() == ' ')) s.pop_back();
  return s;
}

// Writes `out` only on success. The end pointer must reach the terminator, so "#12g456" is refused
// although its first two digits convert.
bool ParseColour(const std::string& s, Rgba& out) {
  if (s.size() != 7 || s[0] != '#') return false;
  char* end = nullptr;
  const unsigned long v = std::strtoul(s.c_str() + 1, &end, 16);
  if (*end != '\0') return false;
  out = raster::Hex(static_cast<uint32_t>(v));
  return true;
}

bool Finite(double v) { return std::isfinite(v); }

// Reads the chart; false with `error` ("line N: why") on the first bad line.
bool Load(const std::string& path, Chart& c, std::string& error) {
  std::ifstream f(path);
  // The comma operator stores the message and then returns false.
  if (!f) return error = "cannot read " + path, false;
  std::string line;
  int n = 0;
  bool kindSeen = false;
  // Captures n by reference, so the message names the line being read; after the loop it names the
  // last line.
  auto fail = [&](const std::string& why) {
    error = path + ": line " + std::to_string(n) + ": " + why;
    return false;
  };
  while (std::getline(f, line)) {
    ++n;
    std::istringstream in(line);
    std::string word;
    // Blank lines are skipped too. A '#' counts as a comment only at the start of a line, so a
    // title may contain one.
    if (!(in >> word) || word[0] == '#') continue;
    if (word == "title") {
      c.title = Rest(in);
    } else if (word == "xlabel") {
      c.xlabel = Rest(in);
    } else if (word == "ylabel") {
      c.ylabel = Rest(in);
    } else if (word == "size") {
      // The lower limits keep the plot's size positive after Draw's margins: 200x150 leaves 200 -
      // 96 - 28 = 76 by 150 - 78 - 66 = 6 pixels.
      if (!(in >> c.w >> c.h) || c.w < 200 || c.h < 150 || c.w > 4000 || c.h > 4000)
        return fail("size takes a width and a height from 200x150 to 4000x4000");
    } else if (word == "kind") {
      std::string k;
      in >> k;
      if (k != "lines" && k != "bars") return fail("kind is lines or bars, not \"" + k + "\"");
      // A later change of kind would leave earlier series with their data in the container Draw no
      // longer looks at.
      if (!c.series.empty()) return fail("kind comes before the first series");
      c.bars = k == "bars";
      kindSeen = true;
    } else if (word == "series") {
      Series s;
      std::string colour;
      in >> colour;
      if (!ParseColour(colour, s.colour)) return fail("a series starts with a colour #rrggbb, not \"" + colour + "\"");
      s.name = Rest(in);
      c.series.push_back(std::move(s));
    } else if (word == "hline") {
      RefLine r;
      if (!(in >> r.value) || !Finite(r.value)) return fail("hline takes a value and a text");
      r.text = Rest(in);
      c.refs.push_back(r);
    } else {
      // Any other first word is data for the latest series, so there must be one to receive it.
      if (c.series.empty()) return fail("\"" + word + "\" is no directive, and no series has begun");
      Series& s = c.series.back();
      if (c.bars) {
        double y;
        if (!(in >> y) || !Finite(y)) return fail("a bar is a label and a number");
        // The groups are shared by all series, so a label is added once, when first seen.
        if (!std::count(c.groups.begin(), c.groups.end(), word)) c.groups.push_back(word);
        // A label repeated within one series replaces its earlier value.
        s.bars[word] = y;
      } else {
        Point p{};
        // `in` has already consumed X as `word`, so the line is read again from its start.
        std::istringstream num(line);
        if (!(num >> p.x >> p.y) || !Finite(p.x) || !Finite(p.y)) return fail("a point is two numbers, X and Y");
        // "1 2" is a plain point and "1 2 1.5 2.5" one with a band, while "1 2 1.5" fails for want
        // of HIGH.
        if (num >> p.lo) {
          if (!(num >> p.hi) || !Finite(p.lo) || !Finite(p.hi)) return fail("a band is two numbers, LOW and HIGH");
          p.band = true;
        }
        s.points.push_back(p);
      }
    }
  }
  if (!kindSeen) return fail("no kind (lines or bars) was given");
  if (c.series.empty()) return fail("there is no series");
  return true;
}

// A tick step of 1, 2 or 5 times a power of ten that cuts `range` into about `parts` pieces.
double NiceStep(double range, int parts) {
  // No range to divide; a step of 1 also keeps zero away from the logarithm.
  if (range <= 0) return 1;
  const double raw = range / parts;
  // For a range of 130 in 8 parts, raw is 16.25 and mag 10, so the step is 20. For 37 in 5 parts,
  // raw is 7.4 and mag 1; 5 is too small, so the fallback returns 10.
  const double mag = std::pow(10.0, std::floor(std::log10(raw)));
  for (double k : {1.0, 2.0, 5.0})
    if (raw <= k * mag) return k * mag;
  return 10 * mag;
}

// 1500000 becomes "1.5M", 25000 "25K" and 9999 stays "9999". Values within 1e-9 of zero print as
// 0, which hides the rounding left by repeated addition of steps.
std::string TickText(double v) {
  char buf[32];
  const double a = std::fabs(v);
  if (a >= 1e6) std::snprintf(buf, sizeof buf, "%gM", v / 1e6);
  else if (a >= 1e4) std::snprintf(buf, sizeof buf, "%gK", v / 1e3);
  else std::snprintf(buf, sizeof buf, "%g", std::fabs(v) < 1e-9 ? 0.0 : v);
  return buf;
}

raster::Shape Box(float x0, float y0, float x1, float y1) {
  return raster::Polygon({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
}

// Text written onto the finished picture with the game's font.
class Writer {
 public:
  // Borrows both pointers. The target may be null if only Width is called, as Draw does to lay out
  // the legend.
  Writer(SDL_Surface* target, TTF_Font* font) : target_(target), font_(font) {}
  // Draws `text` with its anchor at (x, y): ax / ay 0 left / top, 0.5 centre, 1 right / bottom.
  void Text(const std::string& text, int x, int y, float ax, float ay, SDL_Color c, bool upright = false) {
    // Without a font nothing is drawn and Width returns 0, so the chart still comes out, just
    // without words.
    if (text.empty() || !font_) return;
    SDL_Surface* t = TTF_RenderUTF8_Blended(font_, text.c_str(), c);
    if (!t) return;
    if (upright) t = TurnedLeft(t);
    // Computed after the turn, so the anchor refers to the text as it appears. With ax 1 and a
    // width of 40, an x of 88 starts the text at 48.
    SDL_Rect dst{x - static_cast<int>(t->w * ax), y - static_cast<int>(t->h * ay), t->w, t->h};
    SDL_BlitSurface(t, nullptr, target_, &dst);
    SDL_FreeSurface(t);
  }
  int Width(const std::string& text) const {
    int w = 0, h = 0;
    if (font_) TTF_SizeUTF8(font_, text.c_str(), &w, &h);
    return w;
  }

 private:
  // The text turned a quarter to the left, to read upwards beside the y axis.
  static SDL_Surface* TurnedLeft(SDL_Surface* s) {
    // Takes over `s` and frees it. The conversion makes each pixel one 32-bit value that can be
    // copied whole.
    SDL_Surface* src = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (!src) return nullptr;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, src->h, src->w, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < src->h; ++y)
      for (int x = 0; x < src->w; ++x) {
        // Pitch is in bytes and may include padding, so it is divided by 4 instead of using the
        // width.
        const auto* from = static_cast<const uint32_t*>(src->pixels) + y * (src->pitch / 4) + x;
        // Column x becomes row w - 1 - x: in a source 3 wide, the left column lands in the bottom
        // row, where upward reading starts.
        auto* to = static_cast<uint32_t*>(out->pixels) + (src->w - 1 - x) * (out->pitch / 4) + y;
        *to = *from;
      }
    // Blending lets the chart show through around the letters.
    SDL_SetSurfaceBlendMode(out, SDL_BLENDMODE_BLEND);
    SDL_FreeSurface(src);
    return out;
  }
  SDL_Surface* target_;
  TTF_Font* font_;
};

// The first path that opens wins; the relative one depends on the working directory. Returns null
// if none opens, and the caller closes the font.
TTF_Font* OpenFont(int size) {
  for (const char* p : {"assets/fonts/DejaVuSans.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                        "/usr/share/fonts/TTF/DejaVuSans.ttf"})
    if (TTF_Font* f = TTF_OpenFont(p, size)) return f;
  return nullptr;
}

// The arena's colours: a dark blue ground, pale blue text.
const Rgba kGround = raster::Hex(0x0a0f1e), kPlot = raster::Hex(0x121a33), kGrid = raster::Hex(0x26335c),
           kAxis = raster::Hex(0x8fa6d9);
const SDL_Color kText{214, 228, 255, 255}, kQuiet{150, 170, 210, 255};

// Needs TTF running for its fonts. Returns the exit status for main: 0, or 1 if the PNG could not
// be written.
int Draw(const Chart& c, const std::string& out) {
  // The value ranges.
  double ymax = 0, xmin = 0, xmax = 1;
  // The first point sets both ends of the x range, so data from 50 to 80 is not stretched to reach
  // 0. The y axis does start at 0.
  bool anyPoint = false;
  for (const Series& s : c.series) {
    for (const Point& p : s.points) {
      ymax = std::max({ymax, p.y, p.band ? p.hi : p.y});
      xmin = anyPoint ? std::min(xmin, p.x) : p.x;
      xmax = anyPoint ? std::max(xmax, p.x) : p.x;
      anyPoint = true;
    }
    for (const auto& [label, y] : s.bars) ymax = std::max(ymax, y);
  }
  for (const RefLine& r : c.refs) ymax = std::max(ymax, r.value);
  // Y divides by ymax and X by the x span, so neither may be zero; data with a single x gets a
  // span of 1.
  if (ymax <= 0) ymax = 1;
  if (xmax <= xmin) xmax = xmin + 1;
  const double ystep = NiceStep(ymax, 5);
  // Adds 4 % headroom and rounds up to a whole step: a maximum of 100 has a step of 20, and 104 /
  // 20 = 5.2 rounds up to 6, giving 120.
  ymax = std::ceil(ymax * 1.04 / ystep) * ystep;
  const double xstep = NiceStep(xmax - xmin, 8);

  const float left = 96, right = static_cast<float>(c.w) - 28, top = 78, bottom = static_cast<float>(c.h) - 66;
  auto X = [&](double x) { return static_cast<float>(left + (x - xmin) / (xmax - xmin) * (right - left)); };
  // Pixel rows grow downwards, so values are subtracted from the bottom edge.
  auto Y = [&](double y) { return static_cast<float>(bottom - y / ymax * (bottom - top)); };

  raster::Canvas canvas(c.w, c.h);
  canvas.Fill(Box(0, 0, static_cast<float>(c.w), static_cast<float>(c.h)), kGround);
  canvas.Fill(Box(left, top, right, bottom), kPlot);
  // The millionth of a step keeps the top line when the running sum ends slightly above ymax.
  for (double v = 0; v <= ymax + ystep * 1e-6; v += ystep)
    canvas.Fill(raster::Stroke({{left, Y(v)}, {right, Y(v)}}, 1), kGrid);
  if (!c.bars)
    for (double v = std::ceil(xmin / xstep) * xstep; v <= xmax + xstep * 1e-6; v += xstep)
      canvas.Fill(raster::Stroke({{X(v), top}, {X(v), bottom}}, 1), kGrid);

  // Reference lines, dashed.
  for (const RefLine& r : c.refs) {
    const float y = Y(r.value);
    // Dashes of 8 pixels with gaps of 6; the last is cut at the plot's edge.
    for (float x = left; x < right; x += 14)
      canvas.Fill(raster::Stroke({{x, y}, {std::min(right, x + 8), y}}, 1.5f), raster::WithAlpha(kAxis, 0.8f));
  }

  // The data.
  const size_t groups = c.groups.size();
  const float groupWidth = groups ? (right - left) / groups : 0;
  for (size_t si = 0; si < c.series.size(); ++si) {
    const Series& s = c.series[si];
    if (c.bars) {
      // The bars share 80 % of the group, with a tenth free at each side. Two series in a group
      // 100 wide get 40 each, starting at 10 and 50.
      const float inner = groupWidth * 0.8f, barWidth = inner / c.series.size();
      for (size_t g = 0; g < groups; ++g) {
        auto it = s.bars.find(c.groups[g]);
        // A series without this label leaves its slot empty, so the other series keep their
        // places.
        if (it == s.bars.end() || it->second <= 0) continue;
        const float x0 = left + g * groupWidth + groupWidth * 0.1f + si * barWidth;
        canvas.Fill(Box(x0 + 1, Y(it->second), x0 + barWidth - 1, bottom), s.colour);
      }
      continue;
    }
    std::vector<P> upper, lower, line;
    for (const Point& p : s.points) {
      line.push_back({X(p.x), Y(p.y)});
      if (p.band) {
        upper.push_back({X(p.x), Y(p.hi)});
        lower.push_back({X(p.x), Y(p.lo)});
      }
    }
    // The outline runs along the upper edge and back along the lower one, hence the reversed
    // order. A single point would enclose no area.
    if (upper.size() >= 2) {
      std::vector<P> band = upper;
      band.insert(band.end(), lower.rbegin(), lower.rend());
      canvas.Fill(raster::Polygon(band), raster::WithAlpha(s.colour, 0.22f));
    }
    if (line.size() >= 2) canvas.Fill(raster::Stroke(line, 2.5f), s.colour);
    // One point makes no line, so it is shown as a dot.
    if (line.size() == 1) canvas.Fill(raster::Circle(line[0], 3.5f), s.colour);
  }
  // Axes over the data.
  canvas.Fill(raster::Stroke({{left, top}, {left, bottom}, {right, bottom}}, 1.5f), kAxis);
  // The legend's swatches, right to left along the top; the names follow as text.
  TTF_Font* font = OpenFont(15);
  TTF_Font* big = OpenFont(20);
  Writer measure(nullptr, font);
  std::vector<float> legendX(c.series.size());
  float lx = right;
  // Goes from last to first because lx moves left, which leaves the names in file order from left
  // to right. The 28 covers the 14 pixel swatch, 6 before the name and 8 after it.
  for (size_t i = c.series.size(); i-- > 0;) {
    lx -= measure.Width(c.series[i].name) + 28;
    legendX[i] = lx;
    canvas.Fill(raster::RoundRect(lx, 50, lx + 14, 64, 3), c.series[i].colour);
  }

  // The surface below borrows these pixels, so img must outlive it. Shapes put on the canvas after
  // this point would not reach the PNG.
  const PixelImage img = canvas.Image();
  SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(img.rgba.data()), c.w, c.h, 32, c.w * 4,
                                                         SDL_PIXELFORMAT_RGBA32);
  Writer text(surf, font);
  Writer heading(surf, big);
  heading.Text(c.title, static_cast<int>(left), 16, 0, 0, kText);
  for (size_t i = 0; i < c.series.size(); ++i)
    text.Text(c.series[i].name, static_cast<int>(legendX[i] + 20), 57, 0, 0.5f, kText);
  for (double v = 0; v <= ymax + ystep * 1e-6; v += ystep)
    text.Text(TickText(v), static_cast<int>(left) - 8, static_cast<int>(Y(v)), 1, 0.5f, kQuiet);
  if (c.bars) {
    // Every k-th group's label, so that neighbours never touch.
    int widest = 0;
    for (const std::string& g : c.groups) widest = std::max(widest, measure.Width(g));
    // With a widest label of 70 and groups 30 wide, (70 + 10) / 30 rounds up to 3, so groups 0, 3,
    // 6 and so on are labelled.
    const size_t every =
        groupWidth > 0 ? std::max<size_t>(1, static_cast<size_t>(std::ceil((widest + 10) / groupWidth))) : 1;
    for (size_t g = 0; g < groups; g += every)
      text.Text(c.groups[g], static_cast<int>(left + (g + 0.5f) * groupWidth), static_cast<int>(bottom) + 8, 0.5f, 0,
                kQuiet);
  } else {
    // Same start and slack as the vertical grid lines, so each number stands under its line.
    for (double v = std::ceil(xmin / xstep) * xstep; v <= xmax + xstep * 1e-6; v += xstep)
      text.Text(TickText(v), static_cast<int>(X(v)), static_cast<int>(bottom) + 8, 0.5f, 0, kQuiet);
  }
  // Reference labels sit above their lines; one that would cover another moves right of it.
  std::vector<SDL_Rect> placed;
  const int lineHeight = font ? TTF_FontHeight(font) : 16;
  for (const RefLine& r : c.refs) {
    const int w = measure.Width(r.text), y = static_cast<int>(Y(r.value)) - 3 - lineHeight;
    int x = static_cast<int>(left) + 6;
    // Repeats until a whole pass moves nothing, since a move can run into a label checked earlier.
    // x only grows, so the loop ends.
    for (bool moved = true; moved;) {
      moved = false;
      for (const SDL_Rect& o : placed)
        if (x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + lineHeight) {
          x = o.x + o.w + 14;
          moved = true;
        }
    }
    placed.push_back({x, y, w, lineHeight});
    text.Text(r.text, x, y, 0, 0, kQuiet);
  }
  text.Text(c.xlabel, static_cast<int>((left + right) / 2), c.h - 10, 0.5f, 1, kText);
  text.Text(c.ylabel, 14, static_cast<int>((top + bottom) / 2), 0, 0.5f, kText, true);
  if (font) TTF_CloseFont(font);
  if (big) TTF_CloseFont(big);
  const int rc = IMG_SavePNG(surf, out.c_str());
  SDL_FreeSurface(surf);
  if (rc != 0) {
    std::fprintf(stderr, "chart: could not write %s: %s\n", out.c_str(), SDL_GetError());
    return 1;
  }
  return 0;
}

}  // namespace

// Exit status 2 means a wrong call or bad data, 1 that SDL or the writing failed. Loading comes
// first, so bad data is reported without starting SDL.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: chart DATA.txt OUT.png\n");
    return 2;
  }
  Chart chart;
  std::string error;
  if (!Load(argv[1], chart, error)) {
    std::fprintf(stderr, "chart: %s\n", error.c_str());
    return 2;
  }
  if (SDL_Init(0) != 0 || TTF_Init() != 0) {
    std::fprintf(stderr, "chart: SDL init failed: %s\n", SDL_GetError());
    return 1;
  }
  const int rc = Draw(chart, argv[2]);
  TTF_Quit();
  SDL_Quit();
  return rc;
}

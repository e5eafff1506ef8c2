// The rasteriser on shapes small enough to know every pixel: exact coverage at edges, the non-zero
// winding rule, source-over compositing in premultiplied terms and the conversion to straight bytes.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>

#include "gen/Raster.h"

namespace {

using raster::P;

std::array<uint8_t, 4> Bytes(const PixelImage& img, int x, int y) {
  std::array<uint8_t, 4> b{};
  std::memcpy(b.data(), &img.rgba[static_cast<size_t>(y) * img.width + x], 4);
  return b;
}

TEST(RasterCoverage, EdgesCoverTheirShareOfAPixelAndTheBoxHoldsEveryCoveredPixel) {
  // A rectangle from x 2.5 to 6 and y 1 to 4.25 on a 8 x 6 mask.
  const raster::Mask m = raster::Coverage(raster::Polygon({{2.5f, 1}, {6, 1}, {6, 4.25f}, {2.5f, 4.25f}}), 8, 6);
  struct Case {
    int x, y;
    float cover;
  } cases[] = {{3, 2, 1},      {5, 1, 1}, {2, 2, 0.5f},  // half a pixel wide at the left edge
               {3, 4, 0.25f},                            // a quarter of a pixel high at the bottom (4 of 16 sub-lines)
               {2, 4, 0.125f}, {6, 2, 0}, {1, 2, 0},    {3, 0, 0}, {3, 5, 0}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(m.At(c.x, c.y), c.cover) << c.x << ", " << c.y;
  EXPECT_EQ(m.y0, 1);
  EXPECT_EQ(m.y1, 5);
  float sum = 0;
  for (int y = 0; y < m.h; ++y)
    for (int x = 0; x < m.w; ++x) {
      sum += m.At(x, y);
      if (m.At(x, y) > 0) {
        EXPECT_TRUE(x >= m.x0 && x < m.x1 && y >= m.y0 && y < m.y1) << x << ", " << y;
      }
    }
  EXPECT_NEAR(sum, 3.5f * 3.25f, 1e-4f);  // the area, nothing more, nothing less
}

TEST(RasterCoverage, NonZeroWindingMakesReversedContoursHolesAndOverlapsCountOnce) {
  const int n = 12;
  // A ring: the middle is a hole, the band is full.
  const raster::Mask ring = raster::Coverage(raster::Ring({6, 6}, 6, 3), n, n);
  EXPECT_FLOAT_EQ(ring.At(5, 5), 0);
  EXPECT_FLOAT_EQ(ring.At(6, 1), 1);
  // Two squares wound the same way overlap without doubling; a reversed one cuts a hole.
  raster::Shape two = raster::Polygon({{1, 1}, {7, 1}, {7, 7}, {1, 7}});
  raster::Append(two, raster::Polygon({{4, 4}, {10, 4}, {10, 10}, {4, 10}}));
  const raster::Mask both = raster::Coverage(two, n, n);
  EXPECT_FLOAT_EQ(both.At(5, 5), 1);
  float sum = 0;
  for (float a : both.a) sum += a;
  EXPECT_NEAR(sum, 36 + 36 - 9, 1e-4f);
  raster::Shape holed = raster::Polygon({{1, 1}, {7, 1}, {7, 7}, {1, 7}});
  raster::Append(holed, raster::Reversed(raster::Polygon({{3, 3}, {5, 3}, {5, 5}, {3, 5}})));
  const raster::Mask cut = raster::Coverage(holed, n, n);
  EXPECT_FLOAT_EQ(cut.At(3, 3), 0);
  EXPECT_FLOAT_EQ(cut.At(2, 2), 1);
}

TEST(RasterCanvas, CompositesSourceOverAndWritesStraightAlphaBytes) {
  raster::Canvas canvas(3, 1);
  const raster::Shape left = raster::Polygon({{0, 0}, {2, 0}, {2, 1}, {0, 1}});
  const raster::Shape right = raster::Polygon({{1, 0}, {3, 0}, {3, 1}, {1, 1}});
  canvas.Fill(left, raster::Rgba{0, 0, 1, 1});      // opaque blue on pixels 0 and 1
  canvas.Fill(right, raster::Rgba{1, 0, 0, 0.5f});  // half red on pixels 1 and 2
  const PixelImage img = canvas.Image();
  ASSERT_EQ(img.width, 3);
  using B = std::array<uint8_t, 4>;
  EXPECT_EQ(Bytes(img, 0, 0), (B{0, 0, 255, 255}));
  EXPECT_EQ(Bytes(img, 1, 0), (B{128, 0, 128, 255}));  // half red over blue
  EXPECT_EQ(Bytes(img, 2, 0), (B{255, 0, 0, 128}));    // over nothing the colour stays pure red
  // Nothing drawn stays fully transparent, colour included.
  raster::Canvas empty(1, 1);
  EXPECT_EQ(Bytes(empty.Image(), 0, 0), (B{0, 0, 0, 0}));
}

TEST(RasterPaint, GradientsRunFromTheFirstStopToTheLastAndHoldBeyondThem) {
  const raster::Paint linear = raster::Linear({0, 0}, raster::Rgba{0, 0, 0, 1}, {10, 0}, raster::Rgba{1, 1, 1, 1});
  EXPECT_FLOAT_EQ(linear.At(-5, 3).r, 0);
  EXPECT_FLOAT_EQ(linear.At(2.5f, 7).r, 0.25f);  // along the axis only
  EXPECT_FLOAT_EQ(linear.At(15, 0).r, 1);
  const raster::Paint radial = raster::Radial({5, 5}, 4, {{0, {1, 0, 0, 1}}, {0.5f, {0, 1, 0, 1}}, {1, {0, 0, 1, 1}}});
  EXPECT_FLOAT_EQ(radial.At(5, 7).g, 1);  // the middle stop at half the radius
  EXPECT_FLOAT_EQ(radial.At(5, 8).b, 0.5f);
  EXPECT_FLOAT_EQ(radial.At(5, 8).g, 0.5f);
  EXPECT_FLOAT_EQ(radial.At(20, 5).b, 1);
  // A transparent end takes no colour into the blend.
  const raster::Rgba mid = raster::Mix({1, 0, 0, 1}, {0, 0, 1, 0}, 0.5f);
  EXPECT_FLOAT_EQ(mid.r, 1);
  EXPECT_FLOAT_EQ(mid.b, 0);
  EXPECT_FLOAT_EQ(mid.a, 0.5f);
}

}  // namespace

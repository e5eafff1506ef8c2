// The synthesized sounds and the drawn pictures: what every clip and picture must be for the game
// to sound and look right, checked on the real generators.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <future>
#include <set>

#include "content/art/Art.h"
#include "content/sound/Sound.h"
#include "platform/Assets.h"

namespace {

int Peak(const SoundClip& c) {
  int peak = 0;
  for (int16_t s : c.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
  return peak;
}

TEST(SoundClips, EveryClipIsRepeatableAudibleAndNeverClips) {
  ASSERT_FALSE(SoundNames().empty());
  for (const std::string& name : SoundNames()) {
    SCOPED_TRACE(name);
    SoundClip a = MakeSound(name), b = MakeSound(name);
    ASSERT_FALSE(a.samples.empty());
    EXPECT_EQ(a.samples, b.samples);  // the same clip every start-up
    const int peak = Peak(a);
    EXPECT_GT(peak, 32767 / 4);  // clearly audible
    EXPECT_LT(peak, 32767);      // headroom: no sample at full scale
    EXPECT_GT(a.Seconds(), 0.02f);
  }
  EXPECT_TRUE(MakeSound("no such sound").samples.empty());
}

TEST(SoundClips, MusicIsALongSeamlessLoopOfWholeBars) {
  SoundClip music = MakeSound("music");
  EXPECT_GE(music.Seconds(), 30.f);
  EXPECT_EQ(music.samples.size() % music_layout::kSamplesPerBar, 0u);
  // The wrap from the last sample to the first is no bigger a step than the loop takes anyway.
  int largestStep = 0;
  for (size_t i = 1; i < music.samples.size(); ++i)
    largestStep = std::max(largestStep, std::abs(music.samples[i] - music.samples[i - 1]));
  const int wrapStep = std::abs(music.samples.front() - music.samples.back());
  EXPECT_LE(wrapStep, largestStep / 4);
}

TEST(Pictures, EveryNamedPictureIsDrawnAndTheShipSkinsDiffer) {
  RegisterArt();
  ASSERT_FALSE(ArtNames().empty());
  for (const std::string& name : ArtNames()) {
    SCOPED_TRACE(name);
    PictureId id = Pictures::Find(name);
    ASSERT_NE(id, 0);
    const PixelImage& img = Pictures::Get(id);
    ASSERT_GT(img.width, 0);
    ASSERT_EQ(img.rgba.size(), static_cast<size_t>(img.width) * img.height);
    const size_t visible = std::count_if(img.rgba.begin(), img.rgba.end(), [](uint32_t p) { return (p >> 24) > 16; });
    EXPECT_GT(visible, img.rgba.size() / 100);  // something is drawn
  }
  std::set<std::vector<uint32_t>> skins;
  for (int i = 1; i <= 10; ++i) skins.insert(Pictures::Get(Pictures::Find("cursor" + std::to_string(i))).rgba);
  EXPECT_EQ(skins.size(), 10u);
}

// The worker and the frame loop share the making: a picture the worker is making is waited for,
// not made twice, and one it has not reached is made by the frame loop at once.
TEST(Pictures, MadeInTheBackgroundEachPictureIsMadeOnceByWhoeverComesFirst) {
  if (!Sounds::kThreads) GTEST_SKIP() << "no threads in this build";
  std::atomic<int> madeSlow{0}, madeQuick{0};
  std::promise<void> entered, release;
  std::shared_future<void> released = release.get_future().share();
  auto picture = [](uint32_t colour) {
    PixelImage img;
    img.width = img.height = 2;
    img.rgba.assign(4, colour);
    return img;
  };
  const PictureId slow = Pictures::Register("test_made_by_the_worker", [&] {
    if (madeSlow++ == 0) entered.set_value();
    released.wait();
    return picture(0xff0000ffu);
  });
  const PictureId quick = Pictures::Register("test_made_by_the_frame_loop", [&] {
    ++madeQuick;
    return picture(0xff00ff00u);
  });
  Pictures::StartMaking({"test_made_by_the_worker"});
  entered.get_future().wait();  // the worker is inside the slow one
  const PixelImage& q = Pictures::Get(quick);
  EXPECT_EQ(q.rgba, std::vector<uint32_t>(4, 0xff00ff00u));
  release.set_value();
  const PixelImage& s = Pictures::Get(slow);
  Pictures::StopMaking();
  EXPECT_EQ(s.rgba, std::vector<uint32_t>(4, 0xff0000ffu));
  EXPECT_EQ(&Pictures::Get(slow), &s);
  EXPECT_EQ(madeSlow.load(), 1);
  EXPECT_EQ(madeQuick.load(), 1);
}

// Each skin points along +x: its right-most drawn pixels (the nose) sit on the middle row, near the
// right edge of the picture.
TEST(Pictures, ShipSkinsFacePlusX) {
  RegisterArt();
  for (int i = 1; i <= 10; ++i) {
    SCOPED_TRACE(i);
    const PixelImage& img = Pictures::Get(Pictures::Find("cursor" + std::to_string(i)));
    auto opaque = [&](int x, int y) { return (img.rgba[static_cast<size_t>(y) * img.width + x] >> 24) > 128; };
    int nose = -1;
    for (int x = img.width - 1; x >= 0 && nose < 0; --x)
      for (int y = 0; y < img.height; ++y)
        if (opaque(x, y)) nose = x;
    ASSERT_GE(nose, 0);
    double rows = 0, n = 0;
    for (int y = 0; y < img.height; ++y)
      if (opaque(nose, y)) rows += y, ++n;
    EXPECT_NEAR(rows / n, img.height / 2.0, img.height * 0.08);
    EXPECT_GT(nose, img.width * 0.7);
  }
}

}  // namespace

// Offscreen frames drawn by the SDL renderer, checked pixel by pixel.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/FrontEnd.h"
#include "platform/Input.h"
#include "platform/Physics.h"
#include "platform/Time.h"
#include "platform/sdl/SdlRenderer.h"

namespace {

struct Rgb {
  int r, g, b;
};

Rgb Unpack(uint32_t argb) {
  return {static_cast<int>((argb >> 16) & 255), static_cast<int>((argb >> 8) & 255), static_cast<int>(argb & 255)};
}

constexpr Rgb kBack{SdlRenderer::kBackground.r, SdlRenderer::kBackground.g, SdlRenderer::kBackground.b};

::testing::AssertionResult Near(Rgb got, Rgb want, int tol = 6) {
  if (std::abs(got.r - want.r) <= tol && std::abs(got.g - want.g) <= tol && std::abs(got.b - want.b) <= tol)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got (" << got.r << "," << got.g << "," << got.b << ") want (" << want.r
                                       << "," << want.g << "," << want.b << ")";
}

// A picture whose left half is green and right half blue, so texture orientation shows.
PictureId SplitPicture() {
  static PictureId id = Pictures::Register("test_split_green_blue", [] {
    PixelImage img;
    img.width = 8;
    img.height = 8;
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x) {
        uint8_t px[4] = {0, static_cast<uint8_t>(x < 4 ? 255 : 0), static_cast<uint8_t>(x < 4 ? 0 : 255), 255};
        uint32_t v;
        std::memcpy(&v, px, 4);
        img.rgba.push_back(v);
      }
    return img;
  });
  return id;
}

class SdlRenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Time::Reset();
    Input::State() = InputState{};
    Camera::position = {0, 0, -10};
    engine.RegisterScene("Blank", [](Scene&) {});
    engine.LoadNow("Blank");
  }
  void TearDown() override {
    Screen::width = 1280;
    Screen::height = 720;
    Time::Reset();
  }
  void Open(int w, int h) {
    FrontEndOptions o;
    o.headless = true;
    o.audio = false;
    o.width = w;
    o.height = h;
    std::string error;
    front = CreateSdlFrontEnd(o, &error);
    ASSERT_TRUE(front) << error;
    renderer = dynamic_cast<SdlRenderer*>(front->GetRenderer());
    ASSERT_TRUE(renderer);
  }
  Scene& scene() { return engine.GetScene(); }
  SpriteRenderer* Sprite(Vec2 at, Vec2 size, Color c, int order = 0, SceneObject* parent = nullptr) {
    SceneObject* o = scene().CreateObject("sprite", parent);
    o->SetLocalPosition(at);
    auto* s = o->AddComponent<SpriteRenderer>();
    s->size = size;
    s->color = c;
    s->order = order;
    return s;
  }
  Image* AddImage(Vec2 at, Vec2 size, Color c, SceneObject* parent = nullptr) {
    SceneObject* o = scene().CreateObject("image", parent);
    o->SetLocalPosition(at);
    auto* img = o->AddComponent<Image>();
    img->size = size;
    img->color = c;
    return img;
  }
  void Draw() {
    renderer->Draw(scene());
    ASSERT_TRUE(renderer->ReadFrame(pixels, width, height));
  }
  // The colour under a world point.
  Rgb At(Vec2 world) const {
    Vec3 s = Camera::WorldToScreenPoint({world.x, world.y, 0});
    int x = static_cast<int>(s.x), y = height - 1 - static_cast<int>(s.y);
    x = std::clamp(x, 0, width - 1);
    y = std::clamp(y, 0, height - 1);
    return Unpack(pixels[static_cast<size_t>(y) * width + x]);
  }

  Engine engine;
  std::unique_ptr<FrontEnd> front;
  SdlRenderer* renderer = nullptr;
  std::vector<uint32_t> pixels;
  int width = 0, height = 0;
};

TEST_F(SdlRenderTest, SpritesLandWhereTheCameraPutsThemAtTwoWindowSizes) {
  for (auto [w, h] : {std::pair{320, 180}, std::pair{200, 300}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    engine.LoadNow("Blank");
    Open(w, h);
    Sprite({0, 0}, {2, 2}, Color::Red());
    Sprite({2.5f, -3}, {1, 1}, {0, 1, 0, 1});
    Draw();
    ASSERT_EQ(width, w);
    ASSERT_EQ(height, h);
    EXPECT_TRUE(Near(Unpack(pixels[static_cast<size_t>(h / 2) * w + w / 2]), {255, 0, 0}));
    EXPECT_TRUE(Near(At({0.9f, 0.9f}), {255, 0, 0}));
    EXPECT_TRUE(Near(At({1.1f, 0}), kBack));
    EXPECT_TRUE(Near(At({2.5f, -3}), {0, 255, 0}));
    EXPECT_TRUE(Near(At({2.5f, -3.6f}), kBack));
    EXPECT_TRUE(Near(At({2.5f, -2.4f}), kBack));
    // The frame is 10 units high: its top pixel row (the window's, or the letterbox's) is y = +5.
    const float top = (static_cast<float>(h) + Camera::FrameHeightPx()) / 2;
    EXPECT_NEAR(Camera::ScreenToWorldPoint({0, top, 0}).y, 5.f, 1e-4f);
  }
}

// A round on a window wider than 16:9 shows the world only inside the play view; beyond it the
// backdrop shows dimmed, and widgets still reach the window's edges. Outside a round nothing is cut.
TEST_F(SdlRenderTest, RoundsDrawTheWorldInsideThePlayViewAndTheBackdropDimmedBeyond) {
  for (bool round : {true, false}) {
    SCOPED_TRACE(round ? "round" : "menu");
    engine.LoadNow("Blank");
    scene().playView = round;
    Open(480, 180);  // 8:3, the view 16:9 (320 pixels) in the middle
    SpriteRenderer* back = Sprite({0, 0}, {40, 12}, {1, 1, 1, 1}, -100);
    back->backdrop = true;
    Sprite({7.5f, 0}, {1, 1}, Color::Red());  // inside the view
    Sprite({10, 0}, {1, 1}, Color::Red());    // beyond it: where enemies come in
    SceneObject* hud = scene().CreateObject("hud");
    hud->AddComponent<Widget>();
    hud->SetPosition({12.5f, 4, 0});
    hud->AddComponent<Image>()->color = {0, 0, 1, 1};
    Draw();
    EXPECT_TRUE(Near(At({7.5f, 0}), {255, 0, 0}));
    EXPECT_TRUE(Near(At({0, 0}), {255, 255, 255}));
    EXPECT_TRUE(Near(At({12.5f, 4}), {0, 0, 255}));
    if (round) {
      const int k = SdlRenderer::kOutsideViewAlpha;
      const Rgb dimmed{(255 * (255 - k) + kBack.r * k) / 255, (255 * (255 - k) + kBack.g * k) / 255,
                       (255 * (255 - k) + kBack.b * k) / 255};
      EXPECT_TRUE(Near(At({10, 0}), dimmed));
      EXPECT_TRUE(Near(At({10, 3}), dimmed));
    } else {
      EXPECT_TRUE(Near(At({10, 0}), {255, 0, 0}));
      EXPECT_TRUE(Near(At({10, 3}), {255, 255, 255}));
    }
  }
}

TEST_F(SdlRenderTest, TintAlphaOrderRotationAndParentScale) {
  Open(320, 180);
  Sprite({-3, 2}, {1, 1}, {1, 0, 0, 0.5f});                       // half see-through red
  Sprite({0, 0}, {2, 2}, {0, 0, 1, 1}, 5);                        // drawn on top...
  Sprite({0, 0}, {2, 2}, {0, 1, 0, 1}, 1);                        // ...of this, created later
  SpriteRenderer* bar = Sprite({3, 0}, {3, 0.4f}, {1, 1, 0, 1});  // a horizontal bar turned upright
  bar->Object().SetRotation(90);
  SceneObject* parent = scene().CreateObject("parent");
  parent->SetPosition({-3, -2, 0});
  parent->SetLocalScale({2, 2, 1});
  Sprite({0, 0}, {1, 1}, {1, 1, 1, 1}, 0, parent);  // 2 x 2 on screen
  Draw();
  Rgb half = At({-3, 2});
  EXPECT_NEAR(half.r, (255 + kBack.r) / 2, 4);
  EXPECT_NEAR(half.g, kBack.g / 2, 4);
  EXPECT_TRUE(Near(At({0, 0}), {0, 0, 255}));
  EXPECT_TRUE(Near(At({3, 1.2f}), {255, 255, 0}));
  EXPECT_TRUE(Near(At({3.9f, 0}), kBack));
  EXPECT_TRUE(Near(At({-3.9f, -2.9f}), {255, 255, 255}));
  EXPECT_TRUE(Near(At({-1.9f, -2}), kBack));
}

// Added light only brightens what lies under it, however faint; a blended sprite of the same colour
// darkens the channels it lacks. Both share a picture (and so a texture) in one frame.
TEST_F(SdlRenderTest, AdditiveSpritesAddTheirLightAndOthersStillBlend) {
  Open(320, 180);
  Sprite({-2, 0}, {2, 2}, {0, 0, 0.5f, 1});
  Sprite({2, 0}, {2, 2}, {0, 0, 0.5f, 1});
  Sprite({-2, 0}, {2, 2}, {1, 0, 0, 0.5f}, 1)->additive = true;
  Sprite({2, 0}, {2, 2}, {1, 0, 0, 0.5f}, 1);
  Sprite({0, 3}, {1, 1}, {1, 0, 0, 0.5f}, 2);  // blended again after the additive one
  Draw();
  EXPECT_TRUE(Near(At({-2, 0}), {128, 0, 128}));
  EXPECT_TRUE(Near(At({2, 0}), {128, 0, 64}));
  EXPECT_TRUE(Near(At({0, 3}), {(255 + kBack.r) / 2, kBack.g / 2, kBack.b / 2}));
}

TEST_F(SdlRenderTest, PicturesKeepTheirOrientationAndFlipWithNegativeScale) {
  Open(320, 180);
  SpriteRenderer* plain = Sprite({-2, 0}, {2, 2}, Color::White());
  plain->picture = SplitPicture();
  SpriteRenderer* flipped = Sprite({2, 0}, {2, 2}, Color::White());
  flipped->picture = SplitPicture();
  flipped->Object().SetLocalScale({-1, 1, 1});
  Draw();
  EXPECT_TRUE(Near(At({-2.5f, 0}), {0, 255, 0}));
  EXPECT_TRUE(Near(At({-1.5f, 0}), {0, 0, 255}));
  EXPECT_TRUE(Near(At({1.5f, 0}), {0, 0, 255}));
  EXPECT_TRUE(Near(At({2.5f, 0}), {0, 255, 0}));
}

// Turned a quarter or three quarters, a picture lies along the screen's axes again; the software
// renderer then takes it for an unturned rectangle unless the drawing keeps it from doing so.
TEST_F(SdlRenderTest, PicturesTurnedAQuarterKeepTheirOrientation) {
  Open(320, 180);
  struct Case {
    float degrees;
    float greenY;  // where the picture's left (green) half ends up, above or below the centre
  };
  const Case cases[] = {{90, -0.5f}, {270, 0.5f}, {-90, 0.5f}, {180, 0}};
  float x = -4.5f;
  for (const Case& c : cases) {
    SpriteRenderer* s = Sprite({x, 0}, {2, 2}, Color::White());
    s->picture = SplitPicture();
    s->Object().SetRotation(c.degrees);
    x += 3;
  }
  Draw();
  x = -4.5f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.degrees);
    if (c.greenY != 0) {
      EXPECT_TRUE(Near(At({x, c.greenY}), {0, 255, 0}));
      EXPECT_TRUE(Near(At({x, -c.greenY}), {0, 0, 255}));
    } else {
      EXPECT_TRUE(Near(At({x + 0.5f, 0}), {0, 255, 0}));
      EXPECT_TRUE(Near(At({x - 0.5f, 0}), {0, 0, 255}));
    }
    x += 3;
  }
}

// A backdrop larger than the view, from a picture larger than the window: every pixel is covered.
TEST_F(SdlRenderTest, ABackdropLargerThanTheViewCoversIt) {
  static PictureId big = Pictures::Register("test_big_backdrop", [] {
    PixelImage img;
    img.width = 1920;
    img.height = 1080;
    uint8_t px[4] = {40, 200, 90, 255};
    uint32_t v;
    std::memcpy(&v, px, 4);
    img.rgba.assign(static_cast<size_t>(img.width) * img.height, v);
    return img;
  });
  Open(1280, 720);
  SpriteRenderer* back = Sprite({0.3f, -0.2f}, {19.8f, 11.1f}, Color::White());
  back->picture = big;
  SpriteRenderer* tilted = Sprite({0, 0}, {30, 30}, {1, 1, 1, 0.5f});
  tilted->picture = big;
  tilted->Object().SetRotation(30);
  Draw();
  for (Vec2 p : {Vec2{0, 0}, Vec2{-8.8f, 4.9f}, Vec2{8.8f, -4.9f}, Vec2{8.8f, 4.9f}, Vec2{-8.8f, -4.9f}})
    EXPECT_TRUE(Near(At(p), {40, 200, 90}));

  // The same picture as a radial wipe over the whole view, half done: the right half only.
  engine.LoadNow("Blank");
  Image* wipe = AddImage({0, 0}, {20, 12}, Color::White());
  wipe->picture = big;
  wipe->fill = FillMethod::Radial;
  wipe->fillAmount = 0.5f;
  Draw();
  for (Vec2 p : {Vec2{0.2f, 4.9f}, Vec2{8.8f, 4.9f}, Vec2{8.8f, -4.9f}, Vec2{0.2f, -4.9f}})
    EXPECT_TRUE(Near(At(p), {40, 200, 90}));
  for (Vec2 p : {Vec2{-0.2f, 4.9f}, Vec2{-8.8f, 4.9f}, Vec2{-8.8f, -4.9f}, Vec2{-0.2f, -4.9f}})
    EXPECT_TRUE(Near(At(p), kBack));
}

// A fine checkerboard shown at a fraction of its size comes out as the blend of its squares,
// not as whichever squares the pixels happen to hit.
TEST_F(SdlRenderTest, PicturesShownSmallAreAveragedNotAliased) {
  static PictureId checks = Pictures::Register("test_fine_checks", [] {
    PixelImage img;
    img.width = img.height = 128;
    for (int y = 0; y < 128; ++y)
      for (int x = 0; x < 128; ++x) {
        bool red = ((x / 2) + (y / 2)) % 2 == 0;
        uint8_t px[4] = {static_cast<uint8_t>(red ? 255 : 0), 0, static_cast<uint8_t>(red ? 0 : 255), 255};
        uint32_t v;
        std::memcpy(&v, px, 4);
        img.rgba.push_back(v);
      }
    return img;
  });
  Open(320, 180);
  SpriteRenderer* s = Sprite({0, 0}, {1.5f, 1.5f}, Color::White());  // 27 pixels across
  s->picture = checks;
  Draw();
  for (Vec2 p : {Vec2{0, 0}, Vec2{-0.4f, 0.3f}, Vec2{0.35f, -0.2f}}) {
    Rgb c = At(p);
    EXPECT_NEAR(c.r, 128, 40);
    EXPECT_NEAR(c.b, 128, 40);
  }
}

TEST_F(SdlRenderTest, FillsCoverTheirShareOfTheImage) {
  Open(320, 180);
  Image* radial = AddImage({-2, 0}, {3, 3}, Color::Red());
  radial->fill = FillMethod::Radial;
  radial->fillAmount = 0.25f;  // clockwise from the top: the upper right quarter
  Image* bar = AddImage({2.5f, 0}, {3, 1}, {0, 1, 0, 1});
  bar->fill = FillMethod::Horizontal;
  bar->fillAmount = 0.5f;
  Draw();
  EXPECT_TRUE(Near(At({-1.2f, 0.8f}), {255, 0, 0}));
  EXPECT_TRUE(Near(At({-1.9f, 1.3f}), {255, 0, 0}));
  EXPECT_TRUE(Near(At({-1.2f, 0.1f}), {255, 0, 0}));
  for (Vec2 p : {Vec2{-2.8f, 0.8f}, Vec2{-2.8f, -0.8f}, Vec2{-1.2f, -0.8f}}) EXPECT_TRUE(Near(At(p), kBack));
  EXPECT_TRUE(Near(At({1.3f, 0}), {0, 255, 0}));
  EXPECT_TRUE(Near(At({2.3f, 0}), {0, 255, 0}));
  EXPECT_TRUE(Near(At({2.7f, 0}), kBack));

  // Three quarters leave only the upper left quarter empty.
  radial->fillAmount = 0.75f;
  Draw();
  EXPECT_TRUE(Near(At({-1.2f, -0.8f}), {255, 0, 0}));
  EXPECT_TRUE(Near(At({-2.8f, -0.8f}), {255, 0, 0}));
  EXPECT_TRUE(Near(At({-2.8f, 0.8f}), kBack));
}

TEST_F(SdlRenderTest, ButtonsShowPressedAndDisabledAndHiddenPanelsDrawNothing) {
  Open(320, 180);
  SceneObject* canvas = scene().CreateObject("Canvas");
  canvas->AddComponent<Widget>();
  Image* normal = AddImage({-3, 0}, {1.5f, 1.5f}, Color::White(), canvas);
  Image* held = AddImage({0, 0}, {1.5f, 1.5f}, Color::White(), canvas);
  Image* off = AddImage({3, 0}, {1.5f, 1.5f}, Color::White(), canvas);
  normal->Object().AddComponent<Button>();
  held->Object().AddComponent<Button>()->pressed = true;
  off->Object().AddComponent<Button>()->interactable = false;
  SceneObject* panel = scene().CreateObject("Panel", canvas);
  AddImage({0, 3}, {1, 1}, {0, 1, 0, 1}, panel);
  // A world sprite drawn with a huge order still sits under the widget layer.
  Sprite({0, 3}, {1, 1}, Color::Red(), 1000);
  Draw();
  Rgb n = At({-3, 0}), p = At({0, 0}), d = At({3, 0});
  EXPECT_TRUE(Near(n, {255, 255, 255}));
  EXPECT_LT(p.r, n.r - 40);
  EXPECT_LT(d.r, n.r - 40);
  EXPECT_NE(p.r, d.r);
  EXPECT_TRUE(Near(At({0, 3}), {0, 255, 0}));

  panel->SetActive(false);
  Draw();
  EXPECT_TRUE(Near(At({0, 3}), {255, 0, 0}));
}

TEST_F(SdlRenderTest, ParticleBurstPlaysOnceAndGoes) {
  Open(320, 180);
  SceneObject* o = scene().CreateObject("Burst");
  auto* fx = o->AddComponent<ParticleEffect>();
  fx->count = 10;
  fx->lifetime = 0.5f;
  fx->speed = 1;
  fx->size = 0.6f;
  fx->startColor = {1, 1, 0, 1};
  renderer->Draw(scene());
  EXPECT_EQ(renderer->LiveParticles(), 0u);  // not played yet
  fx->Play();
  Draw();
  EXPECT_EQ(renderer->LiveParticles(), 10u);
  EXPECT_GT(At({0, 0}).r, 200);  // all start at the origin
  Time::time += 0.2;
  Draw();
  EXPECT_EQ(renderer->LiveParticles(), 10u);  // the same burst, not a second one
  Time::time += 0.4;
  Draw();
  EXPECT_EQ(renderer->LiveParticles(), 0u);
  EXPECT_TRUE(Near(At({0, 0}), kBack));
  fx->Play();
  Draw();
  EXPECT_EQ(renderer->LiveParticles(), 10u);
}

TEST_F(SdlRenderTest, TextIsDrawnAndItsTexturesAreReusedThenLetGo) {
  Open(320, 180);
  ASSERT_TRUE(renderer->Text().Ready()) << "DejaVu fonts missing";
  SceneObject* o = scene().CreateObject("Label");
  auto* label = o->AddComponent<TextLabel>();
  label->text = "HHHH";
  label->size = 1.5f;
  for (int i = 0; i < 10; ++i) Draw();
  EXPECT_EQ(renderer->Text().Built(), 1);
  int lit = 0;
  for (float x = -1.5f; x <= 1.5f; x += 0.05f) lit += At({x, 0}).r > 150;
  EXPECT_GT(lit, 5);

  label->color = {1, 0, 0, 1};  // a new colour tints the same texture
  o->SetPosition({1, 1, 0});
  Draw();
  EXPECT_EQ(renderer->Text().Built(), 1);
  label->text = "HHHI";
  Draw();
  EXPECT_EQ(renderer->Text().Built(), 2);
  label->size = 0.8f;
  Draw();
  EXPECT_EQ(renderer->Text().Built(), 3);

  // A pulse through thirty scales reuses a few textures, and the text grows with it.
  auto span = [&] {  // from the first to the last lit pixel of the middle row
    int first = -1, last = -1;
    for (int x = 0; x < width; ++x)
      if (Unpack(pixels[static_cast<size_t>(height / 2) * width + x]).r > 150) {
        if (first < 0) first = x;
        last = x;
      }
    return last - first;
  };
  o->SetPosition({0, 0, 0});
  label->text = "IIIIII";
  label->size = 2.5f;
  label->color = Color::White();
  Draw();
  int before = renderer->Text().Built(), narrow = span();
  for (int i = 0; i <= 30; ++i) {
    float k = 1 + 0.4f * i / 30;
    o->SetLocalScale({k, k, 1});
    Draw();
  }
  EXPECT_LE(renderer->Text().Built() - before, 5);
  EXPECT_GT(narrow, 40);
  EXPECT_NEAR(span(), narrow * 1.4f, narrow * 0.08f);
  o->SetLocalScale({1, 1, 1});

  o->SetActive(false);
  for (int64_t i = 0; i < TextCache::kKeepFrames + 31; ++i) renderer->Draw(scene());
  EXPECT_EQ(renderer->Text().Size(), 0u);
}

// With unchanged frames left out (the browser build), a frame like the one on the screen is not
// drawn, and each change of what shows draws exactly one; the screen keeps the last drawn frame.
TEST_F(SdlRenderTest, AFrameLikeTheLastIsLeftOutAndEveryChangeIsDrawn) {
  Open(320, 180);
  renderer->SetSkipUnchanged(true);
  SpriteRenderer* sprite = Sprite({0, 0}, {2, 2}, {1, 0, 0, 1});
  SceneObject* o = scene().CreateObject("Label");
  auto* label = o->AddComponent<TextLabel>();
  label->text = "HH";
  label->size = 1;
  o->SetPosition({0, -2, 0});
  Image* bar = AddImage({3, 2}, {2, 1}, {0, 0, 1, 1});
  bar->fill = FillMethod::Horizontal;
  bar->fillAmount = 1;
  for (int i = 0; i < 3; ++i) Draw();
  EXPECT_EQ(renderer->FramesDrawn(), 1);
  EXPECT_EQ(renderer->FramesSkipped(), 2);
  EXPECT_TRUE(Near(At({0, 0}), {255, 0, 0}));

  const std::pair<const char*, std::function<void()>> changes[] = {
      {"a move",
       [&] {
         sprite->Object().SetPosition({0.5f, 0, 0});
       }},
      {"a colour",
       [&] {
         sprite->color = {0, 1, 0, 1};
       }},
      {"a text", [&] { label->text = "HI"; }},
      {"a fill", [&] { bar->fillAmount = 0.5f; }},
      {"a turn", [&] { sprite->Object().SetRotation(30); }},
      {"a hidden object", [&] { o->SetActive(false); }},
  };
  for (const auto& [what, change] : changes) {
    const int drawn = renderer->FramesDrawn();
    change();
    Draw();
    Draw();
    EXPECT_EQ(renderer->FramesDrawn(), drawn + 1) << what;
  }
  EXPECT_TRUE(Near(At({0.5f, 0}), {0, 255, 0})) << "the screen shows the last change";
  renderer->RedrawNext();  // the window shown again: its picture may be gone
  int drawnBefore = renderer->FramesDrawn();
  Draw();
  EXPECT_EQ(renderer->FramesDrawn(), drawnBefore + 1);

  renderer->SetSkipUnchanged(false);  // the desktop's window: every frame is drawn
  drawnBefore = renderer->FramesDrawn();
  Draw();
  Draw();
  EXPECT_EQ(renderer->FramesDrawn(), drawnBefore + 2);
}

// Under a scale that holds still (a canvas shrunk for a narrow window) a label is rendered at the
// size it is drawn at and shown pixel for pixel, the same as an unscaled label of that size; while
// the scale animates it takes ladder sizes, and once it settles it is exact again.
TEST_F(SdlRenderTest, TextUnderASteadyScaleIsDrawnPixelForPixel) {
  Open(320, 180);  // 18 pixels to a unit
  ASSERT_TRUE(renderer->Text().Ready()) << "DejaVu fonts missing";
  SceneObject* o = scene().CreateObject("Label");
  auto* label = o->AddComponent<TextLabel>();
  label->text = "HHHH";
  label->size = 3;  // 54 pixels
  Draw();
  const std::vector<uint32_t> unscaled = pixels;
  int lit = 0;
  for (uint32_t p : unscaled) lit += Unpack(p).r > 150;
  EXPECT_GT(lit, 100);

  // 4 units at three quarters: 54 pixels drawn, where the nearest ladder step is 55.
  o->SetActive(false);
  SceneObject* parent = scene().CreateObject("Shrunk");
  parent->SetLocalScale({0.75f, 0.75f, 1});
  SceneObject* shrunk = scene().CreateObject("ShrunkLabel", parent);
  label = shrunk->AddComponent<TextLabel>();
  label->text = "HHHH";
  label->size = 4;
  for (int i = 0; i < 3; ++i) Draw();
  EXPECT_TRUE(pixels == unscaled);
  const int built = renderer->Text().Built();
  renderer->Text().Get("HHHH", 54, false, TextAlign::Center);
  EXPECT_EQ(renderer->Text().Built(), built);

  for (int i = 1; i <= 6; ++i) {
    parent->SetLocalScale({0.75f + 0.01f * i, 0.75f + 0.01f * i, 1});
    Draw();
  }
  EXPECT_LE(renderer->Text().Built() - built, 3);
  parent->SetLocalScale({0.75f, 0.75f, 1});
  Draw();
  EXPECT_FALSE(pixels == unscaled);  // just stopped: still on the ladder
  const int afterPulse = renderer->Text().Built();
  for (int64_t i = 0; i < TextCache::kSettleFrames; ++i) Draw();
  EXPECT_TRUE(pixels == unscaled);
  EXPECT_EQ(renderer->Text().Built(), afterPulse);
}

// The frames the renderer draws, at the display rates players have: a body the physics moves at a
// constant speed (0.02 s steps) shows further along in every one of them, by the same amount.
TEST_F(SdlRenderTest, ABodyAtConstantSpeedIsDrawnFurtherInEveryFrame) {
  constexpr float kSpeed = 3;  // world units per second
  for (int fps : {60, 120, 144}) {
    SCOPED_TRACE(std::to_string(fps) + " fps");
    engine.LoadNow("Blank");
    Open(1280, 720);
    engine.renderer = renderer;
    SpriteRenderer* s = Sprite({-4, 0}, {1, 1}, Color::Red());
    s->Object().AddComponent<Rigidbody>()->SetVelocity({kSpeed, 0});
    const int row = 720 / 2;
    std::vector<float> centres;
    for (int frame = 0; frame < 30; ++frame) {
      engine.Frame(1.0 / fps);
      ASSERT_TRUE(renderer->ReadFrame(pixels, width, height));
      // The red square's middle along the middle row.
      double sum = 0, weighted = 0;
      for (int x = 0; x < width; ++x) {
        const Rgb c = Unpack(pixels[static_cast<size_t>(row) * width + x]);
        const double red = std::max(0, c.r - kBack.r);
        sum += red;
        weighted += red * x;
      }
      ASSERT_GT(sum, 0);
      centres.push_back(static_cast<float>(weighted / sum));
    }
    engine.renderer = nullptr;
    const float perFrame = kSpeed * Camera::PixelsPerUnit() / static_cast<float>(fps);
    // The software renderer puts edges on whole pixels: each frame moves on by the whole pixels
    // the motion has crossed, and the frames together by the distance travelled.
    const size_t first = fps / 50 + 2;
    for (size_t i = first; i < centres.size(); ++i) {
      EXPECT_GT(centres[i] - centres[i - 1], 0.f) << "frame " << i;
      EXPECT_LE(centres[i] - centres[i - 1], perFrame + 1) << "frame " << i;
    }
    EXPECT_NEAR(centres.back() - centres[first - 1], perFrame * static_cast<float>(centres.size() - first), 1.f);
  }
}

TEST_F(SdlRenderTest, ScreenshotWritesThePngOfTheLastFrame) {
  Open(160, 90);
  Sprite({0, 0}, {3, 3}, {1, 0, 0, 1});
  Draw();
  std::string path = ::testing::TempDir() + "sdl_render_shot.png";
  ASSERT_TRUE(renderer->Screenshot(path));
  SDL_Surface* loaded = IMG_Load(path.c_str());
  ASSERT_TRUE(loaded) << IMG_GetError();
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  ASSERT_TRUE(argb);
  EXPECT_EQ(argb->w, 160);
  EXPECT_EQ(argb->h, 90);
  auto px = [&](int x, int y) {
    return Unpack(static_cast<uint32_t*>(argb->pixels)[static_cast<size_t>(y) * (argb->pitch / 4) + x]);
  };
  EXPECT_TRUE(Near(px(80, 45), {255, 0, 0}));
  EXPECT_TRUE(Near(px(2, 2), kBack));
  SDL_FreeSurface(argb);
  SDL_FreeSurface(loaded);
  std::remove(path.c_str());
}

}  // namespace

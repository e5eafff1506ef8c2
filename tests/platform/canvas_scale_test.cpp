// The widget layer on windows of every shape: a canvas keeps the 1920x1080 layout with its height
// filling the camera's frame (the whole window, or the 4:3 letterbox of a portrait one), anchored
// widgets at the frame's edges, panels centred, clicks landing where the buttons are drawn and pages
// sliding by world distances.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../support/GameFixture.h"
#include "content/Ui.h"
#include "platform/Render.h"
#include "platform/SceneObject.h"

namespace canvas_scale_test {

struct WindowCase {
  int width, height;
  float scale;  // of the whole widget layer
};
const WindowCase kWindows[] = {
    {1920, 1080, 1}, {1280, 720, 1}, {2560, 1080, 1}, {1024, 768, 1}, {720, 1280, 1},
};

struct Probe {
  const char* name;
  Vec2 anchor, offsetPx, sizePx;
};
// Buttons pinned around the edges of the view, a little way in.
const Probe kProbes[] = {
    {"TopLeftProbe", ui::kTopLeft, {150, -100}, {200, 120}},
    {"TopProbe", ui::kTop, {0, -80}, {300, 90}},
    {"TopRightProbe", ui::kTopRight, {-150, -100}, {200, 120}},
    {"LeftProbe", ui::kLeft, {120, 0}, {160, 160}},
    {"RightProbe", ui::kRight, {-120, 0}, {160, 160}},
    {"BottomLeftProbe", ui::kBottomLeft, {150, 100}, {200, 120}},
    {"BottomProbe", ui::kBottom, {0, 80}, {300, 90}},
    {"BottomRightProbe", ui::kBottomRight, {-150, 100}, {200, 120}},
};
constexpr Vec2 kPanelPx{1400, 860};
constexpr Vec2 kPanelButtonAtPx{500, -300}, kPanelButtonPx{240, 110};
constexpr float kPageStep = 20.3f;  // world units between pages

class CanvasScaleTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    engine.RegisterScene("CanvasProbe", [this](Scene& scene) {
      SceneObject* canvas = ui::Canvas(scene, "Canvas");
      for (const Probe& p : kProbes) {
        SceneObject* o = ui::Anchored(scene, canvas, p.name, p.anchor, p.offsetPx);
        ui::AddImage(o, "white", p.sizePx);
        ui::AddButton(o, {"Probe", p.name, [this, name = std::string(p.name)] { clicks.push_back(name); }});
      }
      SceneObject* panel = ui::MakePanel(scene, canvas, "ProbePanel", kPanelPx, true, "Probe");
      ui::MakeButton(scene, panel, "PanelProbe", kPanelButtonAtPx, kPanelButtonPx, "white", "",
                     {"Probe", "PanelProbe", [this] { clicks.push_back("PanelProbe"); }});
      // A second page, placed as the paging panels place theirs: by world position.
      SceneObject* page = ui::Child(scene, panel, "ProbePage");
      page->SetPosition({kPageStep, 0, 0});
      ui::MakeButton(scene, page, "PageProbe", {0, 0}, kPanelButtonPx, "white", "",
                     {"Probe", "PageProbe", [this] { clicks.push_back("PageProbe"); }});
    });
  }

  void UseWindow(const WindowCase& w) {
    Screen::width = w.width;
    Screen::height = w.height;
  }
  // A press and a release at a pixel, a frame each.
  void ClickAt(Vec2 px) {
    PointerAt(px);
    PointerDown();
    Step();
    PointerUp();
    Step();
  }
  // Clicks at a button's drawn centre and one pixel inside each edge hit it; one pixel outside
  // each edge does not.
  void ExpectClicksFollowDrawing(const std::string& name) {
    SCOPED_TRACE(name);
    const SceneObject* o = Find(name);
    ASSERT_NE(o, nullptr);
    const Image* img = o->GetComponent<Image>();
    const Button* b = o->GetComponent<Button>();
    const Vec2 half = img->BoundsSize() * 0.5f;
    EXPECT_FLOAT_EQ(b->HitSize().x, img->BoundsSize().x);
    EXPECT_FLOAT_EQ(b->HitSize().y, img->BoundsSize().y);
    const Vec2 centre = PixelOf(o->Position().XY());
    const Vec2 halfPx = half * Camera::PixelsPerUnit();
    clicks.clear();
    ClickAt(centre);
    EXPECT_EQ(clicks, std::vector<std::string>{name});
    for (Vec2 dir : {Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, 1}, Vec2{0, -1}}) {
      const Vec2 edge{centre.x + dir.x * halfPx.x, centre.y + dir.y * halfPx.y};
      EXPECT_EQ(engine.ButtonAt(edge - dir), b) << "just inside " << dir.x << "," << dir.y;
      EXPECT_NE(engine.ButtonAt(edge + dir), b) << "just outside " << dir.x << "," << dir.y;
    }
    clicks.clear();
    ClickAt({centre.x + halfPx.x + 1, centre.y});
    EXPECT_TRUE(clicks.empty());
  }

  std::vector<std::string> clicks;
};

// One scene through every window shape in turn, as a window being resized goes.
TEST_F(CanvasScaleTest, AnchoredWidgetsKeepTheirPlacesAndClicksFollowTheDrawnSizes) {
  Load("CanvasProbe");
  for (const WindowCase& w : kWindows) {
    SCOPED_TRACE(std::to_string(w.width) + "x" + std::to_string(w.height));
    UseWindow(w);
    Step();
    EXPECT_FLOAT_EQ(Widget::CanvasScale(), w.scale);
    // Anchors are points of the safe area: the frame, less half of each dimmed side beyond 16:9.
    const float halfW = Camera::SafeArea().Width() / 2, halfH = Camera::FrameHeight() / 2;
    EXPECT_FLOAT_EQ(Camera::FrameHeight(), 10);
    EXPECT_NEAR(
        halfW,
        w.width * 9 > w.height * 16 ? (Camera::FrameWidth() + Camera::ViewWidth()) / 4 : Camera::FrameWidth() / 2,
        1e-4f);
    for (const Probe& p : kProbes) {
      SCOPED_TRACE(p.name);
      const SceneObject* o = Find(p.name);
      const Vec2 at = o->Position().XY();
      EXPECT_NEAR(at.x, (p.anchor.x - 0.5f) * 2 * halfW + ui::Px(p.offsetPx.x) * w.scale, 1e-4f);
      EXPECT_NEAR(at.y, (p.anchor.y - 0.5f) * 2 * halfH + ui::Px(p.offsetPx.y) * w.scale, 1e-4f);
      const Vec2 half = o->GetComponent<Image>()->BoundsSize() * 0.5f;
      EXPECT_NEAR(half.x * 2, ui::Px(p.sizePx.x) * w.scale, 1e-4f);
      EXPECT_NEAR(half.y * 2, ui::Px(p.sizePx.y) * w.scale, 1e-4f);
      EXPECT_LE(std::abs(at.x) + half.x, halfW + 1e-4f);
      EXPECT_LE(std::abs(at.y) + half.y, halfH + 1e-4f);
      ExpectClicksFollowDrawing(p.name);
    }
    // The panel stays centred and whole, its button where the reference layout puts it.
    const SceneObject* panel = Find("ProbePanel");
    EXPECT_NEAR(panel->Position().x, 0, 1e-5f);
    EXPECT_NEAR(panel->Position().y, 0, 1e-5f);
    const Vec2 panelHalf = panel->GetComponent<Image>()->BoundsSize() * 0.5f;
    EXPECT_LE(panelHalf.x, halfW + 1e-4f);
    EXPECT_LE(panelHalf.y, halfH + 1e-4f);
    const Vec2 inPanel = Find("PanelProbe")->Position().XY();
    EXPECT_NEAR(inPanel.x, ui::Px(kPanelButtonAtPx.x) * w.scale, 1e-4f);
    EXPECT_NEAR(inPanel.y, ui::Px(kPanelButtonAtPx.y) * w.scale, 1e-4f);
    ExpectClicksFollowDrawing("PanelProbe");
  }
}

// A page placed a world distance away stays there, and sliding by that distance brings it to the
// centre at the canvas scale, clickable where it is drawn.
TEST_F(CanvasScaleTest, PagesSlideByWorldDistancesOnEveryWindowShape) {
  for (const WindowCase& w : kWindows) {
    SCOPED_TRACE(std::to_string(w.width) + "x" + std::to_string(w.height));
    UseWindow(w);
    Load("CanvasProbe");
    Step();
    SceneObject* page = Find("ProbePage");
    EXPECT_NEAR(page->Position().x, kPageStep, 1e-4f);
    EXPECT_NEAR(page->Position().y, 0, 1e-5f);
    page->Translate({-kPageStep, 0, 0});
    Step();
    EXPECT_NEAR(page->Position().x, 0, 1e-4f);
    EXPECT_NEAR(Find("PageProbe")->GetComponent<Image>()->BoundsSize().x, ui::Px(kPanelButtonPx.x) * w.scale, 1e-4f);
    ExpectClicksFollowDrawing("PageProbe");
  }
}

// The game's own scenes: every widget picture shows whole in the view (veils meant to overrun it
// aside), the round's and the menu's panels included.
TEST_F(CanvasScaleTest, SceneWidgetsStayInsideTheViewOnEveryWindowShape) {
  for (const char* sceneName : {"Level01", "Start Scene"}) {
    for (const WindowCase& w : kWindows) {
      SCOPED_TRACE(std::string(sceneName) + " " + std::to_string(w.width) + "x" + std::to_string(w.height));
      UseWindow(w);
      Load(sceneName);
      Step();
      // Open every panel at once.
      for (Widget* wd : scene().Widgets())
        if (wd->anchored && wd->Object().GetComponent<Image>()) wd->Object().SetActive(true);
      Step();
      const float halfW = Camera::FrameWidth() / 2, halfH = Camera::FrameHeight() / 2;
      int checked = 0;
      for (const Image* img : scene().Images()) {
        const SceneObject& o = img->Object();
        if (!o.ActiveInHierarchy()) continue;
        const Vec2 half = img->BoundsSize() * 0.5f;
        if (half.x > halfW && half.y > halfH) continue;  // a veil over the whole view
        const Vec2 at = o.Position().XY() - Camera::position.XY();
        EXPECT_LE(std::abs(at.x) + half.x, halfW + 1e-3f) << o.Name();
        EXPECT_LE(std::abs(at.y) + half.y, halfH + 1e-3f) << o.Name();
        ++checked;
      }
      EXPECT_GT(checked, 10);
    }
  }
}

}  // namespace canvas_scale_test

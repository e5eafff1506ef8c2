// Scripted clicks by routine name: they reach a button only as a tap at its centre would.
#include "engine_fixture.h"
#include "platform/Camera.h"
#include "platform/Render.h"

namespace {

class ClickTest : public EngineTest {
 protected:
  // A widget button of `size` world units at `at`, drawn at `order`, counting its clicks; inside
  // `panel` it belongs to the panel's widget.
  Button* MakeButton(const std::string& routine, Vec2 at, Vec2 size, int order, int* clicks,
                     SceneObject* panel = nullptr) {
    SceneObject* o = scene().CreateObject(routine, panel);
    o->SetPosition({at.x, at.y, 0});
    if (!panel) o->AddComponent<Widget>();
    auto* img = o->AddComponent<Image>();
    img->size = size;
    img->order = order;
    auto* b = o->AddComponent<Button>();
    b->Bind({"Menu", routine, [clicks] {
               if (clicks) ++*clicks;
             }});
    return b;
  }
};

TEST_F(ClickTest, AClickReachesOnlyAButtonNothingCovers) {
  int start = 0, options = 0;
  MakeButton("StartButton", {0, 0}, {2, 1}, 0, &start);
  // A panel over the start button catches the pointer over its whole area; its own button shows.
  Button* blocker = MakeButton("PanelBlocker", {0, 0.5f}, {6, 4}, 5, nullptr);
  MakeButton("OptionsChoice", {0, 1.5f}, {2, 1}, 6, &options);
  Frames(1);

  Engine::ClearLog();
  EXPECT_FALSE(engine.ClickRoutine("StartButton"));
  EXPECT_EQ(start, 0);
  ASSERT_EQ(Engine::LogLines().size(), 1u);
  EXPECT_NE(Engine::LogLines()[0].find("covered"), std::string::npos) << Engine::LogLines()[0];

  EXPECT_TRUE(engine.ClickRoutine("OptionsChoice"));
  EXPECT_EQ(options, 1);

  blocker->Object().SetActive(false);  // the panel closes: the start button is free again
  EXPECT_TRUE(engine.ClickRoutine("Menu.StartButton"));
  EXPECT_EQ(start, 1);
}

// A button inside a panel of a higher widget layer is in front of a lower layer's button, whatever
// their own draw orders: taps follow the layers the panels are drawn in.
TEST_F(ClickTest, APanelsLayerPutsItsButtonsInFrontOfLowerLayers) {
  int below = 0, above = 0;
  MakeButton("EndPanelButton", {0, 0}, {2, 1}, 9, &below);
  SceneObject* panel = scene().CreateObject("PausePanel");
  panel->AddComponent<Widget>()->layer = 3;
  Button* front = MakeButton("ContinueButton", {0, 0}, {2, 1}, 0, &above, panel);
  Frames(1);
  EXPECT_EQ(engine.ButtonAt({Screen::width / 2.f, Screen::height / 2.f}), front);
  EXPECT_FALSE(engine.ClickRoutine("EndPanelButton"));
  EXPECT_TRUE(engine.ClickRoutine("ContinueButton"));
  EXPECT_EQ(below, 0);
  EXPECT_EQ(above, 1);
}

TEST_F(ClickTest, MissingAndUnclickableButtonsAreLoggedAndNothingRuns) {
  int clicks = 0;
  Button* b = MakeButton("PauseButton", {3, 3}, {1, 1}, 0, &clicks);
  Frames(1);
  Engine::ClearLog();
  EXPECT_FALSE(engine.ClickRoutine("NoSuchRoutine"));
  b->interactable = false;
  EXPECT_FALSE(engine.ClickRoutine("PauseButton"));
  EXPECT_FALSE(engine.ClickRoutine("Other.PauseButton"));  // bound to another owner
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(Engine::LogLines().size(), 3u);
  b->interactable = true;
  EXPECT_TRUE(engine.ClickRoutine("PauseButton"));
  EXPECT_EQ(clicks, 1);
}

// A script or the built-in player may try a refused click every frame: the log says why once per
// button and reason, and a new reason for the same button is said again.
TEST_F(ClickTest, ARefusedClickIsLoggedOncePerButtonAndReason) {
  int clicks = 0;
  Button* b = MakeButton("NextLevelButton", {0, 0}, {2, 1}, 0, &clicks);
  Button* cover = MakeButton("AdvertCover", {0, 0}, {6, 4}, 5, nullptr);
  Frames(1);
  Engine::ClearLog();
  for (int i = 0; i < 50; ++i) EXPECT_FALSE(engine.ClickRoutine("NextLevelButton"));
  for (int i = 0; i < 50; ++i) EXPECT_FALSE(engine.ClickRoutine("NoSuchRoutine"));
  b->interactable = false;
  for (int i = 0; i < 50; ++i) EXPECT_FALSE(engine.ClickRoutine("NextLevelButton"));
  const std::vector<std::string> expected = {
      "click NextLevelButton: its button is covered by something in front of it",
      "click NoSuchRoutine: no button for it is showing",
      "click NextLevelButton: its button is not clickable now",
  };
  EXPECT_EQ(Engine::LogLines(), expected);
  cover->Object().SetActive(false);
  b->interactable = true;
  EXPECT_TRUE(engine.ClickRoutine("NextLevelButton"));
  EXPECT_EQ(clicks, 1);
}

}  // namespace

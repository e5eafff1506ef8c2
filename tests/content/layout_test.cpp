// The layout of every screen on every supported window shape, read from the widget tree: buttons
// whole inside the window, none overlapping another, none smaller than a thumb, no text under its
// minimum size, the HUD inside the safe area, and the sticks in the bottom corners clear of the
// arena's middle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "../support/GameFixture.h"
#include "content/Style.h"
#include "content/Ui.h"
#include "menus/TurnDevicePrompt.h"
#include "platform/Haptics.h"
#include "platform/KeyFocus.h"
#include "platform/Render.h"
#include "platform/SceneObject.h"
#include "platform/Watching.h"
#include "play/ShipBase.h"
#include "play/SpawnerBase.h"
#include "round/MainSceneCanvas.h"
#include "state/Cursors.h"
#include "state/FeelSettings.h"
#include "state/HealthScriptEMStatics.h"
#include "state/HealthScriptStatics.h"
#include "state/LevelsScriptStatics.h"
#include "state/OptionsScriptStatics.h"

namespace layout_test {

struct Shape {
  int width, height;
};
// The smallest supported window, the common desktop and phone shapes, a wide and an ultra-wide
// phone or monitor, a tablet and a portrait window.
const Shape kShapes[] = {{960, 540}, {1280, 720}, {1920, 1080}, {2400, 1080}, {2560, 1080}, {1024, 768}, {720, 1280}};

std::string ShapeName(const Shape& s) { return std::to_string(s.width) + "x" + std::to_string(s.height); }

Rect PixelRect(const SceneObject& o, Vec2 size) {
  const Vec2 c = o.Position().XY();
  return Camera::ToPixels({c.x - size.x / 2, c.y - size.y / 2, c.x + size.x / 2, c.y + size.y / 2});
}

class LayoutTest : public GameFixture {
 protected:
  // Every round the panels offer to watch is kept, so that their watch buttons are checked too.
  void SetUp() override {
    GameFixture::SetUp();
    watching::Offers().clear();
    for (const char* name : {watching::kLastRound, "endless-easy", "endless-medium", "endless-hard", "endless-extreme"})
      watching::Offers()[name] = watching::kReady;
  }
  void TearDown() override {
    watching::Offers().clear();
    GameFixture::TearDown();
  }

  // A button a player can press: showing, not a panel's transparent catcher of stray taps, and
  // not covered where it is drawn by an open panel.
  bool Pressable(const Button& b) {
    const SceneObject& o = b.Object();
    if (!b.enabled || !o.ActiveInHierarchy() || o.IsDestroyed() || b.routine.empty()) return false;
    return engine.ButtonAt(PixelOf(o.Position().XY())) == &b;
  }

  // Checks the present screen; `what` names it in failures.
  void CheckScreen(const std::string& what) {
    SCOPED_TRACE(what);
    const Rect window{0, 0, static_cast<float>(Screen::width), static_cast<float>(Screen::height)};
    const float minTarget = ui::MinTargetPixels();
    const float minText = ui::Px(style::kMinTextPx) * Camera::PixelsPerUnit();
    EXPECT_GE(minText, 12.f - 1e-3f);
    std::vector<std::pair<const SceneObject*, Rect>> buttons;
    for (const Button* b : scene().Buttons()) {
      if (!Pressable(*b)) continue;
      const Rect r = PixelRect(b->Object(), b->HitSize());
      const std::string name = b->Object().Name();
      EXPECT_TRUE(window.Contains(r)) << name << " [" << r.xmin << ", " << r.ymin << ", " << r.xmax << ", " << r.ymax
                                      << "] leaves the window";
      EXPECT_GE(r.Width(), minTarget - 0.5f) << name << " is too narrow for a thumb";
      EXPECT_GE(r.Height(), minTarget - 0.5f) << name << " is too low for a thumb";
      for (const auto& [other, rect] : buttons) EXPECT_FALSE(r.Overlaps(rect)) << name << " overlaps " << other->Name();
      buttons.push_back({&b->Object(), r});
      // A face drawn much wider or taller than its picture thickens its rim at two sides.
      if (const Image* face = b->Object().GetComponent<Image>(); face && face->picture) {
        const PixelImage& pic = Pictures::Get(face->picture);
        const Vec2 drawn = face->BoundsSize();
        const float stretch = (drawn.x / drawn.y) / (static_cast<float>(pic.width) / static_cast<float>(pic.height));
        EXPECT_LT(std::max(stretch, 1 / stretch), 1.6f) << name << " stretches " << Pictures::Name(face->picture);
      }
    }
    EXPECT_FALSE(buttons.empty());
    // The focus ring stands out from each button the keys reach; it stays in the window too.
    for (const Button* b : KeyFocus::InReach()) {
      const Vec2 hit = b->HitSize();
      const Rect ring = PixelRect(b->Object(), {hit.x + 2 * KeyFocus::margin, hit.y + 2 * KeyFocus::margin});
      EXPECT_TRUE(window.Contains(ring)) << b->Object().Name() << "'s focus ring leaves the window";
    }
    int texts = 0;
    for (const TextLabel* t : scene().Labels()) {
      const SceneObject& o = t->Object();
      if (!o.ActiveInHierarchy() || t->text.empty() || !Widget::Of(o)) continue;
      const float px = t->size * std::abs(o.LossyScale().y) * Camera::PixelsPerUnit();
      EXPECT_GE(px, minText - 1e-3f) << o.Name() << " \"" << t->text << "\" is " << px << " px";
      ++texts;
    }
    EXPECT_GT(texts, 0);
    // Pinned widgets (the HUD, the corner buttons) stay inside the safe area.
    const Rect safe = Camera::ToPixels(Camera::SafeArea());
    for (const Widget* w : scene().Widgets()) {
      const SceneObject& o = w->Object();
      if (!w->anchored || !o.ActiveInHierarchy()) continue;
      const Image* img = o.GetComponent<Image>();
      if (!img) continue;
      const Vec2 size = img->BoundsSize();
      if (size.x > Camera::FrameWidth() && size.y > Camera::FrameHeight()) continue;  // a veil over everything
      const Rect r = PixelRect(o, size);
      EXPECT_TRUE(safe.Contains(r)) << o.Name() << " leaves the safe area";
    }
  }

  // With the sticks, both rings stand whole in the window's lower corners, off the middle half of
  // the arena, and no button sits on them.
  void CheckSticks() {
    ShipBase* ship = Get<ShipBase>("Player");
    ASSERT_NE(ship, nullptr);
    const Rect window{0, 0, static_cast<float>(Screen::width), static_cast<float>(Screen::height)};
    const Rect view = Camera::View();
    const Rect middle{view.xmin + view.Width() / 4, view.ymin + view.Height() / 4, view.xmax - view.Width() / 4,
                      view.ymax - view.Height() / 4};
    for (SceneObject* base : {ship->outSider1, ship->outSider2}) {
      ASSERT_TRUE(base->ActiveInHierarchy());
      const Vec2 c = base->Position().XY();
      const float r = base->GetComponent<SpriteRenderer>()->BoundsSize().x / 2;
      const Rect ring{c.x - r, c.y - r, c.x + r, c.y + r};
      EXPECT_TRUE(window.Contains(Camera::ToPixels(ring))) << base->Name();
      EXPECT_FALSE(ring.Overlaps(middle)) << base->Name() << " covers the arena's middle";
      EXPECT_LT(c.y, Camera::position.y) << base->Name();
      // The moving stick on the left, for a left hand on the right.
      const float side = (base == ship->outSider1 ? -1.f : 1.f) * (feel_settings::SticksMirrored() ? -1.f : 1.f);
      EXPECT_GT((c.x - Camera::position.x) * side, 0.f) << base->Name();
      for (const Button* b : scene().Buttons()) {
        if (!Pressable(*b)) continue;
        // The button's nearest point to the ring's centre lies outside the ring.
        const Vec2 bc = b->Object().Position().XY(), half = b->HitSize() / 2;
        const float dx = std::max(std::abs(c.x - bc.x) - half.x, 0.f),
                    dy = std::max(std::abs(c.y - bc.y) - half.y, 0.f);
        EXPECT_GE(std::hypot(dx, dy), r) << b->Object().Name() << " on " << base->Name();
      }
    }
  }

  void OnShape(const Shape& s) {
    Screen::width = s.width;
    Screen::height = s.height;
  }

  // The menu as the program opens it (at its first start if asked), then the buttons of `clicks`
  // pressed one a frame, and on past the panels' opening. The menu's flags, an open panel's among
  // them, are game-wide and outlive the scene: each screen starts from their first values, or a
  // panel left open by the screen before would keep the next one from opening.
  void OpenMenu(const std::string& clicks, bool firstStart = false) {
    Statics::ResetAll();
    PlayerPrefs::SetInt("firstInstallSave", firstStart ? 0 : 1);
    Load("Start Scene");
    Step();
    std::istringstream in(clicks);
    for (std::string click; in >> click; Step()) ASSERT_TRUE(engine.ClickRoutine(click)) << click;
    Steps(40);
  }

  // The object of that name shows: what is checked next is the screen a test names.
  ::testing::AssertionResult Showing(const std::string& name) {
    const SceneObject* o = Find(name);
    if (o && o->ActiveInHierarchy()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << name << " is not showing";
  }
};

TEST_F(LayoutTest, TheMenuAndItsPanelsFitEveryShape) {
  // Each screen by the buttons that open it, the menu's panel that then shows (none for the menu
  // itself) and the part of it that must show.
  struct Opened {
    const char* clicks;
    bool firstStart;
    const char* panel;
    const char* part;
  };
  const Opened screens[] = {
      {"", true, "OptionsPanel", "OptionsControlsPage"},  // the first start asks for the controls first
      {"", false, nullptr, nullptr},
      {"OptionsButton", false, "OptionsPanel", "OptionsControlsPage"},
      // The options' second page with every switch showing, as where something can vibrate.
      {"OptionsButton SoundPageButton", false, "OptionsPanel", "OptionsSoundPage"},
      {"EndlessModeButton", false, "EndlessModePanel", "EndlessModePanel"},
      {"StatsPanelButton", false, "StatsPanel", "StatsPanel"},
      {"ShopButton", false, "ShopPanel", "ShopPanelObjects"},
      {"InfoButton", false, "InfoPanel", "InfoPanel1"},
      {"MyInfoButton", false, "MyInfoPanel", "MyInfoPanel"}};
  const std::vector<std::string> panels = {"OptionsPanel", "EndlessModePanel", "StatsPanel",
                                           "ShopPanel",    "InfoPanel",        "MyInfoPanel"};
  for (const Shape& shape : kShapes) {
    for (const Opened& screen : screens) {
      const std::string clicks = screen.clicks;
      const std::string what = ShapeName(shape) + " " +
                               (screen.firstStart ? "first start"
                                : clicks.empty()  ? "menu"
                                                  : clicks);
      SCOPED_TRACE(what);
      OnShape(shape);
      Haptics::SetDevice(Haptics::CountingDevice());
      ASSERT_NO_FATAL_FAILURE(OpenMenu(clicks, screen.firstStart));
      // The screen named is the one checked: its panel shows, and no other.
      for (const std::string& panel : panels) {
        const SceneObject* o = Find(panel);
        ASSERT_EQ(o && o->ActiveInHierarchy(), screen.panel && panel == screen.panel) << panel;
      }
      if (screen.part) {
        ASSERT_TRUE(Showing(screen.part));
      }
      CheckScreen(what);
      // Every control of the options' second page can be pressed: none covers another.
      if (clicks == "OptionsButton SoundPageButton")
        for (const char* routine :
             {"MusicVolumeDown", "MusicVolumeUp", "EffectsVolumeDown", "EffectsVolumeUp", "VibrationButton",
              "ScreenShakeButton", "FewerFlashesButton", "ControlsPageButton"}) {
          Button* b = engine.FindButton(routine);
          EXPECT_TRUE(b && Pressable(*b)) << routine;
        }
    }
  }
}

// The statistics with a best round of every difficulty to watch: the row of four beside the back
// button, and the line over it, fit every shape.
TEST_F(LayoutTest, TheStatisticsWithEveryBestRoundToWatchFitEveryShape) {
  for (const Shape& shape : kShapes) {
    OnShape(shape);
    ASSERT_NO_FATAL_FAILURE(OpenMenu("StatsPanelButton"));
    ASSERT_TRUE(Showing("StatsPanel")) << ShapeName(shape);
    for (const char* routine : {"WatchEasyButton", "WatchMediumButton", "WatchHardButton", "WatchExtremeButton",
                                "StartSceneCanvas.BackButton"}) {
      Button* b = engine.FindButton(routine);
      EXPECT_TRUE(b && Pressable(*b)) << ShapeName(shape) << " " << routine;
    }
    CheckScreen(ShapeName(shape) + " statistics");
  }
}

// A phone's notch, rounded corners and home bar, as the web page reports them: every button a player
// can press, the HUD and the sticks stay clear of them, in the menu and its panels and in rounds of
// both schemes.
TEST_F(LayoutTest, TheInterfaceKeepsOutOfTheDevicesInsets) {
  struct Case {
    Shape shape;
    float left, right, top, bottom;            // pixels
  } cases[] = {{{844, 390}, 47, 47, 0, 21},    // a notched phone on its side
               {{2400, 1080}, 130, 0, 0, 60},  // a cut-out on one side only
               {{1280, 720}, 0, 0, 48, 0}};    // a bar across the top
  for (const Case& c : cases) {
    OnShape(c.shape);
    const float w = static_cast<float>(c.shape.width), h = static_cast<float>(c.shape.height);
    Screen::insets = {c.left / w, c.right / w, c.top / h, c.bottom / h};
    const Rect device{c.left, c.bottom, w - c.right, h - c.top};  // pixels, y up
    auto checkScreen = [&](const std::string& what) {
      SCOPED_TRACE(ShapeName(c.shape) + " " + what);
      int checked = 0;
      auto inside = [&](const SceneObject& o, Vec2 size) {
        const Rect r = PixelRect(o, size);
        EXPECT_TRUE(device.Contains(r)) << o.Name() << " [" << r.xmin << ", " << r.ymin << ", " << r.xmax << ", "
                                        << r.ymax << "] reaches into the insets";
        ++checked;
      };
      for (const Button* b : scene().Buttons())
        if (Pressable(*b)) inside(b->Object(), b->HitSize());
      for (const Widget* wd : scene().Widgets()) {
        const SceneObject& o = wd->Object();
        if (!wd->anchored || !o.ActiveInHierarchy()) continue;
        if (const Image* img = o.GetComponent<Image>()) {
          const Vec2 size = img->BoundsSize();
          if (size.x <= Camera::FrameWidth() || size.y <= Camera::FrameHeight()) inside(o, size);
        }
      }
      for (const char* stick : {"OutSider1", "OutSider2"}) {
        SceneObject* o = Find(stick);
        if (o && o->ActiveInHierarchy()) inside(*o, o->GetComponent<SpriteRenderer>()->BoundsSize());
      }
      EXPECT_GT(checked, 3);
    };
    // The menu, and each panel by what it shows.
    for (auto [opener, shown] : {std::pair<const char*, const char*>{"", nullptr},
                                 {"OptionsButton", "OptionsPanel"},
                                 {"ShopButton", "ShopPanelObjects"}}) {
      ASSERT_NO_FATAL_FAILURE(OpenMenu(opener));
      if (shown) {
        ASSERT_TRUE(Showing(shown)) << ShapeName(c.shape);
      }
      checkScreen(*opener ? opener : "menu");
    }
    for (int scheme : {0, 1}) {
      PlayerPrefs::SetInt("AnalogControlsSave", scheme);
      Load("Level01");
      Steps(5);
      ASSERT_FALSE(Showing("LostPanel")) << ShapeName(c.shape);
      for (const char* stick : {"OutSider1", "OutSider2"})
        ASSERT_EQ(static_cast<bool>(Showing(stick)), scheme == 1) << ShapeName(c.shape) << " " << stick;
      checkScreen(scheme ? "round, sticks" : "round, pointer");
      HealthScriptStatics::currentHelth = 0;
      Steps(3);
      ASSERT_TRUE(Showing("LostPanel")) << ShapeName(c.shape);
      checkScreen("lost panel");
    }
  }
  Screen::insets = {0, 0, 0, 0};
}

TEST_F(LayoutTest, EveryInformationPageFitsEveryShape) {
  for (const Shape& shape : kShapes) {
    OnShape(shape);
    ASSERT_NO_FATAL_FAILURE(OpenMenu("InfoButton"));
    ASSERT_TRUE(Showing("InfoPanel")) << ShapeName(shape);
    for (int page = 1; page <= 4; ++page) {
      const std::string name = "InfoPanel" + std::to_string(page);
      if (page > 1) {
        ASSERT_TRUE(engine.ClickRoutine("InfoPanel" + std::to_string(page - 1) + "NextButton")) << page;
        Steps(40);  // past the slide
      }
      // The page checked is the one on screen, not the page before it left in place.
      ASSERT_TRUE(Showing(name));
      ASSERT_NEAR(Find(name)->Position().x, Camera::position.x, 1e-3f) << ShapeName(shape) << " " << name;
      CheckScreen(ShapeName(shape) + " information page " + std::to_string(page));
    }
  }
}

// Every page of the shop, a ship bought and fully upgraded among them (its slots say "MAX"), the first
// ship part upgraded, and the rest with their buy buttons.
TEST_F(LayoutTest, EveryShopPageFitsEveryShape) {
  for (const Shape& shape : kShapes) {
    OnShape(shape);
    PlayerPrefs::SetFloat("MoneyAmountSave", 7500);
    PlayerPrefs::SetInt("Cur4BuyIntSave", 2);
    PlayerPrefs::SetFloat("cur1FRSave", 3);
    PlayerPrefs::SetInt("cur1FRPriceSave", 750);
    for (const char* key : {"cur4FRSave", "cur4HTSave"}) PlayerPrefs::SetFloat(key, 5);
    for (const char* key : {"cur4FRPriceSave", "cur4HTPriceSave"}) PlayerPrefs::SetInt(key, -1);
    ASSERT_NO_FATAL_FAILURE(OpenMenu("ShopButton"));
    ASSERT_TRUE(Showing("ShopPanelObjects")) << ShapeName(shape);
    for (int page = 1; page <= cursors::kCount; ++page) {
      const std::string name = "ShopPage" + std::to_string(page), what = ShapeName(shape) + " " + name;
      if (page > 1) {
        ASSERT_TRUE(engine.ClickRoutine("ShopMovement.NextButton")) << what;
        Steps(40);  // past the slide
      }
      ASSERT_NEAR(Find(name)->Position().x, Camera::position.x, 1e-3f) << what;
      if (page == 4) {
        ASSERT_TRUE(Showing("Cur4FRMax") && Showing("Cur4HTMax")) << what;
      }
      CheckScreen(what);
    }
  }
}

TEST_F(LayoutTest, TheRoundsFitEveryShapeInBothSchemesAndWithTheLostPanel) {
  for (const char* sceneName : {"Level01", "EndlessMode"}) {
    for (const Shape& shape : kShapes) {
      // The pointer, the sticks, and the sticks for a left hand.
      for (int scheme : {0, 1, 2}) {
        OnShape(shape);
        PlayerPrefs::SetInt("AnalogControlsSave", scheme == 2 ? 1 : scheme);
        feel_settings::SetOn(feel_settings::kLeftHanded, scheme == 2);
        Load(sceneName);
        ASSERT_EQ(OptionsScriptStatics::AnalogControls, scheme == 2 ? 1 : scheme);
        Steps(5);
        const std::string name = std::string(sceneName) + " " + ShapeName(shape) +
                                 (scheme == 2 ? " left-handed sticks"
                                  : scheme    ? " sticks"
                                              : " pointer");
        ASSERT_FALSE(Showing("LostPanel")) << name;  // the round itself, not the last one's end
        CheckScreen(name);
        if (scheme > 0) CheckSticks();
        HealthScriptStatics::currentHelth = 0;
        HealthScriptEMStatics::currentHelth = 0;
        Steps(3);
        ASSERT_TRUE(Showing("LostPanel")) << name;
        CheckScreen(name + " lost");
      }
    }
  }
}

// The won panel with its advert row, the after-advert panel, and the advert card's close button,
// which stands alone over everything once its countdown has run.
TEST_F(LayoutTest, TheWonAndAfterAdvertPanelsAndTheAdvertCardFitEveryShape) {
  for (const Shape& shape : kShapes) {
    OnShape(shape);
    Load("Level01");
    Steps(5);
    LevelsScriptStatics::killsNumPerGame = LevelsScriptStatics::wantedKilledEnemiesNum;
    Steps(3);
    ASSERT_TRUE(Find("WonPanel")->ActiveInHierarchy());
    CheckScreen(ShapeName(shape) + " won");

    Load("Level01");
    Steps(5);
    HealthScriptStatics::currentHelth = 0;
    Steps(3);
    ASSERT_TRUE(Find("LostPanel"));
    ASSERT_TRUE(engine.ClickRoutine("ShowRewardedVideo"));
    Steps(200);  // past the card's countdown
    std::vector<Button*> close = engine.FindButtons("CloseAdvert");
    ASSERT_EQ(close.size(), 1u);
    ASSERT_TRUE(Pressable(*close[0]));
    const Rect r = PixelRect(close[0]->Object(), close[0]->HitSize());
    const Rect window{0, 0, static_cast<float>(Screen::width), static_cast<float>(Screen::height)};
    EXPECT_TRUE(window.Contains(r)) << ShapeName(shape);
    EXPECT_GE(std::min(r.Width(), r.Height()), ui::MinTargetPixels() - 0.5f) << ShapeName(shape);
    ASSERT_TRUE(engine.ClickRoutine("CloseAdvert"));
    Steps(2);
    ASSERT_TRUE(Find("AfterAdPanel")->ActiveInHierarchy());
    CheckScreen(ShapeName(shape) + " after the advert");
    ASSERT_TRUE(engine.ClickRoutine("AfterAdPanelButton"));  // the round goes on
  }
}

// What the spawners of both modes create stands outside the play view with its whole picture, on
// every shape. The shooting enemy's top and bottom line (y = 5) is the 16:9 view's own edge: there it
// may show no more than half its picture, as at 16:9.
TEST_F(LayoutTest, SpawnedEnemiesStartOutsideTheViewOnEveryShape) {
  for (const char* sceneName : {"Level01", "EndlessMode"}) {
    for (const Shape& shape : kShapes) {
      SCOPED_TRACE(std::string(sceneName) + " " + ShapeName(shape));
      OnShape(shape);
      Load(sceneName);
      Step();
      auto* spawner = Get<SpawnerBase>("GameManager");
      ASSERT_NE(spawner, nullptr);
      const size_t before = Count("RealEnemy");  // the round's own first spawns may have come
      for (int i = 0; i < 40; ++i) {
        spawner->RunningEnemy();
        spawner->ShootingEnemy();
        spawner->FiringEnemy();
        spawner->SuisideEnemy();
      }
      const Rect view = Camera::View();
      const std::vector<SceneObject*> all = scene().FindAllWithTag("RealEnemy");
      ASSERT_EQ(all.size(), before + 160);
      for (size_t i = before; i < all.size(); ++i) {
        const SceneObject* e = all[i];
        const SpriteRenderer* body = e->GetComponent<SpriteRenderer>();
        ASSERT_NE(body, nullptr) << e->Name();
        const Vec2 c = e->Position().XY(), half = body->BoundsSize() / 2;
        const Rect picture{c.x - half.x, c.y - half.y, c.x + half.x, c.y + half.y};
        if (e->Name() == "ShootingEnemy" && std::abs(c.y) == 5) {
          EXPECT_LE(view.ymax, 5.f);
          EXPECT_GE(view.ymin, -5.f);
        } else {
          EXPECT_FALSE(view.Overlaps(picture)) << e->Name() << " at " << c.x << ", " << c.y;
        }
      }
    }
  }
}

// The ship's clamp keeps it inside the play view on every shape, a sprite's size from each edge.
TEST_F(LayoutTest, TheClampKeepsTheShipInThePlayViewOnEveryShape) {
  for (const Shape& shape : kShapes) {
    SCOPED_TRACE(ShapeName(shape));
    OnShape(shape);
    LoadQuietRound();
    SceneObject* ship = Find("Player");
    const Rect v = Camera::View();
    for (Vec2 far : {Vec2{40, 30}, Vec2{-40, -30}, Vec2{40, -30}}) {
      ship->SetPosition({far.x, far.y, 0});
      Step();
      const Vec2 at = ship->Position().XY();
      EXPECT_NEAR(std::abs(at.x), v.xmax - 1, 1e-4f);
      EXPECT_NEAR(std::abs(at.y), v.ymax - 1, 1e-4f);
    }
  }
}

// A phone held upright: the prompt to turn it covers everything and the round pauses; turned back,
// the prompt goes and the round waits on its pause panel. A desktop window in portrait gets neither.
TEST_F(LayoutTest, APhoneHeldUprightIsAskedToTurnAndTheRoundPauses) {
  LoadQuietRound();
  Step();
  auto* asker = Get<TurnDevicePrompt>("TurnDevice");
  ASSERT_NE(asker, nullptr);
  SceneObject* prompt = asker->prompt;
  OnShape({720, 1280});
  Steps(3);
  EXPECT_FALSE(prompt->ActiveInHierarchy()) << "no touch screen";
  EXPECT_EQ(Time::timeScale, 1.f);

  TouchAt(1, TouchPhase::Began, {100, 100});  // a finger: this is a touch screen
  Step();
  NoTouches();
  Step();
  EXPECT_TRUE(Screen::touch);
  EXPECT_TRUE(prompt->ActiveInHierarchy());
  EXPECT_EQ(Time::timeScale, 0.f);
  EXPECT_TRUE(Get<MainSceneCanvas>("Canvas")->pausePanel->ActiveSelf());
  EXPECT_FALSE(engine.ClickRoutine("PausePanelContinueButton")) << "the prompt covers the panel";
  EXPECT_EQ(Time::timeScale, 0.f);

  OnShape({1280, 720});
  Step();
  EXPECT_FALSE(prompt->ActiveInHierarchy());
  EXPECT_EQ(Time::timeScale, 0.f);
  EXPECT_TRUE(engine.ClickRoutine("PausePanelContinueButton"));
  Step();
  EXPECT_EQ(Time::timeScale, 1.f);
}

// The menu asks too; a round that is over is not paused under its panel.
TEST_F(LayoutTest, TheMenuAsksToTurnAndARoundThatIsOverStaysOver) {
  Screen::touch = true;
  OnShape({720, 1280});
  Load("Start Scene");
  Steps(2);
  EXPECT_TRUE(Get<TurnDevicePrompt>("TurnDevice")->prompt->ActiveInHierarchy());
  EXPECT_FALSE(engine.ClickRoutine("StartButton"));

  OnShape({1280, 720});
  LoadQuietRound();
  HealthScriptStatics::currentHelth = 0;
  Steps(3);
  ASSERT_TRUE(Find("LostPanel")->ActiveInHierarchy());
  OnShape({720, 1280});
  Steps(2);
  EXPECT_TRUE(Get<TurnDevicePrompt>("TurnDevice")->prompt->ActiveInHierarchy());
  EXPECT_FALSE(Get<MainSceneCanvas>("Canvas")->pausePanel->ActiveSelf());
}

// Where the system reports the display's density a target is 9 mm across; elsewhere it is 48 of
// the 360 density-independent pixels across a phone's short side.
TEST(MinTargetTest, NineMillimetresWhereTheDensityIsKnownElseAShareOfTheShortSide) {
  struct Case {
    int w, h;
    float dpi, px;
  };
  const Case cases[] = {{1280, 720, 0, 96},
                        {2400, 1080, 0, 144},
                        {720, 1280, 0, 72},
                        {2400, 1080, 400, 141.73f},
                        {1920, 1080, 96, 34.02f}};
  for (const Case& c : cases) {
    Screen::width = c.w;
    Screen::height = c.h;
    Screen::dpi = c.dpi;
    EXPECT_NEAR(ui::MinTargetPixels(), c.px, 0.01f) << c.w << "x" << c.h << " at " << c.dpi;
  }
  Screen::width = 1280;
  Screen::height = 720;
  Screen::dpi = 0;
}

}  // namespace layout_test

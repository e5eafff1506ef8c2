// The splash and its loading screen's reload, the ship wandering behind the menu, and the
// information pages: the real scenes, stepped at fixed frame lengths with scripted input.
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "content/EnemyTemplates.h"
#include "menu_fixture.h"
#include "menus/FirstLoadingShooter.h"
#include "menus/InfoPanelTransition.h"
#include "platform/Assets.h"
#include "platform/Math.h"
#include "platform/Prefs.h"
#include "state/CompanyNameScriptStatics.h"
#include "state/Cursors.h"

namespace {

class SplashTest : public MenuFixture {
 protected:
  float CardAlpha() { return On<SpriteRenderer>("CompanyCard")->color.a; }
};

// The card fades over 1 s, the loading screen holds 2 s, black covers it in 0.7 s, then the menu.
TEST_F(SplashTest, PhasesAndLengthAtTwoFrameRates) {
  for (double fps : {60.0, 200.0}) {
    SCOPED_TRACE(fps);
    Restart();
    const double dt = 1 / fps;
    Enter("Splash");
    ASSERT_EQ(scene().Name(), "Splash");
    const double start = Time::time;  // the splash starts in the first frame
    EXPECT_GT(CardAlpha(), 0.98f);
    EXPECT_EQ(FadeAlpha(), 0);
    RunUntil(start + 0.5, dt);
    EXPECT_NEAR(CardAlpha(), 0.5f, 0.02f);
    RunUntil(start + 1.2, dt);
    EXPECT_EQ(CardAlpha(), 0);
    RunUntil(start + 2.9, dt);
    EXPECT_EQ(FadeAlpha(), 0) << "the loading screen holds for 2 s";
    RunUntil(start + 3.35, dt);
    EXPECT_NEAR(FadeAlpha(), 0.5f, 0.03f);
    EXPECT_FALSE(CompanyNameScriptStatics::companyPanelWasTrue);
    while (scene().Name() == "Splash" && Time::time < 5) Step(dt);
    ASSERT_EQ(scene().Name(), "Start Scene");
    // The load happens after the frame that asked for it.
    EXPECT_GE(Time::time - start, 3.7 - 1e-6);
    EXPECT_LE(Time::time - start, 3.7 + 2 * dt + 1e-6);
    EXPECT_TRUE(CompanyNameScriptStatics::companyPanelWasTrue);

    // The menu opens black and fades in over 0.4 s, then forgets the splash.
    Step(dt);
    EXPECT_GT(FadeAlpha(), 0.9f);
    RunUntil(Time::time + 0.45, dt);
    EXPECT_EQ(FadeAlpha(), 0);
    EXPECT_FALSE(CompanyNameScriptStatics::companyPanelWasTrue);
  }
}

TEST_F(SplashTest, StandsStillWhileTheGameTimeIsStopped) {
  Enter("Splash");
  RunUntil(0.5);
  const float alpha = CardAlpha();
  Time::timeScale = 0;
  Steps(600);
  EXPECT_EQ(scene().Name(), "Splash");
  EXPECT_EQ(CardAlpha(), alpha);
  Time::timeScale = 1;
  RunUntil(4);
  EXPECT_EQ(scene().Name(), "Start Scene");
}

TEST_F(SplashTest, TwoPressesTwoTenthsApartRunTwoReloadsThatBothEndInTheRestPlace) {
  Enter("Splash");
  SceneObject* picture = Find("ReloadingPicture");
  auto* sprite = picture->GetComponent<SpriteRenderer>();
  const Vec3 rest = FirstLoadingShooter::kRestPosition;
  EXPECT_EQ(sprite->color.a, 0);
  auto press = [&] {
    PointerDown();
    Step();
    PointerUp();
  };
  const double first = Time::time;
  press();
  EXPECT_EQ(sprite->color.a, 1);
  RunUntil(first + 0.2);
  press();
  // Both write the picture, the later one last; past the half of the second, it is mirrored.
  RunUntil(first + 0.48);
  EXPECT_LT(picture->LocalScale().x, 0);
  EXPECT_EQ(sprite->color.a, 1);
  // The first ends: hidden and put back; the second goes on moving the hidden picture.
  RunUntil(first + 0.52);
  EXPECT_EQ(sprite->color.a, 0);
  Step();
  EXPECT_NE(picture->Position().y, rest.y);
  EXPECT_EQ(sprite->color.a, 0);
  RunUntil(first + 0.75);
  EXPECT_EQ(sprite->color.a, 0);
  EXPECT_EQ(picture->Position(), rest);
  EXPECT_FLOAT_EQ(picture->LocalScale().x, FirstLoadingShooter::kRestScale);
  EXPECT_FLOAT_EQ(picture->LocalScale().y, FirstLoadingShooter::kRestScale);

  // Doit plays the same reload.
  On<FirstLoadingShooter>("FirstLoadingShooter")->Doit();
  EXPECT_EQ(sprite->color.a, 1);
  Step();
  EXPECT_LT(picture->Position().y, rest.y);
}

TEST(NlerpAngle, BlendsRotationsTheShorterWayRound) {
  struct Case {
    float from, to, t, want;
  };
  const Case cases[] = {
      {0, 90, 0.3f, 26.2f},  // a quaternion blend, a little ahead of the linear 27 at first
      {0, 90, 1, 90},
      {30, 30, 0.3f, 30},
      {170, -170, 0.5f, 180},  // across the back, not through 0
      {-170, 170, 0.3f, -176.f},
      {-90, 90, 0.5f, 0},  // exactly opposite: either way round is as short
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
    float got = mathf::NlerpAngle(c.from, c.to, c.t);
    if (c.want == 180 && got < 0) got += 360;
    EXPECT_NEAR(got, c.want, 0.1f);
  }
}

class TitleShipTest : public MenuFixture {};

TEST_F(TitleShipTest, TargetsAreDrawnEveryTwoSecondsInTheWanderBox) {
  for (uint64_t seed : {1u, 7u, 2024u}) {
    SCOPED_TRACE(seed);
    Restart();
    Random::Seed(seed);
    Enter("Start Scene");
    SceneObject* target = Find("RandomTransform");
    SceneObject* ship = Find("Player");
    ASSERT_NE(target, nullptr);
    ASSERT_NE(ship, nullptr);
    std::vector<Vec3> targets{target->Position()};
    std::vector<double> drawnAt{Time::time};
    float lastDistance = 1e9f;
    while (Time::time < 40) {
      Step();
      if (!(target->Position() == targets.back())) {
        targets.push_back(target->Position());
        drawnAt.push_back(Time::time);
        lastDistance = 1e9f;
      } else {
        // Heading for the target, never past it.
        const float d = mathf::Distance(ship->Position(), target->Position());
        EXPECT_LE(d, lastDistance + 1e-4f);
        lastDistance = d;
      }
    }
    EXPECT_GE(targets.size(), 19u);
    for (size_t i = 0; i < targets.size(); ++i) {
      const Vec3 p = targets[i];
      EXPECT_GE(p.x, -15);
      EXPECT_LE(p.x, 15);
      EXPECT_EQ(p.y, std::floor(p.y)) << "y is a whole number";
      EXPECT_GE(p.y, -8);
      EXPECT_LE(p.y, 7);
      EXPECT_EQ(p.z, 0);
      if (i > 0) {
        EXPECT_NEAR(drawnAt[i] - drawnAt[i - 1], 2, 2.0 / 60 + 1e-6);
      }
    }
  }
}

TEST_F(TitleShipTest, SlowsAsItNearsTheTargetAndTurnsTowardIt) {
  Enter("Start Scene");
  SceneObject* target = Find("RandomTransform");
  SceneObject* ship = Find("Player");
  ship->SetPosition({0, 0, 0});
  ship->SetRotation(0);
  target->SetPosition({10, 0, 0});
  Step();
  const float firstStep = ship->Position().x;
  EXPECT_NEAR(firstStep, 10 * 1.2f / 60, 1e-4f);
  Steps(30);
  const float before = ship->Position().x;
  Step();
  EXPECT_LT(ship->Position().x - before, firstStep) << "nearer the target, shorter steps";
  // A target straight above: each frame turns the ship about 30 % of what is left.
  target->SetPosition({ship->Position().x, 20, 0});
  ship->SetRotation(0);
  Step();
  EXPECT_NEAR(ship->Rotation(), 26.2f, 1.f);
  Steps(30);
  EXPECT_NEAR(ship->Rotation(), 90, 1.f);
}

TEST_F(TitleShipTest, WearsTheSkinOfTheCursorInUseFromTheNextFrame) {
  Enter("Start Scene");
  auto* skin = On<SpriteRenderer>("Player");
  EXPECT_EQ(skin->picture, Pictures::Find("cursor1"));
  for (int n = 1; n <= cursors::kCount; ++n) cursors::UseInt(n) = n == 7 ? 2 : 1;
  Step();
  EXPECT_EQ(skin->picture, Pictures::Find("cursor7"));
}

// The six slides of the information pages, in the order a player reads them and back, at two frame
// rates: each ends with every page exactly at its place.
class InfoPagesTest : public MenuFixture {
 protected:
  std::vector<float> PagesX() {
    std::vector<float> xs;
    for (int j = 1; j <= 4; ++j) xs.push_back(Any("InfoPanel" + std::to_string(j))->Position().x);
    return xs;
  }
  void ExpectPagesAt(const std::vector<float>& want) {
    const std::vector<float> got = PagesX();
    for (int j = 0; j < 4; ++j) {
      EXPECT_FLOAT_EQ(got[j], want[j]) << "page " << j + 1;
      EXPECT_EQ(Any("InfoPanel" + std::to_string(j + 1))->Position().y, 0);
    }
  }
  bool AnyPageButtonInteractable() {
    for (Button* b : On<InfoPanelTransition>("InfoPanelManager")->ButtonsArray)
      if (b->interactable) return true;
    return false;
  }
};

TEST_F(InfoPagesTest, EverySlideEndsExactlyAtItsTargets) {
  struct Slide {
    const char* routine;
    std::vector<float> want;
  };
  const Slide slides[] = {
      {"InfoPanel1NextButton", {-20.3f, 0, 20.3f, 40.6f}},   {"InfoPanel2NextButton", {-40.6f, -20.3f, 0, 20.3f}},
      {"InfoPanel3NextButton", {-60.9f, -40.6f, -20.3f, 0}}, {"InfoPanel4BackButton", {-40.6f, -20.3f, 0, 20.3f}},
      {"InfoPanel3BackButton", {-20.3f, 0, 20.3f, 40.6f}},   {"InfoPanel2BackButton", {0, 20.3f, 40.6f, 60.9f}},
  };
  for (double fps : {60.0, 200.0}) {
    SCOPED_TRACE(fps);
    Restart();
    const double dt = 1 / fps;
    PlayerPrefs::SetInt("firstInstallSave", 1);  // no first-run options panel over the menu
    Enter("Start Scene");
    ASSERT_TRUE(Click("InfoButton"));
    Step(dt);
    ExpectPagesAt({0, 20.3f, 40.6f, 60.9f});
    for (const Slide& s : slides) {
      SCOPED_TRACE(s.routine);
      const int clicks = Audio::PlayCount("button_click");
      ASSERT_TRUE(Click(s.routine));
      EXPECT_EQ(Audio::PlayCount("button_click"), clicks + 1);
      Step(dt);
      EXPECT_FALSE(AnyPageButtonInteractable());
      RunUntil(Time::time + 0.31, dt);
      ExpectPagesAt(s.want);
      EXPECT_TRUE(AnyPageButtonInteractable());
    }
  }
}

TEST_F(InfoPagesTest, TheFirstSlideRunsAtConstantSpeedTheOthersEaseIn) {
  Enter("Start Scene");
  ASSERT_TRUE(Press("InfoButton"));
  Step();
  auto page2 = [&] { return Any("InfoPanel2")->Position().x; };
  ASSERT_TRUE(Press("InfoPanel1NextButton"));
  std::vector<float> xs{page2()};
  while (xs.size() < 18) {
    Step();
    xs.push_back(page2());
  }
  for (size_t i = 2; i < xs.size(); ++i) EXPECT_NEAR(xs[i] - xs[i - 1], xs[1] - xs[0], 1e-3f) << "frame " << i;
  RunUntil(Time::time + 0.1);
  // Back to page 1: half-way through, far more than half of the way is done.
  ASSERT_TRUE(Press("InfoPanel2BackButton"));
  RunUntil(Time::time + 0.15);
  EXPECT_GT(page2(), 20.3f * 0.75f);
}

TEST_F(InfoPagesTest, APressDuringASlideDoesNothing) {
  Enter("Start Scene");
  ASSERT_TRUE(Press("InfoButton"));
  Step();
  ASSERT_TRUE(Press("InfoPanel1NextButton"));
  Steps(3);
  const int clicks = Audio::PlayCount("button_click");
  EXPECT_FALSE(Press("InfoPanel2NextButton"));
  EXPECT_FALSE(Click("InfoPanel2BackButton"));
  EXPECT_EQ(Audio::PlayCount("button_click"), clicks);
  RunUntil(Time::time + 0.5);
  EXPECT_FLOAT_EQ(Any("InfoPanel2")->Position().x, 0) << "page 2 shown, not page 3 or 1";
}

// The enemies page shows each enemy's own picture in the colour its body has in a round.
TEST_F(InfoPagesTest, TheEnemiesPageShowsEachEnemyAsItLooksInPlay) {
  Enter("Start Scene");
  const std::pair<const char*, Template> kinds[] = {{"InfoRunningPicture", RunningEnemyTemplate()},
                                                    {"InfoShootingPicture", ShootingEnemyTemplate()},
                                                    {"InfoFiringPicture", FiringEnemyTemplate()},
                                                    {"InfoSuicidePicture", SuisideEnemyTemplate()}};
  for (const auto& [name, tpl] : kinds) {
    SCOPED_TRACE(name);
    SceneObject* enemy = scene().Instantiate(tpl, Vec3{40, 40, 0}, 0.f);
    const SpriteRenderer* body = enemy->GetComponentInChildren<SpriteRenderer>();
    const Image* shown = Any(name)->GetComponent<Image>();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->picture, body->picture);
    EXPECT_EQ(shown->color, body->color);
    scene().Destroy(enemy);
  }
}

}  // namespace

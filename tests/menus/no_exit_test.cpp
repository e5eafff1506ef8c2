// Where the program cannot end itself (the web build: a page that quits is left black and takes no
// input), the menu and the pause panel build no exit button, the buttons beside it close up, and
// a quit asked for anyway does nothing.
#include "menu_fixture.h"
#include "platform/Engine.h"

namespace {

class NoExitTest : public MenuFixture {
 protected:
  void TearDown() override {
    Application::canQuit = true;
    MenuFixture::TearDown();
  }
  float X(const std::string& name) {
    SceneObject* o = Any(name);
    EXPECT_NE(o, nullptr) << name;
    return o ? o->Position().x : 0.f;
  }
};

}  // namespace

TEST_F(NoExitTest, TheExitButtonsAreNotBuiltTheirRowsCloseUpAndNothingQuits) {
  PlayerPrefs::SetInt("firstInstallSave", 1);
  Enter("Start Scene");
  const float left = X("ShopButton"), right = X("ExitButton");
  ASSERT_LT(left, right);

  Application::canQuit = false;
  Enter("Start Scene");
  EXPECT_EQ(Any("ExitButton"), nullptr);
  // The five left spread evenly over the row's whole width, with no gap where the exit stood.
  const char* const row[] = {"ShopButton", "StatsPanelButton", "OptionsButton", "InfoButton", "MyInfoButton"};
  for (int i = 0; i < 5; ++i)
    EXPECT_NEAR(X(row[i]), left + (right - left) * static_cast<float>(i) / 4, 1e-3f) << row[i];

  Enter("Level01");
  ASSERT_TRUE(Click("PauseButton"));
  EXPECT_EQ(Any("ExitButton"), nullptr);
  EXPECT_TRUE(Shown("PausePanelHomeButton"));
  EXPECT_NEAR(X("PausePanelHomeButton"), X("PausePanelContinueButton"), 1e-3f) << "home stands under continue";

  Application::Quit();
  Step();
  EXPECT_FALSE(engine.QuitRequested());
}

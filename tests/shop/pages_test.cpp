// The shop's pages on the real "Start Scene": the buttons at the ends of the row, a slide from page
// 3 with the incoming ship pulled to the centre, no second slide while one runs, and next then back.
#include <cmath>
#include <string>

#include "shop_fixture.h"
#include "state/Cursors.h"

namespace {
class PagesTest : public ShopFixture {
 protected:
  void SetUp() override {
    ShopFixture::SetUp();
    OpenShop(0);
  }
  void GoTo(int page) {
    while (Pages()->currentPanel < page) {
      ASSERT_TRUE(Click("NextButton"));
      FinishSlide();
    }
    Step();  // the buttons show or hide for the new page
  }
};
}  // namespace

TEST_F(PagesTest, TheBackButtonIsHiddenOnTheFirstPageAndTheNextButtonOnTheLast) {
  EXPECT_FALSE(Shown("ShopBackPageButton"));
  EXPECT_TRUE(Shown("ShopNextButton"));
  GoTo(2);
  EXPECT_TRUE(Shown("ShopBackPageButton"));
  EXPECT_TRUE(Shown("ShopNextButton"));
  const int last = cursors::kCount;
  GoTo(last);
  EXPECT_FALSE(Shown("ShopNextButton"));
  EXPECT_TRUE(Shown("ShopBackPageButton"));
  EXPECT_FALSE(Click("NextButton"));
  EXPECT_EQ(Pages()->currentPanel, last);
  // Every page came to the centre of the view in turn: the last page's ship is there now.
  EXPECT_NEAR(Any("ShopCursor" + std::to_string(last))->Position().x, 0, 0.5f);
  EXPECT_NEAR(Any("ShopPage" + std::to_string(last))->Position().x, 0, 0.5f);
}

TEST_F(PagesTest, NextOnPageThreeSlidesOnePageAndPullsTheIncomingShipToTheCentre) {
  GoTo(3);
  ShopMovement* m = Pages();
  const float target = m->PositivepanelsXAxis;
  const float shipBefore = Any("ShopCursor4")->Position().x;
  ASSERT_TRUE(Click("NextButton"));
  EXPECT_EQ(m->PositivepanelsXAxis, target - 20);
  EXPECT_FALSE(m->nextButton->interactable);
  EXPECT_FALSE(m->backButton->interactable);
  Steps(9);  // about half of the 0.3 s
  EXPECT_EQ(m->currentPanel, 3) << "the page number changes at the end of the slide";
  EXPECT_FALSE(Click("NextButton")) << "no second slide while one runs";
  EXPECT_FALSE(Click("ShopMovement.BackButton"));
  const float pageMid = Any("ShopPage4")->Position().x;
  const float shipMid = Any("ShopCursor4")->Position().x;
  EXPECT_LT(std::abs(shipMid), std::abs(pageMid)) << "the ship comes in ahead of its page";
  EXPECT_LT(std::abs(shipMid), std::abs(shipBefore));
  const double start = Time::time;
  FinishSlide();
  EXPECT_NEAR(Time::time - start, 0.3 - 9.0 / 60, 2.0 / 60);
  EXPECT_EQ(m->currentPanel, 4);
  EXPECT_NEAR(m->panelsXAxis, target - 20, 0.5f);
  Step();
  EXPECT_NEAR(Any("ShopPage4")->Position().x, 0, 0.5f);
  EXPECT_NEAR(Any("ShopCursor4")->Position().x, 0, 0.5f);
  EXPECT_TRUE(Shown("BuyCursor4Button"));
}

TEST_F(PagesTest, NextThenBackReturnsTheRowToItsStart) {
  GoTo(2);
  ShopMovement* m = Pages();
  const float target = m->PositivepanelsXAxis;
  ASSERT_TRUE(Click("NextButton"));
  FinishSlide();
  ASSERT_TRUE(Click("ShopMovement.BackButton"));
  FinishSlide();
  EXPECT_EQ(m->PositivepanelsXAxis, target);
  EXPECT_EQ(m->currentPanel, 2);
  ASSERT_TRUE(Click("ShopMovement.BackButton"));
  FinishSlide();
  EXPECT_EQ(m->PositivepanelsXAxis, 0);
  EXPECT_EQ(m->currentPanel, 1);
  Step();
  EXPECT_FALSE(Shown("ShopBackPageButton"));
  EXPECT_NEAR(Any("ShopPage1")->Position().x, 0, 0.5f);
}

TEST_F(PagesTest, AButtonOnAPageOffTheScreenCannotBeTapped) {
  MoneyScriptStatics::MoneyAmount = 50000;
  Step();
  ASSERT_TRUE(ButtonOf("BuyCursor5Button")->interactable);
  EXPECT_FALSE(Click("BuyCursor5"));
  EXPECT_EQ(*cursors::BuyInt(5), 0);
  ASSERT_FALSE(Engine::LogLines().empty());
  EXPECT_EQ(Engine::LogLines().back(), "click BuyCursor5: its button is off the screen");
  GoTo(5);
  EXPECT_TRUE(Click("BuyCursor5"));
  EXPECT_EQ(Money(), 30000);
}

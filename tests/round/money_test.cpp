// The money text of the real "Level01" scene in the compact amount format.
#include <limits>

#include "../support/GameFixture.h"
#include "state/MoneyScriptStatics.h"

// Writes one amount after another to the money static within a single loaded scene, and after each
// step expects the label and the shared string to agree.
class MoneyTest : public GameFixture {};

TEST_F(MoneyTest, MoneyTextShowsTheCompactAmountAndKeepsTheLastTextForANonNumber) {
  Load("Level01");
  SilenceSpawner();
  TextLabel* text = Find("Canvas")->FindChild("MoneyText")->GetComponent<TextLabel>();
  // The order matters: the last row is not a number and expects the 3.00B left by the row before.
  // 999999 stays in thousands, 999.999 rounding to 1,000.00.
  const struct {
    float amount;
    const char* shown;
  } rows[] = {{0, "0"},           {999, "999"},      {-1500, "-1,500"},
              {1000, "1.00K"},    {12340, "12.34K"}, {999999, "1,000.00K"},
              {2500000, "2.50M"}, {3e9f, "3.00B"},   {std::numeric_limits<float>::quiet_NaN(), "3.00B"}};
  for (auto r : rows) {
    SCOPED_TRACE(r.shown);
    MoneyScriptStatics::MoneyAmount = r.amount;
    Step();
    EXPECT_EQ(text->text, r.shown);
    EXPECT_EQ(MoneyScriptStatics::currentMoneyString, r.shown);
  }
}

#include "round/MoneyScript.h"

#include "platform/Format.h"

void MoneyScript::Update() {
  // An amount with no text (not a number) leaves the last one showing.
  if (auto text = FormatAmount(MoneyAmount)) currentMoneyString = *text;
  homeScreenMoneyText->text = currentMoneyString;
}

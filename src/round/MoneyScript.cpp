#include "round/MoneyScript.h"

#include "platform/Format.h"

void MoneyScript::Update() {
  // An amount with no text (not a number) leaves the last one showing.
  if (const auto& text = amountText_.Of(MoneyScriptStatics::MoneyAmount, [](float v) { return FormatAmount(v); }))
    MoneyScriptStatics::currentMoneyString = *text;
  homeScreenMoneyText->text = MoneyScriptStatics::currentMoneyString;
}

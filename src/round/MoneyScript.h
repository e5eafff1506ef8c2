// Shows the player's money in the compact amount format and keeps that text for other screens.
#pragma once
#include "platform/Behaviour.h"
#include "platform/Render.h"
#include "state/MoneyScriptStatics.h"

class MoneyScript : public Behaviour, public MoneyScriptStatics {
 public:
  TextLabel* homeScreenMoneyText = nullptr;

  void Update() override;
};

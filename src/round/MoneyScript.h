// Shows the player's money in the compact amount format and keeps that text for other screens.
#pragma once
#include <optional>
#include <string>

#include "platform/Behaviour.h"
#include "platform/Handle.h"
#include "platform/Render.h"
#include "round/NumberText.h"
#include "state/MoneyScriptStatics.h"

class MoneyScript : public Behaviour {
 public:
  Handle<TextLabel> homeScreenMoneyText;

  void Update() override;

 private:
  NumberText<std::optional<std::string>> amountText_;
};

// The player's money and its displayed short form ("K", "M", "B").
#pragma once
#include <string>

#include "state/StaticsTable.h"

// clang-format off
#define MONEY_SCRIPT_STATICS(X)                                                                \
  X(MoneyScript, float,       MoneyAmount,        0.0f,                                        \
    SAVED_AS(kOthers, "MoneyAmountSave", 0, SavedBy::kSavingScript | SavedBy::kScoresScript))  \
  X(MoneyScript, std::string, currentMoneyString, {},   NOT_SAVED)
// clang-format on

struct MoneyScriptStatics {
  MONEY_SCRIPT_STATICS(ARENA_STATIC_MEMBER)
};

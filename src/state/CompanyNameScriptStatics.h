// The splash has just loaded the menu.
#pragma once
#include "state/StaticsTable.h"

// clang-format off
#define COMPANY_NAME_SCRIPT_STATICS(X) X(CompanyNameScript, bool, companyPanelWasTrue, false, NOT_SAVED)
// clang-format on

struct CompanyNameScriptStatics {
  COMPANY_NAME_SCRIPT_STATICS(ARENA_STATIC_MEMBER)
};

// The splash has just loaded the menu.
#pragma once
#include "state/StaticsTable.h"

#define COMPANY_NAME_SCRIPT_STATICS(X) X(CompanyNameScript, bool, companyPanelWasTrue, false, NOT_SAVED)

struct CompanyNameScriptStatics {
  COMPANY_NAME_SCRIPT_STATICS(ARENA_STATIC_MEMBER)
};

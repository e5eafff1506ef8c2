// The splash has just loaded the menu.
#pragma once

struct CompanyNameScriptStatics {
  static inline bool companyPanelWasTrue = false;
};

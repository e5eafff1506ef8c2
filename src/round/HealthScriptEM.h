// The endless-only twin of HealthScript with its own health values: no won panel, no victory check,
// and its defeat halts the career ship's flag.
#pragma once
#include "round/HealthScript.h"
#include "state/HealthScriptEMStatics.h"

class HealthScriptEM : public HealthKeeper<HealthScriptEMStatics> {
 public:
  void Update() override;
  void AfterAdPanelButton();
};

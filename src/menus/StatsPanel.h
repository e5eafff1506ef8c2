// The statistics panel: best endless score and enemies killed as saved when the panel started,
// and the live counters of games played and games lost.
#pragma once
#include "platform/Behaviour.h"
#include "platform/Handle.h"
#include "platform/Render.h"
#include "state/StatsPanelStatics.h"

class StatsPanel : public Behaviour {
 public:
  Handle<TextLabel> highScoreText;
  Handle<TextLabel> totalKillsText;
  Handle<TextLabel> totalGamesPlayedText;
  Handle<TextLabel> totalLostsText;
  float highScoreFloat = 0;
  float killsFloat = 0;

  void Start() override;
  void Update() override;
};

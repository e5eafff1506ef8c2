// Saves money, kills and play statistics every frame; in endless rounds it also shows the score,
// keeps the record and marks a new one.
#pragma once
#include <string>

#include "platform/Behaviour.h"
#include "platform/Handle.h"
#include "platform/Render.h"
#include "round/NumberText.h"
#include "state/SaveSweep.h"
#include "state/ScoresScriptStatics.h"

class ScoresScript : public Behaviour {
 public:
  ObjectHandle newScoreTextObject;
  Handle<TextLabel> scoreText;
  Handle<TextLabel> lostPanelScoreText;
  Handle<TextLabel> lostPanelHighScoreText;

  void Start() override;
  void Update() override;
  // Writes the keys whose rows name it (money, the statistics, the lifetime kills) and, in endless
  // rounds, the record.
  static void SaveKeys();

 private:
  NumberText<std::string> scoreN0_, scoreLine_, highScoreLine_;
  SaveSweepEntry sweep_{*this, [](Behaviour&) { SaveKeys(); }};
};

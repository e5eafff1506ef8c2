// The splash: the studio's card fades out over 1 s, the loading screen behind it stays 2 s, the
// screen fades to black over 0.7 s and the start menu is loaded (it fades in, seeing
// companyPanelWasTrue).
#pragma once
#include "platform/Behaviour.h"
#include "platform/Handle.h"
#include "platform/Render.h"
#include "state/CompanyNameScriptStatics.h"

class CompanyNameScript : public Behaviour {
 public:
  static constexpr float kCardFadeSeconds = 1;
  static constexpr float kHoldSeconds = 2;
  static constexpr float kBlackFadeSeconds = 0.7f;

  Handle<SpriteRenderer> bluePicture;   // the studio's card, fully visible at first
  Handle<SpriteRenderer> blackPicture;  // the black cover, transparent at first

  void Start() override;

 private:
  Sequence start();
};

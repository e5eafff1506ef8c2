/*
 * Runs the splash as one coroutine in which each step waits for the one before.
 * companyPanelWasTrue is raised before the load, so the menu's Start finds it.
 */
#include "menus/CompanyNameScript.h"

#include "platform/Engine.h"
#include "state/Fade.h"

void CompanyNameScript::Start() { StartSequence(start()); }

Sequence CompanyNameScript::start() {
  co_await Fade(bluePicture, 1, 0, kCardFadeSeconds);
  if (bluePicture) bluePicture->color.a = 0;
  co_await WaitSeconds{kHoldSeconds};
  co_await Fade(blackPicture, 0, 1, kBlackFadeSeconds);
  if (blackPicture) blackPicture->color.a = 1;
  CompanyNameScriptStatics::companyPanelWasTrue = true;
  SceneManager::LoadScene("Start Scene");
}

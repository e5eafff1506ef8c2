/*
 * Requests a video whenever the game clock passes nextShowTime, then sets that 90 s ahead: 200
 * gives 290.
 */
#include "menus/StartSceneAdsManager.h"

#include "platform/Adverts.h"
#include "platform/Time.h"

void StartSceneAdsManager::Start() { Advertisement::Initialize(AdvertSettings::gameId, AdvertSettings::testMode); }

void StartSceneAdsManager::Update() {
  const float now = static_cast<float>(Time::time);
  if (now > nextShowTime) {
    Advertisement::Show("video");
    nextShowTime = now + kPeriod;
  }
}

#include "round/AdsManager.h"

#include "platform/Adverts.h"
#include "platform/Format.h"
#include "platform/Math.h"
#include "platform/Scene.h"
#include "state/LevelsScriptStatics.h"
#include "state/MainSceneCanvasStatics.h"
#include "state/MoneyScriptStatics.h"
#include "state/StatsPanelStatics.h"

const RoutineTable<AdsManager> AdsManager::kRoutines{"AdsManager", {
    ARENA_ROUTINE(AdsManager, ShowRewardedVideo),
    ARENA_ROUTINE(AdsManager, WonShowRewardedVideo),
}};

namespace {
using Levels = LevelsScriptStatics;
using Round = MainSceneCanvasStatics;
}  // namespace

void ShowFailedAdvert(const Template& popUp) {
  if (!popUp) return;
  Destroy(Instantiate(popUp), 1);
}

void AdsManager::Start() {
  Advertisement::Initialize(AdvertSettings::gameId, AdvertSettings::testMode);
  StartSequence(ShowSkipableAd());
}

Sequence AdsManager::ShowSkipableAd() {
  while (nextAdShowTime < kInterstitialSeconds) {
    co_await WaitSeconds{1};
    ++nextAdShowTime;
  }
}

void AdsManager::Update() {
  if (nextAdShowTime >= kInterstitialSeconds && (Round::lostPanelIsTrue || Round::wonPanelIsTrue)) {
    Advertisement::Show("video");
    nextAdShowTime = 0;
  }
  if (!wonAdButtonBool && wonAdButton) {
    wonAdButton->interactable = false;
    for (SceneObject* child : wonAdButton->Object().Children()) {
      if (auto* text = child->GetComponent<TextLabel>()) {
        text->text = "Watched";
        break;
      }
    }
  }
}

void AdsManager::ShowRewardedVideo() {
  if (lostWaiting_) return;
  if (!Advertisement::IsReady()) {
    ShowFailedAdvert(failedAdPopUp);
    return;
  }
  SaturatingIncrement(StatsPanelStatics::totalLostsInt);
  lostWaiting_ = true;
  StartSequence(LostShowRewardedVideoAd());
}

Sequence AdsManager::LostShowRewardedVideoAd() {
  Advertisement::Show("rewardedVideo");
  co_await WaitSeconds{kRewardWait};
  lostWaiting_ = false;
  rewardedAdIsRunning = true;
  if (afterAdPanelGO) afterAdPanelGO->SetActive(true);
}

void AdsManager::WonShowRewardedVideo() {
  // Once per won panel: a press after the reward, before the button has turned, does nothing.
  if (wonWaiting_ || !wonAdButtonBool) return;
  if (!Advertisement::IsReady()) {
    ShowFailedAdvert(failedAdPopUp);
    return;
  }
  wonWaiting_ = true;
  StartSequence(WonShowRewardedVideoAd());
}

Sequence AdsManager::WonShowRewardedVideoAd() {
  Advertisement::Show("rewardedVideo");
  co_await WaitSeconds{kRewardWait};
  wonWaiting_ = false;
  wonAdButtonBool = false;
  MoneyScriptStatics::MoneyAmount += kWonMoney;
  Levels::earnedMoneyPerGame += kWonMoney;
  Levels::currentLevelFloat += 1;
  Levels::nextLevelFloat = Levels::currentLevelFloat + 1;
  if (passedLevelText) passedLevelText->text = "Level " + FormatGeneral(Levels::currentLevelFloat) + " Passed";
}

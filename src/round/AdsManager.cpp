/*
 * Counts seconds toward an interstitial, shows it once a lost or won panel is open, and runs the
 * two rewarded buttons. Each button passes BeginRewarded, which raises that button's waiting flag,
 * and then a sequence whose RewardedVideo step lowers it before the reward is given. The lost
 * button opens the after-advert panel; the won button pays money and moves the level numbers on.
 */
#include "round/AdsManager.h"

#include "platform/Adverts.h"
#include "platform/Format.h"
#include "platform/Math.h"
#include "platform/Scene.h"
#include "state/LevelsScriptStatics.h"
#include "state/MainSceneCanvasStatics.h"
#include "state/MoneyScriptStatics.h"
#include "state/StatsPanelStatics.h"

// clang-format off
const RoutineTable<AdsManager> AdsManager::kRoutines{"AdsManager", {
    ARENA_ROUTINE(AdsManager, ShowRewardedVideo),
    ARENA_ROUTINE(AdsManager, WonShowRewardedVideo),
}};
// clang-format on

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
  // The count rests at 60 until Update shows the advert and zeroes it. This loop has ended by
  // then, so counting resumes only when a manager's Start runs it again.
  while (AdsManagerStatics::nextAdShowTime < kInterstitialSeconds) {
    co_await WaitSeconds{1};
    ++AdsManagerStatics::nextAdShowTime;
  }
}

void AdsManager::Update() {
  if (AdsManagerStatics::nextAdShowTime >= kInterstitialSeconds && (Round::lostPanelIsTrue || Round::wonPanelIsTrue)) {
    Advertisement::Show("video");
    // Without this reset the advert would show again on every frame the panel stays open.
    AdsManagerStatics::nextAdShowTime = 0;
  }
  // Holds from the won reward onward and repeats each frame. Only the first child with a label is
  // rewritten.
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

bool AdsManager::BeginRewarded(bool& waiting) {
  if (waiting) return false;
  if (!Advertisement::IsReady()) {
    ShowFailedAdvert(failedAdPopUp);
    return false;
  }
  // Raised only when an advert is ready, so a press that got the pop-up can be repeated at once.
  waiting = true;
  return true;
}

// The flag is used again after the wait, so it must outlive the sequence; both callers pass a
// member of this object.
Sequence AdsManager::RewardedVideo(bool& waiting) {
  Advertisement::Show("rewardedVideo");
  co_await WaitSeconds{kRewardWait};
  waiting = false;
}

void AdsManager::ShowRewardedVideo() {
  if (!BeginRewarded(lostWaiting_)) return;
  SaturatingIncrement(StatsPanelStatics::totalLostsInt);
  StartSequence(LostShowRewardedVideoAd());
}

Sequence AdsManager::LostShowRewardedVideoAd() {
  co_await RewardedVideo(lostWaiting_);
  AdsManagerStatics::rewardedAdIsRunning = true;
  if (afterAdPanelGO) afterAdPanelGO->SetActive(true);
}

// The reward flag is tested first, so a press after the reward neither shows the pop-up nor starts
// a wait.
void AdsManager::WonShowRewardedVideo() {
  // Once per won panel: a press after the reward, before the button has turned, does nothing.
  if (!wonAdButtonBool || !BeginRewarded(wonWaiting_)) return;
  StartSequence(WonShowRewardedVideoAd());
}

Sequence AdsManager::WonShowRewardedVideoAd() {
  co_await RewardedVideo(wonWaiting_);
  wonAdButtonBool = false;
  MoneyScriptStatics::MoneyAmount += kWonMoney;
  Levels::earnedMoneyPerGame += kWonMoney;
  // The label is written after the step: from level 3, current becomes 4, next becomes 5 and the
  // text names level 4.
  Levels::currentLevelFloat += 1;
  Levels::nextLevelFloat = Levels::currentLevelFloat + 1;
  if (passedLevelText) passedLevelText->text = "Level " + FormatGeneral(Levels::currentLevelFloat) + " Passed";
}

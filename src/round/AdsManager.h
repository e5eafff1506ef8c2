// The round's adverts: an interstitial at the end of a round once 60 s of round time have passed
// since the last one, and two rewarded adverts, on the lost panel to go on with full health and on
// the won panel for 100 money and one more level number.
#pragma once
#include "platform/Behaviour.h"
#include "platform/Handle.h"
#include "platform/Render.h"
#include "platform/Routines.h"
#include "platform/Template.h"
#include "state/AdsManagerStatics.h"
#include "state/ExecutionOrder.h"

// The failed-advert pop-up: a copy of `popUp` at the template's own place, gone 1 s later.
void ShowFailedAdvert(const Template& popUp);

class AdsManager : public Behaviour {
 public:
  static const RoutineTable<AdsManager> kRoutines;
  static constexpr int ExecutionOrder = exec_order::kAdverts;
  static constexpr int kInterstitialSeconds = 60;
  static constexpr float kRewardWait = 0.5f;
  static constexpr float kWonMoney = 100;

  ObjectHandle afterAdPanelGO;
  Template failedAdPopUp;
  Handle<TextLabel> passedLevelText;
  Handle<Button> wonAdButton;

  void Start() override;
  void Update() override;

  void ShowRewardedVideo();
  void WonShowRewardedVideo();

  bool WonRewardPending() const { return wonWaiting_; }

 private:
  // A press of an advert button goes on unless its wait runs; with no advert ready it shows the
  // failed-advert pop-up instead.
  bool BeginRewarded(bool& waiting);
  // Shows the rewarded placement and waits before the reward, ending the press's wait.
  Sequence RewardedVideo(bool& waiting);
  Sequence ShowSkipableAd();
  Sequence LostShowRewardedVideoAd();
  Sequence WonShowRewardedVideoAd();

  bool wonAdButtonBool = true;
  // A press's 0.5 s wait is running: a second press of the same button is ignored.
  bool lostWaiting_ = false;
  bool wonWaiting_ = false;
};

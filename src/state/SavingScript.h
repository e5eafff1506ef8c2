// Mirrors the saved game-wide variables in the preferences store: loads all 69 keys when it is
// created and writes back every frame the 62 whose rows name it as a writer (the level,
// statistics and record keys are written by their own owners). The settings of our own
// (state/FeelSettings.h) are not among them: they are read and written where they are used.
#pragma once
#include "platform/Behaviour.h"
#include "state/SaveSweep.h"

class SavingScript : public Behaviour {
 public:
  void Awake() override;
  void Update() override;
  // The 62 keys of the every-frame save (also run before each commit).
  static void SaveAll();

  // The same load as at creation, for starting straight in a round scene.
  static void LoadSavedProgress();

 private:
  static void GetOtherFloats();
  static void GettingBuyingIntegers();
  static void GettingUsingIntegers();
  static void FRUpgradesGettingVariables();
  static void HTUpgradesGettingVariables();
  static void SettingBuyingIntegers();
  static void SettingUsingIntegers();
  static void FRUpgradesSettingVariables();
  static void HTUpgradesSettingVariables();

  SaveSweepEntry sweep_{*this, [](Behaviour&) { SaveAll(); }};
};

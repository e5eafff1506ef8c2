#include "state/SavingScript.h"

#include "platform/Prefs.h"
#include "state/MoneyScriptStatics.h"
#include "state/OptionsScriptStatics.h"
#include "state/SavedKeys.h"

namespace {

void LoadAll(saved_keys::Range r) {
  for (const auto& k : saved_keys::Slice(r)) saved_keys::Load(k);
}

void StoreAll(saved_keys::Range r) {
  for (const auto& k : saved_keys::Slice(r)) saved_keys::Store(k);
}

}  // namespace

void SavingScript::Awake() { LoadSavedProgress(); }

void SavingScript::LoadSavedProgress() {
  GetOtherFloats();
  GettingBuyingIntegers();
  GettingUsingIntegers();
  FRUpgradesGettingVariables();
  HTUpgradesGettingVariables();
}

void SavingScript::Update() {
  PlayerPrefs::SetFloat("MoneyAmountSave", MoneyScriptStatics::MoneyAmount);
  PlayerPrefs::SetInt("AnalogControlsSave", OptionsScriptStatics::AnalogControls);
  PlayerPrefs::SetInt("firstInstallSave", OptionsScriptStatics::firstInstall);
  SettingBuyingIntegers();
  SettingUsingIntegers();
  FRUpgradesSettingVariables();
  HTUpgradesSettingVariables();
}

void SavingScript::GetOtherFloats() { LoadAll(saved_keys::kOthers); }
void SavingScript::GettingBuyingIntegers() { LoadAll(saved_keys::kBuying); }
void SavingScript::GettingUsingIntegers() { LoadAll(saved_keys::kUsing); }
void SavingScript::FRUpgradesGettingVariables() { LoadAll(saved_keys::kFireRate); }
void SavingScript::HTUpgradesGettingVariables() { LoadAll(saved_keys::kHealth); }

void SavingScript::SettingBuyingIntegers() { StoreAll(saved_keys::kBuying); }
void SavingScript::SettingUsingIntegers() { StoreAll(saved_keys::kUsing); }
void SavingScript::FRUpgradesSettingVariables() { StoreAll(saved_keys::kFireRate); }
void SavingScript::HTUpgradesSettingVariables() { StoreAll(saved_keys::kHealth); }

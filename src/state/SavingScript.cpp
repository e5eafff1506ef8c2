/*
 * Copies saved progress from the store into the game-wide variables once, on Awake, and writes
 * this behaviour's share back on every Update. Both directions go group by group through the
 * saved-keys table, which decides the keys involved.
 */
#include "state/SavingScript.h"

#include "state/SavedBounds.h"
#include "state/SavedKeys.h"

namespace {

void LoadAll(SaveGroup g) {
  for (const auto& k : saved_keys::Group(g)) saved_keys::Load(k);
}

// Loading takes a whole group, storing only the keys flagged for this writer: "PlayedGames" is
// loaded with kOthers but skipped here.
void StoreAll(SaveGroup g) { saved_keys::StoreWrittenBy(SavedBy::kSavingScript, g); }

}  // namespace

void SavingScript::Awake() { LoadSavedProgress(); }

void SavingScript::LoadSavedProgress() {
  GetOtherFloats();
  GettingBuyingIntegers();
  GettingUsingIntegers();
  FRUpgradesGettingVariables();
  HTUpgradesGettingVariables();
  // Must follow all five loads, since it checks groups against each other, such as a cursor in use
  // against its bought flag.
  saved_bounds::Apply();
}

void SavingScript::Update() { SaveAll(); }

void SavingScript::SaveAll() {
  StoreAll(SaveGroup::kOthers);  // those that name it: money, control scheme, first install
  SettingBuyingIntegers();
  SettingUsingIntegers();
  FRUpgradesSettingVariables();
  HTUpgradesSettingVariables();
}

void SavingScript::GetOtherFloats() { LoadAll(SaveGroup::kOthers); }
void SavingScript::GettingBuyingIntegers() { LoadAll(SaveGroup::kBuying); }
void SavingScript::GettingUsingIntegers() { LoadAll(SaveGroup::kUsing); }
void SavingScript::FRUpgradesGettingVariables() { LoadAll(SaveGroup::kFireRate); }
void SavingScript::HTUpgradesGettingVariables() { LoadAll(SaveGroup::kHealth); }

void SavingScript::SettingBuyingIntegers() { StoreAll(SaveGroup::kBuying); }
void SavingScript::SettingUsingIntegers() { StoreAll(SaveGroup::kUsing); }
void SavingScript::FRUpgradesSettingVariables() { StoreAll(SaveGroup::kFireRate); }
void SavingScript::HTUpgradesSettingVariables() { StoreAll(SaveGroup::kHealth); }

/*
 * Turns presses into changes of the shared money and the per-cursor flags, and redraws the labels
 * and buttons from that state in Update. Buy and Use are reached by routine name through the
 * table, with the cursor number bound in. Both end by asking the store to commit.
 */
#include "shop/ShopScript.h"

#include "platform/Audio.h"
#include "platform/Prefs.h"
#include "platform/SceneObject.h"
#include "state/MoneyScriptStatics.h"

// clang-format off
#define SHOP_BUY_ROUTINE(A, n, kind, price, tone, art) \
  ARENA_SHIP_IF_SOLD(kind, ARENA_ROUTINE_WITH(ShopScript, "BuyCursor" #n, Buy, n), )
#define SHOP_USE_ROUTINE(A, n, kind, price, tone, art) ARENA_ROUTINE_WITH(ShopScript, "UseCursor" #n, Use, n),
const RoutineTable<ShopScript> ShopScript::kRoutines{"ShopScript", {
    ARENA_SHIPS(SHOP_BUY_ROUTINE, _)
    ARENA_SHIPS(SHOP_USE_ROUTINE, _)
}};
// clang-format on
#undef SHOP_BUY_ROUTINE
#undef SHOP_USE_ROUTINE

namespace {
using Money = MoneyScriptStatics;

void Show(SceneObject* o, bool shown) {
  if (o) o->SetActive(shown);
}
}  // namespace

// Buy buttons start unpressable; the first Update then sets each from the money.
void ShopScript::Start() {
  for (Button* b : ButtonsBuyArray)
    if (b) b->interactable = false;
}

// Refuses a cursor already bought or one the money does not cover: two presses that reach here
// in one frame (before the refresh disables the button) must not pay twice.
void ShopScript::Buy(int n) {
  // Dereferenced unchecked, so n must be a cursor for sale: cursor 1 has a null BuyInt.
  int& bought = *cursors::BuyInt(n);
  if (bought == cursors::Flag(cursors::Bought::kYes) || Money::MoneyAmount < static_cast<float>(PriceOf(n))) return;
  bought = cursors::Flag(cursors::Bought::kYes);
  Money::MoneyAmount -= static_cast<float>(PriceOf(n));
  Show(ButtonsUseGOArray[n - 1], true);
  if (PS1) PS1->Play();
  if (PS2) PS2->Play();
  PlayerPrefs::CommitSoon();
}

void ShopScript::Use(int n) {
  if (buttonsSound)
    if (auto* sound = buttonsSound->GetComponent<AudioSource>()) sound->Play();
  // Rewrites every cursor's flag so that one alone is in use: Use(3) writes 2 to cursor 3 and 1 to
  // the others.
  for (int k = 1; k <= cursors::kCount; ++k)
    cursors::UseInt(k) = cursors::Flag(k == n ? cursors::Use::kInUse : cursors::Use::kBefore);
  PlayerPrefs::CommitSoon();
}

void ShopScript::Update() {
  if (moneyText) moneyText->text = Money::currentMoneyString;
  BuyButtonsFunction();
  UseTextFunction();
  BuyButtonsActivityFunction();
}

void ShopScript::BuyButtonsFunction() {
  for (int n = 2; n <= cursors::kCount; ++n) {
    // The buy arrays skip cursor 1, so cursor 2 is entry 0; the use arrays start at n - 1.
    Button* b = ButtonsBuyArray[n - 2];
    if (!b) continue;
    const bool covered = Money::MoneyAmount >= static_cast<float>(PriceOf(n));
    b->interactable = covered;
    b->SetPicture(covered ? greenSprite : redSprite);
  }
}

void ShopScript::UseTextFunction() {
  for (int n = 1; n <= cursors::kCount; ++n) {
    const bool inUse = cursors::InUse(n);
    const bool owned = cursors::Owned(n);
    // A cursor in use keeps its button even if its bought flag is unset.
    Show(ButtonsUseGOArray[n - 1], inUse || owned);
    if (!inUse && !owned) continue;
    if (TextUseArray[n - 1]) TextUseArray[n - 1]->text = inUse ? "Using" : "Use";
    if (ButtonsUseArray[n - 1]) ButtonsUseArray[n - 1]->interactable = !inUse;
  }
}

// Only hides, so a buy button hidden here is not shown again by this class.
void ShopScript::BuyButtonsActivityFunction() {
  for (int n = 2; n <= cursors::kCount; ++n)
    if (cursors::Owned(n)) Show(BuyButtonsGOArray[n - 2], false);
}

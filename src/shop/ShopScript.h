// The cursor shop: buys every cursor but the first once each, chooses the cursor in use, and every frame
// keeps the money label, the buy buttons (green and pressable exactly when the money covers the
// price, hidden once bought) and the use buttons ("Use" / "Using") up to date.
#pragma once
#include <array>

#include "platform/Behaviour.h"
#include "platform/Handle.h"
#include "platform/Render.h"
#include "platform/Routines.h"
#include "state/Cursors.h"
#include "state/ShopScriptStatics.h"

class ShopScript : public Behaviour {
 public:
  static const RoutineTable<ShopScript> kRoutines;

  // Price of cursor N (state/ShipList.h); cursor 1 is owned from the start.
  static int PriceOf(int n) { return cursors::PriceOf(n); }

  Handle<ParticleEffect> PS1;
  Handle<ParticleEffect> PS2;
  Handle<TextLabel> moneyText;
  PictureId greenSprite = 0;
  PictureId redSprite = 0;
  std::array<Handle<Button>, cursors::kCount - 1> ButtonsBuyArray{};  // entry k: cursor k + 2
  std::array<ObjectHandle, cursors::kCount - 1> BuyButtonsGOArray{};  // entry k: cursor k + 2
  std::array<Handle<Button>, cursors::kCount> ButtonsUseArray{};      // entry k: cursor k + 1
  std::array<ObjectHandle, cursors::kCount> ButtonsUseGOArray{};
  std::array<Handle<TextLabel>, cursors::kCount> TextUseArray{};
  ObjectHandle buttonsSound;

  void Start() override;
  void Update() override;

  // The routines "BuyCursorN" (N from 2) and "UseCursorN", one row per ship in kRoutines.
  void Buy(int n);
  void Use(int n);

 private:
  void BuyButtonsFunction();
  void UseTextFunction();
  void BuyButtonsActivityFunction();
};

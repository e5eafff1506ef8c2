// The cursor shop: buys cursors 2 to 10 once each, chooses the cursor in use, and every frame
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

  // Price of cursor N (entry N - 1); cursor 1 is owned from the start.
  static constexpr std::array<int, cursors::kCount> kPrices = {0,     1000,   5000,   10000,  20000,
                                                               50000, 100000, 200000, 500000, 1000000};
  static constexpr int PriceOf(int n) { return kPrices[n - 1]; }

  Handle<ParticleEffect> PS1;
  Handle<ParticleEffect> PS2;
  Handle<TextLabel> moneyText;
  PictureId greenSprite = 0;
  PictureId redSprite = 0;
  std::array<Handle<Button>, 9> ButtonsBuyArray{};        // entry k: cursor k + 2
  std::array<ObjectHandle, 9> BuyButtonsGOArray{};  // entry k: cursor k + 2
  std::array<Handle<Button>, 10> ButtonsUseArray{};        // entry k: cursor k + 1
  std::array<ObjectHandle, 10> ButtonsUseGOArray{};
  std::array<Handle<TextLabel>, 10> TextUseArray{};
  ObjectHandle buttonsSound;

  void Start() override;
  void Update() override;

  void BuyCursor2() { Buy(2); }
  void BuyCursor3() { Buy(3); }
  void BuyCursor4() { Buy(4); }
  void BuyCursor5() { Buy(5); }
  void BuyCursor6() { Buy(6); }
  void BuyCursor7() { Buy(7); }
  void BuyCursor8() { Buy(8); }
  void BuyCursor9() { Buy(9); }
  void BuyCursor10() { Buy(10); }
  void UseCursor1() { Use(1); }
  void UseCursor2() { Use(2); }
  void UseCursor3() { Use(3); }
  void UseCursor4() { Use(4); }
  void UseCursor5() { Use(5); }
  void UseCursor6() { Use(6); }
  void UseCursor7() { Use(7); }
  void UseCursor8() { Use(8); }
  void UseCursor9() { Use(9); }
  void UseCursor10() { Use(10); }

 private:
  void Buy(int n);
  void Use(int n);
  void BuyButtonsFunction();
  void UseTextFunction();
  void BuyButtonsActivityFunction();
};

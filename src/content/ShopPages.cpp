#include "content/ShopPages.h"

#include <string>

#include "content/MenuWidgets.h"
#include "content/Style.h"
#include "content/Ui.h"
#include "platform/Format.h"
#include "platform/Render.h"
#include "platform/Routines.h"
#include "shop/ShopMovement.h"
#include "shop/ShopScript.h"
#include "shop/UpgradeTracks.h"

namespace {

// Where things sit on a page, in reference pixels from the page's centre. The ship is at the
// centre, where the slide pulls it.
constexpr Vec2 kShipSizePx{280, 280};
constexpr Vec2 kNameAt{0, 240};
constexpr Vec2 kOwnButtonAt{0, -232};  // the buy button, and the use button in its place once bought
constexpr Vec2 kOwnButtonPx = style::kButtonPx;
constexpr float kSlotX = 315;  // fire rate on the left, health on the right
// Wide enough for the button faces' picture to keep its even rim (a face much narrower than the
// picture thickens the rim at its top and bottom); the bar above is as wide as the button.
constexpr Vec2 kSlotButtonPx{280, style::kMinTargetPx};
constexpr float kSlotButtonY = -40;
constexpr Vec2 kSlotBarPx{kSlotButtonPx.x, 40};
constexpr float kSlotBarUp = 122;      // above the slot's button
constexpr float kSlotCaptionUp = 182;  // above the slot's button
constexpr float kPageNumberY = -350;
constexpr float kPagesArrowX = 553;  // next on the right, back on the left
static_assert(kSlotX + kSlotButtonPx.x / 2 + style::kGapPx <= kPagesArrowX - menu::kPageArrowPx.x / 2,
              "an upgrade button keeps a gap from the page arrow beside it");

TextLabel* CaptionOf(SceneObject* button) {
  for (SceneObject* c : button->Children())
    if (auto* t = c->GetComponent<TextLabel>()) return t;
  return nullptr;
}

// What tells the two tracks apart on a page.
struct TrackLook {
  const char* key;  // "FR" or "HT", as in the routine names
  const char* title;
  float x;
  Color bar;
};
const TrackLook kFireRateLook{"FR", "Fire rate", -kSlotX, Color::Bytes(255, 170, 60)};
const TrackLook kHealthLook{"HT", "Health", kSlotX, style::kGood};

// One upgrade slot of one track on a page: the button with its price, the level bar above it,
// the track's name above the bar and the max label over the button. Hidden until the cursor is
// owned, except cursor 1's.
template <class T>
void UpgradeSlot(Scene& scene, SceneObject* page, T* track, const TrackLook& look, int n) {
  const int i = n - 1;
  const std::string base = "Cur" + std::to_string(n) + look.key;
  SceneObject* button = ui::MakeButton(scene, page, base + "Button", {look.x, kSlotButtonY}, kSlotButtonPx,
                                       "button_red", "", Bound(track, &T::UpgradeStep, n));
  track->upgradeButtons[i] = button->template GetComponent<Button>();
  track->upgradeButtonsGO[i] = button;

  SceneObject* price = ui::Child(scene, button, base + "Price");
  track->upgradePriceTexts[i] = ui::AddText(price, "", style::kBodyPx, style::kText, TextAlign::Center, 6);
  track->PriceTextsGO[i] = price;

  SceneObject* bar = ui::Child(scene, button, base + "Bar", {0, kSlotBarUp});
  ui::AddImage(bar, "bar_back", kSlotBarPx, Color::White(), 2);
  Image* fill = ui::AddImage(ui::Child(scene, bar, base + "BarFill"), "bar_fill",
                             {kSlotBarPx.x - 16, kSlotBarPx.y - 14}, look.bar, 3);
  fill->fill = FillMethod::Horizontal;
  track->UpgradesBar[i] = fill;
  track->UpgradesBarGO[i] = bar;

  menu::Line(scene, button, base + "Title", {0, kSlotCaptionUp}, look.title, style::kBodyPx, style::kTextSoft);

  SceneObject* max = ui::Child(scene, button, base + "Max");
  ui::AddText(max, "MAX", style::kLargePx, style::kMoney, TextAlign::Center, 7)->bold = true;
  max->SetActive(false);
  track->MaxText[i] = max;

  if (n != 1) button->SetActive(false);
}

}  // namespace

SceneObject* BuildShop(Scene& scene, SceneObject* shopPanel) {
  SceneObject* manager = scene.CreateObject("ShopManager");
  auto* shop = manager->AddComponent<ShopScript>();
  auto* fireRate = manager->AddComponent<FRUpgradesScript>();
  auto* health = manager->AddComponent<HTUpgrades>();
  auto* movement = manager->AddComponent<ShopMovement>();
  shop->greenSprite = fireRate->greenSprite = health->greenSprite = Pictures::Find("button_green");
  shop->redSprite = fireRate->redSprite = health->redSprite = Pictures::Find("button_red");
  shop->buttonsSound = scene.Find("ButtonsSound");

  SceneObject* money = ui::Child(scene, shopPanel, "ShopMoneyText", {610, 340});
  shop->moneyText = ui::AddText(money, "0", style::kLargePx, style::kMoney, TextAlign::Right, 6);

  // The purchase bursts, over the ship on screen.
  auto burst = [&](const char* name, Color color, float speed) {
    auto* fx = ui::Child(scene, shopPanel, name)->AddComponent<ParticleEffect>();
    fx->picture = Pictures::Find("spark");
    fx->startColor = color;
    fx->endColor = {color.r, color.g, color.b, 0};
    fx->count = 36;
    fx->speed = speed;
    fx->lifetime = 0.8f;
    fx->size = 0.35f;
    return fx;
  };
  shop->PS1 = burst("ShopBuyEffect1", style::kMoney, 4.5f);
  shop->PS2 = burst("ShopBuyEffect2", style::kAccent, 2.5f);

  SceneObject* pages = ui::Child(scene, shopPanel, "ShopPanelObjects");
  SceneObject* row = ui::Child(scene, pages, "ShopPanels");
  movement->panelsObject = row;

  for (int n = 1; n <= cursors::kCount; ++n) {
    const std::string num = std::to_string(n);
    SceneObject* page =
        ui::Child(scene, row, "ShopPage" + num, {ShopMovement::kPageWidth * (n - 1) * ui::kReferenceHeight / 10, 0});

    SceneObject* ship = ui::Child(scene, page, "ShopCursor" + num);
    ui::AddImage(ship, "cursor" + num, kShipSizePx, Color::White(), 4);
    movement->Cursores[n - 1] = ship;
    menu::Line(scene, page, "ShopCursorName" + num, kNameAt, "Ship " + num, style::kLargePx);
    menu::Line(scene, page, "ShopPageNumber" + num, {0, kPageNumberY}, num + " / " + std::to_string(cursors::kCount),
               style::kCaptionPx, style::kTextSoft);

    SceneObject* use = ui::MakeButton(scene, page, "UseCursor" + num + "Button", kOwnButtonAt, kOwnButtonPx,
                                      "button_plain", "Use", Bound(shop, &ShopScript::Use, n));
    shop->ButtonsUseArray[n - 1] = use->GetComponent<Button>();
    shop->ButtonsUseGOArray[n - 1] = use;
    shop->TextUseArray[n - 1] = CaptionOf(use);
    if (n != 1) {
      use->SetActive(false);
      const std::string price = "Buy  " + FormatAmount(ShopScript::PriceOf(n)).value_or("");
      SceneObject* buy = ui::MakeButton(scene, page, "BuyCursor" + num + "Button", kOwnButtonAt, kOwnButtonPx,
                                        "button_red", price, Bound(shop, &ShopScript::Buy, n));
      shop->ButtonsBuyArray[n - 2] = buy->GetComponent<Button>();
      shop->BuyButtonsGOArray[n - 2] = buy;
      // Where the upgrade slots will be, what buying opens; it goes with the buy button.
      for (const TrackLook* look : {&kFireRateLook, &kHealthLook}) {
        const Vec2 at{look->x - kOwnButtonAt.x, kSlotButtonY - kOwnButtonAt.y};
        const std::string base = "BuyCursor" + num + look->key;
        menu::Line(scene, buy, base + "Locked", {at.x, at.y + kSlotCaptionUp}, look->title, style::kBodyPx,
                   style::kTextSoft);
        menu::Line(scene, buy, base + "LockedHint", at, "after buying", style::kCaptionPx, style::kTextSoft);
      }
    }

    UpgradeSlot(scene, page, fireRate, kFireRateLook, n);
    UpgradeSlot(scene, page, health, kHealthLook, n);
  }

  SceneObject* next = menu::PageArrow(scene, pages, "ShopNextButton", {kPagesArrowX, 0}, true,
                                      Bound(movement, &ShopMovement::NextButton));
  SceneObject* back = menu::PageArrow(scene, pages, "ShopBackPageButton", {-kPagesArrowX, 0}, false,
                                      Bound(movement, &ShopMovement::BackButton));
  movement->nextButtonGO = next;
  movement->backButtonGO = back;
  movement->nextButton = next->GetComponent<Button>();
  movement->backButton = back->GetComponent<Button>();

  pages->SetActive(false);
  return pages;
}

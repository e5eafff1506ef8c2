/*
 * Builds the advert card's objects and returns the AdvertCard on their root, with its closeButton
 * and closeText filled in. Both modes share the cover, the face and the button; `testMode` changes
 * only the lines of text.
 */
#include "content/AdvertLook.h"

#include "content/MenuWidgets.h"
#include "content/Style.h"
#include "content/Ui.h"
#include "platform/LocalAdverts.h"

AdvertCard* BuildAdvertCard(Scene& scene, const std::string& placement, bool testMode) {
  SceneObject* root = ui::Canvas(scene, "AdvertCard", LocalAdverts::kLayer);
  auto* card = root->AddComponent<AdvertCard>();
  // Opaque over the whole window, and it catches every tap.
  ui::AddImage(ui::Child(scene, root, "AdvertCover"), "white", ui::kCoverPx, style::kInk, 0);
  menu::ClickBlocker(scene, root, ui::kCoverPx);

  SceneObject* face = ui::Child(scene, root, "AdvertFace");
  ui::AddImage(face, "panel", style::kPanelPx, Color::White(), 1);
  // Heights count from the panel's middle. A panel 600 high with a padding of 40 would give 300 -
  // 40 = 260, the upper edge of the room for text.
  const float top = style::kPanelPx.y / 2 - style::kPanelPadPx;
  if (testMode) {
    TextLabel* label = menu::Line(scene, face, "AdvertLabelText", {0, top - style::kHeadingPx / 2}, "TEST ADVERT",
                                  style::kHeadingPx, style::kMoney);
    label->bold = true;
    menu::Line(scene, face, "AdvertPlacementText", {0, top - style::kHeadingPx - 60}, "Placement: " + placement,
               style::kBodyPx, style::kTextSoft);
    menu::Line(scene, face, "AdvertBodyText", {0, 20}, "A real advert would play here", style::kLargePx, style::kText);
    menu::Line(scene, face, "AdvertHintText", {0, -70}, "Test mode: nothing is paid or tracked", style::kCaptionPx,
               style::kTextSoft);
  } else {
    menu::Line(scene, face, "AdvertLabelText", {0, top - style::kHeadingPx / 2}, "Advert", style::kHeadingPx,
               style::kText);
    menu::Line(scene, face, "AdvertBodyText", {0, 20}, "Thanks for supporting the game", style::kLargePx, style::kText);
  }

  // The same from the bottom, plus half the button's height so that its lower edge rests on the
  // padding: a button 80 high there would sit at -300 + 40 + 40 = -220.
  const Vec2 at{0, -style::kPanelPx.y / 2 + style::kPanelPadPx + style::kButtonPx.y / 2};
  SceneObject* close = ui::MakeButton(scene, face, "CloseAdvertButton", at, style::kButtonPx, "button_plain", "Close",
                                      Bound(card, &AdvertCard::CloseAdvert));
  card->closeButton = close->GetComponent<Button>();
  card->closeButton->back = true;
  // The label is looked up by the button's name plus " Text", so this string and the name given to
  // MakeButton must change together.
  card->closeText = close->FindChild("CloseAdvertButton Text")->GetComponent<TextLabel>();
  return card;
}

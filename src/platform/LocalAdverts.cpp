#include "platform/LocalAdverts.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Scene.h"
#include "platform/Time.h"

// clang-format off
const RoutineTable<AdvertCard> AdvertCard::kRoutines{"AdvertCard", {
    ARENA_ROUTINE(AdvertCard, CloseAdvert),
}};
// clang-format on

void AdvertCard::Update() {
  LocalAdverts* ads = LocalAdverts::Current();
  if (!ads || !ads->IsOpen()) return;
  const bool can = ads->CanClose();
  if (closeButton) closeButton->interactable = can;
  if (closeText) {
    closeText->text = can ? "Close" : "Close in " + std::to_string(static_cast<int>(std::ceil(ads->SecondsToClose())));
  }
}

void AdvertCard::CloseAdvert() {
  if (LocalAdverts* ads = LocalAdverts::Current()) ads->Close();
}

float LocalAdverts::CloseDelay(const std::string& placement) { return placement == "video" ? 1.f : 3.f; }

LocalAdverts* LocalAdverts::Current() { return dynamic_cast<LocalAdverts*>(&Advertisement::Service()); }

void LocalAdverts::Initialize(const std::string& gameId, bool testMode) {
  if (!AdvertSettings::ValidGameId(gameId)) {
    Engine::Log("the advert service refuses the game identifier \"" + gameId +
                "\" (it takes seven digits); no adverts");
    initialized_ = false;
    return;
  }
  initialized_ = true;
  testMode_ = testMode;
}

bool LocalAdverts::IsReady() { return initialized_ && AdvertSettings::ready; }

void LocalAdverts::Show(const std::string& placement) {
  if (!initialized_) {
    Engine::Log("advert \"" + placement + "\" asked for before the advert service was initialised; none shown");
    return;
  }
  // With no advert ready (--no-adverts) a show is a show that does not happen: no card at all.
  if (!AdvertSettings::ready) return;
  waiting_.push_back(placement);
  if (!IsOpen()) OpenNext();
}

float LocalAdverts::SecondsToClose() const {
  if (!IsOpen()) return 0;
  return std::max(0.f, static_cast<float>(openedAt_ + CloseDelay(open_) - Time::unscaledTime));
}

bool LocalAdverts::Close() {
  if (!CanClose()) return false;
  if (card_) Destroy(card_.Get());
  card_ = nullptr;
  open_.clear();
  OpenNext();
  return true;
}

void LocalAdverts::OpenNext() {
  if (waiting_.empty()) return;
  open_ = waiting_.front();
  waiting_.pop_front();
  openedAt_ = Time::unscaledTime;
  BuildCard();
}

void LocalAdverts::BuildCard() {
  if (!Scene::HasCurrent()) return;
  Scene& scene = Scene::Current();
  AdvertCard* card = nullptr;
  if (look) {
    card = look(scene, open_, testMode_);
  } else {
    SceneObject* root = scene.CreateObject("AdvertCard");
    auto* w = root->AddComponent<Widget>();
    w->layer = kLayer;
    w->canvas = true;
    w->Place();
    auto* cover = scene.CreateObject("AdvertCover", root)->AddComponent<Button>();
    cover->interactable = false;
    cover->hitSize = {1000, 1000};
    card = root->AddComponent<AdvertCard>();
    SceneObject* close = scene.CreateObject("CloseAdvertButton", root);
    auto* b = close->AddComponent<Button>();
    b->hitSize = {2, 1};
    b->Bind(Bound(card, &AdvertCard::CloseAdvert));
    b->back = true;
    card->closeButton = b;
  }
  card->Update();  // the close button takes no tap before its countdown has run, from the start
  SceneObject* root = card->Object().Root();
  scene.KeepAcrossLoads(root);
  card_ = root;
}

void LocalAdverts::TakeInput(InputState& input) {
  if (!IsOpen()) return;
  // A card lost with its scene (a scene torn down under it) is drawn again.
  if (!card_) BuildCard();
  if (input.keyPressed[static_cast<int>(Key::Escape)]) Close();
  // Everything else of the frame is the card's: no key, axis or finger reaches the game, and a
  // held pointer counts as held on the card.
  for (bool& k : input.keyPressed) k = false;
  for (bool& k : input.keyHeld) k = false;
  input.axisOverridden[0] = input.axisOverridden[1] = false;
  for (Touch& t : input.touches) t.onButton = true;
  if (input.pointerHeld) input.pointerOnButton = true;
}

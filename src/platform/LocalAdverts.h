// The advert layer shipped with the game. Showing a placement opens a full-screen card over
// everything (in test mode plainly labelled as a test advert, with the placement's name) that
// takes all input while it is open. Its close button (routine "CloseAdvert"), Escape and a
// controller's back button close it once its countdown has run: 1 s for "video", 3 s for
// "rewardedVideo", counted in real time. Game time goes on underneath. A show asked for while a
// card is open opens when that card closes. The card outlives scene loads. With no advert ready
// (AdvertSettings::ready off) a show opens nothing.
#pragma once
#include <deque>
#include <functional>
#include <string>

#include "platform/Adverts.h"
#include "platform/Behaviour.h"
#include "platform/Handle.h"
#include "platform/Render.h"
#include "platform/Routines.h"

class Scene;

// The card's behaviour: keeps the close button's countdown and closes the card.
class AdvertCard : public Behaviour {
 public:
  static const RoutineTable<AdvertCard> kRoutines;
  Handle<Button> closeButton;
  Handle<TextLabel> closeText;  // the close button's caption, counting down

  void Start() override { Update(); }
  void Update() override;
  void CloseAdvert();
};

class LocalAdverts : public AdvertService {
 public:
  // Builds the card's objects in the scene: its root holds the AdvertCard behaviour, returned.
  // Content sets it; without one the card is bare (a catcher over the screen and a close button).
  using CardLook = std::function<AdvertCard*(Scene& scene, const std::string& placement, bool testMode)>;
  static inline CardLook look;
  // The widget layer of the card: over everything a scene draws, the fade included.
  static constexpr int kLayer = 100000;

  // Seconds before the card of a placement may be closed.
  static float CloseDelay(const std::string& placement);
  // The service in use when it is this layer, else null.
  static LocalAdverts* Current();

  void Initialize(const std::string& gameId, bool testMode) override;
  bool IsReady() override;
  void Show(const std::string& placement) override;
  void TakeInput(InputState& input) override;

  bool Initialized() const { return initialized_; }
  bool TestMode() const { return testMode_; }
  bool IsOpen() const { return !open_.empty(); }
  const std::string& OpenPlacement() const { return open_; }
  int Waiting() const { return static_cast<int>(waiting_.size()); }
  // Seconds of real time until the open card may be closed; 0 once it may.
  float SecondsToClose() const;
  bool CanClose() const { return IsOpen() && SecondsToClose() <= 0; }
  // Closes the open card once its countdown has run (false before); the next waiting one opens.
  bool Close();

 private:
  void OpenNext();
  void BuildCard();

  bool initialized_ = false;
  bool testMode_ = true;
  std::string open_;
  double openedAt_ = 0;
  std::deque<std::string> waiting_;
  ObjectHandle card_;
};

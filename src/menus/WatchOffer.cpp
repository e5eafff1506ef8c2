/*
 * Update looks up its round's offer each frame and dims or enables the button to match; Watch
 * turns a press into a request or a notice. The offer is empty when no round is kept, kReady when
 * it can be played, and otherwise the reason to show.
 */
#include "menus/WatchOffer.h"

#include <iterator>

#include "platform/Audio.h"
#include "platform/Watching.h"

// clang-format off
const RoutineTable<WatchOffer> WatchOffer::kRoutines{"WatchOffer", {
    ARENA_ROUTINE_WITH(WatchOffer, "WatchButton", Watch, kLast),
    ARENA_ROUTINE_WITH(WatchOffer, "WatchEasyButton", Watch, kEndlessEasy),
    ARENA_ROUTINE_WITH(WatchOffer, "WatchMediumButton", Watch, kEndlessMedium),
    ARENA_ROUTINE_WITH(WatchOffer, "WatchHardButton", Watch, kEndlessHard),
    ARENA_ROUTINE_WITH(WatchOffer, "WatchExtremeButton", Watch, kEndlessExtreme),
}};
// clang-format on

std::string WatchOffer::OfferName(int r) {
  // The endless rounds must stay consecutive and in the order of kBestRounds, since the difference
  // is the index: kEndlessHard gives 2. The assertion checks the count, not the order.
  static_assert(kEndlessExtreme - kEndlessEasy + 1 == std::size(watching::kBestRounds));
  return r >= kEndlessEasy && r <= kEndlessExtreme ? watching::kBestRounds[r - kEndlessEasy] : watching::kLastRound;
}

void WatchOffer::Update() {
  const std::string& offer = watching::OfferOf(OfferName(round));
  // Asked for, the round could not be played after all (it would not start, say): the line says so.
  if (asked_ && offer != watching::kReady) {
    // Cleared so that the refusal is written once, not every frame over later text in the notice.
    asked_ = false;
    if (notice && !offer.empty()) {
      notice->text = offer;
      notice->color = refusedColor;
    }
  }
  const bool kept = !offer.empty();
  // A kept round that cannot be played still takes a press, so that Watch can say why.
  if (auto* b = Object().GetComponent<Button>()) b->enabled = kept;
  const float alpha = kept ? 1.f : 0.35f;
  if (face) face->color.a = alpha;
  if (caption) caption->color.a = alpha;
}

void WatchOffer::Watch(int r) {
  const std::string& offer = watching::OfferOf(OfferName(r));
  if (offer.empty()) return;
  if (!buttonsSound) buttonsSound = TryFindObject("ButtonsSound");
  if (buttonsSound)
    if (auto* source = buttonsSound->GetComponent<AudioSource>()) source->Play();
  const bool ready = offer == watching::kReady;
  if (notice) {
    notice->text = ready ? hint : offer;
    notice->color = ready ? hintColor : refusedColor;
  }
  if (ready) watching::Ask(OfferName(r));
  asked_ = ready;
}

/*
 * Shows the control bar of a replay and turns the player's input into pause, speed and leave
 * requests. The constructor lays the row out from left to right and records a hit box for each
 * control in targets_. Take reads one frame of input, updates paused_ and speed_ and reports what
 * happened; leaving is only reported, so the caller has to act on it. Show then copies that state
 * into the icon, the clock and the speed plates and places the bar for the current window, so it
 * has to run after Take for a change to be seen.
 */
#include "content/ReplayBar.h"

#include <cmath>
#include <cstdio>

#include "content/Style.h"
#include "content/Ui.h"
#include "platform/Camera.h"
#include "platform/Render.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"

namespace {
// One row, narrow enough to stay clear of the power-up column on the narrowest (4:3) frame.
constexpr float kIconPx = style::kMinTargetPx;
constexpr Vec2 kSpeedPx{128, style::kMinTargetPx};
constexpr float kPadPx = style::kStepPx;
constexpr float kTextPx = 150;
constexpr float kBarHeightPx = kIconPx + 2 * kPadPx;
// Must match the steps of x in the constructor: two pads, two round buttons, the text column,
// three speed plates with 16 between them, and a gap between each of the four groups. Then the
// leave button ends exactly one pad from the right edge.
constexpr float kBarWidthPx = 2 * kPadPx + 2 * kIconPx + kTextPx + 3 * kSpeedPx.x + 2 * 16 + 3 * style::kGapPx;

// Cuts to whole seconds and treats negative times as 0: 75.9 gives "1:15". Minutes do not roll
// over into hours, so 3725 gives "62:05".
std::string Clock(double seconds) {
  const long s = std::lround(std::max(0.0, std::floor(seconds)));
  char buf[32];
  std::snprintf(buf, sizeof buf, "%ld:%02ld", s / 60, s % 60);
  return buf;
}
}  // namespace

ReplayBar::ReplayBar(Scene& own) : scene_(own) {
  SceneObject* canvas = canvas_ = ui::Canvas(own, "ReplayCanvas", 100);
  bar_ = ui::Anchored(own, canvas, "ReplayBar", {0.5f, 0}, {0, style::kEdgePx + kBarHeightPx / 2});
  ui::AddImage(bar_, "panel", {kBarWidthPx, kBarHeightPx}, Color::White(), 1);
  float x = -kBarWidthPx / 2 + kPadPx + kIconPx / 2;
  // Pause and go on.
  SceneObject* pause = ui::Child(own, bar_, "ReplayPause", {x, 0});
  ui::AddImage(pause, "button_round", {kIconPx, kIconPx}, Color::White(), 5);
  pauseIcon_ = ui::AddImage(ui::Child(own, pause, "ReplayPauseIcon"), "icon_pause", {kIconPx * 0.56f, kIconPx * 0.56f},
                            Color::White(), 6);
  // Hit boxes are kept as half sizes in world units, before scaling; TargetAt applies the object's
  // scale and the camera's.
  targets_.push_back({pause, ui::Px(kIconPx / 2), ui::Px(kIconPx / 2), Action::Pause, 0});
  // The word "Replay" over the clock.
  x += kIconPx / 2 + style::kGapPx;
  ui::AddText(ui::Child(own, bar_, "ReplayTitle", {x, 24}), "Replay", style::kCaptionPx + 4, style::kAccent,
              TextAlign::Left, 6);
  clock_ = ui::AddText(ui::Child(own, bar_, "ReplayClock", {x, -26}), "0:00 / 0:00", style::kMinTextPx + 4,
                       style::kTextSoft, TextAlign::Left, 6);
  // The speeds.
  x += kTextPx + style::kGapPx + kSpeedPx.x / 2;
  // Plates and texts are added in the order of kSpeeds, and Show relies on index i meaning the
  // same speed in all three.
  for (int speed : kSpeeds) {
    SceneObject* b = ui::Child(own, bar_, "ReplaySpeed" + std::to_string(speed), {x, 0});
    speedPlates_.push_back(ui::AddImage(b, "button_plain_narrow", kSpeedPx, Color::White(), 5));
    speedTexts_.push_back(ui::AddText(ui::Child(own, b, b->Name() + " Text"), std::to_string(speed) + "x",
                                      style::kBodyPx, style::kText, TextAlign::Center, 6));
    targets_.push_back({b, ui::Px(kSpeedPx.x / 2), ui::Px(kSpeedPx.y / 2), Action::Speed, speed});
    // After the last plate x is one step too far. The line for the leave button takes back the 16
    // and half a plate to reach the plate's right edge, then adds a gap and half a button.
    x += kSpeedPx.x + 16;
  }
  // Leave.
  x += style::kGapPx - 16 - kSpeedPx.x / 2 + kIconPx / 2;
  SceneObject* leave = ui::Child(own, bar_, "ReplayLeave", {x, 0});
  ui::AddImage(leave, "button_round_red", {kIconPx, kIconPx}, Color::White(), 5);
  ui::AddImage(ui::Child(own, leave, "ReplayLeaveIcon"), "icon_exit", {kIconPx * 0.56f, kIconPx * 0.56f},
               Color::White(), 6);
  targets_.push_back({leave, ui::Px(kIconPx / 2), ui::Px(kIconPx / 2), Action::Leave, 0});
}

// Tests the point against each control's box in screen pixels, edges included; the round buttons
// count as squares. Positions are read from the objects, so they are those of the last placement.
// Returns null when nothing is hit.
const ReplayBar::Target* ReplayBar::TargetAt(Vec2 px) const {
  const float ppu = Camera::PixelsPerUnit();
  for (const Target& t : targets_) {
    const Vec3 c = Camera::WorldToScreenPoint(t.obj->Position());
    const float sx = t.obj->LossyScale().x, sy = t.obj->LossyScale().y;
    if (std::fabs(px.x - c.x) <= t.halfW * sx * ppu && std::fabs(px.y - c.y) <= t.halfH * sy * ppu) return &t;
  }
  return nullptr;
}

// Reports at most one action per call. Keys go before taps and Escape before the rest, so a tap in
// the same frame as a handled key is dropped.
ReplayBar::Action ReplayBar::Take(const InputState& real) {
  auto pressed = [&](Key k) { return real.keyPressed[static_cast<int>(k)]; };
  if (pressed(Key::Escape)) return Action::Leave;
  if (pressed(Key::Space)) {
    paused_ = !paused_;
    return Action::Pause;
  }
  auto step = [&](int by) {
    int i = 0;
    while (i < 2 && kSpeeds[i] != speed_) ++i;
    // Clamped to the three speeds: a step up from index 2 stays at 2, and Speed is still returned
    // although nothing changed.
    i = std::max(0, std::min(2, i + by));
    speed_ = kSpeeds[i];
    return Action::Speed;
  };
  if (pressed(Key::Right) || pressed(Key::Up)) return step(1);
  if (pressed(Key::Left) || pressed(Key::Down)) return step(-1);
  std::vector<Vec2> taps;
  if (real.pointerReleased) taps.push_back(real.pointer);
  for (const Touch& t : real.touches)
    if (t.phase == TouchPhase::Ended) taps.push_back(t.position);
  // The first tap that hits a control ends the call. A release that arrives both as pointer and as
  // touch therefore toggles the pause once, not twice.
  for (Vec2 p : taps) {
    const Target* t = TargetAt(p);
    if (!t) continue;
    if (t->action == Action::Pause) paused_ = !paused_;
    if (t->action == Action::Speed) speed_ = t->speed;
    return t->action;
  }
  return Action::None;
}

void ReplayBar::Show(double seconds, double total) {
  // Under the frame where the window leaves a band there (an upright window), else at its foot.
  if (auto* w = bar_->GetComponent<Widget>()) {
    // Height of the band under the centred view: a window 10 high with a view of 6 leaves 2.
    const float below = (Camera::WindowHeight() - Camera::ViewHeight()) / 2;
    const float need = ui::Px(kBarHeightPx + 2 * style::kEdgePx);
    // If the bar and its margins fit into the band, its centre goes to the middle of it, at -1 in
    // that example; otherwise it stands inside the frame, just above the lower edge.
    w->offset = {0, below >= need ? -below / 2 : ui::Px(style::kEdgePx + kBarHeightPx / 2)};
  }
  // The canvas is placed before the bar, because the bar is anchored to it and would otherwise use
  // the old position.
  if (auto* w = canvas_->GetComponent<Widget>()) w->Place();
  if (auto* w = bar_->GetComponent<Widget>()) w->Place();
  // The icon shows what a press will do, not the present state: "go on" while paused.
  pauseIcon_->picture = Pictures::Find(paused_ ? "icon_next" : "icon_pause");
  clock_->text = Clock(seconds) + " / " + Clock(total) + (paused_ ? "   paused" : "");
  for (size_t i = 0; i < speedPlates_.size(); ++i) {
    const bool on = kSpeeds[i] == speed_;
    // The speed in use stands out; the others step back.
    speedPlates_[i]->color = on ? Color::White() : Color{1, 1, 1, 0.45f};
    speedTexts_[i]->color = on ? style::kAccent : style::kTextSoft;
  }
}

#include "platform/KeyFocus.h"

#include <algorithm>
#include <cmath>

#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Scene.h"
#include "platform/Time.h"

namespace {

constexpr size_t kCoveredKept = 8;

Vec2 CentreOf(const Button& b) { return b.Object().Position().XY(); }

int LayerOf(const Button& b) {
  const Widget* w = Widget::Of(b.Object());
  return w ? w->layer : 0;
}

bool OnScreen(const Button& b) {
  const Vec3 px = Camera::WorldToScreenPoint(b.Object().Position());
  return px.x >= 0 && px.y >= 0 && px.x <= Screen::width && px.y <= Screen::height;
}

bool Contains(const std::vector<Button*>& reach, const Button* b) {
  return b && std::find(reach.begin(), reach.end(), b) != reach.end();
}

Button* Nearest(const std::vector<Button*>& reach, Vec2 to) {
  Button* best = nullptr;
  float bestD = 0;
  for (Button* b : reach) {
    const Vec2 v = CentreOf(*b) - to;
    const float d = v.x * v.x + v.y * v.y;
    if (!best || d < bestD) {
      best = b;
      bestD = d;
    }
  }
  return best;
}

bool Pressed(const InputState& in, Key k) { return in.keyPressed[static_cast<int>(k)]; }
void Take(InputState& in, Key k) { in.keyPressed[static_cast<int>(k)] = false; }

}  // namespace

std::vector<Button*> KeyFocus::InReach() {
  std::vector<Button*> out;
  if (!Engine::Exists()) return out;
  const Engine& engine = Engine::Get();
  for (Button* b : Engine::Get().GetScene().Buttons()) {
    if (!b->focusable || !b->onClick || !b->enabled) continue;
    const SceneObject& o = b->Object();
    if (!o.ActiveInHierarchy() || o.IsDestroyed()) continue;
    const Vec3 px = Camera::WorldToScreenPoint(o.Position());
    if (engine.ButtonAt({px.x, px.y}) == b) out.push_back(b);
  }
  // Panels first: a tap may still reach a corner button beside an open panel, the keys stay on
  // the panel's layer.
  int front = 0;
  bool any = false;
  for (Button* b : out) {
    if (!any || LayerOf(*b) > front) front = LayerOf(*b);
    any = true;
  }
  std::erase_if(out, [front](Button* b) { return LayerOf(*b) != front; });
  return out;
}

// Straight ahead first: within 45 degrees of the arrow, the nearest, with sideways distance
// counting double. Where nothing lies within the cone (a lone button in a corner), anything on
// that side, so every button of a screen can be reached.
Button* KeyFocus::Neighbour(const std::vector<Button*>& reach, const Button& from, Vec2 direction) {
  const Vec2 c = CentreOf(from);
  for (int pass = 0; pass < 2; ++pass) {
    Button* best = nullptr;
    float bestScore = 0;
    for (Button* b : reach) {
      if (b == &from) continue;
      const Vec2 v = CentreOf(*b) - c;
      const float along = v.x * direction.x + v.y * direction.y;
      const float across = std::fabs(v.x * direction.y - v.y * direction.x);
      if (along <= 1e-3f) continue;
      if (pass == 0 && across > along) continue;
      const float score = along + 2 * across;
      if (!best || score < bestScore) {
        best = b;
        bestScore = score;
      }
    }
    if (best) return best;
  }
  return nullptr;
}

// Where the focus lands on a screen that came in front: the button a closed screen had covered,
// else the screen's first choice, else the button nearest the middle.
Button* KeyFocus::Landing(const std::vector<Button*>& reach) {
  std::erase_if(covered_, [](const Handle<Button>& h) { return !h.Get(); });
  for (auto it = covered_.rbegin(); it != covered_.rend(); ++it) {
    if (Button* b = it->Get(); Contains(reach, b)) {
      covered_.erase(std::next(it).base());
      return b;
    }
  }
  for (Button* b : reach)
    if (b->focusFirst) return b;
  return Nearest(reach, Camera::position.XY());
}

// The focused button left the screen in front. Covered by a screen that came over it, it is kept
// for when that screen goes; gone with its screen, the focus lands on the screen behind as Landing
// says; hidden, replaced or slid away within its screen, it goes, once the screen stands still, to
// the button nearest the place where the player last acted (a bought ship's use button where its
// buy button was, the next page's arrow).
void KeyFocus::Lost(const std::vector<Button*>& reach) {
  Button* old = focused_.Get();
  focused_ = nullptr;
  if (!old) return;
  const SceneObject& o = old->Object();
  if (o.ActiveInHierarchy() && !o.IsDestroyed() && old->enabled && OnScreen(*old)) {
    std::erase_if(covered_, [old](const Handle<Button>& h) { return h.Get() == old; });
    covered_.push_back(old);
    if (covered_.size() > kCoveredKept) covered_.erase(covered_.begin());
    return;
  }
  // A screen that went (a panel closed): Landing finds the way back.
  if (reach.empty() || LayerOf(*reach.front()) != LayerOf(*old)) return;
  for (auto it = covered_.rbegin(); it != covered_.rend(); ++it) {
    if (Contains(reach, it->Get())) return;  // Landing takes it back
  }
  settling_ = true;  // once its screen stops moving
}

// Whether the buttons in reach stand where they stood at the last look (a page slide is over).
bool KeyFocus::Settled(const std::vector<Button*>& reach) {
  std::vector<std::pair<uint64_t, Vec2>> now;
  now.reserve(reach.size());
  for (Button* b : reach) now.emplace_back(b->Object().Serial(), CentreOf(*b));
  const bool same = now.size() == layout_.size() &&
                    std::equal(now.begin(), now.end(), layout_.begin(), [](const auto& a, const auto& b) {
                      return a.first == b.first && std::fabs(a.second.x - b.second.x) < 1e-4f &&
                             std::fabs(a.second.y - b.second.y) < 1e-4f;
                    });
  layout_ = std::move(now);
  return same;
}

void KeyFocus::TakeInput(InputState& in) {
  bool pointerUsed = in.pointerPressed ||
                     (havePointer_ && (in.pointer.x != lastPointer_.x || in.pointer.y != lastPointer_.y));
  for (const Touch& t : in.touches) pointerUsed = pointerUsed || t.phase == TouchPhase::Began;
  lastPointer_ = in.pointer;
  havePointer_ = true;
  if (pointerUsed) keys_ = false;

  const bool up = Pressed(in, Key::Up), down = Pressed(in, Key::Down), left = Pressed(in, Key::Left),
             right = Pressed(in, Key::Right);
  const bool move = up || down || left || right;
  const bool press = Pressed(in, Key::Enter) || Pressed(in, Key::Space);
  const bool back = Pressed(in, Key::Escape);
  if (!move && !press && !back) return;

  const std::vector<Button*> reach = InReach();
  if (reach.empty()) {
    // The keys are the game's (a round being played); if Escape opens its pause panel, the ring
    // shows there.
    if (back) wakeOnOpen_ = true;
    return;
  }
  auto takeAll = [&] {
    for (Key k : {Key::Up, Key::Down, Key::Left, Key::Right, Key::Enter, Key::Space}) Take(in, k);
  };

  if (back) {
    // The topmost screen's back button; without one Escape is left to the game (the pause panel
    // closes itself), and in the menu with nothing open it does nothing.
    Button* closer = nullptr;
    for (Button* b : reach)
      if (b->back) closer = b;
    if (closer) {
      Take(in, Key::Escape);
      takeAll();
      keys_ = true;
      anchor_ = CentreOf(*closer);
      if (closer->interactable && closer->onClick) closer->onClick();
      return;
    }
    if (!move && !press) return;
  }

  takeAll();
  Button* f = focused_.Get();
  // A key while the ring is not in sight only shows where it is.
  if (!keys_ || !ring_.shown || !Contains(reach, f)) {
    if (!Contains(reach, f)) {
      Lost(reach);
      if (settling_) focused_ = Nearest(reach, anchor_);
      settling_ = false;
      if (!focused_) focused_ = Landing(reach);
    }
    keys_ = true;
    anchor_ = CentreOf(*focused_);
    return;
  }
  if (press) {
    anchor_ = CentreOf(*f);
    if (f->interactable && f->onClick) f->onClick();
    return;
  }
  if ((left || right) && !(up || down) && f->onStep) {
    f->onStep(right ? 1 : -1);
  } else {
    const Vec2 dir{right ? 1.f : left ? -1.f : 0.f, up ? 1.f : down ? -1.f : 0.f};
    if (Button* n = Neighbour(reach, *f, dir)) focused_ = n;
  }
  anchor_ = CentreOf(*focused_);
}

void KeyFocus::Follow() {
  const bool wasShown = ring_.shown;
  ring_.shown = false;
  if (!keys_ && !wakeOnOpen_) return;
  const std::vector<Button*> reach = InReach();
  if (wakeOnOpen_) {
    wakeOnOpen_ = false;
    if (!reach.empty()) keys_ = true;
  }
  if (!keys_) return;
  // A focused button that moves goes with its page (a slide of the information pages): the ring
  // waits for the slide to end and comes back where the player was.
  if (Button* f = focused_.Get(); f && wasShown && f->Object().Serial() == ringOn_ && Contains(reach, f)) {
    const Vec2 c = CentreOf(*f);
    if (std::fabs(c.x - ring_.centre.x) > 1e-3f || std::fabs(c.y - ring_.centre.y) > 1e-3f) {
      focused_ = nullptr;
      settling_ = true;
    }
  }
  if (focused_ && !Contains(reach, focused_.Get())) Lost(reach);
  if (settling_) {
    if (!Settled(reach) || reach.empty()) return;
    focused_ = Nearest(reach, anchor_);
    settling_ = false;
  }
  if (!focused_ && !reach.empty()) focused_ = Landing(reach);
  Button* f = focused_.Get();
  if (!f) return;
  const Widget* w = Widget::Of(f->Object());
  ring_.shown = true;
  ringOn_ = f->Object().Serial();
  ring_.layer = w ? w->layer : 0;
  ring_.centre = CentreOf(*f);
  const Vec2 hit = f->HitSize();
  ring_.size = {hit.x + 2 * margin, hit.y + 2 * margin};
  ring_.picture = look ? look(*f, ring_.size) : 0;
  // A slow breath, so the eye finds it.
  const float breath = 0.5f + 0.5f * std::sin(static_cast<float>(Time::unscaledTime) * 4.f);
  ring_.color = {1, 1, 1, 0.8f + 0.2f * breath};
}

void KeyFocus::Reset() {
  focused_ = nullptr;
  covered_.clear();
  settling_ = false;
  layout_.clear();
  wakeOnOpen_ = false;
  ring_ = {};
}

void KeyFocus::Forget() {
  Reset();
  keys_ = false;
  havePointer_ = false;
  anchor_ = {};
}

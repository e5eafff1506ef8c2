// Turns a platform's finger events (down, move, up, cancel) into the touches of InputState with
// their phases, and lets the first finger down also drive the pointer, as a phone does.
#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "platform/Input.h"

class TouchTracker {
 public:
  // Call once a frame right after InputState::BeginFrame: a tap that went down and up within
  // one frame was shown as Began; it ends now.
  void BeginFrame(InputState& in) {
    for (int id : deferredEnd_)
      if (Touch* t = ById(in, id)) t->phase = TouchPhase::Ended;
    deferredEnd_.clear();
  }

  void Down(InputState& in, int64_t finger, Vec2 px) {
    if (ids_.count(finger)) Up(in, finger, px);  // a lost up: end the old touch first
    int id = FreeId(in);
    ids_[finger] = id;
    in.touches.push_back({id, px, TouchPhase::Began});
    if (!primary_) {
      primary_ = finger;
      in.touches.back().drivesPointer = true;
      in.pointer = px;
      in.pointerHeld = true;
      in.pointerPressed = true;
    }
  }

  void Move(InputState& in, int64_t finger, Vec2 px) {
    auto it = ids_.find(finger);
    Touch* t = it == ids_.end() ? nullptr : ById(in, it->second);
    if (!t) return;
    t->position = px;
    if (t->phase == TouchPhase::Stationary) t->phase = TouchPhase::Moved;
    if (primary_ == finger) in.pointer = px;
  }

  void Up(InputState& in, int64_t finger, Vec2 px) {
    auto it = ids_.find(finger);
    if (it == ids_.end()) return;
    int id = it->second;
    ids_.erase(it);
    if (Touch* t = ById(in, id)) {
      t->position = px;
      if (t->phase == TouchPhase::Began) deferredEnd_.push_back(id);  // let the game see it begin first
      else t->phase = TouchPhase::Ended;
    }
    if (primary_ == finger) {
      primary_.reset();
      in.pointer = px;
      in.pointerHeld = false;
      in.pointerReleased = true;
    }
  }

  // Every finger is lost (the window lost focus, the app went to the background): no clicks.
  void CancelAll(InputState& in) {
    for (auto& t : in.touches)
      if (t.phase != TouchPhase::Ended) t.phase = TouchPhase::Canceled;
    ids_.clear();
    deferredEnd_.clear();
    if (primary_) in.pointerHeld = false;
    primary_.reset();
  }

  // A finger is down and drives the pointer.
  bool HasPrimary() const { return primary_.has_value(); }

 private:
  static Touch* ById(InputState& in, int id) {
    for (auto& t : in.touches)
      if (t.fingerId == id) return &t;
    return nullptr;
  }
  // The lowest finger id no touch in the list holds (ended ones stay listed until next frame).
  static int FreeId(InputState& in) {
    for (int id = 0;; ++id)
      if (!ById(in, id)) return id;
  }

  std::map<int64_t, int> ids_;  // platform finger -> our finger id
  std::vector<int> deferredEnd_;
  std::optional<int64_t> primary_;
};

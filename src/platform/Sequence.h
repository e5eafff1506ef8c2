// Timed sequences: C++20 coroutines owned by a behaviour that wait seconds of game time, one frame,
// another sequence, or a tween (a value stepped once a frame over some seconds of game time).
#pragma once
#include <exception>
#include <utility>

#include "platform/Coroutine.h"
#include "platform/Math.h"
#include "platform/Time.h"

class Sequence {
 public:
  struct promise_type;
  using Handle = coro::coroutine_handle<promise_type>;
  struct promise_type {
    double wakeTime = 0;    // game time at or after which the sequence goes on
    int64_t wakeFrame = 0;  // and not before this frame
    Handle awaited;         // the sub-sequence it waits for, which holds the wake of both
    Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
    coro::suspend_never initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };

  Sequence() = default;
  explicit Sequence(Handle h) : handle_(h) {}
  Sequence(Sequence&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Sequence& operator=(Sequence&& o) noexcept {
    if (this != &o) {
      Reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Sequence(const Sequence&) = delete;
  Sequence& operator=(const Sequence&) = delete;
  ~Sequence() { Reset(); }

  bool Done() const { return !handle_ || handle_.done(); }
  // True when the wait it is suspended on (its innermost sub-sequence's, if it awaits one) is over.
  bool Due() const {
    if (Done()) return false;
    const auto& p = Innermost(handle_).promise();
    return Time::frameCount >= p.wakeFrame && Time::time + 1e-7 >= p.wakeTime;
  }
  // Resumes the innermost sub-sequence; a sub-sequence that ends lets its parent go on at once, in
  // the same step, exactly as if its lines stood in the parent.
  void Resume() {
    for (;;) {
      Handle parent;
      Handle h = handle_;
      while (h.promise().awaited) parent = std::exchange(h, h.promise().awaited);
      h.resume();
      if (!h.done() || !parent) return;
      parent.promise().awaited = {};
    }
  }
  // For a behaviour that keeps a sequence of its own and steps it in its own pass (so that what it
  // sets lands where its pass runs in the frame, not in the timer pass): goes on if it is due.
  void RunIfDue() {
    if (Due()) Resume();
  }
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }

  // co_await SubSequence(...): runs it (it has already run up to its first wait) and goes on in the
  // step it ends. The parent owns it, so it ends with the parent and with the parent's behaviour.
  auto operator co_await() && noexcept {
    struct Awaiter {
      Sequence sub;
      bool await_ready() const noexcept { return sub.Done(); }
      void await_suspend(Handle parent) const noexcept { parent.promise().awaited = sub.handle_; }
      void await_resume() const noexcept {}
    };
    return Awaiter{std::move(*this)};
  }

 private:
  static Handle Innermost(Handle h) {
    while (h.promise().awaited) h = h.promise().awaited;
    return h;
  }
  Handle handle_;
};

// co_await WaitSeconds{0.4f}: goes on once that much game time has passed, and never in the same frame.
struct WaitSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const noexcept {
    h.promise().wakeTime = Time::time + seconds;
    h.promise().wakeFrame = Time::frameCount + 1;
  }
  void await_resume() const noexcept {}
};

// co_await NextFrame{}: goes on in the next frame, whatever the time scale.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const noexcept {
    h.promise().wakeTime = -1e300;
    h.promise().wakeFrame = Time::frameCount + 1;
  }
  void await_resume() const noexcept {}
};

// co_await Tween(seconds, step): calls step(t) once a frame, from the frame it starts in, while game
// time is short of the start plus `seconds`; t is the part of `seconds` gone by, as a float (0 in
// the first frame). It goes on in the first frame the time is up, with no step for that frame, so
// the caller sets the end value. A paused game holds it at the same t.
template <class Step>
Sequence Tween(float seconds, Step step) {
  const double start = Time::time;
  while (Time::time < start + seconds) {
    step(static_cast<float>((Time::time - start) / seconds));
    co_await NextFrame{};
  }
}

// co_await Tween(from, to, seconds, apply): the same, handing apply the blend of from and to by t.
template <class T, class Apply>
Sequence Tween(T from, T to, float seconds, Apply apply) {
  return Tween(seconds, [from, to, apply](float t) mutable { apply(mathf::Lerp(from, to, t)); });
}

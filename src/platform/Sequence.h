// Timed sequences: C++20 coroutines owned by a behaviour that wait seconds of game time or one frame.
#pragma once
#include "platform/Coroutine.h"
#include <exception>
#include <utility>

#include "platform/Time.h"

class Sequence {
 public:
  struct promise_type {
    double wakeTime = 0;      // game time at or after which the sequence goes on
    int64_t wakeFrame = 0;    // and not before this frame
    Sequence get_return_object() { return Sequence(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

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
  // True when the wait it is suspended on is over.
  bool Due() const {
    if (Done()) return false;
    const auto& p = handle_.promise();
    return Time::frameCount >= p.wakeFrame && Time::time + 1e-7 >= p.wakeTime;
  }
  void Resume() { handle_.resume(); }
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }

 private:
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

// A game behaviour: the routines the frame loop calls at fixed moments, plus repeating calls by name
// and timed sequences. A type may declare `static constexpr int ExecutionOrder = N;` (lower runs
// earlier in every per-frame and per-step pass; 0 when absent).
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>

#include "platform/Component.h"
#include "platform/Sequence.h"

class SceneObject;
class Scene;

enum Moment : unsigned {
  kMomentUpdate = 1u << 0,
  kMomentFixedUpdate = 1u << 1,
  kMomentLateUpdate = 1u << 2,
  kMomentTrigger = 1u << 3,
};

class Behaviour : public Component {
 public:
  ~Behaviour() override;

  // Moments, in the order a frame reaches them.
  virtual void Awake() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnTriggerEnter(SceneObject& other) { (void)other; }
  virtual void OnDestroy() {}
  // The program went to the background (the window lost the focus, the page was hidden) or came
  // back. Called on every started, active behaviour the moment the platform says so, which for a
  // hidden web page is between frames: it may run no frame until it is shown again.
  virtual void OnApplicationPause(bool paused) { (void)paused; }

  // Calls `fn` after `delay` seconds of game time, then every `period` seconds, until cancelled.
  void InvokeRepeating(const std::string& name, std::function<void()> fn, float delay, float period);
  template <class T>
  void InvokeRepeating(const std::string& name, void (T::*fn)(), float delay, float period) {
    T* self = static_cast<T*>(this);
    InvokeRepeating(
        name, [self, fn] { (self->*fn)(); }, delay, period);
  }
  void Invoke(const std::string& name, std::function<void()> fn, float delay);
  template <class T>
  void Invoke(const std::string& name, void (T::*fn)(), float delay) {
    T* self = static_cast<T*>(this);
    Invoke(
        name, [self, fn] { (self->*fn)(); }, delay);
  }
  void CancelInvoke(const std::string& name);
  void CancelInvoke();
  bool IsInvoking(const std::string& name) const;

  // Runs the sequence at once up to its first wait; it ends with this behaviour.
  void StartSequence(Sequence seq);
  void StopAllSequences();

  SceneObject& Object() const { return Component::Object(); }
  Scene& GetScene() const;
  bool IsActiveAndEnabled() const;

  unsigned Moments() const { return moments_; }
  int Order() const { return order_; }
  uint64_t Serial() const { return serial_; }
  bool Started() const { return started_; }

 private:
  friend class Scene;
  friend class SceneObject;
  unsigned moments_ = 0;
  int order_ = 0;
  uint64_t serial_ = 0;
  bool started_ = false;
  bool awoken_ = false;
  bool dead_ = false;
  int liveSequences_ = 0;
  int liveInvokes_ = 0;
};

template <class T>
constexpr unsigned MomentsOf() {
  unsigned m = 0;
  if constexpr (!std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>) m |= kMomentUpdate;
  if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Behaviour::*)()>) m |= kMomentFixedUpdate;
  if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>) m |= kMomentLateUpdate;
  if constexpr (!std::is_same_v<decltype(&T::OnTriggerEnter), void (Behaviour::*)(SceneObject&)>) m |= kMomentTrigger;
  return m;
}

template <class T>
constexpr int ExecutionOrderOf() {
  if constexpr (requires { T::ExecutionOrder; }) return T::ExecutionOrder;
  else return 0;
}

// A checked reference to a scene object, or to a component of one, for a behaviour that keeps it
// across frames: the object's slot and serial in the live scene. Once the object is freed (at the
// end of the frame it was destroyed in, or by a scene load) the handle misses: it reads as null,
// and `->` stops the program with a message, where a kept pointer would read freed memory. An
// object destroyed this frame is still found until the frame ends, as it still takes part.
//
// Behaviours keep what lies outside their own object in handles; their own object, components and
// children end with them and may be plain pointers. Lists refilled in the step that reads them are
// plain pointers too.
#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "platform/Scene.h"
#include "platform/SceneObject.h"

namespace handles {
[[noreturn]] void Missed(const char* what);
}

template <class T>
class Handle {
  static constexpr bool kObject = std::is_same_v<std::remove_const_t<T>, SceneObject>;

 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  // Implicit, so a scene builder sets a handle field as it set the pointer.
  Handle(T* target) { Set(target); }
  Handle& operator=(T* target) {
    Set(target);
    return *this;
  }

  // The target while its object lives; null once it is gone (or if none was set).
  T* Get() const {
    SceneObject* o = Scene::HasCurrent() ? Scene::Current().ObjectAt(slot_, serial_) : nullptr;
    if constexpr (kObject) return o;
    else return o ? target_ : nullptr;
  }
  operator T*() const { return Get(); }
  T* operator->() const {
    T* t = Get();
    if (!t) handles::Missed(serial_ ? "an object that is gone" : "an object that was never set");
    return t;
  }
  T& operator*() const { return *operator->(); }

 private:
  void Set(T* target) {
    if (!target) {
      *this = Handle();
      return;
    }
    const SceneObject* o;
    if constexpr (kObject) o = target;
    else o = target->ObjectPtr();
    slot_ = o->Slot();
    serial_ = o->Serial();
    if constexpr (!kObject) target_ = target;
  }

  uint32_t slot_ = 0;
  uint64_t serial_ = 0;  // 0: never set; serials start at 1
  struct None {};
  [[no_unique_address]] std::conditional_t<kObject, None, T*> target_{};
};

using ObjectHandle = Handle<SceneObject>;

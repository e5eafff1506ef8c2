/*
 * Hands timers and sequences to the scene with this behaviour as their owner; nothing is stored
 * here, so adding, cancelling and asking all go through GetScene.
 */
#include "platform/Behaviour.h"

#include "platform/Scene.h"

Behaviour::~Behaviour() = default;

Scene& Behaviour::GetScene() const { return Object().GetScene(); }

// A disabled behaviour gives false even on an active object, and so does an enabled one whose
// object is inactive in the hierarchy.
bool Behaviour::IsActiveAndEnabled() const { return enabled && Object().ActiveInHierarchy(); }

void Behaviour::InvokeRepeating(const std::string& name, std::function<void()> fn, float delay, float period) {
  GetScene().AddInvoke(this, name, std::move(fn), delay, period, true);
}

void Behaviour::Invoke(const std::string& name, std::function<void()> fn, float delay) {
  GetScene().AddInvoke(this, name, std::move(fn), delay, 0, false);
}

void Behaviour::CancelInvoke(const std::string& name) { GetScene().CancelInvoke(this, &name); }
// The null pointer stands for no particular name, where the overload above passes one.
void Behaviour::CancelInvoke() { GetScene().CancelInvoke(this, nullptr); }
bool Behaviour::IsInvoking(const std::string& name) const { return GetScene().IsInvoking(this, name); }

void Behaviour::StartSequence(Sequence seq) { GetScene().AddSequence(this, std::move(seq)); }
void Behaviour::StopAllSequences() { GetScene().StopSequences(this); }

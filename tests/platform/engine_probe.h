// A behaviour that writes every moment it reaches into the event log, as "<label>.<moment>".
#pragma once
#include <string>
#include <utility>

#include "engine_fixture.h"
#include "platform/Behaviour.h"
#include "platform/SceneObject.h"

// Turns each engine callback into one log line that begins with the label, so a test can compare
// the call order across objects as a plain list of strings; trigger lines also carry the other
// object's name.
class Probe : public Behaviour {
 public:
  explicit Probe(std::string label) : label(std::move(label)) {}
  void Awake() override { Note(label + ".Awake"); }
  void Start() override { Note(label + ".Start"); }
  void FixedUpdate() override { Note(label + ".FixedUpdate"); }
  void Update() override { Note(label + ".Update"); }
  void LateUpdate() override { Note(label + ".LateUpdate"); }
  void OnTriggerEnter(SceneObject& other) override { Note(label + ".Trigger:" + other.Name()); }
  void OnDestroy() override { Note(label + ".OnDestroy"); }
  std::string label;
};

// N only sets the static ExecutionOrder; construction and logging come from Probe.
template <int N>
class OrderedProbe : public Probe {
 public:
  static constexpr int ExecutionOrder = N;
  using Probe::Probe;
};

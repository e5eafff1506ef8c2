// An object template: a named function that fills a fresh root object with its components and
// children. Spawning one builds a new tree; nothing is pooled or shared between copies.
#pragma once
#include <functional>
#include <string>

class SceneObject;

struct Template {
  std::string name;
  std::function<void(SceneObject&)> build;
  explicit operator bool() const { return static_cast<bool>(build); }
};

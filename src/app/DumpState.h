// The --dump-state JSON: scene, time, frames, every game-wide static by owner and name, active
// objects per tag, texts, active flags and positions of named objects.
#pragma once
#include <string>

class Scene;

std::string DumpStateJson(const Scene& scene);
std::string JsonEscape(const std::string& s);

/*
 * Takes a snapshot of the running game as one JSON text, joining what the given scene holds with
 * process-wide state such as time, registered statics, sound and advert counts, and settings.
 * DumpStateJson writes the sections in a fixed order into a single stream, and the helpers above
 * it turn strings, numbers and typed static pointers into JSON values. Names, tags and texts pass
 * through std::map first, so those sections come out sorted by key, while statics and settings
 * keep the order of their registries.
 */
#include "app/DumpState.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>

#include "platform/Adverts.h"
#include "platform/Audio.h"
#include "platform/Camera.h"
#include "platform/Haptics.h"
#include "platform/KeyFocus.h"
#include "platform/Render.h"
#include "platform/Scene.h"
#include "platform/Statics.h"
#include "platform/Time.h"
#include "state/FeelSettings.h"

// Returns the text with its surrounding quotes already added, so callers must not add their own;
// an empty string gives a pair of quotes.
std::string JsonEscape(const std::string& s) {
  std::string out;
  out.reserve(s.size() + 2);
  // Reading bytes as unsigned keeps those from 0x80 up out of the control-character test below, so
  // multi-byte UTF-8 text passes through unchanged.
  for (unsigned char c : s) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out += buf;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  return "\"" + out + "\"";
}

namespace {
// JSON has no NaN or infinity, so those become null and the document still parses.
std::string Number(double v) {
  if (!std::isfinite(v)) return "null";
  char buf[32];
  // Nine significant digits are enough to tell any two floats apart; 0.1f, widened to double,
  // prints as 0.100000001.
  std::snprintf(buf, sizeof buf, "%.9g", v);
  return buf;
}

std::string ValueJson(const Statics::Ref& ref) {
  return std::visit(
      [](auto* p) -> std::string {
        using T = std::remove_pointer_t<decltype(p)>;
        // The branches must be constexpr because the lambda is compiled once per pointer type, and
        // JsonEscape would not accept an int or a float.
        if constexpr (std::is_same_v<T, bool>) return *p ? "true" : "false";
        else if constexpr (std::is_same_v<T, int>) return std::to_string(*p);
        else if constexpr (std::is_same_v<T, float>) return Number(*p);
        else return JsonEscape(*p);
      },
      ref);
}
}  // namespace

std::string DumpStateJson(const Scene& scene) {
  std::ostringstream j;
  j << "{\"scene\": " << JsonEscape(scene.Name()) << ", \"time\": " << Number(Time::time)
    << ", \"frames\": " << Time::frameCount << ",\n \"view\": ";
  // The play camera's visible world rectangle, in scenes that play through one.
  if (scene.playView) {
    const Rect v = Camera::View();
    j << "[" << Number(v.xmin) << ", " << Number(v.ymin) << ", " << Number(v.xmax) << ", " << Number(v.ymax) << "]";
  } else {
    j << "null";
  }
  // The button the focus ring is on, while keys drive the screen (absent otherwise).
  if (KeyFocus::Showing() && KeyFocus::Focused())
    j << ",\n \"focus\": " << JsonEscape(KeyFocus::Focused()->Object().Name());
  j << ",\n \"statics\": {";

  // Owners in the order they were registered, names within them likewise.
  std::vector<std::string> owners;
  // Holds pointers to the registry's entries, not copies, so the registry must not change until
  // the statics are written.
  std::map<std::string, std::vector<const Statics::Entry*>> byOwner;
  for (const auto& e : Statics::All()) {
    // This test has to come before the indexing below, which creates the key and would hide a new
    // owner.
    if (!byOwner.count(e.owner)) owners.push_back(e.owner);
    byOwner[e.owner].push_back(&e);
  }
  for (size_t i = 0; i < owners.size(); ++i) {
    j << (i ? ",\n  " : "\n  ") << JsonEscape(owners[i]) << ": {";
    const auto& list = byOwner[owners[i]];
    for (size_t k = 0; k < list.size(); ++k)
      j << (k ? ", " : "") << JsonEscape(list[k]->name) << ": " << ValueJson(list[k]->ref);
    j << "}";
  }
  j << "},\n \"tags\": {";
  std::map<std::string, size_t> tags;
  scene.ForEachTag([&](const std::string& tag, size_t n) {
    // Tags with a count of zero are left out.
    if (n) tags[tag] = n;
  });
  bool first = true;
  for (auto& [tag, n] : tags) {
    j << (first ? "" : ", ") << JsonEscape(tag) << ": " << n;
    first = false;
  }

  // The first object of each name in creation order speaks for the name.
  std::map<std::string, const SceneObject*> named;
  std::map<std::string, std::string> texts;
  for (const SceneObject* o : scene.AllObjects()) {
    if (o->Name().empty()) continue;
    named.emplace(o->Name(), o);
    // Kept apart from the map above: if the first "Score" has no label and the second does, the
    // text comes from the second but the active flag and position from the first.
    if (auto* t = o->GetComponent<TextLabel>()) texts.emplace(o->Name(), t->text);
  }
  j << "},\n \"texts\": {";
  first = true;
  for (auto& [name, text] : texts) {
    j << (first ? "\n  " : ",\n  ") << JsonEscape(name) << ": " << JsonEscape(text);
    first = false;
  }
  j << "},\n \"active\": {";
  first = true;
  for (auto& [name, o] : named) {
    j << (first ? "\n  " : ",\n  ") << JsonEscape(name) << ": " << (o->ActiveInHierarchy() ? "true" : "false");
    first = false;
  }
  j << "},\n \"positions\": {";
  first = true;
  for (auto& [name, o] : named) {
    // Only x and y are written; z is dropped.
    Vec3 p = o->Position();
    j << (first ? "\n  " : ",\n  ") << JsonEscape(name) << ": [" << Number(p.x) << ", " << Number(p.y) << "]";
    first = false;
  }
  j << "},\n \"sounds\": {";
  first = true;
  for (auto& [clip, count] : Audio::PlayCounts()) {
    j << (first ? "\n  " : ",\n  ") << JsonEscape(clip) << ": " << count;
    first = false;
  }
  j << "},\n \"adverts\": {";
  first = true;
  for (auto& [placement, count] : Advertisement::ShowCounts()) {
    j << (first ? "\n  " : ",\n  ") << JsonEscape(placement) << ": " << count;
    first = false;
  }
  // The volume each clip last reached the sound device with, and the vibration pulses sent.
  j << "},\n \"mixer\": {";
  first = true;
  for (auto& [clip, volume] : Audio::DeviceVolumes()) {
    j << (first ? "\n  " : ",\n  ") << JsonEscape(clip) << ": " << Number(volume);
    first = false;
  }
  j << "},\n \"vibrations\": {";
  first = true;
  for (auto& [name, count] : Haptics::PulseCounts()) {
    j << (first ? "\n  " : ",\n  ") << JsonEscape(name) << ": " << count;
    first = false;
  }
  // The settings of our own, by their keys in the preferences store, as the game reads them.
  j << "},\n \"settings\": {";
  first = true;
  for (const feel_settings::Setting* setting : feel_settings::All()) {
    j << (first ? "\n  " : ",\n  ") << JsonEscape(setting->key) << ": " << feel_settings::Get(*setting);
    first = false;
  }
  // The first brace closes the settings, the second the whole document.
  j << "}}\n";
  return j.str();
}

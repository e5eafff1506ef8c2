#include "platform/Assets.h"

#include <map>
#include <memory>

namespace {
struct PictureEntry {
  std::string name;
  std::function<PixelImage()> generate;
  std::unique_ptr<PixelImage> image;
};
std::vector<PictureEntry>& PictureTable() {
  static std::vector<PictureEntry> table(1);  // slot 0 is "none"
  return table;
}
struct SoundEntry {
  std::function<SoundClip()> generate;
  std::unique_ptr<SoundClip> clip;
};
std::map<std::string, SoundEntry>& SoundTable() {
  static std::map<std::string, SoundEntry> table;
  return table;
}
}  // namespace

PictureId Pictures::Register(const std::string& name, std::function<PixelImage()> generate) {
  auto& t = PictureTable();
  for (size_t i = 1; i < t.size(); ++i)
    if (t[i].name == name) {
      t[i].generate = std::move(generate);
      t[i].image.reset();
      return static_cast<PictureId>(i);
    }
  t.push_back({name, std::move(generate), nullptr});
  return static_cast<PictureId>(t.size() - 1);
}

PictureId Pictures::Find(const std::string& name) {
  auto& t = PictureTable();
  for (size_t i = 1; i < t.size(); ++i)
    if (t[i].name == name) return static_cast<PictureId>(i);
  return 0;
}

const std::string& Pictures::Name(PictureId id) {
  auto& t = PictureTable();
  static const std::string none;
  return id > 0 && static_cast<size_t>(id) < t.size() ? t[id].name : none;
}

const PixelImage& Pictures::Get(PictureId id) {
  auto& t = PictureTable();
  static const PixelImage empty;
  if (id <= 0 || static_cast<size_t>(id) >= t.size()) return empty;
  auto& e = t[id];
  if (!e.image) e.image = std::make_unique<PixelImage>(e.generate ? e.generate() : PixelImage{});
  return *e.image;
}

int Pictures::Count() { return static_cast<int>(PictureTable().size()) - 1; }

void Sounds::Register(const std::string& name, std::function<SoundClip()> generate) {
  SoundTable()[name] = {std::move(generate), nullptr};
}

bool Sounds::Has(const std::string& name) { return SoundTable().count(name) > 0; }

const SoundClip& Sounds::Get(const std::string& name) {
  static const SoundClip empty;
  auto it = SoundTable().find(name);
  if (it == SoundTable().end()) return empty;
  if (!it->second.clip) it->second.clip = std::make_unique<SoundClip>(it->second.generate ? it->second.generate() : SoundClip{});
  return *it->second.clip;
}

std::vector<std::string> Sounds::Names() {
  std::vector<std::string> out;
  for (auto& [k, v] : SoundTable()) out.push_back(k);
  return out;
}

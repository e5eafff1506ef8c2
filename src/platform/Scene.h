// The live scene: its objects, the tag and name indexes, the per-moment lists of behaviours in
// execution order, repeating calls, timed sequences, pending destruction and the physics world.
// One Scene lives for the whole run; loading a scene clears it (sparing kept objects) and rebuilds.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <queue>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/OrderedIndex.h"
#include "platform/Render.h"
#include "platform/SceneObject.h"
#include "platform/Tags.h"
#include "platform/Template.h"

class PhysicsWorld;
struct PhysicsContact;

class Scene {
 public:
  Scene();
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  static Scene& Current() { return *current_; }
  static bool HasCurrent() { return current_ != nullptr; }

  const std::string& Name() const { return name_; }
  // Whether the scene plays through the camera's play view (a round): the world is then drawn only
  // inside that view, and the rest of the window shows the backdrop dimmed. Cleared by a load.
  bool playView = false;

  // Creating objects. While a build is open, Awake waits until the whole tree is built.
  SceneObject* CreateObject(std::string name, SceneObject* parent = nullptr);
  SceneObject* Instantiate(const Template& tpl, std::optional<Vec3> position = std::nullopt,
                           std::optional<float> rotation = std::nullopt, SceneObject* parent = nullptr);
  void BeginBuild() { ++building_; }
  void EndBuild();

  // Takes effect at the end of the frame (after `delay` seconds of game time, if given).
  void Destroy(SceneObject* obj, float delay = 0);
  void KeepAcrossLoads(SceneObject* obj);

  // The object in `slot` while it is the one with `serial`; null once that one is freed.
  SceneObject* ObjectAt(uint32_t slot, uint64_t serial) const {
    if (slot >= slots_.size()) return nullptr;
    SceneObject* o = slots_[slot].get();
    return o && o->Serial() == serial ? o : nullptr;
  }
  // The first active object of that name in creation order. Find throws std::logic_error naming the
  // scene and the object when there is none (a scene without it is a fault of the scene); TryFind
  // answers null, for an object that stands only in some scenes or only at some moments.
  SceneObject* Find(const std::string& name) const;
  SceneObject* TryFind(const std::string& name) const;
  // Lookups by name so far (Find, TryFind and the objects' child lookups), so a test can show that
  // a routine run every step looks nothing up.
  uint64_t NameLookups() const { return nameLookups_; }

  // The active objects of a tag, in creation order; each costs the size of its answer.
  SceneObject* TryFindWithTag(TagId tag) const;
  void FindAllWithTag(TagId tag, std::vector<SceneObject*>& out) const;
  std::vector<SceneObject*> FindAllWithTag(TagId tag) const;
  size_t CountWithTag(TagId tag) const;
  // The same by the tag's name, for tools and tests (TagId::Named: an undeclared name throws).
  SceneObject* TryFindWithTag(std::string_view tag) const { return TryFindWithTag(TagId::Named(tag)); }
  void FindAllWithTag(std::string_view tag, std::vector<SceneObject*>& out) const {
    FindAllWithTag(TagId::Named(tag), out);
  }
  std::vector<SceneObject*> FindAllWithTag(std::string_view tag) const { return FindAllWithTag(TagId::Named(tag)); }
  size_t CountWithTag(std::string_view tag) const { return CountWithTag(TagId::Named(tag)); }
  // Every tag that has had an index in this scene, with its count of active objects.
  template <class F>
  void ForEachTag(F&& f) const {
    for (size_t i = 0; i < tags_.size(); ++i) f(TagId::OfIndex(i).Name(), tags_[i].Size());
  }
  // Every live object, in creation order.
  std::vector<SceneObject*> AllObjects() const;
  size_t ObjectCount() const { return liveObjects_; }

  PhysicsWorld& Physics() { return *physics_; }

  // Components the renderer and the widget layer walk, in creation order.
  const std::vector<SpriteRenderer*>& Sprites() const { return sprites_; }
  const std::vector<TextLabel*>& Labels() const { return labels_; }
  const std::vector<Image*>& Images() const { return images_; }
  const std::vector<Button*>& Buttons() const { return buttons_; }
  const std::vector<Widget*>& Widgets() const { return widgets_; }
  const std::vector<ParticleEffect*>& Particles() const { return particles_; }

  // Frame passes, called by the engine in this order.
  void RunStarts();
  void RunFixedStep();
  void RunUpdate();
  void RunTimers();
  void RunLateUpdate();
  void EndFrame();
  // Not a frame pass: at any moment, between frames too (see Behaviour::OnApplicationPause).
  void RunApplicationPause(bool paused);

  // Empties the scene (kept objects stay) and names it for the builder that follows.
  void Clear(const std::string& newName);

  // Behaviour services (used through Behaviour's methods).
  void AddInvoke(Behaviour* owner, const std::string& name, std::function<void()> fn, float delay, float period,
                 bool repeat);
  void CancelInvoke(Behaviour* owner, const std::string* name);
  bool IsInvoking(const Behaviour* owner, const std::string& name) const;
  void AddSequence(Behaviour* owner, Sequence seq);
  void StopSequences(Behaviour* owner);

 private:
  friend class SceneObject;
  struct InvokeEntry {
    Behaviour* owner;
    std::string name;
    std::function<void()> fn;
    double next;
    float period;
    bool repeat;
    bool dead = false;
  };
  struct SeqEntry {
    Behaviour* owner;
    Sequence seq;
    bool killed = false;
  };
  struct DelayedDestroy {
    double time;
    uint64_t serial;
    uint32_t slot;
    bool operator>(const DelayedDestroy& o) const { return time != o.time ? time > o.time : serial > o.serial; }
  };
  using Buckets = std::map<int, std::vector<Behaviour*>>;

  void RegisterBehaviour(Behaviour* b);
  void OnComponentAdded(SceneObject* obj, Component* c);
  void AwakeObject(SceneObject* obj);
  void StartBehaviour(Behaviour* b);
  void RunPass(Buckets& buckets, void (Behaviour::*fn)());
  void OnActiveChanged(SceneObject* obj, bool nowActive);
  void OnTagChanged(SceneObject* obj, TagId oldTag);
  OrderedIndex& TagIndex(TagId tag) {
    if (tag.Index() >= tags_.size()) tags_.resize(tag.Index() + 1);
    return tags_[tag.Index()];
  }
  const OrderedIndex* TagIndexIfAny(TagId tag) const {
    return tag.Index() < tags_.size() ? &tags_[tag.Index()] : nullptr;
  }
  void OnNameChanged(SceneObject* obj, const std::string& oldName);
  void MarkDestroyed(SceneObject* obj);
  void DestroyNow(std::vector<SceneObject*>& doomed);
  static void Compact(Buckets& buckets);

  static inline Scene* current_ = nullptr;
  std::string name_;
  uint64_t nextSerial_ = 1;
  std::vector<std::unique_ptr<SceneObject>> slots_;
  std::vector<uint32_t> freeSlots_;
  size_t liveObjects_ = 0;
  std::vector<OrderedIndex> tags_;  // by the tag's id
  KeyedIndexes names_;
  mutable uint64_t nameLookups_ = 0;
  Buckets update_, fixed_, late_;
  bool listsDirty_ = false;
  std::vector<Behaviour*> pendingStart_;
  std::vector<SceneObject*> pendingAwake_;
  int building_ = 0;
  std::vector<std::unique_ptr<InvokeEntry>> invokes_;
  std::vector<std::unique_ptr<SeqEntry>> sequences_;
  SeqEntry* resuming_ = nullptr;
  std::priority_queue<DelayedDestroy, std::vector<DelayedDestroy>, std::greater<>> delayed_;
  std::vector<SceneObject*> destroyQueue_;
  // The other buffers of the lists above that a pass takes whole (see TakeForPass).
  std::vector<Behaviour*> spareStart_;
  std::vector<SceneObject*> spareAwake_, spareDestroy_;
  std::unique_ptr<PhysicsWorld> physics_;
  std::vector<PhysicsContact> contacts_;  // of the step being delivered
  std::vector<SpriteRenderer*> sprites_;
  std::vector<TextLabel*> labels_;
  std::vector<Image*> images_;
  std::vector<Button*> buttons_;
  std::vector<Widget*> widgets_;
  std::vector<ParticleEffect*> particles_;
};

// The calls behaviours use, on the current scene.
inline SceneObject* Instantiate(const Template& tpl) { return Scene::Current().Instantiate(tpl); }
inline SceneObject* Instantiate(const Template& tpl, Vec3 position, float rotation = 0) {
  return Scene::Current().Instantiate(tpl, position, rotation);
}
inline void Destroy(SceneObject* obj, float delay = 0) { Scene::Current().Destroy(obj, delay); }
inline SceneObject* FindObject(const std::string& name) { return Scene::Current().Find(name); }
inline SceneObject* TryFindObject(const std::string& name) { return Scene::Current().TryFind(name); }
inline SceneObject* TryFindWithTag(TagId tag) { return Scene::Current().TryFindWithTag(tag); }
inline SceneObject* TryFindWithTag(std::string_view tag) { return Scene::Current().TryFindWithTag(tag); }
inline std::vector<SceneObject*> FindObjectsWithTag(TagId tag) { return Scene::Current().FindAllWithTag(tag); }
inline std::vector<SceneObject*> FindObjectsWithTag(std::string_view tag) {
  return Scene::Current().FindAllWithTag(tag);
}
inline void DontDestroyOnLoad(SceneObject* obj) { Scene::Current().KeepAcrossLoads(obj); }

/*
 * Drives behaviours through their moments and owns the objects they sit on. An object lives in a
 * reusable slot and has a serial that grows with creation, which gives the indexes their order and
 * tells a new object from an old one in the same slot. Raw pointers to objects and components are
 * spread over many lists, so destruction is put off: Destroy marks and queues, and EndFrame has
 * DestroyNow take the pointers out of the lists before it frees the memory. Handlers may add to
 * the lists during a frame pass, so the passes walk them by index, to a fixed limit or as a batch
 * taken whole.
 */
#include "platform/Scene.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "platform/Behaviour.h"
#include "platform/Handle.h"
#include "platform/Physics.h"

namespace {
// Takes a list's items for a pass and leaves the list empty in the spare's room, so a pass that
// runs every frame swaps two buffers instead of growing a new one each time.
template <class T>
std::vector<T> TakeForPass(std::vector<T>& list, std::vector<T>& spare) {
  std::vector<T> batch = std::move(list);
  list = std::move(spare);
  list.clear();
  return batch;
}
// Hands the batch's buffer back after a pass. The larger of the two is kept as the spare, so the
// room settles at the size of the busiest pass.
template <class T>
void KeepRoom(std::vector<T>& batch, std::vector<T>& spare) {
  batch.clear();
  if (batch.capacity() > spare.capacity()) spare = std::move(batch);
}
}  // namespace

Scene::Scene() : physics_(std::make_unique<PhysicsWorld>()) { current_ = this; }

Scene::~Scene() {
  // The first Clear spares kept trees, so ordinary objects get their OnDestroy while the kept ones
  // still exist. With keep_ taken off, the second Clear removes the rest.
  Clear("");
  std::vector<SceneObject*> rest = AllObjects();
  for (auto* o : rest) o->keep_ = false;
  Clear("");
  if (current_ == this) current_ = nullptr;
}

SceneObject* Scene::CreateObject(std::string name, SceneObject* parent) {
  uint32_t slot;
  // A freed slot is used again, but the serial is always new. If slot 3 held serial 10 and now
  // holds serial 25, ObjectAt(3, 10) answers null instead of the newcomer.
  if (!freeSlots_.empty()) {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    slot = static_cast<uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  auto* obj = new SceneObject(this, std::move(name), nextSerial_++);
  slots_[slot].reset(obj);
  obj->slot_ = slot;
  ++liveObjects_;
  if (parent) {
    obj->parent_ = parent;
    parent->children_.push_back(obj);
    obj->activeInHierarchy_ = parent->activeInHierarchy_;
  }
  // The name and tag indexes hold active objects only, so a child made under an inactive parent is
  // entered when it becomes active.
  if (obj->activeInHierarchy_) {
    names_[obj->name_].Insert(obj->serial_, obj);
    TagIndex(obj->tag_).Insert(obj->serial_, obj);
  }
  return obj;
}

SceneObject* Scene::Instantiate(const Template& tpl, std::optional<Vec3> position, std::optional<float> rotation,
                                SceneObject* parent) {
  // Holding the build open delays Awake until the tree is complete and the given position and
  // rotation are set, so Awake sees the final placement.
  BeginBuild();
  SceneObject* root = CreateObject(tpl.name, parent);
  if (tpl.build) tpl.build(*root);
  if (position) root->SetPosition(*position);
  if (rotation) root->SetRotation(*rotation);
  EndBuild();
  return root;
}

void Scene::EndBuild() {
  // Builds nest, and only the outermost end wakes anything. An inactive object is dropped from the
  // batch with awakeDone_ still false, so OnActiveChanged wakes it when it is first activated.
  if (--building_ > 0) return;
  // Awake may build more trees; those wake in their own EndBuild.
  std::vector<SceneObject*> batch = TakeForPass(pendingAwake_, spareAwake_);
  for (auto* o : batch)
    if (!o->awakeDone_ && o->activeInHierarchy_) AwakeObject(o);
  KeepRoom(batch, spareAwake_);
}

void Scene::RegisterBehaviour(Behaviour* b) {
  b->serial_ = nextSerial_++;
  SceneObject* obj = b->ObjectPtr();
  if (b->moments_ & kMomentUpdate) update_[b->order_].push_back(b);
  if (b->moments_ & kMomentFixedUpdate) fixed_[b->order_].push_back(b);
  if (b->moments_ & kMomentLateUpdate) late_[b->order_].push_back(b);
  pendingStart_.push_back(b);
  if (!obj->activeInHierarchy_) return;
  if (building_ > 0) {
    // This catches only repeats in a row, as when one object gets several behaviours. An object
    // listed twice further apart is still woken once, because EndBuild tests awakeDone_.
    if (pendingAwake_.empty() || pendingAwake_.back() != obj) pendingAwake_.push_back(obj);
  } else if (obj->awakeDone_) {
    b->awoken_ = true;
    b->Awake();
  } else {
    AwakeObject(obj);
  }
}

void Scene::OnComponentAdded(SceneObject* obj, Component* c) {
  if (auto* rb = c->As<Rigidbody>()) {
    obj->rigidbody = rb;
    physics_->RequestBody(obj);
  } else if (c->Is<CircleCollider>() || c->Is<BoxCollider>()) {
    physics_->RequestBody(obj);
  } else if (auto* sp = c->As<SpriteRenderer>()) {
    sprites_.push_back(sp);
  } else if (auto* tl = c->As<TextLabel>()) {
    labels_.push_back(tl);
  } else if (auto* im = c->As<Image>()) {
    images_.push_back(im);
  } else if (auto* bt = c->As<Button>()) {
    buttons_.push_back(bt);
  } else if (auto* w = c->As<Widget>()) {
    widgets_.push_back(w);
    // The first Widget added is the one Widget::Of finds; later ones on the same object do not
    // replace it.
    if (!obj->widget) obj->widget = w;
  } else if (auto* pe = c->As<ParticleEffect>()) {
    particles_.push_back(pe);
  }
}

void Scene::AwakeObject(SceneObject* obj) {
  // Set before any Awake runs, so that a behaviour added by one takes the awakeDone_ branch of
  // RegisterBehaviour and wakes at once. The loop goes by index because such an addition can
  // reallocate components_.
  obj->awakeDone_ = true;
  // Components added by an Awake are woken by RegisterBehaviour itself.
  for (size_t i = 0; i < obj->components_.size(); ++i) {
    auto* b = obj->components_[i]->As<Behaviour>();
    if (b && !b->awoken_ && !b->dead_) {
      b->awoken_ = true;
      b->Awake();
      if (!obj->activeInHierarchy_) break;
    }
  }
}

void Scene::StartBehaviour(Behaviour* b) {
  b->started_ = true;
  b->Start();
}

void Scene::RunStarts() {
  if (pendingStart_.empty()) return;
  // The list is taken whole, so behaviours registered by a Start gather in the emptied list and do
  // not disturb this batch.
  std::vector<Behaviour*> batch = TakeForPass(pendingStart_, spareStart_);
  auto earlier = [](const Behaviour* a, const Behaviour* b) { return a->order_ < b->order_; };
  // A frame's few new behaviours are put in order in place (stably, as the sort below would);
  // the sort's scratch is for the many of a scene load.
  if (batch.size() <= 32) {
    for (size_t i = 1; i < batch.size(); ++i)
      for (size_t j = i; j > 0 && earlier(batch[j], batch[j - 1]); --j) std::swap(batch[j], batch[j - 1]);
  } else {
    std::stable_sort(batch.begin(), batch.end(), earlier);
  }
  for (size_t i = 0; i < batch.size(); ++i) {
    Behaviour* b = batch[i];
    // RunPass may already have started a behaviour that was still waiting here, and Start must not
    // run twice.
    if (b->dead_ || b->started_) continue;
    if (b->IsActiveAndEnabled() && b->awoken_) StartBehaviour(b);
    else pendingStart_.push_back(b);
  }
  KeepRoom(batch, spareStart_);
}

void Scene::RunPass(Buckets& buckets, void (Behaviour::*fn)()) {
  // Behaviours registered during the pass get serials from this limit up and are skipped until the
  // next pass. If nextSerial_ is 40 here, one made by a handler has 40 or more. Without the limit,
  // whether it ran now would depend on its order value.
  const uint64_t limit = nextSerial_;
  for (auto& [order, list] : buckets) {
    for (size_t i = 0; i < list.size(); ++i) {
      Behaviour* b = list[i];
      if (b->dead_ || b->serial_ >= limit || !b->enabled || !b->ObjectPtr()->activeInHierarchy_) continue;
      // Something enabled or activated since RunStarts gets its Start here, just before its first
      // call. Start can itself disable the behaviour or deactivate the object, so the conditions
      // are tested again after it.
      if (!b->started_) {
        if (!b->awoken_) continue;
        StartBehaviour(b);
        if (b->dead_ || !b->enabled || !b->ObjectPtr()->activeInHierarchy_) continue;
      }
      (b->*fn)();
    }
  }
}

void Scene::RunApplicationPause(bool paused) {
  for (SceneObject* o : AllObjects()) {
    if (o->destroyRequested_ || !o->activeInHierarchy_) continue;
    for (size_t i = 0; i < o->components_.size(); ++i) {
      auto* b = o->components_[i]->As<Behaviour>();
      if (b && b->started_ && !b->dead_ && b->enabled) b->OnApplicationPause(paused);
    }
  }
}

void Scene::RunFixedStep() {
  RunPass(fixed_, &Behaviour::FixedUpdate);
  physics_->Step(Time::fixedDeltaTime);
  // Contacts are copied out: a handler may spawn bodies or step nothing, but must not see the list move.
  contacts_ = physics_->Contacts();
  // An object destroyed in this frame still takes its contacts for the rest of the frame (objects
  // destroyed in an earlier one are gone by now); a deactivated one takes none.
  auto deliver = [](SceneObject* to, SceneObject* other) {
    for (size_t i = 0; i < to->components_.size(); ++i) {
      auto* b = to->components_[i]->As<Behaviour>();
      if (b && (b->moments_ & kMomentTrigger) && b->enabled && !b->dead_) b->OnTriggerEnter(*other);
    }
  };
  for (auto& c : contacts_) {
    // Tested for each contact as it comes up, so an object deactivated by a handler takes no part
    // in the contacts after it.
    if (!c.a->activeInHierarchy_ || !c.b->activeInHierarchy_) continue;
    deliver(c.a, c.b);
    deliver(c.b, c.a);
  }
}

void Scene::RunUpdate() { RunPass(update_, &Behaviour::Update); }
void Scene::RunLateUpdate() { RunPass(late_, &Behaviour::LateUpdate); }

namespace {
// How far before its due time a call may run, for the rounding of summed frame times.
constexpr double kTimerSlack = 1e-7;
}  // namespace

void Scene::RunTimers() {
  // The count is fixed before the loop, so a call added by another call waits for the next
  // RunTimers. Entries are held by pointer, so e stays valid when invokes_ grows.
  for (size_t i = 0, n = invokes_.size(); i < n; ++i) {
    InvokeEntry* e = invokes_[i].get();
    int guard = 0;
    // A repeating call catches up on a long frame: due at 1.0 with period 0.5, at time 2.1 it runs
    // for 1.0, 1.5 and 2.0 and is next due at 2.5. The guard ends the catching up after 1001
    // rounds in one frame.
    while (!e->dead && Time::time + kTimerSlack >= e->next) {
      SceneObject* obj = e->owner->ObjectPtr();
      // The entry is settled before its function runs, so the function can cancel or schedule the
      // same name again, and IsInvoking no longer counts a single call that is running.
      if (!e->repeat) {
        e->dead = true;
        --e->owner->liveInvokes_;
      } else {
        // A period of 0 or less runs the call once in each frame in which game time moves on:
        // never twice in one frame, and not while the game is paused.
        e->next = e->period > 0 ? e->next + e->period : Time::time + kTimerSlack * 2;
      }
      // On an inactive object the turn is used up without a call: a single call is lost, a
      // repeating one moves on to its next time.
      if (obj->activeInHierarchy_) e->fn();
      if (e->period <= 0 || ++guard > 1000) break;
    }
  }
  std::erase_if(invokes_, [](const auto& e) { return e->dead; });

  for (size_t i = 0, n = sequences_.size(); i < n; ++i) {
    SeqEntry* e = sequences_[i].get();
    if (e->killed || !e->seq.Due()) continue;
    // Lets StopSequences recognise the sequence that is running. Destroying a coroutine that has
    // not suspended is undefined, so a sequence that stops itself is only marked there and is
    // reset below.
    resuming_ = e;
    e->seq.Resume();
    resuming_ = nullptr;
    // A sequence stopped during its own Resume was already taken off the owner's count, so it must
    // not be subtracted again.
    if (e->seq.Done() && !e->killed) {
      e->killed = true;
      --e->owner->liveSequences_;
    }
    if (e->killed) e->seq.Reset();
  }
  std::erase_if(sequences_, [](const auto& e) { return e->killed; });
}

void Scene::AddInvoke(Behaviour* owner, const std::string& name, std::function<void()> fn, float delay, float period,
                      bool repeat) {
  auto e = std::make_unique<InvokeEntry>();
  e->owner = owner;
  e->name = name;
  e->fn = std::move(fn);
  // The first call comes after the delay, not the period: delay 2 and period 0.5 added at time 10
  // give 12, 12.5, 13.
  e->next = Time::time + delay;
  e->period = period;
  e->repeat = repeat;
  ++owner->liveInvokes_;
  invokes_.push_back(std::move(e));
}

void Scene::CancelInvoke(Behaviour* owner, const std::string* name) {
  if (owner->liveInvokes_ == 0) return;
  for (auto& e : invokes_) {
    if (e->dead || e->owner != owner || (name && e->name != *name)) continue;
    // Entries are only marked, because a cancel can come from inside RunTimers while it walks the
    // list; erasing is left to the end of that pass or to DestroyNow. A null name cancels all of
    // the owner's calls.
    e->dead = true;
    --owner->liveInvokes_;
  }
}

bool Scene::IsInvoking(const Behaviour* owner, const std::string& name) const {
  if (owner->liveInvokes_ == 0) return false;
  for (auto& e : invokes_)
    if (!e->dead && e->owner == owner && e->name == name) return true;
  return false;
}

void Scene::AddSequence(Behaviour* owner, Sequence seq) {
  if (seq.Done()) return;
  // Deactivation stops sequences, so an inactive object may not begin one either.
  if (!owner->ObjectPtr()->activeInHierarchy_ || owner->dead_) return;
  auto e = std::make_unique<SeqEntry>();
  e->owner = owner;
  e->seq = std::move(seq);
  ++owner->liveSequences_;
  sequences_.push_back(std::move(e));
}

void Scene::StopSequences(Behaviour* owner) {
  if (owner->liveSequences_ == 0) return;
  for (auto& e : sequences_) {
    if (e->killed || e->owner != owner) continue;
    e->killed = true;
    --owner->liveSequences_;
    // The running one is freed once it has yielded back to the timer pass.
    if (e.get() != resuming_) e->seq.Reset();
  }
}

void Scene::OnActiveChanged(SceneObject* obj, bool nowActive) {
  if (nowActive) {
    names_[obj->name_].Insert(obj->serial_, obj);
    TagIndex(obj->tag_).Insert(obj->serial_, obj);
  } else {
    names_[obj->name_].Remove(obj->serial_);
    TagIndex(obj->tag_).Remove(obj->serial_);
  }
  physics_->SetBodyEnabled(obj, nowActive);
  // Sequences end for good when their object is deactivated and do not resume on activation.
  // Invokes stay scheduled, and RunTimers holds back their functions meanwhile.
  if (!nowActive) {
    for (auto& c : obj->components_)
      if (auto* b = c->As<Behaviour>()) StopSequences(b);
  } else if (!obj->awakeDone_) {
    if (building_ > 0) pendingAwake_.push_back(obj);
    else AwakeObject(obj);
  }
}

void Scene::OnTagChanged(SceneObject* obj, TagId oldTag) {
  if (!obj->activeInHierarchy_) return;
  TagIndex(oldTag).Remove(obj->serial_);
  TagIndex(obj->tag_).Insert(obj->serial_, obj);
}

void Scene::OnNameChanged(SceneObject* obj, const std::string& oldName) {
  // An inactive object has no index entry to move; activation enters it under the name it has by
  // then.
  if (!obj->activeInHierarchy_) return;
  names_[oldName].Remove(obj->serial_);
  names_[obj->name_].Insert(obj->serial_, obj);
}

SceneObject* Scene::TryFind(const std::string& name) const {
  ++nameLookups_;
  const OrderedIndex* index = names_.Find(name);
  return index ? index->First() : nullptr;
}

SceneObject* Scene::Find(const std::string& name) const {
  if (SceneObject* found = TryFind(name)) return found;
  throw std::logic_error("the scene \"" + name_ + "\" has no object named \"" + name + "\"");
}

SceneObject* Scene::TryFindWithTag(TagId tag) const {
  const OrderedIndex* index = TagIndexIfAny(tag);
  return index ? index->First() : nullptr;
}

void Scene::FindAllWithTag(TagId tag, std::vector<SceneObject*>& out) const {
  const OrderedIndex* index = TagIndexIfAny(tag);
  if (!index) {
    out.clear();
    return;
  }
  index->CopyTo(out);
}

std::vector<SceneObject*> Scene::FindAllWithTag(TagId tag) const {
  std::vector<SceneObject*> out;
  FindAllWithTag(tag, out);
  return out;
}

size_t Scene::CountWithTag(TagId tag) const {
  const OrderedIndex* index = TagIndexIfAny(tag);
  return index ? index->Size() : 0;
}

std::vector<SceneObject*> Scene::AllObjects() const {
  std::vector<SceneObject*> out;
  out.reserve(liveObjects_);
  for (auto& s : slots_)
    if (s) out.push_back(s.get());
  // Slots are reused, so their order is not creation order: a new object may sit in slot 0 while
  // older ones sit further on.
  std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->serial_ < b->serial_; });
  return out;
}

// The mark goes on the root because Clear asks each object's root, so the whole tree is kept even
// when a child is passed.
void Scene::KeepAcrossLoads(SceneObject* obj) { obj->Root()->keep_ = true; }

void Scene::MarkDestroyed(SceneObject* obj) {
  // Keeps an object from being queued twice, for instance when a child is destroyed first and its
  // parent later in the same frame.
  if (obj->destroyRequested_) return;
  obj->destroyRequested_ = true;
  destroyQueue_.push_back(obj);
  for (auto* ch : obj->children_) MarkDestroyed(ch);
}

void Scene::Destroy(SceneObject* obj, float delay) {
  if (!obj || obj->destroyRequested_) return;
  if (delay > 0) {
    // Stored as slot and serial, not as a pointer, since the object may be freed before the time
    // comes; EndFrame then gets null from ObjectAt and drops the request.
    delayed_.push({Time::time + delay, obj->serial_, obj->slot_});
    return;
  }
  MarkDestroyed(obj);
}

void Scene::EndFrame() {
  while (!delayed_.empty() && delayed_.top().time <= Time::time + 1e-7) {
    DelayedDestroy d = delayed_.top();
    delayed_.pop();
    if (SceneObject* o = ObjectAt(d.slot, d.serial)) MarkDestroyed(o);
  }
  if (destroyQueue_.empty()) return;
  // An OnDestroy that destroys something else adds to the emptied queue, so that object goes at
  // the next EndFrame.
  std::vector<SceneObject*> doomed = TakeForPass(destroyQueue_, spareDestroy_);
  DestroyNow(doomed);
  KeepRoom(doomed, spareDestroy_);
}

void Scene::DestroyNow(std::vector<SceneObject*>& doomed) {
  // Every OnDestroy runs before anything is taken apart, so a handler can still reach the other
  // doomed objects. Behaviours that never awoke get none.
  for (auto* obj : doomed)
    for (auto& c : obj->components_)
      if (auto* b = c->As<Behaviour>(); b && b->awoken_) b->OnDestroy();
  for (auto* obj : doomed) {
    for (auto& c : obj->components_) {
      if (auto* b = c->As<Behaviour>()) {
        // Coming after the OnDestroy calls, this also removes calls and sequences that those
        // handlers added.
        CancelInvoke(b, nullptr);
        StopSequences(b);
        b->dead_ = true;
      }
    }
    physics_->RemoveBody(obj);
    if (obj->activeInHierarchy_) {
      names_[obj->name_].Remove(obj->serial_);
      TagIndex(obj->tag_).Remove(obj->serial_);
    }
  }
  physics_->DropRemovedRequests();
  listsDirty_ = true;
  // The test reads each component's object, so the lists must be purged before the slots below are
  // reset.
  auto gone = [](const Component* c) { return c->ObjectPtr()->IsDestroyed(); };
  std::erase_if(sprites_, gone);
  std::erase_if(labels_, gone);
  std::erase_if(images_, gone);
  std::erase_if(buttons_, gone);
  std::erase_if(widgets_, gone);
  std::erase_if(particles_, gone);
  Compact(update_);
  Compact(fixed_);
  Compact(late_);
  std::erase_if(pendingStart_, [](const Behaviour* b) { return b->dead_; });
  std::erase_if(pendingAwake_, [](const SceneObject* o) { return o->destroyRequested_; });
  std::erase_if(invokes_, [](const auto& e) { return e->dead; });
  std::erase_if(sequences_, [](const auto& e) { return e->killed; });
  // Detach from surviving parents, then free children before parents are gone.
  for (auto* obj : doomed)
    if (obj->parent_ && !obj->parent_->destroyRequested_) std::erase(obj->parent_->children_, obj);
  for (auto* obj : doomed) {
    uint32_t slot = obj->slot_;
    freeSlots_.push_back(slot);
    --liveObjects_;
    slots_[slot].reset();
  }
}

void Scene::Compact(Buckets& buckets) {
  for (auto& [order, list] : buckets) std::erase_if(list, [](const Behaviour* b) { return b->dead_; });
}

void Scene::Clear(const std::string& newName) {
  std::vector<SceneObject*> doomed;
  for (auto& s : slots_)
    if (s && !s->Root()->keep_) {
      s->destroyRequested_ = true;
      doomed.push_back(s.get());
    }
  // Slot order says nothing about age, so sorting by serial gives the OnDestroy calls in creation
  // order.
  std::sort(doomed.begin(), doomed.end(), [](auto* a, auto* b) { return a->serial_ < b->serial_; });
  destroyQueue_.clear();
  DestroyNow(doomed);
  // Delayed destruction still applies to the kept objects.
  std::vector<DelayedDestroy> still;
  // A priority queue cannot be walked, so it is emptied, the requests whose object still exists
  // are set aside, and those are pushed back.
  for (; !delayed_.empty(); delayed_.pop()) {
    const DelayedDestroy& d = delayed_.top();
    if (ObjectAt(d.slot, d.serial)) still.push_back(d);
  }
  for (const auto& d : still) delayed_.push(d);
  // A fresh physics world for the new scene; kept objects get their bodies again.
  std::vector<SceneObject*> kept = AllObjects();
  physics_ = std::make_unique<PhysicsWorld>();
  for (auto* o : kept) {
    // These flags describe bodies in the world just replaced, so they are cleared before new ones
    // are requested.
    o->hasBody = false;
    o->hasBodyRequest = false;
    if (o->rigidbody || o->GetComponent<CircleCollider>() || o->GetComponent<BoxCollider>()) physics_->RequestBody(o);
  }
  name_ = newName;
  playView = false;
}

void handles::Missed(const char* what) {
  std::fprintf(stderr, "arena: a behaviour used %s through a kept reference\n", what);
  std::abort();
}

#include "platform/Assets.h"

#include <atomic>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace {
// A picture is made once, under its own lock, by the first of the frame loop and the worker to
// want it; `made` is set once it is whole, so taking a made picture takes no lock.
struct PictureEntry {
  PictureEntry(std::string name, std::function<PixelImage()> generate)
      : name(std::move(name)), generate(std::move(generate)) {}
  std::string name;
  std::function<PixelImage()> generate;
  std::unique_ptr<PixelImage> image;
  std::mutex mutex;
  std::atomic<const PixelImage*> made{nullptr};

  const PixelImage& Make() {
    std::lock_guard<std::mutex> lock(mutex);
    if (!image) image = std::make_unique<PixelImage>(generate ? generate() : PixelImage{});
    made.store(image.get(), std::memory_order_release);
    return *image;
  }
};
// Entries never move once made (a deque grows without moving them), so the worker keeps
// pointers to them while the frame loop registers more.
std::deque<PictureEntry>& PictureTable() {
  static std::deque<PictureEntry> table = [] {
    std::deque<PictureEntry> t;
    t.emplace_back("", nullptr);  // slot 0 is "none"
    return t;
  }();
  return table;
}
class PictureMaker {
 public:
  ~PictureMaker() { Stop(); }
  void Start(std::vector<PictureEntry*> queue) {
    if (worker_.joinable() || queue.empty()) return;
    stop_.store(false);
    worker_ = std::thread([this, queue = std::move(queue)] {
      for (PictureEntry* e : queue) {
        if (stop_.load(std::memory_order_relaxed)) break;
        if (!e->made.load(std::memory_order_acquire)) e->Make();
      }
    });
  }
  void Stop() {
    stop_.store(true);
    if (worker_.joinable()) worker_.join();
  }

 private:
  std::atomic<bool> stop_{false};
  std::thread worker_;
};
PictureMaker& PictureWorker() {
  static PictureMaker maker;
  return maker;
}
// A clip made in pieces, by the worker or by the frame loop, or finished at once by Get. Each piece
// runs under the mutex; the clip is written once, before `ready` is set, and never again.
struct PiecedClip {
  std::function<std::unique_ptr<SoundJob>()> start;
  std::mutex mutex;
  std::unique_ptr<SoundJob> job;
  SoundClip clip;
  std::atomic<bool> ready{false};

  // One piece; true once the clip is whole.
  bool Advance() {
    std::lock_guard<std::mutex> lock(mutex);
    if (ready.load(std::memory_order_relaxed)) return true;
    if (!job) job = start ? start() : nullptr;
    if (!job || job->Advance()) {
      if (job) clip = job->Take();
      job.reset();
      ready.store(true, std::memory_order_release);
    }
    return ready.load(std::memory_order_relaxed);
  }
  bool Ready() const { return ready.load(std::memory_order_acquire); }
};

struct SoundEntry {
  std::function<SoundClip()> generate;
  std::unique_ptr<SoundClip> clip;
  std::shared_ptr<PiecedClip> pieced;  // set for a clip made in pieces
};
std::map<std::string, SoundEntry>& SoundTable() {
  static std::map<std::string, SoundEntry> table;
  return table;
}

// The background making. The queue is set before the worker starts and not changed while it
// runs; `next` belongs to whoever does the pieces (the worker, or the frame loop).
class ClipMaker {
 public:
  ~ClipMaker() { Stop(); }

  void Start(bool onThread) {
    if (making_) return;
    queue_.clear();
    next_ = 0;
    for (auto& [name, e] : SoundTable())
      if (e.pieced && !e.pieced->Ready()) queue_.push_back(e.pieced);
    if (queue_.empty()) return;
    making_ = true;
    stop_.store(false);
    onThread_ = onThread && Sounds::kThreads;
    if (onThread_)
      worker_ = std::thread([this] {
        while (!stop_.load(std::memory_order_relaxed) && Piece()) {}
      });
  }
  void NextPiece() {
    if (making_ && !onThread_ && !Piece()) making_ = false;
  }
  void Stop() {
    stop_.store(true);
    if (worker_.joinable()) worker_.join();
    queue_.clear();
    making_ = false;
  }

 private:
  // Does one piece of the first clip not yet whole; false when none is left.
  bool Piece() {
    while (next_ < queue_.size() && queue_[next_]->Ready()) ++next_;
    if (next_ == queue_.size()) return false;
    queue_[next_]->Advance();
    return true;
  }

  std::vector<std::shared_ptr<PiecedClip>> queue_;
  size_t next_ = 0;
  bool making_ = false;
  bool onThread_ = false;
  std::atomic<bool> stop_{false};
  std::thread worker_;
};
ClipMaker& Maker() {
  static ClipMaker maker;
  return maker;
}
}  // namespace

SoundClip FinishSoundJob(SoundJob& job) {
  while (!job.Advance()) {}
  return job.Take();
}

PictureId Pictures::Register(const std::string& name, std::function<PixelImage()> generate) {
  auto& t = PictureTable();
  for (size_t i = 1; i < t.size(); ++i)
    if (t[i].name == name) {
      std::lock_guard<std::mutex> lock(t[i].mutex);
      t[i].generate = std::move(generate);
      t[i].image.reset();
      t[i].made.store(nullptr, std::memory_order_release);
      return static_cast<PictureId>(i);
    }
  t.emplace_back(name, std::move(generate));
  return static_cast<PictureId>(t.size() - 1);
}

PictureId Pictures::TryFind(const std::string& name) {
  auto& t = PictureTable();
  for (size_t i = 1; i < t.size(); ++i)
    if (t[i].name == name) return static_cast<PictureId>(i);
  return 0;
}

PictureId Pictures::Find(const std::string& name) {
  if (const PictureId id = TryFind(name)) return id;
  throw std::logic_error("there is no picture named \"" + name + "\"");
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
  if (const PixelImage* made = e.made.load(std::memory_order_acquire)) return *made;
  return e.Make();
}

void Pictures::StartMaking(const std::vector<std::string>& first) {
  if (!Sounds::kThreads) return;
  auto& t = PictureTable();
  std::vector<PictureEntry*> queue;
  std::vector<bool> queued(t.size(), false);
  for (const std::string& name : first)
    if (PictureId id = Find(name); id > 0 && !queued[static_cast<size_t>(id)]) {
      queue.push_back(&t[static_cast<size_t>(id)]);
      queued[static_cast<size_t>(id)] = true;
    }
  for (size_t i = 1; i < t.size(); ++i)
    if (!queued[i]) queue.push_back(&t[i]);
  PictureWorker().Start(std::move(queue));
}

void Pictures::StopMaking() { PictureWorker().Stop(); }

int Pictures::Count() { return static_cast<int>(PictureTable().size()) - 1; }

void Sounds::Register(const std::string& name, std::function<SoundClip()> generate) {
  SoundTable()[name] = {std::move(generate), nullptr, nullptr};
}

void Sounds::RegisterInPieces(const std::string& name, std::function<std::unique_ptr<SoundJob>()> start) {
  auto pieced = std::make_shared<PiecedClip>();
  pieced->start = std::move(start);
  SoundTable()[name] = {nullptr, nullptr, std::move(pieced)};
}

bool Sounds::Ready(const std::string& name) {
  auto it = SoundTable().find(name);
  return it == SoundTable().end() || !it->second.pieced || it->second.pieced->Ready();
}

void Sounds::StartMaking(bool onThread) { Maker().Start(onThread); }
void Sounds::MakeNextPiece() { Maker().NextPiece(); }
void Sounds::StopMaking() { Maker().Stop(); }

bool Sounds::Has(const std::string& name) { return SoundTable().count(name) > 0; }

const SoundClip& Sounds::Get(const std::string& name) {
  static const SoundClip empty;
  auto it = SoundTable().find(name);
  if (it == SoundTable().end()) return empty;
  if (auto& pieced = it->second.pieced) {
    while (!pieced->Advance()) {}
    return pieced->clip;
  }
  if (!it->second.clip)
    it->second.clip = std::make_unique<SoundClip>(it->second.generate ? it->second.generate() : SoundClip{});
  return *it->second.clip;
}

std::vector<std::string> Sounds::Names() {
  std::vector<std::string> out;
  for (auto& [k, v] : SoundTable()) out.push_back(k);
  return out;
}

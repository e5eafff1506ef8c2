// Objects of one tag or one name in creation order. Insertion of a new object is O(1), removal
// O(log n) plus amortised compaction, and walking costs the number of live entries. The first
// live entry is remembered, so the first-of lookup never walks the holes the oldest objects left.
#pragma once
#include <algorithm>
#include <cstdint>
#include <vector>

class SceneObject;

class OrderedIndex {
 public:
  void Insert(uint64_t serial, SceneObject* obj) {
    Entry e{serial, obj};
    if (entries_.empty() || entries_.back().serial < serial) {
      entries_.push_back(e);
    } else {
      auto it = std::lower_bound(entries_.begin(), entries_.end(), serial,
                                 [](const Entry& a, uint64_t s) { return a.serial < s; });
      const size_t at = static_cast<size_t>(it - entries_.begin());
      if (at < head_) head_ = at;
      if (it != entries_.end() && it->serial == serial) {
        if (!it->obj) ++live_, --holes_;
        it->obj = obj;
        return;
      }
      entries_.insert(it, e);
    }
    ++live_;
  }
  void Remove(uint64_t serial) {
    auto it = std::lower_bound(entries_.begin(), entries_.end(), serial,
                               [](const Entry& a, uint64_t s) { return a.serial < s; });
    if (it == entries_.end() || it->serial != serial || !it->obj) return;
    it->obj = nullptr;
    --live_;
    ++holes_;
    if (holes_ > 16 && holes_ > live_) Compact();
  }
  SceneObject* First() const {
    while (head_ < entries_.size() && !entries_[head_].obj) ++head_;
    return head_ < entries_.size() ? entries_[head_].obj : nullptr;
  }
  template <class F>
  void ForEach(F&& f) const {
    for (size_t i = head_; i < entries_.size(); ++i)
      if (entries_[i].obj) f(entries_[i].obj);
  }
  size_t Size() const { return live_; }
  // Replaces `out` with the live entries.
  void CopyTo(std::vector<SceneObject*>& out) const {
    out.resize(live_);
    SceneObject** to = out.data();
    for (size_t i = head_; i < entries_.size(); ++i)
      if (SceneObject* o = entries_[i].obj) *to++ = o;
  }

 private:
  struct Entry {
    uint64_t serial;
    SceneObject* obj;
  };
  void Compact() {
    std::erase_if(entries_, [](const Entry& e) { return e.obj == nullptr; });
    holes_ = 0;
    head_ = 0;
  }
  std::vector<Entry> entries_;
  size_t live_ = 0;
  size_t holes_ = 0;
  mutable size_t head_ = 0;  // every entry before it is a hole
};

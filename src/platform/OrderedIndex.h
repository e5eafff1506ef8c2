// Objects of one tag or one name in creation order. Insertion of a new object is O(1), removal
// O(log n) plus amortised compaction, and walking costs the number of live entries. The first
// live entry is remembered, so the first-of lookup never walks the holes the oldest objects left.
#pragma once
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class SceneObject;

class OrderedIndex {
 public:
  void Insert(uint64_t serial, SceneObject* obj) {
    if (serials_.empty() || serials_.back() < serial) {
      serials_.push_back(serial);
      objs_.push_back(obj);
    } else {
      auto it = std::lower_bound(serials_.begin(), serials_.end(), serial);
      const size_t at = static_cast<size_t>(it - serials_.begin());
      if (at < head_) head_ = at;
      if (it != serials_.end() && *it == serial) {
        if (!objs_[at]) ++live_, --holes_;
        objs_[at] = obj;
        return;
      }
      serials_.insert(it, serial);
      objs_.insert(objs_.begin() + static_cast<std::ptrdiff_t>(at), obj);
    }
    ++live_;
  }
  void Remove(uint64_t serial) {
    auto it = std::lower_bound(serials_.begin(), serials_.end(), serial);
    if (it == serials_.end() || *it != serial) return;
    SceneObject*& obj = objs_[static_cast<size_t>(it - serials_.begin())];
    if (!obj) return;
    obj = nullptr;
    --live_;
    ++holes_;
    if (holes_ > 16 && holes_ > live_) Compact();
  }
  SceneObject* First() const {
    while (head_ < objs_.size() && !objs_[head_]) ++head_;
    return head_ < objs_.size() ? objs_[head_] : nullptr;
  }
  template <class F>
  void ForEach(F&& f) const {
    for (size_t i = head_; i < objs_.size(); ++i)
      if (objs_[i]) f(objs_[i]);
  }
  size_t Size() const { return live_; }
  // Replaces `out` with the live entries.
  void CopyTo(std::vector<SceneObject*>& out) const {
    if (holes_ == 0) {
      out.assign(objs_.begin(), objs_.end());
      return;
    }
    out.resize(live_);
    SceneObject** to = out.data();
    for (size_t i = head_; i < objs_.size(); ++i)
      if (SceneObject* o = objs_[i]) *to++ = o;
  }

 private:
  void Compact() {
    size_t kept = 0;
    for (size_t i = 0; i < objs_.size(); ++i)
      if (objs_[i]) {
        serials_[kept] = serials_[i];
        objs_[kept++] = objs_[i];
      }
    serials_.resize(kept);
    objs_.resize(kept);
    holes_ = 0;
    head_ = 0;
  }
  // Side by side, so that copying a list without holes is one block copy.
  std::vector<uint64_t> serials_;
  std::vector<SceneObject*> objs_;  // null: a hole
  size_t live_ = 0;
  size_t holes_ = 0;
  mutable size_t head_ = 0;  // every entry before it is a hole
};

// The indexes of every name (tags, being small ids, are a list by id). The last few keys looked up are remembered, so a
// lookup repeated every frame compares a few short strings instead of hashing one. A key once
// made stays for the life of the scene (its index may be empty), so the remembered ones stay valid.
class KeyedIndexes {
 public:
  OrderedIndex* Find(std::string_view key) const {
    for (const Recent& r : recent_)
      if (r.index && r.key == key) return r.index;
    auto it = map_.find(key);
    if (it == map_.end()) return nullptr;
    Remember(it->first, it->second);
    return &it->second;
  }
  OrderedIndex& operator[](const std::string& key) {
    if (OrderedIndex* found = Find(key)) return *found;
    auto [it, made] = map_.try_emplace(key);
    Remember(it->first, it->second);
    return it->second;
  }
  template <class F>
  void ForEach(F&& f) const {
    for (auto& [key, index] : map_) f(key, index);
  }

 private:
  struct Recent {
    std::string_view key;
    OrderedIndex* index = nullptr;
  };
  void Remember(const std::string& key, const OrderedIndex& index) const {
    recent_[next_] = {key, const_cast<OrderedIndex*>(&index)};
    next_ = (next_ + 1) % recent_.size();
  }
  // The same hash as std::hash<std::string>, taking a view too.
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  mutable std::unordered_map<std::string, OrderedIndex, Hash, std::equal_to<>> map_;
  mutable std::array<Recent, 8> recent_{};
  mutable size_t next_ = 0;
};

// Free lists of small blocks by size, for the scene objects and components a round spawns and
// destroys all the time: a freed block waits for the next one of its size, so a round whose
// population holds steady reaches the heap only while it grows, and its objects sit close together.
#pragma once
#include <cstddef>
#include <new>

namespace pool {
// Blocks of up to this many bytes come from the pool; larger ones from the heap.
inline constexpr std::size_t kLargest = 512;
void* Allocate(std::size_t size);
void Free(void* block, std::size_t size) noexcept;

// For the containers of pooled objects (an object's component list), so they come from the pool too.
template <class T>
struct Allocator {
  using value_type = T;
  Allocator() = default;
  template <class U>
  Allocator(const Allocator<U>&) {}
  T* allocate(std::size_t n) { return static_cast<T*>(Allocate(n * sizeof(T))); }
  void deallocate(T* p, std::size_t n) noexcept { Free(p, n * sizeof(T)); }
  template <class U>
  bool operator==(const Allocator<U>&) const {
    return true;
  }
};
}  // namespace pool

// What a class adds to have its objects, and those of every class derived from it, kept in the pool.
#define ARENA_POOLED                                                                                          \
  static void* operator new(std::size_t size) { return pool::Allocate(size); }                                \
  static void operator delete(void* block, std::size_t size) noexcept { pool::Free(block, size); }            \
  static void* operator new(std::size_t size, std::align_val_t align) { return ::operator new(size, align); } \
  static void operator delete(void* block, std::size_t, std::align_val_t align) noexcept {                    \
    ::operator delete(block, align);                                                                          \
  }

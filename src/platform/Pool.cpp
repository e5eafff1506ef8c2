#include "platform/Pool.h"

#include <new>
#include <vector>

namespace pool {
namespace {
// Under AddressSanitizer every block goes to the heap, so that a use after free is still caught.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
#else
constexpr bool kPooled = true;
#endif

constexpr std::size_t kGrain = 16;
constexpr std::size_t kClasses = kLargest / kGrain;
constexpr std::size_t kChunkBytes = 64 * 1024;

struct FreeBlock {
  FreeBlock* next;
};

// One per thread: a block freed on another thread than it was made on simply joins that
// thread's list. Chunks are never given back; they are the high-water mark of the population.
struct Lists {
  FreeBlock* free[kClasses] = {};
  char* chunk = nullptr;
  std::size_t left = 0;
};
thread_local Lists lists;

std::size_t ClassOf(std::size_t size) { return (size + kGrain - 1) / kGrain - 1; }
}  // namespace

void* Allocate(std::size_t size) {
  if (!kPooled || size == 0 || size > kLargest) return ::operator new(size);
  const std::size_t c = ClassOf(size);
  if (FreeBlock* b = lists.free[c]) {
    lists.free[c] = b->next;
    return b;
  }
  const std::size_t bytes = (c + 1) * kGrain;
  if (lists.left < bytes) {
    // The rest of the old chunk is too small for this class; it is left unused.
    lists.chunk = static_cast<char*>(::operator new (kChunkBytes, std::align_val_t{kGrain}));
    lists.left = kChunkBytes;
  }
  void* block = lists.chunk;
  lists.chunk += bytes;
  lists.left -= bytes;
  return block;
}

void Free(void* block, std::size_t size) noexcept {
  if (!block) return;
  if (!kPooled || size == 0 || size > kLargest) {
    ::operator delete(block);
    return;
  }
  auto* b = static_cast<FreeBlock*>(block);
  const std::size_t c = ClassOf(size);
  b->next = lists.free[c];
  lists.free[c] = b;
}
}  // namespace pool

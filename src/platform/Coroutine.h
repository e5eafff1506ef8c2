// The C++20 coroutine names the engine uses, in a namespace of our own (`coro::`), from <coroutine>
// or, on standard libraries that still ship them only as <experimental/coroutine> (the libc++ of
// the web toolchain), from there. Nothing is added to namespace std.
#pragma once
#if __has_include(<coroutine>)
#include <coroutine>
namespace coro {
using std::coroutine_handle;
using std::noop_coroutine;
using std::suspend_always;
using std::suspend_never;
}  // namespace coro
#else
#include <experimental/coroutine>
// coroutine_traits stays in std::experimental, where this compiler looks for it.
namespace coro {
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace coro
#endif

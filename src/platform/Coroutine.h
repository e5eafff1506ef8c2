// The C++20 coroutine names in std, also on standard libraries that still ship them only as
// <experimental/coroutine> (the libc++ of the web toolchain).
#pragma once
#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
// coroutine_traits stays in std::experimental, where this compiler looks for it.
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif

// What kind of program this build makes. A web page runs one program of its own: it has no
// threads, cannot end itself and cannot start another program beside it.
#pragma once

namespace build {
#ifdef __EMSCRIPTEN__
inline constexpr bool kWebPage = true;
#else
inline constexpr bool kWebPage = false;
#endif
}  // namespace build

// Preloaded into the game by tools/first-frame.sh: writes how long after the launch the first
// frame was presented (the launch time comes from the script, taken just before it starts the
// game), then lets the game go on or, with FIRST_PRESENT_EXIT=1, ends it there.
#include <dlfcn.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>

struct SDL_Renderer;

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
  using Present = void (*)(SDL_Renderer*);
  static Present real = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
  static bool done = false;
  real(renderer);
  if (done) return;
  done = true;
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  const char* start = std::getenv("FIRST_PRESENT_START_NS");
  if (start) {
    const double ms =
        (static_cast<double>(now.tv_sec) * 1e9 + static_cast<double>(now.tv_nsec) - std::strtod(start, nullptr)) / 1e6;
    std::fprintf(stderr, "first frame presented %.1f ms after launch\n", ms);
  }
  if (const char* exitNow = std::getenv("FIRST_PRESENT_EXIT"); exitNow && exitNow[0] == '1') std::_Exit(0);
}

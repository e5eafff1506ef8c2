#include "app/Cli.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <memory>
#include <stdexcept>

#include "app/Autoplay.h"
#include "app/DumpState.h"
#include "app/InputScript.h"
#include "app/Options.h"
#include "content/Content.h"
#include "platform/Audio.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/FrontEnd.h"
#include "platform/Input.h"
#include "platform/Prefs.h"
#include "platform/Random.h"
#include "platform/Routines.h"
#include "platform/Time.h"
#include "state/StateRegistry.h"

namespace {
std::string UserPrefsPath() {
  char* dir = SDL_GetPrefPath("ArenaWorks", "Arena");
  if (!dir) return "arena-prefs.txt";
  std::string path = std::string(dir) + "prefs.txt";
  SDL_free(dir);
  return path;
}

// The first scene of a normal start: the splash if there is one, else the menu, else a round.
std::string FirstScene(const Engine& engine) {
  for (const char* name : {"Splash", "Start Scene", "Level01"})
    if (engine.HasScene(name)) return name;
  auto names = engine.SceneNames();
  return names.empty() ? "" : names.front();
}

// SIGINT, SIGTERM and SIGHUP ask the game to quit at the end of the frame, which commits the saved
// progress; a second one ends the program at once. Installed after the window, so that these
// replace whatever handlers the window layer set.
class QuitSignals {
 public:
  QuitSignals() {
    struct sigaction sa {};
    sa.sa_handler = &QuitSignals::OnSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    for (int sig : kSignals) sigaction(sig, &sa, nullptr);
  }
  ~QuitSignals() {
    for (int sig : kSignals) std::signal(sig, SIG_DFL);
  }
  QuitSignals(const QuitSignals&) = delete;
  QuitSignals& operator=(const QuitSignals&) = delete;
  // The first signal received, or 0.
  int Received() const { return received_; }

 private:
  static constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};
  static void OnSignal(int sig) {
    if (received_ != 0) {
      std::signal(sig, SIG_DFL);
      std::raise(sig);
      return;
    }
    received_ = sig;
  }
  static inline volatile std::sig_atomic_t received_ = 0;
};

// False for a FIFO that nobody reads: opening it to write would wait for a reader forever.
bool WritableWithoutWaiting(const std::string& path) {
  struct stat st;
  if (::lstat(path.c_str(), &st) != 0 || !S_ISFIFO(st.st_mode)) return true;
  int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

bool WriteFile(const std::string& path, const std::string& text) {
  if (!WritableWithoutWaiting(path)) return false;
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f << text;
  return static_cast<bool>(f);
}
}  // namespace

namespace {
int Run(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto parsed = ParseOptions(args, error);
  if (!parsed) {
    std::fprintf(stderr, "arena: %s\n%s", error.c_str(), UsageText());
    return 2;
  }
  Options opt = *parsed;
  if (opt.help) {
    std::fputs(UsageText(), stdout);
    return 0;
  }

  InputScript script;
  if (!opt.input.empty()) {
    std::vector<std::string> errors;
    if (!script.Load(opt.input, errors)) {
      std::fprintf(stderr, "arena: the input script \"%s\" was refused; nothing ran:\n", opt.input.c_str());
      for (auto& e : errors) std::fprintf(stderr, "  %s\n", e.c_str());
      return 2;
    }
  }

  Screen::width = opt.width;
  Screen::height = opt.height;
  std::unique_ptr<FrontEnd> front;
  if (!opt.headless || !opt.screenshot.empty()) {
    FrontEndOptions fo;
    fo.headless = opt.headless;
    fo.audio = !opt.headless;
    fo.width = opt.width;
    fo.height = opt.height;
    front = CreateSdlFrontEnd(fo, &error);
    if (!front) {
      if (opt.headless) {
        std::fprintf(stderr, "arena: cannot make the offscreen surface for --screenshot: %s\n", error.c_str());
        return 1;
      }
      std::fprintf(stderr,
                   "arena: no window could be opened: %s\n"
                   "  To run without a display: arena --headless [--seconds S] [--screenshot shot.png]\n"
                   "  or play under a virtual display: xvfb-run -a build/arena\n",
                   error.c_str());
      return 1;
    }
  }

  // The scene is checked before the preferences are opened: a refused start touches no file.
  CheckRoutineTables();
  Engine engine;
  RegisterContent(engine);
  std::string first = opt.scene.empty() ? FirstScene(engine) : opt.scene;
  if (!engine.HasScene(first)) {
    std::fprintf(stderr, "arena: there is no scene \"%s\"; the scenes are:", first.c_str());
    for (auto& n : engine.SceneNames()) std::fprintf(stderr, " \"%s\"", n.c_str());
    std::fprintf(stderr, "\n");
    return 2;
  }

  Random::Seed(opt.seed.value_or(opt.headless ? 1 : static_cast<uint64_t>(SDL_GetPerformanceCounter())));
  RegisterGameStatics();
  PlayerPrefs::Open(opt.prefs.empty() ? UserPrefsPath() : opt.prefs);
  QuitSignals quitSignals;
  if (!opt.scene.empty() && engine.loadSavedProgress) engine.loadSavedProgress();
  if (front && !opt.headless) engine.renderer = front->GetRenderer();
  engine.LoadNow(first);

  Autoplay autoplay;
  const double fixedFrame = 1.0 / opt.fps;
  if (front) front->FrameSeconds();
  for (;;) {
    double dt = fixedFrame;
    if (front && !opt.headless) dt = std::min(0.1, std::max(0.0, front->FrameSeconds()));
    Input::State().BeginFrame();
    if (front && !front->PollEvents()) engine.RequestQuit();
    if (quitSignals.Received()) engine.RequestQuit();
    script.ApplyDue(Time::unscaledTime + dt, Input::State());
    if (opt.autoplay) autoplay.Drive(engine.GetScene(), Input::State());
    // A quit asked for by this frame's input still lets the frame's routines run first.
    engine.Frame(dt);
    PlayerPrefs::Tick(Time::unscaledTime);
    if (front && front->TakeBackgroundEvent()) PlayerPrefs::Flush();
    if (engine.QuitRequested()) break;
    if (opt.frames && Time::frameCount >= *opt.frames) break;
    if (opt.seconds && Time::unscaledTime + 1e-9 >= *opt.seconds) break;
  }
  PlayerPrefs::Flush();

  int status = 0;
  if (!opt.dumpState.empty() && !WriteFile(opt.dumpState, DumpStateJson(engine.GetScene()))) {
    std::fprintf(stderr, "arena: cannot write the state dump \"%s\"\n", opt.dumpState.c_str());
    status = 1;
  }
  if (!opt.screenshot.empty() && front) {
    Renderer* r = front->GetRenderer();
    if (opt.headless) r->Draw(engine.GetScene());
    if (!WritableWithoutWaiting(opt.screenshot) || !r->Screenshot(opt.screenshot)) {
      std::fprintf(stderr, "arena: cannot write the screenshot \"%s\"\n", opt.screenshot.c_str());
      status = 1;
    }
  }
  engine.renderer = nullptr;
  Audio::SetDevice(nullptr);
  if (int sig = quitSignals.Received(); sig != 0 && status == 0) status = 128 + sig;
  return status;
}
}  // namespace

int RunArena(int argc, char** argv) {
  // A fault of the game's own tables or scenes (a routine listed twice, a button bound to a routine
  // its table does not list) stops the program with the reason.
  try {
    return Run(argc, argv);
  } catch (const std::logic_error& e) {
    std::fprintf(stderr, "arena: %s\n", e.what());
    return 1;
  }
}

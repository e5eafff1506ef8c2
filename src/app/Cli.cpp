#include "app/Cli.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#ifndef __EMSCRIPTEN__
#include <spawn.h>
#include <sys/wait.h>
#endif

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <thread>
#include <utility>

#ifdef __EMSCRIPTEN__
#include <SDL_ttf.h>
#include <emscripten.h>
#endif

#include "app/Autoplay.h"
#include "app/DumpState.h"
#include "app/InputScript.h"
#include "app/Options.h"
#include "app/PlaySampler.h"
#include "app/PrefsPlace.h"
#include "app/ReadFile.h"
#include "app/Replay.h"
#include "content/Content.h"
#include "content/ReplayBar.h"
#include "content/art/Art.h"
#include "menus/MusicScript.h"
#include "platform/Adverts.h"
#include "platform/Assets.h"
#include "platform/Audio.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/FrontEnd.h"
#include "platform/Haptics.h"
#include "platform/Input.h"
#include "platform/OutputFile.h"
#include "platform/PictureFit.h"
#include "platform/Prefs.h"
#include "platform/PrefsFile.h"
#include "platform/PrefsStore.h"
#include "platform/Random.h"
#include "platform/Render.h"
#include "platform/Routines.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/Version.h"
#include "platform/Watching.h"
#include "state/FeelSettings.h"
#include "state/SaveSweep.h"
#include "state/ScoresScriptStatics.h"
#include "state/StartSceneCanvasStatics.h"
#include "state/StateRegistry.h"

namespace {
std::string programPath;  // argv[0], where the running program cannot be found otherwise

std::string UserPrefsPath() {
#ifdef __EMSCRIPTEN__
  char* dir = SDL_GetPrefPath("ArenaWorks", "Arena");
  if (!dir) return "arena-prefs.txt";
  std::string path = std::string(dir) + "prefs.txt";
  SDL_free(dir);
  return path;
#else
  const PrefsPlace place = UserPrefsPlace();
  if (!place.perUser) {
    Engine::Log("prefs: there is no per-user folder to save progress in (" + place.why + "); saving it in \"" +
                place.path + "\"");
    PlayerPrefs::SetNotice("Progress is saved in " + place.path);  // the reason is in the log
  } else if (!place.why.empty()) {
    Engine::Log("prefs: " + place.why + "; saving progress in \"" + place.path + "\"");
  }
  return place.path;
#endif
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

// Everything one run of the game holds between frames.
struct GameRun {
  Options opt;
  InputScript script;
  std::unique_ptr<FrontEnd> front;
  Engine engine;
  std::unique_ptr<QuitSignals> quitSignals;
  Autoplay autoplay;
  std::unique_ptr<PlaySampler> sampler;
  double fixedFrame = 1.0 / 60;
  std::unique_ptr<Recorder> recorder;  // every run that is not a replay keeps its recording
  std::unique_ptr<Recording> replay;   // a replay: its frames, played one by one
  size_t replayFrame = 0;
  double replayScreen[4] = {};                     // the recorded window, put back after the real one's events
  double paceStart = 0, paceSeconds = 0;           // a replay in a window keeps to the recorded pace
  Renderer* shownRenderer = nullptr;               // a replay draws nothing on its way to the round it keeps
  std::unique_ptr<ReplayBar> bar;                  // over a replay in a window (or its screenshot)
  InputState windowInput;                          // a replay's window's own input, which only the bar takes
  InputScript windowScript;                        // --replay-input: the window's own input, scripted
  double windowOpened = 0;                         // when the replay's window opened (RealSeconds)
  double roundStartSeconds = 0, roundSeconds = 0;  // where the kept round starts, and how long it is
  // The round being played, kept beside the saved progress when it ends.
  std::string keepFolder;
  uint64_t seenLoads = 0;
  std::string roundKind;  // empty: no round is being played
  size_t roundFrom = 0;
  float roundScore = 0;
#ifndef __EMSCRIPTEN__
  std::thread keeper;  // writing the last kept round
#endif
  std::string keepFailed;  // what went wrong there, told once the writing is over
  GameRun() = default;
  GameRun(const GameRun&) = delete;
  GameRun& operator=(const GameRun&) = delete;
  ~GameRun() {
#ifndef __EMSCRIPTEN__
    if (keeper.joinable()) keeper.join();
#endif
  }
};

// What a scene's round is called in the kept recordings' names; empty for a scene that is no round.
std::string RoundKindOf(const std::string& scene) {
  if (scene == "Level01") return "career";
  if (scene != "EndlessMode") return "";
  // The hardest flag that is on names it (the rules let two be on at once).
  if (StartSceneCanvasStatics::extreme) return watching::kBestRounds[3];
  if (StartSceneCanvasStatics::hard) return watching::kBestRounds[2];
  if (StartSceneCanvasStatics::medium) return watching::kBestRounds[1];
  if (StartSceneCanvasStatics::easy) return watching::kBestRounds[0];
  return "endless";
}

// One of the best endless rounds the statistics panel offers to watch.
bool IsOfferedBest(const std::string& kind) {
  return std::find(std::begin(watching::kBestRounds), std::end(watching::kBestRounds), kind) !=
         std::end(watching::kBestRounds);
}

// The one line a panel shows for a kept round it cannot play: a recording of another build says
// which; anything else says what is wrong in a few words. Kept to plain words on one line, as the
// recording writes it into its input.
std::string RefusalLine(const Recording& r, const std::string& why) {
  std::string line = !r.version.empty() && r.version != kArenaVersion
                         ? "Recorded by version " + r.version + " of the game: this version plays only its own"
                         : "This round cannot be watched: " + why.substr(0, why.find(" ("));
  std::string out;
  for (char c : line) {
    const bool space = static_cast<unsigned char>(c) < 0x20 || c == ' ' || c == '#';
    if (space && (out.empty() || out.back() == ' ')) continue;
    out += space ? ' ' : c;
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out.size() > 90 ? out.substr(0, 87) + "..." : out;
}

// What the panels are told as the run starts: the round just played (while one is played), and
// each best endless round kept beside the saved progress, ready or with why it is not. Only the
// first line is looked at here (the start does not wait for every kept round to be unpacked):
// the rest is checked as the round is watched.
void OfferKeptRounds(const std::string& folder) {
  auto& offers = watching::Offers();
  offers.clear();
  if (!watching::kOffered) return;
  offers[watching::kLastRound] = watching::kReady;
  for (const char* name : watching::kBestRounds) {
    const std::string path = folder + "/best-" + name + ".rep";
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 && errno == ENOENT) continue;
    std::string bytes, error;
    const ReadResult read = ReadRegularFile(path, replay::kMaxFileBytes, bytes, error);
    Recording r;
    r.version = read == ReadResult::kRead ? replay::VersionOf(bytes) : "";
    offers[name] = r.version == kArenaVersion
                       ? watching::kReady
                       : RefusalLine(r, read == ReadResult::kRead ? "it is not a recorded round" : "it cannot be read");
  }
}

// Writes a kept round's files: the last round, and the best endless round of its difficulty when
// it scored more than the one kept. Returns what went wrong, one line each.
std::string WriteKeptRound(const Recording& round, const std::string& folder) {
  std::string why, failed;
  const std::string last = folder + "/last-round.rep";
  if (!replay::Save(last, round, why)) failed += "the last round could not be kept in \"" + last + "\": " + why + "\n";
  if (round.roundKind.rfind("endless", 0) != 0) return failed;
  const std::string best = folder + "/best-" + round.roundKind + ".rep";
  Recording kept;
  if (replay::Load(best, kept, why) && kept.roundScore >= round.roundScore) return failed;
  if (!replay::Save(best, round, why)) failed += "the best round could not be kept in \"" + best + "\": " + why + "\n";
  return failed;
}

// The last round's writing finished: what went wrong goes to the log.
void JoinKeeper(GameRun& run) {
#ifndef __EMSCRIPTEN__
  if (run.keeper.joinable()) run.keeper.join();
#endif
  std::string failed = std::exchange(run.keepFailed, "");
  for (size_t at = 0, nl; (nl = failed.find('\n', at)) != std::string::npos; at = nl + 1)
    Engine::Log(failed.substr(at, nl - at));
}

// The round that ended with the frames recorded so far is kept. The files are packed and written
// (with their flushes) on a thread of their own where there are threads: the frame that ends a
// round does not wait for the disk.
void KeepRound(GameRun& run) {
  if (run.roundKind.empty() || run.keepFolder.empty() || run.recorder->Frames() == 0) return;
  JoinKeeper(run);
  Recording round = run.recorder->Round(run.roundFrom, run.recorder->Frames(), run.roundKind, run.roundScore);
  // An endless round kept is the best of its difficulty, or there is a better one: either way one
  // of this build is kept from now on.
  if (watching::kOffered && IsOfferedBest(round.roundKind)) watching::Offers()[round.roundKind] = watching::kReady;
#ifdef __EMSCRIPTEN__
  run.keepFailed = WriteKeptRound(round, run.keepFolder);
#else
  run.keeper = std::thread([&failed = run.keepFailed, folder = run.keepFolder, round = std::move(round)] {
    failed = WriteKeptRound(round, folder);
  });
#endif
}

// After each recorded frame: a scene loaded at its end ends the round being played and may start one.
void FollowRounds(GameRun& run) {
  Engine& engine = run.engine;
  if (!run.roundKind.empty()) run.roundScore = std::max(run.roundScore, ScoresScriptStatics::scoreFloat);
  if (engine.SceneLoads() == run.seenLoads) return;
  run.seenLoads = engine.SceneLoads();
  KeepRound(run);
  // A new round offers itself to watch, whatever became of watching the last one.
  if (watching::kOffered) watching::Offers()[watching::kLastRound] = watching::kReady;
  run.roundKind = RoundKindOf(engine.GetScene().Name());
  run.roundFrom = run.recorder->Frames();
  run.roundScore = 0;
}

// A window's frame time to whole microseconds (at least one): what a recording writes is then
// short, and replays the frame with the very same time.
double WholeMicroseconds(double seconds) {
  return static_cast<double>(std::max<long long>(1, std::llround(seconds * 1e6))) / 1e6;
}

// Seconds on a steady clock since the first call: the preferences' real-time schedule.
double RealSeconds() {
  static const auto start = std::chrono::steady_clock::now();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// One shown frame of a replay: the window's own events go to the bar (closing the window or
// Escape leaves), then one recorded frame, or two or four at a higher speed, none while paused.
// The frames before the round the recording keeps run unseen, as fast as they can.
bool StepReplay(GameRun& run) {
  Engine& engine = run.engine;
  const Recording& rec = *run.replay;
  const bool shown = run.front && !run.opt.headless;
  auto now = [] { return SDL_GetPerformanceCounter() / static_cast<double>(SDL_GetPerformanceFrequency()); };
  size_t steps = 1;
  if (shown) {
    // The window's own input builds on its own last frame, never on the recorded one's.
    const InputState kept = Input::State();
    Input::State() = run.windowInput;
    Input::State().BeginFrame();
    const bool open = run.front->PollEvents();
    run.windowScript.ApplyDueOneEdgeAFrame(RealSeconds() - run.windowOpened, Input::State());
    run.windowInput = Input::State();
    Input::State() = kept;
    // The events gave the screen the window's size: the round keeps the recorded one, and the
    // picture of it is fitted into the window, so the window's pointer is taken back into it.
    const PictureFit fit = PictureFit::Of(static_cast<int>(run.replayScreen[0]), static_cast<int>(run.replayScreen[1]),
                                          Screen::width, Screen::height);
    Screen::width = static_cast<int>(run.replayScreen[0]);
    Screen::height = static_cast<int>(run.replayScreen[1]);
    Screen::dpi = static_cast<float>(run.replayScreen[2]);
    Screen::touch = run.replayScreen[3] != 0;
    InputState real = run.windowInput;
    real.pointer = fit.ToPicture(real.pointer);
    for (Touch& t : real.touches) t.position = fit.ToPicture(t.position);
    if (!open || run.quitSignals->Received()) return false;
    if (run.bar) {
      const int speed = run.bar->Speed();
      const bool paused = run.bar->Paused();
      if (run.bar->Take(real) == ReplayBar::Action::Leave) return false;
      if (speed != run.bar->Speed() || paused != run.bar->Paused()) {
        run.paceStart = now();
        run.paceSeconds = 0;
      }
      if (run.bar->Paused() && run.replayFrame > rec.roundFrom) {
        run.bar->Show(Time::unscaledTime - run.roundStartSeconds, run.roundSeconds);
        if (run.shownRenderer) run.shownRenderer->Draw(engine.GetScene());
        SDL_Delay(16);
        return true;
      }
      steps = static_cast<size_t>(run.bar->Speed());
    }
    if (run.replayFrame < rec.roundFrom) steps = std::min<size_t>(rec.roundFrom - run.replayFrame, 4000);
  }
  for (size_t i = 0; i < steps; ++i) {
    if (run.replayFrame >= rec.frames.size()) return false;
    const double dt = rec.frames[run.replayFrame++];
    Screen::width = static_cast<int>(run.replayScreen[0]);
    Screen::height = static_cast<int>(run.replayScreen[1]);
    Screen::dpi = static_cast<float>(run.replayScreen[2]);
    Screen::touch = run.replayScreen[3] != 0;
    Input::State().BeginFrame();
    run.script.ApplyDue(Time::unscaledTime + dt, Input::State());
    run.replayScreen[0] = Screen::width;
    run.replayScreen[1] = Screen::height;
    const bool seen = run.replayFrame > rec.roundFrom && i + 1 == steps;
    engine.renderer = seen ? run.shownRenderer : nullptr;
    if (seen && run.bar) run.bar->Show(Time::unscaledTime + dt - run.roundStartSeconds, run.roundSeconds);
    engine.Frame(dt);
    watching::TakeAsk();  // a replay shows the panels' presses; it plays no other replay
    Sounds::MakeNextPiece();
    PlayerPrefs::Tick(Time::unscaledTime, RealSeconds());
    if (Input::FocusLost()) PlayerPrefs::Flush();
    if (run.replayFrame > rec.roundFrom) run.paceSeconds += dt / static_cast<double>(steps);
    if (engine.QuitRequested()) return false;
    if (run.opt.frames && Time::frameCount >= *run.opt.frames) return false;
    if (run.opt.seconds && Time::unscaledTime + 1e-9 >= *run.opt.seconds) return false;
  }
  if (shown && run.replayFrame > rec.roundFrom) {
    // At the pace it was played (or two or four times it): wait for the real clock.
    if (run.replayFrame == rec.roundFrom + steps || run.paceStart == 0) {
      run.paceStart = now();
      run.paceSeconds = 0;
    }
    const double ahead = run.paceSeconds - (now() - run.paceStart);
    if (ahead > 0.002) SDL_Delay(static_cast<Uint32>(std::min(0.2, ahead) * 1000));
  }
  return run.replayFrame < rec.frames.size() || steps == 0;
}

#ifndef __EMSCRIPTEN__
std::string SelfPath() {
  char buf[4096];
  const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
  return n > 0 ? std::string(buf, static_cast<size_t>(n)) : programPath;
}

// Writes `bytes` to a new file of its own in the temporary folder (made for it alone, never one
// that was there) and says where.
bool WriteTemporaryCopy(const std::string& bytes, std::string& path, std::string& why) {
  const char* dir = std::getenv("TMPDIR");
  std::string name = std::string(dir && *dir ? dir : "/tmp") + "/arena-watch-XXXXXX.rep";
  const int fd = ::mkstemps(name.data(), 4);
  path = name;
  if (fd < 0) {
    why = std::strerror(errno);
    return false;
  }
  for (size_t done = 0; done < bytes.size();) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      why = std::strerror(errno);
      ::close(fd);
      ::unlink(name.c_str());
      return false;
    }
    done += static_cast<size_t>(n);
  }
  if (::close(fd) != 0) {
    why = std::strerror(errno);
    ::unlink(name.c_str());
    return false;
  }
  return true;
}

// Plays the recording at `path` as `arena --replay` does, in a program of its own in this one's
// place (headless when this run is; with the state dump asked for by --dump-watched), and waits
// for it: this program's game stands still meanwhile. Returns its exit status, or says why it did
// not run.
bool PlayBeside(GameRun& run, const std::string& path, int& status, std::string& why) {
  std::vector<std::string> args{SelfPath(), "--replay", path};
  if (run.opt.headless) args.push_back("--headless");
  // A game played on the whole display shows its round there too (the picture fits any screen).
  if (run.front && run.front->Fullscreen()) args.push_back("--fullscreen");
  if (!run.opt.dumpWatched.empty()) {
    args.push_back("--dump-state");
    args.push_back(run.opt.dumpWatched);
  }
  std::vector<char*> argv;
  argv.reserve(args.size() + 1);
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t child = 0;
  if (const int rc = ::posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ); rc != 0) {
    why = std::strerror(rc);
    return false;
  }
  if (run.front) run.front->SetAway(true);
  bool told = false;
  for (;;) {
    const pid_t got = ::waitpid(child, &status, WNOHANG);
    if (got == child || (got < 0 && errno != EINTR)) break;
    // Asked to quit meanwhile: the replay ends first, then this program.
    if (run.quitSignals->Received() && !told) {
      ::kill(child, SIGTERM);
      told = true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  if (run.front) {
    run.front->SetAway(false);
    run.front->FrameSeconds();  // the time away is no frame's time
  }
  status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
  return true;
}
#endif

// A panel asked to watch a kept round: the round just played (up to the frame before the press),
// or a best endless round as it is kept. Nothing of the replay reaches this run: it plays in a
// program of its own that saves nothing, from a copy of the round that is not a kept file; this
// run comes back to the frame it left. A round that cannot be played has the panel say why.
void Watch(GameRun& run, const std::string& name) {
#ifdef __EMSCRIPTEN__
  (void)run, (void)name;  // a page offers no watching (see watching::kOffered)
#else
  auto& offers = watching::Offers();
  if (watching::OfferOf(name) != watching::kReady) return;
  std::string path, why;
  bool copy = false;
  if (name == watching::kLastRound) {
    if (run.roundKind.empty() || !run.recorder || run.recorder->Frames() < 2) return;
    const Recording round =
        run.recorder->Round(run.roundFrom, run.recorder->Frames() - 1, run.roundKind, run.roundScore);
    if (!WriteTemporaryCopy(replay::Write(round), path, why)) {
      Engine::Log("watching: the round could not be written to \"" + path + "\": " + why);
      offers[name] = RefusalLine({}, "it could not be written");
      return;
    }
    copy = true;
  } else {
    JoinKeeper(run);  // the best round may be being written
    path = run.keepFolder + "/best-" + name + ".rep";
    Recording kept;
    if (!replay::Load(path, kept, why)) {
      Engine::Log("watching: \"" + path + "\" cannot be played: " + why);
      offers[name] = RefusalLine(kept, why);
      return;
    }
  }
  PlayerPrefs::Flush();  // the progress is safe whatever happens while away
  int status = 0;
  if (!PlayBeside(run, path, status, why)) {
    Engine::Log("watching: the replay could not be started: " + why);
    offers[name] = RefusalLine({}, "the replay could not be started");
  } else if (status == 2) {  // it refused the recording, and said why
    offers[name] = RefusalLine({}, "it is damaged");
  } else if (status != 0) {
    Engine::Log("watching: the replay ended with status " + std::to_string(status));
  }
  if (copy) ::unlink(path.c_str());
#endif
}

// One frame of the loop; false once the run is over.
bool StepFrame(GameRun& run) {
  Engine& engine = run.engine;
  const Options& opt = run.opt;
  double dt = run.fixedFrame;
  if (run.replay) return StepReplay(run);
  {
    if (run.front && !opt.headless) dt = WholeMicroseconds(std::min(0.1, std::max(0.0, run.front->FrameSeconds())));
    Input::State().BeginFrame();
    if (run.recorder) run.recorder->BeginInput(Input::State());
    if (run.front && !run.front->PollEvents()) engine.RequestQuit();
    if (run.quitSignals->Received()) engine.RequestQuit();
    run.script.ApplyDue(Time::unscaledTime + dt, Input::State());
    if (opt.autoplay) run.autoplay.Drive(engine.GetScene(), Input::State());
    if (run.recorder) run.recorder->EndInput(Time::unscaledTime + dt, dt, Input::State());
  }
  // A quit asked for by this frame's input still lets the frame's routines run first.
  engine.Frame(dt);
  if (run.recorder) FollowRounds(run);
  if (const std::string asked = watching::TakeAsk(); !asked.empty()) Watch(run, asked);
  if (run.sampler) run.sampler->AfterFrame(engine.GetScene());
  // Without threads, the clips still being made take a piece of work after each shown frame.
  Sounds::MakeNextPiece();
  PlayerPrefs::Tick(Time::unscaledTime, RealSeconds());
  // Going to the background may be the last moment the program runs (a phone may end it there).
  const bool background = run.front && run.front->TakeBackgroundEvent();
  if (background || Input::FocusLost()) PlayerPrefs::Flush();
  if (engine.QuitRequested()) return false;
  if (opt.frames && Time::frameCount >= *opt.frames) return false;
  if (opt.seconds && Time::unscaledTime + 1e-9 >= *opt.seconds) return false;
  return true;
}

// After the last frame: the final commit, the state dump and the screenshot asked for.
int FinishRun(GameRun& run) {
  Engine& engine = run.engine;
  const Options& opt = run.opt;
  if (run.recorder) {
    KeepRound(run);
    JoinKeeper(run);
  }
  PlayerPrefs::Flush();
  PlayerPrefs::SetBeforeCommit(nullptr);  // the writers go with the run
  int status = 0;
  std::string why;
  if (!opt.record.empty() && run.recorder && !replay::Save(opt.record, run.recorder->Get(), why)) {
    std::fprintf(stderr, "arena: cannot write the recording \"%s\": %s\n", opt.record.c_str(), why.c_str());
    status = 1;
  }
  if (!opt.dumpState.empty() && !WriteOutputFile(opt.dumpState, DumpStateJson(engine.GetScene()), why)) {
    std::fprintf(stderr, "arena: cannot write the state dump \"%s\": %s\n", opt.dumpState.c_str(), why.c_str());
    status = 1;
  }
  if (run.bar) run.bar->Show(Time::unscaledTime - run.roundStartSeconds, run.roundSeconds);
  if (run.sampler && !run.sampler->Close(why)) {
    std::fprintf(stderr, "arena: cannot write the samples \"%s\": %s\n", opt.sample.c_str(), why.c_str());
    status = 1;
  }
  if (!opt.screenshot.empty() && run.front) {
    Renderer* r = run.front->GetRenderer();
    if (opt.headless) r->Draw(engine.GetScene());
    if (!r->Screenshot(opt.screenshot)) {
      std::fprintf(stderr, "arena: cannot write the screenshot \"%s\"\n", opt.screenshot.c_str());
      status = 1;
    }
  }
  engine.onClickRoutine = nullptr;
  engine.renderer = nullptr;
  Audio::SetDevice(nullptr);
  if (int sig = run.quitSignals->Received(); sig != 0 && status == 0) status = 128 + sig;
  return status;
}

#ifdef __EMSCRIPTEN__
std::unique_ptr<GameRun> browserRun;
std::string browserAnswer;

// The work of the frames run so far in the browser (for the performance figures).
double browserWorkMs = 0;
int browserFrames = 0;

void BrowserFrame() {
  if (!browserRun) return;
  const double start = emscripten_get_now();
  const bool goOn = StepFrame(*browserRun);
  browserWorkMs += emscripten_get_now() - start;
  ++browserFrames;
  if (!goOn) {
    FinishRun(*browserRun);
    emscripten_cancel_main_loop();
    browserRun.reset();
  }
}
#endif
}  // namespace

#ifdef __EMSCRIPTEN__
// Called by the page: the game's state as the --dump-state JSON (for the browser tests), and the
// page going out of sight and coming back.
extern "C" EMSCRIPTEN_KEEPALIVE const char* ArenaWebState() {
  browserAnswer = browserRun ? DumpStateJson(browserRun->engine.GetScene()) : "{}";
  return browserAnswer.c_str();
}
// Where the showing, clickable button bound to `routine` is: "[x, y]" in CSS pixels from the
// page's top left, or "" when there is none (the browser tests tap it as a finger would).
extern "C" EMSCRIPTEN_KEEPALIVE const char* ArenaWebButton(const char* routine) {
  browserAnswer.clear();
  if (!browserRun) return "";
  for (Button* b : browserRun->engine.FindButtons(routine)) {
    if (!b->enabled || !b->interactable) continue;
    Vec3 px = Camera::WorldToScreenPoint(b->Object().Position());
    double cssWidth = EM_ASM_DOUBLE(return Module["canvas"].clientWidth);
    double scale = cssWidth > 0 ? Screen::width / cssWidth : 1;
    browserAnswer = "[" + std::to_string(px.x / scale) + ", " + std::to_string((Screen::height - px.y) / scale) + "]";
    break;
  }
  return browserAnswer.c_str();
}
// Every button a player can press now whose centre is on the screen, as JSON
// [{"routine": "Owner.Routine", "rect": [left, top, right, bottom]}, ...] in CSS pixels from the
// page's top left (the browser tests check that the interface fits every page shape).
extern "C" EMSCRIPTEN_KEEPALIVE const char* ArenaWebButtons() {
  browserAnswer = "[";
  if (browserRun) {
    const double cssWidth = EM_ASM_DOUBLE(return Module["canvas"].clientWidth);
    const double scale = cssWidth > 0 ? Screen::width / cssWidth : 1;
    for (Button* b : browserRun->engine.GetScene().Buttons()) {
      SceneObject& o = b->Object();
      if (!b->enabled || !b->interactable || !o.ActiveInHierarchy() || o.IsDestroyed()) continue;
      const Vec3 c = o.Position();
      const Vec2 half = b->HitSize() * 0.5f;
      const Vec3 lo = Camera::WorldToScreenPoint({c.x - half.x, c.y - half.y, 0});
      const Vec3 hi = Camera::WorldToScreenPoint({c.x + half.x, c.y + half.y, 0});
      const Vec3 mid = Camera::WorldToScreenPoint(c);
      if (mid.x < 0 || mid.y < 0 || mid.x > Screen::width || mid.y > Screen::height) continue;
      if (browserAnswer.size() > 1) browserAnswer += ", ";
      browserAnswer += "{\"routine\": " + JsonEscape(b->owner + "." + b->routine) + ", \"rect\": [" +
                       std::to_string(lo.x / scale) + ", " + std::to_string((Screen::height - hi.y) / scale) + ", " +
                       std::to_string(hi.x / scale) + ", " + std::to_string((Screen::height - lo.y) / scale) + "]}";
    }
  }
  browserAnswer += "]";
  return browserAnswer.c_str();
}
// The music as a player hears it now: "playing", "paused" (kept where it was), or "silent"
// (switched off, or not made yet), or "none" before the menu made the music object.
extern "C" EMSCRIPTEN_KEEPALIVE const char* ArenaWebMusic() {
  AudioSource* music = MusicScriptStatics::instance ? MusicScriptStatics::instance->Object().GetComponent<AudioSource>()
                                                    : nullptr;
  if (!music) return "none";
  if (music->IsPaused()) return "paused";
  return music->IsPlaying() ? "playing" : "silent";
}
// The page's safe area (env(safe-area-inset-*)) as fractions of the canvas on each side, from
// the page at start and whenever its shape changes: the interface keeps out of what the device
// keeps for itself (a notch, rounded corners, the home bar).
extern "C" EMSCRIPTEN_KEEPALIVE void ArenaWebSafeArea(double left, double right, double top, double bottom) {
  auto fraction = [](double v) { return static_cast<float>(std::isfinite(v) ? std::clamp(v, 0.0, 0.4) : 0.0); };
  Screen::insets = {fraction(left), fraction(right), fraction(top), fraction(bottom)};
}
// Milliseconds of work per frame (update and drawing) since the last call; 0 before any frame.
extern "C" EMSCRIPTEN_KEEPALIVE double ArenaWebFrameWork() {
  const double ms = browserFrames ? browserWorkMs / browserFrames : 0;
  browserWorkMs = 0;
  browserFrames = 0;
  return ms;
}
// The name of the scene on show ("" before the first): the page offers a new build's reload only
// over the menu.
extern "C" EMSCRIPTEN_KEEPALIVE const char* ArenaWebScene() {
  browserAnswer = browserRun ? browserRun->engine.GetScene().Name() : "";
  return browserAnswer.c_str();
}
// 1 when both fonts the game draws with (the regular and the bold, as the page carries them) have
// a glyph for the character `codePoint`, else 0: the browser tests check the cut-down fonts by it.
extern "C" EMSCRIPTEN_KEEPALIVE int ArenaWebHasGlyph(int codePoint) {
  static TTF_Font* const fonts[2] = {
      TTF_WasInit() || TTF_Init() == 0 ? TTF_OpenFont("assets/fonts/DejaVuSans.ttf", 12) : nullptr,
      TTF_WasInit() ? TTF_OpenFont("assets/fonts/DejaVuSans-Bold.ttf", 12) : nullptr};
  for (TTF_Font* f : fonts)
    if (!f || !TTF_GlyphIsProvided32(f, static_cast<Uint32>(codePoint))) return 0;
  return 1;
}
// A hidden page may never run another frame: the progress is committed and the round and the music
// pause now, in the page's handler. The next frame (if one comes) also lets go of every held finger
// and key, as a window's lost focus does.
extern "C" EMSCRIPTEN_KEEPALIVE void ArenaWebHidden() {
  PlayerPrefs::Flush();
  if (browserRun) browserRun->engine.ApplicationPause(true);
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  SDL_PushEvent(&e);
}
// The page is shown again: told through the event queue, after the lost focus queued above, so
// that the first frame back ends with the program in front (the music on, the round still paused
// for the player).
extern "C" EMSCRIPTEN_KEEPALIVE void ArenaWebShown() {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
  SDL_PushEvent(&e);
}
#endif

namespace {
int Run(int argc, char** argv) {
  if (argc > 0) programPath = argv[0];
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
  if (opt.version) {
    std::printf("arena %s\n", kArenaVersion);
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

  std::unique_ptr<Recording> replayed;
  if (!opt.replay.empty()) {
    replayed = std::make_unique<Recording>();
    std::string why;
    if (!replay::Load(opt.replay, *replayed, why)) {
      std::fprintf(stderr, "arena: the recording \"%s\" cannot be played: %s\n", opt.replay.c_str(), why.c_str());
      return 2;
    }
    script.SetWindow(replayed->width, replayed->height);
    std::vector<std::string> errors;
    if (!script.Parse(replayed->input, errors)) {
      std::fprintf(stderr, "arena: the recording \"%s\" cannot be played: it is damaged (%s)\n", opt.replay.c_str(),
                   errors.empty() ? "its input" : errors.front().c_str());
      return 2;
    }
    opt.scene = replayed->scene;
    if (!opt.sized) {  // else the window has the size asked for; the round keeps the recorded one
      opt.width = replayed->width;
      opt.height = replayed->height;
    }
    opt.seed = replayed->seed;
    opt.advertId = replayed->advertId;
    opt.advertTestMode = replayed->advertTestMode;
    opt.advertsReady = replayed->advertsReady;
  }

  InputScript windowScript;
  if (!opt.replayInput.empty()) {
    windowScript.SetWindow(opt.width, opt.height);
    std::vector<std::string> errors;
    if (!windowScript.Load(opt.replayInput, errors)) {
      std::fprintf(stderr, "arena: the input script \"%s\" was refused; nothing ran:\n", opt.replayInput.c_str());
      for (auto& e : errors) std::fprintf(stderr, "  %s\n", e.c_str());
      return 2;
    }
  }

#ifdef __EMSCRIPTEN__
  // The window is the page: open it at the page's size (the canvas then follows the page).
  opt.width = std::max(320, EM_ASM_INT(return window.innerWidth));
  opt.height = std::max(180, EM_ASM_INT(return window.innerHeight));
#endif
  Screen::width = opt.width;
  Screen::height = opt.height;
  // The scene is checked before the preferences are opened: a refused start touches no file.
  CheckRoutineTables();
  // A replay's bar has a scene of its own, made before the engine's, which is then the current one.
  std::unique_ptr<Scene> barScene = replayed ? std::make_unique<Scene>() : nullptr;
  auto run = std::make_unique<GameRun>();
  Engine& engine = run->engine;
  RegisterContent(engine);
  // In a window the pictures are made on a worker from here on, while the window opens: the
  // first frame finds the opening screens' pictures made, and no later frame makes one.
  if (!opt.headless) Pictures::StartMaking(OpeningPictures());
  std::unique_ptr<FrontEnd> front;
  if (!opt.headless || !opt.screenshot.empty()) {
    FrontEndOptions fo;
    fo.headless = opt.headless;
    fo.audio = !opt.headless;
    fo.width = opt.width;
    fo.height = opt.height;
    fo.fullscreen = opt.fullscreen;
    fo.fitDisplay = replayed && !opt.sized;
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

  // The long clips (the music) are made in the background once the content has registered them:
  // the first frames do not wait for them, and the music starts on the first frame after it is
  // ready.
  if (front && front->HasSound()) Sounds::StartMaking(Sounds::kThreads);
  std::string first = opt.scene.empty() ? FirstScene(engine) : opt.scene;
  if (!engine.HasScene(first)) {
    std::fprintf(stderr, "arena: there is no scene \"%s\"; the scenes are:", first.c_str());
    for (auto& n : engine.SceneNames()) std::fprintf(stderr, " \"%s\"", n.c_str());
    std::fprintf(stderr, "\n");
    return 2;
  }

  AdvertSettings::gameId = opt.advertId.empty() ? AdvertSettings::kDefaultGameId : opt.advertId;
  AdvertSettings::testMode = opt.advertTestMode;
  AdvertSettings::ready = opt.advertsReady;
  const uint64_t seed = opt.seed.value_or(opt.headless ? 1 : static_cast<uint64_t>(SDL_GetPerformanceCounter()));
  Random::Seed(seed);
  RegisterGameStatics();
  if (replayed) {
    PlayerPrefs::OpenDetached(replayed->prefs, replayed->savingBlocked);
  } else {
    const std::string prefsPath = opt.prefs.empty() ? UserPrefsPath() : opt.prefs;
    PlayerPrefs::Open(prefsPath);
    run->keepFolder = prefs_file::DirOf(prefsPath) + "/replays";
    OfferKeptRounds(run->keepFolder);
    Recording header;
    header.version = kArenaVersion;
    header.seed = seed;
    header.scene = opt.scene;
    header.advertId = opt.advertId;
    header.advertTestMode = opt.advertTestMode;
    header.advertsReady = opt.advertsReady;
    header.savingBlocked = PlayerPrefs::SavingBlocked();
    header.prefs = PlayerPrefs::Values();
    run->recorder = std::make_unique<Recorder>(std::move(header));
    engine.onClickRoutine = [rec = run->recorder.get()](const std::string& r) { rec->Click(r); };
  }
  feel_settings::ApplyVolumes();
  if (opt.vibrator && opt.headless) Haptics::SetDevice(Haptics::CountingDevice());
  PlayerPrefs::SetBeforeCommit(&save_sweep::Run);
  if (const std::string& why = PrefsStore::Global().BlockedReason(); !why.empty())
    PlayerPrefs::SetNotice("Progress is not saved here: " + why);
  run->quitSignals = std::make_unique<QuitSignals>();
  if (!opt.scene.empty() && engine.loadSavedProgress) engine.loadSavedProgress();
  if (front && !opt.headless) engine.renderer = front->GetRenderer();
  if (replayed) {
    Screen::width = replayed->width;
    Screen::height = replayed->height;
    Screen::dpi = replayed->dpi;
    Screen::touch = replayed->touch;
    run->replayScreen[0] = replayed->width;
    run->replayScreen[1] = replayed->height;
    run->replayScreen[2] = replayed->dpi;
    run->replayScreen[3] = replayed->touch;
    run->replay = std::move(replayed);
    run->shownRenderer = engine.renderer;
    for (size_t i = 0; i < run->replay->frames.size(); ++i)
      (i < run->replay->roundFrom ? run->roundStartSeconds : run->roundSeconds) += run->replay->frames[i];
    if (front && front->GetRenderer()) {
      run->bar = std::make_unique<ReplayBar>(*barScene);
      run->bar->SetSpeed(opt.replaySpeed);
      front->GetRenderer()->overlay = barScene.get();
      front->GetRenderer()->fitScreen = true;
    }
    run->windowOpened = RealSeconds();
    run->paceStart = SDL_GetPerformanceCounter() / static_cast<double>(SDL_GetPerformanceFrequency());
  } else if (run->recorder) {
    run->recorder->SetScreen(Screen::width, Screen::height, Screen::dpi, Screen::touch);
  }
  engine.LoadNow(first);
  run->seenLoads = engine.SceneLoads();
  run->roundKind = run->recorder ? RoundKindOf(first) : "";

  if (!opt.sample.empty()) {
    run->sampler = std::make_unique<PlaySampler>();
    if (!run->sampler->Open(opt.sample, error)) {
      std::fprintf(stderr, "arena: cannot write the samples \"%s\": %s\n", opt.sample.c_str(), error.c_str());
      return 1;
    }
  }
  run->fixedFrame = 1.0 / opt.fps;
  if (front) front->FrameSeconds();
  run->opt = std::move(opt);
  run->script = std::move(script);
  run->windowScript = std::move(windowScript);
  run->front = std::move(front);
#ifdef __EMSCRIPTEN__
  // The browser owns the loop: one frame per animation frame, and the page lives on after main().
  browserRun = std::move(run);
  emscripten_set_main_loop(BrowserFrame, 0, false);
  return 0;
#else
  while (StepFrame(*run)) {}
  return FinishRun(*run);
#endif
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

// The frame loop: scenes registered by name, one frame in the fixed order of moments, the fixed
// physics step, button clicks, scene loads and quitting at the end of a frame.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/Build.h"
#include "platform/Handle.h"
#include "platform/Scene.h"
#include "platform/StepBlend.h"

class Button;

// Draws a frame; the headless build has none, the window has one.
class Renderer {
 public:
  virtual ~Renderer() = default;
  virtual void Draw(Scene& scene) = 0;
  virtual bool Screenshot(const std::string& path) = 0;
  // Drawn over every scene, after it (the bar over a replay); never part of the scene drawn.
  Scene* overlay = nullptr;
  // The game's screen (Screen::width x Screen::height) is drawn fitted into the output when the two
  // differ: scaled to fit, centred, between black bars. A replay keeps the screen it was recorded
  // on, whatever the window it is watched in.
  bool fitScreen = false;
};

struct InputState;

class Engine {
 public:
  using SceneBuilder = std::function<void(Scene&)>;
  static constexpr int kMaxStepsPerFrame = 16;

  Engine();
  ~Engine();
  static Engine& Get() { return *instance_; }
  static bool Exists() { return instance_ != nullptr; }

  void RegisterScene(const std::string& name, SceneBuilder builder);
  bool HasScene(const std::string& name) const { return builders_.count(name) > 0; }
  std::vector<std::string> SceneNames() const;

  // Builds the scene at once (start-up, tests). Returns false for an unknown name.
  bool LoadNow(const std::string& name);
  // Loads after the current frame; an unknown name is logged and ignored.
  bool RequestLoad(const std::string& name);
  void RequestQuit() { quitRequested_ = true; }
  // Tells the scene's behaviours at once that the program went to the background or came back.
  // A frame does it itself for the focus changes of its input.
  void ApplicationPause(bool paused) { scene_->RunApplicationPause(paused); }
  bool QuitRequested() const { return quitRequested_; }
  // How many scenes were loaded so far (a round started again loads its scene again).
  uint64_t SceneLoads() const { return sceneLoads_; }

  // One whole frame of `unscaledSeconds`.
  void Frame(double unscaledSeconds);
  int StepsLastFrame() const { return stepsLastFrame_; }
  // Where drawing puts the moving bodies between physics steps.
  const StepBlend& Blend() const { return blend_; }

  Scene& GetScene() { return *scene_; }
  Renderer* renderer = nullptr;
  // Loads the saved progress into the game-wide state as the start menu would (set by content;
  // the command line calls it before starting straight in a named scene).
  std::function<void()> loadSavedProgress;

  // Presses a bound button as a person would; false when it cannot be clicked, with a log line the
  // first time that routine is refused for that reason.
  bool ClickRoutine(const std::string& routine);
  // Told of every ClickRoutine call before it is tried (a recording keeps them); null for none.
  std::function<void(const std::string&)> onClickRoutine;
  Button* FindButton(const std::string& routine) const;
  // Every showing button bound to `routine` ("Routine" or "Owner.Routine").
  std::vector<Button*> FindButtons(const std::string& routine) const;
  // The topmost clickable button under a screen point, or null.
  Button* ButtonAt(Vec2 screenPixels) const { return TopButtonAt(screenPixels, false); }
  // The button a press landing at a screen point belongs to: the topmost under it, passing over a
  // button that lets presses through while it cannot be pressed.
  Button* PressTarget(Vec2 screenPixels) const { return TopButtonAt(screenPixels, true); }

  static void Log(const std::string& line);
  static const std::vector<std::string>& LogLines();
  static void ClearLog();

 private:
  void HandlePointerClicks();
  Button* TopButtonAt(Vec2 screenPixels, bool pressing) const;
  void HandleFingerPresses(InputState& in);
  void PlaceAnchoredWidgets();
  void LogRefusedClick(const std::string& routine, const char* reason);

  static inline Engine* instance_ = nullptr;
  std::unique_ptr<Scene> scene_;
  std::map<std::string, SceneBuilder> builders_;
  std::string pendingLoad_;
  uint64_t sceneLoads_ = 0;
  bool quitRequested_ = false;
  double accumulator_ = 0;
  int stepsLastFrame_ = 0;
  StepBlend blend_;
  Handle<Button> pressedButton_;
  // Buttons held by fingers other than the one that drives the pointer, by finger.
  std::vector<std::pair<int, Handle<Button>>> fingerPresses_;
  // The refused clicks logged so far, by routine and reason.
  std::set<std::pair<std::string, std::string>> refusedClicks_;
};

struct SceneManager {
  static void LoadScene(const std::string& name) { Engine::Get().RequestLoad(name); }
  static const std::string& ActiveSceneName() { return Engine::Get().GetScene().Name(); }
};

struct Application {
  // False where the program cannot end itself: a web page that quits is left black and dead (and
  // an installed one has to be killed). The scenes then build no exit button, and Quit does nothing.
  static inline bool canQuit = !build::kWebPage;
  static void Quit() {
    if (canQuit) Engine::Get().RequestQuit();
  }
};

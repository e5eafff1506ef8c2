// The advertising service the game reaches through three calls: initialise with the game's
// identifier and the test-mode flag, ask whether the default placement has an advert ready, and
// show the advert of a named placement. The game learns nothing else from it. The service shipped
// is the local advert layer (LocalAdverts.h); a phone build puts a network's library behind the
// same interface with Advertisement::SetService, and no behaviour changes.
#pragma once
#include <map>
#include <memory>
#include <string>

struct InputState;

class AdvertService {
 public:
  virtual ~AdvertService() = default;
  virtual void Initialize(const std::string& gameId, bool testMode) = 0;
  // Whether the default placement has an advert ready.
  virtual bool IsReady() = 0;
  virtual void Show(const std::string& placement) = 0;
  // Called at the start of every frame with the frame's input: a service that covers the game
  // with its own advert takes the input it needs and leaves the game none.
  virtual void TakeInput(InputState& input) { (void)input; }
};

// What the game initialises the service with, and whether the local layer has adverts to show.
// Set from the command line (--advert-id, --advert-test, --no-adverts).
struct AdvertSettings {
  static constexpr const char* kDefaultGameId = "4061735";
  static inline std::string gameId = kDefaultGameId;
  static inline bool testMode = true;
  static inline bool ready = true;
  // A game identifier is exactly seven decimal digits.
  static bool ValidGameId(const std::string& id);
  static void Reset();
};

// The calls the game makes, on the service in use, with every show counted by placement.
class Advertisement {
 public:
  static void Initialize(const std::string& gameId, bool testMode) { Service().Initialize(gameId, testMode); }
  static bool IsReady() { return Service().IsReady(); }
  static void Show(const std::string& placement);
  static void TakeInput(InputState& input) { Service().TakeInput(input); }

  static AdvertService& Service();
  // Null puts a fresh local advert layer back.
  static void SetService(std::unique_ptr<AdvertService> service);
  // Every show asked for since the program started (or the last reset), by placement.
  static const std::map<std::string, int>& ShowCounts();
  static int ShowCount(const std::string& placement);
  static void ResetCounts();
};

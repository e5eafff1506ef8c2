/*
 * Writes play figures as tab-separated rows, one as each new second of unscaled time is reached
 * and one whenever the scene, round or alive state changes. Open has to succeed first, since
 * AfterFrame does nothing without a file. Close reports whether the rows were written; the
 * destructor only releases the file.
 */
#include "app/PlaySampler.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/OutputFile.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "state/GameTags.h"
#include "state/LevelsScriptStatics.h"
#include "state/MoneyScriptStatics.h"
#include "state/PlayerScriptEMStatics.h"
#include "state/PlayerScriptStatics.h"
#include "state/ScoresScriptStatics.h"
#include "state/StatsPanelStatics.h"

bool PlaySampler::Open(const std::string& path, std::string& error) {
  const int fd = OpenOutputFile(path, error);
  if (fd < 0) return false;
  file_ = fdopen(fd, "w");
  if (!file_) {
    // fdopen takes over the descriptor only on success, so here it is closed by hand, after errno
    // is read because close may change it.
    error = std::strerror(errno);
    ::close(fd);
    return false;
  }
  // Tab-separated: scene names hold spaces.
  std::fputs("time\tscene\tround\talive\tenemies\tmoney\tlevel\tkills\tgames\n", file_);
  return true;
}

void PlaySampler::AfterFrame(Scene& scene) {
  if (!file_) return;
  // A round is its ship: a new ship object is a new round (a restart reloads the scene).
  const SceneObject* ship = scene.playView ? scene.TryFind("Player") : nullptr;
  const uint64_t round = ship ? ship->Serial() : 0;
  bool alive = false;
  if (ship && scene.Name() == "EndlessMode") alive = !PlayerScriptEMStatics::playerKilled;
  else if (ship) alive = !PlayerScriptStatics::playerKilled && !PlayerScriptStatics::playerWon;
  const bool changed = scene.Name() != scene_ || round != round_ || alive != alive_;
  const bool second = Time::unscaledTime + 1e-9 >= nextSecond_;
  if (!changed && !second) return;
  // A long frame gives one row, not one per second missed: with nextSecond_ at 3 and the time at
  // 5.2, it moves on to 6.
  if (second)
    while (nextSecond_ <= Time::unscaledTime + 1e-9) nextSecond_ += 1;
  scene_ = scene.Name();
  round_ = round;
  alive_ = alive;
  if (std::fprintf(file_, "%.4f\t%s\t%llu\t%d\t%zu\t%.9g\t%.9g\t%.9g\t%d\n", Time::unscaledTime, scene_.c_str(),
                   static_cast<unsigned long long>(round), alive ? 1 : 0, scene.CountWithTag(tags::RealEnemy),
                   MoneyScriptStatics::MoneyAmount, LevelsScriptStatics::currentLevelFloat,
                   ScoresScriptStatics::totalKillsNumber, StatsPanelStatics::gamesPlayed) < 0)
    failed_ = true;
}

bool PlaySampler::Close(std::string& error) {
  if (!file_) return true;
  const bool ok = std::fflush(file_) == 0 && !std::ferror(file_) && !failed_;
  if (!ok) error = std::strerror(errno);
  // Runs even when the flush failed, so the file is released either way.
  const bool closed = std::fclose(file_) == 0;
  file_ = nullptr;
  if (ok && !closed) error = std::strerror(errno);
  return ok && closed;
}

PlaySampler::~PlaySampler() {
  if (file_) std::fclose(file_);
}

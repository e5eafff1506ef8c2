/*
 * Turns the words of the command line into an Options value, or into a one-line reason for
 * refusing them. ParseOptions reads from left to right and stops at the first bad word; number
 * helpers demand that the whole word be a number. Rules that join several flags are checked after
 * the loop, so flags may come in any order. A flag given twice keeps its last value. --help and
 * --version are only noted, so a bad word after them still fails the parse.
 */
#include "app/Options.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "platform/Adverts.h"

// The pieces join into one string literal, so the pointer stays valid for the whole run and must
// not be freed. The defaults in it are typed by hand: 60 frames a second and 1280x720 repeat the
// values in Options and have to change along with them.
const char* UsageText() {
  return "usage: arena [options]\n"
         "  (no options)        play in a window from the splash\n"
         "  --scene NAME        start in that scene (saved progress loaded first)\n"
         "  --headless          no window and no sound; fixed frame time, as fast as it can\n"
         "  --seconds S         stop after S seconds of unscaled time\n"
         "  --frames N          stop after N frames\n"
         "  --fps F             frame rate of the fixed frame time in headless runs (default 60)\n"
         "  --seed N            random seed\n"
         "  --prefs FILE        preferences file to use instead of the user's\n"
         "  --input FILE        scripted input, one event a line\n"
         "  --dump-state FILE   at exit write the game state as JSON\n"
         "  --screenshot FILE   at exit write a PNG of the last frame\n"
         "  --record FILE       at exit write a recording of the run, which --replay plays\n"
         "  --replay FILE       play a recorded run again, exactly as it went (nothing is saved)\n"
         "  --replay-speed N    a replay in a window starts at 1, 2 or 4 times the recorded pace\n"
         "  --replay-input FILE a replay in a window: scripted input of the window's own (the bar's),\n"
         "                      in the window's pixels, timed in real seconds since the window opened\n"
         "  --dump-watched FILE a round watched from a panel writes its state dump there as it ends\n"
         "  --sample FILE       write play figures (enemies, money, level) every second\n"
         "  --size WxH          window or screenshot size in pixels (default 1280x720; a replay's\n"
         "                      default is the recorded one, which its picture keeps in any window)\n"
         "  --fullscreen        the window covers the whole display\n"
         "  --autoplay          a built-in player that aims, fires and survives\n"
         "  --advert-id ID      the game's identifier at the advert service: seven digits\n"
         "                      (default 4061735)\n"
         "  --advert-test on|off  show adverts in test mode, labelled as test adverts (default on)\n"
         "  --no-adverts        the advert service has no advert ready (the no-advert path)\n"
         "  --vibrator          headless runs: stand in for a phone that can vibrate (the pulses\n"
         "                      are counted in the state dump)\n"
         "  --version           print the game's version\n"
         "  --help              this text\n";
}

namespace {
// errno is cleared first because strtod sets it on a range error but never resets it, so a stale
// value would refuse a good number. Text left over after the number, as in "5s", is refused too.
bool ToDouble(const std::string& s, double& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  errno = 0;
  out = std::strtod(s.c_str(), &end);
  return errno == 0 && end && *end == '\0' && std::isfinite(out);
}

// Reads plain decimal only: "1e3" and "0x10" stop at the letter and fail. A value beyond 64 bits
// sets errno and is refused instead of being clamped.
bool ToInt(const std::string& s, int64_t& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  errno = 0;
  long long v = std::strtoll(s.c_str(), &end, 10);
  if (errno != 0 || !end || *end != '\0') return false;
  out = v;
  return true;
}

bool ToU64(const std::string& s, uint64_t& out) {
  // strtoull accepts a minus sign and wraps the result, so without this test "-1" would become the
  // seed 18446744073709551615.
  if (s.empty() || s[0] == '-') return false;
  char* end = nullptr;
  errno = 0;
  unsigned long long v = std::strtoull(s.c_str(), &end, 10);
  if (errno != 0 || !end || *end != '\0') return false;
  out = v;
  return true;
}
}  // namespace

// args must not hold the program's own name, since the first word is already read as an option.
// error is written only when the parse fails.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
  Options o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // A flag's value never starts with "--": "--prefs --autoplay" lacks its file, it does not
    // name one.
    auto value = [&](std::string& out) -> bool {
      // rfind with position 0 looks only at the start of the word. A single dash passes, so
      // "--seconds -5" takes -5 as its value and gets the message about the range.
      if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) {
        error = a + " needs a value" + (i + 1 < args.size() ? " (\"" + args[i + 1] + "\" is an option)" : "");
        return false;
      }
      // Moves i onto the value, so the loop does not read it as an option next.
      out = args[++i];
      return true;
    };
    auto path = [&](std::string& out) -> bool {
      if (!value(out)) return false;
      // An empty path in Options means the flag was not given, so accepting "" would silently drop
      // the request.
      if (out.empty()) error = a + " needs a file name, not an empty one";
      return !out.empty();
    };
    std::string v;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--autoplay") {
      o.autoplay = true;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--version") {
      o.version = true;
    } else if (a == "--vibrator") {
      o.vibrator = true;
    } else if (a == "--no-adverts") {
      o.advertsReady = false;
    } else if (a == "--advert-id") {
      if (!value(o.advertId)) return std::nullopt;
      // The comma operator sets error first and then yields nullopt, which is what gets returned;
      // the other refusals below use the same form. The value is already stored in o by then, but
      // o is discarded.
      if (!AdvertSettings::ValidGameId(o.advertId))
        return error = "--advert-id takes the advert service's game identifier, seven digits 0-9, not \"" + o.advertId +
                       "\"",
               std::nullopt;
    } else if (a == "--advert-test") {
      if (!value(v)) return std::nullopt;
      if (v != "on" && v != "off") return error = "--advert-test takes on or off, not \"" + v + "\"", std::nullopt;
      o.advertTestMode = v == "on";
    } else if (a == "--scene") {
      if (!value(o.scene)) return std::nullopt;
      // value() lets an empty word through, and an empty scene would count as no scene given.
      if (o.scene.empty()) return error = "--scene needs a scene name", std::nullopt;
    } else if (a == "--seconds") {
      double d;
      if (!value(v)) return std::nullopt;
      if (!ToDouble(v, d) || d <= 0) return error = "--seconds takes a number above 0, not \"" + v + "\"", std::nullopt;
      o.seconds = d;
    } else if (a == "--frames") {
      int64_t n;
      if (!value(v)) return std::nullopt;
      if (!ToInt(v, n) || n <= 0)
        return error = "--frames takes a whole number above 0, not \"" + v + "\"", std::nullopt;
      o.frames = n;
    } else if (a == "--fps") {
      double d;
      if (!value(v)) return std::nullopt;
      // The range keeps a fixed frame between one second and one millisecond long, and rules out a
      // division by zero.
      if (!ToDouble(v, d) || d < 1 || d > 1000)
        return error = "--fps takes a number from 1 to 1000, not \"" + v + "\"", std::nullopt;
      o.fps = d;
    } else if (a == "--seed") {
      uint64_t n;
      if (!value(v)) return std::nullopt;
      if (!ToU64(v, n)) return error = "--seed takes a whole number >= 0, not \"" + v + "\"", std::nullopt;
      // Held in an optional, so a seed of 0 differs from no seed at all.
      o.seed = n;
    } else if (a == "--prefs") {
      if (!path(o.prefs)) return std::nullopt;
    } else if (a == "--input") {
      if (!path(o.input)) return std::nullopt;
    } else if (a == "--dump-state") {
      if (!path(o.dumpState)) return std::nullopt;
    } else if (a == "--screenshot") {
      if (!path(o.screenshot)) return std::nullopt;
    } else if (a == "--record") {
      if (!path(o.record)) return std::nullopt;
    } else if (a == "--replay") {
      if (!path(o.replay)) return std::nullopt;
    } else if (a == "--dump-watched") {
      if (!path(o.dumpWatched)) return std::nullopt;
    } else if (a == "--replay-speed") {
      if (!value(v)) return std::nullopt;
      if (v != "1" && v != "2" && v != "4")
        return error = "--replay-speed takes 1, 2 or 4, not \"" + v + "\"", std::nullopt;
      // The test above leaves only a single digit, so subtracting '0' gives its value: '4' becomes
      // 4.
      o.replaySpeed = v[0] - '0';
    } else if (a == "--replay-input") {
      if (!path(o.replayInput)) return std::nullopt;
    } else if (a == "--fullscreen") {
      o.fullscreen = true;
    } else if (a == "--sample") {
      if (!path(o.sample)) return std::nullopt;
    } else if (a == "--size") {
      if (!value(v)) return std::nullopt;
      // Splits at the first x, so "1280x720x2" leaves "720x2" for the height, which ToInt refuses.
      // "1280x" leaves an empty height, refused as well. The test for a missing x comes first
      // because the substr calls rely on x being a real position.
      auto x = v.find('x');
      int64_t w = 0, h = 0;
      if (x == std::string::npos || !ToInt(v.substr(0, x), w) || !ToInt(v.substr(x + 1), h) || w < 64 || h < 64 ||
          w > 8192 || h > 8192)
        return error = "--size takes WIDTHxHEIGHT from 64 to 8192, not \"" + v + "\"", std::nullopt;
      // The range check above makes both casts lossless.
      o.width = static_cast<int>(w);
      o.height = static_cast<int>(h);
      o.sized = true;
    } else {
      error = "unknown option \"" + a + "\"";
      return std::nullopt;
    }
  }
  // Checked here and not in the loop, so --replay-input may stand before --replay.
  if (!o.replayInput.empty() && o.replay.empty())
    return error = "--replay-input is the window's own input to a replay; it needs --replay", std::nullopt;
  // A replay brings its own input, progress and start: nothing on the command line may add to them.
  if (!o.replay.empty()) {
    // A row pairs whether an option was given with its name; another option that must not join a
    // replay needs only a row here. The first match in table order is reported, so "--seed 0
    // --input f" names --input. The seed is tested with has_value, so 0 counts as given.
    const struct {
      bool given;
      const char* flag;
    } clashes[] = {{!o.input.empty(), "--input"}, {o.autoplay, "--autoplay"},     {!o.prefs.empty(), "--prefs"},
                   {!o.scene.empty(), "--scene"}, {o.seed.has_value(), "--seed"}, {!o.record.empty(), "--record"}};
    for (const auto& c : clashes)
      if (c.given)
        return error = std::string("--replay plays the recorded run as it was; ") + c.flag + " cannot go with it",
               std::nullopt;
  }
  return o;
}

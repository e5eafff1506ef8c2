/*
 * Turns a run into a replay file and back. The Recorder compares each frame's input with its state
 * at BeginInput and appends the differences as script lines; Round copies the front of that run.
 * Write lays a Recording out as text through Body, packs it where zlib is built in and puts the
 * plain first line before it. Read undoes this and hands the text to ParseBody, which takes the
 * parts in the order Body wrote them, so the two must change together.
 */
#include "app/Replay.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

#ifndef __EMSCRIPTEN__
#include <zlib.h>
#endif

#include "app/ReadFile.h"
#include "platform/Camera.h"
#include "platform/PrefsFile.h"
#include "platform/Version.h"
#include "platform/Watching.h"

namespace {
constexpr char kMagic[] = "arena-replay";
constexpr int kFormat = 1;

// The shortest text that reads back as exactly this double (17 digits always do).
std::string Exact(double v) {
  char buf[64];
  for (int digits = 1; digits <= 17; ++digits) {
    std::snprintf(buf, sizeof buf, "%.*g", digits, v);
    if (std::strtod(buf, nullptr) == v) break;
  }
  return buf;
}

// The shortest text that reads back as this float the way the script reads it (through a double);
// the double's own text always does.
std::string ExactFloat(float v) {
  char buf[64];
  for (int digits = 1; digits <= 9; ++digits) {
    std::snprintf(buf, sizeof buf, "%.*g", digits, static_cast<double>(v));
    // 0.1f stops at "0.1", where the widened double would need "0.10000000149011612".
    if (static_cast<float>(std::strtod(buf, nullptr)) == v) return buf;
  }
  return Exact(static_cast<double>(v));
}

// The shortest decimal time that the script applies in the frame ending at `due` and not in the
// one before (which ended at `after`): the script applies what is due up to 1e-9 s late.
std::string DueTime(double after, double due) {
  constexpr double kSlack = 1e-9;
  for (int decimals = 0; decimals <= 12; ++decimals) {
    const double scale = std::pow(10.0, decimals);
    char buf[64];
    // Rounds up from just after the previous frame's end, with one more decimal each turn. For a
    // frame from 0.0166667 to 0.0333333 the tries are 1, 0.1 and then 0.02, the first that falls
    // inside it. Starting at twice the slack keeps the result clear of the earlier frame's own
    // tolerance.
    std::snprintf(buf, sizeof buf, "%.*f", decimals, std::ceil((after + 2 * kSlack) * scale) / scale);
    const double t = std::strtod(buf, nullptr);
    if (t > after + kSlack && t <= due + kSlack) return buf;
  }
  return Exact(due);
}

const char* PhaseName(TouchPhase p) {
  switch (p) {
    case TouchPhase::Began: return "began";
    case TouchPhase::Moved: return "moved";
    case TouchPhase::Stationary: return "stationary";
    case TouchPhase::Ended: return "ended";
    case TouchPhase::Canceled: return "canceled";
  }
  return "canceled";
}

// Order counts: the same fingers listed in another order are a change. Positions are compared
// exactly, so the smallest move is recorded.
bool SameTouches(const std::vector<Touch>& a, const std::vector<Touch>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].fingerId != b[i].fingerId || a[i].phase != b[i].phase || a[i].onButton != b[i].onButton ||
        a[i].drivesPointer != b[i].drivesPointer || a[i].position.x != b[i].position.x ||
        a[i].position.y != b[i].position.y)
      return false;
  return true;
}

// Bit k stands for key k, so keys 0 and 2 give 5. An int has room only while Key::Count is at most
// 31.
int KeyMask(const bool (&keys)[static_cast<int>(Key::Count)]) {
  int m = 0;
  for (int k = 0; k < static_cast<int>(Key::Count); ++k) m |= keys[k] ? 1 << k : 0;
  return m;
}

std::string Hex8(uint32_t v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%08x", v);
  return buf;
}

std::string Body(const Recording& r) {
  std::string b;
  b += "seed " + std::to_string(r.seed) + "\n";
  b += "scene " + (r.scene.empty() ? std::string("-") : r.scene) + "\n";
  b += "screen " + std::to_string(r.width) + " " + std::to_string(r.height) + " " + ExactFloat(r.dpi) + " " +
       (r.touch ? "1" : "0") + "\n";
  b += "adverts " + (r.advertId.empty() ? std::string("-") : r.advertId) + " " + (r.advertTestMode ? "1" : "0") + " " +
       (r.advertsReady ? "1" : "0") + "\n";
  b += std::string("saving ") + (r.savingBlocked ? "1" : "0") + "\n";
  // The kind must be one word that is not empty, as ParseBody expects exactly three on this line;
  // the advert identifier above has the same limit.
  b += "round " + std::to_string(r.roundFrom) + " " + r.roundKind + " " + ExactFloat(r.roundScore) + "\n";
  prefs_file::Entries entries;
  for (const auto& [k, v] : r.prefs) entries.emplace_back(k, prefs_file::Value{v.first, v.second});
  const std::string prefs = prefs_file::Serialize(std::move(entries));
  // Saved progress and input go in by byte count, so their own lines can hold text that looks like
  // a field of the body.
  b += "prefs " + std::to_string(prefs.size()) + "\n" + prefs;
  b += "frames " + std::to_string(r.frames.size()) + "\n";
  int onLine = 0;
  for (size_t i = 0; i < r.frames.size();) {
    // Equal neighbouring frame times are folded into one entry: five frames of 0.5 become "0.5*5".
    // Sixteen entries go on a line.
    size_t j = i;
    while (j < r.frames.size() && r.frames[j] == r.frames[i]) ++j;
    b += Exact(r.frames[i]);
    if (j - i > 1) b += "*" + std::to_string(j - i);
    b += ++onLine == 16 ? "\n" : " ";
    if (onLine == 16) onLine = 0;
    i = j;
  }
  // A last line of fewer than sixteen entries ends in a space, which becomes its newline; a full
  // line already has one.
  if (onLine != 0) b.back() = '\n';
  // The input must be empty or end in a newline, because ParseBody accepts the checksum only at
  // the start of a line.
  b += "input " + std::to_string(r.input.size()) + "\n" + r.input;
  // The checksum is taken before the "end" line is appended, so it covers everything up to that
  // line and not the line itself.
  b += "end " + Hex8(prefs_file::Checksum(b)) + "\n";
  return b;
}

// Reads the body's parts in order; every failure names what is wrong.
class BodyReader {
 public:
  // Keeps a reference to the text, which must outlive the reader.
  explicit BodyReader(const std::string& s) : s_(s) {}
  bool Line(std::string& out) {
    if (at_ >= s_.size()) return false;
    size_t nl = s_.find('\n', at_);
    // A last line without its newline counts as cut off and is not returned.
    if (nl == std::string::npos) return false;
    out = s_.substr(at_, nl - at_);
    at_ = nl + 1;
    return true;
  }
  // "<name> <rest>"
  bool Field(const char* name, std::string& rest) {
    // The line is used up even when its name is wrong, so a failed Field cannot be tried again
    // under another name.
    std::string line;
    if (!Line(line)) return false;
    const std::string want = std::string(name) + " ";
    if (line.rfind(want, 0) != 0) return false;
    rest = line.substr(want.size());
    return true;
  }
  bool Bytes(size_t n, std::string& out) {
    // at_ never passes the end of the text, so the subtraction cannot wrap, as at_ + n could for a
    // huge n.
    if (n > s_.size() - at_) return false;
    out = s_.substr(at_, n);
    at_ += n;
    return true;
  }
  size_t At() const { return at_; }

 private:
  const std::string& s_;
  size_t at_ = 0;
};

bool ToU64(const std::string& s, uint64_t& out) {
  auto res = std::from_chars(s.data(), s.data() + s.size(), out);
  // The whole string has to be the number: "12x", "-1", an empty string and a value too big for 64
  // bits are all refused.
  return res.ec == std::errc() && res.ptr == s.data() + s.size();
}

// The limit is applied before the value is used as a count or a length, so a wrong number cannot
// ask for a huge allocation.
bool ToSize(const std::string& s, size_t& out, size_t limit) {
  uint64_t v;
  if (!ToU64(s, v) || v > limit) return false;
  out = static_cast<size_t>(v);
  return true;
}

std::vector<std::string> Words(const std::string& s) {
  std::istringstream in(s);
  std::vector<std::string> w;
  for (std::string x; in >> x;) w.push_back(x);
  return w;
}

// Fills `r` as it goes, so after a failure it holds a mix of new and old values and must not be
// used.
bool ParseBody(const std::string& body, Recording& r, std::string& why) {
  auto damaged = [&](const std::string& what) {
    why = "it is damaged (" + what + ")";
    return false;
  };
  // The checksum first: a damaged body is refused before any of it is believed.
  const size_t endAt = body.rfind("end ");
  // The last line is always 13 bytes: "end ", eight hex digits and a newline. The search runs from
  // the back, as the saved progress or the input may contain "end " too.
  if (endAt == std::string::npos || (endAt > 0 && body[endAt - 1] != '\n') || body.size() != endAt + 13 ||
      body.back() != '\n')
    return damaged("its last line is not its checksum; the file may be cut short");
  const std::string sum = body.substr(endAt + 4, 8);
  if (sum != Hex8(prefs_file::Checksum(std::string_view(body).substr(0, endAt))))
    return damaged("its checksum does not match its contents");

  BodyReader in(body);
  std::string v;
  if (!in.Field("seed", v) || !ToU64(v, r.seed)) return damaged("no seed");
  if (!in.Field("scene", v) || v.empty()) return damaged("no scene");
  r.scene = v == "-" ? "" : v;
  // A missing line becomes an empty word list, so the count test below refuses it together with a
  // malformed one. The advert and round lines are read the same way.
  auto w = Words(in.Field("screen", v) ? v : "");
  uint64_t width = 0, height = 0;
  if (w.size() != 4 || !ToU64(w[0], width) || !ToU64(w[1], height) || width < 64 || height < 64 || width > 16384 ||
      height > 16384 || (w[3] != "0" && w[3] != "1"))
    return damaged("no window size");
  r.width = static_cast<int>(width);
  r.height = static_cast<int>(height);
  r.dpi = static_cast<float>(std::strtod(w[2].c_str(), nullptr));
  r.touch = w[3] == "1";
  w = Words(in.Field("adverts", v) ? v : "");
  if (w.size() != 3 || (w[1] != "0" && w[1] != "1") || (w[2] != "0" && w[2] != "1"))
    return damaged("no advert settings");
  r.advertId = w[0] == "-" ? "" : w[0];
  r.advertTestMode = w[1] == "1";
  r.advertsReady = w[2] == "1";
  if (!in.Field("saving", v) || (v != "0" && v != "1")) return damaged("no saving line");
  r.savingBlocked = v == "1";
  w = Words(in.Field("round", v) ? v : "");
  if (w.size() != 3 || !ToSize(w[0], r.roundFrom, 100'000'000)) return damaged("no round line");
  r.roundKind = w[1];
  r.roundScore = static_cast<float>(std::strtod(w[2].c_str(), nullptr));
  size_t n = 0;
  std::string prefsText;
  if (!in.Field("prefs", v) || !ToSize(v, n, body.size()) || !in.Bytes(n, prefsText))
    return damaged("no saved progress");
  prefs_file::Entries entries;
  std::string err;
  if (!prefs_file::Parse(prefsText, entries, err)) return damaged("its saved progress: " + err);
  r.prefs.clear();
  for (auto& [k, val] : entries) r.prefs.emplace_back(k, std::pair{val.bits, val.isFloat});
  size_t count = 0;
  if (!in.Field("frames", v) || !ToSize(v, count, 100'000'000) || count == 0) return damaged("no frames");
  r.frames.clear();
  // Counts frames and not entries, as one entry can stand for many. A blank line adds nothing and
  // reading goes on.
  while (r.frames.size() < count) {
    std::string line;
    if (!in.Line(line)) return damaged("fewer frame times than frames");
    for (const std::string& token : Words(line)) {
      const size_t star = token.find('*');
      const std::string num = token.substr(0, star);
      size_t repeat = 1;
      // A plain time has no star and stands for one frame. A count of 0 is refused, so each entry
      // adds at least one.
      if (star != std::string::npos && (!ToSize(token.substr(star + 1), repeat, count) || repeat == 0))
        return damaged("a frame time's repeat count \"" + token + "\"");
      char* endp = nullptr;
      const double dt = std::strtod(num.c_str(), &endp);
      if (num.empty() || *endp != '\0' || !std::isfinite(dt) || dt < 0 || dt > 1)
        return damaged("a frame time \"" + token + "\"");
      // With 100 frames declared and 98 read, "0.5*3" is refused before anything is inserted. Once
      // all are read, one more entry on the same line fails here too.
      if (repeat > count - r.frames.size()) return damaged("more frame times than frames");
      r.frames.insert(r.frames.end(), repeat, dt);
    }
  }
  if (!in.Field("input", v) || !ToSize(v, n, body.size()) || !in.Bytes(n, r.input)) return damaged("no input");
  // The input's end was found by its byte count and the checksum by searching from the back; the
  // two must meet exactly.
  if (in.At() != endAt) return damaged("something stands between its input and its checksum");
  // Can be checked only now that the frames are known. There is at least one, so a round can
  // always start at frame 0.
  if (r.roundFrom >= r.frames.size()) return damaged("its round starts after its last frame");
  return true;
}
}  // namespace

namespace replay {

std::string Write(const Recording& r) {
  const std::string body = Body(r);
  // The version must be a single word, since Read wants exactly five on the first line.
  std::string head = std::string(kMagic) + " " + std::to_string(kFormat) + " " + r.version;
#ifndef __EMSCRIPTEN__
  uLongf packedSize = compressBound(body.size());
  std::string packed(packedSize, '\0');
  // packedSize goes in as the room available and comes back as the bytes used, hence the resize.
  // If packing fails, the body is written plain below.
  if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(body.data()),
                body.size(), 6) == Z_OK) {
    packed.resize(packedSize);
    // The size given is that of the unpacked body, for both kinds, and Read checks against it.
    return head + " z " + std::to_string(body.size()) + "\n" + packed;
  }
#endif
  return head + " t " + std::to_string(body.size()) + "\n" + body;
}

std::string VersionOf(const std::string& bytes) {
  const size_t nl = bytes.find('\n');
  if (nl == std::string::npos) return "";
  const auto w = Words(bytes.substr(0, nl));
  return w.size() == 5 && w[0] == kMagic && w[1] == std::to_string(kFormat) ? w[2] : "";
}

bool Read(const std::string& bytes, Recording& out, std::string& why) {
  const size_t nl = bytes.find('\n');
  // Without a newline only the first 200 bytes are looked at, enough to tell a cut-off recording
  // from some other file without splitting all of it into words.
  const std::string first = bytes.substr(0, nl == std::string::npos ? std::min<size_t>(bytes.size(), 200) : nl);
  auto w = Words(first);
  if (w.empty() || w[0] != kMagic) {
    why = "it is not a recorded round";
    return false;
  }
  if (nl == std::string::npos || w.size() != 5 || w[1] != std::to_string(kFormat)) {
    why = "it is damaged (its first line is not a recorded round's)";
    return false;
  }
  out.version = w[2];
  // Compared before the size and the contents, so a recording from another version is reported as
  // that and not as damaged.
  if (out.version != kArenaVersion) {
    why = "it was recorded by version " + out.version + " of the game; this is version " + kArenaVersion +
          ", which plays only its own recordings";
    return false;
  }
  size_t size = 0;
  // The declared size is capped here because the unpacking below allocates that much at once.
  if (!ToSize(w[4], size, kMaxBodyBytes) || (w[3] != "z" && w[3] != "t")) {
    why = "it is damaged (its first line is not a recorded round's)";
    return false;
  }
  const std::string_view rest = std::string_view(bytes).substr(nl + 1);
  std::string body;
  if (w[3] == "t") {
    body = std::string(rest);
  } else {
#ifdef __EMSCRIPTEN__
    why = "it is packed, and this build cannot unpack it";
    return false;
#else
    body.assign(size, '\0');
    uLongf got = size;
    const int rc = uncompress(reinterpret_cast<Bytef*>(body.data()), &got, reinterpret_cast<const Bytef*>(rest.data()),
                              rest.size());
    // uncompress writes no more than `got` bytes. Contents longer than declared make it fail, and
    // shorter ones leave `got` below `size`.
    if (rc != Z_OK || got != size) {
      why = "it is damaged or cut short (its packed contents do not unpack)";
      return false;
    }
#endif
  }
  if (body.size() != size) {
    why = "it is damaged or cut short (" + std::to_string(body.size()) + " bytes of contents where " +
          std::to_string(size) + " were written)";
    return false;
  }
  return ParseBody(body, out, why);
}

bool Load(const std::string& path, Recording& out, std::string& why) {
  std::string bytes, error;
  switch (ReadRegularFile(path, kMaxFileBytes, bytes, error)) {
    case ReadResult::kRead: return Read(bytes, out, why);
    case ReadResult::kCannotRead: why = "it cannot be read: " + error; return false;
    case ReadResult::kNotRegular: why = "it is not a regular file"; return false;
    case ReadResult::kTooLarge:
      // The shift turns bytes into megabytes: 64u << 20 prints as 64.
      why = "it is larger than " + std::to_string(kMaxFileBytes >> 20) + " MB, more than any round records";
      return false;
  }
  return false;
}

bool Save(const std::string& path, const Recording& r, std::string& why) {
  // The process id keeps the tag different between games running at the same time.
  return prefs_file::Commit(path, Write(r), why, "replay-" + std::to_string(::getpid()));
}

}  // namespace replay

// Keeps a copy of the input to compare with in EndInput. Clicks left from before are dropped, and
// new ones count only until EndInput.
void Recorder::BeginInput(const InputState& s) {
  before_ = s;
  clicks_.clear();
  listening_ = true;
}

void Recorder::Click(const std::string& routine) {
  if (listening_) clicks_.push_back(routine);
}

// Every call adds one entry to frames and one to inputEnds_, even when nothing changed and no line
// is written; Round relies on the two staying in step.
void Recorder::EndInput(double due, double frameSeconds, const InputState& s) {
  listening_ = false;
  rec_.frames.push_back(frameSeconds);
  std::string lines;
  const std::string t = DueTime(lastDue_, due);
  lastDue_ = due;
  // All lines of a frame carry the same time, so only their order tells which applies first.
  auto line = [&](const std::string& rest) { lines += t + " " + rest + "\n"; };
  // Clicks first: the lines after them set the input as it stood when the frame began, whatever a
  // click did to it.
  for (const std::string& c : clicks_) line("click " + c);
  if (Screen::width != screenW_ || Screen::height != screenH_) {
    screenW_ = Screen::width;
    screenH_ = Screen::height;
    // screenW_ and screenH_ start at -1, so the first frame gets here even when the window matches
    // the recording's own size. In that case no line is needed; a later change to 800 by 600
    // writes "screen 800 600".
    if (rec_.frames.size() > 1 || screenW_ != rec_.width || screenH_ != rec_.height)
      line("screen " + std::to_string(screenW_) + " " + std::to_string(screenH_));
  }
  // The kept rounds the panels offer to watch, as they change (the first frame tells them all).
  const auto& offers = watching::Offers();
  // Names that have gone are found by walking the old list, new and changed ones by walking the
  // current list; neither walk alone would see both.
  for (const auto& [name, was] : offers_)
    if (!offers.count(name)) line("offer " + name + " none");
  for (const auto& [name, now] : offers) {
    auto was = offers_.find(name);
    if (was == offers_.end() || was->second != now)
      line("offer " + name + " " + (now == watching::kReady ? std::string("ready") : "refused " + now));
  }
  offers_ = offers;
  const InputState& b = before_;
  if (s.focusLost != b.focusLost || s.focusGained != b.focusGained)
    line(std::string("window ") + (s.focusLost ? "1" : "0") + " " + (s.focusGained ? "1" : "0"));
  if (s.pointer.x != b.pointer.x || s.pointer.y != b.pointer.y)
    line("pointer " + ExactFloat(s.pointer.x) + " " + ExactFloat(s.pointer.y));
  // One change writes the whole group, so each line stands on its own. The keys and axes below do
  // the same.
  if (s.pointerHeld != b.pointerHeld || s.pointerPressed != b.pointerPressed ||
      s.pointerReleased != b.pointerReleased || s.pointerOnButton != b.pointerOnButton)
    line(std::string("buttons ") + (s.pointerHeld ? "1" : "0") + " " + (s.pointerPressed ? "1" : "0") + " " +
         (s.pointerReleased ? "1" : "0") + " " + (s.pointerOnButton ? "1" : "0"));
  if (KeyMask(s.keyHeld) != KeyMask(b.keyHeld) || KeyMask(s.keyPressed) != KeyMask(b.keyPressed))
    line("keys " + std::to_string(KeyMask(s.keyHeld)) + " " + std::to_string(KeyMask(s.keyPressed)));
  if (s.axisOverride[0] != b.axisOverride[0] || s.axisOverride[1] != b.axisOverride[1] ||
      s.axisOverridden[0] != b.axisOverridden[0] || s.axisOverridden[1] != b.axisOverridden[1])
    line("axes " + ExactFloat(s.axisOverride[0]) + " " + ExactFloat(s.axisOverride[1]) + " " +
         (s.axisOverridden[0] ? "1" : "0") + " " + (s.axisOverridden[1] ? "1" : "0"));
  // When the last finger has gone this writes "fingers 0", so that the replay drops it too.
  if (!SameTouches(s.touches, b.touches)) {
    std::string f = "fingers " + std::to_string(s.touches.size());
    for (const Touch& touch : s.touches)
      f += " " + std::to_string(touch.fingerId) + " " + PhaseName(touch.phase) + " " + ExactFloat(touch.position.x) +
           " " + ExactFloat(touch.position.y) + " " + (touch.onButton ? "1" : "0") + " " +
           (touch.drivesPointer ? "1" : "0");
    line(f);
  }
  rec_.input += lines;
  inputEnds_.push_back(rec_.input.size());
}

Recording Recorder::Round(size_t from, size_t to, const std::string& kind, float score) const {
  Recording r;
  // Copies only the RunStart part, leaving out the run's frames and input, which are cut to length
  // below.
  static_cast<RunStart&>(r) = rec_;  // the round starts from what the whole run started from
  to = std::min(to, rec_.frames.size());
  // Keeps the start inside the frames kept: with `to` at 100, a `from` of 150 becomes 99. With no
  // frames at all it is 0, and ParseBody would refuse such a recording.
  r.roundFrom = std::min(from, to > 0 ? to - 1 : 0);
  r.roundKind = kind;
  r.roundScore = score;
  r.frames.assign(rec_.frames.begin(), rec_.frames.begin() + static_cast<std::ptrdiff_t>(to));
  // inputEnds_[to - 1] is the input's length after the last frame kept: with ends 10, 10 and 25, a
  // `to` of 2 keeps the first 10 bytes.
  r.input = rec_.input.substr(0, to > 0 ? inputEnds_[to - 1] : 0);
  return r;
}

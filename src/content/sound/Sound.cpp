#include "content/sound/Sound.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "gen/Synth.h"

using synth::Voice;
using synth::Wave;

namespace {

std::vector<float> Mix(std::initializer_list<Voice> voices) {
  std::vector<float> out;
  for (const Voice& v : voices) synth::MixInto(out, synth::Render(v));
  return out;
}

Voice V(Wave w, float freq, float attack, float sustain, float decay, float volume = 1) {
  Voice v;
  v.wave = w;
  v.freq = freq;
  v.attack = attack;
  v.sustain = sustain;
  v.decay = decay;
  v.volume = volume;
  return v;
}

// ---- effects ----------------------------------------------------------------------------------

SoundClip Shot() {  // short, bright, falling zap: it plays several times a second
  Voice zap = V(Wave::Square, 1100, 0.002f, 0.025f, 0.085f);
  zap.duty = 0.3f;
  zap.slide = -5;
  zap.lowpass = 5200;
  Voice tick = V(Wave::Noise, 4000, 0.001f, 0.004f, 0.03f, 0.18f);
  tick.seed = 11;
  tick.lowpass = 7000;
  return synth::Normalized(Mix({zap, tick}));
}

SoundClip EnemyShot() {  // lower, buzzier blaster
  Voice buzz = V(Wave::Saw, 620, 0.003f, 0.04f, 0.14f);
  buzz.slide = -3;
  buzz.lowpass = 2600;
  Voice body = V(Wave::Sine, 310, 0.003f, 0.04f, 0.14f, 0.6f);
  body.slide = -2;
  return synth::Normalized(Mix({buzz, body}));
}

SoundClip Kill() {  // crunchy burst over a falling tone and a low thump
  Voice burst = V(Wave::Noise, 900, 0.002f, 0.05f, 0.35f);
  burst.seed = 21;
  burst.lowpass = 5000;
  burst.lowpassSlide = -3;
  burst.punch = 0.4f;
  Voice fall = V(Wave::Square, 420, 0.002f, 0.04f, 0.18f, 0.45f);
  fall.slide = -4;
  fall.lowpass = 3000;
  Voice thump = V(Wave::Sine, 110, 0.002f, 0.05f, 0.25f, 0.9f);
  thump.slide = -2;
  return synth::Normalized(Mix({burst, fall, thump}));
}

SoundClip PlayerDamage() {  // a growling drop
  Voice growl = V(Wave::Square, 260, 0.003f, 0.08f, 0.2f);
  growl.slide = -2.5f;
  growl.vibratoDepth = 1.5f;
  growl.vibratoHz = 28;
  growl.lowpass = 2200;
  Voice hiss = V(Wave::Noise, 600, 0.002f, 0.03f, 0.15f, 0.4f);
  hiss.seed = 31;
  hiss.lowpass = 3500;
  return synth::Normalized(Mix({growl, hiss}));
}

SoundClip SuicideBlast() {  // big rumbling explosion
  Voice boom = V(Wave::Noise, 220, 0.004f, 0.1f, 0.9f);
  boom.seed = 41;
  boom.lowpass = 3200;
  boom.lowpassSlide = -2;
  boom.punch = 0.5f;
  Voice crack = V(Wave::Noise, 3000, 0.001f, 0.02f, 0.12f, 0.5f);
  crack.seed = 43;
  Voice rumble = V(Wave::Sine, 72, 0.004f, 0.15f, 0.8f, 0.9f);
  rumble.slide = -1;
  rumble.minFreq = 35;
  return synth::Normalized(Mix({boom, crack, rumble}));
}

SoundClip MedkitSound() {  // rising major arpeggio
  std::vector<float> out;
  const float notes[] = {1046.5f, 1318.5f, 1568.f, 2093.f};
  for (int i = 0; i < 4; ++i) {
    Voice n = V(Wave::Triangle, notes[i], 0.003f, 0.04f, i == 3 ? 0.25f : 0.1f);
    n.delay = i * 0.065f;
    synth::MixInto(out, synth::Render(n));
    Voice sq = n;
    sq.wave = Wave::Square;
    sq.volume = 0.18f;
    sq.lowpass = 5000;
    synth::MixInto(out, synth::Render(sq));
  }
  return synth::Normalized(out);
}

SoundClip ButtonClick() {
  Voice blip = V(Wave::Sine, 1500, 0.001f, 0.006f, 0.035f);
  blip.slide = -3;
  Voice tick = V(Wave::Noise, 5000, 0.0005f, 0.002f, 0.01f, 0.25f);
  tick.seed = 51;
  return synth::Normalized(Mix({blip, tick}));
}

SoundClip Purchase() {  // two-note coin
  Voice a = V(Wave::Square, 987.8f, 0.002f, 0.06f, 0.04f, 0.8f);
  a.lowpass = 7000;
  Voice b = V(Wave::Square, 1318.5f, 0.002f, 0.12f, 0.3f, 0.8f);
  b.lowpass = 7000;
  b.delay = 0.08f;
  Voice shine = V(Wave::Sine, 2637, 0.002f, 0.1f, 0.3f, 0.3f);
  shine.delay = 0.08f;
  return synth::Normalized(Mix({a, b, shine}));
}

SoundClip PowerUp() {  // rising, shimmering sweep
  Voice sweep = V(Wave::Square, 300, 0.01f, 0.35f, 0.22f);
  sweep.duty = 0.4f;
  sweep.slide = 2.5f;
  sweep.vibratoDepth = 0.5f;
  sweep.vibratoHz = 12;
  sweep.lowpass = 4200;
  Voice octave = sweep;
  octave.wave = Wave::Triangle;
  octave.freq = 600;
  octave.volume = 0.5f;
  octave.lowpass = 0;
  return synth::Normalized(Mix({sweep, octave}));
}

SoundClip ShipExplosion() {  // the ship goes: a long crunching blast over a falling howl
  Voice blast = V(Wave::Noise, 400, 0.003f, 0.15f, 1.1f);
  blast.seed = 91;
  blast.lowpass = 4200;
  blast.lowpassSlide = -1.6f;
  blast.punch = 0.6f;
  Voice howl = V(Wave::Saw, 330, 0.004f, 0.2f, 0.8f, 0.45f);
  howl.slide = -2.2f;
  howl.minFreq = 40;
  howl.lowpass = 1800;
  Voice sub = V(Wave::Sine, 58, 0.004f, 0.3f, 0.9f, 0.9f);
  sub.slide = -0.6f;
  sub.minFreq = 30;
  return synth::Normalized(Mix({blast, howl, sub}));
}

SoundClip RoundLost() {  // three low, falling notes
  std::vector<float> out;
  const float notes[] = {196.f, 174.6f, 130.8f};
  for (int i = 0; i < 3; ++i) {
    Voice n = V(Wave::Triangle, notes[i], 0.01f, i == 2 ? 0.45f : 0.16f, i == 2 ? 0.7f : 0.08f);
    n.delay = i * 0.26f;
    if (i == 2) {
      n.vibratoDepth = 0.25f;
      n.vibratoHz = 5;
    }
    synth::MixInto(out, synth::Render(n));
    Voice body = n;
    body.wave = Wave::Square;
    body.duty = 0.3f;
    body.volume = 0.25f;
    body.lowpass = 900;
    synth::MixInto(out, synth::Render(body));
  }
  return synth::Normalized(out, -3.f);
}

SoundClip Fanfare() {  // a bright rising call ending on a held major chord
  std::vector<float> out;
  const float call[] = {523.3f, 659.3f, 784.f};
  for (int i = 0; i < 3; ++i) {
    Voice n = V(Wave::Square, call[i], 0.004f, 0.08f, 0.05f, 0.7f);
    n.duty = 0.35f;
    n.lowpass = 5200;
    n.delay = i * 0.11f;
    synth::MixInto(out, synth::Render(n));
  }
  for (float f : {523.3f, 659.3f, 784.f, 1046.5f}) {
    Voice held = V(Wave::Square, f, 0.006f, 0.45f, 0.5f, 0.45f);
    held.duty = 0.4f;
    held.lowpass = 4800;
    held.vibratoDepth = 0.12f;
    held.vibratoHz = 6;
    held.delay = 0.36f;
    synth::MixInto(out, synth::Render(held));
  }
  Voice shine = V(Wave::Sine, 2093, 0.004f, 0.3f, 0.5f, 0.3f);
  shine.delay = 0.36f;
  synth::MixInto(out, synth::Render(shine));
  return synth::Normalized(out);
}

// ---- music ------------------------------------------------------------------------------------
// A 16-bar loop in A minor at 100 bpm: Am - F - C - G, four times. Bars 0-3 bring in the bass,
// arpeggio and a light beat; a pad joins at bar 4; a soft lead sings over bars 8-15. Every note is
// written into the loop modulo its length, so tails that run past the end sound at the start and
// the seam is as smooth as any other point.

float Midi(int note) { return 440.f * std::exp2((note - 69) / 12.f); }

void MixWrap(std::vector<float>& loop, const std::vector<float>& src, size_t at, float gain) {
  const size_t n = loop.size();
  for (size_t i = 0; i < src.size(); ++i) loop[(at + i) % n] += src[i] * gain;
}

// The loop is made in pieces (see Sounds::RegisterInPieces): first the list of every note, cheap;
// then the notes rendered a batch at a time; then the echo passes, the mix and the conversion, one
// piece each. Each track takes its notes in the order they are listed, so the loop comes out the
// same however it is cut.
class MusicJob : public SoundJob {
 public:
  MusicJob() {
    using namespace music_layout;
    const size_t step = kSamplesPerSixteenth;
    const float stepSec = static_cast<float>(step) / synth::kRate;

    struct Chord {
      int root;      // bass note
      int tones[3];  // chord tones around middle C
    };
    const Chord chords[4] = {{45, {57, 60, 64}}, {41, {53, 57, 60}}, {48, {55, 60, 64}}, {43, {55, 59, 62}}};

    // Drum sounds, rendered once.
    Voice kickV = V(Wave::Sine, 130, 0.002f, 0.02f, 0.26f);
    kickV.slide = -7;
    kickV.minFreq = 42;
    kick_ = synth::Render(kickV);
    Voice snareN = V(Wave::Noise, 3000, 0.002f, 0.01f, 0.16f, 0.55f);
    snareN.seed = 61;
    snareN.lowpass = 6000;
    Voice snareT = V(Wave::Triangle, 190, 0.002f, 0.01f, 0.08f, 0.5f);
    snareT.slide = -1;
    snare_ = synth::Render(snareN);
    synth::MixInto(snare_, synth::Render(snareT));
    Voice hatV = V(Wave::Noise, 9000, 0.001f, 0.003f, 0.035f, 0.22f);
    hatV.seed = 71;
    hat_ = synth::Render(hatV);

    const int arpPattern[16] = {0, 1, 2, 3, 2, 1, 0, 1, 0, 1, 2, 3, 2, 3, 2, 1};
    // Lead, bars 8-15: (sixteenth within the 8 bars, midi note, length in sixteenths).
    struct LeadNote {
      int at, note, len;
    };
    // clang-format off
    const LeadNote melody[] = {
        {0, 76, 8},   {8, 74, 4},   {12, 72, 4},  {16, 72, 8},  {24, 69, 8},  {32, 67, 8},  {40, 72, 8},
        {48, 74, 14}, {64, 76, 8},  {72, 79, 4},  {76, 76, 4},  {80, 77, 8},  {88, 76, 4},  {92, 72, 4},
        {96, 72, 8},  {104, 74, 4}, {108, 76, 4}, {112, 74, 12}, {124, 71, 4},
    };
    // clang-format on

    for (int bar = 0; bar < kBars; ++bar) {
      const Chord& ch = chords[bar % 4];
      const size_t barStart = static_cast<size_t>(bar) * kSamplesPerBar;
      // Drums: kick on 1 and 3 (plus a push into the next bar every second bar), snare on 2 and 4
      // from bar 2 on, eighth-note hats, sixteenths in the second half.
      for (int s = 0; s < 16; ++s) {
        size_t at = barStart + s * step;
        if (s == 0 || s == 8 || (bar % 2 == 1 && s == 14)) Add(kDrums, &kick_, at, 1.0f);
        if (bar >= 2 && (s == 4 || s == 12)) Add(kDrums, &snare_, at, 0.8f);
        bool hatHere = (s % 2 == 0) || bar >= 8;
        if (hatHere) Add(kDrums, &hat_, at, s % 4 == 2 ? 1.0f : 0.6f);
      }
      // Bass: eighth notes, root with an octave jump on the off-beats of beat 2 and 4.
      for (int e = 0; e < 8; ++e) {
        int note = ch.root + ((e == 3 || e == 7) ? 12 : 0);
        Voice b = V(Wave::Saw, Midi(note), 0.004f, stepSec * 1.3f, 0.12f);
        b.lowpass = 700;
        b.seed = 80 + e;
        Add(kBass, b, barStart + e * 2 * step, 1.0f);
      }
      // Arpeggio: sixteenths through the chord an octave up; from bar 8 the top note climbs higher.
      for (int s = 0; s < 16; ++s) {
        int idx = arpPattern[s];
        int note = idx == 3 ? ch.tones[0] + 12 : ch.tones[idx];
        note += 12;
        if (bar >= 8 && idx == 3) note += 7;
        Voice a = V(Wave::Square, Midi(note), 0.003f, stepSec * 0.35f, stepSec * 1.4f);
        a.duty = 0.25f;
        a.lowpass = 2600;
        Add(kArp, a, barStart + s * step, s % 4 == 0 ? 1.0f : 0.75f);
      }
      // Pad from bar 4: the chord held over the bar, slow in and out.
      if (bar >= 4) {
        for (int t = 0; t < 3; ++t) {
          Voice p = V(Wave::Triangle, Midi(ch.tones[t]), 0.35f, 2.0f, 0.9f);
          p.vibratoDepth = 0.06f;
          p.vibratoHz = 4.5f + t * 0.7f;
          p.lowpass = 1800;
          Add(kPad, p, barStart, 1.0f);
        }
      }
    }
    for (const LeadNote& n : melody) {
      Voice l = V(Wave::Triangle, Midi(n.note), 0.02f, stepSec * n.len * 0.8f, stepSec * n.len * 0.4f + 0.1f);
      l.vibratoDepth = 0.18f;
      l.vibratoHz = 5.2f;
      l.lowpass = 3200;
      Add(kLead, l, static_cast<size_t>(8) * kSamplesPerBar + n.at * step, 1.0f);
    }
  }

  bool Advance() override {
    // Every stage is cut into stretches of a few milliseconds each.
    constexpr size_t kStretch = kTotal / 8;
    const size_t echo = 3 * static_cast<size_t>(music_layout::kSamplesPerSixteenth);
    switch (stage_) {
      case kSilence:  // the tracks, one a piece (each is 38 seconds of samples)
        tracks_[at_++].assign(kTotal, 0.f);
        if (at_ == kTracks) Next(kNotes);
        return false;
      case kNotes: {
        // Notes until about this many samples are written (a pad note alone is 143,000).
        constexpr size_t kSamplesPerPiece = 150000;
        size_t written = 0;
        while (at_ < notes_.size() && written < kSamplesPerPiece) {
          const Note& n = notes_[at_++];
          if (n.shared) {
            MixWrap(tracks_[n.track], *n.shared, n.at, n.gain);
            written += n.shared->size();
          } else {
            const std::vector<float> rendered = synth::Render(n.voice);
            MixWrap(tracks_[n.track], rendered, n.at, n.gain);
            written += rendered.size();
          }
        }
        if (at_ == notes_.size()) {
          arpWet_ = tracks_[kArp];
          Next(kEcho);
        }
        return false;
      }
      case kEcho: {
        // A dotted-eighth echo on the arpeggio, run round the loop until it settles so it wraps
        // too: four passes, each in order from the loop's start.
        const std::vector<float>& arp = tracks_[kArp];
        const size_t end = std::min(kTotal, at_ + kStretch);
        for (size_t i = at_; i < end; ++i) arpWet_[i] = arp[i] + 0.32f * arpWet_[(i + kTotal - echo) % kTotal];
        at_ = end;
        if (at_ == kTotal && ++echoPass_ < 4) at_ = 0;
        if (at_ == kTotal) {
          mix_.resize(kTotal);
          Next(kMix);
        }
        return false;
      }
      case kMix: {
        const auto& t = tracks_;
        const size_t end = std::min(kTotal, at_ + kStretch);
        for (size_t i = at_; i < end; ++i)
          mix_[i] = 0.55f * t[kDrums][i] + 0.42f * t[kBass][i] + 0.16f * arpWet_[i] + 0.10f * t[kPad][i] +
                    0.22f * t[kLead][i];
        peak_ = synth::Peak(mix_.data() + at_, end - at_, peak_);
        at_ = end;
        if (at_ == kTotal) {
          clip_.sampleRate = synth::kRate;
          clip_.samples.resize(kTotal);
          Next(kConvert);
        }
        return false;
      }
      case kConvert: {
        const size_t end = std::min(kTotal, at_ + kStretch);
        synth::ToSamples(mix_.data() + at_, end - at_, synth::NormalGain(peak_), clip_.samples.data() + at_);
        at_ = end;
        return at_ == kTotal;
      }
    }
    return true;
  }

  SoundClip Take() override { return std::move(clip_); }

 private:
  static constexpr size_t kTotal = static_cast<size_t>(music_layout::kSamplesPerBar) * music_layout::kBars;
  enum Track { kDrums, kBass, kArp, kPad, kLead, kTracks };
  struct Note {
    Voice voice;
    const std::vector<float>* shared;  // an already rendered drum, or null to render `voice`
    int track;
    size_t at;
    float gain;
  };
  void Add(Track track, const Voice& v, size_t at, float gain) { notes_.push_back({v, nullptr, track, at, gain}); }
  void Add(Track track, const std::vector<float>* shared, size_t at, float gain) {
    notes_.push_back({Voice{}, shared, track, at, gain});
  }

  enum Stage { kSilence, kNotes, kEcho, kMix, kConvert };
  void Next(Stage stage) {
    stage_ = stage;
    at_ = 0;
  }

  std::vector<float> kick_, snare_, hat_;
  std::vector<Note> notes_;
  std::vector<float> tracks_[kTracks];
  std::vector<float> arpWet_;
  std::vector<float> mix_;
  Stage stage_ = kSilence;
  size_t at_ = 0;  // where the stage is: a track, a note or a sample
  int echoPass_ = 0;
  float peak_ = 0;
  SoundClip clip_;
};

std::unique_ptr<SoundJob> StartMusic() { return std::make_unique<MusicJob>(); }

SoundClip Music() {
  MusicJob job;
  return FinishSoundJob(job);
}

struct Entry {
  const char* name;
  SoundClip (*make)();
};

const std::vector<Entry>& Entries() {
  static const std::vector<Entry> entries = {
      {"shot", Shot},
      {"enemy_shot", EnemyShot},
      {"kill", Kill},
      {"player_damage", PlayerDamage},
      {"suicide_blast", SuicideBlast},
      {"medkit", MedkitSound},
      {"button_click", ButtonClick},
      {"purchase", Purchase},
      {"power_up", PowerUp},
      {"ship_explosion", ShipExplosion},
      {"round_lost", RoundLost},
      {"fanfare", Fanfare},
      {"music", Music},
  };
  return entries;
}

}  // namespace

const std::vector<std::string>& SoundNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (const Entry& e : Entries()) out.emplace_back(e.name);
    return out;
  }();
  return names;
}

SoundClip MakeSound(const std::string& name) {
  for (const Entry& e : Entries())
    if (name == e.name) return e.make();
  return {};
}

void RegisterSounds() {
  // The music is the one long clip (tens of seconds; the effects take a few milliseconds each).
  for (const Entry& e : Entries())
    if (e.make == Music) Sounds::RegisterInPieces(e.name, StartMusic);
    else Sounds::Register(e.name, e.make);
}

#include "audio/Sounds.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <tuple>

#include "audio/Dsp.hpp"
#include "audio/Instruments.hpp"
#include "audio/Master.hpp"
#include "audio/NoteStore.hpp"
#include "audio/Score.hpp"
#include "audio/scores/Scores.hpp"

namespace orv {

namespace {

// Notes sound for this share of their written length: the breath between two notes.
constexpr double kLegato = 0.92;
constexpr double kStaccato = 0.5;
// Played notes vary in strength by up to this much, as a player's do.
constexpr float kTouch = 0.05f;

// How far, in samples, the mix window reaches beyond the longest note: the mix runs up to this
// far ahead of the room and the limiter before they must take their turn.
constexpr std::size_t kWindowSlack = 8192;

// Beats to swung beats: each beat's first eighth takes `swing` of the beat.
double swung(double beat, double swing) {
  const double whole = dsp::floorOf(beat);
  const double into = beat - whole;
  return whole + (into < 0.5 ? into * 2 * swing : swing + (into - 0.5) * 2 * (1 - swing));
}

// One note of the score, where it stands in the mix.
struct Event {
  Instrument instrument;
  int key;
  int gate;        // samples the key is held
  float velocity;  // as written: the loudness mark and any accent
  std::size_t start;
  float dry, send;  // gains into the mix and into the room, the player's touch included
  std::uint32_t order;
  std::uint32_t sound = 0;  // the same for notes that sound alike
  std::size_t samples = 0;  // the note's length, release included
  std::size_t heard = 0;    // how much of it falls before the end of the sound
  NoteSlot slot{};          // where its samples are found

  // Notes alike in everything but their place sound alike: they are rendered once.
  auto sounding() const { return std::tuple(instrument, key, gate, velocity); }
};

// Adds a note into the mix and, if it is sent there, into the room's input. Eight samples at a
// time, which the compiler turns into vector instructions even where it would not for a loop
// of unknown length; the arrays never overlap.
void mixIn(const float* __restrict note, std::size_t n, float toDry, float toRoom,
           float* __restrict dry, float* __restrict wet) {
  constexpr std::size_t kStride = 8;
  const std::size_t whole = n - n % kStride;
  if (toRoom > 0) {
    for (std::size_t i = 0; i < whole; i += kStride) {
      for (std::size_t j = i; j < i + kStride; ++j) {
        dry[j] += note[j] * toDry;
        wet[j] += note[j] * toRoom;
      }
    }
    for (std::size_t i = whole; i < n; ++i) {
      dry[i] += note[i] * toDry;
      wet[i] += note[i] * toRoom;
    }
  } else {
    for (std::size_t i = 0; i < whole; i += kStride) {
      for (std::size_t j = i; j < i + kStride; ++j) dry[j] += note[j] * toDry;
    }
    for (std::size_t i = whole; i < n; ++i) dry[i] += note[i] * toDry;
  }
}

std::size_t lengthOf(const Score& score, int sampleRate) {
  return static_cast<std::size_t>(std::llround(scoreSeconds(score) * sampleRate));
}

std::size_t fadeOf(const Score& score, int sampleRate) {
  const double seconds = score.tailSeconds / 2 < 0.3 ? score.tailSeconds / 2 : 0.3;
  return static_cast<std::size_t>(seconds * sampleRate);
}

}  // namespace

double soundSeconds(SoundId sound) {
  return scoreSeconds(scoreOf(sound));
}

std::size_t soundSamples(SoundId sound, int sampleRate) {
  return static_cast<std::size_t>(std::llround(soundSeconds(sound) * sampleRate));
}

// The notes go into the mix in the order they start, through a window only as long as the
// longest note and a little more; each stretch of the mix goes on through the room, the DC
// filter and the limiter into the output once no note still to come reaches back into it.
struct SoundRenderer::Job {
  Job(const Score& score, int rate, std::size_t storeBytes);

  int sampleRate;
  std::size_t length;
  std::vector<Event> events;    // in the order they start
  std::vector<NoteMove> moves;  // notes leaving the store for the spare room, in order
  std::size_t nextMove = 0;
  // The mix and the room's input for samples [finished, finished + window), each sample at its
  // index modulo `window`; zero where no note has reached yet. Plain arrays rather than vectors:
  // the web build, optimized for size, would fill and free vectors an element at a time.
  std::size_t window = 0;
  std::unique_ptr<float[]> mix, send;
  std::unique_ptr<float[]> store;  // the notes kept for their next use (NoteStore.hpp)
  std::vector<std::int16_t> out;   // the finished sound, and ahead of the limiter the spare room
  Room room;
  Limiter limiter;
  std::size_t next = 0;      // the next event
  std::size_t finished = 0;  // the samples gone through to the output
  bool done = false;
  float dcIn = 0, dcOut = 0, dcPole = 0;
  double workTotal = 0, workDone = 0;
  std::size_t workingBytes = 0;

  NoteSpec specOf(const Event& e) const {
    const std::uint32_t sound = dsp::mixHash(
        static_cast<std::uint32_t>(e.instrument) * 128 + static_cast<std::uint32_t>(e.key),
        static_cast<std::uint32_t>(e.gate));
    const auto loud = static_cast<std::uint32_t>(e.velocity * 1000);
    return NoteSpec{dsp::keyToHz(e.key), e.gate, e.velocity, sampleRate, dsp::mixHash(sound, loud)};
  }

  void readNotes(const Score& score);
  void planStore(std::size_t bytes);

  // Renders the event's note unless it is kept, and adds it into the mix; returns the work
  // done.
  std::size_t play(const Event& e) {
    for (; nextMove < moves.size() && moves[nextMove].before == next; ++nextMove) {
      const NoteMove& m = moves[nextMove];
      std::memcpy(out.data() + 2 * m.to, store.get() + m.from, m.samples * sizeof(float));
    }
    std::size_t work = e.heard + 1;
    if (e.slot.where == NoteSlot::Where::spare) {
      // Out of the output's samples a stretch at a time, as the bytes they are.
      const auto* kept = reinterpret_cast<const unsigned char*>(out.data() + 2 * e.slot.offset);
      float stretch[1024];
      for (std::size_t from = 0; from < e.heard; from += std::size(stretch)) {
        const std::size_t n = std::min(std::size(stretch), e.heard - from);
        std::memcpy(stretch, kept + from * sizeof(float), n * sizeof(float));
        mixAt(e.start + from, stretch, n, e);
      }
      return work;
    }
    float* note = store.get() + e.slot.offset;
    if (e.slot.where == NoteSlot::Where::rendered) {
      renderNote(e.instrument, specOf(e), std::span<float>(note, e.samples));
      work += e.samples;
    }
    mixAt(e.start, note, e.heard, e);
    return work;
  }

  // Adds n samples of a note into the window from sample `start` on.
  void mixAt(std::size_t start, const float* note, std::size_t n, const Event& e) {
    const std::size_t at = start % window;
    const std::size_t first = n < window - at ? n : window - at;
    mixIn(note, first, e.dry, e.send, mix.get() + at, send.get() + at);
    mixIn(note + first, n - first, e.dry, e.send, mix.get(), send.get());
  }

  // Takes the next `samples` of the mix through the room, the DC filter and the limiter, and
  // clears their place in the window; returns the work done, two for each sample.
  std::size_t finish(std::size_t samples) {
    std::size_t left = samples;
    while (left > 0) {
      const std::size_t at = finished % window;
      const std::size_t n = left < window - at ? left : window - at;
      float* dry = mix.get() + at;
      float* wet = send.get() + at;
      room.process(std::span<const float>(wet, n), std::span<float>(dry, n));
      float in = dcIn, dc = dcOut;
      const float pole = dcPole;
      for (std::size_t i = 0; i < n; ++i) {
        const float x = dry[i];
        dc = x - in + pole * dc;  // the DC filter
        in = x;
        dry[i] = dc;
      }
      dcIn = in;
      dcOut = dc;
      limiter.process(std::span<const float>(dry, n), out);
      std::memset(dry, 0, n * sizeof(float));
      std::memset(wet, 0, n * sizeof(float));
      finished += n;
      left -= n;
    }
    return 2 * samples;
  }
};

SoundRenderer::Job::Job(const Score& score, int rate, std::size_t storeBytes)
    : sampleRate(rate),
      length(lengthOf(score, rate)),
      room(rate, score.room),
      limiter(rate, lengthOf(score, rate), fadeOf(score, rate)) {
  dcPole = 1 - static_cast<float>(2 * dsp::kPi * 10 / sampleRate);  // 10 Hz
  readNotes(score);
  planStore(storeBytes);
  std::size_t longest = 0;
  for (const Event& e : events) longest = std::max(longest, e.heard);
  window = std::max<std::size_t>(1, std::min(length, longest + kWindowSlack));
  mix.reset(new float[window]());
  send.reset(new float[window]());
  out.resize(length);
  for (const Event& e : events) {
    const bool rendered = e.slot.where == NoteSlot::Where::rendered;
    workTotal += static_cast<double>(e.heard + 1 + (rendered ? e.samples : 0));
  }
  workTotal += 2.0 * static_cast<double>(length);
  workingBytes += 2 * window * sizeof(float) + events.capacity() * sizeof(Event) +
                  moves.capacity() * sizeof(NoteMove) + room.bytes() + limiter.bytes();
}

void SoundRenderer::Job::readNotes(const Score& score) {
  const double samplesPerBeat = 60.0 / score.bpm * sampleRate;
  std::uint32_t order = 0;
  for (std::size_t p = 0; p < score.parts.size(); ++p) {
    const Part& part = score.parts[p];
    NoteReader reader(score, part.notes);
    Note note;
    for (; reader.next(note); ++order) {
      const auto from = std::llround(swung(note.beat, score.swing) * samplesPerBeat);
      const auto to = std::llround(swung(note.beat + note.beats, score.swing) * samplesPerBeat);
      if (static_cast<std::size_t>(from) >= length) continue;  // never heard
      const double gate = static_cast<double>(to - from) * (note.staccato ? kStaccato : kLegato);
      const std::uint32_t chance = dsp::mixHash(static_cast<std::uint32_t>(p) + 1, order);
      const float touch = 1 + kTouch * (static_cast<float>(chance & 0xffff) / 32768.0f - 1);
      const float toDry = part.level * score.gain * touch;
      events.push_back(Event{part.instrument, note.key, gate < 1 ? 1 : static_cast<int>(gate),
                             note.velocity, static_cast<std::size_t>(from), toDry,
                             toDry * part.reverb, order});
    }
  }
  events.shrink_to_fit();
  // In the order they start, and the order written where they start together: the mix adds
  // its notes in the same order on every build.
  std::sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
    return a.start != b.start ? a.start < b.start : a.order < b.order;
  });
  for (Event& e : events) {
    e.samples = static_cast<std::size_t>(noteSamples(e.instrument, specOf(e)));
    e.heard = std::min(e.samples, length - e.start);
  }
}

// Numbers the notes by how they sound and plans which of them the store keeps.
void SoundRenderer::Job::planStore(std::size_t bytes) {
  std::vector<std::uint32_t> bySound(events.size());
  for (std::uint32_t i = 0; i < bySound.size(); ++i) bySound[i] = i;
  std::sort(bySound.begin(), bySound.end(), [this](std::uint32_t a, std::uint32_t b) {
    return events[a].sounding() < events[b].sounding();
  });
  std::uint32_t sounds = 0;
  std::size_t comeBack = 0, longest = 0, uses = 0;  // samples of the notes played again
  for (std::size_t i = 0; i < bySound.size(); ++i) {
    Event& e = events[bySound[i]];
    const bool fresh = i == 0 || e.sounding() != events[bySound[i - 1]].sounding();
    if (fresh && i > 0) ++sounds;
    uses = fresh ? 1 : uses + 1;
    if (uses == 2) comeBack += e.samples;
    e.sound = sounds;
    longest = std::max(longest, e.samples);
  }
  std::vector<NoteUse> played(events.size());
  for (std::size_t i = 0; i < events.size(); ++i) {
    played[i] = {events[i].sound, events[i].samples, events[i].start};
  }
  // Room for the notes played again and the one being rendered at most, as for a short sound.
  const std::size_t capacity =
      std::max(longest, std::min(bytes / sizeof(float), comeBack + longest));
  NotePlan plan = planNotes(played, capacity, length / 2);
  for (std::size_t i = 0; i < events.size(); ++i) events[i].slot = plan.slots[i];
  moves = std::move(plan.moves);
  store.reset(new float[capacity > 0 ? capacity : 1]);
  workingBytes += capacity * sizeof(float);
}

SoundRenderer::SoundRenderer(SoundId sound, int sampleRate, std::size_t noteStoreBytes)
    : SoundRenderer(scoreOf(sound), sampleRate, noteStoreBytes) {}

SoundRenderer::SoundRenderer(const Score& score, int sampleRate, std::size_t noteStoreBytes)
    : job_(std::make_unique<Job>(score, sampleRate, noteStoreBytes)),
      workingBytes_(job_->workingBytes) {}

SoundRenderer::~SoundRenderer() = default;
SoundRenderer::SoundRenderer(SoundRenderer&&) noexcept = default;
SoundRenderer& SoundRenderer::operator=(SoundRenderer&&) noexcept = default;

bool SoundRenderer::done() const {
  return !job_ || job_->done;
}

double SoundRenderer::progress() const {
  if (done()) return 1;
  return job_->workTotal > 0 ? job_->workDone / job_->workTotal : 0;
}

bool SoundRenderer::renderMore(std::size_t work) {
  if (done()) return true;
  Job& job = *job_;
  if (work == 0) work = 1;
  std::size_t spent = 0;
  while (spent < work && !job.done) {
    const std::size_t turn = (work - spent + 1) / 2;  // samples the room and limiter may take
    if (job.next < job.events.size()) {
      const Event& e = job.events[job.next];
      if (e.start + e.heard > job.finished + job.window) {
        // The note reaches past the window: what lies before it is complete, since the notes
        // come in the order they start.
        spent += job.finish(std::min(e.start - job.finished, turn));
      } else {
        spent += job.play(e);
        ++job.next;
      }
    } else {
      spent += job.finish(std::min(job.length - job.finished, turn));
      if (job.finished == job.length) {
        job.done = true;
        job.mix.reset();
        job.send.reset();
        job.store.reset();
        job.events = {};
        job.moves = {};
      }
    }
  }
  job.workDone += static_cast<double>(spent);
  return done();
}

Pcm SoundRenderer::take() {
  Pcm pcm;
  if (!job_ || !done()) return pcm;
  pcm.sampleRate = job_->sampleRate;
  pcm.samples = std::move(job_->out);
  job_.reset();
  return pcm;
}

Pcm renderSound(SoundId sound, int sampleRate) {
  SoundRenderer renderer(sound, sampleRate);
  while (!renderer.renderMore(static_cast<std::size_t>(1) << 30)) {
  }
  return renderer.take();
}

}  // namespace orv

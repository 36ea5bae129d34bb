#include "audio/Sounds.hpp"

#include <algorithm>
#include <cmath>

#include "audio/Dsp.hpp"
#include "audio/Instruments.hpp"
#include "audio/Master.hpp"
#include "audio/Score.hpp"
#include "audio/scores/Scores.hpp"

namespace orv {

namespace {

// Notes sound for this share of their written length: the breath between two notes.
constexpr double kLegato = 0.92;
constexpr double kStaccato = 0.5;
// Played notes vary in strength by up to this much, as a player's do.
constexpr float kTouch = 0.05f;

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

  // Notes alike in everything but their place sound alike: they are rendered once.
  bool soundsLike(const Event& o) const {
    return instrument == o.instrument && key == o.key && gate == o.gate && velocity == o.velocity;
  }
  // A strict order over every field, so the mix adds its notes in the same order everywhere.
  bool operator<(const Event& o) const {
    if (instrument != o.instrument) return instrument < o.instrument;
    if (key != o.key) return key < o.key;
    if (gate != o.gate) return gate < o.gate;
    if (velocity != o.velocity) return velocity < o.velocity;
    if (start != o.start) return start < o.start;
    return order < o.order;
  }
};

}  // namespace

double soundSeconds(SoundId sound) {
  return scoreSeconds(scoreOf(sound));
}

std::size_t soundSamples(SoundId sound, int sampleRate) {
  return static_cast<std::size_t>(std::llround(soundSeconds(sound) * sampleRate));
}

struct SoundRenderer::Job {
  Job(const Score& score, std::size_t samples, int rate)
      : sampleRate(rate),
        length(samples),
        mix(new float[samples]()),
        send(new float[samples]()),
        room(rate, score.room),
        limiter(rate) {}

  enum class Stage { notes, room, limit, finished };

  int sampleRate;
  std::size_t length;
  std::vector<Event> events;  // sorted: notes that sound alike stand together
  // Plain arrays rather than vectors: the web build, optimized for size, would fill and free
  // vectors an element at a time.
  std::unique_ptr<float[]> mix, send;
  std::unique_ptr<std::int16_t[]> out;
  // The note the run of alike events shares: grown, never shrunk, and written in full by each
  // note before it is read.
  std::unique_ptr<float[]> note;
  std::size_t noteCapacity = 0, noteLength = 0;
  Room room;
  Limiter limiter;
  Stage stage = Stage::notes;
  std::size_t next = 0;      // the next event, or the next sample of the room and limit stages
  std::size_t alikeEnd = 0;  // the end of the run of events that share the rendered `note`
  std::size_t fade = 0;      // the last samples, faded to silence
  float dcIn = 0, dcOut = 0, dcPole = 0;
  double workTotal = 0, workDone = 0;

  NoteSpec specOf(const Event& e) const {
    const std::uint32_t sound = dsp::mixHash(
        static_cast<std::uint32_t>(e.instrument) * 128 + static_cast<std::uint32_t>(e.key),
        static_cast<std::uint32_t>(e.gate));
    const auto loud = static_cast<std::uint32_t>(e.velocity * 1000);
    return NoteSpec{dsp::keyToHz(e.key), e.gate, e.velocity, sampleRate, dsp::mixHash(sound, loud)};
  }

  std::size_t placeable(const Event& e, std::size_t samples) const {
    return e.start >= length ? 0 : (samples < length - e.start ? samples : length - e.start);
  }

  // Renders the note the next run of alike events shares; returns the samples rendered.
  std::size_t renderAlike() {
    alikeEnd = next + 1;
    while (alikeEnd < events.size() && events[alikeEnd].soundsLike(events[next])) ++alikeEnd;
    const NoteSpec spec = specOf(events[next]);
    noteLength = static_cast<std::size_t>(noteSamples(events[next].instrument, spec));
    if (noteCapacity < noteLength) {
      note.reset(new float[noteLength]);
      noteCapacity = noteLength;
    }
    renderNote(events[next].instrument, spec, std::span<float>(note.get(), noteLength));
    return noteLength;
  }

  // Adds the rendered note at one event's place; returns the samples added.
  std::size_t place(const Event& e) {
    const std::size_t n = placeable(e, noteLength);
    const float* v = note.get();
    float* dry = mix.get() + e.start;
    float* wet = send.get() + e.start;
    const float toDry = e.dry, toRoom = e.send;
    if (toRoom > 0) {
      for (std::size_t i = 0; i < n; ++i) {
        dry[i] += v[i] * toDry;
        wet[i] += v[i] * toRoom;
      }
    } else {
      for (std::size_t i = 0; i < n; ++i) dry[i] += v[i] * toDry;
    }
    return n;
  }
};

SoundRenderer::SoundRenderer(SoundId sound, int sampleRate)
    : SoundRenderer(scoreOf(sound), sampleRate) {}

SoundRenderer::SoundRenderer(const Score& score, int sampleRate) {
  const auto samples = static_cast<std::size_t>(std::llround(scoreSeconds(score) * sampleRate));
  job_ = std::make_unique<Job>(score, samples, sampleRate);
  Job& job = *job_;
  const double samplesPerBeat = 60.0 / score.bpm * sampleRate;
  std::uint32_t order = 0;
  for (std::size_t p = 0; p < score.parts.size(); ++p) {
    const Part& part = score.parts[p];
    NoteReader reader(score, part.notes);
    Note note;
    for (; reader.next(note); ++order) {
      const auto from = std::llround(swung(note.beat, score.swing) * samplesPerBeat);
      const auto to = std::llround(swung(note.beat + note.beats, score.swing) * samplesPerBeat);
      const double gate = static_cast<double>(to - from) * (note.staccato ? kStaccato : kLegato);
      const std::uint32_t chance = dsp::mixHash(static_cast<std::uint32_t>(p) + 1, order);
      const float touch = 1 + kTouch * (static_cast<float>(chance & 0xffff) / 32768.0f - 1);
      const float toDry = part.level * score.gain * touch;
      job.events.push_back(Event{part.instrument, note.key, gate < 1 ? 1 : static_cast<int>(gate),
                                 note.velocity, static_cast<std::size_t>(from), toDry,
                                 toDry * part.reverb, order});
    }
  }
  std::sort(job.events.begin(), job.events.end());
  for (std::size_t i = 0; i < job.events.size(); ++i) {
    const Event& e = job.events[i];
    const auto samples = static_cast<std::size_t>(noteSamples(e.instrument, job.specOf(e)));
    if (i == 0 || !e.soundsLike(job.events[i - 1])) job.workTotal += static_cast<double>(samples);
    job.workTotal += static_cast<double>(job.placeable(e, samples));
  }
  job.workTotal += 2.0 * static_cast<double>(job.length);
  const double fadeSeconds = score.tailSeconds / 2 < 0.3 ? score.tailSeconds / 2 : 0.3;
  job.fade = static_cast<std::size_t>(fadeSeconds * sampleRate);
  job.dcPole = 1 - static_cast<float>(2 * dsp::kPi * 10 / sampleRate);  // 10 Hz
}

SoundRenderer::~SoundRenderer() = default;
SoundRenderer::SoundRenderer(SoundRenderer&&) noexcept = default;
SoundRenderer& SoundRenderer::operator=(SoundRenderer&&) noexcept = default;

bool SoundRenderer::done() const {
  return !job_ || job_->stage == Job::Stage::finished;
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
  while (spent < work) {
    const std::size_t left = work - spent;
    if (job.stage == Job::Stage::notes) {
      if (job.next == job.events.size()) {
        job.stage = Job::Stage::room;
        job.next = 0;
        job.note.reset();
        job.noteCapacity = 0;
        continue;
      }
      if (job.next == job.alikeEnd) spent += job.renderAlike();
      spent += job.place(job.events[job.next++]) + 1;
    } else if (job.stage == Job::Stage::room) {
      const std::size_t end = job.next + left < job.length ? job.next + left : job.length;
      job.room.process(std::span<const float>(job.send.get() + job.next, end - job.next),
                       std::span<float>(job.mix.get() + job.next, end - job.next));
      float dcIn = job.dcIn, dcOut = job.dcOut;
      const float pole = job.dcPole;
      for (std::size_t i = job.next; i < end; ++i) {
        const float x = job.mix[i];
        dcOut = x - dcIn + pole * dcOut;  // the DC filter
        dcIn = x;
        job.mix[i] = dcOut;
      }
      job.dcIn = dcIn;
      job.dcOut = dcOut;
      spent += end - job.next;
      job.next = end;
      if (end == job.length) {
        job.stage = Job::Stage::limit;
        job.next = 0;
        job.send.reset();  // freed before the output is taken, to keep the peak of memory down
        job.out.reset(new std::int16_t[job.length]);
      }
    } else {
      const std::size_t end = job.next + left < job.length ? job.next + left : job.length;
      job.limiter.process(std::span<const float>(job.mix.get(), job.length), job.next, end,
                          job.fade, std::span<std::int16_t>(job.out.get(), job.length));
      spent += end - job.next;
      job.next = end;
      if (end == job.length) {
        job.stage = Job::Stage::finished;
        job.mix.reset();
        break;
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
  pcm.samples.assign(job_->out.get(), job_->out.get() + job_->length);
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

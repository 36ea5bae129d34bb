// The synthesizer: every sound's length, level and ending, repeatable rendering, the score
// notation and the instruments.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "audio/Dsp.hpp"
#include "audio/Instruments.hpp"
#include "audio/NoteStore.hpp"
#include "audio/Score.hpp"
#include "audio/Sounds.hpp"
#include "audio/scores/Scores.hpp"

namespace orv {
namespace {

constexpr int kRate = 22050;

double rmsDb(const std::vector<std::int16_t>& s, std::size_t from, std::size_t to) {
  double sum = 0;
  for (std::size_t i = from; i < to; ++i) sum += static_cast<double>(s[i]) * s[i];
  const double mean = sum / static_cast<double>(to - from) / (32767.0 * 32767.0);
  return 10 * std::log10(mean + 1e-20);
}

int peakOf(const std::vector<std::int16_t>& s) {
  int peak = 0;
  for (std::int16_t v : s) peak = std::max(peak, std::abs(static_cast<int>(v)));
  return peak;
}

Pcm renderScore(const Score& score, int rate, std::size_t slice = std::size_t{1} << 30,
                std::size_t noteStoreBytes = SoundRenderer::kNoteStoreBytes) {
  SoundRenderer renderer(score, rate, noteStoreBytes);
  while (!renderer.renderMore(slice)) {
  }
  return renderer.take();
}

// Every sound once at the test rate, shared by the tests that only look at the result.
class SoundsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    for (std::size_t i = 0; i < kSoundCount; ++i) {
      rendered_.push_back(renderSound(static_cast<SoundId>(i), kRate));
    }
  }
  static void TearDownTestSuite() { rendered_.clear(); }
  static const Pcm& pcm(SoundId id) { return rendered_[static_cast<std::size_t>(id)]; }
  static inline std::vector<Pcm> rendered_;
};

TEST_F(SoundsTest, EverySoundIsAudibleUnclippedCentredAndAsLongAsItsScoreSays) {
  for (std::size_t i = 0; i < kSoundCount; ++i) {
    const auto id = static_cast<SoundId>(i);
    const Pcm& p = pcm(id);
    SCOPED_TRACE(std::string(soundName(id)));
    EXPECT_EQ(p.sampleRate, kRate);
    ASSERT_EQ(p.samples.size(), soundSamples(id, kRate));
    EXPECT_EQ(p.samples.size(), static_cast<std::size_t>(std::llround(soundSeconds(id) * kRate)));
    EXPECT_GT(rmsDb(p.samples, 0, p.samples.size()), -32.0);
    // The limiter's knee tops out at 0.98 of full scale: nothing reaches the rails.
    EXPECT_LE(peakOf(p.samples), 32112);
    double sum = 0;
    for (std::int16_t v : p.samples) sum += v;
    EXPECT_LT(std::fabs(sum / static_cast<double>(p.samples.size())), 30.0);  // 0.1 % offset
  }
}

TEST_F(SoundsTest, CoinSoundsAreShortAndStartAtOnceOtherEffectsStayBrief) {
  for (SoundId id :
       {SoundId::sou_coin, SoundId::sou_coin2, SoundId::sou_bill, SoundId::sou_bills}) {
    SCOPED_TRACE(std::string(soundName(id)));
    EXPECT_GE(soundSeconds(id), 0.1);
    EXPECT_LE(soundSeconds(id), 0.4);
    // Heard within 15 ms of the tap, not after a slow swell.
    const std::vector<std::int16_t>& s = pcm(id).samples;
    const std::vector<std::int16_t> opening(s.begin(), s.begin() + kRate * 15 / 1000);
    EXPECT_GT(peakOf(opening), peakOf(s) / 4);
  }
  for (SoundId id : {SoundId::sou_menu, SoundId::sou_buy, SoundId::sou_lotto0, SoundId::sou_lotto1,
                     SoundId::sou_lotto2}) {
    EXPECT_LE(soundSeconds(id), 4.0) << soundName(id);
  }
}

TEST_F(SoundsTest, EveryTrackPlaysAtLeastAMinuteWithoutGapsAndEndsInSilence) {
  for (SoundId id : {SoundId::sou_bgm1, SoundId::sou_bgm2, SoundId::sou_bgm3}) {
    SCOPED_TRACE(std::string(soundName(id)));
    const std::vector<std::int16_t>& s = pcm(id).samples;
    EXPECT_GE(soundSeconds(id), 60.0);
    // Music all the way through: no stretch of ten seconds falls quiet before the ending.
    const std::size_t window = 10 * kRate;
    for (std::size_t from = 0; from + window + 3 * kRate < s.size(); from += window) {
      EXPECT_GT(rmsDb(s, from, from + window), -30.0) << "from second " << from / kRate;
    }
    // The final chord dies away into silence, so a restart follows cleanly.
    EXPECT_LT(rmsDb(s, s.size() - kRate / 20, s.size()), -60.0);
    EXPECT_EQ(s.back(), 0);
    EXPECT_LT(rmsDb(s, s.size() - kRate, s.size()), rmsDb(s, 0, s.size()) - 15);
  }
}

TEST(Sounds, EffectsHaveTheirLengthAtTheDesktopRateToo) {
  for (std::size_t i = 0; i < kSoundCount; ++i) {
    const auto id = static_cast<SoundId>(i);
    if (isMusic(id)) continue;
    EXPECT_EQ(renderSound(id, 44100).samples.size(), soundSamples(id, 44100)) << soundName(id);
  }
}

TEST(Sounds, RenderingTwiceOrInSlicesGivesTheSameSamples) {
  const struct {
    SoundId sound;
    std::size_t slice;
  } cases[] = {{SoundId::sou_coin, 1}, {SoundId::sou_lotto2, 777}, {SoundId::sou_bgm3, 400000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(soundName(c.sound)));
    const Pcm once = renderSound(c.sound, kRate);
    EXPECT_EQ(renderSound(c.sound, kRate).samples, once.samples);
    SoundRenderer sliced(c.sound, kRate);
    double progress = 0;
    int slices = 0;
    while (!sliced.renderMore(c.slice)) {
      EXPECT_GE(sliced.progress(), progress);
      progress = sliced.progress();
      ++slices;
    }
    EXPECT_GT(slices, 3);
    EXPECT_EQ(sliced.progress(), 1.0);
    EXPECT_EQ(sliced.take().samples, once.samples);
  }
}

// The note store only saves rendering: with no room beyond the longest note, where notes are
// put out and rendered again or wait in the spare room, the track is the same to the sample as
// with room for every note.
TEST(Sounds, TheSizeOfTheNoteStoreChangesNoSample) {
  const Score& track = scoreOf(SoundId::sou_bgm1);
  const Pcm roomy = renderScore(track, kRate, std::size_t{1} << 30, std::size_t{1} << 30);
  const Pcm tight = renderScore(track, kRate, std::size_t{1} << 30, 0);
  ASSERT_EQ(tight.samples.size(), roomy.samples.size());
  EXPECT_TRUE(tight.samples == roomy.samples);
}

// A track twelve times as long needs no more memory to render than the short one, besides a
// few bytes for each note; none of it grows with the samples.
TEST(Sounds, WorkingMemoryStaysTheSameHoweverLongTheTrack) {
  const auto working = [](int repeats) {
    const std::string times = std::string(")").append(std::to_string(repeats));
    const std::string pad = "(!p [C3 E3 G3]w [A2 C3 F3]w" + times;
    const std::string bass = "(C2h G2h F2h C2h" + times;
    const std::string hats = "(e x x x x x x x x x x x x x x x x" + times;
    const Part parts[] = {{Instrument::pad, 0.5f, 0.5f, pad},
                          {Instrument::bass, 0.6f, 0, bass},
                          {Instrument::hat, 0.3f, 0.2f, hats}};
    const Score score{.bpm = 120, .tailSeconds = 1, .parts = parts};
    SoundRenderer renderer(score, kRate);
    while (!renderer.renderMore(std::size_t{1} << 30)) {
    }
    const Pcm pcm = renderer.take();
    EXPECT_EQ(pcm.samples.size(), static_cast<std::size_t>((4.0 * repeats + 1) * kRate));
    EXPECT_GT(rmsDb(pcm.samples, 0, pcm.samples.size()), -40.0);
    return std::pair(renderer.peakWorkingBytes(), 26 * repeats);  // bytes, notes
  };
  const auto [shortBytes, shortNotes] = working(5);
  const auto [longBytes, longNotes] = working(60);
  EXPECT_LE(longBytes, shortBytes + static_cast<std::size_t>(longNotes - shortNotes) * 128);
  // The note store, the mix window for the longest note (2.2 s here) and the rest.
  EXPECT_LE(longBytes, SoundRenderer::kNoteStoreBytes + (std::size_t{1} << 20));
}

// [SCORES] --------------------------------------------------------------------------------------

TEST(Scores, EveryScoreReadsCleanlyAndEveryTrackPartFillsTheWholeTrack) {
  for (std::size_t i = 0; i < kSoundCount; ++i) {
    const auto id = static_cast<SoundId>(i);
    const Score& score = scoreOf(id);
    for (std::size_t p = 0; p < score.parts.size(); ++p) {
      NoteReader reader(score, score.parts[p].notes);
      Note note;
      while (reader.next(note)) {
      }
      EXPECT_EQ(reader.error(), "")
          << soundName(id) << " part " << p << " at '" << reader.errorText() << "'";
      // A track's parts keep in step to the last bar: one that ends early is out of time.
      if (isMusic(id)) {
        EXPECT_EQ(reader.beat(), scoreBeats(score)) << soundName(id) << " part " << p;
      }
    }
  }
}

// Each sound plays the score named in its own line of sounds.inc: a track a minute or so, an
// effect a moment, no score for two sounds. A sound added anywhere in the list shifts none.
TEST(Scores, EverySoundPlaysAScoreOfItsOwnKind) {
  std::vector<const Score*> seen;
  for (std::size_t i = 0; i < kSoundCount; ++i) {
    const auto id = static_cast<SoundId>(i);
    const Score& score = scoreOf(id);
    if (isMusic(id)) {
      EXPECT_GT(scoreSeconds(score), 20) << soundName(id);
    } else {
      EXPECT_LT(scoreSeconds(score), 5) << soundName(id);
    }
    EXPECT_EQ(std::count(seen.begin(), seen.end(), &score), 0) << soundName(id);
    seen.push_back(&score);
  }
}

// Reads notes written for a score with the given phrases.
std::vector<Note> read(std::string_view notes, std::span<const Phrase> phrases = {},
                       std::string_view* error = nullptr) {
  static constexpr Part kNoParts[] = {{Instrument::lead, 1, 0, ""}};
  const Score score{.parts = kNoParts, .phrases = phrases};
  NoteReader reader(score, notes);
  std::vector<Note> out;
  Note note;
  while (reader.next(note)) out.push_back(note);
  if (error != nullptr) *error = reader.error();
  return out;
}

struct Expected {
  double beat, beats;
  int key;
};

TEST(NoteReader, ReadsPitchesLengthsChordsGroupsAndPhrases) {
  static constexpr Phrase kPhrases[] = {{"up", "C4 ^-1 C4"}, {"short", "s C4"}};
  const struct {
    std::string_view notes;
    std::vector<Expected> expected;
  } cases[] = {
      {"C4 D4e E4", {{0, 1, 60}, {1, 0.5, 62}, {1.5, 0.5, 64}}},
      {"A4h. Bb3s+e r C#5t", {{0, 3, 69}, {3, 0.75, 58}, {4.5, 1.0 / 3, 73}}},
      {"[C4 E4 G4]h r B0", {{0, 2, 60}, {0, 2, 64}, {0, 2, 67}, {4, 2, 23}}},
      {"(C4e D4)2 E4", {{0, 0.5, 60}, {0.5, 0.5, 62}, {1, 0.5, 60}, {1.5, 0.5, 62}, {2, 1, 64}}},
      // A phrase plays in the key it is called in; its own changes end with it.
      {"^2 @up C4", {{0, 1, 62}, {1, 1, 61}, {2, 1, 62}}},
      {"q @short D4 (e C4)1 E4", {{0, 0.25, 60}, {0.25, 1, 62}, {1.25, 0.5, 60}, {1.75, 1, 64}}},
      {"=G5 s x-x E4 x", {{0, 0.25, 79}, {0.5, 0.25, 79}, {0.75, 0.25, 64}, {1, 0.25, 64}}},
      {"C4w | D4q rh. |", {{0, 4, 60}, {4, 1, 62}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.notes));
    std::string_view error;
    const std::vector<Note> notes = read(c.notes, kPhrases, &error);
    EXPECT_EQ(error, "");
    ASSERT_EQ(notes.size(), c.expected.size());
    for (std::size_t i = 0; i < notes.size(); ++i) {
      EXPECT_NEAR(notes[i].beat, c.expected[i].beat, 1e-9) << "note " << i;
      EXPECT_NEAR(notes[i].beats, c.expected[i].beats, 1e-9) << "note " << i;
      EXPECT_EQ(notes[i].key, c.expected[i].key) << "note " << i;
    }
  }
}

TEST(NoteReader, LoudnessAccentsAndStaccatoReachTheNotes) {
  const std::vector<Note> notes = read("!p x X o C4' !ff X");
  ASSERT_EQ(notes.size(), 5u);
  EXPECT_FLOAT_EQ(notes[0].velocity, 0.45f);
  EXPECT_FLOAT_EQ(notes[1].velocity, 0.45f * 1.3f);
  EXPECT_FLOAT_EQ(notes[2].velocity, 0.45f * 0.5f);
  EXPECT_TRUE(notes[3].staccato);
  EXPECT_FALSE(notes[2].staccato);
  EXPECT_FLOAT_EQ(notes[4].velocity, 1.0f);  // an accent never passes full strength
}

TEST(NoteReader, StopsAtAMistakeAndSaysWhat) {
  static constexpr Phrase kPhrases[] = {{"loop", "C4 @loop"}};
  for (std::string_view notes : {"C4 |", "H4", "C", "C4 [D4", "(C4", "C4)2", "(C4)", "@missing",
                                 "!loud", "^x", "C4 +q", "@loop", "C4 ?"}) {
    std::string_view error;
    read(notes, kPhrases, &error);
    EXPECT_NE(error, "") << notes;
  }
}

TEST(Scores, NotesStartOnTheirBeatAndSwingDelaysTheOffBeat) {
  // One click on the second eighth of the first beat, at 120 beats a minute.
  static constexpr Part kClick[] = {{Instrument::rim, 1, 0, "re x"}};
  for (double swing : {0.5, 0.6}) {
    const Score score{.bpm = 120, .swing = swing, .tailSeconds = 0.2, .parts = kClick};
    const Pcm p = renderScore(score, kRate);
    std::size_t first = 0;
    while (first < p.samples.size() && p.samples[first] == 0) ++first;
    const double expected = swing * 0.5 * kRate;  // the beat lasts half a second
    EXPECT_NEAR(static_cast<double>(first), expected, 3) << "swing " << swing;
  }
}

TEST(Scores, TheLimiterHoldsAPileOfLoudNotesUnderFullScale) {
  static constexpr Part kPile[] = {
      {Instrument::kick, 1, 0, "!ff (xq)8"},
      {Instrument::kick, 1, 0, "!ff (xq)8"},
      {Instrument::brass, 1, 1, "!ff [C3 G3 C4 E4]w+w"},
      {Instrument::bass, 1, 0, "!ff C2w+w"},
      {Instrument::crash, 1, 1, "!ff xw xw"},
  };
  const Score score{.bpm = 120, .tailSeconds = 0.5, .room = 2, .gain = 3, .parts = kPile};
  const Pcm p = renderScore(score, kRate);
  EXPECT_GT(rmsDb(p.samples, 0, p.samples.size()), -12.0);  // loud enough to need holding
  EXPECT_LE(peakOf(p.samples), 32112);
  // No flattened tops: a clipped wave sits on one value for many samples, where even the
  // slow crest of a low note through the knee holds one value for only a few.
  int run = 0, longest = 0;
  for (std::size_t i = 1; i < p.samples.size(); ++i) {
    const bool high = std::abs(static_cast<int>(p.samples[i])) > 30000;
    run = high && p.samples[i] == p.samples[i - 1] ? run + 1 : 0;
    longest = std::max(longest, run);
  }
  EXPECT_LT(longest, 8);
}

// [NOTE STORE] ----------------------------------------------------------------------------------

// Plays a plan over memory labelled with the sound each sample holds: every use must find its
// own note whole, in the store or in the spare room where the output has not reached yet.
// Returns the samples rendered.
std::size_t followPlan(std::span<const NoteUse> uses, const NotePlan& plan, std::size_t capacity,
                       std::size_t spare) {
  constexpr int kFree = -1, kOutput = -2;
  std::vector<int> store(capacity, kFree), waiting(spare, kFree);
  const auto holds = [](const std::vector<int>& memory, std::size_t at, std::size_t n, int sound) {
    if (at + n > memory.size()) return false;
    for (std::size_t i = at; i < at + n; ++i) {
      if (memory[i] != sound) return false;
    }
    return true;
  };
  EXPECT_EQ(plan.slots.size(), uses.size());
  std::size_t rendered = 0, move = 0;
  for (std::size_t u = 0; u < uses.size() && u < plan.slots.size(); ++u) {
    SCOPED_TRACE(testing::Message() << "use " << u);
    const NoteUse& use = uses[u];
    const auto sound = static_cast<int>(use.sound);
    // By now the output may have reached this use's start: spare sample f lies over output
    // samples 2f and 2f + 1.
    for (std::size_t f = 0; f < spare && 2 * f < use.start; ++f) waiting[f] = kOutput;
    for (; move < plan.moves.size() && plan.moves[move].before == u; ++move) {
      const NoteMove& m = plan.moves[move];
      const int moved = m.from < capacity ? store[m.from] : kFree;
      EXPECT_GE(moved, 0);
      EXPECT_TRUE(holds(store, m.from, m.samples, moved));
      if (m.to + m.samples > spare) {
        ADD_FAILURE() << "moved past the spare room";
        return rendered;
      }
      std::fill(waiting.begin() + static_cast<std::ptrdiff_t>(m.to),
                waiting.begin() + static_cast<std::ptrdiff_t>(m.to + m.samples), moved);
    }
    const NoteSlot& slot = plan.slots[u];
    switch (slot.where) {
      case NoteSlot::Where::rendered:
        if (slot.offset + use.samples > capacity) {
          ADD_FAILURE() << "rendered past the store";
          return rendered;
        }
        std::fill(store.begin() + static_cast<std::ptrdiff_t>(slot.offset),
                  store.begin() + static_cast<std::ptrdiff_t>(slot.offset + use.samples), sound);
        rendered += use.samples;
        break;
      case NoteSlot::Where::stored:
        EXPECT_TRUE(holds(store, slot.offset, use.samples, sound));
        break;
      case NoteSlot::Where::spare:
        EXPECT_TRUE(holds(waiting, slot.offset, use.samples, sound));
        break;
    }
  }
  EXPECT_EQ(move, plan.moves.size());
  return rendered;
}

// Uses of `sounds` notes of up to `longest` samples, some far more often than others, starting
// every few samples.
std::vector<NoteUse> someUses(std::size_t count, std::uint32_t sounds, std::size_t longest,
                              std::uint32_t seed) {
  std::vector<NoteUse> uses;
  std::size_t start = 0;
  for (std::size_t i = 0; i < count; ++i) {
    seed = dsp::mixHash(seed, static_cast<std::uint32_t>(i));
    const std::uint32_t pick = (seed & 0xffff) % sounds;
    const std::uint32_t sound = pick * pick / sounds;  // the low numbers come back often
    const std::size_t samples = 1 + dsp::mixHash(sound, 7) % longest;
    start += (seed >> 16) % 40;
    uses.push_back({sound, samples, start});
  }
  return uses;
}

TEST(NoteStore, EveryUseFindsItsOwnNoteWholeHoweverTightTheRoom) {
  const struct {
    std::uint32_t sounds;
    std::size_t longest, capacity, spare;
  } cases[] = {
      {12, 100, 100, 0},        // the store only, as small as it may be
      {12, 100, 100, 20000},    // and a spare room far ahead of the output
      {40, 300, 700, 3000},     // a spare room the output soon catches up with
      {40, 300, 4000, 100000},  // room to spare everywhere
      {1, 50, 50, 0},           // one note played over and over
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.sounds << " sounds in " << c.capacity << " + " << c.spare);
    const std::vector<NoteUse> uses = someUses(2000, c.sounds, c.longest, c.sounds * 31u);
    const NotePlan plan = planNotes(uses, c.capacity, c.spare);
    const std::size_t rendered = followPlan(uses, plan, c.capacity, c.spare);
    if (c.spare == 0) {
      EXPECT_TRUE(plan.moves.empty());
    }
    // With room for all, each distinct note is rendered once and only once.
    std::size_t distinct = 0;
    std::vector<bool> seen(c.sounds);
    for (const NoteUse& u : uses) {
      if (!seen[u.sound]) distinct += u.samples;
      seen[u.sound] = true;
    }
    const NotePlan roomy = planNotes(uses, distinct, 0);
    EXPECT_EQ(followPlan(uses, roomy, distinct, 0), distinct);
    EXPECT_GE(rendered, distinct);
  }
}

// [INSTRUMENTS] ---------------------------------------------------------------------------------

constexpr Instrument kEveryInstrument[] = {
    Instrument::lead,      Instrument::brass,  Instrument::pad,     Instrument::bass,
    Instrument::funkBass,  Instrument::epiano, Instrument::marimba, Instrument::vibes,
    Instrument::pluck,     Instrument::bell,   Instrument::chime,   Instrument::kick,
    Instrument::snare,     Instrument::clap,   Instrument::hat,     Instrument::openHat,
    Instrument::ride,      Instrument::crash,  Instrument::shaker,  Instrument::brush,
    Instrument::rim,       Instrument::tom,    Instrument::conga,   Instrument::cowbell,
    Instrument::woodblock, Instrument::paper,  Instrument::snap,
};
static_assert(std::size(kEveryInstrument) == static_cast<std::size_t>(Instrument::snap) + 1);

std::vector<float> play(Instrument instrument, int key, int rate) {
  const NoteSpec note{dsp::keyToHz(key), rate * 6 / 10, 0.9f, rate, 11};
  std::vector<float> out(static_cast<std::size_t>(noteSamples(instrument, note)));
  renderNote(instrument, note, out);
  return out;
}

TEST(Instruments, EveryNoteRisesFromSilenceAndFallsBackToIt) {
  for (int rate : {22050, 44100}) {
    for (Instrument instrument : kEveryInstrument) {
      for (int key : {48, 84}) {
        SCOPED_TRACE(testing::Message() << "instrument " << static_cast<int>(instrument) << " key "
                                        << key << " at " << rate);
        const std::vector<float> out = play(instrument, key, rate);
        float peak = 0;
        for (float v : out) peak = std::max(peak, std::fabs(v));
        EXPECT_GT(peak, 0.05f);
        EXPECT_LE(peak, 1.2f);
        // The first samples climb from zero and the last reach it: no click either way.
        EXPECT_LE(std::fabs(out.front()), 1e-3f);
        EXPECT_LE(std::fabs(out[1]), 0.25f * peak);
        EXPECT_LE(std::fabs(out.back()), 1e-3f);
      }
    }
  }
}

// The strongest frequency within 60 cents of the note, in cents from it.
double centsOff(const std::vector<float>& out, double hz, int rate) {
  // From 0.1 s to 0.5 s: past the attack, and long enough to tell 3 Hz apart.
  const std::size_t from = static_cast<std::size_t>(rate) / 10,
                    n = static_cast<std::size_t>(rate) * 4 / 10;
  double best = -1, bestCents = 0;
  for (int cents = -60; cents <= 60; cents += 2) {
    const double f = hz * std::pow(2.0, cents / 1200.0);
    const double w = 2 * std::cos(2 * dsp::kPi * f / rate);
    double s1 = 0, s2 = 0;
    for (std::size_t k = 0; k < n; ++k) {
      const double window = 0.5 - 0.5 * std::cos(2 * dsp::kPi * static_cast<double>(k) / n);
      const double s = out[from + k] * window + w * s1 - s2;
      s2 = s1;
      s1 = s;
    }
    const double power = s1 * s1 + s2 * s2 - w * s1 * s2;
    if (power > best) {
      best = power;
      bestCents = cents;
    }
  }
  return bestCents;
}

TEST(Instruments, TunedInstrumentsSoundTheirNote) {
  for (Instrument instrument :
       {Instrument::lead, Instrument::brass, Instrument::pad, Instrument::bass,
        Instrument::funkBass, Instrument::epiano, Instrument::marimba, Instrument::vibes,
        Instrument::pluck, Instrument::bell, Instrument::chime}) {
    for (int key : {40, 57, 69, 86}) {
      const double hz = dsp::keyToHz(key);
      EXPECT_NEAR(centsOff(play(instrument, key, kRate), hz, kRate), 0, 8)
          << "instrument " << static_cast<int>(instrument) << " key " << key;
    }
  }
}

}  // namespace
}  // namespace orv

// Drums, hand percussion and paper: noise and short tones shaped by filters and fast decays.
#include <cmath>

#include "audio/Voices.hpp"

namespace orv::voices {

using dsp::Phase;

namespace {

// paperRender retunes its filter once in this many samples, 3000 times a second at 48 kHz, rather
// than on each one.
constexpr int kSweepEveryPaper = 16;

int samplesOf(const NoteSpec& n, double secondsLong) {
  // The cast drops the fraction: 0.0095 s at 44100 Hz is 418.95, so 418 samples.
  return static_cast<int>(secondsLong * n.sampleRate);
}

// A 1 ms rise: even a drum needs one, or its first sample clicks.
float onset(const NoteSpec& n, std::size_t i) {
  const float rise = static_cast<float>(n.sampleRate) / 1000;
  // At 48 kHz sample 0 gets gain 0 and sample 48 is the first at full gain. Callers set the speed
  // by the index they pass: 2 * i finishes in half a millisecond, i / 3 takes three.
  return static_cast<float>(i) < rise ? static_cast<float>(i) / rise : 1.0f;
}

// Filtered noise with an exponential decay: the body of hats, shakers and cymbals.
void noiseHit(const NoteSpec& n, Samples out, double hz, double q, bool highPass, double tau,
              double attack, float gain) {
  // specOf in Sounds.cpp makes the seed from instrument, key, gate and velocity, so notes alike in
  // these get the same seed and one rendering can serve them all.
  dsp::Noise noise(n.seed);
  dsp::Svf filter;
  filter.set(hz, q, n.sampleRate);
  const float fall = dsp::decayFactor(tau, n.sampleRate);
  // The added 1 keeps the divisor above zero however short the attack is: 0.0005 s at 48 kHz gives
  // 25 samples.
  const float rise = static_cast<float>(attack * n.sampleRate) + 1;
  float level = gain * n.velocity;
  for (std::size_t i = 0; i < out.size(); ++i) {
    filter.run(noise.next());
    const float shaped = static_cast<float>(i) < rise ? static_cast<float>(i) / rise : 1.0f;
    out[i] = (highPass ? filter.high : filter.band) * level * shaped;
    // The decay runs from the first sample, during the rise too, so a longer attack peaks further
    // below the starting level.
    level *= fall;
  }
}

}  // namespace

// [DRUMS] ---------------------------------------------------------------------------------------

int kickLength(const NoteSpec& n) {
  // A fixed time, so the gate plays no part: the drum rings out however short its note is written.
  // Of the lengths here only paperLength follows the gate.
  return samplesOf(n, 0.45);
}

void kickRender(const NoteSpec& n, Samples out) {
  Phase body;
  dsp::Noise noise(n.seed);
  dsp::OnePole click;
  click.setHz(3000, n.sampleRate);
  const float sweepFall = dsp::decayFactor(0.035, n.sampleRate);
  const float bodyFall = dsp::decayFactor(0.2, n.sampleRate);
  const float clickFall = dsp::decayFactor(0.003, n.sampleRate);
  float sweep = 1, level = n.velocity, tick = 0.6f * n.velocity;
  const float cyclesPerHz = 1.0f / static_cast<float>(n.sampleRate);
  for (std::size_t i = 0; i < out.size(); ++i) {
    // The pitch falls from 158 Hz (48 + 110) towards 48 Hz as sweep shrinks from 1. It is set anew
    // for each sample, so the division by the sample rate is done once, before the loop.
    body.step = Phase::cycles((48 + 110 * sweep) * cyclesPerHz);
    const float s = dsp::sinOf(body.advance()) * level + click.lowPass(noise.next()) * tick;
    // Velocity is already in level and tick, so a stronger hit is driven harder into the
    // saturation and changes in tone as well as loudness. The rise comes after the saturation and
    // takes half a millisecond, to keep the attack hard.
    out[i] = dsp::softSaturate(1.4f * s) * 0.8f * onset(n, 2 * i);
    sweep *= sweepFall;
    level *= bodyFall;
    tick *= clickFall;
  }
}

int snareLength(const NoteSpec& n) {
  return samplesOf(n, 0.45);
}

// Two fixed sine tones for the drum head and filtered noise for the wires, each with its own
// decay: the tones fade sooner (0.045 against 0.11), which leaves the noise as the tail. n.hz does
// not move the tones.
void snareRender(const NoteSpec& n, Samples out) {
  Phase low, high;
  low.setHz(185, n.sampleRate);
  high.setHz(330, n.sampleRate);
  dsp::Noise noise(n.seed);
  dsp::Svf wires;
  wires.set(3200, 0.6, n.sampleRate);
  const float toneFall = dsp::decayFactor(0.045, n.sampleRate);
  const float wireFall = dsp::decayFactor(0.11, n.sampleRate);
  float tone = 0.5f * n.velocity, wire = 0.75f * n.velocity;
  for (std::size_t i = 0; i < out.size(); ++i) {
    wires.run(noise.next());
    const float drum = dsp::sinOf(low.advance()) + 0.6f * dsp::sinOf(high.advance());
    out[i] = (drum * tone + (wires.band + 0.5f * wires.high) * wire) * onset(n, i);
    tone *= toneFall;
    wire *= wireFall;
  }
}

int clapLength(const NoteSpec& n) {
  return samplesOf(n, 0.5);
}

void clapRender(const NoteSpec& n, Samples out) {
  // Several hands a few milliseconds apart, then the room's short tail.
  dsp::Noise noise(n.seed);
  dsp::Svf body;
  body.set(1400, 1.2, n.sampleRate);
  const float flick = dsp::decayFactor(0.004, n.sampleRate);
  const float tail = dsp::decayFactor(0.09, n.sampleRate);
  // At 44100 Hz this is 418 samples: the hands strike at samples 0, 418 and 836, and the tail
  // starts at 1254.
  const int burst = samplesOf(n, 0.0095);
  float level = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const int at = static_cast<int>(i);
    if (at < 3 * burst) {
      // The level jumps back to 1 at the start of each burst. Sample 0 is one of these, so the
      // initial 0 is never heard.
      level = at % burst == 0 ? 1.0f : level * flick;
    } else {
      level = at == 3 * burst ? 1.0f : level * tail;
    }
    body.run(noise.next());
    // Each restart rises from zero, or the jump in level would click. The limit is four bursts,
    // not three, so that the tail's own start is covered; past that the ramp must stay at 1, or it
    // would cut a gap into the tail at each further multiple of burst.
    const float ramp = at < 4 * burst ? onset(n, static_cast<std::size_t>(at % burst)) : 1.0f;
    out[i] = body.band * level * 1.6f * n.velocity * ramp;
  }
}

int hatLength(const NoteSpec& n) {
  return samplesOf(n, 0.2);
}

void hatRender(const NoteSpec& n, Samples out) {
  noiseHit(n, out, 7000, 0.8, true, 0.03, 0.0005, 1.1f);
}

int openHatLength(const NoteSpec& n) {
  return samplesOf(n, 1.2);
}

void openHatRender(const NoteSpec& n, Samples out) {
  // The closed hat's path with a slower decay, 0.2 instead of 0.03, and a slightly lower filter;
  // openHatLength leaves room for the longer ring.
  noiseHit(n, out, 6500, 0.8, true, 0.2, 0.001, 0.9f);
}

int rideLength(const NoteSpec& n) {
  return samplesOf(n, 1.1);
}

void rideRender(const NoteSpec& n, Samples out) {
  // This must come first: noiseHit assigns to out, while the loop below adds to it. The other way
  // round the noise would wipe out the bell.
  noiseHit(n, out, 5200, 1.5, false, 0.22, 0.001, 0.38f);
  // The bell of the cymbal: two high, close, inharmonic tones.
  Phase a, b;
  a.setHz(2630, n.sampleRate);
  b.setHz(3710, n.sampleRate);
  float level = 0.12f * n.velocity;
  const float fall = dsp::decayFactor(0.25, n.sampleRate);
  for (std::size_t i = 0; i < out.size(); ++i) {
    out[i] += (dsp::sinOf(a.advance()) + 0.7f * dsp::sinOf(b.advance())) * level * onset(n, i);
    level *= fall;
  }
}

int crashLength(const NoteSpec& n) {
  return samplesOf(n, 3.2);
}

void crashRender(const NoteSpec& n, Samples out) {
  dsp::Noise noise(n.seed);
  dsp::Svf sizzle;
  sizzle.set(4200, 0.7, n.sampleRate);
  dsp::OnePole darken;
  darken.setHz(9000, n.sampleRate);
  const float fall = dsp::decayFactor(0.7, n.sampleRate);
  float level = 0.55f * n.velocity;
  for (std::size_t i = 0; i < out.size(); ++i) {
    sizzle.run(noise.next());
    // The division is of whole numbers, so the rise climbs in steps of three samples and takes 3
    // ms: at 48 kHz it is complete at sample 144.
    out[i] = darken.lowPass(sizzle.high + 0.4f * sizzle.band) * level * onset(n, i / 3);
    level *= fall;
  }
}

int shakerLength(const NoteSpec& n) {
  return samplesOf(n, 0.18);
}

void shakerRender(const NoteSpec& n, Samples out) {
  noiseHit(n, out, 5000, 0.9, true, 0.035, 0.008, 1.0f);
}

int brushLength(const NoteSpec& n) {
  return samplesOf(n, 0.45);
}

void brushRender(const NoteSpec& n, Samples out) {
  // The band output and a 12 ms attack make a soft swish, where the hats take the high output and
  // rise within a millisecond or so.
  noiseHit(n, out, 3800, 0.7, false, 0.09, 0.012, 0.7f);
}

// [TUNED PERCUSSION] ----------------------------------------------------------------------------

int rimLength(const NoteSpec& n) {
  return samplesOf(n, 0.09);
}

void rimRender(const NoteSpec& n, Samples out) {
  Phase tone;
  tone.setHz(n.hz, n.sampleRate);
  dsp::Noise noise(n.seed);
  dsp::Svf crack;
  crack.set(3000, 1.0, n.sampleRate);
  const float toneFall = dsp::decayFactor(0.012, n.sampleRate);
  const float crackFall = dsp::decayFactor(0.005, n.sampleRate);
  float t = 0.8f * n.velocity, c = 0.6f * n.velocity;
  for (std::size_t i = 0; i < out.size(); ++i) {
    crack.run(noise.next());
    out[i] = (dsp::sinOf(tone.advance()) * t + crack.band * c) * onset(n, 2 * i);
    t *= toneFall;
    c *= crackFall;
  }
}

// A drum whose pitch bends down onto the note as the skin relaxes.
namespace {

void skin(const NoteSpec& n, Samples out, float bend, double bendTau, double tau, float slap) {
  Phase body;
  dsp::Noise noise(n.seed);
  dsp::Svf hand;
  hand.set(2500, 0.8, n.sampleRate);
  const float bendFall = dsp::decayFactor(bendTau, n.sampleRate);
  const float fall = dsp::decayFactor(tau, n.sampleRate);
  const float slapFall = dsp::decayFactor(0.006, n.sampleRate);
  float b = bend, level = n.velocity, s = slap * n.velocity;
  for (std::size_t i = 0; i < out.size(); ++i) {
    // The pitch is refreshed only on each eighth sample to save work, although b decays on every
    // one. Sample 0 is included, so the phase has its step before it first advances.
    if (i % 8 == 0) body.setHz(n.hz * (1 + b), n.sampleRate);
    hand.run(noise.next());
    out[i] = (dsp::sinOf(body.advance()) * level + hand.band * s) * onset(n, i);
    b *= bendFall;
    level *= fall;
    s *= slapFall;
  }
}

}  // namespace

int tomLength(const NoteSpec& n) {
  return samplesOf(n, 0.6);
}

void tomRender(const NoteSpec& n, Samples out) {
  skin(n, out, 0.5f, 0.02, 0.18, 0.4f);
}

int congaLength(const NoteSpec& n) {
  return samplesOf(n, 0.45);
}

void congaRender(const NoteSpec& n, Samples out) {
  // Against the tom: a smaller bend, a shorter ring and a stronger slap.
  skin(n, out, 0.15f, 0.015, 0.11, 0.7f);
}

int cowbellLength(const NoteSpec& n) {
  return samplesOf(n, 0.5);
}

void cowbellRender(const NoteSpec& n, Samples out) {
  Phase a, b;
  a.setHz(n.hz, n.sampleRate);
  b.setHz(n.hz * 1.48, n.sampleRate);
  // These are read after setHz, since they are the steps it has just set, as shares of a cycle;
  // squareAt takes them with the phase.
  const float dtA = dsp::unitOf(a.step), dtB = dsp::unitOf(b.step);
  dsp::Svf body;
  body.set(n.hz * 2.6, 1.8, n.sampleRate);
  const float strike = dsp::decayFactor(0.02, n.sampleRate);
  const float ring = dsp::decayFactor(0.14, n.sampleRate);
  // The two levels add up to 1 at the strike. s dies away quickly and r slowly, so the sum drops
  // sharply and then rings on.
  float s = 0.6f, r = 0.4f;
  for (std::size_t i = 0; i < out.size(); ++i) {
    body.run(dsp::squareAt(dsp::unitOf(a.advance()), dtA) +
             dsp::squareAt(dsp::unitOf(b.advance()), dtB));
    out[i] = body.band * (s + r) * 0.45f * n.velocity * onset(n, i);
    s *= strike;
    r *= ring;
  }
}

int woodblockLength(const NoteSpec& n) {
  return samplesOf(n, 0.25);
}

void woodblockRender(const NoteSpec& n, Samples out) {
  Phase a, b;
  a.setHz(n.hz, n.sampleRate);
  // The upper tone is not a whole multiple of the lower, which gives a knock rather than a clear
  // note. It starts weaker and fades sooner.
  b.setHz(n.hz * 2.71, n.sampleRate);
  const float fallA = dsp::decayFactor(0.035, n.sampleRate);
  const float fallB = dsp::decayFactor(0.01, n.sampleRate);
  float la = 0.85f * n.velocity, lb = 0.3f * n.velocity;
  for (std::size_t i = 0; i < out.size(); ++i) {
    out[i] = (dsp::sinOf(a.advance()) * la + dsp::sinOf(b.advance()) * lb) * onset(n, 2 * i);
    la *= fallA;
    lb *= fallB;
  }
}

// [PAPER] ---------------------------------------------------------------------------------------

int paperLength(const NoteSpec& n) {
  // The paper sounds while the key is held and a little after. The 0.02 is the same as the last
  // time given to the Envelope in paperRender; change the two together.
  return n.gateSamples + dsp::ringSamples(0.02, n.sampleRate);
}

void paperRender(const NoteSpec& n, Samples out) {
  // A note slid across a note: the band of the noise rises as it moves, and the fibres make it
  // crackle, a new random grain every few milliseconds, blended so it never buzzes.
  dsp::Noise noise(n.seed), grains(n.seed + 77);
  dsp::Svf band;
  Envelope env(n, 0.006, 0.2, 0.75f, 0.02);
  // At 48 kHz this is 146 samples, about 3 ms. The added 1 keeps the remainders below from
  // dividing by zero at a low sample rate.
  const int grain = 1 + n.sampleRate / 330;
  const double span = n.gateSamples > 0 ? n.gateSamples : 1;
  float from = 1, to = 1;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const int at = static_cast<int>(i);
    if (at % kSweepEveryPaper == 0) {
      // Runs from 0 to 1 over the gate and stays at 1 in the release, so the filter climbs from
      // 0.6 to 1.5 times n.hz. A gate of zero goes straight to 1.
      const double along = at < n.gateSamples ? at / span : 1.0;
      band.set(n.hz * (0.6 + 0.9 * along), 1.8, n.sampleRate);
    }
    if (at % grain == 0) {
      // The new grain starts from the last one's target, so the loudness has no jump where they
      // meet. Noise between -1 and 1 gives targets from 0.35 to 1, so the sound never drops out
      // between grains.
      from = to;
      to = 0.35f + 0.65f * (0.5f + 0.5f * grains.next());
    }
    const float blend = static_cast<float>(at % grain) / static_cast<float>(grain);
    band.run(noise.next());
    out[i] = band.band * (from + (to - from) * blend) * env.next() * 1.3f * n.velocity;
  }
}

int snapLength(const NoteSpec& n) {
  return samplesOf(n, 0.08);
}

void snapRender(const NoteSpec& n, Samples out) {
  Phase thump;
  thump.setHz(220, n.sampleRate);
  dsp::Noise noise(n.seed);
  dsp::Svf crisp;
  // Here n.hz tunes the filter on the noise, not a tone; the thump under it stays at 220 Hz.
  crisp.set(n.hz, 0.9, n.sampleRate);
  const float fall = dsp::decayFactor(0.008, n.sampleRate);
  const float thumpFall = dsp::decayFactor(0.012, n.sampleRate);
  float level = 0.8f * n.velocity, low = 0.3f * n.velocity;
  for (std::size_t i = 0; i < out.size(); ++i) {
    crisp.run(noise.next());
    out[i] = (crisp.high * level + dsp::sinOf(thump.advance()) * low) * onset(n, 2 * i);
    level *= fall;
    low *= thumpFall;
  }
}

}  // namespace orv::voices

// The tuned instruments: held voices (lead, brass, pad, basses) and struck or plucked ones.
#include <array>
#include <cmath>

#include "audio/Voices.hpp"

namespace orv::voices {

using dsp::Phase;

namespace {

// A filter cutoff that follows a note, held inside the band the filter can take.
double cutoff(const NoteSpec& n, double hz) {
  return clampTo(hz, 30, 0.45 * n.sampleRate);
}

// How often swept filters take a new cutoff: often enough to be smooth, rare enough to be cheap.
constexpr int kSweepEvery = 16;

}  // namespace

// [HELD VOICES] ---------------------------------------------------------------------------------

int leadLength(const NoteSpec& n) {
  return n.gateSamples + dsp::ringSamples(0.07, n.sampleRate);
}

void leadRender(const NoteSpec& n, Samples out) {
  Envelope env(n, 0.008, 0.25, 0.72f, 0.07);
  Phase osc, vibrato;
  vibrato.setHz(5.2, n.sampleRate);
  const float step = static_cast<float>(n.hz / n.sampleRate);
  const int vibratoStart = static_cast<int>(0.22 * n.sampleRate);
  const float vibratoRise = 1.0f / static_cast<float>(0.3 * n.sampleRate);
  dsp::Svf tone;
  tone.set(cutoff(n, n.hz * 5 < 5200 ? n.hz * 5 : 5200), 0.8, n.sampleRate);
  const float gain = 0.62f * n.velocity;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const int late = static_cast<int>(i) - vibratoStart;
    float depth = late <= 0 ? 0 : 0.0045f * (late * vibratoRise < 1 ? late * vibratoRise : 1);
    const float dt = step * (1 + depth * dsp::sinOf(vibrato.advance()));
    osc.step = Phase::cycles(dt);
    const float p = dsp::unitOf(osc.advance());
    tone.run(0.75f * dsp::squareAt(p, dt) + 0.25f * dsp::sawAt(p, dt));
    out[i] = tone.low * env.next() * gain;
  }
}

int brassLength(const NoteSpec& n) {
  return n.gateSamples + dsp::ringSamples(0.09, n.sampleRate);
}

void brassRender(const NoteSpec& n, Samples out) {
  Envelope env(n, 0.015, 0.4, 0.8f, 0.09);
  Envelope bright(n, 0.03, 0.3, 0.4f, 0.09);
  Phase a, b;
  a.value = 1u << 30;  // a quarter cycle apart
  const float step = static_cast<float>(n.hz / n.sampleRate);
  const float scoopFall = dsp::decayFactor(0.025, n.sampleRate);
  float scoop = 0.02f;  // starts a touch flat and rises into the pitch, like a player's lip
  dsp::Svf tone;
  const double reach = 2 + 6 * n.velocity;
  const float gain = 0.5f * n.velocity;
  float brightness = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    brightness = bright.next();
    if (i % kSweepEvery == 0)
      tone.set(cutoff(n, n.hz * (1.2 + reach * brightness)), 0.9, n.sampleRate);
    scoop *= scoopFall;
    const float dt = step * (1 - scoop);
    a.step = Phase::cycles(dt);
    b.step = Phase::cycles(dt * 1.0035f);
    tone.run(dsp::sawAt(dsp::unitOf(a.advance()), dt) + dsp::sawAt(dsp::unitOf(b.advance()), dt));
    out[i] = tone.low * env.next() * gain;
  }
}

int padLength(const NoteSpec& n) {
  return n.gateSamples + dsp::ringSamples(0.3, n.sampleRate);
}

void padRender(const NoteSpec& n, Samples out) {
  Envelope env(n, 0.25, 1.0, 1.0f, 0.3);
  // Two saws about 9 cents apart beat slowly against each other: the pad's shimmer.
  Phase a, b;
  a.setHz(n.hz * 0.9974, n.sampleRate);
  b.setHz(n.hz * 1.0026, n.sampleRate);
  b.value = 1u << 31;
  const float dtA = dsp::unitOf(a.step), dtB = dsp::unitOf(b.step);
  dsp::OnePole lp1, lp2;
  const double fc = cutoff(n, n.hz * 3.5 < 2400 ? n.hz * 3.5 : 2400);
  lp1.setHz(fc, n.sampleRate);
  lp2.setHz(fc, n.sampleRate);
  const float gain = 0.55f * n.velocity;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float s =
        dsp::sawAt(dsp::unitOf(a.advance()), dtA) + dsp::sawAt(dsp::unitOf(b.advance()), dtB);
    out[i] = lp2.lowPass(lp1.lowPass(s)) * env.next() * gain;
  }
}

int bassLength(const NoteSpec& n) {
  return n.gateSamples + dsp::ringSamples(0.05, n.sampleRate);
}

void bassRender(const NoteSpec& n, Samples out) {
  Envelope env(n, 0.004, 0.45, 0.55f, 0.05);
  Phase osc;
  osc.setHz(n.hz, n.sampleRate);
  const float gain = 0.75f * n.velocity;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const std::uint32_t p = osc.advance();
    // Strong second and third harmonics carry the line on small speakers that lose the root.
    const float s = dsp::sinOf(p) + 0.5f * dsp::sinOf(p * 2) + 0.25f * dsp::sinOf(p * 3);
    out[i] = dsp::softSaturate(1.3f * s * env.next()) * gain;
  }
}

int funkBassLength(const NoteSpec& n) {
  return n.gateSamples + dsp::ringSamples(0.035, n.sampleRate);
}

void funkBassRender(const NoteSpec& n, Samples out) {
  Envelope env(n, 0.003, 0.35, 0.65f, 0.035);
  Phase osc;
  osc.setHz(n.hz, n.sampleRate);
  const float dt = dsp::unitOf(osc.step);
  dsp::Svf tone;
  float snap = 1;
  const float snapFall = dsp::decayFactor(0.08, n.sampleRate);
  const double reach = 9 * n.velocity;
  const float gain = 0.6f * n.velocity;
  for (std::size_t i = 0; i < out.size(); ++i) {
    if (i % kSweepEvery == 0) tone.set(cutoff(n, n.hz * (1.5 + reach * snap)), 2.8, n.sampleRate);
    snap *= snapFall;
    tone.run(dsp::sawAt(dsp::unitOf(osc.advance()), dt));
    out[i] = dsp::softSaturate(tone.low * env.next()) * gain;
  }
}

// [STRUCK AND PLUCKED] -------------------------------------------------------------------------

namespace {

double epianoDecay(const NoteSpec& n) {
  return clampTo(1.4 * std::sqrt(262 / n.hz), 0.3, 2.5);
}

}  // namespace

int epianoLength(const NoteSpec& n) {
  return dampedLength(n, 0.002, epianoDecay(n), 0.09);
}

void epianoRender(const NoteSpec& n, Samples out) {
  Envelope env(n, 0.002, epianoDecay(n), 0.0f, 0.09);
  Phase carrier, modulator;
  carrier.setHz(n.hz, n.sampleRate);
  modulator.setHz(n.hz, n.sampleRate);
  // Index in turns (radians / 2 pi): a bright bark that mellows within half a second.
  float index = 1.5f * n.velocity / 6.2832f;
  const float rest = 0.2f / 6.2832f;
  const float indexFall = dsp::decayFactor(0.4, n.sampleRate);
  const float gain = 0.7f * n.velocity;
  for (std::size_t i = 0; i < out.size(); ++i) {
    index *= indexFall;
    const float mod = (rest + index) * dsp::sinOf(modulator.advance());
    out[i] = dsp::sinOf(dsp::shifted(carrier.advance(), mod)) * env.next() * gain;
  }
}

// Struck bars and bells: a few sine partials, each with its own ratio, level and decay.
struct Partial {
  float ratio;
  float level;
  float tauScale;
};

namespace {

template <std::size_t N>
void renderPartials(const NoteSpec& n, Samples out, const Partial (&partials)[N], double tau,
                    double releaseTau, bool damped, float gain) {
  Phase osc[N];
  float level[N] = {}, fall[N] = {};
  const float release = dsp::decayFactor(releaseTau, n.sampleRate);
  for (std::size_t k = 0; k < N; ++k) {
    const double hz = n.hz * partials[k].ratio;
    osc[k].setHz(hz, n.sampleRate);
    level[k] = hz < 0.45 * n.sampleRate ? partials[k].level * gain : 0;
    fall[k] = dsp::decayFactor(tau * partials[k].tauScale, n.sampleRate);
  }
  const int attack = 1 + n.sampleRate / 800;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const bool lifted = damped && static_cast<int>(i) >= n.gateSamples;
    float s = 0;
    for (std::size_t k = 0; k < N; ++k) {
      s += level[k] * dsp::sinOf(osc[k].advance());
      level[k] *= lifted ? fall[k] * release : fall[k];
    }
    out[i] = static_cast<int>(i) < attack ? s * static_cast<float>(i) / attack : s;
  }
}

double marimbaDecay(const NoteSpec& n) {
  return clampTo(0.5 * std::sqrt(440 / n.hz), 0.08, 0.9);
}
double vibesDecay(const NoteSpec& n) {
  return clampTo(2.0 * std::sqrt(440 / n.hz), 0.4, 3.0);
}
double chimeDecay(const NoteSpec& n) {
  return 0.11 * std::sqrt(std::sqrt(1000 / n.hz));
}

constexpr Partial kMarimba[] = {{1, 1, 1}, {4, 0.22f, 0.18f}, {9.24f, 0.06f, 0.03f}};
constexpr Partial kVibes[] = {{1, 1, 1}, {4, 0.25f, 0.15f}, {10, 0.05f, 0.015f}};
constexpr Partial kChime[] = {
    {1, 1, 1}, {2.32f, 0.5f, 0.5f}, {4.25f, 0.28f, 0.28f}, {6.63f, 0.15f, 0.16f}};

}  // namespace

int marimbaLength(const NoteSpec& n) {
  return dampedLength(n, 0, marimbaDecay(n), 0.04);
}

void marimbaRender(const NoteSpec& n, Samples out) {
  renderPartials(n, out, kMarimba, marimbaDecay(n), 0.04, true, 0.85f * n.velocity);
}

int vibesLength(const NoteSpec& n) {
  return dampedLength(n, 0, vibesDecay(n), 0.15);
}

void vibesRender(const NoteSpec& n, Samples out) {
  renderPartials(n, out, kVibes, vibesDecay(n), 0.15, true, 0.8f * n.velocity);
  // The motor-driven fans of the bars: a slow swell and fade of the whole note.
  Phase tremolo;
  tremolo.setHz(5.0, n.sampleRate);
  for (std::size_t i = 0; i < out.size(); ++i) {
    out[i] *= 1 - 0.22f * (0.5f + 0.5f * dsp::sinOf(tremolo.advance()));
  }
}

int chimeLength(const NoteSpec& n) {
  return dsp::ringSamples(chimeDecay(n), n.sampleRate);
}

void chimeRender(const NoteSpec& n, Samples out) {
  renderPartials(n, out, kChime, chimeDecay(n), 0, false, 0.6f * n.velocity);
}

namespace {

double bellDecay(const NoteSpec& n) {
  return clampTo(0.8 * std::sqrt(880 / n.hz), 0.25, 2.0);
}

// Once the key lifts a bell still rings, but it is damped within a second or so.
constexpr double kBellDamper = 0.3;

}  // namespace

int bellLength(const NoteSpec& n) {
  return dampedLength(n, 0.001, bellDecay(n), kBellDamper);
}

void bellRender(const NoteSpec& n, Samples out) {
  Envelope env(n, 0.001, bellDecay(n), 0.0f, kBellDamper);
  Phase carrier, modulator;
  carrier.setHz(n.hz, n.sampleRate);
  modulator.setHz(n.hz * 3.5, n.sampleRate);
  // High bells get a smaller index, keeping their sidebands below Nyquist.
  const float tame = n.hz < 1200 ? 1.0f : static_cast<float>(1200 / n.hz);
  float index = 2.2f * n.velocity * tame / 6.2832f;
  const float rest = 0.3f * tame / 6.2832f;
  const float indexFall = dsp::decayFactor(0.35, n.sampleRate);
  const float gain = 0.6f * n.velocity;
  for (std::size_t i = 0; i < out.size(); ++i) {
    index *= indexFall;
    const float mod = (rest + index) * dsp::sinOf(modulator.advance());
    out[i] = dsp::sinOf(dsp::shifted(carrier.advance(), mod)) * env.next() * gain;
  }
}

// A plucked string: a burst of noise circulating in a delay line one period long, softened a
// little on every pass. A tuning all-pass supplies the fraction of a sample the period needs.
namespace {

constexpr int kMaxPeriod = 4096;

double pluckDecay(const NoteSpec& n) {
  return clampTo(2.2 * std::sqrt(220 / n.hz), 0.3, 4.0);
}

}  // namespace

int pluckLength(const NoteSpec& n) {
  return dampedLength(n, 0, pluckDecay(n) / 6.9, 0.12 / 6.9);
}

void pluckRender(const NoteSpec& n, Samples out) {
  const double period = clampTo(n.sampleRate / n.hz, 4, kMaxPeriod - 2);
  const int whole = static_cast<int>(period - 0.6);  // the loss filter adds half a sample
  const double fraction = period - 0.5 - whole;      // 0.1 to 1.1 samples, all-pass tuned
  const float tune = static_cast<float>((1 - fraction) / (1 + fraction));
  // Loss per pass for a 60 dB fall over the decay time, and a quicker one once lifted.
  const float held =
      static_cast<float>(dsp::exp2(-3.3219 * 3 * period / n.sampleRate / pluckDecay(n)));
  const float lifted = static_cast<float>(dsp::exp2(-3.3219 * 3 * period / n.sampleRate / 0.12));

  float line[kMaxPeriod] = {};
  dsp::Noise noise(n.seed);
  dsp::OnePole soften;
  soften.a = 0.25f + 0.6f * n.velocity;  // softer plucks are darker
  float mean = 0;
  for (int i = 0; i < whole; ++i) mean += line[i] = soften.lowPass(noise.next());
  mean /= static_cast<float>(whole);
  for (int i = 0; i < whole; ++i) line[i] -= mean;  // no offset left circulating

  int at = 0;
  float previous = 0, apIn = 0, apOut = 0;
  const int attack = 1 + n.sampleRate / 1000;
  const float gain = 1.1f * n.velocity;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float current = line[at];
    const float loss = static_cast<int>(i) < n.gateSamples ? held : lifted;
    const float averaged = 0.5f * (current + previous) * loss;
    previous = current;
    apOut = tune * averaged + apIn - tune * apOut;
    apIn = averaged;
    line[at] = apOut;
    if (++at == whole) at = 0;
    out[i] = static_cast<int>(i) < attack ? current * gain * static_cast<float>(i) / attack
                                          : current * gain;
  }
}

}  // namespace orv::voices

/*
 * Records the draws, sounds and questions of a run, and answers for the banner and the system.
 * Draws and sounds are logged first, then go on to inner_ when it is set. Without it SoundRecorder
 * works out by itself what is playing: play adds a voice, step counts it down and isPlaying looks
 * for it. With it play adds no voices and inner_ is asked instead.
 */
#include "platform/headless/Recorders.hpp"

#include <cmath>
#include <random>

#include "audio/Sounds.hpp"

namespace orv {

// [SECTION] DrawRecorder -------------------------------------------------------------------

DrawRecorder::Draw& DrawRecorder::next() {
  // Entries already in draws_ are filled again before it grows, so fields that a kind does not set
  // may hold an earlier draw's values; check kind first.
  if (used_ == draws_.size()) draws_.emplace_back();
  return draws_[used_++];
}

void DrawRecorder::drawImage(SpriteId sprite, int frame, double x, double y, double alpha,
                             bool mirrored) {
  Draw& d = next();
  d.kind = Draw::Kind::image;
  d.sprite = sprite;
  d.frame = frame;
  d.x = x;
  d.y = y;
  d.alpha = alpha;
  d.mirrored = mirrored;
  if (inner_) inner_->drawImage(sprite, frame, x, y, alpha, mirrored);
}

void DrawRecorder::drawImagePart(SpriteId sprite, int frame, double width, double x, double y) {
  Draw& d = next();
  d.kind = Draw::Kind::imagePart;
  d.sprite = sprite;
  d.frame = frame;
  d.width = width;
  d.x = x;
  d.y = y;
  if (inner_) inner_->drawImagePart(sprite, frame, width, x, y);
}

void DrawRecorder::drawText(int slot, TextAlign align, double x, double y, std::string_view text) {
  Draw& d = next();
  d.kind = Draw::Kind::text;
  d.slot = slot;
  d.align = align;
  d.x = x;
  d.y = y;
  d.text.assign(text);
  if (inner_) inner_->drawText(slot, align, x, y, text);
}

// [SECTION] SoundRecorder ------------------------------------------------------------------

void SoundRecorder::step() {
  for (Voice& v : voices_) {
    // A paused voice keeps its steps and still counts as playing in isPlaying.
    if (!v.paused) --v.stepsLeft;
  }
  std::erase_if(voices_, [](const Voice& v) { return v.stepsLeft <= 0; });
}

std::vector<SoundRecorder::Op> SoundRecorder::takeOps() {
  std::vector<Op> ops;
  ops.swap(ops_);
  return ops;
}

void SoundRecorder::play(SoundId sound) {
  ops_.push_back({Op::play, sound});
  if (inner_) {
    inner_->play(sound);
    return;
  }
  // A sound of 0.25 seconds gives 7.5, rounded up to 8, and the eighth step removes it. The least
  // is 1, so even an empty sound plays until the next step.
  const auto steps = static_cast<long long>(std::ceil(soundSeconds(sound) * 30));
  voices_.push_back({sound, steps < 1 ? 1 : steps, false});
}

void SoundRecorder::pause(SoundId sound) {
  ops_.push_back({Op::pause, sound});
  if (inner_) return inner_->pause(sound);
  // Playing a sound twice adds two voices, and both are paused.
  for (Voice& v : voices_) {
    if (v.sound == sound) v.paused = true;
  }
}

void SoundRecorder::resume(SoundId sound) {
  ops_.push_back({Op::resume, sound});
  if (inner_) return inner_->resume(sound);
  for (Voice& v : voices_) {
    if (v.sound == sound) v.paused = false;
  }
}

void SoundRecorder::stopAll() {
  // An Op has to carry a sound; for stopAll it says nothing.
  ops_.push_back({Op::stopAll, SoundId::sou_coin});
  if (inner_) return inner_->stopAll();
  voices_.clear();
}

bool SoundRecorder::isPlaying(SoundId sound) const {
  if (inner_) return inner_->isPlaying(sound);
  for (const Voice& v : voices_) {
    if (v.sound == sound) return true;
  }
  return false;
}

// [SECTION] ScriptedQuestion ---------------------------------------------------------------

bool ScriptedQuestion::ask(std::string_view text) {
  bool answer = false;
  if (!answers_.empty()) {
    answer = answers_.front();
    answers_.pop_front();
  }
  asked_.push_back({answer, std::string(text)});
  return answer;
}

std::vector<ScriptedQuestion::Asked> ScriptedQuestion::takeAsked() {
  std::vector<Asked> asked;
  // The log is left empty, so the next call returns newer questions only.
  asked.swap(asked_);
  return asked;
}

// [SECTION] StandInBanner ------------------------------------------------------------------

void StandInBanner::add(std::string_view unitId, int sizeType) {
  (void)sizeType;
  unit_ = unitId;
}

void StandInBanner::addAt(std::string_view unitId, int sizeType, double x, double y) {
  (void)sizeType;
  unit_ = unitId;
  // add sets the unit alone; this marks that a position was given too.
  placed_ = true;
  x_ = x;
  y_ = y;
}

// [SECTION] HeadlessSystem -----------------------------------------------------------------

HeadlessSystem::HeadlessSystem(std::optional<std::uint64_t> seed)
    : seeded_(seed.has_value()), counter_(seed.value_or(0)) {}

std::uint64_t HeadlessSystem::entropy() {
  // The counter rises before use, so seed 0 first gives the constant itself and not 0.
  if (seeded_) return ++counter_ * 0x9e3779b97f4a7c15ULL;
  std::random_device device;
  return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

}  // namespace orv

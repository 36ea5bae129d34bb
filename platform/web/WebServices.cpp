#include "platform/web/WebServices.hpp"

#include <cstdlib>
#include <utility>

#include "platform/web/JsBridge.hpp"

namespace orv {
namespace {

// The length travels beside data() because a string_view need not end in a NUL.
int sizeOf(std::string_view text) {
  return static_cast<int>(text.size());
}
int idOf(SpriteId sprite) {
  return static_cast<int>(sprite);
}
int idOf(SoundId sound) {
  return static_cast<int>(sound);
}

}  // namespace

// [SECTION] Graphics ----------------------------------------------------------------------

void WebGraphics::drawImage(SpriteId sprite, int frame, double x, double y, double alpha,
                            bool mirrored) {
  if (sprite == SpriteId::none) return;
  orv_gfx_image(idOf(sprite), frame, x, y, alpha, mirrored ? 1 : 0);
}

void WebGraphics::drawImagePart(SpriteId sprite, int frame, double width, double x, double y) {
  if (sprite == SpriteId::none) return;
  orv_gfx_image_part(idOf(sprite), frame, width, x, y);
}

void WebGraphics::drawText(int slot, TextAlign align, double x, double y, std::string_view text) {
  if (text.empty()) return;
  orv_gfx_text(slot, align == TextAlign::left ? 1 : 0, x, y, text.data(), sizeOf(text));
}

// [SECTION] Audio -------------------------------------------------------------------------

void WebAudio::play(SoundId sound) {
  orv_audio_play(idOf(sound));
}
void WebAudio::pause(SoundId sound) {
  orv_audio_pause(idOf(sound));
}
void WebAudio::resume(SoundId sound) {
  orv_audio_resume(idOf(sound));
}
void WebAudio::stopAll() {
  orv_audio_stop_all();
}
bool WebAudio::isPlaying(SoundId sound) const {
  return orv_audio_is_playing(idOf(sound)) != 0;
}

// [SECTION] Storage -----------------------------------------------------------------------

SaveRead WebStorage::read() {
  int length = 0;
  char* text = orv_storage_read(&length);
  if (text == nullptr) return SaveRead::none();
  std::string result(text, static_cast<std::size_t>(length));
  std::free(text);
  return SaveRead::of(std::move(result));
}

bool WebStorage::write(std::string_view text) {
  return orv_storage_write(text.data(), sizeOf(text)) != 0;
}

void WebStorage::keepDamagedCopy(std::string_view text) {
  if (keptDamagedCopy_) return;
  // Set before the call, whose outcome is not checked, so later calls in this run do nothing.
  keptDamagedCopy_ = true;
  orv_storage_keep_damaged(text.data(), sizeOf(text));
}

// [SECTION] Question, Display, System ---------------------------------------------

bool WebQuestion::ask(std::string_view text) {
  panel_.open(text);
  answered_ = false;
  canvas_.showQuestion(panel_);
  panel_.takeChanged();
  const bool yes = orv_question_ask(text.data(), sizeOf(text)) != 0;
  panel_.close();
  canvas_.questionAnswered();
  return yes;
}

void WebQuestion::answer(bool yes) {
  if (!panel_.isOpen() || answered_) return;
  answered_ = true;
  orv_question_answer(yes ? 1 : 0);
}

void WebQuestion::took(std::optional<bool> answer) {
  if (answer) {
    this->answer(*answer);
  } else if (panel_.takeChanged()) {
    canvas_.showQuestion(panel_);
  }
}

void WebSystem::quit() {
  orv_system_quit();
}

std::uint64_t WebSystem::entropy() {
  std::uint32_t words[2] = {0, 0};
  orv_system_entropy(words);
  // Widened first, since shifting a 32-bit value by 32 is undefined; words {1, 2} give
  // 0x0000000100000002.
  return (static_cast<std::uint64_t>(words[0]) << 32) | words[1];
}

}  // namespace orv

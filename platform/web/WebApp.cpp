#include "platform/web/WebApp.hpp"

#include "Orvanelle.hpp"
#include "platform/web/JsBridge.hpp"

namespace orv {

WebApp::WebApp(std::uint64_t seed)
    : platform_{graphics_, audio_, storage_, question_, display_, banner_, system_},
      game_(platform_, seed) {}

void WebApp::start() {
  for (std::size_t i = 0; i < kSpriteCount; ++i) {
    const SpriteInfo& s = kSprites[i];
    orv_gfx_define_sprite(static_cast<int>(i), s.name.data(), static_cast<int>(s.name.size()),
                          s.width, s.height, s.originX, s.originY, s.frames);
  }
  for (int slot = 0; slot < kFontSlotCount; ++slot) {
    orv_gfx_define_font(slot, kFontSlots[slot].sizePx, kFontSlots[slot].bold ? 1 : 0);
  }
  for (std::size_t i = 0; i < kSoundCount; ++i) {
    const SoundInfo& s = kSounds[i];
    orv_audio_define(static_cast<int>(i), s.name.data(), static_cast<int>(s.name.size()),
                     s.isMusic ? 1 : 0);
  }
  // No sound is rendered before the first frame: nothing can be heard before the player's
  // first touch anyway (the browser keeps sound locked until then). The effects follow one a
  // frame from the first frame on; the tracks are rendered when first played.
  game_.start();
}

void WebApp::renderNextEffect() {
  while (nextEffect_ < kSoundCount && kSounds[nextEffect_].isMusic) ++nextEffect_;
  if (nextEffect_ == kSoundCount) return;
  renderSound(static_cast<SoundId>(nextEffect_++));
}

InputFrame WebApp::takeInput() {
  double raw[kTouchPoints * 4 + 1];
  orv_input_take(raw);
  InputFrame input;
  for (int p = 0; p < kTouchPoints; ++p) {
    TouchPoint& point = input.points[static_cast<std::size_t>(p)];
    point.down = raw[p * 4] != 0;
    point.pressed = raw[p * 4 + 1] != 0;
    point.x = raw[p * 4 + 2];
    point.y = raw[p * 4 + 3];
  }
  input.backPressed = raw[kTouchPoints * 4] != 0;
  return input;
}

bool WebApp::runSteps(int steps) {
  for (int i = 0; i < steps && !game_.ended(); ++i) {
    const bool shown = i == steps - 1;
    graphics_.setShown(shown);
    const InputFrame input = takeInput();
    if (shown) orv_gfx_begin_frame();
    game_.step(input);
    if (shown) orv_gfx_end_frame();
  }
  renderNextEffect();  // after the frame is on screen
  return !game_.ended();
}

void WebApp::renderSound(SoundId sound) {
  const Pcm pcm = orv::renderSound(sound, kSampleRate);
  orv_audio_samples(static_cast<int>(sound), pcm.samples.data(),
                    static_cast<int>(pcm.samples.size()), pcm.sampleRate);
}

}  // namespace orv

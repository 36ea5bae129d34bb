// The browser build's entry points. main() makes the game and hands it to the page, whose
// requestAnimationFrame loop then drives it through orv_web_frame, and whose events come in
// through orv_web_pointer_* and orv_web_back; the runtime stays alive after main returns.

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "Orvanelle.hpp"
#include "platform/common/Letterbox.hpp"
#include "platform/web/JsBridge.hpp"
#include "platform/web/WebApp.hpp"

namespace {

std::uint64_t firstSeed() {
  std::uint32_t words[2] = {0, 0};
  orv_system_entropy(words);
  return (static_cast<std::uint64_t>(words[0]) << 32) | words[1];
}

orv::WebApp& appOf(void* app) {
  return *static_cast<orv::WebApp*>(app);
}

orv::TouchInput::PointerId pointerOf(int id, int isMouse) {
  return isMouse != 0 ? orv::TouchInput::kMouse : id;
}

}  // namespace

extern "C" {

// One animation frame at the page's time `nowMs`: the steps run, -1 once the game has ended.
EMSCRIPTEN_KEEPALIVE int orv_web_frame(void* app, double nowMs) {
  return appOf(app).frame(nowMs);
}

// The page's view changed size.
EMSCRIPTEN_KEEPALIVE void orv_web_resize(void* app) {
  appOf(app).fitCanvas();
}

// The page was hidden or shown again.
EMSCRIPTEN_KEEPALIVE void orv_web_pause(void* app) {
  appOf(app).pause();
}

// Pointer events, at (x, y) CSS pixels from the canvas's top-left corner on a canvas shown
// `width` x `height` CSS pixels. The mouse is one pointer whatever its id.
EMSCRIPTEN_KEEPALIVE void orv_web_pointer_down(void* app, int id, int isMouse, double x, double y,
                                               double width, double height) {
  appOf(app).pointerDown(pointerOf(id, isMouse), x, y, width, height);
}

EMSCRIPTEN_KEEPALIVE void orv_web_pointer_move(void* app, int id, int isMouse, double x, double y,
                                               double width, double height) {
  (void)height;  // the layout fills the canvas's width
  appOf(app).pointerMove(pointerOf(id, isMouse), orv::Letterbox::fromCanvas(x, y, width));
}

// Released or cancelled.
EMSCRIPTEN_KEEPALIVE void orv_web_pointer_up(void* app, int id, int isMouse) {
  appOf(app).pointerUp(pointerOf(id, isMouse));
}

// Every touch lets go (the page lost the focus).
EMSCRIPTEN_KEEPALIVE void orv_web_release_all(void* app) {
  appOf(app).releaseAll();
}

// The back key; while the yes/no question waits, it answers no.
EMSCRIPTEN_KEEPALIVE void orv_web_back(void* app) {
  appOf(app).backKey();
}

// While the yes/no question waits: a key's answer (1: yes).
EMSCRIPTEN_KEEPALIVE void orv_web_answer(void* app, int yes) {
  appOf(app).answer(yes != 0);
}

// While the yes/no question waits: its panel painted again (a picture it drew is made now).
EMSCRIPTEN_KEEPALIVE void orv_web_repaint_question(void* app) {
  appOf(app).repaintQuestion();
}

// The page may go away now (hidden, closed, swiped away): the exit button's save, at once.
// Nothing once the game has ended.
EMSCRIPTEN_KEEPALIVE void orv_web_suspend(void* app) {
  appOf(app).suspend();
}

// Whether the game takes a file's text as its save (an import, a backup brought back): 0, or
// why not (orv::SaveRefusal). The page asks before it changes anything.
EMSCRIPTEN_KEEPALIVE int orv_web_check_save(const char* text, int length) {
  return static_cast<int>(
      orv::checkSaveText(std::string_view(text, static_cast<std::size_t>(length))));
}

// The purse a save's text holds, as the game writes amounts, into `out` (NUL-terminated, cut
// to fit `capacity`; empty when the text holds none).
EMSCRIPTEN_KEEPALIVE void orv_web_saved_purse(const char* text, int length, char* out,
                                              int capacity) {
  if (capacity <= 0) return;
  const std::string purse =
      orv::savedPurseText(std::string_view(text, static_cast<std::size_t>(length)));
  const std::size_t n = std::min(purse.size(), static_cast<std::size_t>(capacity - 1));
  std::memcpy(out, purse.data(), n);
  out[n] = '\0';
}

EMSCRIPTEN_KEEPALIVE void orv_web_render_sound(void* app, int sound) {
  if (sound < 0 || sound >= static_cast<int>(orv::kSoundCount)) return;
  appOf(app).renderSound(static_cast<orv::SoundId>(sound));
}

// The read-only debug hook: a field's value, NaN for a name that is no field.
EMSCRIPTEN_KEEPALIVE double orv_web_get(void* app, const char* name) {
  const auto member = orv::fieldByName(std::string_view(name));
  if (!member) return std::nan("");
  return appOf(app).state().*(*member);
}

// The number of steps run so far.
EMSCRIPTEN_KEEPALIVE double orv_web_steps(void* app) {
  return static_cast<double>(appOf(app).game().world().now());
}

// Copies the current screen's name into `out` (NUL-terminated, cut to fit `capacity`).
EMSCRIPTEN_KEEPALIVE void orv_web_room(void* app, char* out, int capacity) {
  if (capacity <= 0) return;
  const std::string_view name = appOf(app).game().world().screenName();
  const std::size_t n = std::min(name.size(), static_cast<std::size_t>(capacity - 1));
  std::memcpy(out, name.data(), n);
  out[n] = '\0';
}
}

int main() {
  // Lives for as long as the page: the loop keeps calling into it after main returns.
  auto* app = new orv::WebApp(firstSeed());
  app->start();
  orv_page_start(app, orv::WebApp::kSampleRate);
  return 0;
}

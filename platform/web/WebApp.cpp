#include "platform/web/WebApp.hpp"

#include <algorithm>
#include <cmath>

#include "platform/common/HouseBannerArt.hpp"
#include "platform/web/JsBridge.hpp"

namespace orv {

// Members are built in the order they are declared, so the services exist before platform_ gathers
// them, and platform_ before game_ takes it.
WebApp::WebApp(std::uint64_t seed)
    : platform_{frame_, audio_, storage_, question_, display_, banner_, system_},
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
  const HouseBannerColour ink = kHouseBannerInk, cream = kHouseBannerCream;
  orv_gfx_define_banner(kHouseBannerImage.data(), static_cast<int>(kHouseBannerImage.size()),
                        kHouseBannerUnits, ink.r, ink.g, ink.b, cream.r, cream.g, cream.b);
  for (const HouseBannerText& t : {kHouseBannerName, kHouseBannerLine}) {
    const std::string_view text = t.text;
    orv_gfx_define_banner_text(text.data(), static_cast<int>(text.size()), t.left, t.centreY,
                               t.size, t.bold ? 1 : 0);
  }
  for (std::size_t i = 0; i < kSoundCount; ++i) {
    const SoundInfo& s = kSounds[i];
    orv_audio_define(static_cast<int>(i), s.name.data(), static_cast<int>(s.name.size()),
                     s.isMusic ? 1 : 0);
  }
  // The display's size first (the banner is placed from it as the game starts), then the
  // images made ahead, which the page starts on once it knows the canvas's size.
  fitDisplay();
  game_.start();
  const HaveReady ready = game_.haveReady();
  for (const ReadyImage& image : ready.images) {
    orv_gfx_ahead(static_cast<int>(image.sprite), image.frame);
  }
  orv_gfx_resize(display_.width(), display_.height(), display_.density());
  // The effects are rendered ahead, from the first frame on (nothing can be heard before the
  // player's first touch: the browser keeps sound locked until then); the tracks are
  // rendered when first played.
  for (const SoundId effect : ready.effects) orv_audio_render_ahead(static_cast<int>(effect));
}

int WebApp::frame(double nowMs) {
  if (game_.ended()) return -1;
  // Whole microseconds, the clock's unit: 16.6667 ms becomes 16667. A negative time counts as 0,
  // since the cast to unsigned would make it huge.
  const auto now = static_cast<std::uint64_t>(std::llround(std::max(nowMs, 0.0) * 1000));
  const int due = clock_.due(now, touchWaiting_ ? kTouchSoonerMicros : 0);
  int ran = 0;
  // A step can end the game, so that is asked again before the next one; the steps left over are
  // then dropped.
  while (ran < due && !game_.ended()) {
    frame_.beginStep();
    game_.step(input_.takeFrame());
    touchWaiting_ = false;
    ++ran;
  }
  // Only the last step of a catch-up is shown, so a stall paints once.
  if (ran > 0 && ran == due) paintIfChanged();
  return game_.ended() ? -1 : ran;
}

const BannerRect* WebApp::bannerRect(BannerRect& rect) const {
  if (!banner_.placed()) return nullptr;
  rect = banner_.rect();
  return &rect;
}

void WebApp::paintIfChanged() {
  const Letterbox box = Letterbox::fit(display_.width(), display_.height());
  BannerRect rect;
  const BannerRect* banner = bannerRect(rect);
  // The page wants a frame painted again whatever it holds while a picture it drew is still
  // loading.
  if (orv_gfx_wants_paint() == 0 && !painted_.differs(frame_, box, banner)) return;
  orv_gfx_begin_frame();
  frame_.replay(canvas_);
  if (banner != nullptr) orv_gfx_banner(rect.x, rect.y, rect.width, rect.height);
  orv_gfx_end_frame();
  painted_.keep(frame_, box, banner);
}

// The frame painted last, the banner, the veil and the panel: the game's step is suspended
// in the asking handler, so this step has drawn nothing yet.
void WebApp::showQuestion(const QuestionPanel& panel) {
  BannerRect rect;
  const BannerRect* banner = bannerRect(rect);
  orv_gfx_begin_frame();
  painted_.replay(canvas_);
  if (banner != nullptr) orv_gfx_banner(rect.x, rect.y, rect.width, rect.height);
  orv_gfx_veil(QuestionPanel::kVeilRed, QuestionPanel::kVeilGreen, QuestionPanel::kVeilBlue,
               QuestionPanel::kVeilOpacity);
  panel.draw(canvas_);
  orv_gfx_end_frame();
}

void WebApp::questionAnswered() {
  input_.releaseAll();
  // The canvas shows the panel: the next step's frame is painted whatever it holds.
  painted_.forget();
}

void WebApp::repaintQuestion() {
  if (question_.isOpen()) showQuestion(question_.panel());
}

void WebApp::fitCanvas() {
  if (!fitDisplay()) return;
  orv_gfx_resize(display_.width(), display_.height(), display_.density());
  repaintQuestion();
}

bool WebApp::fitDisplay() {
  double view[3] = {kLayoutWidth, kLayoutHeight, 1};
  orv_page_view(view);
  const double density = std::min(view[2] > 0 ? view[2] : 1, kMostDensity);
  // A banner point is a CSS pixel.
  const CanvasSize size =
      Letterbox::canvasFor(view[0], view[1], density, BannerStandIn::kHeightPoints, kBannerStrip);
  if (size.width == display_.width() && size.height == display_.height() &&
      density == display_.density()) {
    return false;
  }
  display_.set(size, density);
  banner_.setDisplay(size.width, size.height, density);
  return true;
}

void WebApp::pointerDown(TouchInput::PointerId id, double x, double y, double width,
                         double height) {
  if (width <= 0 || height <= 0) return;
  if (banner_.covers(x * display_.width() / width, y * display_.height() / height)) return;
  const Point p = Letterbox::fromCanvas(x, y, width);
  if (question_.isOpen()) {
    question_.panel().pointerDown(id, p);
    question_.took(std::nullopt);
    return;
  }
  input_.pointerDown(id, p.x, p.y);
  touchWaiting_ = true;
}

void WebApp::pointerMove(TouchInput::PointerId id, Point p) {
  if (question_.isOpen()) {
    question_.panel().pointerMove(id, p);
    question_.took(std::nullopt);
    return;
  }
  input_.pointerMove(id, p.x, p.y);
}

void WebApp::pointerUp(TouchInput::PointerId id) {
  if (question_.isOpen()) {
    question_.took(question_.panel().pointerUp(id));
    return;
  }
  input_.pointerUp(id);
  touchWaiting_ = true;
}

void WebApp::releaseAll() {
  if (question_.isOpen()) {
    question_.panel().releaseAll();
    question_.took(std::nullopt);
  }
  input_.releaseAll();
}

void WebApp::backKey() {
  if (question_.isOpen()) {
    question_.answer(false);
    return;
  }
  input_.backKey();
  touchWaiting_ = true;
}

void WebApp::pause() {
  clock_.reset();
  releaseAll();
}

void WebApp::renderSound(SoundId sound) {
  // Renders the whole sound before returning; `pcm` lives until the page has copied the samples.
  const Pcm pcm = orv::renderSound(sound, kSampleRate);
  orv_audio_samples(static_cast<int>(sound), pcm.samples.data(),
                    static_cast<int>(pcm.samples.size()), pcm.sampleRate);
}

}  // namespace orv

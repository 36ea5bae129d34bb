#include "platform/sdl/SdlGraphics.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace orv::desktop {
namespace {

SDL_Rect sdlRect(const PixelRect& r) {
  return {r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0};
}

PixelRect common(const PixelRect& a, const PixelRect& b) {
  return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

bool sameBox(const Letterbox& a, const Letterbox& b) {
  return a.outputWidth == b.outputWidth && a.outputHeight == b.outputHeight && a.scale == b.scale &&
         a.offsetX == b.offsetX && a.offsetY == b.offsetY;
}

// Without a rect the whole target is cleared, which SDL does regardless of the clip rectangle; a
// rect is clipped and blended.
void fill(SDL_Renderer* r, SDL_Color c, const SDL_FRect* rect) {
  SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
  if (rect == nullptr) {
    SDL_RenderClear(r);
  } else {
    SDL_RenderFillRectF(r, rect);
  }
}

}  // namespace

SdlGraphics::SdlGraphics(SDL_Renderer* renderer, std::string imagesFolder, FontFiles fonts,
                         ImageRaster* raster, std::future<TextsAhead> textsAhead, bool paintsPlaces)
    : renderer_(renderer),
      textsAhead_(std::move(textsAhead)),
      images_(renderer, imagesFolder, raster),
      text_(renderer, fonts),
      banner_(renderer, imagesFolder, fonts) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  // The ground is a one-pixel texture stretched over the layout, not a filled rectangle:
  // everything an ordinary frame draws is then a texture, a kind of draw a software
  // renderer prepares once (it compiles each kind the first time it is drawn, a few
  // milliseconds of the first frame).
  ground_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
  const Uint32 ground = 0xff000000u | static_cast<Uint32>(kGroundColour.r) << 16 |
                        static_cast<Uint32>(kGroundColour.g) << 8 | kGroundColour.b;
  if (ground_ != nullptr && SDL_UpdateTexture(ground_, nullptr, &ground, sizeof ground) != 0) {
    SDL_DestroyTexture(ground_);
    ground_ = nullptr;
  }
  if (ground_ != nullptr) SDL_SetTextureBlendMode(ground_, SDL_BLENDMODE_BLEND);
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer_, &info) == 0) {
    paintsPlaces_ = paintsPlaces && (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
    software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  }
  // A software renderer of a window draws into the window's own pixels, which keep the
  // frame on screen: no canvas is needed, and only the places painted are sent.
  if (paintsPlaces_ && software_) surfaceWindow_ = SDL_RenderGetWindow(renderer_);
  // The ground is opaque: laid on as it is, and stretched from its one pixel, it is a plain
  // copy for a software renderer, not a blend of every pixel filtered.
  if (ground_ != nullptr && software_) {
    SDL_SetTextureBlendMode(ground_, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(ground_, SDL_ScaleModeNearest);
  }
}

SdlGraphics::~SdlGraphics() {
  takeTextsAhead();
  if (notice_ != nullptr) SDL_DestroyTexture(notice_);
  if (ground_ != nullptr) SDL_DestroyTexture(ground_);
  if (canvas_ != nullptr) SDL_DestroyTexture(canvas_);
}

// get() blocks until the result is ready and leaves the future invalid, so the adoption happens
// once and later calls return at once.
void SdlGraphics::takeTextsAhead() {
  if (!textsAhead_.valid()) return;
  TextsAhead made = textsAhead_.get();
  text_.adopt(made.slots);
  banner_.adopt(made.banner);
}

void SdlGraphics::haveReady(const HaveReady& ready) {
  images_.setAhead(ready.images);
  if (rasterScale_ != 0) images_.ahead(rasterScale_);
}

void SdlGraphics::settleScale(double scale) {
  takeTextsAhead();
  // Zero means no scale has been taken yet, so the first frame's is used without waiting.
  if (rasterScale_ == 0) {
    rasterScale_ = scale;
    images_.ahead(scale);
  } else if (scale == rasterScale_) {
    pendingFrames_ = 0;
  } else if (scale != pendingScale_) {
    pendingScale_ = scale;
    pendingFrames_ = 1;
  } else if (++pendingFrames_ >= kSettleFrames) {
    rasterScale_ = scale;
    pendingFrames_ = 0;
    images_.dropTextures();
    text_.drop();
    images_.ahead(scale);
  }
}

SDL_Texture* SdlGraphics::canvas() {
  if (!paintsPlaces_ || surfaceWindow_ != nullptr) return nullptr;
  if (canvas_ != nullptr && canvasWidth_ == box_.outputWidth &&
      canvasHeight_ == box_.outputHeight) {
    return canvas_;
  }
  if (canvas_ != nullptr) SDL_DestroyTexture(canvas_);
  canvasKnown_ = false;
  canvasWidth_ = box_.outputWidth;
  canvasHeight_ = box_.outputHeight;
  canvas_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                              std::max(1, canvasWidth_), std::max(1, canvasHeight_));
  if (canvas_ == nullptr) {
    paintsPlaces_ = false;  // painted whole from now on, straight to the output
    return nullptr;
  }
  // Shown pixel for pixel: copied, not blended or filtered.
  SDL_SetTextureBlendMode(canvas_, SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(canvas_, SDL_ScaleModeNearest);
  return canvas_;
}

void SdlGraphics::startFrame(const Letterbox& box) {
  box_ = box;
  drawing_ = true;
  settleScale(box.scale);
  images_.setNow(SDL_GetTicks64());
  if (SDL_Texture* target = canvas();
      target != nullptr && SDL_SetRenderTarget(renderer_, target) != 0) {
    SDL_DestroyTexture(canvas_);
    canvas_ = nullptr;
    paintsPlaces_ = false;
  }
  place_ = {};
  gameClip_ = {};
  painted_.clear();
}

void SdlGraphics::beginFrame(const Letterbox& box) {
  startFrame(box);
  beginPlace(wholeOutput());
}

void SdlGraphics::beginPlace(const PixelRect& place) {
  place_ = place;
  painted_.push_back(place);
  const bool whole = place.holds(wholeOutput());
  const SDL_Rect placeClip = sdlRect(place);
  SDL_RenderSetClipRect(renderer_, whole ? nullptr : &placeClip);
  if (whole) {
    fill(renderer_, kBarColour, nullptr);
  } else {
    // Laid on, as a clear lays the whole output (which a clip does not stop).
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    const SDL_FRect all{0, 0, static_cast<float>(box_.outputWidth),
                        static_cast<float>(box_.outputHeight)};
    fill(renderer_, kBarColour, &all);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  }
  const SDL_FRect ground = layoutRect(0, 0, kLayoutWidth, kLayoutHeight);
  if (ground_ != nullptr) {
    SDL_RenderCopyF(renderer_, ground_, nullptr, &ground);
  } else {
    fill(renderer_, kGroundColour, &ground);
  }
  // The game draws on its layout only; a long line or an image half off the layout does
  // not spill onto the bars.
  const PixelRect layout{
      static_cast<int>(std::lround(ground.x)), static_cast<int>(std::lround(ground.y)),
      static_cast<int>(std::lround(ground.x)) + static_cast<int>(std::lround(ground.w)),
      static_cast<int>(std::lround(ground.y)) + static_cast<int>(std::lround(ground.h))};
  gameClip_ = whole ? layout : common(layout, place);
  const SDL_Rect clip = sdlRect(gameClip_);
  SDL_RenderSetClipRect(renderer_, &clip);
}

SDL_FRect SdlGraphics::onPixels(SDL_Texture* texture, const SDL_FRect& dst) const {
  // A software renderer stretches a copy whose whole pixels differ from the texture's by
  // one, and what it stretches depends on the clip: an image rasterized for this scale is
  // laid on whole pixels, its own size, the same pixels whatever place is painted.
  int w = 0, h = 0;
  if (!software_ || box_.scale != rasterScale_ ||
      SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) != 0) {
    return dst;
  }
  return {std::round(dst.x), std::round(dst.y), static_cast<float>(w), static_cast<float>(h)};
}

PixelRect SdlGraphics::pixelsOf(const SDL_FRect& dst) {
  // A pixel more on each side than the rectangle reaches: a renderer rounds the edges.
  return {static_cast<int>(std::floor(dst.x)) - 1, static_cast<int>(std::floor(dst.y)) - 1,
          static_cast<int>(std::ceil(dst.x + dst.w)) + 1,
          static_cast<int>(std::ceil(dst.y + dst.h)) + 1};
}

DrawBounds SdlGraphics::boundsOf(const RecordingGraphics::Draw& d) {
  using Kind = RecordingGraphics::Draw::Kind;
  if (d.kind == Kind::text) {
    const SdlText::Line* line = text_.line(d.slot, d.text, rasterScale_);
    if (line == nullptr) return {};
    return {pixelsOf(textRect(*line, d.align, d.x, d.y)), software_ && box_.scale != rasterScale_};
  }
  if (d.sprite == SpriteId::none) return {};
  const SpriteInfo& info = spriteInfo(d.sprite);
  if (d.kind == Kind::imagePart) {
    const double part = std::clamp(d.width, 0.0, static_cast<double>(info.width));
    if (part <= 0) return {};
    // A cut image is a stretched copy on a software renderer.
    return {pixelsOf(layoutRect(d.x - info.originX, d.y - info.originY, part, info.height)),
            software_};
  }
  if (d.alpha <= 0) return {};
  const double left = d.mirrored ? d.x - (info.width - info.originX) : d.x - info.originX;
  return {pixelsOf(layoutRect(left, d.y - info.originY, info.width, info.height)), false};
}

bool SdlGraphics::changedPlaces(std::span<const RecordingGraphics::Draw> shown,
                                const RecordingGraphics& frame, const BannerRect* banner,
                                bool sameOverlay, std::vector<PixelRect>& places) {
  places.clear();
  nextBounds_.clear();
  for (const RecordingGraphics::Draw& d : frame) nextBounds_.push_back(boundsOf(d));
  boundsFresh_ = true;
  keepWhole_.clear();
  if (software_ && banner != nullptr) {
    keepWhole_.push_back(
        pixelsOf({static_cast<float>(banner->x), static_cast<float>(banner->y),
                  static_cast<float>(banner->width), static_cast<float>(banner->height)}));
  }
  if ((canvas_ == nullptr && surfaceWindow_ == nullptr) || !canvasKnown_ || !sameOverlay ||
      settling() || rasterScale_ != canvasScale_ || !sameBox(box_, canvasBox_) ||
      shown.size() != shownBounds_.size()) {
    return false;
  }
  return damage_.places(shown, shownBounds_, {frame.begin(), frame.end()}, nextBounds_, keepWhole_,
                        box_.outputWidth, box_.outputHeight, places);
}

// Goes between beginFrame, which sets rasterScale_, and the replay of the same record. All images
// are requested before any text is made, so that raster threads, when there are any, can work
// while this thread renders the lines.
void SdlGraphics::prepare(const RecordingGraphics& frame) {
  if (!drawing_) return;
  takeTextsAhead();
  using Kind = RecordingGraphics::Draw::Kind;
  for (const RecordingGraphics::Draw& d : frame) {
    // As drawImage does, an image drawn unseen is not asked for.
    if (d.kind == Kind::imagePart || (d.kind == Kind::image && d.alpha > 0)) {
      images_.request(d.sprite, d.frame, rasterScale_);
    }
  }
  for (const RecordingGraphics::Draw& d : frame) {
    if (d.kind == Kind::text) text_.line(d.slot, d.text, rasterScale_);
  }
}

SDL_FRect SdlGraphics::layoutRect(double left, double top, double width, double height) const {
  const Point p = box_.toDisplay(left, top);
  return {static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(width * box_.scale),
          static_cast<float>(height * box_.scale)};
}

void SdlGraphics::drawImage(SpriteId sprite, int frame, double x, double y, double alpha,
                            bool mirrored) {
  if (!drawing_ || sprite == SpriteId::none || alpha <= 0) return;
  SDL_Texture* texture = images_.texture(sprite, frame, rasterScale_);
  if (texture == nullptr) return;
  const SpriteInfo& info = spriteInfo(sprite);
  // Mirrored, the image turns about the vertical line through its origin.
  const double left = mirrored ? x - (info.width - info.originX) : x - info.originX;
  const SDL_FRect dst =
      onPixels(texture, layoutRect(left, y - info.originY, info.width, info.height));
  if (!inPlace(dst)) return;
  // The core hands every opacity over within 0..1.
  SDL_SetTextureAlphaMod(texture, static_cast<Uint8>(std::lround(alpha * 255)));
  SDL_RenderCopyExF(renderer_, texture, nullptr, &dst, 0, nullptr,
                    mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

void SdlGraphics::drawImagePart(SpriteId sprite, int frame, double width, double x, double y) {
  if (!drawing_ || sprite == SpriteId::none) return;
  const SpriteInfo& info = spriteInfo(sprite);
  const double part = std::clamp(width, 0.0, static_cast<double>(info.width));
  if (part <= 0) return;
  SDL_Texture* texture = images_.texture(sprite, frame, rasterScale_);
  if (texture == nullptr) return;
  int texW = 0, texH = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &texW, &texH);
  const int srcW = std::max(1, static_cast<int>(std::lround(part / info.width * texW)));
  const SDL_Rect src{0, 0, srcW, texH};
  const SDL_FRect dst = layoutRect(x - info.originX, y - info.originY, part, info.height);
  if (!inPlace(dst)) return;
  SDL_SetTextureAlphaMod(texture, 255);
  SDL_RenderCopyF(renderer_, texture, &src, &dst);
}

void SdlGraphics::drawText(int slot, TextAlign align, double x, double y, std::string_view text) {
  if (!drawing_) return;
  takeTextsAhead();
  const SdlText::Line* line = text_.line(slot, text, rasterScale_);
  if (line == nullptr) return;
  const SDL_FRect dst = textRect(*line, align, x, y);
  if (!inPlace(dst)) return;
  SDL_RenderCopyF(renderer_, line->texture.get(), nullptr, &dst);
}

SDL_FRect SdlGraphics::textRect(const SdlText::Line& line, TextAlign align, double x,
                                double y) const {
  // Rasterized for rasterScale_, shown at the current scale.
  const double stretch = box_.scale / rasterScale_;
  const double w = line.width * stretch;
  const double h = line.height * stretch;
  const Point at = box_.toDisplay(x, y);
  const double left = align == TextAlign::center ? at.x - w / 2 : at.x;
  return {static_cast<float>(left), static_cast<float>(at.y - h / 2), static_cast<float>(w),
          static_cast<float>(h)};
}

void SdlGraphics::drawBanner(const BannerRect& rect) {
  if (!drawing_) return;
  takeTextsAhead();
  // The banner stands on the display, bars too: only the place being painted bounds it.
  const SDL_Rect clip = sdlRect(place_);
  SDL_RenderSetClipRect(renderer_, place_.holds(wholeOutput()) ? nullptr : &clip);
  const SDL_FRect panel{static_cast<float>(rect.x), static_cast<float>(rect.y),
                        static_cast<float>(rect.width), static_cast<float>(rect.height)};
  banner_.draw(panel, !settling());
}

void SdlGraphics::prepareBanner(double width, double height) {
  // Rounded as drawBanner's panel is.
  banner_.prepare(std::max(1, static_cast<int>(std::lround(width))),
                  std::max(1, static_cast<int>(std::lround(height))));
}

void SdlGraphics::drawVeil(SDL_Color colour, double opacity) {
  if (!drawing_) return;
  colour.a = static_cast<Uint8>(std::lround(std::clamp(opacity, 0.0, 1.0) * 255));
  const SDL_FRect whole{0, 0, static_cast<float>(box_.outputWidth),
                        static_cast<float>(box_.outputHeight)};
  fill(renderer_, colour, &whole);
}

void SdlGraphics::drawBox(double left, double top, double width, double height, SDL_Color face,
                          SDL_Color frame, double frameWidth) {
  if (!drawing_) return;
  const SDL_FRect outer = layoutRect(left, top, width, height);
  if (frameWidth > 0) fill(renderer_, frame, &outer);
  const SDL_FRect inner = layoutRect(left + frameWidth, top + frameWidth, width - 2 * frameWidth,
                                     height - 2 * frameWidth);
  fill(renderer_, face, &inner);
}

void SdlGraphics::drawNotice(std::string_view text) {
  if (!drawing_) return;
  takeTextsAhead();
  // 26 layout pixels high, its middle at y 360: clear of the purse, the gauge and the bank.
  const int pixels = std::max(8, static_cast<int>(std::lround(26 * box_.scale)));
  // The texture is kept until the size or the words change. The key is stored before rendering, so
  // a failed attempt is not repeated on every frame.
  if (pixels != noticePixels_ || text != noticeText_) {
    if (notice_ != nullptr) SDL_DestroyTexture(notice_);
    notice_ = nullptr;
    noticePixels_ = pixels;
    noticeText_ = std::string(text);
    if (TTF_Font* font = text_.openRegular(pixels)) {
      TTF_SetFontStyle(font, TTF_STYLE_BOLD);
      SDL_Surface* s = TTF_RenderUTF8_Blended(font, noticeText_.c_str(), kNoticeInk);
      if (s != nullptr) {
        notice_ = SDL_CreateTextureFromSurface(renderer_, s);
        SDL_FreeSurface(s);
      }
      TTF_CloseFont(font);
    }
  }
  if (notice_ == nullptr) return;
  int w = 0, h = 0;
  SDL_QueryTexture(notice_, nullptr, nullptr, &w, &h);
  const Point middle = box_.toDisplay(kLayoutWidth / 2.0, 360);
  const float pad = static_cast<float>(pixels) * 0.5f;
  // Half the text size in padding at each side and a quarter above and below: at 26 pixels, a 300
  // by 30 text gets a 326 by 43 panel.
  const SDL_FRect panel{static_cast<float>(middle.x) - w / 2.0f - pad,
                        static_cast<float>(middle.y) - h / 2.0f - pad / 2, w + 2 * pad, h + pad};
  fill(renderer_, kNoticePanel, &panel);
  const SDL_FRect line{panel.x + pad, panel.y + pad / 2, static_cast<float>(w),
                       static_cast<float>(h)};
  SDL_RenderCopyF(renderer_, notice_, nullptr, &line);
}

void SdlGraphics::present() {
  if (drawing_) {
    if (canvas_ != nullptr && SDL_GetRenderTarget(renderer_) == canvas_) {
      // The output's own size is read with no target set (SdlWindow::refresh).
      SDL_SetRenderTarget(renderer_, nullptr);
      SDL_RenderSetClipRect(renderer_, nullptr);
      SDL_RenderCopy(renderer_, canvas_, nullptr, nullptr);
      // A frame painted without changedPlaces leaves the draws on screen unknown.
      canvasKnown_ = boundsFresh_;
      canvasBox_ = box_;
      canvasScale_ = rasterScale_;
      shownBounds_.swap(nextBounds_);
    }
    if (surfaceWindow_ != nullptr) {
      showPainted();
    } else {
      SDL_RenderPresent(renderer_);
    }
    images_.dropUnused();
  }
  boundsFresh_ = false;
  drawing_ = false;
}

void SdlGraphics::showPainted() {
  // The window's pixels hold the frame; the places painted again go to the screen.
  SDL_RenderFlush(renderer_);
  canvasKnown_ = boundsFresh_;
  canvasBox_ = box_;
  canvasScale_ = rasterScale_;
  shownBounds_.swap(nextBounds_);
  const PixelRect output = wholeOutput();
  shownRects_.clear();
  for (const PixelRect& place : painted_) {
    if (place.holds(output)) {
      SDL_UpdateWindowSurface(surfaceWindow_);
      return;
    }
    const PixelRect on = common(place, output);
    if (on.x1 > on.x0 && on.y1 > on.y0) shownRects_.push_back(sdlRect(on));
  }
  if (!shownRects_.empty()) {
    SDL_UpdateWindowSurfaceRects(surfaceWindow_, shownRects_.data(),
                                 static_cast<int>(shownRects_.size()));
  }
}

bool SdlGraphics::writeShownScreenshot(const std::string& path) {
  // The window's own pixels are the picture it shows.
  if (!drawing_ && surfaceWindow_ != nullptr && canvasKnown_) return writeScreenshot(path);
  if (drawing_ || canvas_ == nullptr || !canvasKnown_) {
    SDL_SetError("the window keeps no picture of what it shows");
    return false;
  }
  if (SDL_SetRenderTarget(renderer_, canvas_) != 0) return false;
  const bool ok = writeScreenshot(path);
  SDL_SetRenderTarget(renderer_, nullptr);
  return ok;
}

// Call it after drawing and before present, as the back buffer's content is undefined afterwards.
// On false, SDL_GetError holds the reason.
bool SdlGraphics::writeScreenshot(const std::string& path) {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) return false;
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (shot == nullptr) return false;
  bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels,
                                 shot->pitch) == 0;
  // Through a stream of our own: a write error that only shows when the data is flushed
  // (a full disk) must fail the screenshot too.
  std::FILE* file = ok ? std::fopen(path.c_str(), "wb") : nullptr;
  if (file == nullptr) {
    if (ok) SDL_SetError("Couldn't open %s", path.c_str());
    SDL_FreeSurface(shot);
    return false;
  }
  // SDL_FALSE leaves the file open when IMG_SavePNG_RW closes the stream, so the flush and close
  // below can be checked.
  SDL_RWops* out = SDL_RWFromFP(file, SDL_FALSE);
  ok = out != nullptr && IMG_SavePNG_RW(shot, out, 1) == 0;
  // The calls stand before `ok` so that they run even after a failed save; otherwise the file
  // would stay open.
  ok = std::fflush(file) == 0 && std::ferror(file) == 0 && ok;
  ok = std::fclose(file) == 0 && ok;
  if (!ok) SDL_SetError("Couldn't write %s", path.c_str());
  SDL_FreeSurface(shot);
  return ok;
}

}  // namespace orv::desktop

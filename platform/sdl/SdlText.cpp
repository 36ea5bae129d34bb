/*
 * Renders a line into a texture when it is first asked for, then serves it from its slot's cache.
 * The open fonts and all cached lines belong to one scale, so line() drops both and reopens the
 * fonts when another scale is asked for. adopt() can supply the fonts instead, as long as no scale
 * is set yet. A pointer from line() is meant for the draw at hand, because a later call may evict
 * or drop that line.
 */
#include "platform/sdl/SdlText.hpp"

#include <algorithm>
#include <cmath>
#include <iostream>

namespace orv::desktop {

SlotFonts openSlotFonts(const FontFiles& files, double scale) {
  SlotFonts opened;
  opened.scale = scale;
  for (int slot = 0; slot < kFontSlotCount; ++slot) {
    const FontSlot& s = kFontSlots[slot];
    // A missing bold face falls back to the regular one, which still shows the text.
    const std::string& path = s.bold && !files.bold.empty() ? files.bold : files.regular;
    if (path.empty()) continue;
    // A size of 20 at scale 1.53 gives 30.6 and opens at 31 pixels; a tiny scale still opens at 1.
    const int pixels = std::max(1, static_cast<int>(std::lround(s.sizePx * scale)));
    TTF_Font*& font = opened.fonts[static_cast<std::size_t>(slot)];
    font = TTF_OpenFont(path.c_str(), pixels);
    if (font == nullptr) {
      std::cerr << "orvanelle: cannot open font " << path << ": " << TTF_GetError() << "\n";
    }
  }
  return opened;
}

void closeSlotFonts(SlotFonts& fonts) {
  for (TTF_Font*& font : fonts.fonts) {
    if (font != nullptr) TTF_CloseFont(font);
    font = nullptr;
  }
  fonts.scale = 0;
}

SdlText::SdlText(SDL_Renderer* renderer, FontFiles files)
    : renderer_(renderer), files_(std::move(files)) {
  for (auto& cache : lines_) cache = std::make_unique<LruCache<Line>>(kLinesPerSlot);
}

SdlText::~SdlText() {
  drop();
}

void SdlText::adopt(SlotFonts fonts) {
  // Scale 0 means that no fonts are held. Ownership passes in with the call, so fonts that come
  // too late are closed here.
  if (scale_ != 0) return closeSlotFonts(fonts);
  fonts_ = fonts.fonts;
  scale_ = fonts.scale;
}

void SdlText::drop() {
  for (auto& cache : lines_) cache->clear();
  SlotFonts open{scale_, fonts_};
  closeSlotFonts(open);
  // closeSlotFonts() cleared the pointers in the copy; without copying them back, fonts_ would
  // still point at closed fonts.
  fonts_ = open.fonts;
  scale_ = 0;
}

TTF_Font* SdlText::openRegular(int pixels) const {
  if (files_.regular.empty()) return nullptr;
  return TTF_OpenFont(files_.regular.c_str(), std::max(1, pixels));
}

const SdlText::Line* SdlText::line(int slot, std::string_view text, double scale) {
  if (slot < 0 || slot >= kFontSlotCount || text.empty()) return nullptr;
  // Adopted fonts are kept only if they were opened for exactly this scale.
  if (scale != scale_) {
    drop();
    const SlotFonts opened = openSlotFonts(files_, scale);
    fonts_ = opened.fonts;
    scale_ = scale;
  }
  TTF_Font* font = fonts_[slot];
  if (font == nullptr) return nullptr;
  LruCache<Line>& cache = *lines_[slot];
  if (Line* hit = cache.find(text)) return hit->texture ? hit : nullptr;

  // A miss renders the line once; a line that cannot render is remembered as empty so it
  // is not tried again every frame.
  Line line;
  ++linesRendered_;
  text_.assign(text);
  SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text_.c_str(), SDL_Color{0, 0, 0, 255});
  if (surface != nullptr) {
    line.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface));
    line.width = surface->w;
    line.height = surface->h;
    SDL_FreeSurface(surface);
  }
  // `line` has been moved from, so the returned pointer has to be to the cache's own entry.
  const Line& stored = cache.insert(text, std::move(line));
  return stored.texture ? &stored : nullptr;
}

}  // namespace orv::desktop

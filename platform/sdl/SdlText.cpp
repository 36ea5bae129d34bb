#include "platform/sdl/SdlText.hpp"

#include <algorithm>
#include <cmath>
#include <iostream>

namespace orv::desktop {

SdlText::SdlText(SDL_Renderer* renderer, FontFiles files)
    : renderer_(renderer), files_(std::move(files)) {
  for (auto& cache : lines_) cache = std::make_unique<LruCache<Line>>(kLinesPerSlot);
}

SdlText::~SdlText() {
  drop();
}

void SdlText::drop() {
  for (auto& cache : lines_) cache->clear();
  for (TTF_Font*& font : fonts_) {
    if (font != nullptr) TTF_CloseFont(font);
    font = nullptr;
  }
  scale_ = 0;
}

TTF_Font* SdlText::openRegular(int pixels) const {
  if (files_.regular.empty()) return nullptr;
  return TTF_OpenFont(files_.regular.c_str(), std::max(1, pixels));
}

bool SdlText::openFonts(double scale) {
  drop();
  scale_ = scale;
  bool any = false;
  for (int slot = 0; slot < kFontSlotCount; ++slot) {
    const FontSlot& s = kFontSlots[slot];
    // A missing bold face falls back to the regular one, which still shows the text.
    const std::string& path = s.bold && !files_.bold.empty() ? files_.bold : files_.regular;
    if (path.empty()) continue;
    const int pixels = std::max(1, static_cast<int>(std::lround(s.sizePx * scale)));
    fonts_[slot] = TTF_OpenFont(path.c_str(), pixels);
    if (fonts_[slot] == nullptr) {
      std::cerr << "orvanelle: cannot open font " << path << ": " << TTF_GetError() << "\n";
    }
    any = any || fonts_[slot] != nullptr;
  }
  return any;
}

const SdlText::Line* SdlText::line(int slot, std::string_view text, double scale) {
  if (slot < 0 || slot >= kFontSlotCount || text.empty()) return nullptr;
  if (scale != scale_) openFonts(scale);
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
  const Line& stored = cache.insert(text, std::move(line));
  return stored.texture ? &stored : nullptr;
}

}  // namespace orv::desktop

#include "platform/sdl/SdlImages.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>
#include <iterator>

namespace orv::desktop {
namespace {

std::string fileName(SpriteId sprite, int frame) {
  const SpriteInfo& info = spriteInfo(sprite);
  // Appended piece by piece: GCC 12 at -O3 warns falsely about `"_" + std::to_string(...)`.
  std::string name(info.name);
  if (info.frames > 1) name.append("_").append(std::to_string(frame));
  return name.append(".svg");
}

}  // namespace

SdlImages::SdlImages(SDL_Renderer* renderer, std::string folder)
    : renderer_(renderer), folder_(std::move(folder)) {
  frames_.resize(kSpriteCount);
  for (std::size_t i = 0; i < kSpriteCount; ++i) {
    frames_[i].resize(static_cast<std::size_t>(kSprites[i].frames > 0 ? kSprites[i].frames : 0));
  }
}

SdlImages::~SdlImages() {
  dropTextures();
}

void SdlImages::dropTextures() {
  for (auto& sprite : frames_) {
    for (Frame& f : sprite) {
      if (f.texture != nullptr) SDL_DestroyTexture(f.texture);
      f.texture = nullptr;
      f.scale = 0;
    }
  }
}

SdlImages::Frame* SdlImages::frameOf(SpriteId sprite, int frame) {
  const auto index = static_cast<std::size_t>(sprite);
  if (index >= frames_.size() || frame < 0) return nullptr;
  auto& frames = frames_[index];
  if (static_cast<std::size_t>(frame) >= frames.size()) return nullptr;
  return &frames[static_cast<std::size_t>(frame)];
}

void SdlImages::readFile(SpriteId sprite, int frame, Frame& f) {
  f.read = true;
  const std::string path = folder_ + "/" + fileName(sprite, frame);
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::cerr << "orvanelle: no image " << path << "\n";
    return;
  }
  f.svg.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  f.usable = !f.svg.empty();
  if (!f.usable) std::cerr << "orvanelle: empty image " << path << "\n";
}

void SdlImages::rasterize(SpriteId sprite, int frame, Frame& f, double scale) {
  const SpriteInfo& info = spriteInfo(sprite);
  const int w = std::max(1, static_cast<int>(std::lround(info.width * scale)));
  const int h = std::max(1, static_cast<int>(std::lround(info.height * scale)));
  SDL_RWops* rw = SDL_RWFromConstMem(f.svg.data(), static_cast<int>(f.svg.size()));
  SDL_Surface* surface = rw != nullptr ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr;
  if (rw != nullptr) SDL_RWclose(rw);
  SDL_Texture* texture = nullptr;
  if (surface != nullptr) {
    texture = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
  }
  if (texture == nullptr) {
    std::cerr << "orvanelle: cannot draw image " << folder_ << "/" << fileName(sprite, frame)
              << ": " << SDL_GetError() << "\n";
    f.usable = false;
    f.svg.clear();
    return;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  if (f.texture != nullptr) SDL_DestroyTexture(f.texture);
  f.texture = texture;
  f.scale = scale;
}

SDL_Texture* SdlImages::texture(SpriteId sprite, int frame, double scale) {
  Frame* f = frameOf(sprite, frame);
  if (f == nullptr) return nullptr;
  if (!f->read) readFile(sprite, frame, *f);
  if (!f->usable) return nullptr;
  if (f->texture == nullptr || f->scale != scale) rasterize(sprite, frame, *f, scale);
  return f->texture;
}

}  // namespace orv::desktop

#include "platform/sdl/SdlImages.hpp"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <iterator>

#include "platform/common/ScreenImages.hpp"

namespace orv::desktop {

SdlImages::SdlImages(SDL_Renderer* renderer, std::string folder, ImageRaster* raster)
    : renderer_(renderer), folder_(std::move(folder)), raster_(raster) {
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
  if (raster_ != nullptr) raster_->forget();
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
  const std::string path = folder_ + "/" + imageFileName(sprite, frame);
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::cerr << "orvanelle: no image " << path << "\n";
    return;
  }
  f.svg.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  f.usable = !f.svg.empty();
  if (!f.usable) std::cerr << "orvanelle: empty image " << path << "\n";
}

void SdlImages::noteUnusable(SpriteId sprite, int frame, Frame& f, const std::string& why) {
  std::cerr << "orvanelle: cannot draw image " << folder_ << "/" << imageFileName(sprite, frame)
            << ": " << why << "\n";
  f.usable = false;
  f.svg.clear();
}

void SdlImages::rasterize(SpriteId sprite, int frame, Frame& f, double scale) {
  SDL_Surface* surface =
      rasterizeSvg(f.svg, rasterWidth(sprite, scale), rasterHeight(sprite, scale));
  SDL_Texture* texture = nullptr;
  if (surface != nullptr) {
    texture = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
  }
  if (texture == nullptr) return noteUnusable(sprite, frame, f, SDL_GetError());
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  if (f.texture != nullptr) SDL_DestroyTexture(f.texture);
  f.texture = texture;
  f.scale = scale;
}

void SdlImages::adopt(SpriteId sprite, int frame, Frame& f, ImageRaster::Result& result,
                      double scale) {
  if (!f.read) {
    // The worker read the file: the same reports as reading it here.
    f.read = true;
    const std::string path = folder_ + "/" + imageFileName(sprite, frame);
    if (!result.found) {
      std::cerr << "orvanelle: no image " << path << "\n";
    } else if (result.svg.empty()) {
      std::cerr << "orvanelle: empty image " << path << "\n";
    } else {
      f.svg = std::move(result.svg);
      f.usable = true;
    }
  }
  SDL_Surface* surface = result.surface;
  result.surface = nullptr;
  if (!f.usable) {
    SDL_FreeSurface(surface);
    return;
  }
  if (surface == nullptr) return noteUnusable(sprite, frame, f, result.error);
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  SDL_FreeSurface(surface);
  if (texture == nullptr) return noteUnusable(sprite, frame, f, SDL_GetError());
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  if (f.texture != nullptr) SDL_DestroyTexture(f.texture);
  f.texture = texture;
  f.scale = scale;
}

SDL_Texture* SdlImages::texture(SpriteId sprite, int frame, double scale) {
  Frame* f = frameOf(sprite, frame);
  if (f == nullptr) return nullptr;
  if (f->texture != nullptr && f->scale == scale) return f->texture;
  if (raster_ != nullptr && (!f->read || f->usable)) {
    ImageRaster::Result result;
    if (raster_->claim({sprite, frame, scale}, result)) {
      adopt(sprite, frame, *f, result, scale);
      if (f->texture != nullptr && f->scale == scale) return f->texture;
    }
  }
  if (!f->read) readFile(sprite, frame, *f);
  if (!f->usable) return nullptr;
  if (f->texture == nullptr || f->scale != scale) rasterize(sprite, frame, *f, scale);
  return f->texture;
}

void SdlImages::ahead(double scale) {
  if (raster_ == nullptr) return;
  for (const ScreenImage& image : kScreenImages) {
    const Frame* f = frameOf(image.sprite, image.frame);
    if (f == nullptr || (f->read && !f->usable)) continue;
    if (f->texture != nullptr && f->scale == scale) continue;
    raster_->request({image.sprite, image.frame, scale});
  }
}

void SdlImages::takeFinished(double scale, std::uint64_t budgetTicks) {
  if (raster_ == nullptr) return;
  const std::uint64_t start = SDL_GetPerformanceCounter();
  ImageRaster::Job job;
  ImageRaster::Result result;
  while (SDL_GetPerformanceCounter() - start < budgetTicks && raster_->takeFinished(job, result)) {
    Frame* f = frameOf(job.sprite, job.frame);
    if (f != nullptr && job.scale == scale && !(f->texture != nullptr && f->scale == scale)) {
      adopt(job.sprite, job.frame, *f, result, scale);
    }
    SDL_FreeSurface(result.surface);  // one that was not taken
    result = ImageRaster::Result{};
  }
}

}  // namespace orv::desktop

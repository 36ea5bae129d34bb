#include "platform/sdl/SdlImages.hpp"

#include <fstream>
#include <iostream>
#include <iterator>

namespace orv::desktop {

SdlImages::SdlImages(SDL_Renderer* renderer, std::string folder, ImageRaster* raster)
    : renderer_(renderer), folder_(std::move(folder)), raster_(raster) {
  // The rows keep their size from here on, so pointers from frameOf() stay valid. A sprite without
  // frames gets an empty row, for which frameOf() gives nullptr.
  frames_.resize(kSpriteCount);
  for (std::size_t i = 0; i < kSpriteCount; ++i) {
    frames_[i].resize(static_cast<std::size_t>(kSprites[i].frames > 0 ? kSprites[i].frames : 0));
  }
}

SdlImages::~SdlImages() {
  // Textures must be destroyed while their renderer still exists, and this call reaches the raster
  // as well.
  dropTextures();
}

void SdlImages::dropTexture(Frame& f) {
  if (f.texture != nullptr) SDL_DestroyTexture(f.texture);
  f.texture = nullptr;
}

void SdlImages::dropTextures() {
  for (auto& sprite : frames_) {
    for (Frame& f : sprite) {
      dropTexture(f);
      f.pixels = PackedImage{};
      f.scale = 0;
    }
  }
  if (raster_ != nullptr) raster_->forget();
}

void SdlImages::dropUnused() {
  for (auto& sprite : frames_) {
    for (Frame& f : sprite) {
      // `drawn` is only ever set from now_, so the unsigned difference cannot wrap while the clock
      // runs forward. A texture drawn at 10000 stays at 13000 and goes at 13001.
      if (f.texture != nullptr && now_ - f.drawn > kUnusedMillis) dropTexture(f);
    }
  }
}

int SdlImages::textures() const {
  int count = 0;
  for (const auto& sprite : frames_) {
    for (const Frame& f : sprite) count += f.texture != nullptr ? 1 : 0;
  }
  return count;
}

SdlImages::Frame* SdlImages::frameOf(SpriteId sprite, int frame) {
  const auto index = static_cast<std::size_t>(sprite);
  if (index >= frames_.size() || frame < 0) return nullptr;
  auto& frames = frames_[index];
  if (static_cast<std::size_t>(frame) >= frames.size()) return nullptr;
  return &frames[static_cast<std::size_t>(frame)];
}

void SdlImages::readFile(SpriteId sprite, int frame, Frame& f) {
  // Set before the file is opened, so that a missing file also counts as looked at.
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
  dropTexture(f);
  f.pixels = PackedImage{};
}

void SdlImages::keepPixels(SpriteId sprite, int frame, Frame& f, PackedImage pixels, double scale,
                           const std::string& whyNot) {
  // Empty pixels are how rasterize() and adopt() pass on a failure, with its reason in whyNot.
  if (pixels.empty()) return noteUnusable(sprite, frame, f, whyNot);
  // The old texture was made from the pixels being replaced. If it stayed, texture() would find
  // the new scale beside it and return the old picture.
  dropTexture(f);
  f.pixels = std::move(pixels);
  f.scale = scale;
}

void SdlImages::rasterize(SpriteId sprite, int frame, Frame& f, double scale) {
  SDL_Surface* surface =
      rasterizeSvg(f.svg, rasterWidth(sprite, scale), rasterHeight(sprite, scale));
  if (surface == nullptr) return noteUnusable(sprite, frame, f, SDL_GetError());
  PackedImage pixels = PackedImage::pack(surface);
  SDL_FreeSurface(surface);
  keepPixels(sprite, frame, f, std::move(pixels), scale, "not 32 bits a pixel");
}

// When the file's text is already held, only the pixels are taken. Otherwise the text is moved in
// too, so a later scale needs no second read.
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
  if (!f.usable) return;
  keepPixels(sprite, frame, f, std::move(result.pixels), scale, result.error);
}

void SdlImages::makeTexture(SpriteId sprite, int frame, Frame& f) {
  SDL_Texture* texture = f.pixels.toTexture(renderer_, unpacked_);
  if (texture == nullptr) return noteUnusable(sprite, frame, f, SDL_GetError());
  // Blending lets what lies beneath show through the image's transparent parts.
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  f.texture = texture;
}

SDL_Texture* SdlImages::texture(SpriteId sprite, int frame, double scale) {
  Frame* f = frameOf(sprite, frame);
  if (f == nullptr) return nullptr;
  f->drawn = now_;
  // Scales are compared exactly. An image made at 1.5 whose texture was let go skips the block
  // below and only gets a new texture; asked for at 2.0, it goes through the block.
  if (f->texture != nullptr && f->scale == scale) return f->texture;
  if (f->pixels.empty() || f->scale != scale) {
    if (raster_ != nullptr && (!f->read || f->usable)) {
      ImageRaster::Result result;
      if (raster_->claim({sprite, frame, scale}, result)) adopt(sprite, frame, *f, result, scale);
    }
    if (!f->read) readFile(sprite, frame, *f);
    if (!f->usable) return nullptr;
    // Skipped when adopt() has just brought pixels for this scale.
    if (f->pixels.empty() || f->scale != scale) rasterize(sprite, frame, *f, scale);
    if (!f->usable) return nullptr;
  }
  // No texture is held here: one at this scale was returned above, and keepPixels() dropped one of
  // another scale. So makeTexture() overwrites nothing that still needs destroying.
  makeTexture(sprite, frame, *f);
  return f->texture;
}

void SdlImages::request(SpriteId sprite, int frame, double scale) {
  const Frame* f = frameOf(sprite, frame);
  if (raster_ == nullptr || f == nullptr || (f->read && !f->usable)) return;
  // Packed pixels are enough to skip the job, since the texture is made on the drawing side.
  if (!f->pixels.empty() && f->scale == scale) return;
  raster_->request({sprite, frame, scale});
}

void SdlImages::ahead(double scale) {
  if (raster_ == nullptr) return;
  for (const ReadyImage& image : ahead_) {
    const Frame* f = frameOf(image.sprite, image.frame);
    if (f == nullptr || (f->read && !f->usable)) continue;
    if (!f->pixels.empty() && f->scale == scale) continue;
    raster_->requestAhead({image.sprite, image.frame, scale});
  }
}

void SdlImages::takeFinished(double scale) {
  if (raster_ == nullptr) return;
  ImageRaster::Job job;
  ImageRaster::Result result;
  while (raster_->takeFinished(job, result)) {
    Frame* f = frameOf(job.sprite, job.frame);
    // A result for another scale is discarded, and so is one whose pixels were made here
    // meanwhile, as adopting it would needlessly drop the current texture.
    if (f != nullptr && job.scale == scale && !(!f->pixels.empty() && f->scale == scale)) {
      adopt(job.sprite, job.frame, *f, result, scale);
    }
    // adopt() may have moved parts out of the result, so the next round starts with a fresh one.
    result = ImageRaster::Result{};
  }
}

}  // namespace orv::desktop

#pragma once
// Every image of the game as textures, rasterized from its SVG at the size it is drawn.
//
// An image's file is read once, when it is first drawn (NAME.svg, or NAME_N.svg for frame
// N of a sprite with several frames), and kept as text so a new scale only rasterizes it
// again. A file that is missing or cannot be read draws nothing and is reported once on
// the error stream; the game goes on without it.
//
// Given an ImageRaster, the files are read and rasterized on its workers: an image needed
// now is taken from them when they have it (or are on it), and ahead() hands them every
// screen's images to do in the background, turning their finished surfaces into textures
// a few at a time, between steps.

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Orvanelle.hpp"
#include "platform/sdl/ImageRaster.hpp"

namespace orv::desktop {

class SdlImages {
 public:
  // `raster` (none: nullptr, every image is rasterized when first drawn) must outlive this.
  SdlImages(SDL_Renderer* renderer, std::string folder, ImageRaster* raster = nullptr);
  ~SdlImages();
  SdlImages(const SdlImages&) = delete;
  SdlImages& operator=(const SdlImages&) = delete;

  // The frame rasterized at `scale` display pixels per layout pixel, or nullptr when it
  // has no usable file or the frame does not exist.
  SDL_Texture* texture(SpriteId sprite, int frame, double scale);
  // Forgets every texture (not the files' text), for a new scale.
  void dropTextures();
  // Asks the workers for every screen's images at `scale`, the first screen's first.
  void ahead(double scale);
  // Turns finished surfaces at `scale` into textures until `budgetTicks` of the performance
  // counter have passed; the rest wait for the next call.
  void takeFinished(double scale, std::uint64_t budgetTicks);

  const std::string& folder() const { return folder_; }

 private:
  struct Frame {
    bool read = false;    // the file has been looked at
    bool usable = false;  // it exists and rasterized once
    std::string svg;
    SDL_Texture* texture = nullptr;
    double scale = 0;  // the scale `texture` was made for
  };
  Frame* frameOf(SpriteId sprite, int frame);
  void readFile(SpriteId sprite, int frame, Frame& f);
  void rasterize(SpriteId sprite, int frame, Frame& f, double scale);
  // Takes a worker's result for the frame at `scale`.
  void adopt(SpriteId sprite, int frame, Frame& f, ImageRaster::Result& result, double scale);
  void noteUnusable(SpriteId sprite, int frame, Frame& f, const std::string& why);

  SDL_Renderer* renderer_;
  std::string folder_;
  ImageRaster* raster_;
  std::vector<std::vector<Frame>> frames_;  // by sprite, then frame
};

}  // namespace orv::desktop

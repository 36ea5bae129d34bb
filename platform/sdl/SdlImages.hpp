#pragma once
// Every image of the game, rasterized from its SVG at the size it is drawn.
//
// An image's file is read once, when it is first drawn (NAME.svg, or NAME_N.svg for frame
// N of a sprite with several frames), and kept as text so a new scale only rasterizes it
// again. A file that is missing or cannot be read draws nothing and is reported once on
// the error stream; the game goes on without it.
//
// A rasterized image is kept packed (PackedImage, about an eighth of its pixels' room) and
// made into a texture when it is drawn; a texture not drawn for kUnusedMillis is let go and
// made again from the packed pixels when next drawn (a millisecond or two for a whole
// background). So the window holds full textures only of what it has shown lately, while
// every screen's images stay ready.
//
// Given an ImageRaster, the files are read, rasterized and packed on its workers: an image
// needed now is taken from them when they have it (or are on it), and ahead() hands them
// every screen's images to do in the background, taken between steps.

#include <SDL.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Orvanelle.hpp"
#include "platform/sdl/ImageRaster.hpp"
#include "platform/sdl/PackedImage.hpp"

namespace orv::desktop {

class SdlImages {
 public:
  // A texture not drawn for this long is let go; its packed pixels stay.
  static constexpr std::uint64_t kUnusedMillis = 3000;

  // `raster` (none: nullptr, every image is rasterized when first drawn) must outlive this.
  SdlImages(SDL_Renderer* renderer, std::string folder, ImageRaster* raster = nullptr);
  ~SdlImages();
  SdlImages(const SdlImages&) = delete;
  SdlImages& operator=(const SdlImages&) = delete;

  // The frame rasterized at `scale` display pixels per layout pixel, or nullptr when it
  // has no usable file or the frame does not exist. It counts as drawn now.
  SDL_Texture* texture(SpriteId sprite, int frame, double scale);
  // Asks the workers for the frame at `scale` unless it is made or cannot be: a frame about
  // to be drawn asks for all its images first, so that they are rasterized side by side.
  void request(SpriteId sprite, int frame, double scale);
  // Forgets every texture and packed image (not the files' text), for a new scale.
  void dropTextures();
  // The time texture() counts as now, in milliseconds (SDL_GetTicks64): a frame's start.
  void setNow(std::uint64_t nowMillis) { now_ = nowMillis; }
  // Lets go of the textures not drawn in the kUnusedMillis before now: after a frame, so
  // that what it drew stays.
  void dropUnused();
  // The images to make ahead, in order (Game::haveReady).
  void setAhead(std::vector<ReadyImage> images) { ahead_ = std::move(images); }
  // Asks the workers for the images to make ahead at `scale`, in their order.
  void ahead(double scale);
  // Takes the images the workers have finished at `scale`.
  void takeFinished(double scale);

  const std::string& folder() const { return folder_; }
  // Textures held now.
  int textures() const;

 private:
  struct Frame {
    bool read = false;    // the file has been looked at
    bool usable = false;  // it exists and rasterized once
    std::string svg;
    double scale = 0;    // the scale `pixels` (and `texture`, made from them) are for
    PackedImage pixels;  // empty until rasterized at `scale`
    SDL_Texture* texture = nullptr;
    std::uint64_t drawn = 0;  // when `texture` was last drawn, in milliseconds
  };
  Frame* frameOf(SpriteId sprite, int frame);
  void readFile(SpriteId sprite, int frame, Frame& f);
  void rasterize(SpriteId sprite, int frame, Frame& f, double scale);
  // Takes a worker's result for the frame at `scale`.
  void adopt(SpriteId sprite, int frame, Frame& f, ImageRaster::Result& result, double scale);
  void keepPixels(SpriteId sprite, int frame, Frame& f, PackedImage pixels, double scale,
                  const std::string& whyNot);
  void makeTexture(SpriteId sprite, int frame, Frame& f);
  void noteUnusable(SpriteId sprite, int frame, Frame& f, const std::string& why);
  static void dropTexture(Frame& f);

  SDL_Renderer* renderer_;
  std::string folder_;
  ImageRaster* raster_;
  std::vector<std::vector<Frame>> frames_;  // by sprite, then frame
  std::vector<std::uint32_t> unpacked_;     // a band of rows on their way into a texture
  std::uint64_t now_ = 0;
  std::vector<ReadyImage> ahead_;
};

}  // namespace orv::desktop

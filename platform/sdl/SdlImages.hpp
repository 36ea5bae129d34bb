#pragma once
// Every image of the game as textures, rasterized from its SVG at the size it is drawn.
//
// An image's file is read once, when it is first drawn (NAME.svg, or NAME_N.svg for frame
// N of a sprite with several frames), and kept as text so a new scale only rasterizes it
// again. A file that is missing or cannot be read draws nothing and is reported once on
// the error stream; the game goes on without it.

#include <SDL.h>

#include <string>
#include <vector>

#include "Orvanelle.hpp"

namespace orv::desktop {

class SdlImages {
 public:
  SdlImages(SDL_Renderer* renderer, std::string folder);
  ~SdlImages();
  SdlImages(const SdlImages&) = delete;
  SdlImages& operator=(const SdlImages&) = delete;

  // The frame rasterized at `scale` display pixels per layout pixel, or nullptr when it
  // has no usable file or the frame does not exist.
  SDL_Texture* texture(SpriteId sprite, int frame, double scale);
  // Forgets every texture (not the files' text), for a new scale.
  void dropTextures();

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

  SDL_Renderer* renderer_;
  std::string folder_;
  std::vector<std::vector<Frame>> frames_;  // by sprite, then frame
};

}  // namespace orv::desktop

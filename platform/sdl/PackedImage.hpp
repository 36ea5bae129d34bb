#pragma once
// An image's pixels held in little room, to be made into a texture again whenever it is
// drawn after a while unseen.
//
// Each row is kept as runs of one repeated pixel and spans of pixels as they are. The
// game's art is flat colour with soft edges, so a screen's images pack to about an eighth
// of their size (15.7 MB of them into 1.9 MB at a 518x922 window), and unpack at the speed
// of a memory fill: a whole background in well under a millisecond.

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace orv::desktop {

class PackedImage {
 public:
  PackedImage() = default;

  // The surface's pixels, in its own pixel format; an empty image when the surface does not
  // hold 32 bits a pixel.
  static PackedImage pack(SDL_Surface* surface);

  bool empty() const { return width_ == 0; }
  int width() const { return width_; }
  int height() const { return height_; }
  // An SDL_PIXELFORMAT_*.
  std::uint32_t format() const { return format_; }
  // The room it takes.
  std::size_t bytes() const { return data_.size(); }

  // Unpacks `rows` rows, starting at the one whose packed data begins at `offset` (0 for the
  // first row), into `out` (width() pixels a row, one after another). Returns the offset of
  // the row after them.
  std::size_t unpackRows(std::size_t offset, int rows, std::uint32_t* out) const;

  // A static texture with the same pixels, unpacked a band of rows at a time through
  // `scratch`, which keeps its room for the next one; nullptr when the renderer cannot make
  // it (SDL_GetError says why).
  SDL_Texture* toTexture(SDL_Renderer* renderer, std::vector<std::uint32_t>& scratch) const;

 private:
  int width_ = 0;
  int height_ = 0;
  std::uint32_t format_ = 0;
  std::vector<std::uint8_t> data_;
};

}  // namespace orv::desktop

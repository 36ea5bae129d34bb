#include "platform/sdl/PackedImage.hpp"

#include <algorithm>
#include <cstring>

namespace orv::desktop {
namespace {

// A row is a sequence of pieces, each a 16-bit header (written in the machine's own byte
// order: the data never leaves the process) followed by its pixels. The header's top bit
// marks a run: one pixel that repeats `count` times; otherwise `count` pixels follow as
// they are. A piece covers 1 to 32767 pixels and never reaches into the next row.
constexpr std::uint16_t kRun = 0x8000;
constexpr int kMostInPiece = 0x7fff;
// Two equal pixels make a run: 6 bytes instead of 8.
constexpr int kShortestRun = 2;
// Rows unpacked and handed to the renderer at once: about 128 KB.
constexpr int kBandPixels = 32 * 1024;

void put(std::vector<std::uint8_t>& data, const void* bytes, std::size_t count) {
  const auto* b = static_cast<const std::uint8_t*>(bytes);
  data.insert(data.end(), b, b + count);
}

void putHeader(std::vector<std::uint8_t>& data, int count, std::uint16_t run) {
  const auto header = static_cast<std::uint16_t>(count | run);
  put(data, &header, sizeof header);
}

void packRow(const std::uint32_t* row, int width, std::vector<std::uint8_t>& data) {
  int x = 0;
  int spanStart = 0;  // the first pixel not yet in a piece
  auto flushSpan = [&](int end) {
    for (int at = spanStart; at < end; at += kMostInPiece) {
      const int count = std::min(kMostInPiece, end - at);
      putHeader(data, count, 0);
      put(data, row + at, static_cast<std::size_t>(count) * sizeof(std::uint32_t));
    }
    spanStart = end;
  };
  while (x < width) {
    int same = 1;
    while (x + same < width && same < kMostInPiece && row[x + same] == row[x]) ++same;
    if (same < kShortestRun) {
      x += same;
      continue;
    }
    flushSpan(x);
    putHeader(data, same, kRun);
    put(data, row + x, sizeof(std::uint32_t));
    x += same;
    spanStart = x;
  }
  flushSpan(width);
}

}  // namespace

PackedImage PackedImage::pack(SDL_Surface* surface) {
  PackedImage image;
  if (surface == nullptr || surface->format->BytesPerPixel != 4 || surface->w <= 0 ||
      surface->h <= 0 || SDL_LockSurface(surface) != 0) {
    return image;
  }
  image.width_ = surface->w;
  image.height_ = surface->h;
  image.format_ = surface->format->format;
  const auto* pixels = static_cast<const std::uint8_t*>(surface->pixels);
  std::vector<std::uint32_t> row(static_cast<std::size_t>(surface->w));
  for (int y = 0; y < surface->h; ++y) {
    // Copied out: a surface's rows need not be aligned for 32-bit reads.
    std::memcpy(row.data(), pixels + static_cast<std::size_t>(y) * surface->pitch,
                row.size() * sizeof(std::uint32_t));
    packRow(row.data(), surface->w, image.data_);
  }
  SDL_UnlockSurface(surface);
  image.data_.shrink_to_fit();
  return image;
}

std::size_t PackedImage::unpackRows(std::size_t offset, int rows, std::uint32_t* out) const {
  const std::uint8_t* data = data_.data();
  for (int r = 0; r < rows; ++r) {
    for (int x = 0; x < width_;) {
      std::uint16_t header = 0;
      std::memcpy(&header, data + offset, sizeof header);
      offset += sizeof header;
      const int count = header & kMostInPiece;
      if ((header & kRun) != 0) {
        std::uint32_t pixel = 0;
        std::memcpy(&pixel, data + offset, sizeof pixel);
        offset += sizeof pixel;
        std::fill_n(out + x, count, pixel);
      } else {
        const std::size_t bytes = static_cast<std::size_t>(count) * sizeof(std::uint32_t);
        std::memcpy(out + x, data + offset, bytes);
        offset += bytes;
      }
      x += count;
    }
    out += width_;
  }
  return offset;
}

SDL_Texture* PackedImage::toTexture(SDL_Renderer* renderer,
                                    std::vector<std::uint32_t>& scratch) const {
  if (empty()) {
    SDL_SetError("no pixels");
    return nullptr;
  }
  SDL_Texture* texture =
      SDL_CreateTexture(renderer, format_, SDL_TEXTUREACCESS_STATIC, width_, height_);
  if (texture == nullptr) return nullptr;
  const int band = std::clamp(kBandPixels / width_, 1, height_);
  scratch.resize(static_cast<std::size_t>(band) * static_cast<std::size_t>(width_));
  std::size_t offset = 0;
  for (int y = 0; y < height_; y += band) {
    const int rows = std::min(band, height_ - y);
    offset = unpackRows(offset, rows, scratch.data());
    const SDL_Rect part{0, y, width_, rows};
    if (SDL_UpdateTexture(texture, &part, scratch.data(),
                          width_ * static_cast<int>(sizeof(std::uint32_t))) != 0) {
      SDL_DestroyTexture(texture);
      return nullptr;
    }
  }
  return texture;
}

}  // namespace orv::desktop

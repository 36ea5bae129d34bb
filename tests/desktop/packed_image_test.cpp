// Images held packed between draws: every kind of row comes back pixel for pixel, unpacked
// or as a texture made a band of rows at a time; a texture left undrawn is let go and made
// again with the same pixels.

#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/sdl/PackedImage.hpp"
#include "platform/sdl/SdlImages.hpp"

namespace orv::desktop {
namespace {

using Pixels = std::vector<Uint32>;

// Steps from row to row by the pitch, not by the width, so padding at the end of a row never gets
// into the result. Rows are read as Uint32, so the surface has to be 32 bits deep. The result
// holds w * h pixels, top row first.
Pixels pixelsOf(const SDL_Surface* s) {
  Pixels out;
  for (int y = 0; y < s->h; ++y) {
    const auto* row =
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    out.insert(out.end(), row, row + s->w);
  }
  return out;
}

// What a software renderer drawing onto a surface of the texture's size shows of it, copied
// without blending: the texture's own pixels.
Pixels drawnAlone(SDL_Renderer* renderer, SDL_Surface* target, SDL_Texture* texture) {
  // With blending on, a half-transparent pixel such as 0x80112233 would be mixed with the cleared
  // background and no longer match. The texture keeps this mode after the call.
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
  SDL_RenderClear(renderer);
  // The null rectangles stretch the whole texture over the whole target. Only at equal sizes is
  // this a pixel-for-pixel copy; otherwise a result can be compared just with another one drawn
  // onto the same target.
  SDL_RenderCopy(renderer, texture, nullptr, nullptr);
  // SDL may queue draw commands; presenting carries them out, so this has to come before the
  // target's pixels are read.
  SDL_RenderPresent(renderer);
  return pixelsOf(target);
}

// The same coordinates give the same value in each run. The xor-shift and the multiplication by an
// odd number are both reversible, so different sums stay different. In images narrower than 104729
// pixels, as here, no two pixels share a sum, so noise offers no runs.
Uint32 noise(int x, int y) {
  auto v = static_cast<Uint32>(x * 7919 + y * 104729);
  v ^= v >> 13;
  return v * 2654435761u;
}

struct Case {
  const char* name;
  int w, h;
  std::function<Uint32(int, int)> pixel;
  int padding = 0;  // bytes past each row of the surface
};

TEST(PackedImageTest, EveryKindOfRowComesBackAsItWas) {
  const Case cases[] = {
      {"one pixel", 1, 1, [](int, int) { return 0x80112233u; }},
      {"flat colour", 518, 40, [](int, int) { return 0xff0e3426u; }},
      {"every pixel different", 97, 13, noise},
      {"runs of two between single pixels", 64, 9,
       [](int x, int y) { return x % 5 < 2 ? 0xffffffffu : noise(x, y); }},
      {"soft edges between flat areas", 300, 30,
       [](int x, int y) {
         // The edge moves one pixel right with each row: in row 0 the soft pixels are 100 to 102,
         // in row 29 they are 129 to 131. Each row therefore splits at another place.
         if (x < 100 + y) return 0xffe0c080u;
         // Setting the top bit keeps alpha at 128 or more, so a soft pixel can't equal the
         // transparent area that follows.
         if (x < 103 + y) return noise(x, y) | 0x80000000u;
         return 0x00000000u;
       }},
      {"runs and spans longer than a piece", 70000, 2,
       [](int x, int y) { return y == 0 ? 0xff123456u : (x < 33000 ? noise(x, y) : 0u); }},
      {"rows padded past their pixels", 33, 5, noise, 12},
      {"many bands of rows, the last one short", 64, 1100,
       [](int x, int y) { return (y / 7) % 2 == 0 ? 0xff000000u | (y * 64 + x) : 0u; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int pitch = c.w * 4 + c.padding;
    // The 0xee fill stays in the padding, since only pixels are written below. For the padded case
    // the pitch is 33 * 4 + 12 = 144 bytes, of which 132 are pixels.
    std::vector<Uint8> memory(static_cast<std::size_t>(pitch) * c.h, 0xee);
    // SDL doesn't copy or own this memory: the pixels written below show through the surface, and
    // the vector has to outlive it.
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(memory.data(), c.w, c.h, 32, pitch,
                                                             SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(source, nullptr);
    for (int y = 0; y < c.h; ++y) {
      auto* row = reinterpret_cast<Uint32*>(memory.data() + static_cast<std::size_t>(y) * pitch);
      for (int x = 0; x < c.w; ++x) row[x] = c.pixel(x, y);
    }
    const Pixels original = pixelsOf(source);
    const PackedImage packed = PackedImage::pack(source);
    // The surface goes before anything is unpacked, so the packed image has to manage without it.
    SDL_FreeSurface(source);
    ASSERT_FALSE(packed.empty());
    EXPECT_EQ(packed.width(), c.w);
    EXPECT_EQ(packed.height(), c.h);
    EXPECT_EQ(packed.format(), SDL_PIXELFORMAT_ARGB8888);

    // Row by row, each call going on where the last one stopped.
    Pixels unpacked(original.size());
    std::size_t offset = 0;
    for (int y = 0; y < c.h; ++y) {
      offset = packed.unpackRows(offset, 1, unpacked.data() + static_cast<std::size_t>(y) * c.w);
    }
    // After the last row the offset has reached the end of the packed data: nothing is left over
    // and nothing was read twice.
    EXPECT_EQ(offset, packed.bytes());
    EXPECT_TRUE(unpacked == original);

    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, c.w, c.h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(renderer, nullptr);
    std::vector<std::uint32_t> scratch;
    SDL_Texture* texture = packed.toTexture(renderer, scratch);
    ASSERT_NE(texture, nullptr) << SDL_GetError();
    EXPECT_TRUE(drawnAlone(renderer, target, texture) == original);
    // The order matters: the texture belongs to the renderer, and the renderer draws onto the
    // target, so each goes before what it depends on.
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
  }
}

TEST(PackedImageTest, FlatArtTakesLittleRoomAndOtherDepthsPackNothing) {
  SDL_Surface* flat = SDL_CreateRGBSurfaceWithFormat(0, 518, 922, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(flat, nullptr, 0xff0e3426u);
  // Rows 400 to 499 take a second colour, yet each single row is still of one colour.
  const SDL_Rect stripe{0, 400, 518, 100};
  SDL_FillRect(flat, &stripe, 0xfffaf7eeu);
  // Eight bytes a row, 7376 in all, against 518 * 922 * 4 = 1910384 bytes unpacked.
  EXPECT_LT(PackedImage::pack(flat).bytes(), std::size_t{922 * 8});
  SDL_FreeSurface(flat);

  SDL_Surface* shallow = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 16, SDL_PIXELFORMAT_RGB565);
  EXPECT_TRUE(PackedImage::pack(shallow).empty());
  SDL_FreeSurface(shallow);
  EXPECT_TRUE(PackedImage::pack(nullptr).empty());
}

TEST(PackedImageTest, ATextureLeftUndrawnIsLetGoAndMadeAgainTheSame) {
  constexpr double kScale = 0.7;
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 600, 100, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  ASSERT_NE(renderer, nullptr);
  {
    // The inner block ends the life of images, and with it its hold on the textures, before the
    // renderer is destroyed.
    SdlImages images(renderer, ORVANELLE_DESKTOP_TEST_IMAGES);
    images.setNow(1000);
    SDL_Texture* gauge = images.texture(SpriteId::spr_fiver0, 0, kScale);
    ASSERT_NE(gauge, nullptr);
    // The pixels are copied out now because gauge must not be used once dropUnused has let it go.
    const Pixels first = drawnAlone(renderer, target, gauge);
    ASSERT_NE(images.texture(SpriteId::spr_fiver1, 0, kScale), nullptr);

    // Drawn lately, both stay; then only the one still drawn stays.
    images.setNow(1000 + SdlImages::kUnusedMillis);
    images.texture(SpriteId::spr_fiver1, 0, kScale);
    images.dropUnused();
    EXPECT_EQ(images.textures(), 2);
    images.setNow(1001 + SdlImages::kUnusedMillis);
    // spr_fiver0 was last asked for at 1000 and is now kUnusedMillis + 1 old, so it goes;
    // spr_fiver1 was asked for 1 ms ago. The call before found spr_fiver0 exactly kUnusedMillis
    // old and kept it, so the limit itself still counts as used.
    images.dropUnused();
    EXPECT_EQ(images.textures(), 1);

    SDL_Texture* again = images.texture(SpriteId::spr_fiver0, 0, kScale);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(images.textures(), 2);
    EXPECT_TRUE(drawnAlone(renderer, target, again) == first);
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
}

}  // namespace
}  // namespace orv::desktop

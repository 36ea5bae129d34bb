#pragma once
// The game's texts: the five font slots in NanumGothic, each line rendered once into a
// texture and kept in a bounded cache per slot, so a steady screen renders no glyphs.

#include <SDL.h>
#include <SDL_ttf.h>

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "Orvanelle.hpp"
#include "platform/sdl/LruCache.hpp"

namespace orv::desktop {

struct FontFiles {
  std::string regular;  // empty when not found
  std::string bold;
};

// Every slot's font, opened for one scale (display pixels per layout pixel); a slot whose
// font did not open holds nullptr.
struct SlotFonts {
  double scale = 0;
  std::array<TTF_Font*, kFontSlotCount> fonts{};
};
SlotFonts openSlotFonts(const FontFiles& files, double scale);
void closeSlotFonts(SlotFonts& fonts);

class SdlText {
 public:
  // A rendered line: its texture and size in display pixels at the scale it was made for.
  struct Line {
    std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> texture{nullptr, SDL_DestroyTexture};
    int width = 0;
    int height = 0;
  };

  // Lines kept per slot: more than any screen shows at once, with room for amounts that
  // change every step.
  static constexpr std::size_t kLinesPerSlot = 256;

  SdlText(SDL_Renderer* renderer, FontFiles files);
  ~SdlText();
  SdlText(const SdlText&) = delete;
  SdlText& operator=(const SdlText&) = delete;

  // `text` in `slot` rendered for `scale` display pixels per layout pixel; nullptr when
  // the slot has no font or the text is empty.
  const Line* line(int slot, std::string_view text, double scale);
  // Closes the fonts and forgets every line, for a new scale.
  void drop();

  // Lines rendered so far: a steady screen adds none.
  long linesRendered() const { return linesRendered_; }

  // A font of the regular face at `pixels` display pixels, opened for the caller to own.
  TTF_Font* openRegular(int pixels) const;
  // Fonts opened elsewhere (see TextsAhead.hpp), used while no line has been drawn at
  // another scale; closed otherwise.
  void adopt(SlotFonts fonts);

 private:
  SDL_Renderer* renderer_;
  FontFiles files_;
  double scale_ = 0;  // the scale the open fonts are for
  std::array<TTF_Font*, kFontSlotCount> fonts_{};
  std::array<std::unique_ptr<LruCache<Line>>, kFontSlotCount> lines_;
  std::string text_;  // the line being rendered, with the ending TTF needs
  long linesRendered_ = 0;
};

}  // namespace orv::desktop

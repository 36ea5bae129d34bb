/*
 * Draws a banner panel from an SVG picture with two lines of text over it, keeping all three as
 * textures. The slow work can be done ahead: prepare() rasterizes the picture on another thread,
 * and adopt() takes words already rendered. draw() calls make() for the first frame and again when
 * a steady panel has a new size; make() uses what was prepared if its size fits and does the work
 * itself otherwise. Between remakes the old textures are stretched to the panel.
 */
#include "platform/sdl/HouseBanner.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <utility>

#include "platform/sdl/ImageRaster.hpp"

namespace orv::desktop {
namespace {

constexpr SDL_Color kInk{kHouseBannerInk.r, kHouseBannerInk.g, kHouseBannerInk.b, 255};
constexpr SDL_Color kCream{kHouseBannerCream.r, kHouseBannerCream.g, kHouseBannerCream.b, 255};

// A file that can't be opened gives an empty string, which leads to the plain panel.
std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

HouseBanner::HouseBanner(SDL_Renderer* renderer, const std::string& imagesFolder, FontFiles fonts)
    : renderer_(renderer),
      fonts_(std::move(fonts)),
      svg_(readAll(imagesFolder + "/" + std::string(kHouseBannerImage) + ".svg")) {}

HouseBanner::~HouseBanner() {
  drop();
  // get() waits for the rasterizing to finish; a picture that was never collected is freed here.
  if (ahead_.picture.valid()) SDL_FreeSurface(ahead_.picture.get());
  freeBannerWords(wordsAhead_);
}

void HouseBanner::prepare(int width, int height) {
  // Does nothing once a banner has been made or while a picture is still waiting to be collected.
  if (width_ != 0 || ahead_.picture.valid() || svg_.empty() || width <= 0 || height <= 0) return;
  ahead_.width = width;
  ahead_.height = height;
  // The thread works on its own copy of the SVG, since make() may clear svg_.
  ahead_.picture = std::async(
      std::launch::async, [svg = svg_, width, height] { return rasterizeSvg(svg, width, height); });
}

SDL_Surface* HouseBanner::picture(int width, int height) {
  if (ahead_.picture.valid()) {
    // get() empties the future, so the prepared picture is offered once. It may wait for the
    // thread, and the caller must free the surface it receives.
    SDL_Surface* made = ahead_.picture.get();
    if (ahead_.width == width && ahead_.height == height) return made;
    SDL_FreeSurface(made);
  }
  return rasterizeSvg(svg_, width, height);
}

void HouseBanner::drop() {
  for (Words* w : {&name_, &line_}) {
    if (w->texture != nullptr) SDL_DestroyTexture(w->texture);
    if (w->font != nullptr) TTF_CloseFont(w->font);
    *w = Words{};
  }
  if (picture_ != nullptr) SDL_DestroyTexture(picture_);
  picture_ = nullptr;
}

namespace {

BannerWords::Line writeLine(const FontFiles& fonts, const HouseBannerText& t, double unit) {
  BannerWords::Line written;
  // Without a bold font file, bold text falls back to the regular one.
  const std::string& file = t.bold && !fonts.bold.empty() ? fonts.bold : fonts.regular;
  if (file.empty()) return written;
  written.font =
      TTF_OpenFont(file.c_str(), std::max(1, static_cast<int>(std::lround(t.size * unit))));
  if (written.font != nullptr) written.surface = TTF_RenderUTF8_Blended(written.font, t.text, kInk);
  return written;
}

}  // namespace

// Makes only fonts and surfaces and needs no renderer; the textures come later, in makeWords().
BannerWords writeBannerWords(const FontFiles& fonts, int width) {
  BannerWords words;
  words.width = width;
  const double unit = width / kHouseBannerUnits;
  words.name = writeLine(fonts, kHouseBannerName, unit);
  words.line = writeLine(fonts, kHouseBannerLine, unit);
  return words;
}

void freeBannerWords(BannerWords& words) {
  for (BannerWords::Line* l : {&words.name, &words.line}) {
    if (l->surface != nullptr) SDL_FreeSurface(l->surface);
    if (l->font != nullptr) TTF_CloseFont(l->font);
    *l = BannerWords::Line{};
  }
  words.width = 0;
}

void HouseBanner::adopt(BannerWords words) {
  // Words adopted earlier but never used would leak if they were merely overwritten.
  freeBannerWords(wordsAhead_);
  wordsAhead_ = words;
}

// Takes over both parts of `written`: the font is kept until drop(), the surface is freed once it
// has become a texture.
void HouseBanner::makeWords(Words& words, BannerWords::Line written) {
  words.font = written.font;
  if (written.surface == nullptr) return;
  words.texture = SDL_CreateTextureFromSurface(renderer_, written.surface);
  words.w = written.surface->w;
  words.h = written.surface->h;
  SDL_FreeSurface(written.surface);
}

void HouseBanner::make(int width, int height) {
  drop();
  width_ = width;
  height_ = height;
  ++renders_;
  if (!svg_.empty()) {
    if (SDL_Surface* s = picture(width, height)) {
      picture_ = SDL_CreateTextureFromSurface(renderer_, s);
      SDL_FreeSurface(s);
    }
    if (picture_ == nullptr) svg_.clear();  // drawn as the plain panel from now on
  }
  if (wordsAhead_.width != width) {
    freeBannerWords(wordsAhead_);
    wordsAhead_ = writeBannerWords(fonts_, width);
  }
  makeWords(name_, wordsAhead_.name);
  makeWords(line_, wordsAhead_.line);
  // Without this reset, the next freeBannerWords() would free the same surfaces and fonts a second
  // time.
  wordsAhead_ = BannerWords{};  // the words own them now
}

void HouseBanner::draw(const SDL_FRect& panel, bool steady) {
  // At least 1, so that width_ is not 0 after make(): 0 means nothing made yet, and the stretch
  // below divides by it.
  const int width = std::max(1, static_cast<int>(std::lround(panel.w)));
  const int height = std::max(1, static_cast<int>(std::lround(panel.h)));
  if (width_ == 0 || (steady && (width != width_ || height != height_))) make(width, height);

  if (picture_ != nullptr) {
    SDL_RenderCopyF(renderer_, picture_, nullptr, &panel);
  } else {
    SDL_SetRenderDrawColor(renderer_, kCream.r, kCream.g, kCream.b, kCream.a);
    SDL_RenderFillRectF(renderer_, &panel);
  }
  // Made for width_, shown at the panel's width.
  const double unit = panel.w / kHouseBannerUnits;
  // Made at 640 and shown at 800, the stretch is 1.25: words of 100 by 20 are drawn 125 by 25,
  // their top 12.5 above the line's centre.
  const double stretch = static_cast<double>(panel.w) / width_;
  const std::pair<const Words*, const HouseBannerText*> texts[] = {{&name_, &kHouseBannerName},
                                                                   {&line_, &kHouseBannerLine}};
  for (const auto& [words, t] : texts) {
    if (words->texture == nullptr) continue;
    const double w = words->w * stretch, h = words->h * stretch;
    const SDL_FRect at{static_cast<float>(panel.x + t->left * unit),
                       static_cast<float>(panel.y + t->centreY * unit - h / 2),
                       static_cast<float>(w), static_cast<float>(h)};
    SDL_RenderCopyF(renderer_, words->texture, nullptr, &at);
  }
}

}  // namespace orv::desktop

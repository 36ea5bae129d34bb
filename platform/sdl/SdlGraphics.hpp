#pragma once
// The Graphics service on an SDL renderer: the game's images and texts scaled into the
// letterboxed layout, the banner stand-in drawn over them, and screenshots.
//
// Images and texts are rasterized for the layout's current scale. While the window is
// being resized the scale changes every frame; the old rasterizations are stretched
// until the scale has held for a few frames, so a drag does not rasterize every image
// on every frame.

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <future>
#include <string>

#include "Orvanelle.hpp"
#include "platform/common/BannerStandIn.hpp"
#include "platform/common/Letterbox.hpp"
#include "platform/common/RecordingGraphics.hpp"
#include "platform/sdl/HouseBanner.hpp"
#include "platform/sdl/SdlImages.hpp"
#include "platform/sdl/SdlText.hpp"
#include "platform/sdl/TextsAhead.hpp"

namespace orv::desktop {

// The bars beside or above the layout: a deep green that frames the game's art.
inline constexpr SDL_Color kBarColour{14, 52, 38, 255};
// The layout's own ground, under the backgrounds (seen only where art is missing).
inline constexpr SDL_Color kGroundColour{250, 247, 238, 255};
// A notice: amber on a dark, slightly see-through panel, as on the web page.
inline constexpr SDL_Color kNoticeInk{255, 213, 74, 255};
inline constexpr SDL_Color kNoticePanel{16, 16, 20, 210};

class SdlGraphics : public Graphics {
 public:
  // Frames the scale must hold before images and texts are rasterized for it.
  static constexpr int kSettleFrames = 6;

  // `raster` (may be nullptr) rasterizes the images on its workers; it must outlive this.
  // `textsAhead`: the texts' fonts and the banner's words being made meanwhile; no TTF call
  // is made here before they are taken.
  SdlGraphics(SDL_Renderer* renderer, std::string imagesFolder, FontFiles fonts,
              ImageRaster* raster = nullptr, std::future<TextsAhead> textsAhead = {});
  ~SdlGraphics() override;

  // Starts a frame: clears the output to the bars and the layout's ground. Draws made
  // until the next beginFrame or skipFrame go to it.
  void beginFrame(const Letterbox& box);
  // Before `frame` is drawn into this one: asks the workers for every image it needs that is
  // not made yet, and renders its texts meanwhile, so that the images are rasterized side
  // by side while the texts are.
  void prepare(const RecordingGraphics& frame);
  // The next draws go nowhere (the window is minimized, or a late step is caught up).
  void skipFrame() { drawing_ = false; }
  // The banner stand-in's house banner, over everything the game drew.
  void drawBanner(const BannerRect& rect);
  // Starts making the house banner's picture for a banner of this size, before it is
  // first drawn (HouseBanner::prepare).
  void prepareBanner(double width, double height);
  // A one-line notice over the game that takes no touch (see the front end's overlay), in
  // the empty sky under the play screen's top row.
  void drawNotice(std::string_view text);
  // A veil of the colour at `opacity` over the whole window (the yes/no panel stands on it).
  void drawVeil(SDL_Color colour, double opacity);
  // A box of the window's own (the settings screen's backups button and list), layout
  // pixels: `face` within a border of `frame`, `frameWidth` wide (0: none).
  void drawBox(double left, double top, double width, double height, SDL_Color face,
               SDL_Color frame, double frameWidth);
  // Shows the frame.
  void present();
  // Writes what the frame holds so far as a PNG; false when that failed.
  bool writeScreenshot(const std::string& path);

  void drawImage(SpriteId sprite, int frame, double x, double y, double alpha,
                 bool mirrored) override;
  void drawImagePart(SpriteId sprite, int frame, double width, double x, double y) override;
  void drawText(int slot, TextAlign align, double x, double y, std::string_view text) override;

  // The images to make ahead, in order, once the game has started (Game::haveReady).
  void haveReady(const HaveReady& ready);
  // Between steps: takes the images the workers have rasterized ahead.
  void takeImagesAhead() { images_.takeFinished(rasterScale_); }

  const SdlText& text() const { return text_; }
  const HouseBanner& banner() const { return banner_; }
  // A new scale is waiting to hold for kSettleFrames frames: frames must keep coming, even
  // unchanged ones, for the images to be rasterized for it.
  bool settling() const { return pendingFrames_ > 0; }

 private:
  void settleScale(double scale);
  // Takes the texts made ahead, once they are: before any TTF call of this thread.
  void takeTextsAhead();
  SDL_FRect layoutRect(double left, double top, double width, double height) const;

  SDL_Renderer* renderer_;
  std::future<TextsAhead> textsAhead_;
  SdlImages images_;
  SdlText text_;
  Letterbox box_;
  bool drawing_ = false;
  double rasterScale_ = 0;  // the scale images and texts are rasterized for
  double pendingScale_ = 0;
  int pendingFrames_ = 0;

  HouseBanner banner_;

  SDL_Texture* ground_ = nullptr;  // one pixel of kGroundColour; nullptr: filled instead

  // The notice's line, rendered again only when its text or size changes.
  SDL_Texture* notice_ = nullptr;
  std::string noticeText_;
  int noticePixels_ = 0;
};

}  // namespace orv::desktop

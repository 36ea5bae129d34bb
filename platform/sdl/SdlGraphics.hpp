#pragma once
// The Graphics service on an SDL renderer: the game's images and texts scaled into the
// letterboxed layout, the banner stand-in drawn over them, and screenshots.
//
// Images and texts are rasterized for the layout's current scale. While the window is
// being resized the scale changes every frame; the old rasterizations are stretched
// until the scale has held for a few frames, so a drag does not rasterize every image
// on every frame.
//
// Painting places (the live window): the frames are painted into a canvas of the window's
// size that keeps the frame on screen, and only the places where the next frame differs
// (DrawDamage) are painted again, each clipped to its place, bars and ground first; the
// whole canvas is then shown. A late game's idle screen changes a coin and a line or two a
// frame, a small part of the picture. The pixels are those of painting the whole frame:
// a draw lands on the same pixels whatever the clip (a software renderer's stretched
// copies excepted, which a place takes in whole). A software renderer of the window needs
// no canvas: the window's own pixels keep the frame, and only the places painted are sent
// to the screen.

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <future>
#include <span>
#include <string>
#include <vector>

#include "Orvanelle.hpp"
#include "platform/common/BannerStandIn.hpp"
#include "platform/common/DrawDamage.hpp"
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
  // `paintsPlaces`: frames go through a canvas, so that only their changed places need
  // painting (a renderer that cannot draw into a texture paints every frame whole).
  SdlGraphics(SDL_Renderer* renderer, std::string imagesFolder, FontFiles fonts,
              ImageRaster* raster = nullptr, std::future<TextsAhead> textsAhead = {},
              bool paintsPlaces = false);
  ~SdlGraphics() override;

  // Starts a frame: clears the output to the bars and the layout's ground. Draws made
  // until the next beginFrame or skipFrame go to it.
  void beginFrame(const Letterbox& box);
  // Starts a frame painted in places: no place is painted until beginPlace.
  void startFrame(const Letterbox& box);
  // After startFrame and prepare(frame): the places of the output where `frame` differs
  // from `shown`, the frame this painted last, into `places` (empty: none). False when the
  // whole output is to be painted: no canvas, a new letterbox or scale, or `sameOverlay`
  // false (the banner or the notice over the frame changed).
  bool changedPlaces(std::span<const RecordingGraphics::Draw> shown, const RecordingGraphics& frame,
                     const BannerRect* banner, bool sameOverlay, std::vector<PixelRect>& places);
  // The draws from now until the next beginPlace or present paint `place` only (display
  // pixels), over its bars and ground.
  void beginPlace(const PixelRect& place);
  // The whole output, as a place.
  PixelRect wholeOutput() const { return {0, 0, box_.outputWidth, box_.outputHeight}; }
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
  // Shows the frame. Painting places, the frame's draws (the ones last given to
  // changedPlaces) are then the ones on screen.
  void present();
  // Writes what the frame holds so far as a PNG; false when that failed.
  bool writeScreenshot(const std::string& path);
  // Between frames: writes what the window shows (the canvas) as a PNG; false when that
  // failed or there is no canvas.
  bool writeShownScreenshot(const std::string& path);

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
  SDL_FRect textRect(const SdlText::Line& line, TextAlign align, double x, double y) const;
  // The pixels a draw at `dst` may touch; whether the place being painted reaches them.
  static PixelRect pixelsOf(const SDL_FRect& dst);
  // Where a software renderer copies an image meant for `dst` (see the definition).
  SDL_FRect onPixels(SDL_Texture* texture, const SDL_FRect& dst) const;
  bool inPlace(const SDL_FRect& dst) const { return pixelsOf(dst).meets(gameClip_); }
  // Where a draw lands, as its draw method places it (nothing: an empty rectangle).
  DrawBounds boundsOf(const RecordingGraphics::Draw& d);
  // The canvas for the current output size; nullptr when the renderer has none.
  SDL_Texture* canvas();
  // Painting into a window's pixels: the places painted since startFrame to the screen.
  void showPainted();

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

  // Painting places: the canvas (nullptr: painted whole, straight to the output), whether
  // it holds the frame on screen, and what that frame was painted at.
  bool paintsPlaces_ = false;
  bool software_ = false;  // a software renderer, whose stretched copies depend on the clip
  SDL_Texture* canvas_ = nullptr;
  // The window whose pixels the renderer draws into and which keep the frame on screen, in
  // place of the canvas (nullptr: none).
  SDL_Window* surfaceWindow_ = nullptr;
  std::vector<PixelRect> painted_;    // the places painted this frame
  std::vector<SDL_Rect> shownRects_;  // and those sent to the screen
  int canvasWidth_ = 0, canvasHeight_ = 0;
  bool canvasKnown_ = false;
  Letterbox canvasBox_;
  double canvasScale_ = 0;
  PixelRect place_;           // the place being painted, display pixels
  PixelRect gameClip_;        // the part of it on the layout, where the game draws
  bool boundsFresh_ = false;  // nextBounds_ are this frame's
  DrawDamage damage_;
  std::vector<DrawBounds> shownBounds_, nextBounds_;
  std::vector<PixelRect> keepWhole_;

  // The notice's line, rendered again only when its text or size changes.
  SDL_Texture* notice_ = nullptr;
  std::string noticeText_;
  int noticePixels_ = 0;
};

}  // namespace orv::desktop

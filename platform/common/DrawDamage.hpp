#pragma once
// Where the next frame differs from the one on screen: the few places of the window to paint
// again so that it shows the next frame exactly as painting all of it would.
//
// The two frames' draws are lined up in order, keeping the longest run they share (most
// frames begin and end alike); a draw that came, went or changed damages the pixels it may
// touch. A pixel outside every damaged rectangle is covered by the same draws in the same
// order in both frames, so it already shows the next frame's colour. The damaged rectangles
// are then gathered into a few places, or into none when they cover most of the window,
// which is then painted whole. The web page does the same in its frame worker, where its
// draws are (platform/web/site/js/damage.js); the desktop's draws are the recorded ones here.
//
// A draw that is stretched to its place (its bitmap is not the size it lands at) may be
// sampled otherwise when a place cuts through it: such draws, and the caller's own stretched
// rectangles (the banner), are taken in whole by any place that reaches into them.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/common/RecordingGraphics.hpp"

namespace orv {

// Whole display pixels x0 <= x < x1, y0 <= y < y1.
struct PixelRect {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool empty() const { return x1 <= x0 || y1 <= y0; }
  long long area() const { return empty() ? 0 : 1LL * (x1 - x0) * (y1 - y0); }
  bool meets(const PixelRect& o) const {
    return !empty() && !o.empty() && x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1;
  }
  bool holds(const PixelRect& o) const {
    return o.x0 >= x0 && o.y0 >= y0 && o.x1 <= x1 && o.y1 <= y1;
  }
};

// The pixels one draw may touch, and whether its bitmap is stretched to them.
struct DrawBounds {
  PixelRect rect;
  bool stretched = false;
};

// Whether two draws show the same pixels: only the fields a draw of its kind uses, as a
// recorder reuses its entries and the others hold whatever an earlier draw left there.
bool sameDraw(const RecordingGraphics::Draw& a, const RecordingGraphics::Draw& b);

class DrawDamage {
 public:
  // Painting one more place costs about as much as painting this many more pixels.
  static constexpr long long kPlaceCost = 96 * 96;
  // At most this many places a frame; the nearest ones are painted as one beyond.
  static constexpr std::size_t kMostPlaces = 6;
  // A frame that changes at least this share of the window is painted whole.
  static constexpr double kMostShare = 0.6;
  // Beyond this many pairs the middles of two frames are not lined up draw by draw: all
  // of them count as changed (a new screen, where little is kept anyway).
  static constexpr std::size_t kMostPairs = std::size_t{1} << 18;

  // The places to paint on a width x height window showing `before` so that it shows
  // `after` (each draw with its bounds, in the same order); `keepWhole`: further stretched
  // rectangles of `after`. True with `places` filled (empty: nothing changed), or false when
  // the whole window is to be painted.
  bool places(std::span<const RecordingGraphics::Draw> before,
              std::span<const DrawBounds> beforeBounds,
              std::span<const RecordingGraphics::Draw> after,
              std::span<const DrawBounds> afterBounds, std::span<const PixelRect> keepWhole,
              int width, int height, std::vector<PixelRect>& places);

 private:
  void lineUp(std::span<const RecordingGraphics::Draw> before,
              std::span<const RecordingGraphics::Draw> after);
  // Gathers `places` (within the window) into few; false when they cover most of it.
  bool gather(std::vector<PixelRect>& places, int width, int height) const;

  std::vector<int> matchBefore_, matchAfter_;  // the index of the same draw in the other, or -1
  std::vector<std::uint16_t> table_;           // lining up's scratch memory
};

}  // namespace orv

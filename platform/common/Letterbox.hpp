#pragma once
// Where the 720 x 1280 layout stands in the window: scaled uniformly to fit the window's
// drawable size, centred, bars on the two sides that are left over.

#include "Orvanelle.hpp"

namespace orv {

struct Point {
  double x = 0;
  double y = 0;
};

// A canvas of whole display pixels.
struct CanvasSize {
  int width = 0;
  int height = 0;
};

struct Letterbox {
  int outputWidth = 0;  // display pixels
  int outputHeight = 0;
  double scale = 1;    // display pixels per layout pixel
  double offsetX = 0;  // display pixels from the output's left edge to the layout's
  double offsetY = 0;

  // Fits the layout into an output of that many display pixels. The offsets are whole
  // pixels so that images at whole layout positions stay on the pixel grid.
  static Letterbox fit(int outputWidth, int outputHeight);
  // The web page's canvas for a view of `viewWidth` x `viewHeight` CSS pixels at `density`
  // display pixels per CSS pixel: the layout as large as the view allows, its width in whole
  // display pixels and its height following. On a short view (a split screen) a banner of
  // `bannerHeight` CSS pixels is taller than the layout's strip for it (`bannerStrip` layout
  // pixels under the buttons), so the canvas grows by the difference under the layout and
  // the banner, at the canvas's bottom, never covers the buttons. The page centres it.
  static CanvasSize canvasFor(double viewWidth, double viewHeight, double density,
                              double bannerHeight, double bannerStrip);

  Point toDisplay(double layoutX, double layoutY) const {
    return {offsetX + layoutX * scale, offsetY + layoutY * scale};
  }
  Point toLayout(double displayX, double displayY) const {
    return {(displayX - offsetX) / scale, (displayY - offsetY) / scale};
  }
  // A point on a canvas `canvasWidth` wide that the layout fills from its top, across its
  // whole width (the web page's, see canvasFor): in layout pixels.
  static Point fromCanvas(double x, double y, double canvasWidth) {
    if (canvasWidth <= 0) return {};
    const double perPixel = kLayoutWidth / canvasWidth;
    return {x * perPixel, y * perPixel};
  }
  // Whether a layout point lies on the game's own area rather than on a bar.
  static bool insideLayout(Point p) {
    return p.x >= 0 && p.y >= 0 && p.x < kLayoutWidth && p.y < kLayoutHeight;
  }
};

}  // namespace orv

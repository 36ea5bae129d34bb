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
  // A canvas that shows exactly the layout, as large as fits a view of `viewWidth` x
  // `viewHeight` CSS pixels at `density` display pixels per CSS pixel (the web page's
  // canvas, which the page centres in the view): the width in whole display pixels, the
  // height following it.
  static CanvasSize canvasFor(double viewWidth, double viewHeight, double density);

  Point toDisplay(double layoutX, double layoutY) const {
    return {offsetX + layoutX * scale, offsetY + layoutY * scale};
  }
  Point toLayout(double displayX, double displayY) const {
    return {(displayX - offsetX) / scale, (displayY - offsetY) / scale};
  }
  // A point on a view that shows exactly the layout, stretched to the view's size (the web
  // page's canvas, sized to the layout's shape): in layout pixels.
  static Point fromStretchedView(double x, double y, double viewWidth, double viewHeight) {
    if (viewWidth <= 0 || viewHeight <= 0) return {};
    return {x * kLayoutWidth / viewWidth, y * kLayoutHeight / viewHeight};
  }
  // Whether a layout point lies on the game's own area rather than on a bar.
  static bool insideLayout(Point p) {
    return p.x >= 0 && p.y >= 0 && p.x < kLayoutWidth && p.y < kLayoutHeight;
  }
};

}  // namespace orv

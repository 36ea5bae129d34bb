#include "platform/sdl/SdlWindow.hpp"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace orv::desktop {
namespace {

// The share of the display's usable height the window takes at first.
constexpr double kShareOfDisplay = 0.9;
// Below this the texts no longer fit on a desktop screen.
constexpr int kMinimumWidth = 180;
constexpr int kMinimumHeight = 320;

// The height is chosen first: 1000 usable rows give 900, and the width follows from the layout's
// shape. If that width passes nine tenths of the usable width, the width is fixed there and the
// height worked back from it. The minimums are applied last, each on its own.
void firstWindowSize(int& width, int& height) {
  SDL_Rect usable{0, 0, 0, 0};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) {
    usable = {0, 0, 600, 1067};  // an unknown display: a window that fits most
  }
  double h = usable.h * kShareOfDisplay;
  double w = h * kLayoutWidth / kLayoutHeight;
  if (w > usable.w * kShareOfDisplay) {
    w = usable.w * kShareOfDisplay;
    h = w * kLayoutHeight / kLayoutWidth;
  }
  width = std::max(kMinimumWidth, static_cast<int>(std::lround(w)));
  height = std::max(kMinimumHeight, static_cast<int>(std::lround(h)));
}

// An OpenGL renderer whose driver rasterizes on the CPU (Mesa's llvmpipe, softpipe or
// swrast: a machine or a virtual display with no GPU).
bool rasterizesInSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || info.name == nullptr ||
      std::string_view(info.name).substr(0, 6) != "opengl") {
    return false;
  }
  // The renderer's context is the current one; glGetString is looked up, not linked.
  constexpr unsigned kGlRenderer = 0x1F01;
  using GetString = const unsigned char* (*)(unsigned);
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = getString != nullptr ? getString(kGlRenderer) : nullptr;
  if (name == nullptr) return false;
  const std::string_view driver(reinterpret_cast<const char*>(name));
  return driver.find("llvmpipe") != std::string_view::npos ||
         driver.find("softpipe") != std::string_view::npos ||
         driver.find("Software Rasterizer") != std::string_view::npos ||
         driver.find("swrast") != std::string_view::npos;
}

}  // namespace

double SdlWindow::expectedScale() {
  int width = 0, height = 0;
  firstWindowSize(width, height);
  // This size is in window units, so the real scale can differ on a high-density display, whose
  // output has more pixels.
  return Letterbox::fit(width, height).scale;
}

std::unique_ptr<SdlWindow> SdlWindow::open(std::string& error) {
  int width = 0, height = 0;
  firstWindowSize(width, height);
  SDL_Window* window =
      SDL_CreateWindow("Orvanelle", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window == nullptr) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return nullptr;
  }
  SDL_SetWindowMinimumSize(window, kMinimumWidth, kMinimumHeight);
  // Images stretched while a resize settles, and fractional positions, look smooth.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (renderer != nullptr && SDL_GetHint(SDL_HINT_RENDER_DRIVER) == nullptr &&
      rasterizesInSoftware(renderer)) {
    // OpenGL with no GPU under it draws every pixel on the CPU anyway, the whole window at
    // each present and on threads woken for every frame. SDL's own software renderer draws
    // straight into the window's pixels, which keep the frame on screen, and sends the X
    // server only the places painted again.
    SDL_DestroyRenderer(renderer);
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (renderer == nullptr) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (renderer == nullptr) {
    error = std::string("cannot draw in the window: ") + SDL_GetError();
    SDL_DestroyWindow(window);
    return nullptr;
  }
  std::unique_ptr<SdlWindow> result(new SdlWindow(window, renderer));
  result->refresh();
  return result;
}

SdlWindow::SdlWindow(SDL_Window* window, SDL_Renderer* renderer)
    : window_(window), renderer_(renderer) {}

SdlWindow::~SdlWindow() {
  // The renderer draws into the window, so it goes first.
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
}

void SdlWindow::refresh() {
  int w = 0, h = 0;
  // If the output size cannot be had, one window unit is taken as one pixel.
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) SDL_GetWindowSize(window_, &w, &h);
  if (w != box_.outputWidth || h != box_.outputHeight) box_ = Letterbox::fit(w, h);
}

bool SdlWindow::showing() const {
  return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}

Point SdlWindow::mouseToLayout(int windowX, int windowY) const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  // The mouse comes in window units but box_ is in output pixels: in a window 450 wide with an
  // output of 900, x 100 becomes 200. A zero size uses the factor 1 instead of dividing by it.
  const double toPixelsX = w > 0 ? static_cast<double>(box_.outputWidth) / w : 1;
  const double toPixelsY = h > 0 ? static_cast<double>(box_.outputHeight) / h : 1;
  return box_.toLayout(windowX * toPixelsX, windowY * toPixelsY);
}

Point SdlWindow::fingerToLayout(float fractionX, float fractionY) const {
  // Fingers come as fractions of the window, so 0.5 of an output 900 wide is pixel 450, whatever
  // the window's own units.
  return box_.toLayout(fractionX * box_.outputWidth, fractionY * box_.outputHeight);
}

}  // namespace orv::desktop

// The floor the web build is measured against: an empty Emscripten program that starts its
// page (index.html) as the game starts its own: a canvas of the game's drawing-buffer size
// on the same phone, painted once on the first animation frame (marked as the game marks its
// first frame) and again, a plain fill, in the touch handler of each tap. A page that shows
// each tap as soon as a page can and does nothing else.

#include <emscripten.h>

EM_JS(void, startFloorPage, (), { window.showFloor(); });

int main() {
  startFloorPage();
  return 0;
}

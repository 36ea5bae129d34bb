// The floor the web build is measured against: an empty Emscripten program that paints its
// canvas once, on the first animation frame, and marks the moment as the game marks its own
// first frame.

#include <emscripten.h>

EM_JS(void, paintOnNextFrame, (), {
  requestAnimationFrame(function() {
    const canvas = document.getElementById('canvas');
    const ctx = canvas.getContext('2d');
    ctx.fillStyle = '#1e5a3c';
    ctx.fillRect(0, 0, canvas.width, canvas.height);
    performance.mark('floor-first-frame');
  });
});

int main() {
  paintOnNextFrame();
  return 0;
}

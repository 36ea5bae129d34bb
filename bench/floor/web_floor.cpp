// The floor the web build is measured against: an empty Emscripten program that draws one
// frame on a canvas.

#include <emscripten.h>

EM_JS(void, drawOnce, (), {
  const canvas = document.getElementById('canvas');
  const ctx = canvas.getContext('2d');
  ctx.fillStyle = '#1e5a3c';
  ctx.fillRect(0, 0, canvas.width, canvas.height);
  window.firstFrame = performance.now();
});

int main() {
  drawOnce();
  return 0;
}

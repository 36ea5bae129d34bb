// Served under the site's security policy, which runs no script written in a page.
// A plain canvas page, no Emscripten: a canvas of the size the bench passes (?w=...&h=...,
// device pixels) painted once on the first animation frame, marked as the game marks its
// first frame. What a browser holds and takes for a page that shows one picture.
const canvas = document.getElementById('canvas');
const density = window.devicePixelRatio || 1;
const asked = new URLSearchParams(window.location.search);
const pixels = (name, fallback) => {
  const value = Number.parseInt(asked.get(name) || '', 10);
  return value >= 1 && value <= 8192 ? value : fallback;
};
canvas.width = pixels('w', 1170);
canvas.height = pixels('h', 2080);
canvas.style.width = `${canvas.width / density}px`;
canvas.style.height = `${canvas.height / density}px`;
requestAnimationFrame(() => {
  const ctx = canvas.getContext('2d');
  ctx.fillStyle = '#1e5a3c';
  ctx.fillRect(0, 0, canvas.width, canvas.height);
  performance.mark('floor-first-frame');
});

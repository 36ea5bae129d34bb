// Served under the site's security policy, which runs no script written in a page.
// The bench passes the game's canvas size as ?w=...&h=... (device pixels); without it, the
// size the game takes on the bench's phone (390 x 844 CSS pixels at 3x).
window.showFloor = () => {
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
  const ctx = canvas.getContext('2d');
  const floor = { paints: 0 };  // frames painted, as the game counts its own
  window.floorPage = floor;
  const paint = () => {
    ctx.fillStyle = floor.paints % 2 ? '#1e5a3c' : '#24683f';
    ctx.fillRect(0, 0, canvas.width, canvas.height);
    floor.paints += 1;
  };
  // Painted in the touch handler itself: the soonest a tap can reach the screen.
  canvas.addEventListener('pointerdown', (e) => {
    e.preventDefault();
    paint();
  });
  requestAnimationFrame(() => {
    paint();
    performance.mark('floor-first-frame');
  });
};
